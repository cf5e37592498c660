// The queries that start from one resource and look at its courses: days of presence, places of
// a band, room-group occupation, redundant weeks, costs and capacities; and the colour of a set
// of student resources.

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetescours.h"
#include "queries/display/articlepourtri.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"

#include <algorithm>

namespace zv {

namespace requetesressourcescours {

bool EstCoursPlace(const TypeCours& ACours) {
    return EstEtatPlace(ACours.Etat);
}

} // namespace requetesressourcescours

int32_t TRequetesRessourcesCours::NombreJoursDePresenceRessource(uint32_t ARessource, const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal ressources;
    ressources.Add(ARessource);
    const TypeGenreRessource genre = FXiRessource->GenreDeRessource(ARessource);
    if (FXiRessource->Existe(ARessource) && (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option))
        if (const uint32_t mere = FRequetesRessources->RessourceMere(ARessource))
            ressources.Add(mere);
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    std::array<TypeDomaine, 8> jours{}; // by day of the week, 1 to 7
    for (uint32_t ressource : ressources)
        for (uint32_t numero : FXiRelationCours->RelationsDeRessource(ressource)) {
            const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
            const TypeCours* cours = relation ? FXiCours->Donnees(relation->NumeroCours) : nullptr;
            if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere ||
                !requetesressourcescours::EstCoursPlace(*cours) || placesParJour <= 0)
                continue;
            const TypeJourZV jour = FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(cours->Place / placesParJour);
            jours[size_t(Ord(jour))].AjouterDomaine(ADomaine * relation->DomaineRelation * cours->DomaineCours);
        }
    int32_t nombre = 0;
    for (const TypeDomaine& jour : jours)
        nombre += jour.NombreSemaines();
    return nombre;
}

int32_t TRequetesRessourcesCours::NombrePlacesOccupeesSurTranche(const TypeEnsembleCardinal& ARessources,
                                                                 const TypeDomaine& ADomaine, int32_t ADernierePlace,
                                                                 int32_t APremierePlace) const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (placesParJour <= 0)
        return 0;
    int32_t nombre = 0;
    for (uint32_t ressource : ARessources)
        for (uint32_t numero : FXiRelationCours->RelationsDeRessource(ressource)) {
            const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
            const TypeCours* cours = relation ? FXiCours->Donnees(relation->NumeroCours) : nullptr;
            if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere ||
                !requetesressourcescours::EstCoursPlace(*cours))
                continue;
            if ((ADomaine * relation->DomaineRelation * cours->DomaineCours).EstVide())
                continue;
            const int32_t placeDuJour = cours->Place % placesParJour;
            const int32_t debut = std::max(placeDuJour, APremierePlace);
            if (debut > ADernierePlace)
                continue;
            const int32_t fin = std::min(placeDuJour + cours->Duree, ADernierePlace + 1);
            if (fin >= debut)
                nombre += fin - debut;
        }
    return nombre;
}

void TRequetesRessourcesCours::AjouterOccupationRessource(TypeOccupationParSemaine& AOccupation, uint32_t ARessource,
                                                          const TIntegerDynArray& APlacesExclues,
                                                          int32_t ADernierePlace, int32_t APremierePlace,
                                                          const TypeDomaine& ADomaine) const {
    const int32_t placesSemaine = FParametresTemps->NombrePlacesParSemaine();
    if (APremierePlace >= placesSemaine || ADernierePlace >= placesSemaine)
        return;
    TypeEnsembleInteger exclues;
    exclues.Assign(APlacesExclues);
    for (const TypeCardinalDomaine& paire : FRequetesCours->CoursEtDomainesDeLaRessource(ARessource, cEtatsCoursPlaces)) {
        const TypeDomaine semaines = paire.Domaine * ADomaine;
        if (semaines.EstVide())
            continue;
        const TypeCours& cours = FXiCours->ArticleExistant(paire.Numero);
        for (int semaine : semaines.ToDynArray()) {
            TIntegerDynArray& comptes = AOccupation[size_t(semaine - 1)];
            for (int32_t place = std::max(cours.Place, APremierePlace);
                 place < cours.Place + cours.Duree && place <= ADernierePlace; ++place)
                if (!exclues.Contains(place) && place < comptes.size())
                    ++comptes[place];
        }
    }
}

