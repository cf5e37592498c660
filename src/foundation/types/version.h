#pragma once
// TypeVersion: a version number of any number of byte components, the most significant first,
// compared component by component (1.2 < 1.2.0 < 1.10). The empty version has no component.

#include "foundation/types/serialiseurs.h"

#include <QtCore/QString>

#include <compare>
#include <cstdint>
#include <vector>

namespace zv {

class IFormatterTypesSimples;
class TNoeudXml;

struct TypeVersion {
    std::vector<uint8_t> Numeros;

    static TypeVersion Create(std::vector<uint8_t> ANumeros);
    // AVersion cut to ANombre components, or extended with zero components up to ANombre.
    static TypeVersion Create(const TypeVersion& AVersion, int ANombre);

    // The components from APremier to the last, in decimal, joined by ASeparateur; empty when
    // APremier is at or beyond the number of components.
    QString EnChaine(const QString& ASeparateur = QStringLiteral("."), int APremier = 0) const;

    // -1, 0 or 1. Where one ends first it is the smaller; otherwise the first differing component
    // decides.
    static int32_t ComparerNumeros(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B);
    static int32_t Comparer(const TypeVersion& A, const TypeVersion& B);
    friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) == 0; }
    friend std::strong_ordering operator<=>(const TypeVersion& A, const TypeVersion& B) {
        return Comparer(A, B) <=> 0;
    }

    // The first component, 0 for the empty version.
    uint8_t VersionMajeure() const;

    // The number of components with EcrireEntier, then each with EcrireNaturel. Reading keeps the
    // low byte of each value; a negative count reads as the empty version.
    void Serialiser(IFormatterTypesSimples* AFormateur) const;
    void Deserialiser(IFormatterTypesSimples* AFormateur);

    // Replaces the first child "TypeVersion" of ANoeud by a new one holding a "Numero" element per
    // component, and answers it.
    TNoeudXml SerialiserDansXml(TNoeudXml ANoeud) const;
    // From the child "TypeVersion" of ANoeud; the empty version when there is none. A number that
    // is not an integer raises EConvertError.
    void DeserialiserDepuisXml(const TNoeudXml& ANoeud);
};

// The serialiser the type declares (a version crossing to another process): Serialiser and
// Deserialiser above.
class TSerializerVersion : public TSerializerDecl {
public:
    static int32_t SerialiserVersion(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserVersion; }
};

ZV_ARTICLE(TypeVersion, DefaultSerializer<TSerializerVersion>())

} // namespace zv
