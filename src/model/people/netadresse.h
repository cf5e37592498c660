#pragma once
// The stored postal address and mobile number that several stored records share, and the
// conversion of a stored address to the in-memory one and back: its place, country and province
// are stored by identifier.

#include "foundation/errors/erreur.h"
#include "foundation/types/typeinfo.h"
#include "model/people/adresse.h"

#include <QtCore/QString>

namespace zv {

class TXiClientServeur_;
class TXiLieu;
class TXiPays;
class TXiProvince;

struct TypeNetTelephonePortable {
    QString Indicatif;
    QString Numero;
};
ZV_ARTICLE(TypeNetTelephonePortable, ZV_CHAMP(Indicatif), ZV_CHAMP(Numero))

struct TypeNetAdresse {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;
    uint32_t IdentProvince = 0;
};
ZV_ARTICLE(TypeNetAdresse, ZV_CHAMP(Adresse1), ZV_CHAMP(Adresse2), ZV_CHAMP(Adresse3), ZV_CHAMP(Adresse4),
           ZV_CHAMP(CodePostal), ZV_CHAMP(IdentLieu), ZV_CHAMP(IdentPays), ZV_CHAMP(IdentProvince))

// The tables an address refers to.
struct TAdresseNetHelper {
    TXiLieu* FXiLieu = nullptr;
    TXiPays* FXiPays = nullptr;
    TXiProvince* FXiProvince = nullptr;

    // The five texts copied, the three references translated (an unknown identifier gives 0). A
    // failure goes to AErreur under the name of ATableCourante; earlier errors stay.
    void NetAdresseToAdresse(const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur, TypeAdresse& AAdresse,
                             const TypeNetAdresse& AAdresseNet) const;
    // The reverse; a number without record is reported.
    void AdresseToNetAdresse(const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur,
                             TypeNetAdresse& AAdresseNet, const TypeAdresse& AAdresse) const;
};

} // namespace zv
