#include "storage/transactionbasememoire.h"

#include "records/objettransactionnel.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct TypeSalleMem {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSalleMem, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiSallesMem : public TXiClientServeur<TypeSalleMem> {
    ZV_CLASSE(TXiSallesMem, TXiClientServeur<TypeSalleMem>)
};

class TXiAutresMem : public TXiClientServeur<TypeSalleMem> {
    ZV_CLASSE(TXiAutresMem, TXiClientServeur<TypeSalleMem>)
};

class TBaseMem : public TBaseXi {
    ZV_CLASSE(TBaseMem, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiSallesMem* FSalles = nullptr;
    TXiAutresMem* FAutres = nullptr;

protected:
    void DeclarerTables() override {
        FSalles = AjouterTable(CreerObjet<TXiSallesMem>());
        FAutres = AjouterTable(CreerObjet<TXiAutresMem>());
    }
};

TypeSalleMem Salle(const char* ANom) {
    return {0, QString::fromUtf8(ANom)};
}

class TransactionBaseMemoire : public ::testing::Test {
protected:
    TransactionBaseMemoire() {
        FBase->FSalles->Ajouter(Salle("A"));
        FBase->FSalles->Ajouter(Salle("B"));
    }

    // Inside a transaction: B renamed, A deleted, C created (identifier 3), one record elsewhere.
    void Changer() {
        TypeSalleMem b = FBase->FSalles->ArticleExistant(2);
        b.Nom = QStringLiteral("B2");
        FBase->FSalles->ModifierArticle(2, b);
        FBase->FSalles->Supprimer(1);
        FBase->FSalles->Ajouter(Salle("C"));
        FBase->FAutres->Ajouter(Salle("X"));
    }
    void VerifierEtatInitial() {
        EXPECT_EQ(FBase->FSalles->NbArticles(), 2);
        EXPECT_EQ(FBase->FSalles->ArticleExistant(1).Nom, QStringLiteral("A"));
        EXPECT_EQ(FBase->FSalles->ArticleExistant(2).Nom, QStringLiteral("B"));
        EXPECT_EQ(FBase->FSalles->DernierIdent(), 2);
        EXPECT_EQ(FBase->FAutres->NbArticles(), 0);
        EXPECT_FALSE(FBase->FSalles->EnTransaction());
        EXPECT_FALSE(FBase->FAutres->EnTransaction());
    }

    std::unique_ptr<TBaseMem> FBase = CreerBaseXi<TBaseMem>(0);
};

TEST_F(TransactionBaseMemoire, RollbackRestaureArticlesEtIdentifiants) {
    TTransactionBaseMemoire transaction(*FBase);
    Changer();
    EXPECT_FALSE(transaction.EstTerminee());
    transaction.Rollback();
    EXPECT_TRUE(transaction.EstTerminee());
    VerifierEtatInitial();
    // Ended once: nothing more happens.
    transaction.Commit();
    transaction.Rollback();
    VerifierEtatInitial();
}

TEST_F(TransactionBaseMemoire, CommitGardeLesChangements) {
    {
        TTransactionBaseMemoire transaction(*FBase);
        Changer();
        transaction.Commit();
    }
    EXPECT_EQ(FBase->FSalles->NbArticles(), 2);
    EXPECT_EQ(FBase->FSalles->ArticleExistant(1).Nom, QStringLiteral("C"));
    EXPECT_EQ(FBase->FSalles->IdentDepuisNumero(1), 3u);
    EXPECT_EQ(FBase->FAutres->NbArticles(), 1);
    EXPECT_FALSE(FBase->FSalles->EnTransaction());
}

TEST_F(TransactionBaseMemoire, ImbriqueesEtAbandonnee) {
    TTransactionBaseMemoire externe(*FBase);
    FBase->FAutres->Ajouter(Salle("X"));
    {
        // Destroyed without being ended (an exception on the way): its changes are rolled back
        // and no table stays in a transaction that nobody would end.
        TTransactionBaseMemoire interne(*FBase);
        Changer();
    }
    EXPECT_EQ(FBase->FAutres->NbArticles(), 1);
    EXPECT_EQ(FBase->FSalles->ArticleExistant(2).Nom, QStringLiteral("B"));
    externe.Rollback();
    VerifierEtatInitial();
}

} // namespace
} // namespace zv
