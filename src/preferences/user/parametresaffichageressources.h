#pragma once
// The user's choice of the fields that name a resource (subject, teacher, promotion, student...) in
// lists, course sheets and grids, and of the fields such names are sorted on: two tables indexed by
// category of resource and kind of display, each validated against fixed rules per category and
// filled with defaults where an entry is empty or breaks them.
//
// Stored form: each table is one tag-length-value bag (TSauvegardeurTLV) of one Boolean per
// category, kind of display and field, named after the three enumerators joined by "."
// ("CR_Matieres.GA_Liste.PAI_Nom"), every field written, false ones included.

#include "foundation/types/typeinfo.h"
#include "queries/display/articlepourtri.h"

#include <array>
#include <cstdint>

namespace zv {

class IFormatter;
class TParametresSite;

// The fields shown.
class TTableParametresAffichage {
public:
    // Every entry at its default.
    TTableParametresAffichage();

    // The rules of a category: the kinds of display it allows, the fields it allows, and the
    // fields of which an entry must hold at least one.
    static bool GenreAutorise(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre);
    static TypeParametresAffichage ParametresAffichageAutorises(TypeCategorieRessource ACategorie);
    static TypeParametresAffichage ParametresAffichageRequis(TypeCategorieRessource ACategorie);
    static bool ParametresAffichageValides(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                           const TypeParametresAffichage& AValeur);

    // Clears the mark, then gives every allowed entry its default; the others stay empty.
    void Initialiser();
    TypeParametresAffichage LireValeurTableauParGenre(TypeCategorieRessource ACategorie,
                                                      TypeGenreAffichage AGenre) const;
    // Marks the table modified when AValeur differs from the entry, stores it when valid, and
    // answers whether it was.
    bool ModifierParametresAffichage(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                     const TypeParametresAffichage& AValeur);
    // Stores the entry's default when it is empty or not valid (some categories also complete a
    // valid entry); true at once for a kind of display the category does not allow.
    bool ValiderParametresAffichage(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre);

    bool Modifie() const noexcept { return FModifie; }
    void SetModifie(bool AValeur) noexcept { FModifie = AValeur; }

    // A bag that does not read, or holds a field of another kind than Boolean, gives the defaults;
    // nothing is raised. A missing field is not shown. Every entry read is validated.
    void Lire(IFormatter* AFormatter);
    void Ecrire(IFormatter* AFormatter) const;

    friend bool operator==(const TTableParametresAffichage& A, const TTableParametresAffichage& B) {
        return A.FValeurs == B.FValeurs;
    }

private:
    std::array<TypeParametresAffichage, cNombreCategoriesRessource * cNombreGenresAffichage> FValeurs{};
    bool FModifie = false;
};

// The fields sorted on. The rules and defaults of an entry depend on the fields the display table
// shows for the same category and kind of display.
class TTableChampsTri {
public:
    // AParametresSite: whether the base uses sites (the site field of rooms), not owned, may be
    // none. Every entry at its default for AAffichage.
    TTableChampsTri(const TParametresSite* AParametresSite, const TTableParametresAffichage& AAffichage);

    // The sort fields a category allows; the site field of rooms only while sites are used.
    TypeEnsembleChampsTri ChampsTriAutorises(TypeCategorieRessource ACategorie) const;
    // One allowed field (two for promotions: their own and their TD or option groups'), each shown
    // by the display entry of the same category and kind.
    bool ChampsTriValides(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                          const TTableParametresAffichage& AAffichage, const TypeEnsembleChampsTri& AValeur) const;

    void Initialiser(const TTableParametresAffichage& AAffichage);
    TypeEnsembleChampsTri LireMasqueTableauParGenre(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const;
    bool ModifierChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                           const TTableParametresAffichage& AAffichage, const TypeEnsembleChampsTri& AValeur);
    bool ValiderChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                          const TTableParametresAffichage& AAffichage);

    // The highest field of the entry: for promotions the own field (CT_Couleur to CT_Nom) or the TD
    // or option field (CT_CouleurTDOpt to CT_LibelleLongTDOpt); CT_Nom, or CT_NomTDOpt, when none.
    TypeParamChampTri PlusHautChoix(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const;
    TypeParamChampTri PlusHautChoixTDOpt(TypeGenreAffichage AGenre) const;

    bool Modifie() const noexcept { return FModifie; }
    void SetModifie(bool AValeur) noexcept { FModifie = AValeur; }

    // As the display table's; AAffichage is the display table already read.
    void Lire(IFormatter* AFormatter, const TTableParametresAffichage& AAffichage);
    void Ecrire(IFormatter* AFormatter) const;

private:
    const TParametresSite* FParametresSite;
    std::array<TypeEnsembleChampsTri, cNombreCategoriesRessource * cNombreGenresAffichage> FValeurs{};
    bool FModifie = false;
};

} // namespace zv
