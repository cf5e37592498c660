// The typed parameter holding a domain: its value, copying from another parameter and its
// declaration at start-up. The written forms are tested with the formatters
// (records/domaines_containers_serialisation_test.cpp).

#include "foundation/domains/parametredomaine.h"

#include "foundation/domains/arrayofdomaine.h"
#include "foundation/core/initialisation.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametredomaine_test {
namespace {

class ParametreDomaine : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

TEST_F(ParametreDomaine, ValeurEtCopie) {
    const Ref<TParametreDomaine> p = Creer<TParametreDomaine>(true);
    EXPECT_EQ(p->GetValeur(), TypeDomaine());
    p->SetValeur({1, 2, 52});
    EXPECT_EQ(p->GetValeur(), (TypeDomaine{1, 2, 52}));

    const Ref<TParametreDomaine> q = Creer<TParametreDomaine>(true);
    q->Assigner(static_cast<IParametreDomaine*>(p.get()));
    EXPECT_EQ(q->GetValeur(), (TypeDomaine{1, 2, 52}));

    // A source without IParametreDomaine raises and changes nothing.
    const Ref<TArrayOfDomaine> tableau = Creer<TArrayOfDomaine>();
    const Ref<IInterface> sansDomaine(static_cast<TCustomArray*>(tableau.get()));
    for (IInterface* source : {sansDomaine.get(), static_cast<IInterface*>(nullptr)}) {
        EXPECT_THROW(q->Assigner(source), EIntfCastError);
        EXPECT_EQ(q->GetValeur(), (TypeDomaine{1, 2, 52}));
    }
}

TEST_F(ParametreDomaine, DeclareAuDemarrage) {
    const Ref<IMetaInfo> classe = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TParametreDomaine"));
    ASSERT_TRUE(classe);
    const Ref<IInterface> objet = classe.As<IInstanciateur>()->InstancierInterface();
    const Ref<IParametreDomaine> parametre = objet.As<IParametreDomaine>();
    ASSERT_TRUE(parametre);
    EXPECT_EQ(parametre->GetValeur(), TypeDomaine());
    EXPECT_TRUE(objet.As<IFSElements>() && objet.As<IFSPourTrace>() && objet.As<IFSTout>());

    const Ref<IMetaInfo> typeDomaine = TMethodesDomaine_::DeclarerMetaInfo();
    EXPECT_EQ(classe.As<IAvecMetaInfoTypeDonnee>()->GetMetaInfoTypeDonnee(), typeDomaine);
    EXPECT_EQ(typeDomaine.As<IAvecClasseParametre>()->GetClasseParametre(), &TParametreDomaine::Classe());

    const Ref<IMetaInfo> interface = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("IParametreDomaine"));
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface, TSingletonMetaInfo::GetMetaInfo(IParametreDomaine::IID, QStringLiteral("autre")));
}

} // namespace
} // namespace parametredomaine_test
} // namespace zv
