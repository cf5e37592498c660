// Skins: the recolouring of the pictures of the program's skin description when a work group
// switches the display area's colour set (skin 0 of the graphic client's manager: the skin's own
// pictures and its named pictures), beside the floor of copying the same pixels; the same set given
// ten times over; and the recolouring of 1 and 10 times the named pictures, for the growth.

#include "ui/skins/gestionskin.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/skindata.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace zv;

namespace {

// One offscreen application for the run, as the program has.
void Application() {
    static int argc = 1;
    static char nom[] = "bench_skins";
    static char* argv[] = {nom, nullptr};
    static const std::unique_ptr<QApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
}

TGestionSkin& Gestion() {
    Application();
    static const Ref<TGestionSkinClientGraphique> gestion =
        TGestionSkin::Construire<TGestionSkinClientGraphique>(nullptr);
    return *gestion;
}

// The pictures a change of colour set rewrites: the skin's own (masks excepted) and the named ones.
QList<const QImage*> ImagesRecolorees(const TMVbsSkinData& ASkin) {
    QList<const QImage*> images;
    for (int32_t i = 0; i < ASkin.NombreImagesSkin(); ++i) {
        const QString nom = ASkin.NomsImagesSkin().at(i).toUpper();
        if (!nom.contains(QLatin1String("MASK")) && !nom.contains(QLatin1String("CI_")))
            images.append(&ASkin.ImageSkin(i)->Image());
    }
    for (int32_t i = 0; i < ASkin.ImagesNommees().Count(); ++i)
        images.append(&ASkin.ImagesNommees().Image(i)->Image());
    return images;
}

void Compter(benchmark::State& AEtat, const TMVbsSkinData& ASkin) {
    const QList<const QImage*> images = ImagesRecolorees(ASkin);
    int64_t pixels = 0;
    for (const QImage* i : images)
        pixels += int64_t(i->width()) * i->height();
    AEtat.counters["images"] = double(images.size());
    AEtat.counters["pixels"] = double(pixels);
    AEtat.SetItemsProcessed(AEtat.iterations() * pixels);
}

// A work-group switch: the display area goes from one set to another and back.
void BM_ChangementJeuSkin0(benchmark::State& AEtat) {
    TGestionSkin& gestion = Gestion();
    const QList<TJeuxCouleurs> jeux = JeuxCouleursPredefinis();
    const TJeuxCouleurs alternance[] = {jeux.at(19), jeux.at(16)}; // Ardoise, Fraise
    int64_t n = 0;
    for (auto _ : AEtat)
        gestion.SetJeuCouleurs(0, alternance[n++ & 1]);
    Compter(AEtat, *gestion.GetSkinData(0));
}
BENCHMARK(BM_ChangementJeuSkin0)->Unit(benchmark::kMicrosecond);

// The floor: the pixels of every picture the switch rewrites copied into buffers of their size.
void CopierPixels(benchmark::State& AEtat, const TMVbsSkinData& ASkin) {
    const QList<const QImage*> images = ImagesRecolorees(ASkin);
    std::vector<std::vector<uchar>> copies;
    for (const QImage* i : images)
        copies.emplace_back(size_t(i->sizeInBytes()));
    for (auto _ : AEtat) {
        for (qsizetype i = 0; i < images.size(); ++i)
            std::memcpy(copies[size_t(i)].data(), images.at(i)->constBits(), copies[size_t(i)].size());
        benchmark::ClobberMemory();
    }
    Compter(AEtat, ASkin);
}

void BM_PlancherCopieSkin0(benchmark::State& AEtat) {
    CopierPixels(AEtat, *Gestion().GetSkinData(0));
}
BENCHMARK(BM_PlancherCopieSkin0)->Unit(benchmark::kMicrosecond);

// The same pixels copied picture by picture into bitmaps of their size, as the restoring of the
// kept copies does (TBitmap::Assign).
void BM_PlancherCopieBitmapsSkin0(benchmark::State& AEtat) {
    const TMVbsSkinData& skin = *Gestion().GetSkinData(0);
    const QList<const QImage*> images = ImagesRecolorees(skin);
    std::vector<std::unique_ptr<TBitmap>> sources, copies;
    for (const QImage* i : images) {
        sources.push_back(std::make_unique<TBitmap>());
        sources.back()->SetImage(i->copy());
        copies.push_back(std::make_unique<TBitmap>());
        copies.back()->SetImage(i->copy());
    }
    for (auto _ : AEtat) {
        for (size_t i = 0; i < copies.size(); ++i)
            copies[i]->Assign(*sources[i]);
        benchmark::ClobberMemory();
    }
    Compter(AEtat, skin);
}
BENCHMARK(BM_PlancherCopieBitmapsSkin0)->Unit(benchmark::kMicrosecond);

// The same set given ten times: each one starts again from the kept copies.
void BM_MemeJeuDixFois(benchmark::State& AEtat) {
    TGestionSkin& gestion = Gestion();
    const TJeuxCouleurs ardoise = JeuxCouleursPredefinis().at(19);
    for (auto _ : AEtat)
        for (int i = 0; i < 10; ++i)
            gestion.SetJeuCouleurs(0, ardoise);
    Compter(AEtat, *gestion.GetSkinData(0));
    AEtat.SetItemsProcessed(AEtat.items_processed() * 10);
}
BENCHMARK(BM_MemeJeuDixFois)->Unit(benchmark::kMicrosecond);

// A skin data holding the named pictures of skin 0 AFois times over.
std::unique_ptr<TMVbsSkinData> SkinDe(int64_t AFois) {
    const TMVbsSkinData& modele = *Gestion().GetSkinData(0);
    auto skin = std::make_unique<TMVbsSkinData>();
    for (int64_t f = 0; f < AFois; ++f)
        for (int32_t i = 0; i < modele.ImagesNommees().Count(); ++i) {
            const QString nom = modele.ImagesNommees().Nom(i);
            std::unique_ptr<TGraphic> image = ChargerImageRessource(&TBitmap::Classe(), nom);
            skin->AjouterImage(std::unique_ptr<TBitmap>(static_cast<TBitmap*>(image.release())), nom, false, nullptr);
        }
    skin->SetSkinJeuxCouleurs(JeuCouleursReference());
    return skin;
}

void BM_RecolorationImages(benchmark::State& AEtat) {
    const std::unique_ptr<TMVbsSkinData> skin = SkinDe(AEtat.range(0));
    const QList<TJeuxCouleurs> jeux = JeuxCouleursPredefinis();
    int64_t n = 0;
    for (auto _ : AEtat)
        skin->SetSkinJeuxCouleurs(jeux.at(n++ & 1 ? 16 : 19));
    Compter(AEtat, *skin);
}
BENCHMARK(BM_RecolorationImages)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_PlancherCopieImages(benchmark::State& AEtat) {
    const std::unique_ptr<TMVbsSkinData> skin = SkinDe(AEtat.range(0));
    CopierPixels(AEtat, *skin);
}
BENCHMARK(BM_PlancherCopieImages)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
