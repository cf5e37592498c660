#pragma once
// The classifications of courses: subjects and the incompatibilities between two subjects,
// weightings (the fractions by which the hours of a course count), named course groupings and
// course typologies with their colour.

#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiCopieUtilisateur;

// A colour as the files hold it: 0x00BBGGRR, or a system colour with the high byte 0xFF.
using TypeCouleurMatiere = int32_t;

struct TypeMatiere {
    uint32_t Ident = 0;
    QString CodeMatiere;
    QString Identifiant;
    QString Libelle;
    QString NomComplet;
    uint32_t CoeffCCCA = 0;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    TypeCouleurMatiere CouleurMatiere = 0;
    bool EstPublie = false;
    bool NonImprimable = false;
    uint32_t Proprietaire = 0;
};
ZV_ARTICLE(TypeMatiere, ZV_CHAMP(Ident), ZV_CHAMP(CodeMatiere), ZV_CHAMP(Identifiant), ZV_CHAMP(Libelle),
           ZV_CHAMP(NomComplet), ZV_CHAMP(CoeffCCCA), ZV_CHAMP(MaxHeuresJour), ZV_CHAMP(MaxHeuresHebdo),
           ZV_CHAMP(CouleurMatiere), ZV_CHAMP(EstPublie), ZV_CHAMP(NonImprimable), ZV_CHAMP(Proprietaire))

struct TypeRelationMatieres {
    uint32_t Ident = 0;
    uint32_t NumeroMatiere1 = 0;
    uint32_t NumeroMatiere2 = 0;
};
ZV_ARTICLE(TypeRelationMatieres, ZV_CHAMP(Ident), ZV_CHAMP(NumeroMatiere1), ZV_CHAMP(NumeroMatiere2))

struct TypePonderation {
    uint32_t Ident = 0;
    int32_t Numerateur = 0;
    int32_t Denominateur = 0;
};
ZV_ARTICLE(TypePonderation, ZV_CHAMP(Ident), ZV_CHAMP(Numerateur), ZV_CHAMP(Denominateur))

struct TypeRegroupementCours {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeRegroupementCours, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeTypologieCours {
    uint32_t Ident = 0;
    TypeCouleurMatiere Couleur = 0;
    QString Nom;
};
ZV_ARTICLE(TypeTypologieCours, ZV_CHAMP(Ident), ZV_CHAMP(Couleur), ZV_CHAMP(Nom))

class TXiMatiere : public TXiClientServeur<TypeMatiere> {
    ZV_CLASSE(TXiMatiere, TXiClientServeur<TypeMatiere>)
public:
    // AXiCopieUtilisateur: none in a base without owners.
    explicit TXiMatiere(TXiCopieUtilisateur* AXiCopieUtilisateur);
    void DeclarerReferences() override;
    void InitialiserArticle(TypeMatiere& AArticle) override;

    // 0 when none.
    uint32_t MatiereDeLibelleEtCode(const QString& ALibelle, const QString& ACode) const;
    TCardinalDynArray MatieresDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeMatiere::Proprietaire, ACopie);
    }
    // Ascending.
    TCardinalDynArray MatieresDeCopieGroupe(uint32_t ACopieGroupe) const;
    bool EstPubliee(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeMatiere::EstPublie); }
    bool EstNonImprimable(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeMatiere::NonImprimable); }
    QString LibelleDeMatiere(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeMatiere::Libelle); }
    // Whether or not the subjects exist.
    static TypeRessourceEx RessourceEx(uint32_t ANumero) { return {TypeGenreRessourceEx::MatiereEx, ANumero}; }
    static TypeEnsembleRessourceEx EnsembleRessourceEx(const TCardinalDynArray& ANumeros);

    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    // The orders of the lists: by name, code, long label and colour.
    TIndexComparaison_* IndexLibelleCode() const noexcept { return FIndexLibelleCode; }
    TIndexComparaison_* IndexCodeLibelle() const noexcept { return FIndexCodeLibelle; }
    TIndexComparaison_* IndexNomComplet() const noexcept { return FIndexNomComplet; }
    TIndexComparaison_* IndexCouleur() const noexcept { return FIndexCouleur; }

private:
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TIndexComparaison_* FIndexLibelleCode;
    TIndexComparaison_* FIndexProprietaire;
    TIndexComparaison_* FIndexCodeLibelle;
    TIndexComparaison_* FIndexNomComplet;
    TIndexComparaison_* FIndexCouleur;
};

