#include "records/transactions/collectiontransactionnelle.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace zv;

namespace collectiontransactionnelle_test {

namespace {

std::vector<uint32_t> Elements(const TCollection_Transactionnelle<uint32_t>& AColl) {
    const QList<uint32_t> items = AColl.Items();
    return {items.cbegin(), items.cend()};
}

void Remplir(TListe_Transactionnelle& AListe, std::initializer_list<uint32_t> AValeurs) {
    for (uint32_t v : AValeurs)
        AListe.Insert(AListe.Count(), v);
}

using V = std::vector<uint32_t>;

} // namespace

TEST(CollectionTransactionnelle, RollbackAnnuleLaTransactionInterneSeulement) {
    TListe_Transactionnelle l;
    l.Insert(0, 7);
    l.InitTrans();
    l.Insert(1, 8);
    l.Insert(0, 9);
    l.Rollback();
    EXPECT_EQ(Elements(l), V{7});
    EXPECT_EQ(l.NbTransactions(), 0);

    // Nested: the inner changes committed into the outer transaction are undone with it.
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Delete(1);
    l.InitTrans();
    l.Insert(0, 42);
    l.MovePos(0, 3);
    l.Commit();
    EXPECT_EQ(Elements(l), (V{7, 2, 3, 42}));
    EXPECT_EQ(l.NbTransactions(), 1);
    l.Rollback();
    EXPECT_EQ(Elements(l), (V{7, 1, 2, 3}));

    // Cancelling the inner one only.
    l.InitTrans();
    l.Delete(0);
    l.InitTrans();
    l.MovePos(2, 0);
    l.RemoveAll(2);
    l.Rollback();
    EXPECT_EQ(Elements(l), (V{1, 2, 3}));
    l.Commit();
    EXPECT_EQ(Elements(l), (V{1, 2, 3}));
    EXPECT_EQ(l.NbTransactions(), 0);
}

TEST(CollectionTransactionnelle, LaSauvegardeCompleteRestaureLEtatDuDebut) {
    TListe_Transactionnelle l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Delete(0);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 0); // the storage went to the journal
    Remplir(l, {5, 6, 7, 8, 9});
    l.Rollback();
    EXPECT_EQ(Elements(l), (V{1, 2, 3}));

    // An inner backup handed to an outer transaction that had none.
    l.InitTrans();
    l.Insert(0, 10);
    l.InitTrans();
    l.Clear();
    Remplir(l, {4});
    l.Commit();
    l.Insert(0, 11);
    EXPECT_EQ(Elements(l), (V{11, 4}));
    l.Rollback();
    EXPECT_EQ(Elements(l), (V{1, 2, 3}));

    // An inner backup dropped because the outer transaction has its own.
    l.InitTrans();
    l.Clear();
    Remplir(l, {20, 21});
    l.InitTrans();
    l.Clear();
    Remplir(l, {30});
    l.Commit();
    l.Rollback();
    EXPECT_EQ(Elements(l), (V{1, 2, 3}));

    // Outside any transaction Clear keeps the storage.
    const int32_t capacite = l.Capacity();
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), capacite);
}

// Random changes under nested transactions, checked against copies of the whole list.
TEST(CollectionTransactionnelle, ChaqueRollbackRetrouveLaCopieDuDebutDeTransaction) {
    for (unsigned graine = 1; graine <= 20; ++graine) {
        std::mt19937 aleas(graine);
        const auto tirer = [&](int ABorne) { return int(aleas() % unsigned(ABorne)); };
        TListe_Transactionnelle l;
        V modele;
        std::vector<V> debuts;
        for (int pas = 0; pas < 400; ++pas) {
            const int choix = tirer(20);
            if (choix < 6 || modele.empty()) {
                const int p = tirer(int(modele.size()) + 1);
                const uint32_t v = uint32_t(tirer(1000) + 1);
                l.Insert(p, v);
                modele.insert(modele.begin() + p, v);
            } else if (choix < 10) {
                const int p = tirer(int(modele.size()));
                EXPECT_EQ(l.Delete(p), modele[size_t(p)]);
                modele.erase(modele.begin() + p);
            } else if (choix < 12) {
                const int a = tirer(int(modele.size())), b = tirer(int(modele.size()));
                l.MovePos(a, b);
                const uint32_t v = modele[size_t(a)];
                modele.erase(modele.begin() + a);
                modele.insert(modele.begin() + b, v);
            } else if (choix == 12) {
                l.Clear();
                modele.clear();
            } else if (choix < 16 && debuts.size() < 4) {
                l.InitTrans();
                debuts.push_back(modele);
            } else if (choix < 18 && !debuts.empty()) {
                l.Commit();
                debuts.pop_back();
            } else if (!debuts.empty()) {
                l.Rollback();
                modele = debuts.back();
                debuts.pop_back();
            }
            ASSERT_EQ(Elements(l), modele) << "graine " << graine << ", pas " << pas;
            ASSERT_EQ(l.NbTransactions(), int32_t(debuts.size()));
        }
        while (!debuts.empty()) {
            l.Rollback();
            modele = debuts.back();
            debuts.pop_back();
            ASSERT_EQ(Elements(l), modele) << "graine " << graine;
        }
    }
}

