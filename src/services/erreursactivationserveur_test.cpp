// What the errors of putting a base in or out of service do with their context: an error that may
// be passed turns its check off after its message or question; the others only show their message,
// through the simple messages (nothing without a handler).

#include "services/erreursactivationserveur.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"

#include <gtest/gtest.h>

namespace zv {
namespace erreursactivationserveur_test {
namespace {

class ErreursActivation : public ::testing::Test {
protected:
    ErreursActivation() {
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
                                                     [this](const QString& AMessage, const QString& ATitre, uint8_t) {
                                                         FMessages << ATitre + QLatin1Char('|') + AMessage;
                                                         return FReponse;
                                                     },
                                                     [this](const QString& AMessage, const QString& ATitre, uint8_t) {
                                                         FMessages << QStringLiteral("délai:") + ATitre + QLatin1Char('|') + AMessage;
                                                     },
                                                     false)
                                                     .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    ~ErreursActivation() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

    Ref<IPileGestionMessageSimple> FPile;
    QStringList FMessages;
    int32_t FReponse = 6;
};

} // namespace

TEST_F(ErreursActivation, UneErreurQuiPeutEtrePasseeCoupeSaVerification) {
    TypeContexteActivation activation;
    const EErreurMiseEnServiceEmplacementBaseInaproprie emplacement(QStringLiteral("Emplacement"), QStringLiteral("Disque réseau"));
    EXPECT_TRUE(emplacement.GererErreur(activation));
    EXPECT_FALSE(activation.VerifierEmplacementBase);
    EXPECT_TRUE(activation.VerifierArchiveSauvegarde);

    const EErreurMiseEnServiceBaseNonChargee nonChargee(QStringLiteral("Base"), QStringLiteral("Non chargée"));
    EXPECT_FALSE(nonChargee.GererErreur(activation));
    EXPECT_EQ(FMessages, (QStringList{QStringLiteral("Emplacement|Disque réseau"), QStringLiteral("Base|Non chargée")}));

    // Clients still connected: stopping anyway only on yes.
    TypeContexteDesactivation desactivation;
    const EErreurArretMiseEnServiceClientsConnectes clients(QStringLiteral("Arrêt"), QStringLiteral("Arrêter quand même ?"));
    FReponse = 7;
    EXPECT_FALSE(clients.GererErreur(desactivation));
    EXPECT_TRUE(desactivation.VerifierClients);
    FReponse = 6;
    EXPECT_TRUE(clients.GererErreur(desactivation));
    EXPECT_FALSE(desactivation.VerifierClients);

    FMessages.clear();
    const EErreurArretMiseEnServiceClientEnModeExclusif exclusif(QStringLiteral("Arrêt"), QStringLiteral("Mode exclusif"));
    EXPECT_FALSE(exclusif.GererErreur(desactivation));
    exclusif.AfficherMessageDErreur(true);
    EXPECT_EQ(FMessages, (QStringList{QStringLiteral("Arrêt|Mode exclusif"), QStringLiteral("délai:Arrêt|Mode exclusif")}));
}

TEST(ErreursActivationSansEcran, RienNEstMontreNiAccepte) {
    TypeContexteDesactivation desactivation;
    const EErreurArretMiseEnServiceClientsConnectes clients(QStringLiteral("Arrêt"), QStringLiteral("Arrêter ?"));
    EXPECT_FALSE(clients.GererErreur(desactivation));
    EXPECT_TRUE(desactivation.VerifierClients);
}

} // namespace erreursactivationserveur_test
} // namespace zv
