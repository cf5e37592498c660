#include "foundation/core/objetinterfacable.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;

namespace objetinterfacable_test {

namespace {

class ITestA : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B1C2E55-0D4A-4F3B-9A57-1E2F3A4B5C01}");
};
class ITestB : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B1C2E55-0D4A-4F3B-9A57-1E2F3A4B5C02}");
};

// Counts its destructions in *ADestructions.
class TObjetA : public TImplemente<TObjetInterfacable, ITestA> {
    ZV_CLASSE(TObjetA, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    TObjetA(bool ALibererAZero, int* ADestructions) : TImplemente(ALibererAZero), FDestructions(ADestructions) {}
    ~TObjetA() override { ++*FDestructions; }

private:
    int* FDestructions;
};

class TConteneurB : public TImplemente<TObjetInterfacable, ITestB> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TConteneurB(int* ADestructions) : TImplemente(true), FDestructions(ADestructions) {}
    ~TConteneurB() override { ++*FDestructions; }

private:
    int* FDestructions;
};

class ITestC : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B1C2E55-0D4A-4F3B-9A57-1E2F3A4B5C03}");
};

// Interfaces listed once; the second class adds one to the first's.
class TDeuxInterfaces : public TImplemente<TObjetInterfacable, ITestA, ITestB> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TDeuxInterfaces() : TImplemente(true) {}
};
class TTroisInterfaces : public TImplemente<TDeuxInterfaces, ITestC> {};

// Freed by its owner: Creer does not accept it.
class TPossede : public TObjetInterfacable {
public:
    TPossede() : TObjetInterfacable(false) {}
};

static_assert(SeLibereAZero<TConteneurB> && SeLibereAZero<TDeuxInterfaces> && SeLibereAZero<TTroisInterfaces>);
static_assert(SeLibereAZero<TObjetA>); // its constructor chooses: checked when created
static_assert(!SeLibereAZero<TPossede> && !SeLibereAZero<TObjetInterfacable>);

// Takes and drops a reference to itself in its constructor and in its destructor.
class TObjetQuiSeReference : public TObjetA {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TObjetQuiSeReference(int* ADestructions) : TObjetA(true, ADestructions) { Ref<ITestA> moi(this); }
    ~TObjetQuiSeReference() override { Ref<ITestA> moi(this); }
};

} // namespace

TEST(ObjetInterfacable, AttacheLesReferencesAuConteneur) {
    int detruits = 0;
    Ref<ITestB> conteneur = Creer<TConteneurB>(&detruits);
    auto* objet = CreerObjet<TObjetA>(false, &detruits);
    {
        Ref<ITestA> r1(objet), r2(objet), r3(objet);
        ASSERT_TRUE(objet->SetConteneur(conteneur.get(), false));
        EXPECT_EQ(objet->NombreReferences(), 0);
        EXPECT_EQ(conteneur->_AddRef(), 5); // its own reference, the three moved over, this one
        EXPECT_EQ(conteneur->_Release(), 4);
        // A reference to the attached object counts on the container.
        EXPECT_EQ(objet->_AddRef(), 5);
        EXPECT_EQ(objet->_Release(), 4);
    }
    EXPECT_EQ(conteneur->_AddRef(), 2);
    conteneur->_Release();
    delete objet;
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, SecondAttachementRefuse) {
    int detruits = 0;
    Ref<ITestB> premier = Creer<TConteneurB>(&detruits);
    Ref<ITestB> second = Creer<TConteneurB>(&detruits);
    Ref<ITestA> objet(CreerObjet<TObjetA>(false, &detruits));
    auto* o = static_cast<TObjetA*>(objet.get());
    ASSERT_TRUE(o->SetConteneur(premier.get(), false));
    EXPECT_FALSE(o->SetConteneur(second.get(), true));

    Ref<IInterface> c;
    o->GetConteneur(c);
    EXPECT_EQ(c.get(), static_cast<IInterface*>(premier.get()));
    // The delegation flag of the refused call was not taken: ITestA still answers.
    EXPECT_TRUE(objet.As<ITestA>());
    c = nullptr;
    objet = nullptr;
    delete o;
}

