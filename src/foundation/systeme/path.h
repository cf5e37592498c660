#pragma once
// Paths: joining and expanding them, and the folders the program starts from.
//
// Paths are native ("/" separators); a path written by a Windows version of the program is
// converted where it is read (platform/chemins.h). TPath, TFile and TDirectory report failure
// through their results and never raise.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

namespace zv {

class TPath : public TClasseNonInstanciable {
public:
    // AFileName when ADirectory is empty or AFileName is absolute; otherwise ADirectory, with a
    // separator added when it has none at its end, followed by AFileName. With AExpand the result
    // is then made absolute against the current folder, "." and ".." resolved.
    static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand);
    // AFileName unchanged: the system takes paths of any length, so no prefix is ever needed.
    static QString AjouterExtendedPrefix(const QString& AFileName);
    // A file or a folder exists there.
    static bool Exists(const QString& APath);
    // APath with each %NAME% of a variable of the environment replaced by its value, read from left
    // to right; %NAME% of an unknown variable (or "%%") is left as it is.
    static QString SubstituerVariablesDEnvironnement(const QString& APath);
};

// APath with a separator at its end (unchanged when empty).
QString IncludeTrailingPathDelimiter(const QString& APath);

// The user's temporary folder, with its trailing separator.
QString RepertoireTemporaire();
// The folder of the program's file, with its trailing separator (the code is linked into the
// program, so both answers are the same folder). A folder ending with "/Win32/" or "/Win64/"
// (compared without case) is cut before that suffix and the folder part of what remains is taken:
// a program in /proj/Debug/Win32/ gives /proj/.
QString RepertoireModule(bool AProgrammePrincipal);

} // namespace zv
