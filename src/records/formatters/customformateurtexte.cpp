#include "records/formatters/customformateurtexte.h"

#include "foundation/time/datetime.h"
#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "foundation/types/typeinfo.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zv {

namespace {

constexpr int CChiffresReel = 15;

[[noreturn]] void PasUnEntier(const QString& ATexte) {
    throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur entière correcte"), {ATexte}));
}

// Decimal, with an optional sign; false when it is not a 64-bit integer.
bool Int64DepuisTexte(const QString& ATexte, int64_t& AValeur) {
    const QByteArray ascii = ATexte.toLatin1();
    const char* debut = ascii.constData();
    const char* fin = debut + ascii.size();
    // from_chars takes a minus sign but no plus sign.
    const char* chiffres = debut != fin && (*debut == '+' || *debut == '-') ? debut + 1 : debut;
    if (chiffres == fin || *chiffres < '0' || *chiffres > '9' || ATexte.size() != ascii.size())
        return false;
    const auto [p, erreur] = std::from_chars(*debut == '+' ? chiffres : debut, fin, AValeur);
    return erreur == std::errc() && p == fin;
}

[[noreturn]] void SansNoms(const TTypeInfo& ATypeInfo) {
    throw Exception(Format(QStringLiteral("Le type %s ne déclare pas les noms de ses valeurs"),
                           {QString::fromLatin1(ATypeInfo.FNom)}));
}

// A value read as TExtended narrowed to T, as the FPU rounds it: beyond the largest finite value
// by half a unit or more, infinite.
template <class T>
T Restreindre(TExtended AValeur) {
    constexpr TExtended max = std::numeric_limits<T>::max();
    const TExtended limite = max + std::ldexp(TExtended(1), std::numeric_limits<T>::max_exponent -
                                                                 std::numeric_limits<T>::digits - 1);
    if (std::isfinite(AValeur) && std::fabs(AValeur) >= limite)
        return std::signbit(AValeur) ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return static_cast<T>(AValeur);
}

} // namespace

namespace {

// Singles and doubles are formatted as themselves: widening them is exact, so the digits are those
// of the widened value.
template <class T>
QString TexteReelDe(T AValeur, QChar ASeparateur) {
    if (std::isnan(AValeur))
        return QStringLiteral("NAN");
    if (std::isinf(AValeur))
        return AValeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (AValeur == 0)
        return QStringLiteral("0");
    // d.dddddddddddddde±x, 15 significant digits correctly rounded.
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::scientific,
                                             CChiffresReel - 1);
    if (erreur != std::errc())
        return QStringLiteral("NAN");
    const std::string scientifique(tampon, fin);
    const bool negatif = scientifique.front() == '-';
    const size_t e = scientifique.find('e');
    std::string chiffres;
    for (size_t i = negatif ? 1 : 0; i < e; ++i)
        if (scientifique[i] != '.')
            chiffres += scientifique[i];
    while (chiffres.size() > 1 && chiffres.back() == '0')
        chiffres.pop_back();
    // The value is 0.chiffres x 10^exposant.
    const int exposant = std::stoi(scientifique.substr(e + 1)) + 1;
    QString texte = negatif ? QStringLiteral("-") : QString();
    const QString c = QString::fromLatin1(chiffres.data(), qsizetype(chiffres.size()));
    if (exposant > CChiffresReel || exposant < -3) {
        texte += c.front();
        if (c.size() > 1)
            texte += ASeparateur + c.sliced(1);
        texte += u'E' + QString::number(exposant - 1);
    } else if (exposant <= 0) {
        texte += u'0' + QString(ASeparateur) + QString(-exposant, u'0') + c;
    } else if (c.size() <= exposant) {
        texte += c + QString(exposant - c.size(), u'0');
    } else {
        texte += c.first(exposant) + ASeparateur + c.sliced(exposant);
    }
    return texte;
}

} // namespace

QString TexteReel(double AValeur, QChar ASeparateur) {
    return TexteReelDe(AValeur, ASeparateur);
}

QString TexteReel(TExtended AValeur, QChar ASeparateur) {
    return TexteReelDe(AValeur, ASeparateur);
}

