// The sites of courses and rooms, week by week, and the travel delays between sites.

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetessalles.h"

#include <algorithm>
#include <limits>
#include <map>

namespace zv {

namespace {

TCardinalDynArray SitesDesPaires(const TypeListeCardinalDomaine& APaires) {
    TypeEnsembleCardinal sites;
    for (const TypeCardinalDomaine& paire : APaires)
        sites.Add(paire.Numero);
    return sites.Items();
}

} // namespace

TypeListeCardinalDomaine TRequetesSites::SitesEtDomainesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                uint32_t& ASiteDuCours, bool& ASitesDesSalles,
                                                                uint32_t ARessourceExclue) const {
    ASitesDesSalles = false;
    TypeListeCardinalDomaine resultat;
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours)
        return resultat;
    ASiteDuCours = cours->NumeroSite;
    if (cours->NumeroSite != 0) {
        resultat.Append(TypeCardinalDomaine::Create(cours->NumeroSite, ADomaine * cours->DomaineCours));
        return resultat;
    }
    std::map<uint32_t, TypeDomaine> parSite;
    const TypeListeCardinalDomaine salles =
        FRequetesCours->RessourcesEtDomainesDuCours(ACours, ADomaine, GenreSeul(TypeGenreRessource::Salle));
    ASitesDesSalles = salles.Count() > 0;
    for (const TypeCardinalDomaine& salle : salles) {
        const TypeRessource* ressource = FXiRessource->Donnees(salle.Numero);
        if (ressource && salle.Numero != ARessourceExclue)
            parSite[ressource->NumeroSite].AjouterDomaine(salle.Domaine);
    }
    for (const auto& [site, semaines] : parSite)
        resultat.Append(TypeCardinalDomaine::Create(site, semaines));
    return resultat;
}

TypeListeCardinalDomaine TRequetesSites::SitesDuCoursAvecChevauchement(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                       bool& ASitesDesSalles, bool& AChevauchement,
                                                                       uint32_t& ASiteDuCours) const {
    const TypeListeCardinalDomaine sites = SitesEtDomainesDuCours(ACours, ADomaine, ASiteDuCours, ASitesDesSalles, 0);
    AChevauchement = false;
    for (int32_t i = 0; i < sites.Count() && !AChevauchement; ++i)
        for (int32_t j = i + 1; j < sites.Count() && !AChevauchement; ++j)
            AChevauchement = !sites.GetValAvecControle(i).Domaine.EstDisjoint(sites.GetValAvecControle(j).Domaine);
    return sites;
}

TCardinalDynArray TRequetesSites::ListeSitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& ASitesDesSalles,
                                                    bool& AChevauchement, uint32_t& ASiteDuCours) const {
    return SitesDesPaires(SitesDuCoursAvecChevauchement(ACours, ADomaine, ASitesDesSalles, AChevauchement, ASiteDuCours));
}

TypeListeCardinalDomaine TRequetesSites::SitesEtDomainesDuCoursSaufRessource(uint32_t ACours,
                                                                             const TypeDomaine& ADomaine,
                                                                             uint32_t ARessourceExclue) const {
    uint32_t siteDuCours = 0;
    bool sitesDesSalles = false;
    return SitesEtDomainesDuCours(ACours, ADomaine, siteDuCours, sitesDesSalles, ARessourceExclue);
}

TCardinalDynArray TRequetesSites::SitesDuCoursSaufRessource(uint32_t ACours, const TypeDomaine& ADomaine,
                                                            uint32_t ARessourceExclue, uint32_t& ASiteDuCours) const {
    bool sitesDesSalles = false;
    const TCardinalDynArray sites =
        SitesDesPaires(SitesEtDomainesDuCours(ACours, ADomaine, ASiteDuCours, sitesDesSalles, ARessourceExclue));
    return sites.isEmpty() ? TCardinalDynArray({0}) : sites;
}

TCardinalDynArray TRequetesSites::SitesDuCoursSelonSalle(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ADomaine,
                                                         bool ASeulementSiDifferent) const {
    bool sitesDesSalles = false, chevauchement = false;
    uint32_t siteDuCours = 0;
    const TCardinalDynArray sites = ListeSitesDuCours(ACours, ADomaine, sitesDesSalles, chevauchement, siteDuCours);
    if (!ASeulementSiDifferent)
        return siteDuCours != 0 ? TCardinalDynArray({siteDuCours}) : sites;
    if (siteDuCours != 0 && siteDuCours != SiteDeLaSalle(ASalle))
        return {siteDuCours};
    return {};
}

