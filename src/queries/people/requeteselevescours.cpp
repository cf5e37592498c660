#include "queries/people/requeteseleves.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/eleves.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/genresrequetes.h"

#include <array>

namespace zv {

namespace {

bool EstPere(const TypeCours& ACours) {
    return ACours.ParenteCours == TypeParenteCours::CoursPere;
}

} // namespace

TypeDomaine TRequetesElevesCours::DomaineEleveDansRessourceDuCours(uint32_t AEleve, uint32_t ARessource,
                                                                   uint32_t ACours) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || EstPere(*cours))
        return {};
    return FRequetesEleves->DomaineDeLEleveDansRessourcePourPlace(AEleve, ARessource, cours->Place,
                                                                  cours->DomaineCours);
}

TCardinalDynArray TRequetesElevesCours::ElevesDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                                              TypeGenreRessource AGenre) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || EstPere(*cours))
        return {};
    TypeEnsembleCardinal eleves;
    for (uint32_t ressource : FRequetesCours->RessourcesDuCours(ACours, ADomaine, GenreSeul(AGenre)))
        for (uint32_t eleve : FXiRelationRessourceEleve->ElevesDeRessource(ressource))
            if (!DomaineEleveDansRessourceDuCours(eleve, ressource, ACours).EstDisjoint(ADomaine))
                eleves.Add(eleve);
    return eleves.Items();
}

TCardinalDynArray TRequetesElevesCours::TousElevesDeCours(uint32_t ACours, const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal eleves;
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
        eleves.Add(ElevesDeCoursParGenre(ACours, ADomaine, genre));
    return eleves.Items();
}

TypeDomaine TRequetesElevesCours::DomaineEleveDansCours(uint32_t AEleve, uint32_t ACours) const {
    TypeDomaine resultat;
    for (uint32_t ressource : FRequetesCours->RessourcesDuCours(ACours, TypeDomaine::Complet(), cGenresGroupesEtClasses)) {
        const uint32_t numero = FXiRelationCours->RelationUniqueDeCoursEtRessource(ACours, ressource);
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        if (relation)
            resultat.AjouterDomaine(DomaineEleveDansRessourceDuCours(AEleve, ressource, ACours) *
                                    relation->DomaineRelation);
    }
    return resultat;
}

TCardinalDynArray TRequetesElevesCours::CoursDeEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                               bool AAvecNonPlaces) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t ressource : FXiRelationRessourceEleve->RessourcesDeEleveParGenres(AEleve, cGenresClassesEtParties)) {
        for (uint32_t numeroCours : FRequetesCours->CoursDeLaRessource(ressource)) {
            const TypeCours* cours = FXiCours->Donnees(numeroCours);
            if (!cours || EstPere(*cours) || (!AAvecNonPlaces && !EstEtatPlace(cours->Etat)))
                continue;
            if ((DomaineEleveDansRessourceDuCours(AEleve, ressource, numeroCours) * ADomaine).EstVide())
                continue;
            TypeDomaine semaines;
            for (uint32_t numero : FXiRelationCours->RelationsDeCoursEtRessource(numeroCours, ressource))
                if (const TypeRelationCours* relation = FXiRelationCours->Donnees(numero))
                    semaines.AjouterDomaine(relation->DomaineRelation);
            if (!(semaines * cours->DomaineCours).EstDisjoint(ADomaine))
                resultat.Add(numeroCours);
        }
    }
    return resultat.Items();
}

TypeListeCardinalDomaine TRequetesElevesCours::CoursDeEleveSurPeriode(uint32_t AEleve, int32_t APremiereSemaine,
                                                                      int32_t APremierePlace,
                                                                      int32_t ADerniereSemaine,
                                                                      int32_t ADernierePlace) const {
    TypeListeCardinalDomaine resultat;
    if (APremiereSemaine > ADerniereSemaine)
        return resultat;
    TypeDomaine periode;
    periode.AjouterIntervalle(uint32_t(std::max(APremiereSemaine, 0)), uint32_t(std::max(ADerniereSemaine, 0)));
    for (uint32_t numeroCours : CoursDeEleveSurDomaine(AEleve, periode, false)) {
        const TypeCours* cours = FXiCours->Donnees(numeroCours);
        if (!cours || EstPere(*cours) || !EstEtatPlace(cours->Etat))
            continue;
        TypeDomaine semaines = periode * DomaineEleveDansCours(AEleve, numeroCours);
        if (!semaines.EstVide() && cours->Place < APremierePlace &&
            int32_t(semaines.PremiereSemaine()) == APremiereSemaine)
            semaines.EnleverSemaine(uint32_t(APremiereSemaine));
        if (!semaines.EstVide() && cours->Place > ADernierePlace &&
            int32_t(semaines.DerniereSemaine()) == ADerniereSemaine)
            semaines.EnleverSemaine(uint32_t(ADerniereSemaine));
        if (!semaines.EstVide())
            resultat.Append(TypeCardinalDomaine::Create(numeroCours, semaines));
    }
    return resultat;
}

