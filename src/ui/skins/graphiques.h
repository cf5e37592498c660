#pragma once
// The picture classes of the skins: a bitmap that may draw one colour as a hole, the program's PNG
// picture, an icon and a JPEG picture, behind one base that loads, copies, sizes and draws them.
// A picture class is known at run time by its descriptor (TGraphicClass), which names it and
// creates an empty picture of it, the way the image cache and the resource loader ask for one.

#include "ui/skins/couleurs.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdint>
#include <memory>

class QPainter;
class QRect;

namespace zv {

class TGraphic;

struct TClasseGraphique {
    const char* FNom;
    std::unique_ptr<TGraphic> (*FCreer)();
    QString ClassName() const { return QString::fromLatin1(FNom); }
};
using TGraphicClass = const TClasseGraphique*;

class TGraphic {
public:
    virtual ~TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    virtual const TClasseGraphique& ClasseGraphique() const noexcept = 0;
    QString ClassName() const { return ClasseGraphique().ClassName(); }

    int32_t Width() const noexcept { return FImage.width(); }
    int32_t Height() const noexcept { return FImage.height(); }
    bool Empty() const noexcept { return FImage.isNull(); }
    // A new size; the picture is cleared (transparent black, or black for a bitmap).
    virtual void SetSize(int32_t AWidth, int32_t AHeight);

    // Copies the picture of ASource (and, between pictures of one class, its settings).
    virtual void Assign(const TGraphic& ASource);
    // Decodes the bytes (PNG, BMP, JPEG...); False, the picture unchanged, when they cannot be.
    virtual bool ChargerDepuisDonnees(const QByteArray& ADonnees);

    // The picture as it draws: holes are transparent.
    virtual QImage ImageAffichee() const { return FImage; }
    // Draws the picture at (X, Y), or stretched into ARect.
    void Dessiner(QPainter& ACanvas, int32_t X, int32_t Y) const;
    void DessinerEtire(QPainter& ACanvas, const QRect& ARect) const;

    // The pixels (the class's own format).
    const QImage& Image() const noexcept { return FImage; }
    // Replaces the pixels, converted to the class's format.
    virtual void SetImage(const QImage& AImage) { FImage = AImage; }

protected:
    TGraphic() = default;
    QImage FImage;
};

// A bitmap: opaque pixels, 32 bits per pixel once PixelFormat32 ran (QImage::Format_RGB32, whose
// memory layout is that of TypeCouleurRGB). Transparent: pixels of TransparentColor draw as holes.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    TBitmap(int32_t AWidth, int32_t AHeight) { SetSize(AWidth, AHeight); }
    static const TClasseGraphique& Classe() noexcept;
    const TClasseGraphique& ClasseGraphique() const noexcept override { return Classe(); }

    void SetSize(int32_t AWidth, int32_t AHeight) override;
    void Assign(const TGraphic& ASource) override;
    bool ChargerDepuisDonnees(const QByteArray& ADonnees) override;
    void SetImage(const QImage& AImage) override;
    QImage ImageAffichee() const override;

    // Makes the pixels 32 bits each (QImage::Format_RGB32); nothing for an empty bitmap.
    void PixelFormat32();
    // The pixels to write (detached from any copy).
    QImage& Pixels() { return FImage; }

    bool GetTransparent() const noexcept { return FTransparent; }
    void SetTransparent(bool ATransparent) noexcept { FTransparent = ATransparent; }
    TColor GetTransparentColor() const noexcept { return FTransparentColor; }
    void SetTransparentColor(TColor AColor) noexcept { FTransparentColor = AColor; }

    // The drawing mask of the current pixels (opaque where the pixel is not the transparent
    // colour), made when first asked after a change of the pixels.
    const QImage& Masque() const;

private:
    bool FTransparent = false;
    TColor FTransparentColor = clFuchsia;
    mutable QImage FMasque;
    mutable qint64 FCleMasque = 0;
    mutable TColor FCouleurMasque = 0;
};

// The program's PNG picture: pixels with alpha (QImage::Format_ARGB32).
class TMVPngImage : public TGraphic {
public:
    TMVPngImage() = default;
    static const TClasseGraphique& Classe() noexcept;
    const TClasseGraphique& ClasseGraphique() const noexcept override { return Classe(); }

    void SetImage(const QImage& AImage) override;
    void Assign(const TGraphic& ASource) override;
    QImage ImageAffichee() const override;

    // ABitmap takes the picture's size, filled with ATransparentColor, the picture blended over it
    // (partly transparent pixels mixed with the fill), and draws that colour as holes.
    void InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const;

    // A colour drawn as a hole besides the transparent pixels (given by a bitmap assigned to the
    // picture); none at creation.
    bool GetAvecCouleurTransparente() const noexcept { return FAvecCouleurTransparente; }
    TColor GetTransparentColor() const noexcept { return FTransparentColor; }
    void SetTransparentColor(TColor AColor) noexcept {
        FTransparentColor = AColor;
        FAvecCouleurTransparente = true;
    }

private:
    bool FAvecCouleurTransparente = false;
    TColor FTransparentColor = clFuchsia;
};

class TIcon : public TGraphic {
public:
    TIcon() = default;
    static const TClasseGraphique& Classe() noexcept;
    const TClasseGraphique& ClasseGraphique() const noexcept override { return Classe(); }
    void SetImage(const QImage& AImage) override;
};

// A JPEG picture as a graphic: decoded through the foundation's JPEG picture.
class TJPEGImage;
class TGraphicJPEG : public TGraphic {
public:
    TGraphicJPEG() = default;
    static const TClasseGraphique& Classe() noexcept;
    const TClasseGraphique& ClasseGraphique() const noexcept override { return Classe(); }
    bool ChargerDepuisDonnees(const QByteArray& ADonnees) override;
    void SetImage(const QImage& AImage) override;
};

// Copy of a picture, of its own class.
std::unique_ptr<TGraphic> CopierGraphique(const TGraphic& ASource);

} // namespace zv
