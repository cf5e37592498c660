// Séances of students, resources and teachers, and the minutes absences make students miss.

#include "foundation/domains/methodesdomaine.h"
#include "model/absences/absences.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/people/requeteseleves.h"

#include <algorithm>

namespace zv {

// ---- Séances

int32_t TRequetesSeance::MinutesDePlaces(int32_t APlaces) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    return placesParHeure > 0 ? APlaces * 60 / placesParHeure : 0;
}

bool TRequetesSeance::OccurrenceDuCours(const TypeCours& ACours, uint32_t ASemaine,
                                        TypeIntervalSemaineEtPlace& AOccurrence) const {
    if (ACours.Duree <= 0 || ACours.Place < 0 || ACours.Place >= FParametresTemps->NombrePlacesParSemaine())
        return false;
    AOccurrence = FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(ASemaine, uint32_t(ACours.Place), ASemaine,
                                                                         uint32_t(ACours.Place));
    AOccurrence.Au.IncPlace(ACours.Duree - 1);
    return true;
}

bool TRequetesSeance::SeanceDansFenetre(const TypeCours& ACours, uint32_t ASemaine, const TypeDomaine& ADomaine,
                                        int32_t APremierePlace, int32_t ADernierePlace) const {
    TypeIntervalSemaineEtPlace occurrence;
    if (!OccurrenceDuCours(ACours, ASemaine, occurrence))
        return false;
    const int32_t debut = ASemaine == ADomaine.PremiereSemaine() ? APremierePlace : 0;
    const int32_t fin = ASemaine == ADomaine.DerniereSemaine() ? ADernierePlace
                                                               : FParametresTemps->NombrePlacesParSemaine();
    TypeIntervalSemaineEtPlace fenetre;
    fenetre.Du.Semaine = fenetre.Au.Semaine = ASemaine;
    fenetre.Du.Place = debut;
    fenetre.Au.Place = fin;
    return TypeIntervalSemaineEtPlace::Intersects(occurrence, fenetre);
}

void TRequetesSeance::AjouterSeancesDuCours(TypeEnsembleSeance& ASeances, uint32_t ACours, const TypeDomaine& ADomaine,
                                            int32_t APremierePlace, int32_t ADernierePlace, uint32_t ARessource,
                                            TypeGenreRessource AGenre, uint32_t AEleve) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || !EstEtatPlace(cours->Etat))
        return;
    const TypeDomaine semainesCours = cours->DomaineCours * ADomaine;
    if (semainesCours.EstVide())
        return;
    const TypeDomaine semainesEleve =
        AEleve != 0 ? FRequetesElevesCours->DomaineEleveDansRessourceDuCours(AEleve, ARessource, ACours) : ADomaine;
    const auto ajouter = [&](const TypeDomaine& ASemaines) {
        for (int semaine : ASemaines.ToDynArray())
            if (SeanceDansFenetre(*cours, uint32_t(semaine), ADomaine, APremierePlace, ADernierePlace))
                ASeances.Add({uint32_t(semaine), ACours});
    };
    for (uint32_t numero : FXiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        if (!relation || (ARessource != 0 && relation->NumeroRessource != ARessource) ||
            FXiRessource->GenreDeRessource(relation->NumeroRessource) != AGenre)
            continue;
        ajouter(relation->DomaineRelation * semainesCours * semainesEleve);
    }
    if (ARessource == 0)
        ajouter(semainesCours); // a séance already there is not added twice
}

void TRequetesSeance::SeancesDeEleve(TypeEnsembleSeance& ASeances, uint32_t AEleve, const TypeDomaine& ADomaine,
                                     int32_t APremierePlace, int32_t ADernierePlace) const {
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve& appartenance = FXiRelationRessourceEleve->ArticleExistant(numero);
        if ((FRequetesEleves->DomaineDePresence(appartenance.DateEntree, appartenance.DateSortie) * ADomaine).EstVide())
            continue;
        const uint32_t ressource = appartenance.NumeroRessource;
        for (uint32_t relation : FXiRelationCours->RelationsDeRessource(ressource))
            AjouterSeancesDuCours(ASeances, FXiRelationCours->ArticleExistant(relation).NumeroCours, ADomaine,
                                  APremierePlace, ADernierePlace, ressource, FXiRessource->GenreDeRessource(ressource),
                                  AEleve);
    }
}

