#pragma once
// Property bags that know whether they changed, and the base of the small preference blocks that
// keep all their values in one such bag.
//
// A bag is clean when created and after Reset; any change of its own list of names (a value added,
// replaced, even by an equal one, or removed; a read from a stream) makes it modified. A change
// inside a nested bag is a change of that bag's list only.

#include "foundation/types/version.h"
#include "records/properties/proprietes.h"

#include <memory>

namespace zv {

class IFormatter;

class TProprietesAvecEtats : public TProprietes {
    ZV_CLASSE(TProprietesAvecEtats, TProprietes)
public:
    TProprietesAvecEtats() = default;

    // The content stays.
    void Reset() noexcept { FSontModifies = false; }
    bool SontModifies() const noexcept { return FSontModifies; }

protected:
    void ListeModifiee() override { FSontModifies = true; }

private:
    bool FSontModifies = false;
};

// A preference block whose values all live in one bag, stored as one tag-length-value block
// (TSauvegardeurTLV) at the formatter's stream position, without a length or a version.
class TParametresUtilisateurProprietesAvecEtats {
public:
    TParametresUtilisateurProprietesAvecEtats();
    virtual ~TParametresUtilisateurProprietesAvecEtats();
    TParametresUtilisateurProprietesAvecEtats(const TParametresUtilisateurProprietesAvecEtats&) = delete;
    TParametresUtilisateurProprietesAvecEtats& operator=(const TParametresUtilisateurProprietesAvecEtats&) = delete;

    // The version of the preferences stream from which the block is stored.
    virtual TypeVersion VersionCreation() const = 0;
    virtual void Reset();
    // Reads nothing, the bag keeping its content, when AVersion is older than VersionCreation. A
    // damaged block raises and leaves the bag and the stream position as they were.
    virtual void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    virtual void Ecrire(IFormatter* AFormatter);

    bool SontModifies() const noexcept { return FProprietesAvecEtats->SontModifies(); }
    TProprietesAvecEtats& ProprietesAvecEtats() noexcept { return *FProprietesAvecEtats; }
    const TProprietesAvecEtats& ProprietesAvecEtats() const noexcept { return *FProprietesAvecEtats; }

protected:
    std::unique_ptr<TProprietesAvecEtats> FProprietesAvecEtats;
};

// The display of grading periods per promotion.
class TParametresUtilisateurAffPeriodeNotationParPromo : public TParametresUtilisateurProprietesAvecEtats {
public:
    // 11.0.0
    TypeVersion VersionCreation() const override;

    // "ColonneTri", 0 when absent.
    int32_t ColonneTri() const;
    void SetColonneTri(int32_t AValeur);
};

} // namespace zv
