#include "model/resources/servicesressource.h"

#include "records/transactions/transactionportee.h"

namespace zv {

void DeclarerServiceRessource() { DeclarerServiceInvocable<IServiceRessource, TRelaisServiceRessource>(); }

void ModifierLibelleLongRessource(TXiRessource* AXi, uint32_t ANumero, const QString& ALibelleLong) {
    TypeRessource ressource = AXi->ArticleExistant(ANumero);
    ressource.LibelleLong = ALibelleLong;
    TTransactionPortee transaction(*AXi);
    AXi->ModifierArticle(ANumero, ressource);
    transaction.Valider();
}

} // namespace zv
