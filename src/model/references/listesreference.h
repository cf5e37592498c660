#pragma once
// The reference lists: small tables of labels that identity records point to (civilities,
// countries, places, provinces, professions, family situations, kinships, admission modes,
// insurers, contribution reasons, mutual insurers). Each has a unique index on its label, compared
// without regard to case.

#include "model/tables/xizv.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zv {

struct TypeCivilite {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeCivilite, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypePays {
    uint32_t Ident = 0;
    QString Code;
    QString Nom;
    QString Nationalite;
};
ZV_ARTICLE(TypePays, ZV_CHAMP(Ident), ZV_CHAMP(Code), ZV_CHAMP(Nom), ZV_CHAMP(Nationalite))

struct TypeLieu {
    uint32_t Ident = 0;
    uint32_t NumeroPays = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeLieu, ZV_CHAMP(Ident), ZV_CHAMP(NumeroPays), ZV_CHAMP(Libelle))

struct TypeProvince {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeProvince, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeProfession {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeProfession, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeSituation {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeSituation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeLienParente {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeLienParente, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeModaliteAdmission {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeModaliteAdmission, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeAssurance {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeAssurance, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeMotifCotisation {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeMotifCotisation, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeMutuelle {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeMutuelle, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiCivilite : public TXiListeReference<TypeCivilite> {
    ZV_CLASSE(TXiCivilite, TXiListeReference<TypeCivilite>)
public:
    TXiCivilite();
    QString NomDeCivilite(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeCivilite::Nom); }
    uint32_t CiviliteDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeCivilite::Nom, ANom); }
    TIndexComparaison_* IndexNom() const noexcept { return FIndexNom; }

private:
    TIndexComparaison_* FIndexNom;
};

class TXiPays : public TXiListeReference<TypePays> {
    ZV_CLASSE(TXiPays, TXiListeReference<TypePays>)
public:
    TXiPays();
    QString NomDePays(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePays::Nom); }
    QString NationaliteDePays(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePays::Nationalite); }
    TIndexComparaison_* IndexCode() const noexcept { return FIndexCode; }
    TIndexComparaison_* IndexNom() const noexcept { return FIndexNom; }
    TIndexComparaison_* IndexNationalite() const noexcept { return FIndexNationalite; }

private:
    TIndexComparaison_* FIndexCode;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexNationalite;
};

class TXiLieu : public TXiListeReference<TypeLieu> {
    ZV_CLASSE(TXiLieu, TXiListeReference<TypeLieu>)
public:
    explicit TXiLieu(TXiPays* AXiPays);
    void DeclarerReferences() override;
    QString LibelleDeLieu(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeLieu::Libelle); }
    TXiPays* XiPays() const noexcept { return FXiPays; }

private:
    TXiPays* FXiPays;
    TIndexComparaison_* FIndexPays;
    TIndexComparaison_* FIndexLibelle;
};

class TXiProvince : public TXiListeReference<TypeProvince> {
    ZV_CLASSE(TXiProvince, TXiListeReference<TypeProvince>)
public:
    TXiProvince();
    QString NomDeProvince(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeProvince::Nom); }
    // The provinces in name order, with their numbers, after an empty choice (number 0).
    QList<QPair<QString, uint32_t>> ListeProvinces() const;

private:
    TIndexComparaison_* FIndexNom;
};

class TXiProfession : public TXiListeReference<TypeProfession> {
    ZV_CLASSE(TXiProfession, TXiListeReference<TypeProfession>)
public:
    TXiProfession();
};

class TXiSituation : public TXiListeReference<TypeSituation> {
    ZV_CLASSE(TXiSituation, TXiListeReference<TypeSituation>)
public:
    TXiSituation();
};

class TXiLienParente : public TXiListeReference<TypeLienParente> {
    ZV_CLASSE(TXiLienParente, TXiListeReference<TypeLienParente>)
public:
    TXiLienParente();
    QString LibelleDeLienParente(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLienParente::Libelle);
    }
};

class TXiModaliteAdmission : public TXiListeReference<TypeModaliteAdmission> {
    ZV_CLASSE(TXiModaliteAdmission, TXiListeReference<TypeModaliteAdmission>)
public:
    TXiModaliteAdmission();
    QString LibelleDeModaliteAdmission(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeModaliteAdmission::Libelle);
    }
    // In list order, an empty text for an absent number.
    QStringList LibellesDeModalitesAdmission(const TCardinalDynArray& ANumeros) const;
};

// Insurers, contribution reasons and mutual insurers keep the pattern's answers: a record still
// referred to is refused on deletion by the reference checks only.
class TXiAssurance : public TXiClientServeur<TypeAssurance> {
    ZV_CLASSE(TXiAssurance, TXiClientServeur<TypeAssurance>)
public:
    TXiAssurance();
    uint32_t AssuranceDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeAssurance::Nom, ANom); }
    QString NomDeAssurance(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeAssurance::Nom); }

private:
    TIndexComparaison_* FIndexNom;
};

class TXiMotifCotisation : public TXiClientServeur<TypeMotifCotisation> {
    ZV_CLASSE(TXiMotifCotisation, TXiClientServeur<TypeMotifCotisation>)
public:
    TXiMotifCotisation();
    uint32_t MotifCotisationDeNom(const QString& ANom) const {
        return NumeroDeCle(FIndexNom, &TypeMotifCotisation::Nom, ANom);
    }
    QString NomDeMotifCotisation(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeMotifCotisation::Nom);
    }

private:
    TIndexComparaison_* FIndexNom;
};

class TXiMutuelle : public TXiClientServeur<TypeMutuelle> {
    ZV_CLASSE(TXiMutuelle, TXiClientServeur<TypeMutuelle>)
public:
    TXiMutuelle();
    uint32_t MutuelleDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeMutuelle::Nom, ANom); }
    QString NomDeMutuelle(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeMutuelle::Nom); }

private:
    TIndexComparaison_* FIndexNom;
};

// Whether a contribution is stated.
enum class TypeCotisation : uint8_t { TC_Sans, TC_Oui, TC_Non };
ZV_ENUMERATION(TypeCotisation, TC_Sans, TC_Non)
// "", "Oui", "Non".
QString LibelleCotisation(TypeCotisation ACotisation);

} // namespace zv
