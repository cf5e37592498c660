#include "network/http/telechargeurmoduleshttp.h"

#include "foundation/core/dictionnaireextensions.h"
#include "network/http/exceptionwinhttp.h"
#include "network/http/testsupportreseau.h"

#include <gtest/gtest.h>

namespace zv {
namespace telechargeurmoduleshttp_test {

TEST(TelechargeurModulesHttp, RepliesFailuresAndBadAddresses) {
    ZV_SERVEUR_TEST(serveur);
    const Ref<TTelechargeurModulesHttp> telechargeur = Creer<TTelechargeurModulesHttp>();
    int32_t statut = 0;
    QByteArray corps;
    ASSERT_TRUE(telechargeur->Get(serveur.Url(QStringLiteral("/modules/it.md5")), statut, corps));
    EXPECT_EQ(statut, 200);
    EXPECT_EQ(corps, QByteArray("bonjour"));
    // An error status is still a reply.
    ASSERT_TRUE(telechargeur->Get(serveur.Url(QStringLiteral("/cas/404")), statut, corps));
    EXPECT_EQ(statut, 404);
    EXPECT_EQ(corps, QByteArray("<p>absent</p>"));
    // The user of the address goes in the Basic authorisation header.
    ASSERT_TRUE(telechargeur->Get(serveur.Url(QStringLiteral("/echo")).replace(QStringLiteral("://"),
                                                                               QStringLiteral("://moi:secret@")),
                                  statut, corps));
    EXPECT_TRUE(corps.contains("Authorization: Basic bW9pOnNlY3JldA==")) << corps.toStdString();
    // No server: no reply.
    EXPECT_FALSE(telechargeur->Get(QStringLiteral("http://127.0.0.1:1/it.md5"), statut, corps));
    EXPECT_THROW(telechargeur->Get(QStringLiteral("http://"), statut, corps), EExceptionWinhttp);
}

TEST(TelechargeurModulesHttp, RegisteredOnce) {
    RecenserTelechargeurModulesHttp();
    Ref<ITelechargeurModules> premier = TSingletonDictionnaireExtensions::Get<ITelechargeurModules>();
    RecenserTelechargeurModulesHttp();
    EXPECT_EQ(TSingletonDictionnaireExtensions::Get<ITelechargeurModules>().get(), premier.get());
    TSingletonDictionnaireExtensions::SupprimerExtension(ITelechargeurModules::IID);
}

} // namespace telechargeurmoduleshttp_test
} // namespace zv
