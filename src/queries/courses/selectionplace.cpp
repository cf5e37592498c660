#include "queries/courses/selectionplace.h"

#include "foundation/errors/exception.h"
#include "model/courses/relationscours.h"
#include "model/links/disponibilites.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>

namespace zv {

TypeCacheCouleur operator+(const TypeCacheCouleur& AAccumule, const TypeCacheCouleur& ASource) {
    const auto combiner = [](bool AHachure, bool APleine, bool ASourceHachure, bool ASourcePleine, bool& AResHachure,
                             bool& AResPleine) {
        AResPleine = APleine && ASourcePleine;
        AResHachure = AHachure || ASourceHachure || (ASourcePleine && !APleine);
    };
    TypeCacheCouleur resultat;
    combiner(AAccumule.Couleur1Hachure, AAccumule.Couleur1Pleine, ASource.Couleur1Hachure, ASource.Couleur1Pleine,
             resultat.Couleur1Hachure, resultat.Couleur1Pleine);
    combiner(AAccumule.Couleur2Hachure, AAccumule.Couleur2Pleine, ASource.Couleur2Hachure, ASource.Couleur2Pleine,
             resultat.Couleur2Hachure, resultat.Couleur2Pleine);
    return resultat;
}

// ---- TSelectionPlace

TSelectionPlace::TSelectionPlace(const TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps),
      FTableauSelectionPlace(qsizetype(std::max(AParametresTemps->NombrePlacesParSemaine(), 0))) {}

TSelectionPlace::TSelectionPlace(const TParametresTemps* AParametresTemps,
                                 const TypeCacheCouleurDynArray& ATableauSelectionPlace, const TypeDomaine& ADomaine)
    : FParametresTemps(AParametresTemps), FTableauSelectionPlace(ATableauSelectionPlace), FDomaine(ADomaine) {}

void TSelectionPlace::Assign(const TSelectionPlace& AVoeuxEtIndispo) {
    FTableauSelectionPlace = AVoeuxEtIndispo.FTableauSelectionPlace;
    FDomaine = AVoeuxEtIndispo.FDomaine;
    FParametresTemps = AVoeuxEtIndispo.FParametresTemps;
}

std::unique_ptr<TSelectionPlace> TSelectionPlace::Cloner() const {
    return std::make_unique<TSelectionPlace>(FParametresTemps, FTableauSelectionPlace, FDomaine);
}

TypeCacheCouleur* TSelectionPlace::Cellule(int32_t APlace) {
    if (APlace < 0 || APlace >= FTableauSelectionPlace.size())
        return nullptr;
    return &FTableauSelectionPlace[APlace];
}

void TSelectionPlace::SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur,
                                 bool AValeur) {
    TypeCacheCouleur* cellule = Cellule(APlace);
    if (!cellule)
        return;
    const bool complet = EstDomaineComplet(ADomaine);
    const bool couleur1 = ACouleur == TypeCouleurSelectionPlace::csp_Couleur1;
    bool& hachure = couleur1 ? cellule->Couleur1Hachure : cellule->Couleur2Hachure;
    bool& pleine = couleur1 ? cellule->Couleur1Pleine : cellule->Couleur2Pleine;
    bool& autreHachure = couleur1 ? cellule->Couleur2Hachure : cellule->Couleur1Hachure;
    bool& autrePleine = couleur1 ? cellule->Couleur2Pleine : cellule->Couleur1Pleine;
    hachure = AValeur;
    if (complet)
        pleine = AValeur;
    if (AValeur) {
        autreHachure = false;
        if (complet)
            autrePleine = false;
    }
}

int32_t TSelectionPlace::GetCouleurIndispo(TypeJourZV AJourZV, int32_t APlaceDuJour) const {
    const int32_t jour = FParametresTemps->JoursOuvres().IJourZVEnIJourDansLaGrille(AJourZV, TypeJourZV::ZV_Lundi);
    return CodeCouleurDuCache(GetCacheCouleur(jour, APlaceDuJour));
}

