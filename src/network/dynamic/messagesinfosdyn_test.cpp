#include "network/dynamic/messagesinfosdyn.h"

#include "foundation/core/objetinterfacable.h"
#include "foundation/xml/documentxml.h"
#include "network/dynamic/infosdynamiques.h"
#include "network/dynamic/ouvertureurl.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace messagesinfosdyn_test {

constexpr TypeEnsCibleInfosDyn Profs = EnsCible(CID_Professeur);
constexpr TypeEnsCibleInfosDyn Admins = EnsCible(CID_Administrateur);

// A normal installation, neither hosted, nor with SMS, nor pointnet.
constexpr uint16_t Installation = uint16_t(
    (EnsLicence(ILID_NonHeberge) | EnsLicence(ILID_NonSMS) | EnsLicence(ILID_NonPointNet)) << 8);
constexpr uint16_t InstallationHebergee = uint16_t(
    (EnsLicence(ILID_Heberge) | EnsLicence(ILID_NonSMS) | EnsLicence(ILID_NonPointNet)) << 8);

TEST(MessagesInfosDyn, WordLists) {
    TypeEnsCibleInfosDyn cibles = 0;
    EXPECT_TRUE(ConvertStrToEnsCibleInfosDyn(QStringLiteral("prof,ADMIN"), cibles));
    EXPECT_EQ(cibles, Profs | Admins);
    // Nothing is trimmed: " prof" names no audience.
    EXPECT_FALSE(ConvertStrToEnsCibleInfosDyn(QStringLiteral(" prof"), cibles));
    TypeLicencesInfosDyn licences;
    EXPECT_FALSE(ConvertStrToEnsLicenceInfosDyn(QStringLiteral("sms"), licences));
    EXPECT_TRUE(ConvertStrToEnsLicenceInfosDyn(QStringLiteral("tous,!heberge"), licences));
    EXPECT_EQ(licences.ModesUtilisation, ModesUtilisationTous);
    EXPECT_EQ(licences.InfosLicence, EnsLicence(ILID_NonHeberge));
    EXPECT_TRUE(TypeLicenceInfosDyn::De16Bits(Installation).EstConcerne(licences));
    EXPECT_FALSE(TypeLicenceInfosDyn::De16Bits(InstallationHebergee).EstConcerne(licences));
}

class MessagesInfosDynCache : public ::testing::Test {
protected:
    void SetUp() override { FCache = FDossier.filePath(QStringLiteral("CacheInfosDyn.xml")); }
    void Cache(const QString& AInfos) {
        QFile f(FCache);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cache_infosdyn>" + AInfos + "<users/></cache_infosdyn>").toUtf8());
    }
    QTemporaryDir FDossier;
    QString FCache;
};

