#pragma once
// The queries on grading, averages and the grading history.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "model/documents/maquettes.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/servicesnotation.h"
#include "model/parameters/parametresbase.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/grading/requetescpcalculmoyenne.h"
#include "queries/resources/genresrequetes.h"
#include "records/database/requetesxi.h"

#include <QtCore/QHash>

namespace zv {

class TParametresNotation;
class TParametresTemps;
class TRequetesAbsenceEleve;
class TRequetesCalculMoyenne;
class TRequetesClasses;
class TRequetesEleves;
class TRequetesRessources;
class TXiCalendrierNotation;
class TXiCalendrierNotationHistorique;
class TXiDevoir;
class TXiEleve;
class TXiEleveHistorique;
class TXiMaquetteBulletin;
class TXiModuleNotation;
class TXiModuleNotationHistorique;
class TXiMoyenneHistorique;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiPeriodeNotationHistorique;
class TXiRelationCoordinateurPromotion;
class TXiRelationDevoirRessourcePeriodeNotation;
class TXiRelationEleveRessourcePeriodeNotation;
class TXiRelationEleveServiceNotation;
class TXiRelationHistoriquePeriodeNotationModuleNotation;
class TXiRelationHistoriquePeriodeNotationServiceNotation;
class TXiRelationHistoriqueRessourceEleve;
class TXiRelationHistoriqueRessourcePeriodeNotation;
class TXiRelationHistoriqueServiceNotationModuleNotation;
class TXiRelationPeriodeNotationModuleNotation;
class TXiRelationPeriodeNotationServiceNotation;
class TXiRelationRessourceEleve;
class TXiRelationRessourcePeriodeNotation;
class TXiRelationRessourceServiceNotation;
class TXiRelationServiceNotationGenreNotation;
class TXiRelationServiceNotationModuleNotation;
class TXiRelationServicesNotation;
class TXiRessource;
class TXiRessourceHistorique;
class TXiServiceNotation;
class TXiServiceNotationHistorique;

// A record number (assignment, kind, service, module, period or student) to a grade value.
using TypeDictionnaireNotes = QHash<uint32_t, TypeNote>;

// Options of an average: one byte of these bits.
enum : uint8_t {
    cMoyenneNotesRegroupees = 1, // grades pooled level by level, averaged without options
    cMoyenneSansClasse = 2,      // membership tested against the service's own resources
    cMoyenneTousEleves = 4,      // every student of the class or service, and their average
    cMoyenneSansCorrection = 8,  // the general average is not corrected
    cMoyennePubliesSeulement = 16,
};

struct TypeMoyenneEtNotes {
    TypeNote Moyenne = NoteIndefinie;
    TypeTableauDeNotes Table;
    TypeDictionnaireNotes Dictionnaire;
};

struct TypeMoyennesEleveDansClasse {
    TypeNote MoyenneGenerale = NoteIndefinie;
    TypeTableauDeNotes TableModules;
    TypeTableauDeNotes TableServices;
    TypeDictionnaireNotes Modules;
    TypeDictionnaireNotes Services;
};

struct TypeMoyennesDeLaClasse {
    TypeNote MoyenneGenerale = NoteIndefinie;
    TypeNote MoyenneGeneraleCorrigee = NoteVide;
    TypeDictionnaireNotes Modules;
    TypeDictionnaireNotes Services;
};

struct TypeServiceSurBulletin {
    bool AAfficher = false;
    TypeNote Moyenne = NoteIndefinie;
    int32_t NombreDevoirs = 0;
    TypeDictionnaireNotes Devoirs;
};

class TRequetesNotation : public TRequetesXi {
    ZV_CLASSE(TRequetesNotation, TRequetesXi)
public:
    TRequetesNotation(TRequetesCalculMoyenne* ARequetesCalculMoyenne, TXiRessource* AXiRessource,
                      TXiRelationCoordinateurPromotion* AXiRelationCoordinateurPromotion,
                      TXiRelationDevoirRessourcePeriodeNotation* AXiRelationDevoirRessourcePeriodeNotation,
                      TXiRelationEleveServiceNotation* AXiRelationEleveServiceNotation,
                      TXiRelationServiceNotationModuleNotation* AXiRelationServiceNotationModuleNotation,
                      TXiRelationServiceNotationGenreNotation* AXiRelationServiceNotationGenreNotation,
                      TXiRelationRessourceServiceNotation* AXiRelationRessourceServiceNotation,
                      TXiRelationEleveRessourcePeriodeNotation* AXiRelationEleveRessourcePeriodeNotation,
                      TXiRelationRessourcePeriodeNotation* AXiRelationRessourcePeriodeNotation,
                      TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation,
                      TXiRelationPeriodeNotationModuleNotation* AXiRelationPeriodeNotationModuleNotation,
                      TXiMaquetteBulletin* AXiMaquetteBulletin, TXiModuleNotation* AXiModuleNotation,
                      TXiRelationServicesNotation* AXiRelationServicesNotation, TXiServiceNotation* AXiServiceNotation,
                      TXiCalendrierNotation* AXiCalendrierNotation, TXiPeriodeNotation* AXiPeriodeNotation,
                      TXiNoteDEleve* AXiNoteDEleve, TXiDevoir* AXiDevoir, TParametresNotation* AParametresNotation,
                      TParametresTemps* AParametresTemps, TRequetesAbsenceEleve* ARequetesAbsenceEleve,
                      TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                      TRequetesEleves* ARequetesEleves);

