#include "foundation/time/customtime.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"

#include <algorithm>
#include <limits>

namespace zv {

namespace {

uint64_t Magnitude(int64_t AValeur) {
    return AValeur < 0 ? 0 - uint64_t(AValeur) : uint64_t(AValeur);
}

// At least two digits.
QString DeuxChiffres(uint64_t AValeur) {
    return QStringLiteral("%1").arg(AValeur, 2, 10, QLatin1Char('0'));
}

[[noreturn]] void ErreurEntier(const QString& ATexte) {
    throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur entière correcte"), {ATexte}));
}

int32_t VersInteger(int64_t AValeur, const QString& ATexte) {
    if (AValeur < std::numeric_limits<int32_t>::min() || AValeur > std::numeric_limits<int32_t>::max())
        ErreurEntier(ATexte);
    return int32_t(AValeur);
}

// The digits after the hundredths separator as a decimal fraction of the hour, in hundredths
// rounded halves up: "5" is 50, "05" is 5, "999" is 100.
int32_t LireFractionEnCentiemes(const QString& ATexte) {
    if (ATexte.isEmpty() || !std::all_of(ATexte.cbegin(), ATexte.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; }))
        ErreurEntier(ATexte);
    const auto chiffre = [&](qsizetype i) { return i < ATexte.size() ? ATexte[i].unicode() - u'0' : 0; };
    return chiffre(0) * 10 + chiffre(1) + (chiffre(2) >= 5 ? 1 : 0);
}

// The text after the first "-", and whether there was one.
QString SansMoins(const QString& AChaine, bool& ANegatif) {
    const qsizetype p = AChaine.indexOf(QLatin1Char('-'));
    ANegatif = p >= 0;
    return ANegatif ? AChaine.mid(p + 1) : AChaine;
}

} // namespace

QChar LettreHeure() {
    return QLatin1Char('h');
}

QChar SeparateurCentiemes() {
    static const QChar separateur = FormatSettings().DecimalSeparator;
    return separateur;
}

QString TexteMinutes() {
    return QStringLiteral("mn");
}

QChar LettreSecondes() {
    return QLatin1Char('s');
}

QChar TCustomTime::SeparateurHeureEtranger() {
    return LettreHeure() == QLatin1Char('h') ? QLatin1Char('.') : QLatin1Char('h');
}

QString TCustomTime::FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const QString& ASeparateur,
                                   const QString& AStrFormatH, const QString& AStrFormatM,
                                   const QString& AStrFormatS) {
    const uint64_t secondes = Magnitude(ASecondes);
    const int64_t h = int64_t(secondes / 3600);
    const int64_t m = int64_t(secondes % 3600 / 60);
    const int64_t s = int64_t(secondes % 60);
    const QString formatH = AStrFormatH.isEmpty() ? QStringLiteral("0") : AStrFormatH;
    const QString formatM = AStrFormatM.isEmpty() ? QStringLiteral("00") : AStrFormatM;
    const QString formatS = AStrFormatS.isEmpty() ? QStringLiteral("00") : AStrFormatS;
    QString texte;
    switch (AFormat) {
    case TypeFormatHeure::FH_HeuresMinutesSecondes:
        texte = FormaterSelonMasque(formatH, h) + ASeparateur + FormaterSelonMasque(formatM, m) + ASeparateur +
                FormaterSelonMasque(formatS, s);
        break;
    case TypeFormatHeure::FH_HeuresMinutes:
        texte = FormaterSelonMasque(formatH, h) + ASeparateur + FormaterSelonMasque(formatM, m);
        break;
    case TypeFormatHeure::FH_CentiemesHeures: {
        const int64_t centiemes = (s + 60 * m) * 100 / 3600;
        texte = FormaterSelonMasque(formatH, h) + (ASeparateur.isEmpty() ? QStringLiteral(",") : ASeparateur) +
                FormaterSelonMasque(formatM, centiemes);
        break;
    }
    }
    return ASecondes < 0 ? QLatin1Char('-') + texte : texte;
}

