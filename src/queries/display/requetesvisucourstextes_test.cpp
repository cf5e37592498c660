// Texts of courses, rooms, sites, places of the grid, cancelled courses and student absences.

#include "queries/testsupportrequetes.h"

#include "foundation/domains/testsupportdomaines.h"
#include "model/absences/absences.h"
#include "model/curricula/cursus.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisuressources.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesvisucourstextes_test {

using namespace Qt::StringLiterals;
using test::D;
using test::Semaines;
using G = TypeGenreRessource;
using P = TypeParametreAffichage;

TypeParametresAffichage F(std::initializer_list<P> AParams) { return TypeParametresAffichage(AParams); }

// The year starts on Monday 31 August 2026, Monday to Saturday, 2 places an hour from 8:00 (20 a
// day, 120 a week); today is Thursday 10 September 2026 at 14:30.
struct TextesCours : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesVisuCours& Cours = *b.RequetesVisuCours;
    const int32_t NonPlace = 120;

    TextesCours() {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        DefinirHorloge([] { return D(2026, 9, 10) + EncodeTime(14, 30, 0, 0).Valeur; });
    }
    ~TextesCours() override { DefinirHorloge(nullptr); }

    uint32_t UnCours(int32_t APlace, int32_t ADuree, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                     const TypeDomaine& ADomaine = Semaines(1, 2), const TypeDomaine& APotentiel = Semaines(1, 2)) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Place = APlace;
            c.Duree = ADuree;
            c.ParenteCours = AParente;
            c.Etat = APlace == 120 ? TypeEtatCours::APoser : TypeEtatCours::Pose;
            c.DomaineCours = ADomaine;
            c.DomainePotentiel = APotentiel;
        });
    }
    void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
        TypeCours c = *b.XiCours->Donnees(ACours);
        AChanger(c);
        b.XiCours->Modifier(ACours, &c);
    }
};

TEST_F(TextesCours, DatesDuCours) {
    // Unplaced with no weeks of its own: its potential weeks, Monday to Saturday.
    const uint32_t nonPlace = UnCours(NonPlace, 2, TypeParenteCours::CoursSimple, TypeDomaine(), Semaines(2, 2));
    EXPECT_EQ(Cours.LibelleDatesCours(nonPlace, TypeDomaine::Complet(), u"duau dd mmm"_s), u"du 07 au 12 sept."_s);
    // Placed on Tuesday (place 25): that day only.
    const uint32_t place = UnCours(25, 2, TypeParenteCours::CoursSimple, Semaines(2, 2));
    EXPECT_EQ(Cours.LibelleDatesCours(place, TypeDomaine::Complet(), u"duau dd mmm"_s), u"le 08 sept."_s);
    EXPECT_TRUE(Cours.LibelleDatesCours(place, Semaines(5, 6), u"dd/mm"_s).isEmpty());
    EXPECT_THROW(Cours.LibelleDatesCours(9999, TypeDomaine::Complet(), u"dd/mm"_s), EExceptionArticleInexistant);
}

