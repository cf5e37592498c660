// Typed arrays: sorted insertion, duplicates, searches, positions outside the array, ownership of
// objects, typed parameters and the meta-information of array classes. The written forms are
// tested with the formatters (records/arrays_serialisation_test.cpp).

#include "foundation/arrays/arrayofinteger.h"
#include "foundation/arrays/arrayofnumero.h"
#include "foundation/arrays/arrayofobject.h"
#include "foundation/arrays/arrayofstring.h"
#include "foundation/core/initialisation.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace customarray_test {
namespace {

using I = QList<int32_t>;

class CustomArray : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

Ref<TArrayOfInteger> Entiers(const I& AValeurs) {
    Ref<TArrayOfInteger> tableau = Creer<TArrayOfInteger>();
    for (const int32_t v : AValeurs)
        tableau->Ajouter(v);
    return tableau;
}

template <class A>
auto Elements(A& ATableau) {
    QList<typename A::TElement> elements;
    for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i)
        elements.append(ATableau.GetElement(i));
    return elements;
}

// Counts the live instances.
class TSuivi : public TObject {
public:
    TSuivi() { ++FVivants; }
    ~TSuivi() override { --FVivants; }
    static inline int FVivants = 0;
};

class TParametreCardinalEssai : public TImplemente<TObjetInterfacable, IParametreCardinal> {
    ZV_CLASSE(TParametreCardinalEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TParametreCardinalEssai() : TImplemente(true) {}
    uint32_t GetValeur() override { return FValeur; }
    void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }
    uint32_t FValeur = 0;
};

// Integers whose comparison answers 2 (neither order nor equality) when 99 is involved.
struct TMethodesBizarres : TCustomMethodes {
    static void Vider(int32_t& AValeur, bool) { AValeur = 0; }
    static bool EstValeurNulle(int32_t) { return false; }
    static int Comparer(int32_t A, int32_t B, int, IInterface*) {
        return A == 99 || B == 99 ? 2 : A < B ? -1 : A > B ? 1 : 0;
    }
    static void Serialiser(int32_t, IFormatter*, TypeClasseFormatSerialisation) {}
    static int32_t Deserialiser(IFormatter*, TypeClasseFormatSerialisation) { return 0; }
    static Ref<IMetaInfo> DeclarerMetaInfo() { return TMethodesInteger::DeclarerMetaInfo(); }
};

class TArrayBizarre : public TArrayTypee<int32_t, TMethodesBizarres, IParametreInteger> {
    ZV_CLASSE(TArrayBizarre, TCustomArray)
public:
    explicit TArrayBizarre(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}
};

TEST_F(CustomArray, CreeTrieSansRienRetenir) {
    Ref<TArrayOfInteger> t = Creer<TArrayOfInteger>();
    EXPECT_EQ(t->GetNombreElements(), 0);
    EXPECT_EQ(t->GetTaille(), 0);
    EXPECT_EQ(t->GetIncrementTaille(), 100);
    EXPECT_TRUE(t->GetTrie());
    EXPECT_TRUE(t->GetDoublonsAutorises());
    EXPECT_FALSE(t->GetToujoursTrie());
    EXPECT_FALSE(t->GetLibererElements());
    EXPECT_EQ(t->GetModeComparaison(), 0);
    EXPECT_FALSE(t->GetParamComparaison());
    EXPECT_EQ(Creer<TArrayOfString>(7, 3)->GetTaille(), 7);
}

