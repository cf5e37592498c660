#pragma once
// Outline settings of panels, windows and group boxes: a corner radius, the rounded corners, a
// border frame with its width and its active and inactive colours. The radius and the corners can
// follow the nearest ancestor that has settings, and a change is handed down to the descendants
// that follow (through plain widgets too). Outlines are rectangles: the radius and the corners
// only travel through the settings. The settings also draw the border frame.

#include "foundation/core/interface.h"
#include "ui/skins/couleurs.h"
#include "ui/skins/skinnable.h"

#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>

class QPainter;

namespace zv {

class TMVCouleurActive;

enum class TCoinsArrondisKind : uint8_t { akHautGauche = 0, akBasGauche = 1, akHautDroit = 2, akBasDroit = 3 };
// A set of corners: bit n for the corner of value n.
using TCoinsArrondis = uint8_t;
constexpr TCoinsArrondis Coin(TCoinsArrondisKind AKind) {
    return static_cast<TCoinsArrondis>(1u << static_cast<uint8_t>(AKind));
}
// Every corner but the top-left one.
constexpr TCoinsArrondis CoinsArrondisParDefaut = Coin(TCoinsArrondisKind::akBasGauche) |
                                                  Coin(TCoinsArrondisKind::akHautDroit) |
                                                  Coin(TCoinsArrondisKind::akBasDroit);

class IArrondissable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0DFAF31E-B697-40A4-917B-A68180A263B6}");
    virtual int32_t GetRayonCourbure() = 0;
    virtual void SetRayonCourbure(int32_t ARayonCourbure) = 0;
    virtual bool GetParentRayonCourbure() = 0;
    virtual void SetParentRayonCourbure(bool AParentRayonCourbure) = 0;
    virtual TCoinsArrondis GetCoinsArrondis() = 0;
    virtual void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) = 0;
    virtual bool GetParentCoinsArrondis() = 0;
    virtual void SetParentCoinsArrondis(bool AParentCoinsArrondis) = 0;
    virtual bool GetBordure() = 0;
    virtual void SetBordure(bool ABordure) = 0;
    virtual uint32_t GetLargeurBordure() = 0;
    virtual void SetLargeurBordure(uint32_t ALargeurBordure) = 0;
    virtual TMVCouleurActive* GetCouleurBordure() = 0;
    virtual void SetCouleurBordure(TMVCouleurActive* ACouleurBordure) = 0;
    virtual bool GetMAJRegion() = 0;
    virtual void SetMAJRegion(bool AMAJRegion) = 0;
    // The outline of ARect: with APourContour the control's region (kept in ARegion), then the
    // border frame on ACanvas when there is one.
    virtual void AppliquerArrondis(bool APourContour, QPainter* ACanvas, QRegion& ARegion, const QRect& ARect,
                                  bool APaint) = 0;
    virtual void InvalidateNC() = 0;
};

// The rounding settings of a widget.
IArrondissable* Arrondissable(QObject* AObjet);

class TMVCustomArrondi {
public:
    explicit TMVCustomArrondi(QWidget* AParent);
    ~TMVCustomArrondi();
    TMVCustomArrondi(const TMVCustomArrondi&) = delete;
    TMVCustomArrondi& operator=(const TMVCustomArrondi&) = delete;

    int32_t GetRayonCourbure() const noexcept { return FRayonCourbure; }
    // An explicit radius stops following the ancestor (unless the owner is being read); handed down.
    void SetRayonCourbure(int32_t ARayonCourbure);
    bool GetParentRayonCourbure() const noexcept { return FParentRayonCourbure; }
    void SetParentRayonCourbure(bool AValeur);
    TCoinsArrondis GetCoinsArrondis() const noexcept { return FCoinsArrondis; }
    void SetCoinsArrondis(TCoinsArrondis ACoins);
    bool GetParentCoinsArrondis() const noexcept { return FParentCoinsArrondis; }
    void SetParentCoinsArrondis(bool AValeur);
    bool GetBordure() const noexcept { return FBordure; }
    void SetBordure(bool ABordure);
    uint32_t GetLargeurBordure() const noexcept { return FLargeurBordure; }
    void SetLargeurBordure(uint32_t ALargeur);
    TMVCouleurActive* GetCouleurBordure() const noexcept { return FCouleurBordure.get(); }
    void SetCouleurBordure(TMVCouleurActive*);
    bool GetMAJRegion() const noexcept { return FMAJRegion; }
    void SetMAJRegion(bool AValeur) noexcept { FMAJRegion = AValeur; }
    // While set, the owner is being read from a form description.
    bool GetEnLecture() const noexcept { return FEnLecture; }
    void SetEnLecture(bool AValeur) noexcept { FEnLecture = AValeur; }
    void AppliquerArrondis(bool APourContour, QPainter* ACanvas, QRegion& ARegion, const QRect& ARect, bool APaint);
    void InvalidateNC();
    // A rectangle: outlines are never rounded.
    static QRegion CalculerRegion(const QRect& ARect, TCoinsArrondis ACoinsArrondis, int32_t ARayonCourbure);

private:
    IArrondissable* Ancetre() const;
    void TransmettreRayon(QWidget* AControle, int32_t ARayon);
    void TransmettreCoins(QWidget* AControle, TCoinsArrondis ACoins);
    void DessinerCadre(QPainter* ACanvas, const QRegion& ARegion);

