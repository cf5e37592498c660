#include "placement/contextes/contextemaster.h"

#include "foundation/time/jours.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/parameters/parametrestemps.h"
#include "queries/links/cacheliens.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>

namespace zv {

TContexteMaster::TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation)
    : FGrilleMaster(AGrilleMaster), FDomaineEvaluation(ADomaineEvaluation) {
    FGrilleUser.InitClone(AGrilleMaster);
}

TypeGrille TContexteMaster::GrilleDEvaluation(TypeHoraire ADuree) const noexcept {
    return TypeGrille::DeCoins(FGrilleUser.FCoordDebut,
                               {FGrilleUser.FCoordFin.Jour,
                                std::min(FGrilleMaster.FCoordFin.Horaire - ADuree + 1, FGrilleUser.FCoordFin.Horaire)});
}

TypeCoordGrille TContexteMaster::PlaceEnCoord(uint32_t APlace) const noexcept {
    const uint32_t horaires = uint32_t(std::max(1, FGrilleMaster.FNbHoraires));
    const uint32_t jour = APlace / horaires;
    if (jour >= uint32_t(FGrilleMaster.FNbJours))
        return TypeCoordGrille::Invalide();
    return {int32_t(jour), int32_t(APlace % horaires)};
}

uint32_t TContexteMaster::CoordEnPlace(const TypeCoordGrille& ACoord) const noexcept {
    if (ACoord.EstInvalide())
        return NombrePlaces();
    return uint32_t(ACoord.Jour * FGrilleMaster.FNbHoraires + ACoord.Horaire);
}

void TContexteMaster::SetGrillePlaceUnique(uint32_t APlace) noexcept {
    const TypeCoordGrille c = PlaceEnCoord(APlace);
    FGrilleUser = c.EstInvalide() ? TypeGrille::Vide() : TypeGrille::DeCoins(c, c);
}

void TPlacementsTemporaires::Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine) {
    for (uint32_t cours : ACours) {
        std::map<uint32_t, TypeDomaine>& places = FPlacementsParCours[cours];
        for (auto it = places.begin(); it != places.end();) {
            it->second.EnleverDomaine(ADomaine);
            it = it->second.EstVide() ? places.erase(it) : std::next(it);
        }
        places[cNonPlace].AjouterDomaine(ADomaine);
        if (places[cNonPlace].EstVide())
            places.erase(cNonPlace);
        if (places.empty())
            FPlacementsParCours.erase(cours);
    }
}

TypeNumerosEtDomaines TPlacementsTemporaires::GetPlacementsExplicites(uint32_t ACours, const TypeDomaine&,
                                                                      TypeDomaine& ADomaineNonPlace,
                                                                      TypeDomaine& ADomaineTmp) const {
    TypeNumerosEtDomaines liste;
    ADomaineNonPlace.Vider();
    ADomaineTmp.Vider();
    const auto it = FPlacementsParCours.find(ACours);
    if (it == FPlacementsParCours.end())
        return liste;
    for (const auto& [place, domaine] : it->second) {
        ADomaineTmp.AjouterDomaine(domaine);
        if (place == cNonPlace)
            ADomaineNonPlace.AjouterDomaine(domaine);
        else
            liste.push_back({place, domaine, 0});
    }
    return liste;
}

TContexteMasterZV::TContexteMasterZV(TBaseXiZV& ABase, const TypePonderationsCalculateur& APonderations,
                                     const TypeDomaine& ADomaineEvaluation, int32_t ANbHoraires, int32_t ANbJours)
    : TContexteMaster(TypeGrille::DeCoins({0, 0}, {ANbJours - 1, ANbHoraires - 1}), ADomaineEvaluation),
      FBaseXi(ABase), FCacheLiens(CacheLiensDeBase(&ABase)), FPonderationsCalculateur(APonderations) {}

std::unique_ptr<TContexteMasterZV> TContexteMasterZV::DeBase(TBaseXiZV& ABase, const TypeDomaine& ADomaineEvaluation) {
    const TParametresTemps& temps = *ABase.ParametresTemps;
    const int32_t horaires = std::max(1, temps.GetPlacesParJour());
    return std::make_unique<TContexteMasterZV>(ABase, TParametresUtilisateurCalculateur::PonderationsParDefaut(),
                                               ADomaineEvaluation, horaires, temps.NombrePlacesParSemaine() / horaires);
}

