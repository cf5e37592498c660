// A process killed while it saves a base or appends a commit never leaves the base damaged: the
// base opens as it was before or as it is after.

#include "storage/locks/testsupportprocessus.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <csignal>

namespace zv {
namespace enregistrementinterrompu_test {

using M = TypeModeOuvertureFichier;
using namespace test;
using namespace testsupportprocessus;

QStringList SallesInitiales() {
    QStringList noms;
    for (int i = 0; i < 150; ++i)
        noms << QStringLiteral("Salle %1 du bâtiment principal").arg(i);
    return noms;
}

QStringList SallesAjoutees() {
    QStringList noms;
    for (int i = 0; i < 150; ++i)
        noms << QStringLiteral("Salle %1 de l'annexe").arg(i);
    return noms;
}

const QString NomLong = QStringLiteral("Amphithéâtre ajouté par un commit assez long pour plusieurs morceaux");

// In the child: opens the base, then saves it with more rooms ("enregistrer") or commits one more
// room ("commit"), and kills itself at the step it is told.
TEST(EnregistrementInterrompuEnfant, DISABLED_ModifierDansUnAutreProcessus) {
    const QString nom = QFile::decodeName(VariableEnfant("ZV_BASE_CHEMIN"));
    const int arret = VariableEnfant("ZV_BASE_ARRET").toInt();
    TBaseTransEssai essai;
    essai.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureEcriture});
    int etape = 0;
    TOptionsEcritureSure& options = essai.Base().FichierVerrouille()->FOptionsEcriture;
    options.Observateur = [&](TypeEtapeEcritureSure) {
        if (++etape == arret)
            ::raise(SIGKILL);
    };
    if (VariableEnfant("ZV_BASE_OPERATION") == "commit") {
        options.TailleMorceau = 16;
        essai.Base().SetControle1(true);
        essai.Base().SetControle2(true);
        Ref<ITransactionBase> t = essai.Base().DebuterTransaction(false);
        essai.AjouterSalle(NomLong.toUtf8().constData());
        t->Valider();
    } else {
        options.TailleMorceau = 2048;
        for (const QString& s : SallesAjoutees())
            essai.AjouterSalle(s.toUtf8().constData());
        essai.Base().Enregistrer();
    }
    std::_Exit(0);
}

class EnregistrementInterrompu : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& s : SallesInitiales())
            FEssai.AjouterSalle(s.toUtf8().constData());
        FEssai.Creer(QStringLiteral("base.zvn"));
        FNom = FEssai.Base().NomFichier();
        FEssai.Base().FermerBase();
        QFile f(FNom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        FInitial = f.readAll();
    }
    // Puts the base back as it was, runs the child, then reads the base.
    QStringList Interrompre(const char* AOperation, int AArret, bool& ATue) {
        {
            QFile f(FNom);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(FInitial);
        }
        const TypeFinEnfant fin = LancerEnfant("EnregistrementInterrompuEnfant.DISABLED_ModifierDansUnAutreProcessus",
                                               {{"ZV_BASE_CHEMIN", QFile::encodeName(FNom)},
                                                {"ZV_BASE_ARRET", QByteArray::number(AArret)},
                                                {"ZV_BASE_OPERATION", AOperation}});
        ATue = fin.Tue;
        EXPECT_TRUE(fin.Tue || fin.Code == 0) << "arrêt " << AArret << ", code " << fin.Code;
        TBaseTransEssai lecteur;
        try {
            lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {M::GOF_LectureEcritureExclusive});
        } catch (const std::exception& e) {
            ADD_FAILURE() << "arrêt " << AArret << " : " << e.what();
        }
        return lecteur.Salles();
    }
    TBaseTransEssai FEssai;
    QString FNom;
    QByteArray FInitial;
};

TEST_F(EnregistrementInterrompu, UneSauvegardeTueeLaisseLaBaseDAvantOuDApres) {
    const QStringList avant = SallesInitiales();
    const QStringList apres = avant + SallesAjoutees();
    int tuees = 0;
    bool vueApres = false;
    for (int arret = 1; arret < 200; ++arret) {
        bool tue = false;
        const QStringList salles = Interrompre("enregistrer", arret, tue);
        EXPECT_TRUE(salles == avant || salles == apres) << "arrêt " << arret << " : " << salles.size() << " salles";
        vueApres |= salles == apres;
        if (!tue)
            break;
        ++tuees;
    }
    EXPECT_GE(tuees, 6);
    EXPECT_TRUE(vueApres);
}

TEST_F(EnregistrementInterrompu, UnCommitTueLaisseLaBaseDAvantOuDApres) {
    const QStringList avant = SallesInitiales();
    const QStringList apres = avant + QStringList{NomLong};
    int tuees = 0;
    for (int arret = 1; arret < 200; ++arret) {
        bool tue = false;
        const QStringList salles = Interrompre("commit", arret, tue);
        EXPECT_TRUE(salles == avant || salles == apres) << "arrêt " << arret << " : " << salles.size() << " salles";
        if (!tue) {
            EXPECT_EQ(salles, apres);
            break;
        }
        ++tuees;
    }
    EXPECT_GE(tuees, 5);
}

} // namespace enregistrementinterrompu_test
} // namespace zv
