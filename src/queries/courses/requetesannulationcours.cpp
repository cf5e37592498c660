#include "queries/courses/requetesannulationcours.h"

#include "model/absences/annulationscours.h"

namespace zv {

TRequetesAnnulationCours::TRequetesAnnulationCours(TXiAnnulationCours* AXiAnnulationCours,
                                                   TRequetesParametresTemps* ARequetesParametresTemps,
                                                   TParametresTemps* AParametresTemps, TRequetesSites* ARequetesSites,
                                                   TRequetesEleves* ARequetesEleves,
                                                   TRequetesRessources* ARequetesRessources,
                                                   TXiPonderation* AXiPonderation, TXiSite* AXiSite,
                                                   TXiRessource* AXiRessource,
                                                   TXiRelationLogisticienSalle* AXiRelationLogisticienSalle,
                                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                                   TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                                                   TXiPersonnel* AXiPersonnel)
    : FXiAnnulationCours(AXiAnnulationCours), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresTemps(AParametresTemps), FRequetesSites(ARequetesSites), FRequetesEleves(ARequetesEleves),
      FRequetesRessources(ARequetesRessources), FXiPonderation(AXiPonderation), FXiSite(AXiSite),
      FXiRessource(AXiRessource), FXiRelationLogisticienSalle(AXiRelationLogisticienSalle),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationAnnulationCoursRessource(AXiRelationAnnulationCoursRessource), FXiPersonnel(AXiPersonnel) {}

TypeListeCardinalDomaine TRequetesAnnulationCours::RessourcesEtDomainesDuCoursAnnule(
    uint32_t AAnnulation, const TypeDomaine& ADomaine, const TypeGenresRessource& AGenres) const {
    TypeListeCardinalDomaine resultat;
    for (uint32_t numero : FXiRelationAnnulationCoursRessource->RelationsDeAnnulation(AAnnulation)) {
        const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(numero);
        if (!relation || relation->DomaineRelation.EstDisjoint(ADomaine))
            continue;
        if (!AGenres.Contient(FXiRessource->GenreDeRessource(relation->NumeroRessource)))
            continue;
        resultat.Append(TypeCardinalDomaine::Create(relation->NumeroRessource, relation->DomaineRelation * ADomaine));
    }
    return resultat;
}

TCardinalDynArray TRequetesAnnulationCours::RessourcesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                                    const TypeGenresRessource& AGenres) const {
    TCardinalDynArray ressources;
    for (const TypeCardinalDomaine& paire : RessourcesEtDomainesDuCoursAnnule(AAnnulation, ADomaine, AGenres))
        ressources.append(paire.Numero);
    return ressources;
}

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps,
                                             TRequetesSeance* ARequetesSeance)
    : FXiAbsenceEleve(AXiAbsenceEleve), FParametresTemps(AParametresTemps), FRequetesSeance(ARequetesSeance) {}

} // namespace zv