bool ReelDepuisTexte(const QString& ATexte, TExtended& AValeur, QChar ASeparateur) {
    const QString texte = ATexte.trimmed();
    std::string ascii;
    ascii.reserve(size_t(texte.size()));
    for (const QChar c : texte) {
        if (c == ASeparateur)
            ascii += '.';
        else if (c.unicode() < 128 && c != u'.')
            ascii += char(c.unicode());
        else
            return false;
    }
    size_t i = 0;
    bool negatif = false;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-'))
        negatif = ascii[i++] == '-';
    const std::string reste = ascii.substr(i);
    if (QString::fromLatin1(reste.data(), qsizetype(reste.size())).compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0) {
        AValeur = negatif ? -std::numeric_limits<TExtended>::infinity() : std::numeric_limits<TExtended>::infinity();
        return true;
    }
    if (QString::fromLatin1(reste.data(), qsizetype(reste.size())).compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0) {
        AValeur = std::numeric_limits<TExtended>::quiet_NaN();
        return true;
    }
    // digits [. digits] [e [sign] digits], with at least one digit before the exponent
    size_t j = 0;
    size_t chiffres = 0;
    while (j < reste.size() && std::isdigit(uint8_t(reste[j])))
        ++j, ++chiffres;
    if (j < reste.size() && reste[j] == '.')
        for (++j; j < reste.size() && std::isdigit(uint8_t(reste[j])); ++j)
            ++chiffres;
    if (chiffres == 0)
        return false;
    if (j < reste.size() && (reste[j] == 'e' || reste[j] == 'E')) {
        ++j;
        if (j < reste.size() && (reste[j] == '+' || reste[j] == '-'))
            ++j;
        size_t exposant = 0;
        while (j < reste.size() && std::isdigit(uint8_t(reste[j])))
            ++j, ++exposant;
        if (exposant == 0)
            return false;
    }
    if (j != reste.size())
        return false;
    std::string nombre = reste;
    if (nombre.front() == '.')
        nombre.insert(nombre.begin(), '0');
    TExtended valeur = 0;
    const auto [p, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
    if (erreur != std::errc() || p != nombre.data() + nombre.size())
        return false;
    AValeur = negatif ? -valeur : valeur;
    return true;
}

// ---- TCustomFormateurTexte

TCustomFormateurTexte::TCustomFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire,
                                             const QString& AEntete)
    : TCustomFormateur(AEncodage, AFlux, AProprietaire), FEntete(AEntete) {
    FFormatSettings.DecimalSeparator = QLatin1Char('.');
    FFormatSettings.ThousandSeparator = QChar();
}

int32_t TCustomFormateurTexte::EcrireTexte(const QString& ATexte) {
    if (ATexte.isEmpty())
        return 0;
    TStream* flux = GetFlux();
    const QByteArray octets = FEncodage->GetBytes(flux->GetPosition() == 0 ? FEntete + ATexte : ATexte);
    if (flux->Write(octets.constData(), octets.size()) != octets.size())
        return Echec(false);
    return int32_t(octets.size());
}

int32_t TCustomFormateurTexte::LireTexte(QString& ATexte) {
    ATexte.clear();
    return 0;
}