void TRequetesSeance::SeancesDeRessource(TypeEnsembleSeance& ASeances, uint32_t ARessource, const TypeDomaine& ADomaine,
                                         int32_t APremierePlace, int32_t ADernierePlace,
                                         TypeGenreRessource AGenre) const {
    for (uint32_t numero : FXiRelationCours->RelationsDeRessource(ARessource))
        if (const TypeRelationCours* relation = FXiRelationCours->Donnees(numero))
            AjouterSeancesDuCours(ASeances, relation->NumeroCours, ADomaine, APremierePlace, ADernierePlace, ARessource,
                                  AGenre, 0);
}

void TRequetesSeance::SeancesDeProfesseur(TypeEnsembleSeance& ASeances, uint32_t AProfesseur,
                                          const TypeDomaine& ADomaine, int32_t APremierePlace,
                                          int32_t ADernierePlace) const {
    SeancesDeRessource(ASeances, AProfesseur, ADomaine, APremierePlace, ADernierePlace, TypeGenreRessource::Professeur);
}

TypeIntervalSemaineEtPlace TRequetesSeance::IntervalleDeLAbsence(uint32_t AAbsence) const {
    const TypeAbsenceEleve* absence = FXiAbsenceEleve->Donnees(AAbsence);
    if (!absence)
        return FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace();
    return FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(absence->SemaineDebut, uint32_t(absence->PlaceDebut),
                                                                 absence->SemaineFin, uint32_t(absence->PlaceFin));
}

void TRequetesSeance::ParcourirSeancesAbsence(
    const TypeAbsenceEleve& AAbsence, const TypeDomaine& ADomaine, int32_t APremierePlace, int32_t ADernierePlace,
    const std::function<void(const TypeCours&, int32_t AMinutes)>& AAjouter) const {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(AAbsence.SemaineDebut, AAbsence.SemaineFin);
    TypeEnsembleSeance seances;
    SeancesDeEleve(seances, AAbsence.NumeroEleve, semaines, APremierePlace, ADernierePlace);
    const TypeIntervalSemaineEtPlace intervalle = FFactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(
        AAbsence.SemaineDebut, uint32_t(AAbsence.PlaceDebut), AAbsence.SemaineFin, uint32_t(AAbsence.PlaceFin));
    for (const TypeSeance& seance : seances) {
        if (!ADomaine.Contient(seance.Semaine))
            continue;
        const TypeCours& cours = FXiCours->ArticleExistant(seance.NumeroCours);
        TypeIntervalSemaineEtPlace occurrence;
        if (!OccurrenceDuCours(cours, seance.Semaine, occurrence) ||
            !TypeIntervalSemaineEtPlace::Intersects(occurrence, intervalle))
            continue;
        AAjouter(cours,
                 MinutesDePlaces(FFactoryTypeSemaineEtPlace->GetIntersectionIntervals(occurrence, intervalle).DureeEnPlaces()));
    }
}

TypeDureesAbsence TRequetesSeance::DureesDeLAbsence(uint32_t AAbsence, const TypeDomaine& ADomaine) const {
    const TypeAbsenceEleve& absence = FXiAbsenceEleve->ArticleExistant(AAbsence);
    TypeDureesAbsence durees;
    ParcourirSeancesAbsence(absence, ADomaine, absence.PlaceDebut, absence.PlaceFin,
                            [&](const TypeCours& ACours, int32_t AMinutes) {
                                durees.Minutes += AMinutes;
                                if (ACours.AppelOblig)
                                    durees.MinutesAppelOblig += AMinutes;
                            });
    return durees;
}

