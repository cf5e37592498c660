#include "ui/controls/menus.h"

#include "ui/skins/skindata.h"
#include "ui/skins/skinnable.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>

namespace zv {

// TMVMenuItem

TMVMenuItem::~TMVMenuItem() = default;

int32_t TMVMenuItem::MenuIndex() const {
    if (!FParent)
        return -1;
    for (int32_t i = 0; i < FParent->Count(); ++i)
        if (FParent->Items(i) == this)
            return i;
    return -1;
}

TMVMenuItem* TMVMenuItem::Add(std::unique_ptr<TMVMenuItem> AItem) {
    return Insert(Count(), std::move(AItem));
}

TMVMenuItem* TMVMenuItem::Insert(int32_t AIndex, std::unique_ptr<TMVMenuItem> AItem) {
    AItem->FParent = this;
    const int32_t i = std::clamp(AIndex, 0, Count());
    return FItems.insert(FItems.begin() + i, std::move(AItem))->get();
}

TMVMenuItem* TMVMenuItem::Find(const QString& ACaption) const {
    const auto sansEsperluette = [](QString ATexte) { return ATexte.remove(QLatin1Char('&')); };
    for (const auto& item : FItems)
        if (sansEsperluette(item->FCaption).compare(sansEsperluette(ACaption), Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

// TMenuUtilitaires

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
    ACanvas.fillRect(ARect, VersQColor(AColor));
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
    ACanvas.save();
    ACanvas.setPen(VersQColor(AColor));
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
    ACanvas.restore();
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, TColor ALineColor,
                                         int32_t ABarWidth, bool AL2R) {
    ACanvas.save();
    ACanvas.setPen(VersQColor(ALineColor));
    const int32_t y = (ARect.top() + ARect.bottom() + 1) / 2;
    const int32_t droite = ARect.right() + 1;
    if (AL2R)
        ACanvas.drawLine(ARect.left() + ABarWidth + 4, y, droite - 2 - 1, y);
    else
        ACanvas.drawLine(ARect.left() + 2, y, droite - ABarWidth - 4 - 1, y);
    ACanvas.restore();
}

void TMenuUtilitaires::Menu_GetSystemFont(TFont& AFont) {
    const QFont police = QApplication::font("QMenu");
    AFont.SetName(police.family());
    AFont.SetSize(police.pointSize() > 0 ? police.pointSize() : 9);
    TFontStyles style;
    if (police.bold())
        style |= TFontStyle::fsBold;
    if (police.italic())
        style |= TFontStyle::fsItalic;
    AFont.SetStyle(style);
    AFont.SetColor(DepuisQColor(QApplication::palette("QMenu").color(QPalette::WindowText)));
}

int32_t TMenuUtilitaires::GetFirstVisibleMenuIndex(const TMVMenuItem* AMenuItem) {
    if (AMenuItem)
        for (int32_t i = 0; i < AMenuItem->Count(); ++i)
            if (AMenuItem->Items(i)->Visible)
                return i;
    return 0;
}

int32_t TMenuUtilitaires::GetLastVisibleMenuIndex(const TMVMenuItem* AMenuItem) {
    if (AMenuItem)
        for (int32_t i = AMenuItem->Count() - 1; i >= 0; --i)
            if (AMenuItem->Items(i)->Visible)
                return i;
    return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const TMVMenuItem* AMenuItem) {
    if (!AMenuItem || !AMenuItem->Visible)
        return false;
    const TMVMenuItem* parent = AMenuItem->Parent();
    if (!parent)
        return true;
    for (int32_t i = AMenuItem->MenuIndex() + 1; i < parent->Count(); ++i) {
        const TMVMenuItem* suivant = parent->Items(i);
        if (!suivant->Visible)
            continue;
        return suivant->Break != TMenuBreak::mbNone;
    }
    return true;
}

TMVMenuItem* ItemDeAction(const QAction* AAction) {
    return AAction ? static_cast<TMVMenuItem*>(AAction->data().value<void*>()) : nullptr;
}

namespace {

// The style of the program's menus: measures and paints the items in the menu's colours.
class TStyleMenu : public QProxyStyle {
public:
    TStyleMenu(TMVPopupMenu& AMenu) : QProxyStyle(QStringLiteral("Fusion")), FMenu(AMenu) {}

    int pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption, const QWidget* AWidget) const override {
        switch (AMetrique) {
        case PM_MenuPanelWidth: return FMenu.Apparence().FlatMenu ? 0 : 1;
        case PM_MenuHMargin: case PM_MenuVMargin: case PM_MenuBarHMargin: case PM_MenuBarVMargin:
        case PM_MenuBarPanelWidth: case PM_MenuBarItemSpacing: return 0;
        default: return QProxyStyle::pixelMetric(AMetrique, AOption, AWidget);
        }
    }

    int styleHint(StyleHint AIndice, const QStyleOption* AOption, const QWidget* AWidget,
                  QStyleHintReturn* ARetour) const override {
        if (AIndice == SH_Menu_AllowActiveAndDisabled)
            return 0;
        return QProxyStyle::styleHint(AIndice, AOption, AWidget, ARetour);
    }

    QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                           const QWidget* AWidget) const override {
        const TApparenceMenu& a = FMenu.Apparence();
        if (AType == CT_MenuItem) {
            const auto* o = static_cast<const QStyleOptionMenuItem*>(AOption);
            if (o->menuItemType == QStyleOptionMenuItem::Separator)
                return {a.BarWidth + 20, a.SeparatorHeight};
            const QFontMetrics fm(PoliceItem(false));
            const QString texte = o->text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            const QString raccourci = o->text.section(QLatin1Char('\t'), 1);
            const int32_t marge = a.BarreDeMenu ? 40 : 20;
            return {fm.horizontalAdvance(texte) + fm.horizontalAdvance(raccourci) + a.BarWidth + marge, a.MenuItemHeight};
        }
        if (AType == CT_MenuBarItem) {
            const auto* o = static_cast<const QStyleOptionMenuItem*>(AOption);
            const QFontMetrics fm(PoliceItem(false));
            return {fm.horizontalAdvance(QString(o->text).remove(QLatin1Char('&'))), a.MenuItemHeight};
        }
        return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
    }

    void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget) const override {
        const TApparenceMenu& a = FMenu.Apparence();
        switch (AElement) {
        case CE_MenuEmptyArea:
            Fond(*APainter, AOption->rect, AOption->rect);
            return;
        case CE_MenuBarEmptyArea:
            APainter->fillRect(AOption->rect, VersQColor(a.Color));
            return;
        case CE_MenuBarItem: {
            const auto* o = static_cast<const QStyleOptionMenuItem*>(AOption);
            const bool choisi = o->state & State_Selected;
            APainter->fillRect(o->rect, VersQColor(choisi ? a.SelectedColor : a.Color));
            APainter->setFont(PoliceItem(false));
            APainter->setPen(VersQColor(choisi ? a.SelectedFontColor : a.FontColor));
            APainter->drawText(o->rect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, o->text);
            return;
        }
        case CE_MenuItem:
            DessinerItem(*static_cast<const QStyleOptionMenuItem*>(AOption), *APainter, AWidget);
            return;
        default: QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
        }
    }

    void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                       const QWidget* AWidget) const override {
        if (AElement == PE_PanelMenu || AElement == PE_FrameMenu) {
            Fond(*APainter, AOption->rect, AOption->rect);
            if (!FMenu.Apparence().FlatMenu) {
                APainter->setPen(VersQColor(FMenu.Apparence().SeparatorColor));
                APainter->drawRect(AOption->rect.adjusted(0, 0, -1, -1));
            }
            return;
        }
        QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
    }

private:
    QFont PoliceItem(bool ATitre) const {
        const TApparenceMenu& a = FMenu.Apparence();
        if (ATitre)
            return a.FontMenuTitre.Police();
        if (a.UseSystemFont)
            return QApplication::font("QMenu");
        QFont f(a.FontName);
        f.setPointSize(a.FontSize);
        return f;
    }

