// The standalone edition's local interlocutors: their keys, calls that stay on the caller's
// thread, emptying them, finding a list by key, and network orders run in process.

#include "proxies/interlocuteurlocal.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/errors/erreur.h"
#include "foundation/systeme/mvfactoryguid.h"
#include "proxies/comportementcs.h"
#include "proxies/gestionnaireinterlocuteurs.h"
#include "proxies/initialisation.h"
#include "proxies/ordrereseau.h"
#include "proxies/proxygeneriqueserviceinvocable.h"
#include "proxies/testsupportinterlocuteurs.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace interlocuteurlocal_test {
namespace {

// Notes its steps; executes into FAttendu.
class TOrdreNote : public TOrdreReseau {
    ZV_CLASSE(TOrdreNote, TOrdreReseau)
public:
    using TOrdreReseau::TOrdreReseau;
    void AvantExecution() override { FNotes.append(QStringLiteral("Avant")); }
    void Executer(Ref<IResultat>& AResultat) override {
        FNotes.append(QStringLiteral("Executer:") + (FResultat ? QStringLiteral("kept") : QStringLiteral("none")));
        AResultat = FAttendu;
    }
    TOrdreReseau* ApresExecution() override {
        FNotes.append(QStringLiteral("Apres:") + (FResultat == FAttendu ? QStringLiteral("kept") : QStringLiteral("none")));
        return TOrdreReseau::ApresExecution();
    }
    QStringList FNotes;
    Ref<IResultat> FAttendu;
};

class InterlocuteursLocaux : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserProxies();
        DeclarerEssaisProxies();
        auto tests = std::make_unique<TListeProxiesServicesInvocables>();
        FListeTests = tests.get();
        FService = CreerService<TServiceCalculEssai>(FListeTests, TProxyServiceInvocable::TousTypesDeClient);
        FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
        RecenserInterlocuteursLocaux(FGestionnaire.get(), std::move(tests));
    }
    void TearDown() override { FGestionnaire->Vider(); }

    Ref<IInterlocuteur> Interlocuteur(int32_t ACle) {
        Ref<IInterlocuteur> interlocuteur;
        EXPECT_TRUE(FGestionnaire->TryGet(ACle, interlocuteur));
        return interlocuteur;
    }
    // The test service as a client of interlocutor ACle sees it: a proxy without implementation
    // whose invoker addresses the list AListe of that interlocutor.
    Ref<ICalculEssai> Client(int32_t ACle, const TGUID& AListe = TInterlocuteur::IdentifiantListePropre) {
        const Ref<TProxyGeneriqueServiceInvocable> proxy =
            Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<ICalculEssai>().get(), 1u, false);
        proxy->SetInvocateur(Creer<TNetInvocateurService>(Interlocuteur(ACle).get(), uint32_t(ACle), AListe).get());
        return Supports<ICalculEssai>(static_cast<IProxyServiceInvocable*>(proxy.get()));
    }

    TListeProxiesServicesInvocables* FListeTests = nullptr;
    Ref<TServiceCalculEssai> FService;
    Ref<TGestionnaireInterlocuteurs> FGestionnaire;
};

TEST_F(InterlocuteursLocaux, FourKeysInOrderEachItsClientType) {
    EXPECT_EQ(FGestionnaire->Identifiants(), (QList<int32_t>{1, 2, 8, 4}));
    for (const int32_t cle : {1, 2, 8, 4}) {
        const Ref<IInterlocuteur> interlocuteur = Interlocuteur(cle);
        EXPECT_EQ(interlocuteur->GetTypeDeClient(), cle);
        EXPECT_EQ(interlocuteur->GetListeProxies(), cle == 1 ? FListeTests : nullptr);
        EXPECT_TRUE(Supports<IComportementSynchrone>(interlocuteur));
    }
    Ref<IInterlocuteur> aucun;
    EXPECT_FALSE(FGestionnaire->TryGet(3, aucun));
    EXPECT_FALSE(aucun);
    // A key already present refuses the whole registration.
    EXPECT_THROW(FGestionnaire->Ajouter({5, 2}, Interlocuteur(1).get()), EListError);
    EXPECT_THROW(FGestionnaire->Ajouter({6, 6}, Interlocuteur(1).get()), EListError);
    EXPECT_EQ(FGestionnaire->Identifiants(), (QList<int32_t>{1, 2, 8, 4}));
}

