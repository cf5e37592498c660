// Proxy lists: a service found by its interface, in process and through a proxy read back; the
// list's look-ups and choices by client type; a call from a peer with its annex data.

#include "records/database/listeproxiesservicesinvocables.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/flux.h"
#include "foundation/systeme/mvfactoryguid.h"
#include "foundation/text/encodage.h"
#include "proxies/initialisation.h"
#include "proxies/proxygeneriqueserviceinvocable.h"
#include "proxies/testsupportinterlocuteurs.h"
#include "records/database/gestiondonneesannexesbasexi.h"
#include "records/formatters/binaryformatter.h"

#include <gtest/gtest.h>

namespace zv {
namespace listeproxiesservicesinvocables_test {
namespace {

using test::Hex;

// Opens nothing; notes what it was asked, and refuses the annex bytes "non".
class TGestionAnnexesNotee : public TGestionDonneesAnnexes {
    ZV_CLASSE(TGestionAnnexesNotee, TGestionDonneesAnnexes)
public:
    explicit TGestionAnnexesNotee(bool ALibererAZero = true) : TGestionDonneesAnnexes(ALibererAZero) {}
    QByteArray GetDonneesAnnexes() override { return {}; }
    Ref<IInterface> DebuterAppel(const QByteArray& ADonneesAnnexes) override {
        FNotes.append(QStringLiteral("Debuter ") + QString::fromLatin1(ADonneesAnnexes));
        if (ADonneesAnnexes == "non")
            throw Exception(QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
        return Ref<IInterface>(static_cast<IGestionDonneesAnnexes*>(this));
    }
    void TerminerAppel(IInterface* AHandle, bool ASucces) override {
        FNotes.append(QStringLiteral("Terminer %1 %2").arg(AHandle != nullptr).arg(ASucces));
    }
    QStringList FNotes;
};

Ref<TProxyGeneriqueServiceInvocable> ProxyCalcul(uint32_t ATypesDeClient) {
    return Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<ICalculEssai>().get(), ATypesDeClient, false);
}

class ListeProxies : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserProxies();
        DeclarerEssaisProxies();
    }
    void TearDown() override { FListe.Vider(); }

    TListeProxiesServicesInvocables FListe;
};

TEST_F(ListeProxies, LocalProxyHandsBackTheServiceItself) {
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&FListe, 4u);
    const Ref<ICalculEssai> premier = FListe.GetService<ICalculEssai>();
    EXPECT_EQ(premier.get(), static_cast<ICalculEssai*>(service.get()));
    EXPECT_EQ(FListe.GetService<ICalculEssai>(), premier);
    QList<int32_t> liste;
    EXPECT_EQ(premier->Traiter(3, QStringLiteral("ab"), liste), QStringLiteral("ab3"));
    // The registered object lacks the interface asked for: none, without error.
    FListe.SetProxy(INotificationEssai::IID, FListe.GetProxy(ICalculEssai::IID).get());
    EXPECT_FALSE(FListe.GetService<INotificationEssai>());
}

TEST_F(ListeProxies, UnregisteredOrRemovedServiceIsAnError) {
    const QString attendu = QStringLiteral("Service non recensé ") + GUIDToString(ICalculEssai::IID);
    EXPECT_EQ(test::MessageDe([&] { FListe.GetService<ICalculEssai>(); }), attendu);
    CreerService<TServiceCalculEssai>(&FListe, 4u);
    EXPECT_TRUE(FListe.ProxyRecense(ICalculEssai::IID));
    FListe.SetProxy(ICalculEssai::IID, nullptr);
    EXPECT_FALSE(FListe.ProxyRecense(ICalculEssai::IID));
    EXPECT_EQ(test::MessageDe([&] { FListe.GetService<ICalculEssai>(); }), attendu);
    QByteArray reponse;
    EXPECT_EQ(test::MessageDe([&] { FListe.InvoquerViaProxy(ICalculEssai::IID, 3, reponse, {}, {}, nullptr); }), attendu);
}

