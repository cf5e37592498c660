#pragma once
// The queries on curricula, the courses made for them and subjects.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "model/curricula/cursus.h"
#include "records/database/requetesxi.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace zv {

class TRequetesAnnulationCours;
class TRequetesCalendrier;
class TRequetesCours;
class TRequetesCursus;
class TRequetesEleves;
class TRequetesMatieres;
class TXiAnnulationCours;
class TXiApportCursus;
class TXiCours;
class TXiCursus;
class TXiDemandeReservationHistoriqueCours;
class TXiLibelleMatiereCursus;
class TXiMatiere;
class TXiMatiereCursus;
class TXiModule;
class TXiPeriode;
class TXiPersonnalisationCursus;
class TXiRelationCours;
class TXiRelationCoursCursus;
class TXiRelationCursusModule;
class TXiRelationRessourceMatiere;
class TXiRessource;
class TXiRessourceCursus;

class TRequetesCursus : public TRequetesXi {
    ZV_CLASSE(TRequetesCursus, TRequetesXi)
public:
    TRequetesCursus(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                    TXiRessourceCursus* AXiRessourceCursus, TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                    TXiApportCursus* AXiApportCursus, TXiMatiereCursus* AXiMatiereCursus,
                    TXiRelationCursusModule* AXiRelationCursusModule, TXiModule* AXiModule);

    TXiCursus* XiCursus() const noexcept { return FXiCursus; }
    TXiLibelleMatiereCursus* XiLibelleMatiereCursus() const noexcept { return FXiLibelleMatiereCursus; }
    TXiRessourceCursus* XiRessourceCursus() const noexcept { return FXiRessourceCursus; }
    TXiPersonnalisationCursus* XiPersonnalisationCursus() const noexcept { return FXiPersonnalisationCursus; }
    TXiApportCursus* XiApportCursus() const noexcept { return FXiApportCursus; }
    TXiMatiereCursus* XiMatiereCursus() const noexcept { return FXiMatiereCursus; }
    TXiRelationCursusModule* XiRelationCursusModule() const noexcept { return FXiRelationCursusModule; }
    TXiModule* XiModule() const noexcept { return FXiModule; }

    // An element is a curriculum or a module (AModule); entries are subject entries; volumes are
    // minutes. Sets ascend, lists keep the order found.

    // ---- Volumes
    int32_t QuotiteDeMatiereCursus(uint32_t AMatiereCursus) const;
    int32_t QuotiteDuModule(uint32_t AModule) const;
    // Its modules' and its own entries'.
    int32_t QuotiteDuCursus(uint32_t ACursus) const;

    // ---- Contributions a resource keeps
    TCardinalDynArray ApportsPersonnalisesDeRessource(uint32_t ARessource) const;
    TCardinalDynArray ApportsPersonnalisesDeRessourcePeriode(uint32_t ARessource, uint32_t APeriode) const;
    TCardinalDynArray MatieresPersonnaliseesDeRessource(uint32_t ARessource) const;
    uint32_t MatiereDeApport(uint32_t AApport) const;
    // For the curriculum's own entry of the subject or its entry in one of the curriculum's modules.
    bool ApportPersonnaliseExiste(uint32_t ARessourceCursus, uint32_t AMatiere, uint32_t ATypologie) const;
    bool RessourceAApportPersonnalise(uint32_t ARessource, uint32_t AMatiere, uint32_t ATypologie) const;
    bool UneRessourceAApportPersonnalise(const TCardinalDynArray& ARessources, uint32_t ATypologie,
                                         uint32_t AMatiere) const;
    int32_t QuotiteApportsPersonnalisesDeRessource(uint32_t ARessource, uint32_t AMatiere, uint32_t ATypologie) const;
    // Kept contributions of the resource's curricula of the period, of that typology, for the
    // subject's own curriculum entry (AModule 0) or its entry of the module.
    int32_t QuotiteMatierePourRessource(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode, uint32_t ATypologie,
                                        uint32_t AMatiere, uint32_t AModule) const;
    // Planned: once for the curriculum's own entry of the subject and once per module with one.
    int32_t QuotiteMatierePourRessourceCursus(uint32_t ARessourceCursus, uint32_t AMatiere, uint32_t ATypologie) const;

