#pragma once
// The display texts of messages, companies, supervisors, internships, information panels and
// averages.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "model/parameters/note.h"
#include "queries/display/articlepourtri.h"
#include "queries/display/requetesvisuindividu.h"
#include "records/database/requetesxi.h"

namespace zv {

class TRequetesCalculMoyenne;
class TDescriptionCalculMoyenne;
class TRequetesPanneauLumineux;
class TXiActiviteEntreprise;
class TXiAuthentifiant;
class TXiAvantageEnNature;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiEleve;
class TXiEntreprise;
class TXiFonctionDansEntreprise;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiLieu;
class TXiMaitreDeStage;
class TXiPays;
class TXiPersonnel;
class TXiProvince;
class TXiRelationStageAvantageEnNature;
class TXiResponsable;
class TXiRessource;
class TXiSMSType;
class TXiStage;
enum class TypeGenreIndividu : uint8_t;

class TRequetesVisuMessage : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuMessage, TRequetesVisu)
public:
    TRequetesVisuMessage(TXiLettreType* AXiLettreType, TXiCopieUtilisateur* AXiCopieUtilisateur,
                         TXiMaitreDeStage* AXiMaitreDeStage, TXiEntreprise* AXiEntreprise, TXiPersonnel* AXiPersonnel,
                         TXiCivilite* AXiCivilite, TXiResponsable* AXiResponsable, TXiEleve* AXiEleve,
                         TXiRessource* AXiRessource, TXiSMSType* AXiSMSType, TXiLettreEnvoyee* AXiLettreEnvoyee);

    TXiLettreType* XiLettreType() const noexcept { return FXiLettreType; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiMaitreDeStage* XiMaitreDeStage() const noexcept { return FXiMaitreDeStage; }
    TXiEntreprise* XiEntreprise() const noexcept { return FXiEntreprise; }
    TXiPersonnel* XiPersonnel() const noexcept { return FXiPersonnel; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiResponsable* XiResponsable() const noexcept { return FXiResponsable; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiSMSType* XiSMSType() const noexcept { return FXiSMSType; }
    TXiLettreEnvoyee* XiLettreEnvoyee() const noexcept { return FXiLettreEnvoyee; }

    QString LibelleCategorieLettreType(uint32_t ALettre) const;
    QString LibelleCategorieLettreEnvoyee(uint32_t ALettre) const;
    QString LibelleCategorieSMSType(uint32_t ASMS) const;
    // The name of an individual of any kind, with his civility and first name when asked; a staff
    // member who is a user goes by the user's name.
    QString NomDestinataire(uint32_t ANumero, TypeGenreIndividu AGenre, bool AAvecCivilite, bool AAvecPrenom) const;
    QString NomPrenomDestinataire(uint32_t ANumero, TypeGenreIndividu AGenre) const {
        return NomDestinataire(ANumero, AGenre, false, true);
    }

private:
    TXiLettreType* FXiLettreType;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiMaitreDeStage* FXiMaitreDeStage;
    TXiEntreprise* FXiEntreprise;
    TXiPersonnel* FXiPersonnel;
    TXiCivilite* FXiCivilite;
    TXiResponsable* FXiResponsable;
    TXiEleve* FXiEleve;
    TXiRessource* FXiRessource;
    TXiSMSType* FXiSMSType;
    TXiLettreEnvoyee* FXiLettreEnvoyee;
};

struct TypeEntreprise;
struct TypeMaitreDeStage;

class TRequetesVisuEntreprise : public TImplemente<TRequetesVisu, IRequetesVisuIndividu> {
    ZV_CLASSE(TRequetesVisuEntreprise, TRequetesVisu)
public:
    TRequetesVisuEntreprise(TXiEntreprise* AXiEntreprise, TXiProvince* AXiProvince,
                            TXiActiviteEntreprise* AXiActiviteEntreprise,
                            TXiFonctionDansEntreprise* AXiFonctionDansEntreprise, TXiPays* AXiPays, TXiLieu* AXiLieu,
                            TXiCivilite* AXiCivilite);

    TXiEntreprise* XiEntreprise() const noexcept { return FXiEntreprise; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }
    TXiActiviteEntreprise* XiActiviteEntreprise() const noexcept { return FXiActiviteEntreprise; }
    TXiFonctionDansEntreprise* XiFonctionDansEntreprise() const noexcept { return FXiFonctionDansEntreprise; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }

    QString NomEntreprise(uint32_t AEntreprise) const;
    // The name, then the address, activity and phone the flags ask for.
    QString LibelleEntreprise(uint32_t AEntreprise, const TypeParametresAffichage& AParams,
                              const QString& ASeparateur) const;
    // The contact person's name and civility.
    QString LibelleContactDeNumero(uint32_t AEntreprise, TypeModeNomEtPrenom AMode) const;
    QString LibelleCiviliteContact(uint32_t AEntreprise) const;
    QString NomSelonModeNomEtPrenom(const TypeEntreprise& AEntreprise, TypeModeNomEtPrenom AMode) const;
    QString LibelleFonctionContact(uint32_t AEntreprise) const;
    QString LibelleActiviteEntreprise(uint32_t AEntreprise) const;
    QString NomCivilite(uint32_t ACivilite) const;
    QString LibelleDeLieu(uint32_t ALieu) const;
    QString NomPays(uint32_t APays) const;
    QString NomFonction(uint32_t AFonction) const;
    QString NomActivite(uint32_t AActivite) const;

    QString CiviliteIndividuNumero(uint32_t ANumero) override;
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
    QString Adresse1IndividuNumero(uint32_t ANumero) override;
    QString Adresse2IndividuNumero(uint32_t ANumero) override;
    QString Adresse3IndividuNumero(uint32_t ANumero) override;
    QString Adresse4IndividuNumero(uint32_t ANumero) override;
    QString CodePostalIndividuNumero(uint32_t ANumero) override;
    QString VilleIndividuNumero(uint32_t ANumero) override;
    QString TexteVideIndividuNumero(uint32_t) override { return {}; }
    QString ProvinceIndividuNumero(uint32_t ANumero) override;
    QString PaysIndividuNumero(uint32_t ANumero) override;

private:
    TXiEntreprise* FXiEntreprise;
    TXiProvince* FXiProvince;
    TXiActiviteEntreprise* FXiActiviteEntreprise;
    TXiFonctionDansEntreprise* FXiFonctionDansEntreprise;
    TXiPays* FXiPays;
    TXiLieu* FXiLieu;
    TXiCivilite* FXiCivilite;
};

class TRequetesVisuMaitreDeStage : public TImplemente<TRequetesVisu, IRequetesVisuIndividu> {
    ZV_CLASSE(TRequetesVisuMaitreDeStage, TRequetesVisu)
public:
    TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AXiMaitreDeStage, TXiProvince* AXiProvince,
                               TXiFonctionDansEntreprise* AXiFonctionDansEntreprise, TXiEntreprise* AXiEntreprise,
                               TXiPays* AXiPays, TXiLieu* AXiLieu, TXiCivilite* AXiCivilite);

    TXiMaitreDeStage* XiMaitreDeStage() const noexcept { return FXiMaitreDeStage; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }
    TXiFonctionDansEntreprise* XiFonctionDansEntreprise() const noexcept { return FXiFonctionDansEntreprise; }
    TXiEntreprise* XiEntreprise() const noexcept { return FXiEntreprise; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }

    QString LibelleMaitreDeStageDeNumero(uint32_t AMaitreDeStage, TypeModeNomEtPrenom AMode) const;
    QString LibelleCiviliteMaitreDeStage(uint32_t AMaitreDeStage) const;
    QString NomSelonModeNomEtPrenom(const TypeMaitreDeStage& AMaitreDeStage, TypeModeNomEtPrenom AMode) const;
    QString NomEntrepriseMaitreDeStage(uint32_t AMaitreDeStage) const;
    QString LibelleFonctionMaitreDeStage(uint32_t AMaitreDeStage) const;
    QString EmailMaitreDeStage(uint32_t AMaitreDeStage) const;
    QString NomCivilite(uint32_t ACivilite) const;
    QString LibelleDeLieu(uint32_t ALieu) const;
    QString NomPays(uint32_t APays) const;
    QString NomFonction(uint32_t AFonction) const;

    QString CiviliteIndividuNumero(uint32_t ANumero) override;
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
    QString Adresse1IndividuNumero(uint32_t ANumero) override;
    QString Adresse2IndividuNumero(uint32_t ANumero) override;
    QString Adresse3IndividuNumero(uint32_t ANumero) override;
    QString Adresse4IndividuNumero(uint32_t ANumero) override;
    QString CodePostalIndividuNumero(uint32_t ANumero) override;
    QString VilleIndividuNumero(uint32_t ANumero) override;
    QString TexteVideIndividuNumero(uint32_t) override { return {}; }
    QString ProvinceIndividuNumero(uint32_t ANumero) override;
    QString PaysIndividuNumero(uint32_t ANumero) override;

private:
    TXiMaitreDeStage* FXiMaitreDeStage;
    TXiProvince* FXiProvince;
    TXiFonctionDansEntreprise* FXiFonctionDansEntreprise;
    TXiEntreprise* FXiEntreprise;
    TXiPays* FXiPays;
    TXiLieu* FXiLieu;
    TXiCivilite* FXiCivilite;
};

class TRequetesVisuStage : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuStage, TRequetesVisu)
public:
    TRequetesVisuStage(TXiStage* AXiStage, TXiRelationStageAvantageEnNature* AXiRelationStageAvantageEnNature,
                       TXiAvantageEnNature* AXiAvantageEnNature);

    TXiStage* XiStage() const noexcept { return FXiStage; }
    TXiRelationStageAvantageEnNature* XiRelationStageAvantageEnNature() const noexcept { return FXiRelationStageAvantageEnNature; }
    TXiAvantageEnNature* XiAvantageEnNature() const noexcept { return FXiAvantageEnNature; }

    // By label, joined with ", ".
    QString LibelleAvantagesEnNature(uint32_t AStage) const;

