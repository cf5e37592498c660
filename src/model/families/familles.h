#pragma once
// Families: named classifications of the elements of a base, each meant for some kinds of element
// and divided into named sub-families; a filing records that an element belongs to a sub-family
// of a family. While the apprentice-centre management is on, the family "CFA" and its
// sub-families "T1", "T2", "T3", "A1" and "A2" can be neither changed nor deleted.

#include "model/families/genrefamilles.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TParametresConfiguration;
class TXiCopieUtilisateur;

struct TypeFamille {
    uint32_t Ident = 0;
    TypeGenresFamilles Genres;
    QString Nom;
    bool EstPublie = false;
    uint32_t Proprietaire = 0; // a user copy; 0: none
};
ZV_ARTICLE(TypeFamille, ZV_CHAMP(Ident), ZV_CHAMP(Genres), ZV_CHAMP(Nom), ZV_CHAMP(EstPublie), ZV_CHAMP(Proprietaire))

struct TypeSousFamille {
    uint32_t Ident = 0;
    uint32_t NumeroFamille = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSousFamille, ZV_CHAMP(Ident), ZV_CHAMP(NumeroFamille), ZV_CHAMP(Nom))

struct TypeRelationFamille {
    uint32_t Ident = 0;
    uint32_t NumeroElement = 0; // in the table of GenreFamille
    TypeGenreFamilles GenreFamille = TypeGenreFamilles::GF_Matieres;
    uint32_t NumeroFamille = 0;
    uint32_t NumeroSousFamille = 0;
};
ZV_ARTICLE(TypeRelationFamille, ZV_CHAMP(Ident), ZV_CHAMP(NumeroElement), ZV_CHAMP(GenreFamille),
           ZV_CHAMP(NumeroFamille), ZV_CHAMP(NumeroSousFamille))

class TXiFamille : public TXiClientServeur<TypeFamille> {
    ZV_CLASSE(TXiFamille, TXiClientServeur<TypeFamille>)
public:
    static QString NomCFA() { return QStringLiteral("CFA"); }

    // AConfiguration: whether the apprentice-centre management is on; ACopies: the owners.
    TXiFamille(const TParametresConfiguration* AConfiguration, TXiCopieUtilisateur* ACopies);
    void DeclarerReferences() override;
    // Published, owned by the connected user's copy.
    void InitialiserArticle(TypeFamille& AArticle) override;
    bool EstModifiable(uint32_t ANumero) override { return !EstProtegee(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstProtegee(ANumero); }

    uint32_t FamilleDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeFamille::Nom, ANom); }
    TCardinalDynArray FamillesDeProprietaire(uint32_t ANumeroCopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeFamille::Proprietaire, ANumeroCopie);
    }
    // Ascending.
    TCardinalDynArray NumerosParGenre(TypeGenreFamilles AGenre) const;
    int32_t NombreParGenre(TypeGenreFamilles AGenre) const { return int32_t(NumerosParGenre(AGenre).size()); }
    bool EstDeGenre(uint32_t ANumero, TypeGenreFamilles AGenre) const;
    uint32_t FamilleCFA() const { return FamilleDeNom(NomCFA()); }
    // The ARang-th family (from 1) of the kind in name order; 0 when none or when its name is empty.
    uint32_t FamilleDeRangParGenre(int32_t ARang, TypeGenreFamilles AGenre) const;
    // Ascending; a family owned by nobody is in no group.
    TCardinalDynArray FamillesDeCopieGroupe(uint32_t ANoCopieGroupe) const;

    const TParametresConfiguration* Configuration() const noexcept { return FConfiguration; }
    TXiCopieUtilisateur* XiCopies() const noexcept { return FCopies; }

