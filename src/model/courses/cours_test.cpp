// The course tables in memory: defaults, the domain predicates, the links of a course to its
// resources, parent and students, course models and the protections.

#include "model/courses/testsupportcours.h"

#include "foundation/errors/exception.h"
#include "model/courses/servicesmodelecours.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"

#include <QtCore/QDate>
#include <gtest/gtest.h>

namespace zv {
namespace cours_test {

using E = TypeEtatCours;

struct TablesCours : ::testing::Test {
    test::TBaseCoursEssai FBase;
    test::TBaseXiCours& b = FBase.Xi();

    uint32_t Cours(E AEtat, TypeDomaine ACours, TypeDomaine APotentiel,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple, bool AMobile = false) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.DomaineCours = ACours;
            c.DomainePotentiel = APotentiel;
            c.ParenteCours = AParente;
            c.CoursMobile = AMobile;
        });
    }
};

TEST_F(TablesCours, NouveauCours) {
    TypeCours c;
    b.XiCours->InitialiserArticle(c);
    EXPECT_EQ(c.ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(c.Etat, E::APoser);
    EXPECT_EQ(c.Place, 120) << "Monday to Saturday, 20 places a day: no place";
    EXPECT_EQ(c.NumeroMatiere, 1u);
    EXPECT_EQ(c.NumeroPonderationT2, b.XiPonderation->PonderationParDefaut());
    EXPECT_EQ(c.NumeroTypologie, b.XiTypologieCours->TypologieParDefaut());
    EXPECT_EQ(c.Persistance, TypePersistance::epBase);
    // A new course has no site, even when a site is the default.
    TypeSite site;
    b.XiSite->InitialiserArticle(site);
    site.Nom = QStringLiteral("Nord");
    site.EstParDefaut = true;
    b.XiSite->Ajouter(site);
    b.XiCours->InitialiserArticle(c);
    EXPECT_EQ(c.NumeroSite, 0u);
    TypeModeleCours m;
    b.XiModeleCours->InitialiserArticle(m);
    EXPECT_NE(m.NumeroSite, 0u) << "a new model's site is the default site";
}

TEST_F(TablesCours, DomainesSelonLEtat) {
    const TypeDomaine semaines{1, 2}, potentiel{1, 2, 3, 4};
    const uint32_t echec = Cours(E::EnEchec, semaines, potentiel);
    const uint32_t tjsPose = Cours(E::TjsPose, semaines, potentiel);
    const uint32_t pere = Cours(E::Pose, semaines, potentiel, TypeParenteCours::CoursPere);
    EXPECT_EQ(b.XiCours->DomaineDuCours(echec), potentiel);
    EXPECT_EQ(b.XiCours->DomaineDuCours(tjsPose), semaines);
    EXPECT_EQ(b.XiCours->DomaineDuCours(999), TypeDomaine());
    EXPECT_TRUE(b.XiCours->DomaineActifIntersecte(pere, TypeDomaine{4})) << "a parent's active domain is its potential";
    EXPECT_FALSE(b.XiCours->DomaineActifIntersecte(tjsPose, TypeDomaine{4}));
    EXPECT_TRUE(b.XiCours->EstPlacementFixe(tjsPose));
    EXPECT_FALSE(b.XiCours->EstPlace(echec));
    EXPECT_TRUE(b.XiCours->EstCoursPere(pere));
    EXPECT_FALSE(b.XiCours->EstCoursPere(0));
    EXPECT_EQ(b.XiCours->DomaineSelonMode(tjsPose, 1), TypeDomaine::Complet() - semaines);
    EXPECT_EQ(b.XiCours->DomaineSelonMode(tjsPose, 3), potentiel);
    EXPECT_EQ(b.XiCours->DomaineSelonMode(tjsPose, 4), TypeDomaine());
    EXPECT_EQ(b.XiCours->DomainePotentielDeCours({echec, pere}), potentiel);
    EXPECT_THROW(b.XiCours->DomainePotentielDeCours({echec, 999}), Exception);
    EXPECT_EQ(b.XiCours->NombreCoursDeParente(TypeParenteCours::CoursSimple), 2);
    EXPECT_EQ(b.XiCours->CoursPeres(), TCardinalDynArray{pere});
}

TEST_F(TablesCours, Memo) {
    const uint32_t cours = FBase.AjouterCours([](TypeCours& c) { c.Memo = QStringLiteral("un\r\ndeux\ntrois\n"); });
    EXPECT_EQ(b.XiCours->NombreLignesMemo(cours), 3);
    EXPECT_EQ(b.XiCours->ExtraitMemo(cours, 2), QStringLiteral("un"));
    EXPECT_EQ(b.XiCours->NombreLignesMemo(FBase.AjouterCours([](TypeCours&) {})), 0);
}

TEST_F(TablesCours, RelationsDeRessources) {
    const uint32_t cours = Cours(E::Pose, {1, 2}, {1, 2});
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const auto relation = [&](uint32_t ARessource, int32_t AOrdre, TypeDomaine ADomaine) {
        TypeRelationCours r;
        b.XiRelationCours->InitialiserArticle(r);
        EXPECT_EQ(r.NumeroOrdre, 1);
        r.NumeroCours = cours;
        r.NumeroRessource = ARessource;
        r.NumeroOrdre = AOrdre;
        r.DomaineRelation = ADomaine;
        return b.XiRelationCours->Ajouter(r);
    };
    const uint32_t p1 = relation(prof, 1, {1});
    const uint32_t p2 = relation(prof, 2, {2});
    const uint32_t s1 = relation(salle, 1, {1, 2});
    EXPECT_THROW(relation(prof, 2, {3}), Exception) << "same course, resource and order";
    EXPECT_EQ(b.XiRelationCours->RelationDeCoursRessourceOrdre(cours, prof, 2), p2);
    EXPECT_EQ(b.XiRelationCours->NombreRelationsDeCoursEtRessource(cours, prof), 2);
    EXPECT_EQ(b.XiRelationCours->RelationUniqueDeCoursEtRessource(cours, prof), 0u);
    EXPECT_EQ(b.XiRelationCours->RelationUniqueDeCoursEtRessource(cours, salle), s1);
    EXPECT_EQ(b.XiRelationCours->DomaineDeRessourceDansCours(cours, prof), (TypeDomaine{1, 2}));
    EXPECT_TRUE(b.XiRelationCours->RelationsDeCoursEtRessourceSurDomaine(cours, prof, {2}).IsEqual({p2}));
    EXPECT_TRUE(b.XiRelationCours->RelationsDeCoursParGenre(cours, TypeGenreRessource::Salle).IsEqual({s1}));
    TypeGenresRessource genres{TypeGenreRessource::Professeur};
    EXPECT_EQ(b.XiRelationCours->RelationsDeCoursParGenresSurDomaine(cours, genres, {1}).Count(), 1);
    EXPECT_EQ(b.XiRelationCours->RelationsDeCoursParGenresSurDomaine(cours, genres, {}).Count(), 0);
    EXPECT_EQ(b.XiRelationCours->RelationsDeRessourceSurDomaine(prof, {1}), TCardinalDynArray{p1});
    EXPECT_EQ(b.XiRelationCours->CoursNonPeresDeRessource(prof).Count(), 2) << "listed once per relation";
    TypeDisponibiliteCours voeu;
    b.XiDisponibiliteCours->InitialiserArticle(voeu);
    voeu.NumeroCours = cours;
    const uint32_t v = b.XiDisponibiliteCours->Ajouter(voeu);
    voeu.Genre = TypeGenreDisponibilite::GRDisponibilite;
    const uint32_t d = b.XiDisponibiliteCours->Ajouter(voeu);
    EXPECT_EQ(b.XiDisponibiliteCours->DisponibilitesDeCours(cours), (TCardinalDynArray{v, d}));
    EXPECT_EQ(b.XiDisponibiliteCours->DisponibilitesDeCoursParGenre(cours, TypeGenreDisponibilite::GRDisponibilite),
              TCardinalDynArray{d});
}

TEST_F(TablesCours, DomaineDesCoursFreres) {
    const uint32_t pere = Cours(E::Pose, {}, {1, 2, 3, 4, 5}, TypeParenteCours::CoursPere);
    const uint32_t f1 = Cours(E::Pose, {1}, {1}, TypeParenteCours::CoursFils, true);
    const uint32_t f2 = Cours(E::APoser, {2}, {2}, TypeParenteCours::CoursFils, true);
    const uint32_t f3 = Cours(E::APoser, {3}, {3}, TypeParenteCours::CoursFils, false);
    const uint32_t simple = Cours(E::Pose, {4}, {4});
    for (uint32_t fils : {f1, f2, f3})
        b.XiRelationParenteCours->Ajouter(TypeRelationParenteCours{0, pere, fils});
    EXPECT_THROW(b.XiRelationParenteCours->Ajouter(TypeRelationParenteCours{0, simple, f1}), Exception)
        << "a second parent";
    EXPECT_EQ(b.XiRelationParenteCours->CoursFils(pere), (TCardinalDynArray{f1, f2, f3}));
    EXPECT_EQ(b.XiRelationParenteCours->CoursPere(f2), pere);
    // Placed or fixed brothers count, a mobile unplaced one does not.
    EXPECT_EQ(b.XiRelationParenteCours->DomaineDesCoursFreres(f2), (TypeDomaine{1, 3}));
    EXPECT_EQ(b.XiRelationParenteCours->DomaineDesCoursFreres(pere), TypeDomaine());
    EXPECT_EQ(b.XiRelationParenteCours->DomaineDesCoursFreres(simple), TypeDomaine()) << "no parent";
    EXPECT_THROW(b.XiRelationParenteCours->DomaineDesCoursFreres(999), Exception);
    // A local record stands for its base course.
    const uint32_t local = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.Persistance = TypePersistance::epLocale;
        c.NumeroCoursCopie = f1;
    });
    EXPECT_EQ(b.XiRelationParenteCours->DomaineDesCoursFreres(local), (TypeDomaine{3}));
}

