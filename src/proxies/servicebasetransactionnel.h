#pragma once
// A service of a base: made on the base's proxies with its database, it runs its changes in
// transactions of that database.

#include "proxies/serviceinvocable.h"

#include <memory>

namespace zv {

class TBaseXi;
class TCustomXi;
class TTransactionPortee;

class TServiceBaseTransactionnel : public TServiceInvocable {
    ZV_CLASSE(TServiceBaseTransactionnel, TServiceInvocable)
public:
    TServiceBaseTransactionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABaseXi)
        : TServiceInvocable(AListe), FBaseXi(ABaseXi) {}

    TBaseXi* BaseXi() const noexcept { return FBaseXi; }

protected:
    // A transaction of the database (never a simulation), cancelled at the end of its scope unless
    // validated; a database without transaction provider gives a transaction of ATable.
    std::unique_ptr<TTransactionPortee> DebuterTransaction(TCustomXi& ATable);

    TBaseXi* FBaseXi; // not owned
};

} // namespace zv
