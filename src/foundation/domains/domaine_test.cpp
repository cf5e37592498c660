#include "foundation/domains/testsupportdomaines.h"
#include "foundation/domains/domaine.h"

#include "foundation/core/metainfo.h"

#include <gtest/gtest.h>

#include <random>

namespace zv {
namespace domaine_test {
namespace {

// A domain from its 64-bit value, to reach the bits no operator sets.
TypeDomaine Brut(uint64_t AValeur) {
    return TypeDomaine::DeValeur(AValeur);
}

// Monday 2 September 2024.
const TDateTime Rentree2024 = EncodeDate(2024, 9, 2);

using test::Semaines;

TEST(DomaineTest, TextForm) {
    const std::pair<TypeDomaine, const char*> cas[] = {
        {{}, "[]"},
        {{3, 4}, "[3..4]"},
        {{1, 2, 3, 5, 9, 10}, "[1..3,5,9..10]"},
        {{52}, "[52]"},
        {{1, 52}, "[1,52]"},
        {{50, 51, 52}, "[50..52]"},
        {TypeDomaine::Complet(), "[1..52]"},
    };
    for (const auto& [domaine, texte] : cas)
        EXPECT_EQ(domaine.ToString(), QString::fromLatin1(texte));
}

TEST(DomaineTest, Parse) {
    struct Cas {
        const char* Texte;
        bool Resultat;
        TypeDomaine Domaine;
    };
    const Cas cas[] = {
        {"[]", true, {}},
        {"[1..3,5,9..10]", true, {1, 2, 3, 5, 9, 10}},
        {"[1..52]", true, TypeDomaine::Complet()},
        {"[1,]", true, {1}},        // a trailing comma ends the list
        {"[1,,3]", false, {1}},     // the weeks before the faulty item stay
        {"[ 5]", true, {5}},
        {"[ 3.. 5]", true, {3, 4, 5}},
        {"[5 ]", false, {}},
        {"[3 ..5]", false, {}},
        {"[0]", false, {}},
        {"[53]", false, {}},
        {"[-1]", false, {}},
        {"[5..3]", true, {}},       // a reversed pair adds nothing
        {"[1..3..5]", false, {}},
        {"[1..]", false, {}},
        {"[$A,0x0B,+7,07]", true, {7, 10, 11}},
        {"[0x]", false, {}},
        {"[$]", false, {}},
        {"[4294967298]", false, {}}, // overflows rather than wrapping to 2
        {"[2,x]", false, {2}},
        {"1,2", false, {}},
        {"[", false, {}},
        {"]", false, {}},
        {"", false, {}},
        {"[1", false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        TypeDomaine d{40};
        EXPECT_EQ(d.FromString(QString::fromLatin1(c.Texte)), c.Resultat);
        EXPECT_EQ(d.Valeur(), c.Domaine.Valeur());
    }
}

TEST(DomaineTest, TextRoundTrip) {
    std::mt19937_64 alea(52);
    for (int i = 0; i < 200; ++i) {
        const TypeDomaine d = Brut(alea()) * TypeDomaine::Complet();
        TypeDomaine relu{7};
        ASSERT_TRUE(relu.FromString(d.ToString())) << d.ToString().toStdString();
        EXPECT_EQ(relu.Valeur(), d.Valeur());
        EXPECT_EQ(d.NombreSemaines(), d.ToDynArray().size());
    }
}

TEST(DomaineTest, StoredValue) {
    EXPECT_EQ(TypeDomaine{1}.Valeur(), 2u);
    EXPECT_EQ(TypeDomaine::Complet().Valeur(), 9007199254740990u);
    EXPECT_EQ(TypeDomaine{52}.Valeur(), uint64_t(1) << 52);
    EXPECT_EQ(TypeDomaine{8}.Valeur(), 0x100u); // bit 0 of byte 1
    EXPECT_EQ(TypeDomaine().Valeur(), 0u);
}

TEST(DomaineTest, OperatorsWorkOnWeeksOneToFiftyTwo) {
    const TypeDomaine a{1, 2, 3, 31, 32}, b{3, 32, 52};
    EXPECT_EQ(a + b, (TypeDomaine{1, 2, 3, 31, 32, 52}));
    EXPECT_EQ(a - b, (TypeDomaine{1, 2, 31}));
    EXPECT_EQ(a * b, (TypeDomaine{3, 32}));
    EXPECT_TRUE(a != b);

    // Bit 0, positions 53 to 55 and FEmpty take no part, and no result carries them.
    const TypeDomaine parasite = Brut(0xFF'E0'00'00'00'00'00'01u);
    EXPECT_EQ(parasite, TypeDomaine());
    EXPECT_EQ(Brut(~uint64_t(0)), TypeDomaine::Complet());
    EXPECT_EQ(Brut(~uint64_t(0)).NombreSemaines(), 52);
    EXPECT_EQ((parasite + a).Valeur(), a.Valeur());
    EXPECT_EQ((Brut(~uint64_t(0)) - TypeDomaine()).Valeur(), TypeDomaine::Complet().Valeur());
    EXPECT_EQ((Brut(~uint64_t(0)) * Brut(~uint64_t(0))).Valeur(), TypeDomaine::Complet().Valeur());
    EXPECT_TRUE(Brut(~uint64_t(0)) <= TypeDomaine::Complet());
    EXPECT_TRUE(parasite <= TypeDomaine());
    EXPECT_TRUE(parasite.EstDisjoint(Brut(~uint64_t(0))));
    // Only EstVide sees the raw bytes.
    EXPECT_FALSE(parasite.EstVide());
    EXPECT_TRUE(TypeDomaine().EstVide());
}

TEST(DomaineTest, Inclusion) {
    const TypeDomaine d12{1, 2}, d123{1, 2, 3}, d4{4};
    EXPECT_TRUE(d12 <= d123);
    EXPECT_FALSE(d123 <= d12);
    EXPECT_TRUE(TypeDomaine() <= d12);
    EXPECT_TRUE(d12 <= d12);
    const TypeDomaine paires[][2] = {{d12, d123}, {d123, d12}, {d12, d4}, {d4, d4}, {{}, d4}};
    for (const auto& p : paires)
        EXPECT_EQ(p[0] >= p[1], p[1] <= p[0]);
}

TEST(DomaineTest, WeeksMethods) {
    TypeDomaine d;
    EXPECT_EQ(d.PremiereSemaine(), 0u);
    EXPECT_EQ(d.DerniereSemaine(), 0u);
    EXPECT_EQ(d.NombreSemaines(), 0);

    d.AjouterSemaine(52);
    d.AjouterSemaine(9);
    d.AjouterSemaine(53); // numbers outside 1 to 52 are ignored
    d.AjouterSemaine(0);
    d.AjouterSemaine(300);
    EXPECT_EQ(d.Valeur(), (uint64_t(1) << 52) | (uint64_t(1) << 9));
    EXPECT_EQ(d.PremiereSemaine(), 9u);
    EXPECT_EQ(d.DerniereSemaine(), 52u);
    EXPECT_TRUE(d.Contient(52));
    EXPECT_FALSE(d.Contient(10));
    EXPECT_FALSE(d.Contient(1000));
    d.EnleverSemaine(52);
    EXPECT_EQ(d, TypeDomaine{9});

    d.AjouterIntervalle(30, 34);
    d.AjouterIntervalle(5, 3);
    EXPECT_EQ(d, (TypeDomaine{9, 30, 31, 32, 33, 34}));
    EXPECT_EQ(d.NombreSemaines(), 6);
    EXPECT_EQ(Semaines(50, 60), (TypeDomaine{50, 51, 52}));
    EXPECT_EQ(Semaines(50, 60).Valeur(), TypeDomaine({50, 51, 52}).Valeur());
    EXPECT_EQ(Semaines(1, 52), TypeDomaine::Complet());

    d.EnleverDomaine(Semaines(31, 40));
    EXPECT_EQ(d, (TypeDomaine{9, 30}));
    d.AjouterDomaine({1});
    d.Intersecter({1, 30, 40});
    EXPECT_EQ(d, (TypeDomaine{1, 30}));
    EXPECT_TRUE(d.EstDisjoint({2, 31}));
    EXPECT_FALSE(d.EstDisjoint({30}));
    EXPECT_EQ(d.ToDynArray(), (TIntegerDynArray{1, 30}));
    d.Vider();
    EXPECT_TRUE(d.EstVide());

    // The 7 bytes of the week set go across unchanged.
    const TypeDomaineHebdomadaire h = TypeDomaine{3, 52};
    EXPECT_TRUE(h.Contient(3) && h.Contient(52) && !h.Contient(4));
    const TypeDomaine retour = h;
    EXPECT_EQ(retour.Valeur(), TypeDomaine({3, 52}).Valeur());
}

TEST(DomaineTest, StrayBitsAreNoWeeks) {
    // A stored value may carry bits 0 and 53 to 55: no reading method reports them.
    const TypeDomaine d = Brut(0x00'E0'00'00'00'00'00'11u); // bit 0, week 4, positions 53 to 55
    EXPECT_EQ(d.ToString(), QStringLiteral("[4]"));
    EXPECT_EQ(Brut(~uint64_t(0)).ToString(), QStringLiteral("[1..52]"));
    EXPECT_EQ(d.ToDynArray(), TIntegerDynArray{4});
    EXPECT_EQ(Brut(uint64_t(1) << 53).PremiereSemaine(), 0u);
    EXPECT_FALSE(d.Contient(53));
    EXPECT_EQ(IemeSemaineDomaine(d, 2), 0);
}

TEST(DomaineTest, Comparisons) {
    const TypeDomaine d1{1}, d2{2};
    EXPECT_EQ(TypeDomaine::Comparer(d2, d1), 2);
    EXPECT_EQ(TypeDomaine::Comparer(d1, d2), -2);
    EXPECT_EQ(TypeDomaine::Comparer(Brut(~uint64_t(0)), TypeDomaine::Complet()), 0);

    int signe = 9;
    EXPECT_TRUE(ComparerValeurs(d1, d2, signe));
    EXPECT_EQ(signe, -1);
    EXPECT_FALSE(ComparerValeurs(d1, Brut(3), signe));
    EXPECT_EQ(signe, 0);

    // By the smallest week present in one only: {1} before {2}, though its value is smaller too;
    // {1, 2} before {2, 52}, whose value is larger.
    const std::tuple<TypeDomaine, TypeDomaine, bool, int> cas[] = {
        {d1, d2, true, -1},
        {d2, d1, true, 1},
        {{1, 2}, {2, 52}, true, -1},
        {{5, 52}, {5}, true, -1},
        {{5}, {5, 52}, true, 1},
        {{3}, Brut(0x09), false, 0},
    };
    for (const auto& [a, b, differents, attendu] : cas) {
        signe = 9;
        EXPECT_EQ(ComparerParSemaines(a, b, signe), differents) << a.ToString().toStdString();
        EXPECT_EQ(signe, attendu) << a.ToString().toStdString();
    }
}

TEST(DomaineTest, PerElementMethods) {
    const TypeDomaine d1{1}, d2{2};
    EXPECT_EQ(TMethodesDomaine_::Comparer(d1, d2, 1, nullptr), -1);
    EXPECT_EQ(TMethodesDomaine_::Comparer(d1, d2, 0, nullptr), 1);
    EXPECT_EQ(TMethodesDomaine_::Comparer(d2, d1, 1, nullptr), 1);
    EXPECT_EQ(TMethodesDomaine_::Comparer(d2, d2, 0, nullptr), 0);
    // All 8 bytes, signed: FEmpty is the most significant byte.
    EXPECT_EQ(TMethodesDomaine_::Comparer(Brut(uint64_t(1) << 56), TypeDomaine::Complet(), 1, nullptr), 1);
    EXPECT_EQ(TMethodesDomaine_::Comparer(Brut(uint64_t(0x80) << 56), d1, 1, nullptr), -1);
    EXPECT_EQ(TMethodesDomaine_::Comparer(Brut(1), TypeDomaine(), 1, nullptr), 1);

    TypeDomaine d{5, 6};
    TMethodesDomaine_::Vider(d, true);
    EXPECT_TRUE(d.EstVide());
    EXPECT_TRUE(TMethodesDomaine_::EstValeurNulle(Brut(uint64_t(1) << 53)));
    EXPECT_FALSE(TMethodesDomaine_::EstValeurNulle(d1));

    Ref<IMetaInfo> info = TMethodesDomaine_::DeclarerMetaInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetNom(), QStringLiteral("TypeDomaine"));
    EXPECT_EQ(info, TMethodesDomaine_::DeclarerMetaInfo());
    EXPECT_EQ(info, TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TYPEDOMAINE")));
    EXPECT_EQ(GUIDToString(info.As<ICacheGuid>()->GetGuid()), QStringLiteral("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"));
}

TEST(DomaineTest, DeclaredComparerSerialiserAndRepresentation) {
    const TTypeInfo* info = TypeInfo<TypeDomaine>();
    EXPECT_EQ(info->FKind, TTypeKind::tkRecord);
    EXPECT_STREQ(info->FNom, "TypeDomaine");
    EXPECT_EQ(info->FTaille, 8u);

    const TComparateur_ comparer = TInfosGlobalesComparateurs::GetInfo(info, 8);
    ASSERT_EQ(comparer, &TComparerDomaine::ComparerDomaines);
    const TypeDomaine d1{1}, d2{2}, d52{52}, parasite = Brut(0xFF'E0'00'00'00'00'00'05u);
    EXPECT_EQ(comparer(&d1, &d2), -1);
    EXPECT_EQ(comparer(&d52, &d1), 1);
    EXPECT_EQ(comparer(&parasite, &d2), 0);

    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(info, 8), &TSerializerDomaine::SerialiserDomaine);
    TypeDomaine d{3};
    EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation(7), &d, nullptr), 0);
    EXPECT_EQ(d, TypeDomaine{3});

    const TClassStringReprDecl repr = TInfosGlobalesStringRepr::GetInfo(info, 8);
    ASSERT_TRUE(repr);
    const TypeDomaine texte{1, 2, 3, 7};
    EXPECT_EQ(repr->FToStringRepr(&texte), QStringLiteral("[1..3,7]"));
    // No reading back: the base behaviour.
    EXPECT_FALSE(repr->FFromStrinRepr(&d, QStringLiteral("[1]")));
    EXPECT_EQ(d, TypeDomaine{3});
}

TEST(DomaineTest, Runs) {
    struct Cas {
        TypeDomaine Domaine;
        uint32_t Debut, Fin;
        bool Seule;
    };
    const Cas cas[] = {
        {{50, 51, 52}, 50, 52, true},
        {{2, 3, 7}, 2, 3, false},
        {{}, 0, 0, false},
        {{1}, 1, 1, true},
        {TypeDomaine::Complet(), 1, 52, true},
        {Brut(0x00'E0'00'00'00'00'00'11u), 4, 4, true}, // stray bits are no weeks
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Domaine.ToString().toStdString());
        uint32_t debut = 99, fin = 99;
        bool seule = !c.Seule;
        PremiereSequence(c.Domaine, debut, fin, seule);
        EXPECT_EQ(debut, c.Debut);
        EXPECT_EQ(fin, c.Fin);
        EXPECT_EQ(seule, c.Seule);
    }

    TDomaineDynArray sequences{{9}};
    DomaineEnSequences({1, 2, 3, 5, 9, 10, 52}, sequences);
    EXPECT_EQ(sequences, (TDomaineDynArray{Semaines(1, 3), {5}, {9, 10}, {52}}));
    DomaineEnSequences({}, sequences);
    EXPECT_TRUE(sequences.isEmpty());

    EXPECT_EQ(IemeSemaineDomaine({4, 9}, 1), 4);
    EXPECT_EQ(IemeSemaineDomaine({4, 9}, 2), 9);
    EXPECT_EQ(IemeSemaineDomaine({4, 9}, 3), 0);
    EXPECT_EQ(IemeSemaineDomaine({4, 9}, 0), 0);
    EXPECT_EQ(IemeSemaineDomaine(TypeDomaine::Complet(), 52), 52);
}

TEST(DomaineTest, MonthsOfTheWeeks) {
    // From Monday 2 September 2024: September is weeks 1 to 5 (30 September starts week 5),
    // October 5 to 9, and week 52 starts on 25 August 2025 (rank 12). September 2025 (rank 13)
    // has no week of the year.
    using M = TypeDomaineMensuel;
    EXPECT_EQ(MoisDesSemaines({1, 5}, Rentree2024), M{1});
    EXPECT_EQ(MoisDesSemaines({6}, Rentree2024), M{2});
    EXPECT_EQ(MoisDesSemaines({18}, Rentree2024), M{4}); // 30 December 2024
    EXPECT_EQ(MoisDesSemaines({19}, Rentree2024), M{5}); // 6 January 2025
    EXPECT_EQ(MoisDesSemaines({20}, Rentree2024), M{5});
    EXPECT_EQ(MoisDesSemaines({52}, Rentree2024), M{12});
    EXPECT_EQ(MoisDesSemaines({}, Rentree2024), M{});
    EXPECT_EQ(MoisDesSemaines(TypeDomaine::Complet(), Rentree2024), (M{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    EXPECT_EQ(MoisCompletsDuDomaine(Semaines(1, 5), Rentree2024), M{1});
    EXPECT_EQ(MoisCompletsDuDomaine(Semaines(1, 4), Rentree2024), M{});
    EXPECT_EQ(MoisCompletsDuDomaine(Semaines(1, 9), Rentree2024), (M{1, 2}));
    EXPECT_EQ(MoisCompletsDuDomaine(Semaines(2, 9), Rentree2024), M{2});
    EXPECT_EQ(MoisCompletsDuDomaine({}, Rentree2024), M{});
    EXPECT_EQ(MoisCompletsDuDomaine(TypeDomaine::Complet(), Rentree2024), (M{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    EXPECT_EQ(DomaineDesMois(M{1}, Rentree2024), Semaines(1, 5));
    EXPECT_EQ(DomaineDesMois(M{2}, Rentree2024), Semaines(5, 9));
    EXPECT_EQ(DomaineDesMois(M{1, 3}, Rentree2024), Semaines(1, 5) + Semaines(9, 13));
    EXPECT_EQ(DomaineDesMois(M{12}, Rentree2024), Semaines(48, 52));
    EXPECT_EQ(DomaineDesMois(M{13}, Rentree2024), TypeDomaine());
    EXPECT_EQ(DomaineDesMois(M{}, Rentree2024), TypeDomaine());
}

TEST(DomaineTest, MonthSets) {
    using M = TypeDomaineMensuel;
    struct Cas {
        M Mois;
        int Premier, Dernier, Nombre;
    };
    const Cas cas[] = {
        {M{}, 0, 0, 0},
        {M{3}, 3, 3, 1},
        {M{1, 13}, 1, 13, 2},
        {M{2, 5, 7}, 2, 7, 3},
        // Bits 14 and 15 of a stored word: counted and found first, but never the last month.
        {DomaineMensuelDeMot(0xC000), 14, 0, 2},
        {DomaineMensuelDeMot(0x0001), 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(MotDomaineMensuel(c.Mois));
        EXPECT_EQ(PremierMois(c.Mois), c.Premier);
        EXPECT_EQ(DernierMois(c.Mois), c.Dernier);
        EXPECT_EQ(NombreMois(c.Mois), c.Nombre);
    }
    EXPECT_EQ(MotDomaineMensuel(M{1, 13}), 0x2002);
}

} // namespace
} // namespace domaine_test
} // namespace zv
