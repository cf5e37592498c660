#include "queries/courses/requetesannulationcours.h"

#include "foundation/domains/associationcardinaldomaine.h"
#include "foundation/time/calendrier.h"
#include "model/absences/annulationscours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"

#include <map>

namespace zv {

TRequetesAnnulationCours::TRequetesAnnulationCours(TXiAnnulationCours* AXiAnnulationCours,
                                                   TRequetesParametresTemps* ARequetesParametresTemps,
                                                   TParametresTemps* AParametresTemps, TRequetesSites* ARequetesSites,
                                                   TRequetesEleves* ARequetesEleves,
                                                   TRequetesRessources* ARequetesRessources,
                                                   TXiPonderation* AXiPonderation, TXiSite* AXiSite,
                                                   TXiRessource* AXiRessource,
                                                   TXiRelationLogisticienSalle* AXiRelationLogisticienSalle,
                                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                                   TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                                                   TXiPersonnel* AXiPersonnel)
    : FXiAnnulationCours(AXiAnnulationCours), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresTemps(AParametresTemps), FRequetesSites(ARequetesSites), FRequetesEleves(ARequetesEleves),
      FRequetesRessources(ARequetesRessources), FXiPonderation(AXiPonderation), FXiSite(AXiSite),
      FXiRessource(AXiRessource), FXiRelationLogisticienSalle(AXiRelationLogisticienSalle),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationAnnulationCoursRessource(AXiRelationAnnulationCoursRessource), FXiPersonnel(AXiPersonnel) {}

TypeListeCardinalDomaine TRequetesAnnulationCours::RessourcesEtDomainesDuCoursAnnule(
    uint32_t AAnnulation, const TypeDomaine& ADomaine, const TypeGenresRessource& AGenres) const {
    TypeListeCardinalDomaine resultat;
    for (uint32_t numero : FXiRelationAnnulationCoursRessource->RelationsDeAnnulation(AAnnulation)) {
        const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(numero);
        if (!relation || relation->DomaineRelation.EstDisjoint(ADomaine))
            continue;
        if (!AGenres.Contient(FXiRessource->GenreDeRessource(relation->NumeroRessource)))
            continue;
        resultat.Append(TypeCardinalDomaine::Create(relation->NumeroRessource, relation->DomaineRelation * ADomaine));
    }
    return resultat;
}

TCardinalDynArray TRequetesAnnulationCours::RessourcesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                                    const TypeGenresRessource& AGenres) const {
    TCardinalDynArray ressources;
    for (const TypeCardinalDomaine& paire : RessourcesEtDomainesDuCoursAnnule(AAnnulation, ADomaine, AGenres))
        ressources.append(paire.Numero);
    return ressources;
}

namespace {

// One pair per number, the first kept, by ascending number.
class TPremieresPaires {
public:
    void Ajouter(uint32_t ANumero, const TypeDomaine& ASemaines) { FPaires.emplace(ANumero, ASemaines); }
    void Unir(uint32_t ANumero, const TypeDomaine& ASemaines) { FPaires[ANumero].AjouterDomaine(ASemaines); }
    TypeListeCardinalDomaine Liste() const {
        TypeListeCardinalDomaine liste;
        for (const auto& [numero, semaines] : FPaires)
            liste.Append(TypeCardinalDomaine::Create(numero, semaines));
        return liste;
    }

private:
    std::map<uint32_t, TypeDomaine> FPaires;
};

TypeListeCardinalDomaine Cumuler(const TypeListeCardinalDomaine& APaires) {
    TAssociationCardinalDomaine association;
    TypeDomaine unis;
    for (const TypeCardinalDomaine& paire : APaires)
        association.AjouterAuDomaine(paire.Numero, paire.Domaine, unis);
    TypeListeCardinalDomaine liste;
    for (const TypeCardinalDomaine& paire : association.ToTableau())
        liste.Append(paire);
    return liste;
}

} // namespace

