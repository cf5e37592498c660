#include "queries/people/requeteseleves.h"

#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/methodesdomaine.h"
#include "foundation/time/calendrier.h"
#include "model/courses/relationscours.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>
#include <cmath>

namespace zv {

TRequetesEleves::TRequetesEleves(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                 TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                                 TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                 TXiPartition* AXiPartition, TXiAuthentifiant* AXiAuthentifiant,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRessource* AXiRessource)
    : FXiEleve(AXiEleve), FParametresTemps(AParametresTemps), FRequetesClasses(ARequetesClasses),
      FRequetesRessources(ARequetesRessources), FXiRelationRessourcePartition(AXiRelationRessourcePartition),
      FXiPartition(AXiPartition), FXiAuthentifiant(AXiAuthentifiant),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiRessource(AXiRessource) {}

namespace requeteseleves {

TDateTime Jour(TDateTime ADate) {
    return TDateTime(std::trunc(ADate.Valeur));
}

// Neither ends before the other starts (an exit of 0 is open).
bool SeRecouvrent(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
    return (A.DateEntree <= B.DateEntree && (A.DateSortie.Valeur == 0 || B.DateEntree <= A.DateSortie)) ||
           (B.DateEntree <= A.DateEntree && (B.DateSortie.Valeur == 0 || A.DateEntree <= B.DateSortie));
}

bool Rencontre(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
    return A.DateDebut <= B.DateFin && B.DateDebut <= A.DateFin;
}

// Adds the interval to the list, every interval it meets merged into it, ascending by start.
void UnirIntervalle(TIntervalDatetimeDynArray& AIntervalles, TypeIntervalDateTime AIntervalle) {
    TIntervalDatetimeDynArray resultat;
    for (const TypeIntervalDateTime& i : std::as_const(AIntervalles)) {
        if (Rencontre(i, AIntervalle)) {
            AIntervalle.DateDebut = std::min(AIntervalle.DateDebut, i.DateDebut);
            AIntervalle.DateFin = std::max(AIntervalle.DateFin, i.DateFin);
        } else {
            resultat.append(i);
        }
    }
    resultat.append(AIntervalle);
    std::stable_sort(resultat.begin(), resultat.end());
    AIntervalles = resultat;
}

} // namespace requeteseleves

// ---- Resources of a student

TCardinalDynArray TRequetesEleves::RessourceOuComposantes(uint32_t ARessource) const {
    if (FXiRessource->Existe(ARessource) && FXiRessource->GenreDeRessource(ARessource) == TypeGenreRessource::Groupe)
        return FRequetesRessources->RessourcesComposantesDe(ARessource);
    return {ARessource};
}

TCardinalDynArray TRequetesEleves::PartiesDeLEleve(uint32_t AEleve, const TypeGenresRessource& AGenres,
                                                   TDateTime ADate) const {
    TCardinalDynArray parties;
    for (uint32_t ressource : FXiRelationRessourceEleve->RessourcesDeEleveParGenres(AEleve, AGenres & cGenresClassesEtParties))
        if (FXiRessource->Existe(ressource) && (ADate.Valeur == 0 || EleveDansRessourceALaDate(AEleve, ressource, ADate)))
            parties.append(ressource);
    return parties;
}

TCardinalDynArray TRequetesEleves::ClassesDeLEleve(uint32_t AEleve, TDateTime ADate) const {
    TypeEnsembleCardinal classes;
    classes.Assign(PartiesDeLEleve(AEleve, GenreSeul(TypeGenreRessource::Classe), ADate));
    return classes.Items();
}

TCardinalDynArray TRequetesEleves::TDDeLEleve(uint32_t AEleve, TDateTime ADate) const {
    TypeEnsembleCardinal parties;
    parties.Assign(PartiesDeLEleve(AEleve, GenreSeul(TypeGenreRessource::TD), ADate));
    return parties.Items();
}

TCardinalDynArray TRequetesEleves::OptionsDeLEleve(uint32_t AEleve, TDateTime ADate) const {
    TypeEnsembleCardinal parties;
    parties.Assign(PartiesDeLEleve(AEleve, GenreSeul(TypeGenreRessource::Option), ADate));
    return parties.Items();
}

TCardinalDynArray TRequetesEleves::GroupesDeLEleve(uint32_t AEleve, TDateTime ADate) const {
    return RessourcesDeLEleve(AEleve, GenreSeul(TypeGenreRessource::Groupe), ADate);
}

TCardinalDynArray TRequetesEleves::RessourcesDeLEleve(uint32_t AEleve, const TypeGenresRessource& AGenres,
                                                      TDateTime ADate) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t partie : PartiesDeLEleve(AEleve, cGenresClassesEtParties, ADate)) {
        if (AGenres.Contient(FXiRessource->GenreDeRessource(partie)))
            ressources.Add(partie);
        if (AGenres.Contient(TypeGenreRessource::Groupe))
            ressources.Add(FRequetesRessources->GroupesDeLaRessource(partie));
    }
    return ressources.Items();
}

