#include "queries/administration/requetesadministre.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "model/documents/fichierexterne.h"
#include "model/messages/modelesmessages.h"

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

QString TRequetesMessage::CheminFichierExterne(uint32_t AFichier) const {
    const TypeFichierExterne* fichier = FXiFichierExterne->Donnees(AFichier);
    if (!fichier || FXiFichierExterne->RepertoireDuGenre(fichier->Genre).isEmpty())
        return {};
    const QString chemin = FXiFichierExterne->CheminCompletDeFichier(AFichier, false);
    if (chemin.isEmpty())
        throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {fichier->CheminRelatif}));
    return chemin;
}

QString TRequetesMessage::LibelleLettreType(uint32_t ALettre, const QString& ADefaut) const {
    const TypeLettreTypeCP* lettre = FXiLettreType->Donnees(ALettre);
    return lettre ? lettre->Libelle : ADefaut;
}

QString TRequetesMessage::LibelleLettreTypeOuSupprime(uint32_t ALettre, bool AMarquerSupprime) const {
    return LibelleLettreType(ALettre, AMarquerSupprime ? QStringLiteral("Supprimé") : QString());
}

QString TRequetesMessage::CheminFichierLettreType(uint32_t ALettre) const {
    const TypeLettreTypeCP* lettre = FXiLettreType->Donnees(ALettre);
    return lettre ? CheminFichierExterne(lettre->NumeroFichierExterne) : QString();
}

QString TRequetesMessage::LibelleSMSType(uint32_t ASMS) const {
    const TypeSMSTypeCP* sms = FXiSMSType->Donnees(ASMS);
    return sms ? sms->Libelle : QString();
}

} // namespace zv
