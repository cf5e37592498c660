#pragma once
// The queries on curricula, the courses made for them and subjects.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "records/database/requetesxi.h"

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

private:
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