int32_t TRequetesAnnulationCours::PlaceHorsGrille() const {
    return FParametresTemps->NombrePlacesParSemaine();
}

TDateTime TRequetesAnnulationCours::DateDansLaSemaine(const TypeAnnulationCours& AAnnulation, int32_t ASemaine) const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    const TypeJourZV jour =
        FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(placesParJour > 0 ? AAnnulation.Place / placesParJour : 0);
    return TJourZV::DateDuJourZVEtDeLaSemaineNumero(FParametresTemps->GetPremiereDate(), jour, ASemaine);
}

// ---- Students, resources and subjects

TypeDomaine TRequetesAnnulationCours::DomaineEleveDansAnnulation(uint32_t AEleve, uint32_t ARessource,
                                                                 uint32_t AAnnulation) const {
    const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(
        FXiRelationAnnulationCoursRessource->RelationUniqueDeAnnulationEtRessource(AAnnulation, ARessource));
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!relation || !annulation)
        return {};
    const TypeDomaine semaines = annulation->DomaineAnnulation * relation->DomaineRelation;
    if (!EstDansLaGrille(annulation->Place))
        return semaines * FRequetesEleves->DomaineDeLEleveDansRessource(AEleve, ARessource);
    TypeDomaine resultat;
    for (int semaine : semaines.ToDynArray())
        if (FRequetesEleves->EleveDansRessourceALaDate(AEleve, ARessource, DateDansLaSemaine(*annulation, semaine)))
            resultat.AjouterSemaine(uint32_t(semaine));
    return resultat;
}

bool TRequetesAnnulationCours::EleveConcerneParAnnulation(uint32_t AEleve, uint32_t ARessource,
                                                          uint32_t AAnnulation) const {
    const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(
        FXiRelationAnnulationCoursRessource->RelationUniqueDeAnnulationEtRessource(AAnnulation, ARessource));
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!relation || !annulation)
        return false;
    const TypeDomaine semaines = annulation->DomaineAnnulation * relation->DomaineRelation;
    if (!EstDansLaGrille(annulation->Place))
        return FRequetesEleves->EleveDansRessourceDansDomaine(AEleve, ARessource, semaines);
    for (int semaine : semaines.ToDynArray())
        if (FRequetesEleves->EleveDansRessourceALaDate(AEleve, ARessource, DateDansLaSemaine(*annulation, semaine)))
            return true;
    return false;
}

TCardinalDynArray TRequetesAnnulationCours::AnnulationsDeEleve(uint32_t AEleve) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t partie : FRequetesEleves->RessourcesDeLEleve(AEleve, cGenresClassesEtParties, TDateTime())) {
        ressources.Add(partie);
        ressources.Add(FRequetesRessources->GroupesDeLaRessource(partie));
    }
    TypeEnsembleCardinal annulations;
    for (uint32_t ressource : ressources)
        for (uint32_t numero : FXiRelationAnnulationCoursRessource->RelationsAnnulationDeRessource(ressource))
            if (const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(numero))
                if (EleveConcerneParAnnulation(AEleve, ressource, relation->NumeroAnnulationCours))
                    annulations.Add(relation->NumeroAnnulationCours);
    return annulations.Items();
}

TRequetesAnnulationCours::TypeBornesEnSemaines TRequetesAnnulationCours::BornesEnSemaines(TDateTime APremiereDate,
                                                                                     TDateTime ADerniereDate) const {
    TypeBornesEnSemaines b;
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    TMethodesCalendrier::DateEnSemaineEtJour(APremiereDate, premiereDate, b.Semaine1, b.Jour1);
    TMethodesCalendrier::DateEnSemaineEtJour(ADerniereDate, premiereDate, b.Semaine2, b.Jour2);
    return b;
}