uint32_t TRequetesEleves::RessourcePrincipaleDeLEleve(uint32_t AEleve) const {
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
        const TCardinalDynArray ressources = RessourcesDeLEleve(AEleve, GenreSeul(genre), TDateTime());
        if (!ressources.isEmpty())
            return ressources.first();
    }
    return 0;
}

TCardinalDynArray TRequetesEleves::RessourcesDeLEleveALaDate(uint32_t AEleve, TDateTime ADate) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
        if (relation && AppartenanceContientDate(*relation, ADate))
            ressources.Add(relation->NumeroRessource);
    }
    return ressources.Items();
}

TCardinalDynArray TRequetesEleves::RessourcesDeLEleveDansDomaine(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
        if (relation && !DomaineDeRelation(*relation).EstDisjoint(ADomaine))
            ressources.Add(relation->NumeroRessource);
    }
    return ressources.Items();
}

TCardinalDynArray TRequetesEleves::RessourcesDeLEleveEntreDates(uint32_t AEleve, const TypeGenresRessource& AGenres,
                                                                TDateTime APremiereDate,
                                                                TDateTime ADerniereDate) const {
    TCardinalDynArray ressources;
    for (uint32_t ressource :
         RessourcesDeLEleveDansDomaine(AEleve, DomaineDePresence(APremiereDate, ADerniereDate)))
        if (AGenres.Contient(FXiRessource->GenreDeRessource(ressource)))
            ressources.append(ressource);
    return ressources;
}

TypeDomaine TRequetesEleves::DomaineDePresence(TDateTime ADateEntree, TDateTime ADateSortie) const {
    if (ADateEntree.Valeur == 0 && ADateSortie.Valeur == 0)
        return TypeDomaine::Complet();
    // Kept within the year: a membership begun before it holds from its first week, one ending
    // after it up to its last.
    const TDateTime premiere = FParametresTemps->GetPremiereDate();
    const TDateTime derniere = FParametresTemps->DerniereDate();
    const TDateTime entree = ADateEntree.Valeur == 0 || ADateEntree < premiere ? premiere : ADateEntree;
    const TDateTime sortie = ADateSortie.Valeur == 0 || ADateSortie > derniere ? derniere : ADateSortie;
    if (sortie < entree)
        return TypeDomaine();
    return TMethodesDomaine::CreerDepuisDates(entree, sortie, premiere);
}

TypeDomaine TRequetesEleves::DomaineDeRelation(const TypeRelationRessourceEleve& ARelation) const {
    return DomaineDePresence(ARelation.DateEntree, ARelation.DateSortie);
}

TypeDomaine TRequetesEleves::DomaineDeLEleveDansRessource(uint32_t AEleve, uint32_t ARessource) const {
    TypeDomaine domaine;
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource))
        if (const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero))
            domaine.AjouterDomaine(DomaineDeRelation(*relation));
    return domaine;
}

TypeDomaine TRequetesEleves::DomaineDeLEleveDansRessourcePourPlace(uint32_t AEleve, uint32_t ARessource,
                                                                   int32_t APlace, const TypeDomaine& ADomaine) const {
    TypeDomaine resultat;
    if (!FXiEleve->Existe(AEleve))
        return resultat;
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    const bool placeValide = APlace >= 0 && APlace < FParametresTemps->NombrePlacesParSemaine() && placesParJour > 0;
    const int jourCours =
        placeValide ? Ord(FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(APlace / placesParJour)) : 0;
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TypeRelationRessourceEleve& relation = FXiRelationRessourceEleve->ArticleExistant(numero);
        TypeDomaine semaines = DomaineDeRelation(relation);
        if (placeValide) {
            int semaine = 0, jour = 0;
            if (relation.DateEntree.Valeur != 0) {
                TMethodesCalendrier::DateEnSemaineEtJour(relation.DateEntree, premiereDate, semaine, jour);
                if (jourCours < jour + 1 && semaine >= 1)
                    semaines.EnleverSemaine(TypeIntervalleDomaineHebdomadaire(semaine));
            }
            if (relation.DateSortie.Valeur != 0) {
                TMethodesCalendrier::DateEnSemaineEtJour(relation.DateSortie, premiereDate, semaine, jour);
                if (jour + 1 < jourCours && semaine >= 1)
                    semaines.EnleverSemaine(TypeIntervalleDomaineHebdomadaire(semaine));
            }
        }
        resultat.AjouterDomaine(semaines * ADomaine);
    }
    return resultat;
}