    // ---- Curricula, modules and their subjects
    TCardinalDynArray CursusDuModule(uint32_t AModule) const;
    TCardinalDynArray EntreesDeRessourceCursus(uint32_t ARessourceCursus) const;
    TCardinalDynArray MatieresDeElement(uint32_t AElement, bool AModule, bool AAvecModules) const;
    // Entries of the nature; an optional one also with its choice label exactly ALibelle.
    TCardinalDynArray MatieresDeElementParNature(uint32_t AElement, bool AModule, bool ASansModules,
                                                 const QString& ALibelle, TypeNatureApport ANature) const;
    TCardinalDynArray ModulesDuCursusAvecMatiere(uint32_t ACursus, uint32_t AMatiere) const;
    bool RessourcesOntCursus(const TCardinalDynArray& ARessources, uint32_t ACursus) const;
    // False for an empty array.
    bool MatiereDansTousLesElements(uint32_t AMatiere, const TCardinalDynArray& AElements, bool AModule,
                                    bool AAvecModules) const;
    bool MatiereDansTousLesElementsParNature(uint32_t AMatiere, const TCardinalDynArray& AElements, bool AModule,
                                             bool ASansModules, const QString& ALibelle,
                                             TypeNatureApport ANature) const;
    // The first element's subjects every element has.
    TCardinalDynArray MatieresCommunes(const TCardinalDynArray& AElements, bool AModule) const;
    TCardinalDynArray ModulesCommuns(const TCardinalDynArray& ACursus) const;
    bool MatiereDansCursus(uint32_t ACursus, uint32_t AMatiere, bool APropresSeulement) const;
    bool UneMatiereDansLeCursus(uint32_t ACursus, const TCardinalDynArray& AMatieres, bool APropresSeulement) const;
    bool UneMatiereDansLeModule(uint32_t AModule, const TCardinalDynArray& AMatieres) const;
    bool ModuleDansTousLesCursus(uint32_t AModule, const TCardinalDynArray& ACursus) const;
    bool MatiereCursusDansElement(uint32_t ACursus, uint32_t AMatiereCursus) const;

    // ---- Choice labels (the labels of ALibelle are those whose text it is)
    bool LibelleAuChoixDansTousLesElements(const QString& ALibelle, const TCardinalDynArray& AElements,
                                           bool ASansModules, TypeGenreApport AGenre) const;
    // Compared without case in the user's locale; 0 for none.
    uint32_t LibelleDeChoixDansElement(uint32_t AElement, TypeGenreApport AGenre, const QString& ALibelle) const;
    bool LibelleAuChoixPresent(const QString& ALibelle, const TCardinalDynArray& ACursus, uint32_t ALibelleExclu) const;
    bool LibelleAuChoixDansModule(const QString& ALibelle, uint32_t AModule, uint32_t ALibelleExclu) const;
    uint32_t ElementDuLibelleDeChoix(uint32_t ALibelle) const;
    // ApportModule for a label no entry uses.
    TypeGenreApport GenreDuLibelleDeChoix(uint32_t ALibelle) const;

private:
    TCardinalDynArray EntreesDeElement(uint32_t AElement, bool AModule, bool AAvecModules) const;
    TCardinalDynArray MatieresDesEntrees(const TCardinalDynArray& AEntrees) const;
    // The entries of the curriculum for the subject: its own (module 0) first, then one per module.
    QList<std::pair<uint32_t, uint32_t>> EntreesDeMatiereDansCursus(uint32_t ACursus, uint32_t AMatiere) const;
    bool EntreeAvecLibelle(const TCardinalDynArray& AEntrees, const TCardinalDynArray& ALibelles,
                           uint32_t ALibelleExclu) const;

    TXiCursus* FXiCursus;
    TXiLibelleMatiereCursus* FXiLibelleMatiereCursus;
    TXiRessourceCursus* FXiRessourceCursus;
    TXiPersonnalisationCursus* FXiPersonnalisationCursus;
    TXiApportCursus* FXiApportCursus;
    TXiMatiereCursus* FXiMatiereCursus;
    TXiRelationCursusModule* FXiRelationCursusModule;
    TXiModule* FXiModule;
};

