#pragma once
// Routines over the public holidays of a base: the weeks in which a day of the week is a holiday,
// the working days they take, and what adding, removing or keeping a period within dates
// requires of the holiday table (the public-holiday service applies it).

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "foundation/time/jours.h"
#include "model/calendars/calendriers.h"

#include <QtCore/QList>

#include <cstdint>
#include <functional>

namespace zv {

class TBaseXiZV;

// One change of the holiday table: the holiday to change (0 for a new one) and its new content.
struct TypeModifJours {
    uint32_t Numero = 0;
    TypeJourFerie Contenu;
};
using TypeListeModifsJours = QList<TypeModifJours>;

// The weeks of ADomaine in which day AJour falls within a public holiday (week 1 from
// APremiereDate).
TypeDomaine DomaineFerieDuJour(TBaseXiZV& ABase, TypeJourZV AJour, const TypeDomaine& ADomaine,
                               TDateTime APremiereDate);
// Removes from ADomaine the weeks in which day AJour (taken in the week of ADateSemaine1, then 7
// days a week later) is a holiday; the number removed. 0 and nothing removed when AJour is not
// among AJours.
int32_t RetirerSemainesFeriees(TBaseXiZV& ABase, TypeJourZV AJour, TypeDomaine& ADomaine, TDateTime ADateSemaine1,
                               TypeEnsembleJoursZV AJours);
// The working days that are holidays in the weeks of ADomaine, up to ADateFin; at most the
// working days of those weeks.
int32_t NombreJoursOuvresFeries(TBaseXiZV& ABase, const TypeDomaine& ADomaine, TDateTime ADateFin,
                                TDateTime ADatePremierJourSemaine1);
// The holidays that overlap or touch (ADebut, AFin), in date order, and in APeriode the period
// widened to cover them.
TCardinalDynArray FusionnerPeriodeFeriee(TBaseXiZV& ABase, TypeJourFerie& APeriode, TDateTime ADebut, TDateTime AFin);
// The holidays to delete and the changes that take (ADebut, AFin) out of the holidays.
void RetirerPeriodeFeriee(TBaseXiZV& ABase, TCardinalDynArray& AASupprimer, TypeListeModifsJours& AModifs,
                          TDateTime ADebut, TDateTime AFin);
// The holidays to delete and the changes that keep only what lies within (ADebut, AFin).
void LimiterJoursFeriesAPeriode(TBaseXiZV& ABase, TCardinalDynArray& AASupprimer, TypeListeModifsJours& AModifs,
                                TDateTime ADebut, TDateTime AFin);
// Appends the change of holiday ANumero to AFerie with its dates replaced.
void AjouterModifJours(TypeListeModifsJours& AModifs, uint32_t ANumero, const TypeJourFerie& AFerie, TDateTime AFin,
                       TDateTime ADebut);

// Called with each holiday made current in turn; a non-zero answer stops the walk.
using TypeRappelJourFerie = std::function<int32_t(TBaseXiZV& ABase, void* ADonnees)>;
// Walks the holidays in date order, the table's current record put back afterwards; the last answer.
int32_t PourChaqueJourFerie(TBaseXiZV& ABase, const TypeRappelJourFerie& ARappel, void* ADonnees);

} // namespace zv
