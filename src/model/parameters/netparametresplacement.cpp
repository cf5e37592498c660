#include "model/parameters/netparametresplacement.h"

#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametresplacement.h"
#include "records/formatters/binaryformatter.h"

#include <algorithm>
#include <set>

namespace zv {

namespace netparametresplacement {

uint8_t LireOctetPlacement(TBinaryFormatter& AFormateur) {
    uint8_t octet = 0;
    AFormateur.LireByte(octet);
    return octet;
}

int32_t LireCardinalSigne(TBinaryFormatter& AFormateur) {
    uint32_t valeur = 0;
    AFormateur.LireCardinal(valeur);
    return int32_t(valeur);
}

// The sorted places of APlaces moved to the new grid.
TIntegerDynArray ConvertirPlacesIndispo(const std::set<int32_t>& APlaces, const TGestionConversionGrilleHoraire& AConversion) {
    std::set<int32_t> nouvelles;
    for (int32_t place : APlaces) {
        int32_t debut = place, fin = place + 1;
        if (APlaces.count(place + 1) && AConversion.ConvertirPlaceDebutEtPlaceFin(debut, fin) && debut <= fin) {
            for (int32_t p = debut; p <= fin; ++p)
                nouvelles.insert(p);
        } else if (int32_t nouvelle = 0; AConversion.ConvertirPlace(place, 1, nouvelle)) {
            nouvelles.insert(nouvelle);
        }
    }
    return TIntegerDynArray(nouvelles.begin(), nouvelles.end());
}

} // namespace netparametresplacement

using namespace netparametresplacement;

TNetParametresDemiPension::TNetParametresDemiPension(TNetBaseTrans* ABase, TParametresDemiPension* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("DP")), FDemiPension(AParametres) {}

void TNetParametresDemiPension::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    TParametresDemiPension& dp = *FDemiPension;
    const bool activation = LireOctetPlacement(AFormateur) != 0;
    int32_t debut = LireCardinalSigne(AFormateur);
    int32_t fin = LireCardinalSigne(AFormateur);
    const int32_t duree = LireCardinalSigne(AFormateur);
    uint32_t genres = 0;
    AFormateur.LireCardinal(genres);
    const bool regroupement = LireOctetPlacement(AFormateur) != 0;
    const int32_t espacementProfesseur = LireCardinalSigne(AFormateur);
    const int32_t espacementClasse = LireCardinalSigne(AFormateur);
    int32_t demiJournee = LireCardinalSigne(AFormateur);
    std::array<bool, TParametresDemiPension::cNombrePauses> actives{};
    std::array<uint8_t, TParametresDemiPension::cNombrePauses> places{};
    for (int i = 0; i < TParametresDemiPension::cNombrePauses; ++i) {
        actives[i] = LireOctetPlacement(AFormateur) != 0;
        places[i] = LireOctetPlacement(AFormateur);
    }

    const int32_t derniere = dp.ParametresTemps()->DernierePlaceJour();
    const auto horsJour = [&](int32_t APlace) { return APlace < 0 || APlace > derniere; };
    dp.SetActivation(activation);
    if (horsJour(debut) && horsJour(demiJournee)) {
        debut = dp.DebutParDefaut();
        demiJournee = debut;
    } else if (horsJour(debut)) {
        debut = demiJournee;
    } else if (horsJour(demiJournee)) {
        demiJournee = debut;
    }
    dp.SetDebut(debut);
    if (debut >= fin || fin > derniere)
        fin = dp.FinParDefaut();
    dp.SetFin(fin);
    dp.SetDuree(duree);
    dp.SetGenresRessources(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(genres));
    dp.SetRegroupementAutourDP(regroupement);
    dp.SetEspacementMinimumProfesseur(espacementProfesseur);
    dp.SetEspacementMinimumClasse(espacementClasse);
    dp.SetPlaceDemiJournee(demiJournee);
    bool horsJourPause = false;
    for (int i = 0; i < TParametresDemiPension::cNombrePauses; ++i) {
        dp.SetPauseActive(i + 1, actives[i]);
        if (places[i] > derniere)
            horsJourPause = true;
        else
            dp.SetPausePlace(i + 1, places[i]);
    }
    if (horsJourPause)
        for (int pause = 1; pause <= TParametresDemiPension::cNombrePauses; ++pause) {
            dp.SetPauseActive(pause, false);
            dp.SetPausePlace(pause, 0);
        }
}

