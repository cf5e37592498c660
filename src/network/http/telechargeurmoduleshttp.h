#pragma once
// The HTTP client behind the refresh of resource modules: the translation layer asks the
// dictionary of extensions for ITelechargeurModules and gets this one once the program has
// registered it.

#include "application/translation/telechargeurmodules.h"
#include "foundation/core/objetinterfacable.h"

namespace zv {

class TTelechargeurModulesHttp : public TImplemente<TObjetInterfacable, ITelechargeurModules> {
    ZV_CLASSE(TTelechargeurModulesHttp, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTelechargeurModulesHttp() : TImplemente(true) {}

    // A synchronous GET on the program's session. A transfer that fails (no server, time-out)
    // answers False; an address that does not split raises EExceptionWinhttp 12005.
    bool Get(const QString& AUrl, int32_t& AStatut, QByteArray& ACorps) override;
};

// Registers a TTelechargeurModulesHttp under ITelechargeurModules, unless one is registered.
void RecenserTelechargeurModulesHttp();

} // namespace zv
