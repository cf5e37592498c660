#pragma once
// Scheduled exports and imports: when they run, with which saved format and where their files go.

#include "model/parameters/parametresbasezv.h"
#include "storage/sql/structuretable.h"

namespace zv {

enum class TypeFrequenceImportExport : uint8_t { FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier };
enum class TypeGestionGroupeExportVersTirosco : uint8_t { GGEP_Suppression, GGEP_ConservationDansListeGroupe };
enum class TypeEncodageFichier : uint8_t { TEF_Utf8, TEF_Unicode, TEF_ANSI };
enum TypeImportAsciiAutomatique : uint8_t {
    tiaMatiere, tiaEnseignant, tiaGroupe, tiaPromotion, tiaSalle, tiaEtudiant, tiaCursus, tiaCours, tiaCalendrier,
    tiaBaseStatutaire, tiaMatieresPerso, tiaLienTDOptions, tiaParents, tiaLogisticien, tiaEntreprise,
    tiaMaitreDeStage, tiaStage
};
constexpr int cNombreImportsAscii = 17;
// The imported kinds without the links between tutorials and options.
enum TypeExportAsciiAutomatique : uint8_t {
    teaMatiere, teaEnseignant, teaGroupe, teaPromotion, teaSalle, teaEtudiant, teaCursus, teaCours, teaCalendrier,
    teaBaseStatutaire, teaMatieresPerso, teaParents, teaLogisticien, teaEntreprise, teaMaitreDeStage, teaStage
};
constexpr int cNombreExportsAscii = 16;
// The kinds of resource whose timetables are exported as iCalendar files.
enum TypeGenreRessourceImp : uint8_t {
    ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, PartieImp, SalleImp, EleveImp, ParentImp, PersonnelImp,
    RespEntrepriseImp, MaitreDeStageImp, ParticipantConseilImp, ResponsableImp, PresidentImp, AutreImp, MatiereImp,
    PartitionImp, AucunImp
};
constexpr int cNombreGenresRessourceImp = 19;

// File-name suffixes of the kinds of data imported ("MatieresPerso." keeps its full stop).
QString NomImportAscii(TypeImportAsciiAutomatique AType);
QString NomExportAscii(TypeExportAsciiAutomatique AType);

struct TParametresExportAutoSQL {
    QString Repertoire;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
    TypeFormatSpecifiqueSQL Format = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
    QString NomFichier;
    TypeEncodageFichier Encodage = TypeEncodageFichier::TEF_Utf8;
};

struct TParametresExportAutoTirosco {
    QString Repertoire;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
    TypeGestionGroupeExportVersTirosco GestionGroupe = TypeGestionGroupeExportVersTirosco::GGEP_Suppression;
};

struct TParametresExportAutoICAL {
    QString Repertoire;
    QString NomFichier;
    QString Extension;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
    bool NomFichierAvecUID = false;
    bool NomFichierAvecCleUnique = false;
};

struct TParametresExportAutoASCII {
    QString NomFormat;
    QString Repertoire;
    QString NomFichier;
    QString Extension;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
};

struct TParametresImportAutoASCII {
    QString NomFormat;
    QString Repertoire;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
};

struct TParametresImportAutoSQL {
    QString NomFormat;
    bool Actif = false;
    TypeFrequenceImportExport Frequence = TypeFrequenceImportExport::FE_Fermeture;
    TDateTime Heure;
    int32_t Intervalle = 0;
};

class TParametresExportSQL : public TParametresBaseZV {
    ZV_CLASSE(TParametresExportSQL, TParametresBaseZV)
public:
    enum : int32_t { opRepertoire, opActif, opFrequence, opHeure, opIntervalle, opFormat, opNomFichier, opEncodage };

    const TParametresExportAutoSQL& GetRec() const { return FValeurs; }
    // Each publishes "SQLEX" followed by its name in capitals.
    void SetRepertoire(const QString& AValeur);
    void SetActif(bool AValeur);
    void SetFrequence(TypeFrequenceImportExport AValeur);
    void SetHeure(TDateTime AValeur);
    void SetIntervalle(int32_t AValeur);
    void SetFormat(TypeFormatSpecifiqueSQL AValeur);
    void SetNomFichier(const QString& AValeur);
    void SetEncodage(TypeEncodageFichier AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    void AffecterValeurs(const TParametresExportAutoSQL& AValeurs) { FValeurs = AValeurs; }

private:
    TParametresExportAutoSQL FValeurs;
};

// The export towards the sibling grades program.
class TParametresExportTirosco : public TParametresBaseZV {
    ZV_CLASSE(TParametresExportTirosco, TParametresBaseZV)
public:
    enum : int32_t { opRepertoire, opActif, opFrequence, opHeure, opIntervalle, opGestionGroupe };

    const TParametresExportAutoTirosco& GetRec() const { return FValeurs; }
    // Published as "PEXNREPERTOIRE", "EXPNECTIF", then "EXPN" followed by the name in capitals.
    void SetRepertoire(const QString& AValeur);
    void SetActif(bool AValeur);
    void SetFrequence(TypeFrequenceImportExport AValeur);
    void SetHeure(TDateTime AValeur);
    void SetIntervalle(int32_t AValeur);
    void SetGestionGroupe(TypeGestionGroupeExportVersTirosco AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    void AffecterValeurs(const TParametresExportAutoTirosco& AValeurs) { FValeurs = AValeurs; }

private:
    TParametresExportAutoTirosco FValeurs;
};

// One set of parameters per kind of data.
class TParametresImportSQL : public TParametresBaseZV {
    ZV_CLASSE(TParametresImportSQL, TParametresBaseZV)
public:
    enum : int32_t { opNomFormat, opActif, opFrequence, opHeure, opIntervalle };

