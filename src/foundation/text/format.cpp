#include "foundation/text/format.h"

#include "foundation/errors/exception.h"
#include "foundation/text/formatsettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zv {

namespace {

// Significant digits of the decimal conversion of a real, as the original's extended reals gave.
constexpr int CChiffresReel = 18;
// Largest width, precision or index a placeholder may ask for.
constexpr int CMaxNombre = 1 << 20;

// A real as decimal digits: 0.Chiffres x 10^Exposant, no trailing zero; no digit for zero.
struct TDecimal {
    std::string Chiffres;
    int Exposant = 0;
    bool Negatif = false;
};

// Rounds half away from zero to ASignificatifs significant digits and, when ADecimales >= 0, to
// ADecimales digits after the point.
TDecimal VersDecimal(double AValeur, int ASignificatifs, int ADecimales) {
    TDecimal d;
    if (AValeur == 0)
        return d;
    d.Negatif = AValeur < 0;
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(AValeur),
                                   std::chars_format::scientific, CChiffresReel - 1)
                         .ptr;
    // "d.ddddde+XX"
    const char* e = std::find(tampon, fin, 'e');
    std::string chiffres(1, tampon[0]);
    chiffres.append(static_cast<const char*>(tampon) + 2, e);
    int exposant = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, exposant);
    d.Exposant = exposant + 1;

    int n = ASignificatifs;
    if (ADecimales >= 0)
        n = std::min(n, d.Exposant + ADecimales);
    if (n < 0)
        return {};
    if (size_t(n) < chiffres.size()) {
        const bool hausse = chiffres[size_t(n)] >= '5';
        chiffres.resize(size_t(n));
        if (hausse) {
            int i = n - 1;
            for (; i >= 0 && chiffres[size_t(i)] == '9'; --i)
                chiffres[size_t(i)] = '0';
            if (i < 0) {
                chiffres.insert(chiffres.begin(), '1');
                ++d.Exposant;
            } else {
                ++chiffres[size_t(i)];
            }
        }
    }
    while (!chiffres.empty() && chiffres.back() == '0')
        chiffres.pop_back();
    if (chiffres.empty())
        return {};
    d.Chiffres = std::move(chiffres);
    return d;
}

QChar Chiffre(const TDecimal& d, int APosition) {
    return APosition >= 0 && size_t(APosition) < d.Chiffres.size() ? QLatin1Char(d.Chiffres[size_t(APosition)])
                                                                   : QLatin1Char('0');
}

void AjouterExposant(QString& r, int AExposant, bool APlusToujours) {
    r += QLatin1Char('E');
    if (AExposant < 0)
        r += QLatin1Char('-');
    else if (APlusToujours)
        r += QLatin1Char('+');
    r += QString::number(std::abs(AExposant)).rightJustified(3, QLatin1Char('0'));
}

// "d.dddE+ddd" with exactly APrecision digits.
QString Scientifique(const TDecimal& d, int APrecision, QChar ADecimal) {
    QString r(Chiffre(d, 0));
    if (APrecision > 1) {
        r += ADecimal;
        for (int i = 1; i < APrecision; ++i)
            r += Chiffre(d, i);
    }
    AjouterExposant(r, d.Chiffres.empty() ? 0 : d.Exposant - 1, true);
    return r;
}

// The shortest of fixed and scientific notation, without trailing zeros.
QString General(const TDecimal& d, int APrecision, QChar ADecimal) {
    if (d.Chiffres.empty())
        return QStringLiteral("0");
    const int n = int(d.Chiffres.size());
    QString r;
    if (d.Exposant > APrecision || d.Exposant < -3) {
        r += Chiffre(d, 0);
        if (n > 1) {
            r += ADecimal;
            for (int i = 1; i < n; ++i)
                r += Chiffre(d, i);
        }
        AjouterExposant(r, d.Exposant - 1, false);
        return r;
    }
    if (d.Exposant <= 0)
        r += QLatin1Char('0');
    for (int i = 0; i < d.Exposant; ++i)
        r += Chiffre(d, i);
    if (n > d.Exposant) {
        r += ADecimal;
        for (int i = d.Exposant; i < n; ++i)
            r += Chiffre(d, i);
    }
    return r;
}

// Digits left of the point (grouped by three when AMilliers is set), then ADecimales digits.
QString Fixe(const TDecimal& d, int ADecimales, QChar ADecimal, QChar AMilliers) {
    QString r;
    if (d.Exposant <= 0) {
        r += QLatin1Char('0');
    } else {
        for (int i = 0; i < d.Exposant; ++i) {
            if (i > 0 && !AMilliers.isNull() && (d.Exposant - i) % 3 == 0)
                r += AMilliers;
            r += Chiffre(d, i);
        }
    }
    if (ADecimales > 0) {
        r += ADecimal;
        for (int i = 0; i < ADecimales; ++i)
            r += Chiffre(d, d.Exposant + i);
    }
    return r;
}

