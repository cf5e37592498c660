// Queries about people: teachers' costs and quotas, staff logins and mobile numbers, photos,
// internships, oral exams and display boards.

#include "queries/testsupportrequetes.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/errors/exception.h"
#include "model/courses/valeurshebdomadaires.h"
#include "model/internships/stages.h"
#include "model/orals/oraux.h"
#include "model/panels/panneaux.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/people/requeteseleves.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace zv {
namespace requetespersonnes_test {

using G = TypeGenreRessource;

TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine d;
    for (int s = ADebut; s <= AFin; ++s)
        d.AjouterSemaine(TypeIntervalleDomaineHebdomadaire(s));
    return d;
}

struct RequetesPersonnes : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    uint32_t Authentifier(uint32_t AIndividu, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                          const QString& ALogin, const QString& AMotDePasse, bool AMasquer = false) {
        TypeAuthentifiant a;
        a.NumeroIndividu = AIndividu;
        a.GenreConnexion = AConnexion;
        a.GenreAuthentifiant = AGenre;
        a.Login.SetLoginEnClair(ALogin);
        a.MotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
        a.MasquerMDP = AMasquer;
        return b.XiAuthentifiant->Ajouter(a);
    }
};

TEST(ValeursHebdomadaires, RemplirCumulerEtValeursPositives) {
    TypeFixedArrayOfValeurHebdomadaire v;
    v.Remplir(3, Semaines(2, 4));
    EXPECT_EQ(v.Cumuler(Semaines(1, 3)), 6);
    EXPECT_EQ(v.DomaineValeursPositives(TypeDomaine::Complet()), Semaines(2, 4));
    EXPECT_EQ(v.DomaineValeursPositives(Semaines(3, 10)), Semaines(3, 4));
    TypeFixedArrayOfValeurHebdomadaire w;
    w.Copier(v);
    w.Ajouter(v, Semaines(4, 5));
    EXPECT_EQ(w.GetValeur(4), 6);
    EXPECT_EQ(w.GetValeur(5), 0) << "0 added where the other is 0";
    EXPECT_EQ(w.Cumuler(TypeDomaine()), 0);
}

// A staff member who is a user of the users base: his mobile number is the user's, his password
// never the user's (the program's own login) but only his own credentials'.
TEST_F(RequetesPersonnes, PersonnelUtilisateur) {
    QTemporaryDir dossier;
    TGestionBaseUtilisateurs gestion(dossier.path() + QStringLiteral("/Planning.profils"));
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    gestion.Recenser();
    TXiUtilisateur& utilisateurs = *gestion.BaseXi()->XiUtilisateur;
    TypeUtilisateur u = utilisateurs.ArticleExistant(utilisateurs.NumeroSuperviseur);
    u.MotDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("programme!"));
    u.NumTelephonePortable = QStringLiteral("0611223344");
    utilisateurs.Modifier(utilisateurs.NumeroSuperviseur, &u);

    TypeCopieUtilisateur copie;
    copie.Nom = QStringLiteral("Superviseur");
    copie.NoOriginal = utilisateurs.NumeroSuperviseur;
    TypePersonnel lie;
    b.XiPersonnel->InitialiserArticle(lie);
    lie.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
    lie.NoTableExterne = b.XiCopieUtilisateur->Ajouter(copie);
    lie.Nom = QStringLiteral("Lié");
    lie.TelephonePortable.Numero = QStringLiteral("0700000000");
    const uint32_t membreLie = b.XiPersonnel->Ajouter(lie);
    TypePersonnel seul;
    b.XiPersonnel->InitialiserArticle(seul);
    seul.Nom = QStringLiteral("Seul");
    seul.TelephonePortable.Numero = QStringLiteral("0799999999");
    const uint32_t membreSeul = b.XiPersonnel->Ajouter(seul);
    const uint32_t net = Authentifier(membreSeul, TypeGenreConnexion::GConnex_Personnel,
                                      TypeGenreAuthentifiant::GAut_Net, QStringLiteral("seul"), QStringLiteral("propre"));
    Authentifier(membreSeul, TypeGenreConnexion::GConnex_Personnel, TypeGenreAuthentifiant::GAut_CAS,
                 QStringLiteral("seul.cas"), QString());

    TRequetesPersonnel& r = *b.RequetesPersonnel;
    EXPECT_EQ(r.TelephonePortableDuPersonnel(membreLie), QStringLiteral("0611223344"));
    EXPECT_EQ(r.MotDePasseDuPersonnel(membreLie), QString()) << "never the users base's password";
    EXPECT_EQ(r.TelephonePortableDuPersonnel(membreSeul), QStringLiteral("0799999999"));
    EXPECT_EQ(r.MotDePasseDuPersonnel(membreSeul), QStringLiteral("propre"));
    EXPECT_EQ(r.MotDePasseDuPersonnel(999), QString());
    EXPECT_EQ(r.AuthentifiantNetDuPersonnel(membreSeul), net);
    EXPECT_EQ(r.PersonnelDeLoginNet(QStringLiteral(" SEUL ")), membreSeul);
    EXPECT_EQ(r.PersonnelDeLoginNet(QStringLiteral("seul.cas")), 0u);
    EXPECT_EQ(r.PersonnelDeLoginCAS(QStringLiteral("seul.cas")), membreSeul);

    // Linked to a user of his own, with his own credentials: those, still not the user's.
    Authentifier(membreLie, TypeGenreConnexion::GConnex_Personnel, TypeGenreAuthentifiant::GAut_Net,
                 QStringLiteral("lie"), QStringLiteral("a-lui"));
    EXPECT_EQ(r.MotDePasseDuPersonnel(membreLie), QStringLiteral("a-lui"));
}

