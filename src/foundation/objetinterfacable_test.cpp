#include "foundation/objetinterfacable.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(ObjetInterfacable, CompteEtLibere) {
    auto* o = CreerObjet<TObjetInterfacable>(true);
    {
        Ref<IAvecConteneur> r(o);
        EXPECT_EQ(o->NombreReferences(), 1);
    }
}
