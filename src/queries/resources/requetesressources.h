#pragma once
// The queries on resources: groups and their components, classes, teachers, the resources of
// courses and of students, and the links between parts.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/jours.h"
#include "foundation/time/vecteursemaineinteger.h"
#include "model/absences/netannulationscours.h"
#include "model/resources/ressources.h"
#include "model/courses/valeurshebdomadaires.h"
#include "model/tables/genresressource.h"
#include "model/users/autorisationprofesseur.h"
#include "records/database/requetesxi.h"

#include <QtCore/QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace zv {

class TParametresConfiguration;
class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesEleves;
class TRequetesProfesseurs;
class TRequetesRessources;
class TRequetesSalles;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCours;
class TXiCoutHoraire;
class TXiEleve;
class TXiLiensPartie;
class TXiMatiere;
class TXiPartition;
class TXiQuotitesProfesseur;
class TXiRelationCours;
class TXiRelationCoutProfesseur;
class TXiRelationFamille;
class TXiRelationProfesseurDiplome;
class TXiRelationRessourceEleve;
class TXiRelationRessourceMatiere;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;
class TXiStatutProfesseur;

// Also gives the components of groups to the cancellations read from older files.
class TRequetesRessources : public TImplemente<TRequetesXi, IRessourcesComposantes> {
    ZV_CLASSE(TRequetesRessources, TRequetesXi)
public:
    TRequetesRessources(TParametresConfiguration* AParametresConfiguration, TRequetesClasses* ARequetesClasses,
                        TRequetesSalles* ARequetesSalles, TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                        TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources,
                        TXiRessource* AXiRessource);

    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesSalles* RequetesSalles() const noexcept { return FRequetesSalles; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiRelationFamille* XiRelationFamille() const noexcept { return FXiRelationFamille; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // The links between resources tie a container (side 1) to each component (side 2): a class to
    // its TD and option groups, a group to its classes, TD and option groups, a room group to its
    // rooms. Results are ascending without repeats unless called a list.

    // The side-2 (respectively side-1) resource of each link; a link that does not exist gives 0.
    TCardinalDynArray RessourcesDesRelations(const TCardinalDynArray& ARelations) const;
    TCardinalDynArray ConteneursDesRelations(const TCardinalDynArray& ARelations) const;
    // A list in the links' order: the side-2 resource of each existing link whose resource exists.
    TCardinalDynArray ListeRessourcesExistantesDesRelations(const TCardinalDynArray& ARelations) const;
    // The link from ARessource1 to ARessource2; 0 when none. Raises EExceptionArticleInexistant for
    // a missing resource.
    uint32_t RelationEntreRessources(uint32_t ARessource1, uint32_t ARessource2) const;
    // The links from the resource, as a container of its own kind, to its components, the link of
    // the resource to itself left out. Raises EExceptionArticleInexistant for a missing resource or
    // link.
    TCardinalDynArray RelationsVersComposantes(uint32_t ARessource) const;
    // Every link the resource is at either end of. Raises for a missing resource.
    TCardinalDynArray RelationsDeLaRessource(uint32_t ARessource) const;
    // The links to the parts of a class, the components of a group, the rooms of a room group;
    // nothing for another resource or a missing one.
    TCardinalDynArray RelationsVersSousRessources(uint32_t ARessource) const;
    // The components of the resources, one level down. Raises as RelationsVersComposantes.
    TypeEnsembleCardinal RessourcesComposantes(const TCardinalDynArray& ARessources) const;
    TypeEnsembleCardinal RessourcesComposantes(const TCardinalDynArray& ARessources) override {
        return std::as_const(*this).RessourcesComposantes(ARessources);
    }
    TCardinalDynArray RessourcesComposantesDe(uint32_t ARessource) const {
        return RessourcesComposantes(TCardinalDynArray{ARessource}).Items();
    }
    bool EstComposante(uint32_t AComposante, uint32_t AConteneur) const;
    // The groups holding a class, TD or option group; nothing for another kind or a missing one.
    TCardinalDynArray GroupesDeLaRessource(uint32_t ARessource) const;
    // The containers of that kind holding the resource; nothing for a missing one.
    TCardinalDynArray ConteneursDeGenre(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // The groups whose components are exactly those resources (an empty array: the groups without
    // components).
    TCardinalDynArray GroupesAyantCesComposantes(const TCardinalDynArray& ARessources) const;
    // The components of a group, the parts of a class, the rooms of a room; nothing for another kind.
    TCardinalDynArray SousRessources(uint32_t ARessource) const;
    int32_t NombreSousRessources(uint32_t ARessource) const { return int32_t(SousRessources(ARessource).size()); }
    // The class of the partition of a TD or option group (0 outside any partition), the room group
    // of a room in one, the resource itself otherwise; 0 for a missing resource.
    uint32_t RessourceMere(uint32_t ARessource) const;
    // The same without the rule of rooms.
    uint32_t ClasseMere(uint32_t ARessource) const;
    // The colour of a group, class, TD or option group; 0 for anything else.
    uint32_t CouleurDeRessource(uint32_t ARessource) const;
    // The resource of that kind with exactly that identifier; 0 when none.
    uint32_t RessourceDIdentifiant(TypeGenreRessource AGenre, const QString& AIdentifiant) const;

private:
    TParametresConfiguration* FParametresConfiguration;
    TRequetesClasses* FRequetesClasses;
    TRequetesSalles* FRequetesSalles;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessources* FXiRelationRessources;
    TXiRessource* FXiRessource;
};

class TRequetesClasses : public TRequetesXi {
    ZV_CLASSE(TRequetesClasses, TRequetesXi)
public:
    TRequetesClasses(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                     TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                     TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                     TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiPartition* XiPartition() const noexcept { return FXiPartition; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiRelationFamille* XiRelationFamille() const noexcept { return FXiRelationFamille; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }

    // The TD and option groups of a class, its TD groups, its option groups; nothing for what is not
    // an existing class.
    TCardinalDynArray TDEtOptionsDeLaClasse(uint32_t AClasse) const;
    TCardinalDynArray TDDeLaClasse(uint32_t AClasse) const;
    TCardinalDynArray OptionsDeLaClasse(uint32_t AClasse) const;
    // The links of the class to its TD and option groups. Raises EExceptionArticleInexistant for a
    // missing resource; nothing for another kind.
    TCardinalDynArray RelationsTDEtOptionsDeLaClasse(uint32_t AClasse) const;
    // The other parts of the partition of the part.
    TCardinalDynArray AutresPartiesDeLaPartition(uint32_t APartie) const;
    // The first partition of the class, in the partitions' order, without a name; 0 when none.
    uint32_t PartitionSansNomDeLaClasse(uint32_t AClasse) const;
    // The group holds the resource; false when either is missing.
    bool EstComposanteDuGroupe(uint32_t ARessource, uint32_t AGroupe) const;
    // A part of the partition is named exactly ANom (case and accents count).
    bool PartitionAUnePartieNommee(const QString& ANom, uint32_t APartition) const;
    // Every existing resource of the array has the calendar of the first existing one.
    bool MemeCalendrier(const TCardinalDynArray& ARessources) const;
    // One resource of the array has a student, whatever the dates.
    bool AuMoinsUneRessourceAvecEleves(const TCardinalDynArray& ARessources) const;

private:
    TXiRessource* FXiRessource;
    TXiPartition* FXiPartition;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessources* FXiRelationRessources;
};

class TRequetesProfesseurs : public TRequetesXi {
    ZV_CLASSE(TRequetesProfesseurs, TRequetesXi)
public:
    TRequetesProfesseurs(TXiRessource* AXiRessource, TRequetesRessources* ARequetesRessources,
                         TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                         TXiQuotitesProfesseur* AXiQuotitesProfesseur, TXiAuthentifiant* AXiAuthentifiant,
                         TXiStatutProfesseur* AXiStatutProfesseur, TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                         TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                         TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome, TXiRelationCours* AXiRelationCours,
                         TXiMatiere* AXiMatiere, TXiCours* AXiCours);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiAutorisationProfesseur* XiAutorisationProfesseur() const noexcept { return FXiAutorisationProfesseur; }
    TXiQuotitesProfesseur* XiQuotitesProfesseur() const noexcept { return FXiQuotitesProfesseur; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiStatutProfesseur* XiStatutProfesseur() const noexcept { return FXiStatutProfesseur; }
    TXiRelationCoutProfesseur* XiRelationCoutProfesseur() const noexcept { return FXiRelationCoutProfesseur; }
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere() const noexcept { return FXiRelationRessourceMatiere; }
    TXiRelationProfesseurDiplome* XiRelationProfesseurDiplome() const noexcept { return FXiRelationProfesseurDiplome; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiCours* XiCours() const noexcept { return FXiCours; }

    // The classes, TD and option groups of the teacher's courses (and of his attached classes).
    TCardinalDynArray ClassesEtPartiesDuProfesseur(uint32_t AProfesseur, bool AAvecClassesRattachees) const;
    TCardinalDynArray RessourcesDeGenreDuProfesseur(uint32_t AProfesseur, TypeGenreRessource AGenre,
                                                    bool AAvecClassesRattachees) const;
    // His cost for the promotion, else his own; 0 for an absent teacher.
    uint32_t CoutHoraireProfesseurPourPromotion(uint32_t AProfesseur, uint32_t APromotion) const;
    uint32_t AuthentifiantNetDuProfesseur(uint32_t AProfesseur) const;
    uint32_t AuthentifiantCASDuProfesseur(uint32_t AProfesseur) const;
    uint32_t ProfesseurDeLoginCAS(const QString& ALogin) const;
    // The password in clear: only for exports that hand it to another product's format.
    QString MotDePasseDuProfesseur(uint32_t AProfesseur) const;
    uint32_t StatutDuProfesseur(uint32_t AProfesseur) const;
    // Raises EExceptionArticleInexistant when his status is missing.
    double RapportStatutProfesseur(uint32_t AProfesseur) const;
    TypeFixedArrayOfValeurHebdomadaire QuotitesHebdomadairesDuProfesseur(uint32_t AProfesseur) const;
    uint32_t AutorisationDuProfesseur(uint32_t AProfesseur) const;
    TypeModeAutorisationProfesseur ModeAutorisationDuProfesseur(uint32_t AProfesseur) const;

private:
    TXiRessource* FXiRessource;
    TRequetesRessources* FRequetesRessources;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
    TXiQuotitesProfesseur* FXiQuotitesProfesseur;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiStatutProfesseur* FXiStatutProfesseur;
    TXiRelationCoutProfesseur* FXiRelationCoutProfesseur;
    TXiRelationRessourceMatiere* FXiRelationRessourceMatiere;
    TXiRelationProfesseurDiplome* FXiRelationProfesseurDiplome;
    TXiRelationCours* FXiRelationCours;
    TXiMatiere* FXiMatiere;
    TXiCours* FXiCours;
};

class TRequetesRessourcesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesRessourcesCours, TRequetesXi)
public:
    TRequetesRessourcesCours(TXiRessource* AXiRessource, TParametresTemps* AParametresTemps,
                             TRequetesSalles* ARequetesSalles, TRequetesClasses* ARequetesClasses,
                             TRequetesProfesseurs* ARequetesProfesseurs, TRequetesRessources* ARequetesRessources,
                             TRequetesCours* ARequetesCours, TXiCoutHoraire* AXiCoutHoraire,
                             TXiRelationRessources* AXiRelationRessources, TXiRelationCours* AXiRelationCours,
                             TXiCours* AXiCours);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesSalles* RequetesSalles() const noexcept { return FRequetesSalles; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesProfesseurs* RequetesProfesseurs() const noexcept { return FRequetesProfesseurs; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiCoutHoraire* XiCoutHoraire() const noexcept { return FXiCoutHoraire; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }

    // Counts per week (index w - 1) and place of the week: a week outside the domain asked has none.
    using TypeOccupationParSemaine = std::array<TIntegerDynArray, 52>;
    // The weeks a resource already has in a course, and the weeks of its own relations with it.
    struct TypeDomainesDansCours {
        TypeDomaine DejaCouverts;
        TypeDomaine DesRelations;
    };

    // (Day of the week, week) pairs in which the resource (with the class of a TD or option group)
    // has a placed course, parents aside.
    int32_t NombreJoursDePresenceRessource(uint32_t ARessource, const TypeDomaine& ADomaine) const;
    // Places of the placed courses of the resources within the band of places of the day, counted
    // once per relation.
    int32_t NombrePlacesOccupeesSurTranche(const TypeEnsembleCardinal& ARessources, const TypeDomaine& ADomaine,
                                           int32_t ADernierePlace, int32_t APremierePlace) const;
    // The courses per week and place of a room group and of its rooms, between the two places of
    // the week and outside the places left out; none for what is not a room group.
    std::optional<TypeOccupationParSemaine> OccupationGroupeDeSalles(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                                     const TIntegerDynArray& APlacesExclues,
                                                                     int32_t APremierePlace,
                                                                     int32_t ADernierePlace) const;
    // The largest of those counts; 0 for a place out of the week or what is not a room group.
    int32_t OccupationMaxGroupeDeSalles(uint32_t ARessource, const TypeDomaine& ADomaine,
                                        const TIntegerDynArray& APlacesExclues, int32_t ADernierePlace,
                                        int32_t APremierePlace) const;
    // The count at one place, week by week; none (nullptr) as above. The caller owns it.
    std::unique_ptr<TVecteurSemaineInteger> OccupationGroupeDeSallesParSemaine(uint32_t ARessource,
                                                                               const TypeDomaine& ADomaine,
                                                                               const TIntegerDynArray& APlacesExclues,
                                                                               int32_t APlace) const;
    // Adds the resource's placed courses to the counts of the weeks that have them. Raises
    // EExceptionArticleInexistant when a relation names a missing course.
    void AjouterOccupationRessource(TypeOccupationParSemaine& AOccupation, uint32_t ARessource,
                                    const TIntegerDynArray& APlacesExclues, int32_t ADernierePlace,
                                    int32_t APremierePlace, const TypeDomaine& ADomaine) const;
    // Per week, the relations of the course with the room group (and its rooms), one left out.
    TypeFixedArrayOfValeurHebdomadaire NombreRelationsGroupeDeSalles(uint32_t AGroupe, uint32_t ACours,
                                                                     bool AAvecSallesDuGroupe,
                                                                     uint32_t ARelationExclue) const;
    // The weeks in which adding the resource to the course would be redundant, and the weeks of
    // its own relations with it; a parent answers for its children.
    TypeDomainesDansCours DomainesRessourceDansCours(uint32_t ARessource, uint32_t ACours,
                                                     uint32_t ARelationExclue) const;
    TypeDomaine DomaineRessourceDejaDansCours(uint32_t ARessource, uint32_t ACours, uint32_t ARelationExclue) const {
        return DomainesRessourceDansCours(ARessource, ACours, ARelationExclue).DejaCouverts;
    }
    bool CoursAvecSalleDeGroupe(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine) const;
    // The cost of the resource's hours in the course (its hourly cost); AJourExclu as the course
    // time tells it, ASansCoutHoraire set at each relation by whether the resource has no cost.
    double CoutRessourceDansCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& AJourExclu, bool AAvecNonPlaces,
                                  bool AAvecNonPlacables, bool AAvecJoursFeries, bool& ASansCoutHoraire,
                                  uint32_t ARessource) const;
    double CoutRessource(uint32_t ARessource, const TypeDomaine& ADomaine, bool& AJourExclu, bool AAvecNonPlaces,
                         bool AAvecNonPlacables, bool AAvecJoursFeries) const;
    // Seats of the course's rooms per week; 0 for no room or a room without a limit.
    TypeFixedArrayOfValeurHebdomadaire CapaciteSallesDuCours(uint32_t ACours, const TypeDomaine& ADomaine) const;

private:
    TXiRessource* FXiRessource;
    TParametresTemps* FParametresTemps;
    TRequetesSalles* FRequetesSalles;
    TRequetesClasses* FRequetesClasses;
    TRequetesProfesseurs* FRequetesProfesseurs;
    TRequetesRessources* FRequetesRessources;
    TRequetesCours* FRequetesCours;
    TXiCoutHoraire* FXiCoutHoraire;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
};

class TRequetesRessourcesEleves : public TRequetesXi {
    ZV_CLASSE(TRequetesRessourcesEleves, TRequetesXi)
public:
    TRequetesRessourcesEleves(TXiRessource* AXiRessource, TRequetesEleves* ARequetesEleves,
                              TRequetesRessources* ARequetesRessources, TXiEleve* AXiEleve);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }

    // The colour (a TColor) of a set of classes and parts for the element shown: the element's own
    // when it is among them, the single colour they share, grey 0x808080 otherwise.
    int32_t CouleurDesRessources(const TCardinalDynArray& ARessources, const TypeRessourceEx& AElement) const;

private:
    TXiRessource* FXiRessource;
    TRequetesEleves* FRequetesEleves;
    TRequetesRessources* FRequetesRessources;
    TXiEleve* FXiEleve;
};

class TRequetesLiensPartie : public TRequetesXi {
    ZV_CLASSE(TRequetesLiensPartie, TRequetesXi)
public:
    TRequetesLiensPartie(TXiLiensPartie* AXiLiensPartie, TRequetesEleves* ARequetesEleves,
                         TRequetesRessources* ARequetesRessources, TParametresTemps* AParametresTemps,
                         TParametresConfiguration* AParametresConfiguration, TXiRessource* AXiRessource);

    TXiLiensPartie* XiLiensPartie() const noexcept { return FXiLiensPartie; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // The weeks (1 to 52) whose two days each fall within one of the intervals, bounds included.
    TypeDomaine SemainesDuLien(const TIntervalDatetimeDynArray& AIntervalles, TypeJourZV AJour1,
                               TypeJourZV AJour2) const;
    // The two parts of the link belong to two classes. Raises EExceptionArticleInexistant for a
    // missing link.
    bool LienEntreClassesDifferentes(uint32_t ALien) const;

private:
    TXiLiensPartie* FXiLiensPartie;
    TRequetesEleves* FRequetesEleves;
    TRequetesRessources* FRequetesRessources;
    TParametresTemps* FParametresTemps;
    TParametresConfiguration* FParametresConfiguration;
    TXiRessource* FXiRessource;
};

} // namespace zv
