#include "model/backups/servicesauvegarde.h"

#include "model/base/basexizv.h"
#include "model/parameters/parametressauvegarde.h"
#include "records/transactions/infostransactionsupplementaire.h"
#include "records/transactions/transactionportee.h"

namespace zv {

TServiceSauvegarde::TServiceSauvegarde(TBaseXiZV* ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}

TParametresSauvegarde* TServiceSauvegarde::Parametres(bool AMonoposte) const {
    return AMonoposte ? FBaseXi->ParametresSauvegardeMonoposte : FBaseXi->ParametresSauvegarde;
}

void TServiceSauvegarde::ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) {
    if (TParametresSauvegarde* parametres = Parametres(AMonoposte))
        parametres->SetSauvegardeActive(ASauvegardeActive);
}

void TServiceSauvegarde::ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) {
    if (TParametresSauvegarde* parametres = Parametres(AMonoposte))
        parametres->SetFrequenceSauvegarde(AFrequenceSauvegarde);
}

void TServiceSauvegarde::ModifierRepertoireSauvegarde(bool AMonoposte, const QString& ARepertoireSauvegarde) {
    if (TParametresSauvegarde* parametres = Parametres(AMonoposte))
        parametres->SetRepertoireSauvegarde(ARepertoireSauvegarde);
}

void TServiceSauvegarde::ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) {
    if (TParametresSauvegarde* parametres = Parametres(AMonoposte))
        parametres->SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
}

void TServiceSauvegarde::ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) {
    if (TParametresSauvegarde* parametres = Parametres(AMonoposte))
        parametres->SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
}

void TServiceSauvegarde::ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                            const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                            TDateTime ADateDerniereSauvegarde) {
    if (!Parametres(AMonoposte))
        return;
    TTransactionPortee transaction(FBaseXi->DebuterTransaction(false));
    ModifierSauvegardeActive(AMonoposte, ASauvegardeActive);
    ModifierFrequenceSauvegarde(AMonoposte, AFrequenceSauvegarde);
    ModifierRepertoireSauvegarde(AMonoposte, ARepertoireSauvegarde);
    ModifierCompteurDerniereSauvegarde(AMonoposte, ACompteurDerniereSauvegarde);
    ModifierDateDerniereSauvegarde(AMonoposte, ADateDerniereSauvegarde);
    transaction.Valider();
}

void DeclarerServicesSauvegarde() {
    DeclarerServiceInvocable<IServiceArchivage, TRelaisServiceArchivage>();
    DeclarerServiceInvocable<IServiceSauvegarde, TRelaisServiceSauvegarde>();
}

} // namespace zv
