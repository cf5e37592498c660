#include "records/transactions/transactionbasememoire.h"

#include "foundation/core/testsupport.h"
#include "records/database/testsupportbasexi.h"
#include "records/transactions/transactionportee.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace transactionbasememoire_test {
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

// Notes how the transaction it hangs on ended.
class TInfosJournal : public TInfosTransactionSupplementaire {
    ZV_CLASSE(TInfosJournal, TInfosTransactionSupplementaire)
public:
    TInfosJournal(const QString& ANom, QStringList& AJournal) : TInfosTransactionSupplementaire(ANom), FJournal(AJournal) {}
    void Rollback(bool AEtaitSimulation) override {
        FJournal.append(FNom + (AEtaitSimulation ? QStringLiteral(" rollback simulation") : QStringLiteral(" rollback")));
    }
    void Commit() override { FJournal.append(FNom + QStringLiteral(" commit")); }
    QStringList& FJournal;
};

class TransactionBaseMemoire : public ::testing::Test {
protected:
    TransactionBaseMemoire() {
        FBase->FSalles->Ajouter(Salle("A"));
        FBase->FSalles->Ajouter(Salle("B"));
        TSetupBaseXi::SetTransactionBase(*FBase, FFournisseur.get());
    }
    ~TransactionBaseMemoire() override { TSetupBaseXi::SetTransactionBase(*FBase, nullptr); }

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
        EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*FBase));
    }

    std::unique_ptr<TBaseMem> FBase = CreerBaseXi<TBaseMem>(0);
    Ref<test::TBaseTransMemoire> FFournisseur = Creer<test::TBaseTransMemoire>(*FBase);
    QStringList FJournal;
};

TEST_F(TransactionBaseMemoire, AnnulerRestaureArticlesEtIdentifiantsEtPrevientLesInfos) {
    Ref<ITransactionBase> transaction = FBase->DebuterTransaction(false);
    EXPECT_EQ(transaction->GetNiveau(), 0);
    transaction->AjouterInfos(std::array<TInfosTransactionSupplementaire*, 1>{new TInfosJournal(QStringLiteral("cache"), FJournal)});
    EXPECT_NE(transaction->GetInfos(QStringLiteral("cache")), nullptr);
    EXPECT_EQ(transaction->GetInfos(QStringLiteral("autre")), nullptr);
    Changer();
    transaction->Annuler();
    VerifierEtatInitial();
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("cache rollback")});
    // Ended once: a second end is refused and changes nothing.
    EXPECT_EQ(test::MessageDe([&] { transaction->Valider(); }), QStringLiteral("GestionOubliFinTransaction"));
    VerifierEtatInitial();
}

TEST_F(TransactionBaseMemoire, TransactionPorteeAnnuleeSaufValidation) {
    EXPECT_THROW(
        {
            TTransactionPortee transaction(FBase->DebuterTransaction(false));
            Changer();
            throw Exception(QStringLiteral("échec"));
        },
        Exception);
    VerifierEtatInitial();
    {
        TTransactionPortee transaction(FBase->DebuterTransaction(false));
        Changer();
        transaction.Valider();
    }
    EXPECT_EQ(FBase->FSalles->ArticleExistant(1).Nom, QStringLiteral("C"));
    EXPECT_EQ(FBase->FAutres->NbArticles(), 1);
    EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*FBase));
}

TEST_F(TransactionBaseMemoire, ValiderGardeLesChangements) {
    Ref<ITransactionBase> transaction = FBase->DebuterTransaction(false);
    transaction->AjouterInfos(std::array<TInfosTransactionSupplementaire*, 1>{new TInfosJournal(QStringLiteral("cache"), FJournal)});
    Changer();
    transaction->Valider();
    EXPECT_EQ(FBase->FSalles->NbArticles(), 2);
    EXPECT_EQ(FBase->FSalles->ArticleExistant(1).Nom, QStringLiteral("C"));
    EXPECT_EQ(FBase->FSalles->IdentDepuisNumero(1), 3u);
    EXPECT_EQ(FBase->FAutres->NbArticles(), 1);
    EXPECT_FALSE(FBase->FSalles->EnTransaction());
    EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*FBase));
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("cache commit")});
}

TEST_F(TransactionBaseMemoire, ImbricationEtSimulationHeritee) {
    Ref<ITransactionBase> externe = FBase->DebuterTransaction(true);
    FBase->FAutres->Ajouter(Salle("X"));
    Ref<ITransactionBase> interne = FBase->DebuterTransaction(false);
    EXPECT_EQ(interne->GetNiveau(), 1);
    EXPECT_EQ(interne->GetParent().get(), externe.get());
    EXPECT_TRUE(interne->EstSimulation());
    interne->AjouterInfos(std::array<TInfosTransactionSupplementaire*, 1>{new TInfosJournal(QStringLiteral("interne"), FJournal)});
    Changer();
    interne->Valider();
    EXPECT_EQ(FFournisseur->GetTransactionCourante().get(), externe.get());
    EXPECT_EQ(FBase->FAutres->NbArticles(), 2);
    externe->Annuler();
    VerifierEtatInitial();
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("interne commit")});
}

TEST_F(TransactionBaseMemoire, FinAvantLesTransactionsInternesAnnuleToutEtLeve) {
    Ref<ITransactionBase> externe = FBase->DebuterTransaction(false);
    FBase->FAutres->Ajouter(Salle("X"));
    Ref<ITransactionBase> milieu = FBase->DebuterTransaction(false);
    milieu->AjouterInfos(std::array<TInfosTransactionSupplementaire*, 1>{new TInfosJournal(QStringLiteral("milieu"), FJournal)});
    FBase->FAutres->Ajouter(Salle("Y"));
    Ref<ITransactionBase> interne = FBase->DebuterTransaction(false);
    Changer();
    EXPECT_EQ(test::MessageDe([&] { externe->Valider(); }), QStringLiteral("GestionOubliFinTransaction"));
    VerifierEtatInitial();
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("milieu rollback")});
    EXPECT_EQ(FFournisseur->GetTransactionCourante().get(), nullptr);
}

TEST_F(TransactionBaseMemoire, AbandonneeEstAnnulee) {
    {
        // Nobody ends it (an exception on the way) and nobody holds it any more: its changes are
        // rolled back, and no table stays in a transaction that nobody would end.
        Ref<ITransactionBase> transaction = FBase->DebuterTransaction(false);
        Changer();
        FFournisseur->SetTransactionCourante(nullptr);
    }
    VerifierEtatInitial();
}

} // namespace
} // namespace transactionbasememoire_test
} // namespace zv
