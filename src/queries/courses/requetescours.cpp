#include "queries/courses/requetescours.h"

#include "foundation/domains/methodesdomaine.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/time/jours.h"
#include "model/calendars/calendriers.h"
#include "model/courses/modelescours.h"
#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/curricula/programmes.h"
#include "model/orals/oraux.h"
#include "model/parameters/parametrestemps.h"
#include "model/subjects/matieres.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"
#include "queries/time/methodesdomainezv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace zv {

TRequetesCours::TRequetesCours(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                               TXiDisponibiliteCours* AXiDisponibiliteCours,
                               TRequetesParametresTemps* ARequetesParametresTemps,
                               TRequetesRessources* ARequetesRessources,
                               TXiRelationDocumentJoint* AXiRelationDocumentJoint,
                               TXiRelationProgrammeRessource* AXiRelationProgrammeRessource,
                               TXiProgrammeContenu* AXiProgrammeContenu, TXiProgramme* AXiProgramme,
                               TXiPonderation* AXiPonderation, TXiJourFerie* AXiJourFerie,
                               TXiDemandeReservation* AXiDemandeReservation, TXiRessource* AXiRessource,
                               TXiRelationCours* AXiRelationCours, TXiRegroupementCours* AXiRegroupementCours,
                               TXiRelationParenteCours* AXiRelationParenteCours)
    : FXiCours(AXiCours), FParametresTemps(AParametresTemps), FXiDisponibiliteCours(AXiDisponibiliteCours),
      FRequetesParametresTemps(ARequetesParametresTemps), FRequetesRessources(ARequetesRessources),
      FXiRelationDocumentJoint(AXiRelationDocumentJoint), FXiRelationProgrammeRessource(AXiRelationProgrammeRessource),
      FXiProgrammeContenu(AXiProgrammeContenu), FXiProgramme(AXiProgramme), FXiPonderation(AXiPonderation),
      FXiJourFerie(AXiJourFerie), FXiDemandeReservation(AXiDemandeReservation), FXiRessource(AXiRessource),
      FXiRelationCours(AXiRelationCours), FXiRegroupementCours(AXiRegroupementCours),
      FXiRelationParenteCours(AXiRelationParenteCours) {}

TypeListeCardinalDomaine TRequetesCours::RessourcesEtDomainesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                     const TypeGenresRessource& AGenres) const {
    TypeListeCardinalDomaine resultat;
    if (ADomaine.EstVide())
        return resultat;
    for (uint32_t numero : FXiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        if (!relation || relation->DomaineRelation.EstDisjoint(ADomaine))
            continue;
        if (!AGenres.Contient(FXiRessource->GenreDeRessource(relation->NumeroRessource)))
            continue;
        resultat.Append(TypeCardinalDomaine::Create(relation->NumeroRessource, relation->DomaineRelation * ADomaine));
    }
    return resultat;
}

TCardinalDynArray TRequetesCours::RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  const TypeGenresRessource& AGenres, bool AEnListe) const {
    TCardinalDynArray ressources;
    for (const TypeCardinalDomaine& paire : RessourcesEtDomainesDuCours(ACours, ADomaine, AGenres))
        ressources.append(paire.Numero);
    if (!AEnListe) {
        std::sort(ressources.begin(), ressources.end());
        ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    }
    return ressources;
}

TCardinalDynArray TRequetesCours::RessourcesDuCoursToutesSemaines(uint32_t ACours, bool AEnListe) const {
    return RessourcesDuCours(ACours, TypeDomaine::Complet(), cTousGenresRessource, AEnListe);
}

TCardinalDynArray TRequetesCours::RessourcesDuCoursDansDomaine(uint32_t ACours, const TypeGenresRessource& AGenres,
                                                             const TypeDomaine& ADomaine) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours)
        return {};
    return RessourcesDuCours(ACours, cours->CoursMobile ? ADomaine : ADomaine * cours->DomaineCours, AGenres);
}

TCardinalDynArray TRequetesCours::PublicDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecGroupes) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours)
        return {};
    TypeEnsembleCardinal public_;
    public_.Assign(RessourcesDuCoursDansDomaine(ACours, AAvecGroupes ? cGenresGroupesEtClasses : cGenresClassesEtParties,
                                                ADomaine * cours->DomainePotentiel));
    for (uint32_t ressource : public_.Items())
        if (FXiRessource->Existe(ressource) && FXiRessource->GenreDeRessource(ressource) == TypeGenreRessource::Groupe)
            public_.Remove(FRequetesRessources->RessourcesComposantesDe(ressource));
    return public_.Items();
}

bool TRequetesCours::RessourceEstDansCours(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessource) const {
    return RessourcesDuCours(ACours, ADomaine, cTousGenresRessource).contains(ARessource);
}

TypeDomaine TRequetesCours::DomaineRessourceDansCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      uint32_t ARessource) const {
    TypeDomaine domaine;
    for (const TypeCardinalDomaine& paire :
         RessourcesEtDomainesDuCours(ACours, ADomaine, GenreSeul(FXiRessource->GenreDeRessource(ARessource))))
        if (paire.Numero == ARessource)
            domaine.AjouterDomaine(paire.Domaine);
    return domaine;
}

int32_t TRequetesCours::NombreRelationsDuCours(uint32_t ACours) const {
    return FXiRelationCours->NombreRelationsDeCours(ACours);
}

