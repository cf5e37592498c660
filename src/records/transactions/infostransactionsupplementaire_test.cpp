#include "records/transactions/infostransactionsupplementaire.h"

#include "foundation/core/guid.h"
#include "records/tables/gestionnairearticlesinitiaux.h"

#include <gtest/gtest.h>

namespace zv {
namespace infostransactionsupplementaire_test {
namespace {

// The identities are shared with the base-file layer: a wrong digit breaks every look-up.
TEST(InfosTransactionSupplementaire, IdentitesDesInterfaces) {
    struct TCas {
        TGUID IID;
        const char* Texte;
    };
    const TCas cas[] = {
        {ITransactionBase::IID, "{74971933-46B2-426F-8A67-2ADF27A9B759}"},
        {ITransactionNetBase::IID, "{4EFC033F-B288-4A2A-9452-AB8150493605}"},
        {IBaseTrans::IID, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}"},
        {INetBaseTrans::IID, "{4BED4A90-2294-434F-B03A-3D1026A57E8B}"},
        {IGestionnaireArticlesInitiaux::IID, "{33E56BCF-ECEB-4121-A218-BF88F4489639}"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(GUIDToString(c.IID), QString::fromLatin1(c.Texte));
}

} // namespace
} // namespace infostransactionsupplementaire_test
} // namespace zv
