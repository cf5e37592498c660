#include "foundation/domains/genrenumerodomaine.h"

#include <gtest/gtest.h>

namespace zv {
namespace genrenumerodomaine_test {
namespace {

TEST(GenreNumeroDomaine, AjouterCardinalDomainesALaSuite) {
    TypeListeTypeGenreNumeroDomaine liste;
    liste.Append(TypeGenreNumeroDomaine::Create(-1, 9, {9}));
    AjouterCardinalDomaines(liste, 4, {{2, {1, 2}}, {1, {}}, {2, {1, 2}}});
    AjouterCardinalDomaines(liste, 5, {});
    const TypeGenresNumerosDomaines items = liste.Items();
    ASSERT_EQ(items.size(), 4);
    const struct {
        int32_t Genre;
        uint32_t Numero;
        TypeDomaine Domaine;
    } attendus[] = {{-1, 9, {9}}, {4, 2, {1, 2}}, {4, 1, {}}, {4, 2, {1, 2}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items.at(i).Genre, attendus[i].Genre);
        EXPECT_EQ(items.at(i).Numero, attendus[i].Numero);
        EXPECT_EQ(items.at(i).Domaine, attendus[i].Domaine);
    }
    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
}

} // namespace
} // namespace genrenumerodomaine_test
} // namespace zv