    TRequetesCalculMoyenne* RequetesCalculMoyenne() const noexcept { return FRequetesCalculMoyenne; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationCoordinateurPromotion* XiRelationCoordinateurPromotion() const noexcept { return FXiRelationCoordinateurPromotion; }
    TXiRelationDevoirRessourcePeriodeNotation* XiRelationDevoirRessourcePeriodeNotation() const noexcept { return FXiRelationDevoirRessourcePeriodeNotation; }
    TXiRelationEleveServiceNotation* XiRelationEleveServiceNotation() const noexcept { return FXiRelationEleveServiceNotation; }
    TXiRelationServiceNotationModuleNotation* XiRelationServiceNotationModuleNotation() const noexcept { return FXiRelationServiceNotationModuleNotation; }
    TXiRelationServiceNotationGenreNotation* XiRelationServiceNotationGenreNotation() const noexcept { return FXiRelationServiceNotationGenreNotation; }
    TXiRelationRessourceServiceNotation* XiRelationRessourceServiceNotation() const noexcept { return FXiRelationRessourceServiceNotation; }
    TXiRelationEleveRessourcePeriodeNotation* XiRelationEleveRessourcePeriodeNotation() const noexcept { return FXiRelationEleveRessourcePeriodeNotation; }
    TXiRelationRessourcePeriodeNotation* XiRelationRessourcePeriodeNotation() const noexcept { return FXiRelationRessourcePeriodeNotation; }
    TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation() const noexcept { return FXiRelationPeriodeNotationServiceNotation; }
    TXiRelationPeriodeNotationModuleNotation* XiRelationPeriodeNotationModuleNotation() const noexcept { return FXiRelationPeriodeNotationModuleNotation; }
    TXiMaquetteBulletin* XiMaquetteBulletin() const noexcept { return FXiMaquetteBulletin; }
    TXiModuleNotation* XiModuleNotation() const noexcept { return FXiModuleNotation; }
    TXiRelationServicesNotation* XiRelationServicesNotation() const noexcept { return FXiRelationServicesNotation; }
    TXiServiceNotation* XiServiceNotation() const noexcept { return FXiServiceNotation; }
    TXiCalendrierNotation* XiCalendrierNotation() const noexcept { return FXiCalendrierNotation; }
    TXiPeriodeNotation* XiPeriodeNotation() const noexcept { return FXiPeriodeNotation; }
    TXiNoteDEleve* XiNoteDEleve() const noexcept { return FXiNoteDEleve; }
    TXiDevoir* XiDevoir() const noexcept { return FXiDevoir; }
    TParametresNotation* ParametresNotation() const noexcept { return FParametresNotation; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesAbsenceEleve* RequetesAbsenceEleve() const noexcept { return FRequetesAbsenceEleve; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }

    // ---- Structure of services, modules and assignments
    // The module of the service (of its parent when it has one) in the resource's class; the last
    // one when several; 0 when none.
    uint32_t ModuleNotationDuServicePourRessource(uint32_t ARessource, uint32_t AService) const;
    TCardinalDynArray ClassesDuService(uint32_t AService) const;
    // The number of the module's services under the parent, less one; 0 when none.
    uint32_t DernierOrdreServicesDuModule(uint32_t AModule, uint32_t AServicePere) const;
    uint32_t DernierOrdreServicesRacinesDuModule(uint32_t AModule) const;
    // Ordered by date.
    TCardinalDynArray DevoirsDuServiceEtSousServices(uint32_t AService) const;
    TCardinalDynArray DevoirsDuServiceDuPlusRecent(uint32_t AService) const;
    bool DevoirConcerneRessource(uint32_t ADevoir, uint32_t ACalendrier, uint32_t APeriode, uint32_t ARessource) const;
    TCardinalDynArray DevoirsDuServicePourRessource(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode,
                                                    uint32_t ARessource) const;
    TCardinalDynArray DevoirsNotesDeLEleveDansService(uint32_t AService, uint32_t AEleve) const;
    bool EleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir) const;
    // White (0xFFFFFF) when the assignment has no period for the class or its groups.
    uint32_t CouleurPeriodeDuDevoirPourClasse(uint32_t AClasse, uint32_t ADevoir) const;
    bool EstSousService(uint32_t AService) const;
    bool ASousServices(uint32_t AService) const;
    bool FamilleActiveDansPeriodes(uint32_t AService, const TCardinalDynArray& APeriodes) const;
    TCardinalDynArray ClassesAvecDevoirs() const;

    // ---- Periods
    bool ServiceActifDansPeriode(uint32_t AService, uint32_t APeriode) const;
    bool MoyenneParSousServiceDansPeriode(uint32_t AService, uint32_t APeriode) const;
    bool ServiceOuvertDansPeriode(uint32_t AService, uint32_t APeriode) const;
    bool ServiceSansPeriodeCloturee(uint32_t AService) const;
    bool ServiceADevoirDansPeriodeCloturee(uint32_t AService) const;
    bool DevoirDansPeriodeCloturee(uint32_t ADevoir) const;
    // The dates of the class's relation with the period (0 there: the period's own); 0 without relation.
    TDateTime DateDebutPeriodePourRessource(uint32_t ARessource, uint32_t APeriode) const;
    TDateTime DateFinPeriodePourRessource(uint32_t ARessource, uint32_t APeriode) const;
    bool DatesPeriodeValides(uint32_t APeriode, TDateTime ADebut, TDateTime AFin) const;
    // Raises EExceptionArticleInexistant for a missing period.
    bool DatesPeriodeValidesPourRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADebut,
                                          TDateTime AFin) const;
    TypeDomaine DomaineDePeriodeNotation(uint32_t ACalendrier, uint32_t APeriode) const;
    // The given period, else the calendar's periods (empty when neither).
    TCardinalDynArray PeriodesDemandees(uint32_t ACalendrier, uint32_t APeriode) const;

