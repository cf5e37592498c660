#pragma once
// Hooks: objects attached to one table that the table asks before each change (they may refuse a
// creation, a modification or a deletion) and tells after it, and that follow the table's
// transactions with an undo state of their own. Sorted indexes and record-number sets are hooks.
//
// The record data passed (AData, AAncien, ANouveau) are records of the table's type: the caller's
// buffer for new contents, the table's own record for current contents. A registered hook is
// owned by its table, which frees it when it is destroyed.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace zv {

class TCustomXi;

class THookXi : public TObjetInterfacable {
    ZV_CLASSE(THookXi, TObjetInterfacable)
public:
    // Does not register the hook (TCustomXi::AjouterHook does).
    explicit THookXi(TCustomXi* AXi) : TObjetInterfacable(false), FXi(AXi) {}

    // ANumero is the number the record is about to receive.
    virtual bool AvantAjout(uint32_t ANumero, const void* AData);
    virtual void ApresAjout(uint32_t ANumero);
    virtual bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau);
    virtual void ApresModification(uint32_t ANumero);
    virtual bool AvantSuppression(uint32_t ANumero, const void* AData);
    virtual void ApresSuppression(uint32_t ANumero);
    // Before the table removes every record.
    virtual void Vider();
    // The hook's undo state for a transaction starting on the table (none is fine); the table
    // hands it back to AnnulerTransaction or ValiderTransaction, then frees it.
    virtual std::unique_ptr<TObject> DebuterTransaction() = 0;
    virtual void AnnulerTransaction(TObject* AEtat) = 0;
    virtual void ValiderTransaction(TObject* AEtat) = 0;

    // Names the hook in messages (a refused creation...).
    virtual QString ToString() const;

    TCustomXi* Xi() const noexcept { return FXi; }

protected:
    TCustomXi* FXi;
};

} // namespace zv
