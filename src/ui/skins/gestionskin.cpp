#include "ui/skins/gestionskin.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/format.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/skindata.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QFile>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace zv {

namespace {

const QString KSkinCommune = QStringLiteral(":/zv/SKIN_COMMUN.json");

[[noreturn]] void HorsLimites(int32_t AIndice) {
    throw EListError(Format(QStringLiteral("Index de liste hors limites (%d)"), {AIndice}));
}

const QStringList& ImagesBandeauTitre() {
    static const QStringList noms{
        QStringLiteral("CroixPourFermetureFenetre"), QStringLiteral("CroixPourFicheCours"),
        QStringLiteral("MonsieurFiche"),             QStringLiteral("OutilsPourBandeauTitre"),
        QStringLiteral("PhotoPourBandeauTitre"),     QStringLiteral("ContactPourBandeauTitre"),
        QStringLiteral("PunaisePourBandeauTitre"),   QStringLiteral("AssistantSaisieAppreciation"),
        QStringLiteral("PleinEcranPourBandeauTitre"), QStringLiteral("OrdreChronologiquePourBandeauTitre"),
    };
    return noms;
}

// A star before a name: the picture is recoloured as it is added.
QStringList ListeA() {
    return {"+AjoutItem", "+RetraitItem", "BtnVide", "Btn3Points", "Btn3PointsPetit", "ModifEnMultiSelection",
            "FlecheVersLeHautPourListe", "FlecheVersLeBasPourListe", "crayon", "DeployerDetailLigne", "choixFamille",
            "IntervertirColonne", "CumulSombre", "CumulFonce", "CumulMoyen", "CumulClair", "CumulLight",
            "CumulerListe", "BtnPeriodeSkine", "DeployerPourListe", "DeployerDetailLigneFerme",
            "DeployerDetailLigneOuvert", "InsererImage", "CorrecteurOrthographe", "*AfficherCoursPromo+TD",
            "*AfficherCoursTD+Promo", "*AfficherCoursTD+TD", "*AfficherCoursGroupe+Promo+TD", "*BtnCoursNonPlaces",
            "*AfficherCours+PromoLiee", "*AfficherCours+PromoLieePromo", "Corbeille", "Duplication",
            "AfficherCours+DemandeReservation", "OeilPourScrollInactif", "PortraitSilhouette", "CumulSombre1Etat",
            "CumulFonce1Etat", "CumulMoyen1Etat", "CumulClair1Etat", "MasquerCoursAnnules", "PassageAuPrecedent",
            "PassageAuSuivant", "AnciensEtudiantsPourBandeauTitre", "AfficherCoursPere", "OutilPourListe"};
}

QStringList ListeB() {
    return {"+AjoutItem", "+RetraitItem", "BtnVide", "BtnListeVide", "Btn3Points", "Btn3PointsPetit",
            "ModifEnMultiSelection", "TriCurseur", "FlecheVersLeHautPourListe", "FlecheVersLeBasPourListe",
            "AgrandissementFicheCours", "crayon", "DeployerDetailLigne", "CumulFonce", "CumulMoyen", "CumulClair",
            "CumulLight", "CumulerListe", "BtnPeriodeSkine", "choixFamille", "AgrandissementFicheCours",
            "IntervertirColonne", "IntervertirLigneDerriere", "IntervertirLigneDevant", "DeployerPourListe",
            "DeployerDetailLigneFerme", "DeployerDetailLigneOuvert", "TriPourParametres", "TexteCentre",
            "TexteFerGauche", "TexteFerDroite", "OeilPourScrollInactif", "Rotation+90", "Rotation-90",
            "PortraitSilhouette", "AfficherCoursPere", "PassageAuPrecedent", "PassageAuSuivant",
            "*AfficherCoursPromo+TD", "*AfficherCoursTD+Promo", "*AfficherCoursTD+TD", "*AfficherCoursGroupe+Promo+TD",
            "*AfficherCours+PromoLiee", "*AfficherCours+PromoLieePromo", "AfficherCours+DemandeReservation",
            "MasquerCoursAnnules"};
}

QStringList ListeC() {
    QStringList c = ListeA();
    c = c.mid(0, c.indexOf(QStringLiteral("Duplication")) + 1);
    c << "AfficherCours+DemandeReservation" << "OeilPourScrollInactif" << "PortraitSilhouette" << "CumulSombre1Etat"
      << "CumulFonce1Etat" << "CumulMoyen1Etat" << "CumulClair1Etat" << "MasquerCoursAnnules" << "PassageAuPrecedent"
      << "PassageAuSuivant";
    return c;
}

std::unique_ptr<TBitmap> ChargerBitmap(const QString& ANom) {
    std::unique_ptr<TGraphic> image = ChargerImageRessource(&TBitmap::Classe(), ANom);
    return std::unique_ptr<TBitmap>(static_cast<TBitmap*>(image.release()));
}

} // namespace

int TComparerJeuxCouleurs::Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const {
    return ComparerChainesLocale(A.Nom, B.Nom, ocAucune);
}

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AEvenements)
    : TImplemente(true), FJeuxPredefinis(JeuxCouleursPredefinis()), FEvenements(AEvenements) {
    std::stable_sort(FJeuxPredefinis.begin(), FJeuxPredefinis.end(), TComparerJeuxCouleurs());
}

