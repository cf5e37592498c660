#pragma once
// What the translation tests share (header only; tests include it, the program never): a fresh
// translation state for each test, with the ".lng" file and the modules in a temporary folder, and
// a writer of resource modules.

#include "application/translation/changementdelangue.h"
#include "application/translation/dictionnairetraductions.h"
#include "application/translation/hookstraduction.h"
#include "application/translation/moduleressources.h"
#include "foundation/text/chaineressource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv::test {

class TEnvironnementTraduction : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        FDossier = QDir(FTemp.path()).canonicalPath() + u'/';
        RecenserChainesRessources();
        Remettre();
        DefinirFichierLng(FDossier + QStringLiteral("zorvane.lng"));
    }
    void TearDown() override {
        Remettre();
        DefinirFichierLng(QString());
    }
    static void Remettre() {
        TSingletonDictionnaireTraductions::Reinitialiser();
        DefinirChargeurChainesRessources(nullptr);
        DefinirInstanceRessources(KModuleProgramme);
        UNatureExecutable = KNatureNonModifie;
    }

    // Writes the ".lng" file (lines joined by CR LF).
    void EcrireLng(const QStringList& ALignes) {
        QFile f(FDossier + QStringLiteral("zorvane.lng"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ALignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    // A module of the folder whose "CHAINES" gives these keys these values; without any pair, a
    // module without "CHAINES".
    QString EcrireModule(const QString& ANom, const QList<QPair<QString, QString>>& AChaines) {
        QList<QPair<QString, QByteArray>> ressources{{QStringLiteral("FORMES"), QByteArray("rien")}};
        if (!AChaines.isEmpty()) {
            QString texte = QStringLiteral("<chaines>\r\n");
            for (const auto& [cle, valeur] : AChaines)
                texte += QStringLiteral("<chaine cle=\"") + cle + QStringLiteral("\">") + valeur +
                         QStringLiteral("</chaine>\r\n");
            ressources.append({QStringLiteral("CHAINES"), (texte + QStringLiteral("</chaines>")).toUtf8()});
        }
        const QString chemin = FDossier + ANom;
        EXPECT_TRUE(EcrireFichierRessources(chemin, ressources));
        return chemin;
    }

    QTemporaryDir FTemp;
    // With a trailing separator.
    QString FDossier;
};

} // namespace zv::test
