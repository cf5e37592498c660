#include "foundation/core/referencementmutuel.h"

#include <gtest/gtest.h>

using namespace zv;

namespace referencementmutuel_test {

namespace {

class IMembreA : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3E7A9C21-58B4-4D0F-8C6E-2A1B0F9D7E01}");
};
class IMembreB : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3E7A9C21-58B4-4D0F-8C6E-2A1B0F9D7E02}");
};

class TReferencementTest : public TReferencementMutuelDInterfaces {
public:
    explicit TReferencementTest(bool* ADetruit) : FDetruit(ADetruit) {}
    ~TReferencementTest() override { *FDetruit = true; }

private:
    bool* FDetruit;
};

// A member of a group: keeps its own link and stores itself in it.
template <class I>
class TMembre : public TObjetInterfacable, public I {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TMembre(TReferencementMutuelDInterfaces* AReferencement) : TObjetInterfacable(true) {
        FLien = AReferencement->GetLienInterfaces(I::IID);
        FLien->SetInterfaceLiee(static_cast<I*>(this));
    }
    ~TMembre() override { FLien->SetInterfaceLiee(nullptr); }

    Ref<ILienInterfaces> FLien;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<I>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
    }
};

} // namespace

TEST(ReferencementMutuel, LesMembresSeTrouventSansSeCompter) {
    bool detruit = false;
    auto* referencement = new TReferencementTest(&detruit);
    Ref<IMembreA> a = Creer<TMembre<IMembreA>>(referencement);
    Ref<IMembreB> b = Creer<TMembre<IMembreB>>(referencement);
    auto* membreB = static_cast<TMembre<IMembreB>*>(b.get());
    EXPECT_EQ(referencement->GetNombreLiens(), 2);

    auto* membreA = static_cast<TMembre<IMembreA>*>(a.get());
    Ref<IInterface> trouve;
    membreA->FLien->GetInterfaceDe(IMembreB::IID, trouve);
    EXPECT_EQ(trouve.get(), static_cast<IInterface*>(b.get()));
    trouve = nullptr;
    EXPECT_EQ(membreB->NombreReferences(), 1); // the links hold no reference

    // Asking for an absent GUID leaves no link behind.
    const TGUID absent = Guid("{3E7A9C21-58B4-4D0F-8C6E-2A1B0F9D7E09}");
    membreA->FLien->GetInterfaceDe(absent, trouve);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(referencement->GetNombreLiens(), 2);

    // The last reference of B's link goes with B: its GUID leaves the registry.
    b = nullptr;
    EXPECT_EQ(referencement->GetNombreLiens(), 1);
    membreA->FLien->GetInterfaceDe(IMembreB::IID, trouve);
    EXPECT_FALSE(trouve);
    EXPECT_FALSE(detruit);

    // The last link destroys the registry.
    a = nullptr;
    EXPECT_TRUE(detruit);
}

TEST(ReferencementMutuel, SetInterfaceDeEtLiensRetires) {
    bool detruit = false;
    auto* referencement = new TReferencementTest(&detruit);
    Ref<ILienInterfaces> lienA = referencement->GetLienInterfaces(IMembreA::IID);
    Ref<ILienInterfaces> lienB = referencement->GetLienInterfaces(IMembreB::IID);
    EXPECT_EQ(referencement->GetLienInterfaces(IMembreA::IID), lienA);

    Ref<IMembreB> b = Creer<TMembre<IMembreB>>(referencement); // reuses lienB
    lienB->SetInterfaceLiee(nullptr);
    lienA->SetInterfaceDe(IMembreB::IID, b.get());
    Ref<IInterface> trouve;
    lienA->GetInterfaceDe(IMembreB::IID, trouve);
    EXPECT_EQ(trouve.get(), static_cast<IInterface*>(b.get()));
    trouve = nullptr;

    // A link removed from the registry no longer reaches it, even once the registry is gone.
    referencement->SetLienInterfaces(IMembreB::IID, nullptr);
    EXPECT_EQ(referencement->GetNombreLiens(), 1);
    lienB->GetInterfaceDe(IMembreA::IID, trouve);
    EXPECT_FALSE(trouve);
    lienA = nullptr;
    EXPECT_TRUE(detruit);
    lienB = nullptr;
    b = nullptr;
}
} // namespace referencementmutuel_test
