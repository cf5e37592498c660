#include "model/parameters/parametresplacement.h"

#include "foundation/serialisation/serialisation.h"
#include "storage/sql/structuretable.h"

#include <algorithm>
#include <set>

namespace zv {

namespace parametresplacement {

TypeArgumentsParametres Entier(int32_t AValeur, const char* ANom) {
    return {CreerParametreInteger(AValeur, QString::fromLatin1(ANom))};
}

TypeArgumentsParametres EntierPosition(int32_t APosition, const char* ANomPosition, int32_t AValeur, const char* ANom) {
    return {CreerParametreInteger(APosition, QString::fromLatin1(ANomPosition)),
            CreerParametreInteger(AValeur, QString::fromLatin1(ANom))};
}

const char* const cNomsIndispo[TParametresIndispoParDefaut::cNombreTableaux] = {
    "AIndispoParDefautProfesseur", "AVoeuParDefautProfesseur", "AIndispoParDefautClasse", "AVoeuParDefautClasse"};

} // namespace parametresplacement

using namespace parametresplacement;

// ---- half-board

void TParametresDemiPension::SetActivation(bool AValeur) {
    EcrireParametre(FActivation, AValeur, opActivation,
                    [&] { return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QStringLiteral("AActivation"))}; },
                    QStringLiteral("ACTIVATIONDP"));
}
void TParametresDemiPension::SetDebut(int32_t AValeur) {
    EcrireParametre(FDebut, AValeur, opDebut, [&] { return Entier(AValeur, "ADebut"); }, QStringLiteral("DEBUTDP"));
}
void TParametresDemiPension::SetFin(int32_t AValeur) {
    EcrireParametre(FFin, AValeur, opFin, [&] { return Entier(AValeur, "AFin"); }, QStringLiteral("FINDP"));
}
void TParametresDemiPension::SetDuree(int32_t AValeur) {
    EcrireParametre(FDuree, AValeur, opDuree, [&] { return Entier(AValeur, "ADuree"); });
}
void TParametresDemiPension::SetGenresRessources(const TypeGenresRessourcesEx& AValeur) {
    EcrireParametre(FGenresRessources, AValeur, opGenresRessources, [&] {
        return TypeArgumentsParametres{CreerParametreCardinal(TMethodesGenresRessources::GenresRessourcesExEnCardinal(AValeur),
                                                              QStringLiteral("AGenresRessources"))};
    }, QStringLiteral("GENRERESS"));
}
void TParametresDemiPension::SetRegroupementAutourDP(bool AValeur) {
    EcrireParametre(FRegroupementAutourDP, AValeur, opRegroupementAutourDP, [&] {
        return TypeArgumentsParametres{CreerParametreBooleen(AValeur, QStringLiteral("ARegroupementAutourDP"))};
    });
}
void TParametresDemiPension::SetEspacementMinimumClasse(int32_t AValeur) {
    EcrireParametre(FEspacementMinimumClasse, AValeur, opEspacementMinimumClasse,
                    [&] { return Entier(AValeur, "AEspacementMinimumClasse"); });
}
void TParametresDemiPension::SetEspacementMinimumProfesseur(int32_t AValeur) {
    EcrireParametre(FEspacementMinimumProfesseur, AValeur, opEspacementMinimumProfesseur,
                    [&] { return Entier(AValeur, "AEspacementMinimumProfesseur"); });
}
void TParametresDemiPension::SetPlaceDemiJournee(int32_t AValeur) {
    EcrireParametre(FPlaceDemiJournee, AValeur, opPlaceDemiJournee, [&] { return Entier(AValeur, "APlaceDemiJournee"); },
                    QStringLiteral("PLACEDJ"));
}
void TParametresDemiPension::SetPauseActive(int32_t APause, bool AValeur) {
    EcrireParametre(FPauseActive[APause - 1], AValeur, opPauseActive, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(APause, QStringLiteral("APausePauseActive")),
                                       CreerParametreBooleen(AValeur, QStringLiteral("APauseActive"))};
    }, QStringLiteral("PAUSEACTIVE"));
}
void TParametresDemiPension::SetPausePlace(int32_t APause, int32_t AValeur) {
    EcrireParametre(FPausePlace[APause - 1], AValeur, opPausePlace,
                    [&] { return EntierPosition(APause, "APausePausePlace", AValeur, "APausePlace"); },
                    QStringLiteral("PAUSEPLACE"));
}

