#pragma once
// The days the screens show, always some of the base's working days. Stored as the day set's byte
// (bit d for day d) from 12.0; an older stream holds nothing.

#include "foundation/time/jours.h"

namespace zv {

class IFormatter;
struct TypeVersion;

class TParametresUtilisateurJours : public TJours {
    ZV_CLASSE(TParametresUtilisateurJours, TJours)
public:
    // AJoursOuvres: the base's working days, not owned; the days shown start empty.
    explicit TParametresUtilisateurJours(const TJoursOuvres* AJoursOuvres) : FJoursOuvres(AJoursOuvres) {}

    // Keeps the working days of AValeur; a set without any is refused and changes nothing.
    void SetValeur(TypeEnsembleJoursZV AValeur) override;

    // The days an older stream gives: kept as SetValeur keeps them, without marking a change.
    void SetValeurLue(TypeEnsembleJoursZV AValeur);

    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

    // A stored set without any working day gives the working days themselves.
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;

private:
    const TJoursOuvres* FJoursOuvres;
    bool FSontModifies = false;
};

} // namespace zv
