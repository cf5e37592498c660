#include "storage/units/fichierreseau.h"

#include "foundation/text/encodage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace fichierreseau_test {

void EcrireOctetsReseau(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(AOctets);
}

TEST(FichierReseau, UnFichierAbsentNEstCreeQueSurDemande) {
    QTemporaryDir dossier;
    const QString nom = dossier.path() + QStringLiteral("/sous/dossier/base.zvn");
    try {
        TFichierReseau fichier(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, TEncoding::UTF8(), false, false, true);
        ADD_FAILURE() << "a missing file is opened";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossible de créer le fichier base.zvn"));
    }
    TFichierReseau fichier(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, TEncoding::UTF8(), true, false, true);
    EXPECT_TRUE(fichier.EstValide());
    EXPECT_EQ(fichier.Flux()->GetSize(), 0);
}

TEST(FichierReseau, RemplacerLaisseSeulLeNouveauFichierVide) {
    QTemporaryDir dossier;
    const QString nom = dossier.path() + QStringLiteral("/base.zvn");
    EcrireOctetsReseau(nom, QByteArray("ancien contenu"));
    {
        TFichierReseau fichier(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, TEncoding::UTF8(), false, true, true);
        EXPECT_EQ(fichier.Flux()->GetSize(), 0);
    }
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.zvn")});
}

TEST(FichierReseau, UneOuvertureImpossibleEstEssayeeUnNombreBorneDeFois) {
    QTemporaryDir dossier;
    // A folder where the file should be: every attempt fails, and the retry gives up.
    const QString nom = dossier.path() + QStringLiteral("/base.zvn");
    QDir().mkpath(nom);
    EXPECT_THROW(TFichierReseau(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, TEncoding::UTF8(), false, false, true),
                 EStreamError);
}

} // namespace fichierreseau_test
} // namespace zv
