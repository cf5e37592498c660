#include "ui/skins/cacheimages.h"

#include "application/translation/changementdelangue.h"
#include "foundation/core/dictionnaireextensions.h"
#include "ui/skins/images.h"

namespace zv {

bool TNotifiableGestionCacheImages::PreparerChangementDeLangue(HMODULE AModule) {
    (void)AModule;
    FCache->Vider();
    return true;
}

void TNotifiableGestionCacheImages::ValiderChangementDeLangue(HMODULE AModule) {
    (void)AModule;
    FCache->Vider();
}

TGestionCacheImages::TGestionCacheImages() : TImplemente(true) {
    FNotifiable = Creer<TNotifiableGestionCacheImages>(this);
    AbonnerChangementDeLangue(FNotifiable.get());
    const TGraphicClass png = &TMVPngImage::Classe();
    AjouterTexteRemplacement(QStringLiteral("X"), QStringLiteral("CocheVerte"), png);
    AjouterTexteRemplacement(QStringLiteral("(X)"), QStringLiteral("CocheGrise"), png);
    AjouterTexteRemplacement(QStringLiteral("X"), QStringLiteral("CocheCroixRouge"), png);
    AjouterTexteRemplacement(QStringLiteral("(X)"), QStringLiteral("CocheCroixGrise"), png);
}

TGestionCacheImages::~TGestionCacheImages() {
    DesabonnerChangementDeLangue(FNotifiable.get());
}

QString TGestionCacheImages::Cle(const QString& ANom, TGraphicClass AClasse) {
    return CleImage(AClasse ? AClasse : &TMVPngImage::Classe(), ANom);
}

TGraphic* TGestionCacheImages::GetImage(TGraphicClass AClasse, const QString& ANom, bool ACopie) {
    const TGraphicClass classe = AClasse ? AClasse : &TMVPngImage::Classe();
    const QString cle = Cle(ANom, classe);
    auto it = FImages.find(cle);
    if (it == FImages.end()) {
        std::unique_ptr<TGraphic> image;
        const auto traitement = std::find_if(FTraitements.cbegin(), FTraitements.cend(),
                                             [&](const auto& APaire) { return APaire.first == cle; });
        if (traitement != FTraitements.cend())
            image = traitement->second->Traitement();
        if (!image)
            image = ChargerImageRessource(classe, ANom);
        it = FImages.insert(cle, std::shared_ptr<TGraphic>(std::move(image)));
        if (FTextes.contains(cle))
            FClesParImage.insert(it.value().get(), cle);
    }
    if (!ACopie)
        return it.value().get();
    std::unique_ptr<TGraphic> copie = classe->FCreer();
    copie->Assign(*it.value());
    return copie.release();
}

void TGestionCacheImages::AjouterTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement) {
    FTraitements.append({ACle, std::shared_ptr<TTraitementImage>(std::move(ATraitement))});
}

void TGestionCacheImages::RafraichirImagesDaltonien() {
    const QStringList cles = FImages.keys();
    for (const QString& cle : cles) {
        if (!EstCleImageDaltonien(cle))
            continue;
        FClesParImage.remove(FImages.value(cle).get());
        FImages.remove(cle);
    }
}

QString TGestionCacheImages::TexteRemplacement(const TGraphic* AImage) {
    const auto it = FClesParImage.constFind(AImage);
    return it == FClesParImage.cend() ? QString() : FTextes.value(it.value());
}

void TGestionCacheImages::AjouterTexteRemplacement(const QString& ATexte, const QString& ANom, TGraphicClass AClasse) {
    FTextes.insert(Cle(ANom, AClasse), ATexte);
}

void TGestionCacheImages::Vider() {
    FClesParImage.clear();
    FImages.clear();
}

Ref<IGestionCacheImages> GetGestionCacheImages() {
    return TSingletonDictionnaireExtensions::Get<IGestionCacheImages>();
}

TGraphic* ImageDuCache(const QString& ANom, TGraphicClass AClasse, bool ACopie) {
    return GetGestionCacheImages()->GetImage(AClasse ? AClasse : &TMVPngImage::Classe(), ANom, ACopie);
}

} // namespace zv
