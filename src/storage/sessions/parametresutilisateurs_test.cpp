// The per-user parameter files of a base: read back as written, initialised when missing, empty or
// unreadable, and the end of the read told in every case.

#include "storage/sessions/netbasetrans.h"

#include "records/formatters/binaryformatter.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace parametresutilisateurs_test {

using namespace test;

class TNetBaseUtilisateur : public TNetBaseTransEssai {
public:
    using TNetBaseTransEssai::TNetBaseTransEssai;
    QString FValeur;
    QStringList FJournal;

protected:
    void LireParametresUtilisateurs(TBinaryFormatter& AFormateur) override {
        AFormateur.LireChaine(FValeur);
        FJournal << QStringLiteral("lus");
    }
    void EcrireParametresUtilisateurs(TBinaryFormatter& AFormateur) override { AFormateur.EcrireChaine(FValeur); }
    void InitialiserParametresUtilisateurs() override {
        FValeur = QStringLiteral("défaut");
        FJournal << QStringLiteral("initialisés");
    }
    void ApresLectureParametresUtilisateurs() override { FJournal << QStringLiteral("après"); }
};

class ParametresUtilisateurs : public ::testing::Test {
protected:
    ParametresUtilisateurs() {
        InitialiserStockage();
        FBaseXi = CreerBaseXi<TBaseXiNet>(0);
        FBase = std::make_unique<TNetBaseUtilisateur>(FBaseXi.get());
        FBase->InitialiserBaseVide();
        FBase->SetNomFichier(FDossier.path() + QStringLiteral("/N.zvn"));
        FBase->Abonner([this](TNetBase*, TypeEvenementNetBase e) {
            if (e == TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs)
                FBase->FJournal << QStringLiteral("fin");
        });
    }
    ~ParametresUtilisateurs() override {
        FBase.reset();
        FBaseXi.reset();
    }
    QString Lire() {
        FBase->FJournal.clear();
        const Ref<IErreur> erreur = FBase->LireParametresUtilisateursDepuisFichier(1, 42);
        return erreur ? erreur->GetMessage() : QString();
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiNet> FBaseXi;
    std::unique_ptr<TNetBaseUtilisateur> FBase;
};

TEST_F(ParametresUtilisateurs, EcritsPuisRelus) {
    const QString nom = FBase->NomFichierParametresUtilisateur(1, 42);
    EXPECT_EQ(nom, FDossier.path() + QStringLiteral("/N/UTILISATEURS/01_0000002a_00.util"));
    EXPECT_EQ(FBase->NomFichierParametresImpression(1, 42, 3),
              FDossier.path() + QStringLiteral("/N/UTILISATEURS/01_0000002a_03.imp"));
    EXPECT_TRUE(Lire().isEmpty()); // no file yet
    EXPECT_EQ(FBase->FJournal, (QStringList{"initialisés", "fin", "après"}));

    FBase->FValeur = QStringLiteral("grille en semaine A");
    FBase->EcrireParametresUtilisateursDansFichier(1, 42);
    EXPECT_TRUE(QFileInfo(nom).isFile());
    EXPECT_EQ(QDir(QFileInfo(nom).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    FBase->FValeur.clear();
    EXPECT_TRUE(Lire().isEmpty());
    EXPECT_EQ(FBase->FValeur, QStringLiteral("grille en semaine A"));
    EXPECT_EQ(FBase->FJournal, (QStringList{"lus", "fin", "après"}));
}

TEST_F(ParametresUtilisateurs, UnFichierVideOuIllisibleDonneDesParametresInitialises) {
    const QString nom = FBase->NomFichierParametresUtilisateur(1, 42);
    QDir().mkpath(QFileInfo(nom).path());
    {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(Lire().isEmpty());
    EXPECT_EQ(FBase->FJournal, (QStringList{"initialisés", "fin", "après"}));

    {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("ff000000")); // a string longer than the file
    }
    const QString erreur = Lire();
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("Exception ("))) << erreur.toStdString();
    EXPECT_TRUE(erreur.endsWith(QStringLiteral(") en lisant le flux des paramètres utilisateurs."))) << erreur.toStdString();
    EXPECT_EQ(FBase->FJournal, (QStringList{"initialisés", "fin", "après"}));
    EXPECT_EQ(FBase->FValeur, QStringLiteral("défaut"));
}

} // namespace parametresutilisateurs_test
} // namespace zv
