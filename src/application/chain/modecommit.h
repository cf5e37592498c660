#pragma once
// The commit mode of the application: whether committed transactions may append their commands to
// the base file now. The application registers the default one at launch when no other is.

#include "foundation/core/objetinterfacable.h"

namespace zv {

class IModeCommit : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C2A4CDFF-6EAF-4F3E-8672-8705148982D7}");
    virtual bool EcritureCommandesSuspendue() = 0;
};

// Commands are always appended.
class TModeCommitApplication : public TImplemente<TObjetInterfacable, IModeCommit> {
    ZV_CLASSE(TModeCommitApplication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TModeCommitApplication() : TImplemente(true) {}
    bool EcritureCommandesSuspendue() override { return false; }
};

} // namespace zv