TEST(ObjetInterfacable, DelegationDesInterfaces) {
    struct Cas {
        bool delegation;
        bool trouveA;
        bool trouveB;
    };
    for (const Cas& cas : {Cas{false, true, false}, Cas{true, false, true}}) {
        SCOPED_TRACE(cas.delegation);
        int detruits = 0;
        Ref<ITestB> conteneur = Creer<TConteneurB>(&detruits);
        auto* objet = CreerObjet<TObjetA>(false, &detruits);
        objet->SetConteneur(conteneur.get(), cas.delegation);

        void* sortie = &detruits;
        EXPECT_EQ(objet->QueryInterface(ITestA::IID, &sortie), cas.trouveA ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(sortie, cas.trouveA ? static_cast<ITestA*>(objet) : nullptr);
        Ref<ITestA>::Attacher(static_cast<ITestA*>(sortie));

        sortie = &detruits;
        EXPECT_EQ(objet->QueryInterface(ITestB::IID, &sortie), cas.trouveB ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(sortie, cas.trouveB ? conteneur.get() : nullptr);
        Ref<ITestB>::Attacher(static_cast<ITestB*>(sortie));
        delete objet;
    }
}

TEST(ObjetInterfacable, DerniereReferenceParLObjetAttacheDetruitLAgregat) {
    int objetDetruit = 0, conteneurDetruit = 0;
    auto* conteneur = CreerObjet<TConteneurB>(&conteneurDetruit);
    Ref<ITestA> objet = Creer<TObjetA>(true, &objetDetruit);
    static_cast<TObjetA*>(objet.get())->SetConteneur(static_cast<ITestB*>(conteneur), false);
    objet = nullptr;
    EXPECT_EQ(objetDetruit, 1);
    EXPECT_EQ(conteneurDetruit, 1);
}

TEST(ObjetInterfacable, ObjetQuiNeSeLiberePasAZero) {
    int detruits = 0;
    auto* objet = CreerObjet<TObjetA>(false, &detruits);
    Ref<ITestA> r(objet);
    r = nullptr;
    EXPECT_EQ(detruits, 0);
    // Handed over while unreferenced: destroyed at once.
    objet->Liberer();
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, CreerRefuseUnObjetQuiNeSeLiberePasAZero) {
    int detruits = 0;
    EXPECT_EQ(test::MessageDe([&] { Creer<TObjetA>(false, &detruits); }),
              QStringLiteral("Creer : un objet de classe TObjetA ne se libère pas à zéro"));
    EXPECT_EQ(detruits, 1);
    Ref<TObjetA> objet = Creer<TObjetA>(true, &detruits);
    objet = nullptr;
    EXPECT_EQ(detruits, 2);
}

TEST(ObjetInterfacable, ImplementeRepondAuxInterfacesListees) {
    const Ref<TTroisInterfaces> objet = Creer<TTroisInterfaces>();
    const Ref<TDeuxInterfaces> deux = Creer<TDeuxInterfaces>();
    EXPECT_EQ(Supports<ITestA>(objet).get(), static_cast<ITestA*>(objet.get()));
    EXPECT_EQ(Supports<ITestB>(objet).get(), static_cast<ITestB*>(objet.get()));
    EXPECT_EQ(Supports<ITestC>(objet).get(), static_cast<ITestC*>(objet.get()));
    EXPECT_TRUE(Supports<IAvecConteneur>(objet));
    EXPECT_TRUE(Supports<IInterface>(objet));
    EXPECT_EQ(Supports<ITestB>(deux).get(), static_cast<ITestB*>(deux.get()));
    EXPECT_FALSE(Supports<ITestC>(deux));
    void* sortie = &sortie;
    EXPECT_EQ(deux->QueryInterface(ITestC::IID, &sortie), E_NOINTERFACE);
    EXPECT_EQ(sortie, nullptr);
    EXPECT_EQ(deux->NombreReferences(), 1);
}

TEST(ObjetInterfacable, LibererAvecUneReferenceAttendLaDerniere) {
    int detruits = 0;
    auto* objet = CreerObjet<TObjetA>(false, &detruits);
    Ref<ITestA> r(objet);
    objet->Liberer();
    EXPECT_EQ(detruits, 0);
    r = nullptr;
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, ReferencesPendantConstructionEtDestruction) {
    int detruits = 0;
    // The count falls to zero inside the constructor: nothing is destroyed.
    Ref<ITestA> objet = Creer<TObjetQuiSeReference>(&detruits);
    EXPECT_EQ(detruits, 0);
    // The reference taken in the destructor does not start a second destruction.
    objet = nullptr;
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, DetruireUnObjetEncoreReferenceAttendSaDerniereReference) {
    int detruits = 0;
    auto* objet = CreerObjet<TObjetA>(false, &detruits);
    Ref<ITestA> r(objet);
    delete objet;
    EXPECT_EQ(detruits, 0);
    EXPECT_EQ(r.As<ITestA>().get(), static_cast<ITestA*>(objet)); // still a live object
    r = nullptr;
    EXPECT_EQ(detruits, 1);
}
} // namespace objetinterfacable_test
