#pragma once
// The skin manager: the one service through which every screen reaches its look. It owns the skin
// datas by index (1 windows and dialogs, 0 the display area whose colour set each work group
// replaces, 2 to 4 extras), keeps the colour set given to each index, lists the predefined colour
// sets and creates every skinned window with its skin data.
//
//     Ref<IGestionSkin> skin = GetGestionSkin();
//     auto* fiche = static_cast<TMaFiche*>(skin->CreerFiche(&CreerWidget<TMaFiche>, nullptr, 1));

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/methode.h"
#include "ui/skins/jeuxcouleurs.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace zv {

class TBitmap;
class TGestionnaireInvocateursMultiples;
class TMVbsSkinData;

// The event of a new colour set for the windows (the principal skin).
using TJeuCouleursFenetreChangeEvent = TMethode<void(const TJeuxCouleurs& AJeuxCouleurs)>;

// A window class's constructor with its owner.
using TConstructeurFiche = QWidget* (*)(QWidget* AOwner);
template <class T>
QWidget* CreerWidget(QWidget* AOwner) {
    return new T(AOwner);
}

// The colours of an owner-drawn menu.
struct TCouleursMenu {
    bool Degrade = true;
    TColor Color = 0;
    TColor BarColor = 0;
    TColor SelectedColor = 0;
    TColor SelectedBorderColor = 0;
    TColor SeparatorColor = 0;
};

class IGestionSkin : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
    // A new skin data loaded from the common skin; the caller owns it.
    virtual std::unique_ptr<TMVbsSkinData> ChargerSkinCommune() = 0;
    virtual void RechargerImages() = 0;
    // None for an empty slot; EListError at or beyond the number of slots.
    virtual TMVbsSkinData* GetSkinData(int32_t AIndice) = 0;
    // AClasse's window with AOwner, given the skin data AIndiceSkin.
    virtual QWidget* CreerFiche(TConstructeurFiche AClasse, QWidget* AOwner, int32_t AIndiceSkin) = 0;
    // A window of the application (no owner), given the principal skin.
    virtual void CreerFicheApplication(TConstructeurFiche AClasse, QWidget*& AReference) = 0;
    // EIntfCastError when AObjet is not skinnable.
    virtual void AppliquerSkin(QObject* AObjet, int32_t AIndiceSkin) = 0;
    virtual void AppliquerCouleursPopupMenu(TCouleursMenu& AMenu, int32_t AIndiceSkin) = 0;
    virtual void AppliquerCouleursMenu(TCouleursMenu& AMenu, int32_t AIndiceSkin) = 0;
    // The skin data's named picture (it keeps it); none when there is none.
    virtual TBitmap* GetImage(const QString& ANom, int32_t AIndiceSkin) = 0;
    virtual TJeuxCouleurs GetJeuCouleursSkin(int32_t AIndiceSkin) = 0;
    virtual TMVbsSkinData* GetSkinDataPrincipale() = 0;
    // The set stored under ACle; EListError for a key never stored.
    virtual TJeuxCouleurs GetJeuCouleurs(int32_t ACle) = 0;
    // Stores AJeu under ACle and gives it to the skin data ACle, which recolours its pictures.
    virtual void SetJeuCouleurs(int32_t ACle, const TJeuxCouleurs& AJeu) = 0;
    // The resource picture ANom in the colours of the skin AIndiceSkin; the caller owns it.
    virtual std::unique_ptr<TBitmap> GetImageRecoloree(const QString& ANom, int32_t AIndiceSkin,
                                                       bool AUniquementJeu) = 0;
    virtual void AjouterImagesBandeauTitre(TMVbsSkinData* ASkinData) = 0;
    virtual int32_t NombreJeuxCouleursPredefinis() = 0;
    // In name order; empty beyond the list.
    virtual QString NomJeuCouleursPredefini(int32_t AIndice) = 0;
    // The first set of that name, case ignored.
    virtual bool ChercherJeuCouleursPredefini(const QString& ANom, TJeuxCouleurs& AJeu) = 0;
    // In name order; the default set beyond the list.
    virtual TJeuxCouleurs GetJeuCouleursPredefini(int32_t AIndice) = 0;
};

// Compares colour sets by name in the user's locale, case counting.
struct TComparerJeuxCouleurs {
    int Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const;
    bool operator()(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const { return Compare(A, B) < 0; }
};

class TGestionSkin : public TImplemente<TObjetInterfacable, IGestionSkin> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Without AEvenements the manager follows no window colour change.
    explicit TGestionSkin(TGestionnaireInvocateursMultiples* AEvenements);
    ~TGestionSkin() override;

