// Logos of old bases: a 24-bit bitmap read and encoded as a JPEG of quality 90, square sides of
// 64, 256 and 1 024 pixels, beside the reading of the bitmap alone.

#include "model/documents/logobitmap.h"

#include <benchmark/benchmark.h>

using namespace zv;

namespace {

void Ajouter32Bench(std::vector<uint8_t>& A, uint32_t V) {
    for (int i = 0; i < 4; ++i)
        A.push_back(uint8_t(V >> (8 * i)));
}

// A gradient, so that the encoder has detail to work on.
std::vector<uint8_t> BitmapCarre(int32_t ACote) {
    const uint32_t ligne = uint32_t(ACote * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b{'B', 'M'};
    Ajouter32Bench(b, 54 + ligne * uint32_t(ACote));
    Ajouter32Bench(b, 0);
    Ajouter32Bench(b, 54);
    Ajouter32Bench(b, 40);
    Ajouter32Bench(b, uint32_t(ACote));
    Ajouter32Bench(b, uint32_t(ACote));
    Ajouter32Bench(b, 1 | 24 << 16);
    for (int i = 0; i < 6; ++i)
        Ajouter32Bench(b, 0);
    for (int32_t y = 0; y < ACote; ++y) {
        for (int32_t x = 0; x < ACote; ++x)
            b.insert(b.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
        b.resize(b.size() + (ligne - uint32_t(ACote) * 3));
    }
    return b;
}

void BM_BitmapVersJpeg(benchmark::State& AEtat) {
    const std::vector<uint8_t> bitmap = BitmapCarre(int32_t(AEtat.range(0)));
    std::vector<uint8_t> jpeg;
    for (auto _ : AEtat) {
        BitmapVersJpeg(bitmap, jpeg);
        benchmark::DoNotOptimize(jpeg.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0) * AEtat.range(0));
    AEtat.counters["jpeg_octets"] = double(jpeg.size());
}
BENCHMARK(BM_BitmapVersJpeg)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

void BM_LireBitmap(benchmark::State& AEtat) {
    const std::vector<uint8_t> bitmap = BitmapCarre(int32_t(AEtat.range(0)));
    TImageRGB image;
    for (auto _ : AEtat) {
        LireBitmap(bitmap, image);
        benchmark::DoNotOptimize(image.Pixels.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0) * AEtat.range(0));
}
BENCHMARK(BM_LireBitmap)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

} // namespace
