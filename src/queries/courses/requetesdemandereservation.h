#pragma once
// The queries on room booking requests.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/domaine.h"
#include "foundation/domains/ressourceexdomaine.h"
#include "foundation/time/datetime.h"
#include "model/bookings/demandesreservation.h"
#include "model/resources/ressources.h"
#include "model/tables/genresressource.h"
#include "records/database/requetesxi.h"

#include <QtCore/QList>

namespace zv {

class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationSousFamille;
class TXiRessource;

// The place, duration and weeks of one course of a request.
struct TypePlaceEtDuree {
    int32_t Place = 0;
    int32_t Duree = 0;
    TypeDomaine Domaine;
    friend bool operator==(const TypePlaceEtDuree&, const TypePlaceEtDuree&) = default;
};
using TypePlaceEtDureeDynArray = QList<TypePlaceEtDuree>;

// What stands in the way of a change of state of requests.
enum class TypeResultatChangementEtatDemande : uint8_t {
    ece_ErreurAnnulation_SallePresenteReponse,
    ece_ErreurValidation_CoursNonPlacer,
    ece_ErreurValidation_AucuneSalle
};
using TypeResultatChangementEtatDemandes = QList<TypeResultatChangementEtatDemande>;

// Why the current user may not act on a request (flags of one byte).
inline constexpr uint8_t cRefusDemandeNonDestinataire = 1;
inline constexpr uint8_t cRefusDemandeNonEnAttente = 2;
inline constexpr uint8_t cRefusDemandeNonDemandeur = 4;

// Service state of a set of requests: none, partly served, nothing left to serve, the user is not
// a recipient, nothing served yet.
inline constexpr uint8_t cEtatDemandesAucune = 0;
inline constexpr uint8_t cEtatDemandesPartiel = 1;
inline constexpr uint8_t cEtatDemandesServies = 2;
inline constexpr uint8_t cEtatDemandesNonDestinataire = 3;
inline constexpr uint8_t cEtatDemandesNonServies = 4;

// Who acts on requests: their requester or one of their recipients.
enum class TypeRoleDemande : uint8_t { Demandeur, Destinataire };

class TRequetesDemandeReservation : public TRequetesXi {
    ZV_CLASSE(TRequetesDemandeReservation, TRequetesXi)
public:
    TRequetesDemandeReservation(TXiRessource* AXiRessource, TRequetesCours* ARequetesCours,
                                TRequetesParametresTemps* ARequetesParametresTemps,
                                TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                TParametresTemps* AParametresTemps,
                                TXiRelationDemandeReservationSousFamille* AXiRelationDemandeReservationSousFamille,
                                TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                TXiCopieUtilisateur* AXiCopieUtilisateur,
                                TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
                                TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                                TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
                                TXiDemandeReservation* AXiDemandeReservation);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TRequetesAdministreUtilisateur* RequetesAdministreUtilisateur() const noexcept { return FRequetesAdministreUtilisateur; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRelationDemandeReservationSousFamille* XiRelationDemandeReservationSousFamille() const noexcept { return FXiRelationDemandeReservationSousFamille; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiRelationDemandeReservationRelationCours* XiRelationDemandeReservationRelationCours() const noexcept { return FXiRelationDemandeReservationRelationCours; }
    TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource() const noexcept { return FXiRelationDemandeReservationHistoriqueCoursRessource; }
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours() const noexcept { return FXiDemandeReservationHistoriqueCours; }
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire() const noexcept { return FXiRelationDemandeReservationDestinataire; }
    TXiRelationDemandeReservationSalleInitiale* XiRelationDemandeReservationSalleInitiale() const noexcept { return FXiRelationDemandeReservationSalleInitiale; }
    TXiDemandeReservation* XiDemandeReservation() const noexcept { return FXiDemandeReservation; }

    // A pending request describes itself through its course (a father's children carry the
    // lessons); a processed one through its history course and history resources.

    // ---- Rooms asked for and granted
    TCardinalDynArray SallesInitialesDeLaDemande(uint32_t ADemande) const;
    TCardinalDynArray SallesInitialesDesDemandes(const TCardinalDynArray& ADemandes) const;
    // In the order of the rows, each room with its state.
    void SallesInitialesEtEtats(uint32_t ADemande, TypeListeRessourceEx& ASalles, TypeListeCardinal& AEtats) const;
    uint32_t HistoriqueCoursDeLaDemande(uint32_t ADemande) const;
    TCardinalDynArray RelationsHistoriqueDeLaDemande(uint32_t ADemande, const TypeGenresRessource& AGenres) const;
    TCardinalDynArray RessourcesHistoriqueDeLaDemande(uint32_t ADemande, const TypeGenresRessource& AGenres) const;
    TypeEnsembleRessourceExDomaine RessourcesHistoriqueAvecDomaines(uint32_t ADemande,
                                                                    const TypeGenresRessource& AGenres) const;
    TCardinalDynArray RessourcesDeLaDemande(uint32_t ADemande, const TypeGenresRessource& AGenres) const;
    // Pending: the rooms of the course relations made for it; validated: its history rooms;
    // cancelled or refused: none.
    TCardinalDynArray SallesAttribueesDeLaDemande(uint32_t ADemande) const;
    TypeEnsembleRessourceExDomaine SallesAttribueesAvecDomaines(uint32_t ADemande) const;
    TCardinalDynArray SousFamillesDeLaDemande(uint32_t ADemande) const;

    // ---- The course of a request (empty answers for a request that cannot be read)
    // Ascending.
    TIntegerDynArray PlacesDeLaDemande(uint32_t ADemande) const;
    // A father whose children differ in duration gives 0.
    int32_t DureeDeLaDemande(uint32_t ADemande) const;
    TypePlaceEtDureeDynArray PlacesEtDureesDeLaDemande(uint32_t ADemande) const;
    TCardinalDynArray TypologiesDeLaDemande(uint32_t ADemande) const;
    uint32_t TypologieDeLaDemande(uint32_t ADemande) const;
    uint32_t MatiereDeLaDemande(uint32_t ADemande) const;

    // ---- Weeks served and remaining
    TypeDomaine DomaineAccordeDeLaDemande(uint32_t ADemande) const;
    // Raises EExceptionArticleInexistant for a missing request.
    TypeDomaine DomaineRestantDeLaDemande(uint32_t ADemande) const;
    TypeDomaine DomaineRestantNonVerrouille(const TypeDomaine& ADomaine, uint32_t ADemande) const;

    // ---- Requests of courses and rooms
    TCardinalDynArray DemandesDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AArretAuPremier,
                                                bool ARestreindreAuPotentiel, bool AAvecPere) const;
    bool DemandesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, TCardinalDynArray& ADemandes) const;
    bool CoursAvecDemande(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine) const;
    bool DemandeEnAttenteSurSalles(const TCardinalDynArray& ASalles, const TypeDomaine& ADomaine, uint32_t ACours) const;
    // The courses still asking for the room, by ascending course, with the weeks asked.
    TypeListeCardinalDomaine CoursDemandantLaSalle(uint32_t ASalle, const TypeDomaine& ADomaine) const;
    TCardinalDynArray DemandesDeLaSalleDansCours(uint32_t ASalle, uint32_t ACours, const TypeDomaine& ADomaine) const;
    bool DemandesEnAttenteAvecSalles(const TCardinalDynArray& ADemandes) const;

