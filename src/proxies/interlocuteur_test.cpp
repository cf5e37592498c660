// Interlocutors wired back to back: the frames of a call and of its reply, byte for byte from
// their layout; damaged frames; exceptions crossing; the lists a call may name; annex data.

#include "proxies/interlocuteur.h"

#include "foundation/core/testsupport.h"
#include "foundation/systeme/mvfactoryguid.h"
#include "proxies/initialisation.h"
#include "proxies/testsupportinterlocuteurs.h"
#include "records/database/gestiondonneesannexesbasexi.h"

#include <gtest/gtest.h>

namespace zv {
namespace interlocuteur_test {
namespace {

using test::Hex;

// The GUIDs of the headers in their 16-byte memory form.
const char* const ListePropre = "eaca7617" "feea" "e141" "b08c067413c03608";
const char* const Calcul = "8f321fa0" "87f2" "ee4a" "bf4534889c794d3b";
const char* const Notification = "414fcac8" "b5be" "4b4e" "af6425c8f4b51f7c";

// Sends fixed annex bytes.
class TGestionAnnexesFixe : public TGestionDonneesAnnexes {
    ZV_CLASSE(TGestionAnnexesFixe, TGestionDonneesAnnexes)
public:
    explicit TGestionAnnexesFixe(bool ALibererAZero = true) : TGestionDonneesAnnexes(ALibererAZero) {}
    QByteArray GetDonneesAnnexes() override { return FDonnees; }
    Ref<IInterface> DebuterAppel(const QByteArray&) override { return {}; }
    void TerminerAppel(IInterface*, bool) override {}
    QByteArray FDonnees;
};

const QString FormatReponse = QStringLiteral("La réponse du processus distant a un format incorrect");
const QString FormatRequete = QStringLiteral("La requête provenant du processus distant a un format incorrect");

class Interlocuteur : public ::testing::Test {
protected:
    void SetUp() override {
        FDosADos.Charger();
        FCalcul = FDosADos.FListeClient.GetService<ICalculEssai>();
        ASSERT_TRUE(FCalcul);
    }

    // Fails unless the call raises a serialisable exception of exactly class AClasse with AMessage.
    template <class F>
    void AttendreException(F&& AAppel, const TClasse& AClasse, const QString& AMessage) {
        try {
            AAppel();
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionSerialisable& e) {
            EXPECT_EQ(e.ClassName(), AClasse.ClassName());
            EXPECT_EQ(e.Message(), AMessage);
        }
    }