TEST_F(CustomArray, AjouterSelonLesReglages) {
    struct Cas {
        const char* Nom;
        bool ToujoursTrie, Doublons;
        int32_t Valeur, Position;
        I Apres;
    };
    const Cas cas[] = {
        {"trié sans doublons, présent", true, false, 5, 1, {3, 5, 8}},
        {"trié avec doublons, présent", true, true, 5, 1, {3, 5, 5, 8}},
        {"trié, absent", true, false, 4, 1, {3, 4, 5, 8}},
        {"trié, au-delà", true, false, 9, 3, {3, 5, 8, 9}},
        {"non trié", false, true, 5, 3, {8, 3, 5, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<TArrayOfInteger> t = Entiers({8, 3, 5});
        t->SetDoublonsAutorises(c.Doublons);
        t->SetToujoursTrie(c.ToujoursTrie);
        EXPECT_EQ(t->Ajouter(c.Valeur), c.Position);
        EXPECT_EQ(Elements(*t), c.Apres);
        EXPECT_EQ(t->GetTrie(), c.ToujoursTrie);
    }
}

TEST_F(CustomArray, DoublonsEtTriToujours) {
    // Refusing duplicates sorts; equal elements already there keep duplicates allowed.
    Ref<TArrayOfInteger> t = Entiers({3, 1, 3});
    t->SetDoublonsAutorises(false);
    EXPECT_EQ(Elements(*t), I({1, 3, 3}));
    EXPECT_TRUE(t->GetToujoursTrie());
    EXPECT_TRUE(t->GetDoublonsAutorises());

    t = Entiers({3, 1, 2});
    t->SetDoublonsAutorises(false);
    EXPECT_FALSE(t->GetDoublonsAutorises());
    t->Ajouter(2);
    EXPECT_EQ(Elements(*t), I({1, 2, 3}));
    // Kept sorted: positional changes are refused.
    t->SetElement(0, 9);
    t->Inserer(9, 0);
    EXPECT_EQ(Elements(*t), I({1, 2, 3}));

    // No longer kept sorted: duplicates are allowed again.
    t->SetToujoursTrie(false);
    EXPECT_TRUE(t->GetDoublonsAutorises());
    EXPECT_FALSE(t->GetToujoursTrie());
}

TEST_F(CustomArray, ArrayOfNumeroSelonSesDeuxReglages) {
    struct Cas {
        bool Doublons, ToujoursTrie;
        bool DoublonsApres, ToujoursTrieApres;
    };
    const Cas cas[] = {
        {true, false, true, false},
        {false, true, false, true},
        {false, false, true, false}, // the second setting undoes the first
        {true, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Doublons << c.ToujoursTrie);
        Ref<TArrayOfNumero> t = Creer<TArrayOfNumero>(c.Doublons, c.ToujoursTrie);
        EXPECT_EQ(t->GetDoublonsAutorises(), c.DoublonsApres);
        EXPECT_EQ(t->GetToujoursTrie(), c.ToujoursTrieApres);
        EXPECT_EQ(t->GetIncrementTaille(), 100);
        EXPECT_EQ(t->GetTaille(), 0);
    }
    Ref<TArrayOfNumero> t = Creer<TArrayOfNumero>(true, false);
    t->AffecterTableau({9, 2, 9});
    EXPECT_EQ(t->GetTaille(), 3);
    EXPECT_FALSE(t->GetTrie());
    EXPECT_EQ(t->VersDynArray(), TCardinalDynArray({9, 2, 9}));
    EXPECT_EQ(Elements(*t), TCardinalDynArray({9, 2, 9}));
}

TEST_F(CustomArray, ChainesComparesSansLaCasse) {
    Ref<TArrayOfString> t = Creer<TArrayOfString>();
    t->SetDoublonsAutorises(false);
    t->Ajouter(QStringLiteral("abc"));
    t->Ajouter(QStringLiteral("ABC"));
    t->Ajouter(QStringLiteral("Abd"));
    EXPECT_EQ(Elements(*t), QStringList({QStringLiteral("abc"), QStringLiteral("Abd")}));
    EXPECT_TRUE(t->Contient(QStringLiteral("aBc")));
    EXPECT_TRUE(t->Retirer(QStringLiteral("ABC")));
    EXPECT_EQ(t->GetNombreElements(), 1);

    QStringList parcourus;
    for (TIterateurArrayOfString it = t->GetEnumerator(); it.MoveNext();)
        parcourus.append(it.Current());
    EXPECT_EQ(parcourus, QStringList({QStringLiteral("Abd")}));
}

TEST_F(CustomArray, RechercherDichotomiqueOuLineaire) {
    Ref<TArrayOfInteger> t = Entiers({1, 3, 3, 3, 5});
    ASSERT_TRUE(t->GetTrie() == false);
    t->Trier(0, nullptr);
    struct Cas {
        int32_t Valeur;
        bool Premier;
        int32_t Depart;
        bool Trouve;
        int32_t Position;
    };
    const Cas cas[] = {
        {3, true, 0, true, 1},   // the first equal element
        {3, true, 2, true, 2},   // the first at or after the start
        {3, false, 2, true, 2},  // the last at or before the start
        {3, false, 4, true, 3},
        {3, false, 0, false, 0}, // before the start only 1
        {4, true, 0, false, 4},  // where it would be inserted
        {0, true, 0, false, 0},
        {9, true, 0, false, 5},
        {3, true, 5, false, 5},  // a start outside the array
        {3, true, -1, false, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Valeur << " " << c.Premier << " " << c.Depart);
        int32_t position = -7;
        EXPECT_EQ(t->Rechercher(c.Valeur, 0, nullptr, c.Premier, c.Depart, position), c.Trouve);
        EXPECT_EQ(position, c.Position);
    }

    // Another mode than the sorted one, or an insertion, makes the search linear.
    int32_t position = -7;
    EXPECT_TRUE(t->Rechercher(5, 1, nullptr, true, 0, position));
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(t->Rechercher(4, 1, nullptr, true, 0, position));
    EXPECT_EQ(position, 5);
    EXPECT_FALSE(t->Rechercher(4, 1, nullptr, false, 3, position));
    EXPECT_EQ(position, -1);
    t->Inserer(0, 4);
    EXPECT_FALSE(t->GetTrie());
    EXPECT_TRUE(t->Chercher(0, position, true, 0));
    EXPECT_EQ(position, 4);
    EXPECT_TRUE(t->Contient(5));
}

TEST_F(CustomArray, TriDansLeModeInverse) {
    Ref<TArrayOfInteger> t = Entiers({2, 9, -4, 7});
    t->Trier(1, nullptr);
    EXPECT_EQ(Elements(*t), I({9, 7, 2, -4}));
    EXPECT_EQ(t->GetModeComparaison(), 1);
    EXPECT_FALSE(t->ContientDoublons(1, nullptr));
    t->SetDoublonsAutorises(false);
    EXPECT_EQ(t->Ajouter(5), 2);
    EXPECT_EQ(Elements(*t), I({9, 7, 5, 2, -4}));
    int32_t position = 0;
    EXPECT_TRUE(t->Chercher(2, position, true, 0));
    EXPECT_EQ(position, 3);
}

TEST_F(CustomArray, TriDeNombreuxElementsEgaux) {
    Ref<TArrayOfInteger> t = Creer<TArrayOfInteger>();
    for (int32_t i = 0; i < 50000; ++i)
        t->Ajouter(i % 3 == 0 ? 1 : 0);
    t->SetDoublonsAutorises(false);
    ASSERT_EQ(t->GetNombreElements(), 50000);
    EXPECT_TRUE(t->GetDoublonsAutorises());
    EXPECT_EQ(t->GetElement(0), 0);
    EXPECT_EQ(t->GetElement(33332), 0);
    EXPECT_EQ(t->GetElement(33333), 1);
    EXPECT_EQ(t->GetElement(49999), 1);
}

TEST_F(CustomArray, ComparaisonHorsBornesArreteRechercheEtTri) {
    Ref<TArrayBizarre> t = Creer<TArrayBizarre>();
    for (const int32_t v : {1, 5, 9})
        t->Ajouter(v);
    t->Trier(0, nullptr);
    int32_t position = 0;
    EXPECT_FALSE(t->Chercher(99, position, true, 0)); // binary
    t->Inserer(99, 1);
    EXPECT_FALSE(t->Chercher(5, position, true, 0)); // linear, stopped at 99
    EXPECT_TRUE(t->Chercher(1, position, true, 0));
    // The sort of the range that meets 99 is abandoned.
    Ref<TArrayBizarre> u = Creer<TArrayBizarre>();
    for (const int32_t v : {3, 99, 1})
        u->Ajouter(v);
    u->Trier(0, nullptr);
    EXPECT_EQ(Elements(*u), I({99, 3, 1}));
}

TEST_F(CustomArray, PositionsHorsDuTableauSansEffet) {
    Ref<TArrayOfInteger> t = Entiers({4, 5, 6});
    for (const int32_t i : {-1, 3, 100}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->GetElement(i), 0);
        EXPECT_TRUE(t->EstElementNul(i));
        t->SetElement(i, 9);
        t->Supprimer(i);
        t->Echanger(i, 0);
        t->Deplacer(i, 0);
        t->LibererElement(i);
    }
    t->Inserer(9, 4);
    t->Inserer(9, -1);
    EXPECT_EQ(Elements(*t), I({4, 5, 6}));
    EXPECT_FALSE(t->EstElementNul(0));
    t->Inserer(7, 3);
    EXPECT_EQ(Elements(*t), I({4, 5, 6, 7}));
}

TEST_F(CustomArray, CapaciteParIncrement) {
    Ref<TArrayOfInteger> t = Creer<TArrayOfInteger>(0, 3);
    for (int32_t i = 0; i < 4; ++i)
        t->Ajouter(i);
    EXPECT_EQ(t->GetTaille(), 6);
    t->SetTaille(2); // not above the count
    EXPECT_EQ(t->GetTaille(), 6);
    t->SetTaille(5);
    EXPECT_EQ(t->GetTaille(), 5);
    t->Supprimer(0);
    t->ViderElements();
    EXPECT_EQ(t->GetNombreElements(), 0);
    EXPECT_EQ(t->GetTaille(), 5); // never shrinks by itself
    // A step below 1 still grows the storage.
    Ref<TArrayOfInteger> u = Creer<TArrayOfInteger>(0, 0);
    u->Ajouter(1);
    u->Ajouter(2);
    EXPECT_EQ(u->GetNombreElements(), 2);
    EXPECT_EQ(u->GetTaille(), 2);
}

TEST_F(CustomArray, DeplacerEtSupprimerDesValeurs) {
    Ref<TArrayOfInteger> t = Entiers({1, 2, 3});
    t->Deplacer(0, 2);
    EXPECT_EQ(Elements(*t), I({2, 3, 1}));
    t->Deplacer(2, 0);
    EXPECT_EQ(Elements(*t), I({1, 2, 3}));
    t->Deplacer(0, 3); // beyond the count left: removed
    EXPECT_EQ(Elements(*t), I({2, 3}));

    t = Entiers({7, 1, 7, 2, 7});
    EXPECT_EQ(t->SupprimerValeur(7, 2), 2);
    EXPECT_EQ(Elements(*t), I({1, 2, 7}));
    EXPECT_EQ(t->SupprimerValeur(8, -1), 0);
    EXPECT_TRUE(t->Retirer(7));
    EXPECT_FALSE(t->Retirer(7));
    EXPECT_EQ(Elements(*t), I({1, 2}));

    t = Entiers({5, 6});
    Ref<TArrayOfInteger> autres = Entiers({6, 8, 9});
    EXPECT_EQ(t->AjouterTableau(autres.get()), 4);
    EXPECT_EQ(t->AjouterTableau(Creer<TArrayOfInteger>().get()), 0);
    t->SupprimerTableau(Entiers({5, 6}).get());
    EXPECT_EQ(Elements(*t), I({8, 9}));
    EXPECT_EQ(t->AjouterTableau(t.get()), 3); // itself: its elements as they were
    EXPECT_EQ(Elements(*t), I({8, 9, 8, 9}));
}

TEST_F(CustomArray, CopierEtClonerGardentClasseEtReglages) {
    Ref<TArrayOfNumero> source = Creer<TArrayOfNumero>(false, true);
    for (const uint32_t v : {5u, 1u, 3u})
        source->Ajouter(v);
    source->SetTaille(50);
    Ref<TCustomArray> clone = source->Cloner();
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->ClassType().InheritsFrom(TArrayOfNumero::Classe()) && &clone->ClassType() == &TArrayOfNumero::Classe());
    auto* numeros = dynamic_cast<TArrayOfNumero*>(clone.get());
    ASSERT_TRUE(numeros);
    EXPECT_EQ(numeros->VersDynArray(), TCardinalDynArray({1, 3, 5}));
    EXPECT_EQ(numeros->GetTaille(), 50);
    EXPECT_TRUE(numeros->GetToujoursTrie());
    EXPECT_FALSE(numeros->GetDoublonsAutorises());

    // Another element type: refused, and nothing changes.
    Ref<TArrayOfInteger> entiers = Entiers({4});
    EXPECT_EQ(test::MessageDe<EInvalidCast>([&] { entiers->CopierDe(source.get()); }),
              QStringLiteral("Transtypage de classe incorrect"));
    EXPECT_THROW(entiers->AjouterTableau(source.get()), EInvalidCast);
    EXPECT_THROW(entiers->SupprimerTableau(source.get()), EInvalidCast);
    EXPECT_EQ(Elements(*entiers), I({4}));
    // Another class of the same element type is accepted.
    Ref<TArrayOfCardinal> cardinaux = Creer<TArrayOfCardinal>();
    cardinaux->CopierDe(source.get());
    EXPECT_EQ(Elements(*cardinaux), TCardinalDynArray({1, 3, 5}));
    uint32_t somme = 0;
    for (TIterateurArrayOfCardinal_ it = cardinaux->GetEnumerator(); it.MoveNext();)
        somme += it.Current();
    EXPECT_EQ(somme, 9u);
}