    int32_t FRayonCourbure = 8;
    TCoinsArrondis FCoinsArrondis = CoinsArrondisParDefaut;
    bool FBordure = false;
    uint32_t FLargeurBordure = 2;
    std::unique_ptr<TMVCouleurActive> FCouleurBordure;
    bool FParentRayonCourbure = true;
    bool FParentCoinsArrondis = true;
    bool FMAJRegion = true;
    bool FWindowRgn = false;
    bool FEnLecture = false;
    QWidget* FParent;
};

// IArrondissable answered by delegation to a widget's settings; no counting (Qt frees widgets).
class TControleArrondissable : public IArrondissable {
public:
    explicit TControleArrondissable(QWidget* AControl) : FArrondi(AControl) {}
    virtual ~TControleArrondissable() = default;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    int32_t GetRayonCourbure() override { return FArrondi.GetRayonCourbure(); }
    void SetRayonCourbure(int32_t A) override { FArrondi.SetRayonCourbure(A); }
    bool GetParentRayonCourbure() override { return FArrondi.GetParentRayonCourbure(); }
    void SetParentRayonCourbure(bool A) override { FArrondi.SetParentRayonCourbure(A); }
    TCoinsArrondis GetCoinsArrondis() override { return FArrondi.GetCoinsArrondis(); }
    void SetCoinsArrondis(TCoinsArrondis A) override { FArrondi.SetCoinsArrondis(A); }
    bool GetParentCoinsArrondis() override { return FArrondi.GetParentCoinsArrondis(); }
    void SetParentCoinsArrondis(bool A) override { FArrondi.SetParentCoinsArrondis(A); }
    bool GetBordure() override { return FArrondi.GetBordure(); }
    void SetBordure(bool A) override { FArrondi.SetBordure(A); }
    uint32_t GetLargeurBordure() override { return FArrondi.GetLargeurBordure(); }
    void SetLargeurBordure(uint32_t A) override { FArrondi.SetLargeurBordure(A); }
    TMVCouleurActive* GetCouleurBordure() override { return FArrondi.GetCouleurBordure(); }
    void SetCouleurBordure(TMVCouleurActive* A) override { FArrondi.SetCouleurBordure(A); }
    bool GetMAJRegion() override { return FArrondi.GetMAJRegion(); }
    void SetMAJRegion(bool A) override { FArrondi.SetMAJRegion(A); }
    void AppliquerArrondis(bool APourContour, QPainter* ACanvas, QRegion& ARegion, const QRect& ARect,
                           bool APaint) override {
        FArrondi.AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
    }
    void InvalidateNC() override { FArrondi.InvalidateNC(); }

    TMVCustomArrondi* Arrondi() noexcept { return &FArrondi; }

private:
    TMVCustomArrondi FArrondi;
};

// A panel with rounding settings; it paints its colour (its parent's while ParentColor is set)
// and its border frame.
class TMVCustomPanelArrondi : public QWidget, public TControleArrondissable {
public:
    explicit TMVCustomPanelArrondi(QWidget* AParent = nullptr);

    TColor GetColor() const noexcept { return FColor; }
    void SetColor(TColor AColor);
    bool GetParentColor() const noexcept { return FParentColor; }
    void SetParentColor(bool AValeur);
    const QRegion& Region() const noexcept { return FRegion; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    TColor CouleurFond() const;

    QRegion FRegion;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
};

using TMVPanelArrondi = TMVCustomPanelArrondi;

class TMVSkinPanelArrondi : public TControleSkinne<TMVCustomPanelArrondi> {
public:
    explicit TMVSkinPanelArrondi(QWidget* AParent = nullptr);

private:
    void InitSkinData(TMVbsSkinData* ASkinData);
};

} // namespace zv
