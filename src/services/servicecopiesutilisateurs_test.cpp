// User and group copies: deletion refused while a copy is in use, a copy named only in protections
// deleted with them and its staff record, the hand-over of owned data kind by kind, and the
// administrator of the data server required throughout.

#include "services/servicecopiesutilisateurs.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/calendriers.h"
#include "model/courses/protectionscours.h"
#include "model/people/personnel.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/base/testsupportbasezv.h"
#include "preferences/base/testsupportbase.h"
#include "services/servicecalendrier.h"
#include "services/testsupportperiodes.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicecopiesutilisateurs_test {
namespace {

using test::MessageDe;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// A calendar service that refuses every change of owner.
class TServiceCalendrierRefus : public TServiceCalendrier {
public:
    using TServiceCalendrier::TServiceCalendrier;
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override {
        throw Exception(QStringLiteral("refusé"));
    }
};

class ServiceCopieUtilisateur : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        CreerService<TServiceCopieUtilisateur>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceCopieGroupeUtilisateur>(&FBase.FProxies, nullptr, &Xi());
        FCopies = FBase.FProxies.GetService<IServiceCopieUtilisateur>();
        FGroupes = FBase.FProxies.GetService<IServiceCopieGroupeUtilisateur>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Copie(const QString& ANom, uint32_t AGroupe = 0) {
        return Xi().XiCopieUtilisateur->Ajouter(TypeCopieUtilisateur{0, 0, ANom, QString(), AGroupe});
    }
    uint32_t Calendrier(uint32_t AProprietaire) {
        TypeCalendrier calendrier;
        calendrier.Libelle = QStringLiteral("C%1").arg(AProprietaire);
        calendrier.Proprietaire = AProprietaire;
        return Xi().XiCalendrier->Ajouter(calendrier);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceCopieUtilisateur> FCopies;
    Ref<IServiceCopieGroupeUtilisateur> FGroupes;
};

TEST_F(ServiceCopieUtilisateur, ACopyInUseStaysAndOneNamedInProtectionsGoesWithThem) {
    const uint32_t createur = Copie(QStringLiteral("Créateur"));
    FBase.AjouterCours([&](TypeCours& C) { C.Createur = {TypeGenreModifiant::dmUtilisateur, createur}; });
    EXPECT_EQ(MessageDe([&] { FCopies->Supprimer(createur); }), TResultatBaseAnnulationElementAffecteAAutreElement().GetMessage());
    EXPECT_TRUE(Xi().XiCopieUtilisateur->Existe(createur));

    const uint32_t protege = Copie(QStringLiteral("Protégé"));
    const TypeAdministre administre{TypeGenreAdministre::User, protege};
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    Xi().XiProtectionCours->Ajouter(TypeProtectionCours{0, cours, administre});
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    Xi().XiProtectionRessource->Ajouter(TypeProtectionRessource{0, TypeGenreRessource::Salle, salle, administre});
    TypePersonnel personnel;
    Xi().XiPersonnel->InitialiserArticle(personnel);
    personnel.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
    personnel.NoTableExterne = protege;
    Xi().XiPersonnel->Ajouter(personnel);

    EXPECT_FALSE(FCopies->SupprimerTableau(std::vector<uint32_t>{protege}, Continuer));
    EXPECT_FALSE(Xi().XiCopieUtilisateur->Existe(protege));
    EXPECT_EQ(Xi().XiProtectionCours->NbArticles(), 0);
    EXPECT_EQ(Xi().XiProtectionRessource->NbArticles(), 0);
    EXPECT_EQ(Xi().XiPersonnel->NbArticles(), 0);
}

TEST_F(ServiceCopieUtilisateur, HandingOverMovesEveryKindAndReportsOneThatFailed) {
    const uint32_t ancien = Copie(QStringLiteral("Ancien"));
    const uint32_t nouveau = Copie(QStringLiteral("Nouveau"));
    const uint32_t calendrier = Calendrier(ancien);
    const uint32_t cours = FBase.AjouterCours([&](TypeCours& C) { C.Proprietaire = ancien; });
    FCopies->TransfererLesDonneesProprietairesA(ancien, nouveau);
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(calendrier).Proprietaire, nouveau);
    EXPECT_EQ(Xi().XiCours->ArticleExistant(cours).Proprietaire, nouveau);