TypeDureesAbsence TRequetesSeance::DureesDeLAbsenceSurPeriode(uint32_t AAbsence, const TypeDomaine& ADomaine,
                                                              int32_t APremierePlace, int32_t ADernierePlace) const {
    const TypeAbsenceEleve& absence = FXiAbsenceEleve->ArticleExistant(AAbsence);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(absence.SemaineDebut, absence.SemaineFin);
    semaines.Intersecter(ADomaine);
    const bool debutCoupe = !semaines.EstVide() && semaines.PremiereSemaine() == ADomaine.PremiereSemaine();
    const bool finCoupee = !semaines.EstVide() && semaines.DerniereSemaine() == ADomaine.DerniereSemaine();
    TypeDureesAbsence durees;
    ParcourirSeancesAbsence(absence, ADomaine, debutCoupe ? std::max(APremierePlace, absence.PlaceDebut) : absence.PlaceDebut,
                            finCoupee ? std::min(ADernierePlace, absence.PlaceFin) : absence.PlaceFin,
                            [&](const TypeCours& ACours, int32_t AMinutes) {
                                durees.Minutes += AMinutes;
                                if (ACours.AppelOblig)
                                    durees.MinutesAppelOblig += AMinutes;
                            });
    return durees;
}

void TRequetesSeance::MinutesAbsenceParMatiere(uint32_t AAbsence, TMappingCardinalInteger& AMinutes,
                                               bool AAppelObligSeulement, const TypeDomaine& ADomaine) const {
    const TypeAbsenceEleve& absence = FXiAbsenceEleve->ArticleExistant(AAbsence);
    ParcourirSeancesAbsence(absence, ADomaine, absence.PlaceDebut, absence.PlaceFin,
                            [&](const TypeCours& ACours, int32_t AMinutesManquees) {
                                if (!AAppelObligSeulement || ACours.AppelOblig)
                                    AMinutes.SetValue(ACours.NumeroMatiere,
                                                      AMinutes.GetValue(ACours.NumeroMatiere) + AMinutesManquees);
                            });
}

void TRequetesSeance::MinutesDeCoursParMatiere(uint32_t AEleve, const TypeDomaine& ADomaine,
                                               const TMappingCardinalInteger& AMatieres,
                                               TMappingCardinalInteger& AMinutes, bool AAppelObligSeulement) const {
    for (uint32_t numero : FRequetesElevesCours->CoursDeEleveSurDomaine(AEleve, ADomaine, true)) {
        const TypeCours& cours = FXiCours->ArticleExistant(numero);
        if ((AAppelObligSeulement && !cours.AppelOblig) || !AMatieres.HasKey(cours.NumeroMatiere))
            continue;
        AMinutes.SetValue(cours.NumeroMatiere, AMinutes.GetValue(cours.NumeroMatiere) +
                                                   (cours.DomaineCours * ADomaine).NombreSemaines() *
                                                       MinutesDePlaces(cours.Duree));
    }
}

int32_t TRequetesSeance::DureePresenceEleveALaSeance(const TypeSeance& ASeance, uint32_t AEleve, bool AAvecNonPlaces,
                                                     bool& AApproximatif) const {
    const TypeCours* cours = FXiCours->Donnees(ASeance.NumeroCours);
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (!cours || placesParHeure <= 0)
        return 0; // a course gone since: no presence to count
    TypeIntervalSemaineEtPlace occurrence;
    if (!OccurrenceDuCours(*cours, ASeance.Semaine, occurrence)) {
        TypeDomaine semaine;
        semaine.AjouterSemaine(ASeance.Semaine);
        return FRequetesCours->DureeDansDomaineEnSecondes(ASeance.NumeroCours, semaine, AAvecNonPlaces, false, true,
                                                          AApproximatif);
    }
    int32_t places = cours->Duree;
    for (uint32_t numero : FXiAbsenceEleve->AbsencesDeEleveSurIntervalle(
             AEleve, ASeance.Semaine, cours->Place, ASeance.Semaine, cours->Place + cours->Duree, true, true)) {
        const TypeIntervalSemaineEtPlace absence = IntervalleDeLAbsence(numero);
        if (TypeIntervalSemaineEtPlace::Intersects(absence, occurrence))
            places -= FFactoryTypeSemaineEtPlace->GetIntersectionIntervals(absence, occurrence).DureeEnPlaces();
    }
    return std::max(places, 0) * 3600 / placesParHeure;
}

