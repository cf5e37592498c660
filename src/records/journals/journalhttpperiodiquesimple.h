#pragma once
// The periodic journal: one file per day ("yyyy-mm-dd") or per month ("yyyy-mm") in the journal's
// folder, each line "<stamp> : <indentation><text>" (or without the stamp), the stamp being the
// local time "dd/mm/yyyy hh:nn:ss:zzz". It may note "Trace activée" and "Trace désactivée" when
// it is switched on and off.

#include "foundation/time/datetime.h"
#include "records/journals/customjournal.h"

namespace zv {

class TJournalHttpPeriodiqueSimple : public TCustomJournal {
    ZV_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)
public:
    // Made switched off.
    TJournalHttpPeriodiqueSimple(const QString& ANom, const QString& ANomFichierModele, bool AParJour, bool ADatee,
                                 bool ANoterActivation, int32_t ATailleMaxMo, bool AIndicateurAdministration);

    // Any failure loses the line silently.
    void Ecrire(const QString& ATexte) override;
    // The note of switching off is written although the journal is then off.
    void SetActif(bool AActif) override;
    QString GetTypeContenu() override;
    // The file of the current day or month.
    QString GetNomFichierCourant() override;

    QString NomFichierPourDate(TDateTime ADate);

protected:
    bool FDatee;
    bool FNoterActivation;
    bool FParJour;
};

} // namespace zv