std::map<uint32_t, TypeDomaine>
TRequetesElevesCours::SemainesDesCoursDeEleve(uint32_t AEleve, const TypeDomaine& ADomaine,
                                              const std::function<bool(const TypeCours&)>& AGarder) const {
    std::map<uint32_t, TypeDomaine> semainesParCours;
    if (ADomaine.EstVide())
        return semainesParCours;
    for (uint32_t ressource : FXiRelationRessourceEleve->RessourcesDeEleve(AEleve)) {
        for (uint32_t numero : FXiRelationCours->RelationsDeRessource(ressource)) {
            const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
            if (!relation)
                continue;
            const TypeCours* cours = FXiCours->Donnees(relation->NumeroCours);
            if (!cours || EstPere(*cours) || !AGarder(*cours))
                continue;
            const TypeDomaine semaines =
                ADomaine * DomaineEleveDansRessourceDuCours(AEleve, ressource, relation->NumeroCours) *
                relation->DomaineRelation;
            if (!semaines.EstVide())
                semainesParCours[relation->NumeroCours].AjouterDomaine(semaines);
        }
    }
    return semainesParCours;
}

int32_t TRequetesElevesCours::MinutesDeCours(const TypeCours& ACours) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    return placesParHeure > 0 ? ACours.Duree * 60 / placesParHeure : 0;
}

TypeDomaine TRequetesElevesCours::DomaineDePresenceAuxCours(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    TypeDomaine resultat;
    for (const auto& [cours, semaines] :
         SemainesDesCoursDeEleve(AEleve, ADomaine, [](const TypeCours& C) { return EstEtatPlace(C.Etat); }))
        resultat.AjouterDomaine(semaines);
    return resultat;
}

int32_t TRequetesElevesCours::NombreJoursDePresence(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (placesParJour <= 0)
        return 0;
    std::array<TypeDomaine, 8> parJour; // indexed by the day (Monday 1 to Sunday 7)
    for (const auto& [numero, semaines] :
         SemainesDesCoursDeEleve(AEleve, ADomaine, [](const TypeCours& C) { return EstEtatPlace(C.Etat); })) {
        const TypeCours& cours = *FXiCours->Donnees(numero);
        const int jour = Ord(FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(cours.Place / placesParJour));
        parJour.at(size_t(jour) % parJour.size()).AjouterDomaine(semaines);
    }
    int32_t jours = 0;
    for (const TypeDomaine& semaines : parJour)
        jours += semaines.NombreSemaines();
    return jours;
}

int32_t TRequetesElevesCours::DureeDeCoursEnMinutes(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    int32_t minutes = 0;
    for (const auto& [numero, semaines] :
         SemainesDesCoursDeEleve(AEleve, ADomaine, [](const TypeCours& C) { return EstEtatPlace(C.Etat); }))
        minutes += MinutesDeCours(*FXiCours->Donnees(numero)) * semaines.NombreSemaines();
    return minutes;
}

int32_t TRequetesElevesCours::DureeDeCoursPourAbsenteisme(uint32_t AEleve, bool AAppelObligSeulement,
                                                          const TypeDomaine& ADomaine) const {
    int32_t minutes = 0;
    for (const auto& [numero, semaines] : SemainesDesCoursDeEleve(
             AEleve, ADomaine, [&](const TypeCours& C) { return !AAppelObligSeulement || C.AppelOblig; }))
        minutes += MinutesDeCours(*FXiCours->Donnees(numero)) * semaines.NombreSemaines();
    return minutes;
}

} // namespace zv
