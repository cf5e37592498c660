#pragma once
// Saving tasks: a timed task whose job is to have a list of objects save themselves. While the
// task may not save (it is suspended, or what it saves is busy), a due run waits: an own-timer
// task tries again every 10 seconds until it can, then goes back to its period.

#include "application/chain/tacheplanifiee.h"
#include "foundation/errors/erreur.h"
#include "foundation/invocation/invocateurmultiple.h"

#include <QtCore/QList>

namespace zv {

class ITachePlanifieeSauvegarde;

// Something a saving task saves.
class ISauvegardable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{675385B7-0A08-47F6-A373-46B078F64351}");
    // Told when Sauvegarder raised, with the exception's message.
    virtual void SignalerEchec(const QString& ATexte) = 0;
    // Saves; a failure that does not stop the task comes back in AErreur.
    virtual void Sauvegarder(Ref<IErreur>& AErreur) = 0;
};

// Told when the suspended state of a saving task changes.
using TEvenementChangementTacheSauvegarde = TMethode<void(ITachePlanifieeSauvegarde* ATache)>;

class ITachePlanifieeSauvegarde : public virtual ITachePlanifiee {
public:
    static constexpr TGUID IID = Guid("{F4EF63CF-3D84-4A5B-8EF0-92BEC4641EF8}");
    virtual bool ASauvegardables() = 0;
    virtual IInvocateurMultiple<TEvenementChangementTacheSauvegarde>* GetEvenementChangement() = 0;
};

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
    ZV_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
public:
    static constexpr int KIntervalleReessai = 10000;

    explicit TTacheSauvegarde(bool ADansBouclePrincipale);
    ~TTacheSauvegarde() override;

    // Appends AObjet unless it is there; true when appended. The objects are not counted: each
    // withdraws itself before it goes.
    bool AjouterSauvegardable(ISauvegardable* AObjet);
    // True when it was there.
    bool RetirerSauvegardable(ISauvegardable* AObjet);
    // True adds a suspension, false lifts one; the listeners hear when the task becomes suspended
    // or no longer is.
    void Suspendre(bool ASuspendre);
    bool EstSuspendue() const noexcept { return FNombreSuspensions != 0; }
    int32_t NombreSuspensions() const noexcept { return FNombreSuspensions; }
    // The number of runs that saved; a backup names its file after it.
    int32_t Compteur() const noexcept { return FCompteur; }
    void SetCompteur(int32_t ACompteur) noexcept { FCompteur = ACompteur; }
    // The retry timer of an own-timer task that was due but could not save.
    bool ReessaiActif() const;
    // Its interval in milliseconds; 0 for a main-loop task, which has none.
    int IntervalleReessai() const;

    // False also stops the retries.
    void SetActive(bool AActive) override;
    // The run: when the task may save, each object saves in turn; their errors are gathered under
    // "Erreur de Sauvegarde" and handed to TraiterErreurSauvegarde. An exception of an object stops
    // the run after the object was told (SignalerEchec). When the task may not save, an own-timer
    // task tries again every 10 seconds.
    void Executer() override;

    bool ASauvegardables() override { return !FSauvegardables.isEmpty(); }
    IInvocateurMultiple<TEvenementChangementTacheSauvegarde>* GetEvenementChangement() override {
        return FEvenementChangement.get();
    }

    virtual void TraiterErreurSauvegarde(IErreur*) {}
    virtual void NotifierChangement();
    // Not suspended.
    virtual bool PeutSauvegarder() { return FNombreSuspensions == 0; }
    // Runs what waits now, one suspension lifted for the time of the run: a main-loop task when
    // due, an own-timer task when it waits to try again.
    virtual void SauvegarderEnAttente();

protected:
    // The tick of the retry timer.
    void SurReessai();

    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    Ref<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>> FEvenementChangement;
    int32_t FNombreSuspensions = 0;
    QList<ISauvegardable*> FSauvegardables;
    int32_t FCompteur = 0;
    std::unique_ptr<QTimer> FTimerReessai;
};

// The text of a gathered error: its message, then "Détail :" and the message of each sub-result.
QString TexteErreurSauvegarde(IErreur* AErreur);

} // namespace zv