    // ---- Students
    TCardinalDynArray ElevesDesRessourcesDansPeriodes(const TCardinalDynArray& ARessources, uint32_t ACalendrier,
                                                      uint32_t APeriode) const;
    TCardinalDynArray ElevesDuService(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode) const;
    TCardinalDynArray ElevesDuServiceAvecNotes(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode,
                                               bool AAvecNotes) const;
    TCardinalDynArray ElevesDeLaRessourceDansPeriodes(uint32_t ARessource, uint32_t ACalendrier, uint32_t APeriode,
                                                      bool AAvecParties) const;
    TCardinalDynArray ElevesNotesDansService(uint32_t AService) const;
    TCardinalDynArray ElevesNotesDansModule(uint32_t AModule) const;
    TCardinalDynArray ElevesNotesDansModulesDeLaClasse(uint32_t ARessource) const;

    // ---- Report-card options of a service (the base's when the service keeps the defaults)
    bool AfficherProfService(uint32_t AService) const;
    bool AfficherMoyenneMatiere(uint32_t AService) const;
    bool AfficherSousServices(uint32_t AService) const;
    bool AfficherMoyennesSousServices(uint32_t AService) const;
    bool AppreciationParSousService(uint32_t AService) const;
    bool AfficherProfsSousServices(uint32_t AService) const;
    bool AfficherMatieresSousServices(uint32_t AService) const;

