#include "foundation/core/initialisation.h"
#include "foundation/serialisation/objetserialisable.h"

#include <gtest/gtest.h>

using namespace zv;

namespace objetserialisable_test {

namespace {

class TEssaiSerialisable : public TObjetSerialisable {
    ZV_CLASSE(TEssaiSerialisable, TObjetSerialisable)
public:
    explicit TEssaiSerialisable(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) {}

    // Counts the declarations of the class's instantiators.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
        ++FDeclarations;
        TObjetSerialisable::DeclarerInstanciateurs<T>(AMetaInfo);
    }
    static inline int FDeclarations = 0;
};

class TEssaiDerive : public TEssaiSerialisable {
    ZV_CLASSE(TEssaiDerive, TEssaiSerialisable)
public:
    using TEssaiSerialisable::TEssaiSerialisable;
};

class TEssaiAbstrait : public TObjetSerialisable {
    ZV_CLASSE(TEssaiAbstrait, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    virtual void Rien() = 0;
};

class ObjetSerialisable : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

} // namespace

TEST_F(ObjetSerialisable, DeclarerDeuxFoisNAttacheQuUneFois) {
    const int avant = TEssaiSerialisable::FDeclarations; // TEssaiDerive's count here too
    Ref<IMetaInfoClasse> meta = DeclarerMetaInfoClasse(TEssaiSerialisable::Classe());
    const int declarations = TEssaiSerialisable::FDeclarations;
    EXPECT_EQ(declarations, avant + 1);
    Ref<IInstanciateur> instanciateur = meta.As<IInstanciateur>();
    ASSERT_TRUE(instanciateur);

    EXPECT_TRUE(DeclarerMetaInfoClasse(TEssaiSerialisable::Classe()) == meta);
    EXPECT_EQ(TEssaiSerialisable::FDeclarations, declarations);
    EXPECT_TRUE(meta.As<IInstanciateur>() == instanciateur);
    EXPECT_EQ(meta->GetNom(), QStringLiteral("TESSAISERIALISABLE"));
}

TEST_F(ObjetSerialisable, InstanciateursSelonLeDrapeau) {
    Ref<IMetaInfoClasse> meta = DeclarerMetaInfoClasse(TEssaiDerive::Classe());
    Ref<IInstanciateur> instanciateur = meta.As<IInstanciateur>();
    Ref<IInstanciateurObjetSerialisable> avecLiberation = meta.As<IInstanciateurObjetSerialisable>();
    ASSERT_TRUE(instanciateur && avecLiberation);

    // Instancier leaves the instance to its reader.
    std::unique_ptr<TObject> instance(instanciateur->Instancier());
    auto* objet = dynamic_cast<TEssaiDerive*>(instance.get());
    ASSERT_TRUE(objet);
    EXPECT_FALSE(objet->GetLibererAZero());
    EXPECT_TRUE(objet->EstConstruit());

    TObjetSerialisable* libere = avecLiberation->InstancierAvecLiberation(true);
    EXPECT_EQ(&libere->ClassType(), &TEssaiDerive::Classe());
    EXPECT_TRUE(libere->GetLibererAZero());
    EXPECT_TRUE(libere->EstConstruit());
    Ref<IFSTout> reference(libere); // frees it when dropped

    // Reached only through a reference, the instance goes with its last one.
    Ref<IInterface> parInterface = instanciateur->InstancierInterface();
    ASSERT_TRUE(parInterface);
    EXPECT_TRUE(dynamic_cast<TObjetInterfacable*>(parInterface.get())->GetLibererAZero());
}

TEST_F(ObjetSerialisable, MetaInfoDeLaClasseReelle) {
    TEssaiDerive* objet = CreerObjet<TEssaiDerive>(true);
    Ref<IAvecMetaInfoClasse> avecMeta(objet);
    Ref<IMetaInfoClasse> meta;
    avecMeta->GetMetaInfoClasse(meta);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->GetNom(), QStringLiteral("TESSAIDERIVE"));
    EXPECT_EQ(meta->GetClasse(), &TEssaiDerive::Classe());
    EXPECT_TRUE(meta.As<IInstanciateur>()); // declared on the way
    EXPECT_TRUE(avecMeta.As<IFSTout>());
}

TEST_F(ObjetSerialisable, ClasseAbstraiteSansInstanciateur) {
    Ref<IMetaInfoClasse> meta = DeclarerMetaInfoClasse(TEssaiAbstrait::Classe());
    ASSERT_TRUE(meta);
    EXPECT_FALSE(meta.As<IInstanciateur>());
    EXPECT_FALSE(meta.As<IInstanciateurObjetSerialisable>());
}

TEST_F(ObjetSerialisable, InterfaceDeclareeParGuid) {
    Ref<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("IInstanciateurObjetSerialisable"));
    ASSERT_TRUE(meta);
    Ref<ICacheGuid> guid = meta.As<ICacheGuid>();
    ASSERT_TRUE(guid);
    EXPECT_TRUE(guid->GetGuid() == IInstanciateurObjetSerialisable::IID);
}
} // namespace objetserialisable_test
