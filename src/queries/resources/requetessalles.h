#pragma once
// The queries on rooms and sites.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/associationcardinaldomaine.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "model/tables/genresressource.h"
#include "records/database/requetesxi.h"

namespace zv {

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TRequetesSalles;
class TXiAuthentifiant;
class TXiCours;
class TXiCoutHoraire;
class TXiRelationCours;
class TXiRelationRessources;
class TXiRessource;
class TXiSite;
struct TypeRessource;
class TXiTrajetSite;

// How long travel from one site to another takes: nothing, places within the day, days, weeks.
enum class TypeGenreDelaiTrajet : uint8_t { Aucun, DansLaJournee, EnJours, EnSemaines };
struct TypeDelaiTrajet {
    TypeGenreDelaiTrajet Genre = TypeGenreDelaiTrajet::Aucun;
    int32_t Valeur = 0;
    friend bool operator==(const TypeDelaiTrajet&, const TypeDelaiTrajet&) = default;
};

class TRequetesSalles : public TRequetesXi {
    ZV_CLASSE(TRequetesSalles, TRequetesXi)
public:
    TRequetesSalles(TXiRessource* AXiRessource, TXiCoutHoraire* AXiCoutHoraire, TXiAuthentifiant* AXiAuthentifiant,
                    TXiRelationRessources* AXiRelationRessources);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiCoutHoraire* XiCoutHoraire() const noexcept { return FXiCoutHoraire; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }

    // Room groups are rooms that stand for more than one room (NombreSalles above 1); the table of
    // links between resources ties a room group to each of its rooms, and maybe to itself, a link
    // every query skips.
    static bool ArticleEstGroupeDeSalles(const TypeRessource& ARessource);
    // An existing room group.
    bool EstGroupeDeSalles(uint32_t ARessource) const;
    // The NombreSalles of an existing room; 0 otherwise.
    int32_t NombreSallesDeRessource(uint32_t ARessource) const;
    // The room group holding the room, the smallest number other than the room itself; 0 for a
    // room in no group and for what is not an existing room.
    uint32_t GroupeDeSallesDeLaSalle(uint32_t ASalle) const;
    bool EstDansUnGroupeDeSalles(uint32_t ASalle) const { return GroupeDeSallesDeLaSalle(ASalle) != 0; }
    // The rooms the table links the group to, ascending, the group itself left out. Neither the
    // kind nor the existence of the group is checked.
    TCardinalDynArray SallesDuGroupe(uint32_t AGroupe) const;
    // The links of those rooms, ascending.
    TCardinalDynArray RelationsDuGroupeDeSalles(uint32_t AGroupe) const;
    // Those of the resources that are room groups, respectively rooms within a room group; ascending.
    TCardinalDynArray GroupesDeSallesParmi(const TCardinalDynArray& ARessources) const;
    TCardinalDynArray SallesDeGroupeParmi(const TCardinalDynArray& ARessources) const;
    // The entered capacity; without one, no limit (2147483647); 0 for a missing resource.
    int32_t CapaciteDeLaSalle(uint32_t ARessource) const;
    // The value of the resource's hourly cost; 0 when the resource or its cost is missing, which
    // SansCoutHoraire tells.
    double CoutHoraireDeLaSalle(uint32_t ARessource) const;
    bool SansCoutHoraire(uint32_t ARessource) const;

private:
    TXiRessource* FXiRessource;
    TXiCoutHoraire* FXiCoutHoraire;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiRelationRessources* FXiRelationRessources;
};

class TRequetesSites : public TRequetesXi {
    ZV_CLASSE(TRequetesSites, TRequetesXi)
public:
    TRequetesSites(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TRequetesSalles* ARequetesSalles,
                   TRequetesRessources* ARequetesRessources, TRequetesCours* ARequetesCours,
                   TXiTrajetSite* AXiTrajetSite, TXiSite* AXiSite, TXiRessource* AXiRessource,
                   TXiRelationCours* AXiRelationCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesSalles* RequetesSalles() const noexcept { return FRequetesSalles; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiTrajetSite* XiTrajetSite() const noexcept { return FXiTrajetSite; }
    TXiSite* XiSite() const noexcept { return FXiSite; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }

    // A course has a site of its own for all its weeks, or the sites of its rooms, each for the
    // weeks the room is in the course; site 0 stands for rooms without a site. Site pairs come by
    // ascending site.

    // The course's own site is written to ASiteDuCours (not for a missing course); ASitesDesSalles
    // tells whether the course has rooms in ADomaine and its sites come from them.
    TypeListeCardinalDomaine SitesEtDomainesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    uint32_t& ASiteDuCours, bool& ASitesDesSalles,
                                                    uint32_t ARessourceExclue) const;
    // AChevauchement: two sites share a week.
    TypeListeCardinalDomaine SitesDuCoursAvecChevauchement(uint32_t ACours, const TypeDomaine& ADomaine,
                                                           bool& ASitesDesSalles, bool& AChevauchement,
                                                           uint32_t& ASiteDuCours) const;
    TCardinalDynArray ListeSitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& ASitesDesSalles,
                                        bool& AChevauchement, uint32_t& ASiteDuCours) const;
    TypeListeCardinalDomaine SitesEtDomainesDuCoursSaufRessource(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                 uint32_t ARessourceExclue) const;
    // {0} when the course has no site at all.
    TCardinalDynArray SitesDuCoursSaufRessource(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessourceExclue,
                                                uint32_t& ASiteDuCours) const;
    // The course's own site, else its rooms' sites; with ASeulementSiDifferent, the course's own
    // site only when it differs from the room's, else nothing.
    TCardinalDynArray SitesDuCoursSelonSalle(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ADomaine,
                                             bool ASeulementSiDifferent) const;
    // A room group's own site; a room in a room group the group's; 0 for what is not a room.
    uint32_t SiteDeLaSalle(uint32_t ARessource) const;
    bool CoursEstSurLeSite(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ASite) const;
    // Every child of the course's parent has the same sites and own site; true for a simple
    // course and a parent without children. Raises EExceptionArticleInexistant for a missing course.
    bool FilsOntLesMemesSites(uint32_t ACours, const TypeDomaine& ADomaine) const;
    // One of the pairs has another site than the room's in a week of ADomaine.
    bool SalleSurUnAutreSite(uint32_t ASalle, const TypeDomaine& ADomaine, const TypeListeCardinalDomaine& ASites) const;
    // The colour of the course's single site; with overlapping or several sites, the colour of the
    // site of the room whose timetable is shown (ARessource), else the button face.
    uint32_t CouleurDeSiteDuCours(uint32_t ACours, const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine) const;
    // The site whose weeks begin earliest (the first of a tie; empty weeks first); 0 for none.
    static uint32_t SiteDeLaPremiereSemaine(const TypeListeCardinalDomaine& ASites);
    bool SiteEstUtilise(uint32_t ASite) const;
    // For the placement engine: the course's own site over ADomaine, and the sites of its rooms
    // over their weeks in ADomaine, with the weeks of ADomaine outside the course's potential
    // when asked; rooms without a site left out. False when there is no pair.
    bool SitesDuCoursParSemaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecHorsPotentiel,
                                TypeListeCardinalDomaine& ASites) const;