TypeListeCardinalDomaine TRequetesCours::RessourcesEtDomainesHorsComposantes(uint32_t ACours,
                                                                             const TypeDomaine& ADomaine,
                                                                             const TypeGenresRessource& AGenres) const {
    const TypeCardinalDomaineDynArray paires = RessourcesEtDomainesDuCours(ACours, ADomaine, AGenres).Items();
    // The weeks each class, TD or option group has in the course, all its relations together, and
    // what a group has not yet covered of them.
    struct TPartie {
        TypeDomaine Restant;
        bool Couverte = false;
    };
    std::map<uint32_t, TPartie> parties;
    TypeCardinalDomaineDynArray groupes;
    for (const TypeCardinalDomaine& paire : paires) {
        const TypeGenreRessource genre = FXiRessource->GenreDeRessource(paire.Numero);
        if (genre == TypeGenreRessource::Groupe && FXiRessource->Existe(paire.Numero))
            groupes.append(paire);
        else if (cGenresClassesEtParties.Contient(genre))
            parties[paire.Numero].Restant.AjouterDomaine(paire.Domaine);
    }
    TypeCardinalDomaineDynArray resultat = paires;
    for (const TypeCardinalDomaine& groupe : std::as_const(groupes)) {
        for (uint32_t composante : FRequetesRessources->RessourcesComposantesDe(groupe.Numero)) {
            const auto partie = parties.find(composante);
            if (partie == parties.end() || partie->second.Couverte)
                continue;
            resultat.removeIf([&](const TypeCardinalDomaine& AP) { return AP.Numero == composante; });
            if (partie->second.Restant == groupe.Domaine) {
                partie->second.Couverte = true;
                continue;
            }
            partie->second.Restant.EnleverDomaine(groupe.Domaine);
            resultat.append(TypeCardinalDomaine::Create(composante, partie->second.Restant));
        }
    }
    TypeListeCardinalDomaine liste;
    liste.Append(resultat);
    return liste;
}

TCardinalDynArray TRequetesCours::RessourcesHorsComposantes(uint32_t ACours, const TypeDomaine& ADomaine,
                                                            const TypeGenresRessource& AGenres) const {
    TCardinalDynArray ressources;
    for (const TypeCardinalDomaine& paire : RessourcesEtDomainesHorsComposantes(ACours, ADomaine, AGenres))
        ressources.append(paire.Numero);
    return ressources;
}

TCardinalDynArray TRequetesCours::CoursDeLaRessource(uint32_t ARessource) const {
    TypeEnsembleCardinal cours;
    for (uint32_t numero : FXiRelationCours->RelationsDeRessource(ARessource))
        if (const TypeRelationCours* relation = FXiRelationCours->Donnees(numero))
            cours.Add(relation->NumeroCours);
    return cours.Items();
}

TypeListeCardinalDomaine TRequetesCours::CoursEtDomainesDeLaRessource(uint32_t ARessource,
                                                                      const TypeEtatsCours& AEtats) const {
    TypeListeCardinalDomaine resultat;
    for (uint32_t numero : FXiRelationCours->RelationsDeRessource(ARessource)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        const TypeCours* cours = relation ? FXiCours->Donnees(relation->NumeroCours) : nullptr;
        if (!cours || !AEtats.Contient(cours->Etat))
            continue;
        const TypeDomaine semaines =
            EstEtatPlace(cours->Etat) ? relation->DomaineRelation * cours->DomaineCours : relation->DomaineRelation;
        if (!semaines.EstVide())
            resultat.Append(TypeCardinalDomaine::Create(relation->NumeroCours, semaines));
    }
    return resultat;
}

TCardinalDynArray TRequetesCours::CoursDeLaRessourceDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                              const TypeEtatsCours& AEtats) const {
    TypeEnsembleCardinal cours;
    for (const TypeCardinalDomaine& paire : CoursEtDomainesDeLaRessource(ARessource, AEtats))
        if (!paire.Domaine.EstDisjoint(ADomaine))
            cours.Add(paire.Numero);
    return cours.Items();
}

TCardinalDynArray TRequetesCours::ProfesseursDesCoursDeLaRessource(uint32_t ARessource,
                                                                 const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal professeurs;
    for (const TypeCardinalDomaine& paire : CoursEtDomainesDeLaRessource(ARessource, cTousEtatsCours))
        professeurs.Add(RessourcesDuCours(paire.Numero, paire.Domaine * ADomaine, cGenresProfesseurs));
    return professeurs.Items();
}

namespace requetescours {

// Each placed course, parents aside, of the resource's relations meeting ADomaine, with its placed
// weeks within ADomaine when there are some; stops when AVoir answers true.
template <class Voir>
bool ParcourirCoursPlaces(const TXiRelationCours& ARelations, const TXiCours& ACours, uint32_t ARessource,
                          const TypeDomaine& ADomaine, const Voir& AVoir) {
    for (uint32_t numero : ARelations.RelationsDeRessourceSurDomaine(ARessource, ADomaine)) {
        const TypeRelationCours* relation = ARelations.Donnees(numero);
        const TypeCours* cours = relation ? ACours.Donnees(relation->NumeroCours) : nullptr;
        if (!cours || !EstEtatPlace(cours->Etat) || cours->ParenteCours == TypeParenteCours::CoursPere ||
            cours->DomaineCours.EstDisjoint(ADomaine))
            continue;
        if (AVoir(relation->NumeroCours, *cours))
            return true;
    }
    return false;
}

} // namespace requetescours

TCardinalDynArray TRequetesCours::CoursPlacesDeLaRessourceEntrePlaces(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                                    int32_t APremierePlace,
                                                                    int32_t ADernierePlace) const {
    TypeEnsembleCardinal resultat;
    requetescours::ParcourirCoursPlaces(*FXiRelationCours, *FXiCours, ARessource, ADomaine,
                                        [&](uint32_t ANumero, const TypeCours& ACours) {
                                            if (ACours.Place >= APremierePlace && ACours.Place <= ADernierePlace)
                                                resultat.Add(ANumero);
                                            return false;
                                        });
    return resultat.Items();
}

bool TRequetesCours::RessourceOccupeeEntrePlaces(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                 int32_t APremierePlace, int32_t ADernierePlace,
                                                 uint32_t ACoursExclu) const {
    return requetescours::ParcourirCoursPlaces(
        *FXiRelationCours, *FXiCours, ARessource, ADomaine, [&](uint32_t ANumero, const TypeCours& ACours) {
            // The course's places [Place, Place + Duree - 1] meet [APremierePlace, ADernierePlace].
            return ANumero != ACoursExclu && ACours.Duree > 0 && ACours.Place <= ADernierePlace &&
                   ACours.Place + ACours.Duree - 1 >= APremierePlace;
        });
}

