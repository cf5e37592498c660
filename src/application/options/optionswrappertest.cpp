#include "application/options/optionswrappertest.h"

namespace zv {

TypeTestOptionsParametrables::TypeTestOptionsParametrables() {
    for (int semaine = 1; semaine <= 52; ++semaine)
        MesOptions.MesSemaines.Inclure(semaine);
    for (int element : {1, 2, 3, 8, 9})
        TesOptions.TonSetOfNonType.Inclure(element);
}

const TypeTestOptionsParametrables& TestOptionsParametrablesConstantes() {
    static const TypeTestOptionsParametrables constantes;
    return constantes;
}

TypeTestOptionsParametrables& TestOptionsParametrables() {
    static TypeTestOptionsParametrables options;
    return options;
}

TOptionsWrapperTest::TOptionsWrapperTest() {
    FNomOptions = QStringLiteral("Test");
}

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
    TypeTestOptionsParametrables& o = TestOptionsParametrables();
    const TypeTestOptionsParametrables& d = TestOptionsParametrablesConstantes();
    Bind(QStringLiteral("NotreBool"), o.NotreBool, AMode, QStringLiteral("ce que fait ce booleen"), d.NotreBool);
    Bind(QStringLiteral("NotreInt"), o.NotreInt, AMode, QStringLiteral("une valeur entière"), d.NotreInt);
    AddSubTree(QStringLiteral("MesOptions"));
    Bind(QStringLiteral("MesOptions.MaChaine"), o.MesOptions.MaChaine, AMode, QStringLiteral("chaine pour test"),
         d.MesOptions.MaChaine);
    BindEnum(QStringLiteral("MesOptions.MonEnum"), o.MesOptions.MonEnum, AMode, QStringLiteral("enum pour test"),
             d.MesOptions.MonEnum);
    BindSet(QStringLiteral("MesOptions.MesSemaines"), &o.MesOptions.MesSemaines, AMode,
            int(sizeof(o.MesOptions.MesSemaines)), QStringLiteral("des semaines"), &d.MesOptions.MesSemaines);
    Bind(QStringLiteral("MesOptions.UnCardinal"), o.MesOptions.UnCardinal, AMode, QStringLiteral("un cardinal"),
         d.MesOptions.UnCardinal);
    Bind(QStringLiteral("MesOptions.UnInt64"), o.MesOptions.UnInt64, AMode, QStringLiteral("un Int64"),
         d.MesOptions.UnInt64);
    Bind(QStringLiteral("MesOptions.UnExtended"), o.MesOptions.UnExtended, AMode, QStringLiteral("un Extended"),
         d.MesOptions.UnExtended);
    AddSubTree(QStringLiteral("TesOptions"));
    BindSet(QStringLiteral("TesOptions.TonSetOfType"), o.TesOptions.TonSetOfType, AMode, QStringLiteral("set of typé"),
            d.TesOptions.TonSetOfType);
    BindSet(QStringLiteral("TesOptions.TonSetOfNonType"), &o.TesOptions.TonSetOfNonType, AMode,
            int(sizeof(o.TesOptions.TonSetOfNonType)), QStringLiteral("set of non typé"),
            &d.TesOptions.TonSetOfNonType);
    Bind(QStringLiteral("TesOptions.UneDate"), o.TesOptions.UneDate, AMode, QStringLiteral("une date"),
         d.TesOptions.UneDate);
}

} // namespace zv