class TFenetre : public TImplemente<TObjetInterfacable, IHTMLAffichable> {
    ZV_CLASSE(TFenetre, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFenetre() : TImplemente(true) {}
    void Afficher() override { ++Affichages; }
    void SetHTML(const QString& AHTML) override { Pages.append(AHTML); }
    QString GetStyleBarresDefilement() override { return QStringLiteral("BODY {x}"); }
    void SetMarquageVisible(bool AVisible) override { MarquageVisible = AVisible; }
    bool GetMarquageCoche() override { return Coche; }
    int Affichages = 0;
    QStringList Pages;
    bool MarquageVisible = false;
    bool Coche = false;
};

const QString Messages = QStringLiteral(
    "<InfosDynamiques><channel><style version=\"1\">p{}</style>"
    "<item><guid>a</guid><description>A</description><target>prof,admin</target><priority>1</priority></item>"
    "<item><guid>b</guid><description>B</description><target> prof</target></item>"
    "<item><guid>c</guid><description>C</description><target>tous</target><licence>sms</licence><priority>x</priority></item>"
    "<item><guid>d</guid><description>D</description><target>tous</target><licence>tous,!heberge</licence><priority>3</priority></item>"
    "<item><guid>e</guid><target>tous</target></item>"
    "</channel>"
    "<menus>"
    "<menu><title>Site</title><link>https://www.exemple.fr/</link></menu>"
    "<menu><title>Dossier profs</title><menus><menu><title>Profs</title><link>http://p/</link><target>prof</target></menu></menus></menu>"
    "<menu><title>Dossier admins</title><menus><menu><title>Admins</title><link>http://a/</link><target>admin</target></menu></menus></menu>"
    "<menu><title>Sans lien</title></menu>"
    "</menus></InfosDynamiques>");

TEST_F(MessagesInfosDynCache, MessagesForTheAudienceAndReadMarks) {
    Cache(Messages);
    TInfosDynamiques infos(FCache);
    Ref<TFenetre> fenetre = Creer<TFenetre>();
    TypeLoginChiffre login;
    login.SetLoginEnClair(QStringLiteral("martin"));

    // Refused messages (b: no audience, e: no description) are left out.
    TDocumentXml document;
    document.ChargerFichier(FCache);
    TMessagesRSS messages;
    messages.LoadFromXML(document.Noeud().SelectionnerNoeud(QStringLiteral("//channel")));
    ASSERT_EQ(messages.Elements().size(), 3u);
    EXPECT_EQ(messages.Elements()[1]->FPriorite, 0);
    EXPECT_EQ(messages.CompterMessagesPourCible(0, TypeLicenceInfosDyn::De16Bits(InstallationHebergee)), 1);

    infos.AfficheNewsStd(Admins, Installation, false, login, {1, 3}, fenetre.get());
    ASSERT_EQ(fenetre->Pages.size(), 1);
    EXPECT_EQ(fenetre->Pages[0], QStringLiteral("<HTML><STYLE>p{} BODY {x}</STYLE><BODY>A<BR><BR><HR>D</BODY></HTML>"));
    EXPECT_TRUE(fenetre->MarquageVisible);
    EXPECT_EQ(fenetre->Affichages, 1);

    // Ticked twice for a new user: the element is made, then added to.
    fenetre->Coche = true;
    infos.AfficheNewsStd(Profs, Installation, false, login, {1}, fenetre.get());
    infos.AfficheNewsStd(Profs, Installation, false, login, {3}, fenetre.get());
    TDocumentXml relu;
    relu.ChargerFichier(FCache);
    EXPECT_EQ(relu.Noeud().SelectionnerNoeuds(QStringLiteral("/cache_infosdyn/users/user")).size(), 1);
    QStringList guids;
    for (const TNoeudXml& n : relu.Noeud().SelectionnerNoeuds(QStringLiteral("/cache_infosdyn/users/user/item_guid")))
        guids.append(n.Texte());
    EXPECT_EQ(guids, (QStringList{QStringLiteral("a"), QStringLiteral("d")}));
    // Nothing left unread: no window.
    const int pages = fenetre->Pages.size();
    infos.AfficheNewsStd(Profs, Installation, false, login, {1, 3}, fenetre.get());
    EXPECT_EQ(fenetre->Pages.size(), pages);
    // Forced: everything for the audience, read or not, without the box.
    infos.AfficheNewsStd(Profs, Installation, true, login, {}, fenetre.get());
    EXPECT_EQ(fenetre->Pages.last(), QStringLiteral("<HTML><STYLE>p{} BODY {x}</STYLE><BODY>A<BR><BR><HR>C<BR><BR><HR>D</BODY></HTML>"));
    EXPECT_FALSE(fenetre->MarquageVisible);
}

TEST_F(MessagesInfosDynCache, Menus) {
    Cache(Messages);
    QStringList ouvertes;
    DefinirOuvreurUrl([&](const QString& AUrl) {
        ouvertes.append(AUrl);
        return true;
    });
    TElementMenu aide;
    aide.Inserer(-1, std::make_unique<TElementMenu>())->Caption = QStringLiteral("Sommaire");
    aide.Inserer(-1, std::make_unique<TElementMenu>())->Caption = QStringLiteral("À propos");
    int clics = 0;
    TInfosDynamiques infos(FCache);
    for (int fois = 0; fois < 2; ++fois) {
        infos.ConstruireMenusStd(Profs, Installation, fois == 0 ? 1 : 4, [&] { ++clics; }, &aide);
        QStringList captions;
        for (const auto& e : aide.Enfants)
            captions.append(e->Caption);
        // The admins' folder holds nothing for a teacher; the entry without link is refused.
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Sommaire"), QStringLiteral("Voir les informations..."),
                                         QStringLiteral("Site"), QStringLiteral("Dossier profs"), QStringLiteral("À propos")}));
    }
    EXPECT_TRUE(aide.Enfants[1]->Actif);
    aide.Enfants[1]->SurClic();
    EXPECT_EQ(clics, 1);
    ASSERT_EQ(aide.Enfants[3]->Enfants.size(), 1u);
    aide.Enfants[3]->Enfants[0]->SurClic();
    aide.Enfants[2]->SurClic();
    EXPECT_EQ(ouvertes, (QStringList{QStringLiteral("http://p/"), QStringLiteral("https://www.exemple.fr/")}));
    EXPECT_EQ(TInfosDynamiques::DetruireMenusDyn(&aide), 3);
    EXPECT_EQ(aide.Enfants.size(), 2u);
    DefinirOuvreurUrl({});
}

TEST_F(MessagesInfosDynCache, EmptyCacheGivesADisabledEntry) {
    TElementMenu aide;
    TInfosDynamiques infos(FCache);
    infos.ConstruireMenusStd(Profs, Installation, -1, {}, &aide);
    ASSERT_EQ(aide.Enfants.size(), 1u);
    EXPECT_EQ(aide.Enfants[0]->Caption, QStringLiteral("Voir les informations..."));
    EXPECT_FALSE(aide.Enfants[0]->Actif);
}

} // namespace messagesinfosdyn_test
} // namespace zv
