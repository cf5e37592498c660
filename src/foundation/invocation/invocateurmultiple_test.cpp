#include "foundation/invocation/invocateurmultiple.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <functional>
#include <stdexcept>

using namespace zv;

namespace invocateurmultiple_test {

namespace {

using TypeNotification = TMethode<void(const QString& ATexte, int& ACompte)>;

// Notes each call in a shared journal.
struct TAbonne {
    QString FNom;
    QStringList* FJournal;
    std::function<void()> FAction;

    void Notifier(const QString& ATexte, int& ACompte) {
        FJournal->append(FNom + ":" + ATexte);
        ++ACompte;
        if (FAction)
            FAction();
    }
    void Autre(const QString&, int&) { FJournal->append(FNom + ":autre"); }
    TypeNotification Methode() { return Lier<&TAbonne::Notifier>(this); }
};

class InvocateurMultiplePtrMethode : public ::testing::Test {
protected:
    QStringList Appeler(const QString& ATexte = "x", int* ACompte = nullptr) {
        TypeNotification appel;
        FInvocateur->GetInvocateur(appel);
        int compte = 0;
        appel(ATexte, compte);
        if (ACompte)
            *ACompte = compte;
        return std::exchange(FJournal, {});
    }

    QStringList FJournal;
    Ref<IInvocateurMultiple<TypeNotification>> FInvocateur = TInvocateurMultiple::Creer<TypeNotification>();
};

} // namespace

TEST(Methode, LierEtComparer) {
    QStringList journal;
    TAbonne a{"a", &journal, {}}, b{"b", &journal, {}};
    EXPECT_EQ(a.Methode(), a.Methode());
    EXPECT_FALSE(a.Methode() == b.Methode());
    EXPECT_FALSE(a.Methode() == (Lier<&TAbonne::Autre>(&a)));
    EXPECT_FALSE(TypeNotification{});
    int compte = 0;
    a.Methode()("t", compte);
    EXPECT_EQ(journal, QStringList{"a:t"});
    EXPECT_EQ(compte, 1);
}

TEST_F(InvocateurMultiplePtrMethode, SansAbonneNeFaitRien) {
    int compte = -1;
    EXPECT_EQ(Appeler("x", &compte), QStringList{});
    EXPECT_EQ(compte, 0);

    const auto fonction = TInvocateurMultiple::Creer<TMethode<int(int)>>();
    TMethode<int(int)> appel;
    fonction->GetInvocateur(appel);
    EXPECT_EQ(appel(5), 0);
}

// Every subscriber (object and routine), in subscription order, once each, with the same
// arguments (a reference argument is the caller's variable).
TEST_F(InvocateurMultiplePtrMethode, AppelleChaqueAbonneUneFois) {
    TAbonne a{"a", &FJournal, {}}, b{"b", &FJournal, {}};
    FInvocateur->Ajouter(b.Methode());
    FInvocateur->Ajouter(a.Methode());
    FInvocateur->Ajouter(b.Methode());
    FInvocateur->Ajouter(Lier<&TAbonne::Autre>(&a));
    FInvocateur->Ajouter(TypeNotification{}); // empty: not subscribed
    int compte = 0;
    EXPECT_EQ(Appeler("x", &compte), (QStringList{"b:x", "a:x", "a:autre"}));
    EXPECT_EQ(compte, 2);

    FInvocateur->Enlever(b.Methode());
    FInvocateur->Enlever(b.Methode());
    EXPECT_EQ(Appeler("y"), (QStringList{"a:y", "a:autre"}));
}

// Changes made during a pass take effect at the next call: a subscriber that leaves (itself or
// another) is still called in that pass, one that joins is not.
TEST_F(InvocateurMultiplePtrMethode, ChangementsPendantUnPassage) {
    TAbonne nouveau{"nouveau", &FJournal, {}}, suivant{"suivant", &FJournal, {}};
    TAbonne partant{"partant", &FJournal, {}};
    partant.FAction = [&] {
        FInvocateur->Enlever(partant.Methode());
        FInvocateur->Enlever(suivant.Methode());
        FInvocateur->Ajouter(nouveau.Methode());
    };
    FInvocateur->Ajouter(partant.Methode());
    FInvocateur->Ajouter(suivant.Methode());
    EXPECT_EQ(Appeler("1"), (QStringList{"partant:1", "suivant:1"}));
    EXPECT_EQ(Appeler("2"), QStringList{"nouveau:2"});
}

TEST_F(InvocateurMultiplePtrMethode, Suspensions) {
    TAbonne a{"a", &FJournal, {}};
    FInvocateur->Ajouter(a.Methode());
    FInvocateur->Suspendre();
    FInvocateur->Suspendre();
    FInvocateur->Reprendre();
    EXPECT_EQ(Appeler(), QStringList{});
    FInvocateur->Reprendre();
    EXPECT_EQ(Appeler(), QStringList{"a:x"});
    FInvocateur->Reprendre(); // unbalanced: negative, still skipped
    EXPECT_EQ(Appeler(), QStringList{});
    FInvocateur->Suspendre();
    EXPECT_EQ(Appeler(), QStringList{"a:x"});
}

TEST_F(InvocateurMultiplePtrMethode, ExceptionArreteLePassage) {
    TAbonne a{"a", &FJournal, [] { throw std::runtime_error("non"); }}, b{"b", &FJournal, {}};
    FInvocateur->Ajouter(a.Methode());
    FInvocateur->Ajouter(b.Methode());
    EXPECT_THROW(Appeler(), std::runtime_error);
    EXPECT_EQ(FJournal, QStringList{"a:x"});
}

// A subscriber dropping the last reference to the invoker during a pass: the pass ends normally
// and the invoker goes with it.
TEST_F(InvocateurMultiplePtrMethode, InvocateurTenuPendantLePassage) {
    TAbonne a{"a", &FJournal, [&] { FInvocateur = nullptr; }}, b{"b", &FJournal, {}};
    FInvocateur->Ajouter(a.Methode());
    FInvocateur->Ajouter(b.Methode());
    TypeNotification appel;
    FInvocateur->GetInvocateur(appel);
    int compte = 0;
    appel("x", compte);
    EXPECT_EQ(FJournal, (QStringList{"a:x", "b:x"}));
    EXPECT_FALSE(FInvocateur);
}
} // namespace invocateurmultiple_test