TEST_F(RequetesPersonnes, PersonnelLieSansBaseUtilisateurs) {
    TypeCopieUtilisateur copie;
    copie.Nom = QStringLiteral("Quelqu'un");
    copie.NoOriginal = 1;
    TypePersonnel lie;
    b.XiPersonnel->InitialiserArticle(lie);
    lie.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
    lie.NoTableExterne = b.XiCopieUtilisateur->Ajouter(copie);
    lie.TelephonePortable.Numero = QStringLiteral("0700000000");
    const uint32_t membre = b.XiPersonnel->Ajouter(lie);
    EXPECT_EQ(b.RequetesPersonnel->TelephonePortableDuPersonnel(membre), QString());
}

TEST_F(RequetesPersonnes, Responsables) {
    TypeResponsable responsable;
    b.XiResponsable->InitialiserArticle(responsable);
    responsable.Nom = QStringLiteral("Parent");
    const uint32_t p = b.XiResponsable->Ajouter(responsable);
    const uint32_t net = Authentifier(p, TypeGenreConnexion::GConnex_Responsable, TypeGenreAuthentifiant::GAut_Net,
                                      QStringLiteral("parent"), QStringLiteral("pw"));
    TRequetesResponsable& r = *b.RequetesResponsable;
    EXPECT_EQ(r.ResponsableDeLoginNet(QStringLiteral("parent")), p);
    EXPECT_EQ(r.ResponsableDeLoginCAS(QStringLiteral("parent")), 0u);
    EXPECT_EQ(r.AuthentifiantNetDuResponsable(p), net);
    EXPECT_EQ(r.AuthentifiantCASDuResponsable(p), 0u);
    EXPECT_EQ(r.MotDePasseDuResponsable(p), QStringLiteral("pw"));
    EXPECT_EQ(r.MotDePasseDuResponsable(999), QString());
}

