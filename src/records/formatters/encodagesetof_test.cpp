#include "records/formatters/encodagesetof.h"

#include <gtest/gtest.h>

using namespace zv;

namespace encodagesetof_test {

namespace {

TypeSetOfByte Ensemble(std::initializer_list<int> AElements) {
    TypeSetOfByte ensemble;
    for (int e : AElements)
        ensemble.Inclure(e);
    return ensemble;
}

TypeSetOfByte Intervalle(int APremier, int ADernier) {
    TypeSetOfByte ensemble;
    for (int e = APremier; e <= ADernier; ++e)
        ensemble.Inclure(e);
    return ensemble;
}

} // namespace

TEST(EncodageSetOf, Encodage) {
    struct Cas {
        TypeSetOfByte FEnsemble;
        const char* FTexte;
    };
    const Cas cas[] = {
        {{}, "[]"},
        {Ensemble({1, 2, 3, 7, 9, 10}), "[1..3,7,9..10]"},
        {Ensemble({0, 255}), "[0,255]"},
        {Intervalle(250, 255), "[250..255]"},
        {Intervalle(0, 255), "[0..255]"},
    };
    for (const Cas& c : cas) {
        QString texte;
        EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, c.FEnsemble));
        EXPECT_EQ(texte, QString::fromLatin1(c.FTexte));
        TypeSetOfByte relu;
        EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, relu));
        EXPECT_EQ(relu, c.FEnsemble) << c.FTexte;
    }
}

TEST(EncodageSetOf, Decodage) {
    struct Cas {
        const char* FTexte;
        bool FValide;
        TypeSetOfByte FEnsemble;
    };
    const Cas cas[] = {
        {"[]", true, {}},
        {"  [1, 2..4]\t", true, Ensemble({1, 2, 3, 4})},
        {"[1,  2 ]", true, Ensemble({1, 2})},
        {"[1 ,2]", false, {}},
        {"[1..2..3]", false, {}},
        {"[5,x,7]", false, Ensemble({5})},
        {"[4..2]", true, {}},
        {"[256,-1]", true, Ensemble({0, 255})},
        {"[250..260]", true, Intervalle(250, 255) | Intervalle(0, 4)},
        {"[0..2147483647]", true, Intervalle(0, 255)},
        {"[1,]", false, Ensemble({1})},
        {"[ ]", false, {}},
        {"[", false, {}},
        {"1,2", false, {}},
        {"(1)", false, {}},
    };
    for (const Cas& c : cas) {
        TypeSetOfByte ensemble = Ensemble({100});
        EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(QString::fromLatin1(c.FTexte), ensemble), c.FValide) << c.FTexte;
        EXPECT_EQ(ensemble, c.FEnsemble) << c.FTexte;
    }
}
} // namespace encodagesetof_test
