#pragma once
// The staff of a base who are neither teachers nor students: caretakers, and staff records that
// stand for the users of the program (a user copy each).

#include "foundation/containers/liste.h"
#include "model/people/adresse.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiCivilite;
class TXiCopieUtilisateur;

enum class TypeGenrePersonnel : uint8_t { GP_Appariteur, GP_CopieUtilisateur };
ZV_ENUMERATION(TypeGenrePersonnel, GP_Appariteur, GP_CopieUtilisateur)

// The web space a staff member uses.
enum class TypeEspacePointNet : uint8_t { EPN_Aucun, EPN_Secretariat, EPN_Appariteur };
ZV_ENUMERATION(TypeEspacePointNet, EPN_Aucun, EPN_Appariteur)

// "", "Secrétariat", "Appariteur"; empty outside the values.
QString LibelleEspacePointNet(TypeEspacePointNet AEspace);
// "Appariteur", "Utilisateur"; empty outside the values.
QString LibelleGenrePersonnel(TypeGenrePersonnel AGenre);

struct TypePersonnel {
    uint32_t Ident = 0;
    TypeGenrePersonnel Genre = TypeGenrePersonnel::GP_Appariteur;
    uint32_t NoTableExterne = 0; // GP_CopieUtilisateur: the user copy; 0 for caretakers
    TypeEspacePointNet EspacePNet = TypeEspacePointNet::EPN_Aucun;
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString Prenoms;
    QString Email;
    QString TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
};
ZV_ARTICLE(TypePersonnel, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(NoTableExterne), ZV_CHAMP(EspacePNet),
           ZV_CHAMP(NumeroCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms), ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe),
           ZV_CHAMP(TelephonePortable))

// The staff table's look-ups. Its two unique indexes hold only the records their rules admit, so
// several staff records may have an empty name and caretakers may share a user copy of 0.
class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
    ZV_CLASSE(TXiPersonnel_Base, TXiClientServeur<TypePersonnel>)
public:
    TXiPersonnel_Base(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur);
    void DeclarerReferences() override;

    // Whether a record enters the unique index on its name, and the one on its kind and user copy.
    virtual bool EstIndexeParNom(const TypePersonnel& APersonnel) const = 0;
    virtual bool EstIndexeParTableExterne(const TypePersonnel& APersonnel) const = 0;

    // 0 when none, and at once for an empty name.
    uint32_t PersonnelDeNom(const QString& ANom, const QString& APrenoms) const;
    // 0 when none, and at once for a caretaker.
    uint32_t PersonnelDeTableExterne(TypeGenrePersonnel AGenre, uint32_t ANoTableExterne) const;
    TCardinalDynArray PersonnelsDeTableExterne(uint32_t ANoTableExterne) const {
        return NumerosDeCle(FIndexTableExterne, &TypePersonnel::NoTableExterne, ANoTableExterne);
    }
    TCardinalDynArray PersonnelsDeCivilite(uint32_t ACivilite) const {
        return NumerosDeCle(FIndexCivilite, &TypePersonnel::NumeroCivilite, ACivilite);
    }
    bool EstPersonnelDeGenre(uint32_t ANumero, TypeGenrePersonnel AGenre) const;
    // The civility's name and a blank (AAvecCivilite, when it exists), the name, then a blank and
    // the first names (AAvecPrenom); empty for an absent record.
    QString NomDePersonnel(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const;
    // Ascending.
    TypeListeCardinal Appariteurs() const;
    QString EmailDePersonnel(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypePersonnel::Email); }

    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }

private:
    TXiCivilite* FXiCivilite;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexGenreTableExterne;
    TIndexComparaison_* FIndexCivilite;
    TIndexComparaison_* FIndexTableExterne;
};

class TXiPersonnel : public TXiPersonnel_Base {
    ZV_CLASSE(TXiPersonnel, TXiPersonnel_Base)
public:
    using TXiPersonnel_Base::TXiPersonnel_Base;
    // A record with a name.
    bool EstIndexeParNom(const TypePersonnel& APersonnel) const override { return !APersonnel.Nom.isEmpty(); }
    // A record that stands for somebody else than a caretaker.
    bool EstIndexeParTableExterne(const TypePersonnel& APersonnel) const override {
        return APersonnel.Genre != TypeGenrePersonnel::GP_Appariteur;
    }
};

} // namespace zv
