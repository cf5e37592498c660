#pragma once
// The postal address of a person or a resource (a student, a guardian, a teacher, a room) and a
// mobile telephone: the place, country and province are record numbers of the reference lists.

#include "foundation/types/typeinfo.h"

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

struct TypeTelephonePortable {
    QString Indicatif;
    QString Numero;
};
ZV_ARTICLE(TypeTelephonePortable, ZV_CHAMP(Indicatif), ZV_CHAMP(Numero))

} // namespace zv
