#pragma once
// The base-wide switches and texts of an establishment's base, the currency of hourly costs and the
// amounts written with it; and the apprentice-centre workload values of teacher statuses.

#include "model/parameters/parametreslibelles.h"

namespace zv {

enum class TypeDevise : uint8_t { DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres, DCH_FrancSuisse };
ZV_ENUMERATION_NOMS(TypeDevise, DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres, DCH_FrancSuisse)

QString SymboleDevise(TypeDevise ADevise);
QString SymboleDevisePluriel(TypeDevise ADevise);
// "1 234,50 euros": grouped by spaces, the process's decimal separator; ANbDecimales other than 2
// is kept only when the amount has a positive third decimal. The singular symbol between 0 and 1.
QString FormaterMontantAvecDevise(TypeDevise ADevise, int32_t ANbDecimales, bool AEspaceLarge, double AMontant);

class TParametresConfiguration : public TParametresBaseZV {
    ZV_CLASSE(TParametresConfiguration, TParametresBaseZV)
public:
    enum : int32_t {
        opLienSelonElevesAutresClasses, opModulesEtCursusActives, opSuiviModificationPageHTML, opCFAActive,
        opNomEtablissementSPR, opNomFichierHTML, opGestionParEleves, opGestionEffectif, opConserverTrace,
        opJoursConservationJournaux, opIndicatifSMSDefaut, opGestionDesStages, opDeviseCoutHoraire,
        opGenreLibelleGrille, opTailleMaximalePieceJointe
    };

    bool GetLienSelonElevesAutresClasses() const { return FLienSelonElevesAutresClasses; }
    bool GetModulesEtCursusActives() const { return FModulesEtCursusActives; }
    bool GetSuiviModificationPageHTML() const { return FSuiviModificationPageHTML; }
    bool GetCFAActive() const { return FCFAActive; }
    QString GetNomEtablissementSPR() const { return FNomEtablissementSPR; }
    QString GetNomFichierHTML() const { return FNomFichierHTML; }
    bool GetGestionParEleves() const { return FGestionParEleves; }
    bool GetGestionEffectif() const { return FGestionEffectif; }
    bool GetConserverTrace() const { return FConserverTrace; }
    uint32_t GetJoursConservationJournaux() const { return FJoursConservationJournaux; }
    QString GetIndicatifSMSDefaut() const { return FIndicatifSMSDefaut; }
    bool GetGestionDesStages() const { return FGestionDesStages; }
    TypeDevise GetDeviseCoutHoraire() const { return FDeviseCoutHoraire; }
    TypeGenreLibelleGrille GetGenreLibelleGrille() const { return FGenreLibelleGrille; }
    int32_t GetTailleMaximalePieceJointe() const { return FTailleMaximalePieceJointe; }
    bool GetOldEffectifDesCoursCalcule() const { return FOldEffectifDesCoursCalcule; }

    // Published: "LIENSAUTRESCLASSES", "GESTELEVES", "GESTEFFECTIF", "GESTSTAGES".
    void SetLienSelonElevesAutresClasses(bool AValeur);
    void SetModulesEtCursusActives(bool AValeur);
    void SetSuiviModificationPageHTML(bool AValeur);
    void SetCFAActive(bool AValeur);
    void SetNomEtablissementSPR(const QString& AValeur);
    void SetNomFichierHTML(const QString& AValeur);
    void SetGestionParEleves(bool AValeur);
    void SetGestionEffectif(bool AValeur);
    void SetConserverTrace(bool AValeur);
    void SetJoursConservationJournaux(uint32_t AValeur);
    void SetIndicatifSMSDefaut(const QString& AValeur);
    void SetGestionDesStages(bool AValeur);
    void SetDeviseCoutHoraire(TypeDevise AValeur);
    void SetGenreLibelleGrille(TypeGenreLibelleGrille AValeur);
    void SetTailleMaximalePieceJointe(int32_t AValeur);
    // Undoable, never recorded nor published.
    void SetOldEffectifDesCoursCalcule(bool AValeur);

