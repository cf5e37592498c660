#include "foundation/text/ansi.h"

#include <unicode/ucnv.h>

#include <memory>

namespace zv {

namespace {

// A converter keeps state between calls, so each conversion opens its own; ICU shares the
// code page's tables between them.
struct TFermerConvertisseur {
    void operator()(UConverter* AConvertisseur) const { ucnv_close(AConvertisseur); }
};
using TConvertisseur = std::unique_ptr<UConverter, TFermerConvertisseur>;

TConvertisseur Convertisseur() {
    UErrorCode erreur = U_ZERO_ERROR;
    TConvertisseur convertisseur(ucnv_open("windows-1252", &erreur));
    if (U_FAILURE(erreur))
        return {};
    return convertisseur;
}

} // namespace

QString AnsiVersTexte(const char* AOctets, qsizetype ANombre) {
    if (ANombre <= 0)
        return QString();
    const TConvertisseur convertisseur = Convertisseur();
    if (!convertisseur)
        return QString::fromLatin1(AOctets, ANombre);
    // One byte is one character in this code page.
    QString texte(ANombre, Qt::Uninitialized);
    UErrorCode erreur = U_ZERO_ERROR;
    const int32_t longueur = ucnv_toUChars(convertisseur.get(), reinterpret_cast<UChar*>(texte.data()),
                                           int32_t(texte.size()), AOctets, int32_t(ANombre), &erreur);
    if (U_FAILURE(erreur) && erreur != U_STRING_NOT_TERMINATED_WARNING)
        return QString::fromLatin1(AOctets, ANombre);
    texte.truncate(longueur);
    return texte;
}

QByteArray TexteVersAnsi(const QString& ATexte) {
    const TConvertisseur convertisseur = Convertisseur();
    if (!convertisseur)
        return ATexte.toLatin1();
    UErrorCode erreur = U_ZERO_ERROR;
    ucnv_setSubstChars(convertisseur.get(), "?", 1, &erreur);
    // A surrogate pair is one character, and every character one byte at most.
    QByteArray octets(ATexte.size(), Qt::Uninitialized);
    const int32_t longueur = ucnv_fromUChars(convertisseur.get(), octets.data(), int32_t(octets.size()),
                                             reinterpret_cast<const UChar*>(ATexte.utf16()), int32_t(ATexte.size()),
                                             &erreur);
    if (U_FAILURE(erreur) && erreur != U_STRING_NOT_TERMINATED_WARNING)
        return ATexte.toLatin1();
    octets.truncate(longueur);
    return octets;
}

} // namespace zv