// ---- Membership tests

bool TRequetesEleves::EleveDansRessourceALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    const TDateTime jour = requeteseleves::Jour(ADate);
    for (uint32_t ressource : RessourceOuComposantes(ARessource))
        for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ressource)) {
            const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
            if (relation && AppartenanceContientDate(*relation, jour))
                return true;
        }
    return false;
}

bool TRequetesEleves::EleveDansToutesLesRessourcesALaDate(uint32_t AEleve, const TCardinalDynArray& ARessources,
                                                          TDateTime ADate) const {
    for (uint32_t ressource : ARessources)
        if (!EleveDansRessourceALaDate(AEleve, ressource, ADate))
            return false;
    return true;
}

bool TRequetesEleves::TousLesElevesDansRessourceALaDate(const TCardinalDynArray& AEleves, uint32_t ARessource,
                                                        TDateTime ADate) const {
    for (uint32_t eleve : AEleves)
        if (!EleveDansRessourceALaDate(eleve, ARessource, ADate))
            return false;
    return true;
}

bool TRequetesEleves::UnEleveDansRessourceALaDate(const TCardinalDynArray& AEleves, uint32_t ARessource,
                                                  TDateTime ADate) const {
    for (uint32_t eleve : AEleves)
        if (EleveDansRessourceALaDate(eleve, ARessource, ADate))
            return true;
    return false;
}

bool TRequetesEleves::EleveDansUnePartieSoeur(uint32_t AEleve, uint32_t APartie, TDateTime ADate) const {
    for (uint32_t soeur : FRequetesClasses->AutresPartiesDeLaPartition(APartie))
        if (EleveDansRessourceALaDate(AEleve, soeur, ADate))
            return true;
    return false;
}

bool TRequetesEleves::EleveDansRessourceDansDomaine(uint32_t AEleve, uint32_t ARessource,
                                                    const TypeDomaine& ADomaine) const {
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
        if (relation && !DomaineDeRelation(*relation).EstDisjoint(ADomaine))
            return true;
    }
    return false;
}

bool TRequetesEleves::EleveDansRessourcesDansDomaine(uint32_t AEleve, const TCardinalDynArray& ARessources,
                                                     const TypeDomaine& ADomaine) const {
    for (uint32_t ressource : ARessources)
        if (!EleveDansRessourceDansDomaine(AEleve, ressource, ADomaine))
            return false;
    return true;
}

bool TRequetesEleves::EleveDansRessourceSurPeriode(uint32_t AEleve, uint32_t ARessource, const TypeDomaine& ADomaine,
                                                   int32_t APremierJourGrille, int32_t ADernierJourGrille) const {
    const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
        if (!relation)
            continue;
        const TypeDomaine semaines = DomaineDeRelation(*relation) * ADomaine;
        if (semaines.EstVide())
            continue;
        const TDateTime debut = TJourZV::DateDuJourZVEtDeLaSemaineNumero(
            premiereDate, jours.IJourDansLaGrilleEnIJourZV(APremierJourGrille), int(semaines.PremiereSemaine()));
        const TDateTime fin = TJourZV::DateDuJourZVEtDeLaSemaineNumero(
            premiereDate, jours.IJourDansLaGrilleEnIJourZV(ADernierJourGrille), int(semaines.DerniereSemaine()));
        if ((relation->DateEntree.Valeur == 0 || relation->DateEntree <= fin) &&
            (relation->DateSortie.Valeur == 0 || relation->DateSortie >= debut))
            return true;
    }
    return false;
}

// ---- Students of a resource

