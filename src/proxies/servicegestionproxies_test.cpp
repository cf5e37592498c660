// Fetching a peer's proxies: what each kind of client receives, what a reply may hold, and
// notification proxies bound both ways between two interlocutors.

#include "proxies/servicegestionproxies.h"

#include "foundation/core/testsupport.h"
#include "proxies/initialisation.h"
#include "proxies/proxygeneriqueserviceinvocable.h"
#include "proxies/testsupportinterlocuteurs.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicegestionproxies_test {
namespace {

using test::Hex;

class GestionProxies : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserProxies();
        DeclarerEssaisProxies();
    }
};

TEST_F(GestionProxies, PeerProxiesFetchedByClientType) {
    struct TCas {
        uint32_t FTypeDeClient;
        bool FCalcul;
        bool FGestion;
    };
    for (const TCas& cas : {TCas{4, true, false}, TCas{0x80000004u, true, true}, TCas{32, false, false}}) {
        test::TDosADos dosADos(cas.FTypeDeClient);
        dosADos.Charger();
        // RecupererProxies travels under the bootstrap key.
        EXPECT_EQ(dosADos.FClient->FDernieresAutorisations, 0x100u);
        TListeProxiesServicesInvocables& liste = dosADos.FListeClient;
        EXPECT_EQ(liste.ProxyRecense(ICalculEssai::IID), cas.FCalcul) << cas.FTypeDeClient;
        EXPECT_EQ(liste.ProxyRecense(IServiceGestionProxies::IID), cas.FGestion) << cas.FTypeDeClient;
        for (const Ref<IProxyServiceInvocable>& proxy : liste.TableauProxies(0xFFFFFFFFu))
            EXPECT_EQ(proxy->GetInvocateur().get(), static_cast<IInvocateurService*>(dosADos.FInvocateur.get()));
        EXPECT_FALSE(dosADos.FInvocateur->GetGestionDonneesAnnexes());
        EXPECT_EQ(dosADos.GestionnaireClient().ListeProxies()->NombreProxies(), 0);
    }
}

TEST_F(GestionProxies, ReplyHoldingAnotherClassIsAFormatError) {
    test::TDosADos dosADos(4);
    // The outputs last to first: the notification proxies (none), the annex manager, the proxies.
    const auto reponse = [](const QByteArray& AGestion, const QByteArray& AProxy) -> QByteArray {
        const QByteArray charge = Hex("00000000") + AGestion + Hex("01000000") + AProxy;
        QByteArray entete = Hex("00000000" "00" "000000");
        entete[0] = char(charge.size());
        return entete + charge;
    };
    const QByteArray nil = Hex("03000000") + QByteArray("NIL");
    const QByteArray gestion = Hex("1c000000") + QByteArray("TGESTIONDONNEESANNEXESBASEXI");
    const QByteArray exception = Hex("16000000") + QByteArray("EEXCEPTIONSERIALISABLE") + Hex("00000000");
    // An annex manager where a proxy is due, a proxy's place taken by an exception, a proxy in the
    // annex manager's place (its bytes, read as far as its class name).
    for (const QByteArray& r : {reponse(nil, gestion), reponse(nil, exception),
                                reponse(Hex("1f000000") + QByteArray("TPROXYGENERIQUESERVICEINVOCABLE"), nil)}) {
        dosADos.FClient->FReponseImposee = r;
        EXPECT_EQ(test::MessageDe([&] { dosADos.Charger(); }),
                  QStringLiteral("La réponse du processus distant a un format incorrect"));
        EXPECT_EQ(dosADos.FListeClient.NombreProxies(), 0);
    }
    // What the serving side wrote, this side reads.
    dosADos.FClient->FReponseImposee = reponse(gestion, nil);
    dosADos.Charger();
    EXPECT_TRUE(dosADos.FInvocateur->GetGestionDonneesAnnexes());
}

TEST_F(GestionProxies, NotificationsCrossBetweenTheTwoSides) {
    test::TDosADos dosADos(4);
    TGestionnaireInvocateursMultiplesCS& serveur = dosADos.GestionnaireServeur();
    const Ref<IInfoServiceInvocable> description = InfoServiceInvocable<INotificationEssai>();
    // The serving side sends its notifications to the client's multicast manager.
    const Ref<TProxyGeneriqueServiceInvocable> notification =
        Creer<TProxyGeneriqueServiceInvocable>(description.get(), 4u, false);
    notification->SetInvocateur(Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(dosADos.FServeur.get()), 0u,
                                                             TInterlocuteur::IdentifiantGestionnaireCS).get());
    serveur.AjouterProxy(notification.get(), TypeAssocProxyInvocateurMultiple::apiInvocateurDelencheProxy);
    // Bound a second time: still subscribed once.
    serveur.AbonnerProxies(&serveur, TypeAssocProxyInvocateurMultiple::apiInvocateurDelencheProxy);
    dosADos.Charger();

    TGestionnaireInvocateursMultiplesCS& client = dosADos.GestionnaireClient();
    const Ref<IProxyServiceInvocable> recu = client.ListeProxies()->GetProxy(INotificationEssai::IID);
    EXPECT_TRUE(recu->GetImplementation());
    const Ref<TAbonneNotificationEssai> abonneClient = Creer<TAbonneNotificationEssai>();
    client.GetInvocateurParDescription(description.get())->Ajouter(static_cast<INotificationEssai*>(abonneClient.get()));
    const Ref<TAbonneNotificationEssai> abonneServeur = Creer<TAbonneNotificationEssai>();
    const Ref<IInvocateurMultipleInterface> invocateur = serveur.GetInvocateurParDescription(description.get());
    invocateur->Ajouter(static_cast<INotificationEssai*>(abonneServeur.get()));
    Ref<INotificationEssai> declencheur;
    invocateur->GetInvocateur(declencheur);

    declencheur->Notifier(5);
    EXPECT_EQ(abonneServeur->FRecues, QList<int32_t>{5});
    EXPECT_EQ(abonneClient->FRecues, QList<int32_t>{5});

    // Unbinding the stub leaves the other subscribers in place.
    serveur.DesabonnerProxies(&serveur);
    declencheur->Notifier(6);
    EXPECT_EQ(abonneServeur->FRecues, (QList<int32_t>{5, 6}));
    EXPECT_EQ(abonneClient->FRecues, QList<int32_t>{5});
    // Unbinding the proxy that fired the client's invoker leaves it without implementation.
    client.DesabonnerProxies(&client);
    EXPECT_FALSE(recu->GetImplementation());
}

} // namespace
} // namespace servicegestionproxies_test
} // namespace zv
