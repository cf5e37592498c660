#include "ui/controls/skinedits.h"

#include "ui/controls/menus.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"
#include "ui/skins/testsupportskins.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <QtTest/QTest>

namespace zv {
namespace skinedits_test {

struct TCompteur {
    int FNombre = 0;
    void Evenement(QObject*) { ++FNombre; }
    TNotifyEvent Lien() { return Lier<&TCompteur::Evenement>(this); }
};

// The enabled flag of the context menu's items, by caption.
bool Actif(TMVbsSkinEdit& AEdit, const QString& ACaption) {
    TMVMenuItem* item = AEdit.MenuSysteme()->Items().Find(ACaption);
    EXPECT_NE(item, nullptr) << ACaption.toStdString();
    return item && item->Enabled;
}

void DemanderMenu(TMVbsSkinEdit& AEdit) {
    QContextMenuEvent demande(QContextMenuEvent::Mouse, QPoint(3, 3), AEdit.mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(&AEdit, &demande);
    ASSERT_NE(AEdit.MenuSysteme(), nullptr);
    if (QMenu* m = AEdit.MenuSysteme()->MenuAffiche())
        m->close();
}

TEST(SkinEdit, MenuContextuelSelonEtat) {
    QGuiApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
    QWidget fenetre;
    auto* edit = new TMVbsSkinEdit(&fenetre);
    EXPECT_EQ(edit->height(), 17);
    edit->setText(QStringLiteral("lecture seule"));
    edit->SetReadOnly(true);
    edit->setSelection(0, 7);
    DemanderMenu(*edit);
    EXPECT_FALSE(Actif(*edit, QStringLiteral("Couper")));
    EXPECT_TRUE(Actif(*edit, QStringLiteral("Copier")));
    EXPECT_FALSE(Actif(*edit, QStringLiteral("Coller")));
    EXPECT_FALSE(Actif(*edit, QStringLiteral("Supprimer")));
    EXPECT_TRUE(Actif(*edit, QStringLiteral("Sélectionner tout")));
    EXPECT_EQ(edit->MenuSysteme()->Items().Count(), 8);

    // Writable: cut, paste and delete follow the selection and the clipboard.
    edit->SetReadOnly(false);
    DemanderMenu(*edit);
    EXPECT_TRUE(Actif(*edit, QStringLiteral("Couper")));
    EXPECT_TRUE(Actif(*edit, QStringLiteral("Coller")));
    edit->selectAll();
    DemanderMenu(*edit);
    EXPECT_FALSE(Actif(*edit, QStringLiteral("Sélectionner tout")));
    // An empty text is wholly selected.
    edit->clear();
    DemanderMenu(*edit);
    EXPECT_FALSE(Actif(*edit, QStringLiteral("Sélectionner tout")));
    EXPECT_FALSE(Actif(*edit, QStringLiteral("Copier")));

    // The items act on the edit.
    edit->setText(QStringLiteral("abc"));
    DemanderMenu(*edit);
    edit->MenuSysteme()->Items().Find(QStringLiteral("Sélectionner tout"))->OnClick(nullptr);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
}

TEST(SkinEdit, MenuAuClavierAuCentre) {
    QWidget fenetre;
    fenetre.resize(300, 100);
    auto* edit = new TMVbsSkinEdit(&fenetre);
    edit->setGeometry(40, 30, 120, 17);
    fenetre.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(edit->MenuSysteme(), nullptr);
    QMenu* menu = edit->MenuSysteme()->MenuAffiche();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), edit->mapToGlobal(edit->rect().center()));
    menu->close();
}

TEST(SkinEdit, RetourAuDebutEnQuittant) {
    TMVbsSkinEdit edit;
    edit.setText(QString(200, u'x'));
    edit.end(false);
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(SkinEdit, PriseDuSkinAuPremierDessin) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    QWidget fenetre;
    auto* parent = new TControleSkinne<QWidget>(&fenetre);
    parent->SetMVSkinData(&skin);
    // Made after its parent took the skin: none until it is drawn.
    auto* edit = new TMVbsSkinEdit(parent);
    EXPECT_FALSE(edit->IsInitialized());
    QImage image(edit->size(), QImage::Format_RGB32);
    edit->render(&image);
    EXPECT_EQ(edit->GetMVSkinData(), &skin);
    EXPECT_EQ(edit->palette().color(QPalette::Window),
              PaletteJeuCouleurs(JeuCouleursReference()).color(QPalette::Window));
}

TEST(SkinNumericEdit, BornesAuDepartDuChamp) {
    TMVbsSkinNumericEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(10);
    TCompteur corrections;
    edit.OnAutoCorrectionMinMax = corrections.Lien();
    auto quitter = [&] {
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&edit, &sortie);
    };
    edit.setText(QStringLiteral("15"));
    quitter();
    EXPECT_EQ(corrections.FNombre, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    EXPECT_EQ(edit.GetValue(), 10);

    // Not a number: the value is tested (10, within bounds).
    edit.setText(QStringLiteral("-"));
    quitter();
    EXPECT_EQ(corrections.FNombre, 1);
    edit.setText(QStringLiteral("5"));
    quitter();
    EXPECT_EQ(corrections.FNombre, 1);

    // Equal bounds are applied as they stand when the event is assigned.
    TMVbsSkinNumericEdit libre;
    libre.OnAutoCorrectionMinMax = corrections.Lien();
    libre.setText(QStringLiteral("3"));
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&libre, &sortie);
    EXPECT_EQ(corrections.FNombre, 2);
    EXPECT_EQ(libre.text(), QStringLiteral("3"));
}

TEST(SkinNumericEdit, PointEtTexteSansEvenement) {
    QWidget fenetre;
    auto* edit = new TMVbsSkinNumericEdit(&fenetre);
    edit->SetValueType(TValueType::vtFloat);
    fenetre.show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1.5x"));
    EXPECT_EQ(edit->text(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(edit->GetValue(), 1.5);

    TCompteur changements;
    edit->OnChange = changements.Lien();
    edit->SetTexteSansEvenement(QStringLiteral("2,25"));
    EXPECT_EQ(changements.FNombre, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("2,25"));
    EXPECT_EQ(edit->OnChange, changements.Lien());
    edit->setText(QStringLiteral("3"));
    EXPECT_EQ(changements.FNombre, 1);
}

} // namespace skinedits_test
} // namespace zv
