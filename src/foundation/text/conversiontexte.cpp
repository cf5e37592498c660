#include "foundation/text/conversiontexte.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"

#include <QtCore/QLocale>

#include <limits>
#include <memory>

namespace zv {

QString Trim(QStringView ATexte) {
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 0x20)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 0x20)
        --fin;
    return ATexte.sliced(debut, fin - debut).toString();
}

namespace {

// The digits of StrToInt: leading spaces, an optional sign, then decimal digits, or hexadecimal
// digits after "$" or "0x"; nothing may follow. The magnitude may not pass ALimiteDecimale (plus one
// when negative) in decimal, ALimiteHexa in hexadecimal. AValeur receives the magnitude's bits,
// negated for a minus sign.
bool LireEntierPlateforme(QStringView ATexte, uint64_t ALimiteDecimale, uint64_t ALimiteHexa, uint64_t& AValeur) {
    qsizetype i = 0;
    const qsizetype n = ATexte.size();
    while (i < n && ATexte[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < n && (ATexte[i] == u'-' || ATexte[i] == u'+')) {
        negatif = ATexte[i] == u'-';
        ++i;
    }
    uint64_t base = 10;
    if (i < n && ATexte[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && ATexte[i] == u'0' && (ATexte[i + 1] == u'x' || ATexte[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return false;
    const uint64_t limite = base == 16 ? ALimiteHexa : ALimiteDecimale + negatif;
    uint64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = ATexte[i].unicode();
        uint64_t chiffre;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        else
            return false;
        if (v > (limite - chiffre) / base)
            return false;
        v = v * base + chiffre;
    }
    AValeur = negatif ? 0 - v : v;
    return true;
}

} // namespace

bool TryStrToInt(QStringView ATexte, int32_t& AValeur) {
    uint64_t v = 0;
    if (!LireEntierPlateforme(ATexte, uint64_t(std::numeric_limits<int32_t>::max()), 0xFFFFFFFFu, v))
        return false;
    AValeur = int32_t(uint32_t(v));
    return true;
}

bool TryStrToInt64(QStringView ATexte, int64_t& AValeur) {
    uint64_t v = 0;
    if (!LireEntierPlateforme(ATexte, uint64_t(std::numeric_limits<int64_t>::max()),
                              std::numeric_limits<uint64_t>::max(), v))
        return false;
    AValeur = int64_t(v);
    return true;
}

int64_t StrToInt64(QStringView ATexte) {
    int64_t v = 0;
    if (!TryStrToInt64(ATexte, v))
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur entière correcte"), {ATexte.toString()}));
    return v;
}

int32_t StrToInt(QStringView ATexte) {
    int32_t v = 0;
    if (!TryStrToInt(ATexte, v))
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur entière correcte"), {ATexte.toString()}));
    return v;
}

namespace {

bool EstBlanc(QChar AC) {
    return AC == u' ' || AC == u'\t';
}

const QLocale& LocaleTextes() {
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

class TEncodageASCII final : public TEncoding {
public:
    QByteArray GetBytes(const QString& ATexte) const override {
        QByteArray octets(ATexte.size(), Qt::Uninitialized);
        qsizetype n = 0;
        for (qsizetype i = 0; i < ATexte.size(); ++i) {
            const char16_t c = ATexte[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < ATexte.size() && QChar::isLowSurrogate(ATexte[i + 1].unicode()))
                ++i; // one character, one "?"
            octets[n++] = c < 128 ? char(c) : '?';
        }
        octets.truncate(n);
        return octets;
    }
    QString GetString(const QByteArray& AOctets) const override {
        QString texte(AOctets.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < AOctets.size(); ++i) {
            const auto octet = uint8_t(AOctets[i]);
            texte[i] = octet < 128 ? QChar(octet) : QChar(QChar::ReplacementCharacter);
        }
        return texte;
    }
    QString Nom() const override { return QStringLiteral("us-ascii"); }
};

bool EstStandard(const TEncoding* AEncodage) {
    return AEncodage == TEncoding::UTF8() || AEncodage == TEncoding::Unicode() ||
           AEncodage == TEncoding::BigEndianUnicode() || AEncodage == TEncoding::ANSI() ||
           AEncodage == EncodageASCII();
}

bool Conserve(const QString& ATexte, const TEncoding* AEncodage) {
    return AEncodage->GetString(AEncodage->GetBytes(ATexte)) == ATexte;
}

// The character without its accents and other marks, compatibility forms replaced
// ("é" -> "e", "ﬁ" -> "fi"); empty when it has no such form.
QString SansMarques(const QString& ACaractere) {
    const QString decompose = ACaractere.normalized(QString::NormalizationForm_KD);
    QString resultat;
    for (QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            resultat += c;
    return resultat == ACaractere ? QString() : resultat;
}

} // namespace

bool CaracteresEgauxSansCasse(QChar AC1, QChar AC2) {
    auto minuscule = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return minuscule(AC1.unicode()) == minuscule(AC2.unicode());
}

QString CompleterAvecBlancs(const QString& ATexte, int ALongueur) {
    if (ATexte.size() >= ALongueur)
        return ATexte;
    return ATexte + QString(ALongueur - ATexte.size(), u' ');
}

void SupprimerCaracteres(QString& ATexte, QStringView ACaracteres) {
    ATexte.removeIf([&](QChar c) { return ACaracteres.contains(c); });
}

void RemplacerCaracteres(QString& ATexte, QStringView ACaracteres, const QString& ARemplacement) {
    for (QChar c : ACaracteres)
        ATexte.replace(c, ARemplacement);
}

int SupprimerBlancsAGauche(QString& ATexte) {
    qsizetype n = 0;
    while (n < ATexte.size() && EstBlanc(ATexte[n]))
        ++n;
    ATexte.remove(0, n);
    return int(n);
}

int SupprimerBlancsADroite(QString& ATexte) {
    qsizetype fin = ATexte.size();
    while (fin > 0 && EstBlanc(ATexte[fin - 1]))
        --fin;
    const qsizetype n = ATexte.size() - fin;
    ATexte.truncate(fin);
    return int(n);
}

int SupprimerBlancs(QString& ATexte) {
    return SupprimerBlancsAGauche(ATexte) + SupprimerBlancsADroite(ATexte);
}

void ExtraireJusquAuCaractere(QString& ATexte, QChar ASeparateur, QString& ATete) {
    ExtraireJusquALaChaine(ATexte, QString(ASeparateur), ATete);
}

void ExtraireJusquALaChaine(QString& ATexte, const QString& ASeparateur, QString& ATete) {
    const qsizetype position = ASeparateur.isEmpty() ? -1 : ATexte.indexOf(ASeparateur);
    if (position < 0) {
        ATete = ATexte;
        ATexte.clear();
        return;
    }
    ATete = ATexte.left(position);
    ATexte.remove(0, position + ASeparateur.size());
}

bool EstChiffre(QChar AC) {
    return AC >= u'0' && AC <= u'9';
}

bool CaractereDans(QChar AC, QStringView ACaracteres) {
    return ACaracteres.contains(AC);
}

QString PremiereLettreMajuscule(const QString& ATexte) {
    if (ATexte.isEmpty())
        return ATexte;
    const qsizetype longueur = ATexte.size() > 1 && ATexte[0].isHighSurrogate() && ATexte[1].isLowSurrogate() ? 2 : 1;
    return LocaleTextes().toUpper(ATexte.left(longueur)) + ATexte.mid(longueur);
}

int ComparerChaines(const QString& A, const QString& B, uint32_t AOptions) {
    return ComparerChainesLocale(A, B, AOptions);
}

int ComparerSansCasseNiAccents(const QString& A, const QString& B) {
    return ComparerChaines(A, B, ocIgnorerCasse | ocIgnorerAccents);
}

QString JoindreAvecEchappement(const QStringList& AValeurs, QChar ASeparateur, QChar AEchappement) {
    QString texte;
    for (const QString& valeur : AValeurs) {
        for (QChar c : valeur) {
            if (c == ASeparateur || c == AEchappement)
                texte += AEchappement;
            texte += c;
        }
        texte += ASeparateur;
    }
    return texte;
}

QStringList DecouperAvecEchappement(QStringView ATexte, QChar ASeparateur, QChar AEchappement) {
    QStringList valeurs;
    QString valeur;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        if (c == AEchappement) {
            if (++i == ATexte.size())
                break;
            valeur += ATexte[i];
        } else if (c == ASeparateur) {
            valeurs.append(valeur);
            valeur.clear();
            if (i + 1 == ATexte.size())
                return valeurs;
        } else {
            valeur += c;
        }
    }
    if (ATexte.isEmpty())
        return valeurs;
    throw Exception(QStringLiteral("Chaîne de caractères tronquée"));
}

void LibererEncodage(const TEncoding*& AEncodage) {
    if (AEncodage && !EstStandard(AEncodage))
        std::unique_ptr<const TEncoding>{AEncodage}.reset();
    AEncodage = nullptr;
}

int DetecterEncodage(const QByteArray& ABuffer, const TEncoding*& AEncodage, const TEncoding* ADefaut) {
    for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()}) {
        const QByteArray marque = encodage->GetPreamble();
        if (ABuffer.startsWith(marque)) {
            AEncodage = encodage;
            return int(marque.size());
        }
    }
    AEncodage = ADefaut;
    return 0;
}

QString ConvertirParEncodage(const QString& ATexte, const TEncoding* AEncodage) {
    if (Conserve(ATexte, AEncodage))
        return ATexte;
    QString resultat;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const qsizetype longueur =
            ATexte[i].isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate() ? 2 : 1;
        const QString caractere = ATexte.mid(i, longueur);
        i += longueur - 1;
        if (Conserve(caractere, AEncodage)) {
            resultat += caractere;
            continue;
        }
        const QString proche = SansMarques(caractere);
        resultat += !proche.isEmpty() && Conserve(proche, AEncodage) ? proche : QStringLiteral("?");
    }
    return resultat;
}

const TEncoding* EncodageASCII() {
    static const TEncodageASCII encodage;
    return &encodage;
}

bool ContientNonAscii(QStringView ATexte) {
    for (QChar c : ATexte)
        if (c.unicode() > 127)
            return true;
    return false;
}

QString NomFichierAscii(const QString& ATexte) {
    QString nom = ConvertirParEncodage(ATexte, EncodageASCII());
    nom.replace(u' ', u'_');
    SupprimerCaracteres(nom, u"?*,\"~/\\<>:|");
    return nom;
}

QString NormaliserTexte(const QString& ATexte, uint32_t AMode) {
    switch (AMode) {
    case 1:
        return LocaleTextes().toLower(ATexte);
    case 3:
        return ConvertirParEncodage(LocaleTextes().toLower(ATexte), EncodageASCII());
    default:
        return ATexte;
    }
}

QString OuiNon(bool AValeur) {
    return AValeur ? QStringLiteral("Oui") : QStringLiteral("Non");
}

} // namespace zv
