#pragma once
// The program's menus. Menu items are a tree of TMVMenuItem (caption "-" is a separator); a
// popup menu or a menu bar shows a projection of that tree built as QMenu / QMenuBar actions
// each time it opens, painted by the menu's own style in its colours: a side bar for images and
// check marks, a plain or gradient background, a framed selection, and "title" items (no
// handler, no sub-items) centred in bold and never highlighted.

#include "ui/skins/couleurs.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/police.h"

#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPainter;
class QMenuBar;
class QProxyStyle;
class QWidget;

namespace zv {

class TMVMenuItem;

// Pictures of menu items, by index.
class TImageList {
public:
    int32_t Count() const { return static_cast<int32_t>(FImages.size()); }
    int32_t Add(const QPixmap& AImage) {
        FImages.push_back(AImage);
        return Count() - 1;
    }
    const QPixmap& Image(int32_t AIndex) const { return FImages[static_cast<size_t>(AIndex)]; }
    bool EstValide(int32_t AIndex) const { return AIndex >= 0 && AIndex < Count(); }

private:
    std::vector<QPixmap> FImages;
};

// What a category sub-menu item stands for in a menu built from an action list.
class TLienAction {
public:
    virtual ~TLienAction() = default;
};

// Column breaks of menu items.
enum class TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };

class TMVMenuItem {
public:
    explicit TMVMenuItem(const QString& ACaption = {}) : FCaption(ACaption) {}
    virtual ~TMVMenuItem();
    TMVMenuItem(const TMVMenuItem&) = delete;
    TMVMenuItem& operator=(const TMVMenuItem&) = delete;

    static std::unique_ptr<TMVMenuItem> CreerSeparateur() { return std::make_unique<TMVMenuItem>(QStringLiteral("-")); }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& A) { FCaption = A; }
    bool EstSeparateur() const { return FCaption == QStringLiteral("-"); }
    TNotifyEvent OnClick;
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
    bool Default = false;
    bool MenuContextuel = false;
    int32_t ImageIndex = -1;
    TMenuBreak Break = TMenuBreak::mbNone;
    intptr_t Tag = 0;
    QKeySequence ShortCut;
    // Pictures of the sub-items (owned or not).
    const TImageList* SubMenuImages = nullptr;
    std::unique_ptr<TImageList> SubMenuImagesPossedees;
    // Called before the item is shown (the category items of action lists decide their
    // visibility there).
    std::function<void()> InitiateAction;

    TMVMenuItem* Parent() const noexcept { return FParent; }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TMVMenuItem* Items(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
    int32_t MenuIndex() const;
    TMVMenuItem* Add(std::unique_ptr<TMVMenuItem> AItem);
    TMVMenuItem* Insert(int32_t AIndex, std::unique_ptr<TMVMenuItem> AItem);
    void Clear() { FItems.clear(); }
    // The sub-item whose caption, ampersands removed, equals ACaption ignoring case.
    TMVMenuItem* Find(const QString& ACaption) const;
    // A title: not a separator, no handler, no sub-items.
    bool EstTitre() const { return !EstSeparateur() && !OnClick && FItems.empty(); }

private:
    QString FCaption;
    TMVMenuItem* FParent = nullptr;
    std::vector<std::unique_ptr<TMVMenuItem>> FItems;
};

enum class TMenuAnimation : uint8_t { maNone, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop };
// Where a popup menu stands against its point: its left edge, its right edge or its middle.
enum class TPopupAlignment : uint8_t { paLeft, paRight, paCenter };

// Drawing and walking helpers shared by the menus.
class TMenuUtilitaires {
public:
    TMenuUtilitaires() = delete;
    static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor);
    static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor);
    // A line across the middle of ARect, beside the bar (on its left when right to left).
    static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, TColor ALineColor, int32_t ABarWidth,
                                  bool AL2R);
    // The system's menu font, in the menu text colour.
    static void Menu_GetSystemFont(TFont& AFont);
    // MenuIndex of the first or last visible sub-item; 0 when none or without item.
    static int32_t GetFirstVisibleMenuIndex(const TMVMenuItem* AMenuItem);
    static int32_t GetLastVisibleMenuIndex(const TMVMenuItem* AMenuItem);
    // A visible item with no visible sibling after it before the next column break.
    static bool IsLastMenuVisible(const TMVMenuItem* AMenuItem);
};