TCardinalDynArray TRequetesEleves::ElevesDeLaRessource(uint32_t ARessource, TDateTime ADate) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t composante : RessourceOuComposantes(ARessource))
        for (uint32_t eleve : FXiRelationRessourceEleve->ElevesDeRessource(composante).Items())
            if (ADate.Valeur == 0 || EleveDansRessourceALaDate(eleve, composante, ADate))
                eleves.Add(eleve);
    return eleves.Items();
}

TCardinalDynArray TRequetesEleves::ElevesDeLaRessourceEntreDates(uint32_t ARessource, TDateTime APremiereDate,
                                                                 TDateTime ADerniereDate) const {
    const double s = APremiereDate.Valeur;
    const double e = ADerniereDate.Valeur;
    TypeEnsembleCardinal eleves;
    for (uint32_t composante : RessourceOuComposantes(ARessource))
        for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeRessource(composante)) {
            const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
            if (!relation)
                continue;
            const double entree = relation->DateEntree.Valeur;
            const double sortie = relation->DateSortie.Valeur;
            const bool couvreLeDebut = (entree == 0 || entree <= s) && (sortie == 0 || s <= sortie);
            const bool commenceDedans = (s == 0 || s <= entree) && (e == 0 || entree <= e);
            if (couvreLeDebut || commenceDedans)
                eleves.Add(relation->NumeroEleve);
        }
    return eleves.Items();
}

TCardinalDynArray TRequetesEleves::ElevesDeLaRessourceDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                                  bool AAvecEmailSeulement) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t composante : RessourceOuComposantes(ARessource))
        for (uint32_t eleve : FXiRelationRessourceEleve->ElevesDeRessource(composante).Items())
            if (EleveDansRessourceDansDomaine(eleve, composante, ADomaine) &&
                (!AAvecEmailSeulement || EleveAUnEmail(eleve)))
                eleves.Add(eleve);
    return eleves.Items();
}

bool TRequetesEleves::PartitionSansEleves(uint32_t APartition) const {
    for (uint32_t partie : FXiRelationRessourcePartition->RessourcesDePartition(APartition))
        if (!ElevesDeLaRessourceDansDomaine(partie, TypeDomaine::Complet(), false).isEmpty())
            return false;
    return true;
}

TCardinalDynArray TRequetesEleves::ElevesInscritsALaDate(TDateTime ADate) const {
    const TDateTime jour = requeteseleves::Jour(ADate);
    TCardinalDynArray tous;
    FXiEleve->ListeNumeros(tous);
    TCardinalDynArray inscrits;
    for (uint32_t eleve : std::as_const(tous)) {
        bool inscrit = false;
        for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleve(eleve)) {
            const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
            if (ADate.Valeur <= 0 || !relation || AppartenanceContientDate(*relation, jour)) {
                inscrit = true;
                break;
            }
        }
        if (inscrit)
            inscrits.append(eleve);
    }
    return inscrits;
}

TCardinalDynArray TRequetesEleves::ElevesNonInscritsALaDate(TDateTime ADate) const {
    TCardinalDynArray tous;
    FXiEleve->ListeNumeros(tous);
    TypeEnsembleCardinal inscrits;
    inscrits.Assign(ElevesInscritsALaDate(ADate));
    tous.removeIf([&](uint32_t AEleve) { return inscrits.Contains(AEleve); });
    return tous;
}

TCardinalDynArray TRequetesEleves::ElevesAvecGroupe(TDateTime ADate) const {
    TCardinalDynArray tous;
    FXiEleve->ListeNumeros(tous);
    tous.removeIf([&](uint32_t AEleve) { return GroupesDeLEleve(AEleve, ADate).isEmpty(); });
    return tous;
}

TCardinalDynArray TRequetesEleves::ElevesSansGroupe(TDateTime ADate) const {
    TCardinalDynArray tous;
    FXiEleve->ListeNumeros(tous);
    tous.removeIf([&](uint32_t AEleve) { return !GroupesDeLEleve(AEleve, ADate).isEmpty(); });
    return tous;
}

// ---- Students in common

TCardinalDynArray TRequetesEleves::ElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2) const {
    return ElevesEnCommunDansDomaine(ARessource1, ARessource2, TypeDomaine::Complet());
}

