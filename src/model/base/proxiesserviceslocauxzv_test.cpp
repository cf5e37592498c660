#include "model/base/proxiesserviceslocauxzv.h"

#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "model/documents/interfacesentetes.h"
#include "model/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace proxiesserviceslocauxzv_test {

// Without the service layer's rows the list holds no letterhead service: the letterheads the
// base makes and converts itself go to the table, the identifier of a changed one kept.
TEST(ProxiesServicesLocauxZV, SansServiceDEnTeteLaBaseEcritSesEnTetesDansLaTable) {
    InitialiserModele();
    const auto base = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
    TProxiesServicesLocauxZV proxies(base.get(), nullptr);
    base->SetProxies(&proxies);
    EXPECT_FALSE(ServiceEnteteRecense(base.get()));
    TypeEnteteCP entete;
    entete.Libelle = QStringLiteral("Principal");
    const uint32_t numero = CreerEnteteSurModele(base->XiEntete, base.get(), entete);
    ASSERT_TRUE(base->XiEntete->Existe(numero));
    const uint32_t ident = base->XiEntete->Donnees(numero)->Ident;
    entete.Libelle = QStringLiteral("Autre");
    entete.Ident = ident + 100;
    ModifierEnteteSurModele(base->XiEntete, base.get(), numero, entete);
    EXPECT_EQ(base->XiEntete->Donnees(numero)->Libelle, QStringLiteral("Autre"));
    EXPECT_EQ(base->XiEntete->Donnees(numero)->Ident, ident);
    base->SetProxies(nullptr);
}

} // namespace proxiesserviceslocauxzv_test
} // namespace zv
