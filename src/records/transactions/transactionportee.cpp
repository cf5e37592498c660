#include "records/transactions/transactionportee.h"

#include "records/tables/customxi.h"
#include "records/transactions/infostransactionsupplementaire.h"
#include "records/transactions/objettransactionnel.h"

#include <exception>

namespace zv {

TTransactionPortee::TTransactionPortee(TCustomXi& AXi)
    : FObjet(&AXi), FFin([](void* AObjet, bool AValider) {
          auto* xi = static_cast<TCustomXi*>(AObjet);
          if (AValider)
              xi->ValiderTransaction();
          else
              xi->AnnulerTransaction();
      }),
      FExceptionsEnCours(std::uncaught_exceptions()) {
    AXi.DebuterTransaction();
}

TTransactionPortee::TTransactionPortee(TObjetTransactionnel& AObjet)
    : FObjet(&AObjet), FFin([](void* AObjet, bool AValider) {
          auto* objet = static_cast<TObjetTransactionnel*>(AObjet);
          if (AValider)
              objet->Commit();
          else
              objet->Rollback();
      }),
      FExceptionsEnCours(std::uncaught_exceptions()) {
    AObjet.DebuterTransaction();
}

TTransactionPortee::TTransactionPortee(Ref<ITransactionBase> ATransaction)
    : FObjet(ATransaction.get()), FFin([](void* AObjet, bool AValider) {
          auto* transaction = static_cast<ITransactionBase*>(AObjet);
          if (AValider)
              transaction->Valider();
          else
              transaction->Annuler();
      }),
      FTransactionBase(std::move(ATransaction)), FExceptionsEnCours(std::uncaught_exceptions()) {}

TTransactionPortee::~TTransactionPortee() noexcept(false) {
    if (!FObjet)
        return;
    if (std::uncaught_exceptions() == FExceptionsEnCours) {
        Annuler();
        return;
    }
    try {
        Annuler();
    } catch (...) {
        // The exception leaving the scope goes on.
    }
}

void TTransactionPortee::Detacher() noexcept {
    FObjet = nullptr;
    FTransactionBase = nullptr;
}

void TTransactionPortee::Terminer(bool AValider) {
    void* objet = std::exchange(FObjet, nullptr);
    if (!objet)
        return;
    const Ref<ITransactionBase> garde = std::move(FTransactionBase);
    FFin(objet, AValider);
}

} // namespace zv
