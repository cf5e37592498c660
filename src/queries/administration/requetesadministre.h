#pragma once
// The queries on what users administer, on messages, web publication, information panels and
// internships.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/jours.h"
#include "model/panels/panneaux.h"
#include "model/resources/ressources.h"
#include "model/users/protectionacces.h"
#include "records/database/requetesxi.h"

#include <QtCore/QString>

#include <map>

namespace zv {

class TParametresConfiguration;
class TParametresSite;
class TParametresTemps;
class TRequetesAnnulationCours;
class TRequetesClasses;
class TXiAnnulationCours;
class TXiAuthentifiant;
class TXiCalendrier;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiCursus;
class TXiDatesDeStage;
class TXiDemandeReservation;
class TXiEleve;
class TXiEntreprise;
class TXiFamille;
class TXiFichierExterne;
class TXiInfoAfficheePanneauLumineux;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiMaitreDeStage;
class TXiMatiere;
class TXiModeleCours;
class TXiModule;
class TXiPublicationSurInternet;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationPanneauLumineuxRessource;
class TXiRessource;
class TXiSMSType;
class TXiStage;
class IResultat;
struct TypeNetAdministre;

class TRequetesAdministre : public TRequetesXi {
    ZV_CLASSE(TRequetesAdministre, TRequetesXi)
public:
    TRequetesAdministre(TXiMatiere* AXiMatiere, TXiModule* AXiModule, TXiModeleCours* AXiModeleCours,
                        TXiFamille* AXiFamille, TXiCursus* AXiCursus, TXiCalendrier* AXiCalendrier,
                        TXiCopieUtilisateur* AXiCopieUtilisateur,
                        TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                        TXiDemandeReservation* AXiDemandeReservation, TXiCours* AXiCours, TXiEleve* AXiEleve,
                        TXiRessource* AXiRessource);

    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiModule* XiModule() const noexcept { return FXiModule; }
    TXiModeleCours* XiModeleCours() const noexcept { return FXiModeleCours; }
    TXiFamille* XiFamille() const noexcept { return FXiFamille; }
    TXiCursus* XiCursus() const noexcept { return FXiCursus; }
    TXiCalendrier* XiCalendrier() const noexcept { return FXiCalendrier; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire() const noexcept { return FXiRelationDemandeReservationDestinataire; }
    TXiDemandeReservation* XiDemandeReservation() const noexcept { return FXiDemandeReservation; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // Whether a user copy still has data of the base pointing to it, so may not be deleted. Each
    // check stops at the first table that names the copy.
    bool UtilisateurEstProprietaire(uint32_t ACopie) const;
    bool UtilisateurEstReferenceAilleurs(uint32_t ACopie) const;
    bool UtilisateurEstReference(uint32_t ACopie) const {
        return UtilisateurEstProprietaire(ACopie) || UtilisateurEstReferenceAilleurs(ACopie);
    }
    bool GroupeEstDestinataire(uint32_t ACopieGroupe) const;
    bool UtilisateurSupprimable(uint32_t ACopie) const { return !UtilisateurEstReference(ACopie); }
    // No user copy is in the group and no booking request is addressed to it.
    bool GroupeSupprimable(uint32_t ACopieGroupe) const;
    bool AdministreSupprimable(const TypeAdministre& AAdministre) const;

private:
    TXiMatiere* FXiMatiere;
    TXiModule* FXiModule;
    TXiModeleCours* FXiModeleCours;
    TXiFamille* FXiFamille;
    TXiCursus* FXiCursus;
    TXiCalendrier* FXiCalendrier;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiRelationDemandeReservationDestinataire* FXiRelationDemandeReservationDestinataire;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiCours* FXiCours;
    TXiEleve* FXiEleve;
    TXiRessource* FXiRessource;
};

class TRequetesAdministreUtilisateur : public TRequetesXi {
    ZV_CLASSE(TRequetesAdministreUtilisateur, TRequetesXi)
public:
    TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
                                   TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur);

    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const noexcept { return FXiCopieGroupeUtilisateur; }

    // The users base is the one of the process. Without one (tools and tests; the program always
    // opens it at start) these answer from the copies alone: the copied users and groups do not
    // exist, nobody is the supervisor and nobody has a group; nothing raises for it.

    // Raises EExceptionArticleInexistant for a missing copy.
    bool CopieEstSuperviseur(uint32_t ACopie) const;
    // AUtilisateur is a user of the users base; its group on the current data server, 0 for the
    // supervisor and for a user without assignment there.
    uint32_t GroupeDeLUtilisateur(uint32_t AUtilisateur) const;
    // Between record numbers and the identifiers the base file keeps. A failure comes back as an
    // error result (none on success); nothing raises.
    Ref<IResultat> VersAdministreStocke(const TypeAdministre& AAdministre, TypeNetAdministre& ANet) const;
    // An identifier no copy has any more gives number 0 without error.
    Ref<IResultat> DepuisAdministreStocke(const TypeNetAdministre& ANet, TypeAdministre& AAdministre) const;
    // The copy's name; raises EExceptionArticleInexistant for a missing copy.
    QString NomAdministre(const TypeAdministre& AAdministre) const;
    bool OriginalExiste(const TypeAdministre& AAdministre) const;
    // Raises EExceptionArticleInexistant for a missing copy.
    bool UtilisateurOriginalExiste(uint32_t ACopie) const;
    // False for a missing copy.
    bool GroupeUtilisateursOriginalExiste(uint32_t ACopieGroupe) const;
    static bool EstUtilisateur(const TypeAdministre& AAdministre, uint32_t ACopie) {
        return AAdministre.Genre == TypeGenreAdministre::User && AAdministre.NumeroAdministre == ACopie;
    }

private:
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

class TRequetesMessage : public TRequetesXi {
    ZV_CLASSE(TRequetesMessage, TRequetesXi)
public:
    TRequetesMessage(TXiFichierExterne* AXiFichierExterne, TXiSMSType* AXiSMSType, TXiLettreEnvoyee* AXiLettreEnvoyee,
                     TXiLettreType* AXiLettreType);

    TXiFichierExterne* XiFichierExterne() const noexcept { return FXiFichierExterne; }
    TXiSMSType* XiSMSType() const noexcept { return FXiSMSType; }
    TXiLettreEnvoyee* XiLettreEnvoyee() const noexcept { return FXiLettreEnvoyee; }
    TXiLettreType* XiLettreType() const noexcept { return FXiLettreType; }

    // The file of the record inside its kind's folder; empty for a missing record or a base
    // without folders. Raises Exception "Chemin de fichier externe refusé : %s" for a path that
    // is absolute or leaves the folder.
    QString CheminFichierExterne(uint32_t AFichier) const;
    // ADefaut for a missing template.
    QString LibelleLettreType(uint32_t ALettre, const QString& ADefaut) const;
    // "Supprimé" with AMarquerSupprime, else empty, for a missing template.
    QString LibelleLettreTypeOuSupprime(uint32_t ALettre, bool AMarquerSupprime) const;
    // The file of the template, as CheminFichierExterne.
    QString CheminFichierLettreType(uint32_t ALettre) const;
    QString LibelleSMSType(uint32_t ASMS) const;

private:
    TXiFichierExterne* FXiFichierExterne;
    TXiSMSType* FXiSMSType;
    TXiLettreEnvoyee* FXiLettreEnvoyee;
    TXiLettreType* FXiLettreType;
};

class TRequetesPublicationSurInternet : public TRequetesXi {
    ZV_CLASSE(TRequetesPublicationSurInternet, TRequetesXi)
public:
    TRequetesPublicationSurInternet(TXiPublicationSurInternet* AXiPublicationSurInternet,
                                    TParametresConfiguration* AParametresConfiguration,
                                    TParametresSite* AParametresSite);

    TXiPublicationSurInternet* XiPublicationSurInternet() const noexcept { return FXiPublicationSurInternet; }
    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TParametresSite* ParametresSite() const noexcept { return FParametresSite; }

private:
    TXiPublicationSurInternet* FXiPublicationSurInternet;
    TParametresConfiguration* FParametresConfiguration;
    TParametresSite* FParametresSite;
};

class TRequetesPanneauLumineux : public TRequetesXi {
    ZV_CLASSE(TRequetesPanneauLumineux, TRequetesXi)
public:
    TRequetesPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant, TRequetesAnnulationCours* ARequetesAnnulationCours,
                             TRequetesClasses* ARequetesClasses, TXiRessource* AXiRessource,
                             TXiInfoAfficheePanneauLumineux* AXiInfoAfficheePanneauLumineux,
                             TXiAnnulationCours* AXiAnnulationCours, TXiRelationCours* AXiRelationCours,
                             TXiCours* AXiCours,
                             TXiRelationPanneauLumineuxRessource* AXiRelationPanneauLumineuxRessource);

    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TRequetesAnnulationCours* RequetesAnnulationCours() const noexcept { return FRequetesAnnulationCours; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiInfoAfficheePanneauLumineux* XiInfoAfficheePanneauLumineux() const noexcept { return FXiInfoAfficheePanneauLumineux; }
    TXiAnnulationCours* XiAnnulationCours() const noexcept { return FXiAnnulationCours; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRelationPanneauLumineuxRessource* XiRelationPanneauLumineuxRessource() const noexcept { return FXiRelationPanneauLumineuxRessource; }

    uint32_t AuthentifiantNetDuPanneau(uint32_t APanneau) const;
    uint32_t PanneauDeLoginNet(const QString& ALogin) const;
    // 1 when the boards show and hide that information, 2 when they all show it, else 0. Raises
    // EExceptionArticleInexistant when a board has no record of it.
    int32_t VisibiliteInfoPanneaux(const TCardinalDynArray& APanneaux, TypeGenreAffichePanneau AGenre) const;
    // For each resource of a kind of AGenres, how many of the boards show it.
    std::map<uint32_t, int32_t> NombrePanneauxParRessource(const TCardinalDynArray& APanneaux,
                                                           const TypeGenresRessource& AGenres) const;

private:
    TXiAuthentifiant* FXiAuthentifiant;
    TRequetesAnnulationCours* FRequetesAnnulationCours;
    TRequetesClasses* FRequetesClasses;
    TXiRessource* FXiRessource;
    TXiInfoAfficheePanneauLumineux* FXiInfoAfficheePanneauLumineux;
    TXiAnnulationCours* FXiAnnulationCours;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
    TXiRelationPanneauLumineuxRessource* FXiRelationPanneauLumineuxRessource;
};

class TRequetesStage : public TRequetesXi {
    ZV_CLASSE(TRequetesStage, TRequetesXi)
public:
    TRequetesStage(TParametresTemps* AParametresTemps, TXiMaitreDeStage* AXiMaitreDeStage, TXiEntreprise* AXiEntreprise,
                   TXiDatesDeStage* AXiDatesDeStage, TXiStage* AXiStage);

    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiMaitreDeStage* XiMaitreDeStage() const noexcept { return FXiMaitreDeStage; }
    TXiEntreprise* XiEntreprise() const noexcept { return FXiEntreprise; }
    TXiDatesDeStage* XiDatesDeStage() const noexcept { return FXiDatesDeStage; }
    TXiStage* XiStage() const noexcept { return FXiStage; }

    // In the order of the look-up.
    TIntervalDatetimeDynArray PeriodesDuStage(uint32_t AStage) const;
    TCardinalDynArray StagesDeLEntreprise(uint32_t AEntreprise) const;
    TCardinalDynArray StagesDuMaitreDeStage(uint32_t AMaitreDeStage) const;
    bool EntrepriseUtilisee(uint32_t AEntreprise) const;
    bool MaitreDeStageUtilise(uint32_t AMaitreDeStage) const;
    uint32_t EntrepriseDuStage(uint32_t AStage) const;
    uint32_t MaitreDeStageDuStage(uint32_t AStage) const;
    uint32_t EtudiantDuStage(uint32_t AStage) const;
    TCardinalDynArray MaitresDeStageDesStages(const TCardinalDynArray& AStages) const;
    // Whether the student is on internship on day AJour of every week of ADomaine; false for an
    // empty domain.
    bool EtudiantEnStageSurDomaine(uint32_t AEtudiant, TypeJourZV AJour, const TypeDomaine& ADomaine) const;
    // The period texts (IntervalleEnChaine, the year shown with AAvecAnnee) joined by "; ".
    QString PeriodesDuStageEnTexte(uint32_t AStage, bool AAvecAnnee) const;
    // From the first start to the last end.
    QString PeriodeGlobaleDuStageEnTexte(uint32_t AStage, bool AAvecAnnee) const;
    // The first period, "..." and the last one when they differ.
    QString PremiereEtDernierePeriodesDuStageEnTexte(uint32_t AStage, bool AAvecAnnee) const;

private:
    TParametresTemps* FParametresTemps;
    TXiMaitreDeStage* FXiMaitreDeStage;
    TXiEntreprise* FXiEntreprise;
    TXiDatesDeStage* FXiDatesDeStage;
    TXiStage* FXiStage;
};

} // namespace zv