    // The background beside the bar: a gradient over the whole width, or the plain colour.
    void Fond(QPainter& APainter, const QRect& ARect, const QRect& AEtendue) const {
        const TApparenceMenu& a = FMenu.Apparence();
        if (a.Degrade) {
            QLinearGradient degrade(AEtendue.left(), 0, AEtendue.right() + 1, 0);
            degrade.setColorAt(0, VersQColor(a.Color));
            degrade.setColorAt(1, VersQColor(a.EndGradientColor));
            APainter.fillRect(ARect, degrade);
        } else {
            APainter.fillRect(ARect, VersQColor(a.Color));
        }
    }

    void DessinerItem(const QStyleOptionMenuItem& AOption, QPainter& APainter, const QWidget* AWidget) const {
        const TApparenceMenu& a = FMenu.Apparence();
        const QRect r = AOption.rect;
        const auto* menu = qobject_cast<const QMenu*>(AWidget);
        TMVMenuItem* item = menu ? ItemDeAction(menu->actionAt(r.center())) : nullptr;
        const bool separateur = AOption.menuItemType == QStyleOptionMenuItem::Separator;
        const bool titre = item && !separateur && item->EstTitre();
        const bool actif = item ? item->Enabled : (AOption.state & State_Enabled);
        const TImageList* images = item && item->Parent() && item->Parent()->SubMenuImages
                                       ? item->Parent()->SubMenuImages
                                       : FMenu.Images;
        const bool avecImage = item && images && images->EstValide(item->ImageIndex);
        const int32_t largeurImage = avecImage ? images->Image(item->ImageIndex).width() : 0;
        const int32_t barre = std::max(a.BarWidth, largeurImage + 2);
        const bool choisi = (AOption.state & State_Selected) && actif && !titre && !separateur;
        // Right to left: the bar on the right, the texts against it.
        const bool g2d = !AWidget || AWidget->layoutDirection() != Qt::RightToLeft;
        if (choisi) {
            TMenuUtilitaires::Menu_DrawBackGround(APainter, r, a.SelectedColor);
            TMenuUtilitaires::Menu_DrawBorder(APainter, r, a.SelectedBorderColor);
        } else {
            Fond(APainter, r, r);
            APainter.fillRect(QRect(g2d ? r.left() : r.right() + 1 - barre, r.top(), barre, r.height()),
                              VersQColor(a.BarColor));
        }
        if (separateur) {
            TMenuUtilitaires::Menu_DrawLineItem(APainter, r, a.SeparatorColor, barre, g2d);
            return;
        }
        // The menu bar's menus take no custom text, colour or style.
        const bool personnalise = item && !a.BarreDeMenu;
        const QString texte = personnalise && FMenu.OnCustomText ? FMenu.OnCustomText(item)
                                                                 : AOption.text.section(QLatin1Char('\t'), 0, 0);
        if (titre) {
            APainter.setFont(PoliceItem(true));
            APainter.setPen(VersQColor(a.FontMenuTitre.GetColor()));
            APainter.drawText(g2d ? r.adjusted(barre, 0, 0, 0) : r.adjusted(0, 0, -barre, 0),
                              Qt::AlignCenter | Qt::TextSingleLine,
                              QString(texte).remove(QLatin1Char('&')));
            return;
        }
        QFont police = PoliceItem(false);
        if (actif && !choisi && personnalise && FMenu.OnCustomStyleColorNonSelected) {
            const TFontStyles ajout = FMenu.OnCustomStyleColorNonSelected(item);
            police.setBold(police.bold() || ajout.testFlag(TFontStyle::fsBold));
            police.setItalic(police.italic() || ajout.testFlag(TFontStyle::fsItalic));
            police.setUnderline(police.underline() || ajout.testFlag(TFontStyle::fsUnderline));
            police.setStrikeOut(police.strikeOut() || ajout.testFlag(TFontStyle::fsStrikeOut));
        } else if (item && item->Default) {
            police.setBold(true);
        }
        APainter.setFont(police);
        TColor couleur = a.FontColor;
        if (!actif)
            couleur = 0x808080;
        else if (choisi)
            couleur = a.SelectedFontColor;
        else if (personnalise && FMenu.OnCustomFontColorNonSelected)
            couleur = FMenu.OnCustomFontColorNonSelected(item);
        APainter.setPen(VersQColor(couleur));
        const int flags = Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (g2d)
            APainter.drawText(QRect(r.left() + barre + 4, r.top(), r.width() - barre - 4, r.height()),
                              flags | Qt::AlignLeft, texte);
        else
            APainter.drawText(QRect(r.left(), r.top() + 4, r.width() - barre, r.height() - 4), flags | Qt::AlignRight,
                              texte);
        const QString raccourci = AOption.text.section(QLatin1Char('\t'), 1);
        if (!raccourci.isEmpty()) {
            const int32_t l = APainter.fontMetrics().horizontalAdvance(raccourci);
            APainter.drawText(QRect(g2d ? r.right() + 1 - l - 16 : r.left() + 16, r.top(), l, r.height()),
                              flags | Qt::AlignLeft, raccourci);
        }
        const int32_t x = g2d ? r.left() + 4 : r.right() + 1 - 20;
        if (item && item->Checked) {
            if (avecImage) {
                APainter.setPen(Qt::black);
                APainter.drawRect(QRect(QPoint(x - 2, r.top() + 1), QPoint(x + 16, r.top() + 19)));
                APainter.fillRect(QRect(QPoint(x - 1, r.top() + 2), QPoint(x + 15, r.top() + 18)),
                                  VersQColor(a.CheckedColor));
            } else {
                APainter.save();
                if (!actif)
                    APainter.setOpacity(0.4);
                APainter.drawPixmap(x, r.top() + 3, FMenu.Coche());
                APainter.restore();
            }
        }
        if (avecImage) {
            // The menu bar's menus centre their pictures.
            const QPixmap& image = images->Image(item->ImageIndex);
            const int32_t y = a.BarreDeMenu ? (r.top() + r.bottom() + 1) / 2 - image.height() / 2 : r.top() + 3;
            APainter.save();
            if (!actif)
                APainter.setOpacity(0.4);
            APainter.drawPixmap(x, y, image);
            APainter.restore();
        }
    }

