#pragma once
// Whether the commands of a committed transaction are appended to the base file, and two utilities
// of the application that live beside it: letting the application handle its waiting events during
// a long treatment, and keeping a second copy of the program from starting under the same name.

#include <QtCore/QString>

#include <functional>

namespace zv {

// Whether the commands are held back: the application's commit mode says so through the test it
// installs; with none installed nothing is held back.
bool EcritureCommandesSuspendue();
void DefinirModeCommit(std::function<bool()> AEcritureCommandesSuspendue);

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
