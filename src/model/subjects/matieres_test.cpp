#include "model/subjects/matieres.h"

#include "records/database/basexi.h"

#include <gtest/gtest.h>

namespace zv {
namespace matieres_test {
namespace {

class TBaseMatieresEssai : public TBaseXi {
    ZV_CLASSE(TBaseMatieresEssai, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiMatiere* Matieres = nullptr;
    TXiRelationMatieres* Relations = nullptr;
    TXiPonderation* Ponderations = nullptr;
    TXiTypologieCours* Typologies = nullptr;

protected:
    void DeclarerTables() override {
        Matieres = AjouterTable(CreerObjet<TXiMatiere>(nullptr));
        Relations = AjouterTable(CreerObjet<TXiRelationMatieres>(Matieres));
        Ponderations = AjouterTable(CreerObjet<TXiPonderation>());
        Typologies = AjouterTable(CreerObjet<TXiTypologieCours>());
    }
};

uint32_t Ponderation(TXiPonderation& AXi, int32_t ANumerateur, int32_t ADenominateur) {
    TypePonderation p;
    AXi.InitialiserArticle(p);
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    return AXi.Ajouter(p);
}

TEST(Matieres, ValeurPonderee) {
    auto base = CreerBaseXi<TBaseMatieresEssai>(0);
    TXiPonderation& xi = *base->Ponderations;
    const uint32_t un = Ponderation(xi, 1, 1);
    const uint32_t demi = Ponderation(xi, 1, 2);
    const uint32_t nulle = Ponderation(xi, 3, 0);
    // 10 split 5/5: 5 × 1 + 5 × 1/2 rounded up = 8.
    EXPECT_EQ(xi.ValeurPonderee(10, un, 1, demi, 1), 8);
    EXPECT_EQ(xi.ValeurPonderee(0, un, 1, demi, 1), 0);
    EXPECT_EQ(xi.ValeurPonderee(10, un, 0, demi, 0), 0);
    EXPECT_EQ(xi.ValeurPonderee(10, un, 1, 999, 1), 0);
    EXPECT_EQ(xi.ValeurPonderee(10, un, 3, demi, 1), 8 + 1); // 8 (7.5 up) + 2 × 1/2
    // A denominator of 0 weighs its share 0, not −1.
    EXPECT_DOUBLE_EQ(xi.ValeurDePonderation(nulle), 0.0);
    EXPECT_EQ(xi.ValeurPonderee(10, un, 1, nulle, 1), 5);
    EXPECT_EQ(xi.ValeurPonderee(10, nulle, 1, nulle, 1), 0);
    EXPECT_DOUBLE_EQ(xi.ValeurDePonderation(999), 0.0);
    EXPECT_DOUBLE_EQ(xi.ValeurDePonderation(demi), 0.5);
}

TEST(Matieres, PonderationsParDefautEtIndexDeValeur) {
    auto base = CreerBaseXi<TBaseMatieresEssai>(0);
    TXiPonderation& xi = *base->Ponderations;
    const uint32_t tiers = Ponderation(xi, 1, 3);
    const uint32_t millieme = Ponderation(xi, 333, 1000);
    const uint32_t defaut = Ponderation(xi, 60, 60);
    EXPECT_THROW(Ponderation(xi, 1, 3), EExceptionCreationImpossible);
    EXPECT_EQ(xi.PonderationDeFraction(60, 60), defaut);
    // Equal to the thousandth, ordered by the exact value.
    const TypePonderation cleTiers = xi.ArticleExistant(tiers);
    EXPECT_EQ(xi.IndexValeurMillieme()->NombreEgaux(&cleTiers, 0), 2);
    EXPECT_EQ(xi.IndexValeur()->NombreEgaux(&cleTiers, 0), 1);
    TCardinalDynArray ordre;
    xi.IndexValeur()->ListeNumeros(ordre);
    EXPECT_EQ(ordre, (TCardinalDynArray{millieme, tiers, defaut}));

    xi.SetPonderationParDefaut(defaut);
    EXPECT_FALSE(xi.EstModifiable(defaut));
    EXPECT_FALSE(xi.EstSupprimable(defaut));
    EXPECT_TRUE(xi.EstSupprimable(tiers));
    xi.Vider();
    EXPECT_EQ(xi.PonderationParDefaut(), 0u);
}

TEST(Matieres, Incompatibilites) {
    auto base = CreerBaseXi<TBaseMatieresEssai>(0);
    TXiMatiere& matieres = *base->Matieres;
    TypeMatiere m;
    matieres.InitialiserArticle(m);
    EXPECT_TRUE(m.EstPublie);
    EXPECT_EQ(m.CouleurMatiere, 8421504);
    m.Libelle = QStringLiteral("Maths");
    m.CodeMatiere = QStringLiteral("MA");
    m.MaxHeuresJour = 2;
    const uint32_t maths = matieres.Ajouter(m);
    m.Libelle = QStringLiteral("Sport");
    m.CodeMatiere = QStringLiteral("SP");
    m.MaxHeuresJour = 0;
    const uint32_t sport = matieres.Ajouter(m);
    EXPECT_THROW(matieres.Ajouter(m), EExceptionCreationImpossible);
    EXPECT_EQ(matieres.MatiereDeLibelleEtCode(QStringLiteral("sport"), QStringLiteral("sp")), sport);
    EXPECT_EQ(matieres.MatiereDeLibelleEtCode(QStringLiteral("Sport"), QStringLiteral("MA")), 0u);

    TXiRelationMatieres& relations = *base->Relations;
    for (auto [a, b] : {std::pair{maths, sport}, std::pair{maths, maths}, std::pair{sport, sport}}) {
        TypeRelationMatieres r;
        r.NumeroMatiere1 = a;
        r.NumeroMatiere2 = b;
        relations.Ajouter(r);
    }
    EXPECT_EQ(relations.MatieresIncompatibles(maths), TCardinalDynArray{sport});
    EXPECT_EQ(relations.MatieresIncompatibles(sport), TCardinalDynArray{sport});
    EXPECT_TRUE(relations.MatieresIncompatibles(999).isEmpty());
    EXPECT_TRUE(relations.MatieresSontIncompatibles(maths, sport));
    EXPECT_FALSE(relations.MatieresSontIncompatibles(sport, maths));
    EXPECT_FALSE(relations.MatieresSontIncompatibles(maths, maths));
    EXPECT_TRUE(relations.MatieresSontIncompatibles(sport, sport));
    TypeRelationMatieres orpheline;
    orpheline.NumeroMatiere1 = maths;
    EXPECT_THROW(relations.Ajouter(orpheline), EExceptionReferencementInvalide);
}

TEST(Matieres, TypologieAucune) {
    auto base = CreerBaseXi<TBaseMatieresEssai>(0);
    TXiTypologieCours& xi = *base->Typologies;
    TypeTypologieCours t;
    xi.InitialiserArticle(t);
    EXPECT_EQ(t.Couleur, TXiTypologieCours::CouleurTypologieParDefaut());
    t.Nom = QStringLiteral("aucun");
    const uint32_t minuscule = xi.Ajouter(t);
    EXPECT_FALSE(xi.EstAucune(minuscule));
    t.Nom = QStringLiteral("Cours");
    const uint32_t cours = xi.Ajouter(t);
    xi.Supprimer(minuscule);
    t.Nom = QStringLiteral("Aucun");
    const uint32_t aucun = xi.Ajouter(t);
    EXPECT_TRUE(xi.EstAucune(aucun));
    xi.SetTypologieParDefaut(aucun);
    t.Nom = QStringLiteral("TD");
    const uint32_t td = xi.Ajouter(t);
    EXPECT_EQ(xi.TypologiesSaufDefaut(), (TCardinalDynArray{cours, td}));
}

} // namespace
} // namespace matieres_test
} // namespace zv