private:
    TXiStage* FXiStage;
    TXiRelationStageAvantageEnNature* FXiRelationStageAvantageEnNature;
    TXiAvantageEnNature* FXiAvantageEnNature;
};

class TRequetesVisuPanneauLumineux : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuPanneauLumineux, TRequetesVisu)
public:
    TRequetesVisuPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant,
                                 TRequetesPanneauLumineux* ARequetesPanneauLumineux);

    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TRequetesPanneauLumineux* RequetesPanneauLumineux() const noexcept { return FRequetesPanneauLumineux; }

    // The login in clear of the board's ordinary credentials.
    QString LoginPanneau(uint32_t APanneau) const;

private:
    TXiAuthentifiant* FXiAuthentifiant;
    TRequetesPanneauLumineux* FRequetesPanneauLumineux;
};

class TRequetesVisuCPCalculMoyenne : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuCPCalculMoyenne, TRequetesVisu)
public:
    explicit TRequetesVisuCPCalculMoyenne(TRequetesCalculMoyenne* ARequetesCalculMoyenne);

    TRequetesCalculMoyenne* RequetesCalculMoyenne() const noexcept { return FRequetesCalculMoyenne; }

    // The texts of the grade codes, full and short.
    static QString ChaineAbsent();
    static QString ChaineAbsentIDNB();
    static QString ChaineDispense();
    static QString ChaineDispenseIDNB();
    static QString ChaineNonNote();
    static QString ChaineNonNoteIDNB();
    static QString ChaineInapte();
    static QString ChaineNonRendu();
    // A zero standing for an absence or a work not handed in: the text and "*".
    static QString ChaineZeroAbsent();
    static QString ChaineZeroNonRendu();

    // Empty for no grade; "000.0" from 100 up, else "0.00" ("00.00" with ADeuxChiffres).
    QString TexteNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt) const;
    // NoteIndefinie for an empty text; a text neither a code nor a number raises EConvertError.
    TypeNote NoteDepuisTexte(const QString& ATexte) const;
    // The code a starred zero stands for; NoteIndefinie for another text.
    TypeNote CodeDeNoteZero(const QString& ATexte) const;
    // "0.##"; empty for no value.
    QString TexteCoefficient(TypeNote AValeur) const;
    // Fills the fraction of the average of ATableau, as the average itself computes it.
    void DecrireCalculMoyenne(TDescriptionCalculMoyenne& ADescription, const TypeTableauDeNotes& ATableau,
                              TypeNote APoidsHaute, TypeNote APoidsBasse, TypeNote ABonus,
                              TypeArrondiNote AArrondi) const;

private:
    TRequetesCalculMoyenne* FRequetesCalculMoyenne;
};

} // namespace zv
