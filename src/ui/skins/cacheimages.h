#pragma once
// The image cache: pictures drawn by name (state ticks, symbols, flags) are loaded once and kept
// under the key "<picture class>-#<name>" ("TMVPngImage-#CocheVerte"); callers borrow the cached
// picture or get their own copy. A treatment registered under a key builds the picture instead of
// loading it. Each key may have a replacement text shown where pictures cannot be drawn. Nothing
// is evicted, except on a change of language (the pictures may differ by language) and on request
// for the pictures that have a colour-blind variant.

#include "application/translation/notifiablechangementdelangue.h"
#include "foundation/core/objetinterfacable.h"
#include "ui/skins/graphiques.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

namespace zv {

class TTraitementImage;

class IGestionCacheImages : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
    // The cached picture (the cache keeps it), or with ACopie a copy the caller owns.
    virtual TGraphic* GetImage(TGraphicClass AClasse, const QString& ANom, bool ACopie) = 0;
    // The cache owns the treatment from then on; the first one registered under a key serves.
    virtual void AjouterTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement) = 0;
    // The key of a picture; TMVPngImage when no class is given.
    virtual QString Cle(const QString& ANom, TGraphicClass AClasse) = 0;
    virtual void RafraichirImagesDaltonien() = 0;
};

class IFournisseurTexteRemplacementImage : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B268A32E-2232-4E78-A41A-84C91F311B9D}");
    // The replacement text of a cached picture; empty for any other picture.
    virtual QString TexteRemplacement(const TGraphic* AImage) = 0;
    virtual void AjouterTexteRemplacement(const QString& ATexte, const QString& ANom, TGraphicClass AClasse) = 0;
};

class TGestionCacheImages;

// The cache's subscriber to the language changes.
class TNotifiableGestionCacheImages : public TImplemente<TObjetInterfacable, INotifiableChangementDeLangue> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TNotifiableGestionCacheImages(TGestionCacheImages* ACache) : TImplemente(true), FCache(ACache) {}
    bool PreparerChangementDeLangue(HMODULE AModule) override;
    void ValiderChangementDeLangue(HMODULE AModule) override;

private:
    TGestionCacheImages* FCache;
};

class TGestionCacheImages
    : public TImplemente<TObjetInterfacable, IGestionCacheImages, IFournisseurTexteRemplacementImage> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Subscribes to the language changes and gives the check marks their replacement texts.
    TGestionCacheImages();
    ~TGestionCacheImages() override;

    TGraphic* GetImage(TGraphicClass AClasse, const QString& ANom, bool ACopie) override;
    void AjouterTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement) override;
    QString Cle(const QString& ANom, TGraphicClass AClasse) override;
    void RafraichirImagesDaltonien() override;
    QString TexteRemplacement(const TGraphic* AImage) override;
    void AjouterTexteRemplacement(const QString& ATexte, const QString& ANom, TGraphicClass AClasse) override;

    // Drops every cached picture.
    void Vider();
    int32_t NombreImages() const { return static_cast<int32_t>(FImages.size()); }

private:
    QHash<QString, std::shared_ptr<TGraphic>> FImages;
    QList<QPair<QString, std::shared_ptr<TTraitementImage>>> FTraitements;
    QHash<QString, QString> FTextes;
    QHash<const TGraphic*, QString> FClesParImage;
    Ref<TNotifiableGestionCacheImages> FNotifiable;
};

// The registered cache; raises "Extension non recensée {GUID}" when none is.
Ref<IGestionCacheImages> GetGestionCacheImages();
// A picture of the cache (TMVPngImage when no class is given); with ACopie the caller owns it.
TGraphic* ImageDuCache(const QString& ANom, TGraphicClass AClasse, bool ACopie);

} // namespace zv
