// The signature services: images stored as given, the label and image changed apart, and the
// deletions the table refuses.

#include "services/servicesignature.h"

#include "foundation/core/testsupport.h"
#include "model/documents/entetes.h"
#include "model/documents/maquettes.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicesignature_test {
namespace {

class ServiceSignature : public ::testing::Test {
protected:
    ServiceSignature() {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {}));
        FService = CreerService<TServiceSignature>(&FBase.FProxies, nullptr, &FBase.Xi());
    }
    Ref<IServiceSignature> Service() { return FBase.FProxies.GetService<IServiceSignature>(); }
    TXiSignature& Table() { return *FBase.Xi().XiSignature; }
    template <class F>
    static QString Refus(F AAppel) {
        try {
            AAppel();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    Ref<TServiceSignature> FService;
};

} // namespace

TEST_F(ServiceSignature, ImageEtLibelle) {
    uint32_t sans = 0;
    Service()->Creer(QStringLiteral("Directeur"), {}, sans);
    EXPECT_TRUE(Table().ArticleExistant(sans).Logo.empty());
    uint32_t avec = 0;
    Service()->Creer(QStringLiteral(" Doyen "), {1, 2, 3}, avec);
    EXPECT_EQ(Table().ArticleExistant(avec).Libelle, QStringLiteral(" Doyen ")); // as given
    Service()->ModifierLogo(avec, {9});
    EXPECT_EQ(Table().ArticleExistant(avec).Logo, (std::vector<uint8_t>{9}));
    EXPECT_EQ(Table().ArticleExistant(avec).Libelle, QStringLiteral(" Doyen "));
    Service()->ModifierLibelle(avec, QStringLiteral("Doyenne"));
    EXPECT_EQ(Table().ArticleExistant(avec).Logo, (std::vector<uint8_t>{9}));
}

TEST_F(ServiceSignature, SuppressionsRefusees) {
    EXPECT_EQ(Refus([&] { Service()->Supprimer(999); }), QStringLiteral("Article inexistant"));
    uint32_t signature = 0;
    Service()->Creer(QStringLiteral("Directeur"), {1}, signature);
    TypeEnteteCP entete;
    FBase.Xi().XiEntete->InitialiserArticle(entete);
    entete.Libelle = QStringLiteral("En-tête");
    const uint32_t numeroEntete = FBase.Xi().XiEntete->Ajouter(entete);
    TypeMaquetteBulletin maquette;
    FBase.Xi().XiMaquetteBulletin->InitialiserArticle(maquette);
    maquette.Libelle = QStringLiteral("Bulletin");
    maquette.NumeroEntete = numeroEntete;
    maquette.NumeroSignature = signature;
    const uint32_t numeroMaquette = FBase.Xi().XiMaquetteBulletin->Ajouter(maquette);
    EXPECT_FALSE(Refus([&] { Service()->Supprimer(signature); }).isEmpty());
    EXPECT_TRUE(Table().Existe(signature));
    maquette = FBase.Xi().XiMaquetteBulletin->ArticleExistant(numeroMaquette);
    maquette.NumeroSignature = 0;
    FBase.Xi().XiMaquetteBulletin->ModifierArticle(numeroMaquette, maquette);
    Service()->_Supprimer(signature);
    EXPECT_FALSE(Table().Existe(signature));
}

TEST_F(ServiceSignature, UneConsultationNeChangeRien) {
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    uint32_t numero = 0;
    EXPECT_EQ(Refus([&] { Service()->Creer(QStringLiteral("X"), {}, numero); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Table().NbArticles(), 0);
}

} // namespace servicesignature_test
} // namespace zv
