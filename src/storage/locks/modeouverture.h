#pragma once
// The lists of open modes that an opening tries in order; the modes are the network file's.

#include "storage/units/fichierreseau.h"

#include <QtCore/QList>

namespace zv {

using TModeOuvertureFichierDynArray = QList<TypeModeOuvertureFichier>;

} // namespace zv
