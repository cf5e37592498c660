#pragma once
// The queries on students, their courses, staff, guardians and photos.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/jours.h"
#include "model/messages/typesmessages.h"
#include "model/resources/ressources.h"
#include "records/database/requetesxi.h"

#include <QtCore/QString>

#include <functional>
#include <map>

namespace zv {

class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesEleves;
class TRequetesRessources;
class TXiAuthentifiant;
class TXiCopieUtilisateur;
class TXiCours;
class TXiEleve;
class TXiFichierExterne;
class TXiPartition;
class TXiPersonnel;
class TXiRelationCours;
class TXiRelationRessourceEleve;
class TXiRelationRessourcePartition;
class TXiRessource;
struct TypeCours;
struct TypeRelationRessourceEleve;

class TRequetesEleves : public TRequetesXi {
    ZV_CLASSE(TRequetesEleves, TRequetesXi)
public:
    TRequetesEleves(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps, TRequetesClasses* ARequetesClasses,
                    TRequetesRessources* ARequetesRessources,
                    TXiRelationRessourcePartition* AXiRelationRessourcePartition, TXiPartition* AXiPartition,
                    TXiAuthentifiant* AXiAuthentifiant, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                    TXiRessource* AXiRessource);

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiPartition* XiPartition() const noexcept { return FXiPartition; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // A membership holds at a date when it has not started after it nor ended before it (dates 0
    // are open); dates are taken as whole days unless said otherwise. A group stands for its
    // components. A date of 0 asks for any date. Results are ascending without repeats, lists
    // in the students' order.

    // ---- Resources of a student
    TCardinalDynArray ClassesDeLEleve(uint32_t AEleve, TDateTime ADate) const;
    TCardinalDynArray TDDeLEleve(uint32_t AEleve, TDateTime ADate) const;
    TCardinalDynArray OptionsDeLEleve(uint32_t AEleve, TDateTime ADate) const;
    // The groups holding the student's classes, TD and option groups.
    TCardinalDynArray GroupesDeLEleve(uint32_t AEleve, TDateTime ADate) const;
    // The student's classes, TD and option groups of the kinds asked, and the groups holding them
    // when groups are asked.
    TCardinalDynArray RessourcesDeLEleve(uint32_t AEleve, const TypeGenresRessource& AGenres, TDateTime ADate) const;
    // The smallest class, else TD group, else option group; 0 when none.
    uint32_t RessourcePrincipaleDeLEleve(uint32_t AEleve) const;
    // The memberships holding at ADate, time of day included; at 0, those open at both ends but
    // for an exit date.
    TCardinalDynArray RessourcesDeLEleveALaDate(uint32_t AEleve, TDateTime ADate) const;
    TCardinalDynArray RessourcesDeLEleveDansDomaine(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    TCardinalDynArray RessourcesDeLEleveEntreDates(uint32_t AEleve, const TypeGenresRessource& AGenres,
                                                   TDateTime APremiereDate, TDateTime ADerniereDate) const;
    // The weeks of a membership's dates: all weeks for two open dates, else from the entry's week
    // (the first) to the exit's (the last).
    TypeDomaine DomaineDePresence(TDateTime ADateEntree, TDateTime ADateSortie) const;
    // The weeks of all the student's memberships in the resource.
    TypeDomaine DomaineDeLEleveDansRessource(uint32_t AEleve, uint32_t ARessource) const;
    // The same within ADomaine, without the week of the entry when the course at APlace comes
    // before the entry day, nor the week of the exit when it comes after the exit day. Raises
    // EExceptionArticleInexistant for a missing membership the index gives.
    TypeDomaine DomaineDeLEleveDansRessourcePourPlace(uint32_t AEleve, uint32_t ARessource, int32_t APlace,
                                                      const TypeDomaine& ADomaine) const;

    // ---- Membership tests
    bool EleveDansRessourceALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
    bool EleveDansToutesLesRessourcesALaDate(uint32_t AEleve, const TCardinalDynArray& ARessources,
                                             TDateTime ADate) const;
    // True for an empty array.
    bool TousLesElevesDansRessourceALaDate(const TCardinalDynArray& AEleves, uint32_t ARessource, TDateTime ADate) const;
    // False for an empty array.
    bool UnEleveDansRessourceALaDate(const TCardinalDynArray& AEleves, uint32_t ARessource, TDateTime ADate) const;
    // The student is in another part of the part's partition.
    bool EleveDansUnePartieSoeur(uint32_t AEleve, uint32_t APartie, TDateTime ADate) const;
    // A membership in the resource itself (no group expanded) has weeks in ADomaine.
    bool EleveDansRessourceDansDomaine(uint32_t AEleve, uint32_t ARessource, const TypeDomaine& ADomaine) const;
    bool EleveDansRessourcesDansDomaine(uint32_t AEleve, const TCardinalDynArray& ARessources,
                                        const TypeDomaine& ADomaine) const;
    // A membership meets the dates from the first grid day of the first week to the last grid day
    // of the last week it shares with ADomaine.
    bool EleveDansRessourceSurPeriode(uint32_t AEleve, uint32_t ARessource, const TypeDomaine& ADomaine,
                                      int32_t APremierJourGrille, int32_t ADernierJourGrille) const;

    // ---- Students of a resource
    TCardinalDynArray ElevesDeLaRessource(uint32_t ARessource, TDateTime ADate) const;
    // The students in it at the first date, or entering between the two (0: open).
    TCardinalDynArray ElevesDeLaRessourceEntreDates(uint32_t ARessource, TDateTime APremiereDate,
                                                    TDateTime ADerniereDate) const;
    TCardinalDynArray ElevesDeLaRessourceDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                     bool AAvecEmailSeulement) const;
    bool PartitionSansEleves(uint32_t APartition) const;
    // Lists by ascending student.
    TCardinalDynArray ElevesInscritsALaDate(TDateTime ADate) const;
    TCardinalDynArray ElevesNonInscritsALaDate(TDateTime ADate) const;
    TCardinalDynArray ElevesAvecGroupe(TDateTime ADate) const;
    TCardinalDynArray ElevesSansGroupe(TDateTime ADate) const;

    // ---- Students in common (two memberships of a student overlapping in time)
    TCardinalDynArray ElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2) const;
    TCardinalDynArray ElevesEnCommunDansDomaine(uint32_t ARessource1, uint32_t ARessource2,
                                                const TypeDomaine& ADomaine) const;
    bool ElevesEnCommunHorsEleve(uint32_t ARessource1, uint32_t ARessource2, uint32_t AEleveExclu) const;
    // A student of resource 1 on day 1 of week 1 is in resource 2 on day 2 of week 2; false when
    // either is an option group.
    bool ElevesEnCommunAuxJours(uint32_t ARessource1, TypeJourZV AJour1, int32_t ASemaine1, uint32_t ARessource2,
                                TypeJourZV AJour2, int32_t ASemaine2) const;
    TCardinalDynArray AutresRessourcesDesElevesDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const;
    // The periods in which the student (every student but the one left out) is in both resources.
    TIntervalDatetimeDynArray GetIntervallesDatePresenceEnCommunDeLEtudiant(uint32_t ARessource1, uint32_t ARessource2,
                                                                             uint32_t AEleve) const;
    TIntervalDatetimeDynArray GetIntervallesDatePresenceEnCommunDesEtudiants(uint32_t ARessource1,
                                                                              uint32_t ARessource2,
                                                                              uint32_t AEleveExclu) const;
    // The periods the student is in the components of the resource, within the year, merged.
    TIntervalDatetimeDynArray IntervallesDePresenceDansComposantes(uint32_t AEleve, uint32_t ARessource) const;