TGestionSkin::~TGestionSkin() {
    if (FEvenements && FAbonne)
        FEvenements->GetInvocateur<TJeuCouleursFenetreChangeEvent>()->Enlever(
            Lier<&TGestionSkin::SurChangementJeuCouleursFenetre>(this));
}

void TGestionSkin::Abonner() {
    if (!FEvenements)
        return;
    FEvenements->GetInvocateur<TJeuCouleursFenetreChangeEvent>()->Ajouter(
        Lier<&TGestionSkin::SurChangementJeuCouleursFenetre>(this));
    FAbonne = true;
}

std::unique_ptr<TMVbsSkinData> TGestionSkin::ChargerSkinCommune() {
    auto skin = std::make_unique<TMVbsSkinData>();
    QFile f(KSkinCommune);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Ressource introuvable : SKIN_COMMUN"));
    skin->ChargerDescription(f.readAll());
    skin->SetEnableSkinEffects(false);
    return skin;
}

void TGestionSkin::RechargerImages() {
    for (const auto& skin : FSkinDatas)
        if (skin)
            skin->RechargerImages();
}

TMVbsSkinData* TGestionSkin::GetSkinData(int32_t AIndice) {
    if (AIndice < 0 || AIndice >= NombreSkinDatas())
        HorsLimites(AIndice);
    return FSkinDatas[size_t(AIndice)].get();
}

TMVbsSkinData* TGestionSkin::SkinDataExistante(int32_t AIndice) {
    TMVbsSkinData* skin = GetSkinData(AIndice);
    if (!skin)
        throw EListError(Format(QStringLiteral("Aucune skin à l'index %d"), {AIndice}));
    return skin;
}

QWidget* TGestionSkin::CreerFiche(TConstructeurFiche AClasse, QWidget* AOwner, int32_t AIndiceSkin) {
    std::unique_ptr<QWidget> fiche(AClasse(AOwner));
    AppliquerSkin(fiche.get(), AIndiceSkin);
    return fiche.release();
}

void TGestionSkin::CreerFicheApplication(TConstructeurFiche AClasse, QWidget*& AReference) {
    AReference = CreerFiche(AClasse, nullptr, 1);
}

void TGestionSkin::AppliquerSkin(QObject* AObjet, int32_t AIndiceSkin) {
    ISkinnable* skinnable = Skinnable(AObjet);
    if (!skinnable)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    skinnable->SetMVSkinData(GetSkinData(AIndiceSkin));
}

void TGestionSkin::AppliquerCouleursPopupMenu(TCouleursMenu& AMenu, int32_t AIndiceSkin) {
    const TMVbsSkinData* skin = GetSkinData(AIndiceSkin);
    if (!skin)
        return;
    const TJeuxCouleurs& jeu = skin->GetSkinJeuxCouleurs();
    AMenu.Degrade = false;
    AMenu.Color = jeu.CouleurClaire;
    AMenu.BarColor = jeu.CouleurClaire;
    AMenu.SelectedColor = jeu.CouleurFoncee;
    AMenu.SelectedBorderColor = jeu.CouleurMoyen1;
    AMenu.SeparatorColor = jeu.CouleurFoncee;
}

void TGestionSkin::AppliquerCouleursMenu(TCouleursMenu& AMenu, int32_t AIndiceSkin) {
    AppliquerCouleursPopupMenu(AMenu, AIndiceSkin);
}

TBitmap* TGestionSkin::GetImage(const QString& ANom, int32_t AIndiceSkin) {
    const TMVbsSkinData* skin = GetSkinData(AIndiceSkin);
    return skin ? skin->ImageParNom(ANom) : nullptr;
}

TJeuxCouleurs TGestionSkin::GetJeuCouleursSkin(int32_t AIndiceSkin) {
    return SkinDataExistante(AIndiceSkin)->GetSkinJeuxCouleurs();
}

TMVbsSkinData* TGestionSkin::GetSkinDataPrincipale() {
    return GetSkinData(1);
}

TJeuxCouleurs TGestionSkin::GetJeuCouleurs(int32_t ACle) {
    const auto it = FJeuxParCle.constFind(ACle);
    if (it == FJeuxParCle.cend())
        throw EListError(Format(QStringLiteral("Aucun jeu de couleurs sous la clé %d"), {ACle}));
    return it.value();
}

void TGestionSkin::SetJeuCouleurs(int32_t ACle, const TJeuxCouleurs& AJeu) {
    // The skin is checked first, so that a refused key stores nothing.
    TMVbsSkinData* skin = SkinDataExistante(ACle);
    FJeuxParCle.insert(ACle, AJeu);
    skin->SetSkinJeuxCouleurs(AJeu);
}

std::unique_ptr<TBitmap> TGestionSkin::GetImageRecoloree(const QString& ANom, int32_t AIndiceSkin,
                                                         bool AUniquementJeu) {
    TMVbsSkinData* skin = SkinDataExistante(AIndiceSkin);
    std::unique_ptr<TBitmap> image = ChargerBitmap(ANom);
    skin->ChangerCouleurs(*image, JeuCouleursReference(), nullptr, AUniquementJeu);
    return image;
}