std::optional<TRequetesRessourcesCours::TypeOccupationParSemaine> TRequetesRessourcesCours::OccupationGroupeDeSalles(
    uint32_t ARessource, const TypeDomaine& ADomaine, const TIntegerDynArray& APlacesExclues, int32_t APremierePlace,
    int32_t ADernierePlace) const {
    if (!FRequetesSalles->EstGroupeDeSalles(ARessource))
        return std::nullopt;
    TypeOccupationParSemaine occupation;
    const int32_t placesSemaine = FParametresTemps->NombrePlacesParSemaine();
    for (int semaine : ADomaine.ToDynArray())
        occupation[size_t(semaine - 1)] = TIntegerDynArray(placesSemaine, 0);
    AjouterOccupationRessource(occupation, ARessource, APlacesExclues, ADernierePlace, APremierePlace, ADomaine);
    for (uint32_t salle : FRequetesSalles->SallesDuGroupe(ARessource))
        AjouterOccupationRessource(occupation, salle, APlacesExclues, ADernierePlace, APremierePlace, ADomaine);
    return occupation;
}

int32_t TRequetesRessourcesCours::OccupationMaxGroupeDeSalles(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                              const TIntegerDynArray& APlacesExclues,
                                                              int32_t ADernierePlace, int32_t APremierePlace) const {
    const int32_t placesSemaine = FParametresTemps->NombrePlacesParSemaine();
    if (APremierePlace >= placesSemaine || ADernierePlace >= placesSemaine)
        return 0;
    const auto occupation = OccupationGroupeDeSalles(ARessource, ADomaine, APlacesExclues, APremierePlace, ADernierePlace);
    if (!occupation)
        return 0;
    int32_t maximum = 0;
    for (int semaine : ADomaine.ToDynArray()) {
        const TIntegerDynArray& comptes = (*occupation)[size_t(semaine - 1)];
        for (int32_t place = std::max(APremierePlace, 0); place <= ADernierePlace && place < comptes.size(); ++place)
            maximum = std::max(maximum, comptes[place]);
    }
    return maximum;
}

std::unique_ptr<TVecteurSemaineInteger> TRequetesRessourcesCours::OccupationGroupeDeSallesParSemaine(
    uint32_t ARessource, const TypeDomaine& ADomaine, const TIntegerDynArray& APlacesExclues, int32_t APlace) const {
    if (APlace >= FParametresTemps->NombrePlacesParSemaine())
        return nullptr;
    const auto occupation = OccupationGroupeDeSalles(ARessource, ADomaine, APlacesExclues, APlace, APlace);
    if (!occupation)
        return nullptr;
    auto vecteur = std::make_unique<TVecteurSemaineInteger>();
    for (int semaine : ADomaine.ToDynArray()) {
        const TIntegerDynArray& comptes = (*occupation)[size_t(semaine - 1)];
        if (APlace >= 0 && APlace < comptes.size())
            vecteur->SetValeur(semaine, comptes[APlace]);
    }
    return vecteur;
}

TypeFixedArrayOfValeurHebdomadaire TRequetesRessourcesCours::NombreRelationsGroupeDeSalles(uint32_t AGroupe,
                                                                                           uint32_t ACours,
                                                                                           bool AAvecSallesDuGroupe,
                                                                                           uint32_t ARelationExclue) const {
    TypeFixedArrayOfValeurHebdomadaire nombres;
    if (!FRequetesSalles->EstGroupeDeSalles(AGroupe))
        return nombres;
    TCardinalDynArray salles{AGroupe};
    if (AAvecSallesDuGroupe)
        salles += FRequetesSalles->SallesDuGroupe(AGroupe);
    for (uint32_t salle : salles)
        for (uint32_t numero : FXiRelationCours->RelationsDeCoursEtRessource(ACours, salle)) {
            if (numero == ARelationExclue)
                continue;
            if (const TypeRelationCours* relation = FXiRelationCours->Donnees(numero))
                for (int semaine : relation->DomaineRelation.ToDynArray())
                    nombres.FValeurs[size_t(semaine - 1)] += 1;
        }
    return nombres;
}