TCardinalDynArray TRequetesEleves::ElevesEnCommunDansDomaine(uint32_t ARessource1, uint32_t ARessource2,
                                                             const TypeDomaine& ADomaine) const {
    const bool toutes = ADomaine == TypeDomaine::Complet();
    const auto dansDomaine = [&](const TypeRelationRessourceEleve& ARelation) {
        return toutes || !DomaineDeRelation(ARelation).EstDisjoint(ADomaine);
    };
    TypeEnsembleCardinal eleves;
    for (uint32_t numero1 : FXiRelationRessourceEleve->RelationsDeRessource(ARessource1)) {
        const TypeRelationRessourceEleve* m1 = FXiRelationRessourceEleve->Donnees(numero1);
        if (!m1 || !dansDomaine(*m1))
            continue;
        for (uint32_t numero2 : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(m1->NumeroEleve, ARessource2)) {
            const TypeRelationRessourceEleve* m2 = FXiRelationRessourceEleve->Donnees(numero2);
            if (m2 && dansDomaine(*m2) && requeteseleves::SeRecouvrent(*m1, *m2))
                eleves.Add(m1->NumeroEleve);
        }
    }
    return eleves.Items();
}

bool TRequetesEleves::ElevesEnCommunHorsEleve(uint32_t ARessource1, uint32_t ARessource2, uint32_t AEleveExclu) const {
    for (uint32_t numero1 : FXiRelationRessourceEleve->RelationsDeRessource(ARessource1)) {
        const TypeRelationRessourceEleve* m1 = FXiRelationRessourceEleve->Donnees(numero1);
        if (!m1 || m1->NumeroEleve == AEleveExclu)
            continue;
        for (uint32_t numero2 : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(m1->NumeroEleve, ARessource2)) {
            const TypeRelationRessourceEleve* m2 = FXiRelationRessourceEleve->Donnees(numero2);
            if (m2 && requeteseleves::SeRecouvrent(*m1, *m2))
                return true;
        }
    }
    return false;
}

bool TRequetesEleves::ElevesEnCommunAuxJours(uint32_t ARessource1, TypeJourZV AJour1, int32_t ASemaine1,
                                             uint32_t ARessource2, TypeJourZV AJour2, int32_t ASemaine2) const {
    if (FXiRessource->GenreDeRessource(ARessource1) == TypeGenreRessource::Option ||
        FXiRessource->GenreDeRessource(ARessource2) == TypeGenreRessource::Option)
        return false;
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    const TDateTime date1 = TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, AJour1, ASemaine1);
    const TDateTime date2 = TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, AJour2, ASemaine2);
    for (uint32_t eleve : ElevesDeLaRessource(ARessource1, date1))
        if (EleveDansRessourceALaDate(eleve, ARessource2, date2))
            return true;
    return false;
}

TCardinalDynArray TRequetesEleves::AutresRessourcesDesElevesDansDomaine(uint32_t ARessource,
                                                                        const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero1 : FXiRelationRessourceEleve->RelationsDeRessource(ARessource)) {
        const TypeRelationRessourceEleve* m1 = FXiRelationRessourceEleve->Donnees(numero1);
        if (!m1 || DomaineDeRelation(*m1).EstDisjoint(ADomaine))
            continue;
        for (uint32_t numero2 : FXiRelationRessourceEleve->RelationsDeEleve(m1->NumeroEleve)) {
            const TypeRelationRessourceEleve* m2 = FXiRelationRessourceEleve->Donnees(numero2);
            if (m2 && m2->NumeroRessource != ARessource && !DomaineDeRelation(*m2).EstDisjoint(ADomaine) &&
                requeteseleves::SeRecouvrent(*m1, *m2))
                ressources.Add(m2->NumeroRessource);
        }
    }
    return ressources.Items();
}

void TRequetesEleves::AjouterIntervalleCommun(const TypeRelationRessourceEleve& A1, const TypeRelationRessourceEleve& A2,
                                              TIntervalDatetimeDynArray& AIntervalles) const {
    if (!requeteseleves::SeRecouvrent(A1, A2))
        return;
    TypeIntervalDateTime commun;
    commun.DateDebut = std::max(A1.DateEntree, A2.DateEntree);
    if (commun.DateDebut.Valeur == 0)
        commun.DateDebut = FParametresTemps->GetPremiereDate();
    if (A1.DateSortie.Valeur != 0 && A2.DateSortie.Valeur != 0)
        commun.DateFin = std::min(A1.DateSortie, A2.DateSortie);
    else if (A1.DateSortie.Valeur != 0)
        commun.DateFin = A1.DateSortie;
    else if (A2.DateSortie.Valeur != 0)
        commun.DateFin = A2.DateSortie;
    else
        commun.DateFin = FParametresTemps->DerniereDate();
    bool rencontre = false;
    for (TypeIntervalDateTime& intervalle : AIntervalles)
        if (requeteseleves::Rencontre(intervalle, commun)) {
            intervalle.DateDebut = std::min(intervalle.DateDebut, commun.DateDebut);
            intervalle.DateFin = std::max(intervalle.DateFin, commun.DateFin);
            rencontre = true;
        }
    if (!rencontre)
        AIntervalles.append(commun);
}

