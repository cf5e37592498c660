#include "ui/skins/changementcouleurs.h"

#include "foundation/containers/association.h"
#include "ui/skins/graphiques.h"

#include <bit>

namespace zv {

TBitmapChangeColor::TBitmapChangeColor()
    : FMemo(std::make_unique_for_overwrite<TEntreeMemo[]>(KTailleMemo)),
      FAssociationCouleurs(Creer<TAssociationCardinalCardinal>(0u, false)) {
    OublierMemo();
}

TBitmapChangeColor::~TBitmapChangeColor() = default;

void TBitmapChangeColor::OublierMemo() noexcept {
    if (!FMemo)
        return;
    for (uint32_t i = 0; i < KTailleMemo; ++i)
        FMemo[i].Source = KMemoVide;
    FMemoUtilise = false;
}

void TBitmapChangeColor::RemplirMemo(TEntreeMemo& AEntree, uint32_t APixel) {
    TColor nouvelle = 0;
    if (CalculerNouvelleCouleur(std::bit_cast<TypeCouleurRGB>(APixel), nouvelle)) {
        TypeCouleurRGB n = TUtilitairesCouleur::GetRGB(nouvelle);
        // The reserved byte of a 32-bit bitmap is the alpha byte of Qt's RGB32 pixels, which must
        // stay opaque.
        n.Reserved = 0xFF;
        AEntree.Pixel = std::bit_cast<uint32_t>(n);
    } else {
        AEntree.Pixel = APixel;
    }
    AEntree.Source = APixel & 0xFFFFFF;
    FMemoUtilise = true;
}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
    FAssociationCouleurs->SetValeur(AColorSrc, AColorDest);
    if (FMemoUtilise)
        OublierMemo();
}

bool TBitmapChangeColor::ConstruireCourbes() {
    uint32_t source, destination;
    // Sources ascending: the hue is the first non-zero destination hue in that order.
    for (bool encore = FAssociationCouleurs->PremierePaire(source, destination); encore;
         encore = FAssociationCouleurs->PaireSuivante(source, destination)) {
        double hs, ss, vs, hd, sd, vd;
        TUtilitairesCouleur::RGBtoHSV(source, hs, ss, vs);
        TUtilitairesCouleur::RGBtoHSV(destination, hd, sd, vd);
        FCourbeValeur.AjoutePoint(vs, vd);
        FCourbeSaturation.AjoutePoint(ss, sd);
        if (FTeinte == 0)
            FTeinte = hd;
    }
    for (TDroitesParMorceaux* courbe : {&FCourbeValeur, &FCourbeSaturation}) {
        courbe->AjoutePoint(0, 0);
        courbe->AjoutePoint(100, 100);
    }
    return FCourbeValeur.NombrePoints() >= 2;
}

bool TBitmapChangeColor::CalculerNouvelleCouleur(const TypeCouleurRGB& APixel, TColor& ANouvelle) {
    if (FTransparent && TUtilitairesCouleur::CouleursIdentique(APixel, FColorTransparent))
        return false;
    if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(APixel))
        return false;
    const TColor c = TUtilitairesCouleur::SetRGB(APixel);
    if (FChangeSeulementCouleursDuJeuDeCouleur && !FAssociationCouleurs->Existe(c))
        return false;
    if (c == clWhite || c == clBlack)
        return false;
    const uint32_t connue = FAssociationCouleurs->GetValeur(c);
    if (connue != 0) {
        ANouvelle = connue;
        return true;
    }
    double h, s, v, nouvelleValeur, nouvelleSaturation;
    TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
    if (!FCourbeValeur.CalculeYFromX(v, nouvelleValeur) || !FCourbeSaturation.CalculeYFromX(s, nouvelleSaturation))
        return false;
    ANouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, nouvelleSaturation, nouvelleValeur);
    FAssociationCouleurs->SetValeur(c, ANouvelle);
    return true;
}

bool TBitmapChangeColor::ChangeImage(TBitmap& ABitmap) {
    if (ABitmap.Width() == 0 || ABitmap.Height() == 0)
        return false;
    ABitmap.PixelFormat32();
    if (FCourbeValeur.NombrePoints() == 0)
        ConstruireCourbes();
    bool resultat = true;
    try {
        QImage& image = ABitmap.Pixels();
        uchar* const pixels = image.bits(); // detached once
        const qsizetype pas = image.bytesPerLine();
        const int32_t largeur = image.width();
        TEntreeMemo* const memo = FMemo.get();
        // Bottom row first, each row left to right, as the rows lie in a bottom-up bitmap.
        for (int32_t y = image.height() - 1; y >= 0; --y) {
            auto* ligne = reinterpret_cast<uint32_t*>(pixels + y * pas);
            for (int32_t x = 0; x < largeur; ++x) {
                const uint32_t pixel = ligne[x];
                const uint32_t couleur = pixel & 0xFFFFFF;
                TEntreeMemo& e = memo[PlaceMemo(couleur)];
                if (e.Source != couleur)
                    RemplirMemo(e, pixel);
                ligne[x] = e.Pixel;
            }
        }
    } catch (...) {
        resultat = false;
    }
    // The drawing mask follows the new pixels when the bitmap is next drawn.
    return resultat;
}

} // namespace zv
