#include "queries/administration/requetesadministre.h"

namespace zv {

TRequetesAdministre::TRequetesAdministre(TXiMatiere* AXiMatiere, TXiModule* AXiModule, TXiModeleCours* AXiModeleCours,
                                         TXiFamille* AXiFamille, TXiCursus* AXiCursus, TXiCalendrier* AXiCalendrier,
                                         TXiCopieUtilisateur* AXiCopieUtilisateur,
                                         TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                                         TXiDemandeReservation* AXiDemandeReservation, TXiCours* AXiCours,
                                         TXiEleve* AXiEleve, TXiRessource* AXiRessource)
    : FXiMatiere(AXiMatiere), FXiModule(AXiModule), FXiModeleCours(AXiModeleCours), FXiFamille(AXiFamille),
      FXiCursus(AXiCursus), FXiCalendrier(AXiCalendrier), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
      FXiDemandeReservation(AXiDemandeReservation), FXiCours(AXiCours), FXiEleve(AXiEleve),
      FXiRessource(AXiRessource) {}

TRequetesAdministreUtilisateur::TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                               TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiCopieUtilisateur(AXiCopieUtilisateur), FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

TRequetesMessage::TRequetesMessage(TXiFichierExterne* AXiFichierExterne, TXiSMSType* AXiSMSType,
                                   TXiLettreEnvoyee* AXiLettreEnvoyee, TXiLettreType* AXiLettreType)
    : FXiFichierExterne(AXiFichierExterne), FXiSMSType(AXiSMSType), FXiLettreEnvoyee(AXiLettreEnvoyee),
      FXiLettreType(AXiLettreType) {}

TRequetesPublicationSurInternet::TRequetesPublicationSurInternet(TXiPublicationSurInternet* AXiPublicationSurInternet,
                                                                 TParametresConfiguration* AParametresConfiguration,
                                                                 TParametresSite* AParametresSite)
    : FXiPublicationSurInternet(AXiPublicationSurInternet), FParametresConfiguration(AParametresConfiguration),
      FParametresSite(AParametresSite) {}

TRequetesPanneauLumineux::TRequetesPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant,
                                                   TRequetesAnnulationCours* ARequetesAnnulationCours,
                                                   TRequetesClasses* ARequetesClasses, TXiRessource* AXiRessource,
                                                   TXiInfoAfficheePanneauLumineux* AXiInfoAfficheePanneauLumineux,
                                                   TXiAnnulationCours* AXiAnnulationCours,
                                                   TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                                   TXiRelationPanneauLumineuxRessource* AXiRelationPanneauLumineuxRessource)
    : FXiAuthentifiant(AXiAuthentifiant), FRequetesAnnulationCours(ARequetesAnnulationCours),
      FRequetesClasses(ARequetesClasses), FXiRessource(AXiRessource),
      FXiInfoAfficheePanneauLumineux(AXiInfoAfficheePanneauLumineux), FXiAnnulationCours(AXiAnnulationCours),
      FXiRelationCours(AXiRelationCours), FXiCours(AXiCours),
      FXiRelationPanneauLumineuxRessource(AXiRelationPanneauLumineuxRessource) {}

TRequetesStage::TRequetesStage(TParametresTemps* AParametresTemps, TXiMaitreDeStage* AXiMaitreDeStage,
                               TXiEntreprise* AXiEntreprise, TXiDatesDeStage* AXiDatesDeStage, TXiStage* AXiStage)
    : FParametresTemps(AParametresTemps), FXiMaitreDeStage(AXiMaitreDeStage), FXiEntreprise(AXiEntreprise),
      FXiDatesDeStage(AXiDatesDeStage), FXiStage(AXiStage) {}

} // namespace zv