// ---- Absences

TCardinalDynArray TRequetesAbsenceEleve::AbsencesParSequences(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                              bool AArretALaPremiere) const {
    const int32_t dernierePlace = FParametresTemps->NombrePlacesParSemaine() - 1;
    TypeEnsembleCardinal absences;
    TypeDomaine reste = ADomaine * TypeDomaine::Complet();
    while (!reste.EstVide()) {
        uint32_t debut = 0, fin = 0;
        PremiereSequence(reste, debut, fin);
        absences.Add(AEleve != 0 ? FXiAbsenceEleve->AbsencesDeEleveSurIntervalle(AEleve, debut, 0, fin, dernierePlace,
                                                                                 true, true)
                                 : FXiAbsenceEleve->AbsencesSurIntervalle(debut, 0, fin, dernierePlace));
        if (AArretALaPremiere && absences.Count() > 0)
            break;
        TypeDomaine sequence;
        sequence.AjouterIntervalle(debut, fin);
        reste.EnleverDomaine(sequence);
    }
    return absences.Items();
}

bool TRequetesAbsenceEleve::ExisteAbsenceSurDomaine(const TypeDomaine& ADomaine) const {
    return !AbsencesParSequences(0, ADomaine, true).isEmpty();
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesSurDomaine(const TypeDomaine& ADomaine, int32_t APremierePlace,
                                                            int32_t ADernierePlace) const {
    if (ADomaine.EstVide())
        return {};
    TypeEnsembleCardinal absences;
    absences.Add(FXiAbsenceEleve->AbsencesSurIntervalle(ADomaine.PremiereSemaine(), APremierePlace,
                                                        ADomaine.DerniereSemaine(), ADernierePlace));
    return absences.Items();
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDeEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    return AbsencesParSequences(AEleve, ADomaine, false);
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDeEleveSurDomaineEtPlaces(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                                           int32_t APremierePlace,
                                                                           int32_t ADernierePlace, bool AAvecReglees,
                                                                           bool AAvecNonReglees) const {
    if (ADomaine.EstVide())
        return {};
    TypeEnsembleCardinal absences;
    absences.Add(FXiAbsenceEleve->AbsencesDeEleveSurIntervalle(AEleve, ADomaine.PremiereSemaine(), APremierePlace,
                                                               ADomaine.DerniereSemaine(), ADernierePlace, AAvecReglees,
                                                               AAvecNonReglees));
    return absences.Items();
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDeEleveEntreDates(uint32_t AEleve, bool AAvecReglees,
                                                                   TDateTime APremiereDate, TDateTime ADerniereDate,
                                                                   bool AAvecNonReglees) const {
    const TypeDomaine domaine =
        TMethodesDomaine::CreerDepuisDates(APremiereDate, ADerniereDate, FParametresTemps->GetPremiereDate());
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    // The working days of the date's week before its day, and up to it included.
    const auto joursOuvresAvant = [&](TDateTime ADate, bool AInclus) {
        const int jour = Ord(TJourZV::JourZVDuJourDeDate(ADate));
        int rang = 0;
        for (int j = Ord(TypeJourZV::ZV_Lundi); j < jour + (AInclus ? 1 : 0); ++j)
            if (FParametresTemps->JoursOuvres().Contient(TypeJourZV(j)))
                ++rang;
        return rang;
    };
    return AbsencesDeEleveSurDomaineEtPlaces(AEleve, domaine, joursOuvresAvant(APremiereDate, false) * placesParJour,
                                             joursOuvresAvant(ADerniereDate, true) * placesParJour - 1, AAvecReglees,
                                             AAvecNonReglees);
}

TCardinalDynArray TRequetesAbsenceEleve::ElevesDesAbsences(const TCardinalDynArray& AAbsences) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t numero : AAbsences)
        if (const TypeAbsenceEleve* absence = FXiAbsenceEleve->Donnees(numero))
            eleves.Add(absence->NumeroEleve);
    return eleves.Items();
}

int32_t TRequetesAbsenceEleve::SommeMinutes(uint32_t AEleve, bool AAppelObligSeulement, const TypeDomaine& ADomaine,
                                            bool AReglees, bool ANonReglees) const {
    int32_t minutes = 0;
    for (uint32_t numero : AbsencesDeEleveSurDomaine(AEleve, ADomaine)) {
        const TypeAbsenceEleve* absence = FXiAbsenceEleve->Donnees(numero);
        if (!absence || !(absence->Reglee ? AReglees : ANonReglees))
            continue;
        const TypeDureesAbsence durees = FRequetesSeance->DureesDeLAbsence(numero, ADomaine);
        minutes += AAppelObligSeulement ? durees.MinutesAppelOblig : durees.Minutes;
    }
    return minutes;
}

int32_t TRequetesAbsenceEleve::MinutesAbsenceEleve(uint32_t AEleve, bool AAppelObligSeulement,
                                                   const TypeDomaine& ADomaine) const {
    return SommeMinutes(AEleve, AAppelObligSeulement, ADomaine, true, true);
}

int32_t TRequetesAbsenceEleve::MinutesAbsenceRegleeEleve(uint32_t AEleve, bool AAppelObligSeulement,
                                                         const TypeDomaine& ADomaine) const {
    return SommeMinutes(AEleve, AAppelObligSeulement, ADomaine, true, false);
}

int32_t TRequetesAbsenceEleve::MinutesAbsenceNonRegleeEleve(uint32_t AEleve, bool AAppelObligSeulement,
                                                            const TypeDomaine& ADomaine) const {
    return SommeMinutes(AEleve, AAppelObligSeulement, ADomaine, false, true);
}

TCardinalDynArray TRequetesAbsenceEleve::MatieresAuDelaDuSeuil(uint32_t AEleve, int32_t ASeuilPourcent,
                                                               bool AAppelObligSeulement,
                                                               const TypeDomaine& ADomaine) const {
    TMappingCardinalInteger manquees;
    manquees.Init(true);
    for (uint32_t absence : AbsencesDeEleveSurDomaine(AEleve, ADomaine))
        FRequetesSeance->MinutesAbsenceParMatiere(absence, manquees, AAppelObligSeulement, ADomaine);
    TMappingCardinalInteger cours;
    cours.Init(true);
    FRequetesSeance->MinutesDeCoursParMatiere(AEleve, ADomaine, manquees, cours, AAppelObligSeulement);
    TypeEnsembleCardinal matieres;
    const auto cles = manquees.Keys(false, false);
    for (uint32_t matiere : *cles)
        if (int64_t(manquees.GetValue(matiere)) * 100 >= int64_t(cours.GetValue(matiere)) * ASeuilPourcent)
            matieres.Add(matiere);
    return matieres.Items();
}

TypeBilanMinutesAbsence TRequetesAbsenceEleve::BilanMinutesAbsenceEntreDates(uint32_t AEleve, TDateTime APremiereDate,
                                                                             TDateTime ADerniereDate) const {
    TypeBilanMinutesAbsence bilan;
    for (uint32_t numero : AbsencesDeEleveEntreDates(AEleve, true, APremiereDate, ADerniereDate, true)) {
        const TypeAbsenceEleve* absence = FXiAbsenceEleve->Donnees(numero);
        if (!absence)
            continue;
        const TypeDureesAbsence durees = FRequetesSeance->DureesDeLAbsence(numero, TypeDomaine::Complet());
        (absence->Reglee ? bilan.Reglees : bilan.NonReglees) += durees.Minutes;
        (absence->Reglee ? bilan.RegleesAppelOblig : bilan.NonRegleesAppelOblig) += durees.MinutesAppelOblig;
    }
    return bilan;
}

} // namespace zv
