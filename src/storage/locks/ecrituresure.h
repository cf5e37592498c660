#pragma once
// Writing a base file so that a crash, a power cut or a kill at any moment leaves it whole.
//
// A save never writes over the base: it writes a temporary file in the same folder, pushes it to
// the disk (fsync), locks it in the base's open mode, renames it over the base and pushes the
// folder to the disk. Whatever happens, the name holds the former file or the new one, and since
// the new file is locked before it takes the name, no other process ever finds the base unlocked.
// An append (the commands of a commit) reaches the disk (fdatasync) before it returns; a failed
// append is cut off again so the file ends where it did.

#include "storage/locks/verrououverture.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <functional>

namespace zv {

enum class TypeEtapeEcritureSure : uint8_t { Ecriture, Synchronisation, Verrouillage, Renommage, SynchronisationDossier };

struct TOptionsEcritureSure {
    // Bytes given to one write call.
    int64_t TailleMorceau = int64_t(1) << 20;
    // Told after each step (after every write call for Ecriture); tests stop the process there.
    std::function<void(TypeEtapeEcritureSure)> Observateur;
};

// Replaces the file AChemin (created when missing) by AContenu as told above. On success AVerrou
// holds AMode on the new file and its former lock is dropped; on failure AChemin and AVerrou are as
// they were, the temporary file is gone and AErreur tells what failed.
bool RemplacerFichierSurement(const QString& AChemin, QByteArrayView AContenu, TypeModeOuvertureFichier AMode,
                              TVerrouOuverture& AVerrou, QString& AErreur, const TOptionsEcritureSure& AOptions = {});

// Appends AOctets at the end of the file open for writing on ADescripteur and returns once they are
// on the disk. On failure the file is cut back to its former size and AErreur tells what failed.
// The first cTeteAjoutDifferee bytes are written last, after the rest is on the disk, so that a
// crash in between leaves them zero (see LongueurSansCommandeTronquee).
inline constexpr qsizetype cTeteAjoutDifferee = 7;
bool AjouterDurablement(int ADescripteur, QByteArrayView AOctets, QString& AErreur,
                        const TOptionsEcritureSure& AOptions = {});

// Removes the temporary files that saves of AChemin interrupted by a crash left beside it: only
// regular files of this process's own pattern for that name, owned by the user. Call it while
// holding AChemin in a mode that writes, so no other save of it can be under way. Answers the
// number removed.
int SupprimerTemporairesAbandonnes(const QString& AChemin);

// Pushes the folder holding AChemin to the disk, so a rename or a creation in it survives a crash.
bool SynchroniserDossierDe(const QString& AChemin);

// Files readable by their owner and group only (copies, backups, archives) are written whole in a
// private folder beside their place, made from this pattern (a hidden name, for QTemporaryDir),
// then published: AProvisoire gets the rights 0640 and the name ANom in one rename, and the folder
// is pushed to the disk. False when the rights or the rename fail (ANom is then as it was).
QString ModeleDossierPrive(const QString& ANom);
bool PublierFichierPrive(const QString& AProvisoire, const QString& ANom);

} // namespace zv