TDateTime Date(int AAnnee, int AMois, int AJour) { return QDateToDateTime(QDate(AAnnee, AMois, AJour)); }

TEST(AppartenanceEleve, Periodes) {
    TypeRelationRessourceEleve annee;
    annee.DateEntree = Date(2025, 9, 1);
    annee.DateSortie = Date(2026, 6, 30);
    TypeRelationRessourceEleve ouverte;
    const struct {
        const TypeRelationRessourceEleve* Relation;
        TDateTime Debut, Fin;
        bool Rencontre;
    } cas[] = {
        {&annee, Date(2025, 7, 1), Date(2025, 8, 31), false},
        {&annee, Date(2025, 7, 1), TDateTime(), true},
        {&annee, Date(2026, 7, 1), TDateTime(), false},
        {&annee, Date(2026, 6, 30), Date(2026, 7, 30), true},
        {&annee, TDateTime(), Date(2025, 8, 31), false},
        {&ouverte, Date(2030, 1, 1), Date(2030, 2, 1), true},
        {&ouverte, TDateTime(), TDateTime(), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Debut.Valeur);
        EXPECT_EQ(AppartenanceRencontrePeriode(*c.Relation, c.Debut, c.Fin), c.Rencontre);
    }
    EXPECT_TRUE(AppartenanceContientDate(ouverte, Date(1990, 1, 1)));
    EXPECT_FALSE(AppartenanceContientDate(annee, Date(2026, 7, 1)));
}

