// Every skinned control of the edit, button, list, date and tab families in one window, drawn in
// two colour sets into PNG files beside the test executable.

#include "ui/controls/calendriermois.h"
#include "ui/controls/editdate.h"
#include "ui/controls/skinbouton.h"
#include "ui/controls/skincombo.h"
#include "ui/controls/skinedits.h"
#include "ui/controls/skinjauges.h"
#include "ui/controls/skinonglets.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QLabel>

namespace zv {
namespace controleshabilles_test {

using test::CouleurPixel;

// The window: a skinnable background holding one control of each class.
struct TFenetreControles {
    TControleSkinne<QWidget> FFond;
    TMVbsSkinMonthCalendar* FCalendrier = nullptr;

    TFenetreControles() : FFond(nullptr) {
        FFond.resize(700, 520);
        FFond.setAutoFillBackground(true);
        int32_t y = 8;
        auto placer = [&](QWidget* W, int32_t AHauteur = 0) {
            W->move(8, y);
            if (W->width() < 150)
                W->resize(150, W->height());
            y += (AHauteur ? AHauteur : W->height()) + 6;
        };
        auto* edit = new TMVbsSkinEdit(&FFond);
        edit->setText(QStringLiteral("Texte habillé"));
        placer(edit);
        auto* masque = new TMVbsSkinMaskEdit(&FFond);
        masque->setInputMask(QStringLiteral("99.99.99.99.99"));
        placer(masque);
        auto* motDePasse = new TMVbsSkinPasswordEdit(&FFond);
        motDePasse->setText(QStringLiteral("secret"));
        placer(motDePasse);
        placer(new TMVbsSkinTimeEdit(&FFond));
        auto* nombre = new TMVbsSkinNumericEdit(&FFond);
        nombre->SetValue(42);
        placer(nombre);
        auto* spin = new TMVbsSkinSpinEdit(&FFond);
        spin->SetValueType(TValueType::vtInteger);
        spin->SetValue(2025);
        placer(spin);
        auto* date = new TMVbsSkinDateEdit(&FFond);
        date->SetDate(EncodeDate(2025, 1, 31));
        placer(date);
        auto* combo = new TMVbsSkinComboBox(&FFond);
        for (const char* t : {"Lundi", "Mardi", "Mercredi"})
            combo->Add(QString::fromUtf8(t));
        combo->SetItemIndex(1);
        placer(combo);
        auto* jauge = new TMVbsSkinGauge(&FFond);
        jauge->DefinirBornes(0, 100, 60);
        jauge->SetProgressText(QStringLiteral("60 %"));
        placer(jauge);
        auto* jaugeLibelles = new TMVbsSkinGaugeLabels(&FFond);
        jaugeLibelles->SetMaxValue(50);
        jaugeLibelles->SetValue(20);
        jaugeLibelles->resize(150, 17);
        placer(jaugeLibelles);
        auto* barre = new TMVbsSkinScrollBar(&FFond);
        barre->setOrientation(Qt::Horizontal);
        barre->resize(150, 17);
        placer(barre);
        auto* barreInactive = new TMVbsSkinScrollBar(&FFond);
        barreInactive->setOrientation(Qt::Horizontal);
        barreInactive->resize(150, 17);
        barreInactive->setEnabled(false);
        placer(barreInactive);
        auto* curseur = new TMVbsSkinSlider(&FFond);
        curseur->setValue(30);
        placer(curseur, 20);
        auto* panneau = new TMVbsSkinPanelEdit(&FFond);
        panneau->setFrameShape(QFrame::Box);
        panneau->resize(150, 24);
        placer(panneau);
        auto* ok = new TMVbsSkinButton(&FFond, QStringLiteral("Valider"));
        ok->SetDefault(true);
        placer(ok);
        auto* bas = new TMVbsSkinButton(&FFond, QStringLiteral("Enfoncé"));
        bas->SetGroupIndex(1);
        bas->SetDown(true);
        placer(bas);

        // Second column.
        FCalendrier = new TMVbsSkinMonthCalendar(&FFond);
        FCalendrier->setGeometry(200, 8, 218, 183);
        FCalendrier->SetJoursInterdits(Jour(TbsDaysOfWeek::Sun));
        FCalendrier->SetDate(EncodeDate(2025, 1, 15));
        auto* liste = new TMVbsSkinListBox(&FFond);
        liste->addItems({QStringLiteral("Premier"), QStringLiteral("Second")});
        liste->setGeometry(200, 200, 218, 60);
        auto* vue = new TMVbsSkinListView(&FFond);
        vue->setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Valeur")});
        vue->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Salle"), QStringLiteral("12")}));
        vue->setGeometry(200, 270, 218, 70);
        auto* boite = new TMVbsSkinScrollBox(&FFond);
        boite->SetBevelKind(TBevelKind::bkFlat);
        boite->setWidget(new QLabel(QStringLiteral("Zone défilante")));
        boite->setGeometry(200, 350, 218, 60);

        // Third column.
        auto* pages = new TMVbsSkinPageControl(&FFond);
        pages->setGeometry(430, 8, 260, 180);
        pages->AjouterPage(QStringLiteral("Général"));
        pages->AjouterPage(QStringLiteral("Dates"))->setEnabled(false);
        pages->AjouterPage(QStringLiteral("Notes"));
        auto* onglets = new TMVbsSkinTabControl(&FFond);
        onglets->setGeometry(430, 200, 260, 120);
        onglets->AjouterOnglet(QStringLiteral("Semaine"));
        onglets->AjouterOnglet(QStringLiteral("Mois"));
    }
};

TEST(ControlesHabilles, RendusEnDeuxJeuxDeCouleurs) {
    const QList<TJeuxCouleurs> jeux = JeuxCouleursPredefinis();
    ASSERT_GE(jeux.size(), 6);
    const TJeuxCouleurs deuxJeux[] = {JeuCouleursReference(), jeux[5]};
    ASSERT_NE(deuxJeux[0].CouleurLight, deuxJeux[1].CouleurLight);
    for (int i = 0; i < 2; ++i) {
        TMVbsSkinData skin;
        skin.SetSkinJeuxCouleurs(deuxJeux[i]);
        TFenetreControles fenetre;
        fenetre.FFond.SetMVSkinData(&skin);
        fenetre.FFond.setPalette(PaletteJeuCouleurs(deuxJeux[i]));
        fenetre.FFond.show();
        const QImage image = fenetre.FFond.grab().toImage();
        const QString nom = QStringLiteral("controles-habilles-%1.png").arg(i + 1);
        EXPECT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(nom)));
        // The calendar's background and its band take the set's shades.
        const QPoint fondCalendrier = fenetre.FCalendrier->geometry().topLeft() + QPoint(3, 178);
        EXPECT_EQ(CouleurPixel(image, fondCalendrier.x(), fondCalendrier.y()), deuxJeux[i].CouleurLight) << i;
        const QPoint bandeau = fenetre.FCalendrier->geometry().topLeft() + QPoint(180, 10);
        EXPECT_EQ(CouleurPixel(image, bandeau.x(), bandeau.y()), deuxJeux[i].CouleurFoncee) << i;
    }
}

} // namespace controleshabilles_test
} // namespace zv
