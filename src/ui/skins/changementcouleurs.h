#pragma once
// Recolouring of a 32-bit bitmap drawn in one colour set into another. Pairs of colours (a colour
// of the source set, the colour that replaces it) are given first: a pixel equal to a source
// becomes its destination; any other coloured pixel takes one common hue while its saturation and
// value follow two piecewise-linear curves built from the pairs. Transparent (magenta), white,
// black and, unless asked, grey pixels are left alone.
//
//     TBitmapChangeColor moteur;
//     moteur.AjouterCouleursEnCorrespondance(olive.CouleurSombre, ardoise.CouleurSombre);
//     ...
//     moteur.ChangeImage(bitmap);

#include "foundation/core/interface.h"
#include "ui/skins/couleurs.h"
#include "ui/skins/geometrie.h"

#include <memory>

namespace zv {

class TAssociationCardinalCardinal;
class TBitmap;

class TBitmapChangeColor {
public:
    TBitmapChangeColor();
    ~TBitmapChangeColor();
    TBitmapChangeColor(const TBitmapChangeColor&) = delete;
    TBitmapChangeColor& operator=(const TBitmapChangeColor&) = delete;

    bool GetTransparent() const noexcept { return FTransparent; }
    void SetTransparent(bool ATransparent) noexcept {
        FTransparent = ATransparent;
        OublierMemo();
    }
    TColor GetTransparentColor() const noexcept { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
    void SetTransparentColor(TColor AColor) noexcept {
        FColorTransparent = TUtilitairesCouleur::GetRGB(AColor);
        OublierMemo();
    }
    bool GetIgnoreNiveauxGris() const noexcept { return FIgnoreGris; }
    void SetIgnoreNiveauxGris(bool AIgnorer) noexcept {
        FIgnoreGris = AIgnorer;
        OublierMemo();
    }
    bool GetChangeSeulementCouleursDuJeuDeCouleur() const noexcept { return FChangeSeulementCouleursDuJeuDeCouleur; }
    void SetChangeSeulementCouleursDuJeuDeCouleur(bool ASeulement) noexcept {
        FChangeSeulementCouleursDuJeuDeCouleur = ASeulement;
        OublierMemo();
    }

    // A later pair with the same source replaces the destination; a black destination removes the
    // source (black is the association's empty value).
    void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
    // Recolours the bitmap in place (made 32 bits per pixel). False for an empty bitmap, untouched,
    // or when the walk failed (the pixels already written stay). The curves are built at the first
    // call: pairs added later are still exact matches but no longer shape them.
    bool ChangeImage(TBitmap& ABitmap);

    // The curves, as built (value and saturation: source to new).
    const TDroitesParMorceaux& CourbeValeur() const noexcept { return FCourbeValeur; }
    const TDroitesParMorceaux& CourbeSaturation() const noexcept { return FCourbeSaturation; }
    double Teinte() const noexcept { return FTeinte; }

private:
    bool ConstruireCourbes();
    // False: the pixel is kept.
    bool CalculerNouvelleCouleur(const TypeCouleurRGB& APixel, TColor& ANouvelle);
    // The pixel that CalculerNouvelleCouleur makes of a colour (the colour itself when kept),
    // remembered in a small direct-mapped table in front of the association: pictures repeat a
    // few colours over and over.
    struct TEntreeMemo {
        uint32_t Source; // the colour ($00RRGGBB as read), KMemoVide for an empty entry
        uint32_t Pixel;  // what the pixel becomes
    };
    static constexpr uint32_t KMemoVide = 0xFFFFFFFFu;
    static constexpr uint32_t KTailleMemo = 1024;
    static uint32_t PlaceMemo(uint32_t ASource) noexcept { return (ASource * 2654435761u) >> 22; }
    void RemplirMemo(TEntreeMemo& AEntree, uint32_t APixel);
    void OublierMemo() noexcept;
    std::unique_ptr<TEntreeMemo[]> FMemo;
    bool FMemoUtilise = false;

    bool FTransparent = true;
    TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
    bool FIgnoreGris = true;
    bool FChangeSeulementCouleursDuJeuDeCouleur = false;
    double FTeinte = 0;
    TDroitesParMorceaux FCourbeValeur;
    TDroitesParMorceaux FCourbeSaturation;
    // Source to destination; also the cache of the computed colours.
    Ref<TAssociationCardinalCardinal> FAssociationCouleurs;
};

} // namespace zv
