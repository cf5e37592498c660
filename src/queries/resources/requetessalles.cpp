#include "queries/resources/requetessalles.h"

#include "model/links/liensressources.h"
#include "model/resources/ressources.h"

#include <algorithm>

namespace zv {

TRequetesSalles::TRequetesSalles(TXiRessource* AXiRessource, TXiCoutHoraire* AXiCoutHoraire,
                                 TXiAuthentifiant* AXiAuthentifiant, TXiRelationRessources* AXiRelationRessources)
    : FXiRessource(AXiRessource), FXiCoutHoraire(AXiCoutHoraire), FXiAuthentifiant(AXiAuthentifiant),
      FXiRelationRessources(AXiRelationRessources) {}

bool TRequetesSalles::EstGroupeDeSalles(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource && ressource->Genre == TypeGenreRessource::Salle && ressource->NombreSalles > 1;
}

TCardinalDynArray TRequetesSalles::SallesDuGroupe(uint32_t AGroupe) const {
    TCardinalDynArray salles;
    for (uint32_t numero : FXiRelationRessources->RelationsDeRessource1(AGroupe)) {
        const TypeRelationRessources* relation = FXiRelationRessources->Donnees(numero);
        if (relation && relation->GenreRessource1 == TypeGenreRessource::Salle &&
            relation->GenreRessource2 == TypeGenreRessource::Salle && relation->NumeroRessource2 != AGroupe)
            salles.append(relation->NumeroRessource2);
    }
    std::sort(salles.begin(), salles.end());
    salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
    return salles;
}

TRequetesSites::TRequetesSites(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TRequetesSalles* ARequetesSalles,
                               TRequetesRessources* ARequetesRessources, TRequetesCours* ARequetesCours,
                               TXiTrajetSite* AXiTrajetSite, TXiSite* AXiSite, TXiRessource* AXiRessource,
                               TXiRelationCours* AXiRelationCours)
    : FXiCours(AXiCours), FParametresTemps(AParametresTemps), FRequetesSalles(ARequetesSalles),
      FRequetesRessources(ARequetesRessources), FRequetesCours(ARequetesCours), FXiTrajetSite(AXiTrajetSite),
      FXiSite(AXiSite), FXiRessource(AXiRessource), FXiRelationCours(AXiRelationCours) {}

} // namespace zv
