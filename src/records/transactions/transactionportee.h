#pragma once
// TTransactionPortee: a transaction that is cancelled when it leaves its scope unless it was
// validated, in place of a block that catches, cancels and rethrows:
//
//     TTransactionPortee transaction(xi);   // xi.DebuterTransaction()
//     ...changes that may raise...
//     transaction.Valider();                // otherwise cancelled at the end of the scope
//
// It opens a table transaction (TCustomXi) or a transactional singleton's
// (TObjetTransactionnel), or takes over a database transaction already opened
// (TBaseXi::DebuterTransaction). It is ended once: Valider, Annuler or the end of the scope.
// A cancellation that raises while an exception is already leaving the scope is dropped, so the
// first exception goes on; otherwise it raises from the destructor.

#include "foundation/core/interface.h"

namespace zv {

class TCustomXi;
class TObjetTransactionnel;
class ITransactionBase;

class TTransactionPortee {
public:
    explicit TTransactionPortee(TCustomXi& AXi);
    explicit TTransactionPortee(TObjetTransactionnel& AObjet);
    explicit TTransactionPortee(Ref<ITransactionBase> ATransaction);
    ~TTransactionPortee() noexcept(false);
    TTransactionPortee(const TTransactionPortee&) = delete;
    TTransactionPortee& operator=(const TTransactionPortee&) = delete;

    void Valider() { Terminer(true); }
    void Annuler() { Terminer(false); }
    // Leaves the transaction open, for the caller to end it later.
    void Detacher() noexcept;
    bool EstEnCours() const noexcept { return FObjet != nullptr; }

private:
    using TypeFin = void (*)(void* AObjet, bool AValider);
    void Terminer(bool AValider);

    void* FObjet;
    TypeFin FFin;
    Ref<ITransactionBase> FTransactionBase; // keeps a database transaction alive until it ends
    int FExceptionsEnCours;
};

} // namespace zv
