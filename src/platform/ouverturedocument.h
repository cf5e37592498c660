#pragma once
// Opening a document with the program the desktop associates with it (the shell's "OPEN" verb).
// Tests set an opener that records the request instead.

#include <QtCore/QString>

#include <functional>

namespace zv {

using TOuvreurDocument = std::function<bool(const QString& AChemin)>;

// An empty opener restores the desktop's.
void DefinirOuvreurDocument(TOuvreurDocument AOuvreur);

// Starts the desktop's program for the file without waiting for it; false when it cannot start.
bool OuvrirDocument(const QString& AChemin);

} // namespace zv