TEST_F(TablesCours, ElevesDesRessources) {
    const uint32_t classe = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t td = FBase.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("TD1"));
    TypeEleve eleve;
    b.XiEleve->InitialiserArticle(eleve);
    eleve.Nom = QStringLiteral("Martin");
    const uint32_t e = b.XiEleve->Ajouter(eleve);
    const auto membre = [&](uint32_t ARessource, TypeGenreRessource AGenre, TDateTime AEntree, TDateTime ASortie) {
        TypeRelationRessourceEleve r;
        b.XiRelationRessourceEleve->InitialiserArticle(r);
        EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Classe);
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = e;
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return b.XiRelationRessourceEleve->Ajouter(r);
    };
    const uint32_t premiere = membre(classe, TypeGenreRessource::Classe, Date(2025, 9, 1), Date(2025, 12, 31));
    const uint32_t seconde = membre(classe, TypeGenreRessource::Classe, Date(2026, 2, 1), TDateTime());
    membre(td, TypeGenreRessource::TD, TDateTime(), TDateTime());
    EXPECT_EQ(b.XiRelationRessourceEleve->RessourcesDeEleve(e).Count(), 2) << "the promotion entered twice, once";
    EXPECT_TRUE(b.XiRelationRessourceEleve->ClassesDeEleve(e).IsEqual({classe}));
    EXPECT_TRUE(b.XiRelationRessourceEleve->ElevesDeRessource(classe).IsEqual({e}));
    EXPECT_EQ(b.XiRelationRessourceEleve->RelationALaDate(e, classe, Date(2025, 10, 1)), premiere);
    EXPECT_EQ(b.XiRelationRessourceEleve->RelationSuivante(e, classe, Date(2025, 10, 1)), seconde)
        << "the next membership, not the current one";
    EXPECT_EQ(b.XiRelationRessourceEleve->RelationSuivante(e, classe, Date(2026, 3, 1)), 0u);
    TDateTime entree;
    EXPECT_TRUE(b.XiRelationRessourceEleve->DateEntreeALaDate(e, classe, Date(2026, 3, 1), entree));
    EXPECT_EQ(entree, Date(2026, 2, 1));
    EXPECT_FALSE(b.XiRelationRessourceEleve->DateEntreeALaDate(e, classe, Date(2026, 1, 10), entree));
    EXPECT_EQ(b.XiRelationRessourceEleve->DateSortieALaDate(e, classe, Date(2026, 3, 1)), TDateTime());
    EXPECT_TRUE(b.XiRelationRessourceEleve->DateEntreeMaximale(e, classe, entree));
    EXPECT_EQ(entree, Date(2026, 2, 1));
    EXPECT_EQ(b.XiRelationRessourceEleve->DateSortieMaximale(e, classe), Date(2025, 12, 31));
    EXPECT_EQ(b.XiRelationRessourceEleve->RessourcesDeEleveNonSortiesA(e, Date(2026, 1, 15)).Count(), 2);
    EXPECT_TRUE(b.XiRelationRessourceEleve->RelationsDeEleveDansRessourceSurPeriode(e, classe, Date(2026, 1, 1),
                                                                                    Date(2026, 1, 31))
                    .IsEqual({}));
}

