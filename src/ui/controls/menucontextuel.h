#pragma once
// Context menus built from grouped item lists: the wanted entries (a source item, a group, a rank,
// optional caption and pictures, or sub-entries) are the model; the popup's items are rebuilt from
// them each time it opens, sorted by group, rank and caption, with a separator between groups.

#include "ui/controls/menus.h"

#include <memory>
#include <vector>

namespace zv {

class TListeMenuContextuelItem;

class TMenuContextuelItem {
public:
    TMenuContextuelItem(TMVMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, int32_t AImageInd,
                        int32_t AImageEna, const QString& ACaption);
    ~TMenuContextuelItem();

    TMVMenuItem* FMenuItem; // not owned; none for an expandable entry
    uint32_t FGroupe;
    QString FCaption;
    int32_t FImageInd;
    int32_t FImageEna;
    uint32_t FRang;
    std::unique_ptr<TListeMenuContextuelItem> FListeSousMenusAssocies;

    TListeMenuContextuelItem* ListeSousMenus() const noexcept { return FListeSousMenusAssocies.get(); }
    QString Libelle() const;
    bool EstDeployable() const;
    bool EstActif() const;
    bool AuMoinsUnSousMenuVisible() const;
};

class TListeMenuContextuelItem {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TMenuContextuelItem* Items(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
    TMenuContextuelItem* Ajouter(TMVMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, const QString& ACaption = {},
                                 int32_t AImageInd = -1, int32_t AImageEna = -1);
    TMenuContextuelItem* AjouterDeployable(const QString& ACaptionMenuDeployable, uint32_t AGroupe, uint32_t ARang,
                                           int32_t AImageInd = -1, int32_t AImageEna = -1);
    // By group, rank, then caption ignoring case in the user's locale; stable.
    void Trier();
    void Clear() { FItems.clear(); }
    const TImageList* ImageList = nullptr;

private:
    std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
};

class TMenuContextuel {
public:
    // Rebuilds APopupMenu's items before each display; items 20 pixels high, separators 10.
    explicit TMenuContextuel(TMVPopupMenu& APopupMenu);
    virtual ~TMenuContextuel();

    TListeMenuContextuelItem& Liste() noexcept { return FListe; }
    // Rank 0 places the entry after those present.
    TMenuContextuelItem* AjouterItem(TMVMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang);
    // A new item owned by the context menu, to be given its caption and handler.
    TMVMenuItem* AjouterNouvelItem(uint32_t AGroupe, uint32_t ARang);
    // Copies the entries of the groups given, with their ranks.
    void AjouterGroupes(const std::vector<uint32_t>& AGroupes, const TListeMenuContextuelItem& ASource);
    void Vider();
    void Construire();

    TNotifyEvent SurAvantConstruction;
    TNotifyEvent SurApresConstruction;

protected:
    virtual void CopierMenuItem(const TMVMenuItem& ASource, TMVMenuItem& ADest);
    // Visible, and every parent visible and enabled.
    virtual bool EstVisible(const TMVMenuItem& AMenuItem) const;
    // A new item of the popup (separators included).
    virtual std::unique_ptr<TMVMenuItem> CreerMenuItem();

private:
    std::unique_ptr<TMVMenuItem> Separateur();
    void ConstruireItem(TMenuContextuelItem& AEntree);
    void AppliquerImage(const TMenuContextuelItem& AEntree, TMVMenuItem& AItem) const;

    TMVPopupMenu& FPopupMenu;
    TListeMenuContextuelItem FListe;
    // Items made by AjouterNouvelItem.
    std::vector<std::unique_ptr<TMVMenuItem>> FItemsCrees;
};

} // namespace zv
