// The service chain: transactions ended by the result, the checks before a change and their
// order, array operations under their three options, rights, the journal of course operations.

#include "services/servicebase.h"

#include "foundation/core/testsupport.h"
#include "model/courses/protectionscours.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicebase_test {
namespace {

using test::MessageDe;

class ServiceBase : public ::testing::Test {
protected:
    // Every right granted: the tests of rights connect their own user.
    void SetUp() override { FUtilisateurs.FConnecte->ConnecterSuperUtilisateur(); }

    TXiPonderation& Ponderations() { return *FBase.Xi().XiPonderation; }
    uint32_t Defaut() { return Ponderations().PonderationParDefaut(); }
    // Five weightings of numerators 1 to 5.
    QList<uint32_t> Cinq() {
        QList<uint32_t> numeros;
        for (int32_t i = 1; i <= 5; ++i)
            numeros.append(FBase.AjouterPonderation(i));
        return numeros;
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
};

// The result decides: none and a cancellation that is no error commit; an error rolls back,
// TResultatBaseContexteIncorrect included although its class is no error class.
TEST_F(ServiceBase, TerminerTransactionSelonLeResultat) {
    struct TCas {
        const char* FNom;
        Ref<IResultat> FResultat;
        bool FValide;
    };
    const TCas cas[] = {
        {"none", nullptr, true},
        {"cancellation", Ref<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>(true).get()), true},
        {"plain result", Ref<IResultat>(Creer<TResultat>(true).get()), true},
        {"wrong context", Ref<IResultat>(Creer<TResultatBaseContexteIncorrect>(true).get()), false},
        {"error", Ref<IResultat>(Creer<TResultatBaseArticleProtege>(true).get()), false},
    };
    for (const TCas& c : cas) {
        const uint32_t numero = FBase.AjouterPonderation(7);
        {
            TTransactionPortee transaction(Ponderations());
            Ponderations().Supprimer(numero);
            TServiceBase::TerminerTransaction(&transaction, c.FResultat.get());
            EXPECT_FALSE(transaction.EstEnCours()) << c.FNom;
        }
        EXPECT_EQ(!Ponderations().Existe(numero), c.FValide) << c.FNom;
    }
    TServiceBase::TerminerTransaction(nullptr, nullptr);
}

TEST_F(ServiceBase, ResultatContexteIncorrectEstUneErreurSansEtreUneClasseErreur) {
    const Ref<TResultatBaseContexteIncorrect> resultat = Creer<TResultatBaseContexteIncorrect>(true);
    EXPECT_FALSE(Supports<IErreur>(static_cast<IResultat*>(resultat.get())));
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_FALSE(resultat->EstAnnulation());
    const std::unique_ptr<EResultat> exception = resultat->CreerException();
    EXPECT_EQ(exception->ClassName(), QStringLiteral("EResultat"));
    EXPECT_EQ(exception->Message(), QStringLiteral("Contexte d'appel incorrect"));
}

TEST_F(ServiceBase, SuppressionDUnArticleAbsentOuParDefaut) {
    const Ref<IServiceEssai> service = FBase.Service();
    // Missing: the existence check raises before the table's may-delete test is asked.
    EXPECT_THROW(service->SupprimerPonderation(999), EExceptionArticleInexistant);
    EXPECT_EQ(MessageDe([&] { service->SupprimerPonderation(999); }), QStringLiteral("Article inexistant"));
    try {
        service->SupprimerPonderation(Defaut());
        ADD_FAILURE() << "the default weighting was deleted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
        EXPECT_TRUE(dynamic_cast<TResultatBaseArticleParDefaut*>(const_cast<EResultat&>(e).GetResultat().get()));
    }
    EXPECT_TRUE(Ponderations().Existe(Defaut()));
}

TEST_F(ServiceBase, LeProxyEstDansLaListeDesLaConstructionFinie) {
    TListeProxiesServicesInvocables liste;
    EXPECT_FALSE(liste.ProxyRecense(IServiceEssai::IID));
    const Ref<TServiceEssai> service = CreerService<TServiceEssai>(&liste, &FBase.Xi());
    EXPECT_TRUE(liste.ProxyRecense(IServiceEssai::IID));
    EXPECT_EQ(liste.GetProxy(IServiceEssai::IID)->GetTypesDeClient(), TServiceBase::CTypesDeClientServiceZV);
    EXPECT_EQ(liste.GetService<IServiceEssai>().get(), static_cast<IServiceEssai*>(service.get()));
    EXPECT_EQ(service->Invocateurs(), FBase.Xi().InvocateursMultiples());
    liste.Vider();
}

// ---- Arrays

TEST_F(ServiceBase, TableauSansEchecSelonLOption) {
    const Ref<IServiceEssai> service = FBase.Service();
    EXPECT_FALSE(service->SupprimerPonderationTableau(Cinq(), OOT_ContinuerSiErreur));
    EXPECT_FALSE(service->SupprimerPonderationTableau(Cinq(), OOT_AnnulerSiErreur));
    const QList<uint32_t> numeros = Cinq();
    const Ref<IResultat> resultat = service->SupprimerPonderationTableau(numeros, OOT_ContinuerSiErreurRetourSucces);
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->GetNombreSucces(), 5);
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
    for (const uint32_t numero : numeros)
        EXPECT_FALSE(Ponderations().Existe(numero));
}