bool TRequetesCours::RessourceOccupeeALaPlace(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t APlace) const {
    return requetescours::ParcourirCoursPlaces(*FXiRelationCours, *FXiCours, ARessource, ADomaine,
                                               [&](uint32_t, const TypeCours& ACours) {
                                                   return ACours.Place <= APlace && APlace < ACours.Place + ACours.Duree;
                                               });
}

uint32_t TRequetesCours::CoursPere(uint32_t ACours) const {
    if (FXiCours->ArticleExistant(ACours).ParenteCours != TypeParenteCours::CoursFils)
        return ACours;
    return FXiRelationParenteCours->CoursPere(ACours);
}

TCardinalDynArray TRequetesCours::CoursFils(uint32_t APere) const {
    return FXiRelationParenteCours->CoursFils(APere);
}

TCardinalDynArray TRequetesCours::CoursFreres(uint32_t ACours) const {
    const uint32_t pere = CoursPere(ACours);
    if (!pere)
        return {};
    TCardinalDynArray freres = CoursFils(pere);
    freres.removeAll(ACours);
    return freres;
}

TCardinalDynArray TRequetesCours::CoursFilsSelonEtatDansDomaine(uint32_t APere, const TypeEtatsCours& AEtats,
                                                              const TypeDomaine& ADomaine) const {
    TCardinalDynArray resultat;
    for (uint32_t fils : CoursFils(APere)) {
        const TypeCours* cours = FXiCours->Donnees(fils);
        if (cours && AEtats.Contient(cours->Etat) && !cours->DomainePotentiel.EstDisjoint(ADomaine))
            resultat.append(fils);
    }
    return resultat;
}

TCardinalDynArray TRequetesCours::FiltrerCoursSelonParente(const TCardinalDynArray& ACours,
                                                         const TypeParentesCours& AParentes, bool AAvecFils) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : ACours) {
        const TypeCours* cours = FXiCours->Donnees(numero);
        if (!cours)
            continue;
        if (AParentes.Contient(cours->ParenteCours))
            resultat.Add(numero);
        if (cours->ParenteCours == TypeParenteCours::CoursPere && AAvecFils)
            resultat.Add(CoursFils(numero));
    }
    return resultat.Items();
}

int32_t TRequetesCours::PremierePlaceDesFils(uint32_t APere) const {
    int32_t place = FParametresTemps->NombrePlacesParSemaine();
    for (uint32_t fils : CoursFils(APere))
        if (const TypeCours* cours = FXiCours->Donnees(fils))
            place = std::min(place, cours->Place);
    return place;
}

int32_t TRequetesCours::PlaceDuPremierFilsDansDomaine(uint32_t APere, const TypeDomaine& ADomaine) const {
    const int32_t sansPlace = FParametresTemps->NombrePlacesParSemaine();
    const TypeCours* pere = FXiCours->Donnees(APere);
    if (!pere)
        return sansPlace;
    const uint32_t premiereSemaine =
        ((EstEtatPlace(pere->Etat) ? pere->DomaineCours : pere->DomainePotentiel) * ADomaine).PremiereSemaine();
    int32_t place = sansPlace;
    bool trouve = false;
    for (uint32_t fils : CoursFils(APere)) {
        const TypeCours* cours = FXiCours->Donnees(fils);
        if (!cours)
            continue;
        const TypeDomaine semaines = cours->DomaineCours * ADomaine;
        if (!semaines.EstVide() && semaines.PremiereSemaine() == premiereSemaine && (!trouve || cours->Place < place)) {
            place = cours->Place;
            trouve = true;
        }
    }
    return place;
}

bool TRequetesCours::FilsDeMemeChamp(uint32_t ACours, int32_t ACondition, bool AAvecCoursSimple,
                                     const std::function<bool(const TypeCours&, const TypeCours&)>& AEgaux) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    if (cours.ParenteCours == TypeParenteCours::CoursSimple && !AAvecCoursSimple)
        return true;
    if (ACondition >= 0 && !cours.Compactabilite.Contient(TypeGenreCompactabilite(ACondition)))
        return true;
    const uint32_t pere = CoursPere(ACours);
    const TypeCours& coursPere = FXiCours->ArticleExistant(pere);
    for (uint32_t fils : CoursFils(pere))
        if (!AEgaux(FXiCours->ArticleExistant(fils), coursPere))
            return false;
    return true;
}

#define ZV_FILS_DE_MEME(Nom, Condition, AvecSimple, Champ)                                                              \
    bool TRequetesCours::Nom(uint32_t ACours) const {                                                                   \
        return FilsDeMemeChamp(ACours, Condition, AvecSimple,                                                          \
                               [](const TypeCours& AFils, const TypeCours& APere) { return AFils.Champ == APere.Champ; }); \
    }
ZV_FILS_DE_MEME(FilsDeMemeTypologie, int32_t(TypeGenreCompactabilite::NonCompactable), false, NumeroTypologie)
ZV_FILS_DE_MEME(FilsDeMemeMemo, int32_t(TypeGenreCompactabilite::NonCompactable), false, Memo)
ZV_FILS_DE_MEME(FilsDeMemePonderationAvantApport, int32_t(TypeGenreCompactabilite::NonCompactable), false,
                NumeroPonderationAvantApport)
ZV_FILS_DE_MEME(FilsDeMemePonderationApresApport, int32_t(TypeGenreCompactabilite::NonCompactable), false,
                NumeroPonderationApresApport)
ZV_FILS_DE_MEME(FilsDeMemePonderationT2, int32_t(TypeGenreCompactabilite::NonCompactable), false, NumeroPonderationT2)
ZV_FILS_DE_MEME(FilsDeMemeEffectif, -1, false, EffectifCours)
ZV_FILS_DE_MEME(FilsDeMemePlace, -1, true, Place)
#undef ZV_FILS_DE_MEME

bool TRequetesCours::FilsDeMemeDuree(uint32_t ACours) const {
    if (!FXiCours->Existe(ACours))
        return true;
    return FilsDeMemeChamp(ACours, int32_t(TypeGenreCompactabilite::NonEvaluable), false,
                           [](const TypeCours& AFils, const TypeCours& APere) { return AFils.Duree == APere.Duree; });
}

