// The defaults of a new resource from the base's own status and layout tables, and what the
// resource table reads of a resource's layout and memo.

#include "model/resources/defautsressource.h"

#include "model/documents/testsupportdocuments.h"

#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"
#include "storage/units/netxi.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace defautsressource_test {
namespace {

TEST(DefautsRessource, UnNouveauProfesseurPrendLeStatutParDefaut) {
    std::unique_ptr<TXiStatutProfesseur> statuts(CreerObjet<TXiStatutProfesseur>());
    statuts->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(statuts.get()).get());
    TypeStatutProfesseur statut;
    statuts->InitialiserArticle(statut);
    statut.Nom = QStringLiteral("PRAG");
    statut.Quotite = 86100;
    statut.T1 = 50400;
    statut.T3 = 11070;
    statut.MaxT1ParSemaine = 900;
    statut.Defaut = true;
    const uint32_t prag = statuts->Ajouter(statut);
    TDefautsRessourceTables defauts(statuts.get(), nullptr, nullptr);
    TTablesRessource tables;
    tables.Defauts = &defauts;
    std::unique_ptr<TXiRessource> ressources(CreerObjet<TXiRessource>(tables));
    TypeRessource prof;
    ressources->InitialiserRessourceDeGenre(prof, TypeGenreRessource::Professeur);
    EXPECT_EQ(prof.NumeroStatut, prag);
    EXPECT_EQ(prof.QuotiteT1, 50400);
    EXPECT_EQ(prof.QuotiteT2, statuts->T2DeT1(prag, 50400));
    EXPECT_EQ(prof.QuotiteT1MaxHebdo, 900);
    EXPECT_EQ(defauts.StatutDeCoefficient(0), 0u);
    EXPECT_EQ(defauts.CalendrierParDefaut(), 0u);
}

// A promotion takes the default layouts; its correction follows its report-card layout.
TEST(DefautsRessource, UnePromotionPrendLesMaquettesParDefaut) {
    test::TBaseDocumentsEssai documents;
    TXiMaquetteBulletin* bulletins = documents.Xi().XiMaquetteBulletin;
    TXiMaquetteReleve* releves = documents.Xi().XiMaquetteReleve;
    ASSERT_NE(bulletins->MaquetteParDefaut(), 0u);
    ASSERT_NE(releves->MaquetteParDefaut(), 0u);
    TDefautsRessourceTables defauts(nullptr, nullptr, nullptr, bulletins, releves);
    EXPECT_EQ(TDefautsRessourceTables(nullptr, nullptr, nullptr).MaquetteBulletinParDefaut(), 0u);

    TTablesRessource tables;
    tables.Defauts = &defauts;
    tables.XiMaquetteBulletin = bulletins;
    tables.XiMaquetteReleve = releves;
    std::unique_ptr<TXiRessource> ressources(CreerObjet<TXiRessource>(tables));
    ressources->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(ressources.get()).get());
    TypeRessource promotion;
    ressources->InitialiserRessourceDeGenre(promotion, TypeGenreRessource::Classe);
    EXPECT_EQ(promotion.NumeroMaquetteBulletin, bulletins->MaquetteParDefaut());
    EXPECT_EQ(promotion.NumeroMaquetteReleve, releves->MaquetteParDefaut());
    promotion.Nom = QStringLiteral("L1");
    const uint32_t l1 = ressources->Ajouter(promotion);
    EXPECT_FALSE(ressources->CorrectionAutoriseeDeRessource(l1));

    TypeMaquetteBulletin corrigee;
    bulletins->InitialiserArticle(corrigee);
    corrigee.Libelle = QStringLiteral("Corrigée");
    corrigee.OptionsAffichageServiceEtMoyenne = {TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AutoriserCorrection};
    promotion.Nom = QStringLiteral("L2");
    promotion.NumeroMaquetteBulletin = bulletins->Ajouter(corrigee);
    const uint32_t l2 = ressources->Ajouter(promotion);
    EXPECT_TRUE(ressources->CorrectionAutoriseeDeRessource(l2));
    EXPECT_FALSE(ressources->CorrectionAutoriseeDeRessource(9999));
}

TEST(DefautsRessource, ExtraitMemoDeRessource) {
    TTablesRessource tables;
    std::unique_ptr<TXiRessource> ressources(CreerObjet<TXiRessource>(tables));
    ressources->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(ressources.get()).get());
    TypeRessource salle;
    ressources->InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("A1");
    salle.Memo = QStringLiteral("Vidéo\r\nTableau");
    const uint32_t a1 = ressources->Ajouter(salle);
    bool tronque = false;
    EXPECT_EQ(ressources->ExtraitMemoDeRessource(a1, 2, tronque), QStringLiteral("Vidéo"));
    EXPECT_TRUE(tronque);
    EXPECT_EQ(ressources->ExtraitMemoDeRessource(a1, 1, tronque, 0, QStringLiteral(" / ")),
              QStringLiteral("Vidéo / Tableau"));
    EXPECT_EQ(ressources->ExtraitMemoDeRessource(a1, 3, tronque, 1), QStringLiteral("Tableau"));
    tronque = true;
    EXPECT_EQ(ressources->ExtraitMemoDeRessource(9999, 2, tronque), QString());
    EXPECT_FALSE(tronque);
}

} // namespace
} // namespace defautsressource_test
} // namespace zv