TIntervalDatetimeDynArray TRequetesEleves::GetIntervallesDatePresenceEnCommunDeLEtudiant(uint32_t ARessource1,
                                                                                         uint32_t ARessource2,
                                                                                         uint32_t AEleve) const {
    TIntervalDatetimeDynArray intervalles;
    for (uint32_t numero1 : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource1)) {
        const TypeRelationRessourceEleve* m1 = FXiRelationRessourceEleve->Donnees(numero1);
        if (!m1)
            continue;
        for (uint32_t numero2 : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource2))
            if (const TypeRelationRessourceEleve* m2 = FXiRelationRessourceEleve->Donnees(numero2))
                AjouterIntervalleCommun(*m1, *m2, intervalles);
    }
    return intervalles;
}

TIntervalDatetimeDynArray TRequetesEleves::GetIntervallesDatePresenceEnCommunDesEtudiants(uint32_t ARessource1,
                                                                                          uint32_t ARessource2,
                                                                                          uint32_t AEleveExclu) const {
    TIntervalDatetimeDynArray intervalles;
    for (uint32_t numero1 : FXiRelationRessourceEleve->RelationsDeRessource(ARessource1)) {
        const TypeRelationRessourceEleve* m1 = FXiRelationRessourceEleve->Donnees(numero1);
        if (!m1 || m1->NumeroEleve == AEleveExclu)
            continue;
        for (uint32_t numero2 : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(m1->NumeroEleve, ARessource2))
            if (const TypeRelationRessourceEleve* m2 = FXiRelationRessourceEleve->Donnees(numero2))
                AjouterIntervalleCommun(*m1, *m2, intervalles);
    }
    return intervalles;
}

TIntervalDatetimeDynArray TRequetesEleves::IntervallesDePresenceDansComposantes(uint32_t AEleve,
                                                                                uint32_t ARessource) const {
    TIntervalDatetimeDynArray intervalles;
    if (!FXiRessource->Existe(ARessource))
        return intervalles;
    const TDateTime premiere = FParametresTemps->GetPremiereDate();
    const TDateTime derniere = FParametresTemps->DerniereDate();
    for (uint32_t composante : FRequetesRessources->RessourcesComposantesDe(ARessource))
        for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, composante)) {
            const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero);
            if (!relation)
                continue;
            const TDateTime debut = relation->DateEntree < premiere ? premiere : relation->DateEntree;
            const TDateTime fin =
                relation->DateSortie.Valeur == 0 || relation->DateSortie > derniere ? derniere : relation->DateSortie;
            requeteseleves::UnirIntervalle(intervalles, CreerIntervalle(debut, fin));
        }
    return intervalles;
}

// ---- Student records

bool TRequetesEleves::EleveAUnEmail(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve && !eleve->Email.isEmpty();
}

bool TRequetesEleves::EleveAvecReceptionSMS(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve && eleve->AvecReceptionSMS;
}

bool TRequetesEleves::EleveDestinataireEnvoiInfo(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve && eleve->DestinataireEnvoiInfo;
}

uint32_t TRequetesEleves::EleveDIdentifiant(const QString& AIdentifiant) const {
    TypeEleve cle;
    cle.Identifiant = AIdentifiant;
    return FXiEleve->IndexIdentifiant()->ChercherNumero(&cle, 1);
}

uint32_t TRequetesEleves::AuthentifiantDeLEleve(uint32_t AEleve) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(AEleve, TypeGenreAuthentifiant::GAut_Net,
                                                     TypeGenreConnexion::GConnex_Eleve);
}

uint32_t TRequetesEleves::AuthentifiantCASDeLEleve(uint32_t AEleve) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(AEleve, TypeGenreAuthentifiant::GAut_CAS,
                                                     TypeGenreConnexion::GConnex_Eleve);
}

