#pragma once
// The transaction on an in-memory database: a table transaction on every table of the database,
// and its transactional singletons, opened together and ended together.
//
//     TTransactionBaseMemoire transaction(base);
//     ...                                // changes
//     transaction.Commit();              // or Rollback()
//
// A transaction destroyed without being ended is rolled back, so that no table stays in a
// transaction nobody will end.

#include "foundation/classe.h"
#include "records/basexi.h"

namespace zv {

class TTransactionBaseMemoire : public TObject {
    ZV_CLASSE(TTransactionBaseMemoire, TObject)
public:
    // Opens the transaction (TSetupBaseXi::DebuterTransactionXi).
    explicit TTransactionBaseMemoire(TBaseXi& ABaseXi);
    ~TTransactionBaseMemoire() override;
    TTransactionBaseMemoire(const TTransactionBaseMemoire&) = delete;
    TTransactionBaseMemoire& operator=(const TTransactionBaseMemoire&) = delete;

    // End the transaction; once ended, both do nothing.
    void Commit();
    void Rollback();
    bool EstTerminee() const noexcept { return FTransaction.EstVide(); }

private:
    TypeTransactionBaseXi FTransaction;
};

} // namespace zv
