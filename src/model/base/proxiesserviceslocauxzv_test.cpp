#include "model/base/proxiesserviceslocauxzv.h"

#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierserviceentete.h"
#include "model/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace proxiesserviceslocauxzv_test {

// The services the tables' neighbours call answer on the base's local list, over its tables.
TEST(ProxiesServicesLocauxZV, LesServicesDesVoisinsDesTablesRepondentSurLesTablesDeLaBase) {
    InitialiserModele();
    const auto base = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
    TProxiesServicesLocauxZV proxies(base.get(), nullptr);
    const Ref<IServiceEnteteCP> entetes = proxies.GetService<IServiceEnteteCP>();
    ASSERT_TRUE(entetes);
    TypeEnteteCP entete;
    entete.Libelle = QStringLiteral("Principal");
    uint32_t numero = 0;
    entetes->CreerSurModele(entete, numero);
    EXPECT_TRUE(base->XiEntete->Existe(numero));
    EXPECT_EQ(base->XiEntete->Donnees(numero)->Libelle, QStringLiteral("Principal"));
}

} // namespace proxiesserviceslocauxzv_test
} // namespace zv
