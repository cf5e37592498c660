#include "records/tables/ensemblenumerosarticles.h"

#include "records/tables/customxi.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace ensemblenumerosarticles_test {
namespace {

struct TArticleEnsemble {
    QString Nom;
};

using TXiEnsemble = TCustomXiDe<TArticleEnsemble>;
using V = std::vector<uint32_t>;

V Elements(const TEnsembleNumerosArticles& AEnsemble) {
    const QList<uint32_t> e = AEnsemble.Items();
    return {e.cbegin(), e.cend()};
}

} // namespace

TEST(EnsembleNumerosArticles, SuitSaTable) {
    TXiEnsemble xi;
    for (int i = 0; i < 8; ++i)
        xi.Ajouter(TArticleEnsemble{QString(40, u'x')});
    auto* ensemble = new TEnsembleNumerosArticles(&xi);
    for (uint32_t n : {2u, 5u, 7u})
        ensemble->Add(n);
    xi.Supprimer(5);
    xi.Supprimer(4);
    EXPECT_EQ(Elements(*ensemble), (V{2, 7}));

    xi.DebuterTransaction();
    xi.Supprimer(7);
    xi.Supprimer(2);
    EXPECT_EQ(Elements(*ensemble), V{});
    xi.AnnulerTransaction();
    EXPECT_EQ(Elements(*ensemble), (V{2, 7}));

    xi.Vider();
    EXPECT_EQ(ensemble->Count(), 0);

    // Freeing the set takes its hook off the table.
    EXPECT_EQ(xi.Hooks().size(), 1);
    delete ensemble;
    EXPECT_TRUE(xi.Hooks().isEmpty());
    xi.Ajouter(TArticleEnsemble{});
    xi.Supprimer(1);
}

TEST(EnsembleNumerosArticles, LaTableLibereSesEnsembles) {
    auto xi = std::make_unique<TXiEnsemble>();
    xi->Ajouter(TArticleEnsemble{});
    auto* premier = new TEnsembleNumerosArticles(xi.get());
    auto* second = new TEnsembleNumerosArticles(xi.get());
    premier->Add(1);
    second->Add(1);
    xi->DebuterTransaction();
    xi->Supprimer(1);
    EXPECT_EQ(premier->Count(), 0);
    // Destroyed in transaction: the sets' transactions are cancelled, then the sets freed.
    xi.reset();
}

} // namespace ensemblenumerosarticles_test
} // namespace zv
