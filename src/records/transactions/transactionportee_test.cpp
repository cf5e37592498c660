#include "records/transactions/transactionportee.h"

#include "foundation/core/testsupport.h"
#include "records/tables/customxi.h"
#include "records/transactions/objettransactionnel.h"

#include <gtest/gtest.h>

namespace zv {
namespace transactionportee_test {
namespace {

struct TArticlePortee {
    QString Nom;
};
ZV_ARTICLE(TArticlePortee, ZV_CHAMP(Nom))

class TXiPortee : public TCustomXiDe<TArticlePortee> {
    ZV_CLASSE(TXiPortee, TCustomXiDe<TArticlePortee>)
};

// A transactional value whose cancellation may be made to raise.
class TValeurPortee : public TObjetTransactionnel {
    ZV_CLASSE(TValeurPortee, TObjetTransactionnel)
public:
    explicit TValeurPortee(int32_t AValeur = 0) : FValeur(AValeur) {}
    void Modifier(int32_t AValeur) {
        AvantModification();
        FValeur = AValeur;
    }
    void Rollback() override {
        TObjetTransactionnel::Rollback();
        if (FLeveAuRollback)
            throw Exception(QStringLiteral("rollback impossible"));
    }
    void RestaurerDepuis(const TObjetTransactionnel& ASauvegarde) override {
        FValeur = static_cast<const TValeurPortee&>(ASauvegarde).FValeur;
    }

    int32_t FValeur;
    bool FLeveAuRollback = false;

protected:
    TObjetTransactionnel* CopierEtat() const override { return CreerObjet<TValeurPortee>(FValeur); }
};

QString Nom(const TXiPortee& AXi, uint32_t ANumero) {
    TArticlePortee a;
    return AXi.Lire(ANumero, a) ? a.Nom : QString();
}

} // namespace

TEST(TransactionPortee, TableAnnuleeSaufValidation) {
    TXiPortee xi;
    xi.Ajouter(TArticlePortee{QStringLiteral("un")});

    // An exception leaving the scope cancels.
    EXPECT_THROW(
        {
            TTransactionPortee transaction(xi);
            xi.Modifier(1, TArticlePortee{QStringLiteral("changé")});
            xi.Ajouter(TArticlePortee{QStringLiteral("deux")});
            throw Exception(QStringLiteral("échec"));
        },
        Exception);
    EXPECT_EQ(xi.NbArticles(), 1);
    EXPECT_EQ(Nom(xi, 1), QStringLiteral("un"));
    EXPECT_FALSE(xi.EnTransaction());

    // So does leaving it without validating.
    {
        TTransactionPortee transaction(xi);
        xi.Ajouter(TArticlePortee{QStringLiteral("deux")});
    }
    EXPECT_EQ(xi.NbArticles(), 1);
    EXPECT_FALSE(xi.EnTransaction());

    // Validated, the changes stay; a later end does nothing.
    {
        TTransactionPortee transaction(xi);
        xi.Ajouter(TArticlePortee{QStringLiteral("deux")});
        transaction.Valider();
        EXPECT_FALSE(transaction.EstEnCours());
        transaction.Annuler();
    }
    EXPECT_EQ(xi.NbArticles(), 2);
    EXPECT_EQ(Nom(xi, 2), QStringLiteral("deux"));
    EXPECT_FALSE(xi.EnTransaction());

    // Nested in a transaction of the caller's, which decides in the end.
    xi.DebuterTransaction();
    {
        TTransactionPortee transaction(xi);
        xi.Supprimer(1);
        transaction.Valider();
    }
    EXPECT_TRUE(xi.EnTransaction());
    xi.AnnulerTransaction();
    EXPECT_EQ(Nom(xi, 1), QStringLiteral("un"));

    // Detached, it stays open for its caller.
    {
        TTransactionPortee transaction(xi);
        transaction.Detacher();
    }
    EXPECT_TRUE(xi.EnTransaction());
    xi.ValiderTransaction();
    EXPECT_FALSE(xi.EnTransaction());
}

TEST(TransactionPortee, ObjetTransactionnel) {
    TValeurPortee valeur(1);
    EXPECT_THROW(
        {
            TTransactionPortee transaction(valeur);
            valeur.Modifier(2);
            throw Exception(QStringLiteral("échec"));
        },
        Exception);
    EXPECT_EQ(valeur.FValeur, 1);
    {
        TTransactionPortee transaction(valeur);
        valeur.Modifier(3);
        transaction.Valider();
    }
    EXPECT_EQ(valeur.FValeur, 3);
}

TEST(TransactionPortee, UneAnnulationQuiLeveNeMasquePasLExceptionEnCours) {
    TValeurPortee valeur(1);
    valeur.FLeveAuRollback = true;
    // While an exception leaves the scope, it goes on.
    EXPECT_EQ(test::MessageDe([&] {
                  TTransactionPortee transaction(valeur);
                  valeur.Modifier(2);
                  throw Exception(QStringLiteral("première"));
              }),
              QStringLiteral("première"));
    // Otherwise the cancellation's own is raised.
    EXPECT_EQ(test::MessageDe([&] {
                  TTransactionPortee transaction(valeur);
                  valeur.Modifier(2);
              }),
              QStringLiteral("rollback impossible"));
    EXPECT_EQ(valeur.FValeur, 1);
}

} // namespace transactionportee_test
} // namespace zv
