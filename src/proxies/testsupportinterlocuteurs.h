#pragma once
// For tests and benchmarks (header only; the program never includes it): a service and a
// notification interface to call, and two interlocutors wired back to back in one process, each
// handing its requests to the other's TraiterRequete, with what crossed kept for inspection.

#include "foundation/errors/exceptionserialisable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "proxies/arretserveurnecessaire.h"
#include "proxies/interlocuteur.h"
#include "proxies/netinvocateurservice.h"
#include "proxies/servicegestionproxies.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QThread>

namespace zv {

class ICalculEssai : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A01F328F-F287-4AEE-BF45-34889C794D3B}");
    virtual QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) = 0;
    virtual void Echanger(int32_t& AValeur, QString& ATexte) = 0;
    // Raises AMessage: an Exception, or with ASerialisable an EExceptionEssai.
    virtual void Echouer(const QString& AMessage, bool ASerialisable) = 0;
    virtual void Noter(int32_t AValeur) = 0;
};

ZV_SERVICE_INVOCABLE(ICalculEssai,
    ZV_METHODE(Traiter, "AValeur", "ANom", Sortant("AListe")),
    ZV_METHODE(Echanger, "AValeur", "ATexte"),
    ZV_METHODE(Echouer, "AMessage", "ASerialisable"),
    ZV_METHODE(Noter, "AValeur"))

class TRelaisCalculEssai : public TRelaisServiceInvocable<ICalculEssai> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        return Relayer<0>(AValeur, ANom, AListe);
    }
    void Echanger(int32_t& AValeur, QString& ATexte) override { Relayer<1>(AValeur, ATexte); }
    void Echouer(const QString& AMessage, bool ASerialisable) override { Relayer<2>(AMessage, ASerialisable); }
    void Noter(int32_t AValeur) override { Relayer<3>(AValeur); }
};

class INotificationEssai : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C8CA4F41-BEB5-4E4B-AF64-25C8F4B51F7C}");
    virtual void Notifier(int32_t AValeur) = 0;
};

ZV_SERVICE_INVOCABLE(INotificationEssai, ZV_METHODE(Notifier, "AValeur"))

class TRelaisNotificationEssai : public TRelaisServiceInvocable<INotificationEssai> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Notifier(int32_t AValeur) override { Relayer<0>(AValeur); }
};

// A service exception that crosses with its class.
class EExceptionEssai : public EExceptionSerialisable {
    ZV_EXCEPTION(EExceptionEssai, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

// An exception after which the serving side must stop.
class EArretEssai : public EExceptionSerialisable, public IArretServeurNecessaire {
    ZV_EXCEPTION(EArretEssai, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

class TServiceCalculEssai : public TImplemente<TServiceInvocable, ICalculEssai> {
    ZV_CLASSE(TServiceCalculEssai, TServiceInvocable)
public:
    TServiceCalculEssai(TListeProxiesServicesInvocables* AListe, uint32_t ATypesDeClient)
        : TImplemente(AListe), FTypesDeClient(ATypesDeClient) {}

    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        ++FAppels;
        FThread = QThread::currentThread();
        AListe = {AValeur, int32_t(ANom.size())};
        return ANom + QString::number(AValeur);
    }
    void Echanger(int32_t& AValeur, QString& ATexte) override {
        ++FAppels;
        AValeur *= 2;
        ATexte += QStringLiteral("!");
    }
    void Echouer(const QString& AMessage, bool ASerialisable) override {
        ++FAppels;
        if (FArret)
            throw EArretEssai(AMessage);
        if (ASerialisable)
            throw EExceptionEssai(AMessage);
        throw EListError(AMessage);
    }
    void Noter(int32_t AValeur) override {
        ++FAppels;
        FNotes.append(AValeur);
    }

    int FAppels = 0;
    bool FArret = false; // Echouer raises EArretEssai
    QThread* FThread = nullptr;
    QList<int32_t> FNotes;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<ICalculEssai>().get(), FTypesDeClient); }

private:
    uint32_t FTypesDeClient;
};

class TAbonneNotificationEssai : public TImplemente<TObjetInterfacable, INotificationEssai> {
    ZV_CLASSE(TAbonneNotificationEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAbonneNotificationEssai() : TImplemente(true) {}
    void Notifier(int32_t AValeur) override { FRecues.append(AValeur); }
    QList<int32_t> FRecues;
};

// What the test executables and benchmarks of the layer declare.
inline void DeclarerEssaisProxies() {
    DeclarerServiceInvocable<ICalculEssai, TRelaisCalculEssai>();
    DeclarerServiceInvocable<INotificationEssai, TRelaisNotificationEssai>();
    DeclarerMetaInfoClasse(EExceptionEssai::Classe());
    DeclarerMetaInfoClasse(EArretEssai::Classe());
}

namespace test {

class TInterlocuteurDistantTest : public TInterlocuteurDistant {
    ZV_CLASSE(TInterlocuteurDistantTest, TInterlocuteurDistant)
public:
    using TInterlocuteurDistant::TInterlocuteurDistant;