uint32_t TRequetesSites::SiteDeLaSalle(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource || ressource->Genre != TypeGenreRessource::Salle)
        return 0;
    if (TRequetesSalles::ArticleEstGroupeDeSalles(*ressource))
        return ressource->NumeroSite;
    if (const TypeRessource* groupe = FXiRessource->Donnees(FRequetesSalles->GroupeDeSallesDeLaSalle(ARessource)))
        return groupe->NumeroSite;
    return ressource->NumeroSite;
}

bool TRequetesSites::CoursEstSurLeSite(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ASite) const {
    for (const TypeCardinalDomaine& paire : SitesEtDomainesDuCoursSaufRessource(ACours, ADomaine, 0))
        if (paire.Numero == ASite)
            return true;
    return false;
}

bool TRequetesSites::FilsOntLesMemesSites(uint32_t ACours, const TypeDomaine& ADomaine) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    if (cours.ParenteCours == TypeParenteCours::CoursSimple)
        return true;
    const uint32_t pere = cours.ParenteCours == TypeParenteCours::CoursPere ? ACours : FRequetesCours->CoursPere(ACours);
    bool premier = true;
    TCardinalDynArray sitesPremier;
    uint32_t sitePremier = 0;
    for (uint32_t fils : FRequetesCours->CoursFils(pere)) {
        uint32_t site = 0;
        const TCardinalDynArray sites = SitesDuCoursSaufRessource(fils, ADomaine, 0, site);
        if (premier) {
            sitesPremier = sites;
            sitePremier = site;
            premier = false;
        } else if (sites != sitesPremier || site != sitePremier) {
            return false;
        }
    }
    return true;
}

bool TRequetesSites::SalleSurUnAutreSite(uint32_t ASalle, const TypeDomaine& ADomaine,
                                         const TypeListeCardinalDomaine& ASites) const {
    const uint32_t site = SiteDeLaSalle(ASalle);
    for (const TypeCardinalDomaine& paire : ASites)
        if (paire.Numero != site && !paire.Domaine.EstDisjoint(ADomaine))
            return true;
    return false;
}

uint32_t TRequetesSites::CouleurDeSiteDuCours(uint32_t ACours, const TypeRessourceEx& ARessource,
                                              const TypeDomaine& ADomaine) const {
    uint32_t couleur = cCouleurBoutonSysteme;
    if (ARessource.Genre == TypeGenreRessourceEx::SalleEx && ARessource.Numero != 0 &&
        FRequetesCours->RessourcesDuCours(ACours, ADomaine, GenreSeul(TypeGenreRessource::Salle))
            .contains(ARessource.Numero))
        couleur = FXiSite->CouleurDeSite(SiteDeLaSalle(ARessource.Numero));
    bool sitesDesSalles = false, chevauchement = false;
    uint32_t siteDuCours = 0;
    const TypeListeCardinalDomaine sites =
        SitesDuCoursAvecChevauchement(ACours, ADomaine, sitesDesSalles, chevauchement, siteDuCours);
    if (chevauchement)
        return couleur;
    if (siteDuCours != 0)
        return FXiSite->CouleurDeSite(siteDuCours);
    if (sites.Count() == 1)
        return FXiSite->CouleurDeSite(sites.GetValAvecControle(0).Numero);
    return couleur;
}

uint32_t TRequetesSites::SiteDeLaPremiereSemaine(const TypeListeCardinalDomaine& ASites) {
    uint32_t site = 0;
    uint32_t premiere = 53;
    for (const TypeCardinalDomaine& paire : ASites) {
        const uint32_t semaine = paire.Domaine.PremiereSemaine(); // 0 for empty weeks
        if (semaine < premiere) {
            premiere = semaine;
            site = paire.Numero;
        }
    }
    return site;
}

