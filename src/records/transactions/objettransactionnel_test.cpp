#include "records/transactions/objettransactionnel.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace objettransactionnel_test {
namespace {

// What the singletons of a test did, shared by their saved states.
struct TTrace {
    int32_t NbCopies = 0;
    int32_t NbLiberees = 0;
    int32_t NbRienAAnnuler = 0;
    int32_t NbInitialiser = 0;
    int32_t NbDetruits = 0;
    QStringList Restaures; // the value put back by each RestaurerDepuis
};

// Heap-allocated texts, so that a state lost or freed twice shows under valgrind.
QString Long(const QString& AValeur) {
    return AValeur + QStringLiteral(" — texte assez long pour être alloué");
}

class TSingletonTest : public TObjetTransactionnel {
    ZV_CLASSE(TSingletonTest, TObjetTransactionnel)
public:
    explicit TSingletonTest(TTrace* ATrace, const QString& AValeur = QStringLiteral("a"))
        : FTrace(ATrace), FValeur(Long(AValeur)) {}
    ~TSingletonTest() override { ++FTrace->NbDetruits; }

    void Modifier(const QString& AValeur) {
        AvantModification();
        FValeur = Long(AValeur);
    }
    QString Valeur() const { return FValeur.left(FValeur.indexOf(u' ')); }

    void RienAAnnuler() override { ++FTrace->NbRienAAnnuler; }
    void LibererSauvegarde() override { ++FTrace->NbLiberees; }
    void Initialiser() override { ++FTrace->NbInitialiser; }
    void RestaurerDepuis(const TObjetTransactionnel& ASauvegarde) override {
        FValeur = static_cast<const TSingletonTest&>(ASauvegarde).FValeur;
        FTrace->Restaures << Valeur();
    }

protected:
    TObjetTransactionnel* CopierEtat() const override {
        ++FTrace->NbCopies;
        return CreerObjet<TSingletonTest>(FTrace, Valeur());
    }

private:
    TTrace* FTrace;
    QString FValeur;
};

class TAutreSingletonTest : public TSingletonTest {
    ZV_CLASSE(TAutreSingletonTest, TSingletonTest)
public:
    using TSingletonTest::TSingletonTest;
};

// Runs a script of space-separated steps: D begins, C commits, R rolls back, any other word is the
// new value.
void Jouer(TSingletonTest& AObjet, const QString& AScript) {
    for (const QString& pas : AScript.split(u' ', Qt::SkipEmptyParts)) {
        if (pas == u"D")
            AObjet.DebuterTransaction();
        else if (pas == u"C")
            AObjet.Commit();
        else if (pas == u"R")
            AObjet.Rollback();
        else
            AObjet.Modifier(pas);
    }
}

TEST(ObjetTransactionnel, ScriptsDeTransactions) {
    struct TCas {
        const char* Script;
        const char* Valeur; // at the end
        int32_t NbCopies;   // saved states taken
        int32_t NbRienAAnnuler;
    };
    const TCas cas[] = {
        {"D D C C", "a", 0, 0},              // no change: untouched
        {"D D R R", "a", 0, 0},
        {"R", "a", 0, 1},                    // nothing to cancel
        {"b", "b", 0, 0},                    // outside any transaction
        {"D b R", "a", 1, 0},
        {"D b C", "b", 1, 0},
        {"D b c d R", "a", 1, 0},            // one saved state per transaction
        {"D b D c R R", "a", 2, 0},
        {"D b D c R C", "b", 2, 0},          // the inner cancel keeps the outer change
        {"D b D c C R", "a", 2, 0},          // validating hands the change to the enclosing one...
        {"D b D c C C", "c", 2, 0},          // ...which keeps it when validated
        {"D D b C R", "a", 1, 0},            // both openings share the saved state
        {"D D b C C", "b", 1, 0},
        {"D D b R C", "a", 1, 0},
        {"D b D R C", "b", 1, 0},            // an inner opening without change
        {"D b D D c R R R", "a", 2, 0},
        {"D b D D c R C C", "b", 2, 0},
        {"D b D D c C R C", "b", 2, 0},
        {"D b D D c C C R", "a", 2, 0},
        {"D b R R", "a", 1, 1},              // one rollback too many
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Script);
        TTrace trace;
        auto* objet = CreerObjet<TSingletonTest>(&trace);
        Jouer(*objet, QString::fromLatin1(c.Script));
        EXPECT_EQ(objet->Valeur(), QString::fromLatin1(c.Valeur));
        EXPECT_EQ(objet->NbDebutsEnAttente(), 0);
        EXPECT_EQ(objet->Sauvegarde(), nullptr);
        EXPECT_EQ(trace.NbCopies, c.NbCopies);
        EXPECT_EQ(trace.NbLiberees, c.NbCopies);
        EXPECT_EQ(trace.NbDetruits, c.NbCopies);
        EXPECT_EQ(trace.NbRienAAnnuler, c.NbRienAAnnuler);
        delete objet;
        EXPECT_EQ(trace.NbDetruits, c.NbCopies + 1);
    }
}

