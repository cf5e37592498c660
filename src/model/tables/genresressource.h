#pragma once
// The kinds of resource of the resource table, and the extended kinds that designate anything a
// timetable or a list shows (a resource, a student, a guardian, a staff member, a subject, a
// partition) by a kind and a record number, with their sets and lists.

#include "foundation/containers/ensemble.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/ressourceex.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

ZV_ENUMERATION(TypeGenreRessourceEx, ProfesseurEx, InvalideEx)

enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
ZV_ENUMERATION(TypeGenreRessource, Professeur, Salle)

// ---- Kinds of resource. A value outside Professeur..Salle has no text and the extended kind
// InvalideEx; the identifier functions then leave ATexte as it was and answer false.
bool IdentifiantDeGenreRessource(TypeGenreRessource AGenre, QString& ATexte);
// The identifier without its last character ("Professeu", "T").
bool IdentifiantCourtDeGenreRessource(TypeGenreRessource AGenre, QString& ATexte);
// The user's plural label ("Enseignants"...); empty outside the kinds.
QString LibelleDeGenreRessource(TypeGenreRessource AGenre);
TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre);

// ---- Extended kinds.
// A set of extended kinds in 16 bits, bit n for kind n.
using TypeGenresRessourcesEx = TEnsemble<TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessourceEx(15)>;

// The identifier text; ResponsableEx, PersonnelEx and MatiereEx have none (ATexte is left as it
// was, false).
bool IdentifiantDeGenreRessourceEx(TypeGenreRessourceEx AGenre, QString& ATexte);
// The identifier texts of the kinds of the set, in kind order, joined by ", "; kinds without one
// are left out.
QString TexteDeGenresRessourcesEx(const TypeGenresRessourcesEx& AGenres);
// The selection-window mode of a kind: ProfesseurEx 1, GroupeEx 2, ClasseEx and PartieEx 3,
// SalleEx 4, EleveEx 5, MatiereEx 6, others 0.
int32_t ModeSelectionDeGenreRessourceEx(TypeGenreRessourceEx AGenre);

struct TMethodesGenresRessources {
    static uint32_t GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AGenres);
    // The low 16 bits.
    static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(uint32_t AValeur);
};

// A designation: a kind and a record number of its table (declared with the week domains).
ZV_ARTICLE(TypeRessourceEx, ZV_CHAMP(Genre), ZV_CHAMP(Numero))

using TRessourceExDynArray = QList<TypeRessourceEx>;
// Sorted by kind then number, without repeats.
using TypeEnsembleRessourceEx = TypeEnsemble<TypeRessourceEx, TOrdreNaturel<TypeRessourceEx>>;
// In insertion order, repeats allowed.
using TypeListeRessourceEx = TypeListe<TypeRessourceEx>;

inline TypeRessourceEx RessourceExDe(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
    return {AGenre, ANumero};
}
// One designation of kind AGenre per number, in order.
TRessourceExDynArray TableauRessourcesEx(TypeGenreRessourceEx AGenre, const QList<uint32_t>& ANumeros);
// The kinds of the designations whose number is not 0.
TypeGenresRessourcesEx GenresPresents(const TRessourceExDynArray& ARessources);

} // namespace zv
