// The built program run as a child process: what its command line and its start-up print, and
// the exit statuses.

#include "foundation/core/testsupportchemins.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace zorvane_test {
namespace {

struct TFin {
    int Code = -1; // -1: did not end by itself
    QString Sortie;
    QString Erreurs;
};

TFin Lancer(const QString& AProgramme, const QStringList& AArguments) {
    QProcess p;
    p.start(AProgramme, AArguments);
    TFin fin;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the program did not end: " << AArguments.join(u' ').toStdString();
        return fin;
    }
    if (p.exitStatus() == QProcess::NormalExit)
        fin.Code = p.exitCode();
    fin.Sortie = QString::fromLocal8Bit(p.readAllStandardOutput());
    fin.Erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    return fin;
}

QString Programme() {
    return test::DossierExecutable() + QStringLiteral("/zorvane");
}

// Every switch the program's layers read, as written on the command line.
const QStringList KSwitches = {
    QStringLiteral("-u"), QStringLiteral("-p"), QStringLiteral("-autologin"), QStringLiteral("-Consultation"),
    QStringLiteral("-CopieLocale"), QStringLiteral("-ExeOriginal"), QStringLiteral("-Contexte"), QStringLiteral("-svc"),
    QStringLiteral("-maj"), QStringLiteral("-testmaj"), QStringLiteral("-UnitTests"), QStringLiteral("-TestsAutomatiques"),
    QStringLiteral("-OutputPathTestXML"), QStringLiteral("-logerreurbase"), QStringLiteral("-DllConvBase"),
    QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("--ecrire-module-francais")};

TEST(Zorvane, AideEtVersion) {
    for (const QString& aide : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const TFin fin = Lancer(Programme(), {aide});
        EXPECT_EQ(fin.Code, 0) << aide.toStdString();
        EXPECT_EQ(fin.Erreurs, QString());
        EXPECT_TRUE(fin.Sortie.startsWith(QStringLiteral("Utilisation : zorvane [base] [options]"))) << fin.Sortie.toStdString();
        for (const QString& s : KSwitches)
            EXPECT_TRUE(fin.Sortie.contains(QStringLiteral("  ") + s + u' ') || fin.Sortie.contains(u' ' + s + u' '))
                << s.toStdString();
    }
    const TFin version = Lancer(Programme(), {QStringLiteral("--version")});
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Sortie, QStringLiteral("ZORVANE Monoposte 2014 - 0.2.7\n"));
    EXPECT_EQ(version.Erreurs, QString());
}

TEST(Zorvane, SwitchInconnuRefuse) {
    // Names count as written: case, and one hyphen.
    const QList<QPair<QStringList, QString>> cas = {
        {{QStringLiteral("-inconnu")}, QStringLiteral("-inconnu")},
        {{QStringLiteral("-U")}, QStringLiteral("-U")},
        {{QStringLiteral("--maj")}, QStringLiteral("--maj")},
        {{QStringLiteral("base.zv"), QStringLiteral("-autologin"), QStringLiteral("-x")}, QStringLiteral("-x")},
        {{QStringLiteral("-")}, QStringLiteral("-")},
    };
    for (const auto& [arguments, inconnu] : cas) {
        const TFin fin = Lancer(Programme(), arguments);
        EXPECT_EQ(fin.Code, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(fin.Sortie, QString());
        const QString debut = QStringLiteral("zorvane : option inconnue « ") + inconnu + QStringLiteral(" » ; options connues : -u, -p, ");
        EXPECT_TRUE(fin.Erreurs.startsWith(debut)) << fin.Erreurs.toStdString();
        EXPECT_TRUE(fin.Erreurs.endsWith(QStringLiteral(", -h, --help, --version, --ecrire-module-francais\n")))
            << fin.Erreurs.toStdString();
        EXPECT_EQ(fin.Erreurs.count(u'\n'), 1);
    }
}

TEST(Zorvane, ArgumentsAdmisDemarrent) {
    // A switch's value is not a switch; "svc" is read whatever its case; after "--" nothing is read.
    const QList<QStringList> cas = {
        {QStringLiteral("-u"), QStringLiteral("-moi"), QStringLiteral("-autologin")},
        {QStringLiteral("-SVC")},
        {QStringLiteral("base.zv"), QStringLiteral("--"), QStringLiteral("-x"), QStringLiteral("--help")},
    };
    for (const QStringList& arguments : cas) {
        const TFin fin = Lancer(Programme(), arguments);
        EXPECT_EQ(fin.Code, 0) << arguments.join(u' ').toStdString();
        EXPECT_EQ(fin.Sortie, QString());
        EXPECT_EQ(fin.Erreurs, QString());
    }
}

TEST(Zorvane, ModuleDeRessourcesManquantNommeLeFichierCherche) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString racine = QFileInfo(dossier.path()).canonicalFilePath();
    const QString programme = racine + QStringLiteral("/zorvane");
    ASSERT_TRUE(QFile::copy(Programme(), programme));
    const QString message = QStringLiteral("Installation incorrecte : impossible de charger le module de ressources.\n"
                                           "Fichier cherché : ");

    // No ".lng" file: that is the file looked for.
    TFin fin = Lancer(programme, {});
    EXPECT_EQ(fin.Code, 1);
    EXPECT_EQ(fin.Erreurs, message + racine + QStringLiteral("/zorvane.lng\n"));

    // A ".lng" file naming a module that is not there.
    QFile lng(racine + QStringLiteral("/zorvane.lng"));
    ASSERT_TRUE(lng.open(QIODevice::WriteOnly));
    lng.write("Defaut=modules\\zorvane.fra\r\n");
    lng.close();
    fin = Lancer(programme, {});
    EXPECT_EQ(fin.Code, 1);
    EXPECT_EQ(fin.Erreurs, message + racine + QStringLiteral("/modules/zorvane.fra\n"));
}

TEST(Zorvane, EcritureDuModuleFrancais) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString module = dossier.filePath(QStringLiteral("zorvane.fra"));
    TFin fin = Lancer(Programme(), {QStringLiteral("--ecrire-module-francais"), module});
    EXPECT_EQ(fin.Code, 0);
    EXPECT_EQ(fin.Erreurs, QString());
    EXPECT_GT(QFileInfo(module).size(), 0);

    const QString absent = dossier.filePath(QStringLiteral("absent"));
    const QString ailleurs = absent + QStringLiteral("/zorvane.fra");
    fin = Lancer(Programme(), {QStringLiteral("--ecrire-module-francais"), ailleurs});
    EXPECT_EQ(fin.Code, 1);
    EXPECT_EQ(fin.Erreurs, QStringLiteral("Impossible d'écrire le module de ressources « ") + ailleurs +
                               QStringLiteral(" » : le dossier « ") + absent + QStringLiteral(" » n'existe pas.\n"));
    EXPECT_FALSE(QFileInfo::exists(absent));

    fin = Lancer(Programme(), {QStringLiteral("--ecrire-module-francais")});
    EXPECT_EQ(fin.Code, 2);
    EXPECT_EQ(fin.Erreurs, QStringLiteral("zorvane : l'option --ecrire-module-francais attend le fichier à écrire\n"));
}

} // namespace
} // namespace zorvane_test
} // namespace zv