QString Monnaie(const QString& AMontant, bool ANegatif, const TFormatSettings& s) {
    const QString& c = s.CurrencyString;
    const QChar sp = QLatin1Char(' ');
    if (!ANegatif) {
        switch (s.CurrencyFormat) {
        case 0: return c + AMontant;
        case 1: return AMontant + c;
        case 2: return c + sp + AMontant;
        default: return AMontant + sp + c;
        }
    }
    const QChar moins = QLatin1Char('-'), ouvre = QLatin1Char('('), ferme = QLatin1Char(')');
    switch (s.NegCurrFormat) {
    case 0: return ouvre + c + AMontant + ferme;
    case 1: return moins + c + AMontant;
    case 2: return c + moins + AMontant;
    case 3: return c + AMontant + moins;
    case 4: return ouvre + AMontant + c + ferme;
    case 5: return moins + AMontant + c;
    case 6: return AMontant + moins + c;
    case 7: return AMontant + c + moins;
    case 9: return moins + c + sp + AMontant;
    case 10: return AMontant + sp + c + moins;
    case 11: return c + sp + AMontant + moins;
    case 12: return c + sp + moins + AMontant;
    case 13: return AMontant + moins + sp + c;
    case 14: return ouvre + c + sp + AMontant + ferme;
    case 15: return ouvre + AMontant + sp + c + ferme;
    default: return moins + AMontant + sp + c;
    }
}

QString Reel(QChar AType, double AValeur, int APrecision, const TFormatSettings& s) {
    if (std::isnan(AValeur))
        return QStringLiteral("NAN");
    if (std::isinf(AValeur))
        return AValeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const QChar dec = s.DecimalSeparator;
    if (AType == QLatin1Char('E') || AType == QLatin1Char('G')) {
        const int p = std::clamp(APrecision < 0 ? 15 : APrecision, 1, CChiffresReel);
        const TDecimal d = VersDecimal(AValeur, p, -1);
        const QString t = AType == QLatin1Char('E') ? Scientifique(d, p, dec) : General(d, p, dec);
        return d.Negatif ? QLatin1Char('-') + t : t;
    }
    const int defaut = AType == QLatin1Char('M') ? s.CurrencyDecimals : 2;
    const int decimales = std::clamp(APrecision < 0 ? defaut : APrecision, 0, CChiffresReel);
    const TDecimal d = VersDecimal(AValeur, CChiffresReel, decimales);
    QString t;
    if (d.Exposant > CChiffresReel) // too large for fixed notation
        t = General(d, CChiffresReel, dec);
    else
        t = Fixe(d, decimales, dec, AType == QLatin1Char('F') ? QChar() : s.ThousandSeparator);
    if (AType == QLatin1Char('M'))
        return Monnaie(t, d.Negatif, s);
    return d.Negatif ? QLatin1Char('-') + t : t;
}

class TFormateur {
public:
    TFormateur(const QString& AFormat, std::span<const TVarRec> AArguments, const TFormatSettings& ASettings)
        : FFormat(AFormat), FArguments(AArguments), FSettings(ASettings) {}

    QString Executer() {
        QString r;
        r.reserve(FFormat.size());
        const qsizetype n = FFormat.size();
        while (FPos < n) {
            const qsizetype pourcent = FFormat.indexOf(QLatin1Char('%'), FPos);
            if (pourcent < 0) {
                r += QStringView(FFormat).mid(FPos);
                break;
            }
            r += QStringView(FFormat).mid(FPos, pourcent - FPos);
            FPos = pourcent + 1;
            if (Courant() == QLatin1Char('%')) {
                r += QLatin1Char('%');
                ++FPos;
                continue;
            }
            r += Emplacement();
        }
        return r;
    }

private:
    [[noreturn]] void Erreur() const {
        throw EConvertError(
            Format(QStringLiteral("Le format '%s' est incorrect ou incompatible avec l'argument"), {FFormat}));
    }

    QChar Courant() const { return FPos < FFormat.size() ? FFormat.at(FPos) : QChar(); }
    bool EstChiffre() const { return Courant() >= QLatin1Char('0') && Courant() <= QLatin1Char('9'); }

    const TVarRec& Argument() {
        if (FIndex >= FArguments.size())
            Erreur();
        return FArguments[FIndex++];
    }

