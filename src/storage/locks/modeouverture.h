#pragma once
// The open modes of a base file and the lists of them that an opening tries in order.

#include "foundation/types/typeinfo.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

enum class TypeModeOuvertureFichier : uint8_t {
    GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive
};
ZV_ENUMERATION(TypeModeOuvertureFichier, GOF_Aucun, GOF_LectureSeuleExclusive)

using TModeOuvertureFichierDynArray = QList<TypeModeOuvertureFichier>;

} // namespace zv
