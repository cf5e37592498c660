#pragma once
// The labels written beside the rows of the grid: a start and an end label per place of the day
// (hour labels) or one label per hour (sequence labels), each with four visibility flags (timetable
// screen, printed timetable, planning screen, printed planning). No label is published.

#include "foundation/time/semaineetplace.h"
#include "model/parameters/parametrestemps.h"

#include <QtCore/QStringList>

#include <array>

namespace zv {

enum class TypeGenreLibelleGrille : uint8_t { glg_Horaire, glg_Sequence };

// Places 0 to 144: one entry more than the largest grid, for the end of the day.
constexpr int32_t cNombrePlacesLibelleHeure = 145;
constexpr int32_t cNombrePlacesLibelleSequence = 24;

// The four places a label may be shown, in the order of the recorded operations 1 to 4.
enum TypeVisibiliteLibelle : uint8_t { vlEcranQrx, vlImpressionQrx, vlEcranPlanning, vlImpressionPlanning };
constexpr int cNombreVisibilitesLibelle = 4;

QString LibelleGenreLibelleGrille(TypeGenreLibelleGrille AGenre);
// "08h30": hours modulo 24 on two digits, minutes on two.
QString LibelleHeure(int32_t AMinutesDepuisMinuit);

struct TLibellesPlages {
    QStringList Debut;
    QStringList Fin;
};

class TParametresLibelleHeure : public TParametresBaseZV {
    ZV_CLASSE(TParametresLibelleHeure, TParametresBaseZV)
public:
    enum : int32_t { opHoraire, opVisibleEcranQrx, opVisibleImpressionQrx, opVisibleEcranPlanning, opVisibleImpressionPlanning };

    // AParametresTemps bounds the places used; not owned.
    explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

    QString GetHoraire(TypePositionPlage APosition, int32_t APlace) const { return FHoraire[Ord(APosition)][APlace]; }
    bool GetVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, int32_t APlace) const {
        return FVisible[AGenre][Ord(APosition)][APlace];
    }
    void SetHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire);
    void SetVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, int32_t APlace, bool AValeur);

    // Labels and flags of places APlace to the entry past the end of the day, the first starting
    // at AHoraireDebut; the places before are left alone.
    void GenererHoraires(int32_t APlace, const QString& AHoraireDebut);
    // Start of place 0 and end of the last place shown, every end flag equal to the next start's.
    void AlignerVisibilitesFin();
    // The places of the day whose start label has that flag.
    TIntegerDynArray PlacesVisibles(TypeVisibiliteLibelle AGenre) const;
    TLibellesPlages LibellesPlages() const;
    // A place of the day with an empty start or end label, or one reading "00h00".
    bool HorairesIncomplets() const;

    // The 290 labels, then the 290 flags of each kind; starts before ends.
    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // From 08h00 on.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // PlacesParJour rows, place N - 1 in row N.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }

private:
    static int Ord(TypePositionPlage APosition) { return static_cast<int>(APosition); }

    TParametresTemps* FParametresTemps;
    std::array<std::array<QString, cNombrePlacesLibelleHeure>, 2> FHoraire;
    std::array<std::array<std::array<bool, cNombrePlacesLibelleHeure>, 2>, cNombreVisibilitesLibelle> FVisible{};
};

class TParametresLibelleSequence : public TParametresBaseZV {
    ZV_CLASSE(TParametresLibelleSequence, TParametresBaseZV)
public:
    enum : int32_t { opHoraire, opVisibleEcranQrx, opVisibleImpressionQrx, opVisibleEcranPlanning, opVisibleImpressionPlanning };

    explicit TParametresLibelleSequence(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

    QString GetHoraire(int32_t AHeure) const { return FHoraire[AHeure]; }
    bool GetVisible(TypeVisibiliteLibelle AGenre, int32_t AHeure) const { return FVisible[AGenre][AHeure]; }
    void SetHoraire(int32_t AHeure, const QString& AHoraire);
    void SetVisible(TypeVisibiliteLibelle AGenre, int32_t AHeure, bool AValeur);

    // The hours of the day with that flag.
    TIntegerDynArray HeuresVisibles(TypeVisibiliteLibelle AGenre) const;
    QStringList LibellesSequences() const;

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // "1", "2"... for the hours of the day, all shown.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // HeuresParJour rows.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }

private:
    TParametresTemps* FParametresTemps;
    std::array<QString, cNombrePlacesLibelleSequence> FHoraire;
    std::array<std::array<bool, cNombrePlacesLibelleSequence>, cNombreVisibilitesLibelle> FVisible{};
};

} // namespace zv
