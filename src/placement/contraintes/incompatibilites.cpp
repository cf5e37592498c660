#include "placement/contraintes/incompatibilites.h"

#include "model/base/basexizv.h"
#include "model/subjects/matieres.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"

#include <algorithm>

namespace zv {

// ---- Incompatible subjects

TypeEnsembleCardinal TMetaContrainteIncompatibiliteMatiere::MatieresConcernees(TContexteEval& AContexte,
                                                                              uint32_t AMatiere) const {
    TypeEnsembleCardinal matieres;
    const TBaseXiZV& base = static_cast<TContexteEvalCours&>(AContexte).BaseXi();
    if (base.XiRelationMatieres)
        for (uint32_t matiere : base.XiRelationMatieres->MatieresIncompatibles(AMatiere))
            matieres.Add(matiere);
    return matieres;
}

std::unique_ptr<TContrainte> TMetaContrainteIncompatibiliteMatiere::CreerContrainte(
    TContexteEval& AContexte, TRessourceEvaluee* ARessource, const TypeEnsembleCardinal& AMatieres) const {
    return std::make_unique<TContrainteIncompatibiliteMatiere>(AContexte, ARessource, AMatieres);
}

// ---- Room-group peaks

TContraintePicOccupation::TContraintePicOccupation(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, true, ARessource), FCumulsAux(TCumuls::CreateSansDetails(2, ARessource)) {
    FAvecSurDiagnostic = true;
    FOccupationSynchrone = FCumulsAux->GetOrCreateCumul(0);
}

TContraintePicOccupation::~TContraintePicOccupation() = default;

void TContraintePicOccupation::ContribuerCousinageSynchrone(TCousinage& ACousinage) {
    FOccupationSynchrone->Incrementer(ACousinage.RessourceCousine, ACousinage.DomaineCousinageMemeJour, 1);
}

void TContraintePicOccupation::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const TypeGrille& master = FContexte->GrilleMaster();
    TypeParcoursGrille parcours(master.PlageTouchee(ACousinage.CoordCousin, ACousinage.DureeCousin, 1));
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        if (!FOccupation)
            FOccupation = std::make_unique<TCumulParPlace>(master, FRessource);
        FOccupation->IncrementerCumul(place, ACousinage, 1, ACousinage.DomaineCousinageMemeJour);
        AjouterGenantSurDomaine(place, ACousinage, ACousinage.GetDomaineCousinage(place.Jour));
    }
}

void TContraintePicOccupation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
    const auto* groupe = static_cast<const TRessourceEvalueeZV*>(FRessource);
    const int32_t R = groupe->FContenu.NombreSalles;
    const TypeDomaine& diag = ADiag.DomaineDiag();
    if (diag.EstVide())
        return;
    struct {
        bool Present = false;
        TypeDomaine Domaine;
        TypeNumerosEtDomaines Genants;
    } enAttente;
    const auto emettre = [&] {
        if (!enAttente.Present)
            return;
        for (TRessourceEvalueeZV* salle : groupe->SallesReportGroupe()) {
            const TypeDomaine domaine =
                enAttente.Domaine *
                contexte.GetDomaineRessource(salle->FDomainePresence - salle->FDomainePresenceParEcho);
            if (domaine.EstVide())
                continue;
            TypeElementDiagnostic element;
            element.InitPourRessource(TypeSymptome::_DGroupeSature, salle, domaine);
            const int32_t position = ADiag.Ajouter(element);
            for (const TypeNumeroEtDomaine& genant : enAttente.Genants)
                if (const TypeDomaine d = genant.Domaine * domaine; !d.EstVide())
                    ADiag.AjouterGenant(position, genant.Numero, d, 1);
        }
        enAttente = {};
    };
    TCumul& travail = *FCumulsAux->GetOrCreateCumul(1);
    const int32_t dernier = FContexte->GrilleMaster().FCoordFin.Horaire;
    for (int32_t k = 0; k < FContexte->DureeEvaluee() && ACoord.Horaire + k <= dernier; ++k) {
        const TypeCoordGrille place{ACoord.Jour, ACoord.Horaire + k};
        travail.SetCumul(*FOccupationSynchrone);
        if (const TCumul* fixes = FOccupation ? FOccupation->GetCumul(place) : nullptr)
            travail.Cumuler(nullptr, fixes->CumulParSemaine, diag);
        if (travail.CumulMax <= R) {
            emettre();
            continue;
        }
        const TypeDomaine W = travail.DomaineDepassantSeuil(R, diag);
        if (!enAttente.Present || W != enAttente.Domaine) {
            emettre();
            enAttente.Present = true;
            enAttente.Domaine = W;
        }
        // A course holding several of the slots is named once.
        for (const TypeNumeroEtDomaine& genant : GenantsALaPlace(place, W, true)) {
            auto it = std::find_if(enAttente.Genants.begin(), enAttente.Genants.end(),
                                   [&](const TypeNumeroEtDomaine& G) { return G.Numero == genant.Numero; });
            if (it == enAttente.Genants.end())
                enAttente.Genants.push_back(genant);
            else
                it->Domaine.AjouterDomaine(genant.Domaine);
        }
    }
    emettre();
}

void TMetaContraintePicOccupation::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV())
        if (ressource->GetCategorie() != 0 && ressource->EstGroupeSalles())
            AjouterContrainte(std::make_unique<TContraintePicOccupation>(AContexte, ressource), AListe);
}

} // namespace zv
