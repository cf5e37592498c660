#include "queries/resources/requetessalles.h"

#include "model/links/liensressources.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"

#include <limits>

namespace zv {

TRequetesSalles::TRequetesSalles(TXiRessource* AXiRessource, TXiCoutHoraire* AXiCoutHoraire,
                                 TXiAuthentifiant* AXiAuthentifiant, TXiRelationRessources* AXiRelationRessources)
    : FXiRessource(AXiRessource), FXiCoutHoraire(AXiCoutHoraire), FXiAuthentifiant(AXiAuthentifiant),
      FXiRelationRessources(AXiRelationRessources) {}

bool TRequetesSalles::ArticleEstGroupeDeSalles(const TypeRessource& ARessource) {
    return ARessource.Genre == TypeGenreRessource::Salle && ARessource.NombreSalles > 1;
}

bool TRequetesSalles::EstGroupeDeSalles(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource && ArticleEstGroupeDeSalles(*ressource);
}

int32_t TRequetesSalles::NombreSallesDeRessource(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource && ressource->Genre == TypeGenreRessource::Salle ? ressource->NombreSalles : 0;
}

uint32_t TRequetesSalles::GroupeDeSallesDeLaSalle(uint32_t ASalle) const {
    const TypeRessource* salle = FXiRessource->Donnees(ASalle);
    if (!salle || salle->Genre != TypeGenreRessource::Salle)
        return 0;
    // By ascending group; a room group's link to itself is skipped.
    for (uint32_t numero : FXiRelationRessources->RelationsDeComposanteDansGenre(
             TypeGenreRessource::Salle, ASalle, TypeGenreRessource::Salle)) {
        const TypeRelationRessources* relation = FXiRelationRessources->Donnees(numero);
        if (relation && relation->NumeroRessource1 != ASalle)
            return relation->NumeroRessource1;
    }
    return 0;
}

namespace requetessalles {

// The links from the group to its rooms, in index order, its link to itself left out.
template <class Ajout>
void ParcourirSallesDuGroupe(const TXiRelationRessources& ARelations, uint32_t AGroupe, const Ajout& AAjouter) {
    for (uint32_t numero :
         ARelations.RelationsDeConteneurVersGenre(TypeGenreRessource::Salle, AGroupe, TypeGenreRessource::Salle)) {
        const TypeRelationRessources* relation = ARelations.Donnees(numero);
        if (relation && relation->NumeroRessource2 != AGroupe)
            AAjouter(numero, *relation);
    }
}

} // namespace requetessalles

TCardinalDynArray TRequetesSalles::SallesDuGroupe(uint32_t AGroupe) const {
    TypeEnsembleCardinal salles;
    requetessalles::ParcourirSallesDuGroupe(*FXiRelationRessources, AGroupe,
                                            [&](uint32_t, const TypeRelationRessources& ARelation) {
                                                salles.Add(ARelation.NumeroRessource2);
                                            });
    return salles.Items();
}

TCardinalDynArray TRequetesSalles::RelationsDuGroupeDeSalles(uint32_t AGroupe) const {
    TypeEnsembleCardinal relations;
    requetessalles::ParcourirSallesDuGroupe(*FXiRelationRessources, AGroupe,
                                            [&](uint32_t ANumero, const TypeRelationRessources&) {
                                                relations.Add(ANumero);
                                            });
    return relations.Items();
}

TCardinalDynArray TRequetesSalles::GroupesDeSallesParmi(const TCardinalDynArray& ARessources) const {
    TypeEnsembleCardinal groupes;
    for (uint32_t ressource : ARessources)
        if (EstGroupeDeSalles(ressource))
            groupes.Add(ressource);
    return groupes.Items();
}

TCardinalDynArray TRequetesSalles::SallesDeGroupeParmi(const TCardinalDynArray& ARessources) const {
    TypeEnsembleCardinal salles;
    for (uint32_t ressource : ARessources)
        if (EstDansUnGroupeDeSalles(ressource))
            salles.Add(ressource);
    return salles.Items();
}

int32_t TRequetesSalles::CapaciteDeLaSalle(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return 0;
    return ressource->EffectifSaisi != 0 ? ressource->EffectifSaisi : std::numeric_limits<int32_t>::max();
}

double TRequetesSalles::CoutHoraireDeLaSalle(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    const TypeCoutHoraire* cout = ressource ? FXiCoutHoraire->Donnees(ressource->CoutHoraire) : nullptr;
    return cout ? cout->Valeur : 0;
}

bool TRequetesSalles::SansCoutHoraire(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return !ressource || !FXiCoutHoraire->Existe(ressource->CoutHoraire);
}

TRequetesSites::TRequetesSites(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TRequetesSalles* ARequetesSalles,
                               TRequetesRessources* ARequetesRessources, TRequetesCours* ARequetesCours,
                               TXiTrajetSite* AXiTrajetSite, TXiSite* AXiSite, TXiRessource* AXiRessource,
                               TXiRelationCours* AXiRelationCours)
    : FXiCours(AXiCours), FParametresTemps(AParametresTemps), FRequetesSalles(ARequetesSalles),
      FRequetesRessources(ARequetesRessources), FRequetesCours(ARequetesCours), FXiTrajetSite(AXiTrajetSite),
      FXiSite(AXiSite), FXiRessource(AXiRessource), FXiRelationCours(AXiRelationCours) {}

} // namespace zv