TEST_F(RequetesPersonnes, Photos) {
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("B12"));
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    TypeRessource ressource = b.XiRessource->ArticleExistant(prof);
    ressource.Ident = 4321;
    ressource.NumeroPhoto = 7;
    b.XiRessource->Modifier(prof, &ressource);
    const uint32_t identProf = b.XiRessource->ArticleExistant(prof).Ident;
    ASSERT_NE(identProf, prof);
    const uint32_t e = FBase.AjouterEleve(QStringLiteral("Martin"));
    const uint32_t identEleve = b.XiEleve->ArticleExistant(e).Ident;

    TRequetesPhoto& r = *b.RequetesPhoto;
    EXPECT_EQ(r.CheminPhoto(prof, TypeGenreIndividu::GI_Enseignant),
              QStringLiteral("Enseignants\\") + QString::number(identProf) + QStringLiteral(".jpg"));
    EXPECT_EQ(r.CheminPhoto(e, TypeGenreIndividu::GI_Etudiant),
              QStringLiteral("Etudiants\\") + QString::number(identEleve) + QStringLiteral(".jpg"));
    EXPECT_EQ(r.CheminPhoto(salle, TypeGenreIndividu::GI_Enseignant), QString()) << "a room";
    EXPECT_EQ(r.CheminPhoto(999, TypeGenreIndividu::GI_Enseignant), QString());
    EXPECT_EQ(r.CheminPhoto(e, TypeGenreIndividu::GI_Parent), QString());
    EXPECT_TRUE(r.PossedePhoto(prof, TypeGenreIndividu::GI_Enseignant));
    EXPECT_FALSE(r.PossedePhoto(e, TypeGenreIndividu::GI_Etudiant)) << "no photo number";
    EXPECT_FALSE(r.PossedePhoto(salle, TypeGenreIndividu::GI_Enseignant));
}

TEST_F(RequetesPersonnes, Professeurs) {
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t l1 = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t l2 = FBase.AjouterRessource(G::Classe, QStringLiteral("L2"));
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("B12"));
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    FBase.Relier(cours, prof, Semaines(1, 4));
    FBase.Relier(cours, l1, Semaines(1, 4));
    FBase.Relier(cours, salle, Semaines(1, 4));
    b.XiRelationProfesseurDiplome->Ajouter(TypeRelationProfesseurDiplome{0, prof, l2});
    TRequetesProfesseurs& r = *b.RequetesProfesseurs;
    EXPECT_EQ(r.ClassesEtPartiesDuProfesseur(prof, false), TCardinalDynArray({l1}));
    EXPECT_EQ(r.ClassesEtPartiesDuProfesseur(prof, true), TCardinalDynArray({l1, l2}));
    EXPECT_EQ(r.RessourcesDeGenreDuProfesseur(prof, G::Salle, true), TCardinalDynArray({salle}));

    TypeStatutProfesseur statut;
    statut.Nom = QStringLiteral("PRAG");
    statut.Quotite = 384;
    statut.T1 = 192;
    statut.T2Forfait = 0;
    statut.T3 = 0;
    TypeRessource ressource = b.XiRessource->ArticleExistant(prof);
    ressource.NumeroStatut = b.XiStatutProfesseur->Ajouter(statut);
    b.XiRessource->Modifier(prof, &ressource);
    EXPECT_EQ(r.StatutDuProfesseur(prof), ressource.NumeroStatut);
    EXPECT_DOUBLE_EQ(r.RapportStatutProfesseur(prof), 1.0);
    EXPECT_EQ(r.RapportStatutProfesseur(999), 0.0);
    EXPECT_EQ(r.QuotitesHebdomadairesDuProfesseur(prof), TypeFixedArrayOfValeurHebdomadaire());
    EXPECT_EQ(r.CoutHoraireProfesseurPourPromotion(999, l1), 0u);

    Authentifier(prof, TypeGenreConnexion::GConnex_Professeur, TypeGenreAuthentifiant::GAut_CAS,
                 QStringLiteral("durand.cas"), QString());
    EXPECT_EQ(r.ProfesseurDeLoginCAS(QStringLiteral("durand.cas")), prof);
    EXPECT_EQ(r.MotDePasseDuProfesseur(prof), QString()) << "no own credentials";
}