TEST(ObjetTransactionnel, LaSauvegardeGardeLaChaine) {
    TTrace trace;
    auto* objet = CreerObjet<TSingletonTest>(&trace);
    Jouer(*objet, QStringLiteral("D b D D c"));
    const TObjetTransactionnel* interne = objet->Sauvegarde();
    ASSERT_NE(interne, nullptr);
    EXPECT_EQ(static_cast<const TSingletonTest*>(interne)->Valeur(), u"b");
    EXPECT_EQ(interne->NbDebutsEnAttente(), 1);
    ASSERT_NE(interne->Sauvegarde(), nullptr);
    EXPECT_EQ(static_cast<const TSingletonTest*>(interne->Sauvegarde())->Valeur(), u"a");
    EXPECT_EQ(interne->Sauvegarde()->Sauvegarde(), nullptr);
    delete objet;
}

TEST(ObjetTransactionnel, DetruireAnnuleLesTransactions) {
    struct TCas {
        const char* Script;
        QStringList Restaures;
    };
    const TCas cas[] = {
        {"D b D c", {"b", "a"}}, // two started transactions: the outermost state comes back last
        {"D D b", {"a"}},
        {"D D", {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Script);
        TTrace trace;
        auto* objet = CreerObjet<TSingletonTest>(&trace);
        Jouer(*objet, QString::fromLatin1(c.Script));
        delete objet;
        EXPECT_EQ(trace.Restaures, c.Restaures);
        EXPECT_EQ(trace.NbLiberees, trace.NbCopies);
        EXPECT_EQ(trace.NbDetruits, trace.NbCopies + 1);
        EXPECT_EQ(trace.NbRienAAnnuler, 0);
    }
}

TEST(CollectionSingletonsTransactionnels, SuitLesTransactionsDeSesObjets) {
    TTrace trace;
    {
        TCollectionSingletonsTransactionnels collection;
        auto* premier = CreerObjet<TSingletonTest>(&trace);
        auto* second = CreerObjet<TAutreSingletonTest>(&trace);
        collection.Ajouter(premier);
        collection.Ajouter(second);
        EXPECT_EQ(collection.Count(), 2);
        EXPECT_EQ(collection.Trouver(TSingletonTest::Classe()), premier);
        EXPECT_EQ(collection.Trouver(TAutreSingletonTest::Classe()), second);
        EXPECT_EQ(collection.Trouver(TObjetTransactionnel::Classe()), nullptr);

        // The collection begins nothing: the caller begins each object's transaction.
        premier->DebuterTransaction();
        second->DebuterTransaction();
        premier->Modifier(QStringLiteral("b"));
        collection.Rollback();
        EXPECT_EQ(premier->Valeur(), u"a");
        EXPECT_EQ(trace.NbRienAAnnuler, 0);

        premier->DebuterTransaction();
        second->DebuterTransaction();
        second->Modifier(QStringLiteral("c"));
        collection.Commit();
        EXPECT_EQ(second->Valeur(), u"c");
        EXPECT_EQ(second->Sauvegarde(), nullptr);

        collection.Initialiser();
        EXPECT_EQ(trace.NbInitialiser, 2);

        // A later object of the same class replaces the earlier one, which is freed.
        const int32_t detruits = trace.NbDetruits;
        auto* remplacant = CreerObjet<TSingletonTest>(&trace, QStringLiteral("z"));
        collection.Ajouter(remplacant);
        collection.Ajouter(remplacant);
        EXPECT_EQ(trace.NbDetruits, detruits + 1);
        EXPECT_EQ(collection.Count(), 2);
        EXPECT_EQ(collection.Trouver(TSingletonTest::Classe()), remplacant);

        // Freed with the collection, open transactions cancelled first.
        remplacant->DebuterTransaction();
        remplacant->Modifier(QStringLiteral("y"));
        trace.Restaures.clear();
    }
    EXPECT_EQ(trace.Restaures, QStringList{QStringLiteral("z")});
    EXPECT_EQ(trace.NbDetruits, trace.NbCopies + 3);
}

} // namespace
} // namespace objettransactionnel_test
} // namespace zv
