#pragma once
// The communication service: the user-interface side of a communication thread. Each time it runs
// (an idle service, also woken by a queued call from the thread) it takes the thread's records and
// fires them, in order, at its subscribers. It starts and stops the thread, forwards requests to
// it, numbers synchronous calls and runs the wait loop in which a caller handles messages until
// an answer, an error or the stop arrives.
//
// User-interface thread only.

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/servicesapplication.h"
#include "network/channel/threadcommunication.h"

#include <QtCore/QList>

#include <atomic>
#include <memory>

class QObject;
class QThread;

namespace zv {

class IAbonneServiceCommunication : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{581B698A-882A-4299-B450-C270CD3C26DA}");
    virtual void SurDemarrage() = 0;
    virtual void SurOuvertureCanal(TypeCanal ACanal) = 0;
    virtual void SurFermetureCanal(TypeCanal ACanal) = 0;
    virtual void SurEnvoiDonnees(TypeCanal ACanal, int32_t ANumeroAppel) = 0;
    // A subscriber that takes the bytes empties the array: the later ones see it empty.
    virtual void SurReceptionDonnees(TypeCanal ACanal, QByteArray& ADonnees) = 0;
    virtual void SurDiffusionParametre(TypeCanal ACanal, IInterface* AParametre) = 0;
    virtual void SurTrace(const QString& AMessage) = 0;
    virtual void SurErreur(TypeCanal ACanal, const QString& AMessage) = 0;
    virtual void SurArret() = 0;
};

// The contract of a wait: the parameter sets the waiter's flag from its events, and at the end
// AttenteTerminee raises the outcome when it is a failure.
class IParamAppelSynchroneServiceCommunication : public virtual IAbonneServiceCommunication {
public:
    static constexpr TGUID IID = Guid("{DBBFE09B-6F68-4875-A72D-0D3F5DFB05C4}");
    virtual void DeclPtrAttenteTerminee(bool* APtrAttenteTerminee) = 0;
    virtual void AttenteTerminee() = 0;
};

// Subscribers held once each, fired in order on a copy, so that changes during a pass count from
// the next one; a subscriber's exception ends the pass.
template <class I>
class TListeAbonnes {
public:
    void Abonner(I* AAbonne) {
        if (AAbonne && !Contient(AAbonne))
            FAbonnes.append(Ref<I>(AAbonne));
    }
    void Desabonner(I* AAbonne) {
        for (qsizetype i = 0; i < FAbonnes.size(); ++i)
            if (FAbonnes[i].get() == AAbonne) {
                FAbonnes.removeAt(i);
                return;
            }
    }
    bool Contient(I* AAbonne) const {
        for (const auto& a : FAbonnes)
            if (a.get() == AAbonne)
                return true;
        return false;
    }
    template <class F>
    void Pour(F&& AAppel) const {
        const QList<Ref<I>> copie = FAbonnes;
        for (const auto& a : copie)
            AAppel(a.get());
    }
    void Vider() { FAbonnes.clear(); }
    qsizetype Nombre() const { return FAbonnes.size(); }

private:
    QList<Ref<I>> FAbonnes;
};