    // ---- Other questions
    void NombresDeNotes(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode, uint32_t AEleve,
                        bool APubliesSeulement, int32_t& ADevoirsAvecNote, int32_t& ANotesDeLEleve) const;
    bool AppreciationsMasqueesPourService(uint32_t AService) const;
    TypeBilanMinutesAbsence AbsencesDeLElevePourBulletin(uint32_t AEleve, uint32_t AClasse, uint32_t ACalendrier,
                                                         uint32_t APeriode) const;
    QString ObservationGeneraleDeLEleve(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode) const;
    uint32_t DecisionDeLEleve(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode) const;
    // A threshold of a service or module lies above the whole scale.
    bool SeuilSuperieurAuBareme(uint32_t ABaremeEntier) const;

    // ---- Averages of students and classes (options: the cMoyenne bits)
    // The table holds the grades that count; the dictionary every assignment examined, NoteVide
    // for those that do not concern the student.
    TypeMoyenneEtNotes NotesDeLEleveDansService(uint32_t AService, uint32_t AGenre, uint32_t AClasse, uint32_t AEleve,
                                                const TCardinalDynArray& APeriodes, bool APubliesSeulement) const;
    TypeDictionnaireNotes NotesDeLEleveParDevoir(uint32_t AService, uint32_t AEleve, bool APubliesSeulement) const;
    TypeMoyenneEtNotes MoyenneEleveServiceParGenre(uint32_t AService, uint32_t AGenre, uint32_t AClasse,
                                                   uint32_t AEleve, const TCardinalDynArray& APeriodes,
                                                   uint8_t AOptions) const;
    TypeMoyenneEtNotes MoyenneEleveService(uint32_t AService, uint32_t AClasse, uint32_t AEleve,
                                           const TCardinalDynArray& APeriodes, uint8_t AOptions) const;
    TypeMoyenneEtNotes MoyenneEleveModule(uint32_t AModule, uint32_t AEleve, const TCardinalDynArray& APeriodes,
                                          uint8_t AOptions) const;
    TypeMoyennesEleveDansClasse MoyennesEleveDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                        const TCardinalDynArray& APeriodes, uint8_t AOptions) const;
    // Run without the students' correction; the corrected average applies it once.
    TypeMoyennesDeLaClasse MoyennesDeLaClasse(uint32_t AClasse, uint32_t ACalendrier, uint32_t APeriode,
                                              bool APubliesSeulement) const;
    TypeMoyenneEtNotes MoyennesDesServicesDeLaRessource(uint32_t ARessource, uint32_t ACalendrier, uint32_t APeriode,
                                                        bool APubliesSeulement, bool ADepuisClasse) const;
    TypeNote BonusDeLEleve(uint32_t AService, uint32_t APeriode, uint32_t AEleve, bool AVerifier) const;
    TypeServiceSurBulletin ServiceAAfficherSurBulletin(uint32_t AService, uint32_t AClasse, uint32_t AEleve,
                                                       uint32_t ACalendrier, uint32_t APeriode, bool APubliesSeulement,
                                                       TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels) const;
    bool ServiceAAfficher(uint32_t AService, uint32_t AClasse, uint32_t AEleve, uint32_t ACalendrier,
                          uint32_t APeriode, bool APubliesSeulement,
                          TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels) const;

