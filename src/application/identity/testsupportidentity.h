#pragma once
// The environment of the application layer's tests (header only; tests include it, the program
// never): the machine's registry hive in a temporary folder, overriding the machine's and the
// user's application-data folders with folders of it, and TMPDIR set to another one. A child
// process started by a test finds the same hive through the variable KVariableRucheEssai.

#include "platform/cleregistre.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv::test {

inline constexpr char KVariableRucheEssai[] = "ZV_ESSAI_RUCHE_MACHINE";

class TEnvironnementApplication : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FTemp.isValid());
        FRacine = QDir(FTemp.path()).canonicalPath() + u'/';
        FAncienTmpdir = qgetenv("TMPDIR");
        FAvaitTmpdir = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", (FRacine + QStringLiteral("tmp")).toLocal8Bit());
        FRuche = FRacine + QStringLiteral("etc/HKEY_LOCAL_MACHINE.ini");
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, FRuche);
        DefinirSurcharges(FRacine + QStringLiteral("commun"), FRacine + QStringLiteral("utilisateur"));
    }
    void TearDown() override {
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, QString());
        if (FAvaitTmpdir)
            qputenv("TMPDIR", FAncienTmpdir);
        else
            qunsetenv("TMPDIR");
    }
    // Empty values remove nothing: they are written empty, which the service ignores.
    void DefinirSurcharges(const QString& ACommun, const QString& AUtilisateur) {
        auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_LOCAL_MACHINE,
                                        QStringLiteral("SOFTWARE\\Maravel\\SurchargeRepertoiresWindows"), true);
        ASSERT_TRUE(cle);
        ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("CSIDL_COMMON_APPDATA"), ACommun));
        ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("CSIDL_APPDATA"), AUtilisateur));
    }

    QTemporaryDir FTemp;
    // The temporary folder, links resolved, with a trailing separator.
    QString FRacine;
    QString FRuche;
    QByteArray FAncienTmpdir;
    bool FAvaitTmpdir = false;
};

} // namespace zv::test
