#include "ui/skins/styleskin.h"

#include "ui/skins/dessin.h"
#include "ui/skins/graphiques.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

namespace zv {

QColor VersQColor(TColor AColor) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ColorToRGB(AColor));
    return QColor(c.Rouge, c.Vert, c.Bleu);
}

TColor DepuisQColor(const QColor& AColor) {
    return TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(AColor.red()), static_cast<uint8_t>(AColor.green()),
                                       static_cast<uint8_t>(AColor.blue()));
}

QPalette PaletteJeuCouleurs(const TJeuxCouleurs& AJeu) {
    QPalette p;
    const QColor noir(Qt::black);
    const QColor blanc(Qt::white);
    for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool inactif = groupe == QPalette::Disabled;
        p.setColor(groupe, QPalette::Window, VersQColor(AJeu.CouleurLegere));
        p.setColor(groupe, QPalette::WindowText, inactif ? VersQColor(AJeu.CouleurMoyen2) : noir);
        p.setColor(groupe, QPalette::Base, inactif ? VersQColor(AJeu.CouleurLegere) : blanc);
        p.setColor(groupe, QPalette::AlternateBase, VersQColor(AJeu.CouleurLegere2));
        p.setColor(groupe, QPalette::Text, inactif ? VersQColor(AJeu.CouleurMoyen2) : noir);
        p.setColor(groupe, QPalette::Button, VersQColor(AJeu.CouleurClaire));
        p.setColor(groupe, QPalette::ButtonText, inactif ? VersQColor(AJeu.CouleurMoyen2) : noir);
        p.setColor(groupe, QPalette::Light, VersQColor(AJeu.CouleurLight));
        p.setColor(groupe, QPalette::Midlight, VersQColor(AJeu.CouleurLegere2));
        p.setColor(groupe, QPalette::Mid, VersQColor(AJeu.CouleurMoyen1));
        p.setColor(groupe, QPalette::Dark, VersQColor(AJeu.CouleurFoncee));
        p.setColor(groupe, QPalette::Shadow, VersQColor(AJeu.CouleurSombre));
        p.setColor(groupe, QPalette::Highlight, VersQColor(inactif ? AJeu.CouleurMoyen1 : AJeu.CouleurFoncee));
        p.setColor(groupe, QPalette::HighlightedText, blanc);
        p.setColor(groupe, QPalette::ToolTipBase, VersQColor(AJeu.CouleurLight));
        p.setColor(groupe, QPalette::ToolTipText, noir);
        p.setColor(groupe, QPalette::PlaceholderText, VersQColor(AJeu.CouleurMoyen2));
        p.setColor(groupe, QPalette::Link, VersQColor(AJeu.CouleurSombre));
        p.setColor(groupe, QPalette::BrightText, blanc);
    }
    return p;
}

TStyleSkin::TStyleSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette TStyleSkin::standardPalette() const {
    return PaletteJeuCouleurs(JeuCouleursParDefaut());
}

int TStyleSkin::styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                          QStyleHintReturn* AReturnData) const {
    if (AHint == SH_LineEdit_PasswordCharacter && AWidget)
        if (const QVariant caractere = AWidget->property(ProprieteCaractereMotDePasse); caractere.isValid())
            return caractere.toChar().unicode();
    return QProxyStyle::styleHint(AHint, AOption, AWidget, AReturnData);
}

void TStyleSkin::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                               const QWidget* AWidget) const {
    if (AElement != PE_IndicatorCheckBox || !(AOption->state & State_NoChange)) {
        QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
        return;
    }
    // The third state: the empty box, hatched inside in the dark shade.
    QStyleOptionButton vide;
    vide.QStyleOption::operator=(*AOption);
    vide.state = (AOption->state & ~State_NoChange) | State_Off;
    QProxyStyle::drawPrimitive(AElement, &vide, APainter, AWidget);
    const QRect dedans = AOption->rect.adjusted(3, 3, -3, -3);
    if (dedans.isEmpty())
        return;
    TBitmap hachures(dedans.width(), dedans.height());
    const TColor fond = clFuchsia;
    hachures.Pixels().fill(VersQColor(fond));
    TMVDessinerObjet::DessinerHachures(hachures, QRect(0, 0, dedans.width(), dedans.height()), 3, 1,
                                       DepuisQColor(AOption->palette.color(QPalette::Dark)));
    hachures.SetTransparent(true);
    hachures.SetTransparentColor(fond);
    hachures.Dessiner(*APainter, dedans.left(), dedans.top());
}

void InstallerStyleSkin() {
    QApplication::setStyle(new TStyleSkin);
}

} // namespace zv