int32_t TParametresDemiPension::DebutParDefaut() const {
    const int32_t milieu = FParametresTemps->GetPlacesParJour() / 2;
    const int32_t parHeure = FParametresTemps->PlacesParHeure();
    return parHeure < milieu ? milieu - parHeure : milieu;
}

int32_t TParametresDemiPension::FinParDefaut() const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    const int32_t parHeure = FParametresTemps->PlacesParHeure();
    int32_t fin = placesParJour / 2 + parHeure;
    if (FDebut >= fin)
        fin = FDebut + parHeure;
    return fin < placesParJour ? fin : FDebut + 1;
}

int32_t TParametresDemiPension::DureeParDefaut() const {
    int32_t duree = FParametresTemps->PlacesParHeure();
    if (FFin - FDebut < duree)
        duree = (FFin - FDebut) / 2;
    return duree == 0 ? 1 : duree;
}

int32_t TParametresDemiPension::PlaceDemiJourneeParDefaut() const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (FLibellesHeure)
        for (int32_t place = 0; place < placesParJour && place < cNombrePlacesLibelleHeure; ++place)
            if (FLibellesHeure->GetHoraire(TypePositionPlage::H_Debut, place).startsWith(QLatin1String("12")))
                return place;
    return placesParJour / 2;
}

void TParametresDemiPension::ConvertirPlacesParHeure(int32_t APlacesParHeure, int32_t APlacesParHeureAvant) {
    if (APlacesParHeureAvant == 0)
        return;
    const auto convertir = [&](int32_t& AValeur) { AValeur = AValeur * APlacesParHeure / APlacesParHeureAvant; };
    for (int32_t* valeur : {&FDebut, &FFin, &FDuree, &FPlaceDemiJournee, &FEspacementMinimumClasse, &FEspacementMinimumProfesseur})
        convertir(*valeur);
    for (int32_t& place : FPausePlace)
        convertir(place);
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    const int32_t parHeure = FParametresTemps->PlacesParHeure();
    if (FDebut == 0 || FDebut > placesParJour - 2)
        FDebut = DebutParDefaut();
    if (FFin <= FDebut || FFin >= placesParJour)
        FFin = FinParDefaut();
    if (FDuree == 0 || FDuree > FFin - FDebut)
        FDuree = DureeParDefaut();
    if (FPlaceDemiJournee == 0 || FPlaceDemiJournee > placesParJour)
        FPlaceDemiJournee = PlaceDemiJourneeParDefaut();
    FEspacementMinimumClasse = std::min(FEspacementMinimumClasse, parHeure);
    FEspacementMinimumProfesseur = std::min(FEspacementMinimumProfesseur, parHeure);
    std::array<bool, cNombrePauses> actives{};
    std::array<int32_t, cNombrePauses> places{};
    int libre = 0;
    for (int i = 0; i < cNombrePauses; ++i)
        if (FPausePlace[i] >= 0 && FPausePlace[i] <= placesParJour) {
            actives[libre] = FPauseActive[i];
            places[libre] = FPausePlace[i];
            ++libre;
        }
    FPauseActive = actives;
    FPausePlace = places;
}

void TParametresDemiPension::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireBooleen(FActivation);
    AFormateur->EcrireInteger(FDebut);
    AFormateur->EcrireInteger(FFin);
    AFormateur->EcrireInteger(FDuree);
    AFormateur->EcrireCardinal(TMethodesGenresRessources::GenresRessourcesExEnCardinal(FGenresRessources));
    AFormateur->EcrireBooleen(FRegroupementAutourDP);
    AFormateur->EcrireInteger(FEspacementMinimumClasse);
    AFormateur->EcrireInteger(FEspacementMinimumProfesseur);
    AFormateur->EcrireInteger(FPlaceDemiJournee);
    for (bool active : FPauseActive)
        AFormateur->EcrireBooleen(active);
    for (int32_t place : FPausePlace)
        AFormateur->EcrireInteger(place);
}

