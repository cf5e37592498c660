#include "placement/contraintes/superposertd.h"

#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/links/partitions.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/valeurplace.h"

namespace zv {

TContrainteSuperposerTD::TContrainteSuperposerTD(TContexteEval& AContexte, TRessourceEvalueeZV* ARessource)
    : TContrainte(AContexte), FRessource(ARessource),
      FNumeroRelation(ARessource->FRelationsAssociees.empty() ? 0 : ARessource->FRelationsAssociees.front()) {}

TContrainteSuperposerTD::~TContrainteSuperposerTD() = default;

bool TContrainteSuperposerTD::Appliquer() {
    auto& contexte = static_cast<TContexteEvalCours&>(*FContexte);
    TBaseXiZV& base = contexte.BaseXi();
    const TypeGrille& grille = contexte.GrilleEval();
    const TypeDomaine& evalue = contexte.DomaineEvalue();
    FCumulCousinsAttracteurs = std::make_unique<TIntegerParSemaineParPlace>(grille);
    const uint32_t partition = base.XiRelationRessourcePartition->PartitionDeRessource(FRessource->FNumero);
    if (partition == 0)
        return false;
    bool attire = false;
    for (uint32_t td : base.XiRelationRessourcePartition->RessourcesDePartition(partition)) {
        if (td == FRessource->FNumero)
            continue;
        for (uint32_t numeroRelation : base.XiRelationCours->RelationsDeRessourceSurDomaine(td, evalue)) {
            if (numeroRelation == FNumeroRelation)
                continue;
            const TypeRelationCours* relation = base.XiRelationCours->Donnees(numeroRelation);
            if (!relation || relation->NumeroCours == contexte.CoursEvalue())
                continue;
            const TypeCours* cours = base.XiCours->Donnees(relation->NumeroCours);
            if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || cours->Duree != contexte.DureeEvaluee())
                continue;
            const TypeDomaine D = relation->DomaineRelation * FRessource->FDomainePresence * evalue;
            TypeDomaine nonPlace;
            for (const TypeNumeroEtDomaine& placement : contexte.MasterZV().GetPlacements(relation->NumeroCours, D, nonPlace)) {
                attire = true;
                const TypeCoordGrille coord = contexte.MasterZV().PlaceEnCoord(placement.Numero);
                if (grille.Contient(coord))
                    FCumulCousinsAttracteurs->Add(coord, placement.Domaine, 1);
            }
        }
    }
    return attire;
}

void TContrainteSuperposerTD::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) {
    if (!FCumulCousinsAttracteurs)
        return;
    static_cast<TValeurPlaceCours&>(AValeur).AjouterValeurs(FCumulCousinsAttracteurs->GetVals(ACoord).FValeurs,
                                                            TypeGenreValPlace::GVP_NbTDMemeDuree,
                                                            FContexte->DomaineEvalue());
}

void TMetaContrainteSuperposerTD::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    if (!AContexte.ContexteMaster() || !AContexte.ContexteMaster()->EvaluerValeursPlaces())
        return;
    for (TRessourceEvaluee* ressource : AContexte.RessourcesEvaluees()) {
        auto* zv = static_cast<TRessourceEvalueeZV*>(ressource);
        if (zv->FContenu.Genre == TypeGenreRessource::TD)
            AjouterContrainte(std::make_unique<TContrainteSuperposerTD>(AContexte, zv), AListe);
    }
}

} // namespace zv
