#include "model/base/proxiesserviceslocauxzv.h"

#include "foundation/text/format.h"
#include "model/base/basexizv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/users/gestionbaseutilisateurs.h"

#include <QtCore/QList>

#include <array>

namespace zv {

namespace proxiesserviceslocauxzv {

// Filled by the registration functions at start-up, on the user-interface thread.
std::array<TypeFabriqueServiceLocalZV, CNombreServicesLocauxZV>& Fabriques() {
    static std::array<TypeFabriqueServiceLocalZV, CNombreServicesLocauxZV> fabriques{};
    return fabriques;
}

using TypeEtape = void (*)(TProxiesServicesLocauxZV& AListe, TBaseXiZV& ABaseXi);

QList<TypeEtape>& Etapes() {
    static QList<TypeEtape> etapes;
    return etapes;
}

} // namespace proxiesserviceslocauxzv

void RecenserFabriqueServiceLocalZV(int32_t AOrdre, TypeFabriqueServiceLocalZV AFabrique) {
    if (AOrdre < 1 || AOrdre > CNombreServicesLocauxZV)
        throw Exception(Format(QStringLiteral("Ordre de service local invalide : %d"), {AOrdre}));
    proxiesserviceslocauxzv::Fabriques()[size_t(AOrdre - 1)] = AFabrique;
}

TypeFabriqueServiceLocalZV FabriqueServiceLocalZV(int32_t AOrdre) {
    if (AOrdre < 1 || AOrdre > CNombreServicesLocauxZV)
        return nullptr;
    return proxiesserviceslocauxzv::Fabriques()[size_t(AOrdre - 1)];
}

TProxiesServicesLocauxZV::TProxiesServicesLocauxZV(TBaseXiZV* ABaseXi, TNetBase* ANetBase)
    : FBaseXi(ABaseXi), FNetBase(ANetBase) {
    if (!ABaseXi)
        return;
    for (const TypeLigneServiceLocalZV& ligne : LignesServicesLocauxZV()) {
        const TypeFabriqueServiceLocalZV fabrique = FabriqueServiceLocalZV(ligne.Ordre);
        if (!fabrique)
            continue;
        TXiUtilisateur* utilisateurs =
            ligne.Ordre == COrdreServiceFichierParametreUtilisateur ? TableUtilisateursCourante() : nullptr;
        fabrique(TypeContexteServiceLocalZV{*this, *ABaseXi, ANetBase, utilisateurs});
    }
}

void TProxiesServicesLocauxZV::AjouterServicesFichiersExternes(IControleBase* AControle) {
    if (!FBaseXi)
        return;
    if (FBaseXi->XiFichierExterne)
        RecenserServiceFichierExterne(this, FBaseXi->XiFichierExterne, AControle, FBaseXi);
    for (const proxiesserviceslocauxzv::TypeEtape etape : proxiesserviceslocauxzv::Etapes())
        etape(*this, *FBaseXi);
}

void RecenserEtapeServicesLocauxZV(proxiesserviceslocauxzv::TypeEtape AEtape) {
    if (AEtape && !proxiesserviceslocauxzv::Etapes().contains(AEtape))
        proxiesserviceslocauxzv::Etapes().append(AEtape);
}

} // namespace zv
