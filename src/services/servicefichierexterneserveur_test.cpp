// The read of an external file for another process, through two interlocutors back to back: the
// file named by its record on the caller's side, the stream the caller's own.

#include "services/servicefichierexterneserveur.h"

#include "foundation/core/testsupport.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "model/documents/testsupportfichierexterne.h"
#include "queries/testsupportrequetes.h"
#include "proxies/netinvocateurservice.h"
#include "proxies/proxyserviceinvocable.h"
#include "proxies/servicegestionproxies.h"
#include "proxies/testsupportinterlocuteurs.h"
#include "services/initialisation.h"
#include "storage/sessions/contexteserialisation.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace servicefichierexterneserveur_test {
namespace {

using test::MessageDe;
using test::TInterlocuteurDistantTest;

// A base of external files and the context its side reads calls in.
struct TCoteFichiers {
    TCoteFichiers() : FContexte(Creer<TContexteSerialisation>()) {
        FContexte->SetObjetNomme(QStringLiteral("BaseXi"), FBase.FBaseXi.get());
    }
    // A record of identifier AIdent with no file, written as a damaged file could hold it.
    uint32_t Enregistrement(const QString& ARelatif, uint32_t AIdent) {
        FBase.Xi().SetDernierIdent(int32_t(AIdent) - 1);
        TypeFichierExterne fichier;
        FBase.Xi().InitialiserArticle(fichier);
        fichier.Genre = genres_fichier_externe::DocJoint;
        fichier.CheminRelatif = ARelatif;
        return FBase.Xi().Ajouter(fichier);
    }
    test::TBaseFichiersEssai FBase;
    Ref<TContexteSerialisation> FContexte;
};

class ServiceFichierExterneServeur : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserServices();
        FServeur = Creer<TInterlocuteurDistantTest>(0, std::make_unique<TListeProxiesServicesInvocables>(),
                                                    std::make_unique<TGestionnaireInvocateursMultiplesCS>());
        FClient = Creer<TInterlocuteurDistantTest>(4, nullptr, std::make_unique<TGestionnaireInvocateursMultiplesCS>());
        FServeur->FPair = FClient.get();
        FClient->FPair = FServeur.get();
        FServeur->SetContexteSerialisation(FCoteServeur.FContexte.get());
        FClient->SetContexteSerialisation(FCoteClient.FContexte.get());
        TListeProxiesServicesInvocables* liste = FServeur->GetListeProxies();
        test::TBaseFichiersEssai& base = FCoteServeur.FBase;
        RecenserServiceFichierExterne(liste, &base.Xi(), base.FBase.get(), base.FBaseXi.get());
        RecenserServiceFichierExterneServeur(liste, &base.Xi(), base.FBaseXi.get());
        CreerService<TServiceGestionProxies>(liste, FServeur->GetGestionnaireInvocateursCS());
        FInvocateur = Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(FClient.get()), 4u,
                                                   TInterlocuteur::IdentifiantListePropre);
        ChargerProxiesDistants(&FListeClient, FInvocateur.get(), FClient->GetGestionnaireInvocateursCS());
        FService = FListeClient.GetService<IServiceFichierExterneServeur>();
        ASSERT_TRUE(FService);
    }
    void TearDown() override {
        FService = nullptr;
        FListeClient.Vider();
        FClient->GetGestionnaireInvocateursCS()->ViderListeProxies();
        FServeur->GetListeProxies()->Vider();
        FServeur->GetGestionnaireInvocateursCS()->ViderListeProxies();
    }
    // The stream the caller receives for its record ANumero.
    QByteArray Lire(uint32_t ANumero) {
        TFluxSerialisable* flux = nullptr;
        FService->GetStreamFichierServeur(ANumero, flux);
        const std::unique_ptr<TFluxSerialisable> possede(flux);
        if (!possede)
            return "<aucun>";
        EXPECT_EQ(possede->GetPosition(), 0);
        return possede->Octets();
    }

    TCoteFichiers FCoteServeur;
    TCoteFichiers FCoteClient;
    Ref<TInterlocuteurDistantTest> FServeur;
    Ref<TInterlocuteurDistantTest> FClient;
    Ref<TNetInvocateurService> FInvocateur;
    TListeProxiesServicesInvocables FListeClient;
    Ref<IServiceFichierExterneServeur> FService;
};

TEST_F(ServiceFichierExterneServeur, LeFichierArriveChezLAppelant) {
    const uint32_t surServeur = FCoteServeur.FBase.Creer(QStringLiteral("notes/a.txt"), "contenu du fichier");
    FCoteClient.Enregistrement(QStringLiteral("autre.txt"), 40);
    const uint32_t surClient =
        FCoteClient.Enregistrement(QStringLiteral("notes/a.txt"), FCoteServeur.FBase.Xi().IdentDepuisNumero(surServeur));
    ASSERT_NE(surClient, surServeur);
    EXPECT_EQ(Lire(surClient), QByteArray("contenu du fichier"));
    EXPECT_EQ(FClient->FDernieresAutorisations, uint32_t(TServiceFichierExterneServeur::CAutorisationLecture));
    // In the process, the same reading.
    TFluxSerialisable* flux = nullptr;
    FCoteServeur.FBase.FProxies.AjouterProxy(FServeur->GetListeProxies()->GetProxy(IServiceFichierExterneServeur::IID).get());
    FCoteServeur.FBase.FProxies.GetService<IServiceFichierExterneServeur>()->GetStreamFichierServeur(surServeur, flux);
    const std::unique_ptr<TFluxSerialisable> possede(flux);
    ASSERT_TRUE(possede);
    EXPECT_EQ(possede->Octets(), QByteArray("contenu du fichier"));
}

TEST_F(ServiceFichierExterneServeur, CheminHorsDuDossierOuArticleInconnuRefuses) {
    const uint32_t dehors = FCoteServeur.Enregistrement(QStringLiteral("../dehors.txt"), 70);
    const uint32_t dehorsClient = FCoteClient.Enregistrement(QStringLiteral("../dehors.txt"), 70);
    EXPECT_EQ(MessageDe([&] { Lire(dehorsClient); }), QStringLiteral("Chemin de fichier externe refusé : ../dehors.txt"));
    EXPECT_TRUE(FCoteServeur.FBase.Xi().Existe(dehors));
    const uint32_t inconnu = FCoteClient.Enregistrement(QStringLiteral("b.txt"), 90);
    EXPECT_EQ(MessageDe([&] { Lire(inconnu); }), QStringLiteral("Article inexistant"));
}

// Every base's local proxies get the service after the external files' once the layer is registered.
TEST(ServicesLocauxZV, LesProxiesLocauxDUneBaseOffrentLaLectureDesFichiers) {
    InitialiserServices();
    test::TBaseRequetesEssai base;
    TProxiesServicesLocauxZV proxies(&base.Xi(), nullptr);
    EXPECT_FALSE(proxies.ProxyRecense(IServiceFichierExterneServeur::IID));
    proxies.AjouterServicesFichiersExternes(nullptr);
    EXPECT_TRUE(proxies.ProxyRecense(IServiceFichierExterneServeur::IID));
    EXPECT_EQ(proxies.GetProxy(IServiceFichierExterneServeur::IID)->GetTypesDeClient(), TProxyServiceInvocable::TousTypesDeClient);
    proxies.Vider();
}

} // namespace
} // namespace servicefichierexterneserveur_test
} // namespace zv