    // Through the calendar service once the base has it; a refusal there does not stop the courses.
    CreerService<test::TServicePeriodeEssai>(&FBase.FProxies, &Xi());
    CreerService<TServiceCalendrier>(&FBase.FProxies, nullptr, &Xi());
    FCopies->TransfererLesDonneesProprietairesA(nouveau, ancien);
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(calendrier).Proprietaire, ancien);
    CreerService<TServiceCalendrierRefus>(&FBase.FProxies, nullptr, &Xi());
    EXPECT_EQ(MessageDe([&] { FCopies->TransfererLesDonneesProprietairesA(ancien, nouveau); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(calendrier).Proprietaire, ancien);
    EXPECT_EQ(Xi().XiCours->ArticleExistant(cours).Proprietaire, nouveau);
}

TEST_F(ServiceCopieUtilisateur, OnlyAnAdministratorOfTheDataServerChangesCopies) {
    const uint32_t groupe = Xi().XiCopieGroupeUtilisateur->Ajouter(TypeCopieGroupeUtilisateur{0, 0, QStringLiteral("Planning")});
    const uint32_t membre = Copie(QStringLiteral("Membre"), groupe);
    const uint32_t autre = Copie(QStringLiteral("Autre"));
    const uint32_t calendrier = Calendrier(membre);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {48, 49, 50}));
    const QString refus = QStringLiteral("Droits insuffisants");
    uint32_t cree = 0;
    EXPECT_EQ(MessageDe([&] { FCopies->Creer(0, QStringLiteral("X"), cree); }), refus);
    EXPECT_EQ(MessageDe([&] { FCopies->ModifierIdentite(membre, QStringLiteral("X"), QString()); }), refus);
    EXPECT_EQ(MessageDe([&] { FCopies->Supprimer(autre); }), refus);
    EXPECT_EQ(MessageDe([&] { FCopies->TransfererLesDonneesProprietairesA(membre, autre); }), refus);
    EXPECT_EQ(MessageDe([&] { FGroupes->ModifierNom(groupe, QStringLiteral("X")); }), refus);
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(calendrier).Proprietaire, membre);
    EXPECT_EQ(Xi().XiCopieUtilisateur->ArticleExistant(membre).Nom, QStringLiteral("Membre"));
    EXPECT_TRUE(Xi().XiCopieUtilisateur->Existe(autre));

    // A group with a member stays; once empty it goes.
    FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
    EXPECT_EQ(MessageDe([&] { FGroupes->Supprimer(groupe); }), TResultatBaseAnnulationElementAffecteAAutreElement().GetMessage());
    FCopies->ModifierIdentite(membre, QStringLiteral("Membre"), QStringLiteral("Ex"));
    TypeCopieUtilisateur copie = Xi().XiCopieUtilisateur->ArticleExistant(membre);
    copie.NoCopieGroupe = 0;
    Xi().XiCopieUtilisateur->ModifierArticle(membre, copie);
    FGroupes->Supprimer(groupe);
    EXPECT_FALSE(Xi().XiCopieGroupeUtilisateur->Existe(groupe));
}

