#include "records/tables/xicourant.h"

#include "records/indexes/indexcomparaison.h"
#include "records/indexes/indexcreation.h"

#include <gtest/gtest.h>

#include <thread>

namespace zv {
namespace xicourant_test {
namespace {

struct TArticleCourant {
    QString Nom;
    bool Archive = false;
    QString Commentaire;
};
ZV_ARTICLE(TArticleCourant, ZV_CHAMP(Nom), ZV_CHAMP(Archive), ZV_CHAMP(Commentaire))

TArticleCourant Art(const QString& ANom, bool AArchive = false) {
    return {ANom, AArchive, ANom + QStringLiteral(" — commentaire assez long pour le tas")};
}

using TXiTest = TXiCourantDe<TArticleCourant>;

// Names B, D, A, C (numbers 1 to 4) and a unique index on the name.
class XiCourant : public ::testing::Test {
protected:
    XiCourant() : FIndex(CreerIndexParChamps(&FXi, true, {QStringLiteral("Nom")})) {
        for (const char* nom : {"B", "D", "A", "C"})
            FXi.Ajouter(Art(QString::fromLatin1(nom)));
    }
    TGestionCourant_& G() { return *FXi.GestionCourant(); }

    TXiTest FXi;
    TIndexComparaison_* FIndex;
};

} // namespace

TEST_F(XiCourant, PositionnementEtStatuts) {
    EXPECT_FALSE(G().Acceder(0));
    EXPECT_EQ(FXi.Statut(), 0);
    EXPECT_EQ(StatutDerniereOperationXi(), 0);
    EXPECT_TRUE(FXi.Courant().Nom.isEmpty());

    EXPECT_TRUE(G().Acceder(2));
    EXPECT_EQ(StatutDerniereOperationXi(), 1);
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("D"));

    struct TCas {
        const char* Cle;
        int32_t Rang;
        uint32_t Numero;
        int32_t Statut;
    };
    const TCas cas[] = {{"C", 3, 4, 1}, {"BB", 3, 4, 2}, {"0", 1, 3, 2}, {"E", 5, 0, 0}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Cle);
        FXi.Courant().Nom = QString::fromLatin1(c.Cle);
        EXPECT_EQ(G().Chercher(FIndex), c.Rang);
        EXPECT_EQ(G().NumeroArticleCourant(), c.Numero);
        EXPECT_EQ(FXi.Statut(), c.Statut);
        EXPECT_EQ(StatutDerniereOperationXi(), c.Statut);
    }
}

TEST_F(XiCourant, DeplacementsDansUnIndex) {
    EXPECT_TRUE(G().AccederAuPremier(FIndex));
    EXPECT_EQ(G().NumeroArticleCourant(), 3u); // A
    EXPECT_TRUE(G().Avancer(FIndex));
    EXPECT_EQ(G().NumeroArticleCourant(), 1u); // B
    EXPECT_TRUE(G().Reculer(FIndex));
    EXPECT_FALSE(G().Reculer(FIndex)); // from the first entry: nothing
    EXPECT_EQ(StatutDerniereOperationXi(), 0);
    EXPECT_TRUE(G().Reculer(FIndex)); // from nothing: the last
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("D"));
    EXPECT_FALSE(G().Avancer(FIndex));
    EXPECT_TRUE(G().Avancer(FIndex)); // from nothing: the first
    EXPECT_EQ(G().NumeroArticleCourant(), 3u);

    // The last of a filtered index, not the table's last rank.
    TIndexComparaison_* archives = CreerIndexParChamps(&FXi, false, {QStringLiteral("Nom")}, QStringLiteral("Archive"));
    FXi.Ajouter(Art("E", true));
    FXi.Ajouter(Art("AA", true));
    FXi.Ajouter(Art("F"));
    EXPECT_TRUE(G().AccederAuDernier(archives));
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("E"));
    EXPECT_TRUE(G().AccederAuDernier(FXi.IndexCreation()));
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("F"));
}