bool TRequetesCours::FilsDeMemeMatiere(uint32_t ACours) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || !cours->Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable) ||
        cours->ParenteCours == TypeParenteCours::CoursSimple)
        return true;
    uint32_t pere = ACours;
    uint32_t matiere = cours->NumeroMatiere;
    if (cours->ParenteCours == TypeParenteCours::CoursFils) {
        pere = FXiRelationParenteCours->CoursPere(ACours);
        const TypeCours* coursPere = FXiCours->Donnees(pere);
        matiere = coursPere ? coursPere->NumeroMatiere : 0;
    }
    for (uint32_t fils : CoursFils(pere)) {
        const TypeCours* coursFils = FXiCours->Donnees(fils);
        if (coursFils && coursFils->NumeroMatiere != matiere)
            return false;
    }
    return true;
}

bool TRequetesCours::CoursEstDeMatiere(uint32_t ACours, uint32_t AMatiere) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || cours->NumeroMatiere != AMatiere)
        return false;
    if (cours->ParenteCours != TypeParenteCours::CoursPere ||
        !cours->Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable))
        return true;
    for (uint32_t fils : CoursFils(ACours)) {
        const TypeCours* coursFils = FXiCours->Donnees(fils);
        if (coursFils && coursFils->NumeroMatiere != AMatiere)
            return false;
    }
    return true;
}

bool TRequetesCours::UnCoursDansEtats(const TCardinalDynArray& ACours, const TypeEtatsCours& AEtats) const {
    TypeEnsembleCardinal cours;
    for (uint32_t numero : ACours) {
        if (FXiCours->EstCoursPere(numero))
            cours.Add(CoursFils(numero));
        else
            cours.Add(numero);
    }
    for (uint32_t numero : cours.Items()) {
        const TypeCours* article = FXiCours->Donnees(numero);
        if (article && AEtats.Contient(article->Etat))
            return true;
    }
    return false;
}

bool TRequetesCours::PereAvecFilsNonPlacable(uint32_t ACours) const {
    for (uint32_t fils : CoursFils(ACours)) {
        const TypeCours* cours = FXiCours->Donnees(fils);
        if (cours && cours->Etat == TypeEtatCours::NonPlacable)
            return true;
    }
    return false;
}

bool TRequetesCours::CoursPresentDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AParLePere) const {
    uint32_t numero = ACours;
    const TypeCours* cours = FXiCours->Donnees(numero);
    // A parent is never a child, so the climb ends; the count only guards against damaged links.
    for (int32_t pas = 0; cours && AParLePere && cours->ParenteCours == TypeParenteCours::CoursFils; ++pas) {
        if (pas == FXiCours->NbArticles())
            return false;
        numero = FXiRelationParenteCours->CoursPere(numero);
        cours = FXiCours->Donnees(numero);
    }
    if (!cours)
        return false;
    const bool nonPlace = cours->Etat == TypeEtatCours::EnEchec || cours->Etat == TypeEtatCours::APoser ||
                          cours->Etat == TypeEtatCours::NonPlacable;
    if (nonPlace || (cours->ParenteCours == TypeParenteCours::CoursPere && PereAvecFilsNonPlacable(numero)))
        return !cours->DomainePotentiel.EstDisjoint(ADomaine);
    return cours->DomaineCours.EstVide() || !cours->DomaineCours.EstDisjoint(ADomaine);
}

QString TRequetesCours::NomRegroupementDuCours(uint32_t ACours) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    const TypeRegroupementCours* regroupement = cours ? FXiRegroupementCours->Donnees(cours->NumeroRegroupement) : nullptr;
    return regroupement ? regroupement->Nom : QString();
}

TCardinalDynArray TRequetesCours::DisponibilitesDuCours(uint32_t ACours) const {
    const uint32_t cours = FXiCours->EstCoursFils(ACours) ? FXiRelationParenteCours->CoursPere(ACours) : ACours;
    return FXiDisponibiliteCours->DisponibilitesDeCours(cours);
}

bool TRequetesCours::CoursAvecAutresRessources(uint32_t ARessource, uint32_t ACours) const {
    TCardinalDynArray ressources = RessourcesDuCoursToutesSemaines(ACours, true);
    ressources.removeOne(ARessource);
    if (FXiRessource->Existe(ARessource) && FXiRessource->GenreDeRessource(ARessource) == TypeGenreRessource::Groupe)
        for (uint32_t composante : FRequetesRessources->RessourcesComposantesDe(ARessource))
            ressources.removeOne(composante);
    return !ressources.isEmpty();
}

bool TRequetesCours::RessourcesDeMemeCategorieSimultanees(uint32_t ACours, const TypeDomaine& ADomaine) const {
    // Teachers, groups, classes with their parts, rooms.
    std::array<TypeDomaine, 4> categories;
    for (uint32_t numero : FXiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours& relation = FXiRelationCours->ArticleExistant(numero);
        const TypeDomaine semaines = ADomaine * relation.DomaineRelation;
        size_t categorie = 2;
        switch (FXiRessource->GenreDeRessource(relation.NumeroRessource)) {
        case TypeGenreRessource::Professeur:
            categorie = 0;
            break;
        case TypeGenreRessource::Groupe:
            categorie = 1;
            break;
        case TypeGenreRessource::Salle:
            categorie = 3;
            break;
        default:
            break;
        }
        if (!semaines.EstDisjoint(categories[categorie]))
            return true;
        categories[categorie].AjouterDomaine(semaines);
    }
    return false;
}

// ---- Time

bool TRequetesCours::TempsDefini() const {
    return FParametresTemps->PlacesParHeure() > 0;
}

int32_t TRequetesCours::VolumeDuCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    if (!TempsDefini() || cours.DomainePotentiel.EstDisjoint(ADomaine))
        return 0;
    const auto volume = [&](const TypeCours& AC) {
        return EstEtatPlace(AC.Etat) ? 2 * AC.Duree * (ADomaine * AC.DomaineCours).NombreSemaines() : 0;
    };
    if (cours.ParenteCours != TypeParenteCours::CoursPere)
        return volume(cours);
    int32_t total = 0;
    for (uint32_t fils : CoursFils(ACours))
        if (const TypeCours* coursFils = FXiCours->Donnees(fils))
            total += volume(*coursFils);
    return total;
}

