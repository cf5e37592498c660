#pragma once
// What another component hangs on a transaction of a base to be told how it ended, and the
// transaction interfaces shared with the base-file layer.

#include "foundation/core/classe.h"
#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

enum TypeEvenementTransaction { evtTransactionDebut, evtTransactionCommit, evtTransactionRollback };

class TInfosTransactionSupplementaire : public TObject {
    ZV_CLASSE(TInfosTransactionSupplementaire, TObject)
public:
    TInfosTransactionSupplementaire() = default;
    explicit TInfosTransactionSupplementaire(const QString& ANom) : FNom(ANom) {}
    TInfosTransactionSupplementaire(const TInfosTransactionSupplementaire&) = delete;
    TInfosTransactionSupplementaire& operator=(const TInfosTransactionSupplementaire&) = delete;

    // The transaction was cancelled: undo what the owner changed under it. AEtaitSimulation: it
    // was a simulation.
    virtual void Rollback(bool AEtaitSimulation) = 0;
    // The transaction was validated.
    virtual void Commit() {}

    QString FNom;
};

// A transaction on the in-memory database, as TBaseXi::DebuterTransaction returns it. Ended once,
// by Valider or Annuler; transactions nest, the innermost ended first.
class ITransactionBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{74971933-46B2-426F-8A67-2ADF27A9B759}");
    // 0 for an outermost transaction, the enclosing one's + 1 otherwise.
    virtual int32_t GetNiveau() = 0;
    // Rolls back what changed under the transaction and ends it.
    virtual void Annuler() = 0;
    // Commits and ends the transaction.
    virtual void Valider() = 0;
    // Hangs information on the transaction, told how it ends; the transaction owns it.
    virtual void AjouterInfos(std::span<TInfosTransactionSupplementaire* const> AInfos) = 0;
    // The first information of that name, or none.
    virtual TInfosTransactionSupplementaire* GetInfos(const QString& ANom) = 0;
    // The enclosing transaction, or none.
    virtual Ref<ITransactionBase> GetParent() = 0;
    virtual bool EstSimulation() = 0;
};

class ITransactionNetBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4EFC033F-B288-4A2A-9452-AB8150493605}");
};

// The transaction provider given to the database.
class IBaseTrans : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
    // Opens a transaction, nested in the current one if any; a simulation when ASimulation.
    virtual Ref<ITransactionBase> DebuterTransaction(bool ASimulation) = 0;
    // The innermost open transaction, or none.
    virtual Ref<ITransactionBase> GetTransactionCourante() = 0;
    virtual void SetTransactionCourante(ITransactionBase* ATransaction) = 0;
    // Whether the open transaction is a simulation.
    virtual bool EstEnSimulation() = 0;
};

class INetBaseTrans : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
};

} // namespace zv
