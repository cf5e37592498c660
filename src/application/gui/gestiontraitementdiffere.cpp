#include "application/gui/gestiontraitementdiffere.h"

#include "foundation/errors/exception.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace zv {

TTraitementDiffereMenu::TTraitementDiffereMenu(QAction* AItem) : TImplemente(true), FItem(AItem) {}

bool TTraitementDiffereMenu::Executer() {
    try {
        if (FItem)
            FItem->trigger();
        return true;
    } catch (...) {
        return false;
    }
}

void TGestionTraitementDiffere::RecenserMenu(QMenu* AMenu) {
    if (!AMenu)
        return;
    try {
        const QList<QAction*> actions = AMenu->actions();
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            RecenserItemMenu(action);
            if (QMenu* sousMenu = action->menu())
                RecenserMenu(sousMenu);
        }
    } catch (const Exception&) {
    }
}

void TGestionTraitementDiffere::RecenserItemMenu(QAction* AItem) {
    const QString nom = AItem->objectName();
    if (nom.isEmpty())
        return;
    if (FMenus.value(nom))
        EListError(QStringLiteral("Doublons non autorisés")).Raise();
    FMenus.insert(nom, AItem);
}

bool TGestionTraitementDiffere::DeclencherMenu(const QString& ANomMenu, QObject*, bool AImmediat) {
    QAction* const item = FMenus.value(ANomMenu);
    if (!item || !item->isEnabled())
        return false;
    if (!AImmediat)
        return Ajouter(Creer<TTraitementDiffereMenu>(item).get());
    try {
        item->trigger();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace zv
