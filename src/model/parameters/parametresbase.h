#pragma once
// The small blocks of a base: grading defaults, the base's properties, and how the customised
// words apply; and the small enumerations other parts share with them.

#include "model/parameters/parametresbasezv.h"

namespace zv {

class TParametresNotation : public TParametresBaseZV {
    ZV_CLASSE(TParametresNotation, TParametresBaseZV)
public:
    enum TypeAffichageNotation : int32_t {
        anProfService, anMoyenneMatiere, anAvecSousService, anMoyenneSousService, anAppreciationSousService,
        anProfSousService, anMatiereSousService
    };
    static constexpr int cNombreAffichages = 7;
    enum : int32_t { opBaremeNotation = 0, opHintRattrapage = 8 };

    int32_t GetBaremeNotation() const { return FBaremeNotation; }
    void SetBaremeNotation(int32_t AValeur);
    // Operation 1 + AAffichage.
    bool GetAffichage(TypeAffichageNotation AAffichage) const { return FAffichages[AAffichage]; }
    void SetAffichage(TypeAffichageNotation AAffichage, bool AValeur);
    QString GetHintRattrapage() const { return FHintRattrapage; }
    void SetHintRattrapage(const QString& AValeur);

    // 20 in France, 30 elsewhere.
    static int32_t BaremeParDefaut();

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    int32_t FBaremeNotation = 0;
    std::array<bool, cNombreAffichages> FAffichages{};
    QString FHintRattrapage;
};

enum class TypeOptionVS : uint8_t { OVS_EmploiDuTemps, OVS_VieScolaire };
// A set of TypeOptionVS in one byte: bit n for option n.
using TypeOptionsVS = uint8_t;

class TParametresProprietes : public TParametresBaseZV {
    ZV_CLASSE(TParametresProprietes, TParametresBaseZV)
public:
    enum : int32_t { opVersionHebergee, opOptionsVS, opVerificationBaseNecessaire };

    bool GetVersionHebergee() const { return FVersionHebergee; }
    TypeOptionsVS GetOptionsVS() const { return FOptionsVS; }
    bool GetVerificationBaseNecessaire() const { return FVerificationBaseNecessaire; }
    TDateTime GetDateDerniereModification() const { return FDateDerniereModification; }
    QString GetCarteIdentite() const { return FCarteIdentite; }
    void SetVersionHebergee(bool AValeur);
    void SetOptionsVS(TypeOptionsVS AValeur);
    void SetVerificationBaseNecessaire(bool AValeur);
    // Undoable, never recorded.
    void SetDateDerniereModification(TDateTime AValeur);
    void SetCarteIdentite(const QString& AValeur);
    // No SQL table: the identity card is not exported.

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void SerialiserRollback(IFormatter* AFormateur) override;
    void DeserialiserRollback(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;

private:
    bool FVersionHebergee = false;
    TypeOptionsVS FOptionsVS = 0;
    bool FVerificationBaseNecessaire = false;
    TDateTime FDateDerniereModification;
    QString FCarteIdentite;
};

class TParametresModificationTraduction : public TParametresBaseZV {
    ZV_CLASSE(TParametresModificationTraduction, TParametresBaseZV)
public:
    enum : int32_t { opAvecRemplacement };

    // True: the customised words replace the program's; false: they complete them.
    bool GetAvecRemplacement() const { return FAvecRemplacement; }
    void SetAvecRemplacement(bool AValeur);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override { FAvecRemplacement = true; }
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    bool FAvecRemplacement = false;
};

enum class TypeGenreVisibilite : uint8_t {
    GV_Matiere, GV_Module, GV_Cursus, GV_PanneauLumineux, GV_Ressource, GV_Eleve, GV_ModeleCours, GV_Famille,
    GV_Calendrier, GV_Entreprise, GV_MaitreDeStage, GV_PeriodeNotation, GV_CalendrierNotation
};
enum class TypeMediaMessage : uint8_t { MM_Lettre, MM_SMS };
enum class TypeGenreListe : uint8_t {
    GL_Aucune, GL_Matiere, GL_Module, GL_Professeur, GL_Classe, GL_Eleve, GL_Groupe, GL_Salle, GL_Cours, GL_Cursus,
    GL_DemandeReservation, GL_SuiviDeDemandes, GL_Courrier, GL_SMS, GL_ArchiveCourrier, GL_ArchiveSMS,
    GL_AbsenceEleve, GL_GrilleAbsence, GL_Parents, GL_Entreprise, GL_MaitreDeStage, GL_Stage, GL_Logisticien,
    GL_CalendrierNotation, GL_Devoir, GL_PanneauLumineux, GL_Oral
};

// False, with GV_Matiere, for a list whose elements have no visibility of their own.
bool GenreVisibiliteDeGenreListe(TypeGenreListe AGenreListe, TypeGenreVisibilite& AGenreVisibilite);
// Trimmed of blanks and control characters, then without one leading "+".
QString TexteSansPlusInitial(const QString& ATexte);

} // namespace zv
