#pragma once
// Paths at the program's boundaries. Inside the program a path is native ("/" separators). A path
// written by the program's Windows versions in a file (backslashes, a drive letter, a server
// share) is converted where it is read, and a path that comes from a file or from the user is
// resolved inside the folder it belongs to, never outside it.

#include <QtCore/QString>

namespace zv {

// Backslashes become "/"; nothing else changes ("Photos\2024\a.jpg" gives "Photos/2024/a.jpg").
QString CheminWindowsVersNatif(const QString& AChemin);

// Whether AChemin, in the Windows or the native form, names a place by itself: a drive ("C:",
// "C:\x", even "C:x"), a server share or device ("\\srv\share", "\\?\C:\x"), or a leading separator.
bool EstCheminAbsolu(const QString& AChemin);

// Resolves AChemin (Windows or native form, relative to ADossier) inside ADossier: "." and ".."
// are resolved, and the result must be ADossier itself or lie below it, also once the symbolic
// links of the part of it that exists are followed (a dangling link counting as where it points,
// since creating through it creates there). False, with AResultat emptied, for an empty path, an
// absolute one (EstCheminAbsolu), a null character, a loop of links, or one that leaves ADossier.
bool ResoudreDansDossier(const QString& ADossier, const QString& AChemin, QString& AResultat);

// Whether AChemin is ADossier or lies below it; both are compared once cleaned ("." and ".."
// resolved), without following links.
bool EstDansDossier(const QString& ADossier, const QString& AChemin);

} // namespace zv
