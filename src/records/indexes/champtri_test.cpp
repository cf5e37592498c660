#include "records/indexes/champtri.h"

#include "foundation/core/testsupport.h"
#include "records/tables/customxi.h"
#include "records/tables/hookxi.h"
#include "records/indexes/indexcomparaison.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace champtri_test {
namespace {

struct TArticleTri {
    QString Nom;
    int32_t Rang = 0;
    uint32_t Parent = 0;
    bool Marque = false;
    QString Commentaire;
};
ZV_ARTICLE(TArticleTri, ZV_CHAMP(Nom), ZV_CHAMP(Rang), ZV_CHAMP(Parent), ZV_CHAMP(Marque), ZV_CHAMP(Commentaire))

using TXiTri = TCustomXiDe<TArticleTri>;
using V = std::vector<uint32_t>;

TArticleTri Art(const QString& ANom, uint32_t AParent = 0, int32_t ARang = 0) {
    return {ANom, ARang, AParent, false, ANom + QStringLiteral(" — commentaire assez long pour le tas")};
}

int32_t ParNom(TObject*, const void* A, const void* B) {
    return QString::compare(static_cast<const TArticleTri*>(A)->Nom, static_cast<const TArticleTri*>(B)->Nom);
}

// Counts the modifications of its table.
class TCompteModifications : public THookXi {
    ZV_CLASSE(TCompteModifications, THookXi)
public:
    using THookXi::THookXi;
    void ApresModification(uint32_t) override { ++FNombre; }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
    int32_t FNombre = 0;
};

V Liste(TIndexXi* AIndex) {
    TCardinalDynArray numeros;
    AIndex->ListeNumeros(numeros);
    return {numeros.cbegin(), numeros.cend()};
}

} // namespace

TEST(ChampTri, RangsDansLOrdreDeLaComparaison) {
    TXiTri xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Rang")});
    auto* compte = CreerObjet<TCompteModifications>(&xi);
    xi.AjouterHook(compte);
    xi.Ajouter(Art("A", 0, 1));
    xi.Ajouter(Art("B", 0, 2));
    xi.Ajouter(Art("C", 0, 3));
    Ref<IChampTri> champ;
    CreerChampTri(&xi, QStringLiteral("Rang"), champ, &ParNom, nullptr);
    champ->MettreAJour();
    EXPECT_EQ(compte->FNombre, 0); // the order holds: nothing written

    xi.Modifier(1, Art("D", 0, 1));
    compte->FNombre = 0;
    champ->MettreAJour();
    EXPECT_EQ(compte->FNombre, 3); // every record rewritten
    EXPECT_EQ(Liste(index), (V{2, 3, 1}));
    EXPECT_EQ(xi.Donnees(1)->Rang, 3);

    EXPECT_THROW(CreerChampTri(&xi, QStringLiteral("Nom"), champ, &ParNom, nullptr), EExceptionErreurCreationIndex);
}

TEST(ChampTri, OrdreDArbre) {
    TXiTri xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Rang")});
    // R (1), its children B (2) and A (3), C (4) child of A, and a second root Q (5) with child Z (6).
    xi.Ajouter(Art("R"));
    xi.Ajouter(Art("B", 1));
    xi.Ajouter(Art("A", 1));
    xi.Ajouter(Art("C", 3));
    xi.Ajouter(Art("Q"));
    xi.Ajouter(Art("Z", 5));
    Ref<IChampTri> champ;
    CreerChampTriAvecParente(&xi, QStringLiteral("Rang"), QStringLiteral("Parent"), champ, &ParNom, nullptr);
    champ->MettreAJour();
    EXPECT_EQ(Liste(index), (V{5, 6, 1, 3, 4, 2}));

    // A record that is its own parent is a root.
    xi.Modifier(2, Art("B", 2));
    champ->MettreAJour();
    EXPECT_EQ(Liste(index), (V{2, 5, 6, 1, 3, 4}));
}

