#pragma once
// The folders the program asks the system for: Windows special folders by their CSIDL number,
// mapped to the user's folders as QStandardPaths gives them, the temporary folder and the folder
// of the running program.

#include <QtCore/QString>

namespace zv {

// The CSIDL numbers that have a folder here.
constexpr int CSIDL_DESKTOP = 0x0000;
constexpr int CSIDL_PROGRAMS = 0x0002;
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_MYMUSIC = 0x000D;
constexpr int CSIDL_MYVIDEO = 0x000E;
constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int CSIDL_FONTS = 0x0014;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_INTERNET_CACHE = 0x0020;
constexpr int CSIDL_MYPICTURES = 0x0027;
constexpr int CSIDL_PROFILE = 0x0028;

// The folder standing for the special folder ACsidl, without trailing separator: the desktop,
// documents, music, videos, pictures, fonts, the menu of applications and the home folder as
// their names say; CSIDL_APPDATA is the user's configuration folder, CSIDL_LOCAL_APPDATA the
// user's data folder, CSIDL_INTERNET_CACHE the user's cache folder. Empty for any other number
// (machine-wide and Windows folders have no counterpart here).
QString CheminDossierSpecial(int ACsidl);

// The user's temporary folder, without trailing separator.
QString DossierTemporaire();
// A temporary folder of the user's own, without trailing separator: TMPDIR when set, otherwise
// "zorvane-tmp" in the user's cache folder, created when missing and kept owner-only (0700).
// Never a name of its own in the shared temporary folder, which another user could take first.
QString DossierTemporairePrive();

// The folder of the running program's file, links resolved, without trailing separator; empty
// when the system does not tell it.
QString DossierExecutable();
// The running program's file, links resolved; empty when the system does not tell it.
QString FichierExecutable();

} // namespace zv
