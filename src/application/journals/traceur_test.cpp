#include "application/journals/traceur.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/flux.h"
#include "foundation/time/datetime.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;

namespace traceur_test {

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QByteArray Memoire(const TCustomTraceur& ATraceur) {
    return static_cast<TMemoryStream*>(ATraceur.Flux())->Octets();
}

QByteArray Contenu(const QString& AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

TEST(Traceur, DouziemeLigneNumeroteeEtIndentee) {
    TCustomTraceur trace;
    trace.SetAvecNumerosDeLigne(true);
    QString ecrit;
    for (int i = 1; i <= 11; ++i)
        trace.TracerChaine(QStringLiteral("ligne %d"), {i}, ecrit);
    trace.SetIndentation(1);
    trace.TracerChaine(QStringLiteral("abc"), ecrit);
    EXPECT_EQ(ecrit, QStringLiteral("[    12 ]   abc\r\n"));
    EXPECT_TRUE(Memoire(trace).endsWith("ligne 11\r\n[    12 ]   abc\r\n"));
    EXPECT_TRUE(Memoire(trace).startsWith(QByteArray(Bom + "[     1 ] ligne 1\r\n")));
}

TEST(Traceur, TexteVideOuTraceurInactifNEcritRien) {
    TCustomTraceur trace;
    trace.SetAvecNumerosDeLigne(true);
    QString ecrit = QStringLiteral("avant");
    trace.TracerChaine(QString(), ecrit);
    EXPECT_EQ(ecrit, QString());
    trace.SetActif(false);
    trace.TracerChaine(QStringLiteral("x"), ecrit);
    EXPECT_EQ(ecrit, QString());
    EXPECT_EQ(trace.LigneCourante(), 0);
    EXPECT_TRUE(Memoire(trace).isEmpty());
    trace.SetActif(true);
    trace.TracerChaine(QStringLiteral("x"), ecrit);
    EXPECT_EQ(ecrit, QStringLiteral("[     1 ] x\r\n"));
}

TEST(Traceur, LignesMultiplesToutesIndenteesHorodatageUneFois) {
    DefinirHorloge([] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 42).Valeur; });
    TCustomTraceur trace;
    trace.SetAvecDateEtHeure(true);
    trace.SetIndentation(2);
    trace.SetTailleIndent(3);
    QString ecrit;
    trace.TracerChaine(QStringLiteral("un\r\ndeux\ntrois\rquatre"), ecrit);
    DefinirHorloge(nullptr);
    const QString p(6, u' ');
    EXPECT_EQ(ecrit, QStringLiteral("05/03/24 14:07:09 | ") + p + QStringLiteral("un\r\n") + p + QStringLiteral("deux\n") +
                         p + QStringLiteral("trois\r") + p + QStringLiteral("quatre\r\n"));
}

TEST(Traceur, BornesDeIndentationEtTailleIndent) {
    struct Cas {
        int32_t donne, garde;
    };
    TCustomTraceur trace;
    for (const Cas c : {Cas{0, 1}, Cas{20, 8}, Cas{-4, 1}, Cas{1, 1}, Cas{8, 8}, Cas{5, 5}}) {
        trace.SetTailleIndent(c.donne);
        EXPECT_EQ(trace.TailleIndent(), c.garde) << c.donne;
    }
    for (const Cas c : {Cas{-3, 0}, Cas{0, 0}, Cas{7, 7}}) {
        trace.SetIndentation(c.donne);
        EXPECT_EQ(trace.Indentation(), c.garde) << c.donne;
    }
}

TEST(Traceur, ParagraphesEtAttributsDuTraceurTexte) {
    TTraceurTexte trace;
    QStringList recus;
    trace.SetOnTraceChangeEvent([&](TCustomTraceur* AEmetteur, const QString& AChaine) {
        EXPECT_EQ(AEmetteur, &trace);
        recus << AChaine;
    });
    QString ecrit;
    trace.TracerDebutParagraphe(QStringLiteral("Section"), QStringLiteral("Proxy"), ecrit);
    trace.TracerAttribut(QStringLiteral("Adresse"), QStringLiteral("10.0.0.1"), ecrit);
    EXPECT_EQ(ecrit, QStringLiteral("  Adresse = 10.0.0.1\r\n"));
    trace.TracerFinParagraphe(QStringLiteral("Section"), ecrit);
    EXPECT_EQ(ecrit, QString());
    trace.TracerChaine(QStringLiteral("fin"), ecrit);
    EXPECT_EQ(recus, QStringList({QStringLiteral("Proxy\r\n"), QStringLiteral("  Adresse = 10.0.0.1\r\n"),
                                  QStringLiteral("fin\r\n")}));
    // The plain writer writes the paragraph's name without indenting what follows.
    TCustomTraceur simple;
    simple.TracerDebutParagraphe(QString(), QStringLiteral("P"), ecrit);
    simple.TracerAttribut(QStringLiteral("a"), QStringLiteral("b"), ecrit);
    EXPECT_EQ(ecrit, QStringLiteral("a = b\r\n"));
}

TEST(Traceur, FichierNeufAvecUneMarqueRepriseSansSeconde) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("TestParametresInternet.log"));
    QString ecrit;
    {
        TCustomTraceur trace(nom);
        EXPECT_TRUE(trace.EcritUnFichier());
        trace.TracerChaine(QStringLiteral("première"), ecrit);
    }
    {
        TCustomTraceur trace(nom);
        trace.TracerChaine(QStringLiteral("seconde"), ecrit);
    }
    EXPECT_EQ(Contenu(nom), Bom + QStringLiteral("première\r\nseconde\r\n").toUtf8());
    {
        TCustomTraceur trace(nom);
        trace.Effacer();
        trace.TracerChaine(QStringLiteral("après effacement"), ecrit);
    }
    EXPECT_EQ(Contenu(nom), Bom + QStringLiteral("après effacement\r\n").toUtf8());
}

TEST(Traceur, FichierImpossibleTravailleEnMemoire) {
    QTemporaryDir dossier;
    // A folder cannot be opened as the file, nor a file made in a missing folder.
    for (const QString& nom : {dossier.path(), dossier.filePath(QStringLiteral("absent/x.log"))}) {
        TCustomTraceur trace(nom);
        EXPECT_FALSE(trace.EcritUnFichier()) << nom.toStdString();
        QString ecrit;
        trace.TracerChaine(QStringLiteral("x"), ecrit);
        EXPECT_EQ(Memoire(trace), Bom + "x\r\n");
    }
    EXPECT_FALSE(QDir(dossier.filePath(QStringLiteral("absent"))).exists());
}

TEST(Traceur, TraceurParDefautEnMemoireUnique) {
    TCustomTraceur* t = TTraceurParDefaut::Traceur();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TTraceurParDefaut::Traceur(), t);
    EXPECT_FALSE(t->EcritUnFichier());
    TTraceurParDefaut::Finaliser();
}

} // namespace

} // namespace traceur_test
