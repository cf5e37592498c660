#include "placement/contraintes/superposition.h"

#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"

namespace zv {

void TContrainteSuperposition::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const TypeGrille plage =
        FContexte->GrilleEval().PlageTouchee(ACousinage.CoordCousin, ACousinage.DureeCousin, FContexte->DureeEvaluee());
    TypeParcoursGrille parcours(plage);
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        FContexte->AjouterGenantDirect(place, NumeroCousinage(ACousinage), ACousinage.DomaineCousinageMemeJour);
        AjouterGenantSurDomaine(place, ACousinage, ACousinage.GetDomaineCousinage(place.Jour));
    }
}

void TContrainteSuperposition::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    if (!FContexte->GenantsDirects() || ADiag.DomaineDiag().EstVide())
        return;
    PourChaqueGenant(ACoord, [&](const TCousinage& ACousinage, const TypeDomaine& AEnregistre) {
        if (AEnregistre.EstDisjoint(ADiag.DomaineDiag()) || ACousinage.DomaineCousinageMemeJour.EstVide())
            return;
        const TypeSymptomes symptomes = SymptomesCousin(ACousinage);
        for (int s = 0; s <= int(TypeSymptome::_DPauses); ++s)
            if (symptomes.Contient(TypeSymptome(s)))
                ADiag.AjouterCousinageMemeJour(TypeSymptome(s), ACousinage);
    });
}

TypeSymptomes TContrainteSuperpositionCours::SymptomesCousin(const TCousinage& ACousinage) const {
    const auto& cousinage = static_cast<const TCousinageZV&>(ACousinage);
    TypeSymptomes symptomes;
    switch (cousinage.FContenuCours.Etat) {
    case TypeEtatCours::Impose: symptomes.Inclure(TypeSymptome::_DOccupeVerrouille); break;
    case TypeEtatCours::TjsPose: symptomes.Inclure(TypeSymptome::_DOccupeVerrouilleSouple); break;
    default: symptomes.Inclure(TypeSymptome::_DOccupe); break;
    }
    if (cousinage.FCousinProtege)
        symptomes.Inclure(TypeSymptome::_DOccupeProtege);
    return symptomes;
}

void TMetaContrainteSuperposition::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    for (TRessourceEvaluee* ressource : AContexte.RessourcesEvaluees())
        if (ressource->GetCategorie() == 0)
            AjouterContrainte(std::make_unique<TContrainteSuperpositionCours>(AContexte, ressource), AListe);
}

} // namespace zv
