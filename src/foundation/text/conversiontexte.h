#pragma once
// The platform's small text conversions that the program's texts depend on: Trim, which removes
// every character up to U+0020 at both ends, and the strict integer reading of StrToInt; and the
// program's own small text operations. "Blank" means the space and the tab.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <cstdint>

namespace zv {

class TEncoding;

QString Trim(QStringView ATexte);

// Leading spaces, an optional sign, then decimal digits, or hexadecimal digits after "$" or "0x";
// nothing may follow, and the value must fit an Integer (hexadecimal takes the 32 bits as they are).
bool TryStrToInt(QStringView ATexte, int32_t& AValeur);
// Raises EConvertError "'<text>' n'est pas une valeur entière correcte" when TryStrToInt fails.
int32_t StrToInt(QStringView ATexte);
// The same rules for a 64-bit integer (hexadecimal takes the 64 bits as they are).
bool TryStrToInt64(QStringView ATexte, int64_t& AValeur);
int64_t StrToInt64(QStringView ATexte);

// Equal when the case of ASCII letters is ignored.
bool CaracteresEgauxSansCasse(QChar AC1, QChar AC2);
// ATexte followed by spaces up to ALongueur characters; unchanged when already as long.
QString CompleterAvecBlancs(const QString& ATexte, int ALongueur);
// Removes every occurrence of each character of ACaracteres (case counts).
void SupprimerCaracteres(QString& ATexte, QStringView ACaracteres);
// Replaces every occurrence of each character of ACaracteres by ARemplacement, the characters
// taken in their order.
void RemplacerCaracteres(QString& ATexte, QStringView ACaracteres, const QString& ARemplacement);
// Remove the leading, the trailing, or both blanks; answer how many were removed.
int SupprimerBlancsAGauche(QString& ATexte);
int SupprimerBlancsADroite(QString& ATexte);
int SupprimerBlancs(QString& ATexte);
// ATete := what comes before the first separator, ATexte := what follows it; without a
// separator ATete takes the whole text and ATexte is emptied.
void ExtraireJusquAuCaractere(QString& ATexte, QChar ASeparateur, QString& ATete);
void ExtraireJusquALaChaine(QString& ATexte, const QString& ASeparateur, QString& ATete);
// One of "0123456789".
bool EstChiffre(QChar AC);
bool CaractereDans(QChar AC, QStringView ACaracteres);
// The first character upper-cased by the locale's rules.
QString PremiereLettreMajuscule(const QString& ATexte);

// The locale-aware comparison with the options of comparaisonlocale.h (1 ignore case, 2 ignore
// accents): -1, 0 or 1.
int ComparerChaines(const QString& A, const QString& B, uint32_t AOptions);
int ComparerSansCasseNiAccents(const QString& A, const QString& B);

// Each value followed by the separator; a separator or escape character inside a value is
// preceded by the escape character: {"a;b", "c"} with ';' and '\' gives "a\;b;c;".
QString JoindreAvecEchappement(const QStringList& AValeurs, QChar ASeparateur, QChar AEchappement);
// The values of a text made by JoindreAvecEchappement. An escape character at the end, or
// characters after the last separator, raise an Exception "Chaîne de caractères tronquée".
QStringList DecouperAvecEchappement(QStringView ATexte, QChar ASeparateur, QChar AEchappement);

// Frees an encoding unless it is one of the shared standard ones; sets AEncodage to none.
void LibererEncodage(const TEncoding*& AEncodage);
// The encoding of a buffer by its byte-order mark (UTF-8, UTF-16 little- or big-endian), else
// ADefaut; answers the length of the mark (0 when none).
int DetecterEncodage(const QByteArray& ABuffer, const TEncoding*& AEncodage, const TEncoding* ADefaut);
// ATexte as AEncodage holds it: a character the encoding lacks comes back as its nearest
// character (accents and other marks dropped) when the encoding has that, else as "?".
QString ConvertirParEncodage(const QString& ATexte, const TEncoding* AEncodage);
// The 7-bit encoding, for ConvertirParEncodage: every other character is written "?".
const TEncoding* EncodageASCII();
// Some character is above 127.
bool ContientNonAscii(QStringView ATexte);
// Through ASCII, spaces become "_" and the characters ?*,"~/\<>:| are removed.
QString NomFichierAscii(const QString& ATexte);
// The text as compared under a mode: 1 lower case, 3 lower case through ASCII, else unchanged.
QString NormaliserTexte(const QString& ATexte, uint32_t AMode);
// "Oui" or "Non".
QString OuiNon(bool AValeur);

} // namespace zv
