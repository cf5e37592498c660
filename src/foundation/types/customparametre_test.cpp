// Declaring typed parameter classes links them with their value type's meta-information.

#include "foundation/types/customparametre.h"

#include "foundation/arrays/custommethodes.h"
#include "foundation/core/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace customparametre_test {
namespace {

// A typed parameter of the test: an Integer value.
template <int N>
class TParametreEntierEssai : public TCustomParametre {
    ZV_CLASSE(TParametreEntierEssai, TCustomParametre)
public:
    explicit TParametreEntierEssai(bool ALibererAZero = false) : TCustomParametre(ALibererAZero) {}
    void Assigner(IInterface*) override {}
    void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TMethodesInteger::Serialiser(FValeur, AFormateur, AFormat);
    }
    void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        FValeur = TMethodesInteger::Deserialiser(AFormateur, AFormat);
    }
    static Ref<IMetaInfo> DeclarerMetaInfoValeur() { return TMethodesInteger::DeclarerMetaInfo(); }
    int32_t FValeur = 0;
};

class CustomParametre : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

TEST_F(CustomParametre, LaClasseEtLeTypeDeLaValeurSeConnaissent) {
    using TUn = TParametreEntierEssai<1>;
    using TDeux = TParametreEntierEssai<2>;
    const Ref<IMetaInfoClasse> un = DeclarerMetaInfoClasse(TUn::Classe());
    const Ref<IMetaInfo> entier = TMethodesInteger::DeclarerMetaInfo();
    ASSERT_TRUE(un.As<IAvecMetaInfoTypeDonnee>());
    EXPECT_EQ(un.As<IAvecMetaInfoTypeDonnee>()->GetMetaInfoTypeDonnee(), entier);
    ASSERT_TRUE(entier.As<IAvecClasseParametre>());
    EXPECT_EQ(entier.As<IAvecClasseParametre>()->GetClasseParametre(), &TUn::Classe());

    // A later class of the same value type takes the binding over; the first keeps its type.
    const Ref<IMetaInfoClasse> deux = DeclarerMetaInfoClasse(TDeux::Classe());
    EXPECT_EQ(deux.As<IAvecMetaInfoTypeDonnee>()->GetMetaInfoTypeDonnee(), entier);
    EXPECT_EQ(entier.As<IAvecClasseParametre>()->GetClasseParametre(), &TDeux::Classe());
    EXPECT_EQ(un.As<IAvecMetaInfoTypeDonnee>()->GetMetaInfoTypeDonnee(), entier);

    // A class that already carries its value type does not take the binding back.
    DeclarerMetaInfoClasse(TUn::Classe());
    DeclarerTypeDonnee(un.get(), entier.get());
    EXPECT_EQ(entier.As<IAvecClasseParametre>()->GetClasseParametre(), &TDeux::Classe());

    const Ref<IInterface> objet = deux.As<IInstanciateur>()->InstancierInterface();
    EXPECT_TRUE(objet.As<IFSElements>() && objet.As<IFSPourTrace>() && objet.As<IFSTout>());
}

TEST_F(CustomParametre, LaClasseAbstraiteNAPasDeTypeDeValeur) {
    const Ref<IMetaInfoClasse> base = DeclarerMetaInfoClasse(TCustomParametre::Classe());
    EXPECT_EQ(base->GetNom(), QStringLiteral("TCUSTOMPARAMETRE"));
    EXPECT_FALSE(base.As<IInstanciateur>());
    EXPECT_FALSE(base.As<IAvecMetaInfoTypeDonnee>());
}

} // namespace
} // namespace customparametre_test
} // namespace zv