    TMVPopupMenu& FMenu;
};

} // namespace

// TMVPopupMenu

TMVPopupMenu::TMVPopupMenu() : FStyle(std::make_unique<TStyleMenu>(*this)) {
    FApparence.FontMenuTitre.SetName(QStringLiteral("Arial"));
    FApparence.FontMenuTitre.SetSize(8);
    FApparence.FontMenuTitre.SetStyle(TFontStyle::fsBold);
    FApparence.FontMenuTitre.SetColor(0x000000);
}

TMVPopupMenu::~TMVPopupMenu() {
    if (FMenu)
        FMenu->disconnect();
    FMenu.reset();
}

void TMVPopupMenu::SetMenuAnimation(const std::vector<TMenuAnimation>& AValeur) {
    if (AValeur == std::vector<TMenuAnimation>{TMenuAnimation::maNone})
        FMenuAnimation = AValeur;
}

void TMVPopupMenu::Remplir(QMenu& AMenu, TMVMenuItem& AItem) {
    AMenu.setStyle(FStyle.get());
    AMenu.setSeparatorsCollapsible(false);
    // The first item gets 4 more pixels on top (in the main menu, unless it is a separator).
    const bool premier = AItem.Count() > 0 && AItem.Items(0)->Visible &&
                         !(FApparence.BarreDeMenu && AItem.Items(0)->EstSeparateur());
    AMenu.setContentsMargins(0, premier ? 4 : 0, 0, 0);
    for (int32_t i = 0; i < AItem.Count(); ++i) {
        TMVMenuItem* item = AItem.Items(i);
        if (item->InitiateAction)
            item->InitiateAction();
        if (!item->Visible)
            continue;
        QAction* action = nullptr;
        if (item->EstSeparateur()) {
            action = AMenu.addSeparator();
        } else if (item->Count() > 0) {
            QMenu* sousMenu = AMenu.addMenu(item->Caption());
            Remplir(*sousMenu, *item);
            action = sousMenu->menuAction();
            action->setEnabled(item->Enabled);
        } else {
            action = AMenu.addAction(item->Caption());
            action->setShortcut(item->ShortCut);
            action->setCheckable(item->Checked);
            action->setChecked(item->Checked);
            // A title is never highlighted nor chosen.
            action->setEnabled(item->Enabled && !item->EstTitre());
            QObject::connect(action, &QAction::triggered, action, [item] { Notifier(item->OnClick, nullptr); });
        }
        action->setData(QVariant::fromValue(static_cast<void*>(item)));
    }
}