int32_t TRequetesCours::VolumeTotalDuCours(uint32_t ACours) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    if (!TempsDefini())
        return 0;
    if (cours.ParenteCours != TypeParenteCours::CoursPere)
        return 2 * cours.Duree * cours.NombreSemaines;
    // A child is never a parent: its own volume, so damaged links cannot loop.
    int32_t total = 0;
    for (uint32_t fils : CoursFils(ACours)) {
        const TypeCours& coursFils = FXiCours->ArticleExistant(fils);
        total += 2 * coursFils.Duree * coursFils.NombreSemaines;
    }
    return total;
}

int32_t TRequetesCours::DureeDansDomaineEnSecondes(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecNonPlaces,
                                                   bool AAvecNonPlacables, bool AAvecJoursFeries,
                                                   bool& AApproximatif) const {
    return DureeHorsPlacesExcluesEnSecondes(ACours, ADomaine, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries,
                                            AApproximatif, TypeEnsemblesParSemaine());
}

int32_t TRequetesCours::DureeHorsPlacesExcluesEnSecondes(uint32_t ACours, const TypeDomaine& ADomaine,
                                                         bool AAvecNonPlaces, bool AAvecNonPlacables,
                                                         bool AAvecJoursFeries, bool& AApproximatif,
                                                         const TypeEnsemblesParSemaine& APlacesExclues) const {
    AApproximatif = false;
    const TypeCours* cours = FXiCours->Donnees(ACours);
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (!cours || placesParHeure <= 0)
        return 0;
    if (((cours->Etat == TypeEtatCours::EnEchec || cours->Etat == TypeEtatCours::APoser) && !AAvecNonPlaces) ||
        (cours->Etat == TypeEtatCours::NonPlacable && !AAvecNonPlacables))
        return 0;

    if (cours->Place < FParametresTemps->NombrePlacesParSemaine()) {
        const TypeJourZV jour = FRequetesParametresTemps->JourDePlace(cours->Place);
        const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
        int64_t places = 0;
        for (int semaine : (ADomaine * cours->DomaineCours).ToDynArray()) {
            if (!AAvecJoursFeries &&
                FXiJourFerie->EstJourFerie(TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, jour, semaine)))
                continue;
            const TypeEnsembleInteger& exclues = APlacesExclues[size_t(semaine - 1)];
            for (int64_t place = cours->Place; place < int64_t(cours->Place) + cours->Duree; ++place)
                if (!exclues.Contains(int32_t(place)))
                    ++places;
        }
        return int32_t(places * 3600 / placesParHeure);
    }

    const TypeDomaine potentiel = cours->DomainePotentiel;
    const TypeDomaine semaines = ADomaine * potentiel;
    const int32_t semainesPotentielles = potentiel.NombreSemaines();
    if (semainesPotentielles != cours->NombreSemaines)
        AApproximatif = semaines != potentiel;
    int32_t n = semaines.NombreSemaines();
    if (n == 0)
        return 0;
    // The course's whole time spread over its potential weeks, the first r weeks one second more.
    const int64_t total = int64_t(cours->Duree) * 3600 / placesParHeure * cours->NombreSemaines;
    const int64_t q = total / semainesPotentielles;
    const int64_t r = total % semainesPotentielles;
    int32_t i = 0;
    if (r != 0) {
        i = (semaines * TMethodesDomaine::PremieresSemaines(potentiel, int(r))).NombreSemaines();
        n -= i;
    }
    return int32_t(n * q + i * (q + 1));
}

int32_t TRequetesCours::DureeDansDomaineEnMinutes(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecNonPlaces,
                                                  bool AAvecNonPlacables, bool AAvecJoursFeries,
                                                  bool& AApproximatif) const {
    return DureeDansDomaineEnSecondes(ACours, ADomaine, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries,
                                      AApproximatif) / 60;
}

int32_t TRequetesCours::DureeHorsPlacesExcluesEnMinutes(uint32_t ACours, const TypeDomaine& ADomaine,
                                                        bool AAvecNonPlaces, bool AAvecNonPlacables,
                                                        bool AAvecJoursFeries, bool& AApproximatif,
                                                        const TypeEnsemblesParSemaine& APlacesExclues) const {
    return DureeHorsPlacesExcluesEnSecondes(ACours, ADomaine, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries,
                                            AApproximatif, APlacesExclues) / 60;
}

int32_t TRequetesCours::MinutesDePlaces(int32_t ANombreCreneaux, int32_t APlacesParCreneau) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (ANombreCreneaux == 0 || placesParHeure <= 0)
        return 0;
    return ANombreCreneaux * (APlacesParCreneau * 60 / placesParHeure);
}

TCardinalDynArray TRequetesCours::TrierListeCoursParDatePremiereSeanceDansDomaine(
    const TCardinalDynArray& ACours, const TypeDomaine& ADomaineReference) const {
    TCardinalDynArray cours = ACours;
    if (cours.size() < 2)
        return cours;
    const auto comparer = [&](uint32_t A, uint32_t B) {
        const TypeCours* a = FXiCours->Donnees(A);
        const TypeCours* b = FXiCours->Donnees(B);
        if (a && b) {
            const uint32_t semaineA = (a->DomaineCours * ADomaineReference).PremiereSemaine();
            const uint32_t semaineB = (b->DomaineCours * ADomaineReference).PremiereSemaine();
            if (semaineA != semaineB)
                return semaineA < semaineB;
            const auto place = [&](uint32_t ANumero, const TypeCours& AC) {
                return AC.ParenteCours == TypeParenteCours::CoursPere
                           ? PlaceDuPremierFilsDansDomaine(ANumero, ADomaineReference)
                           : AC.Place;
            };
            const int32_t placeA = place(A, *a);
            const int32_t placeB = place(B, *b);
            if (placeA != placeB)
                return placeA < placeB;
            if (a->Duree != b->Duree)
                return a->Duree < b->Duree;
        }
        return A < B;
    };
    // A course that cannot be read compares by number alone, so the order need not be total: a
    // merge sort stays within the list whatever the comparisons answer.
    std::stable_sort(cours.begin(), cours.end(), comparer);
    return cours;
}

