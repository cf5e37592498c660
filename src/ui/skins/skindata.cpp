#include "ui/skins/skindata.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "ui/skins/changementcouleurs.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWidgets/QWidget>

namespace zv {

namespace {

bool AucunJeu(const TJeuxCouleurs& AJeu) {
    // CouleurLegere2 is not looked at.
    return AJeu.CouleurLight == 0 && AJeu.CouleurLegere == 0 && AJeu.CouleurClaire == 0 && AJeu.CouleurMoyen1 == 0 &&
           AJeu.CouleurMoyen2 == 0 && AJeu.CouleurFoncee == 0 && AJeu.CouleurSombre == 0;
}

// Masks keep their colours.
bool EstImageMasque(const QString& ANom) {
    const QString nom = ANom.toUpper();
    return nom.contains(QLatin1String("MASK")) || nom.contains(QLatin1String("CI_"));
}

// An engine with the seven pairs of the two sets, darkest first.
// None towards a set that is no colour set (all black): its pairs would all be dropped and every
// coloured pixel would take hue 0.
std::unique_ptr<TBitmapChangeColor> Moteur(const TJeuxCouleurs& ASource, const TJeuxCouleurs& ADestination,
                                           bool AUniquementJeu) {
    if (AucunJeu(ADestination))
        return nullptr;
    auto moteur = std::make_unique<TBitmapChangeColor>();
    if (TUtilitairesCouleur::EstUnNiveauDeGris(ADestination.CouleurSombre))
        moteur->SetIgnoreNiveauxGris(false);
    moteur->SetChangeSeulementCouleursDuJeuDeCouleur(AUniquementJeu);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurSombre, ADestination.CouleurSombre);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurFoncee, ADestination.CouleurFoncee);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen2, ADestination.CouleurMoyen2);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen1, ADestination.CouleurMoyen1);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurClaire, ADestination.CouleurClaire);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurLegere, ADestination.CouleurLegere);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurLight, ADestination.CouleurLight);
    return moteur;
}

std::unique_ptr<TBitmap> Copie(const TBitmap& AImage) {
    auto copie = std::make_unique<TBitmap>();
    copie->Assign(AImage);
    return copie;
}

} // namespace

// TImagesNommees

TImagesNommees::TImagesNommees() = default;
TImagesNommees::~TImagesNommees() = default;

