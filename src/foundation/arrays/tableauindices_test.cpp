#include "foundation/arrays/tableauindices.h"

#include "foundation/core/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace tableauindices_test {
namespace {

using C = QList<uint32_t>;

C Valeurs(const TTableauIndices& ATableau) {
    C valeurs;
    for (int32_t i = 0; i < ATableau.GetNombre(); ++i)
        valeurs.append(ATableau.GetElement0(i));
    return valeurs;
}

TEST(TableauIndices, CapaciteParPasDeSeize) {
    TTableauIndices t(16, false);
    for (uint32_t v = 17; v >= 1; --v)
        EXPECT_TRUE(t.Ajouter(v * 10));
    EXPECT_EQ(t.GetNombre(), 17);
    EXPECT_EQ(t.GetCapacite(), 32);
    EXPECT_TRUE(t.Supprimer(50));
    EXPECT_EQ(t.GetCapacite(), 16);
    EXPECT_FALSE(t.Supprimer(50));
    EXPECT_EQ(t.GetNombre(), 16);
    EXPECT_EQ(t.GetElement0(0), 10u);
    EXPECT_EQ(t.GetElement0(15), 170u);
    EXPECT_EQ(t.GetElement0(16), 0u);
    t.ViderTableau();
    EXPECT_EQ(t.GetCapacite(), 0);
    EXPECT_EQ(t.GetNombre(), 0);
}

TEST(TableauIndices, ChercherDonneUnePositionAPartirDeUn) {
    TTableauIndices t(4, false);
    int32_t position = 0;
    EXPECT_FALSE(t.Chercher(5, position));
    EXPECT_EQ(position, 1);
    for (const uint32_t v : {30u, 10u, 20u, 0xFFFFFFF0u})
        t.Ajouter(v);
    EXPECT_FALSE(t.Ajouter(20));
    struct Cas {
        uint32_t Valeur;
        bool Trouve;
        int32_t Position;
    };
    const Cas cas[] = {{10, true, 1}, {20, true, 2}, {0xFFFFFFF0u, true, 4}, {5, false, 1}, {25, false, 3}, {0xFFFFFFFFu, false, 5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Valeur);
        EXPECT_EQ(t.Chercher(c.Valeur, position), c.Trouve);
        EXPECT_EQ(position, c.Position);
        EXPECT_EQ(t.Contient(c.Valeur), c.Trouve);
    }
    t.SupprimerPosition(0);
    t.SupprimerPosition(5);
    EXPECT_EQ(Valeurs(t), C({10, 20, 30, 0xFFFFFFF0u}));
    t.SupprimerPosition(1);
    EXPECT_EQ(Valeurs(t), C({20, 30, 0xFFFFFFF0u}));
}

TEST(TableauIndices, AjoutEnFinDedoublonnageEtCopies) {
    TTableauIndices t(4, false);
    for (const uint32_t v : {5u, 3u, 5u, 1u, 3u})
        t.AjouterEnFin(v);
    int32_t position = 0;
    EXPECT_TRUE(t.IndiceDe(3, position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(t.IndiceDe(4, position));
    t.Dedoublonner();
    EXPECT_EQ(Valeurs(t), C({5, 3, 1}));
    EXPECT_EQ(t.GetCapacite(), 16);
    EXPECT_EQ(t.GetIncrement(), 4);

    TTableauIndices copie(7, false);
    copie.CopierDe(t);
    EXPECT_EQ(Valeurs(copie), C({5, 3, 1}));
    EXPECT_EQ(copie.GetCapacite(), 16);
    EXPECT_EQ(copie.GetIncrement(), 7);

    TTableauIndices u(4, false);
    u.AjouterTableau(t); // no storage yet: a copy
    EXPECT_EQ(u.GetCapacite(), 16);
    TTableauIndices v(4, false);
    v.AjouterEnFin(9);
    v.AjouterTableau(t);
    v.AjouterTableau(v);
    EXPECT_EQ(Valeurs(v), C({9, 5, 3, 1, 9, 5, 3, 1}));
    EXPECT_EQ(v.GetCapacite(), 8);
}

TEST(TableauIndices, InstanciateurAvecUnPasDeSeize) {
    InitialiserFondation();
    const auto instanciateur = DeclarerMetaInfoClasse(TTableauIndices::Classe()).As<IInstanciateur>();
    ASSERT_TRUE(instanciateur);
    std::unique_ptr<TObject> objet(instanciateur->Instancier());
    auto* tableau = dynamic_cast<TTableauIndices*>(objet.get());
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->GetIncrement(), 16);
    EXPECT_FALSE(tableau->GetLibererAZero());
}

} // namespace
} // namespace tableauindices_test
} // namespace zv
