#include "model/backups/servicesauvegarde.h"

#include "model/base/basexizv.h"
#include "model/parameters/parametressauvegarde.h"
#include "records/transactions/infostransactionsupplementaire.h"
#include "records/transactions/transactionportee.h"

namespace zv {

TServiceSauvegarde::TServiceSauvegarde(TBaseXiZV* ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}

void TServiceSauvegarde::ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                            const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                            TDateTime ADateDerniereSauvegarde) {
    TParametresSauvegarde* parametres =
        AMonoposte ? FBaseXi->ParametresSauvegardeMonoposte : FBaseXi->ParametresSauvegarde;
    if (!parametres)
        return;
    TTransactionPortee transaction(FBaseXi->DebuterTransaction(false));
    parametres->SetSauvegardeActive(ASauvegardeActive);
    parametres->SetFrequenceSauvegarde(AFrequenceSauvegarde);
    parametres->SetRepertoireSauvegarde(ARepertoireSauvegarde);
    parametres->SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
    parametres->SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
    transaction.Valider();
}

} // namespace zv
