#include "foundation/types/chainecourte.h"

#include "foundation/text/ansi.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/serialisation/serialisation.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace {

constexpr size_t DebutCaracteres = offsetof(TChaineCourte<1>, FCaracteres);
constexpr size_t DebutCaracteresAnsi = offsetof(TChaineCourteAnsi<1>, FCaracteres);

uint16_t Longueur(const void* AChaine) {
    uint16_t longueur;
    std::memcpy(&longueur, AChaine, sizeof longueur);
    return longueur;
}

QString Texte(const void* AChaine, int ALongueur) {
    QString texte(ALongueur, Qt::Uninitialized);
    std::memcpy(texte.data(), static_cast<const char*>(AChaine) + DebutCaracteres, size_t(ALongueur) * 2);
    return texte;
}

} // namespace

QString ChaineCourteVersTexte(const void* AChaine, int ACapacite) {
    const int longueur = Longueur(AChaine);
    if (longueur > ACapacite)
        throw Exception(Format(QStringLiteral("Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d"),
                               {longueur, ACapacite}));
    return Texte(AChaine, longueur);
}

void TexteVersChaineCourte(void* AChaine, const QString& ATexte, int ACapacite) {
    const auto longueur = uint16_t(std::clamp<qsizetype>(ATexte.size(), 0, std::max(ACapacite, 0)));
    auto* caracteres = static_cast<char*>(AChaine) + DebutCaracteres;
    std::memcpy(AChaine, &longueur, sizeof longueur);
    std::memcpy(caracteres, ATexte.utf16(), size_t(longueur) * 2);
    if (ACapacite > longueur)
        std::memset(caracteres + size_t(longueur) * 2, 0, size_t(ACapacite - longueur) * 2);
}

QString ChaineCourteAnsiVersTexte(const void* AChaine, int ACapacite) {
    const int longueur = *static_cast<const uint8_t*>(AChaine);
    if (longueur > ACapacite)
        throw Exception(Format(QStringLiteral("Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi"),
                               {longueur, ACapacite}));
    return AnsiVersTexte(static_cast<const char*>(AChaine) + DebutCaracteresAnsi, longueur);
}

int32_t SerialiserChaineCourte(int ACapacite, TypeModeSerialisation AMode, void* AContenu,
                               IFormatterTypesSimples* AFormateur) {
    if (AMode == TypeModeSerialisation::mSerialise)
        return AFormateur->EcrireChaine(ChaineCourteVersTexte(AContenu, ACapacite));
    QString texte;
    const int32_t resultat = AFormateur->LireChaine(texte);
    if (resultat >= 0)
        TexteVersChaineCourte(AContenu, texte, ACapacite);
    return resultat;
}

int32_t TComparerChaineCourte::ComparerChaineCourte(const void* A, const void* B) {
    return ComparerChainesLocale(Texte(A, Longueur(A)), Texte(B, Longueur(B)), ocIgnorerCasse);
}

QString TAuxStringReprChaineCourte::ToStringRepr(const void* AContenu) {
    return Texte(AContenu, Longueur(AContenu));
}

bool TAuxStringReprChaineCourte::FromStrinRepr(int ACapacite, void* AContenu, const QString& ARepr) {
    TexteVersChaineCourte(AContenu, ARepr, ACapacite);
    return true;
}

} // namespace zv
