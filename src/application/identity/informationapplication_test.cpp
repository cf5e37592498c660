#include "application/identity/informationapplication.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace informationapplication_test {
namespace {

using G = TypeGenreApplicationMaravel;

TEST(InformationApplication, IdentiteDeLEditionMonoposte) {
    Ref<IInformationApplication> info = Creer<TInformationApplicationZV>(G::GAI_Monoposte);
    TypeVersion version;
    info->GetVersion(version);
    EXPECT_EQ(version, TypeVersion::Create({12, 0, 2, 7}));
    EXPECT_EQ(info->GetGenre(), G::GAI_Monoposte);
    EXPECT_EQ(info->GetNomProduit(), QStringLiteral("ZORVANE"));
    EXPECT_EQ(info->GetNomInitial(), QStringLiteral("ZORVANE"));
    EXPECT_EQ(info->GetNomProduitEdition(), QStringLiteral("ZORVANE Monoposte"));
    EXPECT_EQ(info->GetLibelleVersion(), QStringLiteral("2014"));
    EXPECT_EQ(info->GetNomComplet(), QStringLiteral("ZORVANE 2014"));
    EXPECT_EQ(info->GetCodeEdition(), QStringLiteral("MONOPOSTE"));
    EXPECT_EQ(info->GetCodeLangue(), QStringLiteral("fr"));
    EXPECT_EQ(info->GetProduit(), TypeProduitMaravel::PMV_ZV);
    EXPECT_EQ(info->LibelleVersion(3), QStringLiteral("3"));
    EXPECT_EQ(info->CalculerNumero(2, -5), 1);
    EXPECT_EQ(info->CalculerNumero(2, 5), 7);
}

TEST(InformationApplication, TextesDeVersion) {
    struct Cas {
        TypeVersion Version;
        int32_t Nombre;
        uint32_t Options;
        const char16_t* Attendu;
    };
    const TypeVersion v12 = TypeVersion::Create({12, 0, 2, 7});
    const Cas cas[] = {
        {v12, 4, KVersionAvecEdition, u"ZORVANE Monoposte 2014 - 0.2.7"},
        {v12, 1, 0, u"ZORVANE 2014"},
        // More than one number asked gives all of those after the first.
        {v12, 2, 0, u"ZORVANE 2014 - 0.2.7"},
        {v12, 2, KVersionSansNom, u" 2014 - 0.2.7"},
        {v12, 0, KVersionAvecEdition, u"ZORVANE Monoposte"},
        {TypeVersion::Create({3, 1, 5}), 1, 0, u"ZORVANE 3.1"},
        {TypeVersion::Create({3, 1, 5}), 3, 0, u"ZORVANE 3.1.5"},
        {TypeVersion::Create({2}), 1, 0, u"ZORVANE 2"},
    };
    Ref<IInformationApplication> info = Creer<TInformationApplicationZV>(G::GAI_Monoposte);
    for (const Cas& c : cas) {
        QString texte;
        info->FormaterVersionDe(c.Version, c.Nombre, texte, c.Options);
        EXPECT_EQ(texte, QString::fromUtf16(c.Attendu)) << c.Nombre << " " << c.Options;
    }
    QString texte;
    info->FormaterVersion(4, KVersionAvecEdition, texte);
    EXPECT_EQ(texte, QStringLiteral("ZORVANE Monoposte 2014 - 0.2.7"));
    // Another edition of this product; another product takes the base texts.
    info->FormaterVersionProduitDe(v12, 4, texte, G::GAI_Client, TypeProduitMaravel::PMV_ZV, KVersionAvecEdition);
    EXPECT_EQ(texte, QStringLiteral("Client ZORVANE 2014 - 0.2.7"));
    info->FormaterVersionProduitDe(v12, 3, texte, G::GAI_ServeurHttp, TypeProduitMaravel::PMV_QRX, 0);
    EXPECT_EQ(texte, QStringLiteral("QRX.net 12.0.2"));
}

TEST(InformationApplication, NomsEtCodesDesEditions) {
    struct Cas {
        G Genre;
        const char16_t* Nom;
        const char16_t* Code;
    };
    const Cas cas[] = {
        {G::GAI_Monoposte, u"ZORVANE Monoposte", u"MONOPOSTE"},
        {G::GAI_Client, u"Client ZORVANE", u"CLIENT"},
        {G::GAI_ServeurDonnees, u"Serveur ZORVANE", u"SERVEUR"},
        {G::GAI_Relais, u"ZORVANE Relais", u"RELAIS"},
        {G::GAI_ServeurHttp, u"ZORVANE.net", u"POINTNET"},
        {G::GAI_Controleur, u"Contrôleur ZORVANE", u"CONTROLEUR"},
        {G::GAI_ServiceWeb, u"Service web ZORVANE", u"SERVICEWEB"},
        {G::GAI_AdminServeurDonnees, u"ZORVANE", u"ADMINSERVEUR"},
        {G::GAI_AdminServiceWeb, u"ZORVANE", u"ADMINSERVICEWEB"},
        {G::GAI_CarnetNotes, u"ZORVANE", u"CARNETNOTES"},
        {G::GAI_Indefini, u"Application ZORVANE", u"INDEFINI"},
    };
    for (const Cas& c : cas) {
        Ref<IInformationApplication> info = Creer<TInformationApplicationZV>(c.Genre);
        EXPECT_EQ(info->GetNomProduitEdition(), QString::fromUtf16(c.Nom));
        EXPECT_EQ(info->GetCodeEdition(), QString::fromUtf16(c.Code));
    }
}

TEST(InformationApplication, LangueDuPaysDeDistribution) {
    DefinirPaysDistribution(TypePaysDistribution::ITALIE);
    Ref<IInformationApplication> info = Creer<TInformationApplicationZV>(G::GAI_Client, TypeVersion::Create({11, 2}));
    DefinirPaysDistribution(TypePaysDistribution::FRANCE);
    EXPECT_EQ(info->GetCodeLangue(), QStringLiteral("it"));
    EXPECT_EQ(info->GetNomComplet(), QStringLiteral("ZORVANE 2013"));
    EXPECT_EQ(CodeLanguePays(TypePaysDistribution::ALLEMAGNE), QStringLiteral("al"));
    EXPECT_EQ(CodeLanguePays(TypePaysDistribution::MAROC), QStringLiteral("ar"));
}

} // namespace
} // namespace informationapplication_test
} // namespace zv