int32_t TSelectionPlace::GetCouleurIndispo(int32_t APlace) const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (APlace < 0 || placesParJour <= 0 || APlace >= FTableauSelectionPlace.size())
        return CodeCouleurDuCache({});
    return GetCouleurIndispo(FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(APlace / placesParJour),
                             APlace % placesParJour);
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(int32_t AJour, int32_t APlaceDuJour) const {
    return GetCacheCouleur(APlaceDuJour + AJour * FParametresTemps->GetPlacesParJour());
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(int32_t APlace) const {
    if (APlace < 0 || APlace >= FTableauSelectionPlace.size())
        return {};
    return FTableauSelectionPlace[APlace];
}

int32_t TSelectionPlace::CodeCouleurDuCache(const TypeCacheCouleur& ACache) {
    if (ACache.Couleur1Pleine)
        return 0;
    if (ACache.Couleur1Hachure)
        return 1;
    if (ACache.Couleur2Hachure && ACache.Couleur2Pleine)
        return 2;
    if (ACache.Couleur2Hachure)
        return 3;
    return -1;
}

bool TSelectionPlace::IdentiqueA(const TSelectionPlace& AVoeuxEtIndispo) const {
    if (!(FDomaine == AVoeuxEtIndispo.FDomaine))
        return false;
    for (int32_t place = 0; place < FTableauSelectionPlace.size(); ++place)
        if (!(GetCacheCouleur(place) == AVoeuxEtIndispo.GetCacheCouleur(place)))
            return false;
    return true;
}

void TSelectionPlace::EffacerCouleur1() {
    for (TypeCacheCouleur& cellule : FTableauSelectionPlace)
        cellule.Couleur1Hachure = cellule.Couleur1Pleine = false;
}

void TSelectionPlace::EffacerCouleur2() {
    for (TypeCacheCouleur& cellule : FTableauSelectionPlace)
        cellule.Couleur2Hachure = cellule.Couleur2Pleine = false;
}

// ---- TSelectionPlaceMemoire

TSelectionPlaceMemoire::TSelectionPlaceMemoire(const TParametresTemps* AParametresTemps)
    : TSelectionPlace(AParametresTemps) {
    FDomaine = TypeDomaine::Complet();
}

namespace selectionplace {

QList<int32_t> PlacesPleines(const TypeCacheCouleurDynArray& ACellules, bool ACouleur1) {
    QList<int32_t> places;
    for (int32_t place = 0; place < ACellules.size(); ++place)
        if (ACouleur1 ? ACellules[place].Couleur1Pleine : ACellules[place].Couleur2Pleine)
            places.append(place);
    return places;
}

} // namespace selectionplace

QList<int32_t> TSelectionPlaceMemoire::GetPlaceCouleur1() const {
    return selectionplace::PlacesPleines(FTableauSelectionPlace, true);
}

QList<int32_t> TSelectionPlaceMemoire::GetPlaceCouleur2() const {
    return selectionplace::PlacesPleines(FTableauSelectionPlace, false);
}

void TSelectionPlaceMemoire::SetPlaceCouleur1(const QList<int32_t>& APlacesCouleur1) {
    EffacerCouleur1();
    for (int32_t place : APlacesCouleur1)
        SetCouleur(place, TypeDomaine::Complet(), TypeCouleurSelectionPlace::csp_Couleur1, true);
}

void TSelectionPlaceMemoire::SetPlaceCouleur2(const QList<int32_t>& APlacesCouleur2) {
    EffacerCouleur2();
    for (int32_t place : APlacesCouleur2)
        SetCouleur(place, TypeDomaine::Complet(), TypeCouleurSelectionPlace::csp_Couleur2, true);
}

// ---- TVoeuxEtIndispo

std::unique_ptr<TSelectionPlace> TVoeuxEtIndispo::Cloner() const {
    return std::make_unique<TVoeuxEtIndispo>(FParametresTemps, FTableauSelectionPlace, FDomaine);
}

void TVoeuxEtIndispo::SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace AGenreVoeux,
                                 bool AValeur) {
    TypeCacheCouleur* cellule = Cellule(APlace);
    if (!cellule)
        return;
    const bool complet = EstDomaineComplet(ADomaine);
    if (AGenreVoeux == TypeCouleurSelectionPlace::csp_Couleur1) {
        cellule->Couleur1Hachure = AValeur;
        if (complet) {
            cellule->Couleur1Pleine = AValeur;
            if (AValeur)
                cellule->Couleur2Hachure = cellule->Couleur2Pleine = false;
        }
    } else if (!complet) {
        cellule->Couleur2Hachure = AValeur;
    } else if (!(AValeur && cellule->Couleur1Hachure)) {
        cellule->Couleur2Hachure = cellule->Couleur2Pleine = AValeur;
    }
}