TIntervalDatetimeDynArray TRequetesCours::JoursDuCoursPourLaRessource(uint32_t ACours, uint32_t ARessource) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || !TempsDefini() || !EstEtatPlace(cours->Etat) || cours->ParenteCours == TypeParenteCours::CoursPere)
        return {};
    const TypeJourZV jour = FRequetesParametresTemps->JourDePlace(cours->Place);
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    TIntervalDatetimeDynArray jours;
    TypeEnsembleInteger vus;
    for (uint32_t numero : FXiRelationCours->RelationsDeCoursEtRessource(ACours, ARessource)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        if (!relation)
            return {};
        for (int semaine : (relation->DomaineRelation * cours->DomaineCours).ToDynArray()) {
            const TDateTime date = TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, jour, semaine);
            if (vus.Add(int32_t(date.Valeur)))
                jours.append(CreerIntervalle(date, date));
        }
    }
    return jours;
}

TIntervalDatetimeDynArray TRequetesCours::JoursDuCoursPourLaRessourceDansDomaine(uint32_t ACours, uint32_t ARessource,
                                                                                 const TypeDomaine& ADomaine) const {
    return IntersectionIntervalles(
        JoursDuCoursPourLaRessource(ACours, ARessource),
        TMethodesDomaineZV::DomaineEnIntervallesDeDates(FParametresTemps->GetPremiereDate(), ADomaine));
}

bool TRequetesCours::CoursDeLaRessourceDansIntervalles(uint32_t ACours, uint32_t ARessource,
                                                       const TIntervalDatetimeDynArray& AIntervalles) const {
    return !IntersectionIntervalles(JoursDuCoursPourLaRessource(ACours, ARessource), AIntervalles).isEmpty();
}

TDateTime TRequetesCours::DebutDuCoursDansLaSemaine(uint32_t ACours, int32_t ASemaine) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (placesParHeure <= 0)
        return TDateTime();
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    if (EstEtatPlace(cours.Etat)) {
        const TDateTime date = TJourZV::DateDuJourZVEtDeLaSemaineNumero(
            premiereDate, FRequetesParametresTemps->JourDePlace(cours.Place), ASemaine);
        const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
        return TDateTime(date.Valeur + double(cours.Place % placesParJour) / (placesParHeure * 24.0));
    }
    const TDateTime date = TJourZV::DateDuJourZVEtDeLaSemaineNumero(
        premiereDate, FParametresTemps->JoursOuvres().RecupererLeDernierJour(), ASemaine);
    return TDateTime(date.Valeur + 0.999);
}

TDateTime TRequetesCours::DateDuCoursDansLaSemaine(uint32_t ACours, int32_t ASemaine) const {
    return TDateTime(std::trunc(DebutDuCoursDansLaSemaine(ACours, ASemaine).Valeur));
}

// ---- Programmes

TCardinalDynArray TRequetesCours::RessourcesDuProgramme(uint32_t AProgramme, uint32_t AIdentRPR, uint32_t AMatiere,
                                                      const TypeGenresRessource& AGenres) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : FXiRelationProgrammeRessource->RelationsDeProgramme(AProgramme)) {
        const TypeRelationProgrammeRessource* entree = FXiRelationProgrammeRessource->Donnees(numero);
        if (entree && entree->NumeroMatiere == AMatiere && entree->IdentRPR == AIdentRPR &&
            FXiRessource->EstDeGenres(entree->NumeroRessource, AGenres))
            ressources.Add(entree->NumeroRessource);
    }
    return ressources.Items();
}

uint32_t TRequetesCours::ProgrammeDeRessourcesEtMatiere(uint32_t ARessource, uint32_t AMatiere,
                                                        const TCardinalDynArray& ARessources) const {
    TypeEnsembleCardinal voulues;
    voulues.Assign(ARessources);
    for (uint32_t programme : FXiProgramme->ProgrammesDeRessource(ARessource)) {
        TypeEnsembleCardinal entreesVues;
        for (uint32_t numero : FXiRelationProgrammeRessource->RelationsDeProgramme(programme)) {
            const TypeRelationProgrammeRessource* entree = FXiRelationProgrammeRessource->Donnees(numero);
            if (!entree || entree->NumeroMatiere != AMatiere || !entreesVues.Add(entree->IdentRPR))
                continue;
            if (voulues.IsEqual(RessourcesDuProgramme(programme, entree->IdentRPR, AMatiere, cGenresProfesseursEtClasses)))
                return programme;
        }
    }
    return 0;
}

uint32_t TRequetesCours::ProgrammeDuCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessource,
                                                     bool ASansTestEtat) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    if (!ASansTestEtat && !EstEtatPlace(cours.Etat))
        return 0;
    return ProgrammeDeRessourcesEtMatiere(ARessource, cours.NumeroMatiere,
                                          RessourcesDuCours(ACours, ADomaine, cGenresProfesseursEtClasses));
}

uint32_t TRequetesCours::ProgrammeDuCoursDansLaSemaine(uint32_t ACours, int32_t ASemaine, uint32_t ARessource,
                                                       bool ASansTestEtat) const {
    TypeDomaine semaine;
    semaine.AjouterSemaine(TypeIntervalleDomaineHebdomadaire(ASemaine));
    return ProgrammeDuCoursDansDomaine(ACours, semaine, ARessource, ASansTestEtat);
}

uint32_t TRequetesCours::ContenuDuProgrammePourLaSeance(int32_t ANumeroSeance, uint32_t AProgramme) const {
    if (!AProgramme)
        return 0;
    int32_t total = 0;
    for (uint32_t contenu : FXiProgrammeContenu->ContenusDeProgramme(AProgramme)) {
        const TypeProgrammeContenu* article = FXiProgrammeContenu->Donnees(contenu);
        if (!article)
            continue;
        const int32_t avant = total;
        total += article->NbSeance;
        if (avant < ANumeroSeance && total >= ANumeroSeance)
            return contenu;
    }
    return 0;
}

