#pragma once
// The recovery copy of an open base: every period (15 minutes for the program) while the base
// holds unsaved changes, a whole copy of it is written beside its file under the extension
// ".~zvn". The copy goes when the base is written, when the task starts again and when the base
// object is destroyed (a normal close); after a crash it stays, and the next opening offers it.
//
// The displayed-base manager creates one task per opened ".zvn" base and keeps it with the
// database, which frees it after the base:
//
//     auto* tache = CreerObjet<TTacheBackupNetBase>(&base, true, 15);
//     baseXi.AjouterObjet(tache, true);
//
// The task starts at the end of the next read of the base (evt_FinLectureBase), or of a save
// under another name. A copy is written only while the option BackupAutoActif is on.
//
// A copy is readable and writable by its owner, readable by the group, and by nobody else: it is
// written in a private folder beside the base and takes its name in one rename, so it never
// shows half written nor readable by others.

#include "application/chain/tachesauvegarde.h"

namespace zv {

class TNetBase;
enum class TypeEvenementNetBase : uint8_t;

class TTacheBackupNetBase : public TImplemente<TTacheSauvegarde, ISauvegardable> {
    ZV_CLASSE(TTacheBackupNetBase, TTacheSauvegarde)
public:
    // ABase: not owned; the task forgets it when it is destroyed. Inactive until an event of the
    // base starts it; Debut is APeriodeMinutes from now.
    TTacheBackupNetBase(TNetBase* ABase, bool AActiverApresLecture, int32_t APeriodeMinutes);
    ~TTacheBackupNetBase() override;

    // True: for a ".zvn" base only (case ignored), the period starts again from now and the
    // previous copy is deleted. False: the previous copy is deleted.
    void SetActive(bool AActive) override;
    // The base is loaded and neither read, written nor in a transaction; the task is active and
    // not suspended.
    bool PeutSauvegarder() override;
    // A message box titled "TTacheSauvegarde.TraiterErreurSauvegarde", unless the program runs
    // as a system service.
    void TraiterErreurSauvegarde(IErreur* AErreur) override;

    // ISauvegardable: writes the copy when the base's work session holds changes; never returns
    // an error, and an exception is written to the event journals.
    void SignalerEchec(const QString&) override {}
    void Sauvegarder(Ref<IErreur>& AErreur) override;

    TNetBase* Base() const noexcept { return FBase; }
    // The copy written last, empty when none is known.
    const QString& NomFichierRecuperation() const noexcept { return FNomFichierRecuperation; }
    bool ActiverApresLecture() const noexcept { return FActiverApresLecture; }
    // The name of the recovery copy of the base file ANomFichier.
    static QString NomCopieSecours(const QString& ANomFichier);

private:
    void SurEvenementBase(TypeEvenementNetBase AEvenement);
    // Deletes the copy written last and, when given and another, ANouveau.
    void SupprimerCopiePrecedente(const QString& ANouveau = QString());
    void EcrireCopie(const QString& ANom);

    TNetBase* FBase;
    QString FNomFichierRecuperation;
    bool FActiverApresLecture;
    int32_t FAbonnement = 0;
};

} // namespace zv