    // The same list, as the placement engine asks for it; empty when the course has no site.
    void SitesDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecHorsPotentiel,
                                TypeListeCardinalDomaine& ASites) const {
        SitesDuCoursParSemaine(ACours, ADomaine, AAvecHorsPotentiel, ASites);
    }

    // ---- Travel between sites
    // Some journey counts days or weeks.
    bool AvecTrajetsLongs() const { return ExisteDelaiTrajetLong(); }
    // The journey from ASiteA to ASiteB.
    TypeDelaiTrajet DureeTrajet(uint32_t ASiteA, uint32_t ASiteB) const { return DelaiTrajetEntreSites(ASiteA, ASiteB); }
    // 0 for a missing record.
    int32_t DureeTrajetDuTrajet(uint32_t ATrajet) const;
    QString NomSiteADuTrajet(uint32_t ATrajet) const;
    QString NomSiteBDuTrajet(uint32_t ATrajet) const;
    // Some travel record holds a delay in days or weeks.
    bool ExisteDelaiTrajetLong() const;
    // The delay from A to B (not from B to A): places within the day, days, or weeks.
    TypeDelaiTrajet DelaiTrajetEntreSites(uint32_t ASiteA, uint32_t ASiteB) const;

private:
    TXiCours* FXiCours;
    TParametresTemps* FParametresTemps;
    TRequetesSalles* FRequetesSalles;
    TRequetesRessources* FRequetesRessources;
    TRequetesCours* FRequetesCours;
    TXiTrajetSite* FXiTrajetSite;
    TXiSite* FXiSite;
    TXiRessource* FXiRessource;
    TXiRelationCours* FXiRelationCours;
    // Reused by SitesDuCoursParSemaine from call to call, emptied on entry; made at the first call.
    mutable Ref<TAssociationCardinalDomaine> FSitesParSemaine;
};

} // namespace zv
