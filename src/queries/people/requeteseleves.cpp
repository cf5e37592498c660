#include "queries/people/requeteseleves.h"

namespace zv {

TRequetesEleves::TRequetesEleves(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                 TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                                 TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                 TXiPartition* AXiPartition, TXiAuthentifiant* AXiAuthentifiant,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRessource* AXiRessource)
    : FXiEleve(AXiEleve), FParametresTemps(AParametresTemps), FRequetesClasses(ARequetesClasses),
      FRequetesRessources(ARequetesRessources), FXiRelationRessourcePartition(AXiRelationRessourcePartition),
      FXiPartition(AXiPartition), FXiAuthentifiant(AXiAuthentifiant),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiRessource(AXiRessource) {}

TRequetesElevesCours::TRequetesElevesCours(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                           TRequetesRessources* ARequetesRessources, TRequetesEleves* ARequetesEleves,
                                           TRequetesCours* ARequetesCours, TXiCours* AXiCours,
                                           TXiRelationCours* AXiRelationCours,
                                           TXiRelationRessourceEleve* AXiRelationRessourceEleve)
    : FXiEleve(AXiEleve), FParametresTemps(AParametresTemps), FRequetesRessources(ARequetesRessources),
      FRequetesEleves(ARequetesEleves), FRequetesCours(ARequetesCours), FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours), FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

TRequetesPersonnel::TRequetesPersonnel(TXiPersonnel* AXiPersonnel, TXiCopieUtilisateur* AXiCopieUtilisateur,
                                       TXiAuthentifiant* AXiAuthentifiant)
    : FXiPersonnel(AXiPersonnel), FXiCopieUtilisateur(AXiCopieUtilisateur), FXiAuthentifiant(AXiAuthentifiant) {}

TRequetesResponsable::TRequetesResponsable(TXiAuthentifiant* AXiAuthentifiant)
    : FXiAuthentifiant(AXiAuthentifiant) {}

TRequetesPhoto::TRequetesPhoto(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource, TXiEleve* AXiEleve)
    : FXiFichierExterne(AXiFichierExterne), FXiRessource(AXiRessource), FXiEleve(AXiEleve) {}

} // namespace zv