TEST_F(ServiceBase, AnnulerSiErreurDefaitToutEtNEssaiePasLaSuite) {
    QList<uint32_t> numeros = Cinq();
    numeros[2] = Defaut();
    FBase.FService->FTentatives.clear();
    try {
        FBase.Service()->SupprimerPonderationTableau(numeros, OOT_AnnulerSiErreur);
        ADD_FAILURE() << "no exception";
    } catch (const EResultat& e) {
        const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(const_cast<EResultat&>(e).GetResultat());
        ASSERT_TRUE(tableau);
        EXPECT_EQ(tableau->GetElementsEnErreur().Items(), QList<uint32_t>{Defaut()});
    }
    EXPECT_EQ(FBase.FService->FTentatives, numeros.mid(0, 3));
    for (const uint32_t numero : numeros)
        EXPECT_TRUE(Ponderations().Existe(numero)) << numero;
}

TEST_F(ServiceBase, ContinuerSiErreurGardeChaqueIssue) {
    QList<uint32_t> numeros = Cinq();
    numeros[1] = Defaut();
    numeros[3] = 999;
    const Ref<IResultat> resultat = FBase.Service()->SupprimerPonderationTableau(numeros, OOT_ContinuerSiErreur);
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->GetNombreSucces(), 3);
    EXPECT_EQ(tableau->GetElementsEnErreur().Items(), (QList<uint32_t>{Defaut(), 999}));
    EXPECT_TRUE(tableau->GetElementsAnnules().Items().isEmpty());
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_FALSE(resultat->EstAnnulation());
    EXPECT_EQ(resultat->NombreResultats(), 2);
    EXPECT_FALSE(Ponderations().Existe(numeros[0]));
    EXPECT_TRUE(Ponderations().Existe(Defaut()));
}

// A result that is an error and a cancellation: its element is failed and cancelled; with no
// success, the array result is a cancellation.
TEST_F(ServiceBase, ElementAffecteAAutreElementEchoueEtEstAnnule) {
    const uint32_t affecte = FBase.AjouterPonderation(99);
    try {
        FBase.Service()->SupprimerPonderation(affecte);
        ADD_FAILURE() << "no exception";
    } catch (const EResultatAnnulation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'élement est déjà affecté"));
    }
    const uint32_t autre = FBase.AjouterPonderation(99);
    const Ref<IResultat> resultat = FBase.Service()->SupprimerPonderationTableau({affecte, autre}, OOT_ContinuerSiErreur);
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->GetElementsEnErreur().Items(), (QList<uint32_t>{affecte, autre}));
    EXPECT_EQ(tableau->GetElementsAnnules().Items(), (QList<uint32_t>{affecte, autre}));
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_TRUE(resultat->EstAnnulation());
    // One success more: no longer a cancellation.
    const Ref<IResultat> mixte = FBase.Service()->SupprimerPonderationTableau({affecte, FBase.AjouterPonderation(3)},
                                                                              OOT_ContinuerSiErreur);
    EXPECT_FALSE(mixte->EstAnnulation());
}