TEST_F(RequetesPersonnes, Stages) {
    const uint32_t e = FBase.AjouterEleve(QStringLiteral("Martin"));
    const auto stageChez = [&](const QString& AEntreprise) {
        TypeEntreprise entreprise;
        b.XiEntreprise->InitialiserArticle(entreprise);
        entreprise.Nom = AEntreprise;
        TypeStage stage;
        b.XiStage->InitialiserArticle(stage);
        stage.NumeroEtudiant = e;
        stage.NumeroEntreprise = b.XiEntreprise->Ajouter(entreprise);
        return b.XiStage->Ajouter(stage);
    };
    const uint32_t deux = stageChez(QStringLiteral("Acme"));
    const uint32_t un = stageChez(QStringLiteral("Zenith"));
    const auto periode = [&](uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
        b.XiDatesDeStage->Ajouter(TypeDatesDeStage{0, AStage, ADebut, AFin});
    };
    periode(deux, EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 10));
    periode(deux, EncodeDate(2025, 5, 5), EncodeDate(2025, 5, 20));
    periode(un, EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 10));
    TRequetesStage& r = *b.RequetesStage;
    const QString mars = IntervalleEnChaine(CreerIntervalle(EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 10)), false);
    const QString mai = IntervalleEnChaine(CreerIntervalle(EncodeDate(2025, 5, 5), EncodeDate(2025, 5, 20)), false);
    EXPECT_EQ(r.PremiereEtDernierePeriodesDuStageEnTexte(deux, false), mars + QStringLiteral("...") + mai);
    EXPECT_EQ(r.PremiereEtDernierePeriodesDuStageEnTexte(un, false), mars);
    EXPECT_EQ(r.PeriodesDuStageEnTexte(deux, false), mars + QStringLiteral("; ") + mai);
    EXPECT_EQ(r.PeriodeGlobaleDuStageEnTexte(deux, false),
              IntervalleEnChaine(CreerIntervalle(EncodeDate(2025, 3, 1), EncodeDate(2025, 5, 20)), false));
    EXPECT_EQ(r.PeriodesDuStageEnTexte(999, false), QString());
    EXPECT_FALSE(r.EtudiantEnStageSurDomaine(e, TypeJourZV::ZV_Lundi, TypeDomaine())) << "an empty domain";
    EXPECT_FALSE(r.EtudiantEnStageSurDomaine(e, TypeJourZV::ZV_Lundi, TypeDomaine::Complet()));
    EXPECT_EQ(r.EtudiantDuStage(un), e);
    EXPECT_EQ(r.EtudiantDuStage(999), 0u);
}

// One hour (two places) on one placed week with a class of five students; orals of 15 minutes.
struct RequetesOraux : RequetesPersonnes {
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    uint32_t FEleves[5] = {};
    uint32_t FCours = 0;

    RequetesOraux() {
        for (int i = 0; i < 5; ++i) {
            FEleves[i] = FBase.AjouterEleve(QStringLiteral("E%1").arg(i));
            FBase.Inscrire(FEleves[i], FClasse);
        }
        FCours = CoursSurSemaines(Semaines(10, 10), TypeParenteCours::CoursSimple);
    }
    uint32_t CoursSurSemaines(const TypeDomaine& ADomaine, TypeParenteCours AParente) {
        const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.DomaineCours = c.DomainePotentiel = ADomaine;
            c.Duree = 2;
            c.Place = 0;
            c.ParenteCours = AParente;
        });
        FBase.Relier(cours, FClasse, ADomaine);
        return cours;
    }
    uint32_t Oral(uint32_t ACours) {
        TypeOral oral;
        b.XiOral->InitialiserArticle(oral);
        oral.NumeroCours = ACours;
        oral.DureeOralParEleve = 15;
        return b.XiOral->Ajouter(oral);
    }
    void Placer(uint32_t AOral, int AEleve, int32_t AOrdre) {
        b.XiRelationOralEleve->Ajouter(TypeRelationOralEleve{0, AOral, FEleves[AEleve], AOrdre});
    }
};

