#include "foundation/process/stockageparthread.h"

#include "foundation/process/listeobjets.h"
#include "foundation/core/objetinterfacable.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace zv;

namespace stockageparthread_test {

namespace {

// Counts its destructions.
class TObjetCompte : public TObject {
public:
    explicit TObjetCompte(int* ADestructions) : FDestructions(ADestructions) {}
    ~TObjetCompte() override { ++*FDestructions; }

private:
    int* FDestructions;
};

class TInterfaceCompte : public TObjetInterfacable {
public:
    explicit TInterfaceCompte(int* ADestructions) : TObjetInterfacable(true), FDestructions(ADestructions) {}
    ~TInterfaceCompte() override { ++*FDestructions; }

private:
    int* FDestructions;
};

TListeObjets* ListeDe(TStockageParThread& AStockage) {
    return dynamic_cast<TListeObjets*>(AStockage.GetDonnees());
}

} // namespace

TEST(StockageParThread, ChaqueThreadASesDonnees) {
    TStockageObjetsParThread stockage(nullptr, true);
    TObject* ici = stockage.GetDonnees();
    EXPECT_EQ(stockage.GetDonnees(), ici);
    TObject* autre1 = nullptr;
    TObject* autre2 = nullptr;
    std::thread([&] { autre1 = stockage.GetDonnees(); autre2 = stockage.GetDonnees(); }).join();
    ASSERT_NE(autre1, nullptr);
    EXPECT_NE(autre1, ici);
    EXPECT_EQ(autre2, autre1);
    EXPECT_NE(dynamic_cast<TListeObjets*>(autre1), nullptr);
    EXPECT_EQ(stockage.GetNombreThreads(), 2);
}

// The objects of an ended thread join the cleaning thread's list, each once, and are freed once
// with it.
TEST(StockageParThread, NettoyerAdopteLesObjetsDUnThreadTermine) {
    int detruits = 0;
    auto* commun = new TObjetCompte(&detruits);
    auto* propre = new TObjetCompte(&detruits);
    {
        TStockageObjetsParThread stockage(nullptr, true);
        ListeDe(stockage)->Add(commun);
        std::thread([&] {
            ListeDe(stockage)->Add(commun);
            ListeDe(stockage)->Add(propre);
        }).join();
        ASSERT_EQ(stockage.GetNombreThreads(), 2);

        stockage.Nettoyer();
        EXPECT_EQ(stockage.GetNombreThreads(), 1);
        EXPECT_EQ(ListeDe(stockage)->Objets(), (QList<TObject*>{commun, propre}));
        EXPECT_EQ(detruits, 0);
        stockage.Nettoyer(); // nothing more to do
        EXPECT_EQ(stockage.GetNombreThreads(), 1);
    }
    EXPECT_EQ(detruits, 2);
}

TEST(StockageParThread, NettoyerSansPossessionLaisseLesObjets) {
    int detruits = 0;
    TObjetCompte objet(&detruits);
    TStockageObjetsParThread stockage(nullptr, false);
    std::thread([&] { ListeDe(stockage)->Add(&objet); }).join();
    stockage.Nettoyer();
    EXPECT_EQ(stockage.GetNombreThreads(), 0);
    EXPECT_EQ(detruits, 0);
}

// A running thread keeps its entry at cleaning, and its objects survive the storage's destruction.
TEST(StockageParThread, LesDonneesDUnThreadVivantSurvivent) {
    int detruits = 0;
    auto* objet = new TObjetCompte(&detruits);
    std::mutex verrou;
    std::condition_variable condition;
    int etape = 0;
    auto stockage = std::make_unique<TStockageObjetsParThread>(nullptr, true);
    std::thread fil([&] {
        ListeDe(*stockage)->Add(objet);
        std::unique_lock attente(verrou);
        etape = 1;
        condition.notify_all();
        condition.wait(attente, [&] { return etape == 2; });
    });
    {
        std::unique_lock attente(verrou);
        condition.wait(attente, [&] { return etape == 1; });
    }
    stockage->Nettoyer();
    EXPECT_EQ(stockage->GetNombreThreads(), 1);
    stockage.reset();
    EXPECT_EQ(detruits, 0);
    {
        std::lock_guard garde(verrou);
        etape = 2;
        condition.notify_all();
    }
    fil.join();
    std::unique_ptr<TObjetCompte> libere(objet);
}

TEST(StockageParThread, InterfacesDUnThreadTermineLiberees) {
    int detruits = 0;
    TStockageInterfacesParThread stockage(nullptr);
    auto* miennes = dynamic_cast<TListeInterfaces*>(stockage.GetDonnees());
    ASSERT_NE(miennes, nullptr);
    miennes->Add(CreerObjet<TInterfaceCompte>(&detruits));
    std::thread([&] {
        dynamic_cast<TListeInterfaces*>(stockage.GetDonnees())->Add(CreerObjet<TInterfaceCompte>(&detruits));
    }).join();
    stockage.Nettoyer();
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(miennes->Count(), 1);
}
} // namespace stockageparthread_test
