#include "foundation/errors/exceptionserialisable.h"
#include "foundation/core/initialisation.h"
#include "foundation/errors/resultat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace zv;

namespace exceptionserialisable_test {

namespace {

class EEssaiCompte : public EExceptionSerialisable {
    ZV_EXCEPTION(EEssaiCompte, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;

    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
        ++FDeclarations;
        EExceptionSerialisable::DeclarerInstanciateurs<T>(AMetaInfo);
    }
    static inline int FDeclarations = 0;
};

class ExceptionSerialisable : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

} // namespace

TEST_F(ExceptionSerialisable, ReferencesNonComptees) {
    auto e = std::make_unique<EExceptionSerialisableAvecTitre>(QStringLiteral("message"), QStringLiteral("titre"));
    IInterface* interface = static_cast<IFSTout*>(e.get());
    EXPECT_EQ(interface->_AddRef(), 1);
    EXPECT_EQ(interface->_Release(), 1);
    EXPECT_EQ(interface->_Release(), 1);
    {
        Ref<IFSTout> tout = Supports<IFSTout>(interface);
        Ref<IAvecMetaInfoClasse> meta = tout.As<IAvecMetaInfoClasse>();
        Ref<IInterface> racine = meta.As<IInterface>();
        EXPECT_TRUE(tout && meta && racine);
        EXPECT_FALSE(meta.As<IResultat>());
    }
    void* rien = reinterpret_cast<void*>(1);
    EXPECT_EQ(interface->QueryInterface(IResultat::IID, &rien), E_NOINTERFACE);
    EXPECT_EQ(rien, nullptr);
    EXPECT_EQ(e->Message(), QStringLiteral("message"));
    EXPECT_EQ(e->Titre(), QStringLiteral("titre"));
}

TEST_F(ExceptionSerialisable, DeclarerDeuxFoisNAttacheQuUneFois) {
    Ref<IMetaInfoClasse> meta = DeclarerMetaInfoClasse(EEssaiCompte::Classe());
    Ref<IInstanciateur> instanciateur = meta.As<IInstanciateur>();
    ASSERT_TRUE(instanciateur);
    DeclarerMetaInfoClasse(EEssaiCompte::Classe());
    EXPECT_EQ(EEssaiCompte::FDeclarations, 1);
    EXPECT_TRUE(meta.As<IInstanciateur>() == instanciateur);
}

TEST_F(ExceptionSerialisable, InstanciateursCreentLaBonneClasseSansMessage) {
    for (const TClasse* classe : {&EExceptionSerialisable::Classe(), &EExceptionSerialisableAvecTitre::Classe(),
                                  &EResultat::Classe(), &EResultatAnnulation::Classe()}) {
        SCOPED_TRACE(classe->FNom);
        Ref<IInstanciateur> instanciateur = DeclarerMetaInfoClasse(*classe).As<IInstanciateur>();
        ASSERT_TRUE(instanciateur);
        std::unique_ptr<TObject> instance(instanciateur->Instancier());
        ASSERT_TRUE(instance);
        EXPECT_EQ(&instance->ClassType(), classe);
        auto* exception = dynamic_cast<EExceptionSerialisable*>(instance.get());
        ASSERT_TRUE(exception);
        EXPECT_TRUE(exception->Message().isEmpty());
        if (auto* resultat = dynamic_cast<EResultat*>(exception)) {
            EXPECT_FALSE(resultat->GetResultat());
        }
    }
}

TEST_F(ExceptionSerialisable, MetaInfoDeLaClasseReelle) {
    EResultatAnnulation e;
    Ref<IAvecMetaInfoClasse> avecMeta = Supports<IAvecMetaInfoClasse>(static_cast<IFSTout*>(&e));
    ASSERT_TRUE(avecMeta);
    Ref<IMetaInfoClasse> meta;
    avecMeta->GetMetaInfoClasse(meta);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->GetNom(), QStringLiteral("ERESULTATANNULATION"));
    EXPECT_EQ(meta->GetParent()->GetNom(), QStringLiteral("ERESULTAT"));
}

TEST_F(ExceptionSerialisable, CreerExceptionSysteme) {
    const QString texte5 = QString::fromLocal8Bit(std::strerror(5));
    std::unique_ptr<Exception> e = CreerExceptionSysteme(QStringLiteral("Erreur interne [0x%0:.8x] : %1:s"), 5);
    EXPECT_EQ(&e->ClassType(), &Exception::Classe());
    EXPECT_EQ(e->Message(), QStringLiteral("Erreur interne [0x00000005] : ") + texte5);
    EXPECT_FALSE(texte5.isEmpty());

    errno = ENOENT;
    e = CreerExceptionDerniereErreurSysteme(QStringLiteral("%1:s (%0:d)"));
    EXPECT_EQ(e->Message(), QString::fromLocal8Bit(std::strerror(ENOENT)) + QStringLiteral(" (2)"));
}
} // namespace exceptionserialisable_test
