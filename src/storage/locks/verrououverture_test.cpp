#include "storage/locks/verrououverture.h"

#include "storage/locks/testsupportprocessus.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace verrououverture_test {

using M = TypeModeOuvertureFichier;
using namespace testsupportprocessus;

// What each mode does and lets others do, bit 1 read, bit 2 write.
struct TypePartage {
    M Mode;
    int Acces;
    int Permis;
};
constexpr TypePartage TablePartage[] = {
    {M::GOF_LectureSeule, 1, 3},
    {M::GOF_LectureEcriture, 3, 1},
    {M::GOF_LectureEcritureExclusive, 3, 0},
    {M::GOF_LectureSeuleExclusive, 1, 1},
    {M::GOF_Aucun, 1, 1},
};

bool SeCombinent(const TypePartage& ATenu, const TypePartage& ANouveau) {
    return (ANouveau.Acces & ~ATenu.Permis) == 0 && (ATenu.Acces & ~ANouveau.Permis) == 0;
}

// In the child: tries the mode on the file; exit 0 taken, 1 refused by another opening, 2 other.
TEST(VerrouFichier, DISABLED_EssaiDansUnAutreProcessus) {
    const QByteArray chemin = VariableEnfant("ZV_VERROU_CHEMIN");
    TVerrouOuverture verrou;
    const bool pris = verrou.Prendre(QFile::decodeName(chemin), M(VariableEnfant("ZV_VERROU_MODE").toInt()));
    std::_Exit(pris ? 0 : verrou.EstRefusParAutreOuverture() ? 1 : 2);
}

int EssayerDansEnfant(const QString& AChemin, M AMode) {
    return LancerEnfant("VerrouFichier.DISABLED_EssaiDansUnAutreProcessus",
                        {{"ZV_VERROU_CHEMIN", QFile::encodeName(AChemin)},
                         {"ZV_VERROU_MODE", QByteArray::number(int(AMode))}})
        .Code;
}

class VerrouFichierTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FChemin = FDossier.filePath(QStringLiteral("base.zvn"));
        QFile f(FChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenu");
    }
    QTemporaryDir FDossier;
    QString FChemin;
};

// Another process gets, for every held mode and every mode it tries, the answer of the share table.
TEST_F(VerrouFichierTest, UnAutreProcessusSuitLaTableDePartage) {
    for (const TypePartage& tenu : TablePartage) {
        TVerrouOuverture verrou;
        ASSERT_TRUE(verrou.Prendre(FChemin, tenu.Mode));
        for (const TypePartage& essai : TablePartage)
            EXPECT_EQ(EssayerDansEnfant(FChemin, essai.Mode), SeCombinent(tenu, essai) ? 0 : 1)
                << "tenu " << int(tenu.Mode) << ", essayé " << int(essai.Mode);
    }
}

// The mode another opening holds is read back from its locks (GOF_Aucun locks as read-only
// exclusive); nothing held reads as none.
TEST_F(VerrouFichierTest, LeModeTenuSeLitSurLesVerrous) {
    EXPECT_EQ(TVerrouOuverture::ModeTenu(FChemin), M::GOF_Aucun);
    for (const TypePartage& tenu : TablePartage) {
        TVerrouOuverture verrou;
        ASSERT_TRUE(verrou.Prendre(FChemin, tenu.Mode));
        EXPECT_EQ(TVerrouOuverture::ModeTenu(FChemin),
                  tenu.Mode == M::GOF_Aucun ? M::GOF_LectureSeuleExclusive : tenu.Mode);
    }
    EXPECT_EQ(TVerrouOuverture::ModeTenu(FChemin + QStringLiteral(".absent")), M::GOF_Aucun);
}

// Two openings in this process are held to the modes too, and releasing one lets the other in.
TEST_F(VerrouFichierTest, CeProcessusEstTenuAuxModesEtLaLiberationRendLeFichier) {
    TVerrouOuverture premier, second;
    ASSERT_TRUE(premier.Prendre(FChemin, M::GOF_LectureEcriture));
    EXPECT_FALSE(second.Prendre(FChemin, M::GOF_LectureEcriture));
    EXPECT_TRUE(second.EstRefusParAutreOuverture());
    EXPECT_TRUE(second.Prendre(FChemin, M::GOF_LectureSeule));
    second.Liberer();
    premier.Liberer();
    EXPECT_TRUE(second.Prendre(FChemin, M::GOF_LectureEcritureExclusive));
    EXPECT_EQ(EssayerDansEnfant(FChemin, M::GOF_LectureSeule), 1);
}

// Closing another descriptor of the file in this process keeps the lock.
TEST_F(VerrouFichierTest, FermerUnAutreDescripteurGardeLeVerrou) {
    TVerrouOuverture verrou;
    ASSERT_TRUE(verrou.Prendre(FChemin, M::GOF_LectureEcritureExclusive));
    {
        QFile autre(FChemin);
        ASSERT_TRUE(autre.open(QIODevice::ReadOnly));
        EXPECT_EQ(autre.readAll(), QByteArray("contenu"));
    }
    EXPECT_EQ(EssayerDansEnfant(FChemin, M::GOF_LectureSeule), 1);
    TVerrouOuverture deplace(std::move(verrou));
    EXPECT_FALSE(verrou.EstPris());
    EXPECT_EQ(EssayerDansEnfant(FChemin, M::GOF_LectureSeule), 1);
    deplace.Liberer();
    EXPECT_EQ(EssayerDansEnfant(FChemin, M::GOF_LectureSeule), 0);
}

TEST_F(VerrouFichierTest, UnFichierAbsentOuEnLectureSeuleEstUnEchecDOuverture) {
    TVerrouOuverture verrou;
    EXPECT_FALSE(verrou.Prendre(FDossier.filePath(QStringLiteral("absente.zvn")), M::GOF_LectureSeule));
    EXPECT_FALSE(verrou.EstRefusParAutreOuverture());
    EXPECT_EQ(verrou.Erreur(), ENOENT);
    QFile::setPermissions(FChemin, QFile::ReadOwner);
    EXPECT_FALSE(verrou.Prendre(FChemin, M::GOF_LectureEcriture));
    EXPECT_FALSE(verrou.EstRefusParAutreOuverture());
    EXPECT_EQ(verrou.Erreur(), EACCES);
    EXPECT_TRUE(verrou.Prendre(FChemin, M::GOF_LectureSeuleExclusive));
}

} // namespace verrououverture_test
} // namespace zv