    // Declared before the interlocutors are made.
    struct TDeclarations {
        TDeclarations() {
            InitialiserProxies();
            DeclarerEssaisProxies();
        }
    } FDeclarations;
    test::TDosADos FDosADos{4};
    Ref<ICalculEssai> FCalcul;
};

TEST_F(Interlocuteur, CallGivesTheDirectResultThroughItsFrames) {
    EXPECT_NE(FCalcul.get(), static_cast<ICalculEssai*>(FDosADos.FService.get()));
    QList<int32_t> distante;
    QList<int32_t> directe;
    EXPECT_EQ(FCalcul->Traiter(7, QStringLiteral("Ab"), distante), FDosADos.FService->Traiter(7, QStringLiteral("Ab"), directe));
    EXPECT_EQ(distante, directe);
    // List, service, slot 3, P = 10, A = 0, then the inputs in declaration order.
    EXPECT_EQ(FDosADos.FClient->FDerniereRequete,
              Hex(ListePropre) + Hex(Calcul) + Hex("03000000" "0a000000" "00000000") + Hex("07000000" "02000000" "4162"));
    // L = 19, kind 0, then the outputs last to first: AListe {7, 2}, the result "Ab7".
    EXPECT_EQ(FDosADos.FClient->FDerniereReponse,
              Hex("13000000" "00" "000000") + Hex("02000000" "07000000" "02000000" "03000000" "416237"));

    int32_t valeur = 5;
    QString texte = QStringLiteral("a");
    FCalcul->Echanger(valeur, texte);
    EXPECT_EQ(valeur, 10);
    EXPECT_EQ(texte, QStringLiteral("a!"));
    EXPECT_EQ(FDosADos.FService->FAppels, 3);
}

TEST_F(Interlocuteur, DamagedRequestsAreRefused) {
    const QByteArray tete = Hex(ListePropre) + Hex(Notification) + Hex("03000000");
    const QByteArray requetes[] = {
        {},
        QByteArray(tete + Hex("00000000" "00000000")).left(43),
        tete + Hex("01000000" "00000000"),              // a parameter byte announced, none there
        tete + Hex("00000000" "01000000"),              // an annex byte announced, none there
        tete + Hex("00000000" "00000000" "00"),         // one byte too many
        tete + Hex("ffffffff" "ffffffff") + Hex("00"),  // lengths that wrap
    };
    for (const QByteArray& r : requetes) {
        QByteArray requete = r;
        QByteArray reponse = "x";
        EXPECT_EQ(test::MessageDe([&] { FDosADos.FServeur->TraiterRequete(requete, reponse); }), FormatRequete);
        EXPECT_TRUE(reponse.isEmpty());
    }
    // Exactly 44 bytes is a request: it reaches the list, whose refusal comes back as a reply.
    QByteArray requete = tete + Hex("00000000" "00000000");
    QByteArray reponse;
    FDosADos.FServeur->TraiterRequete(requete, reponse);
    EXPECT_TRUE(requete.isEmpty());
    const QByteArray message = QByteArray("Service non recens\xc3\xa9 {C8CA4F41-BEB5-4E4B-AF64-25C8F4B51F7C}");
    EXPECT_EQ(reponse, Hex("59000000" "01" "000000") + Hex("16000000") + QByteArray("EEXCEPTIONSERIALISABLE") +
                           Hex("3b000000") + message);
}

TEST_F(Interlocuteur, DamagedRepliesAreRefused) {
    const QByteArray reponses[] = {
        Hex(""),
        Hex("00000000" "000000"),
        Hex("00000000" "02" "000000"),                    // kind 2
        Hex("01000000" "00" "000000"),                    // a payload byte announced, none there
        Hex("00000000" "00" "000000" "00"),               // one byte too many
        Hex("ffffffff" "00" "000000"),
        Hex("00000000" "01" "000000"),                    // an exception reply without exception
        Hex("07000000" "01" "000000") + Hex("03000000") + QByteArray("NIL"),
        // A class that is no exception is not made from the peer's bytes.
        Hex("20000000" "01" "000000") + Hex("1c000000") + QByteArray("TGESTIONDONNEESANNEXESBASEXI"),
        Hex("0c000000" "01" "000000") + Hex("08000000") + QByteArray("TINCONNU"),
    };
    for (const QByteArray& r : reponses) {
        FDosADos.FClient->FReponseImposee = r;
        EXPECT_EQ(test::MessageDe([&] { FCalcul->Noter(1); }), FormatReponse) << r.toHex().constData();
    }
    // Exactly 8 bytes of kind 0: an empty payload, all a method without outputs needs.
    FDosADos.FClient->FReponseImposee = Hex("00000000" "00" "000000");
    FCalcul->Noter(2);
    EXPECT_EQ(FDosADos.FService->FNotes, QList<int32_t>(std::size(reponses), 1) << 2);
}

TEST_F(Interlocuteur, ServiceExceptionsCrossAsSerialisableExceptions) {
    AttendreException([&] { FCalcul->Echouer(QStringLiteral("refusé"), false); }, EExceptionSerialisable::Classe(),
                      QStringLiteral("refusé"));
    EXPECT_EQ(FDosADos.FClient->FDerniereReponse.at(4), '\1');
    AttendreException([&] { FCalcul->Echouer(QStringLiteral("à part"), true); }, EExceptionEssai::Classe(),
                      QStringLiteral("à part"));
}

TEST_F(Interlocuteur, ServerStopExceptionIsRaisedAgainWithoutReply) {
    FDosADos.FService->FArret = true;
    QByteArray requete = Hex(ListePropre) + Hex(Calcul) + Hex("05000000" "06000000" "00000000") + Hex("01000000" "78" "00");
    QByteArray reponse;
    EXPECT_THROW(FDosADos.FServeur->TraiterRequete(requete, reponse), EArretEssai);
    EXPECT_TRUE(reponse.isEmpty());
}

TEST_F(Interlocuteur, CallsReachOnlyTheListsTheInterlocutorKnows) {
    const Ref<IProxyServiceInvocable> proxy = FDosADos.FListeClient.GetProxy(ICalculEssai::IID);
    const TGUID inconnu = TMVFactoryGUID::CreateTGUID();
    proxy->SetInvocateur(Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(FDosADos.FClient.get()), 4u, inconnu).get());
    const QString nonRecensee = QStringLiteral("Liste proxies non recensée ") + GUIDToString(inconnu);
    AttendreException([&] { FCalcul->Noter(1); }, EExceptionSerialisable::Classe(), nonRecensee);

