#include "foundation/core/metainfo.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace zv;

namespace metainfo_test {

namespace premier {
class TDoubleMeta : public TObjetInterfacable {
    ZV_CLASSE(TDoubleMeta, TObjetInterfacable)
public:
    TDoubleMeta() : TObjetInterfacable(true) {}
};
class TFeuilleMeta : public TDoubleMeta {
    ZV_CLASSE(TFeuilleMeta, TDoubleMeta)
};
} // namespace premier

namespace second {
class TDoubleMeta : public TObjetInterfacable {
    ZV_CLASSE(TDoubleMeta, TObjetInterfacable)
public:
    TDoubleMeta() : TObjetInterfacable(true) {}
};
} // namespace second

namespace {

constexpr TGUID GFiltre = Guid("{0E6B2F7A-5C1D-4B8E-A3F2-7D9C4E1B6A01}");

template <class T>
class TInstanciateurTest : public TCustomInstanciateur {
public:
    TInstanciateurTest() : TCustomInstanciateur(T::Classe()) {}
    TObject* Instancier() override { return CreerObjet<T>(); }
};

// A family of creatable classes: declaring one attaches an instantiator of it.
class TCreableMeta : public TObjetInterfacable {
    ZV_CLASSE(TCreableMeta, TObjetInterfacable)
public:
    TCreableMeta() : TObjetInterfacable(true) {}
    static inline int GDeclarations = 0;
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
        ++GDeclarations;
        AMetaInfo->AjouterInterface(IInstanciateur::IID, CreerObjet<TInstanciateurTest<T>>());
    }
};
class TCreableFilleMeta : public TCreableMeta {
    ZV_CLASSE(TCreableFilleMeta, TCreableMeta)
};

class TSimpleMeta : public TObject {
    ZV_CLASSE(TSimpleMeta, TObject)
public:
    explicit TSimpleMeta(int* ADetruit) : FDetruit(ADetruit) {}
    ~TSimpleMeta() override { ++*FDetruit; }

private:
    int* FDetruit;
};

class TInstanciateurSimple : public TCustomInstanciateur {
public:
    TInstanciateurSimple(int* ADetruit, bool ACree)
        : TCustomInstanciateur(TSimpleMeta::Classe()), FDetruit(ADetruit), FCree(ACree) {}
    TObject* Instancier() override { return FCree ? new TSimpleMeta(FDetruit) : nullptr; }

private:
    int* FDetruit;
    bool FCree;
};

} // namespace

TEST(MetaInfo, EntreesDesClassesEtDeLeursAncetres) {
    TListeMetaInfo liste;
    EXPECT_FALSE(liste.GetMetaInfoClasse(nullptr));

    Ref<IMetaInfoClasse> feuille = liste.GetMetaInfoClasse(&premier::TFeuilleMeta::Classe());
    ASSERT_TRUE(feuille);
    EXPECT_EQ(feuille->GetNom(), QStringLiteral("TFEUILLEMETA"));
    // Ancestors were created with it, up to the root, which has no parent.
    const TClasse* attendues[] = {&premier::TFeuilleMeta::Classe(), &premier::TDoubleMeta::Classe(),
                                  &TObjetInterfacable::Classe(), &TObject::Classe()};
    Ref<IMetaInfoClasse> e = feuille;
    for (const TClasse* classe : attendues) {
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetClasse(), classe);
        EXPECT_EQ(e->GetNom(), classe->ClassName().toUpper());
        EXPECT_EQ(liste.NombreEntrees(classe->ClassName()), 1);
        e = e->GetParent();
    }
    EXPECT_FALSE(e);

    // Found again, not created again.
    EXPECT_EQ(liste.GetMetaInfoClasse(&premier::TFeuilleMeta::Classe()), feuille);
    EXPECT_EQ(liste.GetMetaInfoClasse(&second::TDoubleMeta::Classe())->GetParent(), feuille->GetParent()->GetParent());
    EXPECT_EQ(liste.NombreEntrees(QStringLiteral("TObjetInterfacable")), 1);

    // A class entry is declared by no GUID.
    Ref<ICacheGuid> cache = feuille.As<ICacheGuid>();
    ASSERT_TRUE(cache);
    EXPECT_TRUE(cache->GetGuid().EstNul());
    EXPECT_FALSE(cache->GetGuidConnu());
}

TEST(MetaInfo, NomsSansCasseEtHomonymes) {
    TListeMetaInfo liste;
    Ref<IMetaInfoClasse> feuille = liste.GetMetaInfoClasse(&premier::TFeuilleMeta::Classe());
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("tfeuillemeta")), Ref<IMetaInfo>(feuille));
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("TFeuilleMeta")), Ref<IMetaInfo>(feuille));

    // Two classes of the same name: both registered, neither found by name, each by class.
    Ref<IMetaInfoClasse> un = liste.GetMetaInfoClasse(&premier::TDoubleMeta::Classe());
    Ref<IMetaInfoClasse> deux = liste.GetMetaInfoClasse(&second::TDoubleMeta::Classe());
    ASSERT_TRUE(un && deux);
    EXPECT_NE(un, deux);
    EXPECT_EQ(un->GetNom(), deux->GetNom());
    EXPECT_EQ(liste.NombreEntrees(QStringLiteral("TDoubleMeta")), 2);
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("TDoubleMeta")));
    EXPECT_EQ(liste.GetMetaInfoClasse(&premier::TDoubleMeta::Classe()), un);
    EXPECT_EQ(liste.GetMetaInfoClasse(&second::TDoubleMeta::Classe()), deux);
    EXPECT_EQ(feuille->GetParent(), un);

    // An unknown name answers none and leaves nothing behind.
    EXPECT_EQ(liste.NombreEntrees(QStringLiteral("Inconnu")), -1);
    const qsizetype noms = liste.NombreNoms();
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("Inconnu")));
    EXPECT_EQ(liste.NombreEntrees(QStringLiteral("INCONNU")), -1);
    EXPECT_EQ(liste.NombreNoms(), noms);
    Ref<IMetaInfo> declare = liste.GetMetaInfo(GFiltre, QStringLiteral("inconnu"));
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("Inconnu")), declare);
}

