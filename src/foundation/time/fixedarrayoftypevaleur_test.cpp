// Per-week values: saturating sums, the minimum and maximum over a domain, the views of a value and
// week arguments outside 1 to 52.

#include "foundation/time/fixedarrayoftypevaleur.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace fixedarrayoftypevaleur_test {
namespace {

TEST(FixedArrayOfTypeValeur, SommesSaturees) {
    TFixedArrayOfTypeValeur t;
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(52), 0);
    t.SetValeurEntiereHebdomadaire(1, cPlusInfini - 647);
    t.Ajouter(1000, 1);
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), cPlusInfini);
    t.Ajouter(-5, 1); // infinity stays
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), cPlusInfini);

    t.Ajouter(3, TypeDomaine{1, 2, 52});
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), cPlusInfini);
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(2), 3);
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(3), 0);
    EXPECT_EQ(t.GetValeurEntiereHebdomadaire(52), 3);

    TFixedArrayOfTypeValeur u;
    u.SetValeurEntiereHebdomadaire(2, 10);
    u.SetValeurEntiereHebdomadaire(3, 20);
    u.SetValeurEntiereHebdomadaire(4, cMoinsInfini);
    u.Ajouter(t, TypeDomaine{1, 2, 4});
    EXPECT_EQ(u.GetValeurEntiereHebdomadaire(1), cPlusInfini);
    EXPECT_EQ(u.GetValeurEntiereHebdomadaire(2), 13);
    EXPECT_EQ(u.GetValeurEntiereHebdomadaire(3), 20);
    EXPECT_EQ(u.GetValeurEntiereHebdomadaire(4), cMoinsInfini);
}

TEST(FixedArrayOfTypeValeur, MinimumEtMaximum) {
    TFixedArrayOfTypeValeur t;
    t.SetValeurEntiereHebdomadaire(5, -7);
    t.SetValeurEntiereHebdomadaire(6, 12);
    struct Cas {
        TypeDomaine Domaine;
        TypeMinOuMax MinOuMax;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {{}, TypeMinOuMax::MM_ValMin, cPlusInfini},
        {{}, TypeMinOuMax::MM_ValMax, cMoinsInfini},
        {{5, 6, 7}, TypeMinOuMax::MM_ValMin, -7},
        {{5, 6, 7}, TypeMinOuMax::MM_ValMax, 12},
        {{7}, TypeMinOuMax::MM_ValMax, 0},
        {TypeDomaine::Complet(), TypeMinOuMax::MM_ValMin, -7},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(t.GetValeur(c.Domaine, c.MinOuMax).Val, c.Attendu) << c.Domaine.ToString().toStdString();
}

TEST(FixedArrayOfTypeValeur, VuesDUneValeur) {
    TypeValeur v{-2}; // 0xFFFFFFFE
    EXPECT_EQ(v.Ens(), 0xFFFFFFFEu);
    EXPECT_EQ(v.Mots().Un, -2);
    EXPECT_EQ(v.Mots().Deux, -1);
    v.SetMots({1, 2});
    EXPECT_EQ(v.Val, 0x00020001);
    v.SetEns(0x80000000u);
    EXPECT_EQ(v.Val, std::numeric_limits<int32_t>::min());
}

TEST(FixedArrayOfTypeValeur, SemainesHorsDeLAnneeRefusees) {
    TFixedArrayOfTypeValeur t;
    for (const uint32_t hors : {0u, 53u, 300u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(hors);
        EXPECT_EQ(test::MessageDe<ERangeError>([&] { t.GetValeurEntiereHebdomadaire(hors); }),
                  QStringLiteral("Erreur de vérification d'étendue"));
        EXPECT_THROW(t.SetValeurEntiereHebdomadaire(hors, 1), ERangeError);
        EXPECT_THROW(t.Ajouter(1, hors), ERangeError);
    }
    // Stray bits of a stored domain name no week.
    t.Ajouter(1, TypeDomaine::DeValeur(~uint64_t(0)));
    EXPECT_EQ(t.GetValeur(TypeDomaine::Complet(), TypeMinOuMax::MM_ValMin).Val, 1);
}

} // namespace
} // namespace fixedarrayoftypevaleur_test
} // namespace zv
