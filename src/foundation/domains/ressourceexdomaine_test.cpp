// Resources with a domain: order, the sorted set, positions and RessourcesAvecDomaine.

#include "foundation/domains/ressourceexdomaine.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace ressourceexdomaine_test {
namespace {

using enum TypeGenreRessourceEx;
using R = TypeRessourceEx;

TypeRessourceExDomaine Paire(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeRessourceExDomaine p;
    p.Init(R{AGenre, ANumero}, ADomaine);
    return p;
}

TEST(RessourceExDomaine, OrdreParGenreNumeroPuisDomaine) {
    struct Cas {
        TypeRessourceExDomaine A, B;
        bool Inferieur;
    };
    const Cas cas[] = {
        {Paire(ProfesseurEx, 9, {52}), Paire(GroupeEx, 1, {1}), true},
        {Paire(SalleEx, 1, {52}), Paire(SalleEx, 2, {1}), true},
        {Paire(SalleEx, 2, {1}), Paire(SalleEx, 2, {2}), true},
        {Paire(SalleEx, 2, {2}), Paire(SalleEx, 2, {2}), false},
        {Paire(InvalideEx, 0, {}), Paire(PartitionEx, 0xFFFFFFFFu, {}), false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.A < c.B, c.Inferieur);
        EXPECT_FALSE(c.B < c.A && c.Inferieur);
    }
    EXPECT_TRUE(Paire(SalleEx, 2, {2}) == Paire(SalleEx, 2, {2}));
    EXPECT_FALSE(Paire(SalleEx, 2, {2}) == Paire(ClasseEx, 2, {2}));
}

TEST(RessourceExDomaine, EnsembleEtPositions) {
    TypeEnsembleRessourceExDomaine e;
    EXPECT_TRUE(e.Add(Paire(SalleEx, 3, {1})));
    EXPECT_TRUE(e.Add(Paire(ProfesseurEx, 8, {1})));
    EXPECT_FALSE(e.Add(Paire(SalleEx, 3, {1})));
    EXPECT_TRUE(e.Add(Paire(SalleEx, 3, {4})));
    EXPECT_EQ(e.GetValAvecControle(0), Paire(ProfesseurEx, 8, {1}));
    EXPECT_EQ(e.GetValAvecControle(-1), Paire(SalleEx, 3, {4}));
    EXPECT_EQ(e.GetValAvecControle(-3), Paire(ProfesseurEx, 8, {1}));
    for (const int32_t horsEnsemble : {3, -4, 100}) {
        SCOPED_TRACE(horsEnsemble);
        EXPECT_EQ(test::MessageDe<ERangeError>([&] { e.GetValAvecControle(horsEnsemble); }),
                  QStringLiteral("Erreur de vérification d'étendue"));
    }
    int32_t position = -1;
    EXPECT_FALSE(e.Dichotomy(Paire(SalleEx, 3, {2}), position, 0));
    EXPECT_EQ(position, 2);
    e.Assign({Paire(EleveEx, 1, {}), Paire(EleveEx, 1, {})});
    EXPECT_EQ(e.Count(), 1);
}

TEST(RessourceExDomaine, RessourcesAvecDomaine) {
    const TypeDomaine d{2, 3};
    EXPECT_EQ(RessourcesAvecDomaine({R{SalleEx, 4}, R{ProfesseurEx, 7}, R{SalleEx, 4}, R{ProfesseurEx, 1}}, d),
              (TypeRessourceExDomaineDynArray{Paire(ProfesseurEx, 1, d), Paire(ProfesseurEx, 7, d), Paire(SalleEx, 4, d)}));
    EXPECT_TRUE(RessourcesAvecDomaine({}, d).isEmpty());
}

} // namespace
} // namespace ressourceexdomaine_test
} // namespace zv
