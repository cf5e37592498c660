// Room booking requests and their companions in memory: a new request, the filters, the rooms
// asked for over some weeks, and the recipients.

#include "model/absences/testsupportabsences.h"

#include <gtest/gtest.h>

namespace zv {
namespace demandesreservation_test {
namespace {

constexpr TDateTime cMaintenant{46010.25};

struct Demandes : ::testing::Test {
    Demandes() {
        DefinirHorloge([] { return cMaintenant; });
        FProf = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        FSalle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    }
    ~Demandes() override { DefinirHorloge(nullptr); }

    uint32_t Demande(TypeEtatDemandeReservation AEtat, const TypeDomaine& ASemaines, uint32_t ACours = 0) {
        TXiDemandeReservation& xi = *FBase.Xi().XiDemandeReservation;
        TypeDemandeReservation demande;
        xi.InitialiserArticle(demande);
        demande.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        demande.NumeroDemandeur = FProf;
        demande.EtatDemande = AEtat;
        demande.DomaineDemande = ASemaines;
        demande.NumeroCours = ACours;
        return xi.Ajouter(demande);
    }

    test::TBaseAbsencesEssai FBase;
    uint32_t FProf = 0;
    uint32_t FSalle = 0;
};

using E = TypeEtatDemandeReservation;

TEST_F(Demandes, UneNouvelleDemandeAttendEtEstDateeDeMaintenant) {
    TypeDemandeReservation demande;
    FBase.Xi().XiDemandeReservation->InitialiserArticle(demande);
    EXPECT_EQ(demande.EtatDemande, E::tdrDemandeAttente);
    EXPECT_EQ(demande.DateDemande.Valeur, cMaintenant.Valeur);
    EXPECT_EQ(demande.TraiteePar, 0u);
    EXPECT_EQ(demande.NumeroDemandeur, 0u);
    EXPECT_ANY_THROW(FBase.Xi().XiDemandeReservation->Ajouter(demande)) << "a request needs its requester";
    demande.NumeroDemandeur = FSalle + 100;
    EXPECT_ANY_THROW(FBase.Xi().XiDemandeReservation->Ajouter(demande)) << "a requester that does not exist";
}

TEST_F(Demandes, Filtres) {
    TXiDemandeReservation& xi = *FBase.Xi().XiDemandeReservation;
    const uint32_t attente = Demande(E::tdrDemandeAttente, {3, 4});
    const uint32_t validee = Demande(E::tdrDemandeValidee, {4});
    const uint32_t vide = Demande(E::tdrDemandeAttente, {});
    const uint32_t ailleurs = Demande(E::tdrDemandeAttente, {10});
    const TypeEnsembleEtatsDemandeReservation enCours{E::tdrDemandeAttente, E::tdrDemandeValidee};
    const TypeDomaine semaines{4, 10};
    EXPECT_TRUE(xi.DemandesFiltrees(false, enCours, semaines, {}).IsEqual({attente, validee, ailleurs}));
    EXPECT_EQ(xi.DemandesFiltrees(true, enCours, semaines, {}).Count(), 0);
    TypeEnsembleCardinal listees;
    listees.Add(validee);
    listees.Add(vide);
    EXPECT_TRUE(xi.DemandesFiltrees(true, enCours, TypeDomaine::Complet(), listees).IsEqual({validee}));
    EXPECT_TRUE(xi.DemandesFiltrees(false, {E::tdrDemandeValidee}, semaines, {}).IsEqual({validee}));
    EXPECT_EQ(xi.DemandesDeDemandeur(FProf, TypeDemandeurDemandeReservation::ddrProfesseur),
              (TCardinalDynArray{attente, validee, vide, ailleurs}));
    EXPECT_TRUE(xi.DemandesDeDemandeur(FProf, TypeDemandeurDemandeReservation::ddrUtilisateur).isEmpty());
}

TEST_F(Demandes, CoursDesDemandes) {
    TXiDemandeReservation& xi = *FBase.Xi().XiDemandeReservation;
    const uint32_t cours = FBase.AjouterCours();
    const uint32_t sans = Demande(E::tdrDemandeAttente, {1});
    EXPECT_EQ(xi.CoursDesDemandes({sans}).Count(), 0);
    const uint32_t avec = Demande(E::tdrDemandeAttente, {1}, cours);
    const uint32_t aussi = Demande(E::tdrDemandeValidee, {2}, cours);
    EXPECT_TRUE(xi.CoursDesDemandes({sans, avec, aussi, 999}).IsEqual({cours}));
    EXPECT_EQ(xi.DemandesDeCours(cours), (TCardinalDynArray{avec, aussi}));
}

TEST_F(Demandes, SallesDemandeesSurDesSemaines) {
    TXiRelationDemandeReservationSalleInitiale& salles = *FBase.Xi().XiRelationDemandeReservationSalleInitiale;
    const uint32_t attente = Demande(E::tdrDemandeAttente, {3, 4});
    const uint32_t vide = Demande(E::tdrDemandeAttente, {});
    const uint32_t validee = Demande(E::tdrDemandeValidee, {3});
    const uint32_t a = salles.Ajouter({0, attente, FSalle, TypeEtatRessourceDemande::erd_InitialLibre});
    salles.Ajouter({0, vide, FSalle, TypeEtatRessourceDemande::erd_InitialLibre});
    salles.Ajouter({0, validee, FSalle, TypeEtatRessourceDemande::erd_Affectes});
    EXPECT_EQ(salles.SallesInitialesDeSalle(FSalle).size(), 3);
    EXPECT_EQ(salles.SallesInitialesDeSalleSurDomaine(FSalle, TypeDomaine::Complet(), E::tdrDemandeAttente),
              TCardinalDynArray{a});
    EXPECT_TRUE(salles.SallesInitialesDeSalleSurDomaine(FSalle, {5}, E::tdrDemandeAttente).isEmpty());
    EXPECT_ANY_THROW(FBase.Xi().XiDemandeReservation->Supprimer(attente)) << "it still has its room";
}

TEST_F(Demandes, Destinataires) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TXiRelationDemandeReservationDestinataire& destinataires = *b.XiRelationDemandeReservationDestinataire;
    const uint32_t groupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 7, QStringLiteral("Secrétariat")});
    const uint32_t demande = Demande(E::tdrDemandeAttente, {1});
    TCardinalDynArray utilisateurs;
    for (int i = 0; i < 25; ++i)
        utilisateurs.append(b.XiCopieUtilisateur->Ajouter({0, uint32_t(100 + i), QStringLiteral("U%1").arg(i), {}, groupe}));
    // Backwards, so that the order of the rows is not that of the users.
    for (qsizetype i = utilisateurs.size() - 1; i >= 0; --i)
        destinataires.Ajouter({0, demande, {TypeGenreAdministre::User, utilisateurs[i]}});
    TypeTableauAdministre tableau{{TypeGenreAdministre::Grp, 99}};
    destinataires.DestinatairesDeDemande(demande, {TypeGenreAdministre::Grp, TypeGenreAdministre::User}, tableau);
    ASSERT_EQ(tableau.size(), 25);
    EXPECT_EQ(tableau.first(), (TypeAdministre{TypeGenreAdministre::User, utilisateurs.last()}));

