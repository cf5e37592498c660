#pragma once
// Client routines of the grading-calendar and weighting services: each asks the open base for the
// service at each call and answers a Boolean, showing nothing.

#include "model/grading/creationsnotation.h"
#include "model/subjects/netponderation.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

Ref<IServiceCalendrierNotation> ServiceCalendrierNotationDeBase(const TBaseXiZV* ABase);
Ref<IServicePonderation> ServicePonderationDeBase(const TBaseXiZV* ABase);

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
} // namespace zv
