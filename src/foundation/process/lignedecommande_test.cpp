#include "foundation/process/lignedecommande.h"

#include <gtest/gtest.h>

using namespace zv;

namespace lignedecommande_test {

namespace {

class LigneDeCommande : public ::testing::Test {
protected:
    void TearDown() override { TLigneDeCommande::Initialiser({}); }
    static void Arguments(const QStringList& AArguments) {
        TLigneDeCommande::Initialiser(QStringList{QStringLiteral("/opt/zorvane/zorvane")} + AArguments);
    }
};

} // namespace

TEST_F(LigneDeCommande, LesArgumentsApresDoubleTiretSontInvisibles) {
    Arguments({"cours.zvb", "-u", "dupont", "--", "-testmaj"});
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 3);
    EXPECT_EQ(TLigneDeCommande::ParamStr(0), QStringLiteral("/opt/zorvane/zorvane"));
    EXPECT_EQ(TLigneDeCommande::ParamStr(3), QStringLiteral("dupont"));
    EXPECT_EQ(TLigneDeCommande::ParamStr(4), QString());
    EXPECT_EQ(TLigneDeCommande::ParamStr(5), QString());
    EXPECT_EQ(TLigneDeCommande::ParamStr(-1), QString());

    QString valeur;
    EXPECT_TRUE(TLigneDeCommande::ValeurParam(QStringLiteral("u"), valeur));
    EXPECT_EQ(valeur, QStringLiteral("dupont"));
    EXPECT_FALSE(TLigneDeCommande::ParametrePresent(QStringLiteral("testmaj")));
    EXPECT_TRUE(TLigneDeCommande::IemeParametreEst(2, QStringLiteral("u")));
}

TEST_F(LigneDeCommande, ValeurDUnInterrupteurEnDernier) {
    Arguments({"-p", "secret", "-maj", "--", "ignoré"});
    QString valeur = QStringLiteral("inchangée");
    EXPECT_TRUE(TLigneDeCommande::ValeurParam(QStringLiteral("maj"), valeur));
    EXPECT_EQ(valeur, QString());

    valeur = QStringLiteral("inchangée");
    EXPECT_FALSE(TLigneDeCommande::ValeurParam(QStringLiteral("u"), valeur));
    EXPECT_EQ(valeur, QStringLiteral("inchangée"));
}

TEST_F(LigneDeCommande, DoubleTiretEnPremier) {
    Arguments({"--", "-maj", "x"});
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 0);
    EXPECT_FALSE(TLigneDeCommande::ParametrePresent(QStringLiteral("maj")));
    EXPECT_EQ(TLigneDeCommande::ParamStr(1), QString());

    // A count of 0 is not kept: new arguments are seen.
    Arguments({"-maj"});
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 1);
    EXPECT_TRUE(TLigneDeCommande::ParametrePresent(QStringLiteral("maj")));
}

TEST_F(LigneDeCommande, NomsDInterrupteursCompareTelsQuEcrits) {
    const struct {
        const char* argument;
        bool estMaj;
    } cas[] = {
        {"-maj", true}, {"--maj", false}, {"-MAJ", false}, {"maj", false},
        {"/maj", false}, // "/" begins paths here, not switches
        {"-maj ", false}, {"-ma", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.argument);
        Arguments({QString::fromUtf8(c.argument)});
        EXPECT_EQ(TLigneDeCommande::IemeParametreEst(1, QStringLiteral("maj")), c.estMaj);
        EXPECT_EQ(TLigneDeCommande::ParametrePresent(QStringLiteral("maj")), c.estMaj);
    }
}
} // namespace lignedecommande_test