TEST_F(TextesCours, JourEtHeures) {
    const uint32_t mardi = UnCours(22, 4); // Tuesday 9:00 to 11:00
    const uint32_t pere = UnCours(22, 4, TypeParenteCours::CoursPere);
    const uint32_t nonPlace = UnCours(NonPlace, 4);
    const struct {
        bool Jour, Debut, Fin;
        QString Attendu;
    } cas[] = {
        {true, true, true, u"mardi de 09h00 à 11h00"_s},
        {false, true, true, u" de 09h00 à 11h00"_s},
        {false, true, false, u"09h00"_s},
        {true, true, false, u"mardi à 09h00"_s},
        {true, false, true, u"mardi à 11h00"_s},
        {false, false, true, u"11h00"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Cours.LibelleHorairesCours(mardi, c.Jour, c.Debut, c.Fin, true), c.Attendu) << qPrintable(c.Attendu);
    EXPECT_TRUE(Cours.LibelleHorairesCours(pere, true, true, true, true).isEmpty());
    EXPECT_TRUE(Cours.LibelleHorairesCours(nonPlace, true, true, true, true).isEmpty());
    EXPECT_TRUE(Cours.LibelleHorairesCours(9999, true, true, true, true).isEmpty());
    EXPECT_EQ(Cours.LibelleDureeCours(mardi), u" 2h00"_s);
    EXPECT_THROW(Cours.LibelleDureeCours(9999), EExceptionArticleInexistant);

    TRequetesVisuLibelleHeure& places = *b.RequetesVisuLibelleHeure;
    EXPECT_EQ(places.LibellePlace(22, 0), u"mar. 09h00"_s);
    EXPECT_EQ(places.LibellePlace(22, 4), u"mar. 09h00-11h00"_s);
}

TEST_F(TextesCours, ModificationEtModifiants) {
    const uint32_t cours = UnCours(22, 4);
    const struct {
        TDateTime Date;
        QString Attendu;
    } cas[] = {
        {D(2026, 9, 10) + EncodeTime(10, 15, 0, 0).Valeur, u"10:15:00"_s},
        {D(2026, 9, 9) + EncodeTime(10, 15, 0, 0).Valeur, u"09/09/2026 10:15:00"_s},
        {D(1995, 1, 1), u"01/01/1995"_s},
        {D(1994, 12, 31) + EncodeTime(23, 0, 0, 0).Valeur, QString()},
        {TDateTime(), QString()},
    };
    for (const auto& c : cas) {
        Changer(cours, [&](TypeCours& x) { x.DateModif = c.Date; });
        EXPECT_EQ(Cours.LibelleDateModificationCours(cours), c.Attendu) << qPrintable(c.Attendu);
    }

    TypeCopieUtilisateur copie;
    copie.Nom = u"Durand"_s;
    copie.Prenom = u"Anne"_s;
    const uint32_t durand = b.XiCopieUtilisateur->Ajouter(copie);
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, u"Martin"_s);
    Changer(cours, [&](TypeCours& x) {
        x.Createur = {TypeGenreModifiant::dmUtilisateur, durand};
        x.DernierModifiant = {TypeGenreModifiant::dmRessource, 9999};
        x.EffectifCours = 0;
    });
    EXPECT_EQ(Cours.LibelleCreateurCours(cours, F({P::PAI_Nom})), u"Durand Anne"_s);
    EXPECT_EQ(Cours.LibelleDernierModifiantCours(cours, F({P::PAI_Nom})), u"Enseignant inconnu"_s);
    EXPECT_EQ(Cours.LibelleModifiant({TypeGenreModifiant::dmRessource, prof}, F({P::PAI_Nom})), u"Martin"_s);
    EXPECT_TRUE(Cours.LibelleEffectifCours(cours).isEmpty());
    EXPECT_THROW(Cours.LibelleCreateurCours(9999, F({})), EExceptionArticleInexistant);
}

TEST_F(TextesCours, CursusEtModules) {
    TypeCursus cursus;
    b.XiCursus->InitialiserArticle(cursus);
    cursus.Libelle = u"Licence"_s;
    cursus.Code = u"LIC"_s;
    const uint32_t licence = b.XiCursus->Ajouter(cursus);
    cursus.Libelle = u"Master"_s;
    cursus.Code = u"MAS"_s;
    const uint32_t master = b.XiCursus->Ajouter(cursus);
    TypeModule module;
    b.XiModule->InitialiserArticle(module);
    module.Libelle = u"Algèbre"_s;
    module.Code = u"M1"_s;
    const uint32_t algebre = b.XiModule->Ajouter(module);
    const uint32_t cours = UnCours(22, 4);
    b.XiRelationCoursCursus->Ajouter({0, cours, master, 0});
    b.XiRelationCoursCursus->Ajouter({0, cours, licence, algebre});
    b.XiRelationCoursCursus->Ajouter({0, cours, licence, 0});
    EXPECT_EQ(Cours.LibelleCursusCours(cours, F({P::PAI_Nom}), F({P::PAI_Nom}), {}, {}),
              u"Licence : Algèbre, Hors module - Master : Hors module"_s);
    EXPECT_TRUE(Cours.LibelleCursusCours(UnCours(22, 4), F({P::PAI_Nom}), F({P::PAI_Nom}), {}, {}).isEmpty());
}