void TVoeuxEtIndispo::CumulerCaches(bool APremier, const TypeCacheCouleurDynArray& ACaches) {
    if (APremier) {
        FTableauSelectionPlace = ACaches;
        return;
    }
    for (qsizetype place = 0; place < FTableauSelectionPlace.size() && place < ACaches.size(); ++place)
        FTableauSelectionPlace[place] = FTableauSelectionPlace[place] + ACaches[place];
}

TypeCacheCouleurDynArray TVoeuxEtIndispo::CachesVides() const {
    return TypeCacheCouleurDynArray(qsizetype(std::max(FParametresTemps->NombrePlacesParSemaine(), 0)));
}

void TVoeuxEtIndispo::MarquerPlaces(TypeCacheCouleurDynArray& ACaches, int32_t APlaceDebut, int32_t APlaceFin,
                                    bool AIndispo, bool APleine) const {
    for (int32_t place = std::max(APlaceDebut, 0); place <= APlaceFin && place < ACaches.size(); ++place) {
        TypeCacheCouleur& cellule = ACaches[place];
        (AIndispo ? cellule.Couleur1Hachure : cellule.Couleur2Hachure) = true;
        (AIndispo ? cellule.Couleur1Pleine : cellule.Couleur2Pleine) = APleine;
    }
}

// ---- TVoeuxEtIndispoCours

TVoeuxEtIndispoCours::TVoeuxEtIndispoCours(const TParametresTemps* AParametresTemps,
                                           const TRequetesCours* ARequetesCours,
                                           const TXiDisponibiliteCours* AXiDisponibiliteCours)
    : TVoeuxEtIndispo(AParametresTemps), FRequetesCours(ARequetesCours), FXiDisponibiliteCours(AXiDisponibiliteCours) {}

void TVoeuxEtIndispoCours::Assign(const TSelectionPlace& AVoeuxEtIndispoCours) {
    const auto* source = dynamic_cast<const TVoeuxEtIndispoCours*>(&AVoeuxEtIndispoCours);
    if (!source)
        throw EInvalidCast(TexteTranstypageIncorrect());
    TVoeuxEtIndispo::Assign(*source);
    FRequetesCours = source->FRequetesCours;
    FXiDisponibiliteCours = source->FXiDisponibiliteCours;
}

TypeCacheCouleurDynArray TVoeuxEtIndispoCours::RemplirCacheCours(uint32_t ACours) const {
    TypeCacheCouleurDynArray caches = CachesVides();
    for (uint32_t numero : FRequetesCours->DisponibilitesDuCours(ACours)) {
        TypeDisponibiliteCours disponibilite;
        FXiDisponibiliteCours->LireExistant(numero, disponibilite);
        MarquerPlaces(caches, disponibilite.PlaceDebut, disponibilite.PlaceFin,
                      disponibilite.Genre == TypeGenreDisponibilite::GRDisponibilite, true);
    }
    return caches;
}

void TVoeuxEtIndispoCours::RemplirVoeuxIndispoCours(const QList<uint32_t>& ANumerosCours,
                                                    const TypeDomaine& /*ADomaineAffichage*/) {
    bool premier = true;
    for (uint32_t cours : ANumerosCours) {
        CumulerCaches(premier, RemplirCacheCours(cours));
        premier = false;
    }
    FDomaine = TypeDomaine::Complet();
}

