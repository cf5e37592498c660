#pragma once
// The kinds of element a family classifies, their sets, labels and identifiers, and the memo-text
// helper of the tables that hold a memo.

#include "foundation/types/typeinfo.h"
#include "model/tables/genresressource.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeGenreFamilles : uint8_t {
    GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus, GF_Modules, GF_Cours,
    GF_Entreprises, GF_MaitresDeStage, GF_PeriodesNotation, GF_PanneauLumineux, GF_CalendriersNotation,
    GF_Calendriers
};
ZV_ENUMERATION_NOMS(TypeGenreFamilles, GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus,
                    GF_Modules, GF_Cours, GF_Entreprises, GF_MaitresDeStage, GF_PeriodesNotation,
                    GF_PanneauLumineux, GF_CalendriersNotation, GF_Calendriers)

inline constexpr int cNombreGenresFamilles = 14;

// A set of kinds in 16 bits, bit n for kind n; a kind above 15 is never a member.
using TypeGenresFamilles = TEnsemble<TypeGenreFamilles::GF_Matieres, TypeGenreFamilles(15)>;
using TypeArrayOfGenreFamilles = QList<TypeGenreFamilles>;

// The user's label ("Matières", "Enseignants"...); empty outside the kinds.
QString LibelleDeGenreFamille(TypeGenreFamilles AGenre);
// The first kind whose label is exactly ALibelle; GF_Matieres when none is.
TypeGenreFamilles GenreFamilleDeLibelle(const QString& ALibelle);
// The value's name ("GF_Matieres"...); empty outside the kinds.
QString IdentifiantDeGenreFamille(TypeGenreFamilles AGenre);
// The kind whose identifier is exactly ATexte; GF_Matieres when none is.
TypeGenreFamilles GenreFamilleDeIdentifiant(const QString& ATexte);
// The kinds a family may be given in the current base, in the order of their labels. The grading
// calendars are never offered.
TypeArrayOfGenreFamilles GenresFamillesProposes(bool AAvecPeriodesNotation, bool AAvecPanneaux, bool AAvecStages,
                                                bool AAvecCursusModules, bool AAvecEleves);
// The identifiers of the members in kind order, joined by ", ".
QString TexteDesGenresFamilles(const TypeGenresFamilles& AGenres);
inline bool GenresFamillesCommuns(const TypeGenresFamilles& A, const TypeGenresFamilles& B) {
    return !(A & B).EstVide();
}
// The family kind of an extended resource kind: promotions and partitions GF_Classes, rooms
// GF_Salles, students GF_Eleves, subjects GF_Matieres, anything else GF_Professeurs.
TypeGenreFamilles GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx AGenre);

// A memo's text by AMode: 1 every line break (LF CR, CR LF, then lone LF and CR) replaced by
// ARemplacement; 2 the first line, ATronque telling whether there was more; 3 line ANumeroLigne
// (from 0), or the whole memo when it has no such line; otherwise the memo as it is.
void ExtraireTexteMemo(const QString& AMemo, int32_t AMode, bool& ATronque, int32_t ANumeroLigne,
                       const QString& ARemplacement, QString& AResultat);

} // namespace zv
