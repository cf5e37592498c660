#pragma once
// The bullet title (a small disc, the caption and a thin rule to the right edge, on the text's
// bottom line) and the skinned splitter whose handle lights up under the mouse.

#include "ui/skins/couleurs.h"
#include "ui/skins/skinnable.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QWidget>

namespace zv {

class TMVCustomPuceTitre : public QWidget {
public:
    explicit TMVCustomPuceTitre(QWidget* AParent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& A);
    bool VertAutoSize() const noexcept { return FVertAutoSize; }
    void SetVertAutoSize(bool A);
    TColor CouleurTrait() const noexcept { return FCouleurTrait; }
    void SetCouleurTrait(TColor A);
    int LargeurTrait() const noexcept { return FLargeurTrait; }
    void SetLargeurTrait(int A);
    void SetPicture(const QPixmap& A);
    // The background: the control's colour, or its parent's when transparent.
    bool Transparent = false;
    TColor Color = clBtnFace;

    virtual int LargeurPuce() const { return FPicture.width(); }
    virtual int HauteurPuce() const { return FPicture.height(); }
    virtual QPixmap PictureSkin() { return FPicture; }
    // The rule's rectangle of the last painting.
    QRect RectangleTrait() const noexcept { return FTrait; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

    QPixmap FPicture;

private:
    QString FCaption;
    bool FVertAutoSize = true;
    TColor FCouleurTrait;
    int FLargeurTrait = 1;
    QRect FTrait;
};

class TMVSkinPuceTitre : public TControleSkinne<TMVCustomPuceTitre> {
public:
    explicit TMVSkinPuceTitre(QWidget* AParent = nullptr);
    // The skin pack's bullet element is not reproduced: the disc is the whole look, 8 x 8.
    int LargeurPuce() const override { return 8; }
    int HauteurPuce() const override { return 8; }
    QPixmap PictureSkin() override;

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
};

class TMVSkinSplitter : public TControleSkinne<QSplitter> {
public:
    explicit TMVSkinSplitter(Qt::Orientation AOrientation, QWidget* AParent = nullptr);
    TColor CouleurSurvol() const noexcept { return FSurvol; }

protected:
    QSplitterHandle* createHandle() override;
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;

private:
    TColor FSurvol;
};

} // namespace zv
