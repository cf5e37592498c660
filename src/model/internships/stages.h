#pragma once
// Internships: students placed in host companies under a supervisor there and, on the
// establishment's side, a responsible and a tutoring teacher; the lists of company activities,
// functions and benefits in kind; the periods, benefits and attached documents of an internship.

#include "foundation/time/datetime.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/adresse.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiCivilite;
class TXiCopieUtilisateur;
class TXiEleve;
class TXiFichierExterne;
class TXiLieu;
class TXiPays;
class TXiProvince;
class TXiRessource;

struct TypeActiviteEntreprise {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeActiviteEntreprise, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeFonctionDansEntreprise {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeFonctionDansEntreprise, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeAvantageEnNature {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeAvantageEnNature, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeResponsableEntreprise {
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString Prenoms;
    uint32_t NumeroFonction = 0;
    QString Email;
    QString TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
    QString Fax;
};
ZV_ARTICLE(TypeResponsableEntreprise, ZV_CHAMP(NumeroCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms),
           ZV_CHAMP(NumeroFonction), ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortable),
           ZV_CHAMP(Fax))

struct TypeEntreprise {
    uint32_t Ident = 0;
    QString Nom;
    TypeAdresse Adresse;
    QString TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
    QString Fax;
    uint32_t NumeroActiviteEntreprise = 0;
    QString APE;
    TypeResponsableEntreprise Responsable;
    uint32_t Proprietaire = 0;
};
ZV_ARTICLE(TypeEntreprise, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe),
           ZV_CHAMP(TelephonePortable), ZV_CHAMP(Fax), ZV_CHAMP(NumeroActiviteEntreprise), ZV_CHAMP(APE),
           ZV_CHAMP(Responsable), ZV_CHAMP(Proprietaire))

struct TypeMaitreDeStage {
    uint32_t Ident = 0;
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString Prenoms;
    QString Email;
    QString TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
    QString Fax;
    uint32_t NumeroEntreprise = 0;
    uint32_t NumeroFonction = 0;
    uint32_t Proprietaire = 0;
};
ZV_ARTICLE(TypeMaitreDeStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms),
           ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortable), ZV_CHAMP(Fax),
           ZV_CHAMP(NumeroEntreprise), ZV_CHAMP(NumeroFonction), ZV_CHAMP(Proprietaire))

struct TypeStage {
    uint32_t Ident = 0;
    uint32_t NumeroEtudiant = 0;
    uint32_t NumeroEntreprise = 0;
    uint32_t NumeroMaitreDeStage = 0;
    QString Sujet;
    uint32_t NumeroEnseignantTuteur = 0;
    uint32_t NumeroEnseignantResponsable = 0;
    double RemunerationMensuelle = 0;
    TypeDevise Devise{};
};
ZV_ARTICLE(TypeStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEtudiant), ZV_CHAMP(NumeroEntreprise),
           ZV_CHAMP(NumeroMaitreDeStage), ZV_CHAMP(Sujet), ZV_CHAMP(NumeroEnseignantTuteur),
           ZV_CHAMP(NumeroEnseignantResponsable), ZV_CHAMP(RemunerationMensuelle), ZV_CHAMP(Devise))

struct TypeDatesDeStage {
    uint32_t Ident = 0;
    uint32_t NumeroStage = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
};
ZV_ARTICLE(TypeDatesDeStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroStage), ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin))

struct TypeRelationStageAvantageEnNature {
    uint32_t Ident = 0;
    uint32_t NumeroStage = 0;
    uint32_t NumeroAvantageEnNature = 0;
};
ZV_ARTICLE(TypeRelationStageAvantageEnNature, ZV_CHAMP(Ident), ZV_CHAMP(NumeroStage),
           ZV_CHAMP(NumeroAvantageEnNature))

struct TypeDocumentDeStage {
    uint32_t Ident = 0;
    uint32_t NumeroStage = 0;
    uint32_t NumeroFichierExterne = 0;
    QString PathOriginalSurClient;
};
ZV_ARTICLE(TypeDocumentDeStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroStage), ZV_CHAMP(NumeroFichierExterne),
           ZV_CHAMP(PathOriginalSurClient))