class TRequetesCoursCursus : public TRequetesXi {
    ZV_CLASSE(TRequetesCoursCursus, TRequetesXi)
public:
    TRequetesCoursCursus(TXiCours* AXiCours, TRequetesCalendrier* ARequetesCalendrier, TRequetesCursus* ARequetesCursus,
                         TRequetesCours* ARequetesCours, TRequetesMatieres* ARequetesMatieres,
                         TXiMatiereCursus* AXiMatiereCursus, TXiRelationCursusModule* AXiRelationCursusModule,
                         TXiRessourceCursus* AXiRessourceCursus, TXiRelationCoursCursus* AXiRelationCoursCursus,
                         TXiRelationCours* AXiRelationCours, TXiPeriode* AXiPeriode, TXiRessource* AXiRessource);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TRequetesCalendrier* RequetesCalendrier() const noexcept { return FRequetesCalendrier; }
    TRequetesCursus* RequetesCursus() const noexcept { return FRequetesCursus; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesMatieres* RequetesMatieres() const noexcept { return FRequetesMatieres; }
    TXiMatiereCursus* XiMatiereCursus() const noexcept { return FXiMatiereCursus; }
    TXiRelationCursusModule* XiRelationCursusModule() const noexcept { return FXiRelationCursusModule; }
    TXiRessourceCursus* XiRessourceCursus() const noexcept { return FXiRessourceCursus; }
    TXiRelationCoursCursus* XiRelationCoursCursus() const noexcept { return FXiRelationCoursCursus; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiPeriode* XiPeriode() const noexcept { return FXiPeriode; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // Minutes of the resource's courses (parents aside) of the subject (or its personalised
    // subject for the resource) and typology within the period (the year for 0; 0 for a missing
    // one); AHorsPeriode tells when one has weeks outside it. A course counts whatever curriculum
    // it was made from.
    int32_t DureeCoursCreesPourMatiere(uint32_t ARessource, uint32_t ACursus, bool& AHorsPeriode, uint32_t ATypologie,
                                       uint32_t APeriode, uint32_t AMatiere, uint32_t AModule) const;
    // Once per planned entry of the subject, as QuotiteMatierePourRessourceCursus.
    int32_t DureeCoursCreesPourRessourceCursus(uint32_t ARessourceCursus, uint32_t AMatiere, bool& AHorsPeriode,
                                               uint32_t ATypologie) const;
    // Planned minus created minutes over the resource's curricula of the year or meeting ADomaine.
    int32_t ResteAPlanifier(uint32_t ARessource, const TypeDomaine& ADomaine, uint32_t ATypologie,
                            uint32_t AMatiere) const;
    // For the course's single class, TD or option group with a curriculum; 0 otherwise.
    int32_t ResteAPlanifierPourLeCours(uint32_t AMatiere, uint32_t ACours, uint32_t ATypologie,
                                       const TypeDomaine& ADomaine) const;

private:
    TXiCours* FXiCours;
    TRequetesCalendrier* FRequetesCalendrier;
    TRequetesCursus* FRequetesCursus;
    TRequetesCours* FRequetesCours;
    TRequetesMatieres* FRequetesMatieres;
    TXiMatiereCursus* FXiMatiereCursus;
    TXiRelationCursusModule* FXiRelationCursusModule;
    TXiRessourceCursus* FXiRessourceCursus;
    TXiRelationCoursCursus* FXiRelationCoursCursus;
    TXiRelationCours* FXiRelationCours;
    TXiPeriode* FXiPeriode;
    TXiRessource* FXiRessource;
};

class TRequetesMatieres : public TRequetesXi {
    ZV_CLASSE(TRequetesMatieres, TRequetesXi)
public:
    TRequetesMatieres(TXiMatiere* AXiMatiere, TRequetesAnnulationCours* ARequetesAnnulationCours,
                      TRequetesCours* ARequetesCours, TRequetesEleves* ARequetesEleves,
                      TXiMatiereCursus* AXiMatiereCursus,
                      TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                      TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours, TXiRessource* AXiRessource,
                      TXiRelationRessourceMatiere* AXiRelationRessourceMatiere);

    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TRequetesAnnulationCours* RequetesAnnulationCours() const noexcept { return FRequetesAnnulationCours; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TXiMatiereCursus* XiMatiereCursus() const noexcept { return FXiMatiereCursus; }
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours() const noexcept { return FXiDemandeReservationHistoriqueCours; }
    TXiAnnulationCours* XiAnnulationCours() const noexcept { return FXiAnnulationCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere() const noexcept { return FXiRelationRessourceMatiere; }

    // For a class, TD or option group with a personalised subject in place of AMatiere, that
    // subject; otherwise AMatiere with AParDefaut, else 0.
    uint32_t MatiereAssocieeALaRessource(uint32_t ARessource, uint32_t AMatiere, bool AParDefaut) const;
    // The subject to show for a resource (AEleve false: AEleveOuRessource) or for a student among
    // ARessources; a student whose resources give different subjects gets his main resource's.
    uint32_t MatierePourRessources(bool AEleve, uint32_t AEleveOuRessource, const TCardinalDynArray& ARessources,
                                   uint32_t AMatiere) const;
    // Over the classes, TD and option groups of the course (of the cancellation) in ADomaine; 0
    // when it is missing.
    uint32_t MatiereDuCoursPour(bool AEleve, uint32_t AEleveOuRessource, const TypeDomaine& ADomaine,
                                uint32_t ACours) const;
    uint32_t MatiereDuCoursAnnulePour(bool AEleve, uint32_t AEleveOuRessource, const TypeDomaine& ADomaine,
                                      uint32_t AAnnulation) const;

private:
    TXiMatiere* FXiMatiere;
    TRequetesAnnulationCours* FRequetesAnnulationCours;
    TRequetesCours* FRequetesCours;
    TRequetesEleves* FRequetesEleves;
    TXiMatiereCursus* FXiMatiereCursus;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiAnnulationCours* FXiAnnulationCours;
    TXiCours* FXiCours;
    TXiRessource* FXiRessource;
    TXiRelationRessourceMatiere* FXiRelationRessourceMatiere;
};

} // namespace zv
