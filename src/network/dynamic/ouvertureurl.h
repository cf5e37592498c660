#pragma once
// Opening an address received from a web service in the user's default browser. Only http and
// https addresses are opened: a service's answer must never start a program or open a file.

#include <QtCore/QString>

#include <functional>

namespace zv {

// True when the address was handed to the browser.
bool OuvrirUrlRecue(const QString& AUrl);

// How addresses are opened (the desktop's opener by default); tests and the graphical layer put
// theirs.
using TOuvreurUrl = std::function<bool(const QString& AUrl)>;
void DefinirOuvreurUrl(TOuvreurUrl AOuvreur);

} // namespace zv
