#pragma once
// The queries on cancelled courses and on students' absences.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "foundation/time/intervaldatetime.h"
#include "model/resources/ressources.h"
#include "records/database/requetesxi.h"

#include <functional>

namespace zv {

class TParametresTemps;
class TRequetesEleves;
class TRequetesParametresTemps;
class TRequetesRessources;
class TRequetesSeance;
class TRequetesSites;
class TXiAbsenceEleve;
class TXiAnnulationCours;
class TXiPersonnel;
class TXiPonderation;
class TXiRelationAnnulationCoursRessource;
class TXiRelationLogisticienSalle;
class TXiRelationRessourceEleve;
class TXiRessource;
class TXiSite;
struct TypeAnnulationCours;
struct TypeRelationAnnulationCoursRessource;

// What weighs a cancelled course for a resource: the weighting before the threshold and its
// weeks, the weighting after it and its weeks.
struct TypeInfosPonderation {
    int32_t PonderationAvant = 0;
    int32_t SemainesAvant = 0;
    int32_t PonderationApres = 0;
    int32_t SemainesApres = 0;
};

class TRequetesAnnulationCours : public TRequetesXi {
    ZV_CLASSE(TRequetesAnnulationCours, TRequetesXi)
public:
    TRequetesAnnulationCours(TXiAnnulationCours* AXiAnnulationCours, TRequetesParametresTemps* ARequetesParametresTemps,
                             TParametresTemps* AParametresTemps, TRequetesSites* ARequetesSites,
                             TRequetesEleves* ARequetesEleves, TRequetesRessources* ARequetesRessources,
                             TXiPonderation* AXiPonderation, TXiSite* AXiSite, TXiRessource* AXiRessource,
                             TXiRelationLogisticienSalle* AXiRelationLogisticienSalle,
                             TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                             TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                             TXiPersonnel* AXiPersonnel);