std::unique_ptr<QMenu> TMVPopupMenu::ConstruireMenu(QWidget* AParent) {
    auto menu = std::make_unique<QMenu>(AParent);
    Remplir(*menu, FItems);
    return menu;
}

void TMVPopupMenu::RemplirBarre(QMenuBar& ABarre) {
    ABarre.clear();
    ABarre.setNativeMenuBar(false);
    ABarre.setStyle(FStyle.get());
    for (int32_t i = 0; i < FItems.Count(); ++i) {
        TMVMenuItem* item = FItems.Items(i);
        if (!item->Visible)
            continue;
        QMenu* menu = ABarre.addMenu(item->Caption());
        Remplir(*menu, *item);
        menu->menuAction()->setData(QVariant::fromValue(static_cast<void*>(item)));
        menu->menuAction()->setEnabled(item->Enabled);
    }
}

void TMVPopupMenu::Popup(const QPoint& APosition) {
    AvantPopup();
    if (OnInitBeforePopup)
        OnInitBeforePopup(this);
    if (FMenu) {
        FMenu->disconnect();
        FMenu->hide();
        FMenu.reset();
    }
    FAnimationSauvee = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    if (FAnimationSauvee)
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    FMenu = ConstruireMenu();
    QObject::connect(FMenu.get(), &QMenu::aboutToHide, FMenu.get(), [this] { Fermeture(); });
    const int32_t largeur = FMenu->sizeHint().width();
    QPoint position = APosition;
    if (Alignment == TPopupAlignment::paRight)
        position.rx() -= largeur;
    else if (Alignment == TPopupAlignment::paCenter)
        position.rx() -= largeur / 2;
    FMenu->popup(position);
    if (!PositionnementLikeBarMenu)
        return;
    // Inside the monitor of the point, at the point's height.
    QScreen* ecran = QGuiApplication::screenAt(APosition);
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect moniteur = ecran->geometry();
    int32_t x = FMenu->x();
    if (Alignment == TPopupAlignment::paLeft)
        x = position.x() + largeur > moniteur.right() + 1 ? moniteur.right() + 1 - largeur : position.x();
    else if (Alignment == TPopupAlignment::paRight)
        x = position.x() < moniteur.left() ? moniteur.left() : position.x();
    if (FMenu->pos() != QPoint(x, APosition.y()))
        FMenu->move(x, APosition.y());
}