TEST_F(XiCourant, FenetreEtChangementsDeLaTable) {
    G().Acceder(1);
    FXi.Courant().Nom = QStringLiteral("modifié");
    EXPECT_TRUE(G().AnnulerModifications());
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("B"));

    // Written back; the window follows a modification of the current record made elsewhere.
    FXi.Courant().Nom = QStringLiteral("BB");
    EXPECT_TRUE(FXi.Modifier(1, FXi.Courant()));
    EXPECT_TRUE(FXi.Modifier(1, Art("BC")));
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("BC"));
    EXPECT_TRUE(FXi.Modifier(2, Art("DD")));
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("BC"));

    // A refused creation, then an accepted one that becomes current.
    FXi.Courant().Nom = QStringLiteral("A");
    EXPECT_EQ(G().CreerEtAcceder(), 0u);
    EXPECT_EQ(StatutDerniereOperationXi(), cStatutCreationRefusee);
    EXPECT_EQ(G().NumeroArticleCourant(), 1u);
    FXi.Courant().Nom = QStringLiteral("Z");
    EXPECT_EQ(G().CreerEtAcceder(), 5u);
    EXPECT_EQ(G().NumeroArticleCourant(), 5u);
    EXPECT_EQ(StatutDerniereOperationXi(), cStatutCree);

    // Deleting the current record empties the window.
    EXPECT_TRUE(FXi.Supprimer(5));
    EXPECT_EQ(G().NumeroArticleCourant(), 0u);
    EXPECT_TRUE(FXi.Courant().Nom.isEmpty());
    EXPECT_EQ(StatutDerniereOperationXi(), 0);
    EXPECT_FALSE(FXi.Supprimer(5));
    EXPECT_EQ(StatutDerniereOperationXi(), cStatutSuppressionInexistant);

    G().Acceder(3);
    EXPECT_EQ(FXi.SupprimerListe({4, 3}), 0u);
    EXPECT_EQ(G().NumeroArticleCourant(), 0u);
    G().Acceder(1);
    EXPECT_EQ(FXi.SupprimerListe({2, 9}), 9u);
    EXPECT_EQ(G().NumeroArticleCourant(), 1u);
    FXi.Vider();
    EXPECT_EQ(G().NumeroArticleCourant(), 0u);
    EXPECT_TRUE(FXi.Courant().Nom.isEmpty());
}

TEST_F(XiCourant, SauverRestaurerEtAnnulation) {
    EXPECT_FALSE(G().Restaurer());
    G().Acceder(2);
    G().Sauver();
    G().Acceder(4);
    EXPECT_TRUE(G().Restaurer());
    EXPECT_EQ(G().NumeroArticleCourant(), 2u);
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("D"));
    EXPECT_EQ(StatutDerniereOperationXi(), 1);
    for (uint32_t i = 1; i <= 25; ++i)
        G().Sauver();
    for (int32_t i = 0; i < 25; ++i)
        EXPECT_TRUE(G().Restaurer());
    EXPECT_FALSE(G().Restaurer());

    // Cancelling reads the current record again; one created by the transaction leaves none.
    FXi.DebuterTransaction();
    FXi.Modifier(2, Art("X"));
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("X"));
    FXi.AnnulerTransaction();
    EXPECT_EQ(FXi.Courant().Nom, QStringLiteral("D"));
    FXi.DebuterTransaction();
    FXi.Courant().Nom = QStringLiteral("N");
    G().CreerEtAcceder();
    FXi.AnnulerTransaction();
    EXPECT_EQ(G().NumeroArticleCourant(), 0u);
    EXPECT_TRUE(FXi.Courant().Nom.isEmpty());
}

TEST_F(XiCourant, StatutParThread) {
    G().Acceder(1);
    int32_t autre = -1;
    std::thread t([&autre] { autre = StatutDerniereOperationXi(); });
    t.join();
    EXPECT_EQ(autre, 0);
    EXPECT_EQ(StatutDerniereOperationXi(), 1);
}

} // namespace xicourant_test
} // namespace zv
