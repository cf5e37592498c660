// The call descriptions of the service interfaces the model declares: each interface's operation
// count and its first and last operations, in slot order.

#include "foundation/invocation/serviceinvocable.h"
#include "model/courses/servicecours.h"
#include "model/initialisation.h"
#include "model/internships/interfacesstages.h"

#include <gtest/gtest.h>

namespace zv {
namespace interfacesservices_test {

struct TInterfaceAttendue {
    Ref<IInfoServiceInvocable> FInfo;
    const char* FNom;
    int32_t FNombre;
    const char* FPremiere;
    const char* FDerniere;
};

TEST(InterfacesServices, CallDescriptionsFollowTheSlotOrder) {
    InitialiserModele();
    const TInterfaceAttendue attendues[] = {
        {InfoServiceInvocable<IServiceCours>(), "IServiceCours", 64, "Creer", "RemplacerSallesParGroupeDeSalle"},
        {InfoServiceInvocable<IServiceEntreprise>(), "IServiceEntreprise", 29, "Creer", "ModifierFaxResponsable"},
        {InfoServiceInvocable<IServiceMaitreDeStage>(), "IServiceMaitreDeStage", 15, "Creer", "ModifierProprietaireTableau"},
        {InfoServiceInvocable<IServiceStage>(), "IServiceStage", 23, "CreerStage", "ModifierAvantagesEnNatureTableau"},
    };
    for (const TInterfaceAttendue& a : attendues) {
        SCOPED_TRACE(a.FNom);
        // The three methods of IInterface come first.
        ASSERT_EQ(a.FInfo->GetNombreMethodes(), a.FNombre + 3);
        EXPECT_EQ(a.FInfo->GetInfoMethodeDIndice(3)->FNom, QLatin1String(a.FPremiere));
        EXPECT_EQ(a.FInfo->GetInfoMethodeDIndice(a.FNombre + 2)->FNom, QLatin1String(a.FDerniere));
        EXPECT_NE(TrouverServiceInvocable(a.FInfo->GetGuid()), nullptr);
    }
}

TEST(InterfacesServices, CourseServiceOperationsInPlaceOrder) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCours>();
    // A few landmarks of the middle of the slot order (operation n at n + 2).
    EXPECT_EQ(info->GetInfoMethodeDIndice(26)->FNom, QStringLiteral("ModifierPlace"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(47)->FNom, QStringLiteral("SupprimerTableau"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(49)->FNom, QStringLiteral("CompacterTableau"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(56)->FNom, QStringLiteral("CreerRelationCours"));
}

TEST(InterfacesServices, DiagnosticParametersClearedAcceptOnlyOverridableSymptoms) {
    TypeParametresDiagnostic p;
    p.Clear();
    uint32_t masque = 0;
    for (int32_t s = 0; s <= int32_t(TypeSymptome::_DPauses); ++s)
        if (p.FSymptomesAcceptes.Contient(TypeSymptome(s)))
            masque |= 1u << s;
    EXPECT_EQ(masque, 0x3FFF8C0u);
    EXPECT_FALSE(p.TotalementLibres);
    uint32_t acceptes = 0;
    for (int32_t s = 0; s <= int32_t(TypeSymptome::_DPauses); ++s)
        if (p.SymptomesAcceptes().Contient(TypeSymptome(s)))
            acceptes |= 1u << s;
    EXPECT_EQ(acceptes, 0x3FFF8C0u | 0x601u);
}

} // namespace interfacesservices_test
} // namespace zv
