// The internet-publication settings service: what each change writes, what it leaves alone, and
// the administrators it is reserved to.

#include "services/servicepublicationsurinternet.h"

#include "foundation/core/testsupport.h"
#include "model/publication/publicationsurinternet.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicepublicationsurinternet_test {
namespace {

class ServicePublicationSurInternet : public ::testing::Test {
protected:
    ServicePublicationSurInternet() {
        FAdministration = FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {});
        FUtilisateurs.Connecter(FAdministration);
        FService = CreerService<TServicePublicationSurInternet>(&FBase.FProxies, nullptr, &FBase.Xi());
        Service()->Creer(0, QStringLiteral("Essais"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, FCategorie, false, false);
        Service()->Creer(Table().IdentDepuisNumero(FCategorie), QStringLiteral("Couleur"), 0, QStringLiteral("rouge"),
                         TypeHttpVariable::TypeHttpString, FVariable, true, false);
    }
    Ref<IServicePublicationSurInternet> Service() { return FBase.FProxies.GetService<IServicePublicationSurInternet>(); }
    TXiPublicationSurInternet& Table() { return *FBase.Xi().XiPublicationSurInternet; }
    const TypePublicationSurInternet& Variable() { return Table().ArticleExistant(FVariable); }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FAdministration = 0;
    Ref<TServicePublicationSurInternet> FService;
    uint32_t FCategorie = 0;
    uint32_t FVariable = 0;
};

} // namespace

TEST_F(ServicePublicationSurInternet, CreationAvecSaValeurPourDefaut) {
    ASSERT_TRUE(Table().Existe(FVariable));
    EXPECT_EQ(Variable().IdentPere, Table().IdentDepuisNumero(FCategorie));
    EXPECT_EQ(Variable().Nom, QStringLiteral("Couleur"));
    EXPECT_EQ(Variable().TypeVariable, TypeHttpVariable::TypeHttpString);
    EXPECT_EQ(Variable().Valeur, QStringLiteral("rouge"));
    EXPECT_EQ(Variable().ValeurParDefaut, QStringLiteral("rouge"));
    EXPECT_TRUE(Variable().Publie);
    EXPECT_FALSE(Variable().Modifie);
}

TEST_F(ServicePublicationSurInternet, ModifierValeur) {
    // The stored value and flag: nothing changes.
    Service()->ModifierValeur(FVariable, QStringLiteral("rouge"), false);
    EXPECT_EQ(Variable().Valeur, QStringLiteral("rouge"));
    EXPECT_FALSE(Variable().Modifie);
    // Changed by the user: the default stays.
    Service()->ModifierValeur(FVariable, QStringLiteral("bleu"), true);
    EXPECT_EQ(Variable().Valeur, QStringLiteral("bleu"));
    EXPECT_EQ(Variable().ValeurParDefaut, QStringLiteral("rouge"));
    EXPECT_TRUE(Variable().Modifie);
    // The same value with the flag cleared: written, the default follows the value.
    Service()->ModifierValeur(FVariable, QStringLiteral("bleu"), false);
    EXPECT_EQ(Variable().ValeurParDefaut, QStringLiteral("bleu"));
    EXPECT_FALSE(Variable().Modifie);
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierValeur(9999, QStringLiteral("x"), false); }),
              QStringLiteral("Article inexistant"));
}

TEST_F(ServicePublicationSurInternet, ModifierPublieEtIndice) {
    // The stored publication flag: Modifie stays as it was.
    Service()->ModifierPublie(FVariable, true, true);
    EXPECT_FALSE(Variable().Modifie);
    Service()->ModifierPublie(FVariable, false, true);
    EXPECT_FALSE(Variable().Publie);
    EXPECT_TRUE(Variable().Modifie);

    FService->ModifierIndice(FVariable, 0);
    FService->ModifierIndice(FVariable, 3);
    EXPECT_EQ(Variable().Indice, 3u);
}

TEST_F(ServicePublicationSurInternet, Supprimer) {
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(9999); }), QStringLiteral("Article inexistant"));
    Service()->Supprimer(FVariable);
    EXPECT_FALSE(Table().Existe(FVariable));
}

// Publication settings are reserved to the administrators of the data server, except for the
// program's own work.
TEST_F(ServicePublicationSurInternet, ReserveAuxAdministrateurs) {
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
    const QString refus = QStringLiteral("Droits insuffisants");
    uint32_t cree = 0;
    const int32_t avant = Table().NbArticles();
    EXPECT_EQ(test::MessageDe([&] {
                  Service()->Creer(0, QStringLiteral("Autre"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, cree, false, false);
              }),
              refus);
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierValeur(FVariable, QStringLiteral("vert"), true); }), refus);
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierPublie(FVariable, false, true); }), refus);
    EXPECT_EQ(test::MessageDe([&] { FService->ModifierIndice(FVariable, 4); }), refus);
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(FVariable); }), refus);
    // Refused before the record is read: a missing one is refused the same way.
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(9999); }), refus);
    EXPECT_EQ(Table().NbArticles(), avant);
    EXPECT_EQ(Variable().Valeur, QStringLiteral("rouge"));

    FUtilisateurs.Connecter(FAdministration, TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierValeur(FVariable, QStringLiteral("vert"), true); }), refus);

    TPorteeInterneBaseZV interne(FBase.Xi());
    Service()->ModifierValeur(FVariable, QStringLiteral("vert"), true);
    EXPECT_EQ(Variable().Valeur, QStringLiteral("vert"));
}

} // namespace servicepublicationsurinternet_test
} // namespace zv