namespace requeteseleves {

uint32_t EleveDeLoginDeGenre(const TXiAuthentifiant& AAuthentifiants, const QString& ALogin,
                             TypeGenreAuthentifiant AGenre) {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ALogin);
    const TypeAuthentifiant* authentifiant = AAuthentifiants.Donnees(
        AAuthentifiants.AuthentifiantDeLogin(login, AGenre, TypeGenreConnexion::GConnex_Eleve));
    return authentifiant ? authentifiant->NumeroIndividu : 0;
}

} // namespace requeteseleves

uint32_t TRequetesEleves::EleveDeLogin(const QString& ALogin) const {
    return requeteseleves::EleveDeLoginDeGenre(*FXiAuthentifiant, ALogin, TypeGenreAuthentifiant::GAut_Net);
}

uint32_t TRequetesEleves::EleveDeLoginCAS(const QString& ALogin) const {
    return requeteseleves::EleveDeLoginDeGenre(*FXiAuthentifiant, ALogin, TypeGenreAuthentifiant::GAut_CAS);
}

QString TRequetesEleves::MotDePasseDeLEleve(uint32_t AEleve) const {
    const TypeAuthentifiant* authentifiant = FXiAuthentifiant->Donnees(AuthentifiantDeLEleve(AEleve));
    return authentifiant ? TexteDepuisMotDePasseChiffre(authentifiant->MotDePasse) : QString();
}

TRequetesElevesCours::TRequetesElevesCours(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                           TRequetesRessources* ARequetesRessources, TRequetesEleves* ARequetesEleves,
                                           TRequetesCours* ARequetesCours, TXiCours* AXiCours,
                                           TXiRelationCours* AXiRelationCours,
                                           TXiRelationRessourceEleve* AXiRelationRessourceEleve)
    : FXiEleve(AXiEleve), FParametresTemps(AParametresTemps), FRequetesRessources(ARequetesRessources),
      FRequetesEleves(ARequetesEleves), FRequetesCours(ARequetesCours), FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours), FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

TRequetesPersonnel::TRequetesPersonnel(TXiPersonnel* AXiPersonnel, TXiCopieUtilisateur* AXiCopieUtilisateur,
                                       TXiAuthentifiant* AXiAuthentifiant)
    : FXiPersonnel(AXiPersonnel), FXiCopieUtilisateur(AXiCopieUtilisateur), FXiAuthentifiant(AXiAuthentifiant) {}

TRequetesResponsable::TRequetesResponsable(TXiAuthentifiant* AXiAuthentifiant)
    : FXiAuthentifiant(AXiAuthentifiant) {}

TRequetesPhoto::TRequetesPhoto(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource, TXiEleve* AXiEleve)
    : FXiFichierExterne(AXiFichierExterne), FXiRessource(AXiRessource), FXiEleve(AXiEleve) {}

namespace requeteseleves {

// The individual of the credentials of that login, kinds and connection; 0 when none.
uint32_t IndividuDeLogin(const TXiAuthentifiant& AAuthentifiants, const QString& ALogin,
                         TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ALogin);
    const TypeAuthentifiant* authentifiant =
        AAuthentifiants.Donnees(AAuthentifiants.AuthentifiantDeLogin(login, AGenre, AConnexion));
    return authentifiant ? authentifiant->NumeroIndividu : 0;
}

QString MotDePasseNet(const TXiAuthentifiant& AAuthentifiants, uint32_t AIndividu, TypeGenreConnexion AConnexion) {
    const TypeAuthentifiant* authentifiant =
        AAuthentifiants.Donnees(AAuthentifiants.AuthentifiantNetDeIndividu(AIndividu, AConnexion));
    return authentifiant ? TexteDepuisMotDePasseChiffre(authentifiant->MotDePasse) : QString();
}

} // namespace requeteseleves

uint32_t TRequetesPersonnel::PersonnelDeLoginNet(const QString& ALogin) const {
    return requeteseleves::IndividuDeLogin(*FXiAuthentifiant, ALogin, TypeGenreAuthentifiant::GAut_Net,
                                           TypeGenreConnexion::GConnex_Personnel);
}

uint32_t TRequetesPersonnel::PersonnelDeLoginCAS(const QString& ALogin) const {
    return requeteseleves::IndividuDeLogin(*FXiAuthentifiant, ALogin, TypeGenreAuthentifiant::GAut_CAS,
                                           TypeGenreConnexion::GConnex_Personnel);
}

