#pragma once
// For the screens' test executable (header only; tests include it, the program never): one
// QApplication for the whole run, on the offscreen platform with a 1280 x 1024 screen at 96 dots
// per inch, the skin style installed; and small helpers to build and read pictures.

#include "foundation/core/testsupportchemins.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace zv::test {

class TEnvironnementEcran : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance())
            return;
        const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
        if (plateforme.isEmpty() || plateforme == "offscreen")
            qputenv("QT_QPA_PLATFORM",
                    QByteArray("offscreen:configfile=") + (DossierTests() + QStringLiteral("/data/ecran-essais.json")).toUtf8());
        FApplication = std::make_unique<QApplication>(FArgc, FArgv);
        InstallerStyleSkin();
    }
    void TearDown() override { FApplication.reset(); }

private:
    int FArgc = 1;
    char FNom[9] = "ui_tests";
    char* FArgv[2] = {FNom, nullptr};
    std::unique_ptr<QApplication> FApplication;
};

inline ::testing::Environment* const GEnvironnementEcran = ::testing::AddGlobalTestEnvironment(new TEnvironnementEcran);

// A bitmap of the colours given row by row ($00BBGGRR).
inline std::unique_ptr<TBitmap> BitmapDe(std::initializer_list<std::initializer_list<TColor>> ALignes) {
    const int32_t hauteur = static_cast<int32_t>(ALignes.size());
    const int32_t largeur = hauteur ? static_cast<int32_t>(ALignes.begin()->size()) : 0;
    auto b = std::make_unique<TBitmap>(largeur, hauteur);
    int32_t y = 0;
    for (const auto& ligne : ALignes) {
        int32_t x = 0;
        for (const TColor c : ligne) {
            const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(c);
            b->Pixels().setPixel(x++, y, qRgb(rgb.Rouge, rgb.Vert, rgb.Bleu));
        }
        ++y;
    }
    return b;
}

// The pixel (X, Y) as $00BBGGRR.
inline TColor CouleurPixel(const QImage& AImage, int32_t X, int32_t Y) {
    const QRgb p = AImage.pixel(X, Y);
    return TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                                       static_cast<uint8_t>(qBlue(p)));
}

} // namespace zv::test
