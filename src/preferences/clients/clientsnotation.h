#pragma once
// Client routines of the grading-calendar, weighting, grading-period and assignment services: each
// asks the open base for the service at each call and answers a Boolean, showing nothing.

#include "model/grading/creationsnotation.h"
#include "model/grading/interfacesnotation.h"
#include "model/subjects/netponderation.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

Ref<IServiceCalendrierNotation> ServiceCalendrierNotationDeBase(const TBaseXiZV* ABase);
Ref<IServicePonderation> ServicePonderationDeBase(const TBaseXiZV* ABase);
Ref<IServicePeriodeNotation> ServicePeriodeNotationDeBase(const TBaseXiZV* ABase);
Ref<IServiceDevoir> ServiceDevoirDeBase(const TBaseXiZV* ABase);

namespace clientscalendriersnotation {

bool Creer(const QString& ALibelle, uint32_t& ANumeroCree);
// ADupliques (emptied first) receives the new calendars; an empty array calls nothing.
bool DupliquerTableau(const QList<uint32_t>& ACalendriers, QList<uint32_t>& ADupliques);
bool ModifierLibelle(uint32_t ACalendrier, const QString& ALibelle);
// True when at least one calendar changed owner.
bool ModifierProprioCalendriers(const QList<uint32_t>& ACalendriers, uint32_t ACopieUtilisateur);
bool Supprimer(const QList<uint32_t>& ACalendriers);

} // namespace clientscalendriersnotation

namespace clientsponderations {

// The new weighting becomes the current record of the weightings.
bool CreerPonderation(int32_t ANumerateur, int32_t ADenominateur);
bool ModifierPonderation(uint32_t APonderation, int32_t ANumerateur, int32_t ADenominateur);
bool SupprimerTableauPonderations(const QList<uint32_t>& APonderations);

} // namespace clientsponderations

namespace clientsperiodesnotation {

bool Creer(const QString& ALibelle, uint32_t ACalendrierNotation, TDateTime ADateDebut, TDateTime ADateFin,
           uint32_t& ANumeroCree);
bool ModifierLibelle(uint32_t APeriode, const QString& ALibelle);
bool ModifierDateDebut(uint32_t APeriode, TDateTime ADateDebut);
bool ModifierDateFin(uint32_t APeriode, TDateTime ADateFin);
bool ModifierArrondiDeRessource(uint32_t APeriode, uint32_t ARessource, TypeArrondiNote AArrondi);
bool ModifierObservationGeneraleDEleveRessourcePeriodeNotation(uint32_t APeriode, uint32_t AEleve, uint32_t ARessource,
                                                               const QString& AObsGenerale);
bool ModifierDecisionDEleveRessourcePeriodeNotation(uint32_t APeriode, uint32_t AEleve, uint32_t ARessource,
                                                    uint32_t ADecision);
// True when at least one element changed; an empty array calls nothing and gives False.
bool ModifierProprioPeriodesHorsCalendrier(const QList<uint32_t>& APeriodes, uint32_t ACopieUtilisateur);
bool AffecterCalendrierAuxRessources(const QList<uint32_t>& ARessources, uint32_t ACalendrierNotation);
bool EnleverCalendrierDesRessources(const QList<uint32_t>& ARessources);
bool ModifierCoefficientDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, uint16_t ACoefficient);
bool Supprimer(const QList<uint32_t>& APeriodes);
// As above; False without a call when either array is empty.
bool AffecterPeriodesHorsCalendrierAuxRessources(const QList<uint32_t>& ARessources, const QList<uint32_t>& APeriodes);
bool EnleverPeriodesHorsCalendrierDesRessources(const QList<uint32_t>& ARessources, const QList<uint32_t>& APeriodes);
// One resource, or an array of them (False when empty).
bool ModifierDateDebutDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADateDebut);
bool ModifierDateDebutDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADateDebut);
bool ModifierDateFinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADateFin);
bool ModifierDateFinDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADateFin);
// One resource, or an array of them (True when at least one changed).
bool ModifierDatePublicationReleveDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate);
bool ModifierDatePublicationReleveDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADate);
bool ModifierDatePublicationBulletinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate);
bool ModifierDatePublicationBulletinDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADate);
bool ModifierClotureDeRessource(uint32_t APeriode, uint32_t ARessource, bool ACloture);
bool ModifierClotureDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, bool ACloture);

} // namespace clientsperiodesnotation

namespace clientsdevoirs {

bool CreerSimple(uint32_t AService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
                 bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                 TDateTime ADatePublication, uint32_t AGenre, uint32_t& ANumeroCree);
bool ModifierService(const QList<uint32_t>& ADevoirs, uint32_t AService);
bool SupprimerTableau(const QList<uint32_t>& ADevoirs);
// One assignment, or an array of them.
bool ModifierDateDevoir(uint32_t ADevoir, TDateTime ADate);
bool ModifierDate(const QList<uint32_t>& ADevoirs, TDateTime ADate);
bool ModifierDatePublicationDevoir(uint32_t ADevoir, TDateTime ADatePublication);
bool ModifierDatePublication(const QList<uint32_t>& ADevoirs, TDateTime ADatePublication);
bool ModifierCoefficientDevoir(uint32_t ADevoir, uint16_t ACoefficient);
bool ModifierCoefficient(const QList<uint32_t>& ADevoirs, uint16_t ACoefficient);
bool ModifierFacultatifDevoir(uint32_t ADevoir, bool AFacultatif, bool AEstBonus);
bool ModifierFacultatif(const QList<uint32_t>& ADevoirs, bool AFacultatif, bool AEstBonus);
bool ModifierVerrouillageDevoir(uint32_t ADevoir, bool AVerrouiller);
bool ModifierVerrouillage(const QList<uint32_t>& ADevoirs, bool AVerrouiller);
bool ModifierCommentaire(uint32_t ADevoir, const QString& ACommentaire);
bool ModifierPeriode(uint32_t ADevoir, uint32_t ARessource, const QList<uint32_t>& APeriodes);
bool ModifierParametrage(uint32_t ADevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                         bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                         bool ARamenerSur20, TDateTime ADatePublication, uint32_t AGenre);

} // namespace clientsdevoirs
} // namespace zv
