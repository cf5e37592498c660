#pragma once
// Base classes of the query objects (TRequetesXi) and display-query objects (TRequetesVisu) of an
// in-memory database. The database creates them in its declaration steps, owns them and frees them
// before its tables.

#include "foundation/core/objetinterfacable.h"

namespace zv {

class TRequetesXi : public TObjetInterfacable {
    ZV_CLASSE(TRequetesXi, TObjetInterfacable)
public:
    TRequetesXi() : TObjetInterfacable(false) {}
};

class TRequetesVisu : public TRequetesXi {
    ZV_CLASSE(TRequetesVisu, TRequetesXi)
public:
    TRequetesVisu() = default;
};

} // namespace zv
