#pragma once
// The administrators of a protected course, course model or resource: one row per element and
// administré (a group copy or a user copy). An element names an administré at most once.

#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"
#include "model/users/protectionacces.h"

namespace zv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiModeleCours;
class TXiRessource;

struct TypeProtectionCours {
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    TypeAdministre Administre;
};
ZV_ARTICLE(TypeProtectionCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCours), ZV_CHAMP(Administre))

struct TypeProtectionModeleCours {
    uint32_t Ident = 0;
    uint32_t NumeroModeleCours = 0;
    TypeAdministre Administre;
};
ZV_ARTICLE(TypeProtectionModeleCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroModeleCours), ZV_CHAMP(Administre))

struct TypeProtectionRessource {
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    TypeAdministre Administre;
};
ZV_ARTICLE(TypeProtectionRessource, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessource), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(Administre))

// The administré of a row is a copy of the table the database associates with its kind (Grp:
// group copies, User: user copies).
class TXiProtectionCours : public TXiClientServeur<TypeProtectionCours> {
    ZV_CLASSE(TXiProtectionCours, TXiClientServeur<TypeProtectionCours>)
public:
    explicit TXiProtectionCours(TXiCours* AXiCours);
    void DeclarerReferences() override;

    TCardinalDynArray ProtectionsDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCours, &TypeProtectionCours::NumeroCours, ACours);
    }
    TCardinalDynArray ProtectionsDeCoursEtGenre(uint32_t ACours, TypeGenreAdministre AGenre) const;
    TCardinalDynArray ProtectionsDeAdministre(const TypeAdministre& AAdministre) const {
        return NumerosDeCle(FIndexAdministre, &TypeProtectionCours::Administre, AAdministre);
    }
    // The user copies (group copies) of the course's rows, in the order of the rows.
    TCardinalDynArray UtilisateursAdministrateursDeCours(uint32_t ACours) const {
        return AdministrateursDeCours(ACours, TypeGenreAdministre::User);
    }
    TCardinalDynArray GroupesAdministrateursDeCours(uint32_t ACours) const {
        return AdministrateursDeCours(ACours, TypeGenreAdministre::Grp);
    }
    // The row of that course and administré; 0 when none.
    uint32_t ProtectionDeCoursEtAdministre(uint32_t ACours, const TypeAdministre& AAdministre) const;
    TXiCours* XiCours() const noexcept { return FXiCours; }

private:
    TCardinalDynArray AdministrateursDeCours(uint32_t ACours, TypeGenreAdministre AGenre) const;

    TXiCours* FXiCours;
    TIndexComparaison_* FIndexCoursAdministre;
    TIndexComparaison_* FIndexGenreNumero;
    TIndexComparaison_* FIndexCours;
    TIndexComparaison_* FIndexAdministre;
    TIndexComparaison_* FIndexCoursGenre;
};

class TXiProtectionModeleCours : public TXiClientServeur<TypeProtectionModeleCours> {
    ZV_CLASSE(TXiProtectionModeleCours, TXiClientServeur<TypeProtectionModeleCours>)
public:
    explicit TXiProtectionModeleCours(TXiModeleCours* AXiModeleCours);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t ProtectionDeModeleEtAdministre(uint32_t AModele, const TypeAdministre& AAdministre) const;
    TCardinalDynArray ProtectionsDeModeleCours(uint32_t AModele) const {
        return NumerosDeCle(FIndexModele, &TypeProtectionModeleCours::NumeroModeleCours, AModele);
    }
    bool EstAdministreDeModele(uint32_t AModele, uint32_t ANumero, TypeGenreAdministre AGenre) const {
        return ProtectionDeModeleEtAdministre(AModele, {AGenre, ANumero}) != 0;
    }
    TXiModeleCours* XiModeleCours() const noexcept { return FXiModeleCours; }

private:
    TXiModeleCours* FXiModeleCours;
    TIndexComparaison_* FIndexModeleAdministre;
    TIndexComparaison_* FIndexGenreNumero;
    TIndexComparaison_* FIndexModele;
    TIndexComparaison_* FIndexAdministre;
};

class TXiProtectionRessource : public TXiClientServeur<TypeProtectionRessource> {
    ZV_CLASSE(TXiProtectionRessource, TXiClientServeur<TypeProtectionRessource>)
public:
    explicit TXiProtectionRessource(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    TCardinalDynArray ProtectionsDeAdministre(const TypeAdministre& AAdministre) const {
        return NumerosDeCle(FIndexAdministre, &TypeProtectionRessource::Administre, AAdministre);
    }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    // The rows of the resource, administré by administré, from the first not below AAdministre;
    // the walk stops when the resource or its kind changes.
    class TParcours {
    public:
        TParcours(const TXiProtectionRessource& AXi, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeAdministre& AAdministre);
        // False at the end; otherwise the next row and its number.
        bool Suivant(uint32_t& ANumero, const TypeProtectionRessource*& AProtection);

    private:
        const TXiProtectionRessource& FXi;
        TypeGenreRessource FGenre;
        uint32_t FRessource;
        TypeParcoursIndexXi FParcours;
    };

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexGenreRessourceAdministre;
    TIndexComparaison_* FIndexGenreNumero;
    TIndexComparaison_* FIndexRessource;
    TIndexComparaison_* FIndexGenreRessource;
    TIndexComparaison_* FIndexAdministre;
};

} // namespace zv