private:
    bool EstProtegee(uint32_t ANumero) const;

    const TParametresConfiguration* FConfiguration;
    TXiCopieUtilisateur* FCopies;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiSousFamille : public TXiClientServeur<TypeSousFamille> {
    ZV_CLASSE(TXiSousFamille, TXiClientServeur<TypeSousFamille>)
public:
    TXiSousFamille(const TParametresConfiguration* AConfiguration, TXiFamille* AXiFamille);
    void DeclarerReferences() override;
    bool EstModifiable(uint32_t ANumero) override { return !EstProtegee(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstProtegee(ANumero); }

    uint32_t SousFamilleDeFamilleEtNom(uint32_t ANumeroFamille, const QString& ANom) const;
    // In name order.
    TCardinalDynArray SousFamillesDeFamille(uint32_t ANumeroFamille) const {
        return NumerosDeCle(FIndexFamilleNom, &TypeSousFamille::NumeroFamille, ANumeroFamille);
    }
    uint32_t SousFamilleCFAT1() const { return SousFamilleCFA(QStringLiteral("T1")); }
    uint32_t SousFamilleCFAT2() const { return SousFamilleCFA(QStringLiteral("T2")); }
    uint32_t SousFamilleCFAT3() const { return SousFamilleCFA(QStringLiteral("T3")); }
    uint32_t SousFamilleCFAA1() const { return SousFamilleCFA(QStringLiteral("A1")); }
    uint32_t SousFamilleCFAA2() const { return SousFamilleCFA(QStringLiteral("A2")); }

    TXiFamille* XiFamille() const noexcept { return FXiFamille; }
    // Every sub-family by name.
    TIndexComparaison_* IndexNom() const noexcept { return FIndexNom; }

private:
    uint32_t SousFamilleCFA(const QString& ANom) const;
    bool EstProtegee(uint32_t ANumero) const;

    const TParametresConfiguration* FConfiguration;
    TXiFamille* FXiFamille;
    TIndexComparaison_* FIndexFamilleNom;
    TIndexComparaison_* FIndexNom;
};

// The element of a filing is in the table the database associates with its kind.
class TXiRelationFamille : public TXiClientServeur<TypeRelationFamille> {
    ZV_CLASSE(TXiRelationFamille, TXiClientServeur<TypeRelationFamille>)
public:
    TXiRelationFamille(TXiFamille* AXiFamille, TXiSousFamille* AXiSousFamille);
    void DeclarerReferences() override;

    uint32_t RelationDeElement(uint32_t ANumeroElement, uint32_t ANumeroFamille, TypeGenreFamilles AGenre,
                               uint32_t ANumeroSousFamille) const;
    uint32_t RelationDeFamilleEtElement(uint32_t ANumeroFamille, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                        TypeGenreFamilles AGenre) const {
        return RelationDeElement(ANumeroElement, ANumeroFamille, AGenre, ANumeroSousFamille);
    }
    TCardinalDynArray RelationsDeElementParGenre(uint32_t ANumeroElement, TypeGenreFamilles AGenre) const;
    TCardinalDynArray RelationsDeFamille(uint32_t ANumeroFamille) const;
    TCardinalDynArray RelationsDeSousFamille(uint32_t ANumeroSousFamille) const;
    TCardinalDynArray RelationsDeFamilleParGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) const;
    TCardinalDynArray RelationsDeElementDansFamille(uint32_t ANumeroFamille, uint32_t ANumeroElement,
                                                    TypeGenreFamilles AGenre) const;
    // The distinct sub-families, first occurrence first, under which the element is filed.
    TypeListeCardinal SousFamillesDeElementParGenre(uint32_t ANumeroElement, TypeGenreFamilles AGenre) const;
    TypeListeCardinal SousFamillesDeElementDansFamille(uint32_t ANumeroFamille, uint32_t ANumeroElement,
                                                       TypeGenreFamilles AGenre) const;

    // The table of the elements of a kind, as the database associates them; none without.
    TXiClientServeur_* TableDeGenre(TypeGenreFamilles AGenre) const;
    TXiFamille* XiFamille() const noexcept { return FXiFamille; }
    TXiSousFamille* XiSousFamille() const noexcept { return FXiSousFamille; }

private:
    TXiFamille* FXiFamille;
    TXiSousFamille* FXiSousFamille;
    TIndexComparaison_* FIndexElementFamille;       // element, family, kind, sub-family (unique)
    TIndexComparaison_* FIndexFamilleGenreSous;     // family, kind, sub-family
    TIndexComparaison_* FIndexFamilleGenreElement;  // family, kind, element
    TIndexComparaison_* FIndexElementGenre;         // element, kind
    TIndexComparaison_* FIndexSousFamille;          // sub-family
};

} // namespace zv
