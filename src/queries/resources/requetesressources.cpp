#include "queries/resources/requetesressources.h"

#include "model/links/liensressources.h"
#include "model/resources/ressources.h"

namespace zv {

TRequetesRessources::TRequetesRessources(TParametresConfiguration* AParametresConfiguration,
                                         TRequetesClasses* ARequetesClasses, TRequetesSalles* ARequetesSalles,
                                         TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                         TXiRelationFamille* AXiRelationFamille,
                                         TXiRelationRessources* AXiRelationRessources, TXiRessource* AXiRessource)
    : FParametresConfiguration(AParametresConfiguration), FRequetesClasses(ARequetesClasses),
      FRequetesSalles(ARequetesSalles), FXiRelationRessourcePartition(AXiRelationRessourcePartition),
      FXiRelationFamille(AXiRelationFamille), FXiRelationRessources(AXiRelationRessources),
      FXiRessource(AXiRessource) {}

TCardinalDynArray TRequetesRessources::RessourcesDesRelations(const TCardinalDynArray& ARelations) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : ARelations) {
        const TypeRelationRessources* relation = FXiRelationRessources->Donnees(numero);
        ressources.Add(relation ? relation->NumeroRessource2 : 0u);
    }
    return ressources.Items();
}

TCardinalDynArray TRequetesRessources::RelationsVersComposantes(uint32_t ARessource) const {
    const TypeGenreRessource genre = FXiRessource->ArticleExistant(ARessource).Genre;
    TypeEnsembleCardinal relations;
    for (uint32_t numero : FXiRelationRessources->RelationsDeRessource1(ARessource)) {
        const TypeRelationRessources& relation = FXiRelationRessources->ArticleExistant(numero);
        if (relation.GenreRessource1 == genre && relation.NumeroRessource2 != ARessource)
            relations.Add(numero);
    }
    return relations.Items();
}

TypeEnsembleCardinal TRequetesRessources::RessourcesComposantes(const TCardinalDynArray& ARessources) {
    TypeEnsembleCardinal composantes;
    for (uint32_t ressource : ARessources)
        composantes.Add(RessourcesDesRelations(RelationsVersComposantes(ressource)));
    return composantes;
}

TRequetesClasses::TRequetesClasses(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                   TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                   TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources)
    : FXiRessource(AXiRessource), FXiPartition(AXiPartition), FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiRelationFamille(AXiRelationFamille),
      FXiRelationRessources(AXiRelationRessources) {}

TRequetesProfesseurs::TRequetesProfesseurs(TXiRessource* AXiRessource, TRequetesRessources* ARequetesRessources,
                                           TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                           TXiQuotitesProfesseur* AXiQuotitesProfesseur,
                                           TXiAuthentifiant* AXiAuthentifiant, TXiStatutProfesseur* AXiStatutProfesseur,
                                           TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                                           TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                                           TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome,
                                           TXiRelationCours* AXiRelationCours, TXiMatiere* AXiMatiere,
                                           TXiCours* AXiCours)
    : FXiRessource(AXiRessource), FRequetesRessources(ARequetesRessources),
      FXiAutorisationProfesseur(AXiAutorisationProfesseur), FXiQuotitesProfesseur(AXiQuotitesProfesseur),
      FXiAuthentifiant(AXiAuthentifiant), FXiStatutProfesseur(AXiStatutProfesseur),
      FXiRelationCoutProfesseur(AXiRelationCoutProfesseur), FXiRelationRessourceMatiere(AXiRelationRessourceMatiere),
      FXiRelationProfesseurDiplome(AXiRelationProfesseurDiplome), FXiRelationCours(AXiRelationCours),
      FXiMatiere(AXiMatiere), FXiCours(AXiCours) {}

TRequetesRessourcesCours::TRequetesRessourcesCours(TXiRessource* AXiRessource, TParametresTemps* AParametresTemps,
                                                   TRequetesSalles* ARequetesSalles, TRequetesClasses* ARequetesClasses,
                                                   TRequetesProfesseurs* ARequetesProfesseurs,
                                                   TRequetesRessources* ARequetesRessources,
                                                   TRequetesCours* ARequetesCours, TXiCoutHoraire* AXiCoutHoraire,
                                                   TXiRelationRessources* AXiRelationRessources,
                                                   TXiRelationCours* AXiRelationCours, TXiCours* AXiCours)
    : FXiRessource(AXiRessource), FParametresTemps(AParametresTemps), FRequetesSalles(ARequetesSalles),
      FRequetesClasses(ARequetesClasses), FRequetesProfesseurs(ARequetesProfesseurs),
      FRequetesRessources(ARequetesRessources), FRequetesCours(ARequetesCours), FXiCoutHoraire(AXiCoutHoraire),
      FXiRelationRessources(AXiRelationRessources), FXiRelationCours(AXiRelationCours), FXiCours(AXiCours) {}

TRequetesRessourcesEleves::TRequetesRessourcesEleves(TXiRessource* AXiRessource, TRequetesEleves* ARequetesEleves,
                                                     TRequetesRessources* ARequetesRessources, TXiEleve* AXiEleve)
    : FXiRessource(AXiRessource), FRequetesEleves(ARequetesEleves), FRequetesRessources(ARequetesRessources),
      FXiEleve(AXiEleve) {}

TRequetesLiensPartie::TRequetesLiensPartie(TXiLiensPartie* AXiLiensPartie, TRequetesEleves* ARequetesEleves,
                                           TRequetesRessources* ARequetesRessources, TParametresTemps* AParametresTemps,
                                           TParametresConfiguration* AParametresConfiguration,
                                           TXiRessource* AXiRessource)
    : FXiLiensPartie(AXiLiensPartie), FRequetesEleves(ARequetesEleves), FRequetesRessources(ARequetesRessources),
      FParametresTemps(AParametresTemps), FParametresConfiguration(AParametresConfiguration),
      FXiRessource(AXiRessource) {}

} // namespace zv
