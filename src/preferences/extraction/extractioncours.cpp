#include "preferences/extraction/extractioncours.h"

#include "model/courses/cours.h"
#include "queries/courses/requetescours.h"

namespace zv {

TExtractionCours::TExtractionCours(TXiCours* AXiCours, TRequetesCours* ARequetesCours)
    : TExtractionElements(AXiCours, TSansRemplir{}), FXiCours(AXiCours), FRequetesCours(ARequetesCours) {
    ExtraireTousLesElements(true);
}

bool TExtractionCours::AucunCoursFilsExtrait(uint32_t ACoursPere) const {
    for (uint32_t fils : FRequetesCours->CoursFils(ACoursPere))
        if (LElementNumeroEstExtrait(fils))
            return false;
    return true;
}

void TExtractionCours::ModifierExtraitElement(uint32_t ANumero, bool AExtrait) {
    if (!FXiCours->Existe(ANumero))
        return;
    if (FXiCours->EstCoursFils(ANumero)) {
        TExtractionElements::ModifierExtraitElement(ANumero, AExtrait);
        const uint32_t pere = FRequetesCours->CoursPere(ANumero);
        if (pere == ANumero)
            return;
        if (AExtrait) {
            if (!LElementNumeroEstExtrait(pere))
                TExtractionElements::ModifierExtraitElement(pere, true);
        } else if (LElementNumeroEstExtrait(pere) && AucunCoursFilsExtrait(pere)) {
            TExtractionElements::ModifierExtraitElement(pere, false);
        }
        return;
    }
    TExtractionElements::ModifierExtraitElement(ANumero, AExtrait);
    if (FXiCours->EstCoursPere(ANumero))
        for (uint32_t fils : FRequetesCours->CoursFils(ANumero))
            TExtractionElements::ModifierExtraitElement(fils, AExtrait);
}

} // namespace zv
