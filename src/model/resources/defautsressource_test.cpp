// The defaults of a new teacher from the base's own status table.

#include "model/resources/defautsressource.h"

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

} // namespace
} // namespace defautsressource_test
} // namespace zv
