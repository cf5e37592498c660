#pragma once
// Single files.

#include "foundation/core/classefinalisable.h"
#include "foundation/time/datetime.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TFile : public TClasseNonInstanciable {
public:
    static bool Delete(const QString& APath);
    // A file (not a folder) exists there.
    static bool Exists(const QString& APath);
    // The creation time, in local time, of the first entry (file or folder) matching APath, whose
    // name part may hold the wildcards "*" and "?" ("*.*" matches every name); 0 when none
    // matches. A file system that keeps no creation time gives the last write time.
    static TDateTime CreationTime(const QString& APath);
    // The same for the last write time.
    static TDateTime LastWriteTime(const QString& APath);
    // The size in bytes of the first entry matching APath (0 for a folder); 0 when none matches.
    static int64_t GetSize(const QString& APath);
    // A size for display: "512o.", "1,50 Ko", "10,0 Mo" (the locale's decimal separator).
    static QString TailleEnChaine(int64_t ATaille);
    // APath unchanged when it has a folder part; otherwise the current folder followed by it.
    static QString ExpandName(const QString& APath);
    // Sets the file's creation time, read as local time, leaving its other times alone. False when
    // that cannot be done: the file cannot be opened for writing, or its file system does not let
    // a creation time be set (which is the case of Linux file systems).
    static bool ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation);
    // Whether a file can really be created in the folder: one named after a new GUID in its braced
    // form is created there, closed and deleted; any failure gives false.
    static bool DroitReelDEcrireDansRepertoire(const QString& APathRep);
    // A new unique file name in APathRep (the temporary folder when empty) made of the first three
    // characters of APrefixe, random characters and ".tmp"; the empty file of that name is created
    // (readable by the user only). With an extension, the file is deleted and the name is returned
    // with its extension replaced by AExtension (".xml"), chosen so that no file has that name
    // either. Empty when no file could be created.
    static QString NomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension);
};

} // namespace zv