TEST_F(CustomArray, ObjetsPartagesLibeesUneFois) {
    TSuivi::FVivants = 0;
    {
        Ref<TArrayOfObject> a = Creer<TArrayOfObject>();
        a->SetLibererElements(true);
        for (int i = 0; i < 3; ++i)
            a->Ajouter(new TSuivi);
        Ref<TCustomArray> b = a->Cloner();
        Ref<TArrayOfObject> c = Creer<TArrayOfObject>();
        c->CopierDe(a.get());
        Ref<TArrayOfObject> d = Creer<TArrayOfObject>();
        d->SetLibererElements(true);
        d->AjouterTableau(a.get());
        d->AjouterTableau(d.get()); // each object twice in d
        EXPECT_EQ(d->GetNombreElements(), 6);
        a = nullptr;
        b = nullptr;
        EXPECT_EQ(TSuivi::FVivants, 3);
        d->Supprimer(0);
        d = nullptr;
        EXPECT_EQ(TSuivi::FVivants, 3);
        // c owns them last.
        TObject* premier = c->GetElement(0);
        c->SetElement(0, premier); // the same object again: not released
        EXPECT_EQ(TSuivi::FVivants, 3);
        c->SetElement(0, new TSuivi);
        EXPECT_EQ(TSuivi::FVivants, 3);
        c->Deplacer(2, 5); // refused: removed and released
        EXPECT_EQ(TSuivi::FVivants, 2);
    }
    EXPECT_EQ(TSuivi::FVivants, 0);

    // An array that does not release its elements frees nothing.
    TSuivi objet;
    {
        Ref<TArrayOfObject> t = Creer<TArrayOfObject>();
        t->Ajouter(&objet);
        t->SupprimerValeur(&objet, 1);
        t->Ajouter(&objet);
        EXPECT_FALSE(t->EstElementNul(0));
    }
    EXPECT_EQ(TSuivi::FVivants, 1);
}

