#pragma once
// Base of the parameter blocks of a base. A block registered with TBaseXi::AjouterParametres
// receives the database's publisher and tells its changes through it.

#include "foundation/core/classe.h"
#include "records/database/publisherstd.h"

#include <QtCore/QString>

namespace zv {

class TPublisherParametresBase;

class TParametresBase : public TObject {
    ZV_CLASSE(TParametresBase, TObject)
public:
    TParametresBase() = default;
    TParametresBase(const TParametresBase&) = delete;
    TParametresBase& operator=(const TParametresBase&) = delete;

    TPublisherParametresBase* GetPublisher() const noexcept { return FPublisher; }
    void SetPublisher(TPublisherParametresBase* APublisher) noexcept { FPublisher = APublisher; }

    // Tells the subscribers of this block's class that it changed (nothing while the block has no
    // publisher): the path "PARAMBASE", the class name, then the operation and the parameter name.
    void NotifierParametreBase(TypeOperation AOperation, void* AArg, const QString& ANomParametre = QString());

private:
    TPublisherParametresBase* FPublisher = nullptr; // the database's; not owned
};

} // namespace zv