TEST(CollectionTransactionnelle, ListeDArticlesRemplaceeEtRestauree) {
    TArticleXi_* a = reinterpret_cast<TArticleXi_*>(uintptr_t(0x1000));
    TArticleXi_* b = reinterpret_cast<TArticleXi_*>(uintptr_t(0x2000));
    TListeArticlesXi l;
    l.Append(a);
    l.Append(nullptr);
    l.InitTrans();
    l.SetVal(1, b);
    EXPECT_EQ(l.Echanger(0, nullptr), a);
    l.Append(a);
    EXPECT_EQ(l.Items(), (QList<TArticleXi_*>{nullptr, b, a}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (QList<TArticleXi_*>{a, nullptr}));
}

TEST(CollectionTransactionnelle, LaCapaciteCroitDeMoitiePlusUn) {
    TListe_Transactionnelle l;
    EXPECT_EQ(l.Capacity(), 0);
    std::vector<int32_t> capacites;
    for (uint32_t i = 1; i <= 48; ++i) {
        l.Insert(l.Count(), i);
        if (capacites.empty() || capacites.back() != l.Capacity())
            capacites.push_back(l.Capacity());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{20, 31, 47, 71}));
    while (l.Count() > 0)
        l.Delete(0);
    EXPECT_EQ(l.Capacity(), 71);
}

TEST(CollectionTransactionnelle, ModeBatch) {
    TListe_Transactionnelle l;
    Remplir(l, {10, 20, 30, 40, 50});
    TypeListeInteger trous;
    trous.Append(1);
    trous.Append(3);
    l.DeclarerModeBatch(trous);
    EXPECT_TRUE(l.ModeBatch());
    // Every reading or writing operation is refused, and so is a second batch.
    const std::vector<std::function<void()>> interdites = {
        [&] { l.GetVal(0); }, [&] { l.Items(); }, [&] { l.Insert(0, 1); }, [&] { l.Delete(0); },
        [&] { l.MovePos(0, 1); }, [&] { l.Clear(); }, [&] { l.Rollback(); }, [&] { l.GetEnumerator(); },
        [&] { l.RemoveAll(10); },
    };
    for (size_t i = 0; i < interdites.size(); ++i)
        EXPECT_EQ(test::MessageDe<EModeBatchInterdit>(interdites[i]),
                  QStringLiteral("Opération interdite en mode batch suppression")) << i;
    EXPECT_EQ(test::MessageDe<EModeBatchInterdit>([&] { l.DeclarerModeBatch(trous); }),
              QStringLiteral("modes batch imbriqués"));
    l.SortirModeBatch();
    EXPECT_EQ(Elements(l), (V{10, 30, 50}));

    // Inside a transaction the batch takes a full backup: a rollback brings every element back.
    TEnsemble_Transactionnel e;
    for (uint32_t v : {1u, 2u, 3u, 4u})
        e.Add(v);
    e.InitTrans();
    TypeListeInteger premier;
    premier.Append(0);
    e.DeclarerModeBatch(premier);
    e.SortirModeBatch();
    e.Remove(3);
    EXPECT_EQ(Elements(e), (V{2, 4}));
    e.Rollback();
    EXPECT_EQ(Elements(e), (V{1, 2, 3, 4}));
}

TEST(CollectionTransactionnelle, Ensemble) {
    TEnsemble_Transactionnel e;
    EXPECT_FALSE(e.Contains(0));
    for (uint32_t v : {5u, 1u, 9u})
        EXPECT_TRUE(e.Add(v));
    EXPECT_FALSE(e.Add(5));
    EXPECT_EQ(Elements(e), (V{1, 5, 9}));
    EXPECT_EQ(e.Find(9), 2);
    EXPECT_EQ(e.Find(4), -4);
    EXPECT_TRUE(e.Contains(5));
    // Unsigned order.
    EXPECT_TRUE(e.Add(0xFFFFFFF0u));
    EXPECT_EQ(e.Find(0xFFFFFFF0u), 3);
    EXPECT_TRUE(e.Remove(0xFFFFFFF0u));
    EXPECT_FALSE(e.Remove(4));

    uint32_t total = 0;
    for (uint32_t v : e.GetEnumerator())
        total += v;
    EXPECT_EQ(total, 15u);

    e.AssignSorted({1, 1, 2, 5});
    EXPECT_EQ(Elements(e), (V{1, 2, 5}));
    e.InitTrans();
    EXPECT_EQ(test::MessageDe<ERangeError>([&] { e.AssignSorted({3, 2}); }),
              QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"));
    EXPECT_EQ(e.Count(), 0);
    e.Rollback();
    EXPECT_EQ(Elements(e), (V{1, 2, 5}));
}
} // namespace collectiontransactionnelle_test
