#include "queries/courses/requetescours.h"

#include "model/courses/relationscours.h"
#include "queries/resources/genresrequetes.h"

#include <algorithm>

namespace zv {

TRequetesCours::TRequetesCours(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                               TXiDisponibiliteCours* AXiDisponibiliteCours,
                               TRequetesParametresTemps* ARequetesParametresTemps,
                               TRequetesRessources* ARequetesRessources,
                               TXiRelationDocumentJoint* AXiRelationDocumentJoint,
                               TXiRelationProgrammeRessource* AXiRelationProgrammeRessource,
                               TXiProgrammeContenu* AXiProgrammeContenu, TXiProgramme* AXiProgramme,
                               TXiPonderation* AXiPonderation, TXiJourFerie* AXiJourFerie,
                               TXiDemandeReservation* AXiDemandeReservation, TXiRessource* AXiRessource,
                               TXiRelationCours* AXiRelationCours, TXiRegroupementCours* AXiRegroupementCours,
                               TXiRelationParenteCours* AXiRelationParenteCours)
    : FXiCours(AXiCours), FParametresTemps(AParametresTemps), FXiDisponibiliteCours(AXiDisponibiliteCours),
      FRequetesParametresTemps(ARequetesParametresTemps), FRequetesRessources(ARequetesRessources),
      FXiRelationDocumentJoint(AXiRelationDocumentJoint), FXiRelationProgrammeRessource(AXiRelationProgrammeRessource),
      FXiProgrammeContenu(AXiProgrammeContenu), FXiProgramme(AXiProgramme), FXiPonderation(AXiPonderation),
      FXiJourFerie(AXiJourFerie), FXiDemandeReservation(AXiDemandeReservation), FXiRessource(AXiRessource),
      FXiRelationCours(AXiRelationCours), FXiRegroupementCours(AXiRegroupementCours),
      FXiRelationParenteCours(AXiRelationParenteCours) {}

TypeListeCardinalDomaine TRequetesCours::RessourcesEtDomainesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                     const TypeGenresRessource& AGenres) const {
    TypeListeCardinalDomaine resultat;
    if (ADomaine.EstVide())
        return resultat;
    for (uint32_t numero : FXiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        if (!relation || relation->DomaineRelation.EstDisjoint(ADomaine))
            continue;
        if (!AGenres.Contient(FXiRessource->GenreDeRessource(relation->NumeroRessource)))
            continue;
        resultat.Append(TypeCardinalDomaine::Create(relation->NumeroRessource, relation->DomaineRelation * ADomaine));
    }
    return resultat;
}

TCardinalDynArray TRequetesCours::RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  const TypeGenresRessource& AGenres, bool AEnListe) const {
    TCardinalDynArray ressources;
    for (const TypeCardinalDomaine& paire : RessourcesEtDomainesDuCours(ACours, ADomaine, AGenres))
        ressources.append(paire.Numero);
    if (!AEnListe) {
        std::sort(ressources.begin(), ressources.end());
        ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    }
    return ressources;
}

TCardinalDynArray TRequetesCours::RessourcesDuCoursToutesSemaines(uint32_t ACours, bool AEnListe) const {
    return RessourcesDuCours(ACours, TypeDomaine::Complet(), cTousGenresRessource, AEnListe);
}

uint32_t TRequetesCours::CoursPere(uint32_t ACours) const {
    if (FXiCours->ArticleExistant(ACours).ParenteCours != TypeParenteCours::CoursFils)
        return ACours;
    return FXiRelationParenteCours->CoursPere(ACours);
}

TCardinalDynArray TRequetesCours::CoursFils(uint32_t APere) const {
    return FXiRelationParenteCours->CoursFils(APere);
}

bool TRequetesCours::PereAvecFilsNonPlacable(uint32_t ACours) const {
    for (uint32_t fils : CoursFils(ACours)) {
        const TypeCours* cours = FXiCours->Donnees(fils);
        if (cours && cours->Etat == TypeEtatCours::NonPlacable)
            return true;
    }
    return false;
}