    TParametresImportAutoSQL GetRec(TypeImportAsciiAutomatique AType) const { return FValeurs[AType]; }
    // Each publishes "SQL" followed by its name in capitals. The kind's top bit is ignored.
    void SetNomFormat(TypeImportAsciiAutomatique AType, const QString& AValeur);
    void SetActif(TypeImportAsciiAutomatique AType, bool AValeur);
    void SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AValeur);
    void SetHeure(TypeImportAsciiAutomatique AType, TDateTime AValeur);
    void SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // "ImportAutoSQL.xml", inactive, on closing, 18:00, 12.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // One row per kind.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    std::array<TParametresImportAutoSQL, cNombreImportsAscii> FValeurs;
};

// One set of parameters per kind of resource.
class TParametresExportICAL : public TParametresBaseZV {
    ZV_CLASSE(TParametresExportICAL, TParametresBaseZV)
public:
    enum : int32_t {
        opRepertoire, opNomFichier, opExtension, opActif, opFrequence, opHeure, opIntervalle, opNomFichierAvecUID,
        opNomFichierAvecCleUnique
    };

    TParametresExportAutoICAL GetRec(TypeGenreRessourceImp AType) const { return FValeurs[AType]; }
    // Each publishes its name in capitals. The kind's top bit is ignored.
    void SetRepertoire(TypeGenreRessourceImp AType, const QString& AValeur);
    void SetNomFichier(TypeGenreRessourceImp AType, const QString& AValeur);
    void SetExtension(TypeGenreRessourceImp AType, const QString& AValeur);
    void SetActif(TypeGenreRessourceImp AType, bool AValeur);
    void SetFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AValeur);
    void SetHeure(TypeGenreRessourceImp AType, TDateTime AValeur);
    void SetIntervalle(TypeGenreRessourceImp AType, int32_t AValeur);
    void SetNomFichierAvecUID(TypeGenreRessourceImp AType, bool AValeur);
    void SetNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override { DeserialiserGenres(AFormateur, cNombreGenresRessourceImp); }
    // The grouped layout over the first ANombreGenres kinds; the others keep their values.
    void DeserialiserGenres(IFormatter* AFormateur, int ANombreGenres);
    // "C:\ICAL", ".ics", inactive, on closing, 18:00, 12, with a unique key.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // One row per kind.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    void AffecterValeurs(TypeGenreRessourceImp AType, const TParametresExportAutoICAL& AValeurs) {
        FValeurs[AType] = AValeurs;
    }

private:
    std::array<TParametresExportAutoICAL, cNombreGenresRessourceImp> FValeurs;
};

// One set of parameters per kind of data.
class TParametresExportTexte : public TParametresBaseZV {
    ZV_CLASSE(TParametresExportTexte, TParametresBaseZV)
public:
    enum : int32_t { opNomFormat, opRepertoire, opNomFichier, opExtension, opActif, opFrequence, opHeure, opIntervalle };

    TParametresExportAutoASCII GetRec(TypeExportAsciiAutomatique AType) const { return FValeurs[AType]; }
    // Each publishes "TEX" followed by its name in capitals. The kind's top bit is ignored.
    void SetNomFormat(TypeExportAsciiAutomatique AType, const QString& AValeur);
    void SetRepertoire(TypeExportAsciiAutomatique AType, const QString& AValeur);
    void SetNomFichier(TypeExportAsciiAutomatique AType, const QString& AValeur);
    void SetExtension(TypeExportAsciiAutomatique AType, const QString& AValeur);
    void SetActif(TypeExportAsciiAutomatique AType, bool AValeur);
    void SetFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AValeur);
    void SetHeure(TypeExportAsciiAutomatique AType, TDateTime AValeur);
    void SetIntervalle(TypeExportAsciiAutomatique AType, int32_t AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // "ExportAuto.xml", "EXPAUTO_" and the kind's name, ".txt", inactive, on closing, 18:00, 12.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // One row per kind.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    void AffecterValeurs(TypeExportAsciiAutomatique AType, const TParametresExportAutoASCII& AValeurs) {
        FValeurs[AType] = AValeurs;
    }

private:
    std::array<TParametresExportAutoASCII, cNombreExportsAscii> FValeurs;
};

class TParametresImportTexte : public TParametresBaseZV {
    ZV_CLASSE(TParametresImportTexte, TParametresBaseZV)
public:
    enum : int32_t { opNomFormat, opRepertoire, opActif, opFrequence, opHeure, opIntervalle };

    TParametresImportAutoASCII GetRec(TypeImportAsciiAutomatique AType) const { return FValeurs[AType]; }
    // Each publishes "TIM" followed by its name in capitals. The kind's top bit is ignored.
    void SetNomFormat(TypeImportAsciiAutomatique AType, const QString& AValeur);
    void SetRepertoire(TypeImportAsciiAutomatique AType, const QString& AValeur);
    void SetActif(TypeImportAsciiAutomatique AType, bool AValeur);
    void SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AValeur);
    void SetHeure(TypeImportAsciiAutomatique AType, TDateTime AValeur);
    void SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // "ImportAuto.xml", inactive, on closing, 18:00, 12.
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    // One row per kind.
    int32_t NombreLignes() const override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    void AffecterValeurs(TypeImportAsciiAutomatique AType, const TParametresImportAutoASCII& AValeurs) {
        FValeurs[AType] = AValeurs;
    }

private:
    std::array<TParametresImportAutoASCII, cNombreImportsAscii> FValeurs;
};

} // namespace zv
