#pragma once
// One scheduled backup of a base: what its task saves at each run. See tachesauvegardecp.h.
//
// A backup is written as the recovery copy is (copieprivee.h): readable by its owner and group
// only, and never half written; a failure leaves the former file of the rotation, keeps the
// counter and the date of the last backup and is shown to the user.

#include "application/chain/tachesauvegarde.h"
#include "model/backups/servicesauvegarde.h"

namespace zv {

class TTacheSauvegardeCP;

class TSauvegardeBaseCP : public TImplemente<TObjetInterfacable, ISauvegardable> {
    ZV_CLASSE(TSauvegardeBaseCP, TObjetInterfacable)
public:
    // ATache: not owned. AService: what writes the parameters back, the database's own by
    // default.
    explicit TSauvegardeBaseCP(TTacheSauvegardeCP* ATache, Ref<IServiceSauvegarde> AService = {});
    ~TSauvegardeBaseCP() override;

    // Publishes ["ETATAPPLICATION", "ECA_PurgeRepertoireSauvegarde"] with the folder joined with the
    // base's file name: a file of the rotation is about to be replaced.
    virtual void NotifierPurge();
    // Whether the parameters written back are the standalone block.
    virtual bool EstMonoposte() { return false; }
    // The backup folder of the task's parameters.
    virtual QString Repertoire();
    // The base's file name with its extension replaced by the counter on two digits and ".sauv":
    // Planning.zvn with 7 gives Planning07.sauv.
    virtual QString NomFichier();

    // Publishes ["ETATAPPLICATION", "ECA_EchecSauvegarde"] with ATexte.
    void SignalerEchec(const QString& ATexte) override;
    // The backup of the task's run (which has just raised its counter).
    void Sauvegarder(Ref<IErreur>& AErreur) override;

    const QString& CheminSauvegarde() const noexcept { return FCheminSauvegarde; }
    TTacheSauvegardeCP* Tache() const noexcept { return FTache; }

protected:
    TTacheSauvegardeCP* FTache;

private:
    // A failure: told to the listeners, the task in error, the journal written; the task's counter
    // goes back to the last backup written.
    void Echouer(const QString& ATitre, const QString& ADetail);

    QString FCheminSauvegarde;
    Ref<IServiceSauvegarde> FService;
};

// The standalone edition's backup: it writes back the standalone block, joins its task's objects
// and is kept by the database, which frees it before the task.
class TSauvegardeBaseZVMono : public TSauvegardeBaseCP {
    ZV_CLASSE(TSauvegardeBaseZVMono, TSauvegardeBaseCP)
public:
    explicit TSauvegardeBaseZVMono(TTacheSauvegardeCP* ATache, Ref<IServiceSauvegarde> AService = {});
    ~TSauvegardeBaseZVMono() override;

    bool EstMonoposte() override { return true; }
};

} // namespace zv
