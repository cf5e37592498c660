#include "foundation/log/tracesimple.h"

#include "foundation/time/datetime.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;

namespace tracesimple_test {

namespace {

class TraceSimple : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        DefinirHorloge([] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 42).Valeur; });
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    QString Fichier() const { return FDossier.path() + QStringLiteral("/traces/sous/trace.txt"); }
    QString Contenu() const {
        QFile f(Fichier());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(absent)");
    }

    QTemporaryDir FDossier;
};

TEST_F(TraceSimple, NiveauxDActivation) {
    TTraceSimple t(QStringLiteral("T"), Fichier(), false, 3, false);
    t.Tracer(QStringLiteral("éteinte"), 1);
    EXPECT_EQ(Contenu(), QStringLiteral("(absent)"));
    t.Activer(2);
    t.TracerSi(QStringLiteral("n2"), true, 2);
    t.TracerSi(QStringLiteral("n1"), true, 1);
    t.TracerSi(QStringLiteral("n3"), true, 3);
    t.TracerSi(QStringLiteral("faux"), false, 1);
    t.FormatterEtTracer(QStringLiteral("%s=%d"), {QStringLiteral("x"), 4}, 2);
    t.FormatterEtTracer(QStringLiteral("%d"), {QStringLiteral("pas un entier")}, 1); // lost, no exception
    EXPECT_EQ(Contenu(), QStringLiteral("n2\r\nn1\r\nx=4\r\n"));
    t.Activer(9); // bounded by the number of levels
    EXPECT_EQ(t.NiveauActivation(), 3);
}

TEST_F(TraceSimple, DateeIndenteeEtEchappee) {
    TTraceSimple t(QStringLiteral("T"), Fichier(), true, 1, false);
    t.Activer(1);
    t.Indenter();
    t.Tracer(QStringLiteral("a\r\nb"), 1);
    t.Desindenter();
    t.Desindenter();
    t.Tracer(QStringLiteral("é"), 1);
    EXPECT_EQ(Contenu(), QStringLiteral("05/03/2024 14:07:09:042 :   a\\r\\nb\r\n05/03/2024 14:07:09:042 : é\r\n"));
    QFile f(Fichier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().startsWith("\xEF\xBB\xBF"));
}

TEST_F(TraceSimple, LigneDeControleALaDesactivation) {
    struct Cas {
        bool controle;
        bool activee;
        const char* attendu;
    };
    const Cas cas[] = {
        {true, true, "Trace désactivée.\r\n"},
        {false, true, "(absent)"},
        {true, false, "(absent)"}, // already off
    };
    for (const Cas& c : cas) {
        QFile::remove(Fichier());
        {
            TTraceSimple t(QStringLiteral("T"), Fichier(), false, 2, c.controle);
            if (c.activee)
                t.Activer(2);
            t.Desactiver();
            t.Desactiver();
            EXPECT_EQ(t.NiveauActivation(), 0);
        }
        EXPECT_EQ(Contenu(), QString::fromUtf8(c.attendu));
    }
    // Destroying a trace that is on switches it off.
    QFile::remove(Fichier());
    {
        TTraceSimple t(QStringLiteral("T"), Fichier(), false, 2, true);
        t.Activer(1);
    }
    EXPECT_EQ(Contenu(), QStringLiteral("Trace désactivée.\r\n"));
}

TEST_F(TraceSimple, ParNomDansLaListe) {
    EXPECT_EQ(TTraceSimple::TrouverTrace(QStringLiteral("Nommee")), nullptr);
    TTraceSimple::Tracer(QStringLiteral("Nommee"), QStringLiteral("rien"), 1); // no such trace: nothing
    {
        TTraceSimple t(QStringLiteral("Nommee"), Fichier(), false, 2, false);
        EXPECT_EQ(TTraceSimple::TrouverTrace(QStringLiteral("Nommee")), &t);
        TTraceSimple::Activer(QStringLiteral("Nommee"), 1);
        TTraceSimple::Indenter(QStringLiteral("Nommee"));
        TTraceSimple::Tracer(QStringLiteral("Nommee"), QStringLiteral("a"), 1);
        TTraceSimple::Desindenter(QStringLiteral("Nommee"));
        TTraceSimple::FormatterEtTracer(QStringLiteral("Nommee"), QStringLiteral("%d"), {7}, 1);
        EXPECT_EQ(Contenu(), QStringLiteral("  a\r\n7\r\n"));
        TTraceSimple::Effacer(QStringLiteral("Nommee"));
        EXPECT_EQ(Contenu(), QStringLiteral("(absent)"));
        TTraceSimple::Desactiver(QStringLiteral("Nommee"));
        EXPECT_EQ(t.NiveauActivation(), 0);
    }
    EXPECT_EQ(TTraceSimple::TrouverTrace(QStringLiteral("Nommee")), nullptr);
}

TEST_F(TraceSimple, LibererTracesDetruitCellesQuiRestent) {
    auto* t = new TTraceSimple(QStringLiteral("Restante"), Fichier(), false, 1, true);
    t->Activer(1);
    LibererTraces();
    EXPECT_EQ(TTraceSimple::TrouverTrace(QStringLiteral("Restante")), nullptr);
    EXPECT_EQ(Contenu(), QStringLiteral("Trace désactivée.\r\n"));
}

TEST_F(TraceSimple, DossierImpossibleLignePerdue) {
    QFile bouchon(FDossier.path() + QStringLiteral("/traces"));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly)); // a file where the folder should be
    bouchon.close();
    TTraceSimple t(QStringLiteral("T"), Fichier(), false, 1, false);
    t.Activer(1);
    t.Tracer(QStringLiteral("perdue"), 1);
    EXPECT_EQ(Contenu(), QStringLiteral("(absent)"));
}

} // namespace
} // namespace tracesimple_test