TEST_F(TablesCours, ModelesDeCours) {
    TypeModeleCours m;
    b.XiModeleCours->InitialiserArticle(m);
    EXPECT_EQ(m.Duree, 4) << "two hours of 2 places";
    b.Temps.InitialiserTemps({TDateTime(), 126, 4, 10});
    b.XiModeleCours->InitialiserArticle(m);
    EXPECT_EQ(m.Duree, 8) << "two hours of 4 places";
    EXPECT_EQ(b.XiModeleCours->DureeDeModele(999), 8);
    EXPECT_EQ(m.StatutExportationTirosco, TypeStatusExportationTirosco::STQ_ExporterNotation);

    const Ref<IServiceModeleCours> service = CreerServiceModeleCours(b.XiModeleCours);
    uint32_t modele = 0;
    service->Creer(QStringLiteral("TP"), modele);
    uint32_t doublon = 0;
    EXPECT_THROW(service->Creer(QStringLiteral("tp"), doublon), Exception) << "names compare ignoring case";
    service->ModifierDuree(modele, 6);
    service->ModifierPresenceObligatoire(modele, true);
    EXPECT_EQ(b.XiModeleCours->DureeDeModele(modele), 6);
    EXPECT_TRUE(b.XiModeleCours->Donnees(modele)->PresenceObligatoire);
    EXPECT_EQ(b.XiModeleCours->ModeleDeNom(QStringLiteral("TP")), modele);
    const uint32_t typologie = b.XiTypologieCours->TypologieParDefaut();
    EXPECT_EQ(b.XiModeleCours->PremierModeleDeTypologie(typologie), modele);
    TypeTypologieCours autre;
    b.XiTypologieCours->InitialiserArticle(autre);
    autre.Nom = QStringLiteral("Cours magistral");
    EXPECT_EQ(b.XiModeleCours->PremierModeleDeTypologie(b.XiTypologieCours->Ajouter(autre)), 0u);
    EXPECT_THROW(service->ModifierTypologieCours(modele, 0), Exception) << "a model needs a typology";

    TypeFamille famille;
    b.XiFamille->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("Niveaux");
    TypeSousFamille sousFamille;
    sousFamille.NumeroFamille = b.XiFamille->Ajouter(famille);
    sousFamille.Nom = QStringLiteral("L1");
    const uint32_t sf = b.XiSousFamille->Ajouter(sousFamille);
    const uint32_t rangement = b.XiRelationModeleCoursFamille->Ajouter({0, modele, sf});
    EXPECT_THROW(b.XiRelationModeleCoursFamille->Ajouter({0, modele, sf}), Exception);
    EXPECT_EQ(b.XiRelationModeleCoursFamille->RelationDeModeleEtSousFamille(modele, sf), rangement);
    EXPECT_EQ(b.XiRelationModeleCoursFamille->SousFamillesDeModele(modele), TCardinalDynArray{sf});
}