    TXiAnnulationCours* XiAnnulationCours() const noexcept { return FXiAnnulationCours; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesSites* RequetesSites() const noexcept { return FRequetesSites; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiPonderation* XiPonderation() const noexcept { return FXiPonderation; }
    TXiSite* XiSite() const noexcept { return FXiSite; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationLogisticienSalle* XiRelationLogisticienSalle() const noexcept { return FXiRelationLogisticienSalle; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationAnnulationCoursRessource* XiRelationAnnulationCoursRessource() const noexcept { return FXiRelationAnnulationCoursRessource; }
    TXiPersonnel* XiPersonnel() const noexcept { return FXiPersonnel; }

    // By resource, then order, one pair per existing relation of the cancellation whose weeks meet
    // ADomaine and whose resource's kind is in AGenres (a missing resource counts as a room): the
    // resource and the weeks of the relation within ADomaine.
    TypeListeCardinalDomaine RessourcesEtDomainesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                               const TypeGenresRessource& AGenres) const;
    // The resources of those pairs, in the same order, repeats kept.
    TCardinalDynArray RessourcesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                              const TypeGenresRessource& AGenres) const;

    // A cancellation whose place is the number of places of the week had no time in the grid. Its
    // day is the grid day of its place. Pair results keep one pair per number, the first found,
    // by ascending number, unless said otherwise.

    // ---- Students, resources and subjects
    // The weeks of the cancellation that concern the student through the resource: none unless
    // exactly one relation links them; in the grid, the weeks whose cancelled day finds him in
    // the resource.
    TypeDomaine DomaineEleveDansAnnulation(uint32_t AEleve, uint32_t ARessource, uint32_t AAnnulation) const;
    bool EleveConcerneParAnnulation(uint32_t AEleve, uint32_t ARessource, uint32_t AAnnulation) const;
    // Through his classes, TD and option groups and the groups holding them.
    TCardinalDynArray AnnulationsDeEleve(uint32_t AEleve) const;
    TypeListeCardinalDomaine AnnulationsDeEleveEntreDates(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                          TDateTime APremiereDate, TDateTime ADerniereDate) const;
    TypeListeCardinalDomaine AnnulationsDeEleveParRessources(uint32_t AEleve, const TCardinalDynArray& ARessources,
                                                             const TypeDomaine& ADomaine) const;
    // The weeks of a cancellation reached through several resources together.
    TypeListeCardinalDomaine AnnulationsDeEleveParRessourcesCumulees(uint32_t AEleve,
                                                                     const TCardinalDynArray& ARessources,
                                                                     const TypeDomaine& ADomaine) const;
    TypeListeCardinalDomaine AnnulationsDeMatiere(uint32_t AMatiere, const TypeDomaine& ADomaine) const;
    // The days at the edges only decide whether a cancellation belongs, not its weeks.
    TypeListeCardinalDomaine AnnulationsDeMatiereEntreDates(uint32_t AMatiere, const TypeDomaine& ADomaine,
                                                            TDateTime APremiereDate, TDateTime ADerniereDate) const;
    // The weeks of all the resource's relations with each cancellation together.
    TypeListeCardinalDomaine AnnulationsDeRessourceEntreDates(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                              TDateTime APremiereDate, TDateTime ADerniereDate) const;
    TypeListeCardinalDomaine AnnulationsDesRessources(const TCardinalDynArray& ARessources,
                                                      const TypeDomaine& ADomaine) const;
    TypeListeCardinalDomaine AnnulationsDesRessourcesCumulees(const TCardinalDynArray& ARessources,
                                                              const TypeDomaine& ADomaine) const;
    // Whether the cancelled weeks meet ADomaine, the first week counting only from day APremierJour
    // and the last up to day ADernierJour (days from 0, Monday).
    bool AnnulationDansPeriode(uint32_t AAnnulation, const TypeDomaine& ADomaine, int32_t APremiereSemaine,
                               int32_t ADerniereSemaine, int32_t APremierJour, int32_t ADernierJour) const;

    // ---- One cancellation
    // The pairs of RessourcesEtDomainesDuCoursAnnule without the weeks a group of the cancellation
    // covers of its classes, TD and option groups: such a part goes when the group has exactly its
    // weeks, else is appended with the others (possibly none).
    TypeListeCardinalDomaine RessourcesEtDomainesDuCoursAnnuleSansComposantes(uint32_t AAnnulation,
                                                                             const TypeDomaine& ADomaine,
                                                                             const TypeGenresRessource& AGenres) const;
    TCardinalDynArray RessourcesDuCoursAnnuleSansComposantes(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                             const TypeGenresRessource& AGenres) const;
    // The cancellation's own site over all its cancelled weeks, else the sites of its rooms.
    TypeListeCardinalDomaine SitesEtDomainesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine) const;
    TCardinalDynArray SitesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine) const;
    TCardinalDynArray ElevesDuCoursAnnule(uint32_t AAnnulation, const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineEleveDansRessourceDuCoursAnnule(uint32_t AEleve, uint32_t ARessource,
                                                       uint32_t AAnnulation) const;
    TypeDomaine DomaineEleveDansCoursAnnule(uint32_t AEleve, uint32_t AAnnulation) const;
    TypeDomaine DomaineDeLaRessourceDansAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                   uint32_t ARessource) const;
    // One interval per cancelled date of the resource, in the order found; none outside the grid.
    TIntervalDatetimeDynArray DatesDuCoursAnnule(uint32_t AAnnulation, uint32_t ARessource) const;
    bool AnnulationRencontreIntervalles(uint32_t AAnnulation, uint32_t ARessource,
                                        const TIntervalDatetimeDynArray& AIntervalles) const;
    TypeInfosPonderation InfosPonderationDuCoursAnnule(uint32_t AAnnulation, uint32_t ARessource,
                                                       const TypeDomaine& ADomaine) const;
    // AValeur weighted by the weighting before the threshold over the resource's cancelled weeks.
    int32_t DureePondereeDuCoursAnnule(uint32_t AAnnulation, uint32_t ARessource, int32_t AValeur,
                                       const TypeDomaine& ADomaine) const;
    int32_t PlaceHorsGrille() const;
    bool EstDansLaGrille(int32_t APlace) const { return APlace != PlaceHorsGrille(); }

private:
    // The weeks and days (from 0, Monday) of two dates of a period.
    struct TypeBornesEnSemaines {
        int Semaine1 = 0, Jour1 = 0, Semaine2 = 0, Jour2 = 0;
    };
    TypeBornesEnSemaines BornesEnSemaines(TDateTime APremiereDate, TDateTime ADerniereDate) const;
    // The date of the cancellation's day in the week.
    TDateTime DateDansLaSemaine(const TypeAnnulationCours& AAnnulation, int32_t ASemaine) const;
    // The relations of the resources, each pair kept by AAjouter (cancellation, relation), first
    // pair of a number winning or, with ACumuler, the weeks of a number united.
    TypeListeCardinalDomaine AnnulationsParRelations(
        const TCardinalDynArray& ARessources, bool ACumuler,
        const std::function<TypeDomaine(uint32_t ARessource, const TypeRelationAnnulationCoursRessource&)>& ASemaines)
        const;

