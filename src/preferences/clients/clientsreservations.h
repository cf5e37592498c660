#pragma once
// Client routines of the booking-request and hour-label services: each asks the open base for the
// service at each call and answers a Boolean, showing nothing.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "model/bookings/interfacesreservations.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <utility>

namespace zv {

Ref<IServiceDemandeReservation> ServiceDemandeReservationDeBase(const TBaseXiZV* ABase);
Ref<IServiceLibelleHeure> ServiceLibelleHeureDeBase(const TBaseXiZV* ABase);

namespace clientsdemandesreservation {

// A room (or a resource) with the weeks asked for it.
using TRessourcesDomaines = QList<std::pair<uint32_t, TypeDomaine>>;

// Requests for the rooms of ASalles on an existing course; ADemandesCrees (emptied first)
// receives the new requests.
bool CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ADemandeur, uint32_t ACours,
                            uint32_t ASite, uint32_t APeriodeCalendrier, uint32_t AEffectif,
                            TypeEtatLorsDemande AEtatLorsDemande, const TRessourcesDomaines& ASalles,
                            const QList<uint32_t>& ASousFamilles, const QString& ACommentaireDemandeur,
                            TCardinalDynArray& ADemandesCrees);
// A request of the user for a new course over ADomaineCours with the resources of ARessources;
// ACoursCree receives the course, ADemandesCrees (emptied first) the new requests.
bool CreerSansCourExistant(uint32_t ADemandeur, const TypeDomaine& ADomaineCours, int32_t ADureeDemande,
                           int32_t ACouleurMatiere, int32_t APlace, const TRessourcesDomaines& ARessources,
                           uint32_t& ACoursCree, TCardinalDynArray& ADemandesCrees);
// ANombre receives the number of requests changed (0 for none or an empty array).
bool ModifierEtatDemandeTableau(const QList<uint32_t>& ADemandes, TypeEtatDemandeReservation AEtat,
                                uint32_t ADemandeurProfesseur, bool AAvecSupprDuCours, int32_t& ANombre);
bool CopierSallesDansCoursAssociePourTableau(const QList<uint32_t>& ADemandes, int32_t& ANombre);
bool ModifierMotifTransfertTableau(const QList<uint32_t>& ADemandes, const QString& AMotifTransfert);
// Nothing to do (True, no call) without requests or without any recipient.
bool AjouterDestinatairesTableau(const QList<uint32_t>& ADemandes, const QList<uint32_t>& ACopiesUtilisateur,
                                 const QList<uint32_t>& ACopiesGroupeUtilisateur);
bool SupprimerDestinatairesTableau(const QList<uint32_t>& ADemandes, const QList<uint32_t>& ACopiesUtilisateur,
                                   const QList<uint32_t>& ACopiesGroupeUtilisateur);
bool SupprimerTableau(const QList<uint32_t>& ADemandes, bool AOnForce);
bool AjouterSalleDansCoursAssocie(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ADomaine,
                                  const TypeParametresDiagnostic& AParametresDiagnostic);

} // namespace clientsdemandesreservation

namespace clientslibellesheures {

// The arrays are handed over as they are.
bool ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire);
bool ModifierTableauHoraire(const QList<int32_t>& APlaces, const QList<QString>& AHorairesDebut,
                            const QList<QString>& AHorairesFin);
bool ModifierTableauVisibleEcranQrx(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                    const QList<bool>& AVisiblesFin);
bool ModifierTableauVisibleImpressionQrx(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                         const QList<bool>& AVisiblesFin);
bool ModifierTableauVisibleEcranPlanning(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                         const QList<bool>& AVisiblesFin);
bool ModifierTableauVisibleImpressionPlanning(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                              const QList<bool>& AVisiblesFin);

} // namespace clientslibellesheures
} // namespace zv
