// The renaming of the service columns' former names in a bag of column choices.

#include "preferences/user/colonnesservices.h"

#include "records/properties/proprietes.h"

#include <gtest/gtest.h>

namespace zv {
namespace colonnesservices_test {

TEST(ColonnesServices, LesAnciensNomsPrennentLesNomsCourants) {
    TProprietes sac;
    sac.Ajouter(QStringLiteral("ColCoursRessourcesEnseignant.Largeur"), int32_t(150));
    sac.Ajouter(QStringLiteral("ColCoursRessourcesEnseignant.Visible"), true);
    sac.Ajouter(QStringLiteral("ColCoursRessourcesFamille.Largeur"), int32_t(90));
    sac.Ajouter(QStringLiteral("ColCoursRessourcesEcartApport.Largeur"), int32_t(80));
    sac.Ajouter(QStringLiteral("ColServicesEtat.Largeur"), int32_t(30));
    // Both names present: the current one stays.
    sac.Ajouter(QStringLiteral("ColCoursRessourcesCout.Largeur"), int32_t(1));
    sac.Ajouter(QStringLiteral("ColServicesCout.Largeur"), int32_t(100));
    sac.Ajouter(QStringLiteral("Autre"), int32_t(7));

    ConvertirAnciensNomsColonnesServices(sac);

    EXPECT_EQ(sac.Get(QStringLiteral("ColServicesEnseignant.Largeur"), int32_t(0)), 150);
    EXPECT_TRUE(sac.Get(QStringLiteral("ColServicesEnseignant.Visible"), false));
    EXPECT_EQ(sac.Get(QStringLiteral("ColServicesFamille/GF_Matieres.Largeur"), int32_t(0)), 90);
    EXPECT_EQ(sac.Get(QStringLiteral("ColServicesEcartApport.Largeur"), int32_t(0)), 80);
    EXPECT_EQ(sac.Get(QStringLiteral("ColServicesEtat.Largeur"), int32_t(0)), 30);
    EXPECT_EQ(sac.Get(QStringLiteral("ColServicesCout.Largeur"), int32_t(0)), 100);
    EXPECT_EQ(sac.Get(QStringLiteral("Autre"), int32_t(0)), 7);
    for (const char* ancien : {"ColCoursRessourcesEnseignant", "ColCoursRessourcesFamille", "ColCoursRessourcesCout"})
        EXPECT_FALSE(sac.ProprieteExiste(QString::fromLatin1(ancien))) << ancien;
    EXPECT_EQ(sac.NbProprietes(), 6);
}

} // namespace colonnesservices_test
} // namespace zv