    // Kept as read from the file, not recorded: day numbers of the training licence, and a switch
    // written back as set.
    int32_t FDateDebutFormation = 0;
    int32_t FDateDernierEnregistrementFormation = 0;
    bool FBaseConsultable = false;

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void SerialiserRollback(IFormatter* AFormateur) override;
    void DeserialiserRollback(IFormatter* AFormateur) override;
    // The SMS prefix follows the distribution country; the HTML page lies in the program's folder.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    bool FLienSelonElevesAutresClasses = false;
    bool FModulesEtCursusActives = false;
    bool FSuiviModificationPageHTML = false;
    bool FCFAActive = false;
    QString FNomEtablissementSPR;
    QString FNomFichierHTML;
    bool FGestionParEleves = false;
    bool FGestionEffectif = false;
    bool FConserverTrace = false;
    uint32_t FJoursConservationJournaux = 0;
    QString FIndicatifSMSDefaut;
    bool FGestionDesStages = false;
    TypeDevise FDeviseCoutHoraire = TypeDevise::DCH_Euro;
    TypeGenreLibelleGrille FGenreLibelleGrille = TypeGenreLibelleGrille::glg_Horaire;
    int32_t FTailleMaximalePieceJointe = 0;
    bool FOldEffectifDesCoursCalcule = false;
};

enum class TypeModeCalculHS : uint8_t { AvecT3Min, CalculReel };
enum class TypePeriodeQRXDeporte : uint8_t { pesd_Jour, pesd_Semaine };
// Leaves ATexte unchanged for a value out of the enumeration.
void TexteModeCalculHS(TypeModeCalculHS AMode, QString& ATexte);
// Empty for a value out of the enumeration.
QString TextePeriodeQRXDeporte(TypePeriodeQRXDeporte APeriode);

// Durations in minutes. Operations are numbered from 2.
class TParametresStatutProfesseur : public TParametresBaseZV {
    ZV_CLASSE(TParametresStatutProfesseur, TParametresBaseZV)
public:
    enum TypeValeurStatut : int32_t { vsNbMoisParDefaut, vsT3MinParDefaut, vsCycleT1, vsSeuilHSS, vsMaxHSS, vsSeuilHSA, vsMaxHSA };
    static constexpr int cNombreValeursStatut = 7;
    static constexpr int32_t cPremiereOperation = 2;

    int32_t GetValeur(TypeValeurStatut AValeur) const { return FValeurs[AValeur]; }
    void SetValeur(TypeValeurStatut AValeur, int32_t ANouvelle);
    int32_t GetNbMoisParDefaut() const { return FValeurs[vsNbMoisParDefaut]; }
    int32_t GetT3MinParDefaut() const { return FValeurs[vsT3MinParDefaut]; }
    int32_t GetCycleT1() const { return FValeurs[vsCycleT1]; }
    int32_t GetSeuilHSS() const { return FValeurs[vsSeuilHSS]; }
    int32_t GetMaxHSS() const { return FValeurs[vsMaxHSS]; }
    int32_t GetSeuilHSA() const { return FValeurs[vsSeuilHSA]; }
    int32_t GetMaxHSA() const { return FValeurs[vsMaxHSA]; }

    // Undoable, never recorded nor published.
    bool GetAncienApportEnAnnuel() const { return FAncienApportEnAnnuel; }
    void SetAncienApportEnAnnuel(bool AValeur);
    int32_t GetAncienApportParDefautProfesseur() const { return FAncienApportParDefautProfesseur; }
    void SetAncienApportParDefautProfesseur(int32_t AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void SerialiserRollback(IFormatter* AFormateur) override;
    void DeserialiserRollback(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    std::array<int32_t, cNombreValeursStatut> FValeurs{};
    bool FAncienApportEnAnnuel = false;
    int32_t FAncienApportParDefautProfesseur = 0;
};

} // namespace zv
