#pragma once
// The extraction of a table: the records a user has drawn from it, which lists, grids and
// documents show when asked for the extraction rather than everything. A new extraction holds
// every record its kind admits; it does not follow the table's events by itself.
//
// Stored form (the binary formatter of the user preferences): the count (Integer), then the Ident
// of each extracted record (Cardinal), in ascending order of record number. Reading goes through
// the kind's rules (a child course brings its father, another user's request is dropped) and
// skips identifiers that name no record.

#include "foundation/containers/ensemble.h"

#include <cstdint>

namespace zv {

class IFormatter;
class TXiClientServeur_;
class TXiDemandeReservation;

class TExtractionElements {
public:
    // Every record of the table extracted.
    explicit TExtractionElements(TXiClientServeur_* ATableXi);
    virtual ~TExtractionElements();
    TExtractionElements(const TExtractionElements&) = delete;
    TExtractionElements& operator=(const TExtractionElements&) = delete;

    // Nothing for a number that names no record.
    void ExtraireElementNumero(uint32_t ANumero, bool AExtrait);
    void ExtraireListeElements(const TCardinalDynArray& ANumeros, bool AExtrait);
    // Empties the extraction, then with AExtrait extracts every record in ascending order.
    void ExtraireTousLesElements(bool AExtrait);
    bool LElementNumeroEstExtrait(uint32_t ANumero) const { return FElementsExtraits.Contains(ANumero); }
    int32_t NombreElementsExtraits() const { return FElementsExtraits.Count(); }
    const TypeEnsembleCardinal& ListeElementsExtraits() const noexcept { return FElementsExtraits; }
    TXiClientServeur_* TableXi() const noexcept { return FTableXi; }

    // The whole block is read before the extraction changes: a damaged stream raises ("Erreur de
    // lecture du flux") and leaves it as it was.
    void Lire(IFormatter* AFormatter);
    void Ecrire(IFormatter* AFormatter) const;

protected:
    // For the kinds, which extract every record once their own fields are set.
    struct TSansRemplir {};
    TExtractionElements(TXiClientServeur_* ATableXi, TSansRemplir);

    // Adds or removes one record, when it exists; the kinds add their rules.
    virtual void ModifierExtraitElement(uint32_t ANumero, bool AExtrait);

    TypeEnsembleCardinal FElementsExtraits;
    TXiClientServeur_* FTableXi;
};

// The connected user's own booking requests: those a user made, that user being the connected
// user's copy. Any other request is never extracted.
class TExtractionMesDemandes : public TExtractionElements {
public:
    TExtractionMesDemandes(TXiDemandeReservation* AXiDemandes, uint32_t ANumeroCopieUtilisateurConnecte);

    uint32_t NumeroCopieUtilisateurConnecte() const noexcept { return FNumeroCopieUtilisateurConnecte; }

protected:
    void ModifierExtraitElement(uint32_t ANumero, bool AExtrait) override;

private:
    TXiDemandeReservation* FXiDemandes;
    uint32_t FNumeroCopieUtilisateurConnecte;
};

} // namespace zv
