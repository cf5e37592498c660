#include "records/database/publisherstd.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace publisherstd_test {
namespace {

std::span<const QString> Vue(const QStringList& AListe) {
    return {AListe.constData(), size_t(AListe.size())};
}

// The names are the operations' identity in the paths subscribers decode: each one and its
// position must match.
TEST(PublisherStd, NomsEtDecodageDesOperations) {
    const char* noms[] = {"NotifGenerique",   "AvantCreation",    "ApresCreation",    "AvantModification",
                          "ApresModification", "AvantSuppression", "ApresSuppression", "AvantSuppressionBatch"};
    for (int i = 0; i < 8; ++i) {
        const auto operation = static_cast<TypeOperation>(i);
        EXPECT_EQ(NomOperation(operation), QString::fromLatin1(noms[i]));
        EXPECT_EQ(TPublisherStd::QuelleOperation(QString::fromLatin1(noms[i])), operation);
    }
    // Exact, case-sensitive match; anything else is the generic operation.
    EXPECT_EQ(TPublisherStd::QuelleOperation(QStringLiteral("apresCreation")), TypeOperation::cNotifGenerique);
    EXPECT_EQ(TPublisherStd::QuelleOperation(QString()), TypeOperation::cNotifGenerique);
}

TEST(PublisherStd, LectureDuNumeroDArticle) {
    struct TCas {
        const char* Texte;
        uint32_t Attendu;
    };
    const TCas cas[] = {
        {"12", 12},         {"0", 0},   {"4294967295", 4294967295u}, {"4294967296", 0},
        {"", 0},            {"-1", 0},  {"12a", 0},                  {" 12", 0},
        {"ApresCreation", 0},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TPublisherStd::QuelArticle(QString::fromLatin1(c.Texte)), c.Attendu) << c.Texte;

    uint32_t article = 99;
    EXPECT_EQ(TPublisherStd::OpEtArticle({}, article), TypeOperation::cNotifGenerique);
    EXPECT_EQ(article, 0u);
    const QStringList seul{QStringLiteral("AvantSuppression")};
    EXPECT_EQ(TPublisherStd::OpEtArticle(Vue(seul), article), TypeOperation::cNotifAvantSuppression);
    EXPECT_EQ(article, 0u);
    const QStringList deux{QStringLiteral("ApresModification"), QStringLiteral("12")};
    EXPECT_EQ(TPublisherStd::OpEtArticle(Vue(deux), article), TypeOperation::cNotifApresModification);
    EXPECT_EQ(article, 12u);

    EXPECT_EQ(TPublisherStd::Article({}), 0u);
    const QStringList numero{QStringLiteral("7"), QStringLiteral("8")};
    EXPECT_EQ(TPublisherStd::Article(Vue(numero)), 7u);
}

class TPublisherStdTest : public TPublisherStd {
    ZV_CLASSE(TPublisherStdTest, TPublisherStd)
public:
    bool EvenementsSuspendus() override { return false; }
};

struct TCompteur {
    int FAppels = 0;
    void Sur(TPublisher*, std::span<const QString>, void*) { ++FAppels; }
};

TEST(PublisherStd, InhibitionDesEvenementsDeLApi) {
    TPublisherStdTest publisher;
    TCompteur api, autre;
    publisher.Abonner(CallbackNotification<&TCompteur::Sur>(&api), {RacineEvenementsApi()});
    publisher.Abonner(CallbackNotification<&TCompteur::Sur>(&autre), {RacineEvenementsTables()});
    publisher.InhiberEvenementsBase();
    publisher.Notifier({RacineEvenementsApi(), QStringLiteral("x")}, nullptr);
    publisher.Notifier({RacineEvenementsTables()}, nullptr);
    EXPECT_EQ(api.FAppels, 0);
    EXPECT_EQ(autre.FAppels, 1);
    publisher.DesinhiberEvenementsBase();
    publisher.Notifier({RacineEvenementsApi(), QStringLiteral("x")}, nullptr);
    EXPECT_EQ(api.FAppels, 1);
}

} // namespace
} // namespace publisherstd_test
} // namespace zv