// Activities and functions may be deleted only while nothing refers to them.
class TXiActiviteEntreprise : public TXiListeReference<TypeActiviteEntreprise> {
    ZV_CLASSE(TXiActiviteEntreprise, TXiListeReference<TypeActiviteEntreprise>)
public:
    TXiActiviteEntreprise() { CreerIndex(true, {QStringLiteral("Nom")}); }
};

class TXiFonctionDansEntreprise : public TXiListeReference<TypeFonctionDansEntreprise> {
    ZV_CLASSE(TXiFonctionDansEntreprise, TXiListeReference<TypeFonctionDansEntreprise>)
public:
    TXiFonctionDansEntreprise() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}
    // Letter case ignored.
    uint32_t FonctionDeNom(const QString& ANom) const {
        return NumeroDeCle(FIndexNom, &TypeFonctionDansEntreprise::Nom, ANom);
    }

private:
    TIndexComparaison_* FIndexNom;
};

class TXiAvantageEnNature : public TXiClientServeur<TypeAvantageEnNature> {
    ZV_CLASSE(TXiAvantageEnNature, TXiClientServeur<TypeAvantageEnNature>)
public:
    TXiAvantageEnNature() : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})) {}
    TIndexComparaison_* IndexLibelle() const noexcept { return FIndexLibelle; }
    uint32_t AvantageDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeAvantageEnNature::Libelle, ALibelle);
    }

private:
    TIndexComparaison_* FIndexLibelle;
};

// The tables a company refers to; a table not given declares no reference.
struct TTablesEntreprise {
    TXiActiviteEntreprise* XiActivite = nullptr;
    TXiCivilite* XiCivilite = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiFonctionDansEntreprise* XiFonction = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiPays* XiPays = nullptr;
    TXiProvince* XiProvince = nullptr;
};

class TXiEntreprise : public TXiClientServeur<TypeEntreprise> {
    ZV_CLASSE(TXiEntreprise, TXiClientServeur<TypeEntreprise>)
public:
    explicit TXiEntreprise(const TTablesEntreprise& ATables);
    void DeclarerReferences() override;
    // Owned by the connected user's copy.
    void InitialiserArticle(TypeEntreprise& AArticle) override;

    TCardinalDynArray EntreprisesDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeEntreprise::Proprietaire, ACopie);
    }
    // Ascending.
    TCardinalDynArray EntreprisesDeCopieGroupe(uint32_t ACopieGroupe) const;
    const TTablesEntreprise& Tables() const noexcept { return FTables; }

private:
    TTablesEntreprise FTables;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiMaitreDeStage : public TXiClientServeur<TypeMaitreDeStage> {
    ZV_CLASSE(TXiMaitreDeStage, TXiClientServeur<TypeMaitreDeStage>)
public:
    TXiMaitreDeStage(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopies, TXiEntreprise* AXiEntreprise,
                     TXiFonctionDansEntreprise* AXiFonction);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeMaitreDeStage& AArticle) override;

    TCardinalDynArray MaitresDeStageDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeMaitreDeStage::Proprietaire, ACopie);
    }
    TCardinalDynArray MaitresDeStageDeCopieGroupe(uint32_t ACopieGroupe) const;

    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiCopieUtilisateur* XiCopies() const noexcept { return FXiCopies; }
    TXiEntreprise* XiEntreprise() const noexcept { return FXiEntreprise; }
    TXiFonctionDansEntreprise* XiFonction() const noexcept { return FXiFonction; }

private:
    TXiCivilite* FXiCivilite;
    TXiCopieUtilisateur* FXiCopies;
    TXiEntreprise* FXiEntreprise;
    TXiFonctionDansEntreprise* FXiFonction;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiStage : public TXiClientServeur<TypeStage> {
    ZV_CLASSE(TXiStage, TXiClientServeur<TypeStage>)
public:
    // AConfiguration gives the currency of a new internship; the resources are the teachers.
    TXiStage(const TParametresConfiguration* AConfiguration, TXiEleve* AXiEleve, TXiEntreprise* AXiEntreprise,
             TXiMaitreDeStage* AXiMaitreDeStage, TXiRessource* AXiRessource);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeStage& AArticle) override;

    // By company, then supervisor.
    TCardinalDynArray StagesDeEtudiant(uint32_t AEtudiant) const {
        return NumerosDeCle(FIndexEtudiant, &TypeStage::NumeroEtudiant, AEtudiant);
    }
    QString SujetDeStage(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeStage::Sujet); }
    uint32_t EtudiantDeStage(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeStage::NumeroEtudiant); }
    uint32_t MaitreDeStageDeStage(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeStage::NumeroMaitreDeStage);
    }
    uint32_t EnseignantTuteurDeStage(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeStage::NumeroEnseignantTuteur);
    }
    uint32_t EnseignantResponsableDeStage(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeStage::NumeroEnseignantResponsable);
    }
    // The internships that exist, ordered by their students' surname and first name; of two
    // internships of one student the later in the list is kept.
    TCardinalDynArray TrierStagesParEtudiant(const TCardinalDynArray& AStages) const;
    // The configured currency; the euro without configuration.
    TypeDevise DeviseConfiguree() const;

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiEntreprise* XiEntreprise() const noexcept { return FXiEntreprise; }
    TXiMaitreDeStage* XiMaitreDeStage() const noexcept { return FXiMaitreDeStage; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    const TParametresConfiguration* FConfiguration;
    TXiEleve* FXiEleve;
    TXiEntreprise* FXiEntreprise;
    TXiMaitreDeStage* FXiMaitreDeStage;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexEtudiant;
};