class TXiRelationMatieres : public TXiClientServeur<TypeRelationMatieres> {
    ZV_CLASSE(TXiRelationMatieres, TXiClientServeur<TypeRelationMatieres>)
public:
    explicit TXiRelationMatieres(TXiMatiere* AXiMatiere);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t RelationDeMatieres(uint32_t AMatiere1, uint32_t AMatiere2) const;
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const {
        return NumerosDeCle(FIndexMatieres, &TypeRelationMatieres::NumeroMatiere1, AMatiere);
    }
    // The second subjects of AMatiere's relations, in index order; AMatiere itself only when its
    // maximum hours a day is 0. Empty for an absent subject.
    TCardinalDynArray MatieresIncompatibles(uint32_t AMatiere) const;
    // The relation (AMatiere1, AMatiere2) exists; a subject with itself only when its maximum hours
    // a day is 0.
    bool MatieresSontIncompatibles(uint32_t AMatiere1, uint32_t AMatiere2) const;

    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }

private:
    TXiMatiere* FXiMatiere;
    TIndexComparaison_* FIndexMatieres;
};

class TXiPonderation : public TXiClientServeur<TypePonderation> {
    ZV_CLASSE(TXiPonderation, TXiClientServeur<TypePonderation>)
public:
    TXiPonderation();
    void InitialiserArticle(TypePonderation& AArticle) override;
    // The default weighting is neither changed nor deleted.
    bool EstModifiable(uint32_t ANumero) override { return ANumero != FPonderationParDefaut; }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FPonderationParDefaut; }
    void Vider() override;

    // 0 for an absent weighting or a denominator of 0.
    double ValeurDePonderation(uint32_t ANumero) const;
    static double ValeurDeRecordPonderation(const TypePonderation& APonderation);
    // AQuantite split between two weightings in proportion to the parts, each share weighted; 0
    // when either weighting is absent. A weighting whose denominator is 0 weighs its share 0, and
    // parts adding up to 0 give 0.
    int32_t ValeurPonderee(int32_t AQuantite, uint32_t APonderationAvant, int32_t APartAvant,
                           uint32_t APonderationApres, int32_t APartApres) const;
    // 0 when none.
    uint32_t PonderationDeFraction(int32_t ANumerateur, int32_t ADenominateur) const;

    uint32_t PonderationParDefaut() const noexcept { return FPonderationParDefaut; }
    void SetPonderationParDefaut(uint32_t ANumero) noexcept { FPonderationParDefaut = ANumero; }
    TIndexComparaison_* IndexValeurMillieme() const noexcept { return FIndexValeurMillieme; }
    TIndexComparaison_* IndexValeur() const noexcept { return FIndexValeur; }

private:
    TIndexComparaison_* FIndexFraction;
    TIndexComparaison_* FIndexValeurMillieme;
    TIndexComparaison_* FIndexValeur;
    uint32_t FPonderationParDefaut = 0;
};

class TXiRegroupementCours : public TXiClientServeur<TypeRegroupementCours> {
    ZV_CLASSE(TXiRegroupementCours, TXiClientServeur<TypeRegroupementCours>)
public:
    TXiRegroupementCours();
    uint32_t RegroupementDeNom(const QString& ANom) const {
        return NumeroDeCle(FIndexNom, &TypeRegroupementCours::Nom, ANom);
    }

private:
    TIndexComparaison_* FIndexNom;
};

class TXiTypologieCours : public TXiClientServeur<TypeTypologieCours> {
    ZV_CLASSE(TXiTypologieCours, TXiClientServeur<TypeTypologieCours>)
public:
    TXiTypologieCours();
    void InitialiserArticle(TypeTypologieCours& AArticle) override;

    // The typology exists and is named exactly "Aucun".
    bool EstAucune(uint32_t ANumero) const;
    // In name order, the default typology left out.
    TCardinalDynArray TypologiesSaufDefaut() const;
    uint32_t TypologieDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeTypologieCours::Nom, ANom); }
    uint32_t TypologieParDefaut() const noexcept { return FTypologieParDefaut; }
    void SetTypologieParDefaut(uint32_t ANumero) noexcept { FTypologieParDefaut = ANumero; }
    static QString NomTypologieParDefaut();
    // The system colour of button faces.
    static TypeCouleurMatiere CouleurTypologieParDefaut() { return TypeCouleurMatiere(0xFF00000F); }

private:
    TIndexComparaison_* FIndexNom;
    uint32_t FTypologieParDefaut = 0;
};

} // namespace zv
