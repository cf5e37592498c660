#include "model/parameters/parametreslibelles.h"

#include "foundation/serialisation/serialisation.h"
#include "foundation/time/duree.h"
#include "storage/sql/structuretable.h"

#include <algorithm>

namespace zv {

namespace parametreslibelles {

const QString cNomsVisibilite[cNombreVisibilitesLibelle] = {
    QStringLiteral("VisibleEcranQrx"), QStringLiteral("VisibleImpressionQrx"), QStringLiteral("VisibleEcranPlanning"),
    QStringLiteral("VisibleImpressionPlanning")};

int32_t MinutesDeLibelle(const QString& ALibelle) {
    int32_t heures = 0, minutes = 0;
    ChaineEnHeuresMinutes(ALibelle, heures, minutes);
    return heures * 60 + minutes;
}

} // namespace parametreslibelles

QString LibelleGenreLibelleGrille(TypeGenreLibelleGrille AGenre) {
    return AGenre == TypeGenreLibelleGrille::glg_Horaire ? QStringLiteral("Horaires") : QStringLiteral("Séquence");
}

QString LibelleHeure(int32_t AMinutesDepuisMinuit) {
    const int32_t minutes = ((AMinutesDepuisMinuit % 1440) + 1440) % 1440;
    return QStringLiteral("%1h%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void TParametresLibelleHeure::SetHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire) {
    EcrireParametre(FHoraire[Ord(APosition)][APlace], AHoraire, opHoraire, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(Ord(APosition), QStringLiteral("APositionHoraire")),
                                       CreerParametreInteger(APlace, QStringLiteral("APlaceHoraire")),
                                       CreerParametreString(AHoraire, QStringLiteral("AHoraire"))};
    });
}

void TParametresLibelleHeure::SetVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, int32_t APlace,
                                         bool AValeur) {
    const QString& nom = parametreslibelles::cNomsVisibilite[AGenre];
    EcrireParametre(FVisible[AGenre][Ord(APosition)][APlace], AValeur, opVisibleEcranQrx + int32_t(AGenre), [&] {
        return TypeArgumentsParametres{CreerParametreInteger(Ord(APosition), QStringLiteral("APosition") + nom),
                                       CreerParametreInteger(APlace, QStringLiteral("APlace") + nom),
                                       CreerParametreBooleen(AValeur, QStringLiteral("A") + nom)};
    });
}

void TParametresLibelleHeure::GenererHoraires(int32_t APlace, const QString& AHoraireDebut) {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    if (placesParHeure < 1 || placesParHeure > 60)
        return;
    const int32_t pas = 60 / placesParHeure;
    const int32_t debut = parametreslibelles::MinutesDeLibelle(AHoraireDebut);
    const int32_t fin = std::min(FParametresTemps->GetPlacesParJour(), cNombrePlacesLibelleHeure - 1);
    for (int32_t i = APlace; i <= fin; ++i) {
        const int32_t k = i - APlace;
        for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre) {
            SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Debut, i, i % placesParHeure == 0);
            SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Fin, i, (i + 1) % placesParHeure == 0);
        }
        SetHoraire(TypePositionPlage::H_Debut, i, LibelleHeure(debut + k * pas));
        SetHoraire(TypePositionPlage::H_Fin, i, LibelleHeure(debut + (k + 1) * pas));
    }
}

void TParametresLibelleHeure::AlignerVisibilitesFin() {
    const int32_t derniere = FParametresTemps->DernierePlaceJour();
    if (derniere < 0 || derniere >= cNombrePlacesLibelleHeure)
        return;
    for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre) {
        const auto g = TypeVisibiliteLibelle(genre);
        SetVisible(g, TypePositionPlage::H_Debut, 0, true);
        SetVisible(g, TypePositionPlage::H_Fin, derniere, true);
        for (int32_t i = 0; i < derniere; ++i)
            SetVisible(g, TypePositionPlage::H_Fin, i, GetVisible(g, TypePositionPlage::H_Debut, i + 1));
    }
}

TIntegerDynArray TParametresLibelleHeure::PlacesVisibles(TypeVisibiliteLibelle AGenre) const {
    TIntegerDynArray places;
    const int32_t nombre = std::min(FParametresTemps->GetPlacesParJour(), cNombrePlacesLibelleHeure);
    for (int32_t i = 0; i < nombre; ++i)
        if (GetVisible(AGenre, TypePositionPlage::H_Debut, i))
            places.append(i);
    return places;
}

TLibellesPlages TParametresLibelleHeure::LibellesPlages() const {
    TLibellesPlages libelles;
    const int32_t nombre = std::min(FParametresTemps->GetPlacesParJour(), cNombrePlacesLibelleHeure);
    for (int32_t i = 0; i < nombre; ++i) {
        libelles.Debut << FHoraire[0][i];
        libelles.Fin << FHoraire[1][i];
    }
    return libelles;
}

