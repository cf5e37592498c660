#include "foundation/systeme/listefichiers.h"

#include "foundation/serialisation/flux.h"

#include <gtest/gtest.h>

namespace zv {
namespace listefichiers_test {
namespace {

class TFluxCompte : public TMemoryStream {
public:
    explicit TFluxCompte(int& ADetruits) : FDetruits(ADetruits) {}
    ~TFluxCompte() override { ++FDetruits; }

private:
    int& FDetruits;
};

TEST(ListeFichiers, LaListeLibereLesFluxQuElleDetient) {
    int detruits = 0;
    TFluxCompte garde(detruits);
    {
        TListeFichiers liste;
        auto* possede = new TFluxCompte(detruits);
        EXPECT_EQ(liste.Add({QStringLiteral("/a/x.xml"), possede, true}), 0u);
        EXPECT_EQ(liste.Add({QStringLiteral("/a/y.xml"), &garde, false}), 1u);
        EXPECT_EQ(liste.Add({QStringLiteral("/a/z.xml"), possede, true}), 2u); // the same stream again
        EXPECT_EQ(liste.Count(), 3u);
        EXPECT_EQ(liste[1].NomFichierComplet, QStringLiteral("/a/y.xml"));
        EXPECT_EQ(liste[0].Stream, possede);
        liste.Clear();
        EXPECT_EQ(detruits, 1);
        EXPECT_EQ(liste.Count(), 0u);
        liste.Add({QStringLiteral("/a/w.xml"), new TFluxCompte(detruits), true});
    }
    EXPECT_EQ(detruits, 2);
}

} // namespace
} // namespace listefichiers_test
} // namespace zv
