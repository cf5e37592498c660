#pragma once
// Serialisers of values given by address, and the registry that answers, for a type, the
// serialiser of its values. In mode mSerialise a serialiser writes the value with the formatter,
// in mode mDeserialise it reads into it; it answers the formatter's result. A record type declares
// its own serialiser with ZV_ARTICLE and a declarer class:
//
//     class TSerializerDomaine : public TSerializerDecl {
//     public:
//         static int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
//                                          IFormatterTypesSimples* AFormateur);
//         static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
//     };
//     ZV_ARTICLE(TypeDomaine, ZV_CHAMP(FSemaines), ZV_CHAMP(FEmpty), DefaultSerializer<TSerializerDomaine>())

#include "foundation/core/infosglobales.h"
#include "foundation/types/typeinfo.h"

#include <concepts>
#include <cstdint>

namespace zv {

class TBaseSerialiseur : public TClasseNonInstanciable {
public:
    // EcrireBooleen / LireBooleen of a bool.
    static int32_t SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireCaractere / LireCaractere of a char16_t.
    static int32_t SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireEntier / LireEntier of an int32_t.
    static int32_t SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireWord / LireWord of a uint16_t.
    static int32_t SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireNaturel / LireNaturel of a uint32_t.
    static int32_t SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireReel / LireReel of a double.
    static int32_t SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireDateHeure / LireDateHeure of a TDateTime.
    static int32_t SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // EcrireChaine / LireChaine of a QString.
    static int32_t SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    // A counted 8-bit string of up to 255 characters (a length byte, then 255 bytes), written as
    // text with EcrireChaine; a longer text read is cut to 255 characters.
    static int32_t SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);

    // The other widths, each with its own formatter operation: EcrireShortInt, EcrireSmallInt,
    // EcrireByte (also for an AnsiChar), EcrireSingle, EcrireExtended.
    static int32_t SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    static int32_t SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    static int32_t SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    static int32_t SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    static int32_t SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
};

// Base of the classes through which a type declares its serialiser; each defines
//     static constexpr TSerialiseur_ GetSerialiseur();
class TSerializerDecl : public TBaseSerialiseur {};

// The serialiser of the declarer class D, for ZV_ARTICLE.
template <std::derived_from<TSerializerDecl> D>
constexpr TSerialiseur_ DefaultSerializer() {
    return D::GetSerialiseur();
}

// The serialiser of a type: the one it declares, else a pre-registered one (Cardinal, TDateTime,
// Boolean, Integer, Double, Word, Char, string), else one by its kind of type.
class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs> {
public:
    static TSerialiseur_ CalculerInfo(const TTypeInfo* AInfos, int ASize);
    static void InfosPredefinies(TDictionnaire& ADictionnaire);
};

} // namespace zv
