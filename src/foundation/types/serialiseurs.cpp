#include "foundation/types/serialiseurs.h"

#include "foundation/text/ansi.h"
#include "foundation/time/datetime.h"
#include "foundation/serialisation/serialisation.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace {

// Calls the write or the read operation of the formatter on the value of type T at AContenu.
template <class T>
int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur,
                   int32_t (IFormatterTypesSimples::*AEcrire)(T), int32_t (IFormatterTypesSimples::*ALire)(T&)) {
    T& valeur = *static_cast<T*>(AContenu);
    return AMode == TypeModeSerialisation::mSerialise ? (AFormateur->*AEcrire)(valeur) : (AFormateur->*ALire)(valeur);
}

constexpr int CapaciteShortString = 255;

} // namespace

int32_t TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<bool>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireBooleen,
                            &IFormatterTypesSimples::LireBooleen);
}

int32_t TBaseSerialiseur::SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<char16_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireCaractere,
                                &IFormatterTypesSimples::LireCaractere);
}

int32_t TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<int32_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireEntier,
                               &IFormatterTypesSimples::LireEntier);
}

int32_t TBaseSerialiseur::SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<uint16_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireWord,
                                &IFormatterTypesSimples::LireWord);
}

int32_t TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<uint32_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireNaturel,
                                &IFormatterTypesSimples::LireNaturel);
}

int32_t TBaseSerialiseur::SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<double>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireReel,
                              &IFormatterTypesSimples::LireReel);
}

int32_t TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<double>(AMode, &static_cast<TDateTime*>(AContenu)->Valeur, AFormateur,
                              &IFormatterTypesSimples::EcrireDateHeure, &IFormatterTypesSimples::LireDateHeure);
}

int32_t TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    auto& valeur = *static_cast<QString*>(AContenu);
    return AMode == TypeModeSerialisation::mSerialise ? AFormateur->EcrireChaine(valeur) : AFormateur->LireChaine(valeur);
}

int32_t TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                               IFormatterTypesSimples* AFormateur) {
    auto* octets = static_cast<char*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        return AFormateur->EcrireChaine(AnsiVersTexte(octets + 1, uint8_t(octets[0])));
    QString texte;
    const int32_t resultat = AFormateur->LireChaine(texte);
    if (resultat >= 0) {
        const QByteArray ansi = TexteVersAnsi(texte).left(CapaciteShortString);
        octets[0] = char(uint8_t(ansi.size()));
        std::memcpy(octets + 1, ansi.constData(), size_t(ansi.size()));
        std::memset(octets + 1 + ansi.size(), 0, size_t(CapaciteShortString - ansi.size()));
    }
    return resultat;
}

int32_t TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<int8_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireShortInt,
                              &IFormatterTypesSimples::LireShortInt);
}

int32_t TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<int16_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireSmallInt,
                               &IFormatterTypesSimples::LireSmallInt);
}

int32_t TBaseSerialiseur::SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<uint8_t>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireByte,
                               &IFormatterTypesSimples::LireByte);
}

int32_t TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<float>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireSingle,
                             &IFormatterTypesSimples::LireSingle);
}

int32_t TBaseSerialiseur::SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur) {
    return Serialiser<TExtended>(AMode, AContenu, AFormateur, &IFormatterTypesSimples::EcrireExtended,
                                 &IFormatterTypesSimples::LireExtended);
}

void TInfosGlobalesSerialiseurs::InfosPredefinies(TDictionnaire& ADictionnaire) {
    ADictionnaire.insert(TypeInfo<uint32_t>(), &TBaseSerialiseur::SerialiserCardinal);
    ADictionnaire.insert(TypeInfo<TDateTime>(), &TBaseSerialiseur::SerialiserTDateTime);
    ADictionnaire.insert(TypeInfo<bool>(), &TBaseSerialiseur::SerialiserBool);
    ADictionnaire.insert(TypeInfo<int32_t>(), &TBaseSerialiseur::SerialiserInteger);
    ADictionnaire.insert(TypeInfo<double>(), &TBaseSerialiseur::SerialiserReal);
    ADictionnaire.insert(TypeInfo<uint16_t>(), &TBaseSerialiseur::SerialiserWord);
    ADictionnaire.insert(TypeInfo<char16_t>(), &TBaseSerialiseur::SerialiserChar);
    ADictionnaire.insert(TypeInfo<QString>(), &TBaseSerialiseur::SerialiserString);
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* AInfos, int ASize) {
    if (AInfos->FSerialiseur)
        return AInfos->FSerialiseur;
    switch (AInfos->FKind) {
    case TTypeKind::tkInteger: {
        // Each integer with its own width and sign.
        const bool signe = EstOrdinalSigne(AInfos->FOrdType);
        switch (ASize) {
        case 1:
            return signe ? &TBaseSerialiseur::SerialiserShortInt : &TBaseSerialiseur::SerialiserByte;
        case 2:
            return signe ? &TBaseSerialiseur::SerialiserSmallInt : &TBaseSerialiseur::SerialiserWord;
        case 4:
            return signe ? &TBaseSerialiseur::SerialiserInteger : &TBaseSerialiseur::SerialiserCardinal;
        default:
            return nullptr;
        }
    }
    case TTypeKind::tkChar:
        return ASize == 1 ? &TBaseSerialiseur::SerialiserByte : nullptr;
    case TTypeKind::tkFloat:
        // Comp and Currency have none, as the formatters skip them.
        switch (AInfos->FFloatType) {
        case TFloatType::ftSingle:
            return &TBaseSerialiseur::SerialiserSingle;
        case TFloatType::ftDouble:
            return &TBaseSerialiseur::SerialiserReal;
        case TFloatType::ftExtended:
            return &TBaseSerialiseur::SerialiserExtended;
        default:
            return nullptr;
        }
    case TTypeKind::tkString:
        // Reading may fill 255 characters: a shorter counted string has none.
        return AInfos->FTaille == CapaciteShortString + 1 ? &TBaseSerialiseur::SerialiserShortString : nullptr;
    case TTypeKind::tkUString:
        return &TBaseSerialiseur::SerialiserString;
    default:
        return nullptr;
    }
}

} // namespace zv