TRequetesCoursProtectionDemande::TRequetesCoursProtectionDemande(TXiCours* AXiCours, TXiOral* AXiOral,
                                                                 TXiDisponibiliteCours* AXiDisponibiliteCours,
                                                                 TRequetesCours* ARequetesCours,
                                                                 TParametresTemps* AParametresTemps,
                                                                 TXiRelationParenteCours* AXiRelationParenteCours,
                                                                 TXiProtectionCours* AXiProtectionCours)
    : FXiCours(AXiCours), FXiOral(AXiOral), FXiDisponibiliteCours(AXiDisponibiliteCours),
      FRequetesCours(ARequetesCours), FParametresTemps(AParametresTemps),
      FXiRelationParenteCours(AXiRelationParenteCours), FXiProtectionCours(AXiProtectionCours) {}

TRequetesModelesCours::TRequetesModelesCours(TXiModeleCours* AXiModeleCours, TParametresTemps* AParametresTemps,
                                             TXiProtectionModeleCours* AXiProtectionModeleCours,
                                             TXiCopieUtilisateur* AXiCopieUtilisateur,
                                             TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiModeleCours(AXiModeleCours), FParametresTemps(AParametresTemps),
      FXiProtectionModeleCours(AXiProtectionModeleCours), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

bool TRequetesModelesCours::ModeleCoursAccessible(uint32_t AModele, uint32_t ACopieUtilisateur) const {
    const TypeModeleCours* modele = FXiModeleCours->Donnees(AModele);
    const TypeCopieUtilisateur* copie = FXiCopieUtilisateur->Donnees(ACopieUtilisateur);
    if (!modele || !copie)
        return false;
    if (modele->ProtectionCours == TypeProtectionAcces::AccesLibre || modele->AccesLimiteUtilProfil)
        return true;
    const TXiServeurDonnees* serveurs = TableServeursDonneesCourante();
    const TXiAffectationUtilisateur* affectations = TableAffectationsUtilisateursCourante();
    if (serveurs && affectations && affectations->EstAdministrateurSurServeur(copie->NoOriginal, serveurs->ServeurCourant))
        return true;
    return FXiProtectionModeleCours->EstAdministreDeModele(AModele, ACopieUtilisateur, TypeGenreAdministre::User) ||
           (copie->NoCopieGroupe != 0 &&
            FXiProtectionModeleCours->EstAdministreDeModele(AModele, copie->NoCopieGroupe, TypeGenreAdministre::Grp));
}

TCardinalDynArray TRequetesModelesCours::ModelesCoursAccessibles(uint32_t ACopieUtilisateur) const {
    TCardinalDynArray modeles;
    FXiModeleCours->ListeNumeros(modeles);
    std::sort(modeles.begin(), modeles.end(), [&](uint32_t A, uint32_t B) {
        const int c = ComparerChainesLocale(FXiModeleCours->ArticleExistant(A).Nom, FXiModeleCours->ArticleExistant(B).Nom);
        return c < 0 || (c == 0 && A < B);
    });
    TCardinalDynArray accessibles;
    for (uint32_t modele : std::as_const(modeles))
        if (ModeleCoursAccessible(modele, ACopieUtilisateur))
            accessibles.append(modele);
    return accessibles;
}

int32_t TRequetesModelesCours::DureeModeleEnMinutes(uint32_t AModele) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    return placesParHeure > 0 ? FXiModeleCours->DureeDeModele(AModele) * 60 / placesParHeure : 0;
}

TRequetesTypologieCours::TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours,
                                                 TParametresTemps* AParametresTemps)
    : FXiTypologieCours(AXiTypologieCours), FParametresTemps(AParametresTemps) {}

TRequetesSeance::TRequetesSeance(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                                 TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace,
                                 TRequetesElevesCours* ARequetesElevesCours, TRequetesEleves* ARequetesEleves,
                                 TRequetesCours* ARequetesCours, TXiRessource* AXiRessource,
                                 TXiAbsenceEleve* AXiAbsenceEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                 TXiRelationCours* AXiRelationCours)
    : FXiCours(AXiCours), FParametresTemps(AParametresTemps), FFactoryTypeSemaineEtPlace(AFactoryTypeSemaineEtPlace),
      FRequetesElevesCours(ARequetesElevesCours), FRequetesEleves(ARequetesEleves), FRequetesCours(ARequetesCours),
      FXiRessource(AXiRessource), FXiAbsenceEleve(AXiAbsenceEleve),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiRelationCours(AXiRelationCours) {}

TRequetesOral::TRequetesOral(TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours,
                             TRequetesElevesCours* ARequetesElevesCours, TXiMatiere* AXiMatiere, TXiCours* AXiCours,
                             TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral)
    : FParametresTemps(AParametresTemps), FRequetesCours(ARequetesCours), FRequetesElevesCours(ARequetesElevesCours),
      FXiMatiere(AXiMatiere), FXiCours(AXiCours), FXiRelationOralEleve(AXiRelationOralEleve), FXiOral(AXiOral) {}

TypeDomaine TRequetesOral::DomaineDeLOral(uint32_t AOral) const {
    const TypeOral* oral = FXiOral->Donnees(AOral);
    return oral ? FXiCours->DomaineDuCours(oral->NumeroCours) : TypeDomaine();
}

TCardinalDynArray TRequetesOral::OrauxSurDomaine(const TypeDomaine& ADomaine) const {
    TCardinalDynArray tous;
    FXiOral->ListeNumeros(tous);
    TypeEnsembleCardinal oraux;
    for (uint32_t oral : tous)
        if (!(DomaineDeLOral(oral) * ADomaine).EstVide())
            oraux.Add(oral);
    return oraux.Items();
}

bool TRequetesOral::DureeOralSuffisante(int32_t ANombreEleves, int32_t ADureeEnPlaces, int32_t AMinutesParEleve) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    const int32_t minutes = placesParHeure > 0 ? ADureeEnPlaces * (60 / placesParHeure) : 0;
    return minutes >= ANombreEleves * AMinutesParEleve;
}

