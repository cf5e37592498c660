#pragma once
// A JPEG picture: its encoded data, kept as read or as last encoded, with the compression quality
// used to encode a bitmap assigned to it. Encoding and decoding go through libjpeg.

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cstdint>

namespace zv {

class TStream;

class TJPEGImage {
public:
    TJPEGImage() = default;

    // 1 to 100; 90 at creation.
    int32_t GetCompressionQuality() const noexcept { return FQualite; }
    void SetCompressionQuality(int32_t AQualite);

    // Reads JPEG data from the stream's position to its end. Raises Exception, leaving the picture
    // unchanged, when the data cannot be decoded or the picture would be too large to hold.
    void LoadFromStream(TStream& AFlux);
    void LoadFromData(const QByteArray& ADonnees);
    void SaveToStream(TStream& AFlux) const;

    // Encodes ABitmap (its alpha channel ignored) with the compression quality. Raises Exception
    // for an empty bitmap or one libjpeg refuses (a side above 65500 pixels).
    void Assign(const QImage& ABitmap);

    // The picture as a 24-bit bitmap (QImage::Format_RGB888); null when empty.
    QImage Bitmap() const { return FBitmap; }
    // The encoded data.
    const QByteArray& Donnees() const noexcept { return FDonnees; }

    int32_t Width() const noexcept { return FBitmap.width(); }
    int32_t Height() const noexcept { return FBitmap.height(); }
    bool Empty() const noexcept { return FDonnees.isEmpty(); }

private:
    QByteArray FDonnees;
    QImage FBitmap;
    int32_t FQualite = 90;
};

} // namespace zv
