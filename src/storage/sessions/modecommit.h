#pragma once
// Whether the commands of a committed transaction are appended to the base file, and two utilities
// of the application that live beside it: letting the application handle its waiting events during
// a long treatment, and keeping a second copy of the program from starting under the same name.

#include <QtCore/QString>

#include <functional>

namespace zv {

// Whether the commands are held back: the commit mode registered under IModeCommit says so; with
// none registered nothing is held back.
bool EcritureCommandesSuspendue();

// Calls the before-hook when one is set, lets the application handle its waiting events, then the
// after-hook when one is set, also when handling them raised.
void TraiterMessagesApplication();
void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres);

// True when another copy of the program holds the name ANomSemaphore or, when it is empty, the
// file name of the application; that copy is asked to come to the front (the program's single
// instance guard, TInstanceUnique, whose front request the desktop fills: ANomClasse, the window
// class the other copy shows, is its business). False for the first copy, which keeps the name for
// the life of the process.
bool InstanceExisteDeja(const QString& ANomSemaphore, const QString& ANomClasse);

} // namespace zv
