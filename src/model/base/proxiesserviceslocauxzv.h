#pragma once
// The local service proxies of a base, and the composition root of its services: the list walks
// one ordered table of the base's 122 local services (its order, its interface) and builds each
// service whose row has a factory, in that order, each registering its proxy on the list under
// its interface's GUID. A row without a factory is skipped: asking the list for its interface
// raises "Service non recensé {GUID}".
//
// The rows are declared here; the factories are given by the layers that hold the services (the
// service layer's registration function, one line per service), so neither the model nor the base
// instantiators include them. The base instantiator builds the list once the in-memory base and
// the stored base exist, adds the external-file services (AjouterServicesFichiersExternes) and
// hands the list to the stored base, which owns it (TNetBase::SetProxiesPropres). The list owns
// each proxy and each proxy its service; a service keeps a plain pointer back to the list.
//
// A factory that raises leaves the constructor: the services already built go with the partly
// built list, and the instantiator receives the exception.

#include "foundation/core/guid.h"
#include "records/database/listeproxiesservicesinvocables.h"

#include <span>
#include <string_view>

namespace zv {

class IControleBase;
class TBaseXiZV;
class TNetBase;
class TProxiesServicesLocauxZV;
class TXiUtilisateur;

constexpr int32_t CNombreServicesLocauxZV = 122;
// The row of the user-parameter-file service, built last, with the users table.
constexpr int32_t COrdreServiceFichierParametreUtilisateur = 122;

// One row of the table: the order (1 to 122), the name of the service's interface, and its GUID
// (null while neither the interface nor its GUID is known).
struct TypeLigneServiceLocalZV {
    int32_t Ordre;
    std::string_view Interface;
    TGUID Guid;
};

// What a factory receives.
struct TypeContexteServiceLocalZV {
    TProxiesServicesLocauxZV& Liste;
    TBaseXiZV& BaseXi;
    TNetBase* NetBase; // none for a list made over a database alone (tests)
    // The users table of the current users base, fetched just before the last row; none without
    // a users base, and for every other row.
    TXiUtilisateur* TableUtilisateurs;
};

// Builds the service of one row on AContexte.Liste (CreerService, which registers its proxy).
using TypeFabriqueServiceLocalZV = void (*)(const TypeContexteServiceLocalZV& AContexte);

// The 122 rows, in construction order.
std::span<const TypeLigneServiceLocalZV> LignesServicesLocauxZV();
// The factory of row AOrdre (1 to 122) from then on; none empties the row. Outside 1 to 122 raises
// "Ordre de service local invalide : %d".
void RecenserFabriqueServiceLocalZV(int32_t AOrdre, TypeFabriqueServiceLocalZV AFabrique);
// The factory of row AOrdre; none when empty or outside the table.
TypeFabriqueServiceLocalZV FabriqueServiceLocalZV(int32_t AOrdre);

class TProxiesServicesLocauxZV : public TListeProxiesServicesInvocables {
    ZV_CLASSE(TProxiesServicesLocauxZV, TListeProxiesServicesInvocables)
public:
    // ABaseXi and ANetBase: the bases of the services (not owned; they outlive the list). Every
    // row with a factory, in order.
    TProxiesServicesLocauxZV(TBaseXiZV* ABaseXi, TNetBase* ANetBase);

    TBaseXiZV* BaseXi() const noexcept { return FBaseXi; }
    TNetBase* NetBase() const noexcept { return FNetBase; }

    // After the root, by the instantiator: the external-file service over the base's table with
    // AControle (the stored base's switches), then the steps of the layers above
    // (RecenserEtapeServicesLocauxZV: the service layer's read of a file for another process).
    void AjouterServicesFichiersExternes(IControleBase* AControle);

private:
    TBaseXiZV* FBaseXi;
    TNetBase* FNetBase;
};

// Adds a step run by AjouterServicesFichiersExternes of every list from then on; the same step
// given again is kept once.
void RecenserEtapeServicesLocauxZV(void (*AEtape)(TProxiesServicesLocauxZV& AListe, TBaseXiZV& ABaseXi));

} // namespace zv