void TNetParametresDemiPension::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    const TParametresDemiPension& dp = *FDemiPension;
    AFormateur.EcrireByte(dp.GetActivation() ? 1 : 0);
    AFormateur.EcrireCardinal(uint32_t(dp.GetDebut()));
    AFormateur.EcrireCardinal(uint32_t(dp.GetFin()));
    AFormateur.EcrireCardinal(uint32_t(dp.GetDuree()));
    AFormateur.EcrireCardinal(TMethodesGenresRessources::GenresRessourcesExEnCardinal(dp.GetGenresRessources()));
    AFormateur.EcrireByte(dp.GetRegroupementAutourDP() ? 1 : 0);
    AFormateur.EcrireCardinal(uint32_t(dp.GetEspacementMinimumProfesseur()));
    AFormateur.EcrireCardinal(uint32_t(dp.GetEspacementMinimumClasse()));
    AFormateur.EcrireCardinal(uint32_t(dp.GetPlaceDemiJournee()));
    for (int pause = 1; pause <= TParametresDemiPension::cNombrePauses; ++pause) {
        AFormateur.EcrireByte(dp.GetPauseActive(pause) ? 1 : 0);
        AFormateur.EcrireByte(uint8_t(dp.GetPausePlace(pause)));
    }
}

TNetParametresSite::TNetParametresSite(TNetBaseTrans* ABase, TParametresSite* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("SIT")), FSite(AParametres) {}

void TNetParametresSite::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    int32_t valeur = 0;
    AFormateur.LireInteger(valeur);
    FSite->SetGenreActivation(TypeGenreActivation(valeur & 0xFF));
    for (TypeGenrePauseSite pause : {gpsPause1, gpsPause2, gpsPause3}) {
        FSite->SetActivationPause(pause, LireOctetPlacement(AFormateur) != 0);
        AFormateur.LireInteger(valeur);
        FSite->SetPositionPause(pause, valeur);
    }
    for (TypeGenreRessourceSite genre : {grsProfesseur, grsEleve}) {
        AFormateur.LireInteger(valeur);
        FSite->SetMaxChangements(genre, valeur);
    }
}

void TNetParametresSite::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    AFormateur.EcrireInteger(int32_t(FSite->GetGenreActivation()));
    for (TypeGenrePauseSite pause : {gpsPause1, gpsPause2, gpsPause3}) {
        AFormateur.EcrireByte(FSite->GetActivationPause(pause) ? 1 : 0);
        AFormateur.EcrireInteger(FSite->GetPositionPause(pause));
    }
    for (TypeGenreRessourceSite genre : {grsProfesseur, grsEleve})
        AFormateur.EcrireInteger(FSite->GetMaxChangements(genre));
}

TNetParametresIndispoParDefaut::TNetParametresIndispoParDefaut(TNetBaseTrans* ABase, TParametresIndispoParDefaut* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("INDISPO")), FIndispo(AParametres) {}

void TNetParametresIndispoParDefaut::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    for (int i = 0; i < TParametresIndispoParDefaut::cNombreTableaux; ++i)
        FIndispo->SetTableau(TParametresIndispoParDefaut::TypeIndispoParDefaut(i),
                             TMethodesIntegerArray::Deserialiser(&AFormateur, nullptr));
}

void TNetParametresIndispoParDefaut::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    for (int i = 0; i < TParametresIndispoParDefaut::cNombreTableaux; ++i)
        TMethodesIntegerArray::Serialiser(FIndispo->GetTableau(TParametresIndispoParDefaut::TypeIndispoParDefaut(i)), &AFormateur,
                                          nullptr);
}

void TNetParametresIndispoParDefaut::CompleterDonnees() {
    for (int i = 0; i < TParametresIndispoParDefaut::cNombreTableaux; ++i) {
        const auto genre = TParametresIndispoParDefaut::TypeIndispoParDefaut(i);
        const TIntegerDynArray lues = FIndispo->GetTableau(genre);
        const std::set<int32_t> ensemble(lues.begin(), lues.end());
        const TIntegerDynArray places = FConversion ? ConvertirPlacesIndispo(ensemble, *FConversion)
                                                    : TIntegerDynArray(ensemble.begin(), ensemble.end());
        if (places != FIndispo->GetTableau(genre))
            FIndispo->SetTableau(genre, places);
    }
}

} // namespace zv
