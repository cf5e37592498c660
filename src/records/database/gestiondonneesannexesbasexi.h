#pragma once
// The annex-data manager of an in-memory database: a call made while the database works in a
// simulation carries "SIMULATION", and the serving side runs each call in a transaction of its
// own, a simulation one for "SIMULATION", committed when the call succeeds and rolled back
// otherwise. A simulation asks to be undone: it is always rolled back.

#include "records/database/gestiondonneesannexes.h"

namespace zv {

class TBaseXi;

class TGestionDonneesAnnexesBaseXi : public TGestionDonneesAnnexes {
    ZV_CLASSE(TGestionDonneesAnnexesBaseXi, TGestionDonneesAnnexes)
public:
    explicit TGestionDonneesAnnexesBaseXi(bool ALibererAZero = false) : TGestionDonneesAnnexes(ALibererAZero) {}
    // ABaseXi outlives the manager.
    TGestionDonneesAnnexesBaseXi(TBaseXi* ABaseXi, bool ALibererAZero)
        : TGestionDonneesAnnexes(ALibererAZero), FBaseXi(ABaseXi) {}

    // The ten bytes "SIMULATION" while the database runs a simulation transaction; none
    // otherwise, and none without a database (a manager rebuilt from a peer's reply has none
    // until its receiver gives it one).
    QByteArray GetDonneesAnnexes() override;
    // Empty bytes: an ordinary transaction; "SIMULATION": a simulation transaction; anything else
    // raises "Le serveur a reçu des données dans un format inconnu" and opens nothing. Without a
    // database nothing is opened.
    Ref<IInterface> DebuterAppel(const QByteArray& ADonneesAnnexes) override;
    // Commits the transaction after a successful call that is not a simulation; rolls it back
    // otherwise.
    void TerminerAppel(IInterface* AHandle, bool ASucces) override;

    TBaseXi* GetBaseXi() const noexcept { return FBaseXi; }
    void SetBaseXi(TBaseXi* ABaseXi) noexcept { FBaseXi = ABaseXi; }

    static const QByteArray& DonneesSimulation();

private:
    TBaseXi* FBaseXi = nullptr; // not owned; does not travel
};

} // namespace zv
