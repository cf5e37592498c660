#pragma once
// Hint windows and the hint manager. The program shows its own hint windows instead of the
// platform's tooltips: a balloon pointing at the control (the default), rounded hints, white
// rounded hints (lists) and white rounded hints with a bold title line. The manager chooses the
// window class for each control (the control itself, then its exact class, then the default) and
// hands the window a small data object telling it whether keystrokes close it. Installed on the
// application, the manager shows a widget's tool tip through the chosen window.

#include "ui/skins/couleurs.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zv {

class THintWindow;

// A hint window class: its name and how to make one.
struct TClasseFenetreHint {
    const char* FNom;
    std::unique_ptr<THintWindow> (*FCreer)();
    QString ClassName() const { return QString::fromLatin1(FNom); }
};
using THintWindowClass = const TClasseFenetreHint*;

struct TMVHintProprietes {
    // Key presses close the hint.
    bool SensibleClavier = true;
};

struct TMVHintData {
    TMVHintProprietes* Proprietes = nullptr;
    QWidget* HintControl = nullptr;
};

// What the application's hint handling gives the handler before showing a hint.
struct THintInfo {
    QWidget* HintControl = nullptr;
    THintWindowClass HintWindowClass = nullptr;
    std::unique_ptr<TMVHintData> HintData;
};

// The plain hint window: the caption on a pale background, wrapped within the width asked.
class THintWindow : public QWidget {
public:
    THintWindow();
    static const TClasseFenetreHint& Classe() noexcept;

    const QString& Caption() const noexcept { return FCaption; }
    TColor GetColor() const noexcept { return FColor; }
    void SetColor(TColor AColor);
    // The rectangle the caption needs within AMaxWidth, at (0, 0).
    virtual QRect CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData* AData);
    // Shows the hint over ARect (screen coordinates).
    virtual void ActivateHint(const QRect& ARect, const QString& AHint);
    virtual void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData);
    // The event closes the hint: keys, clicks, activation changes.
    virtual bool IsHintMsg(const QEvent* AEvent) const;
    virtual bool ShouldHideHint() const { return true; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    virtual void Paint(QPainter& ACanvas);
    static bool EstMessageHintPlateforme(const QEvent* AEvent);

    QString FCaption;
    TColor FColor = 0xE1FFFF;
};

class TMVHint : public THintWindow {
public:
    static const TClasseFenetreHint& Classe() noexcept;
    const TMVHintProprietes* Proprietes() const noexcept { return FProprietes; }
    // Keeps the data's properties; the data is freed.
    void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData) override;
    // Without SensibleClavier only clicks, activation changes and frame moves close the hint.
    bool IsHintMsg(const QEvent* AEvent) const override;
    // Never from another thread than the main one.
    bool ShouldHideHint() const override;

protected:
    TMVHintProprietes* FProprietes = nullptr;
    bool FAvecDonnees = false;
};

class TMVHintSansAnimation : public TMVHint {
public:
    static const TClasseFenetreHint& Classe() noexcept;
    // Shown with the tooltip animation switched off for the time.
    void ActivateHint(const QRect& ARect, const QString& AHint) override;
};

// min(8, half the width, half the height).
int32_t RayonHint(const QRect& ARect);

class TMVHintBulle : public TMVHintSansAnimation {
public:
    static const TClasseFenetreHint& Classe() noexcept;
    // Wrapped at 200 pixels whatever width is asked, plus the pointer and the corners.
    QRect CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData* AData) override;
    void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData) override;
    // Puts the balloon above or below the control, inside its screen, and picks the pointer's corner.
    void PositionnerBulle(const QWidget* AControle, QRect& ARect);
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    int32_t CoinPointeur() const noexcept { return FCoin; }
    int32_t Rayon() const noexcept { return FRayon; }
    QRegion RegionBulle() const;

protected:
    void Paint(QPainter& ACanvas) override;

private:
    bool FMAJRegion = false;
    int32_t FCoin = 0;
    int32_t FRayon = 8;
};

class TMVHintArrondi : public TMVHintSansAnimation {
public:
    static const TClasseFenetreHint& Classe() noexcept;
    QRect CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData* AData) override;
    void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData) override;
    int32_t Rayon() const noexcept { return FRayon; }

protected:
    void Paint(QPainter& ACanvas) override;
    virtual void DessinerTexte(QPainter& ACanvas, QRect ARect);

    bool FMAJRegion = false;
    int32_t FRayon = 8;
};

class TMVHintArrondiBlanc : public TMVHintArrondi {
public:
    static const TClasseFenetreHint& Classe() noexcept;

protected:
    void Paint(QPainter& ACanvas) override;
};

class TMVHintArrondiBlancAvecTitre : public TMVHintArrondiBlanc {
public:
    static const TClasseFenetreHint& Classe() noexcept;
    QRect CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData* AData) override;

protected:
    // The caption up to the first CR LF in bold, the rest below in the normal style.
    void DessinerTexte(QPainter& ACanvas, QRect ARect) override;
};

class THintManager {
public:
    THintManager();
    ~THintManager();
    THintManager(const THintManager&) = delete;
    THintManager& operator=(const THintManager&) = delete;

    THintWindowClass GetDefautTypeHint() const noexcept { return FDefautTypeHint; }
    void SetDefautTypeHint(THintWindowClass AClasse) noexcept { FDefautTypeHint = AClasse; }
    TMVHintProprietes& HintPropriete() noexcept { return FHintPropriete; }
    // A window class for one control.
    void AssocierObjet(const QObject* AObjet, THintWindowClass AClasse);
    // A window class for a control class (that very class, not its descendants).
    void AssocierClasse(const std::type_index& AClasse, THintWindowClass AClasse2);
    template <class T>
    void AssocierClasse(THintWindowClass AClasse) {
        AssocierClasse(std::type_index(typeid(T)), AClasse);
    }

    // Nothing for an empty hint; otherwise the window class and the hint data of AHintInfo.
    void OnShowHint(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo);
    // Shows the widgets' tool tips through the manager's windows; removed with the manager.
    void Installer();
    // The hint window shown, if any.
    THintWindow* HintCourant() const { return FHintCourant.data(); }

private:
    class TFiltre;
    bool Filtrer(QObject* AObjet, QEvent* AEvent);

    std::unordered_map<const QObject*, THintWindowClass> FAssociationObjetHint;
    std::unordered_map<std::type_index, THintWindowClass> FAssociationClasseHint;
    THintWindowClass FDefautTypeHint;
    TMVHintProprietes FHintPropriete;
    std::unique_ptr<TFiltre> FFiltre;
    QPointer<THintWindow> FHintCourant;
    std::unique_ptr<THintWindow> FHint;
};

// The program's set-up: the balloon by default, the white rounded hint for the list grid.
void ConfigurerHintManager(THintManager& AManager);

// AControle's hint is shown by its owner (a title panel shows its buttons' hints itself): the
// manager leaves it alone.
void SetHintMontreParLeProprietaire(QWidget* AControle);
bool EstHintMontreParLeProprietaire(const QWidget* AControle);

} // namespace zv
