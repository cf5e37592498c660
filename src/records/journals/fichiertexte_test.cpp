#include "records/journals/fichiertexte.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace fichiertexte_test {

namespace {

QByteArray ContenuFichier(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
}

} // namespace

TEST(FichierTexte, EcrireContenuAvecPreambule) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("t.txt"));
    {
        TFichierTexte fichier(nom, TModeFichier::Creation);
        EXPECT_EQ(fichier.EcrireContenu(QStringLiteral("abc"), TEncoding::UTF8()), 6);
    }
    EXPECT_EQ(ContenuFichier(nom), QByteArray("\xEF\xBB\xBF" "abc"));
    {
        // Writing again replaces the whole content; the empty text leaves an empty file.
        TFichierTexte fichier(nom, TModeFichier::LectureEcriture);
        EXPECT_EQ(fichier.EcrireContenu(QString(), TEncoding::UTF8()), 0);
    }
    EXPECT_EQ(ContenuFichier(nom), QByteArray());
    {
        TFichierTexte fichier(nom, TModeFichier::Ecriture);
        EXPECT_EQ(fichier.EcrireContenu(QStringLiteral("é"), TEncoding::BigEndianUnicode()), 4);
    }
    TFichierTexte fichier(nom, TModeFichier::Lecture);
    QString contenu;
    EXPECT_EQ(fichier.LireContenu(contenu, nullptr), 4);
    EXPECT_EQ(contenu, QStringLiteral("é"));
}

TEST(FichierTexte, OuvrirEnEcritureGardeLeContenu) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("t.txt"));
    {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abcdef");
    }
    {
        TFichierTexte fichier(nom, TModeFichier::Ecriture);
        EXPECT_EQ(fichier.Write("XY", 2), 2);
    }
    EXPECT_EQ(ContenuFichier(nom), QByteArray("XYcdef"));
}

TEST(FichierTexte, LireContenuSelonLaMarque) {
    struct Cas {
        QByteArray FOctets;
        const TEncoding* FParDefaut;
        QString FTexte;
    };
    const Cas cas[] = {
        {QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), TEncoding::Unicode(), QStringLiteral("été")},
        {QByteArray("\xFF\xFE\xE9\x00", 4), TEncoding::UTF8(), QStringLiteral("é")},
        {QByteArray("\xFE\xFF\x00\xE9", 4), TEncoding::UTF8(), QStringLiteral("é")},
        // Without a mark: the default encoding, the ANSI code page when none.
        {QByteArray("\xC3\xA9"), TEncoding::UTF8(), QStringLiteral("é")},
        {QByteArray("\xE9\x80"), nullptr, QStringLiteral("é€")},
        {QByteArray(), TEncoding::UTF8(), QString()},
    };
    for (const Cas& c : cas) {
        TFluxMemoireTexte flux(c.FOctets);
        flux.Seek(0, TSeekOrigin::soEnd); // read from the start wherever the position is
        QString contenu = QStringLiteral("avant");
        EXPECT_EQ(flux.LireContenu(contenu, c.FParDefaut), c.FOctets.size());
        EXPECT_EQ(contenu, c.FTexte);
    }
    TFluxMemoireTexte flux(QByteArray("ancien contenu plus long"));
    EXPECT_EQ(flux.EcrireContenu(QStringLiteral("é"), TEncoding::Unicode()), 4);
    EXPECT_EQ(flux.Octets(), QByteArray("\xFF\xFE\xE9\x00", 4));
}

TEST(FichierTexte, FichiersEtRessourcesAbsents) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString absent = dossier.filePath(QStringLiteral("absent.txt"));
    EXPECT_EQ(MessageDe<EStreamError>([&] { TFichierTexte f(absent, TModeFichier::Lecture); }),
              QStringLiteral("Impossible d'ouvrir le fichier \"%1\"").arg(absent));
    const QString impossible = dossier.filePath(QStringLiteral("absent/t.txt"));
    EXPECT_EQ(MessageDe<EStreamError>([&] { TFichierTexte f(impossible, TModeFichier::Creation); }),
              QStringLiteral("Impossible de créer le fichier \"%1\"").arg(impossible));
    EXPECT_EQ(MessageDe<EStreamError>([&] { TRessourceTexte r(QStringLiteral("absente.txt")); }),
              QStringLiteral("Ressource absente.txt introuvable"));
}
} // namespace fichiertexte_test
