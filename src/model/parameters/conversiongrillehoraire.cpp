#include "model/parameters/conversiongrillehoraire.h"

#include "model/parameters/parametrestemps.h"

#include <algorithm>

namespace zv {

TGestionConversionGrilleHoraire::TGestionConversionGrilleHoraire(TParametresTemps* ATemps,
                                                                 TypeEnsembleJoursZV AJoursOuvresChoisis,
                                                                 int32_t AHeuresParJourChoisi,
                                                                 int32_t APlacesParJourChoisi)
    : FTemps(ATemps), FJoursOuvresChoisis(AJoursOuvresChoisis), FHeuresParJourChoisi(AHeuresParJourChoisi),
      FPlacesParJourChoisi(APlacesParJourChoisi) {
    FJoursOuvresAConvertir.SetValeur(TypeEnsembleJoursZV());
}

void TGestionConversionGrilleHoraire::AffecterDonneesLues() {
    FJoursOuvresAConvertir.SetValeur(FTemps->JoursOuvres().GetValeur());
    FNonPlaceAConvertir = FTemps->GetNombrePlaces();
    FPlacesParJourAConvertir = FTemps->GetPlacesParJour();
    FPlacesParHeureAConvertir = FTemps->PlacesParHeure();
}

void TGestionConversionGrilleHoraire::AffecterDonneesChoisies() {
    FTemps->SetPlacesParJour(FPlacesParJourChoisi);
    FTemps->SetHeuresParJour(FHeuresParJourChoisi);
    FTemps->JoursOuvres().SetValeur(FJoursOuvresChoisis);
}

bool TGestionConversionGrilleHoraire::EstOuvreNouvelleGrille(int32_t AJour) const {
    return AJour >= 1 && AJour <= 7 && FTemps->JoursOuvres().EstUnJourOuvre(JourZV(AJour));
}

int32_t TGestionConversionGrilleHoraire::JourDePlaceAConvertir(int32_t APlace) const {
    return Ord(FJoursOuvresAConvertir.IJourDansLaGrilleEnIJourZV(APlace / FPlacesParJourAConvertir));
}

bool TGestionConversionGrilleHoraire::EstPlaceAConvertir(int32_t APlace) const {
    // A place beyond the old week would otherwise be taken for a Monday.
    return FPlacesParJourAConvertir > 0 && FPlacesParHeureAConvertir > 0 && APlace >= 0 && APlace < FNonPlaceAConvertir;
}

bool TGestionConversionGrilleHoraire::ConvertirPlace(int32_t APlace, int32_t ADuree, int32_t& ANouvellePlace) const {
    ANouvellePlace = 0;
    if (!EstPlaceAConvertir(APlace))
        return false;
    const int32_t jour = JourDePlaceAConvertir(APlace);
    if (!EstOuvreNouvelleGrille(jour))
        return false;
    const int32_t placesParJour = FTemps->GetPlacesParJour();
    const int32_t place = FTemps->PlacesParHeure() * (APlace % FPlacesParJourAConvertir) / FPlacesParHeureAConvertir;
    if (ADuree + place - 1 >= placesParJour)
        return false;
    ANouvellePlace =
        place + FTemps->JoursOuvres().IJourZVEnIJourDansLaGrille(JourZV(jour), TypeJourZV::ZV_Lundi) * placesParJour;
    return true;
}

bool TGestionConversionGrilleHoraire::ConvertirPlaceDebutEtPlaceFin(int32_t& APlaceDebut, int32_t& APlaceFin) const {
    if (!EstPlaceAConvertir(APlaceDebut) || !EstPlaceAConvertir(APlaceFin))
        return false;
    const int32_t placesParJour = FTemps->GetPlacesParJour();
    const int32_t placesParHeure = FTemps->PlacesParHeure();
    const int32_t derniere = FTemps->DernierePlaceJour();
    const auto colonne = [&](int32_t AJour) {
        return FTemps->JoursOuvres().IJourZVEnIJourDansLaGrille(JourZV(AJour), TypeJourZV::ZV_Lundi);
    };
    int32_t jourDebut = JourDePlaceAConvertir(APlaceDebut);
    int32_t jourFin = JourDePlaceAConvertir(APlaceFin);

    int32_t debut = placesParHeure * (APlaceDebut % FPlacesParJourAConvertir) / FPlacesParHeureAConvertir;
    while ((!EstOuvreNouvelleGrille(jourDebut) || debut > derniere) && jourDebut < jourFin) {
        ++jourDebut;
        debut = 0;
    }
    if (!EstOuvreNouvelleGrille(jourDebut))
        return false;
    APlaceDebut = debut + colonne(jourDebut) * placesParJour;

    int32_t fin = std::min(placesParHeure * (APlaceFin % FPlacesParJourAConvertir) / FPlacesParHeureAConvertir, derniere);
    // An end on the first place of its day closes the day before once the hours are cut differently.
    if (placesParHeure != FPlacesParHeureAConvertir && APlaceFin % FPlacesParJourAConvertir == 0) {
        if (jourFin == jourDebut)
            return false;
        fin = derniere;
        --jourFin;
    }
    while (!EstOuvreNouvelleGrille(jourFin) && jourFin > jourDebut) {
        --jourFin;
        fin = derniere;
    }
    if (!EstOuvreNouvelleGrille(jourFin))
        return false;
    APlaceFin = fin + colonne(jourFin) * placesParJour;
    return APlaceFin >= APlaceDebut;
}

} // namespace zv