// ---- TVoeuxEtIndispoRessource

TVoeuxEtIndispoRessource::TVoeuxEtIndispoRessource(const TParametresTemps* AParametresTemps,
                                                   const TRequetesRessources* ARequetesRessources,
                                                   const TXiDisponibiliteRessource* AXiDisponibiliteRessource)
    : TVoeuxEtIndispo(AParametresTemps),
      FXiDisponibiliteRessource(AXiDisponibiliteRessource),
      FRequetesRessources(ARequetesRessources) {}

void TVoeuxEtIndispoRessource::Assign(const TSelectionPlace& AVoeuxEtIndispoRessource) {
    const auto* source = dynamic_cast<const TVoeuxEtIndispoRessource*>(&AVoeuxEtIndispoRessource);
    if (!source)
        throw EInvalidCast(TexteTranstypageIncorrect());
    TVoeuxEtIndispo::Assign(*source);
    FXiDisponibiliteRessource = source->FXiDisponibiliteRessource;
    FRequetesRessources = source->FRequetesRessources;
}

TypeCacheCouleurDynArray TVoeuxEtIndispoRessource::RemplirCacheRessource(const TypeRessourceExDomaine& ARessource) const {
    TypeCacheCouleurDynArray caches = CachesVides();
    const TypeDomaine& domaine = ARessource.Domaine;
    for (uint32_t numero :
         FXiDisponibiliteRessource->DisponibilitesDeRessourceSurDomaine(ARessource.RessourceEx.Numero, domaine).Items()) {
        TypeDisponibiliteRessource disponibilite;
        FXiDisponibiliteRessource->LireExistant(numero, disponibilite);
        MarquerPlaces(caches, disponibilite.PlaceDebut, disponibilite.PlaceFin,
                      disponibilite.Genre == TypeGenreDisponibilite::GRDisponibilite,
                      domaine <= disponibilite.DomaineDisponibilite);
    }
    return caches;
}

TypeCacheCouleurDynArray TVoeuxEtIndispoRessource::RemplirCacheGroupe(const TypeRessourceExDomaine& AGroupe) const {
    TypeCacheCouleurDynArray caches = CachesVides();
    const TypeDomaine& domaine = AGroupe.Domaine;
    const TCardinalDynArray composantes =
        FRequetesRessources->RessourcesComposantes(TCardinalDynArray{AGroupe.RessourceEx.Numero}).Items();
    for (int32_t place = 0; place < caches.size(); ++place) {
        TypeDomaine indispo, voeux;
        FXiDisponibiliteRessource->DomainesAPlace(composantes, place, domaine, indispo, voeux);
        TypeCacheCouleur& cellule = caches[place];
        cellule.Couleur1Hachure = !indispo.EstVide();
        cellule.Couleur1Pleine = (domaine - indispo).EstVide();
        cellule.Couleur2Hachure = !voeux.EstVide();
        cellule.Couleur2Pleine = (domaine - voeux).EstVide();
    }
    return caches;
}

void TVoeuxEtIndispoRessource::RemplirVoeuxIndispoRessources(const QList<TypeRessourceExDomaine>& ANumerosRessources,
                                                             const TypeDomaine& ADomaineAffichage) {
    bool premier = true;
    for (const TypeRessourceExDomaine& element : ANumerosRessources) {
        if (element.RessourceEx.Numero == 0)
            break;
        TypeCacheCouleurDynArray caches;
        switch (element.RessourceEx.Genre) {
        case TypeGenreRessourceEx::ProfesseurEx:
        case TypeGenreRessourceEx::ClasseEx:
        case TypeGenreRessourceEx::PartieEx:
        case TypeGenreRessourceEx::SalleEx: caches = RemplirCacheRessource(element); break;
        case TypeGenreRessourceEx::GroupeEx: caches = RemplirCacheGroupe(element); break;
        default: FDomaine = ADomaineAffichage; return;
        }
        CumulerCaches(premier, caches);
        premier = false;
    }
    FDomaine = ADomaineAffichage;
}

} // namespace zv
