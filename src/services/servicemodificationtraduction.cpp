#include "services/servicemodificationtraduction.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/documents/modificationstraduction.h"
#include "model/parameters/parametresbase.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/transactions/transactionportee.h"
#include "services/exceptionsservices.h"

namespace zv {

void TServiceModificationTraduction::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceModificationTraduction>().get(), CTypesDeClientServiceZV);
}

void TServiceModificationTraduction::Notifier() {
    if (!FInvocateurs)
        return;
    Ref<INotifieurModificationTraduction> appel;
    FInvocateurs->GetInvocateur<INotifieurModificationTraduction>()->GetInvocateur(appel);
    if (appel)
        appel->ApresModificationsTraduction();
}

void TServiceModificationTraduction::ModifierAvecRemplacement(bool AAvecRemplacement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    FBaseXiZV->ParametresModificationTraduction->SetAvecRemplacement(AAvecRemplacement);
    Notifier();
}

void TServiceModificationTraduction::ModifierOuAjouterTraductions(std::span<const QString> AValeursDefauts,
                                                                  std::span<const QString> AValeursModifiees) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    if (AValeursDefauts.size() != AValeursModifiees.size())
        throw EArgumentInvalide(QStringLiteral("Les textes et leurs remplacements ne vont pas par paires"));
    TXiModificationTraduction& table = *FBaseXiZV->XiModificationTraduction;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    for (size_t i = 0; i < AValeursDefauts.size(); ++i) {
        const QString& defaut = AValeursDefauts[i];
        const QString& modifiee = AValeursModifiees[i];
        const uint32_t numero = table.TraductionDeValeur(defaut);
        if (numero == 0) {
            if (modifiee.isEmpty())
                continue;
            TypeModificationTraduction traduction;
            table.InitialiserArticle(traduction);
            traduction.ValeurDefaut = defaut;
            traduction.ValeurModifiee = modifiee;
            table.Ajouter(traduction);
        } else if (modifiee.isEmpty()) {
            table.Supprimer(numero);
        } else {
            TypeModificationTraduction traduction = table.ArticleExistant(numero);
            traduction.ValeurModifiee = modifiee;
            table.ModifierArticle(numero, traduction);
        }
    }
    Notifier();
    transaction->Valider();
}

} // namespace zv
