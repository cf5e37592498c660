#pragma once
// The queries on cancelled courses and on students' absences.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "model/resources/ressources.h"
#include "records/database/requetesxi.h"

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

private:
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

class TRequetesAbsenceEleve : public TRequetesXi {
    ZV_CLASSE(TRequetesAbsenceEleve, TRequetesXi)
public:
    TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps,
                          TRequetesSeance* ARequetesSeance);

    TXiAbsenceEleve* XiAbsenceEleve() const noexcept { return FXiAbsenceEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesSeance* RequetesSeance() const noexcept { return FRequetesSeance; }

private:
    TXiAbsenceEleve* FXiAbsenceEleve;
    TParametresTemps* FParametresTemps;
    TRequetesSeance* FRequetesSeance;
};

} // namespace zv
