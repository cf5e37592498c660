// The establishment header of old parameter files: the block read, its damaged forms refused, and
// its content moved into the principal letterhead.

#include "model/documents/netparametresetablissemententete.h"
#include "model/documents/testsupportdocuments.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <gtest/gtest.h>

namespace zv {
namespace netparametresetablissemententete_test {
namespace {

// A 1 x 1 white bitmap of 24 bits.
QByteArray BitmapBlanc() {
    test::TOctets o;
    o.Hex("424D").Cardinal(58).Cardinal(0).Cardinal(54);
    o.Cardinal(40).Integer(1).Integer(1).Word(1).Word(24).Cardinal(0).Cardinal(4).Cardinal(0).Cardinal(0);
    o.Cardinal(0).Cardinal(0).Hex("FFFFFF00");
    return o.Valeur();
}

// The block as old parameter files hold it; ALongueur replaces the logo's length when given.
QByteArray Bloc(const QByteArray& ALogo, int32_t ALongueur = -2, const char* ANom = "ETAB") {
    test::TOctets o;
    o.Chaine(QString::fromLatin1(ANom)).Integer(ALongueur == -2 ? int32_t(ALogo.size()) : ALongueur).Brut(ALogo);
    o.Octet(1).Cardinal(120).Cardinal(60).Octet(1).Octet(0).Octet(1).Octet(0).Integer(1);
    for (int i = 1; i <= 5; ++i)
        o.Chaine(QStringLiteral("Ligne %1").arg(i)).Octet(i % 2).Chaine(QStringLiteral("Police %1").arg(i))
            .Word(uint16_t(8 + i)).Word(uint16_t(i)).Integer(i * 1000);
    return o.Valeur();
}

void LireBloc(TNetParametresEtablissementEntete& ABloc, const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ABloc.Lire(formateur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "bytes left after the block";
}

struct EnteteAvant10 : ::testing::Test {
    EnteteAvant10()
        : FConvertisseur(Creer<TConvertisseurParametreEnteteAvant10>(FBase.Xi().XiEntete, &FBase.Xi())),
          FBloc(nullptr, FConvertisseur.get()) {
        FBloc.SetVersionLecture(TypeVersion::Create({9, 5, 0, 0}));
    }
    test::TBaseDocumentsEssai FBase;
    Ref<TConvertisseurParametreEnteteAvant10> FConvertisseur;
    TNetParametresEtablissementEntete FBloc;
};

TEST_F(EnteteAvant10, LeBlocVaDansLEntetePrincipal) {
    LireBloc(FBloc, Bloc(BitmapBlanc()));
    const TypeNetEnteteCP& lue = FBloc.EnteteLue();
    EXPECT_EQ(lue.Logo.size(), size_t(BitmapBlanc().size()));
    const TypeNetEnteteCP& gardee = FConvertisseur->EnteteConservee();
    ASSERT_GE(gardee.Logo.size(), 2u);
    EXPECT_EQ(gardee.Logo[0], 0xFF);
    EXPECT_EQ(gardee.Logo[1], 0xD8);
    EXPECT_EQ(gardee.TailleR, 120u);
    EXPECT_EQ(gardee.AlignementTexte, TypeAlignementTexte::at_Centre);
    EXPECT_EQ(gardee.Police, (TypeLogoPolice{QStringLiteral("Police 1"), QStringLiteral("Police 2")}));
    EXPECT_EQ(gardee.Texte[4], QStringLiteral("Ligne 5"));
    EXPECT_EQ(gardee.AutorisationTexte, (TypeLogoAutorisationTexte{true, false, true, false, true}));
    EXPECT_EQ(gardee.Height, (TypeLogoTaille{9, 10, 11, 12, 13}));
    EXPECT_EQ(gardee.Couleur[2], 3000);

    TXiEntete& entetes = *FBase.Xi().XiEntete;
    EXPECT_EQ(FConvertisseur->ExecuterPostLecture(), nullptr);
    const TypeEnteteCP& principal = entetes.ArticleExistant(entetes.NumeroEntetePrincipal());
    EXPECT_EQ(principal.Libelle, QStringLiteral("Principal"));
    EXPECT_EQ(principal.OrigineCreation, TypeOrigineCreationEntete::OCE_Pre_Principal);
    EXPECT_EQ(principal.Logo, gardee.Logo);
    EXPECT_EQ(principal.Texte[0], QStringLiteral("Ligne 1"));
    EXPECT_FALSE(principal.Proportions);
    EXPECT_EQ(principal.Style, (TypeLogoStyle{1, 2, 3, 4, 5}));
}

TEST_F(EnteteAvant10, UnLogoDeLongueurNulleEstVide) {
    LireBloc(FBloc, Bloc({}));
    EXPECT_TRUE(FConvertisseur->EnteteConservee().Logo.empty());
    EXPECT_EQ(FConvertisseur->EnteteConservee().TailleB, 60u);
}

TEST_F(EnteteAvant10, UnBlocAbimeEstRefuse) {
    QByteArray tronque = Bloc({});
    tronque.chop(2);
    const QByteArray cas[] = {
        Bloc(BitmapBlanc(), 5000),  // a logo longer than the bytes left
        Bloc(BitmapBlanc(), -1),
        tronque,
        Bloc({}, -2, "PARAM"),
    };
    for (const QByteArray& octets : cas) {
        TMemoryStream flux(octets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        EXPECT_THROW(FBloc.Lire(formateur), EExceptionLectureFichier);
        EXPECT_TRUE(FConvertisseur->EnteteConservee().Texte[0].isEmpty());
    }
}

TEST_F(EnteteAvant10, SansEntetePrincipalRienNeChange) {
    TXiEntete& entetes = *FBase.Xi().XiEntete;
    const TypeEnteteCP avant = entetes.ArticleExistant(entetes.NumeroEntetePrincipal());
    entetes.SetNumeroEntetePrincipal(0);
    LireBloc(FBloc, Bloc(BitmapBlanc()));
    EXPECT_EQ(FConvertisseur->ExecuterPostLecture(), nullptr);
    EXPECT_EQ(entetes.ArticleExistant(entetes.ChercherEntetePrincipal()).Texte, avant.Texte);
    EXPECT_TRUE(entetes.ArticleExistant(entetes.ChercherEntetePrincipal()).Logo.empty());
}

TEST_F(EnteteAvant10, UnFichierDe10_0_0EstLuSansConversion) {
    FBloc.SetVersionLecture(TypeVersion::Create({10, 0, 0, 5}));
    LireBloc(FBloc, Bloc({}));
    EXPECT_EQ(FBloc.EnteteLue().TailleR, 120u);
    EXPECT_EQ(FConvertisseur->EnteteConservee().TailleR, 0u);
    // Without a base the reader has no converter.
    EXPECT_NO_THROW(LireBloc(*CreerNetParametresEtablissementEntete(nullptr, FBase.Xi().XiEntete), Bloc({})));
}

} // namespace
} // namespace netparametresetablissemententete_test
} // namespace zv
