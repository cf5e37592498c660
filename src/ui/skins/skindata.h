#pragma once
// The skin data: what a window and its controls draw with. It carries the colour set in force,
// seven fonts, the pictures of the skin description (frames, masks) and named pictures (buttons,
// title-bar icons, list symbols). Every picture is drawn once in the reference colour set; giving
// a colour set restores the pictures from the copies kept at the first colour set and recolours
// them once, so that no rounding accumulates.

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/police.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class QWidget;

namespace zv {

class TBitmap;

// Pictures by name, in order of addition; names compare without regard to case and may repeat (a
// look-up finds the first). The list owns its pictures.
class TImagesNommees {
public:
    TImagesNommees();
    ~TImagesNommees();
    TImagesNommees(const TImagesNommees&) = delete;
    TImagesNommees& operator=(const TImagesNommees&) = delete;

    int32_t Count() const noexcept { return static_cast<int32_t>(FImages.size()); }
    const QString& Nom(int32_t AIndex) const { return FNoms.at(AIndex); }
    void SetNom(int32_t AIndex, const QString& ANom) { FNoms[AIndex] = ANom; }
    TBitmap* Image(int32_t AIndex) const { return FImages.at(AIndex).get(); }
    int32_t IndexOf(const QString& ANom) const;
    void Ajouter(const QString& ANom, std::unique_ptr<TBitmap> AImage);

private:
    QStringList FNoms;
    std::vector<std::unique_ptr<TBitmap>> FImages;
};

class TMVbsSkinData {
public:
    TMVbsSkinData();
    ~TMVbsSkinData();
    TMVbsSkinData(const TMVbsSkinData&) = delete;
    TMVbsSkinData& operator=(const TMVbsSkinData&) = delete;

    // Loads the pictures of a skin description: a JSON object whose "images" lists the names of
    // the skin's pictures, each loaded by name. An empty description loads nothing. Raises
    // Exception for a description that cannot be read.
    void ChargerDescription(const QByteArray& ADescription);
    bool GetEnableSkinEffects() const noexcept { return FEnableSkinEffects; }
    void SetEnableSkinEffects(bool AEnable) noexcept { FEnableSkinEffects = AEnable; }

    // The skin description's pictures and their names (parallel).
    int32_t NombreImagesSkin() const noexcept { return static_cast<int32_t>(FImagesSkin.size()); }
    TBitmap* ImageSkin(int32_t AIndex) const { return FImagesSkin.at(AIndex).get(); }
    const QStringList& NomsImagesSkin() const noexcept { return FNomsImagesSkin; }
    void AjouterImageSkin(const QString& ANom, std::unique_ptr<TBitmap> AImage);

    const TJeuxCouleurs& GetSkinJeuxCouleurs() const noexcept { return FSkinJeuxCouleurs; }
    // The first set given fixes the copies and recolours nothing; any later one restores the copies
    // and recolours them from the first set to AJeu. The widgets drawn with this skin data are told.
    void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
    const TJeuxCouleurs& JeuCouleursOrigine() const noexcept { return FJeuCouleursOrigine; }
    bool AvecCopies() const noexcept { return FImagesNommeesOrigine != nullptr; }

    // The font at AIndice, made when missing; 0 radio buttons, 1 check boxes, 2 bullet titles,
    // 3 main titles and active dialogs, 4 group boxes, 5 secondary titles, 6 inactive dialogs.
    // An index beyond the next free one raises EListError.
    TFont& Police(uint8_t AIndice);

    // Takes ABitmap under ANom (transparent, magenta holes); with ARecolorer, recoloured at once
    // from AJeuSource (the reference set when none) to the set in force.
    TBitmap* AjouterImage(std::unique_ptr<TBitmap> ABitmap, const QString& ANom, bool ARecolorer,
                          const TJeuxCouleurs* AJeuSource);
    // The first picture named ANom, none when there is none; the skin data keeps it.
    TBitmap* ImageParNom(const QString& ANom) const;
    const TImagesNommees& ImagesNommees() const noexcept { return FImagesNommees; }
    // Loads every named picture again from the resources (after a change of language), keeps its
    // copy and recolours it to the set in force.
    void RechargerImages();

    // Recolours in place from AJeuSource to AJeuDestination (the set in force when none): the
    // seven paired shades, grey pixels too when the destination is a grey set, only the set's own
    // colours with AUniquementJeu. False when a picture could not be recoloured (the pictures after
    // it are left).
    bool ChangerCouleurs(TBitmap& AImage, const TJeuxCouleurs& AJeuSource, const TJeuxCouleurs* AJeuDestination,
                         bool AUniquementJeu) const;
    bool ChangerCouleurs(const QList<TBitmap*>& AImages, const TJeuxCouleurs& AJeuSource,
                         const TJeuxCouleurs* AJeuDestination, bool AUniquementJeu) const;
    bool ChangerCouleurs(TImagesNommees& AImages, const TJeuxCouleurs& AJeuSource,
                         const TJeuxCouleurs* AJeuDestination, bool AUniquementJeu) const;
    // The same with a single pair of colours.
    static bool ChangerCouleur(TBitmap& AImage, TColor ACouleurSource, TColor ACouleurDestination, bool AUniquementJeu);
    static bool ChangerCouleur(const QList<TBitmap*>& AImages, TColor ACouleurSource, TColor ACouleurDestination,
                               bool AUniquementJeu);

private:
    // The skin's own pictures (masks left as they are) and the named pictures, with one engine.
    bool ChangerCouleursSkin(const TJeuxCouleurs& AJeuSource, const TJeuxCouleurs& AJeuDestination);

    TJeuxCouleurs FSkinJeuxCouleurs;
    TJeuxCouleurs FJeuCouleursOrigine;
    bool FEnableSkinEffects = true;
    std::vector<std::unique_ptr<TBitmap>> FImagesSkin;
    QStringList FNomsImagesSkin;
    std::vector<std::unique_ptr<TBitmap>> FImagesSkinOrigine;
    std::vector<std::unique_ptr<TFont>> FPolices;
    TImagesNommees FImagesNommees;
    std::unique_ptr<TImagesNommees> FImagesNommeesOrigine;
};

// A pair of colours (active, inactive) of a control, which repaints the control when either is
// written.
class TMVCouleurActive {
public:
    // Active black, inactive the Moyen1 shade of AJeu (the set in force at creation).
    explicit TMVCouleurActive(QWidget* AParent, const TJeuxCouleurs& AJeu = JeuCouleursParDefaut());

    TColor GetCouleurActive() const noexcept { return FCouleurActive; }
    void SetCouleurActive(TColor AColor);
    TColor GetCouleurInactive() const noexcept { return FCouleurInactive; }
    void SetCouleurInactive(TColor AColor);
    TColor GetCouleur(bool AActive) const noexcept { return AActive ? FCouleurActive : FCouleurInactive; }
    void SetCouleur(bool AActive, TColor AColor);

private:
    void Repeindre();

    QWidget* FParent;
    TColor FCouleurActive = clBlack;
    TColor FCouleurInactive;
};

} // namespace zv
