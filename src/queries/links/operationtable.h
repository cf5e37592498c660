#pragma once
// What the caches read of a table event.

#include "records/database/publisherstd.h"
#include "records/database/xiclientserveur.h"

#include <span>

namespace zv {

// The operation of an event of ATable and its record: the number the path carries, else, for an
// event sent before a change or a deletion with the record's data, the record of that data's
// identifier (the table still holds the record as it was).
inline TypeOperation OperationEtNumeroTable(TXiClientServeur_& ATable, std::span<const QString> AEvenement,
                                            const void* AArg, uint32_t& ANumero) {
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, ANumero);
    if (ANumero == 0 && AArg &&
        (operation == TypeOperation::cNotifAvantModification || operation == TypeOperation::cNotifAvantSuppression)) {
        const uint32_t ident = ATable.IdentDeDonnees(AArg);
        ANumero = ident == 0 ? 0 : ATable.NumeroDepuisIdent(ident);
    }
    return operation;
}

} // namespace zv