    // A list registered with the interlocutor is reached by its identifier until withdrawn.
    TListeProxiesServicesInvocables autre;
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&autre, 4u);
    proxy->SetInvocateur(Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(FDosADos.FClient.get()), 4u,
                                                      autre.GetIdentifiantReseau()).get());
    FDosADos.FServeur->AjouterListeProxies(&autre);
    FDosADos.FServeur->AjouterListeProxies(nullptr);
    EXPECT_THROW(FDosADos.FServeur->AjouterListeProxies(&autre), EListError);
    FCalcul->Noter(2);
    EXPECT_EQ(service->FNotes, QList<int32_t>{2});
    FDosADos.FServeur->RetirerListeProxies(&autre);
    EXPECT_THROW(FCalcul->Noter(3), EExceptionSerialisable);
    EXPECT_EQ(service->FNotes, QList<int32_t>{2});
    autre.Vider();
}

TEST_F(Interlocuteur, AsynchronousCallReturnsAtOnceWithAnEmptyReply) {
    QByteArray parametres = Hex("09000000");
    QByteArray annexes = "a";
    QByteArray reponse = "x";
    FDosADos.FClient->InvoquerService(TInterlocuteur::IdentifiantListePropre, ICalculEssai::IID, 6, parametres, annexes, 0,
                                      true, reponse);
    EXPECT_TRUE(reponse.isEmpty());
    EXPECT_TRUE(parametres.isEmpty());
    EXPECT_TRUE(annexes.isEmpty());
    EXPECT_TRUE(FDosADos.FClient->FDernierAsynchrone);
    // The peer did answer; the caller did not wait for it.
    EXPECT_FALSE(FDosADos.FClient->FDerniereReponse.isEmpty());
    EXPECT_EQ(FDosADos.FService->FNotes, QList<int32_t>{9});
}

TEST_F(Interlocuteur, AnnexDataTravelAfterTheParameters) {
    FDosADos.FServeur->GetListeProxies()->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(true).get());
    FDosADos.FListeClient.Vider();
    FDosADos.Charger();
    // The client took the serving side's manager: without a database it sends nothing.
    EXPECT_TRUE(dynamic_cast<TGestionDonneesAnnexesBaseXi*>(FDosADos.FInvocateur->GetGestionDonneesAnnexes().get()));
    const Ref<ICalculEssai> calcul = FDosADos.FListeClient.GetService<ICalculEssai>();
    calcul->Noter(1);

    const Ref<TGestionAnnexesFixe> annexes = Creer<TGestionAnnexesFixe>();
    FDosADos.FInvocateur->SetGestionDonneesAnnexes(annexes.get());
    annexes->FDonnees = "SIMULATION";
    calcul->Noter(2);
    EXPECT_EQ(FDosADos.FClient->FDerniereRequete, Hex(ListePropre) + Hex(Calcul) + Hex("06000000" "04000000" "0a000000") +
                                                      Hex("02000000") + QByteArray("SIMULATION"));
    annexes->FDonnees = "X";
    AttendreException([&] { calcul->Noter(3); }, EExceptionSerialisable::Classe(),
                      QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
    EXPECT_EQ(FDosADos.FService->FNotes, (QList<int32_t>{1, 2}));
}

} // namespace
} // namespace interlocuteur_test
} // namespace zv