bool TRequetesAnnulationCours::AnnulationDansPeriode(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                     int32_t APremiereSemaine, int32_t ADerniereSemaine,
                                                     int32_t APremierJour, int32_t ADernierJour) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!annulation)
        return false;
    TypeDomaine semaines = annulation->DomaineAnnulation;
    if (EstDansLaGrille(annulation->Place)) {
        const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
        const int jour = Ord(FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(
                             placesParJour > 0 ? annulation->Place / placesParJour : 0)) -
                         1;
        if (APremiereSemaine >= 1 && semaines.Contient(uint32_t(APremiereSemaine)) && jour < APremierJour)
            semaines.EnleverSemaine(uint32_t(APremiereSemaine));
        if (ADerniereSemaine >= 1 && semaines.Contient(uint32_t(ADerniereSemaine)) && jour > ADernierJour)
            semaines.EnleverSemaine(uint32_t(ADerniereSemaine));
    }
    return !semaines.EstDisjoint(ADomaine);
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsParRelations(
    const TCardinalDynArray& ARessources, bool ACumuler,
    const std::function<TypeDomaine(uint32_t ARessource, const TypeRelationAnnulationCoursRessource&)>& ASemaines)
    const {
    TypeListeCardinalDomaine trouvees;
    for (uint32_t ressource : ARessources)
        for (uint32_t numero : FXiRelationAnnulationCoursRessource->RelationsAnnulationDeRessource(ressource))
            if (const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(numero)) {
                const TypeDomaine semaines = ASemaines(ressource, *relation);
                if (!semaines.EstVide())
                    trouvees.Append(TypeCardinalDomaine::Create(relation->NumeroAnnulationCours, semaines));
            }
    if (ACumuler)
        return Cumuler(trouvees);
    TPremieresPaires paires;
    for (const TypeCardinalDomaine& paire : trouvees)
        paires.Ajouter(paire.Numero, paire.Domaine);
    return paires.Liste();
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDeEleveEntreDates(uint32_t AEleve,
                                                                                const TypeDomaine& ADomaine,
                                                                                TDateTime APremiereDate,
                                                                                TDateTime ADerniereDate) const {
    const TypeBornesEnSemaines b = BornesEnSemaines(APremiereDate, ADerniereDate);
    return AnnulationsParRelations(
        FRequetesEleves->RessourcesDeLEleve(AEleve, cGenresClassesEtParties, TDateTime()), false,
        [&](uint32_t ARessource, const TypeRelationAnnulationCoursRessource& ARelation) -> TypeDomaine {
            if (!AnnulationDansPeriode(ARelation.NumeroAnnulationCours, ADomaine, b.Semaine1, b.Semaine2, b.Jour1, b.Jour2))
                return {};
            return DomaineEleveDansAnnulation(AEleve, ARessource, ARelation.NumeroAnnulationCours) *
                   ARelation.DomaineRelation * ADomaine;
        });
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDeEleveParRessources(uint32_t AEleve,
                                                                                   const TCardinalDynArray& ARessources,
                                                                                   const TypeDomaine& ADomaine) const {
    return AnnulationsParRelations(
        ARessources, false, [&](uint32_t ARessource, const TypeRelationAnnulationCoursRessource& ARelation) {
            return DomaineEleveDansAnnulation(AEleve, ARessource, ARelation.NumeroAnnulationCours) *
                   ARelation.DomaineRelation * ADomaine;
        });
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDeEleveParRessourcesCumulees(
    uint32_t AEleve, const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine) const {
    return AnnulationsParRelations(
        ARessources, true, [&](uint32_t ARessource, const TypeRelationAnnulationCoursRessource& ARelation) {
            return DomaineEleveDansAnnulation(AEleve, ARessource, ARelation.NumeroAnnulationCours) *
                   ARelation.DomaineRelation * ADomaine;
        });
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDeMatiere(uint32_t AMatiere,
                                                                        const TypeDomaine& ADomaine) const {
    TPremieresPaires paires;
    for (uint32_t numero : FXiAnnulationCours->AnnulationsDeMatiere(AMatiere))
        if (const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(numero))
            if (!annulation->DomaineAnnulation.EstDisjoint(ADomaine))
                paires.Ajouter(numero, annulation->DomaineAnnulation * ADomaine);
    return paires.Liste();
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDeMatiereEntreDates(uint32_t AMatiere,
                                                                                  const TypeDomaine& ADomaine,
                                                                                  TDateTime APremiereDate,
                                                                                  TDateTime ADerniereDate) const {
    const TypeBornesEnSemaines b = BornesEnSemaines(APremiereDate, ADerniereDate);
    TPremieresPaires paires;
    for (uint32_t numero : FXiAnnulationCours->AnnulationsDeMatiere(AMatiere))
        if (AnnulationDansPeriode(numero, ADomaine, b.Semaine1, b.Semaine2, b.Jour1, b.Jour2))
            paires.Ajouter(numero, FXiAnnulationCours->ArticleExistant(numero).DomaineAnnulation * ADomaine);
    return paires.Liste();
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDeRessourceEntreDates(uint32_t ARessource,
                                                                                    const TypeDomaine& ADomaine,
                                                                                    TDateTime APremiereDate,
                                                                                    TDateTime ADerniereDate) const {
    const TypeBornesEnSemaines b = BornesEnSemaines(APremiereDate, ADerniereDate);
    TPremieresPaires paires;
    for (uint32_t numero : FXiRelationAnnulationCoursRessource->RelationsAnnulationDeRessource(ARessource)) {
        const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(numero);
        if (relation && !relation->DomaineRelation.EstDisjoint(ADomaine) &&
            AnnulationDansPeriode(relation->NumeroAnnulationCours, ADomaine, b.Semaine1, b.Semaine2, b.Jour1, b.Jour2))
            paires.Unir(relation->NumeroAnnulationCours, relation->DomaineRelation * ADomaine);
    }
    return paires.Liste();
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDesRessources(const TCardinalDynArray& ARessources,
                                                                            const TypeDomaine& ADomaine) const {
    return AnnulationsParRelations(ARessources, false,
                                   [&](uint32_t, const TypeRelationAnnulationCoursRessource& ARelation) {
                                       return ARelation.DomaineRelation * ADomaine;
                                   });
}

TypeListeCardinalDomaine TRequetesAnnulationCours::AnnulationsDesRessourcesCumulees(
    const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine) const {
    return AnnulationsParRelations(ARessources, true,
                                   [&](uint32_t, const TypeRelationAnnulationCoursRessource& ARelation) {
                                       return ARelation.DomaineRelation * ADomaine;
                                   });
}

// ---- One cancellation

TypeListeCardinalDomaine TRequetesAnnulationCours::RessourcesEtDomainesDuCoursAnnuleSansComposantes(
    uint32_t AAnnulation, const TypeDomaine& ADomaine, const TypeGenresRessource& AGenres) const {
    TypeListeCardinalDomaine resultat = RessourcesEtDomainesDuCoursAnnule(AAnnulation, ADomaine, AGenres);
    QList<TypeCardinalDomaine> groupes;
    std::map<uint32_t, TypeDomaine> parties; // a part in two relations: its first one
    for (const TypeCardinalDomaine& paire : resultat) {
        const TypeGenreRessource genre = FXiRessource->GenreDeRessource(paire.Numero);
        if (genre == TypeGenreRessource::Groupe)
            groupes.append(paire);
        else if (cGenresClassesEtParties.Contient(genre))
            parties.emplace(paire.Numero, paire.Domaine);
    }
    for (const TypeCardinalDomaine& groupe : std::as_const(groupes)) {
        for (uint32_t composante : FRequetesRessources->RessourcesComposantesDe(groupe.Numero)) {
            const auto partie = parties.find(composante);
            if (partie == parties.end())
                continue;
            const TypeCardinalDomaine ancienne = TypeCardinalDomaine::Create(composante, partie->second);
            resultat.RemoveOnce(ancienne, false);
            if (partie->second != groupe.Domaine) {
                partie->second = partie->second - groupe.Domaine;
                resultat.Append(TypeCardinalDomaine::Create(composante, partie->second));
            }
        }
    }
    return resultat;
}

TCardinalDynArray TRequetesAnnulationCours::RessourcesDuCoursAnnuleSansComposantes(
    uint32_t AAnnulation, const TypeDomaine& ADomaine, const TypeGenresRessource& AGenres) const {
    TCardinalDynArray ressources;
    for (const TypeCardinalDomaine& paire :
         RessourcesEtDomainesDuCoursAnnuleSansComposantes(AAnnulation, ADomaine, AGenres))
        ressources.append(paire.Numero);
    return ressources;
}

TypeListeCardinalDomaine TRequetesAnnulationCours::SitesEtDomainesDuCoursAnnule(uint32_t AAnnulation,
                                                                                const TypeDomaine& ADomaine) const {
    TPremieresPaires paires;
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (annulation && annulation->NumeroSite != 0 && FXiSite->Existe(annulation->NumeroSite)) {
        paires.Ajouter(annulation->NumeroSite, annulation->DomaineAnnulation);
        return paires.Liste();
    }
    for (const TypeCardinalDomaine& salle :
         RessourcesEtDomainesDuCoursAnnule(AAnnulation, ADomaine, GenreSeul(TypeGenreRessource::Salle)))
        paires.Ajouter(FRequetesSites->SiteDeLaSalle(salle.Numero), salle.Domaine);
    return paires.Liste();
}

TCardinalDynArray TRequetesAnnulationCours::SitesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine) const {
    TCardinalDynArray sites;
    for (const TypeCardinalDomaine& paire : SitesEtDomainesDuCoursAnnule(AAnnulation, ADomaine))
        sites.append(paire.Numero);
    return sites;
}

TCardinalDynArray TRequetesAnnulationCours::ElevesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!annulation)
        return {};
    const TypeDomaine semaines = annulation->DomaineAnnulation * ADomaine;
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    const int32_t jour = placesParJour > 0 ? annulation->Place / placesParJour : 0;
    TypeEnsembleCardinal eleves;
    for (uint32_t ressource : RessourcesDuCoursAnnule(AAnnulation, semaines, cGenresGroupesEtClasses)) {
        if (!EstDansLaGrille(annulation->Place)) {
            eleves.Add(FRequetesEleves->ElevesDeLaRessourceDansDomaine(ressource, semaines, false));
            continue;
        }
        for (uint32_t eleve : FXiRelationRessourceEleve->ElevesDeRessource(ressource))
            if (FRequetesEleves->EleveDansRessourceSurPeriode(eleve, ressource, semaines, jour, jour))
                eleves.Add(eleve);
    }
    return eleves.Items();
}

TypeDomaine TRequetesAnnulationCours::DomaineEleveDansRessourceDuCoursAnnule(uint32_t AEleve, uint32_t ARessource,
                                                                             uint32_t AAnnulation) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!annulation)
        return {};
    return FRequetesEleves->DomaineDeLEleveDansRessourcePourPlace(AEleve, ARessource, annulation->Place,
                                                                  annulation->DomaineAnnulation);
}

TypeDomaine TRequetesAnnulationCours::DomaineEleveDansCoursAnnule(uint32_t AEleve, uint32_t AAnnulation) const {
    TypeDomaine resultat;
    for (uint32_t ressource : RessourcesDuCoursAnnule(AAnnulation, TypeDomaine::Complet(), cGenresGroupesEtClasses))
        if (const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(
                FXiRelationAnnulationCoursRessource->RelationUniqueDeAnnulationEtRessource(AAnnulation, ressource)))
            resultat.AjouterDomaine(DomaineEleveDansRessourceDuCoursAnnule(AEleve, ressource, AAnnulation) *
                                    relation->DomaineRelation);
    return resultat;
}

TypeDomaine TRequetesAnnulationCours::DomaineDeLaRessourceDansAnnulation(uint32_t AAnnulation,
                                                                         const TypeDomaine& ADomaine,
                                                                         uint32_t ARessource) const {
    TypeDomaine resultat;
    if (!FXiRessource->Existe(ARessource))
        return resultat;
    for (const TypeCardinalDomaine& paire : RessourcesEtDomainesDuCoursAnnule(
             AAnnulation, ADomaine, GenreSeul(FXiRessource->GenreDeRessource(ARessource))))
        if (paire.Numero == ARessource)
            resultat.AjouterDomaine(paire.Domaine);
    return resultat;
}

TIntervalDatetimeDynArray TRequetesAnnulationCours::DatesDuCoursAnnule(uint32_t AAnnulation,
                                                                       uint32_t ARessource) const {
    TIntervalDatetimeDynArray dates;
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!annulation || !EstDansLaGrille(annulation->Place))
        return dates;
    QList<double> vues;
    for (uint32_t numero : FXiRelationAnnulationCoursRessource->RelationsDeAnnulationEtRessource(AAnnulation, ARessource)) {
        const TypeRelationAnnulationCoursRessource* relation = FXiRelationAnnulationCoursRessource->Donnees(numero);
        if (!relation)
            break;
        for (int semaine : (annulation->DomaineAnnulation * relation->DomaineRelation).ToDynArray()) {
            const TDateTime date = DateDansLaSemaine(*annulation, semaine);
            if (vues.contains(date.Valeur))
                continue;
            vues.append(date.Valeur);
            TypeIntervalDateTime intervalle;
            intervalle.DateDebut = intervalle.DateFin = date;
            dates.append(intervalle);
        }
    }
    return dates;
}

bool TRequetesAnnulationCours::AnnulationRencontreIntervalles(uint32_t AAnnulation, uint32_t ARessource,
                                                              const TIntervalDatetimeDynArray& AIntervalles) const {
    for (const TypeIntervalDateTime& date : DatesDuCoursAnnule(AAnnulation, ARessource))
        for (const TypeIntervalDateTime& intervalle : AIntervalles)
            if (date.DateDebut <= intervalle.DateFin && intervalle.DateDebut <= date.DateFin)
                return true;
    return false;
}

TypeInfosPonderation TRequetesAnnulationCours::InfosPonderationDuCoursAnnule(uint32_t AAnnulation,
                                                                             uint32_t ARessource,
                                                                             const TypeDomaine& ADomaine) const {
    TypeInfosPonderation infos;
    if (const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation)) {
        infos.PonderationAvant = int32_t(annulation->NumeroPonderationAvantApport);
        infos.SemainesAvant = DomaineDeLaRessourceDansAnnulation(AAnnulation, ADomaine, ARessource).NombreSemaines();
        infos.PonderationApres = int32_t(annulation->NumeroPonderationApresApport);
    }
    return infos;
}

int32_t TRequetesAnnulationCours::DureePondereeDuCoursAnnule(uint32_t AAnnulation, uint32_t ARessource,
                                                             int32_t AValeur, const TypeDomaine& ADomaine) const {
    if (AValeur == 0)
        return 0;
    const TypeInfosPonderation infos = InfosPonderationDuCoursAnnule(AAnnulation, ARessource, ADomaine);
    return FXiPonderation->ValeurPonderee(AValeur, uint32_t(infos.PonderationAvant), infos.SemainesAvant,
                                          uint32_t(infos.PonderationApres), infos.SemainesApres);
}

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps,
                                             TRequetesSeance* ARequetesSeance)
    : FXiAbsenceEleve(AXiAbsenceEleve), FParametresTemps(AParametresTemps), FRequetesSeance(ARequetesSeance) {}

} // namespace zv