TEST(MetaInfo, DeclarationParGuid) {
    TListeMetaInfo liste;
    Ref<IMetaInfo> filtre =
        liste.GetMetaInfo(GFiltre, QStringLiteral("IFiltre"), {QStringLiteral("IAncienFiltre"), QStringLiteral("ifiltre")});
    ASSERT_TRUE(filtre);
    EXPECT_EQ(filtre->GetNom(), QStringLiteral("IFiltre"));
    Ref<ICacheGuid> cache = filtre.As<ICacheGuid>();
    EXPECT_EQ(cache->GetGuid(), GFiltre);
    EXPECT_TRUE(cache->GetGuidConnu());
    EXPECT_FALSE(filtre.As<IMetaInfoClasse>());

    // The same GUID again: the first declaration, whatever the names.
    EXPECT_EQ(liste.GetMetaInfo(GFiltre, QStringLiteral("IAutreNom"), {QStringLiteral("Encore")}), filtre);
    EXPECT_EQ(filtre->GetNom(), QStringLiteral("IFiltre"));
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("IFILTRE")), filtre);
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("iancienfiltre")), filtre);
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("IAutreNom")));
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("Encore")));

    // An entry knows its own class's entry, in the process's registry.
    Ref<IMetaInfoClasse> classe;
    filtre.As<IAvecMetaInfoClasse>()->GetMetaInfoClasse(classe);
    ASSERT_TRUE(classe);
    EXPECT_EQ(classe->GetClasse(), &TMetaInfo::Classe());
    Ref<IMetaInfoClasse> classeDeClasse;
    classe.As<IAvecMetaInfoClasse>()->GetMetaInfoClasse(classeDeClasse);
    EXPECT_EQ(classeDeClasse->GetClasse(), &TMetaInfoClasse::Classe());
}

TEST(MetaInfo, ExtensionsLibereesAvecLEntree) {
    int detruits = 0;
    {
        TListeMetaInfo liste;
        Ref<IMetaInfoClasse> e = liste.GetMetaInfoClasse(&TSimpleMeta::Classe());
        ASSERT_TRUE(e->AjouterInterface(IInstanciateur::IID, CreerObjet<TInstanciateurSimple>(&detruits, true)));
        Ref<IInstanciateur> instanciateur = e.As<IInstanciateur>();
        ASSERT_TRUE(instanciateur);
        // Not an interfaced object: nothing can hold it, so it is not kept.
        EXPECT_FALSE(instanciateur->InstancierInterface());
        EXPECT_EQ(detruits, 1);
        std::unique_ptr<TObject> o(instanciateur->Instancier());
        EXPECT_EQ(o->ClassType().FNom, QByteArrayLiteral("TSimpleMeta"));
    }
    EXPECT_EQ(detruits, 2);

    Ref<IInstanciateur> rien = Creer<TInstanciateurSimple>(&detruits, false);
    EXPECT_FALSE(rien->InstancierInterface());
}

TEST(MetaInfo, DeclarerMetaInfoClasseUneFois) {
    const int avant = TCreableMeta::GDeclarations;
    Ref<IMetaInfoClasse> e = DeclarerMetaInfoClasse(TCreableFilleMeta::Classe());
    EXPECT_EQ(DeclarerMetaInfoClasse(TCreableFilleMeta::Classe()), e);
    EXPECT_EQ(TCreableMeta::GDeclarations, avant + 1);
    EXPECT_EQ(e, TSingletonMetaInfo::GetMetaInfoClasse(&TCreableFilleMeta::Classe()));
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TCreableFilleMeta")), Ref<IMetaInfo>(e));

    // Found by name while reading, the entry creates instances of its class.
    Ref<IInstanciateur> instanciateur = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("tcreablefillemeta")).As<IInstanciateur>();
    ASSERT_TRUE(instanciateur);
    Ref<IInterface> objet = instanciateur->InstancierInterface();
    ASSERT_TRUE(objet);
    EXPECT_EQ(&dynamic_cast<TObject*>(objet.get())->ClassType(), &TCreableFilleMeta::Classe());

    // Only the declared class got an instantiator, and a plain class declares none.
    EXPECT_FALSE(e->GetParent().As<IInstanciateur>());
    EXPECT_FALSE(DeclarerMetaInfoClasse(TObjetInterfacable::Classe()).As<IInstanciateur>());
    EXPECT_FALSE(DeclarerMetaInfoClasse(TObject::Classe()).As<IInstanciateur>());
}

TEST(MetaInfo, RegistreSousVerrouDePlusieursFils) {
    int compteur = 0;
    std::vector<std::thread> fils;
    for (int f = 0; f < 4; ++f) {
        fils.emplace_back([&compteur] {
            for (int i = 0; i < 200; ++i) {
                TVerrouMetaInfo verrou;
                Ref<IMetaInfoClasse> e = TSingletonMetaInfo::GetMetaInfoClasse(&second::TDoubleMeta::Classe());
                if (e->GetClasse() == &second::TDoubleMeta::Classe())
                    ++compteur;
            }
        });
    }
    for (std::thread& f : fils)
        f.join();
    EXPECT_EQ(compteur, 800);
    TVerrouMetaInfo verrou;
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&second::TDoubleMeta::Classe())->GetNom(), QStringLiteral("TDOUBLEMETA"));
}
} // namespace metainfo_test
