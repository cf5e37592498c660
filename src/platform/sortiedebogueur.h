#pragma once
// The debugger's output: short messages a developer follows while the program runs. They go to
// Qt's message handler as debug messages, or to the receiver set here (tests set one).

#include <QtCore/QString>

#include <functional>

namespace zv {

using TRecepteurDebogueur = std::function<void(const QString& AMessage)>;

// An empty receiver restores Qt's message handler.
void DefinirRecepteurDebogueur(TRecepteurDebogueur ARecepteur);
void EnvoyerSortieDebogueur(const QString& AMessage);

} // namespace zv
