// The partition service's call description: its operations in slot order, declared invocable.

#include "model/links/servicepartition.h"

#include "model/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicepartition_test {

TEST(ServicePartition, DescriptionDAppelDansLOrdreDesEmplacements) {
    InitialiserModele();
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePartition>();
    const char* const attendues[] = {"Creer",      "CreerPourTableauClasse", "DupliquerDeLaPromotion", "ModifierNom",
                                     "ModifierNomTableau", "Supprimer",       "SupprimerTableau"};
    // The three methods of IInterface come first.
    ASSERT_EQ(info->GetNombreMethodes(), 3 + int32_t(std::size(attendues)));
    for (int32_t i = 0; i < int32_t(std::size(attendues)); ++i)
        EXPECT_EQ(info->GetInfoMethodeDIndice(3 + i)->FNom, QLatin1String(attendues[i]));
    EXPECT_NE(TrouverServiceInvocable(info->GetGuid()), nullptr);
}

} // namespace servicepartition_test
} // namespace zv