void TGestionSkin::AjouterImagesBandeauTitre(TMVbsSkinData* ASkinData) {
    for (const QString& nom : ImagesBandeauTitre())
        ASkinData->AjouterImage(ChargerBitmap(nom), nom, false, nullptr);
}

int32_t TGestionSkin::NombreJeuxCouleursPredefinis() {
    return static_cast<int32_t>(FJeuxPredefinis.size());
}

QString TGestionSkin::NomJeuCouleursPredefini(int32_t AIndice) {
    return AIndice >= 0 && AIndice < FJeuxPredefinis.size() ? FJeuxPredefinis.at(AIndice).Nom : QString();
}

bool TGestionSkin::ChercherJeuCouleursPredefini(const QString& ANom, TJeuxCouleurs& AJeu) {
    for (const TJeuxCouleurs& jeu : std::as_const(FJeuxPredefinis))
        if (ComparerChainesLocale(jeu.Nom, ANom, ocIgnorerCasse) == 0) {
            AJeu = jeu;
            return true;
        }
    AJeu.Nom.clear();
    return false;
}

TJeuxCouleurs TGestionSkin::GetJeuCouleursPredefini(int32_t AIndice) {
    return AIndice >= 0 && AIndice < FJeuxPredefinis.size() ? FJeuxPredefinis.at(AIndice) : JeuCouleursParDefaut();
}

void TGestionSkin::SetSkinData(int32_t AIndice, std::unique_ptr<TMVbsSkinData> ASkinData) {
    if (AIndice < 0)
        HorsLimites(AIndice);
    AjouterImagesBandeauTitre(ASkinData.get());
    ASkinData->SetSkinJeuxCouleurs(JeuCouleursReference());
    if (FSkinDatas.size() < size_t(AIndice) + 1)
        FSkinDatas.resize(size_t(AIndice) + 1);
    FSkinDatas[size_t(AIndice)] = std::move(ASkinData);
}

void TGestionSkin::SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs) {
    if (NombreSkinDatas() > 1 && FSkinDatas[1])
        FSkinDatas[1]->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

void TGestionSkin::InstallerSkin(int32_t AIndice, const QStringList& AImages) {
    std::unique_ptr<TMVbsSkinData> skin = ChargerSkinCommune();
    for (const QString& entree : AImages) {
        const bool recolorer = entree.startsWith(u'*');
        const QString nom = recolorer ? entree.mid(1) : entree;
        skin->AjouterImage(ChargerBitmap(nom), nom, recolorer, nullptr);
    }
    SetSkinData(AIndice, std::move(skin));
}

void TGestionSkinOutils::Initialiser() {
    SetSkinData(0, ChargerSkinCommune());
    SetSkinData(1, ChargerSkinCommune());
    // "Caramel", by its place in the table: its name is translated.
    SetJeuCouleurs(0, JeuxCouleursPredefinis().at(4));
    SetJeuCouleurs(1, JeuCouleursParDefaut());
}

void TGestionSkinZV::Initialiser() {
    InstallerSkin(0, ListeA());
    InstallerSkin(1, ListeB());
    InstallerSkin(4, ListeC());
}

void TGestionSkinClientGraphique::Initialiser() {
    TGestionSkinZV::Initialiser();
    InstallerSkin(2, {QStringLiteral("Btn3PointsPetit"), QStringLiteral("BtnPeriodeSkine")});
    InstallerSkin(3, {QStringLiteral("+AjoutItem"), QStringLiteral("BtnPeriodeSkine"),
                      QStringLiteral("AgrandissementFicheCours")});
}

Ref<IGestionSkin> GetGestionSkin() {
    return TSingletonDictionnaireExtensions::Get<IGestionSkin>();
}

bool TryGetGestionSkin(Ref<IGestionSkin>& AGestion) {
    return TSingletonDictionnaireExtensions::TryGet(AGestion);
}

Ref<IGestionSkin> InstallerGestionSkinProgramme(TGestionnaireInvocateursMultiples* AEvenements) {
    const Ref<TGestionSkinClientGraphique> gestion = TGestionSkin::Construire<TGestionSkinClientGraphique>(AEvenements);
    // "Ardoise", by its place in the table: its name is translated.
    gestion->SetJeuCouleurs(0, JeuxCouleursPredefinis().at(19));
    for (const int32_t cle : {1, 3, 2})
        gestion->SetJeuCouleurs(cle, JeuCouleursParDefaut());
    const Ref<IGestionSkin> interface(static_cast<IGestionSkin*>(gestion.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, interface.get());
    return interface;
}

Ref<IGestionSkin> InstallerGestionSkinOutils() {
    const Ref<TGestionSkinOutils> gestion = TGestionSkin::Construire<TGestionSkinOutils>(nullptr);
    const Ref<IGestionSkin> interface(static_cast<IGestionSkin*>(gestion.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, interface.get());
    return interface;
}

} // namespace zv
