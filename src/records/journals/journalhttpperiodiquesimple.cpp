#include "records/journals/journalhttpperiodiquesimple.h"

#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/log/lignejournal.h"

namespace zv {

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(const QString& ANom, const QString& ANomFichierModele,
                                                           bool AParJour, bool ADatee, bool ANoterActivation,
                                                           int32_t ATailleMaxMo, bool AIndicateurAdministration)
    : TCustomJournal(ANom, ANomFichierModele, false, ATailleMaxMo, AIndicateurAdministration), FDatee(ADatee),
      FNoterActivation(ANoterActivation), FParJour(AParJour) {
    FIndentation = 0;
}

void TJournalHttpPeriodiqueSimple::Ecrire(const QString& ATexte) {
    try {
        const QString ligne = FDatee ? Format(QStringLiteral("%s : %s%s"), {HorodatageJournal(), GetIndentationTexte(), ATexte})
                                     : Format(QStringLiteral("%s%s"), {GetIndentationTexte(), ATexte});
        EcrireLigneBrute(ligne);
    } catch (...) {
    }
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
    const bool avant = FActif;
    TCustomJournal::SetActif(AActif);
    if (FNoterActivation && FActif != avant)
        Ecrire(FActif ? QStringLiteral("Trace activée") : QStringLiteral("Trace désactivée"));
}

QString TJournalHttpPeriodiqueSimple::GetTypeContenu() {
    return QStringLiteral("text/plain");
}

QString TJournalHttpPeriodiqueSimple::GetNomFichierCourant() {
    return NomFichierPourDate(Now());
}

QString TJournalHttpPeriodiqueSimple::NomFichierPourDate(TDateTime ADate) {
    return NomFichierComplet(
        FormatDateTime(FParJour ? QStringLiteral("yyyy-mm-dd") : QStringLiteral("yyyy-mm"), ADate, FormatSettings()));
}

} // namespace zv
