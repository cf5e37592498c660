#include "queries/display/requetesvisumessage.h"

namespace zv {

TRequetesVisuMessage::TRequetesVisuMessage(TXiLettreType* AXiLettreType, TXiCopieUtilisateur* AXiCopieUtilisateur,
                                           TXiMaitreDeStage* AXiMaitreDeStage, TXiEntreprise* AXiEntreprise,
                                           TXiPersonnel* AXiPersonnel, TXiCivilite* AXiCivilite,
                                           TXiResponsable* AXiResponsable, TXiEleve* AXiEleve,
                                           TXiRessource* AXiRessource, TXiSMSType* AXiSMSType,
                                           TXiLettreEnvoyee* AXiLettreEnvoyee)
    : FXiLettreType(AXiLettreType), FXiCopieUtilisateur(AXiCopieUtilisateur), FXiMaitreDeStage(AXiMaitreDeStage),
      FXiEntreprise(AXiEntreprise), FXiPersonnel(AXiPersonnel), FXiCivilite(AXiCivilite),
      FXiResponsable(AXiResponsable), FXiEleve(AXiEleve), FXiRessource(AXiRessource), FXiSMSType(AXiSMSType),
      FXiLettreEnvoyee(AXiLettreEnvoyee) {}

TRequetesVisuEntreprise::TRequetesVisuEntreprise(TXiEntreprise* AXiEntreprise, TXiProvince* AXiProvince,
                                                 TXiActiviteEntreprise* AXiActiviteEntreprise,
                                                 TXiFonctionDansEntreprise* AXiFonctionDansEntreprise, TXiPays* AXiPays,
                                                 TXiLieu* AXiLieu, TXiCivilite* AXiCivilite)
    : FXiEntreprise(AXiEntreprise), FXiProvince(AXiProvince), FXiActiviteEntreprise(AXiActiviteEntreprise),
      FXiFonctionDansEntreprise(AXiFonctionDansEntreprise), FXiPays(AXiPays), FXiLieu(AXiLieu),
      FXiCivilite(AXiCivilite) {}

TRequetesVisuMaitreDeStage::TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AXiMaitreDeStage, TXiProvince* AXiProvince,
                                                       TXiFonctionDansEntreprise* AXiFonctionDansEntreprise,
                                                       TXiEntreprise* AXiEntreprise, TXiPays* AXiPays, TXiLieu* AXiLieu,
                                                       TXiCivilite* AXiCivilite)
    : FXiMaitreDeStage(AXiMaitreDeStage), FXiProvince(AXiProvince),
      FXiFonctionDansEntreprise(AXiFonctionDansEntreprise), FXiEntreprise(AXiEntreprise), FXiPays(AXiPays),
      FXiLieu(AXiLieu), FXiCivilite(AXiCivilite) {}

TRequetesVisuStage::TRequetesVisuStage(TXiStage* AXiStage,
                                       TXiRelationStageAvantageEnNature* AXiRelationStageAvantageEnNature,
                                       TXiAvantageEnNature* AXiAvantageEnNature)
    : FXiStage(AXiStage), FXiRelationStageAvantageEnNature(AXiRelationStageAvantageEnNature),
      FXiAvantageEnNature(AXiAvantageEnNature) {}

TRequetesVisuPanneauLumineux::TRequetesVisuPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant,
                                                           TRequetesPanneauLumineux* ARequetesPanneauLumineux)
    : FXiAuthentifiant(AXiAuthentifiant), FRequetesPanneauLumineux(ARequetesPanneauLumineux) {}

TRequetesVisuCPCalculMoyenne::TRequetesVisuCPCalculMoyenne(TRequetesCalculMoyenne* ARequetesCalculMoyenne)
    : FRequetesCalculMoyenne(ARequetesCalculMoyenne) {}

} // namespace zv
