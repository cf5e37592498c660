#pragma once
// The establishments a base serves (one main establishment, rank 0, and secondary ones, rank 1)
// and the kinds of establishment.

#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

// How the base was built.
enum class TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_AUTRE };
ZV_ENUMERATION(TypeOrigineConstruction, OC_NouvelleBase, OC_AUTRE)
// "NouvelleBase", "Autre".
QString TexteOrigineConstruction(TypeOrigineConstruction AOrigine);
// "Principal" for 0, "Secondaire" for 1, empty otherwise.
QString TexteRangEtablissement(uint32_t ARang);

struct TypeGenreEtablissement {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeGenreEtablissement, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeEtablissement {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t RangEtablissement = 0; // 0 main, 1 secondary
    QString Adresse;
    uint32_t NumeroGenreEtablissement = 0;
    QString NumeroRNE;
    QString CP;
    QString Ville;
    QString TelSecretariat;
    QString Fax;
    bool Sensible = false;
    TypeOrigineConstruction OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
    QString CheminExportationTirosco;
    QString NumeroHebergement;
};
ZV_ARTICLE(TypeEtablissement, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(RangEtablissement), ZV_CHAMP(Adresse),
           ZV_CHAMP(NumeroGenreEtablissement), ZV_CHAMP(NumeroRNE), ZV_CHAMP(CP), ZV_CHAMP(Ville),
           ZV_CHAMP(TelSecretariat), ZV_CHAMP(Fax), ZV_CHAMP(Sensible), ZV_CHAMP(OrigineConstruction),
           ZV_CHAMP(CheminExportationTirosco), ZV_CHAMP(NumeroHebergement))

class TXiGenreEtablissement : public TXiListeReference<TypeGenreEtablissement> {
    ZV_CLASSE(TXiGenreEtablissement, TXiListeReference<TypeGenreEtablissement>)
public:
    TXiGenreEtablissement();
    uint32_t GenreDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeGenreEtablissement::Libelle, ALibelle);
    }
    TIndexComparaison_* IndexLibelle() const noexcept { return FIndexLibelle; }

private:
    TIndexComparaison_* FIndexLibelle;
};

class TXiEtablissement : public TXiClientServeur<TypeEtablissement> {
    ZV_CLASSE(TXiEtablissement, TXiClientServeur<TypeEtablissement>)
public:
    explicit TXiEtablissement(TXiGenreEtablissement* AXiGenres);

    // The name a new establishment gets.
    static QString NomParDefaut();

    void DeclarerReferences() override;
    // Rank 0, the default name, no kind, not sensitive, built with a new base.
    void InitialiserArticle(TypeEtablissement& AArticle) override;
    // The main establishment may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroEtablissementPrincipal; }
    // Also forgets the main establishment.
    void Vider() override;

    TCardinalDynArray EtablissementsDuGenre(uint32_t ANumeroGenre) const {
        return NumerosDeCle(FIndexGenre, &TypeEtablissement::NumeroGenreEtablissement, ANumeroGenre);
    }
    // The first establishment of rank 0; 0 when none.
    uint32_t ChercherEtablissementPrincipal() const {
        return NumeroDeCle(FIndexRang, &TypeEtablissement::RangEtablissement, uint32_t(0));
    }
    uint32_t NumeroEtablissementPrincipal() const noexcept { return FNumeroEtablissementPrincipal; }
    void SetNumeroEtablissementPrincipal(uint32_t ANumero) noexcept { FNumeroEtablissementPrincipal = ANumero; }
    TXiGenreEtablissement* XiGenres() const noexcept { return FXiGenres; }

private:
    TXiGenreEtablissement* FXiGenres;
    TIndexComparaison_* FIndexRang;
    TIndexComparaison_* FIndexRNE;
    TIndexComparaison_* FIndexGenre;
    uint32_t FNumeroEtablissementPrincipal = 0;
};

} // namespace zv