TEST_F(ListeProxies, SecondProxyReplacesTheFirst) {
    const Ref<TServiceCalculEssai> premier = CreerService<TServiceCalculEssai>(&FListe, 4u);
    const Ref<TServiceCalculEssai> second = CreerService<TServiceCalculEssai>(&FListe, 4u);
    EXPECT_EQ(FListe.NombreProxies(), 1);
    EXPECT_EQ(FListe.GetService<ICalculEssai>().get(), static_cast<ICalculEssai*>(second.get()));
}

TEST_F(ListeProxies, ProxiesChosenByClientType) {
    const Ref<TProxyGeneriqueServiceInvocable> base = ProxyCalcul(4);
    const Ref<TProxyGeneriqueServiceInvocable> general = ProxyCalcul(TProxyServiceInvocable::TousTypesDeClient);
    const Ref<TProxyGeneriqueServiceInvocable> gestion = ProxyCalcul(0x80000000u);
    for (const auto* proxy : {&base, &general, &gestion})
        FListe.SetProxy(TMVFactoryGUID::CreateTGUID(), proxy->get());
    const auto choisis = [&](uint32_t ATypeDeClient) {
        QList<IProxyServiceInvocable*> proxies;
        for (const Ref<IProxyServiceInvocable>& proxy : FListe.TableauProxies(ATypeDeClient))
            proxies.append(proxy.get());
        std::sort(proxies.begin(), proxies.end());
        return proxies;
    };
    const auto attendus = [](std::initializer_list<IProxyServiceInvocable*> AProxies) {
        QList<IProxyServiceInvocable*> proxies(AProxies);
        std::sort(proxies.begin(), proxies.end());
        return proxies;
    };
    EXPECT_TRUE(choisis(0).isEmpty());
    EXPECT_EQ(choisis(4), attendus({base.get(), general.get()}));
    EXPECT_EQ(choisis(32), attendus({general.get()}));
    EXPECT_EQ(choisis(0x80000000u), attendus({general.get(), gestion.get()}));
    EXPECT_EQ(choisis(0xFFFFFFFFu), attendus({base.get(), general.get(), gestion.get()}));
}

TEST_F(ListeProxies, ProxyReadBackAnswersWithItsStub) {
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&FListe, 4u);
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireObjet(FListe.GetProxy(ICalculEssai::IID).get(), TFSTout::Filtre());
    // The class, the service GUID in its 16-byte form, AsynchronePossible, then the description.
    const QByteArray tete = Hex("1f000000") + QByteArray("TPROXYGENERIQUESERVICEINVOCABLE") +
                            Hex("8f321fa0" "87f2" "ee4a" "bf4534889c794d3b" "00");
    EXPECT_EQ(flux.Octets().left(tete.size()), tete);
    flux.SetPosition(0);
    const Ref<IProxyServiceInvocable> relu =
        LireObjetDe<IProxyServiceInvocable, TProxyServiceInvocable>(&formateur, TFSTout::Filtre());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetGuidService(), ICalculEssai::IID);
    EXPECT_FALSE(relu->GetImplementation());
    EXPECT_EQ(relu->GetTypesDeClient(), 0xFFFFFFFFu);

    TListeProxiesServicesInvocables distante;
    distante.AjouterProxy(relu.get());
    const Ref<ICalculEssai> stub = distante.GetService<ICalculEssai>();
    ASSERT_TRUE(stub);
    EXPECT_NE(stub.get(), static_cast<ICalculEssai*>(service.get()));
    EXPECT_EQ(distante.GetService<ICalculEssai>(), stub);
    // The stub answers through its proxy, and the proxy nothing unrelated.
    EXPECT_EQ(Supports<IProxyServiceInvocable>(stub), relu);
    EXPECT_FALSE(Supports<INotificationEssai>(relu));
    EXPECT_TRUE(Supports<IAvecInfoServiceInvocable>(stub));
    // No invoker yet: nothing to send the call to.
    QList<int32_t> liste;
    EXPECT_THROW(stub->Traiter(1, QString(), liste), Exception);
    EXPECT_EQ(service->FAppels, 0);
}

