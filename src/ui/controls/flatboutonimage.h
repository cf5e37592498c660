#pragma once
// The program's small picture button: its whole look comes from one picture, a horizontal strip of
// six equal frames (normal, disabled, pressed, down, hovered, down and hovered). It toggles in
// groups (GroupIndex, AllowAllUp) like a speed button, may carry a caption written over the frame,
// can be highlighted from outside, and shows one of two hints by its down state. Bitmaps and PNG
// pictures are handled by two small strategies.

#include "ui/skins/notifyevent.h"
#include "ui/skins/police.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>

namespace zv {

class TGraphic;

class TGestionGraphic {
public:
    virtual ~TGestionGraphic() = default;
    virtual std::unique_ptr<TGraphic> Instancier() = 0;
    virtual std::unique_ptr<TGraphic> InstancierGraphicEtat(int32_t AWidth, int32_t AHeight, bool ATransparent,
                                                            TColor ATransparentColor) = 0;
    // Frame AIndexImage of the strip into the state picture.
    virtual void CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat, const TGraphic& AGraphicComplet,
                                                       int32_t AWidth, int32_t AHeight, int32_t AIndexImage) = 0;
    // The caption centred on one line (left-aligned 3 pixels in when it is too wide).
    virtual void EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, const QRect& ARect, const QString& ATexte);
};

class TGestionBitmap : public TGestionGraphic {
public:
    std::unique_ptr<TGraphic> Instancier() override;
    std::unique_ptr<TGraphic> InstancierGraphicEtat(int32_t AWidth, int32_t AHeight, bool ATransparent,
                                                    TColor ATransparentColor) override;
    void CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat, const TGraphic& AGraphicComplet,
                                               int32_t AWidth, int32_t AHeight, int32_t AIndexImage) override;
};

class TGestionPngImage : public TGestionGraphic {
public:
    std::unique_ptr<TGraphic> Instancier() override;
    // Size and transparency come from the picture itself (its alpha channel).
    std::unique_ptr<TGraphic> InstancierGraphicEtat(int32_t AWidth, int32_t AHeight, bool ATransparent,
                                                    TColor ATransparentColor) override;
    void CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat, const TGraphic& AGraphicComplet,
                                               int32_t AWidth, int32_t AHeight, int32_t AIndexImage) override;
};

class TMVFlatBoutonImage : public QWidget {
public:
    explicit TMVFlatBoutonImage(QWidget* AParent = nullptr);
    ~TMVFlatBoutonImage() override;

    // A copy of the strip (none clears it); the size follows: its height, a sixth of its width
    // (at least 1).
    void AffecterImage(const TGraphic* AImage);
    void AffecterImageRessource(const QString& ANomRessource);
    void AffecterBitmapRessource(const QString& ANomRessource);
    void ReappliquerImage();

    bool EstEnfonce() const noexcept { return FEnfonce; }
    bool EstSurvole() const noexcept { return FSurvole; }
    bool EstAppuye() const noexcept { return FAppuye; }
    // Down only in a group (GroupIndex not 0): the other buttons of the group go up.
    void SetEnfonce(bool AValue);
    void SetSurvole(bool AValue);
    int32_t GetGroupIndex() const noexcept { return FGroupIndex; }
    void SetGroupIndex(int32_t AValue) noexcept { FGroupIndex = AValue; }
    bool GetAllowAllUp() const noexcept { return FAllowAllUp; }
    void SetAllowAllUp(bool AValue);
    const QString& Caption() const noexcept { return FCaption; }
    void SetCaption(const QString& AValue);
    const TFont& Font() const noexcept { return FPolice; }
    void SetFont(const TFont& AValue) { FPolice = AValue; }
    bool GetTransparent() const noexcept { return FTransparent; }
    void SetTransparent(bool AValue);
    TColor GetTransparentColor() const noexcept { return FTransparentColor; }
    void SetTransparentColor(TColor AValue);
    const QString& HintEnfonce() const noexcept { return FHintEnfonce; }
    void SetHintEnfonce(const QString& AValue) { FHintEnfonce = AValue; }
    const QString& HintRelache() const noexcept { return FHintRelache; }
    void SetHintRelache(const QString& AValue) { FHintRelache = AValue; }
    TNotifyEvent GetOnClick() const noexcept { return FOnClick; }
    void SetOnClick(const TNotifyEvent& AEvent) noexcept { FOnClick = AEvent; }
    TNotifyEvent GetOnMouseEnter() const noexcept { return FOnMouseEnter; }
    void SetOnMouseEnter(const TNotifyEvent& AEvent) noexcept { FOnMouseEnter = AEvent; }
    TNotifyEvent GetOnMouseLeave() const noexcept { return FOnMouseLeave; }
    void SetOnMouseLeave(const TNotifyEvent& AEvent) noexcept { FOnMouseLeave = AEvent; }

    // The frame of the current state: 1 disabled, 5 down and hovered, 3 down, 2 pressed,
    // 4 hovered, else 0.
    int32_t IndexImage() const noexcept;
    // Rebuilds the state picture and repaints.
    void ActualiserImageEtat();
    void LibererImageEtat();
    // Tells the buttons of the same parent that this one of the group changed.
    void NotifierGroupe();
    // A click: down toggles in a group (up only with AllowAllUp), then the group and OnClick.
    void Click();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    // Another button of the group changed.
    void BoutonEnfonce(int32_t AGroupIndex, TMVFlatBoutonImage* AEmetteur);

    std::unique_ptr<TGestionGraphic> FGestion;
    std::unique_ptr<TGraphic> FImageComplete;
    std::unique_ptr<TGraphic> FImageEtat;
    bool FDesactive = false;
    bool FAppuye = false;
    bool FEnfonce = false;
    bool FSurvole = false;
    int32_t FGroupIndex = 0;
    bool FAllowAllUp = false;
    TColor FTransparentColor = 0xFF00FF;
    TNotifyEvent FOnMouseEnter;
    TNotifyEvent FOnMouseLeave;
    TNotifyEvent FOnClick;
    bool FSourisEnfoncee = false;
    bool FClicEnCours = false;
    QString FCaption;
    TFont FPolice;
    bool FTransparent = true;
    QString FHintEnfonce;
    QString FHintRelache;
};

} // namespace zv
