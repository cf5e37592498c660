#pragma once
// Logos of old files: a Windows bitmap (".bmp" bytes) turned into a JPEG picture, decoded by our
// own reader and encoded by libjpeg, so that the model layer needs no graphics library.

#include <cstdint>
#include <vector>

namespace zv {

// The picture of a bitmap as 8-bit RGB rows, top row first.
struct TImageRGB {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    std::vector<uint8_t> Pixels; // 3 bytes a pixel
};

// Reads a bitmap file: core, info and V4/V5 headers; 1, 4, 8 (palette), 16, 24 and 32 bits,
// uncompressed or bit fields. False, AImage left empty, for anything else or damaged bytes.
bool LireBitmap(const std::vector<uint8_t>& AOctets, TImageRGB& AImage);

// The JPEG bytes of AImage at AQualite (1 to 100); false when libjpeg refuses it.
bool EncoderJpeg(const TImageRGB& AImage, int32_t AQualite, std::vector<uint8_t>& AJpeg);

// A bitmap's bytes as a JPEG of quality 90; false, AJpeg untouched, when the bytes are no bitmap.
bool BitmapVersJpeg(const std::vector<uint8_t>& ABitmap, std::vector<uint8_t>& AJpeg);

} // namespace zv