TRequetesRessourcesCours::TypeDomainesDansCours TRequetesRessourcesCours::DomainesRessourceDansCours(
    uint32_t ARessource, uint32_t ACours, uint32_t ARelationExclue) const {
    TypeDomainesDansCours resultat;
    if (FXiCours->EstCoursPere(ACours)) {
        for (uint32_t fils : FRequetesCours->CoursFils(ACours)) {
            const TypeDomainesDansCours duFils = DomainesRessourceDansCours(ARessource, fils, ARelationExclue);
            resultat.DejaCouverts.AjouterDomaine(duFils.DejaCouverts);
            resultat.DesRelations.AjouterDomaine(duFils.DesRelations);
        }
        return resultat;
    }
    resultat.DesRelations = FXiRelationCours->DomaineDeRessourceDansCours(ACours, ARessource);
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return resultat;
    const bool groupeDeSalles = FRequetesSalles->EstGroupeDeSalles(ARessource);
    if (groupeDeSalles || FRequetesSalles->EstDansUnGroupeDeSalles(ARessource)) {
        const uint32_t groupe = groupeDeSalles ? ARessource : FRequetesSalles->GroupeDeSallesDeLaSalle(ARessource);
        const int32_t nombreSalles = FRequetesSalles->NombreSallesDeRessource(groupe);
        if (nombreSalles <= 0)
            return resultat;
        const TypeFixedArrayOfValeurHebdomadaire nombres = NombreRelationsGroupeDeSalles(groupe, ACours, true, ARelationExclue);
        for (uint32_t semaine = 1; semaine <= 52; ++semaine)
            if (nombres.FValeurs[semaine - 1] == nombreSalles)
                resultat.DejaCouverts.AjouterSemaine(semaine);
        return resultat;
    }
    const auto avecParentes = [this](TypeEnsembleCardinal& AEnsemble, uint32_t AMembre) {
        const TypeGenreRessource genre = FXiRessource->GenreDeRessource(AMembre);
        if (genre == TypeGenreRessource::Classe)
            AEnsemble.Add(FRequetesRessources->SousRessources(AMembre));
        else if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) {
            if (const uint32_t mere = FRequetesRessources->RessourceMere(AMembre))
                AEnsemble.Add(mere);
        }
    };
    TypeEnsembleCardinal lies;
    lies.Add(ARessource);
    if (ressource->Genre == TypeGenreRessource::Groupe) {
        for (uint32_t composante : FRequetesRessources->RessourcesComposantesDe(ARessource)) {
            lies.Add(composante);
            avecParentes(lies, composante);
        }
    } else
        avecParentes(lies, ARessource);
    if (const TypeRelationCours* exclue = FXiRelationCours->Donnees(ARelationExclue)) {
        if (exclue->NumeroRessource) {
            lies.Remove(exclue->NumeroRessource);
            if (FXiRessource->Existe(exclue->NumeroRessource) &&
                FXiRessource->GenreDeRessource(exclue->NumeroRessource) == TypeGenreRessource::Groupe)
                lies.Remove(FRequetesRessources->RessourcesComposantesDe(exclue->NumeroRessource));
        }
    }
    for (uint32_t lie : lies)
        resultat.DejaCouverts.AjouterDomaine(FXiRelationCours->DomaineDeRessourceDansCours(ACours, lie));
    return resultat;
}

bool TRequetesRessourcesCours::CoursAvecSalleDeGroupe(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine) const {
    for (uint32_t cours : ACours)
        for (uint32_t salle : FRequetesCours->RessourcesDuCours(cours, ADomaine, GenreSeul(TypeGenreRessource::Salle)))
            if (FRequetesSalles->EstDansUnGroupeDeSalles(salle))
                return true;
    return false;
}