TEST_F(RequetesOraux, DecalagesEtEtats) {
    ASSERT_EQ(b.ParametresTemps->PlacesParHeure(), 2);
    const uint32_t oral = Oral(FCours);
    for (int i = 0; i < 4; ++i)
        Placer(oral, i, i);
    TRequetesOral& r = *b.RequetesOral;
    EXPECT_EQ(r.DecalageEleveDansOral(oral, FEleves[3]), 45);
    EXPECT_EQ(r.DecalageEleveDansOral(oral, FEleves[0]), 0);
    EXPECT_EQ(r.DecalageEleveDansOral(999, FEleves[0]), -1);
    const TypeArrayElevesOralAvecEtat attendu{{FEleves[0], TypeEtatEleveOral::eeo_OK},
                                              {FEleves[1], TypeEtatEleveOral::eeo_OK},
                                              {FEleves[2], TypeEtatEleveOral::eeo_OK},
                                              {FEleves[3], TypeEtatEleveOral::eeo_OK},
                                              {FEleves[4], TypeEtatEleveOral::eeo_PresentCoursAbsentOral}};
    EXPECT_EQ(r.ElevesDeLOralAvecEtat(oral), attendu);
    EXPECT_EQ(r.EtatsDeLOral(oral), 2) << "one student not scheduled";
    EXPECT_FALSE(r.OralComplet(oral));

    Placer(oral, 4, 4);
    EXPECT_EQ(r.DecalageEleveDansOral(oral, FEleves[4]), -1);
    EXPECT_EQ(r.ElevesDeLOralAvecEtat(oral).last().EtatEleveOral, TypeEtatEleveOral::eeo_PresentOralDepassantHoraire);
    EXPECT_EQ(r.EtatsDeLOral(oral), 1 << 3);
    EXPECT_TRUE(r.DureeOralSuffisante(4, 2, 15));
    EXPECT_FALSE(r.DureeOralSuffisante(5, 2, 15));
}

TEST_F(RequetesOraux, OralCompletEtPubliable) {
    const uint32_t oral = Oral(FCours);
    for (int i = 0; i < 4; ++i)
        Placer(oral, i, i);
    const uint32_t autre = FBase.AjouterRessource(G::Classe, QStringLiteral("L2"));
    TypeRelationRessourceEleve relation;
    for (uint32_t numero : b.XiRelationRessourceEleve->RelationsDeEleve(FEleves[4])) {
        relation = b.XiRelationRessourceEleve->ArticleExistant(numero);
        relation.NumeroRessource = autre;
        b.XiRelationRessourceEleve->Modifier(numero, &relation);
    }
    TypeMatiere matiere = b.XiMatiere->ArticleExistant(FBase.FMatiere);
    matiere.EstPublie = false;
    b.XiMatiere->Modifier(FBase.FMatiere, &matiere);
    TRequetesOral& r = *b.RequetesOral;
    EXPECT_EQ(r.EtatsDeLOral(oral), 1);
    EXPECT_TRUE(r.OralComplet(oral));
    EXPECT_FALSE(r.OralPubliable(oral)) << "subject not published";
    matiere.EstPublie = true;
    b.XiMatiere->Modifier(FBase.FMatiere, &matiere);
    EXPECT_TRUE(r.OralPubliable(oral));
    EXPECT_EQ(r.OrauxPubliables({oral}), TCardinalDynArray({oral}));
    EXPECT_THROW(r.OralPubliable(999), EExceptionArticleInexistant);
    EXPECT_TRUE(r.CoursAOral(FCours));
    EXPECT_EQ(r.OrauxSurDomaine(Semaines(10, 12)), TCardinalDynArray({oral}));
    EXPECT_TRUE(r.OrauxSurDomaine(Semaines(11, 12)).isEmpty());
}

