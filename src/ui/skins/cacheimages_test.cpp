#include "ui/skins/cacheimages.h"

#include "application/translation/testsupporttraduction.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "ui/skins/images.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QBuffer>

namespace zv {
namespace cacheimages_test {

using test::CouleurPixel;

class CacheImages : public test::TEnvironnementTraduction {
protected:
    void SetUp() override {
        TEnvironnementTraduction::SetUp();
        FCache = Creer<TGestionCacheImages>();
    }
    void TearDown() override {
        FCache = nullptr;
        TEnvironnementTraduction::TearDown();
    }
    Ref<TGestionCacheImages> FCache;
};

TEST_F(CacheImages, UneImageParCle) {
    EXPECT_EQ(FCache->Cle(QStringLiteral("CocheVerte"), nullptr), QStringLiteral("TMVPngImage-#CocheVerte"));
    EXPECT_EQ(FCache->Cle(QStringLiteral("Btn"), &TBitmap::Classe()), QStringLiteral("TBitmap-#Btn"));
    TGraphic* a = FCache->GetImage(&TMVPngImage::Classe(), QStringLiteral("CocheVerte"), false);
    TGraphic* b = FCache->GetImage(&TMVPngImage::Classe(), QStringLiteral("CocheVerte"), false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Width(), 16);
    // Another class is another key.
    TGraphic* bitmap = FCache->GetImage(&TBitmap::Classe(), QStringLiteral("CocheVerte"), false);
    EXPECT_NE(bitmap, a);
    EXPECT_EQ(bitmap->ClassName(), QStringLiteral("TBitmap"));
    // Copies: the caller's own, equal to the cached one.
    const std::unique_ptr<TGraphic> c1(FCache->GetImage(&TMVPngImage::Classe(), QStringLiteral("CocheVerte"), true));
    const std::unique_ptr<TGraphic> c2(FCache->GetImage(&TMVPngImage::Classe(), QStringLiteral("CocheVerte"), true));
    EXPECT_NE(c1.get(), c2.get());
    EXPECT_NE(c1.get(), a);
    EXPECT_EQ(c1->Image(), a->Image());
    // Replacement texts: for the cached picture only.
    EXPECT_EQ(FCache->TexteRemplacement(a), QStringLiteral("X"));
    EXPECT_EQ(FCache->TexteRemplacement(c1.get()), QString());
    EXPECT_EQ(FCache->TexteRemplacement(FCache->GetImage(nullptr, QStringLiteral("CocheCroixGrise"), false)),
              QStringLiteral("(X)"));
    FCache->AjouterTexteRemplacement(QStringLiteral("-"), QStringLiteral("Corbeille"), &TBitmap::Classe());
    EXPECT_EQ(FCache->TexteRemplacement(FCache->GetImage(&TBitmap::Classe(), QStringLiteral("Corbeille"), false)),
              QStringLiteral("-"));
    // A missing picture is cached as a 2 x 2 one.
    TGraphic* absente = FCache->GetImage(nullptr, QStringLiteral("Absente"), false);
    EXPECT_EQ(absente->Width(), 2);
    EXPECT_EQ(FCache->GetImage(nullptr, QStringLiteral("Absente"), false), absente);
}

TEST_F(CacheImages, Traitements) {
    const QString cle = FCache->Cle(QStringLiteral("CocheVerteA"), nullptr);
    FCache->AjouterTraitement(cle, std::make_unique<TTraitementImageEcriture>(
                                       &TMVPngImage::Classe(), QStringLiteral("CocheVerte"), QStringLiteral("A"),
                                       QStringLiteral("Liberation Sans"), 8, 0x0000FF, TFontStyles()));
    TGraphic* ecrite = FCache->GetImage(nullptr, QStringLiteral("CocheVerteA"), false);
    EXPECT_EQ(ecrite->Width(), 16);
    EXPECT_TRUE(static_cast<TMVPngImage*>(ecrite)->GetAvecCouleurTransparente());
    // A treatment registered once the picture is cached changes nothing until the cache empties.
    TGraphic* verte = FCache->GetImage(nullptr, QStringLiteral("CocheVerte"), false);
    const QImage avant = verte->Image();
    FCache->AjouterTraitement(FCache->Cle(QStringLiteral("CocheVerte"), nullptr),
                              std::make_unique<TTraitementImageEcriture>(
                                  &TMVPngImage::Classe(), QStringLiteral("CocheVerte"), QStringLiteral("B"),
                                  QStringLiteral("Liberation Sans"), 8, 0xFF0000, TFontStyles()));
    EXPECT_EQ(FCache->GetImage(nullptr, QStringLiteral("CocheVerte"), false)->Image(), avant);
    FCache->Vider();
    EXPECT_EQ(FCache->NombreImages(), 0);
    EXPECT_NE(FCache->GetImage(nullptr, QStringLiteral("CocheVerte"), false)->Image(), avant);
}

TEST_F(CacheImages, ImagesDaltonien) {
    EnregistrerImageDaltonien(&TMVPngImage::Classe(), QStringLiteral("CocheCroixRouge"));
    FCache->GetImage(nullptr, QStringLiteral("CocheCroixRouge"), false);
    FCache->GetImage(nullptr, QStringLiteral("CocheGrise"), false);
    EXPECT_EQ(FCache->NombreImages(), 2);
    FCache->RafraichirImagesDaltonien();
    EXPECT_EQ(FCache->NombreImages(), 1);
    EXPECT_EQ(FCache->TexteRemplacement(FCache->GetImage(nullptr, QStringLiteral("CocheCroixRouge"), false)),
              QStringLiteral("X"));
}

TEST_F(CacheImages, UnChangementDeLangueVideLeCache) {
    TGraphic* francaise = FCache->GetImage(nullptr, QStringLiteral("CocheVerte"), false);
    EXPECT_EQ(francaise->Width(), 16);
    // The Italian module has its own tick.
    QImage coche(5, 5, QImage::Format_ARGB32);
    coche.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    coche.save(&tampon, "PNG");
    QList<QPair<QString, QByteArray>> ressources{{QStringLiteral("CocheVerte"), png}};
    ASSERT_TRUE(EcrireFichierRessources(FDossier + QStringLiteral("it.lngz"), ressources));
    ASSERT_TRUE(ChargerModuleDeRessources(FDossier + QStringLiteral("it.lngz"), nullptr));
    EXPECT_EQ(FCache->NombreImages(), 0);
    TGraphic* italienne = FCache->GetImage(nullptr, QStringLiteral("CocheVerte"), false);
    EXPECT_EQ(italienne->Width(), 5);
    EXPECT_EQ(FCache->TexteRemplacement(italienne), QStringLiteral("X"));
}

TEST_F(CacheImages, Registre) {
    try {
        ImageDuCache(QStringLiteral("CocheVerte"), nullptr, false);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Extension non recensée {61D38BE1")));
    }
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID,
                                                       static_cast<IGestionCacheImages*>(FCache.get()));
    EXPECT_EQ(ImageDuCache(QStringLiteral("CocheVerte"), nullptr, false),
              FCache->GetImage(nullptr, QStringLiteral("CocheVerte"), false));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

} // namespace cacheimages_test
} // namespace zv
