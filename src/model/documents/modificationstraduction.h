#pragma once
// The texts of the user interface that the establishment replaces by its own wording.

#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

struct TypeModificationTraduction {
    uint32_t Ident = 0;
    QString ValeurDefaut;
    QString ValeurModifiee;
};
ZV_ARTICLE(TypeModificationTraduction, ZV_CHAMP(Ident), ZV_CHAMP(ValeurDefaut), ZV_CHAMP(ValeurModifiee))

class TXiModificationTraduction : public TXiClientServeur<TypeModificationTraduction> {
    ZV_CLASSE(TXiModificationTraduction, TXiClientServeur<TypeModificationTraduction>)
public:
    TXiModificationTraduction() : FIndexValeurDefaut(CreerIndex(true, {QStringLiteral("ValeurDefaut")})) {}

    // The change of that default text; 0 when none.
    uint32_t TraductionDeValeur(const QString& AValeurDefaut) const {
        return NumeroDeCle(FIndexValeurDefaut, &TypeModificationTraduction::ValeurDefaut, AValeurDefaut);
    }

private:
    TIndexComparaison_* FIndexValeurDefaut;
};

} // namespace zv
