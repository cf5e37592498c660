#pragma once
// Scheduled SQL exports and imports: when they run, with which saved format and where their files go.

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

// File-name suffixes of the kinds of data imported ("MatieresPerso." keeps its full stop).
QString NomImportAscii(TypeImportAsciiAutomatique AType);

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

private:
    std::array<TParametresImportAutoSQL, cNombreImportsAscii> FValeurs;
};

} // namespace zv
