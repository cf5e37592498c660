#include "foundation/core/objetinterfacableextensible.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zv;

namespace objetinterfacableextensible_test {

namespace {

class ISalut : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6A0C1B52-3E7D-4F11-9C2A-0B8E5D4A7F01}");
    virtual QString Texte() = 0;
};

constexpr TGUID GUn = Guid("{6A0C1B52-3E7D-4F11-9C2A-0B8E5D4A7F11}");
constexpr TGUID GDeux = Guid("{6A0C1B52-3E7D-4F11-9C2A-0B8E5D4A7F12}");
constexpr TGUID GTrois = Guid("{6A0C1B52-3E7D-4F11-9C2A-0B8E5D4A7F13}");
constexpr TGUID GInconnu = Guid("{6A0C1B52-3E7D-4F11-9C2A-0B8E5D4A7F1F}");

// Answers the GUID it was made for with its ISalut; counts its destructions in *FDetruit.
class TExtension : public TObjetInterfacable, public ISalut {
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    TExtension(const TGUID& AGuid, const QString& ATexte, bool ALibererAZero, int* ADetruit)
        : TObjetInterfacable(ALibererAZero), FGuid(AGuid), FTexte(ATexte), FDetruit(ADetruit) {}
    ~TExtension() override { ++*FDetruit; }
    QString Texte() override { return FTexte; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        if (AIID == FGuid) {
            *AObjet = static_cast<ISalut*>(this);
            return true;
        }
        return TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
    }

private:
    TGUID FGuid;
    QString FTexte;
    int* FDetruit;
};

class TConteneur : public TObjetInterfacableExtensible {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TConteneur(int* ADetruit) : TObjetInterfacableExtensible(true), FDetruit(ADetruit) {}
    ~TConteneur() override { ++*FDetruit; }

private:
    int* FDetruit;
};

// The object's ISalut answered for AGuid, or none.
Ref<ISalut> Salut(IInterface* AObjet, const TGUID& AGuid) {
    void* p = nullptr;
    if (AObjet->QueryInterface(AGuid, &p) != S_OK)
        return {};
    return Ref<ISalut>::Attacher(static_cast<ISalut*>(p));
}

} // namespace

TEST(ObjetInterfacableExtensible, RepondPourSesExtensions) {
    int detruits = 0;
    Ref<TConteneur> c = Creer<TConteneur>(&detruits);
    Ref<TExtension> un = Creer<TExtension>(GUn, QStringLiteral("un"), true, &detruits);
    Ref<TExtension> deux = Creer<TExtension>(GDeux, QStringLiteral("deux"), true, &detruits);
    ASSERT_TRUE(c->AjouterInterface(GUn, un.get()));
    ASSERT_TRUE(c->AjouterInterface(GDeux, deux.get()));
    // The extensions' references now count on the container.
    EXPECT_EQ(c->NombreReferences(), 3);
    EXPECT_EQ(un->NombreReferences(), 0);

    Ref<ISalut> s = Salut(c.get(), GUn);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Texte(), QStringLiteral("un"));
    EXPECT_EQ(c->NombreReferences(), 4);
    // An extension answers for the whole aggregate: the container and the other extensions.
    EXPECT_EQ(Supports<IInterfaceExtensible>(s).get(), static_cast<IInterfaceExtensible*>(c.get()));
    EXPECT_EQ(Salut(s.get(), GDeux)->Texte(), QStringLiteral("deux"));

    void* inconnu = &detruits;
    EXPECT_EQ(c->QueryInterface(GInconnu, &inconnu), E_NOINTERFACE);
    EXPECT_EQ(inconnu, nullptr);
    EXPECT_FALSE(Salut(s.get(), GInconnu));
    EXPECT_EQ(c->NombreReferences(), 4);
    EXPECT_EQ(detruits, 0);
}

