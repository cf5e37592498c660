#include "ui/controls/choix/transfert.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/controls/skinbouton.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>

namespace zv {
namespace transfert_test {

struct TEcran {
    bool Accord = true;
    QList<uint32_t> Interdits;
    QList<QPair<uint32_t, uint32_t>> Montees;
    std::vector<uint32_t> Passes;
    bool Transfert(QObject*, uint32_t, uint32_t) { return Accord; }
    bool Passage(QObject*, uint32_t e) { return !Interdits.contains(e); }
    void Monte(QObject*, uint32_t a, uint32_t b) { Montees << qMakePair(a, b); }
    void Passe(QObject*, const std::vector<uint32_t>& e) { Passes = e; }
};

QList<uint32_t> Dest(const TMVSkinTransfert& t) {
    QList<uint32_t> r;
    for (int i = 0; i < t.ElementsDestination.Count(); ++i)
        r << t.ElementsDestination.GetValAvecControle(i);
    return r;
}

TEST(Transfert, VetosEtOrdre) {
    TMVSkinTransfert t;
    t.show();
    // The first resize splits the width.
    EXPECT_EQ(t.FenetreOrigineWidth(), (t.width() - 60) / 2);
    for (uint32_t e : {30u, 10u, 20u, 40u})
        EXPECT_TRUE(t.AjouterElement(e, false, false));
    EXPECT_TRUE(t.AjouterElement(50, true, false));
    EXPECT_FALSE(t.AjouterElement(50, true, false));
    t.ActualiserBoutons();
    // Without a per-element request, ">>" follows the origin's selection.
    EXPECT_FALSE(t.BoutonAjouter()->isEnabled());
    t.ListeOrigine()->SelectionnerLigne(1);
    t.ActualiserBoutons();
    EXPECT_TRUE(t.BoutonAjouter()->isEnabled());

    TEcran e;
    t.SurRequeteTransfert = Lier<&TEcran::Transfert>(&e);
    t.SurRequetePassage = Lier<&TEcran::Passage>(&e);
    t.SurPassageVersDestination = Lier<&TEcran::Passe>(&e);
    t.OnClicUp = Lier<&TEcran::Monte>(&e);
    // A refused move changes nothing.
    e.Accord = false;
    t.PasserSelectionVersDestination();
    EXPECT_EQ(t.ElementsOrigine.Count(), 4);
    EXPECT_EQ(Dest(t), QList<uint32_t>({50}));
    // Rows 1 and 3 (10 and 30) with 30 refused: only 10 moves, 30 stays selected.
    e.Accord = true;
    e.Interdits = {30};
    t.ListeOrigine()->SelectionnerLigne(3);
    t.PasserSelectionVersDestination();
    EXPECT_EQ(Dest(t), QList<uint32_t>({50, 10}));
    EXPECT_EQ(e.Passes, std::vector<uint32_t>({10}));
    EXPECT_EQ(t.ListeOrigine()->LignesSelectionnees(), QList<int>({2}));
    // Everything right: 20 and 40 pass, 30 is refused.
    t.ToutVersDestination();
    EXPECT_EQ(Dest(t), QList<uint32_t>({50, 10, 20, 40}));
    EXPECT_EQ(t.ElementsOrigine.Count(), 1);

    // Rows 2 and 3 up: rows 1 and 2 in the same order, two notifications.
    t.ListeDestination()->ViderSelection();
    t.ListeDestination()->SelectionnerLigne(2);
    t.ListeDestination()->SelectionnerLigne(3);
    t.ActualiserBoutons();
    EXPECT_TRUE(t.FlecheHaut()->isEnabled());
    t.Monter();
    EXPECT_EQ(Dest(t), QList<uint32_t>({10, 20, 50, 40}));
    EXPECT_EQ(e.Montees.size(), 2);
    EXPECT_EQ(e.Montees[0], qMakePair(10u, 50u));
    EXPECT_EQ(t.ListeDestination()->LignesSelectionnees(), QList<int>({1, 2}));
    EXPECT_FALSE(t.FlecheHaut()->isEnabled());
    t.Monter();
    EXPECT_EQ(Dest(t), QList<uint32_t>({10, 20, 50, 40}));
    t.Descendre();
    EXPECT_EQ(Dest(t), QList<uint32_t>({50, 10, 20, 40}));

    // Moving back forbidden.
    t.BtnEnleverAutorise = false;
    t.ActualiserBoutons();
    EXPECT_FALSE(t.BoutonEnlever()->isEnabled());
    EXPECT_FALSE(t.BoutonAucun()->isEnabled());
    t.PasserSelectionVersOrigine();
    EXPECT_EQ(t.ElementsDestination.Count(), 4);
    t.BtnEnleverAutorise = true;
    t.PasserSelectionVersOrigine();
    EXPECT_EQ(Dest(t), QList<uint32_t>({50, 40}));
    EXPECT_EQ(t.ElementsOrigine.Count(), 3);
    EXPECT_TRUE(t.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("transfert.png"))));
}

} // namespace transfert_test
} // namespace zv