    // A number written in the placeholder, or taken from the arguments for "*" (then possibly
    // negative); false when there is none.
    bool Nombre(int& AValeur) {
        if (Courant() == QLatin1Char('*')) {
            ++FPos;
            const TVarRec& a = Argument();
            int64_t v = 0;
            if (a.GetGenre() == TVarRec::Genre::Entier)
                v = a.Entier();
            else if (a.GetGenre() == TVarRec::Genre::Naturel && a.Naturel() <= uint64_t(CMaxNombre))
                v = int64_t(a.Naturel());
            else
                Erreur();
            if (v > CMaxNombre)
                Erreur();
            AValeur = int(std::max<int64_t>(v, -1));
            return true;
        }
        if (!EstChiffre())
            return false;
        int v = 0;
        for (; EstChiffre(); ++FPos) {
            v = v * 10 + Courant().digitValue();
            if (v > CMaxNombre)
                Erreur();
        }
        AValeur = v;
        return true;
    }

    // "%" [index ":"] ["-"] [width] ["." prec] type, the "%" already read.
    QString Emplacement() {
        int largeur = -1;
        bool aGauche = false;
        const bool nombre = Nombre(largeur);
        if (nombre && Courant() == QLatin1Char(':')) {
            if (largeur < 0)
                Erreur();
            FIndex = size_t(largeur);
            ++FPos;
            largeur = -1;
        }
        if (!nombre || largeur < 0) {
            if (Courant() == QLatin1Char('-')) {
                aGauche = true;
                ++FPos;
            }
            if (!Nombre(largeur))
                largeur = -1;
        }
        int precision = -1;
        if (Courant() == QLatin1Char('.')) {
            ++FPos;
            if (!Nombre(precision))
                precision = 0;
        }
        const QChar type = Courant().toUpper();
        ++FPos;
        const QString t = Convertir(type, precision);
        if (largeur <= t.size())
            return t;
        return aGauche ? t.leftJustified(largeur) : t.rightJustified(largeur);
    }

    static QString AvecZeros(const QString& AChiffres, int APrecision) {
        return APrecision > AChiffres.size() ? AChiffres.rightJustified(APrecision, QLatin1Char('0')) : AChiffres;
    }

    // The argument as an unsigned value: a negative integer as its two's complement, on 32 bits
    // when it fits in them.
    uint64_t NonSigne(const TVarRec& a) {
        if (a.GetGenre() == TVarRec::Genre::Naturel)
            return a.Naturel();
        if (a.GetGenre() != TVarRec::Genre::Entier)
            Erreur();
        const int64_t v = a.Entier();
        if (v < 0 && v >= std::numeric_limits<int32_t>::min())
            return uint32_t(int32_t(v));
        return uint64_t(v);
    }

    QString Convertir(QChar AType, int APrecision) {
        switch (AType.unicode()) {
        case 'D': {
            const TVarRec& a = Argument();
            if (a.GetGenre() == TVarRec::Genre::Naturel)
                return AvecZeros(QString::number(a.Naturel()), APrecision);
            if (a.GetGenre() != TVarRec::Genre::Entier)
                Erreur();
            const int64_t v = a.Entier();
            const uint64_t absolu = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
            const QString t = AvecZeros(QString::number(absolu), APrecision);
            return v < 0 ? QLatin1Char('-') + t : t;
        }
        case 'U':
            return AvecZeros(QString::number(NonSigne(Argument())), APrecision);
        case 'X':
            return AvecZeros(QString::number(NonSigne(Argument()), 16).toUpper(), APrecision);
        case 'E':
        case 'F':
        case 'G':
        case 'N':
        case 'M': {
            const TVarRec& a = Argument();
            if (a.GetGenre() != TVarRec::Genre::Reel)
                Erreur();
            return Reel(AType, a.Reel(), APrecision, FSettings);
        }
        case 'P': {
            const TVarRec& a = Argument();
            if (a.GetGenre() != TVarRec::Genre::Pointeur)
                Erreur();
            return QString::number(a.Naturel(), 16).toUpper().rightJustified(int(2 * sizeof(void*)), QLatin1Char('0'));
        }
        case 'S': {
            const TVarRec& a = Argument();
            if (a.GetGenre() != TVarRec::Genre::Chaine)
                Erreur();
            return APrecision >= 0 ? a.Chaine().left(APrecision) : a.Chaine();
        }
        default:
            Erreur();
        }
    }

    const QString& FFormat;
    std::span<const TVarRec> FArguments;
    const TFormatSettings& FSettings;
    qsizetype FPos = 0;
    size_t FIndex = 0;
};

} // namespace

QString Format(const QString& AFormat, std::span<const TVarRec> AArguments, const TFormatSettings& ASettings) {
    return TFormateur(AFormat, AArguments, ASettings).Executer();
}

QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArguments, const TFormatSettings& ASettings) {
    return Format(AFormat, std::span<const TVarRec>(AArguments.begin(), AArguments.size()), ASettings);
}

QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArguments) {
    return Format(AFormat, AArguments, FormatSettings());
}

} // namespace zv
