#include "storage/transactionbasememoire.h"

namespace zv {

TTransactionBaseMemoire::TTransactionBaseMemoire(TBaseXi& ABaseXi) {
    TSetupBaseXi::DebuterTransactionXi(ABaseXi, FTransaction);
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
    try {
        FTransaction.Rollback();
    } catch (...) {
        // Nothing may leave a destructor; what could not be rolled back is forgotten.
    }
    FTransaction.Clear();
}

void TTransactionBaseMemoire::Commit() {
    FTransaction.Commit();
}

void TTransactionBaseMemoire::Rollback() {
    FTransaction.Rollback();
}

} // namespace zv
