#include "ui/entry/saisiememo.h"

#include "application/spelling/correcteurorthographique.h"
#include "ui/lists/qrxstringlist.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>

#include <functional>

namespace zv {
namespace saisiememo_test {

class SaisieMemo : public ::testing::Test {
protected:
    void SetUp() override {
        FFenetre = std::make_unique<QWidget>();
        FFenetre->setGeometry(50, 50, 420, 300);
        FListe = new TQrXStringList(FFenetre.get());
        FListe->setGeometry(0, 0, 400, 200);
        FListe->SetColCount(2);
        FListe->SetColWidths(1, 300);
        FListe->SetRowCount(20);
        FFenetre->show();
        FFenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FFenetre.get()));
    }
    // AEtape runs inside the entry loop with the field.
    bool Saisir(QString& ATexte, std::function<void(QTextEdit*)> AEtape, int ALigne = 1) {
        QTimer::singleShot(0, FFenetre.get(), [AEtape] {
            IControleDynamiqueSaisie* c = TSingletonGestionSaisies::ControleSaisieCourant();
            ASSERT_NE(c, nullptr);
            AEtape(static_cast<QTextEdit*>(c->GetHandle()));
        });
        QTimer::singleShot(5000, FFenetre.get(), [] { TSingletonGestionSaisies::SortirSiEnSaisie(true); });
        TypeToucheDeValidation touche{};
        return SaisirTexteRicheDansCellule(FListe, FListe->RectangleCellule(1, ALigne), ALigne, 0, false, true, nullptr,
                                           touche, ATexte, nullptr);
    }
    std::unique_ptr<QWidget> FFenetre;
    TQrXStringList* FListe = nullptr;
};

TEST_F(SaisieMemo, ToucheRetourShiftRetourEchap) {
    QString texte = QStringLiteral("abc");
    EXPECT_TRUE(Saisir(texte, [](QTextEdit* e) {
        QTest::keyClicks(e, QStringLiteral("xy"));
        QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(e, Qt::Key_Return);
    }));
    EXPECT_EQ(texte, QStringLiteral("xy\nabc"));
    EXPECT_FALSE(Saisir(texte, [](QTextEdit* e) {
        QTest::keyClicks(e, QStringLiteral("zz"));
        QTest::keyClick(e, Qt::Key_Escape);
    }));
    EXPECT_EQ(texte, QStringLiteral("xy\nabc"));
    // Unchanged and validated from outside: nothing written, except in the creation mode.
    EXPECT_FALSE(Saisir(texte, [](QTextEdit*) { TSingletonGestionSaisies::SortirSiEnSaisie(false); }));
    FListe->SetModeCreation(true);
    EXPECT_TRUE(Saisir(texte, [](QTextEdit*) { TSingletonGestionSaisies::SortirSiEnSaisie(false); }));
    FListe->SetModeCreation(false);
    // Under a disabled window nothing opens.
    FFenetre->setEnabled(false);
    TypeToucheDeValidation touche{};
    EXPECT_FALSE(SaisirTexteRicheDansCellule(FListe, FListe->RectangleCellule(1, 1), 1, 0, false, false, nullptr, touche,
                                             texte, nullptr));
    FFenetre->setEnabled(true);
    EXPECT_EQ(TSingletonGestionSaisies::ControleSaisieCourant(), nullptr);
}

TEST_F(SaisieMemo, DimensionsEtDefilement) {
    const QRect cellule(0, 0, 300, 24);
    QTextEdit champ;
    champ.setFont(FListe->PoliceDessin());
    const int w = QFontMetrics(FListe->PoliceDessin()).horizontalAdvance(QLatin1Char('w'));
    const int ligne = std::abs(QFontInfo(champ.font()).pixelSize()) + 2;
    for (const int longueur : {0, 100}) {
        DimensionnerChamp(FListe, &champ, longueur, false, cellule);
        EXPECT_EQ(champ.height(), ligne * (int(std::lround(255.0 * w / 300)) + 1));
    }
    DimensionnerChamp(FListe, &champ, 1000, false, cellule);
    EXPECT_EQ(champ.height(), ligne * (int(std::lround(1000.0 * w / 300)) + 1));
    EXPECT_EQ(champ.width(), 300);
    DimensionnerChamp(FListe, &champ, 0, true, cellule);
    EXPECT_EQ(champ.height(), 24);

    // Row 7 of a 200-pixel list under a field of 100: scrolled by rows until it fits.
    champ.resize(300, 100);
    QRect r = FListe->RectangleCellule(1, 7);
    const int haut = r.top();
    AjusterDansListe(&champ, FListe, 7, r);
    EXPECT_LE(r.top() + 100, 200);
    EXPECT_GT(FListe->TopRow(), 1);
    EXPECT_EQ(r.top(), haut - (FListe->TopRow() - 1) * 25);
    EXPECT_EQ(r.height(), 100);
    // Never past the edited row.
    FListe->SetTopRow(1);
    champ.resize(300, 190);
    r = FListe->RectangleCellule(1, 3);
    AjusterDansListe(&champ, FListe, 3, r);
    EXPECT_LE(FListe->TopRow(), 3);
}

TEST_F(SaisieMemo, MotsMalOrthographiesMarques) {
    QTemporaryDir dossier;
    const QString cfg = dossier.filePath(QStringLiteral("SpellFR.cfg"));
    QFile f(cfg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Maravel]\r\n_Main_count=1\r\n_Main_0=french.adm\r\n");
    f.close();
    TVerificateurOrthographe v;
    v.ChargerConfiguration(cfg);
    if (!v.DictionnairePrincipalCharge())
        GTEST_SKIP() << "hunspell-fr is missing";
    TChampsSaisieTexteRichEdit champ(nullptr);
    champ.SetVerificateur(&v);
    champ.setPlainText(QStringLiteral("une maisson blanche"));
    champ.Surligneur()->rehighlight();
    const QList<QTextLayout::FormatRange> formats = champ.document()->firstBlock().layout()->formats();
    ASSERT_EQ(formats.size(), 1);
    EXPECT_EQ(formats[0].start, 4);
    EXPECT_EQ(formats[0].length, 7);
    EXPECT_EQ(formats[0].format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    // Rendered, for a look at the build folder.
    champ.resize(200, 40);
    EXPECT_TRUE(champ.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("saisie-memo.png"))));
}

} // namespace saisiememo_test
} // namespace zv
