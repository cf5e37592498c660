#include "placement/evaluation/contrainte.h"

#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"
#include "placement/diagnostic/valeurplace.h"
#include "placement/evaluation/evaluation.h"

namespace zv {

// ---- TContrainte

TContrainte::~TContrainte() = default;

void TContrainte::CalculerValeur(const TypeCoordGrille&, TValeurPlace&) {}

std::unique_ptr<TEvaluateurDomaine> TContrainte::GetEvaluateurDomaine() {
    return nullptr;
}

// ---- TContrainteCousins

TContrainteCousins::TContrainteCousins(TContexteEval& AContexte, bool AContrainteMemeJour, TRessourceEvaluee* ARessource)
    : TContrainteRessource(AContexte, ARessource), FContrainteMemeJour(AContrainteMemeJour) {}

TContrainteCousins::~TContrainteCousins() = default;

void TContrainteCousins::ApresCreation() {
    FAvecSurDiagnostic = AvecSurDiagnostic();
    if (FRessource)
        FRessource->AjouterDependancesCousinages(DependancesGerees());
}

bool TContrainteCousins::Appliquer() {
    using D = TypeDependanceCousinage;
    FGenantsParPlace = std::make_unique<TInfosParPlace>(FContexte->GrilleMaster());
    FCousinagesReferences.clear();
    FRangs.clear();
    Initialiser();
    const TypeDependancesCousinages gerees = DependancesGerees();
    for (int d = 0; d < cNombreDependancesCousinage && FRessource; ++d) {
        const auto dependance = D(d);
        if (!gerees.Contient(dependance))
            continue;
        for (TCousinage* cousinage : FRessource->GetCousinages(dependance)) {
            if (!AccepterCousinage(*cousinage, dependance))
                continue;
            switch (dependance) {
            case D::cFixe: ContribuerCousinageFixe(*cousinage); break;
            case D::cSynchrone:
            case D::cSynchroneSelf: ContribuerCousinageSynchrone(*cousinage); break;
            case D::cHorsDomaine: ContribuerCousinageHorsDomaine(*cousinage, false); break;
            case D::cHorsDomaineSelf: ContribuerCousinageHorsDomaine(*cousinage, true); break;
            case D::cNonPlace: ContribuerCousinageNonPlace(*cousinage); break;
            }
        }
    }
    return Finaliser();
}

bool TContrainteCousins::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
    using D = TypeDependanceCousinage;
    if (ADependance == D::cHorsDomaine || ADependance == D::cHorsDomaineSelf)
        return true;
    const TypeDomaine& evalue = FContexte->DomaineEvalue();
    if (FContrainteMemeJour && ADependance != D::cSynchrone && ADependance != D::cSynchroneSelf)
        return !ACousinage.DomaineCousinageMemeJour.EstDisjoint(evalue) && CousinDansGrilleEval(ACousinage);
    return !ACousinage.DomaineCousinageTousJours.EstDisjoint(evalue);
}

uint32_t TContrainteCousins::NumeroCousinage(const TCousinage& ACousinage) const noexcept {
    return ACousinage.NumeroCousin(FContexte->CoursEvalue());
}

TypeDomaine TContrainteCousins::DomaineGenantDirect(const TypeCoordGrille& ACoord, const TCousinage& ACousinage) const {
    const TDomaineParIdParPlace* directs = FContexte->GenantsDirects();
    if (FAvecSurDiagnostic || !directs)
        return {};
    return directs->GetDomaine(ACoord, int32_t(NumeroCousinage(ACousinage)));
}

int32_t TContrainteCousins::ReferenceDe(TCousinage& ACousinage) {
    const auto [it, nouveau] = FRangs.try_emplace(&ACousinage, int32_t(FCousinagesReferences.size()));
    if (nouveau)
        FCousinagesReferences.push_back(&ACousinage);
    return it->second;
}

TypeDomaine TContrainteCousins::AjouterGenantCousin(const TypeCoordGrille& ACoord, TCousinage& ACousinage) {
    const TypeDomaine domaine = ACousinage.GetDomaineCousinage(ACoord.Jour) - DomaineGenantDirect(ACoord, ACousinage);
    AjouterGenantSurDomaine(ACoord, ACousinage, domaine);
    return domaine;
}

void TContrainteCousins::AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage& ACousinage,
                                                 const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide() || !FGenantsParPlace || !FGenantsParPlace->Grille().Contient(ACoord))
        return;
    FGenantsParPlace->AjouterReferenceSurDomaine(ACoord, ReferenceDe(ACousinage), ADomaine);
}

bool TContrainteCousins::CousinDansGrilleEval(const TCousinage& ACousinage) const noexcept {
    return FContexte->GrilleEval().ContientJour(ACousinage.CoordCousin.Jour);
}

TypeNumerosEtDomaines TContrainteCousins::GenantsALaPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                          bool AMemeJour) const {
    TypeNumerosEtDomaines liste;
    PourChaqueGenant(ACoord, [&](const TCousinage& ACousinage, const TypeDomaine& AEnregistre) {
        if (AEnregistre.EstDisjoint(ADomaine))
            return;
        const TypeDomaine domaine =
            (AMemeJour ? ACousinage.DomaineCousinageMemeJour : ACousinage.DomaineCousinageTousJours) * ADomaine;
        if (!domaine.EstVide())
            liste.push_back({NumeroCousinage(ACousinage), domaine, 0});
    });
    return liste;
}

// ---- TMetaContrainte

void TMetaContrainte::AjouterContrainte(std::unique_ptr<TContrainte> AContrainte, TypeListeContraintes& AListe) {
    if (!AContrainte)
        return;
    AContrainte->ApresCreation();
    if (AListe.FItems.size() == AListe.FItems.capacity())
        AListe.FItems.reserve(AListe.FItems.size() + 10);
    AListe.FItems.push_back(std::move(AContrainte));
}

} // namespace zv
