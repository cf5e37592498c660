#include "foundation/core/testsupport.h"
#include "foundation/types/version.h"
#include "foundation/xml/documentxml.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;

namespace version_test {

namespace {

TypeVersion V(std::vector<uint8_t> ANumeros) {
    return TypeVersion::Create(std::move(ANumeros));
}

} // namespace

TEST(TypeVersion, Comparaisons) {
    struct Cas {
        TypeVersion A, B;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {V({1, 2}), V({1, 2, 0}), -1},
        {V({}), V({0}), -1},
        {V({}), V({}), 0},
        {V({1, 10}), V({1, 9}), 1},
        {V({2}), V({1, 255, 255}), 1},
        {V({1, 200}), V({1, 100}), 1},
        {V({12, 0, 3}), V({12, 0, 3}), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString(c.A.EnChaine() + QStringLiteral(" / ") + c.B.EnChaine()).toStdString());
        EXPECT_EQ(TypeVersion::Comparer(c.A, c.B), c.Attendu);
        EXPECT_EQ(TypeVersion::Comparer(c.B, c.A), -c.Attendu);
        EXPECT_EQ(c.A == c.B, c.Attendu == 0);
        EXPECT_EQ(c.A != c.B, c.Attendu != 0);
        EXPECT_EQ(c.A < c.B, c.Attendu < 0);
        EXPECT_EQ(c.A <= c.B, c.Attendu <= 0);
        EXPECT_EQ(c.A > c.B, c.Attendu > 0);
        EXPECT_EQ(c.A >= c.B, c.Attendu >= 0);
    }
}

TEST(TypeVersion, EnChaineCreateEtVersionMajeure) {
    const TypeVersion v = V({12, 0, 3});
    EXPECT_EQ(v.EnChaine(QStringLiteral("."), 1), QStringLiteral("0.3"));
    EXPECT_EQ(v.EnChaine(QStringLiteral("."), 0), QStringLiteral("12.0.3"));
    EXPECT_EQ(v.EnChaine(QStringLiteral(", "), 2), QStringLiteral("3"));
    EXPECT_EQ(v.EnChaine(QStringLiteral("."), 3), QString());
    EXPECT_EQ(v.EnChaine(QStringLiteral("."), 9), QString());
    EXPECT_EQ(V({}).EnChaine(), QString());

    EXPECT_EQ(TypeVersion::Create(v, 2).Numeros, (std::vector<uint8_t>{12, 0}));
    EXPECT_EQ(TypeVersion::Create(v, 5).Numeros, (std::vector<uint8_t>{12, 0, 3, 0, 0}));
    EXPECT_EQ(TypeVersion::Create(v, 0).Numeros, std::vector<uint8_t>());
    EXPECT_EQ(v.Numeros, (std::vector<uint8_t>{12, 0, 3}));

    EXPECT_EQ(v.VersionMajeure(), 12);
    EXPECT_EQ(V({}).VersionMajeure(), 0);
}

TEST(TypeVersion, FormeXml) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<Racine><Autre/><TypeVersion><Numero>9</Numero></TypeVersion></Racine>"));
    TNoeudXml racine = document.Racine();

    // The old element is replaced, not duplicated.
    const TNoeudXml element = V({12, 0, 3}).SerialiserDansXml(racine);
    EXPECT_EQ(element.Nom(), QStringLiteral("TypeVersion"));
    EXPECT_EQ(document.Sauver({.Declaration = false}),
              QByteArray("<Racine><Autre/><TypeVersion><Numero>12</Numero><Numero>0</Numero><Numero>3</Numero>"
                         "</TypeVersion></Racine>"));
    TypeVersion lue = V({7});
    lue.DeserialiserDepuisXml(racine);
    EXPECT_EQ(lue.Numeros, (std::vector<uint8_t>{12, 0, 3}));

    // Empty version: an empty element; no element: the empty version.
    V({}).SerialiserDansXml(racine);
    EXPECT_EQ(document.Sauver({.Declaration = false}), QByteArray("<Racine><Autre/><TypeVersion/></Racine>"));
    lue = V({7});
    lue.DeserialiserDepuisXml(racine);
    EXPECT_TRUE(lue.Numeros.empty());
    lue = V({7});
    lue.DeserialiserDepuisXml(racine.SelectionnerNoeud(QStringLiteral("Autre")));
    EXPECT_TRUE(lue.Numeros.empty());
}

TEST(TypeVersion, FormeXmlNonEntiere) {
    TDocumentXml document;
    document.Charger(QStringLiteral("<R><TypeVersion><Numero>1</Numero><Numero>x2</Numero></TypeVersion></R>"));
    TypeVersion v;
    EXPECT_EQ(MessageDe<EConvertError>([&] { v.DeserialiserDepuisXml(document.Racine()); }),
              QStringLiteral("'x2' n'est pas une valeur entière correcte"));
}
} // namespace version_test
