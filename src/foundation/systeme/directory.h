#pragma once
// Folders.
//
// Masks follow the Windows versions of the program: "*" and "?" as wildcards, "*.*" for every
// name, case ignored. Entries are taken in name order. Symbolic links to folders are never
// entered: a tree is walked, copied or deleted only where it really lies.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

class IProgression;

class TDirectory : public TClasseNonInstanciable {
public:
    // False for an empty path; creates the folder and every missing parent; true when the folder
    // then exists.
    static bool CreateDirectory(const QString& APath);
    // Copies the tree APath into APathDest: each file into APathDest under its name, APathDest
    // being created when needed, an existing destination file being left as it is (that is no
    // failure); each sub-folder whose name does not begin with a dot into the sub-folder of the
    // same name of APathDest, with the same rules. With AAvecRecopieDesRepertoireVide, the
    // destination of every such sub-folder is created even when nothing is copied into it.
    // AProgression, when given, advances by one step after each file. Answers what could not be
    // copied, as source paths: files whose copy failed (a folder in the way, a broken link...),
    // and folders that could not be read (APath included) or are links to folders.
    static QStringList CopyDirectory(const QString& APath, const QString& APathDest,
                                     bool AAvecRecopieDesRepertoireVide, IProgression* AProgression);
    // Deletes what matches AFiltre in APath (given without trailing separator): a sub-folder with
    // Delete(..., true), a file or a link with TFile::Delete. The first failure stops the work and
    // gives false; otherwise true, also when nothing matched. A link is removed itself, never
    // what it points to; APath itself being a link gives false.
    static bool DeleteContent(const QString& APath, const QString& AFiltre);
    // With ARecursive, DeleteContent(APath, "*.*") first; then removes the folder itself. True only
    // when the folder was removed (and, recursively, its content too). A link to a folder is not
    // a folder: false.
    static bool Delete(const QString& APath, bool ARecursive);
    // A folder exists there.
    static bool Exists(const QString& APath);
    // The names (without folder) of the entries of APath matching AMasque: every file, and every
    // sub-folder too unless AUniquementLesFichiers.
    static QStringList GetFiles(const QString& APath, const QString& AMasque, bool AUniquementLesFichiers);
    // The full paths of the files named ANameFile (case included) in APath and its sub-folders.
    // Each folder's entries are taken in name order: a sub-folder is searched where it comes; the
    // file, once found, ends the search of its folder.
    static QStringList SearchFile(const QString& APath, const QString& ANameFile);
    // The number of files (not folders) in APath.
    static int32_t FilesCount(const QString& APath);
    // The number of files of APath matching AFiltre; with AvecSousRepertoire, plus the count, with
    // the same filter, of each sub-folder that matches AFiltre and whose name does not begin with
    // a dot.
    static int32_t AllFilesCount(const QString& APath, const QString& AFiltre, bool AvecSousRepertoire);
    // The folder standing for the Windows special folder ACSIDL_Folder (platform/dossierssysteme.h);
    // empty when there is none.
    static QString SpecialFolder(int ACSIDL_Folder);
};

// Shares the folder APath with the program's group instead of the machine's users: group
// read-write-enter rights on the folder and on everything below it, none for other users
// (platform/droitsgroupe.h). Without AForcer, a folder already shared that way is left alone.
// Answers 0 on success or the system's error code.
uint32_t DonnerControleTotalAuxUtilisateurs(const QString& APath, bool AForcer);

} // namespace zv