TContexteMasterZV::~TContexteMasterZV() = default;

void TContexteMasterZV::SetPlacementsTmp(TPlacementsTemporaires* APlacements) {
    FPlacementsTmpPossedes.reset();
    FPlacementsTmp = APlacements;
    FControlerPlacementsTmp = false;
}

void TContexteMasterZV::Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine) {
    if (ACours.empty() || ADomaine.EstVide())
        return;
    if (!FPlacementsTmp) {
        FPlacementsTmpPossedes = std::make_unique<TPlacementsTemporaires>();
        FPlacementsTmp = FPlacementsTmpPossedes.get();
        FControlerPlacementsTmp = true;
    }
    FPlacementsTmp->Deposer(ACours, ADomaine);
}

void TContexteMasterZV::ResetPlacementsTmp() {
    FPlacementsTmpPossedes.reset();
    FPlacementsTmp = nullptr;
    FControlerPlacementsTmp = false;
}

TypeNumerosEtDomaines TContexteMasterZV::GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       TypeDomaine& ADomaineNonPlace) const {
    TypeDomaine tmp, nonPlace;
    TypeNumerosEtDomaines liste;
    if (FPlacementsTmp)
        liste = FPlacementsTmp->GetPlacementsExplicites(ACours, ADomaine, nonPlace, tmp);
    ADomaineNonPlace.Vider();
    const TypeCours* cours = FBaseXi.XiCours->Donnees(ACours);
    if (!cours)
        return liste;
    if (EstEtatPlace(cours->Etat)) {
        ADomaineNonPlace = nonPlace * ADomaine;
        const TypeDomaine restant = (cours->DomaineCours - tmp) * ADomaine;
        if (!restant.EstVide())
            liste.push_back({uint32_t(cours->Place), restant, 0});
    } else {
        ADomaineNonPlace = cours->DomainePotentiel * ADomaine;
    }
    return liste;
}

bool TContexteMasterZV::RessourcesLiees(uint32_t ARessource1, uint32_t ARessource2) const {
    if (ARessource1 == ARessource2)
        return true;
    const TRequetesRessources& ressources = *FBaseXi.RequetesRessources;
    if (ressources.ClasseMere(ARessource1) == ARessource2 || ressources.ClasseMere(ARessource2) == ARessource1)
        return true;
    return FCacheLiens && FCacheLiens->IlExisteUnLienManuelEntreLesRessources(ARessource1, ARessource2);
}

namespace {
// Grid days count from 0, the calendar's from Monday = 1.
bool JourCalendrier(int32_t AJour, TypeJourZV& AJourZV) {
    if (AJour < 0 || AJour > 6)
        return false;
    AJourZV = JourZV(AJour + 1);
    return true;
}
} // namespace

TypeDomaine TContexteMasterZV::DomaineLien(uint32_t ARessource1, int32_t AJour1, uint32_t ARessource2, int32_t AJour2,
                                           const TypeDomaine& ADomaine,
                                           const TIntervalDatetimeDynArray& AIntervallesLien) const {
    if (RessourcesLiees(ARessource1, ARessource2))
        return ADomaine;
    TypeJourZV jour1, jour2;
    if (!JourCalendrier(AJour1, jour1) || !JourCalendrier(AJour2, jour2))
        return TypeDomaine();
    return ADomaine * FBaseXi.RequetesLiensPartie->SemainesDuLien(AIntervallesLien, jour1, jour2);
}

bool TContexteMasterZV::SontLiees(uint32_t ARessource1, int32_t AJour1, int32_t ASemaine1, uint32_t ARessource2,
                                  int32_t AJour2, int32_t ASemaine2) const {
    if (RessourcesLiees(ARessource1, ARessource2))
        return true;
    TypeJourZV jour1, jour2;
    return JourCalendrier(AJour1, jour1) && JourCalendrier(AJour2, jour2) &&
           FBaseXi.RequetesEleves->ElevesEnCommunAuxJours(ARessource1, jour1, ASemaine1, ARessource2, jour2, ASemaine2);
}

} // namespace zv
