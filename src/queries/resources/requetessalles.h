#pragma once
// The queries on rooms and sites.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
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
};

} // namespace zv
