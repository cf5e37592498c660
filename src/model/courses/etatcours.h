#pragma once
// The small enumerations of a course (its parenthood, placement state, compacting and splitting
// modes, the reason the placement failed, its export, whether it is a base or a local record),
// their texts, and the occurrences of a course (a week and a course).

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace zv {

enum class TypeParenteCours : uint8_t { CoursPere, CoursFils, CoursSimple };
ZV_ENUMERATION_NOMS(TypeParenteCours, CoursPere, CoursFils, CoursSimple)

// A course is placed in the states Impose, TjsPose and Pose.
enum class TypeEtatCours : uint8_t { EnEchec, Impose, TjsPose, Pose, APoser, NonPlacable };
ZV_ENUMERATION_NOMS(TypeEtatCours, EnEchec, Impose, TjsPose, Pose, APoser, NonPlacable)

// The states of files before 10.
enum class TypeEtatCoursAvant_10_0_0 : uint8_t { _EnEchec, _Impose, _Pose, _APoser, _NonPlacable };
ZV_ENUMERATION_NOMS(TypeEtatCoursAvant_10_0_0, _EnEchec, _Impose, _Pose, _APoser, _NonPlacable)

enum class TypeGenreCompactabilite : uint8_t { NonIdentique, NonCompactable, NonEvaluable };
ZV_ENUMERATION_NOMS(TypeGenreCompactabilite, NonIdentique, NonCompactable, NonEvaluable)
using TypeEnsembleCompactabilite = TEnsemble<TypeGenreCompactabilite::NonIdentique, TypeGenreCompactabilite::NonEvaluable>;

enum class TypeGenreFractionnement : uint8_t { NonFractionnable, SansSuperposition, Superposable };
ZV_ENUMERATION_NOMS(TypeGenreFractionnement, NonFractionnable, SansSuperposition, Superposable)

enum class TypeRaisonEchec : uint8_t {
    Indetermine, AucuneSolution, TropDIndisponibilites, PasAssezPlacesDisponibles, DebordementMHH, DebordementMHJ,
    DebordementMMH, DebordementMMJ, TropDeCoursMemeMatiere
};
ZV_ENUMERATION_NOMS(TypeRaisonEchec, Indetermine, AucuneSolution, TropDIndisponibilites, PasAssezPlacesDisponibles,
                    DebordementMHH, DebordementMHJ, DebordementMMH, DebordementMMJ, TropDeCoursMemeMatiere)

enum class TypeStatusExportationTirosco : uint8_t {
    STQ_ExporterNotation, STQ_ExporterQRX, STQ_NonExporte, STQ_ExporterSeulementNotation
};
ZV_ENUMERATION_NOMS(TypeStatusExportationTirosco, STQ_ExporterNotation, STQ_ExporterQRX, STQ_NonExporte,
                    STQ_ExporterSeulementNotation)

// epLocale: a local record standing for a base record.
enum class TypePersistance : uint8_t { epBase, epLocale };
ZV_ENUMERATION_NOMS(TypePersistance, epBase, epLocale)

// Identifier texts (what the SQL export writes). A value out of range leaves ATexte as it was.
void IdentifiantDeEtatCours(TypeEtatCours AEtat, QString& ATexte);
void IdentifiantDeParenteCours(TypeParenteCours AParente, QString& ATexte);
void IdentifiantDeGenreCompactabilite(TypeGenreCompactabilite AGenre, QString& ATexte);
void IdentifiantDeGenreFractionnement(TypeGenreFractionnement AGenre, QString& ATexte);
void IdentifiantDeRaisonEchec(TypeRaisonEchec ARaison, QString& ATexte);
void IdentifiantDeStatusExportationTirosco(TypeStatusExportationTirosco AStatus, QString& ATexte);
// The identifiers of the members, in value order, joined by ", ".
QString TexteDeCompactabilite(const TypeEnsembleCompactabilite& ACompactabilite);

// The user's label; empty out of range.
QString LibelleEtatCours(TypeEtatCours AEtat);
// The state of higher priority (EnEchec, APoser, Pose, TjsPose, Impose, NonPlacable from the
// highest); B when both weigh the same.
TypeEtatCours EtatPrioritaire(TypeEtatCours A, TypeEtatCours B);
// The display rank (1 Pose ... 6 Impose); 0 out of range.
int32_t RangEtatCours(TypeEtatCours AEtat);
// NonPlacable when no state has that rank.
TypeEtatCours EtatCoursDeRang(int32_t ARang);
TypeEtatCours EtatCoursDepuisAvant_10_0_0(TypeEtatCoursAvant_10_0_0 AEtat);

constexpr bool EstEtatPlace(TypeEtatCours AEtat) {
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::TjsPose || AEtat == TypeEtatCours::Pose;
}

// One occurrence of a course: a week and a course.
struct TypeSeance {
    TypeIntervalleDomaineHebdomadaire Semaine = 1;
    uint32_t NumeroCours = 0;

    void Init() { *this = TypeSeance(); }
    friend bool operator==(const TypeSeance&, const TypeSeance&) = default;
    // By course, then by week.
    friend bool operator<(const TypeSeance& A, const TypeSeance& B) {
        return A.NumeroCours < B.NumeroCours || (A.NumeroCours == B.NumeroCours && A.Semaine < B.Semaine);
    }
};

using TypeEnsembleSeance = TypeEnsemble<TypeSeance, TOrdreNaturel<TypeSeance>>;

// One set of integers per week of the year, week w at w - 1.
using TypeEnsemblesParSemaine = std::array<TypeEnsembleInteger, 52>;
void ViderEnsemblesParSemaine(TypeEnsemblesParSemaine& AEnsembles);

} // namespace zv
