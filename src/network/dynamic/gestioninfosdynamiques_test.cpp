#include "network/dynamic/gestioninfosdynamiques.h"

#include "foundation/process/optionscommunproduits.h"
#include "network/http/testsupportreseau.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace zv {
namespace gestioninfosdynamiques_test {

class TFenetreGestion : public TImplemente<TObjetInterfacable, IHTMLAffichable> {
    ZV_CLASSE(TFenetreGestion, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TFenetreGestion(QStringList* APages) : TImplemente(true), FPages(APages) {}
    void Afficher() override {}
    void SetHTML(const QString& AHTML) override { FPages->append(AHTML); }
    QString GetStyleBarresDefilement() override { return {}; }
    void SetMarquageVisible(bool) override {}
    bool GetMarquageCoche() override { return false; }

private:
    QStringList* FPages;
};

class GestionInfosDynamiques : public ::testing::Test {
protected:
    void SetUp() override {
        FCache = FDossier.filePath(QStringLiteral("CacheInfosDyn.xml"));
        FGestion = Creer<TGestionInfosDynamiques>([this] { return Ref<IHTMLAffichable>(Creer<TFenetreGestion>(&FPages)); },
                                                  0, FCache);
    }
    void Cache() {
        QFile f(FCache);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<cache_infosdyn><InfosDynamiques><channel>"
                "<item><guid>a</guid><description>un</description><target>tous</target><priority>1</priority></item>"
                "<item><guid>b</guid><description>deux</description><target>tous</target><priority>2</priority></item>"
                "<item><guid>c</guid><description>trois</description><target>tous</target><priority>3</priority></item>"
                "</channel><menus><menu><title>Site</title><link>http://s/</link></menu></menus></InfosDynamiques>"
                "<users/></cache_infosdyn>");
    }
    QTemporaryDir FDossier;
    QString FCache;
    QStringList FPages;
    Ref<TGestionInfosDynamiques> FGestion;
};

TEST_F(GestionInfosDynamiques, StatusZeroStartsNothingAndBuildsNoMenu) {
    Cache();
    FGestion->SetStatut(0);
    FGestion->LancerDemande({});
    EXPECT_FALSE(FGestion->Etat().Fetch);
    TElementMenu aide;
    FGestion->MettreAJourMenus(&aide, -1, false, false);
    EXPECT_TRUE(aide.Enfants.empty());
    // Priority 3 of the existing cache can still be shown.
    FGestion->AfficherMessages({3}, false);
    ASSERT_EQ(FPages.size(), 1);
    EXPECT_TRUE(FPages[0].contains(u"<BODY>trois</BODY>"));
}

TEST_F(GestionInfosDynamiques, PriorityMessagesOnceARunUntilTheUserChanges) {
    Cache();
    FGestion->SetStatut(1);
    FGestion->AfficherMessages({1, 3}, false);
    FGestion->AfficherMessages({1, 3}, false);
    ASSERT_EQ(FPages.size(), 1);
    EXPECT_TRUE(FPages[0].contains(u"<BODY>un<BR><BR><HR>trois</BODY>"));
    FGestion->AfficherMessages({1, 3, 2}, false);
    FGestion->AfficherMessages({2}, false);
    ASSERT_EQ(FPages.size(), 2);
    // Priorities 1 and 3 were shown already: only 2 remains.
    EXPECT_TRUE(FPages[1].contains(u"<BODY>deux</BODY>")) << FPages[1].toStdString();

    TElementMenu aide;
    FGestion->MettreAJourMenus(&aide, -1, true, false);
    EXPECT_EQ(aide.Enfants.size(), 2u);
    aide.Enfants.clear();
    FGestion->MettreAJourMenus(&aide, -1, true, false);
    EXPECT_TRUE(aide.Enfants.empty());

    // A new user: the identified user's messages again, menus built again.
    TypeLoginChiffre login;
    login.SetLoginEnClair(QStringLiteral("Durand"));
    FGestion->NotifierChangementUtilisateur(EnsCible(CID_Professeur), login);
    EXPECT_EQ(FGestion->Etat().LoginUserConnecte().FModeComparaison, 0u);
    FGestion->AfficherMessages({2}, false);
    EXPECT_EQ(FPages.size(), 3);
    FGestion->MettreAJourMenus(&aide, -1, true, false);
    EXPECT_EQ(aide.Enfants.size(), 2u);
    // The forced display of the menu item shows everything.
    aide.Enfants[0]->SurClic();
    EXPECT_EQ(FPages.size(), 4);
}

TEST_F(GestionInfosDynamiques, ManagerGoneDuringTheFetch) {
    ZV_SERVEUR_TEST(serveur);
    OptionsCommunProduits().infosdynserviceweb = {true, serveur.Url(QStringLiteral("/soapInfos.php"))};
    FGestion->SetStatut(1);
    FGestion->LancerDemande({});
    std::shared_ptr<TEtatPartageInfosDynamiques> fetch = FGestion->Etat().Fetch;
    ASSERT_TRUE(fetch);
    EXPECT_FALSE(FGestion->Etat().InformationsDisponibles(FCache) && !fetch->Termine);
    FGestion = nullptr;
    {
        std::lock_guard verrou(fetch->SectionCritique);
        EXPECT_TRUE(fetch->Abandonne);
    }
    // The thread ends on what it shares with nobody but this state.
    while (!fetch->Termine)
        std::this_thread::yield();
    OptionsCommunProduits().infosdynserviceweb = {};
}

class TNavigateur : public INavigateurInfosDyn {
public:
    void Naviguer(const QString& AUrl, uint32_t AFlags) override {
        Navigations.append(AUrl.left(12));
        EXPECT_EQ(AFlags, 14u);
    }
    int32_t EtatPret() override { return 4; }
    void ChargerDocument(const QString& AHTML) override { Documents.append(AHTML.size()); }
    QStringList Navigations;
    QList<qsizetype> Documents;
};

TEST(UsageWebBrowser, ShortTextsByAddressLongOnesThroughABlankPage) {
    TNavigateur navigateur;
    TUsageWebBrowser::AfficherHTML(&navigateur, QString(2057, u'x'));
    TUsageWebBrowser::AfficherHTML(&navigateur, QString(2058, u'x'));
    EXPECT_EQ(navigateur.Navigations, (QStringList{QStringLiteral("about:xxxxxx"), QStringLiteral("about:blank")}));
    EXPECT_EQ(navigateur.Documents, QList<qsizetype>{2058});
    EXPECT_EQ(TUsageWebBrowser::PageBody(QStringLiteral("<p/>"), 0x00332211, QStringLiteral(" p{} ")),
              QStringLiteral("<html style=\"border:none\"><head>\r\n  <meta http-equiv=\"content-type\" "
                             "content=\"application/xhtml+xml; charset=UTF-8\"/>\r\n  "
                             "  <style type=\"text/css\">\r\np{}\r\n  </style>\r\n</head><body scroll=\"no\" "
                             "bgcolor=\"#112233\"> <p/> </body></html>\r\n"));
    EXPECT_TRUE(TUsageWebBrowser::PageBody({}, -5, {}).contains(u"bgcolor=\"#F0F0F0\""));
}

} // namespace gestioninfosdynamiques_test
} // namespace zv