bool TRequetesSites::SiteEstUtilise(uint32_t ASite) const {
    if (!FXiCours->CoursDeSite(ASite).isEmpty())
        return true;
    TCardinalDynArray ressources;
    FXiRessource->ListeNumeros(ressources);
    for (uint32_t numero : ressources) {
        const TypeRessource* ressource = FXiRessource->Donnees(numero);
        if (ressource && ressource->Genre == TypeGenreRessource::Salle && ressource->NumeroSite == ASite)
            return true;
    }
    return false;
}

bool TRequetesSites::SitesDuCoursParSemaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecHorsPotentiel,
                                            TypeListeCardinalDomaine& ASites) const {
    ASites.Clear();
    if (!FSitesParSemaine)
        FSitesParSemaine = Creer<TAssociationCardinalDomaine>();
    TAssociationCardinalDomaine& parSite = *FSitesParSemaine;
    parSite.ViderAssociation();
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours)
        return false;
    const TypeDomaine horsPotentiel = AAvecHorsPotentiel ? ADomaine - cours->DomainePotentiel : TypeDomaine();
    TypeDomaine unis;
    if (cours->NumeroSite != 0 && !ADomaine.EstVide())
        parSite.AjouterAuDomaine(cours->NumeroSite, ADomaine, unis);
    for (uint32_t numero : FXiRelationCours->RelationsDeCoursParGenre(ACours, TypeGenreRessource::Salle)) {
        const TypeRelationCours& relation = FXiRelationCours->ArticleExistant(numero);
        const TypeRessource* salle = FXiRessource->Donnees(relation.NumeroRessource);
        if (!salle || salle->NumeroSite == 0) // a room gone from the table brings no site
            continue;
        const TypeDomaine semaines = relation.DomaineRelation * ADomaine;
        if (!semaines.EstVide())
            parSite.AjouterAuDomaine(salle->NumeroSite, semaines + horsPotentiel, unis);
    }
    for (const TypeCardinalDomaine& paire : parSite.ToTableau())
        ASites.Append(paire);
    return ASites.Count() > 0;
}

// ---- Travel between sites

int32_t TRequetesSites::DureeTrajetDuTrajet(uint32_t ATrajet) const {
    const TypeTrajetSite* trajet = FXiTrajetSite->Donnees(ATrajet);
    return trajet ? trajet->DureeTrajet : 0;
}

QString TRequetesSites::NomSiteADuTrajet(uint32_t ATrajet) const {
    const TypeTrajetSite* trajet = FXiTrajetSite->Donnees(ATrajet);
    return trajet ? FXiSite->NomDeSite(trajet->NumeroSiteA) : QString();
}

QString TRequetesSites::NomSiteBDuTrajet(uint32_t ATrajet) const {
    const TypeTrajetSite* trajet = FXiTrajetSite->Donnees(ATrajet);
    return trajet ? FXiSite->NomDeSite(trajet->NumeroSiteB) : QString();
}

bool TRequetesSites::ExisteDelaiTrajetLong() const {
    TCardinalDynArray trajets;
    FXiTrajetSite->ListeNumeros(trajets);
    for (uint32_t numero : trajets) {
        const TypeTrajetSite* trajet = FXiTrajetSite->Donnees(numero);
        if (trajet && trajet->DureeTrajet < 0)
            return true;
    }
    return false;
}

TypeDelaiTrajet TRequetesSites::DelaiTrajetEntreSites(uint32_t ASiteA, uint32_t ASiteB) const {
    const int32_t duree = DureeTrajetDuTrajet(FXiTrajetSite->TrajetDePaire(ASiteA, ASiteB));
    if (duree == 0)
        return {};
    if (duree > 0) {
        const int64_t placesParHeure = std::max(FParametresTemps->PlacesParHeure(), 0);
        return {TypeGenreDelaiTrajet::DansLaJournee, int32_t((int64_t(duree) * placesParHeure + 59) / 60)};
    }
    switch (duree) {
    case cTrajetSemaineSuivante:
        return {TypeGenreDelaiTrajet::EnSemaines, 1};
    case cTrajetQuinzaineSuivante:
        return {TypeGenreDelaiTrajet::EnSemaines, 2};
    case cTrajetMoisSuivant:
        return {TypeGenreDelaiTrajet::EnSemaines, 4};
    default:
        return {TypeGenreDelaiTrajet::EnJours, duree == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -duree};
    }
}

} // namespace zv