    // A manager of class T, built (Initialiser) and subscribed to the window colour changes.
    template <class T>
    static Ref<T> Construire(TGestionnaireInvocateursMultiples* AEvenements) {
        Ref<T> gestion = Creer<T>(AEvenements);
        TGestionSkin* base = gestion.get();
        base->Initialiser();
        base->Abonner();
        return gestion;
    }

    std::unique_ptr<TMVbsSkinData> ChargerSkinCommune() override;
    void RechargerImages() override;
    TMVbsSkinData* GetSkinData(int32_t AIndice) override;
    QWidget* CreerFiche(TConstructeurFiche AClasse, QWidget* AOwner, int32_t AIndiceSkin) override;
    void CreerFicheApplication(TConstructeurFiche AClasse, QWidget*& AReference) override;
    void AppliquerSkin(QObject* AObjet, int32_t AIndiceSkin) override;
    void AppliquerCouleursPopupMenu(TCouleursMenu& AMenu, int32_t AIndiceSkin) override;
    void AppliquerCouleursMenu(TCouleursMenu& AMenu, int32_t AIndiceSkin) override;
    TBitmap* GetImage(const QString& ANom, int32_t AIndiceSkin) override;
    TJeuxCouleurs GetJeuCouleursSkin(int32_t AIndiceSkin) override;
    TMVbsSkinData* GetSkinDataPrincipale() override;
    TJeuxCouleurs GetJeuCouleurs(int32_t ACle) override;
    void SetJeuCouleurs(int32_t ACle, const TJeuxCouleurs& AJeu) override;
    std::unique_ptr<TBitmap> GetImageRecoloree(const QString& ANom, int32_t AIndiceSkin, bool AUniquementJeu) override;
    void AjouterImagesBandeauTitre(TMVbsSkinData* ASkinData) override;
    int32_t NombreJeuxCouleursPredefinis() override;
    QString NomJeuCouleursPredefini(int32_t AIndice) override;
    bool ChercherJeuCouleursPredefini(const QString& ANom, TJeuxCouleurs& AJeu) override;
    TJeuxCouleurs GetJeuCouleursPredefini(int32_t AIndice) override;

    // Takes ASkinData at AIndice (the list grows with empty slots as needed; a skin data that
    // stood there is freed), with the title-bar pictures and the reference colour set. A negative
    // index raises EListError.
    void SetSkinData(int32_t AIndice, std::unique_ptr<TMVbsSkinData> ASkinData);
    int32_t NombreSkinDatas() const { return static_cast<int32_t>(FSkinDatas.size()); }
    // A new colour set for the windows: given to the principal skin, not stored.
    void SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs);

protected:
    // Builds the skin datas.
    virtual void Initialiser() = 0;
    // ChargerSkinCommune with the named pictures, each added with AjouterImage (a star before the
    // name: recoloured at once), installed at AIndice.
    void InstallerSkin(int32_t AIndice, const QStringList& AImages);

private:
    void Abonner();
    TMVbsSkinData* SkinDataExistante(int32_t AIndice);

    std::vector<std::unique_ptr<TMVbsSkinData>> FSkinDatas;
    QList<TJeuxCouleurs> FJeuxPredefinis;
    QHash<int32_t, TJeuxCouleurs> FJeuxParCle;
    TGestionnaireInvocateursMultiples* FEvenements;
    bool FAbonne = false;
};

// The administration tool's: skins 0 ("Caramel") and 1 ("Souris").
class TGestionSkinOutils : public TGestionSkin {
public:
    using TGestionSkin::TGestionSkin;

protected:
    void Initialiser() override;
};

// The main program's: skins 0, 1 and 4 with their named pictures.
class TGestionSkinZV : public TGestionSkin {
public:
    using TGestionSkin::TGestionSkin;

protected:
    void Initialiser() override;
};

// The graphic client's: those of the main program and skins 2 and 3.
class TGestionSkinClientGraphique : public TGestionSkinZV {
public:
    using TGestionSkinZV::TGestionSkinZV;

protected:
    void Initialiser() override;
};

// The registered manager; raises "Extension non recensée {GUID}" when none is.
Ref<IGestionSkin> GetGestionSkin();
bool TryGetGestionSkin(Ref<IGestionSkin>& AGestion);

// Start-up of the main program: the graphic client's manager, "Ardoise" for the display area and
// "Souris" for the others, registered under IGestionSkin.
Ref<IGestionSkin> InstallerGestionSkinProgramme(TGestionnaireInvocateursMultiples* AEvenements);
// Start-up of the administration tool.
Ref<IGestionSkin> InstallerGestionSkinOutils();

} // namespace zv