int32_t TImagesNommees::IndexOf(const QString& ANom) const {
    for (qsizetype i = 0; i < FNoms.size(); ++i)
        if (FNoms.at(i).compare(ANom, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

void TImagesNommees::Ajouter(const QString& ANom, std::unique_ptr<TBitmap> AImage) {
    FNoms.append(ANom);
    FImages.push_back(std::move(AImage));
}

// TMVbsSkinData

TMVbsSkinData::TMVbsSkinData() {
    const struct {
        bool Gras;
        TColor Couleur;
        bool AvecCouleur;
    } polices[] = {
        {false, clBlack, true}, {false, clBlack, true}, {false, clBlack, true}, {true, clWhite, true},
        {false, clBlack, true}, {true, clBlack, true},  {true, 0, false},
    };
    for (uint8_t i = 0; i < std::size(polices); ++i) {
        TFont& p = Police(i);
        p.SetName(QStringLiteral("Arial"));
        p.SetSize(8);
        p.SetStyle(polices[i].Gras ? TFontStyles(TFontStyle::fsBold) : TFontStyles());
        if (polices[i].AvecCouleur)
            p.SetColor(polices[i].Couleur);
    }
}

TMVbsSkinData::~TMVbsSkinData() {
    OublierSkinData(this);
}

void TMVbsSkinData::ChargerDescription(const QByteArray& ADescription) {
    if (ADescription.trimmed().isEmpty())
        return;
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(ADescription, &erreur);
    if (erreur.error != QJsonParseError::NoError || !document.isObject())
        throw Exception(QStringLiteral("Description de skin illisible : ") + erreur.errorString());
    for (const QJsonValue& v : document.object().value(QLatin1String("images")).toArray()) {
        const QString nom = v.toString();
        if (nom.isEmpty())
            throw Exception(QStringLiteral("Description de skin illisible : image sans nom"));
        std::unique_ptr<TGraphic> image = ChargerImageRessource(&TBitmap::Classe(), nom);
        std::unique_ptr<TBitmap> bitmap(static_cast<TBitmap*>(image.release()));
        AjouterImageSkin(nom, std::move(bitmap));
    }
}

void TMVbsSkinData::AjouterImageSkin(const QString& ANom, std::unique_ptr<TBitmap> AImage) {
    AImage->SetTransparent(true);
    AImage->SetTransparentColor(clFuchsia);
    if (AvecCopies())
        FImagesSkinOrigine.push_back(Copie(*AImage));
    FNomsImagesSkin.append(ANom);
    FImagesSkin.push_back(std::move(AImage));
}

void TMVbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
    if (AucunJeu(FSkinJeuxCouleurs)) {
        FSkinJeuxCouleurs = AJeu;
        FJeuCouleursOrigine = AJeu;
        // The copies are taken once, at the first set (later ones restore from them).
        if (!AvecCopies()) {
            for (const auto& image : FImagesSkin)
                FImagesSkinOrigine.push_back(Copie(*image));
            FImagesNommeesOrigine = std::make_unique<TImagesNommees>();
            for (int32_t i = 0; i < FImagesNommees.Count(); ++i)
                FImagesNommeesOrigine->Ajouter(FImagesNommees.Nom(i), Copie(*FImagesNommees.Image(i)));
        }
    } else {
        FSkinJeuxCouleurs = FJeuCouleursOrigine;
        for (size_t i = 0; i < FImagesSkin.size() && i < FImagesSkinOrigine.size(); ++i)
            FImagesSkin[i]->Assign(*FImagesSkinOrigine[i]);
        for (int32_t i = 0; i < FImagesNommees.Count() && FImagesNommeesOrigine && i < FImagesNommeesOrigine->Count(); ++i) {
            FImagesNommees.Image(i)->Assign(*FImagesNommeesOrigine->Image(i));
            if (FImagesNommees.Nom(i) != FImagesNommeesOrigine->Nom(i))
                FImagesNommees.SetNom(i, FImagesNommeesOrigine->Nom(i));
        }
        ChangerCouleursSkin(FJeuCouleursOrigine, AJeu);
        FSkinJeuxCouleurs = AJeu;
    }
    NotifierChangementSkinData(this);
}

TFont& TMVbsSkinData::Police(uint8_t AIndice) {
    if (AIndice > FPolices.size())
        throw EListError(Format(QStringLiteral("Index de liste hors limites (%d)"), {int32_t(AIndice)}));
    if (AIndice == FPolices.size())
        FPolices.push_back(std::make_unique<TFont>());
    else if (!FPolices[AIndice])
        FPolices[AIndice] = std::make_unique<TFont>();
    return *FPolices[AIndice];
}

TBitmap* TMVbsSkinData::AjouterImage(std::unique_ptr<TBitmap> ABitmap, const QString& ANom, bool ARecolorer,
                                     const TJeuxCouleurs* AJeuSource) {
    ABitmap->SetTransparent(true);
    ABitmap->SetTransparentColor(clFuchsia);
    if (FImagesNommeesOrigine)
        FImagesNommeesOrigine->Ajouter(ANom, Copie(*ABitmap));
    if (ARecolorer)
        ChangerCouleurs(*ABitmap, AJeuSource ? *AJeuSource : JeuCouleursReference(), nullptr, false);
    TBitmap* image = ABitmap.get();
    FImagesNommees.Ajouter(ANom, std::move(ABitmap));
    return image;
}

TBitmap* TMVbsSkinData::ImageParNom(const QString& ANom) const {
    const int32_t i = FImagesNommees.IndexOf(ANom);
    return i < 0 ? nullptr : FImagesNommees.Image(i);
}

void TMVbsSkinData::RechargerImages() {
    QStringList noms;
    for (int32_t i = 0; i < FImagesNommees.Count(); ++i)
        noms.append(FImagesNommees.Nom(i));
    const TJeuxCouleurs reference = JeuCouleursReference();
    for (const QString& nom : noms) {
        std::unique_ptr<TGraphic> charge = ChargerImageRessource(&TBitmap::Classe(), nom);
        auto* nouvelle = static_cast<TBitmap*>(charge.get());
        nouvelle->SetTransparent(true);
        nouvelle->SetTransparentColor(clFuchsia);
        if (FImagesNommeesOrigine) {
            const int32_t i = FImagesNommeesOrigine->IndexOf(nom);
            if (i >= 0)
                FImagesNommeesOrigine->Image(i)->Assign(*nouvelle);
        }
        const int32_t i = FImagesNommees.IndexOf(nom);
        if (i >= 0) {
            FImagesNommees.Image(i)->Assign(*nouvelle);
            ChangerCouleurs(*FImagesNommees.Image(i), reference, nullptr, false);
        }
    }
    NotifierChangementSkinData(this);
}

bool TMVbsSkinData::ChangerCouleurs(TBitmap& AImage, const TJeuxCouleurs& AJeuSource,
                                    const TJeuxCouleurs* AJeuDestination, bool AUniquementJeu) const {
    const auto moteur = Moteur(AJeuSource, AJeuDestination ? *AJeuDestination : FSkinJeuxCouleurs, AUniquementJeu);
    return !moteur || moteur->ChangeImage(AImage);
}

bool TMVbsSkinData::ChangerCouleurs(const QList<TBitmap*>& AImages, const TJeuxCouleurs& AJeuSource,
                                    const TJeuxCouleurs* AJeuDestination, bool AUniquementJeu) const {
    const auto moteur = Moteur(AJeuSource, AJeuDestination ? *AJeuDestination : FSkinJeuxCouleurs, AUniquementJeu);
    if (!moteur)
        return true;
    for (TBitmap* image : AImages)
        if (!image || !moteur->ChangeImage(*image))
            return false;
    return true;
}

bool TMVbsSkinData::ChangerCouleurs(TImagesNommees& AImages, const TJeuxCouleurs& AJeuSource,
                                    const TJeuxCouleurs* AJeuDestination, bool AUniquementJeu) const {
    const auto moteur = Moteur(AJeuSource, AJeuDestination ? *AJeuDestination : FSkinJeuxCouleurs, AUniquementJeu);
    if (!moteur)
        return true;
    for (int32_t i = 0; i < AImages.Count(); ++i)
        if (!moteur->ChangeImage(*AImages.Image(i)))
            return false;
    return true;
}

bool TMVbsSkinData::ChangerCouleursSkin(const TJeuxCouleurs& AJeuSource, const TJeuxCouleurs& AJeuDestination) {
    const auto moteur = Moteur(AJeuSource, AJeuDestination, false);
    if (!moteur)
        return true;
    for (size_t i = 0; i < FImagesSkin.size(); ++i) {
        if (i < size_t(FNomsImagesSkin.size()) && EstImageMasque(FNomsImagesSkin.at(qsizetype(i))))
            continue;
        if (!moteur->ChangeImage(*FImagesSkin[i]))
            return false;
    }
    for (int32_t i = 0; i < FImagesNommees.Count(); ++i)
        if (!moteur->ChangeImage(*FImagesNommees.Image(i)))
            return false;
    return true;
}

bool TMVbsSkinData::ChangerCouleur(TBitmap& AImage, TColor ACouleurSource, TColor ACouleurDestination,
                                   bool AUniquementJeu) {
    return ChangerCouleur(QList<TBitmap*>{&AImage}, ACouleurSource, ACouleurDestination, AUniquementJeu);
}

bool TMVbsSkinData::ChangerCouleur(const QList<TBitmap*>& AImages, TColor ACouleurSource, TColor ACouleurDestination,
                                   bool AUniquementJeu) {
    TBitmapChangeColor moteur;
    moteur.SetChangeSeulementCouleursDuJeuDeCouleur(AUniquementJeu);
    moteur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDestination);
    for (TBitmap* image : AImages)
        if (!image || !moteur.ChangeImage(*image))
            return false;
    return true;
}

// TMVCouleurActive

TMVCouleurActive::TMVCouleurActive(QWidget* AParent, const TJeuxCouleurs& AJeu)
    : FParent(AParent), FCouleurInactive(AJeu.CouleurMoyen1) {}

void TMVCouleurActive::Repeindre() {
    if (FParent)
        FParent->update();
}

void TMVCouleurActive::SetCouleurActive(TColor AColor) {
    FCouleurActive = AColor;
    Repeindre();
}

void TMVCouleurActive::SetCouleurInactive(TColor AColor) {
    FCouleurInactive = AColor;
    Repeindre();
}

void TMVCouleurActive::SetCouleur(bool AActive, TColor AColor) {
    (AActive ? FCouleurActive : FCouleurInactive) = AColor;
    Repeindre();
}

} // namespace zv