    // ---- Student records
    bool EleveAUnEmail(uint32_t AEleve) const;
    bool EleveAvecReceptionSMS(uint32_t AEleve) const;
    bool EleveDestinataireEnvoiInfo(uint32_t AEleve) const;
    uint32_t EleveDIdentifiant(const QString& AIdentifiant) const;
    uint32_t AuthentifiantDeLEleve(uint32_t AEleve) const;
    uint32_t AuthentifiantCASDeLEleve(uint32_t AEleve) const;
    uint32_t EleveDeLogin(const QString& ALogin) const;
    uint32_t EleveDeLoginCAS(const QString& ALogin) const;
    // For the export of students to another product only.
    QString MotDePasseDeLEleve(uint32_t AEleve) const;

private:
    // The resource itself, or the components of a group.
    TCardinalDynArray RessourceOuComposantes(uint32_t ARessource) const;
    // The classes, TD and option groups of the student's memberships, each once, in the student's
    // order; at a date, those he is in then.
    TCardinalDynArray PartiesDeLEleve(uint32_t AEleve, const TypeGenresRessource& AGenres, TDateTime ADate) const;
    TypeDomaine DomaineDeRelation(const TypeRelationRessourceEleve& ARelation) const;
    void AjouterIntervalleCommun(const TypeRelationRessourceEleve& A1, const TypeRelationRessourceEleve& A2,
                                 TIntervalDatetimeDynArray& AIntervalles) const;