    // ---- ECTS credits
    int32_t PointsECTSDuService(uint32_t AService, uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                                bool APubliesSeulement) const;
    int32_t PointsECTSDuModule(uint32_t AModule, uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                               bool APubliesSeulement) const;
    int32_t PointsECTSMaximumDuModule(uint32_t AModule, uint32_t AClasse, uint32_t APeriode, uint32_t ACalendrier) const;
    bool ECTSAcquisParRattrapage(uint32_t AClasse, uint32_t AEleve, uint32_t APeriode, bool APubliesSeulement) const;
    TCardinalDynArray ModulesDeLEleve(uint32_t AClasse, uint32_t AEleve, uint32_t APeriode, bool AVerifier,
                                      bool APubliesSeulement,
                                      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels) const;
    // ADiffere: a module's maximum differs from its credits while the catch-up grants the maximum.
    int32_t PointsECTSDeLEleve(uint32_t AClasse, uint32_t AEleve, uint32_t APeriode, bool AVerifier,
                               bool APubliesSeulement, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels,
                               bool& ADiffere) const;

private:
    template <class Periode>
    TypeMoyenneEtNotes MoyenneParEleveEtPeriode(uint32_t AService, uint32_t AClasse, uint32_t AEleve,
                                                const TCardinalDynArray& APeriodes, uint8_t AOptions,
                                                TypeArrondiNote AArrondiEleve, const Periode& AMoyennePeriode) const;
    TypeNote CoefficientPeriodeDeLEleve(bool AClasseUtilisee, uint32_t AClasse, uint32_t AService, uint32_t AEleve,
                                        uint32_t APeriode) const;
    TCardinalDynArray PeriodesDeLaRessourceOuDemandees(uint32_t ARessource, uint32_t ACalendrier,
                                                       uint32_t APeriode) const;
    using TOptionBulletin = bool TypeOptionsAffichageServicesPourBulletin::*;
    bool OptionBulletin(uint32_t AService, TOptionBulletin AOption,
                        TParametresNotation::TypeAffichageNotation AAffichage) const;
    TCardinalDynArray RessourcesDuServiceDeGenres(uint32_t AService, TypeGenresRessource AGenres) const;
    bool EleveDansRessourcesALaDate(uint32_t AEleve, const TCardinalDynArray& ARessources, TDateTime ADate) const;

    TRequetesCalculMoyenne* FRequetesCalculMoyenne;
    TXiRessource* FXiRessource;
    TXiRelationCoordinateurPromotion* FXiRelationCoordinateurPromotion;
    TXiRelationDevoirRessourcePeriodeNotation* FXiRelationDevoirRessourcePeriodeNotation;
    TXiRelationEleveServiceNotation* FXiRelationEleveServiceNotation;
    TXiRelationServiceNotationModuleNotation* FXiRelationServiceNotationModuleNotation;
    TXiRelationServiceNotationGenreNotation* FXiRelationServiceNotationGenreNotation;
    TXiRelationRessourceServiceNotation* FXiRelationRessourceServiceNotation;
    TXiRelationEleveRessourcePeriodeNotation* FXiRelationEleveRessourcePeriodeNotation;
    TXiRelationRessourcePeriodeNotation* FXiRelationRessourcePeriodeNotation;
    TXiRelationPeriodeNotationServiceNotation* FXiRelationPeriodeNotationServiceNotation;
    TXiRelationPeriodeNotationModuleNotation* FXiRelationPeriodeNotationModuleNotation;
    TXiMaquetteBulletin* FXiMaquetteBulletin;
    TXiModuleNotation* FXiModuleNotation;
    TXiRelationServicesNotation* FXiRelationServicesNotation;
    TXiServiceNotation* FXiServiceNotation;
    TXiCalendrierNotation* FXiCalendrierNotation;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiNoteDEleve* FXiNoteDEleve;
    TXiDevoir* FXiDevoir;
    TParametresNotation* FParametresNotation;
    TParametresTemps* FParametresTemps;
    TRequetesAbsenceEleve* FRequetesAbsenceEleve;
    TRequetesClasses* FRequetesClasses;
    TRequetesRessources* FRequetesRessources;
    TRequetesEleves* FRequetesEleves;
};

