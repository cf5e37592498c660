#pragma once
// Whether the commands of a committed transaction are appended to the base file, and two utilities
// of the application that live beside it: letting the application handle its waiting events during
// a long treatment, and keeping a second copy of the program from starting under the same name.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <functional>

namespace zv {

class IModeCommit : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3B7E0C52-8D14-4A96-B2F1-6C0A9E57D3B8}");
    virtual bool EcritureCommandesSuspendue() = 0;
};

// The application's mode: commands are always appended.
class TModeCommitApplication : public TImplemente<TObjetInterfacable, IModeCommit> {
    ZV_CLASSE(TModeCommitApplication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TModeCommitApplication() : TImplemente(true) {}
    bool EcritureCommandesSuspendue() override { return false; }
};

// Whether the commands are held back: the mode registered under IModeCommit says so; none
// registered holds nothing back.
bool EcritureCommandesSuspendue();

// Calls the before-hook when one is set, lets the application handle its waiting events, then the
// after-hook when one is set, also when handling them raised.
void TraiterMessagesApplication();
void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres);

// True when another copy of the program holds the name: "Global\" and ANomSemaphore, or, when it is
// empty, the file name of the application. That copy is asked to come forward (AActivation, which
// the first copy gave, restores and raises its main window). False for the first copy, which keeps
// the name for the life of the process. ANomClasse names the window class the other copy shows;
// here the first copy's activation stands for it.
bool InstanceExisteDeja(const QString& ANomSemaphore, const QString& ANomClasse,
                        std::function<void()> AActivation = {});

} // namespace zv
