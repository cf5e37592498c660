#pragma once
// The files that lie beside a base file D/N.zvn: the companion folder D/N with its "UTILISATEURS"
// sub-folder of per-user files, and the companion files D/N plus one of the companion extensions.
// They travel with the base when it is copied or moved.

#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"

#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

class EInOutError : public Exception {
    ZV_EXCEPTION(EInOutError, Exception)
public:
    using Exception::Exception;
};

// ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg", ".sauv", ".~zvn", in this order.
const QStringList& ExtensionsFichiersAnnexes();

// The companion folder of a file: its folder, then its file name without extension, blanks trimmed.
QString DossierAnnexe(const QString& ANomFichier);

// A per-user file of the base ANomFichierBase: "<D/N>/UTILISATEURS/kk_iiiiiiii_vv.<extension>"
// (kind, user number and variant in lower-case hexadecimal). When the older name without the variant
// ("kk_iiiiiiii.<extension>") exists, it is moved to this one first; a failed move is ignored.
QString NomFichierUtilisateurBase(const QString& ANomFichierBase, uint32_t AGenre, uint32_t ANumero,
                                  uint32_t AVariante, const QString& AExtension);

// The files that travel with a base: ANomBase itself when AAvecFichierBase, then, with
// AAvecDossierUtilisateurs, every file (not folder) of its "UTILISATEURS" folder.
QStringList ListeFichiersAnnexes(const QString& ANomBase, bool AAvecFichierBase, bool AAvecDossierUtilisateurs);

// What a copy of the base ANomBase or its save under another name carries to the new name: the
// files of its "UTILISATEURS" folder, without those of the companion extensions.
QStringList FichiersAnnexesTransportes(const QString& ANomBase);

// The absolute path with links, "." and ".." resolved; a part that does not exist yet is appended
// to its deepest existing folder resolved.
QString CheminCanonique(const QString& AChemin);
// Both name the same file: their canonical paths are equal, letter case counting.
bool MemeChemin(const QString& AChemin1, const QString& AChemin2);

// ANom with the first occurrence of the companion folder of AAncienNom replaced by that of ANouveauNom.
QString NomAnnexeDestination(const QString& ANom, const QString& AAncienNom, const QString& ANouveauNom);

// Copies every existing file of AListe to its destination (NomAnnexeDestination), creating the
// folders and replacing what is there; a file whose destination is itself is skipped. A failed copy
// raises EInOutError "Erreur de copie du fichier %s en %s".
void CopierListeFichiersAnnexes(const QString& AAncienNom, const QString& ANouveauNom, const QStringList& AListe);

class TCompresseurZip;
class TFichierNetBase;

// Adds a base to a zip archive: with AFichier, the base file read from its open file under its
// name (false when it does not exist or is not open), then every file of AListe. True only when
// every addition succeeded; a failure raised on the way becomes EExceptionNet with its message.
bool ArchiverFichiersAnnexes(TCompresseurZip& AArchiveur, const QStringList& AListe, TFichierNetBase* AFichier);

// Copies a base and its companion files: with AFichier, the base file first (an existing
// destination must open for writing), by name when ACopieParNom and the file exists, otherwise
// from AFichier's open file; then every file of AListe as CopierListeFichiersAnnexes. False, with
// AErreur ("Impossible de copier le fichier %s en %s" for the base file), on the first failure.
bool CopierFichiersAnnexes(const QString& AAncienNom, const QString& ANouveauNom, Ref<IErreur>& AErreur,
                           bool ACopieParNom, const QStringList& AListe, TFichierNetBase* AFichier);

// Moves the base AAncienNom and every file of its user folder to ANouveauNom (the base file takes
// the new name's extension), across volumes when needed, replacing what is there. Without
// ADeplacer the files are copied instead. A failure stops and becomes AErreur: "Erreur de renommage
// du fichier %s en %s" for a move.
bool DeplacerFichiersAnnexes(const QString& AAncienNom, const QString& ANouveauNom, Ref<IErreur>& AErreur,
                             bool ADeplacer);

} // namespace zv