    TXiEleve* FXiEleve;
    TParametresTemps* FParametresTemps;
    TRequetesClasses* FRequetesClasses;
    TRequetesRessources* FRequetesRessources;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiPartition* FXiPartition;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRessource* FXiRessource;
};

class TRequetesElevesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesElevesCours, TRequetesXi)
public:
    TRequetesElevesCours(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                         TRequetesRessources* ARequetesRessources, TRequetesEleves* ARequetesEleves,
                         TRequetesCours* ARequetesCours, TXiCours* AXiCours, TXiRelationCours* AXiRelationCours,
                         TXiRelationRessourceEleve* AXiRelationRessourceEleve);

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }

    // A student attends a course through a class, TD or option group of the course, in the weeks
    // he belongs to it (trimmed by the course's day at entry and exit) and the relation is active.
    // A parent course has no students.

    // The students of the course through its resources of the kind, with weeks in ADomaine.
    TCardinalDynArray ElevesDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                            TypeGenreRessource AGenre) const;
    // Through classes, TD and option groups (a group's students come through its classes).
    TCardinalDynArray TousElevesDeCours(uint32_t ACours, const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineEleveDansRessourceDuCours(uint32_t AEleve, uint32_t ARessource, uint32_t ACours) const;
    // A resource linked to the course by two relations or more brings no week.
    TypeDomaine DomaineEleveDansCours(uint32_t AEleve, uint32_t ACours) const;
    TCardinalDynArray CoursDeEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine, bool AAvecNonPlaces) const;
    // The placed courses between (first week, first place) and (last week, last place), both
    // included, with their weeks, by ascending course. A course starting before the first place
    // loses the first week, one starting after the last place the last week.
    TypeListeCardinalDomaine CoursDeEleveSurPeriode(uint32_t AEleve, int32_t APremiereSemaine, int32_t APremierePlace,
                                                    int32_t ADerniereSemaine, int32_t ADernierePlace) const;
    // Over the placed courses.
    TypeDomaine DomaineDePresenceAuxCours(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    // The (week, day) pairs with a placed course.
    int32_t NombreJoursDePresence(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    // Minutes of placed courses, and of courses in any state (those with compulsory roll call
    // only, when asked); a course reached through several resources counts once over all their
    // weeks.
    int32_t DureeDeCoursEnMinutes(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    int32_t DureeDeCoursPourAbsenteisme(uint32_t AEleve, bool AAppelObligSeulement, const TypeDomaine& ADomaine) const;

private:
    // Each course the student reaches through his resources (parents aside, kept by AGarder),
    // with the union of the weeks in ADomaine he has it.
    std::map<uint32_t, TypeDomaine> SemainesDesCoursDeEleve(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                            const std::function<bool(const TypeCours&)>& AGarder) const;
    // Duree x 60 div places per hour; 0 without places per hour.
    int32_t MinutesDeCours(const TypeCours& ACours) const;

    TXiEleve* FXiEleve;
    TParametresTemps* FParametresTemps;
    TRequetesRessources* FRequetesRessources;
    TRequetesEleves* FRequetesEleves;
    TRequetesCours* FRequetesCours;
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
};

class TRequetesPersonnel : public TRequetesXi {
    ZV_CLASSE(TRequetesPersonnel, TRequetesXi)
public:
    TRequetesPersonnel(TXiPersonnel* AXiPersonnel, TXiCopieUtilisateur* AXiCopieUtilisateur,
                       TXiAuthentifiant* AXiAuthentifiant);

    TXiPersonnel* XiPersonnel() const noexcept { return FXiPersonnel; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }

    uint32_t PersonnelDeLoginNet(const QString& ALogin) const;
    uint32_t PersonnelDeLoginCAS(const QString& ALogin) const;
    uint32_t AuthentifiantNetDuPersonnel(uint32_t APersonnel) const;
    uint32_t AuthentifiantCASDuPersonnel(uint32_t APersonnel) const;
    // The password in clear of the member's own credentials, only for exports; never that of the
    // user he stands for (the program's own login).
    QString MotDePasseDuPersonnel(uint32_t APersonnel) const;
    // The linked user's mobile number (empty without a users base), else the member's own.
    QString TelephonePortableDuPersonnel(uint32_t APersonnel) const;

private:
    TXiPersonnel* FXiPersonnel;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiAuthentifiant* FXiAuthentifiant;
};

class TRequetesResponsable : public TRequetesXi {
    ZV_CLASSE(TRequetesResponsable, TRequetesXi)
public:
    explicit TRequetesResponsable(TXiAuthentifiant* AXiAuthentifiant);

    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }

    uint32_t ResponsableDeLoginNet(const QString& ALogin) const;
    uint32_t ResponsableDeLoginCAS(const QString& ALogin) const;
    uint32_t AuthentifiantNetDuResponsable(uint32_t AResponsable) const;
    uint32_t AuthentifiantCASDuResponsable(uint32_t AResponsable) const;
    // The password in clear: only for exports that hand it to another product's format.
    QString MotDePasseDuResponsable(uint32_t AResponsable) const;

private:
    TXiAuthentifiant* FXiAuthentifiant;
};

class TRequetesPhoto : public TRequetesXi {
    ZV_CLASSE(TRequetesPhoto, TRequetesXi)
public:
    TRequetesPhoto(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource, TXiEleve* AXiEleve);

    TXiFichierExterne* XiFichierExterne() const noexcept { return FXiFichierExterne; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }

    bool PossedePhoto(uint32_t AIndividu, TypeGenreIndividu AGenre) const;
    // "Enseignants\<Ident>.jpg" or "Etudiants\<Ident>.jpg", the separator as stored; empty for
    // anyone else.
    QString CheminPhoto(uint32_t AIndividu, TypeGenreIndividu AGenre) const;

private:
    TXiFichierExterne* FXiFichierExterne;
    TXiRessource* FXiRessource;
    TXiEleve* FXiEleve;
};

} // namespace zv