void TParametresDemiPension::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireBooleen(FActivation);
    AFormateur->LireInteger(FDebut);
    AFormateur->LireInteger(FFin);
    AFormateur->LireInteger(FDuree);
    uint32_t genres = 0;
    AFormateur->LireCardinal(genres);
    FGenresRessources = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(genres);
    AFormateur->LireBooleen(FRegroupementAutourDP);
    AFormateur->LireInteger(FEspacementMinimumClasse);
    AFormateur->LireInteger(FEspacementMinimumProfesseur);
    AFormateur->LireInteger(FPlaceDemiJournee);
    for (bool& active : FPauseActive)
        AFormateur->LireBooleen(active);
    for (int32_t& place : FPausePlace)
        AFormateur->LireInteger(place);
}

void TParametresDemiPension::InitialiserNouvelleBase() {
    FRegroupementAutourDP = true;
    FActivation = false;
    FGenresRessources = cGenresRessourcesParDefaut;
    FDebut = DebutParDefaut();
    FFin = FinParDefaut();
    FDuree = DureeParDefaut();
    FPlaceDemiJournee = PlaceDemiJourneeParDefaut();
    FEspacementMinimumClasse = 0;
    FEspacementMinimumProfesseur = 0;
    FPauseActive = {};
    FPausePlace = {};
}

void TParametresDemiPension::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    const auto entier = [&](const char* ANom) { return ADictionnaire.GetInteger(QString::fromLatin1(ANom)); };
    switch (ANumeroOperation) {
    case opActivation: SetActivation(ADictionnaire.GetBooleen(QStringLiteral("AActivation"))); break;
    case opDebut: SetDebut(entier("ADebut")); break;
    case opFin: SetFin(entier("AFin")); break;
    case opDuree: SetDuree(entier("ADuree")); break;
    case opGenresRessources:
        SetGenresRessources(
            TMethodesGenresRessources::CardinalEnGenresRessourcesEx(ADictionnaire.GetCardinal(QStringLiteral("AGenresRessources"))));
        break;
    case opRegroupementAutourDP: SetRegroupementAutourDP(ADictionnaire.GetBooleen(QStringLiteral("ARegroupementAutourDP"))); break;
    case opEspacementMinimumClasse: SetEspacementMinimumClasse(entier("AEspacementMinimumClasse")); break;
    case opEspacementMinimumProfesseur: SetEspacementMinimumProfesseur(entier("AEspacementMinimumProfesseur")); break;
    case opPlaceDemiJournee: SetPlaceDemiJournee(entier("APlaceDemiJournee")); break;
    case opPauseActive: {
        const int32_t pause = entier("APausePauseActive");
        if (pause >= 1 && pause <= cNombrePauses)
            SetPauseActive(pause, ADictionnaire.GetBooleen(QStringLiteral("APauseActive")));
        break;
    }
    case opPausePlace: {
        const int32_t pause = entier("APausePausePlace");
        if (pause >= 1 && pause <= cNombrePauses)
            SetPausePlace(pause, entier("APausePlace"));
        break;
    }
    default: break;
    }
}

// ---- sites

