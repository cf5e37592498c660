#pragma once
// Menus built from action lists: one item per action under a parent item, grouped into nested
// sub-menus named after the actions' category ("List/Level<image>/Level..."; the first level only
// names the list). A category sub-menu is shown once one of its items is visible.

#include "ui/controls/menus.h"

#include <memory>
#include <vector>

namespace zv {

class TAction {
public:
    virtual ~TAction() = default;
    QString Caption;
    QString Category;
    int32_t ImageIndex = -1;
    bool Visible = true;
    bool Enabled = true;
    TNotifyEvent OnExecute;
    // The screen's update of the action's state.
    std::function<void(TAction&)> OnUpdate;
    // Runs OnUpdate; True when there is one.
    virtual bool Update();
};

class TActionList {
public:
    const TImageList* Images = nullptr;
    int32_t Count() const { return static_cast<int32_t>(FActions.size()); }
    TAction* Actions(int32_t AIndex) const { return FActions[static_cast<size_t>(AIndex)].get(); }
    TAction* Ajouter(std::unique_ptr<TAction> AAction) {
        FActions.push_back(std::move(AAction));
        return FActions.back().get();
    }

private:
    std::vector<std::unique_ptr<TAction>> FActions;
};

// The action of a category sub-menu: visible once one of its items is.
class THackedAction : public TAction {
public:
    explicit THackedAction(TMVMenuItem* AItem) : FItem(AItem) {}
    bool Update() override;
    bool MettreAJourVisibilite();

private:
    TMVMenuItem* FItem;
};

class TUtilAffichageListeActions {
public:
    struct TypeInfoCategorie {
        QString FTitre;
        int32_t FIndiceImage = -1;
    };
    TUtilAffichageListeActions() = delete;

    static void AjouterListeImage(const TImageList* AListeImages, TMVMenuItem& AMenuPere);
    // Adds the actions' items under AMenuPere; answers the separator added, the items placed
    // directly under it and every change of category sub-menu from one action to the next.
    static int32_t ConstruireMenu(TActionList& AListeActions, TMVMenuItem& AMenuPere, bool AAvecSeparateur);
    static TypeInfoCategorie InfoCategorie(const QString& ANiveau);

private:
    static TMVMenuItem* CreerSousMenusCategorie(TActionList& AListeActions, const QString& ACategorie, int32_t APosition,
                                                TMVMenuItem& AMenuPere);
};

} // namespace zv