TEST_F(TextesCours, LibelleDeSalle) {
    const uint32_t groupe = FBase.AjouterRessource(G::Salle, u"Labos"_s, 2);
    const uint32_t salle = FBase.AjouterRessource(G::Salle, u"Chimie"_s);
    for (uint32_t numero : {groupe, salle}) {
        TypeRessource r = *b.XiRessource->Donnees(numero);
        r.Code = numero == groupe ? u"LB"_s : u"C1"_s;
        b.XiRessource->Modifier(numero, &r);
    }
    TypeRelationRessources lien;
    b.XiRelationRessources->InitialiserArticle(lien);
    lien.GenreRessource1 = lien.GenreRessource2 = G::Salle;
    lien.NumeroRessource1 = groupe;
    lien.NumeroRessource2 = salle;
    b.XiRelationRessources->Ajouter(lien);
    TRequetesVisuSalle& s = *b.RequetesVisuSalle;
    EXPECT_EQ(s.LibelleSalle(salle, F({P::PAI_GroupeSalle, P::PAI_Code, P::PAI_Nom}), u" / "_s), u"<LB>C1 - <Labos>Chimie"_s);
    EXPECT_EQ(s.LibelleSalle(salle, F({P::PAI_GroupeSalle, P::PAI_Nom}), u" / "_s), u"<Labos>Chimie"_s);
    EXPECT_EQ(s.LibelleSalle(salle, F({P::PAI_Code, P::PAI_Nom}), u" / "_s), u"C1 / Chimie"_s);
    EXPECT_EQ(s.LibelleSalle(salle, F({}), u" / "_s), u"Chimie"_s);
    EXPECT_TRUE(s.LibelleSalle(salle, F({P::PAI_SansValeurParDefaut}), u" / "_s).isEmpty());
    EXPECT_TRUE(s.LibelleSalle(9999, F({P::PAI_Nom}), u" / "_s).isEmpty());
    TypeRessource r = *b.XiRessource->Donnees(salle);
    r.EffectifSaisi = 30;
    r.PeriodeQRXDeporte = TypePeriodeQRXDeporte::pesd_Semaine;
    b.XiRessource->Modifier(salle, &r);
    EXPECT_EQ(s.LibelleEffectifSalle(salle), u"30"_s);
    EXPECT_TRUE(s.LibelleEffectifSalle(groupe).isEmpty());
    EXPECT_EQ(s.LibellePeriodeQRXDeporteSalle(salle), u"Hebdomadaire"_s);
    EXPECT_EQ(s.LibellePeriodeQRXDeporteSalle(groupe), u"Journalier"_s);
    EXPECT_TRUE(s.LoginSalle(salle).isEmpty());
    const uint32_t atelier = FBase.AjouterRessource(G::Salle, u"Atelier"_s);
    EXPECT_EQ(s.LibelleListeSalles({salle, atelier, 9999}, u" - "_s, {}, F({P::PAI_Nom})), u"Atelier, Chimie"_s);
}

