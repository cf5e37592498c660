// The text forms of the web publication values.

#include "model/publication/httpchaine.h"

#include "foundation/domains/domaine.h"

#include <gtest/gtest.h>

namespace zv {
namespace httpchaine_test {
namespace {

TEST(HttpChaine, CardinauxEtBooleens) {
    EXPECT_EQ(THttpChaine::CardinalToString(7, 3), QStringLiteral("007"));
    EXPECT_EQ(THttpChaine::CardinalToString(1234, 2), QStringLiteral("1234"));
    EXPECT_EQ(THttpChaine::CardinalToString(0), QStringLiteral("0"));
    EXPECT_EQ(THttpChaine::BooleanToString(true), QStringLiteral("true"));
    EXPECT_EQ(THttpChaine::BooleanToString(false), QStringLiteral("false"));

    const struct {
        const char* Texte;
        uint32_t Attendu;
    } cas[] = {{"42", 42},        {"4294967295", 4294967295u}, {"-5", 0}, {"abc", 0}, {"", 0}, {"12x", 0},
               // Beyond 32 bits the text is refused rather than cut to its low bits.
               {"4294967297", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cas)
        EXPECT_EQ(THttpChaine::StringToCardinal(QString::fromLatin1(c.Texte)), c.Attendu) << c.Texte;
}

TEST(HttpChaine, CouleursEtDomaines) {
    EXPECT_EQ(THttpChaine::TColorToString(0x0000FF), QStringLiteral("#FF0000"));
    EXPECT_EQ(THttpChaine::TColorToString(0x123456), QStringLiteral("#563412"));
    EXPECT_EQ(THttpChaine::TColorToString(int32_t(0xFF00000F)), QStringLiteral("#F0F0F0"));

    EXPECT_EQ(THttpChaine::TypeDomaineToString(TypeDomaine()), QString(52, QLatin1Char('0')));
    TypeDomaine premiere;
    premiere.AjouterSemaine(1);
    EXPECT_EQ(THttpChaine::TypeDomaineToString(premiere), QLatin1Char('1') + QString(51, QLatin1Char('0')));
    TypeDomaine derniere;
    derniere.AjouterSemaine(52);
    EXPECT_EQ(THttpChaine::TypeDomaineToString(derniere), QString(51, QLatin1Char('0')) + QLatin1Char('1'));
    EXPECT_EQ(THttpChaine::TypeDomaineToString(TypeDomaine::Complet()), QString(52, QLatin1Char('1')));
}

TEST(HttpChaine, EnsemblesDeCardinaux) {
    const struct {
        const char* Texte;
        bool Accepte;
        std::vector<uint32_t> Valeurs;
    } cas[] = {
        {"[1..3,7]", true, {1, 2, 3, 7}},
        {"[]", true, {}},
        {"[3..1]", true, {}},
        {"[5]", true, {5}},
        {"[7,2,2]", true, {2, 7}},
        {"0110", true, {1, 2}},
        {"10", true, {0}},
        {"", true, {}},
        {"[", true, {}},
        {"[-1]", false, {}},
        {"[1,,2]", false, {}},
        {"[1..]", false, {}},
        {"[a]", false, {}},
        // A value of 2^32 or more keeps its low 32 bits.
        {"[4294967297]", true, {1}},
        // A range too long to be a setting is refused instead of filling memory.
        {"[0..4294967295]", false, {}},
    };
    for (const auto& c : cas) {
        TypeEnsembleCardinal ensemble;
        ensemble.Add(99u);
        EXPECT_EQ(THttpChaine::StringToEnsembleCardinal(QString::fromLatin1(c.Texte), ensemble), c.Accepte) << c.Texte;
        const auto valeurs = ensemble.Items();
        EXPECT_EQ(std::vector<uint32_t>(valeurs.begin(), valeurs.end()), c.Valeurs) << c.Texte;
    }

    const auto texte = [](std::initializer_list<uint32_t> AValeurs) {
        TypeEnsembleCardinal e;
        for (uint32_t v : AValeurs)
            e.Add(v);
        return THttpChaine::EnsembleCardinalToString(e);
    };
    EXPECT_EQ(texte({1, 2, 3, 7}), QStringLiteral("[1..3,7]"));
    EXPECT_EQ(texte({4, 5}), QStringLiteral("[4..5]"));
    EXPECT_EQ(texte({2}), QStringLiteral("[2]"));
    EXPECT_EQ(texte({}), QStringLiteral("[]"));
    EXPECT_EQ(texte({0, 2, 4, 5, 6, 9}), QStringLiteral("[0,2,4..6,9]"));
}

TEST(HttpChaine, PetitsEnsembles) {
    TypeEnsembleHttp ensemble;
    THttpChaine::StringToTypeEnsemble(QStringLiteral("[1,80..83]"), ensemble);
    EXPECT_TRUE(ensemble.Contient(1));
    EXPECT_TRUE(ensemble.Contient(80));
    EXPECT_FALSE(ensemble.Contient(81));
    EXPECT_FALSE(ensemble.Contient(83));
    // The digit form counts from 0.
    THttpChaine::StringToTypeEnsemble(QStringLiteral("101"), ensemble);
    EXPECT_TRUE(ensemble.Contient(0));
    EXPECT_FALSE(ensemble.Contient(1));
    EXPECT_TRUE(ensemble.Contient(2));
    // A refused list falls back to its characters, counted from 1.
    THttpChaine::StringToTypeEnsemble(QStringLiteral("[1,,]"), ensemble);
    EXPECT_TRUE(ensemble.Contient(2));
    EXPECT_FALSE(ensemble.Contient(1));
    EXPECT_FALSE(ensemble.Contient(0));
}

TEST(HttpChaine, NomsDesTypesEtOngletsParDefaut) {
    const struct {
        TypeHttpVariable Type;
        const char* Nom;
    } cas[] = {{TypeHttpVariable::TypeHttpCategorie, "TypeHttpCategorie"},
               {TypeHttpVariable::TypeHttpColor, "TypeHttpColor"},
               {TypeHttpVariable::TypeHttpEnsembleCardinal, "TypeHttpChampsDeBits"},
               {TypeHttpVariable::TypeHttpEnsemble, "TypeHttpEnsemble"},
               {TypeHttpVariable::TypeHttpHtml, "TypeHttpHtml"},
               {TypeHttpVariable::TypeHttpAlignment_Inutilise, "inchangé"},
               {TypeHttpVariable::TypeHttpIP, "inchangé"},
               {TypeHttpVariable::TypeHttpEnsembleNombre, "inchangé"}};
    for (const auto& c : cas) {
        QString nom = QStringLiteral("inchangé");
        NomTypeHttpVariable(c.Type, nom);
        EXPECT_EQ(nom, QString::fromUtf8(c.Nom));
    }
    EXPECT_EQ(IndiceOngletParDefaut(1), 3);
    EXPECT_EQ(IndiceOngletParDefaut(2), 4);
    EXPECT_EQ(IndiceOngletParDefaut(3), 5);
    EXPECT_EQ(IndiceOngletParDefaut(7), 21);
    EXPECT_EQ(IndiceOngletParDefaut(129), 3);
    EXPECT_EQ(IndiceOngletParDefaut(0), 2);
}

} // namespace
} // namespace httpchaine_test
} // namespace zv
