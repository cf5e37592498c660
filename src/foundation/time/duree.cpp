#include "foundation/time/duree.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/types/methodesmathematique.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace zv {

namespace {

constexpr QStringView Utilitaire_Duree_RS_Const_h = u"h";
constexpr QStringView Utilitaire_Duree_RS_FormatHoraire_ss = u"%sh%s";

int32_t LireOuZero(const QString& ATexte) {
    int32_t v = 0;
    return TryStrToInt(ATexte, v) ? v : 0;
}

} // namespace

TypeDuree TypeDuree::DepuisUnites(int32_t ANombre, int32_t AUnitesParJour) {
    return TypeDuree(double(ANombre) / AUnitesParJour);
}

TypeDuree TypeDuree::DepuisUnites(double ANombre, int32_t AUnitesParJour) {
    return TypeDuree(ANombre / AUnitesParJour);
}

bool TypeDuree::EstInfinie() const {
    return std::isinf(FValeur);
}

bool TypeDuree::EstNAN() const {
    return std::isnan(FValeur);
}

int TypeDuree::ComparerAvec(double ADuree) const {
    const double a = FValeur;
    const double b = ADuree;
    // Identical values first; the tolerance only between finite values, since alone it would call
    // two equal infinities different and two opposite ones equal.
    if (a == b)
        return 0;
    if (std::isfinite(a) && std::isfinite(b)) {
        const double resolution = 1e-15;
        const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * resolution, resolution);
        if (a > b ? a - b <= epsilon : b - a <= epsilon)
            return 0;
    }
    return a < b ? -1 : 1;
}

int32_t TComparerDuree::ComparerDurees(const void* A, const void* B) {
    const auto& a = *static_cast<const TypeDuree*>(A);
    const auto& b = *static_cast<const TypeDuree*>(B);
    if (std::bit_cast<uint64_t>(a.FValeur) == std::bit_cast<uint64_t>(b.FValeur))
        return 0;
    return a.ComparerAvec(b);
}

double EnUnites(const TypeDuree& ADuree, int32_t AUnitesParJour) {
    return ADuree.FValeur * AUnitesParJour;
}

int32_t EnUnitesArrondies(const TypeDuree& ADuree, int32_t AUnitesParJour) {
    return TMethodesMathematique::ReelEnEntier(EnUnites(ADuree, AUnitesParJour), TypeArrondi::ArrondiAuPlusProche);
}

TypeDuree DepuisCentiemesHeure(double ACentiemes) {
    return AjusterCentiemesEnMinutes(TypeDuree(ACentiemes / 2400));
}

TypeDuree AjusterCentiemesEnMinutes(const TypeDuree& ADuree) {
    // Beyond this, the value in units of 9 seconds leaves the Integer range.
    if (ADuree.EstNAN() || std::fabs(ADuree.FValeur) > 223696.21322916666)
        return ADuree;
    // c in units of 9 seconds: 20 of them are 3 minutes, or 5 hundredths of an hour.
    const double c = ADuree.FValeur * 9600;
    const int32_t d = TMethodesMathematique::PartieEntiere(c / 20);
    double e = c - 20.0 * d;
    // Onto units of 15 seconds, 12 to the block of 3 minutes: 0, 3, 8, 12, 17, 20 go to
    // 0, 3, 4, 8, 9, 12, linearly between them.
    if (e >= 17)
        e -= 8;
    else if (e >= 12)
        e = (e + 28) / 5;
    else if (e >= 8)
        e -= 4;
    else if (e >= 3)
        e = (e + 12) / 5;
    return TypeDuree((12.0 * d + e) / 5760);
}

void ChaineEnHeuresMinutes(const QString& AChaine, int32_t& AHeures, int32_t& AMinutes) {
    const qsizetype p = AChaine.indexOf(Utilitaire_Duree_RS_Const_h);
    if (p < 0) {
        AHeures = LireOuZero(Trim(AChaine));
        AMinutes = 0;
        return;
    }
    AHeures = LireOuZero(Trim(QStringView(AChaine).left(p)));
    const QString minutes = Trim(QStringView(AChaine).mid(p + Utilitaire_Duree_RS_Const_h.size()));
    AMinutes = minutes.isEmpty() ? 0 : LireOuZero(minutes);
}

QString HeuresMinutesEnChaineAvecRemplissage(int32_t AHeures, int32_t AMinutes, QChar ARemplissage, bool AModulo24) {
    int64_t heures = AHeures;
    int64_t minutes = AMinutes;
    if (minutes < 0) {
        minutes += 60;
        --heures;
    } else if (minutes > 59) {
        minutes -= 60;
        ++heures;
    }
    if (heures < 0)
        heures += 24;
    if (AModulo24)
        heures %= 24;
    const QString texteHeures = QString::number(heures).rightJustified(2, ARemplissage);
    const QString texteMinutes = (minutes < 10 ? QStringLiteral("0") : QString()) + QString::number(minutes);
    return Format(Utilitaire_Duree_RS_FormatHoraire_ss.toString(), {Trim(texteHeures), texteMinutes});
}

QString HeuresMinutesEnChaine(int32_t AHeures, int32_t AMinutes, bool AModulo24) {
    return HeuresMinutesEnChaineAvecRemplissage(AHeures, AMinutes, QLatin1Char('0'), AModulo24);
}

int32_t DureeDepuisTexte(const QString& AChaine) {
    const QStringView h = Utilitaire_Duree_RS_Const_h;
    if (AChaine.isEmpty() || !(EstChiffre(AChaine[0]) || AChaine[0] == QLatin1Char('-')))
        return cDureeIncorrecte;
    for (qsizetype i = 1; i < AChaine.size(); ++i)
        if (!EstChiffre(AChaine[i]) && !h.contains(AChaine[i]))
            return cDureeIncorrecte;
    int32_t heures = 0;
    int32_t minutes = 0;
    const qsizetype p = AChaine.indexOf(h[0]);
    if (p >= 0) {
        if (p > 7 || !TryStrToInt(QStringView(AChaine).left(p), heures))
            return cDureeIncorrecte;
        qsizetype suite = p + 1;
        const bool lettreComplete = QStringView(AChaine).mid(suite).startsWith(h.mid(1));
        suite += h.size() - 1;
        if (lettreComplete && suite < AChaine.size()) {
            const QString reste = AChaine.mid(suite);
            int32_t m = 0;
            if (reste.size() <= 2 && TryStrToInt(reste, m)) {
                if (reste.size() == 1)
                    m *= 10;
                minutes = m >= 0 && m < 60 ? m : 0;
            }
        }
    } else {
        if (AChaine.size() > 7 || !TryStrToInt(AChaine, heures))
            return cDureeIncorrecte;
    }
    // The sign applies to the whole duration, as for StringToMinute.
    const int32_t total = std::abs(heures) * 60 + minutes;
    return AChaine[0] == QLatin1Char('-') ? -total : total;
}

bool EstHoraireValide(const QString& AChaine) {
    return AChaine.size() == 5 && AChaine[2] == Utilitaire_Duree_RS_Const_h[0] &&
           (AChaine[0] == QLatin1Char(' ') || EstChiffre(AChaine[0])) && EstChiffre(AChaine[1]) &&
           EstChiffre(AChaine[3]) && EstChiffre(AChaine[4]);
}

} // namespace zv
