#pragma once
// Pictures of the program by name: loaded from the current resource module (the language
// settings choose it) when it holds them, otherwise from the program's own pictures; drawn
// centred; a text written on them; treatments that build a picture on demand; and the list of
// pictures that have a variant for colour-blind users.

#include "foundation/gui/dessincanvas.h"
#include "application/translation/moduleressources.h"
#include "ui/skins/graphiques.h"

#include <QtCore/QString>

#include <memory>

class QPainter;
class QRect;

namespace zv {

// The bytes of the picture resource ANom: the current resource module's when it has it, else the
// program's own picture. False when neither has it.
bool LireRessourceImage(const QString& ANom, QByteArray& ADonnees);

// A new picture of AClasse (TBitmap, TIcon, TMVPngImage or TJPEGImage, the class compared
// exactly; any other class stays empty) loaded from the resource ANom. Never fails: a picture that
// cannot be loaded comes back 2 x 2.
std::unique_ptr<TGraphic> ChargerImageRessource(TGraphicClass AClasse, const QString& ANom);
// Loads the JPEG resource ANom of the module AInstance into AImage; raises Exception when it is
// missing or not a JPEG picture.
void ChargerImageJPEG(HMODULE AInstance, const QString& ANom, TGraphic& AImage);

// Draws the picture centred in ARect; a picture larger than ARect from its top-left corner.
void DessinerIconeCentree(const TGraphic* AImage, QPainter& ACanvas, const QRect& ARect);
// Writes ATexte centred on the picture in the given font. A picture that is no bitmap is flattened
// on magenta first, and a PNG picture then draws magenta as holes.
void EcrireTexteSurImage(TGraphic& AImage, const QString& ATexte, const QString& AFontName, int32_t AFontSize,
                         TColor AFontColor, TFontStyles AFontStyle);

// The key "%s-#%s" of a picture: class name, picture name.
QString CleImage(TGraphicClass AClasse, const QString& ANom);
void EnregistrerImageDaltonien(TGraphicClass AClasse, const QString& ANom);
bool EstCleImageDaltonien(const QString& ACle);
bool EstImageDaltonien(TGraphicClass AClasse, const QString& ANom);

// Builds a picture on demand; the caller owns the result.
class TTraitementImage {
public:
    virtual ~TTraitementImage() = default;
    virtual std::unique_ptr<TGraphic> Traitement() = 0;
};

// The resource picture with a text written on it.
class TTraitementImageEcriture : public TTraitementImage {
public:
    TTraitementImageEcriture(TGraphicClass AClassGraphic, const QString& ANomRessource, const QString& ATexte,
                             const QString& AFontName, uint32_t AFontSize, TColor AFontColor, TFontStyles AFontStyle);
    std::unique_ptr<TGraphic> Traitement() override;

private:
    TGraphicClass FClassGraphic;
    QString FTexte;
    QString FNomRessource;
    QString FFontName;
    uint32_t FFontSize;
    TColor FFontColor;
    TFontStyles FFontStyle;
};

} // namespace zv