class SynchronisationCopies : public ::testing::Test {
protected:
    void SetUp() override {
        FService = CreerService<TServiceAdministreUtilisateur>(&FBase.FProxies, nullptr, &Xi());
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        FPlanning = Groupe(QStringLiteral("Planning"));
        FScolarite = Groupe(QStringLiteral("Scolarité"));
        FMartin = Utilisateur(QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("amartin"), FPlanning);
        FSansNom = Utilisateur(QString(), QString(), QStringLiteral("anonyme"), FScolarite);
        FDurand = Utilisateur(QStringLiteral("Durand"), QString(), QStringLiteral("durand"), 0);
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    TBaseXiUTI& Uti() { return FUtilisateurs.Xi(); }
    uint32_t Groupe(const QString& ANom) {
        TypeGroupeUtilisateurs groupe;
        Uti().XiGroupeUtilisateurs->InitialiserArticle(groupe);
        groupe.Nom = ANom;
        return Uti().XiGroupeUtilisateurs->Ajouter(groupe);
    }
    uint32_t Utilisateur(const QString& ANom, const QString& APrenom, const QString& ALogin, uint32_t AGroupe) {
        TypeUtilisateur utilisateur;
        Uti().XiUtilisateur->InitialiserArticle(utilisateur);
        utilisateur.Nom = ANom;
        utilisateur.Prenom = APrenom;
        utilisateur.LoginUtilisateur.SetLoginEnClair(ALogin);
        const uint32_t numero = Uti().XiUtilisateur->Ajouter(utilisateur);
        if (AGroupe != 0)
            Uti().XiAffectationUtilisateur->Ajouter(
                TypeAffectationUtilisateur{0, Uti().XiServeurDonnees->ServeurCourant, AGroupe, numero, true});
        return numero;
    }
    const TypeCopieUtilisateur* CopieDe(uint32_t AUtilisateur) {
        return Xi().XiCopieUtilisateur->Donnees(Xi().XiCopieUtilisateur->NumeroCopieDeUtilisateur(AUtilisateur));
    }
    uint32_t CopieGroupe(uint32_t AGroupe) { return Xi().XiCopieGroupeUtilisateur->NumeroCopieDeGroupe(AGroupe); }
    uint32_t Personnel(uint32_t ACopie) {
        return Xi().XiPersonnel->PersonnelDeTableExterne(TypeGenrePersonnel::GP_CopieUtilisateur, ACopie);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<TServiceAdministreUtilisateur> FService;
    uint32_t FPlanning = 0, FScolarite = 0, FMartin = 0, FSansNom = 0, FDurand = 0;
};

TEST_F(SynchronisationCopies, CopiesFollowTheUsersBaseAndASecondRunChangesNothing) {
    const TypeVersion version = TypeVersion::Create({11, 0, 0});
    FService->SynchroniserGeneral(version);
    ASSERT_TRUE(CopieDe(FMartin));
    EXPECT_EQ(CopieDe(FMartin)->Prenom, QStringLiteral("Anne"));
    EXPECT_EQ(CopieDe(FMartin)->NoCopieGroupe, CopieGroupe(FPlanning));
    EXPECT_NE(CopieGroupe(FPlanning), 0u);
    EXPECT_EQ(Xi().XiCopieGroupeUtilisateur->ArticleExistant(CopieGroupe(FScolarite)).Nom, QStringLiteral("Scolarité"));
    EXPECT_EQ(CopieDe(FSansNom), nullptr); // no name, no copy
    ASSERT_TRUE(CopieDe(FDurand));
    EXPECT_EQ(CopieDe(FDurand)->NoCopieGroupe, 0u); // no group: no group copy, no staff record
    const uint32_t martin = Xi().XiCopieUtilisateur->NumeroCopieDeUtilisateur(FMartin);
    const uint32_t durand = Xi().XiCopieUtilisateur->NumeroCopieDeUtilisateur(FDurand);
    EXPECT_NE(Personnel(martin), 0u);
    EXPECT_EQ(Personnel(durand), 0u);
    EXPECT_EQ(Xi().XiPersonnel->ArticleExistant(Personnel(martin)).EspacePNet, TypeEspacePointNet::EPN_Secretariat);

    const auto etat = [&] {
        return std::make_tuple(Xi().XiCopieUtilisateur->NbArticles(), Xi().XiCopieUtilisateur->Generation(),
                               Xi().XiCopieGroupeUtilisateur->NbArticles(), Xi().XiCopieGroupeUtilisateur->Generation(),
                               Xi().XiPersonnel->NbArticles(), Xi().XiPersonnel->Generation());
    };
    const auto avant = etat();
    FService->SynchroniserGeneral(version);
    EXPECT_EQ(etat(), avant);

    // A renamed group keeps its copy; a deleted one leaves its copy unlinked.
    const uint32_t copiePlanning = CopieGroupe(FPlanning), copieScolarite = CopieGroupe(FScolarite);
    TypeGroupeUtilisateurs planning = Uti().XiGroupeUtilisateurs->ArticleExistant(FPlanning);
    planning.Nom = QStringLiteral("Planification");
    Uti().XiGroupeUtilisateurs->ModifierArticle(FPlanning, planning);
    for (const uint32_t a : TypeParcoursNumerosXi(Uti().XiAffectationUtilisateur))
        if (Uti().XiAffectationUtilisateur->ArticleExistant(a).NumeroGroupeUtilisateurs == FScolarite)
            Uti().XiAffectationUtilisateur->Supprimer(a);
    Uti().XiGroupeUtilisateurs->Supprimer(FScolarite);
    FService->SynchroniserCopieGroupeUtilisateur();
    EXPECT_EQ(CopieGroupe(FPlanning), copiePlanning);
    EXPECT_EQ(Xi().XiCopieGroupeUtilisateur->ArticleExistant(copiePlanning).Nom, QStringLiteral("Planification"));
    EXPECT_EQ(Xi().XiCopieGroupeUtilisateur->ArticleExistant(copieScolarite).NoOriginal, 0u);

    // Martin loses his group: his staff record goes.
    for (const uint32_t a : TypeParcoursNumerosXi(Uti().XiAffectationUtilisateur))
        if (Uti().XiAffectationUtilisateur->ArticleExistant(a).NumeroUtilisateur == FMartin)
            Uti().XiAffectationUtilisateur->Supprimer(a);
    FService->SynchroniserCopieUtilisateur(version);
    EXPECT_EQ(CopieDe(FMartin)->NoCopieGroupe, 0u);
    FService->SynchroniserPersonnel(false);
    EXPECT_NE(Personnel(martin), 0u);
    FService->SynchroniserPersonnel(true);
    EXPECT_EQ(Personnel(martin), 0u);
}

TEST_F(SynchronisationCopies, FromOutsideOnlyAnAdministratorOfTheDataServerSynchronises) {
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {48, 49, 50}));
    const QString refus = QStringLiteral("Droits insuffisants");
    EXPECT_EQ(MessageDe([&] { FService->SynchroniserGeneral(TypeVersion::Create({11, 0, 0})); }), refus);
    EXPECT_EQ(MessageDe([&] { FService->SynchroniserPersonnel(true); }), refus);
    EXPECT_EQ(Xi().XiCopieGroupeUtilisateur->NbArticles(), 0u);
    EXPECT_EQ(CopieDe(FMartin), nullptr);

