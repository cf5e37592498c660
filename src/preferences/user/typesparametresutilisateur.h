#pragma once
// The small types of the user preferences of a base: the choices the screens keep there, the kinds
// of the letter and SMS archives and their default sorts.

#include "foundation/types/typeinfo.h"
#include "model/bookings/demandesreservation.h"
#include "model/grading/servicesnotation.h"
#include "queries/links/genreaffichagevolumerestant.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace zv {

// The order numbers given to course occurrences on timetables.
enum class TypeNumeroOrdreSeance : uint8_t {
    TNOS_Sans, TNOS_FonctionDuService, TNOS_FonctionDePublicMatiere, TNOS_FonctionDePublicEnseignant
};
ZV_ENUMERATION_NOMS(TypeNumeroOrdreSeance, TNOS_Sans, TNOS_FonctionDuService, TNOS_FonctionDePublicMatiere,
                    TNOS_FonctionDePublicEnseignant)

// The tabs of the planning configuration window.
enum class TypeOngletConfigurationPlanning : uint8_t {
    ocp_ChoixAffichageCoursAffichage, ocp_ChoixAffichageCoursOrdre, ocp_ChoixAffichageCoursHoraire,
    ocp_ChoixAffichageCoursDiagnostic
};
ZV_ENUMERATION_NOMS(TypeOngletConfigurationPlanning, ocp_ChoixAffichageCoursAffichage, ocp_ChoixAffichageCoursOrdre,
                    ocp_ChoixAffichageCoursHoraire, ocp_ChoixAffichageCoursDiagnostic)

// The courses the diagnostic mode of the grids shows: those sharing a week with the diagnosed
// course, or none.
enum class TypeCoursPresentDiagnostique : uint8_t { Cpd_CoursDomainecommun, Cpd_CoursSeul };
ZV_ENUMERATION_NOMS(TypeCoursPresentDiagnostique, Cpd_CoursDomainecommun, Cpd_CoursSeul)

enum class TypeChoixSaisieVoeuxIndispo : uint8_t { svi_EnGrille, svi_EnPlanning };
ZV_ENUMERATION_NOMS(TypeChoixSaisieVoeuxIndispo, svi_EnGrille, svi_EnPlanning)

// Deleting courses deletes them entirely or only on the active period.
enum class TypeConfirmationSuppressionCours : uint8_t { CSC_Entier, CSC_SurPeriodeActive };
ZV_ENUMERATION_NOMS(TypeConfirmationSuppressionCours, CSC_Entier, CSC_SurPeriodeActive)

// How weightings are written in the course lists.
enum class TypeFormatPonderationStr : uint8_t {
    FPDefaut, FPHeureMinuteSeconde, FPHeureMinute, FPFraction, FPNumerateur, FPDenominateur, FPReelAvec3Decimales,
    FPReelAvecIndicateurApprox
};
ZV_ENUMERATION_NOMS(TypeFormatPonderationStr, FPDefaut, FPHeureMinuteSeconde, FPHeureMinute, FPFraction, FPNumerateur,
                    FPDenominateur, FPReelAvec3Decimales, FPReelAvecIndicateurApprox)

// The options of the automatic creation of TD groups or options: a set of one byte, whose members
// belong to the screen that makes them.
using TypeParametresCreationAutoTDOpt = uint8_t;

enum class TypeGenreOccupation : uint8_t { GOccup_Professeur, GOccup_Groupe, GOccup_Classe, GOccup_Salle };
ZV_ENUMERATION_NOMS(TypeGenreOccupation, GOccup_Professeur, GOccup_Groupe, GOccup_Classe, GOccup_Salle)
inline constexpr int cNombreGenresOccupation = 4;

// Occupied and available time, a percentage, or the occupied time alone.
enum class TypeAffichageOccupation : uint8_t { AOccup_Volume, AOccup_Taux, AOccup_Duree };
ZV_ENUMERATION_NOMS(TypeAffichageOccupation, AOccup_Volume, AOccup_Taux, AOccup_Duree)

enum class TypeAffichageRealiseSemaineConcernee : uint8_t { SemainePrecedente, SemaineCourante, SemaineFiltre };
ZV_ENUMERATION_NOMS(TypeAffichageRealiseSemaineConcernee, SemainePrecedente, SemaineCourante, SemaineFiltre)

// The archives of sent letters (0 to 5) and SMS (6 to 8).
enum class TypeGenreArchivageCourriers : uint8_t {
    gacLettreEnseignant, gacLettreEtudiant, gacLettreParent, gacLettrePersonnel, gacLettreRespEntreprise,
    gacLettreMaitreDeStage, gacSMSEnseignant, gacSMSEtudiant, gacSMSParent
};
ZV_ENUMERATION_NOMS(TypeGenreArchivageCourriers, gacLettreEnseignant, gacLettreEtudiant, gacLettreParent,
                    gacLettrePersonnel, gacLettreRespEntreprise, gacLettreMaitreDeStage, gacSMSEnseignant,
                    gacSMSEtudiant, gacSMSParent)
inline constexpr int cNombreGenresArchivageCourriers = 9;

// The two sort columns of an archive list, by name.
struct TypeTrisArchivageCourriers {
    QString NomColTri1;
    QString NomColTri2;

    void SetNomColTri1(const QString& AValeur) { NomColTri1 = AValeur; }
    void SetNomColTri2(const QString& AValeur) { NomColTri2 = AValeur; }

    friend bool operator==(const TypeTrisArchivageCourriers&, const TypeTrisArchivageCourriers&) = default;
};
using TypeTableauTrisArchivageCourriers = std::array<TypeTrisArchivageCourriers, cNombreGenresArchivageCourriers>;
// Letters by recipient then date, students' letters by promotion, parents' by recipient then
// student, SMS by date then promotion.
TypeTableauTrisArchivageCourriers TrisArchivageCourriersParDefaut();

enum class TypeGenreMediaCourrier : uint8_t { gmc_Lettre, gmc_SMS };
ZV_ENUMERATION_NOMS(TypeGenreMediaCourrier, gmc_Lettre, gmc_SMS)
inline constexpr int cNombreGenresMediaCourrier = 2;

// The period an archive of sent SMS shows: the active period, today, yesterday, this week, or dates
// chosen by hand.
enum class TypePeriodeEtDates : uint8_t { Periode, Aujourdhui, Hier, Semaine, Perso };
ZV_ENUMERATION_NOMS(TypePeriodeEtDates, Periode, Aujourdhui, Hier, Semaine, Perso)

// One byte, bit n for state n.
using TypeEnsembleEtatDemandeReservation =
    TEnsemble<TypeEtatDemandeReservation::tdrDemandeAttente, TypeEtatDemandeReservation::tdrDemandeRefusee>;

enum class TypeAffichageDestinataireDemandeReservation : uint8_t { add_Toutes, add_MonGroupeEtMoi };
ZV_ENUMERATION_NOMS(TypeAffichageDestinataireDemandeReservation, add_Toutes, add_MonGroupeEtMoi)

} // namespace zv
