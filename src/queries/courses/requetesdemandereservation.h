#pragma once
// The queries on room booking requests.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "records/database/requetesxi.h"

namespace zv {

class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationSousFamille;
class TXiRessource;

class TRequetesDemandeReservation : public TRequetesXi {
    ZV_CLASSE(TRequetesDemandeReservation, TRequetesXi)
public:
    TRequetesDemandeReservation(TXiRessource* AXiRessource, TRequetesCours* ARequetesCours,
                                TRequetesParametresTemps* ARequetesParametresTemps,
                                TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                TParametresTemps* AParametresTemps,
                                TXiRelationDemandeReservationSousFamille* AXiRelationDemandeReservationSousFamille,
                                TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                TXiCopieUtilisateur* AXiCopieUtilisateur,
                                TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
                                TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                                TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
                                TXiDemandeReservation* AXiDemandeReservation);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TRequetesAdministreUtilisateur* RequetesAdministreUtilisateur() const noexcept { return FRequetesAdministreUtilisateur; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRelationDemandeReservationSousFamille* XiRelationDemandeReservationSousFamille() const noexcept { return FXiRelationDemandeReservationSousFamille; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiRelationDemandeReservationRelationCours* XiRelationDemandeReservationRelationCours() const noexcept { return FXiRelationDemandeReservationRelationCours; }
    TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource() const noexcept { return FXiRelationDemandeReservationHistoriqueCoursRessource; }
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours() const noexcept { return FXiDemandeReservationHistoriqueCours; }
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire() const noexcept { return FXiRelationDemandeReservationDestinataire; }
    TXiRelationDemandeReservationSalleInitiale* XiRelationDemandeReservationSalleInitiale() const noexcept { return FXiRelationDemandeReservationSalleInitiale; }
    TXiDemandeReservation* XiDemandeReservation() const noexcept { return FXiDemandeReservation; }

private:
    TXiRessource* FXiRessource;
    TRequetesCours* FRequetesCours;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
    TParametresTemps* FParametresTemps;
    TXiRelationDemandeReservationSousFamille* FXiRelationDemandeReservationSousFamille;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiRelationDemandeReservationRelationCours* FXiRelationDemandeReservationRelationCours;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FXiRelationDemandeReservationHistoriqueCoursRessource;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiRelationDemandeReservationDestinataire* FXiRelationDemandeReservationDestinataire;
    TXiRelationDemandeReservationSalleInitiale* FXiRelationDemandeReservationSalleInitiale;
    TXiDemandeReservation* FXiDemandeReservation;
};

} // namespace zv
