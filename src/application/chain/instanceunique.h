#pragma once
// One copy per workstation. An instance name ("Zorvane 12") is a lock file in the maker's
// machine-wide folder of lock files, held for the life of the process (the system frees it when
// its holder ends, even by a crash), and a local socket beside it on which the holder listens: a
// second start of the same name finds the lock taken and asks, through the socket, the running
// copy to come to the front. This is the program's only single-instance mechanism.
//
//     if (TInstanceUnique::InstanceExisteDeja(QStringLiteral("Zorvane 12")))
//         ... refuse to start ...
//
// On the user-interface thread; the requests are served by its event loop.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

#include <functional>

namespace zv {

class TInstanceUnique : public TClasseFinalisable {
public:
    // False when no process holds ANom: this process holds it from then on (a second call for a
    // name it holds answers false again). True when another process holds it, or its lock file
    // cannot be opened; the holder is then asked to come to the front. A "Global\" at the head of
    // the name is dropped; "/" and "\" in it become "_".
    static bool InstanceExisteDeja(const QString& ANom);
    // Whether this process holds ANom.
    static bool EstDetenue(const QString& ANom);
    // What the holder does when a second start asks it to come to the front (the desktop brings
    // its main window forward). Called on the user-interface thread with the instance name.
    static void DefinirDemandePremierPlan(std::function<void(const QString& ANom)> ADemande);
    // The folder of the lock files, the machine's by default (tests give their own).
    static void DefinirDossierVerrous(const QString& ADossier);
    // Lets every name go.
    static void Finaliser();
};

} // namespace zv