bool TRequetesCours::CoursPresentDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AParLePere) const {
    uint32_t numero = ACours;
    const TypeCours* cours = FXiCours->Donnees(numero);
    // A parent is never a child, so the climb ends; the count only guards against damaged links.
    for (int32_t pas = 0; cours && AParLePere && cours->ParenteCours == TypeParenteCours::CoursFils; ++pas) {
        if (pas == FXiCours->NbArticles())
            return false;
        numero = FXiRelationParenteCours->CoursPere(numero);
        cours = FXiCours->Donnees(numero);
    }
    if (!cours)
        return false;
    const bool nonPlace = cours->Etat == TypeEtatCours::EnEchec || cours->Etat == TypeEtatCours::APoser ||
                          cours->Etat == TypeEtatCours::NonPlacable;
    if (nonPlace || (cours->ParenteCours == TypeParenteCours::CoursPere && PereAvecFilsNonPlacable(numero)))
        return !cours->DomainePotentiel.EstDisjoint(ADomaine);
    return cours->DomaineCours.EstVide() || !cours->DomaineCours.EstDisjoint(ADomaine);
}

TRequetesCoursProtectionDemande::TRequetesCoursProtectionDemande(TXiCours* AXiCours, TXiOral* AXiOral,
                                                                 TXiDisponibiliteCours* AXiDisponibiliteCours,
                                                                 TRequetesCours* ARequetesCours,
                                                                 TParametresTemps* AParametresTemps,
                                                                 TXiRelationParenteCours* AXiRelationParenteCours,
                                                                 TXiProtectionCours* AXiProtectionCours)
    : FXiCours(AXiCours), FXiOral(AXiOral), FXiDisponibiliteCours(AXiDisponibiliteCours),
      FRequetesCours(ARequetesCours), FParametresTemps(AParametresTemps),
      FXiRelationParenteCours(AXiRelationParenteCours), FXiProtectionCours(AXiProtectionCours) {}

TRequetesModelesCours::TRequetesModelesCours(TXiModeleCours* AXiModeleCours, TParametresTemps* AParametresTemps,
                                             TXiProtectionModeleCours* AXiProtectionModeleCours,
                                             TXiCopieUtilisateur* AXiCopieUtilisateur,
                                             TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiModeleCours(AXiModeleCours), FParametresTemps(AParametresTemps),
      FXiProtectionModeleCours(AXiProtectionModeleCours), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

TRequetesTypologieCours::TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours,
                                                 TParametresTemps* AParametresTemps)
    : FXiTypologieCours(AXiTypologieCours), FParametresTemps(AParametresTemps) {}

TRequetesSeance::TRequetesSeance(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                                 TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace,
                                 TRequetesElevesCours* ARequetesElevesCours, TRequetesEleves* ARequetesEleves,
                                 TRequetesCours* ARequetesCours, TXiRessource* AXiRessource,
                                 TXiAbsenceEleve* AXiAbsenceEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                 TXiRelationCours* AXiRelationCours)
    : FXiCours(AXiCours), FParametresTemps(AParametresTemps), FFactoryTypeSemaineEtPlace(AFactoryTypeSemaineEtPlace),
      FRequetesElevesCours(ARequetesElevesCours), FRequetesEleves(ARequetesEleves), FRequetesCours(ARequetesCours),
      FXiRessource(AXiRessource), FXiAbsenceEleve(AXiAbsenceEleve),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiRelationCours(AXiRelationCours) {}

TRequetesOral::TRequetesOral(TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours,
                             TRequetesElevesCours* ARequetesElevesCours, TXiMatiere* AXiMatiere, TXiCours* AXiCours,
                             TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral)
    : FParametresTemps(AParametresTemps), FRequetesCours(ARequetesCours), FRequetesElevesCours(ARequetesElevesCours),
      FXiMatiere(AXiMatiere), FXiCours(AXiCours), FXiRelationOralEleve(AXiRelationOralEleve), FXiOral(AXiOral) {}

} // namespace zv