double TRequetesRessourcesCours::CoutRessourceDansCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& AJourExclu,
                                                        bool AAvecNonPlaces, bool AAvecNonPlacables,
                                                        bool AAvecJoursFeries, bool& ASansCoutHoraire,
                                                        uint32_t ARessource) const {
    AJourExclu = false;
    const TypeDomaine semainesCours = FXiCours->DomaineDuCours(ACours);
    double cout = 0;
    for (uint32_t numero : FXiRelationCours->RelationsDeCoursEtRessource(ACours, ARessource)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        if (!relation)
            continue;
        bool exclu = false;
        const int32_t secondes = FRequetesCours->DureeDansDomaineEnSecondes(
            ACours, relation->DomaineRelation * ADomaine * semainesCours, AAvecNonPlaces, AAvecNonPlacables,
            AAvecJoursFeries, exclu);
        AJourExclu = AJourExclu || exclu;
        ASansCoutHoraire = FRequetesSalles->SansCoutHoraire(ARessource);
        cout += secondes / 3600.0 * FRequetesSalles->CoutHoraireDeLaSalle(ARessource);
    }
    return cout;
}

double TRequetesRessourcesCours::CoutRessource(uint32_t ARessource, const TypeDomaine& ADomaine, bool& AJourExclu,
                                               bool AAvecNonPlaces, bool AAvecNonPlacables,
                                               bool AAvecJoursFeries) const {
    AJourExclu = false;
    double cout = 0;
    for (uint32_t cours : FRequetesCours->CoursDeLaRessourceDansDomaine(ARessource, ADomaine, cTousEtatsCours)) {
        if (FXiCours->EstCoursPere(cours))
            continue;
        bool exclu = false;
        bool sansCout = false;
        cout += CoutRessourceDansCours(cours, ADomaine, exclu, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries,
                                       sansCout, ARessource);
        AJourExclu = AJourExclu || exclu;
    }
    return cout;
}

TypeFixedArrayOfValeurHebdomadaire TRequetesRessourcesCours::CapaciteSallesDuCours(uint32_t ACours,
                                                                                   const TypeDomaine& ADomaine) const {
    TypeFixedArrayOfValeurHebdomadaire capacites;
    TypeDomaine illimitees;
    for (uint32_t numero : FXiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = FXiRelationCours->Donnees(numero);
        const TypeRessource* salle = relation ? FXiRessource->Donnees(relation->NumeroRessource) : nullptr;
        if (!salle || salle->Genre != TypeGenreRessource::Salle)
            continue;
        for (int semaine : (relation->DomaineRelation * ADomaine).ToDynArray()) {
            int32_t& capacite = capacites.FValeurs[size_t(semaine - 1)];
            if (salle->EffectifSaisi == 0) {
                capacite = 0;
                illimitees.AjouterSemaine(semaine);
            } else if (!illimitees.Contient(semaine))
                capacite += salle->EffectifSaisi;
        }
    }
    return capacites;
}

int32_t TRequetesRessourcesEleves::CouleurDesRessources(const TCardinalDynArray& ARessources,
                                                        const TypeRessourceEx& AElement) const {
    TypeEnsembleCardinal ressources;
    ressources.Assign(ARessources);
    if (ressources.Count() == 0)
        return cCouleurSansCouleurUnique;
    const auto couleur = [this](uint32_t ARessource) {
        const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
        return ressource ? int32_t(ressource->Couleur) : cCouleurSansCouleurUnique;
    };
    if ((AElement.Genre == TypeGenreRessourceEx::ClasseEx || AElement.Genre == TypeGenreRessourceEx::PartieEx) &&
        ressources.Contains(AElement.Numero))
        return couleur(AElement.Numero);
    if (AElement.Genre == TypeGenreRessourceEx::EleveEx) {
        TypeEnsembleCardinal siennes;
        siennes.Assign(FRequetesEleves->RessourcesDeLEleve(AElement.Numero, cGenresClassesEtParties, TDateTime()));
        ressources = ressources * siennes;
        if (ressources.Count() == 0)
            return cCouleurSansCouleurUnique;
    }
    const TypeRessource* premiere = nullptr;
    for (uint32_t numero : ressources) {
        const TypeRessource* ressource = FXiRessource->Donnees(numero);
        if (!ressource)
            continue;
        if (!premiere)
            premiere = ressource;
        else if (ressource->Couleur != premiere->Couleur)
            return cCouleurSansCouleurUnique;
    }
    return couleur(ressources.Items().first());
}

} // namespace zv
