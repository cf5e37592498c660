#pragma once
// The address of a person (a student, a guardian) and the mobile telephone (TypeTelephonePortable,
// declared with the resources' teachers): the place, country and province are record numbers of
// the reference lists.

#include "foundation/types/typeinfo.h"
#include "model/resources/ressources.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TypeAdresse {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t Ville = 0;          // TXiLieu
    uint32_t NumeroPays = 0;     // TXiPays
    uint32_t NumeroProvince = 0; // TXiProvince
};
ZV_ARTICLE(TypeAdresse, ZV_CHAMP(Adresse1), ZV_CHAMP(Adresse2), ZV_CHAMP(Adresse3), ZV_CHAMP(Adresse4),
           ZV_CHAMP(CodePostal), ZV_CHAMP(Ville), ZV_CHAMP(NumeroPays), ZV_CHAMP(NumeroProvince))

} // namespace zv
