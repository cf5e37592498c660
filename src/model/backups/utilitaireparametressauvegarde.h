#pragma once
// The choice list of the backup frequencies, as the settings page shows it: item 0 "Toutes les
// heures" (24 backups a day) to item 5 "Toutes les 24 heures" (1), or "1 min" to "24 min" when
// the option sauvegardeserveur.enminutes is on.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QStringList>

namespace zv {

class TUtilitaireParametresSauvegarde : public TClasseNonInstanciable {
public:
    static QStringList Libelles();
    // An index outside 0..5 gives 0.
    static int32_t ConvertirItemIndexEnFrequenceSauvegarde(int32_t AIndex);
    // A frequency outside the list gives 0, as 24 does.
    static int32_t ConvertirFrequenceSauvegardeEnItemIndex(int32_t AFrequence);
};

} // namespace zv