class TXiDatesDeStage : public TXiClientServeur<TypeDatesDeStage> {
    ZV_CLASSE(TXiDatesDeStage, TXiClientServeur<TypeDatesDeStage>)
public:
    explicit TXiDatesDeStage(TXiStage* AXiStage);
    void DeclarerReferences() override;
    TCardinalDynArray DatesDeStage(uint32_t AStage) const {
        return NumerosDeCle(FIndexStage, &TypeDatesDeStage::NumeroStage, AStage);
    }
    TXiStage* XiStage() const noexcept { return FXiStage; }

private:
    TXiStage* FXiStage;
    TIndexComparaison_* FIndexStage;
};

class TXiRelationStageAvantageEnNature : public TXiClientServeur<TypeRelationStageAvantageEnNature> {
    ZV_CLASSE(TXiRelationStageAvantageEnNature, TXiClientServeur<TypeRelationStageAvantageEnNature>)
public:
    TXiRelationStageAvantageEnNature(TXiAvantageEnNature* AXiAvantage, TXiStage* AXiStage);
    void DeclarerReferences() override;

    uint32_t RelationDe(uint32_t AStage, uint32_t AAvantage) const;
    TCardinalDynArray RelationsDeAvantage(uint32_t AAvantage) const {
        return NumerosDeCle(FIndexAvantage, &TypeRelationStageAvantageEnNature::NumeroAvantageEnNature, AAvantage);
    }
    // By benefit number.
    TCardinalDynArray RelationsDeStage(uint32_t AStage) const {
        return NumerosDeCle(FIndexStageAvantage, &TypeRelationStageAvantageEnNature::NumeroStage, AStage);
    }
    TCardinalDynArray AvantagesDeStage(uint32_t AStage) const;

    TXiAvantageEnNature* XiAvantage() const noexcept { return FXiAvantage; }
    TXiStage* XiStage() const noexcept { return FXiStage; }

private:
    TXiAvantageEnNature* FXiAvantage;
    TXiStage* FXiStage;
    TIndexComparaison_* FIndexStageAvantage;
    TIndexComparaison_* FIndexAvantage;
};

class TXiDocumentDeStage : public TXiClientServeur<TypeDocumentDeStage> {
    ZV_CLASSE(TXiDocumentDeStage, TXiClientServeur<TypeDocumentDeStage>)
public:
    TXiDocumentDeStage(TXiFichierExterne* AXiFichierExterne, TXiStage* AXiStage);
    void DeclarerReferences() override;

    TCardinalDynArray DocumentsDeStage(uint32_t AStage) const {
        return NumerosDeCle(FIndexStage, &TypeDocumentDeStage::NumeroStage, AStage);
    }
    // "<Ident of the internship>\<file name>" in the folder "DocStage". Raises
    // EExceptionArticleInexistant for an absent internship, and refuses a name that leaves the
    // internship's folder.
    QString CheminRelatifDocument(uint32_t AStage, const QString& ANomFichier) const;

    TXiFichierExterne* XiFichierExterne() const noexcept { return FXiFichierExterne; }
    TXiStage* XiStage() const noexcept { return FXiStage; }

private:
    TXiFichierExterne* FXiFichierExterne;
    TXiStage* FXiStage;
    TIndexComparaison_* FIndexStage;
};

} // namespace zv
