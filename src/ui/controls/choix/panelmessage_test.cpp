#include "ui/controls/choix/panelmessage.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/skincombo.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace zv {
namespace panelmessage_test {

QList<TypeTexteEventCheckedPourCheckBox> Options(TConfirmation& c, int n, bool ARadio) {
    QList<TypeTexteEventCheckedPourCheckBox> items;
    for (int i = 1; i <= n; ++i)
        items.append({QStringLiteral("Option %1").arg(i),
                      ARadio ? Lier<&TConfirmation::SurClicRadioBouton>(&c) : Lier<&TConfirmation::SurClicCheckBox>(&c),
                      false});
    return items;
}

TEST(PanelMessage, TexteVideEtClicSurLeTexte) {
    TConfirmation c;
    ReponsesConfirmation.fill(false);
    QWidget* p = c.CreerPanelQRXMessageAvecCheckBox(QString(), QString(), 400, 50, 500, false, false, Options(c, 4, false));
    EXPECT_EQ(c.PanelTexte()->height(), 0);
    EXPECT_EQ(c.PanelOptions()->y(), 0);
    EXPECT_EQ(c.PanelOptions()->x(), 30);
    c.show();
    QTest::mouseClick(c.LibelleOption(3), Qt::LeftButton);
    EXPECT_TRUE(c.CheckBox(3)->GetChecked());
    EXPECT_TRUE(ReponsesConfirmation[2]);
    QTest::mouseClick(c.LibelleOption(3), Qt::LeftButton);
    EXPECT_FALSE(ReponsesConfirmation[2]);
    EXPECT_EQ(p->height(), std::max(50, c.PanelOptions()->height() + 24));
}

TEST(PanelMessage, RadiosHauteursEtCombo) {
    TConfirmation c;
    ReponsesConfirmation.fill(true);
    c.CreerPanelQRXMessageAvecCheckBox(QStringLiteral("Titre"), QStringLiteral("Un message assez long pour être coupé."),
                                       300, 10, 60, false, true, Options(c, 6, true));
    c.show();
    // Taller than the maximum: the scroll bar shows and the panel keeps the maximum height.
    EXPECT_FALSE(c.ScrollBarPanel()->isHidden());
    EXPECT_EQ(c.ConteneurPanel()->height(), 60);
    QTest::mouseClick(c.LibelleOption(3), Qt::LeftButton);
    EXPECT_TRUE(c.RadioBouton(3)->GetChecked());
    EXPECT_EQ(ReponsesConfirmation, (std::array<bool, 10>{false, false, true}));
    EXPECT_TRUE(c.ConteneurPanel()->grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("panel-message.png"))));

    // Padded to the minimum height.
    TConfirmation petit;
    petit.CreerPanelQRXMessageAvecCheckBox(QStringLiteral("T"), QString(), 300, 400, 500, false, false, Options(petit, 1, false));
    EXPECT_EQ(petit.ConteneurPanel()->height(), 400);

    // A label leaving too little room puts the combo box under it.
    TConfirmation combo;
    combo.CreerPanelQRXMessageAvecCheckBoxEtComboBox(
        QStringLiteral("T"), QStringLiteral("M"), 200, 10, 500, false, true, false, false, {},
        {QStringLiteral("Une valeur très longue dans la liste")}, 0,
        QStringLiteral("Un libellé qui prend presque toute la largeur"), Lier<&TConfirmation::SurChangementComboBox>(&combo));
    EXPECT_EQ(combo.ComboBox()->x(), 0);
    EXPECT_GT(combo.ComboBox()->y(), combo.LabelComboBox()->y());
    combo.ComboBox()->SetItemIndex(0);
    EXPECT_EQ(combo.IndiceComboBox, 0);
}

} // namespace panelmessage_test
} // namespace zv