struct Protections : TablesCours {
    Protections() {
        FGroupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 7, QStringLiteral("Profs")});
        FUtilisateur = b.XiCopieUtilisateur->Ajouter({0, 3, QStringLiteral("Durand"), QString(), FGroupe});
        FCours = Cours(E::Pose, {1}, {1});
    }
    uint32_t FGroupe = 0, FUtilisateur = 0, FCours = 0;
};

TEST_F(Protections, AdministrateursDUnCours) {
    b.XiProtectionCours->Ajouter({0, FCours, {TypeGenreAdministre::Grp, FGroupe}});
    EXPECT_THROW(b.XiProtectionCours->Ajouter({0, FCours, {TypeGenreAdministre::Grp, FGroupe}}), Exception);
    EXPECT_TRUE(b.XiProtectionCours->UtilisateursAdministrateursDeCours(FCours).isEmpty());
    EXPECT_EQ(b.XiProtectionCours->GroupesAdministrateursDeCours(FCours), TCardinalDynArray{FGroupe});
    b.XiProtectionCours->Ajouter({0, FCours, {TypeGenreAdministre::User, FUtilisateur}});
    EXPECT_EQ(b.XiProtectionCours->UtilisateursAdministrateursDeCours(FCours), TCardinalDynArray{FUtilisateur});
    EXPECT_EQ(b.XiProtectionCours->ProtectionsDeCours(FCours).size(), 2);
    EXPECT_THROW(b.XiProtectionCours->Ajouter({0, FCours, {TypeGenreAdministre::User, 99}}), Exception)
        << "no such user copy";
    EXPECT_THROW(b.XiCopieUtilisateur->Supprimer(FUtilisateur), Exception) << "a row names it";
}

