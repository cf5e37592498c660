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

    // An existing room standing for more than one room.
    bool EstGroupeDeSalles(uint32_t ARessource) const;
    // The rooms the table links the group to, ascending, the group itself left out (a group may be
    // linked to itself). Neither the kind nor the existence of the group is checked.
    TCardinalDynArray SallesDuGroupe(uint32_t AGroupe) const;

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
