#include "ui/controls/skinjauges.h"

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtWidgets/QLabel>

#include <set>

namespace zv {
namespace skinjauges_test {

using test::CouleurPixel;

QImage Rendu(QWidget& AWidget) {
    QImage image(AWidget.size(), QImage::Format_RGB32);
    AWidget.render(&image);
    return image;
}

TEST(SkinGauge, DefinirBornes) {
    struct Cas {
        int32_t Min, Max, Valeur, AttenduMax, AttenduValeur;
    };
    TMVbsSkinGauge jauge;
    EXPECT_EQ(jauge.height(), 17);
    for (const Cas& c : {Cas{10, 5, 7, 10, 10}, Cas{0, 100, 150, 100, 100}, Cas{0, 100, -5, 100, 0},
                         Cas{-10, 10, 3, 10, 3}}) {
        jauge.DefinirBornes(c.Min, c.Max, c.Valeur);
        EXPECT_EQ(jauge.GetMinValue(), c.Min);
        EXPECT_EQ(jauge.GetMaxValue(), c.AttenduMax);
        EXPECT_EQ(jauge.GetValue(), c.AttenduValeur);
    }
}

TEST(SkinGauge, CouleurDeLaBarre) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    TMVbsSkinGauge verte, rouge;
    for (TMVbsSkinGauge* j : {&verte, &rouge}) {
        j->resize(100, 17);
        j->SetMVSkinData(&skin);
        j->DefinirBornes(0, 100, 50);
    }
    rouge.SetMVCouleur(0x0000FF);
    EXPECT_EQ(CouleurPixel(Rendu(verte), 20, 8), TColor(0x33FF33));
    EXPECT_EQ(CouleurPixel(Rendu(rouge), 20, 8), TColor(0x0000FF));
    EXPECT_EQ(CouleurPixel(Rendu(rouge), 80, 8), JeuCouleursReference().CouleurLight);
    rouge.SetMVCouleur(0x33FF33);
    EXPECT_EQ(CouleurPixel(Rendu(rouge), 20, 8), TColor(0x33FF33));
}

TEST(SkinGaugeLabels, LibellesEtPlace) {
    TMVbsSkinGaugeLabels g;
    g.resize(200, 17);
    EXPECT_EQ(g.Gauge()->geometry(), QRect(20, 0, 160, 17));
    g.SetMinValue(5);
    g.SetMaxValue(50);
    EXPECT_EQ(g.LibelleMin().GetCaption(), QStringLiteral("5"));
    EXPECT_EQ(g.LibelleMax().GetCaption(), QStringLiteral("50"));
    g.SetValue(12);
    EXPECT_EQ(g.Gauge()->GetProgressText(), QStringLiteral("12"));

    g.LibelleMin().SetAutomatique(false);
    g.SetMinValue(0);
    EXPECT_EQ(g.LibelleMin().GetCaption(), QStringLiteral("5"));
    EXPECT_EQ(g.GetMinValue(), 0);

    g.LibelleMax().SetVisible(false);
    EXPECT_EQ(g.Gauge()->geometry(), QRect(20, 0, 180, 17));
    g.LibelleMin().SetWidth(40);
    EXPECT_EQ(g.Gauge()->geometry(), QRect(40, 0, 160, 17));
    // Autosize: the text's width, + 10 once the caption changes; Width is then ignored.
    g.LibelleMin().SetAutosize(true);
    const int32_t texte = QFontMetrics(g.LibelleMin().Label()->font()).horizontalAdvance(QStringLiteral("5"));
    EXPECT_EQ(g.LibelleMin().GetWidth(), texte);
    g.LibelleMin().SetWidth(70);
    EXPECT_EQ(g.LibelleMin().GetWidth(), texte);
    g.LibelleMin().SetCaption(QStringLiteral("5"));
    EXPECT_EQ(g.LibelleMin().GetWidth(), texte + 10);
    EXPECT_EQ(g.Gauge()->x(), texte + 10);
}

TEST(SkinScrollBar, DesactiveeSansFlechesNiCurseur) {
    TMVbsSkinScrollBar barre;
    barre.setOrientation(Qt::Horizontal);
    barre.resize(200, 17);
    barre.setRange(0, 100);
    barre.setValue(40);
    const QImage active = Rendu(barre);
    barre.setEnabled(false);
    const QImage inactive = Rendu(barre);
    std::set<TColor> couleurs, couleursActives;
    for (int x = 1; x < 199; ++x) {
        couleurs.insert(CouleurPixel(inactive, x, 8));
        couleursActives.insert(CouleurPixel(active, x, 8));
    }
    EXPECT_EQ(couleurs.size(), 1u);
    EXPECT_GT(couleursActives.size(), 1u);
}

TEST(SkinPanelEdit, RectangleEdition) {
    TMVbsSkinPanelEdit panneau;
    panneau.resize(120, 21);
    IControleFacadeEdition* facade = nullptr;
    ASSERT_EQ(panneau.QueryInterface(IControleFacadeEdition::IID, reinterpret_cast<void**>(&facade)), S_OK);
    EXPECT_EQ(facade->RectangleEdition(0), QRect(2, 1, 116, 19));
}

} // namespace skinjauges_test
} // namespace zv