QString TexteGenreActivation(TypeGenreActivation AGenre) {
    switch (AGenre) {
    case TypeGenreActivation::Aucune: return QStringLiteral("Aucune");
    case TypeGenreActivation::ToutMoment: return QStringLiteral("ToutMoment");
    case TypeGenreActivation::SurPauses: return QStringLiteral("SurPauses");
    }
    return QString();
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
    EcrireParametre(FGenreActivation, AValeur, opGenreActivation, [&] { return Entier(int32_t(AValeur), "AGenreActivation"); });
}
void TParametresSite::SetActivationPause(TypeGenrePauseSite AGenre, bool AValeur) {
    EcrireParametre(FActivationPause[AGenre], AValeur, opActivationPause, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(AGenre, QStringLiteral("AGenreActivationPause")),
                                       CreerParametreBooleen(AValeur, QStringLiteral("AActivationPause"))};
    });
}
void TParametresSite::SetPositionPause(TypeGenrePauseSite AGenre, int32_t AValeur) {
    EcrireParametre(FPositionPause[AGenre], AValeur, opPositionPause,
                    [&] { return EntierPosition(AGenre, "AGenrePositionPause", AValeur, "APositionPause"); });
}
void TParametresSite::SetMaxChangements(TypeGenreRessourceSite AGenre, int32_t AValeur) {
    EcrireParametre(FMaxChangements[AGenre], AValeur, opMaxChangements,
                    [&] { return EntierPosition(AGenre, "AGenreMaxChangements", AValeur, "AMaxChangements"); });
}
void TParametresSite::SetMaxChangementsHebdo(TypeGenreRessourceSite AGenre, int32_t AValeur) {
    EcrireParametre(FMaxChangementsHebdo[AGenre], AValeur, opMaxChangementsHebdo,
                    [&] { return EntierPosition(AGenre, "AGenreMaxChangementsHebdo", AValeur, "AMaxChangementsHebdo"); });
}

int32_t TParametresSite::MaxChangementsDeGenre(TypeGenreRessource AGenre) const {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return FMaxChangements[grsProfesseur];
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return FMaxChangements[grsEleve];
    default: return FParametresTemps->GetPlacesParJour();
    }
}

void TParametresSite::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireInteger(int32_t(FGenreActivation));
    for (bool active : FActivationPause)
        AFormateur->EcrireBooleen(active);
    for (const auto& tableau : {std::span<const int32_t>(FPositionPause), std::span<const int32_t>(FMaxChangements),
                                std::span<const int32_t>(FMaxChangementsHebdo)})
        for (int32_t valeur : tableau)
            AFormateur->EcrireInteger(valeur);
}

void TParametresSite::Deserialiser(IFormatter* AFormateur) {
    int32_t genre = 0;
    AFormateur->LireInteger(genre);
    FGenreActivation = TypeGenreActivation(genre);
    for (bool& active : FActivationPause)
        AFormateur->LireBooleen(active);
    for (const auto& tableau : {std::span<int32_t>(FPositionPause), std::span<int32_t>(FMaxChangements),
                                std::span<int32_t>(FMaxChangementsHebdo)})
        for (int32_t& valeur : tableau)
            AFormateur->LireInteger(valeur);
}

void TParametresSite::InitialiserNouvelleBase() {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    FGenreActivation = TypeGenreActivation::Aucune;
    FActivationPause = {};
    FPositionPause[gpsPause1] = 1;
    FPositionPause[gpsPause2] = std::max(placesParJour / 2, FPositionPause[gpsPause1] + 2);
    FPositionPause[gpsPause3] = std::max(placesParJour, FPositionPause[gpsPause2] + 3) - 1;
    FMaxChangements = {3, 3};
}

void TParametresSite::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    const auto entier = [&](const char* ANom) { return ADictionnaire.GetInteger(QString::fromLatin1(ANom)); };
    const auto pause = [](int32_t AGenre) { return AGenre >= gpsPause1 && AGenre <= gpsPause3; };
    const auto ressource = [](int32_t AGenre) { return AGenre == grsProfesseur || AGenre == grsEleve; };
    switch (ANumeroOperation) {
    case opGenreActivation: SetGenreActivation(TypeGenreActivation(entier("AGenreActivation"))); break;
    case opActivationPause:
        if (const int32_t g = entier("AGenreActivationPause"); pause(g))
            SetActivationPause(TypeGenrePauseSite(g), ADictionnaire.GetBooleen(QStringLiteral("AActivationPause")));
        break;
    case opPositionPause:
        if (const int32_t g = entier("AGenrePositionPause"); pause(g))
            SetPositionPause(TypeGenrePauseSite(g), entier("APositionPause"));
        break;
    case opMaxChangements:
        if (const int32_t g = entier("AGenreMaxChangements"); ressource(g))
            SetMaxChangements(TypeGenreRessourceSite(g), entier("AMaxChangements"));
        break;
    case opMaxChangementsHebdo:
        if (const int32_t g = entier("AGenreMaxChangementsHebdo"); ressource(g))
            SetMaxChangementsHebdo(TypeGenreRessourceSite(g), entier("AMaxChangementsHebdo"));
        break;
    default: break;
    }
}