// ---- Rights

TEST_F(ServiceBase, DroitsDuGroupeDeLUtilisateurConnecte) {
    using A = TypeGenreAutorisation;
    FUtilisateurs.FConnecte->Reinitialiser();
    const Ref<IServiceEssai> service = FBase.Service();
    const uint32_t numero = FBase.AjouterPonderation(4);
    const auto refuse = [&](const char* ACas) {
        try {
            service->SupprimerPonderation(numero);
            ADD_FAILURE() << ACas << ": deleted";
        } catch (const EResultat& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Droits insuffisants")) << ACas;
            EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(const_cast<EResultat&>(e).GetResultat())) << ACas;
        }
        EXPECT_TRUE(Ponderations().Existe(numero)) << ACas;
    };
    refuse("nobody connected");
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Autres"), A::GA_Modif, {15, 17, 28}));
    refuse("every right but 16");
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecteurs"), A::GA_Consult, {16}));
    refuse("consultation group");
    const uint32_t seize = FUtilisateurs.AjouterGroupe(QStringLiteral("Seize"), A::GA_Modif, {16});
    FUtilisateurs.Connecter(seize, TypeStatutConnexion::AutoriseConsult);
    refuse("connected for consultation");
    // Restricted modification lets no right of teachers through.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Restreint"), A::GA_ModifRestreinte, {16, 48}));
    EXPECT_TRUE(DroitCreerCalendriers());
    refuse("restricted group");

    FUtilisateurs.Connecter(seize);
    EXPECT_TRUE(DroitSupprimerRessources());
    EXPECT_FALSE(DroitCreerEnseignants());
    service->SupprimerPonderation(numero);
    EXPECT_FALSE(Ponderations().Existe(numero));

    const uint32_t autre = FBase.AjouterPonderation(5);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), A::GA_Admin, {}));
    service->SupprimerPonderation(autre);
    EXPECT_FALSE(Ponderations().Existe(autre));
}

// A protected resource is the administrators' of its rows: a user copy, or his group's copy.
TEST_F(ServiceBase, RessourceProtegeePourLesAutresUtilisateurs) {
    using A = TypeGenreAutorisation;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t libre = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("Libre"));
    const uint32_t protegee = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("Protégée"));
    TypeRessource ressource = b.XiRessource->ArticleExistant(protegee);
    ressource.Protection = TypeProtectionAcces::AccesProtege;
    b.XiRessource->Modifier(protegee, &ressource);
    const uint32_t groupeModif = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), A::GA_Modif, {29});
    const uint32_t groupeNomme = FUtilisateurs.AjouterGroupe(QStringLiteral("Nommé"), A::GA_Modif, {29});
    const auto proteger = [&](TypeGenreAdministre AGenre, uint32_t ACopie) {
        TypeProtectionRessource protection;
        protection.GenreRessource = TypeGenreRessource::Salle;
        protection.NumeroRessource = protegee;
        protection.Administre = {AGenre, ACopie};
        b.XiProtectionRessource->Ajouter(protection);
    };
    const uint32_t nomme = FUtilisateurs.Connecter(groupeModif);
    TypeCopieUtilisateur copie;
    copie.NoOriginal = nomme;
    copie.Nom = QStringLiteral("Nommé");
    proteger(TypeGenreAdministre::User, b.XiCopieUtilisateur->Ajouter(copie));
    TypeCopieGroupeUtilisateur copieGroupe;
    copieGroupe.NoOriginal = groupeNomme;
    copieGroupe.Nom = QStringLiteral("Nommé");
    proteger(TypeGenreAdministre::Grp, b.XiCopieGroupeUtilisateur->Ajouter(copieGroupe));

    EXPECT_FALSE(RessourceProtegeePourUtilisateurCourant(&b, protegee)) << "named user";
    EXPECT_FALSE(RessourceProtegeePourUtilisateurCourant(&b, libre));
    EXPECT_FALSE(RessourceProtegeePourUtilisateurCourant(&b, 999));
    FUtilisateurs.Connecter(groupeNomme);
    EXPECT_FALSE(RessourceProtegeePourUtilisateurCourant(&b, protegee)) << "named group";
    FUtilisateurs.Connecter(groupeModif);
    EXPECT_TRUE(RessourceProtegeePourUtilisateurCourant(&b, protegee)) << "another user of an unnamed group";
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Chefs"), A::GA_Admin, {}));
    EXPECT_FALSE(RessourceProtegeePourUtilisateurCourant(&b, protegee)) << "administrator";
    FUtilisateurs.FConnecte->Reinitialiser();
    EXPECT_TRUE(RessourceProtegeePourUtilisateurCourant(&b, protegee)) << "nobody connected";
}

