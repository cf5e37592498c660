#include "foundation/containers/liste.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace liste_test {
namespace {

using LI = TypeListeInteger;
using I = TIntegerDynArray;

LI Liste(const I& AValeurs) {
    LI l;
    l.Assign(AValeurs);
    return l;
}

TEST(ListeTest, SearchesAnswerPositionsOrTheAbsentValue) {
    EXPECT_EQ(LI().IndexOf(7, 0), -1);
    const LI l = Liste({4, 7, 4});
    struct Cas {
        int32_t Valeur, Borne, IndexOf, LastIndexOf;
    };
    const Cas cas[] = {
        {9, 0, -4, -4},
        {4, 0, 0, 2},  // LastIndexOf(X, 0) searches the whole list
        {4, 1, 2, 0},  // IndexOf from 1; LastIndexOf before 1
        {4, 2, 2, 0},  // LastIndexOf(X, 2) looks at positions 1 and 0 only
        {7, 2, -4, 1},
        {4, -1, 2, 0}, // from the last element; before the last element
        {4, -3, 0, -4},
        {4, 3, -4, 2},
        {4, -10, 0, -4},
        {4, 10, -4, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Valeur << " " << c.Borne);
        EXPECT_EQ(l.IndexOf(c.Valeur, c.Borne), c.IndexOf);
        EXPECT_EQ(l.LastIndexOf(c.Valeur, c.Borne), c.LastIndexOf);
    }
    int32_t p = 0;
    EXPECT_TRUE(l.Find(7, p));
    EXPECT_EQ(p, 1);
    EXPECT_FALSE(l.Find(8, p));
    EXPECT_EQ(p, -4);
    EXPECT_TRUE(l.Contains(4));
    EXPECT_FALSE(l.Contains(5));
}

TEST(ListeTest, CheckedAccess) {
    LI l = Liste({1, 2, 3});
    EXPECT_EQ(l.GetValAvecControle(-1), 3);
    EXPECT_EQ(l.GetValAvecControle(-3), 1);
    for (int32_t n : {3, -4, 1000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(test::MessageDe<ERangeError>([&] { l.GetValAvecControle(n); }),
                  QStringLiteral("Erreur de vérification d'étendue"));
        EXPECT_THROW(l.SetValAvecControle(n, 9), ERangeError);
        EXPECT_THROW(l.Delete(n), ERangeError);
        EXPECT_THROW(l.MovePos(n, 0), ERangeError);
    }
    EXPECT_THROW(l.Insert(4, 9), ERangeError);
    EXPECT_THROW(l.Insert(-4, 9), ERangeError);
    EXPECT_THROW(l.ApplyIndex({0, 3}), ERangeError);
    EXPECT_EQ(l.Items(), (I{1, 2, 3}));

    l.SetValAvecControle(-1, 30);
    EXPECT_EQ(l.Items(), (I{1, 2, 30}));
}

TEST(ListeTest, CopiesShareUntilWritten) {
    LI l = Liste({1, 2});
    const LI avantAjout = l;
    l.Append(3);
    const LI avantEcriture = l;
    l.SetValAvecControle(0, 10);
    l.SortInPlace();
    const LI avantRetrait = l;
    l.RemoveOnce(2, false);
    l.Clear();
    EXPECT_EQ(avantAjout.Items(), (I{1, 2}));
    EXPECT_EQ(avantEcriture.Items(), (I{1, 2, 3}));
    EXPECT_EQ(avantRetrait.Items(), (I{2, 3, 10}));
    EXPECT_EQ(l.Count(), 0);
    // The storage handed out by reference is shared with the list, not copied.
    LI m = Liste({5, 6});
    I parReference = m._ItemsByRef();
    EXPECT_EQ(parReference.constData(), m._ItemsByRef().constData());
}

TEST(ListeTest, CapacityAndCount) {
    LI l;
    QList<int32_t> capacites;
    for (int32_t v = 0; v < 28; ++v) {
        l.Append(v);
        if (capacites.isEmpty() || capacites.last() != l.Capacite())
            capacites.append(l.Capacite());
    }
    EXPECT_EQ(capacites, (QList<int32_t>{8, 12, 18, 27, 40}));

    l.Grow(30);
    EXPECT_EQ(l.Capacite(), 30);
    EXPECT_EQ(l.Count(), 28);
    l.Grow(3);
    EXPECT_EQ(l.Capacite(), 3);
    EXPECT_EQ(l.Items(), (I{0, 1, 2}));
    // New and vacated slots hold zero.
    EXPECT_EQ(l.Delete(1), 1);
    l.SetCount(5);
    EXPECT_EQ(l.Items(), (I{0, 2, 0, 0, 0}));
    EXPECT_EQ(l.Capacite(), 5);
    l.Clear();
    EXPECT_EQ(l.Capacite(), 5);
    l.SetCount(2);
    EXPECT_EQ(l.Items(), (I{0, 0}));
    EXPECT_THROW(l.SetCount(-1), ERangeError);

    // Assign of an array grows as appends would; of a list, takes its whole storage.
    l.Assign(I{1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(l.Capacite(), 12);
    LI m;
    m.Assign(l);
    EXPECT_EQ(m.Capacite(), 12);
    EXPECT_EQ(m, l);
    m.SetItems({4, 5});
    EXPECT_EQ(m.Capacite(), 2);
    EXPECT_EQ(m.Items(), (I{4, 5}));
    EXPECT_EQ(l._ItemsByRef().size(), 9);
    EXPECT_EQ(l.Capacite(), 9);
}

TEST(ListeTest, AddNoDup) {
    LI a = Liste({1});
    a.AddNoDup({3, 3, 1});
    EXPECT_EQ(a.Items(), (I{1, 3, 3}));
    LI b = Liste({5, 3});
    b.AddNoDup({3, 3, 1});
    EXPECT_EQ(b.Items(), (I{5, 3, 1}));
    LI c;
    c.AddNoDup({2, -1});
    EXPECT_EQ(c.Items(), (I{-1, 2}));
}

TEST(ListeTest, InsertMoveAndRemove) {
    TypeListeString s;
    s.Append(QStringLiteral("b"));
    s.Insert(0, QStringLiteral("a"));
    s.Insert(2, QStringLiteral("d"));
    s.Insert(-1, QStringLiteral("c"));
    EXPECT_EQ(s.Items(), (TStringDynArray{"a", "b", "c", "d"}));
    s.Insert(1, TStringDynArray{"x", "y"});
    EXPECT_EQ(s.Items(), (TStringDynArray{"a", "x", "y", "b", "c", "d"}));
    s.Insert(0, s); // a list inserted into itself
    EXPECT_EQ(s.Count(), 12);
    EXPECT_EQ(s.JoindreAvecVirgules(), QStringLiteral("a, x, y, b, c, d, a, x, y, b, c, d"));

    LI l = Liste({0, 1, 2, 3, 4});
    l.MovePos(0, 3);
    EXPECT_EQ(l.Items(), (I{1, 2, 3, 0, 4}));
    l.MovePos(-1, 0);
    EXPECT_EQ(l.Items(), (I{4, 1, 2, 3, 0}));
    l.MovePos(2, 2);
    EXPECT_EQ(l.Items(), (I{4, 1, 2, 3, 0}));

    l = Liste({1, 2, 1, 3, 1});
    EXPECT_EQ(l.RemoveOnce(1, true), 4);
    EXPECT_EQ(l.RemoveOnce(1, false), 0);
    EXPECT_EQ(l.RemoveOnce(9, false), -4);
    EXPECT_EQ(l.Items(), (I{2, 1, 3}));
    l.RemoveEvery({3, 2, 7}, false);
    EXPECT_EQ(l.Items(), I{1});

    TypeListeCardinal c;
    c.Assign(TCardinalDynArray{7, 1, 7, 7, 2, 7, 7, 7, 7, 7});
    EXPECT_EQ(c.Capacite(), 12);
    EXPECT_EQ(c.RemoveAll(7), 8);
    EXPECT_EQ(c.Items(), (TCardinalDynArray{1, 2}));
    EXPECT_EQ(c.Capacite(), 8);
    EXPECT_EQ(c.RemoveAll(7), 0);
}

TEST(ListeTest, Sorting) {
    TypeListeCardinal c;
    c.Assign(TCardinalDynArray{4294967295u, 1, 0, 1});
    c.SortInPlace();
    EXPECT_EQ(c.Items(), (TCardinalDynArray{0, 1, 1, 4294967295u}));

    TypeListeString s;
    s.Assign(TStringDynArray{"b", "a", "B", "é", "e"});
    s.SortInPlace(); // code units
    EXPECT_EQ(s.Items(), (TStringDynArray{"B", "a", "b", "e", "é"}));

    LI l = Liste({3, -1, 2, -7, 5, 0, 2});
    const LI avant = l;
    const auto decroissant = [](const int32_t& x, const int32_t& y) { return y - x; };
    const I ordre = l.GetSort(decroissant);
    EXPECT_EQ(l, avant);
    I trie;
    for (int32_t k : l.GetSort())
        trie.append(l.GetValAvecControle(k));
    EXPECT_EQ(trie, (I{-7, -1, 0, 2, 2, 3, 5}));
    l.ApplyIndex(ordre);
    EXPECT_EQ(l.Items(), (I{5, 3, 2, 2, 0, -1, -7}));
    LI m = avant;
    m.SortInPlace(decroissant);
    EXPECT_EQ(m, l);
    m.SortInPlace();
    EXPECT_EQ(m.Items(), (I{-7, -1, 0, 2, 2, 3, 5}));
    m.ApplyIndex({6, 6, 0});
    EXPECT_EQ(m.Items(), (I{5, 5, -7}));
    EXPECT_EQ(m.Capacite(), 3);

    // Not stable: equal keys come out in the order the quicksort leaves them.
    TypeListeString t;
    t.Assign(TStringDynArray{"b1", "a1", "b2", "a2"});
    t.SortInPlace([](const QString& x, const QString& y) { return int(x[0].unicode()) - int(y[0].unicode()); });
    EXPECT_EQ(t.Items(), (TStringDynArray{"a2", "a1", "b1", "b2"}));
}

TEST(ListeTest, EqualityConcatenationAndJoins) {
    const LI a = Liste({1, 2}), b = Liste({3});
    EXPECT_EQ((a + b).Items(), (I{1, 2, 3}));
    EXPECT_EQ((a + b).Capacite(), 3);
    EXPECT_EQ((LI() + LI()).Count(), 0);
    EXPECT_TRUE(a == Liste({1, 2}));
    EXPECT_TRUE(a != Liste({2, 1}));
    EXPECT_TRUE(a != Liste({1, 2, 2}));
    EXPECT_TRUE(a.IsEqual({1, 2}));
    EXPECT_FALSE(a.IsEqual({1}));

    TypeListeString s;
    s.Assign(TStringDynArray{"", "", "a", "", "b"});
    EXPECT_EQ(s.Joindre(QStringLiteral("-")), QStringLiteral("a--b"));
    EXPECT_EQ(TypeListeString().JoindreAvecVirgules(), QString());
}

TEST(ListeTest, Iteration) {
    LI l = Liste({1, 2, 3, 4});
    I avant, arriere;
    for (int32_t v : l)
        avant.append(v);
    for (int32_t v : l.Rev())
        arriere.append(v);
    EXPECT_EQ(avant, (I{1, 2, 3, 4}));
    EXPECT_EQ(arriere, (I{4, 3, 2, 1}));

    auto it = l.GetEnumerator();
    I lus;
    while (it.MoveNext()) {
        lus.append(it.Current());
        it.Current(); // a second read in the same step skips an element
    }
    EXPECT_EQ(lus, (I{1, 3}));
    auto it3 = Liste({1, 2, 3}).GetEnumerator();
    ASSERT_TRUE(it3.MoveNext());
    it3.Current();
    it3.Current();
    it3.Current();
    EXPECT_FALSE(it3.MoveNext());
    EXPECT_THROW(it3.Current(), ERangeError);

    auto rev = l.Rev();
    ASSERT_TRUE(rev.MoveNext());
    EXPECT_EQ(rev.Current(), 4);
    EXPECT_EQ(rev.Current(), 4); // reading does not move
    I vide;
    for (int32_t v : LI().Rev())
        vide.append(v);
    EXPECT_TRUE(vide.isEmpty());
}

TEST(ListeTest, ObjectsAndDomains) {
    class TChose : public TObject {};
    TChose x, y;
    TypeListeObjet o;
    o.Append(&x);
    o.Append(TObjectDynArray{&y, &x});
    EXPECT_EQ(o.RemoveAll(&x), 2);
    EXPECT_EQ(o.GetValAvecControle(0), &y);

    TypeListeCardinalDomaine d;
    d.Append({1, {3, 4}});
    d.Append(TypeCardinalDomaineDynArray{{2, {3}}, {1, {3}}});
    // Domain equality ignores stray bits.
    const TypeCardinalDomaine cherche{1, TypeDomaine::DeValeur(TypeDomaine{3}.Valeur() | 1)};
    EXPECT_EQ(d.IndexOf(cherche, 0), 2);
    EXPECT_EQ(d.LastIndexOf({1, {3, 4}}, 0), 0);
    EXPECT_EQ(d.IndexOf({3, {3}}, 0), -4);
    EXPECT_EQ(d.RemoveOnce({2, {3}}, false), 1);
    EXPECT_EQ(d.Count(), 2);
}

} // namespace
} // namespace liste_test
} // namespace zv