TEST_F(ListeProxies, ProxyWhoseDescriptionDiffersFromTheDeclarationIsNotRead) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<ICalculEssai>();
    // Traiter described with its first two parameters swapped.
    TInfoMethodeServiceInvocable* traiter = info->GetInfoMethodeDeNom(QStringLiteral("Traiter"));
    std::swap(traiter->FInfoParametres.FInfoParametres[1], traiter->FInfoParametres.FInfoParametres[2]);
    const Ref<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(info.get(), 4u, false);
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireObjet(static_cast<IProxyServiceInvocable*>(proxy.get()), TFSTout::Filtre());
    flux.SetPosition(0);
    EXPECT_EQ(test::MessageDe([&] { LireObjetDe<IProxyServiceInvocable, TProxyServiceInvocable>(&formateur, TFSTout::Filtre()); }),
              QStringLiteral("La description du service ") + GUIDToString(ICalculEssai::IID) +
                  QStringLiteral(" ne correspond pas à sa déclaration"));
}

TEST_F(ListeProxies, PeerCallCarriesInputsFirstToLastAndOutputsLastToFirst) {
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&FListe, 4u);
    QByteArray reponse;
    FListe.InvoquerViaProxy(ICalculEssai::IID, 3, reponse, {}, Hex("03000000" "02000000" "6162"), nullptr);
    // AListe {3, 2}, then the result "ab3".
    EXPECT_EQ(reponse, Hex("02000000" "03000000" "02000000" "03000000" "616233"));
    // The methods of IInterface are not a peer's to call.
    for (const int32_t indice : {0, 1, 2, 7})
        EXPECT_THROW(FListe.InvoquerViaProxy(ICalculEssai::IID, indice, reponse, {}, {}, nullptr), ERangeError);
    EXPECT_EQ(service->FAppels, 1);
}

TEST_F(ListeProxies, AnnexManagerOpensAndClosesEveryCall) {
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&FListe, 4u);
    const Ref<TGestionAnnexesNotee> gestion = Creer<TGestionAnnexesNotee>();
    FListe.SetGestionDonneesAnnexes(gestion.get());
    QByteArray reponse;
    const QByteArray noter = Hex("05000000");
    FListe.InvoquerViaProxy(ICalculEssai::IID, 6, reponse, QByteArray("oui"), noter, nullptr);
    // A refusal fails the call before the service runs.
    EXPECT_EQ(test::MessageDe([&] { FListe.InvoquerViaProxy(ICalculEssai::IID, 6, reponse, QByteArray("non"), noter, nullptr); }),
              QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
    // A service's exception still closes the call, as failed.
    EXPECT_THROW(FListe.InvoquerViaProxy(ICalculEssai::IID, 5, reponse, {}, Hex("01000000" "78" "00"), nullptr), EListError);
    EXPECT_EQ(service->FNotes, QList<int32_t>{5});
    EXPECT_EQ(gestion->FNotes, (QStringList{QStringLiteral("Debuter oui"), QStringLiteral("Terminer 1 1"),
                                            QStringLiteral("Debuter non"), QStringLiteral("Debuter "),
                                            QStringLiteral("Terminer 1 0")}));

    // The in-memory database's manager refuses unknown annex data the same way.
    FListe.SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(true).get());
    EXPECT_EQ(test::MessageDe([&] { FListe.InvoquerViaProxy(ICalculEssai::IID, 6, reponse, QByteArray("X"), noter, nullptr); }),
              QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
    EXPECT_EQ(service->FAppels, 2);
}

} // namespace
} // namespace listeproxiesservicesinvocables_test
} // namespace zv
