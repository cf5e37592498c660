#pragma once
// The questions of the file steps that need an answer from the user: the save question before a
// close and the offer of a newer recovery copy. The object behind IIHMGestionFichier gives them
// (the desktop with its dialogs, the tests with scripted answers); a file-handling side without
// them answers Yes to the question and declines the recovery copy.

#include "foundation/core/interface.h"
#include "foundation/time/datetime.h"
#include "storage/displayed/interfacesbaseaffichee.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// The buttons of the recovery dialog: "&Oui", "&Non" (or closing it) and "Virer &backup".
enum class TypeChoixRecuperation : uint8_t { Oui, Non, VirerBackup };

class IDialoguesGestionFichier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8E3C5A19-72D4-4B06-A1F9-C5B2073E64D8}");
    // A confirmation with the buttons Yes, No and Cancel.
    virtual TypeReponseQuestion Confirmer(const QString& AQuestion) = 0;
    // "Récupération de base": the base's file name without its folder and the last-write times of
    // the base file and of its recovery copy.
    virtual TypeChoixRecuperation ChoisirRecuperation(const QString& ANomBase, TDateTime ADateBase,
                                                      TDateTime ADateRecuperation) = 0;
};

} // namespace zv