    // ---- Requests of recipients
    // The requests naming the recipient, and those that name nobody still in the users base.
    TCardinalDynArray DemandesDuDestinataire(const TypeAdministre& ADestinataire) const;
    // A date limit of 0 takes every date.
    TCardinalDynArray DemandesDesDestinataires(const TypeTableauAdministre& ADestinataires, TDateTime ADateLimite,
                                               const TCardinalDynArray& ADemandesListees, const TypeDomaine& ADomaine,
                                               const TypeEnsembleEtatsDemandeReservation& AEtats,
                                               bool AAppartenanceAttendue) const;
    TCardinalDynArray DemandesDesDestinatairesPourSalle(const TypeTableauAdministre& ADestinataires, uint32_t ASalle,
                                                        const TypeDomaine& ADomaine,
                                                        const TypeEnsembleEtatsDemandeReservation& AEtats) const;
    TCardinalDynArray DemandesAnterieuresALaDate(const TypeEnsembleEtatsDemandeReservation& AEtats,
                                                 const TypeDomaine& ADomaine, TDateTime ADateLimite) const;
    // AMode 0: every request before the date; 1: those addressed to the user or his group.
    TCardinalDynArray ListerDemandesDeLUtilisateur(uint8_t AMode, const TypeEnsembleEtatsDemandeReservation& AEtats,
                                                   const TCardinalDynArray& ADemandesListees,
                                                   const TypeAdministre& AUtilisateur, TDateTime ADateLimite) const;