TEST(ChampTri, CycleDeParenteDetecte) {
    TXiTri xi;
    xi.Ajouter(Art("R"));
    xi.Ajouter(Art("A", 3));
    xi.Ajouter(Art("B", 4));
    xi.Ajouter(Art("C", 2)); // A -> B -> C -> A
    Ref<IChampTri> champ;
    CreerChampTriAvecParente(&xi, QStringLiteral("Rang"), QStringLiteral("Parent"), champ, &ParNom, nullptr);
    EXPECT_THROW(champ->MettreAJour(), EExceptionCycleParente);
    for (uint32_t n = 1; n <= 4; ++n)
        EXPECT_EQ(xi.Donnees(n)->Rang, 0); // nothing written

    Ref<IMajChampBool> calcul;
    CreerCalculChampBoolAvecParente(&xi, QStringLiteral("Marque"), QStringLiteral("Parent"), calcul,
                                    [](TObject*, uint32_t) { return true; }, nullptr);
    EXPECT_THROW(calcul->MettreAJour(), EExceptionCycleParente);
}

namespace {

// Marked when its name starts with "x" or its parent is marked: reads the parent's stored value.
class TCalculMarque : public TObject {
public:
    explicit TCalculMarque(TXiTri* AXi) : FXi(AXi) {}
    static bool Calculer(TObject* ADonnees, uint32_t ANumero) {
        auto* soi = static_cast<TCalculMarque*>(ADonnees);
        soi->FAppels.push_back(ANumero);
        const TArticleTri& a = *soi->FXi->Donnees(ANumero);
        return a.Nom.startsWith(u'x') || (a.Parent != 0 && soi->FXi->Donnees(a.Parent)->Marque);
    }
    TXiTri* FXi;
    V FAppels;
};

} // namespace

TEST(ChampTri, BooleenCalculeParentsDAbord) {
    TXiTri xi;
    auto* compte = CreerObjet<TCompteModifications>(&xi);
    xi.AjouterHook(compte);
    xi.Ajouter(Art("feuille", 3)); // 1, child of 3
    xi.Ajouter(Art("autre"));      // 2
    xi.Ajouter(Art("milieu", 4));  // 3, child of 4
    xi.Ajouter(Art("xracine"));    // 4
    TCalculMarque donnees(&xi);

    Ref<IMajChampBool> simple;
    CreerCalculChampBool(&xi, QStringLiteral("Marque"), simple, &TCalculMarque::Calculer, &donnees);
    simple->MettreAJour();
    EXPECT_EQ(donnees.FAppels, (V{1, 2, 3, 4}));
    // Ascending numbers: 1 and 3 were computed before their parents got marked.
    EXPECT_FALSE(xi.Donnees(1)->Marque);
    EXPECT_TRUE(xi.Donnees(4)->Marque);
    EXPECT_EQ(compte->FNombre, 1);
    for (uint32_t n = 1; n <= 4; ++n)
        xi.Modifier(n, Art(xi.Donnees(n)->Nom, xi.Donnees(n)->Parent));

    Ref<IMajChampBool> parente;
    CreerCalculChampBoolAvecParente(&xi, QStringLiteral("Marque"), QStringLiteral("Parent"), parente,
                                    &TCalculMarque::Calculer, &donnees);
    donnees.FAppels.clear();
    compte->FNombre = 0;
    parente->MettreAJour();
    EXPECT_EQ(donnees.FAppels, (V{4, 3, 1, 2}));
    EXPECT_TRUE(xi.Donnees(1)->Marque);
    EXPECT_TRUE(xi.Donnees(3)->Marque);
    EXPECT_FALSE(xi.Donnees(2)->Marque);
    EXPECT_EQ(compte->FNombre, 3);
    compte->FNombre = 0;
    parente->MettreAJour();
    EXPECT_EQ(compte->FNombre, 0); // unchanged records are not written
}

} // namespace champtri_test
} // namespace zv
