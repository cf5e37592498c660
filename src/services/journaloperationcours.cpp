#include "services/journaloperationcours.h"

#include "queries/courses/derniereoperationcours.h"
#include "records/database/basexi.h"

namespace zv {

TJournalisationOperationCours* JournalisationOperationCoursDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TJournalisationOperationCours>() : nullptr;
}

void JournaliserOperationCours(TBaseXi* ABase, TypeOperationUtilisateur AOperation, bool AFlag, uint32_t ANumeroCours) {
    if (TJournalisationOperationCours* journal = JournalisationOperationCoursDeBase(ABase))
        journal->JournaliserOperation(AOperation, AFlag, ANumeroCours);
}

void JournaliserTexteOperationCours(TBaseXi* ABase, const QString& ATexte, bool AFlag, uint32_t ANumeroCours) {
    if (TJournalisationOperationCours* journal = JournalisationOperationCoursDeBase(ABase))
        journal->JournaliserTexte(ATexte, AFlag, ANumeroCours);
}

QString TexteSuccesSuppression() {
    return QStringLiteral("Succès de la suppression");
}

QString TexteEchecSuppression() {
    return QStringLiteral("Echec de la suppression");
}

} // namespace zv