    // ---- Rights of the current user
    uint8_t RefusDroitDestinataire(const TypeTableauAdministre& ADestinataires, bool ANonEnAttente,
                                   uint32_t ACopieUtilisateur) const;
    // True at the first request the user may act on; ARaisons the or of the flags of the requests
    // examined until then.
    bool ControlerDroitsSurDemandes(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                    uint32_t ACopieUtilisateur, uint32_t AProfesseur, uint8_t& ARaisons) const;
    // Whether the user may act on at least one of the requests (to enable a command); the
    // requests to act on come from DemandesAutorisees.
    bool PeutAgirSurDemandes(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes, uint32_t ACopieUtilisateur,
                             uint32_t AProfesseur) const;
    uint8_t RaisonsRefusSurDemandes(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                    uint32_t ACopieUtilisateur, uint32_t AProfesseur) const;
    // The requests the user may act on, each judged alone; ARaisons the or of the flags of the others.
    TCardinalDynArray DemandesAutorisees(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                         uint32_t ACopieUtilisateur, uint32_t AProfesseur, uint8_t& ARaisons) const;

    // ---- Service state and changes of state
    // AControlerDestinataire judges the user logged in on the base (the user-copy table's).
    uint8_t EtatDemandes(bool AControlerDestinataire, const TCardinalDynArray& ADemandes) const;
    uint8_t EtatDemandesDeLaRelation(bool AControlerDestinataire, uint32_t ARelationCours) const;
    // The merge of one request's state into the running state.
    static uint8_t FusionnerEtatDemandes(uint8_t AEtatCourant, uint8_t AEtat);
    TypeResultatChangementEtatDemandes ControlerChangementEtatDemandes(const TCardinalDynArray& ADemandes,
                                                                       bool ASansControleAnnulation,
                                                                       TypeEtatDemandeReservation ANouvelEtat) const;

private:
    // The recipients of the request, both kinds, in the order of the rows.
    TypeTableauAdministre DestinatairesDeLaDemande(uint32_t ADemande) const;
    // The copied user or group is still in the users base; false for a missing copy.
    bool DestinataireExiste(const TypeAdministre& ADestinataire) const;
    // The date of the day of APlace in the last week of ADomaine; false for no real place.
    bool DateDePlace(int32_t APlace, const TypeDomaine& ADomaine, TDateTime& ADate) const;
    uint8_t RaisonsDeLaDemande(TypeRoleDemande ARole, const TypeDemandeReservation& ADemande, uint32_t ADemandeNumero,
                               uint32_t ACopieUtilisateur, uint32_t AProfesseur) const;

private:
    TXiRessource* FXiRessource;
    TRequetesCours* FRequetesCours;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
    TParametresTemps* FParametresTemps;
    TXiRelationDemandeReservationSousFamille* FXiRelationDemandeReservationSousFamille;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiRelationDemandeReservationRelationCours* FXiRelationDemandeReservationRelationCours;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FXiRelationDemandeReservationHistoriqueCoursRessource;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiRelationDemandeReservationDestinataire* FXiRelationDemandeReservationDestinataire;
    TXiRelationDemandeReservationSalleInitiale* FXiRelationDemandeReservationSalleInitiale;
    TXiDemandeReservation* FXiDemandeReservation;
};

} // namespace zv