TEST_F(RequetesOraux, ProblemesCreation) {
    TRequetesOral& r = *b.RequetesOral;
    EXPECT_EQ(r.ProblemesCreationOral(FCours, true), 0);
    const uint32_t deuxSemaines = CoursSurSemaines(Semaines(10, 11), TypeParenteCours::CoursSimple);
    EXPECT_EQ(r.ProblemesCreationOral(deuxSemaines, true), cPbOralPasUneSemaine);
    const uint32_t fils = CoursSurSemaines(Semaines(10, 11), TypeParenteCours::CoursFils);
    EXPECT_EQ(r.ProblemesCreationOral(fils, true), cPbOralPasUneSemaine | cPbOralPereOuFils);
    Oral(FCours);
    EXPECT_EQ(r.ProblemesCreationOral(FCours, false), cPbOralExistant);
    const uint32_t vide = FBase.AjouterCours([](TypeCours& c) {
        c.Etat = TypeEtatCours::APoser;
        c.DomainePotentiel = Semaines(20, 20);
    });
    EXPECT_EQ(r.ProblemesCreationOral(vide, false), cPbOralSansEleve);
    EXPECT_EQ(r.ProblemesCreationOral(vide, true), cPbOralSansEleve | cPbOralNonPlace);

    const TypeBilanCreationOraux bilan = r.BilanCreationOraux({deuxSemaines, FCours, vide, fils});
    EXPECT_EQ(bilan.CoursAptes, TCardinalDynArray());
    EXPECT_EQ(bilan.CoursInaptes, TCardinalDynArray({FCours, deuxSemaines, fils, vide}));
    EXPECT_EQ(bilan.PasUneSemaine, 2);
    EXPECT_EQ(bilan.NonPlaces, 1);
    EXPECT_EQ(bilan.SansEleve, 1);
    EXPECT_EQ(bilan.AvecOral, 1);
    EXPECT_EQ(bilan.PeresOuFils, 1);

    b.ParametresTemps->SetDomaineVerrouillage(Semaines(10, 11));
    EXPECT_EQ(r.ProblemesCreationOral(fils, true), cPbOralSemainesVerrouillees) << "alone";
}

TEST_F(RequetesPersonnes, PanneauxLumineux) {
    TypePanneauLumineux panneau;
    b.XiPanneauLumineux->InitialiserArticle(panneau);
    panneau.Nom = QStringLiteral("Hall");
    const uint32_t hall = b.XiPanneauLumineux->Ajouter(panneau);
    panneau.Nom = QStringLiteral("Entrée");
    const uint32_t entree = b.XiPanneauLumineux->Ajouter(panneau);
    const auto info = [&](uint32_t APanneau, bool AVisible) {
        TypeInfoAfficheePanneauLumineux i;
        i.NumeroPanneauLumineux = APanneau;
        i.GenreAffiche = TypeGenreAffichePanneau::gap_Salle;
        i.Visible = AVisible;
        b.XiInfoAfficheePanneauLumineux->Ajouter(i);
    };
    info(hall, true);
    info(entree, false);
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("B12"));
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    for (uint32_t p : {hall, entree})
        b.XiRelationPanneauLumineuxRessource->Ajouter(TypeRelationPanneauLumineuxRessource{0, salle, p});
    b.XiRelationPanneauLumineuxRessource->Ajouter(TypeRelationPanneauLumineuxRessource{0, prof, hall});
    const uint32_t net = Authentifier(hall, TypeGenreConnexion::GConnex_PanneauLumineux,
                                      TypeGenreAuthentifiant::GAut_Net, QStringLiteral("hall"), QStringLiteral("x"));

    TRequetesPanneauLumineux& r = *b.RequetesPanneauLumineux;
    EXPECT_EQ(r.VisibiliteInfoPanneaux({hall, entree}, TypeGenreAffichePanneau::gap_Salle), 1);
    EXPECT_EQ(r.VisibiliteInfoPanneaux({hall}, TypeGenreAffichePanneau::gap_Salle), 2);
    EXPECT_EQ(r.VisibiliteInfoPanneaux({entree}, TypeGenreAffichePanneau::gap_Salle), 0);
    EXPECT_EQ(r.VisibiliteInfoPanneaux({}, TypeGenreAffichePanneau::gap_Salle), 0);
    EXPECT_THROW(r.VisibiliteInfoPanneaux({hall}, TypeGenreAffichePanneau::gap_Site), EExceptionArticleInexistant);
    const std::map<uint32_t, int32_t> salles =
        r.NombrePanneauxParRessource({hall, entree}, TypeGenresRessource{G::Salle});
    EXPECT_EQ(salles, (std::map<uint32_t, int32_t>{{salle, 2}}));
    EXPECT_EQ(r.AuthentifiantNetDuPanneau(hall), net);
    EXPECT_EQ(r.PanneauDeLoginNet(QStringLiteral("hall")), hall);
}

} // namespace requetespersonnes_test
} // namespace zv