const QPixmap& TMVPopupMenu::Coche() const {
    // The shared check mark, 13 x 13, on a transparent ground.
    static const QPixmap coche = [] {
        QPixmap image(13, 13);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.drawPolyline(QPolygon({QPoint(2, 6), QPoint(5, 9), QPoint(11, 3)}));
        return image;
    }();
    return coche;
}

void TMVPopupMenu::Fermeture() {
    if (FAnimationSauvee)
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    FAnimationSauvee = false;
    Notifier(OnPopupClosed, nullptr);
}

// TMVSkinPopupMenu

void TMVSkinPopupMenu::AvantPopup() {
    TMVbsSkinData* skin = nullptr;
    if (!PopupComponent || !TOutilSkinnable::ChercherSkinData(PopupComponent, skin) || !skin)
        return;
    const TJeuxCouleurs& jeu = skin->GetSkinJeuxCouleurs();
    TApparenceMenu& a = Apparence();
    if (a.Degrade) {
        double h, s, l;
        TUtilitairesCouleur::RGBtoHSL(jeu.CouleurLight, h, s, l);
        a.Color = TUtilitairesCouleur::HSLtoRGB(h, std::max(0.0, s - 0.3), std::max(0.0, l - 0.07));
        a.BarColor = a.Color;
        TUtilitairesCouleur::RGBtoHSL(jeu.CouleurMoyen1, h, s, l);
        a.EndGradientColor = TUtilitairesCouleur::HSLtoRGB(h, std::min(100.0, s + 0.3), std::min(100.0, l + 0.07));
    } else {
        a.Color = jeu.CouleurClaire;
        a.BarColor = jeu.CouleurClaire;
    }
    a.BarWidth = 10;
    a.SelectedColor = jeu.CouleurFoncee;
    a.SelectedBorderColor = jeu.CouleurMoyen1;
    a.SeparatorColor = jeu.CouleurFoncee;
}