bool TParametresLibelleHeure::HorairesIncomplets() const {
    const int32_t nombre = std::min(FParametresTemps->GetPlacesParJour(), cNombrePlacesLibelleHeure);
    for (int32_t i = 0; i < nombre; ++i)
        for (const auto& horaires : FHoraire)
            if (horaires[i].isEmpty() || horaires[i] == QLatin1String("00h00"))
                return true;
    return false;
}

void TParametresLibelleHeure::Serialiser(IFormatter* AFormateur) {
    for (const auto& horaires : FHoraire)
        for (const QString& horaire : horaires)
            AFormateur->EcrireChaine(horaire);
    for (const auto& genre : FVisible)
        for (const auto& position : genre)
            for (bool visible : position)
                AFormateur->EcrireBooleen(visible);
}

void TParametresLibelleHeure::Deserialiser(IFormatter* AFormateur) {
    for (auto& horaires : FHoraire)
        for (QString& horaire : horaires)
            AFormateur->LireChaine(horaire);
    for (auto& genre : FVisible)
        for (auto& position : genre)
            for (bool& visible : position)
                AFormateur->LireBooleen(visible);
}

void TParametresLibelleHeure::InitialiserNouvelleBase() {
    GenererHoraires(0, QStringLiteral("8h"));
}

void TParametresLibelleHeure::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    if (ANumeroOperation == opHoraire) {
        const int32_t position = ADictionnaire.GetInteger(QStringLiteral("APositionHoraire"));
        const int32_t place = ADictionnaire.GetInteger(QStringLiteral("APlaceHoraire"));
        SetHoraire(TypePositionPlage(position), place, ADictionnaire.GetString(QStringLiteral("AHoraire")));
    } else if (ANumeroOperation >= opVisibleEcranQrx && ANumeroOperation <= opVisibleImpressionPlanning) {
        const auto genre = TypeVisibiliteLibelle(ANumeroOperation - opVisibleEcranQrx);
        const QString& nom = parametreslibelles::cNomsVisibilite[genre];
        const int32_t position = ADictionnaire.GetInteger(QStringLiteral("APosition") + nom);
        const int32_t place = ADictionnaire.GetInteger(QStringLiteral("APlace") + nom);
        SetVisible(genre, TypePositionPlage(position), place, ADictionnaire.GetBooleen(QStringLiteral("A") + nom));
    }
}

void TParametresLibelleSequence::SetHoraire(int32_t AHeure, const QString& AHoraire) {
    EcrireParametre(FHoraire[AHeure], AHoraire, opHoraire, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(AHeure, QStringLiteral("AHeureHoraire")),
                                       CreerParametreString(AHoraire, QStringLiteral("AHoraire"))};
    });
}

void TParametresLibelleSequence::SetVisible(TypeVisibiliteLibelle AGenre, int32_t AHeure, bool AValeur) {
    const QString& nom = parametreslibelles::cNomsVisibilite[AGenre];
    EcrireParametre(FVisible[AGenre][AHeure], AValeur, opVisibleEcranQrx + int32_t(AGenre), [&] {
        return TypeArgumentsParametres{CreerParametreInteger(AHeure, QStringLiteral("AHeure") + nom),
                                       CreerParametreBooleen(AValeur, QStringLiteral("A") + nom)};
    });
}

TIntegerDynArray TParametresLibelleSequence::HeuresVisibles(TypeVisibiliteLibelle AGenre) const {
    TIntegerDynArray heures;
    const int32_t nombre = std::min(FParametresTemps->GetHeuresParJour(), cNombrePlacesLibelleSequence);
    for (int32_t i = 0; i < nombre; ++i)
        if (FVisible[AGenre][i])
            heures.append(i);
    return heures;
}

QStringList TParametresLibelleSequence::LibellesSequences() const {
    QStringList libelles;
    const int32_t nombre = std::min(FParametresTemps->GetHeuresParJour(), cNombrePlacesLibelleSequence);
    for (int32_t i = 0; i < nombre; ++i)
        libelles << FHoraire[i];
    return libelles;
}

void TParametresLibelleSequence::Serialiser(IFormatter* AFormateur) {
    for (const QString& horaire : FHoraire)
        AFormateur->EcrireChaine(horaire);
    for (const auto& genre : FVisible)
        for (bool visible : genre)
            AFormateur->EcrireBooleen(visible);
}

void TParametresLibelleSequence::Deserialiser(IFormatter* AFormateur) {
    for (QString& horaire : FHoraire)
        AFormateur->LireChaine(horaire);
    for (auto& genre : FVisible)
        for (bool& visible : genre)
            AFormateur->LireBooleen(visible);
}