// ---- default unavailabilities

void TParametresIndispoParDefaut::SetTableau(TypeIndispoParDefaut ATableau, const TIntegerDynArray& AValeur) {
    TIntegerDynArray& tableau = FTableaux[ATableau];
    // The very same shared array is no change; an equal copy is.
    if (tableau.constData() == AValeur.constData() && tableau.size() == AValeur.size())
        return;
    MemoriserPourRollback();
    tableau = AValeur;
    if (!EnregistrementSuspendu())
        EnregistrerModification(ATableau, {CreerParametreIntegerArray(AValeur, QString::fromLatin1(cNomsIndispo[ATableau]))});
}

TIntegerDynArray TParametresIndispoParDefaut::GetIndispoParDefaut(TypeGenreRessourceEx AGenreRessource) const {
    switch (AGenreRessource) {
    case TypeGenreRessourceEx::ProfesseurEx: return FTableaux[opIndispoParDefautProfesseur];
    case TypeGenreRessourceEx::ClasseEx: return FTableaux[opIndispoParDefautClasse];
    default: return {};
    }
}

TIntegerDynArray TParametresIndispoParDefaut::GetVoeuParDefaut(TypeGenreRessourceEx AGenreRessource) const {
    switch (AGenreRessource) {
    case TypeGenreRessourceEx::ProfesseurEx: return FTableaux[opVoeuParDefautProfesseur];
    case TypeGenreRessourceEx::ClasseEx: return FTableaux[opVoeuParDefautClasse];
    default: return {};
    }
}

void TParametresIndispoParDefaut::Serialiser(IFormatter* AFormateur) {
    for (const TIntegerDynArray& tableau : FTableaux)
        TMethodesIntegerArray::Serialiser(tableau, AFormateur, nullptr);
}

void TParametresIndispoParDefaut::Deserialiser(IFormatter* AFormateur) {
    for (TIntegerDynArray& tableau : FTableaux)
        tableau = TMethodesIntegerArray::Deserialiser(AFormateur, nullptr);
}

void TParametresIndispoParDefaut::InitialiserNouvelleBase() {
    for (TIntegerDynArray& tableau : FTableaux)
        tableau = TIntegerDynArray();
}

void TParametresIndispoParDefaut::AffecterDepuisDictionnaire(int32_t ANumeroOperation,
                                                             const TDictionnaireParametres& ADictionnaire) {
    if (ANumeroOperation < 0 || ANumeroOperation >= cNombreTableaux)
        return;
    SetTableau(TypeIndispoParDefaut(ANumeroOperation), ADictionnaire.GetIntegerArray(QString::fromLatin1(cNomsIndispo[ANumeroOperation])));
}

// ---- SQL descriptions

bool TParametresDemiPension::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_DEMIPENS");
    AStructure.Ajouter<TStructureChampBoolean>("ACTIVATION");
    for (const char* nom : {"DEBUT", "FIN", "DUREE"})
        AStructure.Ajouter<TStructureChampInteger>(nom);
    AStructure.Ajouter<TStructureChampChaine>("GENRESRESSOURCES", 100);
    AStructure.Ajouter<TStructureChampBoolean>("REGROUPEMENTAUTOURDP");
    for (const char* nom : {"ESPACEMENTMINIMUMCLASSE", "ESPACEMENTMINIMUMPROFESSEUR", "PLACEDEMIJOURNEE"})
        AStructure.Ajouter<TStructureChampInteger>(nom);
    for (int pause = 1; pause <= cNombrePauses; ++pause) {
        AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QStringLiteral("PAUSEACTIVE%1").arg(pause)));
        AStructure.AjouterChamp(std::make_unique<TStructureChampInteger>(QStringLiteral("PAUSEPLACE%1").arg(pause)));
    }
    return true;
}

