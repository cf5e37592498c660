#include "queries/time/requetescalendrier.h"

#include "model/links/disponibilites.h"
#include "model/parameters/parametrestemps.h"

#include <algorithm>

namespace zv {

TRequetesCalendrier::TRequetesCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
    : FXiCalendrier(AXiCalendrier), FXiPeriode(AXiPeriode) {}

TRequetesJourFerie::TRequetesJourFerie(TXiJourFerie* AXiJourFerie, TParametresTemps* AParametresTemps)
    : FXiJourFerie(AXiJourFerie), FParametresTemps(AParametresTemps) {}

TRequetesDisponibilite::TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource,
                                               TParametresTemps* AParametresTemps)
    : FXiDisponibiliteRessource(AXiDisponibiliteRessource), FParametresTemps(AParametresTemps) {}

// ---- Calendars

TCardinalDynArray TRequetesCalendrier::PeriodesDuCalendrier(uint32_t ACalendrier) const {
    TypeEnsembleCardinal periodes;
    periodes.Add(FXiPeriode->PeriodesDeCalendrier(ACalendrier));
    return periodes.Items();
}

TCardinalDynArray TRequetesCalendrier::PeriodesNonVidesDuCalendrier(uint32_t ACalendrier) const {
    TCardinalDynArray periodes;
    for (uint32_t periode : PeriodesDuCalendrier(ACalendrier))
        if (const TypePeriode* article = FXiPeriode->Donnees(periode); article && !article->Domaine.EstVide())
            periodes.append(periode);
    return periodes;
}

int32_t TRequetesCalendrier::NombrePeriodesDuCalendrier(uint32_t ACalendrier, bool AAvecPeriodesVides) const {
    return int32_t(AAvecPeriodesVides ? PeriodesDuCalendrier(ACalendrier).size()
                                      : PeriodesNonVidesDuCalendrier(ACalendrier).size());
}

int32_t TRequetesCalendrier::NombreSemainesDePeriode(uint32_t APeriode) const {
    const TypePeriode* periode = FXiPeriode->Donnees(APeriode);
    return periode ? periode->Domaine.NombreSemaines() : 52;
}

uint32_t TRequetesCalendrier::PeriodeDuDomaine(const TypeDomaine& ADomaine, uint32_t ACalendrier) const {
    for (uint32_t periode : PeriodesDuCalendrier(ACalendrier))
        if (const TypePeriode* article = FXiPeriode->Donnees(periode); article && article->Domaine == ADomaine)
            return periode;
    return 0;
}

bool TRequetesCalendrier::LibellePeriodeDuDomaine(const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                                  QString& ALibelle) const {
    const TypePeriode* periode = FXiPeriode->Donnees(PeriodeDuDomaine(ADomaine, ACalendrier));
    if (!periode)
        return false;
    ALibelle = periode->Libelle;
    return true;
}

bool TRequetesCalendrier::PeriodeRencontreDomaine(const TypeDomaine& ADomaine, uint32_t APeriode) const {
    const TypePeriode* periode = FXiPeriode->Donnees(APeriode);
    return periode && !periode->Domaine.EstDisjoint(ADomaine);
}

// ---- Public holidays

bool TRequetesJourFerie::SemaineEntierementFeriee(int32_t ASemaine) const {
    const TDateTime lundi = FParametresTemps->GetPremiereDate() + 7.0 * (ASemaine - 1);
    for (int jour = 0; jour < 7; ++jour)
        if (!FXiJourFerie->EstJourFerie(lundi + double(jour)))
            return false;
    return true;
}

TypeDomaine TRequetesJourFerie::SemainesFeriees(const TypeDomaine& ADomaine) const {
    TypeDomaine semaines;
    for (int semaine : ADomaine.ToDynArray())
        if (SemaineEntierementFeriee(semaine))
            semaines.AjouterSemaine(uint32_t(semaine));
    return semaines;
}

TypeEnsembleDateTime TRequetesJourFerie::DatesFeriees() const {
    TypeEnsembleDateTime dates;
    const TDateTime derniere = FParametresTemps->DerniereDate();
    for (TDateTime date = FParametresTemps->GetPremiereDate(); date <= derniere; date = date + 1.0)
        if (FXiJourFerie->EstJourFerie(date))
            dates.Add(date);
    return dates;
}

// ---- Availability

TypeEnsemblesParSemaine TRequetesDisponibilite::PlacesDeDisponibiliteParSemaine(uint32_t ARessource) const {
    TypeEnsemblesParSemaine places;
    for (uint32_t numero : FXiDisponibiliteRessource->DisponibilitesDeRessource(ARessource)) {
        const TypeDisponibiliteRessource* disponibilite = FXiDisponibiliteRessource->Donnees(numero);
        if (!disponibilite || disponibilite->Genre != TypeGenreDisponibilite::GRDisponibilite)
            continue;
        // Places beyond the week's are not places of the grid.
        const int32_t debut = std::max(disponibilite->PlaceDebut, 0);
        const int32_t fin = std::min(disponibilite->PlaceFin, FParametresTemps->NombrePlacesParSemaine() - 1);
        for (int semaine : disponibilite->DomaineDisponibilite.ToDynArray())
            for (int32_t place = debut; place <= fin; ++place)
                places.at(size_t(semaine - 1)).Add(place);
    }
    return places;
}

TypeDomaine TRequetesDisponibilite::SemainesEntierementCouvertes(uint32_t ARessource) const {
    const int32_t placesParSemaine = FParametresTemps->NombrePlacesParSemaine();
    const TypeEnsemblesParSemaine places = PlacesDeDisponibiliteParSemaine(ARessource);
    TypeDomaine semaines;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (places.at(semaine - 1).Count() == placesParSemaine)
            semaines.AjouterSemaine(semaine);
    return semaines;
}

} // namespace zv
