#pragma once
// The parameters of a new base: its time grid (first Monday, working days, steps of an hour, hours
// of a day), given to the base once created, or taken from an existing base when its grid is to be
// converted. The dialog that edits them belongs to the desktop, which registers it as
// IEditeurParametresCreationGrille; without one they are taken as given.

#include "foundation/time/datetime.h"
#include "storage/displayed/interfacesbaseaffichee.h"

#include <cstdint>

namespace zv {

// In this order.
struct TypeParametresCreationGrille {
    TDateTime PremierLundi;
    // Bit n for day n, day 1 being Monday.
    uint8_t JoursOuvres = 126;
    // 6 (10 minutes), 4 (15 minutes), 2 (30 minutes) or 1 (1 hour).
    int32_t PasParHeure = 2;
    // 2 to 24.
    int32_t HeuresParJour = 10;
    int32_t Reserve = 0;
};

// The Monday nearest today, Monday to Saturday, 30 minutes, 10 hours.
TypeParametresCreationGrille ParametresCreationGrilleParDefaut();

class TSupParametrageCreationBase : public TImplemente<TObjetInterfacable, IParametrageCreationBase> {
    ZV_CLASSE(TSupParametrageCreationBase, TObjetInterfacable)
public:
    // Freed by whoever asked for it, not by its references.
    TSupParametrageCreationBase() : TImplemente(false), FParametres(ParametresCreationGrilleParDefaut()) {}

    // Into the time parameters of the base's database (assigned, not recorded); every other block
    // then takes its new-base values for that grid (the hour labels), the archive and backup
    // folders beside the base's file. Nothing for a base without a database of the application.
    void AppliquerA(TNetBase* ABase) override;
    // The grid of the base's time parameters.
    void InitialiserDepuis(TNetBase* ABase) override;

    TypeParametresCreationGrille& Parametres() noexcept { return FParametres; }
    const TypeParametresCreationGrille& Parametres() const noexcept { return FParametres; }
    // The parameters convert an existing base rather than create one.
    bool Conversion() const noexcept { return FConversion; }
    void SetConversion(bool AValeur) noexcept { FConversion = AValeur; }

private:
    TypeParametresCreationGrille FParametres;
    bool FConversion = false;
};

// The dialog of the time grid of a new base; false when the user cancels.
class IEditeurParametresCreationGrille : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7DAFD75B-4970-4163-86D9-5D18D42DCFFA}");
    virtual bool Editer(TypeParametresCreationGrille& AParametres, bool AConversion) = 0;
};

class TAuxGestionParametresCreationBaseZV : public TImplemente<TObjetInterfacable, IGestionParametresCreationBase> {
    ZV_CLASSE(TAuxGestionParametresCreationBaseZV, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AEditeur: none takes the one registered in the dictionary of extensions, if any.
    explicit TAuxGestionParametresCreationBaseZV(IEditeurParametresCreationGrille* AEditeur = nullptr)
        : TImplemente(true), FEditeur(AEditeur) {}

    // A new TSupParametrageCreationBase with the defaults, owned by the caller.
    TObjetInterfacable* CreerParametrage() override;
    // The values are copied back only when the editor validates them; without an editor they are
    // validated as they are. False for an object that is no TSupParametrageCreationBase.
    bool EditerParametrage(TObjetInterfacable* AParametrage) override;

private:
    Ref<IEditeurParametresCreationGrille> FEditeur;
};

} // namespace zv