    TXiAnnulationCours* FXiAnnulationCours;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TParametresTemps* FParametresTemps;
    TRequetesSites* FRequetesSites;
    TRequetesEleves* FRequetesEleves;
    TRequetesRessources* FRequetesRessources;
    TXiPonderation* FXiPonderation;
    TXiSite* FXiSite;
    TXiRessource* FXiRessource;
    TXiRelationLogisticienSalle* FXiRelationLogisticienSalle;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationAnnulationCoursRessource* FXiRelationAnnulationCoursRessource;
    TXiPersonnel* FXiPersonnel;
};

// Missed minutes of unsettled and settled absences, all courses and those with compulsory roll call.
struct TypeBilanMinutesAbsence {
    int32_t NonReglees = 0;
    int32_t NonRegleesAppelOblig = 0;
    int32_t Reglees = 0;
    int32_t RegleesAppelOblig = 0;
};

class TRequetesAbsenceEleve : public TRequetesXi {
    ZV_CLASSE(TRequetesAbsenceEleve, TRequetesXi)
public:
    TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps,
                          TRequetesSeance* ARequetesSeance);

    TXiAbsenceEleve* XiAbsenceEleve() const noexcept { return FXiAbsenceEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesSeance* RequetesSeance() const noexcept { return FRequetesSeance; }

    // Absences are found by the spans they meet; results ascending without repeats.

    // Some absence of any student in the weeks of ADomaine (its holes left out).
    bool ExisteAbsenceSurDomaine(const TypeDomaine& ADomaine) const;
    // Every absence from APremierePlace of the first week of ADomaine to ADernierePlace of its
    // last, holes included.
    TCardinalDynArray AbsencesSurDomaine(const TypeDomaine& ADomaine, int32_t APremierePlace,
                                         int32_t ADernierePlace) const;
    // The student's absences in the weeks of ADomaine, its holes left out.
    TCardinalDynArray AbsencesDeEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    // The student's absences in the window, holes included, settled and unsettled ones as asked.
    TCardinalDynArray AbsencesDeEleveSurDomaineEtPlaces(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                        int32_t APremierePlace, int32_t ADernierePlace,
                                                        bool AAvecReglees, bool AAvecNonReglees) const;
    // From the first place of the first date's day to the last place of the last date's day, a
    // day taken by its rank among the working days; empty when a date lies outside the year.
    TCardinalDynArray AbsencesDeEleveEntreDates(uint32_t AEleve, bool AAvecReglees, TDateTime APremiereDate,
                                                TDateTime ADerniereDate, bool AAvecNonReglees) const;
    TCardinalDynArray ElevesDesAbsences(const TCardinalDynArray& AAbsences) const;
    // Missed minutes over the student's absences in ADomaine (of those with compulsory roll call
    // when asked): all, settled, unsettled.
    int32_t MinutesAbsenceEleve(uint32_t AEleve, bool AAppelObligSeulement, const TypeDomaine& ADomaine) const;
    int32_t MinutesAbsenceRegleeEleve(uint32_t AEleve, bool AAppelObligSeulement, const TypeDomaine& ADomaine) const;
    int32_t MinutesAbsenceNonRegleeEleve(uint32_t AEleve, bool AAppelObligSeulement,
                                         const TypeDomaine& ADomaine) const;
    // The subjects whose missed minutes × 100 reach their course minutes × the threshold.
    TCardinalDynArray MatieresAuDelaDuSeuil(uint32_t AEleve, int32_t ASeuilPourcent, bool AAppelObligSeulement,
                                           const TypeDomaine& ADomaine) const;
    // Over the absences between the two dates, over the whole year.
    TypeBilanMinutesAbsence BilanMinutesAbsenceEntreDates(uint32_t AEleve, TDateTime APremiereDate,
                                                          TDateTime ADerniereDate) const;

private:
    // The absences of one student (every student for 0) in each run of consecutive weeks of ADomaine.
    TCardinalDynArray AbsencesParSequences(uint32_t AEleve, const TypeDomaine& ADomaine, bool AArretALaPremiere) const;
    int32_t SommeMinutes(uint32_t AEleve, bool AAppelObligSeulement, const TypeDomaine& ADomaine, bool AReglees,
                         bool ANonReglees) const;

    TXiAbsenceEleve* FXiAbsenceEleve;
    TParametresTemps* FParametresTemps;
    TRequetesSeance* FRequetesSeance;
};

} // namespace zv
