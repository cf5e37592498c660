#pragma once
// The demonstration option list ("Test") of the option form: one option of every kind, two of
// them in nested sub-trees.

#include "application/options/optionswrapper.h"

#include "foundation/time/datetime.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };
ZV_ENUMERATION_NOMS(TypeEnumPourTest, Un, Deux, Trois, Quatre, Cinq, Six, Sept)

struct TypeTestOptionsParametrables {
    bool NotreBool = false;
    int32_t NotreInt = 3;
    struct {
        QString MaChaine = QStringLiteral("Yep");
        TypeEnumPourTest MonEnum = TypeEnumPourTest::Deux;
        TEnsemble<0, 55> MesSemaines; // 7 bytes, without type information of its elements
        uint32_t UnCardinal = 1500;
        int64_t UnInt64 = 99999999999;
        TExtended UnExtended = 3.14159265358979323846L;
    } MesOptions;
    struct {
        TEnsemble<TypeEnumPourTest::Un, TypeEnumPourTest::Sept> TonSetOfType{TypeEnumPourTest::Un,
                                                                             TypeEnumPourTest::Quatre};
        TEnsemble<0, 31> TonSetOfNonType; // 4 bytes
        TDateTime UneDate = EncodeDate(2001, 11, 5);
    } TesOptions;

    TypeTestOptionsParametrables();
};

// The record's constant values.
const TypeTestOptionsParametrables& TestOptionsParametrablesConstantes();
// The process's record, bound by the list.
TypeTestOptionsParametrables& TestOptionsParametrables();

class TOptionsWrapperTest : public TOptionsWrapper {
    ZV_CLASSE(TOptionsWrapperTest, TOptionsWrapper)
public:
    TOptionsWrapperTest();

    void BindOptions(TypeModeLiaison AMode) override;
};

} // namespace zv