TEST_F(CustomArray, ParametresTypes) {
    Ref<TArrayOfCardinal> t = Creer<TArrayOfCardinal>();
    Ref<TParametreCardinalEssai> p = Creer<TParametreCardinalEssai>();
    p->FValeur = 7;
    EXPECT_EQ(t->AjouterParametre(p.get()), 0);
    p->FValeur = 9;
    t->InsererParametre(p.get(), 0);
    EXPECT_EQ(Elements(*t), TCardinalDynArray({9, 7}));
    t->ElementVersParametre(1, p.get());
    EXPECT_EQ(p->FValeur, 7u);
    t->ElementVersParametre(5, p.get()); // outside: the empty value
    EXPECT_EQ(p->FValeur, 0u);
    p->FValeur = 3;
    t->ParametreVersElement(0, p.get());
    int32_t position = -1;
    EXPECT_TRUE(t->RechercherParametre(p.get(), 0, nullptr, true, 0, position));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(t->SupprimerParametre(p.get(), -1), 1);
    EXPECT_EQ(Elements(*t), TCardinalDynArray({7}));
    // A parameter of another type.
    EXPECT_EQ(test::MessageDe<EIntfCastError>([&] { Creer<TArrayOfString>()->AjouterParametre(p.get()); }),
              QStringLiteral("Interface non supportée"));
}

