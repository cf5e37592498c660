#pragma once
// The scheduled backups of an open base: every 1, 2, 4, 6, 12 or 24 hours (the frequency is the
// number of backups a day) a whole copy of the base is written into the backup folder as
// "<name>NN.sauv", NN running from 01 to the frequency and then again from 01, so that the
// folder keeps the last day of backups. The schedule, the folder and the counter are parameters
// of the base (a TParametresSauvegarde block); the task follows every change of them.
//
// The standalone edition makes, with the standalone block of the base:
//
//     auto* tache = CreerObjet<TTacheSauvegardeZVMono>(&base, xi.ParametresSauvegardeMonoposte, &xi);
//     auto* sauvegarde = CreerObjet<TSauvegardeBaseZVMono>(tache);
//
// Both are kept by the database, which frees them with it; the task starts at the end of the
// read of the base when its parameters say the backups are on.

#include "application/chain/tachesauvegarde.h"
#include "foundation/time/datetime.h"
#include "foundation/time/duree.h"

#include <span>

namespace zv {

class TBaseXiZV;
class TNetBase;
class TParametresSauvegarde;
class TPublisher;
struct TypeParametresSauvegarde;
enum class TypeEvenementNetBase : uint8_t;

class TTacheSauvegardeCP : public TTacheSauvegarde {
    ZV_CLASSE(TTacheSauvegardeCP, TTacheSauvegarde)
public:
    // Inactive; follows the changes of AParametres. None of the three is owned.
    TTacheSauvegardeCP(TNetBase* ABase, TParametresSauvegarde* AParametres, TBaseXiZV* ABaseXi);
    ~TTacheSauvegardeCP() override;

    // The period (a day divided by the frequency, by 24 for a frequency not above 0; a minute
    // for an hour with AAppliquerMinutes and the option sauvegardeserveur.enminutes), the counter
    // of the last backup, and Debut: the first slot of the day (midnight plus DecalageDebut plus
    // whole periods) after the last backup.
    void Configurer(const TypeParametresSauvegarde& AParametres, bool AAppliquerMinutes);
    // Stops the task, configures it again from its parameters and starts it again when it ran
    // (and not AInactive).
    virtual void Reconfigurer(bool AInactive);

    // Not suspended, active, and the base is loaded.
    bool PeutSauvegarder() override;
    // The gathered error in a message titled "Problème de sauvegarde", unless the program runs
    // as a system service.
    void TraiterErreurSauvegarde(IErreur* AErreur) override;

    TNetBase* Base() const noexcept { return FBase; }
    TBaseXiZV* BaseXi() const noexcept { return FBaseXi; }
    TParametresSauvegarde* Parametres() const noexcept { return FParametres; }
    bool EnErreur() const noexcept { return FEnErreur; }
    void SetEnErreur(bool AValeur) noexcept { FEnErreur = AValeur; }
    TypeDuree DureeJour() const noexcept { return FDureeJour; }
    TDateTime DecalageDebut() const noexcept { return FDecalageDebut; }
    // The frequency used: AFrequence, or 24 when it is not above 0.
    static int32_t FrequenceEffective(int32_t AFrequence) noexcept { return AFrequence > 0 ? AFrequence : 24; }

protected:
    void TraiterException(const Exception&) override { FEnErreur = true; }

    TNetBase* FBase;

private:
    void SurChangementParametres(TPublisher*, std::span<const QString>, void*);
    void Abonner(bool AAbonner);

    TBaseXiZV* FBaseXi;
    TParametresSauvegarde* FParametres;
    bool FEnErreur = false;
    TypeDuree FDureeJour{1.0};
    TDateTime FDecalageDebut;
};

// The standalone edition's task: it starts at the end of each read of its base and is active
// exactly while the base is loaded and its backups are on.
class TTacheSauvegardeZVMono : public TTacheSauvegardeCP {
    ZV_CLASSE(TTacheSauvegardeZVMono, TTacheSauvegardeCP)
public:
    // Also kept by the database among its objects, which frees it.
    TTacheSauvegardeZVMono(TNetBase* ABase, TParametresSauvegarde* AParametres, TBaseXiZV* ABaseXi);
    ~TTacheSauvegardeZVMono() override;

    void Reconfigurer(bool AInactive) override;

private:
    void SurEvenementBase(TypeEvenementNetBase AEvenement);

    int32_t FAbonnement = 0;
};

} // namespace zv