void TParametresLibelleSequence::InitialiserNouvelleBase() {
    const int32_t nombre = std::min(FParametresTemps->GetHeuresParJour(), cNombrePlacesLibelleSequence);
    for (int32_t i = 0; i < nombre; ++i) {
        FHoraire[i] = QString::number(i + 1);
        for (auto& genre : FVisible)
            genre[i] = true;
    }
}

void TParametresLibelleSequence::AffecterDepuisDictionnaire(int32_t ANumeroOperation,
                                                            const TDictionnaireParametres& ADictionnaire) {
    if (ANumeroOperation == opHoraire) {
        const int32_t heure = ADictionnaire.GetInteger(QStringLiteral("AHeureHoraire"));
        SetHoraire(heure, ADictionnaire.GetString(QStringLiteral("AHoraire")));
    } else if (ANumeroOperation >= opVisibleEcranQrx && ANumeroOperation <= opVisibleImpressionPlanning) {
        const auto genre = TypeVisibiliteLibelle(ANumeroOperation - opVisibleEcranQrx);
        const QString& nom = parametreslibelles::cNomsVisibilite[genre];
        const int32_t heure = ADictionnaire.GetInteger(QStringLiteral("AHeure") + nom);
        SetVisible(genre, heure, ADictionnaire.GetBooleen(QStringLiteral("A") + nom));
    }
}

bool TParametresLibelleHeure::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_LIBELHEURE");
    AStructure.Ajouter<TStructureChampInteger>("H_PLACE");
    for (const char* position : {"H_DEBUT", "H_FIN"}) {
        const QString nom = QString::fromLatin1(position);
        AStructure.AjouterChamp(std::make_unique<TStructureChampChaine>(nom, 6));
        for (const char* suffixe : {"_VISIBLEECRAN", "_VISIBLEIMPRESSION", "_VISIBLEECRANPLAN", "_VISIBLEIMPRESSIONPLAN"})
            AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(nom + QLatin1String(suffixe)));
    }
    return true;
}

int32_t TParametresLibelleHeure::NombreLignes() const {
    return std::min(FParametresTemps->GetPlacesParJour(), cNombrePlacesLibelleHeure);
}

void TParametresLibelleHeure::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne < 1 || ALigne > NombreLignes())
        return;
    const int32_t place = ALigne - 1;
    AChamps.Remplir("H_PLACE", place);
    static const char* const cColonnes[2][1 + cNombreVisibilitesLibelle] = {
        {"H_DEBUT", "H_DEBUT_VISIBLEECRAN", "H_DEBUT_VISIBLEIMPRESSION", "H_DEBUT_VISIBLEECRANPLAN",
         "H_DEBUT_VISIBLEIMPRESSIONPLAN"},
        {"H_FIN", "H_FIN_VISIBLEECRAN", "H_FIN_VISIBLEIMPRESSION", "H_FIN_VISIBLEECRANPLAN", "H_FIN_VISIBLEIMPRESSIONPLAN"}};
    for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        AChamps.Remplir(cColonnes[Ord(position)][0], GetHoraire(position, place));
        for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
            AChamps.Remplir(cColonnes[Ord(position)][1 + genre], GetVisible(TypeVisibiliteLibelle(genre), position, place));
    }
}

namespace parametreslibelles {
const char* const cColonnesSequence[1 + cNombreVisibilitesLibelle] = {
    "H_SEQUENCE", "H_SEQUENCE_VISIBLEECRAN", "H_SEQUENCE_VISIBLEIMPR", "H_SEQUENCE_VISIBLEECRANPLAN",
    "H_SEQUENCE_VISIBLEIMPRPLAN"};
} // namespace parametreslibelles

bool TParametresLibelleSequence::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_LIBELSEQ");
    AStructure.Ajouter<TStructureChampInteger>("H_NUMEROSEQUENCE");
    AStructure.Ajouter<TStructureChampChaine>(parametreslibelles::cColonnesSequence[0], 6);
    for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
        AStructure.Ajouter<TStructureChampBoolean>(parametreslibelles::cColonnesSequence[1 + genre]);
    return true;
}

int32_t TParametresLibelleSequence::NombreLignes() const {
    return std::min(FParametresTemps->GetHeuresParJour(), cNombrePlacesLibelleSequence);
}

void TParametresLibelleSequence::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne < 1 || ALigne > NombreLignes())
        return;
    const int32_t heure = ALigne - 1;
    AChamps.Remplir("H_NUMEROSEQUENCE", heure);
    AChamps.Remplir(parametreslibelles::cColonnesSequence[0], FHoraire[heure]);
    for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
        AChamps.Remplir(parametreslibelles::cColonnesSequence[1 + genre], FVisible[genre][heure]);
}

} // namespace zv