// The default scale is the base's grading setting, read at each call.
class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
    ZV_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)
public:
    explicit TRequetesCalculMoyenne(TParametresNotation* AParametresNotation);

    TypeNote BaremeParDefaut() const override;

    TParametresNotation* ParametresNotation() const noexcept { return FParametresNotation; }

private:
    TParametresNotation* FParametresNotation;
};

// The averages of a student or a class in a year of the history.
struct TypeMoyennesHistorique {
    TypeNote MoyenneGenerale = NoteIndefinie;
    TypeDictionnaireNotes Modules;
    TypeDictionnaireNotes Services;
};

// Averages and credits of earlier years, from the stored service averages. Classes and students
// are named by a kind of the history (current or kept only in history) and a number.
class TRequetesNotationHistorique : public TRequetesXi {
    ZV_CLASSE(TRequetesNotationHistorique, TRequetesXi)
public:
    TRequetesNotationHistorique(TRequetesCalculMoyenne* ARequetesCalculMoyenne,
                                TXiServiceNotationHistorique* AXiServiceNotationHistorique,
                                TXiRessourceHistorique* AXiRessourceHistorique, TXiRessource* AXiRessource,
                                TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                TXiRelationHistoriqueRessourceEleve* AXiRelationHistoriqueRessourceEleve,
                                TXiRelationHistoriqueServiceNotationModuleNotation* AXiRelationHistoriqueServiceNotationModuleNotation,
                                TXiRelationHistoriqueRessourcePeriodeNotation* AXiRelationHistoriqueRessourcePeriodeNotation,
                                TXiRelationHistoriquePeriodeNotationServiceNotation* AXiRelationHistoriquePeriodeNotationServiceNotation,
                                TXiRelationHistoriquePeriodeNotationModuleNotation* AXiRelationHistoriquePeriodeNotationModuleNotation,
                                TXiPeriodeNotationHistorique* AXiPeriodeNotationHistorique,
                                TXiMoyenneHistorique* AXiMoyenneHistorique,
                                TXiModuleNotationHistorique* AXiModuleNotationHistorique,
                                TXiEleveHistorique* AXiEleveHistorique, TXiEleve* AXiEleve,
                                TXiCalendrierNotationHistorique* AXiCalendrierNotationHistorique);