TEST_F(InterlocuteursLocaux, CallThroughKeyOneEndsOnTheCallersThreadBeforeItGoesOn) {
    const Ref<ICalculEssai> calcul = Client(1);
    QList<int32_t> liste;
    EXPECT_EQ(calcul->Traiter(4, QStringLiteral("xy"), liste), QStringLiteral("xy4"));
    EXPECT_EQ(FService->FAppels, 1);
    EXPECT_EQ(FService->FThread, QThread::currentThread());
    EXPECT_EQ(liste, (QList<int32_t>{4, 2}));
    // A service's exception reaches the caller as it was raised: nothing crossed a process.
    EXPECT_THROW(calcul->Echouer(QStringLiteral("non"), false), EListError);
}

TEST_F(InterlocuteursLocaux, UnknownListIsRefused) {
    const TGUID inconnue = TMVFactoryGUID::CreateTGUID();
    EXPECT_EQ(test::MessageDe([&] { Client(1, inconnue)->Noter(1); }),
              QStringLiteral("Liste proxies non recensée ") + GUIDToString(inconnue));
    // Keys 2, 8 and 4 have no own list.
    EXPECT_EQ(test::MessageDe([&] { Client(2)->Noter(1); }),
              QStringLiteral("Liste proxies non recensée ") + GUIDToString(TInterlocuteur::IdentifiantListePropre));
    EXPECT_TRUE(FService->FNotes.isEmpty());
}

TEST_F(InterlocuteursLocaux, ViderEmptiesTheListsAndLeavesHeldInterlocutorsAlive) {
    const Ref<IInterlocuteur> premier = Interlocuteur(1);
    FGestionnaire->Vider();
    EXPECT_TRUE(FGestionnaire->Identifiants().isEmpty());
    EXPECT_EQ(premier->GetListeProxies()->NombreProxies(), 0);
    EXPECT_EQ(premier->GetTypeDeClient(), 1);
    EXPECT_EQ(FService->NombreReferences(), 1);
}

TEST_F(InterlocuteursLocaux, ListFoundByKeyThroughTheRegisteredManager) {
    EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(FGestionnaire.get()));
    EXPECT_EQ(ListeProxiesInterlocuteur(1), FListeTests);
    EXPECT_EQ(ListeProxiesInterlocuteur(2), nullptr);
    EXPECT_EQ(ListeProxiesInterlocuteur(3), nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

TEST_F(InterlocuteursLocaux, OrderSentSynchronouslyRunsInProcessStepByStep) {
    for (const bool enErreur : {false, true}) {
        const Ref<TOrdreNote> ordre = Creer<TOrdreNote>(Interlocuteur(8).get());
        ordre->FAttendu = enErreur ? Ref<IResultat>(Creer<TErreur>("Base introuvable").get()) : Ref<IResultat>();
        Ref<IResultat> resultat = Creer<TResultat>(true);
        ordre->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
        // The result is kept between Executer and ApresExecution.
        EXPECT_EQ(ordre->FNotes,
                  (QStringList{QStringLiteral("Avant"), QStringLiteral("Executer:none"), QStringLiteral("Apres:kept")}));
        EXPECT_EQ(resultat, ordre->FAttendu) << "success leaves no result";
        EXPECT_EQ(ordre->Resultat(), ordre->FAttendu);
        if (enErreur) {
            EXPECT_TRUE(ordre->Resultat()->EstErreur());
            EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Base introuvable"));
        }
    }
}

TEST_F(InterlocuteursLocaux, OrderThroughAnInterlocutorThatCannotRunItIsRefused) {
    // An interlocutor between processes has no synchronous behaviour yet: nothing runs.
    const Ref<test::TInterlocuteurDistantTest> autre = Creer<test::TInterlocuteurDistantTest>(1);
    for (IInterlocuteur* interlocuteur : {static_cast<IInterlocuteur*>(autre.get()), static_cast<IInterlocuteur*>(nullptr)}) {
        const Ref<TOrdreNote> ordre = Creer<TOrdreNote>(interlocuteur);
        Ref<IResultat> resultat;
        EXPECT_THROW(ordre->Envoyer(TComportementSynchrone::Comportement(), 0, resultat), EIntfCastError);
        EXPECT_TRUE(ordre->FNotes.isEmpty());
    }
}

} // namespace
} // namespace interlocuteurlocal_test
} // namespace zv
