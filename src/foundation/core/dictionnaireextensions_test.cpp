#include "foundation/core/dictionnaireextensions.h"

#include "foundation/core/classefinalisable.h"
#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace zv;

namespace dictionnaireextensions_test {

namespace {

class IExtA : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A01}");
};
class IExtB : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A02}");
};
class IExtC : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A03}");
};

class TExtAB : public TImplemente<TObjetInterfacable, IExtA, IExtB> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TExtAB(int* ADestructions = nullptr) : TImplemente(true), FDestructions(ADestructions) {}
    ~TExtAB() override {
        if (FDestructions)
            ++*FDestructions;
    }

private:
    int* FDestructions;
};

template <class I>
bool Trouve(TDictionnaireExtensions& ADictionnaire) {
    Ref<I> r;
    return ADictionnaire.TryGet(r);
}

} // namespace

TEST(DictionnaireExtensions, DoublonRefuseLePremierReste) {
    TDictionnaireExtensions d;
    Ref<TExtAB> premier = Creer<TExtAB>(), second = Creer<TExtAB>();
    d.AjouterExtension(IExtA::IID, static_cast<IExtA*>(premier.get()));
    try {
        d.AjouterExtension(IExtA::IID, static_cast<IExtA*>(second.get()));
        FAIL() << "doublon accepté";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
    }
    EXPECT_EQ(d.Get<IExtA>().get(), static_cast<IExtA*>(premier.get()));
}

TEST(DictionnaireExtensions, AjouterExtensionsGardeCeuxAvantLeDoublon) {
    TDictionnaireExtensions d;
    Ref<TExtAB> objet = Creer<TExtAB>();
    EXPECT_THROW(d.AjouterExtensions({IExtA::IID, IExtB::IID, IExtA::IID}, static_cast<IExtA*>(objet.get())),
                 EListError);
    EXPECT_TRUE(Trouve<IExtA>(d));
    EXPECT_TRUE(Trouve<IExtB>(d));
}

TEST(DictionnaireExtensions, SupprimerRetireLesGuidsDeLaMemeReference) {
    TDictionnaireExtensions d;
    Ref<TExtAB> objet = Creer<TExtAB>();
    IExtA* parA = objet.get();
    IExtB* parB = objet.get();

    // Under A and B through one interface: removing A removes B.
    d.AjouterExtension(IExtA::IID, parA);
    d.AjouterExtension(IExtB::IID, parA);
    d.SupprimerExtension(IExtA::IID);
    EXPECT_FALSE(Trouve<IExtA>(d));
    EXPECT_FALSE(Trouve<IExtB>(d));

    // Through two interfaces of the same object: B stays.
    d.AjouterExtension(IExtA::IID, parA);
    d.AjouterExtension(IExtB::IID, parB);
    d.SupprimerExtension(IExtA::IID);
    EXPECT_FALSE(Trouve<IExtA>(d));
    EXPECT_TRUE(Trouve<IExtB>(d));

    // An unregistered GUID changes nothing.
    EXPECT_NO_THROW(d.SupprimerExtension(IExtA::IID));
    EXPECT_TRUE(Trouve<IExtB>(d));
    EXPECT_EQ(objet->NombreReferences(), 2);
}

TEST(DictionnaireExtensions, ExtensionAbsenteOuNonImplementee) {
    TDictionnaireExtensions d;
    Ref<TExtAB> objet = Creer<TExtAB>();
    // Registered under C, which the object does not implement.
    d.AjouterExtension(IExtC::IID, static_cast<IExtA*>(objet.get()));
    for (bool enregistre : {true, false}) {
        SCOPED_TRACE(enregistre);
        if (!enregistre)
            d.SupprimerExtension(IExtC::IID);
        Ref<IExtC> c;
        EXPECT_FALSE(d.TryGet(c));
        EXPECT_FALSE(c);
        try {
            d.Get<IExtC>();
            FAIL() << "pas d'exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.ClassType().ClassName(), QStringLiteral("Exception"));
            EXPECT_EQ(e.Message(), QStringLiteral("Extension non recensée {A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A03}"));
        }
    }
    EXPECT_EQ(objet->NombreReferences(), 1);
}

TEST(SingletonDictionnaireExtensions, HorsDuThreadPrincipalLeveEtNeChangeRien) {
    Ref<TExtAB> objet = Creer<TExtAB>();
    TSingletonDictionnaireExtensions::AjouterExtension(IExtA::IID, static_cast<IExtA*>(objet.get()));

    const std::vector<std::function<void()>> operations = {
        [&] { TSingletonDictionnaireExtensions::AjouterExtension(IExtB::IID, static_cast<IExtB*>(objet.get())); },
        [&] { TSingletonDictionnaireExtensions::AjouterExtensions({IExtB::IID}, static_cast<IExtB*>(objet.get())); },
        [] { TSingletonDictionnaireExtensions::SupprimerExtension(IExtA::IID); },
        [] { Ref<IExtA> a; TSingletonDictionnaireExtensions::TryGet(a); },
        [] { TSingletonDictionnaireExtensions::Get<IExtA>(); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        bool leve = false, dictionnaire = true;
        std::thread([&] {
            dictionnaire = TSingletonDictionnaireExtensions::GetDictionnaireExtensions() != nullptr;
            try {
                operations[i]();
            } catch (const Exception& e) {
                leve = !e.Message().isEmpty();
            }
        }).join();
        EXPECT_TRUE(leve);
        EXPECT_FALSE(dictionnaire);
    }
    Ref<IExtB> b;
    EXPECT_FALSE(TSingletonDictionnaireExtensions::TryGet(b));
    EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IExtA>().get(), static_cast<IExtA*>(objet.get()));
    TSingletonDictionnaireExtensions::SupprimerExtension(IExtA::IID);
}

TEST(SingletonDictionnaireExtensions, LaFinalisationLibereLesExtensions) {
    int detruits = 0;
    TSingletonDictionnaireExtensions::AjouterExtension(IExtA::IID, static_cast<IExtA*>(CreerObjet<TExtAB>(&detruits)));
    FinaliserClasses();
    EXPECT_EQ(detruits, 1);
    // A new dictionary is made on the next use.
    Ref<IExtA> a;
    EXPECT_FALSE(TSingletonDictionnaireExtensions::TryGet(a));
    FinaliserClasses();
}
} // namespace dictionnaireextensions_test
