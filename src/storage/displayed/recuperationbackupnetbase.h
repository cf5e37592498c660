#pragma once
// The offer, when a base is opened in a mode that writes, of its recovery copy ".~zvn" when that
// copy is newer than the base file (a crash left it). The user chooses through the file-handling
// side's dialogs (IDialoguesGestionFichier): take it, keep the base, or delete the copy.

#include "foundation/core/objetinterfacable.h"
#include "storage/displayed/interfacesbaseaffichee.h"
#include "storage/fileset/fichiernetbaseverrouille.h"

namespace zv {

class IGestionRecuperationBackupNetBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A296FA68-0362-4E5A-8A70-C18530068136}");
    // True, with the recovery file's name, when the user takes it.
    virtual bool ProposerRecuperation(const QString& ANomFichier, QString& ANomFichierRecuperation) = 0;
};

class TRecuperationBackupNetBase
    : public TImplemente<TObjetInterfacable, IGestionRecuperationBackupNetBase, IGestionRecuperation> {
    ZV_CLASSE(TRecuperationBackupNetBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AIHM: the file-handling side whose dialogs ask the user; none, or one without dialogs,
    // never offers.
    explicit TRecuperationBackupNetBase(IIHMGestionFichier* AIHM);

    // Only for an existing ".zvn" file (case ignored) whose recovery copy exists and was written
    // after it; a time that cannot be read means no offer. "Virer backup" deletes the copy.
    bool ProposerRecuperation(const QString& ANomFichier, QString& ANomFichierRecuperation) override;
    // IGestionRecuperation of the file set: the recovery file's name becomes the abandon's text.
    bool UtiliserRecuperation(const QString& ANomFichier, QString& ATexte) override {
        return ProposerRecuperation(ANomFichier, ATexte);
    }

private:
    Ref<IIHMGestionFichier> FIHM;
};

} // namespace zv