TEST_F(CustomArray, MetaInformationDesClassesDeTableaux) {
    Ref<IMetaInfoClasse> meta = DeclarerMetaInfoClasse(TArrayOfString::Classe());
    EXPECT_EQ(meta->GetNom(), QStringLiteral("TARRAYOFSTRING"));
    const auto instanciateur = meta.As<IInstanciateurArray>();
    ASSERT_TRUE(instanciateur);
    std::unique_ptr<TCustomArray> cree(instanciateur->InstancierArray(12, 4));
    EXPECT_TRUE(dynamic_cast<TArrayOfString*>(cree.get()));
    EXPECT_EQ(cree->GetTaille(), 12);
    EXPECT_EQ(cree->GetIncrementTaille(), 4);
    std::unique_ptr<TObject> vide(meta.As<IInstanciateur>()->Instancier());
    EXPECT_EQ(dynamic_cast<TCustomArray&>(*vide).GetIncrementTaille(), 100);

    const auto typeElements = meta.As<IAvecMetaInfoTypeElements>();
    ASSERT_TRUE(typeElements);
    EXPECT_EQ(typeElements->GetMetaInfoTypeElements()->GetNom(), QStringLiteral("STRING"));
    const auto classeArray = TMethodesString::DeclarerMetaInfo().As<IAvecClasseArray>();
    ASSERT_TRUE(classeArray);
    EXPECT_EQ(classeArray->GetClasseArray(), meta.get());

    // The first array class declared for Cardinal (at start-up) stays the one it names.
    Ref<IMetaInfoClasse> numero = DeclarerMetaInfoClasse(TArrayOfNumero::Classe());
    DeclarerMetaInfoClasse(TArrayOfCardinal::Classe());
    EXPECT_EQ(TMethodesCardinal::DeclarerMetaInfo().As<IAvecClasseArray>()->GetClasseArray(), numero.get());
    EXPECT_EQ(DeclarerMetaInfoClasse(TArrayOfCardinal::Classe()).As<IAvecMetaInfoTypeElements>()->GetMetaInfoTypeElements(),
              TMethodesCardinal::DeclarerMetaInfo());
    Ref<TCustomArray> objets = Creer<TArrayOfObject>();
    Ref<IMetaInfo> elements;
    objets->DeclarerMetaInfoElements(elements);
    EXPECT_EQ(elements->GetNom(), QStringLiteral("TOBJECT"));
}

TEST_F(CustomArray, LeTypeOublieLaClasseDeTableauDetruite) {
    Ref<IMetaInfo> type = Creer<TMetaInfo>(Guid("{C102DEE9-CE53-465B-B2FD-F99CF4CB0A02}"), true, QStringLiteral("ESSAI"));
    Ref<IMetaInfoClasse> classe = Creer<TMetaInfoClasse>(TArrayOfInteger::Classe(), Ref<IMetaInfoClasse>());
    DeclarerTypeElements(classe.get(), type.get());
    const auto classeArray = type.As<IAvecClasseArray>();
    ASSERT_TRUE(classeArray);
    EXPECT_EQ(classeArray->GetClasseArray(), classe.get());
    classe = nullptr;
    EXPECT_EQ(classeArray->GetClasseArray(), nullptr);
}

} // namespace
} // namespace customarray_test
} // namespace zv