    const TypeAdministre leGroupe{TypeGenreAdministre::Grp, groupe};
    const uint32_t ligneGroupe = destinataires.Ajouter({0, demande, leGroupe});
    EXPECT_ANY_THROW(destinataires.Ajouter({0, demande, leGroupe})) << "once per request";
    destinataires.DestinatairesDeDemande(demande, {TypeGenreAdministre::Grp}, tableau);
    EXPECT_EQ(tableau, TypeTableauAdministre{leGroupe});
    EXPECT_EQ(destinataires.DestinataireDeDemande(leGroupe, demande), ligneGroupe);
    EXPECT_EQ(destinataires.DestinataireDeDemande(leGroupe, demande + 1), 0u);
    EXPECT_EQ(destinataires.DestinatairesDeGenreEtNumero(groupe, TypeGenreAdministre::Grp), TCardinalDynArray{ligneGroupe});
    TypeRelationDemandeReservationDestinataire ligne;
    EXPECT_EQ(destinataires.RelationDestinataireDeDemandeEtAdministre(demande, leGroupe, ligne), ligneGroupe);
    EXPECT_EQ(ligne.Destinataire, leGroupe);
}

TEST_F(Demandes, SousFamillesEtRelationsDeCours) {
    test::TBaseXiAbsences& b = FBase.Xi();
    const uint32_t demande = Demande(E::tdrDemandeAttente, {1});
    const uint32_t famille = b.XiFamille->Ajouter([&] {
        TypeFamille f;
        b.XiFamille->InitialiserArticle(f);
        f.Nom = QStringLiteral("Équipements");
        return f;
    }());
    const uint32_t projecteur = b.XiSousFamille->Ajouter({0, famille, QStringLiteral("Projecteur")});
    const uint32_t tableau = b.XiSousFamille->Ajouter({0, famille, QStringLiteral("Tableau")});
    TXiRelationDemandeReservationSousFamille& sousFamilles = *b.XiRelationDemandeReservationSousFamille;
    sousFamilles.Ajouter({0, demande, tableau});
    sousFamilles.Ajouter({0, demande, projecteur});
    EXPECT_ANY_THROW(sousFamilles.Ajouter({0, demande, tableau}));
    EXPECT_EQ(sousFamilles.SousFamillesDeDemande(demande), (TCardinalDynArray{projecteur, tableau}));

    const uint32_t cours = FBase.AjouterCours();
    const uint32_t relation = b.XiRelationCours->Ajouter([&] {
        TypeRelationCours r;
        b.XiRelationCours->InitialiserArticle(r);
        r.NumeroCours = cours;
        r.NumeroRessource = FSalle;
        r.NumeroOrdre = 1;
        return r;
    }());
    TXiRelationDemandeReservationRelationCours& relations = *b.XiRelationDemandeReservationRelationCours;
    relations.Ajouter({0, demande, relation});
    EXPECT_ANY_THROW(relations.Ajouter({0, demande, relation}));
    EXPECT_TRUE(relations.RelationsCoursDeDemande(demande).IsEqual({relation}));
    EXPECT_TRUE(relations.DemandesDeRelationCours(relation).IsEqual({demande}));
}

TEST(DemandesReservation, PlacesEtTextes) {
    EXPECT_FALSE(TXiDemandeReservationHistoriqueCours::PlaceEstDefinie(-1));
    EXPECT_TRUE(TXiDemandeReservationHistoriqueCours::PlaceEstDefinie(0));
    QString texte = QStringLiteral("inchangé");
    EXPECT_FALSE(TexteEtatDemandeReservation(TypeEtatDemandeReservation(4), texte));
    EXPECT_EQ(texte, QStringLiteral("inchangé"));
    EXPECT_TRUE(TexteEtatRessourceDemande(TypeEtatRessourceDemande::erd_Affectes, texte));
    EXPECT_EQ(texte, QStringLiteral("erd_Affectes"));
}

} // namespace
} // namespace demandesreservation_test
} // namespace zv