TEST_F(TextesCours, DelaisDeTrajet) {
    TRequetesVisuSites& sites = *b.RequetesVisuSites;
    const struct {
        int32_t Delai;
        QString Attendu;
    } cas[] = {
        {0, u"Aucun"_s},
        {10, u"Aucun"_s},
        {90, u" 1h30"_s},
        {-1, u"1 jour (lendemain)"_s},
        {-2, u"2 jours (surlendemain)"_s},
        {-5, u"5 jours"_s},
        {-2147483647, u"semaine suivante"_s},
        {-2147483646, u"quinzaine suivante"_s},
        {-2147483645, u"mois suivant"_s},
        {int32_t(-2147483647 - 1), u"2147483648 jours"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(sites.LibelleDelaiTrajet(c.Delai), c.Attendu) << c.Delai;

    // What the dialog offers comes back through the decomposition.
    const auto allerRetour = [&](int32_t ADelai, int32_t AGenreAttendu) {
        int32_t genre = -1;
        int32_t index = -1;
        sites.DecomposerDelaiTrajet(ADelai, genre, index);
        EXPECT_EQ(genre, AGenreAttendu) << ADelai;
        switch (genre) {
        case 0:
            EXPECT_EQ(index, -1);
            break;
        case 1:
            EXPECT_EQ(sites.DelaiTrajetEnPlaces(index), ADelai);
            break;
        case 2:
            EXPECT_EQ(TRequetesVisuSites::DelaiTrajetEnJours(index), ADelai);
            break;
        default:
            EXPECT_EQ(TRequetesVisuSites::DelaiTrajetEnSemaines(index), ADelai);
        }
    };
    allerRetour(0, 0);
    for (int32_t i = 0; i < 40; ++i) {
        allerRetour(sites.DelaiTrajetEnPlaces(i), 1);
        allerRetour(TRequetesVisuSites::DelaiTrajetEnJours(i), 2);
    }
    for (int32_t i = 0; i < 3; ++i)
        allerRetour(TRequetesVisuSites::DelaiTrajetEnSemaines(i), 3);
    EXPECT_EQ(sites.LibelleDelaiTrajetEnPlaces(2), u" 1h30"_s);
    EXPECT_EQ(sites.NombrePlacesParJour(), 20);

    TypeSite site;
    b.XiSite->InitialiserArticle(site);
    site.Nom = u"Nord"_s;
    site.Couleur = 0x112233;
    const uint32_t nord = b.XiSite->Ajouter(site);
    site.Nom = u"Centre"_s;
    const uint32_t centre = b.XiSite->Ajouter(site);
    EXPECT_EQ(sites.LibelleListeSites({nord, 9999, centre}), u"Centre, Nord"_s);
    const TypeArrayOfNomEtCouleur noms = sites.NomsEtCouleursSites({nord, centre});
    ASSERT_EQ(noms.size(), 2);
    EXPECT_EQ(noms[1].Nom, u"Nord"_s);
    EXPECT_EQ(noms[1].Couleur, TColor(0x112233));

    // A course taking its sites from its rooms: one entry per site, or a single empty one when
    // two sites share a week.
    const auto salleDuSite = [&](const QString& ANom, uint32_t ASite) {
        const uint32_t salle = FBase.AjouterRessource(G::Salle, ANom);
        TypeRessource r = *b.XiRessource->Donnees(salle);
        r.NumeroSite = ASite;
        b.XiRessource->Modifier(salle, &r);
        return salle;
    };
    const uint32_t salleNord = salleDuSite(u"N1"_s, nord);
    const uint32_t salleCentre = salleDuSite(u"C1"_s, centre);
    const uint32_t cours = UnCours(22, 4, TypeParenteCours::CoursSimple, Semaines(1, 3), Semaines(1, 3));
    FBase.Relier(cours, salleNord, Semaines(1, 1));
    FBase.Relier(cours, salleCentre, Semaines(3, 3));
    bool desSalles = false;
    bool chevauchement = true;
    TypeArrayOfNomEtCouleur duCours = sites.NomsEtCouleursSitesDuCours(cours, Semaines(1, 3), desSalles, chevauchement);
    ASSERT_EQ(duCours.size(), 2);
    EXPECT_EQ(duCours[0].Nom, u"Nord"_s);
    EXPECT_EQ(duCours[1].Nom, u"Centre"_s);
    EXPECT_TRUE(desSalles);
    EXPECT_FALSE(chevauchement);
    FBase.Relier(cours, salleCentre, Semaines(1, 1), 2);
    duCours = sites.NomsEtCouleursSitesDuCours(cours, Semaines(1, 3), desSalles, chevauchement);
    ASSERT_EQ(duCours.size(), 1);
    EXPECT_TRUE(duCours[0].Nom.isEmpty());
    EXPECT_EQ(duCours[0].Couleur, TColor(0));
    EXPECT_TRUE(chevauchement);
}

// ---- Cancelled courses and absences

TEST_F(TextesCours, Annulations) {
    TRequetesVisuAnnulationCours& a = *b.RequetesVisuAnnulationCours;
    const uint32_t cours = UnCours(22, 4);
    const uint32_t dansLaGrille = FBase.AjouterAnnulation(cours, Semaines(2, 2));
    TypeAnnulationCours annulation = *b.XiAnnulationCours->Donnees(dansLaGrille);
    annulation.Place = 22;
    annulation.Duree = 4;
    b.XiAnnulationCours->Modifier(dansLaGrille, &annulation);
    EXPECT_EQ(a.LibelleHoraireAnnulation(dansLaGrille, 2), u"mar. 08/09 09h00"_s);
    EXPECT_EQ(a.LibelleDatesAnnulation(dansLaGrille, TypeDomaine::Complet()), u"08 sept."_s);
    EXPECT_TRUE(a.LibelleDatesAnnulation(dansLaGrille, Semaines(3, 4)).isEmpty());
    EXPECT_EQ(a.LibelleDureeAnnulation(dansLaGrille), u" 2h00"_s);

    const uint32_t horsGrille = FBase.AjouterAnnulation(cours, Semaines(2, 2));
    annulation = *b.XiAnnulationCours->Donnees(horsGrille);
    annulation.Place = b.RequetesAnnulationCours->PlaceHorsGrille();
    b.XiAnnulationCours->Modifier(horsGrille, &annulation);
    EXPECT_EQ(a.LibelleHoraireAnnulation(horsGrille, 2), u"du 07 au 12 sept. - Horaire hors grille"_s);
    EXPECT_THROW(a.LibelleDatesAnnulation(9999, TypeDomaine::Complet()), EExceptionArticleInexistant);
    EXPECT_TRUE(a.LibelleHoraireAnnulation(9999, 2).isEmpty());

    const struct {
        TDateTime Date;
        bool AvecDate;
        QString Attendu;
    } dates[] = {
        {D(2026, 9, 10) + EncodeTime(9, 5, 0, 0).Valeur, false, u"09:05:00"_s},
        {D(2026, 9, 10) + EncodeTime(9, 5, 0, 0).Valeur, true, u"10/09/2026 09:05:00"_s},
        {D(2026, 9, 9) + EncodeTime(9, 5, 0, 0).Valeur, false, u"09/09/2026 09:05:00"_s},
        {TDateTime(), false, QString()},
    };
    for (const auto& c : dates) {
        annulation = *b.XiAnnulationCours->Donnees(horsGrille);
        annulation.DateAnnulation = c.Date;
        b.XiAnnulationCours->Modifier(horsGrille, &annulation);
        EXPECT_EQ(a.LibelleDateAnnulation(horsGrille, c.AvecDate), c.Attendu) << qPrintable(c.Attendu);
    }

    TypeMotifAnnulation motif;
    motif.Libelle = u"Grève"_s;
    motif.LibelleProf = u"Grève (profs)"_s;
    motif.CodeProf = u"GP"_s;
    motif.LibellePublic = u"Cours annulé"_s;
    motif.CodePublic = u"CA"_s;
    motif.LibelleSalle = u"Salle libre"_s;
    motif.CodeSalle = u"SL"_s;
    annulation.NumeroMotifAnnulation = b.XiMotifAnnulation->Ajouter(motif);
    b.XiAnnulationCours->Modifier(horsGrille, &annulation);
    using GX = TypeGenreRessourceEx;
    EXPECT_EQ(a.LibelleMotifAnnulation(horsGrille), u"Grève"_s);
    EXPECT_EQ(a.LibelleMotifAnnulationSelonGenre(horsGrille, GX::ProfesseurEx, false), u"Grève (profs)"_s);
    EXPECT_EQ(a.LibelleMotifAnnulationSelonGenre(horsGrille, GX::MatiereEx, false), u"Salle libre"_s);
    EXPECT_EQ(a.LibelleMotifAnnulationSelonGenre(horsGrille, GX::SalleEx, true), u"SL"_s);
    EXPECT_EQ(a.LibelleMotifAnnulationSelonGenre(horsGrille, GX::GroupeEx, false), u"Cours annulé"_s);
    EXPECT_EQ(a.LibelleMotifAnnulationSelonGenre(horsGrille, GX::EleveEx, true), u"CA"_s);
    EXPECT_TRUE(a.LibelleMotifAnnulation(dansLaGrille).isEmpty());
}

TEST_F(TextesCours, Absences) {
    TRequetesVisuAbsenceEleve& v = *b.RequetesVisuAbsenceEleve;
    const uint32_t classe = FBase.AjouterRessource(G::Classe, u"A"_s);
    const uint32_t eleve = FBase.AjouterEleve(u"Martin"_s);
    FBase.Inscrire(eleve, classe);
    TypeMatiere matiere;
    b.XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = u"Maths"_s;
    const uint32_t maths = b.XiMatiere->Ajouter(matiere);
    for (int32_t place : {2, 6}) { // Monday 9:00 and 11:00, one hour each, week 2
        const uint32_t cours = UnCours(place, 2, TypeParenteCours::CoursSimple, Semaines(2, 2), Semaines(2, 2));
        Changer(cours, [&](TypeCours& c) { c.NumeroMatiere = maths; });
        FBase.Relier(cours, classe, Semaines(2, 2));
    }
    const auto absence = [&](uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin,
                             bool AReglee) {
        TypeAbsenceEleve a;
        b.XiAbsenceEleve->InitialiserArticle(a);
        a.NumeroEleve = eleve;
        a.SemaineDebut = ASemaineDebut;
        a.PlaceDebut = APlaceDebut;
        a.SemaineFin = ASemaineFin;
        a.PlaceFin = APlaceFin;
        a.Reglee = AReglee;
        return b.XiAbsenceEleve->Ajouter(a);
    };
    const uint32_t matin = absence(2, 0, 2, 9, false);
    const uint32_t sansCours = absence(3, 40, 3, 43, false);
    const uint32_t aLEnvers = absence(3, 0, 2, 8, false); // its first week after its last

    EXPECT_EQ(v.MatieresDeLAbsence(matin), u"Maths, Maths"_s);
    EXPECT_TRUE(v.MatieresDeLAbsence(aLEnvers).isEmpty());
    EXPECT_TRUE(v.MatieresDeLAbsence(9999).isEmpty());
    EXPECT_EQ(v.LibelleDureeAbsence(matin), u"soit 2h00 de cours"_s);
    EXPECT_TRUE(v.LibelleDureeAbsence(sansCours).isEmpty());

    EXPECT_EQ(v.LibelleAbsences({}, 0), u"Aucune absence"_s);
    EXPECT_EQ(v.LibelleAbsences({matin, sansCours}, 1), u"Aucune absence"_s);
    const QString texte = v.LibelleAbsences({sansCours, matin}, 2);
    const QStringList lignes = texte.split(u"\r\n"_s);
    ASSERT_EQ(lignes.size(), 2) << qPrintable(texte);
    EXPECT_TRUE(lignes[0].startsWith(u"- "_s)) << qPrintable(lignes[0]);
    EXPECT_TRUE(lignes[0].endsWith(u", soit 2h00 de cours."_s)) << qPrintable(lignes[0]);
    EXPECT_TRUE(lignes[1].startsWith(u" - "_s)) << qPrintable(lignes[1]);
    EXPECT_FALSE(lignes[1].contains(u"soit"_s)) << qPrintable(lignes[1]);
}

} // namespace requetesvisucourstextes_test
} // namespace zv
