#include "foundation/invocation/concentrateurdinterface.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <functional>
#include <stdexcept>

namespace zv {
namespace {

class IEvenementTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4E0B7C1A-3D2F-4B6E-9A81-5C7D2E3F4A01}");
    virtual void Notifier(const QString& ATexte, int32_t& ACompte) = 0;
    virtual int32_t Compter(int32_t AValeur) = 0;
    virtual QString Nommer() = 0;
};

class IAutreTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4E0B7C1A-3D2F-4B6E-9A81-5C7D2E3F4A02}");
    virtual void Rien() = 0;
};

} // namespace

ZV_SERVICE_INVOCABLE(IEvenementTest, ZV_METHODE(Notifier, "ATexte", "ACompte"), ZV_METHODE(Compter, "AValeur"),
                     ZV_METHODE(Nommer))
ZV_SERVICE_INVOCABLE(IAutreTest, ZV_METHODE(Rien))

namespace {

class TRelaisEvenementTest : public TRelaisServiceInvocable<IEvenementTest> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Notifier(const QString& ATexte, int32_t& ACompte) override { Relayer<0>(ATexte, ACompte); }
    int32_t Compter(int32_t AValeur) override { return Relayer<1>(AValeur); }
    QString Nommer() override { return Relayer<2>(); }
};

// Notes each call in a shared journal, then runs its action.
class TAbonneTest : public TImplemente<TObjetInterfacable, IEvenementTest> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAbonneTest(QString ANom, QStringList* AJournal)
        : TImplemente(true), FNom(std::move(ANom)), FJournal(AJournal) {}
    void Notifier(const QString& ATexte, int32_t& ACompte) override {
        FJournal->append(FNom + ":" + ATexte);
        ++ACompte;
        if (FAction)
            FAction();
    }
    int32_t Compter(int32_t AValeur) override { return AValeur + 1; }
    QString Nommer() override { return FNom; }

    std::function<void()> FAction;

private:
    QString FNom;
    QStringList* FJournal;
};

class InvocateurMultipleInterface : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerServiceInvocable<IEvenementTest, TRelaisEvenementTest>();
        FInvocateur = TInvocateurMultiple::Creer<IEvenementTest>();
        ASSERT_TRUE(FInvocateur);
    }
    Ref<TAbonneTest> Abonne(const QString& ANom) { return Creer<TAbonneTest>(ANom, &FJournal); }
    Ref<IEvenementTest> Appel() {
        Ref<IEvenementTest> appel;
        FInvocateur->GetInvocateur(appel);
        return appel;
    }
    QStringList Notifier(const QString& ATexte = "x", int32_t* ACompte = nullptr) {
        int32_t compte = 0;
        Appel()->Notifier(ATexte, compte);
        if (ACompte)
            *ACompte = compte;
        return std::exchange(FJournal, {});
    }

    QStringList FJournal;
    Ref<IInvocateurMultiple<IEvenementTest>> FInvocateur;
};

} // namespace

TEST_F(InvocateurMultipleInterface, SansAbonneNeFaitRien) {
    int32_t compte = -1;
    EXPECT_EQ(Notifier("x", &compte), QStringList{});
    EXPECT_EQ(compte, 0);
    EXPECT_EQ(Appel()->Compter(1), 0);
}

// Every subscriber, in subscription order, once each, with the caller's arguments; their results
// are discarded.
TEST_F(InvocateurMultipleInterface, AppelleChaqueAbonneUneFois) {
    const auto a = Abonne("a"), b = Abonne("b");
    FInvocateur->Ajouter(b.get());
    FInvocateur->Ajouter(a.get());
    FInvocateur->Ajouter(static_cast<IEvenementTest*>(b.get()));
    int32_t compte = 0;
    EXPECT_EQ(Notifier("x", &compte), (QStringList{"b:x", "a:x"}));
    EXPECT_EQ(compte, 2);
    EXPECT_EQ(Appel()->Compter(6), 0);
    EXPECT_EQ(Appel()->Nommer(), QString());

    FInvocateur->Enlever(b.get());
    FInvocateur->Enlever(b.get());
    EXPECT_EQ(Notifier("y"), QStringList{"a:y"});
    EXPECT_EQ(b->NombreReferences(), 1);
}

// Changes made during a pass take effect at the next call; a subscriber that leaves during a pass
// (even dropping its last reference) is still called in that pass.
TEST_F(InvocateurMultipleInterface, ChangementsPendantUnPassage) {
    const auto nouveau = Abonne("nouveau");
    Ref<TAbonneTest> suivant = Abonne("suivant");
    TAbonneTest* partant = Abonne("partant").Detacher();
    partant->FAction = [&] {
        FInvocateur->Enlever(suivant.get());
        suivant = nullptr;
        FInvocateur->Enlever(partant);
        FInvocateur->Ajouter(nouveau.get());
    };
    FInvocateur->Ajouter(partant);
    partant->_Release(); // the invoker holds the only reference
    FInvocateur->Ajouter(suivant.get());
    EXPECT_EQ(Notifier("1"), (QStringList{"partant:1", "suivant:1"}));
    EXPECT_EQ(Notifier("2"), QStringList{"nouveau:2"});
}

