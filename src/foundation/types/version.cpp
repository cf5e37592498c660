#include "foundation/types/version.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/xml/documentxml.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace zv {

TypeVersion TypeVersion::Create(std::vector<uint8_t> ANumeros) {
    return TypeVersion{std::move(ANumeros)};
}

TypeVersion TypeVersion::Create(const TypeVersion& AVersion, int ANombre) {
    TypeVersion version = AVersion;
    version.Numeros.resize(size_t(std::max(ANombre, 0)), 0);
    return version;
}

QString TypeVersion::EnChaine(const QString& ASeparateur, int APremier) const {
    QStringList textes;
    for (size_t i = size_t(std::max(APremier, 0)); i < Numeros.size(); ++i)
        textes.append(QString::number(Numeros[i]));
    return textes.join(ASeparateur);
}

int32_t TypeVersion::ComparerNumeros(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B) {
    for (size_t i = 0;; ++i) {
        const bool finA = i >= A.size();
        const bool finB = i >= B.size();
        if (finA || finB)
            return finA == finB ? 0 : finA ? -1 : 1;
        if (A[i] != B[i])
            return A[i] < B[i] ? -1 : 1;
    }
}

int32_t TypeVersion::Comparer(const TypeVersion& A, const TypeVersion& B) {
    return ComparerNumeros(A.Numeros, B.Numeros);
}

uint8_t TypeVersion::VersionMajeure() const {
    return Numeros.empty() ? 0 : Numeros.front();
}

void TypeVersion::Serialiser(IFormatterTypesSimples* AFormateur) const {
    AFormateur->EcrireEntier(int32_t(Numeros.size()));
    for (const uint8_t numero : Numeros)
        AFormateur->EcrireNaturel(numero);
}

void TypeVersion::Deserialiser(IFormatterTypesSimples* AFormateur) {
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    Numeros.clear();
    // Component by component, so a damaged count allocates nothing: the stream runs out first.
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t numero = 0;
        if (AFormateur->LireNaturel(numero) < 0)
            break;
        Numeros.push_back(uint8_t(numero));
    }
}

int32_t TSerializerVersion::SerialiserVersion(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormateur) {
    auto* version = static_cast<TypeVersion*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        version->Serialiser(AFormateur);
    else
        version->Deserialiser(AFormateur);
    return 0;
}

TNoeudXml TypeVersion::SerialiserDansXml(TNoeudXml ANoeud) const {
    if (const TNoeudXml ancien = ANoeud.SelectionnerNoeud(QStringLiteral("TypeVersion")))
        ANoeud.SupprimerEnfant(ancien);
    TNoeudXml element = ANoeud.AjouterElement(QStringLiteral("TypeVersion"));
    for (const uint8_t numero : Numeros)
        element.AjouterElement(QStringLiteral("Numero")).AjouterTexte(QString::number(numero));
    return element;
}

void TypeVersion::DeserialiserDepuisXml(const TNoeudXml& ANoeud) {
    Numeros.clear();
    const TNoeudXml element = ANoeud.SelectionnerNoeud(QStringLiteral("TypeVersion"));
    if (!element)
        return;
    for (const TNoeudXml& texte : element.SelectionnerNoeuds(QStringLiteral("Numero/text()"))) {
        bool ok = false;
        const int valeur = texte.Valeur().trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur entière correcte"), {texte.Valeur()}));
        Numeros.push_back(uint8_t(valeur));
    }
}

} // namespace zv
