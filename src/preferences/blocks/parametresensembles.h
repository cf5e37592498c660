#pragma once
// Sets of Integers kept with the user's preferences of a base: the visible hours (place numbers of
// the day grid) and the visible sequences of the screens. Stored as the count then each value,
// ascending. The modified mark is set when a change gives another set and cleared by the owner.

#include "foundation/containers/ensemble.h"

#include <functional>

namespace zv {

class IFormatter;
class TParametresTemps;
struct TypeVersion;

class TParametresUtilisateurEnsembleInteger {
public:
    TParametresUtilisateurEnsembleInteger() = default;
    virtual ~TParametresUtilisateurEnsembleInteger() = default;
    TParametresUtilisateurEnsembleInteger(const TParametresUtilisateurEnsembleInteger&) = delete;
    TParametresUtilisateurEnsembleInteger& operator=(const TParametresUtilisateurEnsembleInteger&) = delete;

    // Sorted, duplicates dropped.
    virtual void Assign(const TIntegerDynArray& AValeurs);
    // Ascending.
    TIntegerDynArray Items() const { return FEnsemble.Items(); }
    bool Contains(int32_t AValeur) const { return FEnsemble.Contains(AValeur); }

    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

    // A damaged stream raises "Erreur de lecture du flux" and leaves the set as it was.
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;

protected:
    TypeEnsembleInteger FEnsemble;
    bool FSontModifies = false;
};

class TParametresUtilisateurEnsembleIntegerAvecNotif : public TParametresUtilisateurEnsembleInteger {
public:
    using TypeNotif = std::function<void(const TypeEnsembleInteger&)>;

    // ANotif may be empty.
    explicit TParametresUtilisateurEnsembleIntegerAvecNotif(TypeNotif ANotif = {}) : FNotif(std::move(ANotif)) {}

    // A set that differs is stored, then handed to the callback.
    void Assign(const TIntegerDynArray& AValeurs) override;

private:
    TypeNotif FNotif;
};

// Visible hours: place numbers of the day grid.
class TParametresUtilisateurHoraire : public TParametresUtilisateurEnsembleIntegerAvecNotif {
public:
    using TParametresUtilisateurEnsembleIntegerAvecNotif::TParametresUtilisateurEnsembleIntegerAvecNotif;

    // To the grid's places per hour from AAnciennesPlacesParHeure: each place v becomes
    // v * current / former (integer division), equal results merging. Nothing when they are equal
    // or the former is not positive; neither the mark nor the callback is touched.
    void ConvertirPlaceParheure(const TParametresTemps& ATemps, int32_t AAnciennesPlacesParHeure);
};

// Visible sequences: hour numbers of the day.
class TParametresUtilisateurSequence : public TParametresUtilisateurEnsembleIntegerAvecNotif {
public:
    using TParametresUtilisateurEnsembleIntegerAvecNotif::TParametresUtilisateurEnsembleIntegerAvecNotif;

    // Keeps the sequences below the grid's hours per day; neither the mark nor the callback is
    // touched.
    void ConvertirPlaceParheure(const TParametresTemps& ATemps);
};

} // namespace zv