void TCustomTime::TempsEnChaine(int64_t ASecondes, const QString& Remplissage, bool EnCentiemes, bool AvecMn,
                                QString& Chaine, const QString& CaracHeure, bool AvecSepMilliers,
                                bool AvecPlusValeurPositive) {
    const QString caracHeure = CaracHeure.isEmpty() ? QString(LettreHeure()) : CaracHeure;
    const uint64_t secondes = Magnitude(ASecondes);
    const uint64_t minutes = secondes / 60 + (secondes % 60 > 30 ? 1 : 0);
    const uint64_t h = minutes / 60;
    const uint64_t n = minutes % 60;
    Chaine.clear();
    uint64_t p;
    if (EnCentiemes) {
        p = n * 10 / 6;
    } else {
        Chaine = QStringLiteral("00") + LettreSecondes();
        p = n;
    }
    const QString texteP = DeuxChiffres(p);
    if (AvecMn && !EnCentiemes)
        Chaine = TexteMinutes() + Chaine;
    const QString heures = AvecSepMilliers ? EntierAvecSeparateurMilliers(int64_t(h)) : QString::number(h);
    if (EnCentiemes)
        Chaine = heures + SeparateurCentiemes() + texteP;
    else if (AvecMn)
        Chaine = heures + caracHeure + texteP + Chaine;
    else
        Chaine = heures + caracHeure + texteP;
    if (h < 10)
        Chaine.prepend(Remplissage);
    if (ASecondes < 0)
        Chaine.prepend(QLatin1Char('-'));
    else if (AvecPlusValeurPositive)
        Chaine.prepend(QLatin1Char('+'));
}

QString TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const QString& CarSepar) {
    QString separateur;
    if (Format) {
        if (EnCentiemes)
            separateur = SeparateurCentiemes();
        else
            separateur = CarSepar.isEmpty() ? QString(LettreHeure()) : CarSepar;
    }
    const uint64_t valeur = Magnitude(HeureCentieme);
    const uint64_t reste = valeur % 100;
    QString texte = QString::number(valeur / 100) + separateur + DeuxChiffres(EnCentiemes ? reste : (reste * 60 + 50) / 100);
    return HeureCentieme < 0 ? QLatin1Char('-') + texte : texte;
}

int32_t TCustomTime::StringToMinute(const QString& AChaine) {
    bool negatif = false;
    const QString texte = SansMoins(AChaine, negatif);
    qsizetype p = texte.indexOf(LettreHeure());
    if (p < 0)
        p = texte.indexOf(SeparateurHeureEtranger());
    int64_t minutes;
    if (p < 1)
        minutes = StrToInt(QStringView(texte).mid(p + 1));
    else
        minutes = int64_t(StrToInt(QStringView(texte).left(p))) * 60 + StrToInt(QStringView(texte).mid(p + 1));
    return VersInteger(negatif ? -minutes : minutes, AChaine);
}

QString TCustomTime::MinuteToString(int32_t AMinutes, bool AAvecSepMilliers) {
    const uint64_t minutes = Magnitude(AMinutes);
    const int64_t heures = int64_t(minutes / 60);
    QString texte = (AAvecSepMilliers ? EntierAvecSeparateurMilliers(heures) : QString::number(heures)) + LettreHeure() +
                    DeuxChiffres(minutes % 60);
    return AMinutes < 0 ? QLatin1Char('-') + texte : texte;
}

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours) {
    const int64_t c = int64_t(Magnitude(ACentihours));
    const int64_t minutes = c / 100 * 60 + (c % 100 * 60 + 50) / 100;
    return int32_t(ACentihours < 0 ? -minutes : minutes);
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
    const int64_t m = int64_t(Magnitude(AMinutes));
    const int64_t centiemes = std::min<int64_t>(m / 60 * 100 + (m % 60 * 100 + 30) / 60, 2147483647);
    return int32_t(AMinutes < 0 ? -centiemes : centiemes);
}