uint32_t TRequetesPersonnel::AuthentifiantNetDuPersonnel(uint32_t APersonnel) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(APersonnel, TypeGenreAuthentifiant::GAut_Net,
                                                     TypeGenreConnexion::GConnex_Personnel);
}

uint32_t TRequetesPersonnel::AuthentifiantCASDuPersonnel(uint32_t APersonnel) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(APersonnel, TypeGenreAuthentifiant::GAut_CAS,
                                                     TypeGenreConnexion::GConnex_Personnel);
}

QString TRequetesPersonnel::MotDePasseDuPersonnel(uint32_t APersonnel) const {
    if (!FXiPersonnel->Existe(APersonnel))
        return {};
    return requeteseleves::MotDePasseNet(*FXiAuthentifiant, APersonnel, TypeGenreConnexion::GConnex_Personnel);
}

QString TRequetesPersonnel::TelephonePortableDuPersonnel(uint32_t APersonnel) const {
    const TypePersonnel* personnel = FXiPersonnel->Donnees(APersonnel);
    if (!personnel)
        return {};
    if (personnel->NoTableExterne == 0)
        return personnel->TelephonePortable.Numero;
    const TypeCopieUtilisateur* copie = FXiCopieUtilisateur->Donnees(personnel->NoTableExterne);
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    if (!copie || !utilisateurs)
        return {};
    const TypeUtilisateur* utilisateur = utilisateurs->Donnees(copie->NoOriginal);
    return utilisateur ? utilisateur->NumTelephonePortable : QString();
}

uint32_t TRequetesResponsable::ResponsableDeLoginNet(const QString& ALogin) const {
    return requeteseleves::IndividuDeLogin(*FXiAuthentifiant, ALogin, TypeGenreAuthentifiant::GAut_Net,
                                           TypeGenreConnexion::GConnex_Responsable);
}

uint32_t TRequetesResponsable::ResponsableDeLoginCAS(const QString& ALogin) const {
    return requeteseleves::IndividuDeLogin(*FXiAuthentifiant, ALogin, TypeGenreAuthentifiant::GAut_CAS,
                                           TypeGenreConnexion::GConnex_Responsable);
}

uint32_t TRequetesResponsable::AuthentifiantNetDuResponsable(uint32_t AResponsable) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(AResponsable, TypeGenreAuthentifiant::GAut_Net,
                                                     TypeGenreConnexion::GConnex_Responsable);
}

uint32_t TRequetesResponsable::AuthentifiantCASDuResponsable(uint32_t AResponsable) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(AResponsable, TypeGenreAuthentifiant::GAut_CAS,
                                                     TypeGenreConnexion::GConnex_Responsable);
}

QString TRequetesResponsable::MotDePasseDuResponsable(uint32_t AResponsable) const {
    return requeteseleves::MotDePasseNet(*FXiAuthentifiant, AResponsable, TypeGenreConnexion::GConnex_Responsable);
}

bool TRequetesPhoto::PossedePhoto(uint32_t AIndividu, TypeGenreIndividu AGenre) const {
    if (AGenre == TypeGenreIndividu::GI_Enseignant) {
        const TypeRessource* ressource = FXiRessource->Donnees(AIndividu);
        return ressource && ressource->Genre == TypeGenreRessource::Professeur && ressource->NumeroPhoto != 0;
    }
    if (AGenre == TypeGenreIndividu::GI_Etudiant) {
        const TypeEleve* eleve = FXiEleve->Donnees(AIndividu);
        return eleve && eleve->NumeroPhoto != 0;
    }
    return false;
}

QString TRequetesPhoto::CheminPhoto(uint32_t AIndividu, TypeGenreIndividu AGenre) const {
    if (AGenre == TypeGenreIndividu::GI_Enseignant) {
        const TypeRessource* ressource = FXiRessource->Donnees(AIndividu);
        if (ressource && ressource->Genre == TypeGenreRessource::Professeur)
            return QStringLiteral("Enseignants\\%1.jpg").arg(ressource->Ident);
    } else if (AGenre == TypeGenreIndividu::GI_Etudiant) {
        const TypeEleve* eleve = FXiEleve->Donnees(AIndividu);
        if (eleve)
            return QStringLiteral("Etudiants\\%1.jpg").arg(eleve->Ident);
    }
    return {};
}

} // namespace zv
