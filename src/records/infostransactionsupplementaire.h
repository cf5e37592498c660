#pragma once
// What another component hangs on a transaction of a base to be told how it ended, and the
// transaction interfaces shared with the base-file layer.

#include "foundation/interface.h"
#include "foundation/classe.h"

#include <QtCore/QString>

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

// A transaction on the in-memory database.
class ITransactionBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{74971933-46B2-426F-8A67-2ADF27A9B759}");
};

class ITransactionNetBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4EFC033F-B288-4A2A-9452-AB8150493605}");
};

// The transaction provider given to the database.
class IBaseTrans : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
};

class INetBaseTrans : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
};

} // namespace zv