// Does nothing on every event: the base of subscribers that follow a few of them.
class TAbonneServiceCommunication : public TImplemente<TObjetInterfacable, IAbonneServiceCommunication> {
    ZV_CLASSE(TAbonneServiceCommunication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAbonneServiceCommunication() : TImplemente(true) {}
    void SurDemarrage() override {}
    void SurOuvertureCanal(TypeCanal) override {}
    void SurFermetureCanal(TypeCanal) override {}
    void SurEnvoiDonnees(TypeCanal, int32_t) override {}
    void SurReceptionDonnees(TypeCanal, QByteArray&) override {}
    void SurDiffusionParametre(TypeCanal, IInterface*) override {}
    void SurTrace(const QString&) override {}
    void SurErreur(TypeCanal, const QString&) override {}
    void SurArret() override {}
};

class TServiceCommunication : public TImplemente<TObjetInterfacable, IServiceMaravel> {
    ZV_CLASSE(TServiceCommunication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::ParProprietaire;
    // Registered with the application services, idle trigger, inactive. Made by CreerObjet; the
    // owner stops it, withdraws it (Retirer) and frees it (Liberer).
    TServiceCommunication();
    ~TServiceCommunication() override;

    void Retirer();
    void SetPointDAttache(IPointDAttacheCanauxCommunication* APointDAttache) { FPointDAttache = APointDAttache; }

    // Active while a thread exists.
    bool GetServiceActif() override { return FThread != nullptr; }
    void SetServiceActif(bool AActif) override { SetActif(AActif); }
    // The dispatch; always True.
    bool Invoquer() override;
    // Re-entrant: a subscriber that handles messages lets a nested run go on with the records.
    bool Entrer() override {
        ++FNiveau;
        return true;
    }
    void Sortir() override { --FNiveau; }

    bool GetActif() const { return FThread != nullptr; }
    // Activation waits for the start and raises the errors of a failed one ("Communication
    // impossible (0x00000002) : ..."); deactivation asks the stop and waits for it.
    void SetActif(bool AActif);
    void ActiverSansAttendre();

    void Abonner(IAbonneServiceCommunication* AAbonne) { FAbonnes.Abonner(AAbonne); }
    void Desabonner(IAbonneServiceCommunication* AAbonne) { FAbonnes.Desabonner(AAbonne); }

    // Without a thread: the bytes are dropped, the close ignored, the parameter fired at once.
    void EnvoyerDonnees(TypeCanal ACanal, QByteArray& ADonnees, int32_t ANumeroAppel);
    void DiffuserParametre(TypeCanal ACanal, IInterface* AParametre);
    void FermerCanal(TypeCanal ACanal, const QString& ARaison);
    // 1 to 2147483647, then 1 again; never 0.
    int32_t NouveauNumeroAppel();
    // Handles messages until AParam sets the flag, the thread is gone, ADelaiMax ms passed (0: no
    // limit) or, unless AIgnorerFinApplication, the application is terminating; then AParam's
    // AttenteTerminee.
    void Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelaiMax, bool AIgnorerFinApplication);

    // For tests.
    int32_t& DernierNumeroAppel() { return FDernierNumeroAppel; }

private:
    void Executer();
    // The idle services; false when one of them has more to do at once.
    bool Inactivite();
    void Reveiller();
    void Distribuer();

    std::unique_ptr<TThreadCommunication> FThread;
    TListeParamServiceCommunication FListeParam;
    Ref<IPointDAttacheCanauxCommunication> FPointDAttache;
    TListeAbonnes<IAbonneServiceCommunication> FAbonnes;
    int32_t FDernierNumeroAppel = 0;
    int32_t FNiveau = 0;
    std::unique_ptr<QObject> FReceveur;
    QThread* FThreadInterface;
    std::atomic<bool> FReveilPoste{false};
};

// The wait of an activation (AActivation) or of a stop.
class TParamAppelSynchroneActivationServiceCommunication
    : public TImplemente<TObjetInterfacable, IParamAppelSynchroneServiceCommunication> {
    ZV_CLASSE(TParamAppelSynchroneActivationServiceCommunication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TParamAppelSynchroneActivationServiceCommunication(bool AActivation)
        : TImplemente(true), FActivation(AActivation) {}

    void DeclPtrAttenteTerminee(bool* APtr) override { FPtrAttenteTerminee = APtr; }
    void AttenteTerminee() override;
    void SurDemarrage() override;
    void SurOuvertureCanal(TypeCanal) override {}
    void SurFermetureCanal(TypeCanal) override {}
    void SurEnvoiDonnees(TypeCanal, int32_t) override {}
    void SurReceptionDonnees(TypeCanal, QByteArray&) override {}
    void SurDiffusionParametre(TypeCanal, IInterface*) override {}
    void SurTrace(const QString&) override {}
    void SurErreur(TypeCanal ACanal, const QString& AMessage) override;
    void SurArret() override;

private:
    bool* FPtrAttenteTerminee = nullptr;
    bool FActivation;
    bool FErreur = false;
    QString FTexteErreur;
};

} // namespace zv
