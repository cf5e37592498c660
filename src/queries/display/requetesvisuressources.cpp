#include "queries/display/requetesvisuressources.h"

namespace zv {

TRequetesVisuRessources::TRequetesVisuRessources(TXiPartition* AXiPartition, TRequetesVisuGroupe* ARequetesVisuGroupe,
                                                 TRequetesVisuClasse* ARequetesVisuClasse,
                                                 TRequetesClasses* ARequetesClasses,
                                                 TRequetesRessources* ARequetesRessources,
                                                 TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                                 TXiSite* AXiSite, TXiRessource* AXiRessource,
                                                 TXiRelationRessources* AXiRelationRessources)
    : FXiPartition(AXiPartition), FRequetesVisuGroupe(ARequetesVisuGroupe), FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesClasses(ARequetesClasses), FRequetesRessources(ARequetesRessources),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiSite(AXiSite), FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources) {}

TRequetesVisuGroupe::TRequetesVisuGroupe(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource) {}

TRequetesVisuClasse::TRequetesVisuClasse(TXiRessource* AXiRessource, TRequetesClasses* ARequetesClasses,
                                         TRequetesRessources* ARequetesRessources,
                                         TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                         TXiRelationRessources* AXiRelationRessources, TXiPartition* AXiPartition)
    : FXiRessource(AXiRessource), FRequetesClasses(ARequetesClasses), FRequetesRessources(ARequetesRessources),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiRelationRessources(AXiRelationRessources),
      FXiPartition(AXiPartition) {}

TRequetesVisuProfesseur::TRequetesVisuProfesseur(TXiRessource* AXiRessource, TRequetesVisuClasse* ARequetesVisuClasse,
                                                 TRequetesVisuRessources* ARequetesVisuRessources,
                                                 TParametresConfiguration* AParametresConfiguration,
                                                 TRequetesProfesseurs* ARequetesProfesseurs,
                                                 TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                                 TXiProvince* AXiProvince, TXiAuthentifiant* AXiAuthentifiant,
                                                 TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                                                 TXiCoutHoraire* AXiCoutHoraire,
                                                 TXiStatutProfesseur* AXiStatutProfesseur, TXiPays* AXiPays,
                                                 TXiLieu* AXiLieu, TXiCivilite* AXiCivilite)
    : FXiRessource(AXiRessource), FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesVisuRessources(ARequetesVisuRessources), FParametresConfiguration(AParametresConfiguration),
      FRequetesProfesseurs(ARequetesProfesseurs), FXiAutorisationProfesseur(AXiAutorisationProfesseur),
      FXiProvince(AXiProvince), FXiAuthentifiant(AXiAuthentifiant),
      FXiRelationCoutProfesseur(AXiRelationCoutProfesseur), FXiCoutHoraire(AXiCoutHoraire),
      FXiStatutProfesseur(AXiStatutProfesseur), FXiPays(AXiPays), FXiLieu(AXiLieu), FXiCivilite(AXiCivilite) {}

TRequetesVisuSalle::TRequetesVisuSalle(TXiRessource* AXiRessource, TRequetesVisuRessources* ARequetesVisuRessources,
                                       TRequetesSalles* ARequetesSalles,
                                       TParametresConfiguration* AParametresConfiguration,
                                       TParametresSite* AParametresSite, TXiCoutHoraire* AXiCoutHoraire,
                                       TXiAuthentifiant* AXiAuthentifiant, TXiSite* AXiSite)
    : FXiRessource(AXiRessource), FRequetesVisuRessources(ARequetesVisuRessources), FRequetesSalles(ARequetesSalles),
      FParametresConfiguration(AParametresConfiguration), FParametresSite(AParametresSite),
      FXiCoutHoraire(AXiCoutHoraire), FXiAuthentifiant(AXiAuthentifiant), FXiSite(AXiSite) {}

TRequetesVisuSites::TRequetesVisuSites(TXiSite* AXiSite, TParametresTemps* AParametresTemps,
                                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                       TRequetesCours* ARequetesCours, TRequetesSites* ARequetesSites,
                                       TXiRessource* AXiRessource, TXiTrajetSite* AXiTrajetSite)
    : FXiSite(AXiSite), FParametresTemps(AParametresTemps), FRequetesVisuParametresTemps(ARequetesVisuParametresTemps),
      FRequetesCours(ARequetesCours), FRequetesSites(ARequetesSites), FXiRessource(AXiRessource),
      FXiTrajetSite(AXiTrajetSite) {}

TRequetesVisuEleve::TRequetesVisuEleve(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                       TRequetesElevesCours* ARequetesElevesCours, TRequetesEleves* ARequetesEleves,
                                       TRequetesVisuGroupe* ARequetesVisuGroupe,
                                       TRequetesVisuClasse* ARequetesVisuClasse,
                                       TRequetesVisuRessources* ARequetesVisuRessources,
                                       TXiModaliteAdmission* AXiModaliteAdmission, TXiProvince* AXiProvince,
                                       TXiAuthentifiant* AXiAuthentifiant,
                                       TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                       TXiCopieUtilisateur* AXiCopieUtilisateur, TXiPays* AXiPays, TXiLieu* AXiLieu,
                                       TXiCivilite* AXiCivilite, TXiRelationRessourceEleve* AXiRelationRessourceEleve)
    : FXiEleve(AXiEleve), FParametresTemps(AParametresTemps), FRequetesElevesCours(ARequetesElevesCours),
      FRequetesEleves(ARequetesEleves), FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesVisuClasse(ARequetesVisuClasse), FRequetesVisuRessources(ARequetesVisuRessources),
      FXiModaliteAdmission(AXiModaliteAdmission), FXiProvince(AXiProvince), FXiAuthentifiant(AXiAuthentifiant),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), FXiCopieUtilisateur(AXiCopieUtilisateur), FXiPays(AXiPays),
      FXiLieu(AXiLieu), FXiCivilite(AXiCivilite), FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

TRequetesVisuPersonnel::TRequetesVisuPersonnel(TXiPersonnel* AXiPersonnel, TRequetesPersonnel* ARequetesPersonnel,
                                               TXiCivilite* AXiCivilite, TXiAuthentifiant* AXiAuthentifiant,
                                               TXiCopieUtilisateur* AXiCopieUtilisateur,
                                               TXiRelationLogisticienSalle* AXiRelationLogisticienSalle)
    : FXiPersonnel(AXiPersonnel), FRequetesPersonnel(ARequetesPersonnel), FXiCivilite(AXiCivilite),
      FXiAuthentifiant(AXiAuthentifiant), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationLogisticienSalle(AXiRelationLogisticienSalle) {}

TRequetesVisuResponsable::TRequetesVisuResponsable(TXiResponsable* AXiResponsable,
                                                   TRequetesResponsable* ARequetesResponsable, TXiProvince* AXiProvince,
                                                   TXiAuthentifiant* AXiAuthentifiant,
                                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                                   TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                                                   TXiEleve* AXiEleve, TXiRessource* AXiRessource, TXiPays* AXiPays,
                                                   TXiLieu* AXiLieu, TXiCivilite* AXiCivilite)
    : FXiResponsable(AXiResponsable), FRequetesResponsable(ARequetesResponsable), FXiProvince(AXiProvince),
      FXiAuthentifiant(AXiAuthentifiant), FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationEleveResponsable(AXiRelationEleveResponsable), FXiEleve(AXiEleve), FXiRessource(AXiRessource),
      FXiPays(AXiPays), FXiLieu(AXiLieu), FXiCivilite(AXiCivilite) {}

} // namespace zv