// TMVMainMenu

TMVMainMenu::TMVMainMenu() {
    TApparenceMenu& a = Apparence();
    a.SeparatorHeight = 10;
    a.BarWidth = 26;
    a.Color = 0xFFFFFF;
    a.SeparatorColor = 0x808080;
    a.SelectedBorderColor = clHighlight;
    a.SelectedColor = clHighlight;
    a.FontColor = 0xFFFFFF;
    a.BorderColor = 0x000000;
    a.FlatMenu = false;
    a.Degrade = true;
    a.BarreDeMenu = true;
    // Its own check mark, 16 x 16.
    FCoche = QPixmap(16, 16);
    FCoche.fill(Qt::transparent);
    QPainter p(&FCoche);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 11), QPoint(13, 4)}));
}

TMVMainMenu::~TMVMainMenu() {
    if (FDansBoucle && FAnimationBoucle)
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
}

const QPixmap& TMVMainMenu::Coche() const {
    return FCoche;
}

void TMVMainMenu::NotifierBoucleMenu(bool AEnterLoop) {
    if (AEnterLoop) {
        FAnimationBoucle = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        if (FAnimationBoucle)
            QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    } else if (FAnimationBoucle) {
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
        FAnimationBoucle = false;
    }
}

void TMVMainMenu::RemplirBarre(QMenuBar& ABarre) {
    TMVPopupMenu::RemplirBarre(ABarre);
    if (!NotifyEnterLoop)
        NotifyEnterLoop = [this](bool AEntree) { NotifierBoucleMenu(AEntree); };
    const std::weak_ptr<bool> vivant = FVivant;
    const QPointer<QMenuBar> barre(&ABarre);
    for (QAction* action : ABarre.actions()) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, vivant] {
            if (vivant.expired() || FDansBoucle)
                return;
            FDansBoucle = true;
            if (NotifyEnterLoop)
                NotifyEnterLoop(true);
        });
        // Moving from one menu of the bar to the next stays in the loop.
        QObject::connect(menu, &QMenu::aboutToHide, menu, [this, vivant, barre] {
            QTimer::singleShot(0, barre.data(), [this, vivant, barre] {
                if (vivant.expired() || !FDansBoucle || !barre)
                    return;
                for (QAction* a : barre->actions())
                    if (a->menu() && a->menu()->isVisible())
                        return;
                FDansBoucle = false;
                if (NotifyEnterLoop)
                    NotifyEnterLoop(false);
            });
        });
    }
}

} // namespace zv