TEST_F(Protections, AdministresDesModelesEtDesRessources) {
    uint32_t modele = 0;
    CreerServiceModeleCours(b.XiModeleCours)->Creer(QStringLiteral("TD"), modele);
    b.XiProtectionModeleCours->Ajouter({0, modele, {TypeGenreAdministre::User, FUtilisateur}});
    EXPECT_TRUE(b.XiProtectionModeleCours->EstAdministreDeModele(modele, FUtilisateur, TypeGenreAdministre::User));
    EXPECT_FALSE(b.XiProtectionModeleCours->EstAdministreDeModele(modele, FUtilisateur, TypeGenreAdministre::Grp));

    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t autre = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B13"));
    b.XiProtectionRessource->Ajouter({0, TypeGenreRessource::Salle, salle, {TypeGenreAdministre::User, FUtilisateur}});
    b.XiProtectionRessource->Ajouter({0, TypeGenreRessource::Salle, salle, {TypeGenreAdministre::Grp, FGroupe}});
    b.XiProtectionRessource->Ajouter({0, TypeGenreRessource::Salle, autre, {TypeGenreAdministre::Grp, FGroupe}});
    TXiProtectionRessource::TParcours parcours(*b.XiProtectionRessource, TypeGenreRessource::Salle, salle, {});
    QList<TypeGenreAdministre> genres;
    uint32_t numero = 0;
    const TypeProtectionRessource* protection = nullptr;
    while (parcours.Suivant(numero, protection))
        genres.append(protection->Administre.Genre);
    EXPECT_EQ(genres, (QList<TypeGenreAdministre>{TypeGenreAdministre::Grp, TypeGenreAdministre::User}))
        << "groups first, and the walk stops at the next room";
}

// Administrators of the data server need no row: requests naming them are cancelled.
TEST_F(Protections, DroitsDAccesDesCours) {
    std::unique_ptr<TBaseXiUTI> utilisateurs = CreerBaseXi<TBaseXiUTI>(0, true);
    InstallerArticlesInitiauxUTI(*utilisateurs);
    TXiGroupeUtilisateurs& groupes = *utilisateurs->XiGroupeUtilisateurs;
    const uint32_t serveur = utilisateurs->XiServeurDonnees->ServeurCourant;
    TypeUtilisateur u;
    utilisateurs->XiUtilisateur->InitialiserArticle(u);
    u.Nom = QStringLiteral("Martin");
    u.LoginUtilisateur.SetLoginEnClair(QStringLiteral("martin"));
    const uint32_t martin = utilisateurs->XiUtilisateur->Ajouter(u);
    utilisateurs->XiAffectationUtilisateur->Ajouter(
        {0, serveur, groupes.GroupeParNom(QStringLiteral("Modification")), martin, true});
    const uint32_t copieModification =
        b.XiCopieGroupeUtilisateur->Ajouter({0, groupes.GroupeParNom(QStringLiteral("Modification")), QStringLiteral("M")});
    const uint32_t copieConsultation =
        b.XiCopieGroupeUtilisateur->Ajouter({0, groupes.GroupeParNom(QStringLiteral("Consultation")), QStringLiteral("C")});
    const uint32_t copieSansGroupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 999, QStringLiteral("X")});
    const uint32_t copieMartin = b.XiCopieUtilisateur->Ajouter({0, martin, QStringLiteral("Martin"), QString(), 0});
    const uint32_t copieSuperviseur = b.XiCopieUtilisateur->Ajouter(
        {0, utilisateurs->XiUtilisateur->NumeroSuperviseur, QStringLiteral("Superviseur"), QString(), 0});

    TO_CoursDroitsAcces droits(b.XiProtectionCours, b.XiCopieUtilisateur, b.XiCopieGroupeUtilisateur,
                               utilisateurs.get(), serveur);
    EXPECT_TRUE(droits.AjouterAdministre(FCours, {TypeGenreAdministre::User, copieMartin}));
    EXPECT_FALSE(droits.AjouterAdministre(FCours, {TypeGenreAdministre::User, copieMartin})) << "already there";
    EXPECT_TRUE(droits.AjouterAdministre(FCours, {TypeGenreAdministre::Grp, copieModification}));
    EXPECT_FALSE(droits.AjouterAdministre(FCours, {TypeGenreAdministre::User, copieSuperviseur}));
    EXPECT_FALSE(droits.AjouterAdministre(FCours, {TypeGenreAdministre::Grp, copieConsultation}));
    EXPECT_FALSE(droits.AjouterAdministre(FCours, {TypeGenreAdministre::Grp, copieSansGroupe}));
    EXPECT_EQ(b.XiProtectionCours->ProtectionsDeCours(FCours).size(), 2);
    droits.SupprimerAdministres(FCours);
    EXPECT_TRUE(b.XiProtectionCours->ProtectionsDeCours(FCours).isEmpty());
}

} // namespace cours_test
} // namespace zv
