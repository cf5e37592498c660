// The e-mail template services: typed creation, the full change that makes a template this
// application's only, one field at a time, deletion, and who may change them.

#include "services/servicemailtype.h"

#include "foundation/core/testsupport.h"
#include "model/messages/modelesmessages.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicemailtype_test {
namespace {

class ServiceMailType : public ::testing::Test {
protected:
    ServiceMailType() {
        FModification = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {});
        FUtilisateurs.Connecter(FModification);
        FService = CreerService<TServiceMailType>(&FBase.FProxies, nullptr, &FBase.Xi());
    }
    Ref<IServiceMailType> Service() { return FBase.FProxies.GetService<IServiceMailType>(); }
    TXiMailType& Table() { return *FBase.Xi().XiMailType; }
    uint32_t Creer(const QString& ALibelle) {
        uint32_t numero = 0;
        EXPECT_EQ(Service()->Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_Annulation,
                                   ALibelle, QStringLiteral("Cours annulé"), QStringLiteral("Bonjour"),
                                   {TypeOptionVisibiliteMessage::OVM_Client}, numero),
                  nullptr);
        return numero;
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FModification = 0;
    Ref<TServiceMailType> FService;
};

} // namespace

TEST_F(ServiceMailType, CreationEtChamps) {
    const uint32_t n = Creer(QStringLiteral("Annulation"));
    const TypeMailTypeCP& mail = Table().ArticleExistant(n);
    EXPECT_EQ(mail._Categorie, OrdinalCategorieModeleMail(TypeCategorieModeleMail::CMM_Annulation));
    EXPECT_EQ(mail.Objet, QStringLiteral("Cours annulé"));
    EXPECT_EQ(mail.ProduitsUtilisateurs, (TypeProduitsMessage{TypeProduitMaravel::PMV_ZV}));
    EXPECT_EQ(mail._OptionsVisibilite, EnsembleEnCardinal({TypeOptionVisibiliteMessage::OVM_Client}));

    EXPECT_EQ(Service()->ModifierTexte(n, QString()), nullptr);
    EXPECT_TRUE(Table().ArticleExistant(n).Texte.isEmpty());
    EXPECT_EQ(Service()->ModifierObjet(n, QStringLiteral("Report")), nullptr);
    EXPECT_EQ(Service()->ModifierLibelle(n, QStringLiteral("Report")), nullptr);
    EXPECT_EQ(Table().ArticleExistant(n).Objet, QStringLiteral("Report"));
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierObjet(999, QStringLiteral("X")); }),
              QStringLiteral("Article inexistant"));
}

// A template another application made becomes this one's only when changed whole.
TEST_F(ServiceMailType, ModifierRendLeModeleACetteApplication) {
    const uint32_t n = Creer(QStringLiteral("Fiche"));
    TypeMailTypeCP autre = Table().ArticleExistant(n);
    autre.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_VORNIK, TypeProduitMaravel::PMV_ZV};
    Table().ModifierArticle(n, autre);
    EXPECT_EQ(Service()->Modifier(n, TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_FicheCours,
                                  QStringLiteral("Fiche"), QStringLiteral("Votre cours"), QStringLiteral("Texte"), {}),
              nullptr);
    const TypeMailTypeCP& mail = Table().ArticleExistant(n);
    EXPECT_EQ(mail.ProduitsUtilisateurs, (TypeProduitsMessage{TypeProduitMaravel::PMV_ZV}));
    EXPECT_EQ(mail._Categorie, OrdinalCategorieModeleMail(TypeCategorieModeleMail::CMM_FicheCours));
    EXPECT_EQ(mail._OptionsVisibilite, 0u);
}

TEST_F(ServiceMailType, SuppressionEtDroits) {
    const uint32_t n = Creer(QStringLiteral("Divers"));
    FUtilisateurs.Connecter(FModification, TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(n); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierTexte(n, QStringLiteral("X")); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Table().ArticleExistant(n).Texte, QStringLiteral("Bonjour"));
    FUtilisateurs.Connecter(FModification);
    EXPECT_EQ(Service()->Supprimer(n), nullptr);
    EXPECT_FALSE(Table().Existe(n));
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(n); }), QStringLiteral("Article inexistant"));
}

} // namespace servicemailtype_test
} // namespace zv