void TParametresDemiPension::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("ACTIVATION", FActivation);
    AChamps.Remplir("DEBUT", FDebut);
    AChamps.Remplir("FIN", FFin);
    AChamps.Remplir("DUREE", FDuree);
    AChamps.Remplir("GENRESRESSOURCES", TexteDeGenresRessourcesEx(FGenresRessources));
    AChamps.Remplir("REGROUPEMENTAUTOURDP", FRegroupementAutourDP);
    AChamps.Remplir("ESPACEMENTMINIMUMCLASSE", FEspacementMinimumClasse);
    AChamps.Remplir("ESPACEMENTMINIMUMPROFESSEUR", FEspacementMinimumProfesseur);
    AChamps.Remplir("PLACEDEMIJOURNEE", FPlaceDemiJournee);
    for (int pause = 1; pause <= cNombrePauses; ++pause) {
        if (TStructureChamp* active = AChamps.GetItem(QStringLiteral("PAUSEACTIVE%1").arg(pause)))
            active->SetValeur(FPauseActive[pause - 1]);
        if (TStructureChamp* place = AChamps.GetItem(QStringLiteral("PAUSEPLACE%1").arg(pause)))
            place->SetValeur(FPausePlace[pause - 1]);
    }
}

bool TParametresSite::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_SITE");
    AStructure.Ajouter<TStructureChampChaine>("ACTIVATION", 50);
    for (const char* pause : {"PAUSE1", "PAUSE2", "PAUSE3"}) {
        AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QLatin1String(pause) + QLatin1String("ACTIVATION")));
        AStructure.AjouterChamp(std::make_unique<TStructureChampInteger>(QLatin1String(pause) + QLatin1String("POSITION")));
    }
    AStructure.Ajouter<TStructureChampInteger>("MAXCHANGEMENTPROF");
    AStructure.Ajouter<TStructureChampInteger>("MAXCHANGEMENTELEVES");
    return true;
}

void TParametresSite::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("ACTIVATION", TexteGenreActivation(FGenreActivation));
    static const char* const cColonnesPauses[3][2] = {
        {"PAUSE1ACTIVATION", "PAUSE1POSITION"}, {"PAUSE2ACTIVATION", "PAUSE2POSITION"}, {"PAUSE3ACTIVATION", "PAUSE3POSITION"}};
    for (int pause = gpsPause1; pause <= gpsPause3; ++pause) {
        AChamps.Remplir(cColonnesPauses[pause][0], FActivationPause[pause]);
        AChamps.Remplir(cColonnesPauses[pause][1], FPositionPause[pause]);
    }
    AChamps.Remplir("MAXCHANGEMENTPROF", FMaxChangements[grsProfesseur]);
    AChamps.Remplir("MAXCHANGEMENTELEVES", FMaxChangements[grsEleve]);
}

namespace parametresplacement {

const char* const cColonnesIndispo[TParametresIndispoParDefaut::cNombreTableaux] = {
    "ENSEIGNANT_INDISPO", "ENSEIGNANT_VOEU", "PROMOTION_INDISPO", "PROMOTION_VOEU"};

} // namespace parametresplacement

bool TParametresIndispoParDefaut::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_INDISPODEFAUT");
    auto* place = AStructure.Ajouter<TStructureChampInteger>("PLACE");
    for (const char* colonne : cColonnesIndispo)
        AStructure.Ajouter<TStructureChampBoolean>(colonne);
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_PB_INDISPODEFAUT"), {place}});
    return true;
}

int32_t TParametresIndispoParDefaut::NombreLignes() const {
    std::set<int32_t> places;
    for (const TIntegerDynArray& tableau : FTableaux)
        places.insert(tableau.begin(), tableau.end());
    return int32_t(places.size());
}

void TParametresIndispoParDefaut::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    std::set<int32_t> places;
    for (const TIntegerDynArray& tableau : FTableaux)
        places.insert(tableau.begin(), tableau.end());
    const int32_t indice = std::max(ALigne, 1) - 1;
    if (indice >= int32_t(places.size()))
        return;
    const int32_t place = *std::next(places.begin(), indice);
    AChamps.Remplir("PLACE", place);
    for (int i = 0; i < cNombreTableaux; ++i)
        AChamps.Remplir(cColonnesIndispo[i], FTableaux[i].contains(place));
}

} // namespace zv