    // The program's own synchronisation (after a read) runs in the base's internal scope.
    {
        const TPorteeInterneBaseZV portee(Xi());
        FService->SynchroniserGeneral(TypeVersion::Create({11, 0, 0}));
    }
    EXPECT_TRUE(CopieDe(FMartin));
}

TEST_F(SynchronisationCopies, InAnOldBaseACopyNamedAfterALoginIsThatUsers) {
    const uint32_t copie = Xi().XiCopieUtilisateur->Ajouter(TypeCopieUtilisateur{0, 0, QStringLiteral("amartin"), QString(), 0});
    FService->SynchroniserCopieUtilisateur(TypeVersion::Create({7, 0, 0}));
    const TypeCopieUtilisateur& article = Xi().XiCopieUtilisateur->ArticleExistant(copie);
    EXPECT_EQ(article.NoOriginal, FMartin);
    EXPECT_EQ(article.Nom, QStringLiteral("Martin"));
    EXPECT_EQ(article.Prenom, QStringLiteral("Anne"));

    // From version 8 on, names decide, not logins.
    const uint32_t autre = Xi().XiCopieUtilisateur->Ajouter(TypeCopieUtilisateur{0, 0, QStringLiteral("durand"), QString(), 0});
    FService->SynchroniserCopieUtilisateur(TypeVersion::Create({8, 0, 0}));
    EXPECT_EQ(Xi().XiCopieUtilisateur->ArticleExistant(autre).NoOriginal, 0u);
    EXPECT_NE(Xi().XiCopieUtilisateur->NumeroCopieDeUtilisateur(FDurand), autre);
}

TEST(SynchronisationApresLecture, ABaseReadFromAFileFollowsTheUsersBase) {
    const test::TVersionProgrammeBase version;
    test::TUtilisateursEssai utilisateurs;
    InitialiserServices();
    TBaseXiUTI& uti = utilisateurs.Xi();
    const auto ajouter = [&](const QString& ANom) {
        TypeUtilisateur utilisateur;
        uti.XiUtilisateur->InitialiserArticle(utilisateur);
        utilisateur.Nom = ANom;
        utilisateur.LoginUtilisateur.SetLoginEnClair(ANom.toLower());
        return uti.XiUtilisateur->Ajouter(utilisateur);
    };
    const uint32_t martin = ajouter(QStringLiteral("Martin"));
    test::TBaseUtilisateurEssai source;
    EXPECT_NE(source.FBaseXi->XiCopieUtilisateur->NumeroCopieDeUtilisateur(martin), 0u); // a new base too
    const QString fichier = source.FBase->NomFichier();
    source.FBase->Creer(fichier);
    source.FBase->FermerBase();

    const uint32_t durand = ajouter(QStringLiteral("Durand"));
    test::TBaseUtilisateurEssai relue;
    relue.FBase->LireBaseDepuisFichiers(fichier);
    const TXiCopieUtilisateur& copies = *relue.FBaseXi->XiCopieUtilisateur;
    EXPECT_NE(copies.NumeroCopieDeUtilisateur(martin), 0u);
    ASSERT_NE(copies.NumeroCopieDeUtilisateur(durand), 0u);
    EXPECT_EQ(copies.ArticleExistant(copies.NumeroCopieDeUtilisateur(durand)).Nom, QStringLiteral("Durand"));
}

} // namespace
} // namespace servicecopiesutilisateurs_test
} // namespace zv
