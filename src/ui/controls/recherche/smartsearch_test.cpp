#include "ui/controls/recherche/smartsearch.h"

#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QListView>

namespace zv {
namespace smartsearch_test {

TEST(SmartSearch, MotsEtMajuscules) {
    struct Cas {
        QString texte;
        QStringList mots;
    };
    const Cas cas[] = {
        {QStringLiteral("AB CD"), {QStringLiteral("AB"), QStringLiteral("CD")}},
        {QStringLiteral("  AB \t\n CD  "), {QStringLiteral("AB"), QStringLiteral("CD")}},
        {QStringLiteral("\"AB CD\" EF"), {QStringLiteral("AB CD"), QStringLiteral("EF")}},
        {QStringLiteral("\"A\"\"B\""), {QStringLiteral("A\"B")}},
        {QString(), {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MotsRecherche(c.texte), c.mots) << c.texte.toStdString();
    EXPECT_EQ(MajusculesAscii(QStringLiteral("abzÉé-1")), QStringLiteral("ABZÉé-1"));
    EXPECT_EQ(TexteBarreEtat(0), QStringLiteral("Aucun résultat "));
    EXPECT_EQ(TexteBarreEtat(1), QStringLiteral("1 résultat "));
    EXPECT_EQ(TexteBarreEtat(12), QStringLiteral("12 résultats "));
}

TEST(SmartSearch, PlacementDeLaListe) {
    const QRect moniteur(0, 0, 1280, 1024);
    // Below the field, one pixel over its bottom edge.
    EXPECT_EQ(PositionListeDeroulante(QPoint(100, 100), QSize(200, 20), moniteur, 20, 4, 17),
              QRect(99, 119, 200, 20 * 4 + 17 + 4));
    // Near the bottom: above.
    EXPECT_EQ(PositionListeDeroulante(QPoint(100, 1000), QSize(200, 20), moniteur, 20, 4, 17),
              QRect(99, 1000 - 101, 200, 101));
    // Near the right edge: shifted left.
    EXPECT_EQ(PositionListeDeroulante(QPoint(1200, 100), QSize(200, 20), moniteur, 20, 4, 17).x(), 1080);
}

struct SmartSearchChamp : ::testing::Test {
    TMVbsSkinSmartSearch champ;
    void SetUp() override {
        TListeElements e;
        for (const char* t : {"Abel", "aBsent", "cab", "Dupont", "Élodie", "Elodie", "Grab Cdef", "xaby cd"})
            e.append(TStringItem{QString::fromUtf8(t), nullptr});
        champ.SetElements(e);
        champ.resize(200, 20);
        champ.show();
    }
    void Taper(const QString& ATexte) {
        champ.setText(ATexte);
        QCoreApplication::processEvents();
    }
    QStringList Resultats() const {
        QStringList r;
        const TModeleResultats* m = champ.ListeDeroulante()->Modele();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->Element(i).FString;
        return r;
    }
};

TEST_F(SmartSearchChamp, FiltrageParMots) {
    Taper(QStringLiteral("a"));
    EXPECT_FALSE(champ.ListeDeroulante()->isVisible());
    Taper(QStringLiteral("ab"));
    EXPECT_EQ(Resultats(), QStringList({QStringLiteral("Abel"), QStringLiteral("aBsent"), QStringLiteral("cab"),
                                        QStringLiteral("Grab Cdef"), QStringLiteral("xaby cd")}));
    EXPECT_TRUE(champ.ListeDeroulante()->isVisible());
    EXPECT_EQ(champ.ListeDeroulante()->BarreEtat()->text(), QStringLiteral("5 résultats "));
    Taper(QStringLiteral("ab cd"));
    EXPECT_EQ(Resultats(), QStringList({QStringLiteral("Grab Cdef"), QStringLiteral("xaby cd")}));
    // A quoted phrase is one word.
    Taper(QStringLiteral("\"b cd\""));
    EXPECT_EQ(Resultats(), QStringList({QStringLiteral("Grab Cdef")}));
    EXPECT_EQ(champ.ListeDeroulante()->BarreEtat()->text(), QStringLiteral("1 résultat "));
    // No accent folding.
    Taper(QStringLiteral("élo"));
    EXPECT_TRUE(Resultats().isEmpty());
    EXPECT_EQ(champ.ListeDeroulante()->BarreEtat()->text(), QStringLiteral("Aucun résultat "));
    Taper(QStringLiteral("Élo"));
    EXPECT_EQ(Resultats(), QStringList({QStringLiteral("Élodie")}));
    // Back under two characters: hidden, the list kept.
    Taper(QStringLiteral("É"));
    EXPECT_FALSE(champ.ListeDeroulante()->isVisible());
    EXPECT_EQ(Resultats(), QStringList({QStringLiteral("Élodie")}));
    EXPECT_TRUE(champ.ListeDeroulante()->TexteRecherchePrecedent().isEmpty());
}

TEST_F(SmartSearchChamp, SansResolutionEtAffectation) {
    int changements = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&changements};
    champ.OnChange = Lier<&TCompte::Sur>(&compte);
    champ.SetTexteSansRecherche(QStringLiteral("ab"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changements, 0);
    EXPECT_EQ(champ.ListeDeroulante()->Modele()->rowCount(), 0);

    champ.SetResolvePosition(false);
    Taper(QStringLiteral("z"));
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(champ.ListeDeroulante()->Modele()->rowCount(), 8);

    champ.SetDropDownItemHeight(10);
    champ.SetDropDownCount(2);
    EXPECT_EQ(champ.DropDownItemHeight(), 16);
    EXPECT_EQ(champ.DropDownCount(), 4);
}

TEST_F(SmartSearchChamp, ValidationDUnElement) {
    int choix = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&choix};
    champ.OnItemSelected = Lier<&TCompte::Sur>(&compte);
    Taper(QStringLiteral("dup"));
    champ.ListeDeroulante()->SelectionnerElement(0);
    champ.ListeDeroulante()->Valider();
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(champ.Selection().FString, QStringLiteral("Dupont"));
    EXPECT_EQ(champ.text(), QStringLiteral("Dupont"));
    EXPECT_FALSE(champ.ListeDeroulante()->isVisible());
    // Nothing selected: an empty selection.
    champ.ListeDeroulante()->SelectionnerElement(-1);
    champ.ValiderSelection();
    EXPECT_TRUE(champ.Selection().FString.isEmpty());

    // The drop-down drawn, for a look at the build folder.
    Taper(QStringLiteral("ab"));
    champ.ListeDeroulante()->resize(200, 140);
    const QImage image = champ.ListeDeroulante()->grab().toImage();
    EXPECT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("recherche.png"))));
}

} // namespace smartsearch_test
} // namespace zv