TEST_F(InvocateurMultipleInterface, Suspensions) {
    const auto a = Abonne("a");
    FInvocateur->Ajouter(a.get());
    FInvocateur->Suspendre();
    FInvocateur->Suspendre();
    FInvocateur->Reprendre();
    EXPECT_EQ(Notifier(), QStringList{});
    FInvocateur->Reprendre();
    EXPECT_EQ(Notifier(), QStringList{"a:x"});
    FInvocateur->Reprendre();
    EXPECT_EQ(Notifier(), QStringList{});
}

TEST_F(InvocateurMultipleInterface, ExceptionArreteLePassage) {
    const auto a = Abonne("a"), b = Abonne("b");
    a->FAction = [] { throw std::runtime_error("non"); };
    FInvocateur->Ajouter(a.get());
    FInvocateur->Ajouter(b.get());
    EXPECT_THROW(Notifier(), std::runtime_error);
    EXPECT_EQ(FJournal, QStringList{"a:x"});
}

// The generated interface counts on the invoker: it keeps it alive alone, and a subscriber may
// drop the last reference during a pass.
TEST_F(InvocateurMultipleInterface, InterfaceGenereeTientLInvocateur) {
    const auto a = Abonne("a"), b = Abonne("b");
    FInvocateur->Ajouter(a.get());
    FInvocateur->Ajouter(b.get());
    Ref<IEvenementTest> appel = Appel();
    FInvocateur = nullptr;
    a->FAction = [&] { appel = nullptr; };
    int32_t compte = 0;
    IEvenementTest* brut = appel.get();
    brut->Notifier("x", compte);
    EXPECT_EQ(FJournal, (QStringList{"a:x", "b:x"}));
    EXPECT_FALSE(appel);
    EXPECT_EQ(a->NombreReferences(), 1); // the invoker is gone with its subscribers
}

// The generated interface answers its own interface, the hub for IInterface, and nothing for an
// interface that only the invoker has.
TEST_F(InvocateurMultipleInterface, InterrogerLInterfaceGeneree) {
    const Ref<IEvenementTest> appel = Appel();
    EXPECT_EQ(appel.As<IEvenementTest>().get(), appel.get());

    const Ref<IInterface> concentrateur = appel.As<IInterface>();
    ASSERT_TRUE(concentrateur);
    EXPECT_NE(concentrateur.get(), FInvocateur.As<IInterface>().get());
    EXPECT_EQ(concentrateur.As<IEvenementTest>().get(), appel.get());

    void* sortie = &sortie;
    EXPECT_EQ(appel->QueryInterface(IAvecInfoServiceInvocable::IID, &sortie), E_NOINTERFACE);
    EXPECT_EQ(sortie, nullptr);

    const Ref<IAvecInfoServiceInvocable> info = FInvocateur.As<IAvecInfoServiceInvocable>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetInfoServiceInvocable()->GetGuid(), IEvenementTest::IID);
}

TEST_F(InvocateurMultipleInterface, AbonneSansLInterfaceRefuse) {
    const Ref<TObjetInterfacable> autre(CreerObjet<TObjetInterfacable>(true));
    EXPECT_THROW(FInvocateur->Ajouter(autre.get()), EIntfCastError);
    FInvocateur->Ajouter(nullptr);
    EXPECT_EQ(Notifier(), QStringList{});
    EXPECT_EQ(autre->NombreReferences(), 1);
}

TEST(ConcentrateurDInterface, ExecuterEtInterfaces) {
    DeclarerServiceInvocable<IEvenementTest, TRelaisEvenementTest>();
    const Ref<TConcentrateurDInterface> hub = Creer<TConcentrateurDInterface>(true);
    EXPECT_FALSE(hub->GetInterfaceGeneree());
    hub->Initialiser(InfoServiceInvocable<IEvenementTest>().get());
    const Ref<IInterface> genere = hub->GetInterfaceGeneree();
    ASSERT_TRUE(genere);
    EXPECT_EQ(hub->NombreReferences(), 2); // counted on the hub
    EXPECT_EQ(genere.As<IInterface>().get(), static_cast<IInterface*>(hub.get()));

    // QueryInterface through a frame: the result into the result slot, 12 bytes.
    HRESULT resultat = -1;
    void* sortie = nullptr;
    TGUID iid = IEvenementTest::IID;
    void* cadre[5] = {&resultat, nullptr, genere.get(), &iid, &sortie};
    EXPECT_EQ(hub->Executer(0, cadre), 12);
    EXPECT_EQ(resultat, S_OK);
    EXPECT_EQ(sortie, genere.As<IEvenementTest>().get());
    hub->_Release();
    int32_t compte = 0;
    void* cadreCompte[3] = {&compte, nullptr, genere.get()};
    EXPECT_EQ(hub->Executer(1, cadreCompte), 4);
    EXPECT_EQ(compte, 3);
    EXPECT_EQ(hub->Executer(2, cadreCompte), 4);
    EXPECT_EQ(compte, 2);
    // The described methods do nothing here; the relay gets a value-initialised result.
    EXPECT_EQ(hub->Executer(4, cadreCompte), 4);
    EXPECT_EQ(genere.As<IEvenementTest>()->Compter(3), 0);
}

TEST(ConcentrateurDInterface, InterfaceSansRelais) {
    DeclarerServiceInvocable<IAutreTest>();
    EXPECT_THROW(TInvocateurMultiple::CreerInvocateur(InfoServiceInvocable<IAutreTest>().get()), Exception);
}

} // namespace zv
