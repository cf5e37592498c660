#include "proxies/servicebasetransactionnel.h"

#include "records/database/basexi.h"
#include "records/transactions/transactionportee.h"

namespace zv {

std::unique_ptr<TTransactionPortee> TServiceBaseTransactionnel::DebuterTransaction(TCustomXi& ATable) {
    if (FBaseXi && FBaseXi->BaseTrans())
        return std::make_unique<TTransactionPortee>(FBaseXi->DebuterTransaction(false));
    return std::make_unique<TTransactionPortee>(ATable);
}

} // namespace zv