int32_t TRequetesOral::DecalageEleveDansOral(uint32_t AOral, uint32_t AEleve) const {
    const TypeOral* oral = FXiOral->Donnees(AOral);
    const TypeCours* cours = oral ? FXiCours->Donnees(oral->NumeroCours) : nullptr;
    if (!cours)
        return -1;
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    const int32_t minutesCours = placesParHeure > 0 ? (60 / placesParHeure) * cours->Duree : 0;
    const int32_t decalage = FXiRelationOralEleve->OrdreDeEleveDansOral(AOral, AEleve) * oral->DureeOralParEleve;
    return minutesCours - oral->DureeOralParEleve >= decalage ? decalage : -1;
}

TypeArrayElevesOralAvecEtat TRequetesOral::ElevesDeLOralAvecEtat(uint32_t AOral) const {
    TypeArrayElevesOralAvecEtat eleves;
    const TypeOral* oral = FXiOral->Donnees(AOral);
    if (!oral)
        return eleves;
    const TCardinalDynArray classe =
        FRequetesElevesCours->TousElevesDeCours(oral->NumeroCours, FXiCours->DomaineDuCours(oral->NumeroCours));
    TypeEnsembleCardinal places;
    for (uint32_t numero : FXiRelationOralEleve->RelationsDeOral(AOral)) {
        const TypeRelationOralEleve* relation = FXiRelationOralEleve->Donnees(numero);
        if (!relation)
            continue;
        places.Add(relation->NumeroEleve);
        TypeEtatEleveOral etat = TypeEtatEleveOral::eeo_OK;
        if (!std::binary_search(classe.begin(), classe.end(), relation->NumeroEleve))
            etat = TypeEtatEleveOral::eeo_PresentOralAbsentCours;
        else if (DecalageEleveDansOral(AOral, relation->NumeroEleve) == -1)
            etat = TypeEtatEleveOral::eeo_PresentOralDepassantHoraire;
        eleves.append({relation->NumeroEleve, etat});
    }
    for (uint32_t eleve : classe)
        if (!places.Contains(eleve))
            eleves.append({eleve, TypeEtatEleveOral::eeo_PresentCoursAbsentOral});
    return eleves;
}

uint8_t TRequetesOral::EtatsDeLOral(uint32_t AOral) const {
    const TypeArrayElevesOralAvecEtat eleves = ElevesDeLOralAvecEtat(AOral);
    if (eleves.isEmpty())
        return 16;
    uint8_t etats = 0;
    for (const TypeEleveOralAvecEtat& eleve : eleves)
        etats |= uint8_t(1u << uint8_t(eleve.EtatEleveOral));
    if (etats != 1)
        etats &= uint8_t(~1u);
    return etats;
}

bool TRequetesOral::OralPubliable(uint32_t AOral) const {
    const TypeOral& oral = FXiOral->ArticleExistant(AOral);
    const TypeCours& cours = FXiCours->ArticleExistant(oral.NumeroCours);
    return FXiMatiere->EstPubliee(cours.NumeroMatiere) && OralComplet(AOral);
}

TCardinalDynArray TRequetesOral::OrauxPubliables(const TCardinalDynArray& AOraux) const {
    TCardinalDynArray oraux;
    for (uint32_t oral : AOraux)
        if (OralPubliable(oral))
            oraux.append(oral);
    return oraux;
}

bool TRequetesOral::CoursAOral(uint32_t ACours) const {
    return FXiOral->OralDeCours(ACours) != 0;
}

bool TRequetesOral::CoursAvecOral(const TCardinalDynArray& ACours) const {
    return std::any_of(ACours.begin(), ACours.end(), [this](uint32_t cours) { return CoursAOral(cours); });
}

bool TRequetesOral::OralPublie(const TCardinalDynArray& AOraux) const {
    return std::any_of(AOraux.begin(), AOraux.end(), [this](uint32_t numero) {
        const TypeOral* oral = FXiOral->Donnees(numero);
        return oral && oral->EstPublie;
    });
}

uint8_t TRequetesOral::ProblemesCreationOral(uint32_t ACours, bool AVerifierPlacement) const {
    const TypeDomaine domaine = FXiCours->DomaineDuCours(ACours);
    if ((domaine - FParametresTemps->GetDomaineVerrouillage()).EstVide())
        return cPbOralSemainesVerrouillees;
    uint8_t problemes = 0;
    if (FRequetesElevesCours->TousElevesDeCours(ACours, domaine).isEmpty())
        problemes |= cPbOralSansEleve;
    if (domaine.NombreSemaines() != 1)
        problemes |= cPbOralPasUneSemaine;
    if (!FXiCours->EstCoursSimple(ACours))
        problemes |= cPbOralPereOuFils;
    if (AVerifierPlacement && !FXiCours->EstPlace(ACours))
        problemes |= cPbOralNonPlace;
    if (CoursAOral(ACours))
        problemes |= cPbOralExistant;
    return problemes;
}

TypeBilanCreationOraux TRequetesOral::BilanCreationOraux(const TCardinalDynArray& ACours) const {
    TypeBilanCreationOraux bilan;
    TypeEnsembleCardinal aptes;
    TypeEnsembleCardinal inaptes;
    for (uint32_t cours : ACours) {
        const uint8_t problemes = ProblemesCreationOral(cours, true);
        bilan.SansEleve += (problemes & cPbOralSansEleve) ? 1 : 0;
        bilan.PasUneSemaine += (problemes & cPbOralPasUneSemaine) && !(problemes & cPbOralNonPlace) ? 1 : 0;
        bilan.NonPlaces += (problemes & cPbOralNonPlace) ? 1 : 0;
        bilan.AvecOral += (problemes & cPbOralExistant) ? 1 : 0;
        bilan.Verrouilles += (problemes & cPbOralSemainesVerrouillees) ? 1 : 0;
        bilan.PeresOuFils += (problemes & cPbOralPereOuFils) ? 1 : 0;
        (problemes ? inaptes : aptes).Add(cours);
    }
    bilan.CoursAptes = aptes.Items();
    bilan.CoursInaptes = inaptes.Items();
    return bilan;
}

} // namespace zv
