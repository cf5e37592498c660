#include "application/chain/traitementdiffere.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <functional>

using namespace zv;

namespace traitementdiffere_test {

namespace {

// The queue without menus.
class TGestionSansMenus : public TCustomGestionTraitementDiffere {
public:
    void RecenserMenu(QMenu*) override {}
    void RecenserItemMenu(QAction*) override {}
    bool DeclencherMenu(const QString&, QObject*, bool) override { return false; }
};

// A job that notes its run and may be held back.
class TTraitementNote : public TImplemente<TObjetInterfacable, ITraitementDiffere> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTraitementNote(QStringList* AJournal, QString ANom, const bool* APret = nullptr)
        : TImplemente(true), FJournal(AJournal), FNom(std::move(ANom)), FPret(APret) {}
    bool Executer() override {
        FJournal->append(FNom);
        return true;
    }
    bool PeutEtreExecute() override { return !FPret || *FPret; }

private:
    QStringList* FJournal;
    QString FNom;
    const bool* FPret;
};

// A sender that says when it is freed.
class TEmetteur : public TObject {
public:
    explicit TEmetteur(bool* ALibere) : FLibere(ALibere) {}
    ~TEmetteur() override { *FLibere = true; }
    bool* FLibere;
};

struct TRecepteur {
    QStringList* FJournal;
    bool FLever = false;
    void Notifier(TObject* ASender) {
        FJournal->append(ASender ? QStringLiteral("notifié") : QStringLiteral("sans émetteur"));
        if (FLever)
            throw Exception(QStringLiteral("échec"));
    }
};

class TraitementDiffere : public ::testing::Test {
protected:
    void TearDown() override {
        FGestion = nullptr;
        TServicesApplication::Finaliser();
    }
    static bool PasseIdle() { return TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle); }

    QStringList FJournal;
    Ref<IGestionTraitementDiffere> FGestion = Creer<TGestionSansMenus>();
};

void NoterCallback(void* AData) {
    static_cast<QStringList*>(AData)->append(QStringLiteral("callback"));
}

} // namespace

// One job per idle pass, in queue order; the pass reports unfinished work until the queue is empty.
TEST_F(TraitementDiffere, UnTraitementParPasseIdle) {
    FGestion->Ajouter(Creer<TTraitementNote>(&FJournal, "premier").get());
    FGestion->AjouterCallback(&NoterCallback, &FJournal);
    EXPECT_FALSE(PasseIdle());
    EXPECT_EQ(FJournal, QStringList{"premier"});
    EXPECT_TRUE(PasseIdle());
    EXPECT_EQ(FJournal, (QStringList{"premier", "callback"}));
    EXPECT_FALSE(FGestion->TraitementsEnAttente());
    EXPECT_TRUE(PasseIdle());
}

// A first job that may not run yet holds back the jobs behind it.
TEST_F(TraitementDiffere, PremierTraitementNonPretBloqueLesSuivants) {
    bool pret = false;
    FGestion->Ajouter(Creer<TTraitementNote>(&FJournal, "attend", &pret).get());
    FGestion->Ajouter(Creer<TTraitementNote>(&FJournal, "suivant").get());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(PasseIdle());
    EXPECT_TRUE(FJournal.isEmpty());
    EXPECT_TRUE(FGestion->TraitementsEnAttente());
    pret = true;
    EXPECT_FALSE(PasseIdle());
    EXPECT_TRUE(PasseIdle());
    EXPECT_EQ(FJournal, (QStringList{"attend", "suivant"}));
}

// The sender is freed after its event, also when the event raised; the failure stays in the job.
TEST_F(TraitementDiffere, LiberationDeLEmetteur) {
    for (const bool lever : {false, true}) {
        SCOPED_TRACE(lever);
        bool libere = false;
        TRecepteur recepteur{&FJournal, lever};
        FGestion->AjouterNotifyEvent(new TEmetteur(&libere), true, Lier<&TRecepteur::Notifier>(&recepteur));
        EXPECT_FALSE(libere);
        EXPECT_NO_THROW(PasseIdle());
        EXPECT_TRUE(libere);
    }
    EXPECT_EQ(FJournal, (QStringList{"notifié", "notifié"}));

    // Kept without the flag; a job dropped unrun still frees its sender.
    bool libere = false;
    TEmetteur garde(&libere);
    TRecepteur recepteur{&FJournal};
    FGestion->AjouterNotifyEvent(&garde, false, Lier<&TRecepteur::Notifier>(&recepteur));
    PasseIdle();
    EXPECT_FALSE(libere);
    bool libereNonExecute = false;
    FGestion->AjouterNotifyEvent(new TEmetteur(&libereNonExecute), true, Lier<&TRecepteur::Notifier>(&recepteur));
    FGestion = nullptr;
    EXPECT_TRUE(libereNonExecute);
}

// Once the manager is gone its service leaves the idle passes.
TEST_F(TraitementDiffere, ServiceRetireAvecLeGestionnaire) {
    bool pret = false;
    FGestion->Ajouter(Creer<TTraitementNote>(&FJournal, "jamais", &pret).get());
    EXPECT_FALSE(PasseIdle());
    FGestion = nullptr;
    EXPECT_TRUE(PasseIdle());
    EXPECT_TRUE(FJournal.isEmpty());
}

} // namespace traitementdiffere_test