    TRequetesCalculMoyenne* RequetesCalculMoyenne() const noexcept { return FRequetesCalculMoyenne; }
    TXiServiceNotationHistorique* XiServiceNotationHistorique() const noexcept { return FXiServiceNotationHistorique; }
    TXiRessourceHistorique* XiRessourceHistorique() const noexcept { return FXiRessourceHistorique; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationHistoriqueRessourceEleve* XiRelationHistoriqueRessourceEleve() const noexcept { return FXiRelationHistoriqueRessourceEleve; }
    TXiRelationHistoriqueServiceNotationModuleNotation* XiRelationHistoriqueServiceNotationModuleNotation() const noexcept { return FXiRelationHistoriqueServiceNotationModuleNotation; }
    TXiRelationHistoriqueRessourcePeriodeNotation* XiRelationHistoriqueRessourcePeriodeNotation() const noexcept { return FXiRelationHistoriqueRessourcePeriodeNotation; }
    TXiRelationHistoriquePeriodeNotationServiceNotation* XiRelationHistoriquePeriodeNotationServiceNotation() const noexcept { return FXiRelationHistoriquePeriodeNotationServiceNotation; }
    TXiRelationHistoriquePeriodeNotationModuleNotation* XiRelationHistoriquePeriodeNotationModuleNotation() const noexcept { return FXiRelationHistoriquePeriodeNotationModuleNotation; }
    TXiPeriodeNotationHistorique* XiPeriodeNotationHistorique() const noexcept { return FXiPeriodeNotationHistorique; }
    TXiMoyenneHistorique* XiMoyenneHistorique() const noexcept { return FXiMoyenneHistorique; }
    TXiModuleNotationHistorique* XiModuleNotationHistorique() const noexcept { return FXiModuleNotationHistorique; }
    TXiEleveHistorique* XiEleveHistorique() const noexcept { return FXiEleveHistorique; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiCalendrierNotationHistorique* XiCalendrierNotationHistorique() const noexcept { return FXiCalendrierNotationHistorique; }

    // Ascending, without repeats.
    QList<int32_t> AnneesHistorique() const;
    // The average, and the services' averages in the dictionary.
    TypeMoyenneEtNotes MoyenneModuleHistorique(uint32_t AModule, uint32_t AEleve, TypeGenreTableHistorique AGenreEleve,
                                               const TCardinalDynArray& APeriodes) const;
    // Nothing unless the periods share one year and the class is a class of the history.
    TypeMoyennesHistorique MoyennesEleveHistorique(uint32_t AEleve, TypeGenreTableHistorique AGenreEleve,
                                                   uint32_t AClasse, TypeGenreTableHistorique AGenreClasse,
                                                   const TCardinalDynArray& APeriodes) const;
    TypeMoyennesHistorique MoyennesClasseHistorique(uint32_t AClasse, TypeGenreTableHistorique AGenreClasse,
                                                    const TCardinalDynArray& APeriodes) const;
    int32_t PointsECTSServiceHistorique(uint32_t AService, uint32_t AEleve, TypeGenreTableHistorique AGenreEleve,
                                        uint32_t AClasse, TypeGenreTableHistorique AGenreClasse, uint32_t APeriode) const;
    int32_t PointsECTSModuleHistorique(uint32_t AModule, uint32_t AEleve, TypeGenreTableHistorique AGenreEleve,
                                       uint32_t AClasse, TypeGenreTableHistorique AGenreClasse, uint32_t APeriode) const;
    int32_t PointsECTSMaximumModuleHistorique(uint32_t AModule, uint32_t AClasse,
                                              TypeGenreTableHistorique AGenreClasse) const;
    int32_t PointsECTSEleveHistorique(uint32_t AEleve, TypeGenreTableHistorique AGenreEleve, uint32_t AClasse,
                                      TypeGenreTableHistorique AGenreClasse, uint32_t APeriode) const;
    // 0 when its services have no period.
    uint32_t DernierePeriodeDuModuleHistorique(uint32_t AModule) const;

    bool EstClasseHistorique(uint32_t AClasse, TypeGenreTableHistorique AGenreClasse) const;
    // A missing history class grants per module.
    bool ECTSParModuleHistorique(uint32_t AClasse, TypeGenreTableHistorique AGenreClasse) const;

private:
    TRequetesCalculMoyenne* FRequetesCalculMoyenne;
    TXiServiceNotationHistorique* FXiServiceNotationHistorique;
    TXiRessourceHistorique* FXiRessourceHistorique;
    TXiRessource* FXiRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationHistoriqueRessourceEleve* FXiRelationHistoriqueRessourceEleve;
    TXiRelationHistoriqueServiceNotationModuleNotation* FXiRelationHistoriqueServiceNotationModuleNotation;
    TXiRelationHistoriqueRessourcePeriodeNotation* FXiRelationHistoriqueRessourcePeriodeNotation;
    TXiRelationHistoriquePeriodeNotationServiceNotation* FXiRelationHistoriquePeriodeNotationServiceNotation;
    TXiRelationHistoriquePeriodeNotationModuleNotation* FXiRelationHistoriquePeriodeNotationModuleNotation;
    TXiPeriodeNotationHistorique* FXiPeriodeNotationHistorique;
    TXiMoyenneHistorique* FXiMoyenneHistorique;
    TXiModuleNotationHistorique* FXiModuleNotationHistorique;
    TXiEleveHistorique* FXiEleveHistorique;
    TXiEleve* FXiEleve;
    TXiCalendrierNotationHistorique* FXiCalendrierNotationHistorique;
};

} // namespace zv
