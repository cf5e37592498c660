#include "foundation/containers/mappingcardinalcardinal.h"
#include "foundation/domains/mappingcardinaldomaine.h"
#include "foundation/containers/mappingcardinalinteger.h"
#include "foundation/containers/mappingcardinallistecardinal.h"
#include "foundation/containers/mappingdeuxintegerslisteinteger.h"
#include "foundation/containers/mappingintegerensembleinteger.h"
#include "foundation/containers/mappingintegerinteger.h"
#include "foundation/containers/mappingstringlistecardinal.h"
#include "foundation/containers/mappingstringobject.h"

#include <QtCore/QStringList>

#include <map>
#include <random>

#include <gtest/gtest.h>

namespace zv {
namespace mapping_test {
namespace {

template <class M>
auto Cles(const M& AMapping, bool ATriParValeur = false, bool AReverse = false) {
    QList<decltype(AMapping.Keys(false, false)->GetCurrent())> cles;
    const auto iterateur = AMapping.Keys(ATriParValeur, AReverse);
    for (const auto& cle : *iterateur)
        cles.append(cle);
    return cles;
}

TEST(Mapping, VideNeDonneRien) {
    TMappingIntegerInteger m;
    m.Init(false);
    for (const bool inverse : {false, true}) {
        const auto it = m.Keys(false, inverse);
        EXPECT_FALSE(it->MoveNext());
        EXPECT_FALSE(it->MoveNext());
    }
    EXPECT_EQ(m.Count(), 0);
    EXPECT_FALSE(m.HasKey(0));
    EXPECT_EQ(m.GetValue(3), 0);
}

TEST(Mapping, ValeursEtOrdreDesCles) {
    TMappingIntegerInteger m;
    m.Init(false);
    for (const int32_t k : {5, -3, 12, 0, -40})
        m.SetValue(k, k * 2);
    m.SetValue(5, 99);
    EXPECT_EQ(m.Count(), 5);
    EXPECT_EQ(m.GetValue(5), 99);
    EXPECT_EQ(m.GetValue(-40), -80);
    EXPECT_EQ(Cles(m), QList<int32_t>({-40, -3, 0, 5, 12}));
    EXPECT_EQ(Cles(m, false, true), QList<int32_t>({12, 5, 0, -3, -40}));
    // Without AvecLookupInverse the value order is the key order.
    EXPECT_EQ(Cles(m, true), QList<int32_t>({-40, -3, 0, 5, 12}));

    TMappingCardinalInteger u;
    u.Init(false);
    u.SetValue(0xFFFFFFFFu, 1);
    u.SetValue(1, 2);
    EXPECT_EQ(Cles(u), QList<uint32_t>({1, 0xFFFFFFFFu}));
    int32_t valeur = 77;
    EXPECT_FALSE(u.TryGetValue(2, valeur));
    EXPECT_EQ(valeur, 77);
    EXPECT_TRUE(u.TryGetValue(1, valeur));
    EXPECT_EQ(valeur, 2);
    u.Clear();
    EXPECT_EQ(u.Count(), 0);
    EXPECT_FALSE(u.HasKey(1));
}

TEST(Mapping, IterateurFigeALaCreation) {
    TMappingCardinalCardinal m;
    m.Init(true);
    m.SetValue(2, 20);
    m.SetValue(1, 10);
    const auto cles = m.Keys(false, false);
    const auto parValeur = m.Keys(true, true);
    TMappingCardinalCardinal::TITerateurMappingValeur valeurs(m, false, false);
    m.SetValue(0, 5);
    m.SetValue(1, 30);
    QList<uint32_t> lues;
    while (cles->MoveNext())
        lues.append(cles->GetCurrent());
    EXPECT_EQ(lues, QList<uint32_t>({1, 2}));
    lues.clear();
    while (parValeur->MoveNext())
        lues.append(parValeur->GetCurrent());
    EXPECT_EQ(lues, QList<uint32_t>({2, 1}));
    lues.clear();
    while (valeurs.MoveNext())
        lues.append(valeurs.GetCurrent());
    EXPECT_EQ(lues, QList<uint32_t>({10, 20}));
    EXPECT_EQ(Cles(m), QList<uint32_t>({0, 1, 2}));
}

TEST(Mapping, OrdreParValeurEtRechercheInverse) {
    TMappingCardinalCardinal m;
    m.Init(true);
    for (const auto& [cle, valeur] : {std::pair{9u, 3u}, {4u, 7u}, {6u, 3u}, {1u, 5u}, {8u, 3u}})
        m.SetValue(cle, valeur);
    EXPECT_EQ(Cles(m, true), QList<uint32_t>({6, 8, 9, 1, 4}));
    m.SetValue(6, 8); // moves to its new place
    EXPECT_EQ(Cles(m, true), QList<uint32_t>({8, 9, 1, 4, 6}));
    EXPECT_EQ(Cles(m, true, true), QList<uint32_t>({6, 4, 1, 9, 8}));
    uint32_t cle = 0;
    EXPECT_TRUE(m.HasValue(3, cle));
    EXPECT_EQ(cle, 8u);
    EXPECT_TRUE(m.HasValue(8));
    EXPECT_FALSE(m.HasValue(4, cle));
    EXPECT_EQ(cle, 8u);

    // Without the value order the answer is the same.
    TMappingCardinalCardinal sans;
    sans.Init(false);
    for (const auto& [c, v] : {std::pair{9u, 3u}, {6u, 3u}, {8u, 3u}})
        sans.SetValue(c, v);
    EXPECT_TRUE(sans.HasValue(3, cle));
    EXPECT_EQ(cle, 6u);
    EXPECT_FALSE(sans.HasValue(1));
}

TEST(Mapping, CopieIndependante) {
    TMappingIntegerInteger m;
    m.Init(false);
    m.SetValue(1, 1);
    TMappingIntegerInteger copie = m;
    copie.SetValue(1, 2);
    copie.SetValue(3, 3);
    EXPECT_EQ(m.GetValue(1), 1);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(Cles(copie), QList<int32_t>({1, 3}));
    EXPECT_EQ(Cles(m), QList<int32_t>({1}));
}

TEST(Mapping, EnsemblesEtListesCommeValeurs) {
    TMappingIntegerEnsembleInteger e;
    e.Init(true);
    EXPECT_EQ(e.GetValue(4).Count(), 0);
    e.AddTo(4, 9);
    e.AddTo(4, 2);
    e.AddTo(4, 9);
    e.AddTo(1, 5);
    e.AddTo(7, 1);
    e.AddTo(7, 3);
    EXPECT_EQ(e.GetValue(4).Items(), TIntegerDynArray({2, 9}));
    // Sets by their count first, then element by element.
    EXPECT_EQ(Cles(e, true), QList<int32_t>({1, 7, 4}));

    TMappingStringListeCardinal s;
    s.Init(false);
    s.AddTo(QStringLiteral("abc"), 1u);
    s.AddTo(QStringLiteral("ABC"), 2u);
    s.AddTo(QStringLiteral("abc"), 1u);
    EXPECT_TRUE(s.HasKey(QStringLiteral("ABC")));
    EXPECT_FALSE(s.HasKey(QStringLiteral("Abc")));
    EXPECT_EQ(s.GetValue(QStringLiteral("abc")).Items(), TCardinalDynArray({1, 1}));
    EXPECT_EQ(Cles(s), QStringList({QStringLiteral("ABC"), QStringLiteral("abc")}));
    TMappingStringListeCardinal::TITerateurMappingValeur valeurs(s, false, false);
    ASSERT_TRUE(valeurs.MoveNext());
    EXPECT_EQ(valeurs.GetCurrent().Items(), TCardinalDynArray({2}));

    TMappingCardinalListeCardinal l;
    l.Init(false);
    l.AddTo(3, 8u);
    l.SetValue(4, TypeListeCardinal());
    TCardinalDynArray items{7};
    l.GetItems(3, items);
    EXPECT_EQ(items, TCardinalDynArray({8}));
    l.GetItems(5, items);
    EXPECT_TRUE(items.isEmpty());

    TMappingDeuxIntegersListeInteger d;
    d.Init(false);
    d.AddTo({2, -1}, 1);
    d.AddTo({1, 5}, 2);
    d.AddTo({2, -3}, 3);
    d.AddTo({1, 5}, 4);
    EXPECT_EQ(d.Count(), 3);
    const auto cles = Cles(d);
    ASSERT_EQ(cles.size(), 3);
    EXPECT_TRUE(cles[0] == (TypeDeuxIntegers{1, 5}) && cles[1] == (TypeDeuxIntegers{2, -3}) && cles[2] == (TypeDeuxIntegers{2, -1}));
    EXPECT_EQ(d.GetValue({1, 5}).Items(), TIntegerDynArray({2, 4}));
}

TEST(Mapping, DomainesEtObjets) {
    TMappingCardinalDomaine d;
    d.Init(true);
    d.SetValue(1, TypeDomaine{5});
    d.SetValue(2, TypeDomaine{1, 2});
    d.SetValue(3, TypeDomaine{});
    EXPECT_EQ(Cles(d, true), QList<uint32_t>({3, 2, 1}));
    EXPECT_TRUE(d.GetValue(9) == TypeDomaine());

    TMappingStringObject o;
    o.Init(false);
    EXPECT_EQ(o.GetValue(QStringLiteral("x")), nullptr);
    struct TObjetSimple : TObject {} a, b;
    o.SetValue(QStringLiteral("x"), &b);
    o.SetValue(QStringLiteral("X"), &a);
    EXPECT_EQ(o.GetValue(QStringLiteral("x")), &b);
    EXPECT_EQ(Cles(o), QStringList({QStringLiteral("X"), QStringLiteral("x")}));
}

// Random changes checked against std::map, with the orders read between them.
TEST(Mapping, ConformeAUneTableTriee) {
    std::mt19937 alea(3);
    TMappingCardinalCardinal m;
    m.Init(true);
    std::map<uint32_t, uint32_t> reference;
    for (int tour = 0; tour < 3000; ++tour) {
        const uint32_t cle = alea() % 500;
        const uint32_t valeur = alea() % 40;
        m.SetValue(cle, valeur);
        reference[cle] = valeur;
        if (alea() % 40 != 0)
            continue;
        ASSERT_EQ(m.Count(), int32_t(reference.size()));
        QList<uint32_t> cles;
        std::vector<std::pair<uint32_t, uint32_t>> parValeur;
        for (const auto& [c, v] : reference) {
            cles.append(c);
            parValeur.push_back({v, c});
        }
        std::sort(parValeur.begin(), parValeur.end());
        QList<uint32_t> clesParValeur;
        for (const auto& paire : parValeur)
            clesParValeur.append(paire.second);
        ASSERT_EQ(Cles(m), cles);
        ASSERT_EQ(Cles(m, true), clesParValeur);
        uint32_t trouvee = 0;
        ASSERT_TRUE(m.HasValue(parValeur.front().first, trouvee));
        ASSERT_EQ(trouvee, parValeur.front().second);
    }
}

} // namespace
} // namespace mapping_test
} // namespace zv
