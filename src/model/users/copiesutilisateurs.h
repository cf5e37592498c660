#pragma once
// The local copies of the users and user groups that worked in a base: records owned by somebody
// name a user copy in their field Proprietaire, and a user copy names the copy of its group. The
// copies point into the users base by record number (NoOriginal), outside the reference checks.

#include "model/tables/xizv.h"

#include <QtCore/QString>

#include <functional>

namespace zv {

struct TypeCopieGroupeUtilisateur {
    uint32_t Ident = 0;
    uint32_t NoOriginal = 0; // the group's number in the users base
    QString Nom;
};
ZV_ARTICLE(TypeCopieGroupeUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(NoOriginal), ZV_CHAMP(Nom))

struct TypeCopieUtilisateur {
    uint32_t Ident = 0;
    uint32_t NoOriginal = 0; // the user's number in the users base
    QString Nom;
    QString Prenom;
    uint32_t NoCopieGroupe = 0; // 0: none
};
ZV_ARTICLE(TypeCopieUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(NoOriginal), ZV_CHAMP(Nom), ZV_CHAMP(Prenom),
           ZV_CHAMP(NoCopieGroupe))

// The author of a change: a user copy or a resource.
enum class TypeGenreModifiant : uint8_t { dmUtilisateur, dmRessource };
ZV_ENUMERATION_NOMS(TypeGenreModifiant, dmUtilisateur, dmRessource)

struct TypeModifiant {
    TypeGenreModifiant Genre = TypeGenreModifiant::dmUtilisateur;
    uint32_t Numero = 0;
    friend bool operator==(const TypeModifiant&, const TypeModifiant&) = default;
};
ZV_ARTICLE(TypeModifiant, ZV_CHAMP(Genre), ZV_CHAMP(Numero))

class TXiCopieGroupeUtilisateur : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
    ZV_CLASSE(TXiCopieGroupeUtilisateur, TXiClientServeur<TypeCopieGroupeUtilisateur>)
public:
    TXiCopieGroupeUtilisateur();
    // The first copy of users-base group AGroupe (0 included); 0 when none.
    uint32_t NumeroCopieDeGroupe(uint32_t AGroupe) const {
        return NumeroDeCle(FIndexOriginal, &TypeCopieGroupeUtilisateur::NoOriginal, AGroupe);
    }
    // 0 for an empty name.
    uint32_t CopieGroupeParNom(const QString& ANom) const;

private:
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexOriginal;
};

class TXiCopieUtilisateur : public TXiClientServeur<TypeCopieUtilisateur> {
    ZV_CLASSE(TXiCopieUtilisateur, TXiClientServeur<TypeCopieUtilisateur>)
public:
    // AUtilisateurConnecte: the users-base number of the user logged in, 0 for nobody.
    explicit TXiCopieUtilisateur(std::function<uint32_t()> AUtilisateurConnecte);

    // The first copy of users-base user AUtilisateur; 0 for 0 or none.
    uint32_t NumeroCopieDeUtilisateur(uint32_t AUtilisateur) const;
    // 0 for an empty name or none.
    uint32_t CopieParNomPrenom(const QString& ANom, const QString& APrenom) const;
    uint32_t NumeroCopieUtilisateurCourant() const;
    TypeModifiant ModifiantCourant() const { return {TypeGenreModifiant::dmUtilisateur, NumeroCopieUtilisateurCourant()}; }
    // The civility of the copied user, read from the users base of the process (none when the
    // user is not there), then the copy's name and first name, trimmed; empty for an absent copy
    // or one without a name.
    QString CiviliteNomPrenom(uint32_t ACopie) const;
    TCardinalDynArray CopiesDeGroupe(uint32_t ACopieGroupe) const {
        return NumerosDeCle(FIndexGroupe, &TypeCopieUtilisateur::NoCopieGroupe, ACopieGroupe);
    }

private:
    std::function<uint32_t()> FUtilisateurConnecte;
    TIndexComparaison_* FIndexNomPrenom;
    TIndexComparaison_* FIndexOriginal;
    TIndexComparaison_* FIndexGroupe;
};

// The records of AXi, in ascending number, whose owner (the field AProprietaire) is an existing
// user copy of group copy ACopieGroupe; a record owned by no copy, or by a deleted one, is in no
// group.
template <class T>
TCardinalDynArray NumerosDeCopieGroupe(const TXiClientServeur<T>& AXi, uint32_t T::*AProprietaire,
                                       const TXiCopieUtilisateur& ACopies, uint32_t ACopieGroupe) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray resultat;
    for (uint32_t numero : numeros) {
        const TypeCopieUtilisateur* copie = ACopies.ArticleDeNumero(AXi.Donnees(numero)->*AProprietaire, cAbsentNil);
        if (copie && copie->NoCopieGroupe == ACopieGroupe)
            resultat.append(numero);
    }
    return resultat;
}

} // namespace zv