    void EnvoyerRequete(QByteArray& ARequete, uint32_t AAutorisations, bool AAsynchrone, QByteArray& AReponse) override {
        FDerniereRequete = ARequete;
        FDernieresAutorisations = AAutorisations;
        FDernierAsynchrone = AAsynchrone;
        FPair->TraiterRequete(ARequete, AReponse);
        if (!FReponseImposee.isNull())
            AReponse = FReponseImposee;
        FDerniereReponse = AReponse;
    }

    TInterlocuteurDistant* FPair = nullptr; // not counted: whoever wires them holds both
    QByteArray FDerniereRequete;
    QByteArray FDerniereReponse;
    uint32_t FDernieresAutorisations = 0;
    bool FDernierAsynchrone = false;
    QByteArray FReponseImposee; // a reply damaged on its way, when set
};

// A serving side (its own list with the test service and the proxy management service, and a
// multicast manager) and a client of type ATypeDeClient (with a list of its own for the peer's
// proxies and a multicast manager) whose invoker addresses the serving side's own list.
class TDosADos {
public:
    explicit TDosADos(uint32_t ATypeDeClient, uint32_t ATypesDeClientService = 4)
        : FServeur(Creer<TInterlocuteurDistantTest>(0, std::make_unique<TListeProxiesServicesInvocables>(),
                                                      std::make_unique<TGestionnaireInvocateursMultiplesCS>())),
          FClient(Creer<TInterlocuteurDistantTest>(int32_t(ATypeDeClient), nullptr,
                                                   std::make_unique<TGestionnaireInvocateursMultiplesCS>())) {
        FServeur->FPair = FClient.get();
        FClient->FPair = FServeur.get();
        FService = CreerService<TServiceCalculEssai>(FServeur->GetListeProxies(), ATypesDeClientService);
        CreerService<TServiceGestionProxies>(FServeur->GetListeProxies(), FServeur->GetGestionnaireInvocateursCS());
        FInvocateur = Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(FClient.get()), ATypeDeClient,
                                                   TInterlocuteur::IdentifiantListePropre);
    }
    ~TDosADos() {
        FListeClient.Vider();
        GestionnaireClient().ViderListeProxies();
        FServeur->GetListeProxies()->Vider();
        FServeur->GetGestionnaireInvocateursCS()->ViderListeProxies();
    }
    TDosADos(const TDosADos&) = delete;
    TDosADos& operator=(const TDosADos&) = delete;

    void Charger() { ChargerProxiesDistants(&FListeClient, FInvocateur.get(), &GestionnaireClient()); }
    TGestionnaireInvocateursMultiplesCS& GestionnaireClient() { return *FClient->GetGestionnaireInvocateursCS(); }
    TGestionnaireInvocateursMultiplesCS& GestionnaireServeur() { return *FServeur->GetGestionnaireInvocateursCS(); }

    Ref<TInterlocuteurDistantTest> FServeur;
    Ref<TInterlocuteurDistantTest> FClient;
    Ref<TServiceCalculEssai> FService;
    Ref<TNetInvocateurService> FInvocateur;
    TListeProxiesServicesInvocables FListeClient;
};

} // namespace test

} // namespace zv
