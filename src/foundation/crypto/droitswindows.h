#pragma once
// Access rights given to a private key's container, from a security descriptor written as SDDL
// text ("O:BAG:SYD:(A;;GA;;;SY)(A;;GR;;;NS)", "D:NO_ACCESS_CONTROL").
//
// On this platform a key container is a file, and its rights are the file's permissions: read and
// write for its owner, read for the owner's group (the program's group) when the descriptor grants
// access to anyone besides the owner, the system and the administrators (who are served by the
// owner and by root), and never anything for others. A descriptor that grants everyone, or that
// has no access list ("D:NO_ACCESS_CONTROL"), opens the container to the program's group only:
// a private key is never readable by every user of the machine.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TDroitsWindows : public TObjetInterfacable {
    ZV_CLASSE(TDroitsWindows, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    // A text that is not a security descriptor raises an Exception "Le descripteur de sécurité
    // n'a pas pu être créé [0x%0:.8x] : %1:s" (EINVAL and the system's text).
    TDroitsWindows(const QString& ADescripteur, bool ALibererAZero);

    // The file permissions, as mode bits: 0600 or 0640.
    uint32_t Permissions() const { return FPermissions; }
    // Sets the file's permissions; answers false, errno set, when the system refuses.
    bool Appliquer(const QString& AChemin) const;

private:
    uint32_t FPermissions = 0600;
};

} // namespace zv