TEST(DroitsFonctionnels, ElementsStockesDesDroits) {
    const std::pair<int32_t, int32_t> cas[] = {{15, 9},  {16, 10}, {17, 11}, {29, 23}, {48, 67}, {49, 60},
                                               {50, 68}, {59, 38}, {61, 40}, {65, 43}, {73, 49}, {80, 154}};
    for (const auto& [droit, element] : cas)
        EXPECT_EQ(ElementStockeDuDroit(droit), element) << droit;
    EXPECT_EQ(ElementStockeDuDroit(-1), -1);
    EXPECT_EQ(ElementStockeDuDroit(81), -1);
}

// ---- Journal of course operations

class JournalOperationCours : public ServiceBase {
protected:
    QList<uint32_t> TroisCours() {
        QList<uint32_t> cours;
        for (int i = 0; i < 3; ++i)
            cours.append(FBase.AjouterCours([](TypeCours&) {}));
        return cours;
    }
};

TEST_F(JournalOperationCours, SansJournalRienNEstEcrit) {
    EXPECT_EQ(JournalisationOperationCoursDeBase(&FBase.Xi()), nullptr);
    EXPECT_EQ(JournalisationOperationCoursDeBase(nullptr), nullptr);
    QList<uint32_t> cours = TroisCours();
    cours[1] = 999;
    const Ref<IResultat> resultat = FBase.Service()->SupprimerCoursTableau(cours, OOT_ContinuerSiErreur);
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->GetNombreSucces(), 2);
    EXPECT_FALSE(FBase.Xi().XiCours->Existe(cours[0]));
    JournaliserOperationCours(&FBase.Xi(), TypeOperationUtilisateur::TO_CoursPlacement, true, cours[0]);
}

TEST_F(JournalOperationCours, SuppressionDeTroisCoursDontLeSecondEchoue) {
    TJournalEssai journal;
    FBase.Xi().AjouterObjet<TJournalisationOperationCours>(&journal, false);
    QList<uint32_t> cours = TroisCours();
    cours[1] = 999;
    FBase.Service()->SupprimerCoursTableau(cours, OOT_ContinuerSiErreur);
    FBase.Xi().RetirerObjet<TJournalisationOperationCours>();
    const QString suppression = QString::number(int(TypeOperationUtilisateur::TO_CoursSuppression));
    EXPECT_EQ(journal.FLignes, (QStringList{
                                   QStringLiteral("operation %1 1 %2").arg(suppression).arg(cours[0]),
                                   QStringLiteral("texte Succès de la suppression 1 %1").arg(cours[0]),
                                   QStringLiteral("operation %1 1 999").arg(suppression),
                                   QStringLiteral("texte Echec de la suppression 1 999"),
                                   QStringLiteral("operation %1 1 %2").arg(suppression).arg(cours[2]),
                                   QStringLiteral("texte Succès de la suppression 1 %1").arg(cours[2]),
                               }));
    EXPECT_FALSE(FBase.Xi().XiCours->Existe(cours[2]));
}

} // namespace
} // namespace servicebase_test
} // namespace zv
