// Arrays of domains: their order, positions outside the array, typed parameters, and the runs
// added by AjouterSequences and CompleterParSequences.

#include "foundation/domains/testsupportdomaines.h"
#include "foundation/domains/arrayofdomaine.h"

#include "foundation/arrays/arrayofinteger.h"
#include "foundation/core/initialisation.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace arrayofdomaine_test {
namespace {

using D = QList<TypeDomaine>;

using test::Semaines;

Ref<TArrayOfDomaine> Tableau(const D& AElements) {
    Ref<TArrayOfDomaine> tableau = Creer<TArrayOfDomaine>();
    for (const TypeDomaine& d : AElements)
        tableau->Ajouter(d);
    return tableau;
}

D Elements(TArrayOfDomaine& ATableau) {
    D elements;
    auto it = ATableau.GetEnumerator();
    while (it.MoveNext())
        elements.append(it.Current());
    return elements;
}

class ArrayOfDomaine : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

TEST_F(ArrayOfDomaine, OrdreDesValeursSigneesSurHuitOctets) {
    // FEmpty is the most significant byte: its high bit makes the value negative.
    const TypeDomaine negatif = TypeDomaine::DeValeur(TypeDomaine{1}.Valeur() | uint64_t(0x80) << 56);
    const D elements = {{3}, {1}, negatif, {52}, {}, {1, 2}};
    const Ref<TArrayOfDomaine> t = Tableau(elements);
    t->Trier(1, nullptr);
    const D croissant = {negatif, {}, {1}, {1, 2}, {3}, {52}};
    for (int32_t i = 0; i < croissant.size(); ++i)
        EXPECT_EQ(t->GetElement(i).Valeur(), croissant.at(i).Valeur()) << i;
    t->Trier(0, nullptr); // the default mode: descending
    for (int32_t i = 0; i < croissant.size(); ++i)
        EXPECT_EQ(t->GetElement(i).Valeur(), croissant.at(croissant.size() - 1 - i).Valeur()) << i;

    // Kept sorted under mode 0, new elements take their place in descending order.
    const Ref<TArrayOfDomaine> trie = Creer<TArrayOfDomaine>();
    trie->SetToujoursTrie(true);
    trie->SetDoublonsAutorises(false);
    for (const TypeDomaine& d : D{{2}, {52}, {1}, {2}})
        trie->Ajouter(d);
    EXPECT_EQ(Elements(*trie), (D{{52}, {2}, {1}}));
    EXPECT_TRUE(trie->Contient({1}));
    EXPECT_FALSE(trie->Contient({1, 2}));
}

TEST_F(ArrayOfDomaine, PositionsHorsDuTableau) {
    const Ref<TArrayOfDomaine> t = Tableau({{4}, {}});
    EXPECT_EQ(t->GetElement(-1), TypeDomaine());
    EXPECT_EQ(t->GetElement(2), TypeDomaine());
    EXPECT_TRUE(t->EstElementNul(2));
    EXPECT_TRUE(t->EstElementNul(1));
    EXPECT_FALSE(t->EstElementNul(0));

    t->SetElement(2, {9});
    t->SetElement(-1, {9});
    t->SetElement(1, {7});
    EXPECT_EQ(Elements(*t), (D{{4}, {7}}));
    EXPECT_FALSE(t->GetTrie());
    t->SetToujoursTrie(true);
    t->SetElement(0, {9}); // ignored when kept sorted
    EXPECT_EQ(Elements(*t), (D{{7}, {4}}));
}

TEST_F(ArrayOfDomaine, ParametresTypes) {
    const Ref<TArrayOfDomaine> t = Tableau({{1}});
    const Ref<TParametreDomaine> p = Creer<TParametreDomaine>(true);
    p->SetValeur({5, 6});
    IInterface* parametre = static_cast<IParametreDomaine*>(p.get());
    EXPECT_EQ(t->AjouterParametre(parametre), 1);
    t->ElementVersParametre(0, parametre);
    EXPECT_EQ(p->GetValeur(), TypeDomaine{1});
    int32_t position = -1;
    EXPECT_TRUE(t->RechercherParametre(parametre, 0, nullptr, true, 0, position));
    EXPECT_EQ(position, 0);

    const Ref<TArrayOfInteger> autre = Creer<TArrayOfInteger>();
    const Ref<IInterface> sansDomaine(static_cast<TCustomArray*>(autre.get()));
    EXPECT_THROW(t->AjouterParametre(sansDomaine.get()), EIntfCastError);
    EXPECT_EQ(t->GetNombreElements(), 2);
}

TEST_F(ArrayOfDomaine, MetaInformation) {
    const Ref<IMetaInfoClasse> meta = DeclarerMetaInfoClasse(TArrayOfDomaine::Classe());
    EXPECT_EQ(meta.As<IAvecMetaInfoTypeElements>()->GetMetaInfoTypeElements(), TMethodesDomaine_::DeclarerMetaInfo());
    // Declared at start-up before TArrayOfDomaine_, it is the array class the element type names.
    EXPECT_EQ(TMethodesDomaine_::DeclarerMetaInfo().As<IAvecClasseArray>()->GetClasseArray(), meta.get());
    const Ref<IInterface> objet = meta.As<IInstanciateur>()->InstancierInterface();
    EXPECT_TRUE(dynamic_cast<TArrayOfDomaine*>(objet.get()));
}

TEST_F(ArrayOfDomaine, AjouterSequences) {
    struct Cas {
        const char* Nom;
        TypeDomaine Domaine;
        D Attendus;
    };
    const Cas cas[] = {
        {"deux sequences", {1, 2, 5}, {{1, 2}, {5}}},
        {"vide", {}, {}},
        {"annee", TypeDomaine::Complet(), {TypeDomaine::Complet()}},
        {"bords", {1, 3, 50, 51, 52}, {{1}, {3}, Semaines(50, 52)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const Ref<TArrayOfDomaine> t = Creer<TArrayOfDomaine>();
        t->AjouterSequences(c.Domaine);
        EXPECT_EQ(Elements(*t), c.Attendus);
    }
    // Through the array's own add: kept sorted without duplicates, a run already there stays one.
    const Ref<TArrayOfDomaine> t = Creer<TArrayOfDomaine>();
    t->SetDoublonsAutorises(false);
    t->AjouterSequences({1, 2, 5});
    t->AjouterSequences({5, 9});
    EXPECT_EQ(Elements(*t), (D{{9}, {5}, {1, 2}}));
}

TEST_F(ArrayOfDomaine, CompleterParSequences) {
    struct Cas {
        const char* Nom;
        D Elements;
        TypeDomaine Domaine;
        D Attendus;
    };
    const Cas cas[] = {
        {"rien ne manque", {{1, 2}, {5}}, {1, 5}, {{1, 2}, {5}}},
        {"domaine vide", {{5}}, {}, {{5}}},
        {"tableau vide", {}, {1, 2, 4}, {{1, 2}, {4}}},
        {"avant, entre et apres", {{3}, {8}}, {1, 3, 5, 6, 8, 20}, {{1}, {3}, {5, 6}, {8}, {20}}},
        // Two runs before the same element both go before it.
        {"deux avant le meme", {Semaines(10, 12)}, {1, 3, 10, 11, 12, 20}, {{1}, {3}, Semaines(10, 12), {20}}},
        // Elements out of order by first week: each run goes before the first later element.
        {"elements desordonnes", {{5}, {1, 2}}, Semaines(1, 8), {{3, 4}, {5}, {1, 2}, Semaines(6, 8)}},
        {"element vide", {{}, {4}}, {2, 4}, {{}, {2}, {4}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const Ref<TArrayOfDomaine> t = Tableau(c.Elements);
        t->CompleterParSequences(c.Domaine);
        EXPECT_EQ(Elements(*t), c.Attendus);
    }

    // The array keeps its settings: kept sorted ascending, the runs take their place by value.
    const Ref<TArrayOfDomaine> trie = Creer<TArrayOfDomaine>(0, 7);
    trie->Trier(1, nullptr);
    trie->SetToujoursTrie(true);
    trie->Ajouter({4});
    trie->CompleterParSequences({1, 2, 4, 9});
    EXPECT_EQ(Elements(*trie), (D{{1, 2}, {4}, {9}}));
    EXPECT_TRUE(trie->GetToujoursTrie());
    EXPECT_EQ(trie->GetModeComparaison(), 1);
    EXPECT_EQ(trie->GetIncrementTaille(), 7);
}

} // namespace
} // namespace arrayofdomaine_test
} // namespace zv
