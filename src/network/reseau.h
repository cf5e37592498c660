#pragma once
// The machine's names on the network.

#include <QtCore/QString>

namespace zv {

// The machine's host name followed by "." and its domain when the resolver knows one (the
// canonical name of the host name when it extends it); the bare host name otherwise. Raises
// "Impossible d'accéder aux paramètres réseau (0x%.8x) : %s" when the host name cannot be read.
QString NomDnsCompletPoste();

} // namespace zv
