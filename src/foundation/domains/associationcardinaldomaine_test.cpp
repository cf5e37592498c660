// Association from record numbers to domains: the default value, the own operations and the order
// of the values by their weeks.

#include "foundation/domains/associationcardinaldomaine.h"

#include <gtest/gtest.h>

namespace zv {
namespace associationcardinaldomaine_test {
namespace {

using L = TypeCardinalDomaineDynArray;

TEST(AssociationCardinalDomaine, LeDomaineVideRetireLaCle) {
    const Ref<TAssociationCardinalDomaine> a = Creer<TAssociationCardinalDomaine>();
    EXPECT_EQ(a->GetValeur(7), TypeDomaine());
    a->SetValeur(7, {3});
    a->SetValeur(0xFFFFFFFFu, {1});
    a->SetValeur(2, {52});
    EXPECT_EQ(a->NombreCles(), 3);
    EXPECT_EQ(a->ToTableau(), (L{{2, {52}}, {7, {3}}, {0xFFFFFFFFu, {1}}}));
    a->SetValeur(7, {});
    EXPECT_FALSE(a->Existe(7));
    EXPECT_EQ(a->GetValeur(7), TypeDomaine());
    EXPECT_EQ(a->ToTableau(), (L{{2, {52}}, {0xFFFFFFFFu, {1}}}));
}

TEST(AssociationCardinalDomaine, AjouterAuDomaine) {
    const Ref<TAssociationCardinalDomaine> a = Creer<TAssociationCardinalDomaine>();
    TypeDomaine resultat{40};
    a->AjouterAuDomaine(4, {1, 2}, resultat);
    EXPECT_EQ(resultat, (TypeDomaine{1, 2}));
    a->AjouterAuDomaine(4, {2, 9}, resultat);
    EXPECT_EQ(resultat, (TypeDomaine{1, 2, 9}));
    EXPECT_EQ(a->GetValeur(4), (TypeDomaine{1, 2, 9}));
    a->AjouterAuDomaine(5, {}, resultat);
    EXPECT_EQ(resultat, TypeDomaine());
    EXPECT_FALSE(a->Existe(5));
}

TEST(AssociationCardinalDomaine, EnleverDeTousLesDomaines) {
    struct Cas {
        const char* Nom;
        TypeDomaine Enleve;
        L Attendus;
    };
    const Cas cas[] = {
        {"annee entiere", TypeDomaine::Complet(), {}},
        {"une semaine", {1}, {{1, {2}}, {3, {5}}}},
        {"rien", {}, {{1, {1, 2}}, {2, {1}}, {3, {5}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const Ref<TAssociationCardinalDomaine> a = Creer<TAssociationCardinalDomaine>();
        a->SetValeur(1, {1, 2});
        a->SetValeur(2, {1});
        a->SetValeur(3, {5});
        a->EnleverDeTousLesDomaines(c.Enleve);
        EXPECT_EQ(a->ToTableau(), c.Attendus);
        EXPECT_EQ(a->NombreCles(), c.Attendus.size());
    }

    // With another default, a value that becomes empty still loses its key.
    const Ref<TAssociationCardinalDomaine> a = Creer<TAssociationCardinalDomaine>(TypeDomaine{52}, false);
    a->SetValeur(1, {1});
    a->SetValeur(2, {1, 52});
    a->EnleverDeTousLesDomaines({1});
    EXPECT_EQ(a->NombreCles(), 0);
    EXPECT_EQ(a->GetValeur(1), TypeDomaine{52});
}

TEST(AssociationCardinalDomaine, ValeursParSemaines) {
    // The earliest week present in only one of two domains puts that domain first.
    const Ref<TAssociationCardinalDomaine> a = Creer<TAssociationCardinalDomaine>(TypeDomaine(), true);
    a->SetValeur(1, {2});
    a->SetValeur(2, {1, 52});
    a->SetValeur(3, {1});
    a->SetValeur(4, {2});
    L parValeur;
    uint32_t cle = 0;
    TypeDomaine valeur;
    for (bool encore = a->PremierePaireParValeur(cle, valeur); encore; encore = a->PaireSuivanteParValeur(cle, valeur))
        parValeur.append({cle, valeur});
    EXPECT_EQ(parValeur, (L{{2, {1, 52}}, {3, {1}}, {1, {2}}, {4, {2}}}));
    EXPECT_TRUE(a->CleDeValeur({2}, cle));
    EXPECT_EQ(cle, 1u);
    EXPECT_FALSE(a->CleDeValeur({3}, cle));
}

} // namespace
} // namespace associationcardinaldomaine_test
} // namespace zv
