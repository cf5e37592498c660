#pragma once
// The blocks the placement reads beside the grid: the lunch break and the pauses of the day
// (half-board), the changes of site, and the default unavailable and wished places of new teachers
// and promotions.

#include "model/parameters/parametreslibelles.h"
#include "model/tables/genresressource.h"

namespace zv {

// The lunch break and the four pauses. Places are places of the day.
class TParametresDemiPension : public TParametresBaseZV {
    ZV_CLASSE(TParametresDemiPension, TParametresBaseZV)
public:
    enum : int32_t {
        opActivation, opDebut, opFin, opDuree, opGenresRessources, opRegroupementAutourDP, opEspacementMinimumClasse,
        opEspacementMinimumProfesseur, opPlaceDemiJournee, opPauseActive, opPausePlace
    };
    static constexpr int cNombrePauses = 4;
    // Teachers, groups, classes, parts and students (47 stored); no rooms.
    static constexpr TypeGenresRessourcesEx cGenresRessourcesParDefaut{
        TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessourceEx::GroupeEx, TypeGenreRessourceEx::ClasseEx,
        TypeGenreRessourceEx::PartieEx, TypeGenreRessourceEx::EleveEx};

    // Neither is owned.
    TParametresDemiPension(TParametresTemps* AParametresTemps, TParametresLibelleHeure* ALibellesHeure)
        : FParametresTemps(AParametresTemps), FLibellesHeure(ALibellesHeure) {}

    bool GetActivation() const { return FActivation; }
    int32_t GetDebut() const { return FDebut; }
    int32_t GetFin() const { return FFin; }
    int32_t GetDuree() const { return FDuree; }
    // The kinds the lunch break concerns; stored and recorded as a Cardinal, bit n for kind n.
    TypeGenresRessourcesEx GetGenresRessources() const { return FGenresRessources; }
    bool GetRegroupementAutourDP() const { return FRegroupementAutourDP; }
    int32_t GetEspacementMinimumClasse() const { return FEspacementMinimumClasse; }
    int32_t GetEspacementMinimumProfesseur() const { return FEspacementMinimumProfesseur; }
    int32_t GetPlaceDemiJournee() const { return FPlaceDemiJournee; }
    // APause from 1 to 4.
    bool GetPauseActive(int32_t APause) const { return FPauseActive[APause - 1]; }
    int32_t GetPausePlace(int32_t APause) const { return FPausePlace[APause - 1]; }

    void SetActivation(bool AValeur);
    void SetDebut(int32_t AValeur);
    void SetFin(int32_t AValeur);
    void SetDuree(int32_t AValeur);
    void SetGenresRessources(const TypeGenresRessourcesEx& AValeur);
    void SetRegroupementAutourDP(bool AValeur);
    void SetEspacementMinimumClasse(int32_t AValeur);
    void SetEspacementMinimumProfesseur(int32_t AValeur);
    void SetPlaceDemiJournee(int32_t AValeur);
    void SetPauseActive(int32_t APause, bool AValeur);
    void SetPausePlace(int32_t APause, int32_t AValeur);

    int32_t DebutParDefaut() const;
    int32_t FinParDefaut() const;
    int32_t DureeParDefaut() const;
    // The first place whose start label begins with "12"; the middle of the day without one.
    int32_t PlaceDemiJourneeParDefaut() const;
    // Rescales the places from APlacesParHeureAvant to APlacesParHeure places per hour, then
    // repairs what falls out of the day; assigned directly.
    void ConvertirPlacesParHeure(int32_t APlacesParHeure, int32_t APlacesParHeureAvant);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // After the time block and the hour labels.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }

private:
    TParametresTemps* FParametresTemps;
    TParametresLibelleHeure* FLibellesHeure;
    bool FActivation = false;
    int32_t FDebut = 0;
    int32_t FFin = 0;
    int32_t FDuree = 0;
    TypeGenresRessourcesEx FGenresRessources;
    bool FRegroupementAutourDP = false;
    int32_t FEspacementMinimumClasse = 0;
    int32_t FEspacementMinimumProfesseur = 0;
    int32_t FPlaceDemiJournee = 0;
    std::array<bool, cNombrePauses> FPauseActive{};
    std::array<int32_t, cNombrePauses> FPausePlace{};
};

enum class TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
enum TypeGenrePauseSite : uint8_t { gpsPause1, gpsPause2, gpsPause3 };
enum TypeGenreRessourceSite : uint8_t { grsProfesseur, grsEleve };

QString TexteGenreActivation(TypeGenreActivation AGenre);

class TParametresSite : public TParametresBaseZV {
    ZV_CLASSE(TParametresSite, TParametresBaseZV)
public:
    enum : int32_t { opGenreActivation, opActivationPause, opPositionPause, opMaxChangements, opMaxChangementsHebdo };