TEST(ObjetInterfacableExtensible, RefusDUneExtension) {
    int detruits = 0;
    Ref<TConteneur> c = Creer<TConteneur>(&detruits);
    Ref<TConteneur> ailleurs = Creer<TConteneur>(&detruits);
    Ref<TExtension> premiere = Creer<TExtension>(GUn, QStringLiteral("première"), true, &detruits);
    Ref<TExtension> seconde = Creer<TExtension>(GUn, QStringLiteral("seconde"), true, &detruits);
    Ref<TExtension> autre = Creer<TExtension>(GDeux, QStringLiteral("autre"), true, &detruits);

    EXPECT_FALSE(c->AjouterInterface(GUn, nullptr));
    EXPECT_FALSE(c->AjouterInterface(GUn, autre.get())) << "lacks the GUID";
    ASSERT_TRUE(c->AjouterInterface(GUn, premiere.get()));
    EXPECT_FALSE(c->AjouterInterface(GUn, seconde.get())) << "GUID already extended";
    EXPECT_FALSE(ailleurs->AjouterInterface(GUn, premiere.get())) << "already attached";

    // Refused extensions stay free-standing, their count unchanged.
    for (TExtension* e : {seconde.get(), autre.get()}) {
        Ref<IInterface> conteneur;
        e->GetConteneur(conteneur);
        EXPECT_FALSE(conteneur);
        EXPECT_EQ(e->NombreReferences(), 1);
    }
    EXPECT_EQ(Salut(c.get(), GUn)->Texte(), QStringLiteral("première"));
    EXPECT_FALSE(Salut(ailleurs.get(), GUn));
    EXPECT_EQ(c->NombreReferences(), 2);
    EXPECT_EQ(ailleurs->NombreReferences(), 1);
    EXPECT_EQ(detruits, 0);
}

TEST(ObjetInterfacableExtensible, RefusDUneExtensionSansReference) {
    // A refused extension nobody holds is freed, not leaked.
    int detruits = 0;
    Ref<TConteneur> c = Creer<TConteneur>(&detruits);
    EXPECT_FALSE(c->AjouterInterface(GDeux, CreerObjet<TExtension>(GUn, QString(), true, &detruits)));
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(c->NombreReferences(), 1);
}

// Dropping the last reference of an aggregate (a container, two extensions that free themselves
// at zero and one its owner keeps) through each kind of interface: the container and each
// self-freeing extension go once, the owned extension stays until its owner deletes it.
TEST(ObjetInterfacableExtensible, DestructionDeLAgregat) {
    const std::optional<TGUID> dernieres[] = {std::nullopt, GUn, GTrois};
    for (const std::optional<TGUID>& derniere : dernieres) {
        SCOPED_TRACE(derniere ? GUIDToString(*derniere).toStdString() : "container");
        int conteneurDetruit = 0, extensionsDetruites = 0, possedeeDetruite = 0;
        TExtension* possedee = CreerObjet<TExtension>(GTrois, QStringLiteral("trois"), false, &possedeeDetruite);
        Ref<IInterface> tenue;
        {
            Ref<TConteneur> c = Creer<TConteneur>(&conteneurDetruit);
            ASSERT_TRUE(c->AjouterInterface(GUn, CreerObjet<TExtension>(GUn, QString(), true, &extensionsDetruites)));
            ASSERT_TRUE(c->AjouterInterface(GDeux, CreerObjet<TExtension>(GDeux, QString(), true, &extensionsDetruites)));
            ASSERT_TRUE(c->AjouterInterface(GTrois, possedee));
            tenue = derniere ? Ref<IInterface>(Salut(c.get(), *derniere)) : Ref<IInterface>(c);
            ASSERT_TRUE(tenue);
        }
        EXPECT_EQ(conteneurDetruit + extensionsDetruites + possedeeDetruite, 0);
        tenue = nullptr;
        EXPECT_EQ(conteneurDetruit, 1);
        EXPECT_EQ(extensionsDetruites, 2);
        EXPECT_EQ(possedeeDetruite, 0);
        delete possedee;
        EXPECT_EQ(possedeeDetruite, 1);
    }
}

TEST(ObjetInterfacableExtensible, ConteneurDetruitParSonProprietaire) {
    // A container created not to free itself, deleted by its owner, still frees its extensions.
    int extensionsDetruites = 0;
    auto* c = CreerObjet<TObjetInterfacableExtensible>(false);
    {
        Ref<IInterfaceExtensible> r(c);
        ASSERT_TRUE(r->AjouterInterface(GUn, CreerObjet<TExtension>(GUn, QString(), true, &extensionsDetruites)));
    }
    EXPECT_EQ(extensionsDetruites, 0);
    delete c;
    EXPECT_EQ(extensionsDetruites, 1);
}
} // namespace objetinterfacableextensible_test