int32_t TCustomTime::StringToCentihour(const QString& AChaine) {
    bool negatif = false;
    const QString texte = SansMoins(AChaine, negatif);
    const qsizetype p = texte.indexOf(SeparateurCentiemes());
    int64_t centiemes;
    if (p < 0) {
        centiemes = StrToInt(texte);
    } else {
        const int64_t heures = p == 0 ? 0 : StrToInt(QStringView(texte).left(p));
        const int64_t fraction = LireFractionEnCentiemes(texte.mid(p + 1));
        centiemes = heures * 100 + (heures < 0 ? -fraction : fraction);
    }
    return VersInteger(negatif ? -centiemes : centiemes, AChaine);
}

QString TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser) {
    const uint64_t valeur = Magnitude(ACentihours);
    const uint64_t reste = valeur % 100;
    QString texte = QString::number(valeur / 100);
    if (!(Minimiser && reste == 0))
        texte += SeparateurCentiemes();
    if (reste >= 10)
        texte += Minimiser && reste % 10 == 0 ? QString::number(reste / 10) : QString::number(reste);
    else if (!(Minimiser && reste == 0))
        texte += QLatin1Char('0') + QString::number(reste);
    return ACentihours < 0 ? QLatin1Char('-') + texte : texte;
}

TDateTime TCustomTime::EncoderHeures(uint16_t AHeures, uint16_t AMinutes) {
    if (AHeures > 23)
        return TDateTime(1.0);
    return EncodeTime(AHeures, AMinutes, 0, 0);
}

QString FormaterSelonMasque(const QString& AMasque, int64_t AValeur) {
    uint64_t valeur = Magnitude(AValeur);
    const auto chiffre = [&valeur] {
        const char16_t c = char16_t(u'0' + valeur % 10);
        valeur /= 10;
        return QChar(c);
    };
    const qsizetype premiereEtoile = AMasque.indexOf(QLatin1Char('*'));
    // Written from the right, reversed at the end.
    QString inverse;
    qsizetype i = AMasque.size() - 1;
    for (;;) {
        if (i < 0) {
            if (valeur == 0)
                break;
            inverse += chiffre();
            continue;
        }
        const QChar c = AMasque[i];
        if (c == QLatin1Char('0')) {
            inverse += chiffre();
            --i;
        } else if (c == QLatin1Char('#')) {
            inverse += valeur == 0 ? QChar(QLatin1Char(' ')) : chiffre();
            --i;
        } else if (c == QLatin1Char('*')) {
            if (valeur != 0)
                inverse += chiffre();
            if (valeur == 0)
                i = premiereEtoile - 1;
        } else if (c == QLatin1Char('[')) {
            --i;
        } else if (c == QLatin1Char(']')) {
            if (valeur != 0) {
                --i;
                continue;
            }
            int profondeur = 0;
            qsizetype j = i - 1;
            for (; j >= 0; --j) {
                if (AMasque[j] == QLatin1Char(']'))
                    ++profondeur;
                else if (AMasque[j] == QLatin1Char('[') && profondeur-- == 0)
                    break;
            }
            i = j - 1;
        } else {
            inverse += c;
            --i;
        }
    }
    std::reverse(inverse.begin(), inverse.end());
    return AValeur < 0 ? QLatin1Char('-') + inverse : inverse;
}

QString EntierAvecSeparateurMilliers(int64_t AValeur) {
    const QString chiffres = QString::number(Magnitude(AValeur));
    QString texte;
    const qsizetype n = chiffres.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            texte += QLatin1Char(' ');
        texte += chiffres[i];
    }
    return AValeur < 0 ? QLatin1Char('-') + texte : texte;
}

} // namespace zv