    explicit TParametresSite(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

    TypeGenreActivation GetGenreActivation() const { return FGenreActivation; }
    bool GetActivationPause(TypeGenrePauseSite AGenre) const { return FActivationPause[AGenre]; }
    int32_t GetPositionPause(TypeGenrePauseSite AGenre) const { return FPositionPause[AGenre]; }
    int32_t GetMaxChangements(TypeGenreRessourceSite AGenre) const { return FMaxChangements[AGenre]; }
    int32_t GetMaxChangementsHebdo(TypeGenreRessourceSite AGenre) const { return FMaxChangementsHebdo[AGenre]; }
    void SetGenreActivation(TypeGenreActivation AValeur);
    void SetActivationPause(TypeGenrePauseSite AGenre, bool AValeur);
    void SetPositionPause(TypeGenrePauseSite AGenre, int32_t AValeur);
    void SetMaxChangements(TypeGenreRessourceSite AGenre, int32_t AValeur);
    void SetMaxChangementsHebdo(TypeGenreRessourceSite AGenre, int32_t AValeur);

    bool EstActive() const { return FGenreActivation != TypeGenreActivation::Aucune; }
    bool ActivationSurPauses() const { return FGenreActivation == TypeGenreActivation::SurPauses; }
    // The daily maximum of teachers for Professeur, of students for the groups, classes, tutorials
    // and options; the places of a day (no limit) for the other kinds, rooms included.
    int32_t MaxChangementsDeGenre(TypeGenreRessource AGenre) const;

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    TParametresTemps* FParametresTemps;
    TypeGenreActivation FGenreActivation = TypeGenreActivation::Aucune;
    std::array<bool, 3> FActivationPause{};
    std::array<int32_t, 3> FPositionPause{};
    std::array<int32_t, 2> FMaxChangements{};
    std::array<int32_t, 2> FMaxChangementsHebdo{};
};

// Places of the week. An array is a change unless it is the very array stored, whatever its content.
class TParametresIndispoParDefaut : public TParametresBaseZV {
    ZV_CLASSE(TParametresIndispoParDefaut, TParametresBaseZV)
public:
    enum TypeIndispoParDefaut : int32_t {
        opIndispoParDefautProfesseur, opVoeuParDefautProfesseur, opIndispoParDefautClasse, opVoeuParDefautClasse
    };
    static constexpr int cNombreTableaux = 4;

    TIntegerDynArray GetTableau(TypeIndispoParDefaut ATableau) const { return FTableaux[ATableau]; }
    void SetTableau(TypeIndispoParDefaut ATableau, const TIntegerDynArray& AValeur);
    // The teachers' array for ProfesseurEx, the promotions' for ClasseEx; empty for the other kinds.
    TIntegerDynArray GetIndispoParDefaut(TypeGenreRessourceEx AGenreRessource) const;
    TIntegerDynArray GetVoeuParDefaut(TypeGenreRessourceEx AGenreRessource) const;

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // One row per place found in any of the four arrays, in increasing order.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    std::array<TIntegerDynArray, cNombreTableaux> FTableaux;
};

} // namespace zv
