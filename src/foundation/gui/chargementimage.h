#pragma once
// Pictures kept as JPEG data of bounded size (photos of students and staff...): loading from a
// file, a stream or bytes in any supported format, and shrinking until the encoded size fits.

#include "foundation/gui/jpegimage.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QImage;

namespace zv {

class TStream;

// The number of bytes of the encoded data.
int64_t TailleJPEG(const TJPEGImage& AImage);

// A JPEG picture of quality AQualite read from the stream's position, by the extension (".jpg",
// ".jpeg", ".bmp", ".gif", ".png", in any case; a transparent picture is flattened on white);
// ATaille := its encoded size. None, and ATaille 0, on any failure, an unknown extension included.
std::unique_ptr<TJPEGImage> ChargerImage(TStream& AFlux, const QString& AExtension, int64_t& ATaille,
                                         int32_t AQualite);
// ChargerImage on the file's content with the file's extension; none when the file does not exist
// or cannot be read.
std::unique_ptr<TJPEGImage> ChargerImageFichier(const QString& ANomFichier, int64_t& ATaille, int32_t AQualite);
// ChargerImage on the bytes with quality 90.
std::unique_ptr<TJPEGImage> ChargerJPEGDepuisTampon(const QByteArray& ATampon, const QString& AExtension);

// Shrinks AImage in place until its encoded size is at most ATailleMax: the first pass fits it in
// ALargeurMax x AHauteurMax keeping its proportions, each further pass in limits 10 % smaller. A
// picture within ATailleMax is left as it is. No side goes below 1 pixel: a 1 x 1 picture still
// above ATailleMax is left so. ATaille := the final encoded size.
void ReduireJPEG(TJPEGImage& AImage, int32_t AHauteurMax, int32_t ALargeurMax, int64_t ATailleMax, int64_t& ATaille);

// Redraws ASource at the size of ADestination, both made 24-bit bitmaps (QImage::Format_RGB888):
// stretched when either side grows, reduced by an area-weighted mean when either side shrinks.
// Nothing more when either picture is empty.
void ReechantillonnerBitmap(QImage& ASource, QImage& ADestination);

} // namespace zv
