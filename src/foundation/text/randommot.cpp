#include "foundation/text/randommot.h"

#include "foundation/errors/exception.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <span>

namespace zv {

namespace {

struct TFragment {
    const char* FTexte;
    uint32_t FPoids;
};

// French-like letter groups with their frequencies; vowels first, then consonants.
constexpr TFragment CFragments[] = {
    {"a", 20590}, {"e", 10397}, {"en", 9761}, {"in", 8456}, {"o", 3649}, {"i", 3313}, {"an", 1522},
    {"u", 1056}, {"au", 917}, {"ou", 504}, {"ai", 453}, {"on", 198}, {"oe", 141}, {"eu", 96}, {"oi", 91},

    {"r", 38553}, {"d", 35986}, {"c", 22370}, {"s", 15724}, {"p", 15145}, {"m", 12979}, {"b", 8699},
    {"t", 7556}, {"f", 7096}, {"pr", 6263}, {"v", 5878}, {"l", 5705}, {"tr", 5277}, {"h", 4567},
    {"g", 3944}, {"ch", 3690}, {"n", 2872}, {"gr", 2700},
    {"cr", 2288}, {"br", 2262}, {"fr", 2192}, {"j", 1932}, {"cl", 1717}, {"pl", 1677}, {"st", 1454},
    {"fl", 1390}, {"bl", 1106}, {"sc", 933}, {"qu", 799}, {"gu", 651}, {"dr", 630}, {"gl", 610},
    {"sp", 559}, {"z", 467}, {"k", 358}, {"vr", 117}, {"y", 78}, {"w", 53}, {"x", 30}, {"kr", 8},
};
constexpr size_t CNombreVoyelles = 15;

constexpr std::span<const TFragment> CTout(CFragments);
constexpr std::span<const TFragment> CVoyelles = CTout.first(CNombreVoyelles);
constexpr std::span<const TFragment> CConsonnes = CTout.subspan(CNombreVoyelles);

constexpr uint32_t Poids(std::span<const TFragment> AGroupe) {
    uint32_t total = 0;
    for (const TFragment& f : AGroupe)
        total += f.FPoids;
    return total;
}
static_assert(CConsonnes.size() == 40);
static_assert(Poids(CVoyelles) == 61144 && Poids(CConsonnes) == 226315);

// The first fragment whose cumulative weight exceeds a weight drawn below the group's total.
const TFragment& Tirer(std::span<const TFragment> AGroupe) {
    uint32_t w = QRandomGenerator::global()->bounded(Poids(AGroupe));
    for (const TFragment& f : AGroupe) {
        if (w < f.FPoids)
            return f;
        w -= f.FPoids;
    }
    return AGroupe.back();
}

bool EstVoyelle(const TFragment& AFragment) {
    return &AFragment < CFragments + CNombreVoyelles;
}

int32_t LongueurCible(int32_t ALongueurMax, int32_t ALongueurMin) {
    int64_t bas = 1;
    if (ALongueurMin != 0)
        bas = std::max<int64_t>(bas, int64_t(ALongueurMin) + 1);
    int64_t haut = std::numeric_limits<int32_t>::max();
    if (ALongueurMax > 1)
        haut = int64_t(ALongueurMax) - 1;
    if (bas > haut)
        throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));

    std::normal_distribution<double> normale(9.6, 4.8);
    for (int essai = 0; essai < 10000; ++essai) {
        const double l = std::trunc(normale(*QRandomGenerator::global()));
        if (l >= double(bas) && l <= double(haut))
            return int32_t(l);
    }
    // Bounds far in a tail of the distribution: its most likely length there.
    return int32_t(std::clamp<int64_t>(9, bas, haut));
}

} // namespace

QString TRandomMot::GetMot(int32_t ALongueurMax, int32_t ALongueurMin) {
    QRandomGenerator& alea = *QRandomGenerator::global();
    if (ALongueurMax == 1)
        return QString(QChar(u'a' + alea.bounded(26)));

    const int32_t l = LongueurCible(ALongueurMax, ALongueurMin);
    static const QString consonnes = QStringLiteral("bcdfghjklmnpqrstvwxz");
    static const QString doublables = QStringLiteral("cfgprst");
    QString mot;
    std::span<const TFragment> groupe = CTout;
    for (;;) {
        const TFragment* f;
        do
            f = &Tirer(groupe);
        while (!mot.isEmpty() && qstrcmp(f->FTexte, "h") == 0);
        const bool voyelle = EstVoyelle(*f);
        QString fragment = QString::fromLatin1(f->FTexte);
        if (!voyelle && fragment.size() == 1 && doublables.contains(fragment[0]) && !mot.isEmpty()
            && !consonnes.contains(mot.back())) {
            if (fragment != u"r" || alea.generateDouble() < 0.5)
                fragment += fragment;
        }
        mot += fragment;
        if (voyelle && mot.size() > l)
            break;
        groupe = voyelle ? CConsonnes : CVoyelles;
    }
    if (ALongueurMax > 0 && mot.size() > ALongueurMax)
        mot.truncate(ALongueurMax);
    return mot;
}

} // namespace zv