// Colours and measures of a drawn menu.
struct TApparenceMenu {
    int32_t MenuItemHeight = 21;
    int32_t SeparatorHeight = 21;
    int32_t BarWidth = 20;
    TColor BarColor = clBtnFace;
    TColor Color = 0x008000;
    TColor EndGradientColor = 0x000000;
    TColor SeparatorColor = 0xFF0000;
    TColor CheckedColor = 0x000000;
    TColor SelectedBorderColor = 0xFF00FF;
    TColor SelectedColor = 0x0000FF;
    TColor SelectedFontColor = 0xFFFFFF;
    TColor FontColor = 0x000000;
    TColor BorderColor = 0x00FFFF;
    bool FlatMenu = true;
    QString FontName = QStringLiteral("Arial");
    int32_t FontSize = 9;
    bool UseSystemFont = true;
    int32_t RayonCourbure = 8;
    bool Degrade = false;
    TFont FontMenuTitre;
    // The side of the menu bar: bar items are as wide as their caption.
    bool BarreDeMenu = false;
};

class TMVPopupMenu {
public:
    TMVPopupMenu();
    virtual ~TMVPopupMenu();

    TMVMenuItem& Items() noexcept { return FItems; }
    TApparenceMenu& Apparence() noexcept { return FApparence; }
    const TImageList* Images = nullptr;
    QWidget* PopupComponent = nullptr;
    TPopupAlignment Alignment = TPopupAlignment::paLeft;
    // Kept inside its monitor as a menu-bar menu is: moved left (paLeft) or right (paRight) as
    // far as needed, at the point's own height.
    bool PositionnementLikeBarMenu = false;

    const std::vector<TMenuAnimation>& GetMenuAnimation() const noexcept { return FMenuAnimation; }
    // Only [maNone] is accepted.
    void SetMenuAnimation(const std::vector<TMenuAnimation>& AValeur);

    TNotifyEvent OnPopupClosed;
    std::function<void(TMVPopupMenu*)> OnInitBeforePopup;
    std::function<TColor(TMVMenuItem*)> OnCustomFontColorNonSelected;
    // Added to the style of enabled, unselected items (instead of bold for the default item).
    std::function<TFontStyles(TMVMenuItem*)> OnCustomStyleColorNonSelected;
    std::function<QString(TMVMenuItem*)> OnCustomText;

    // Rebuilds the menu from the items (after OnInitBeforePopup) and shows it at a global
    // position without waiting; OnPopupClosed fires once it closes. Menu animation is off
    // meanwhile.
    virtual void Popup(const QPoint& APosition);
    // The menu shown, none when closed.
    QMenu* MenuAffiche() const noexcept { return FMenu.get(); }
    // The projection of the items, for a menu bar or a test.
    std::unique_ptr<QMenu> ConstruireMenu(QWidget* AParent = nullptr);
    virtual void RemplirBarre(QMenuBar& ABarre);
    // The check mark of a checked item without picture: 13 x 13.
    virtual const QPixmap& Coche() const;

protected:
    virtual void AvantPopup() {}

private:
    void Remplir(QMenu& AMenu, TMVMenuItem& AItem);
    void Fermeture();

    TMVMenuItem FItems;
    TApparenceMenu FApparence;
    std::vector<TMenuAnimation> FMenuAnimation{TMenuAnimation::maNone};
    std::unique_ptr<QProxyStyle> FStyle;
    std::unique_ptr<QMenu> FMenu;
    bool FAnimationSauvee = false;
};

// A popup menu coloured from the skin of the control it pops up on.
class TMVSkinPopupMenu : public TMVPopupMenu {
protected:
    void AvantPopup() override;
};

// The main window's menu bar: never native, drawn as the popup menus with its own values, with
// its own 16 x 16 check mark. Menu animation is off while one of its menus is open.
class TMVMainMenu : public TMVPopupMenu {
public:
    TMVMainMenu();
    ~TMVMainMenu() override;

    // Also makes NotifierBoucleMenu the menu loop's notification when none is set, and calls it
    // when the first of the bar's menus opens and once the last one closed.
    void RemplirBarre(QMenuBar& ABarre) override;
    const QPixmap& Coche() const override;
    // Entering: menu animation saved and switched off; leaving: switched on again when it was.
    void NotifierBoucleMenu(bool AEnterLoop);
    std::function<void(bool)> NotifyEnterLoop;

private:
    QPixmap FCoche;
    bool FAnimationBoucle = false;
    bool FDansBoucle = false;
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// The menu item behind a drawn action (for tests and the style).
TMVMenuItem* ItemDeAction(const QAction* AAction);

} // namespace zv