int32_t TCustomFormateurTexte::EcrireBooleen(bool AValeur) {
    return EcrireTexte(AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

int32_t TCustomFormateurTexte::LireBooleen(bool& AValeur) {
    QString texte;
    const int32_t resultat = LireTexte(texte);
    if (texte == QLatin1String("true"))
        AValeur = true;
    else if (texte == QLatin1String("false"))
        AValeur = false;
    else
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur booléenne"), {texte}));
    return resultat;
}

int32_t TCustomFormateurTexte::EcrireCaractere(char16_t AValeur) {
    return EcrireChaine(QString(QChar(AValeur)));
}

int32_t TCustomFormateurTexte::LireCaractere(char16_t& AValeur) {
    QString texte;
    const int32_t resultat = LireChaine(texte);
    if (texte.size() != 1)
        throw EConvertError(Format(QStringLiteral("L'expression \"%s\" n'a pas le nombre de caractères attendu."), {texte}));
    AValeur = texte[0].unicode();
    return resultat;
}

int32_t TCustomFormateurTexte::LireEntierBorne(int64_t& AValeur, int64_t AMin, int64_t AMax) {
    QString texte;
    const int32_t resultat = LireTexte(texte);
    if (!Int64DepuisTexte(texte, AValeur))
        PasUnEntier(texte);
    if (AValeur < AMin || AValeur > AMax)
        throw EConvertError(QStringLiteral("Débordement d'entier"));
    return resultat;
}

#define ZV_ENTIER_TEXTE(Nom, T)                                                                        \
    int32_t TCustomFormateurTexte::Ecrire##Nom(T AValeur) { return EcrireTexte(QString::number(AValeur)); } \
    int32_t TCustomFormateurTexte::Lire##Nom(T& AValeur) {                                             \
        int64_t valeur = 0;                                                                            \
        const int32_t resultat = LireEntierBorne(valeur, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()); \
        AValeur = T(valeur);                                                                           \
        return resultat;                                                                               \
    }

ZV_ENTIER_TEXTE(ShortInt, int8_t)
ZV_ENTIER_TEXTE(SmallInt, int16_t)
ZV_ENTIER_TEXTE(Integer, int32_t)
ZV_ENTIER_TEXTE(Int64, int64_t)
ZV_ENTIER_TEXTE(Byte, uint8_t)
ZV_ENTIER_TEXTE(Word, uint16_t)
ZV_ENTIER_TEXTE(Cardinal, uint32_t)

#undef ZV_ENTIER_TEXTE

int32_t TCustomFormateurTexte::EcrireSingle(float AValeur) {
    return EcrireDouble(AValeur);
}

int32_t TCustomFormateurTexte::LireSingle(float& AValeur) {
    TExtended valeur = 0;
    const int32_t resultat = LireExtended(valeur);
    if (resultat >= 0)
        AValeur = Restreindre<float>(valeur);
    return resultat;
}

int32_t TCustomFormateurTexte::EcrireDouble(double AValeur) {
    return EcrireTexte(TexteReel(AValeur, FFormatSettings.DecimalSeparator));
}

int32_t TCustomFormateurTexte::LireDouble(double& AValeur) {
    TExtended valeur = 0;
    const int32_t resultat = LireExtended(valeur);
    if (resultat >= 0)
        AValeur = Restreindre<double>(valeur);
    return resultat;
}

int32_t TCustomFormateurTexte::EcrireExtended(TExtended AValeur) {
    return EcrireTexte(TexteReel(AValeur, FFormatSettings.DecimalSeparator));
}

int32_t TCustomFormateurTexte::LireExtended(TExtended& AValeur) {
    QString texte;
    const int32_t resultat = LireTexte(texte);
    if (!ReelDepuisTexte(texte, AValeur, FFormatSettings.DecimalSeparator))
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur en virgule flottante correcte"), {texte}));
    return resultat;
}

int32_t TCustomFormateurTexte::EcrireDateHeure(double AValeur) {
    return EcrireTexte(FormatDateTime(QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss"), TDateTime(AValeur), FFormatSettings));
}

int32_t TCustomFormateurTexte::LireDateHeure(double& AValeur) {
    QString texte;
    const int32_t resultat = LireTexte(texte);
    static constexpr int longueurs[] = {4, 2, 2, 2, 2, 2};
    int valeurs[6] = {};
    qsizetype position = 0;
    for (int i = 0; i < 6; ++i) {
        while (position < texte.size() && !texte[position].isDigit())
            ++position;
        if (position >= texte.size())
            throw Exception(QStringLiteral("Mauvais format"));
        const QString groupe = texte.mid(position, longueurs[i]);
        position += longueurs[i];
        int64_t valeur = 0;
        if (!Int64DepuisTexte(groupe, valeur))
            PasUnEntier(groupe);
        valeurs[i] = int(valeur);
    }
    const TDateTime date = EncodeDate(valeurs[0], valeurs[1], valeurs[2]);
    const TDateTime heure = EncodeTime(valeurs[3], valeurs[4], valeurs[5], 0);
    // Before 1899-12-30 the day counts down while the time of day still counts up.
    AValeur = date.Valeur < 0 ? date.Valeur - heure.Valeur : date.Valeur + heure.Valeur;
    return resultat;
}

int32_t TCustomFormateurTexte::EcrireChaine(const QString& AValeur) {
    return EcrireTexte(AValeur);
}

int32_t TCustomFormateurTexte::LireChaine(QString& AValeur) {
    return LireTexte(AValeur);
}

int32_t TCustomFormateurTexte::EcrireGUID(const TGUID& AValeur) {
    return EcrireTexte(GUIDToString(AValeur));
}

int32_t TCustomFormateurTexte::LireGUID(TGUID& AValeur) {
    QString texte;
    const int32_t resultat = LireTexte(texte);
    if (!StringToGUID(texte, AValeur))
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur GUID correcte"), {texte}));
    return resultat;
}

int32_t TCustomFormateurTexte::EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo || ATypeInfo->FKind != TTypeKind::tkEnumeration)
        return TCustomFormateur::EcrireValeur(AValeur, ATypeInfo);
    const int64_t ordinal = LireOrdinal(AValeur, ATypeInfo->FOrdType);
    if (ordinal < ATypeInfo->FMin || ordinal > ATypeInfo->FMax)
        throw ERangeError(QStringLiteral("Erreur d'écriture dans le flux"));
    const QString nom = NomValeurEnumeration(*ATypeInfo, ordinal);
    if (nom.isEmpty())
        SansNoms(*ATypeInfo);
    return EcrireChaine(nom);
}

int32_t TCustomFormateurTexte::LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo || ATypeInfo->FKind != TTypeKind::tkEnumeration)
        return TCustomFormateur::LireValeur(AValeur, ATypeInfo);
    if (!ATypeInfo->FNomsValeurs)
        SansNoms(*ATypeInfo);
    QString nom;
    const int32_t resultat = LireChaine(nom);
    if (resultat >= 0) {
        int64_t ordinal = 0;
        if (!ValeurEnumerationParNom(*ATypeInfo, nom, ordinal))
            throw ERangeError(QStringLiteral("Erreur de lecture du flux"));
        EcrireOrdinal(AValeur, ATypeInfo->FOrdType, ordinal);
    }
    return resultat;
}

int32_t TCustomFormateurTexte::DebutEcriture(const QString&) {
    return 0;
}

int32_t TCustomFormateurTexte::DebutLecture(const QString&) {
    return 0;
}

int32_t TCustomFormateurTexte::FinEcriture() {
    return 0;
}

int32_t TCustomFormateurTexte::FinLecture() {
    return 0;
}

} // namespace zv
