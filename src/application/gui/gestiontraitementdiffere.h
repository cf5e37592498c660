#pragma once
// The deferred-processing manager with the main menus' actions: each action is recorded under its
// object name, so that a command can be triggered by name, at once or on an idle pass. Qt's
// triggered signal gives the action itself as the sender of its handlers.

#include "application/chain/traitementdiffere.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

namespace zv {

// Triggers an action on an idle pass; nothing when the action is gone.
class TTraitementDiffereMenu : public TImplemente<TObjetInterfacable, ITraitementDiffere> {
    ZV_CLASSE(TTraitementDiffereMenu, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TTraitementDiffereMenu(QAction* AItem);

    bool Executer() override;
    bool PeutEtreExecute() override { return true; }

private:
    QPointer<QAction> FItem;
};

class TGestionTraitementDiffere : public TCustomGestionTraitementDiffere {
    ZV_CLASSE(TGestionTraitementDiffere, TCustomGestionTraitementDiffere)
public:
    // Depth first: an action, then its sub-menu, then the next action. An action whose name is
    // already recorded ends the walk of its level; the enclosing level goes on.
    void RecenserMenu(QMenu* AMenu) override;
    // Under its object name (an action without one is left out); a name already recorded raises
    // EListError.
    void RecenserItemMenu(QAction* AItem) override;
    bool DeclencherMenu(const QString& ANomMenu, QObject* ASender, bool AImmediat) override;

private:
    QHash<QString, QPointer<QAction>> FMenus;
};

} // namespace zv
