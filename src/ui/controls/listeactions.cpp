#include "ui/controls/listeactions.h"

namespace zv {

namespace {

// The item shows the action's state and runs it.
void LierAction(TMVMenuItem& AItem, TAction& AAction) {
    const auto recopier = [&AItem, &AAction] {
        AItem.SetCaption(AAction.Caption);
        AItem.Visible = AAction.Visible;
        AItem.Enabled = AAction.Enabled;
        AItem.ImageIndex = AAction.ImageIndex;
        AItem.OnClick = AAction.OnExecute;
    };
    recopier();
    AItem.InitiateAction = [&AAction, recopier] {
        AAction.Update();
        recopier();
    };
}

} // namespace

bool TAction::Update() {
    if (!OnUpdate)
        return false;
    OnUpdate(*this);
    return true;
}

bool THackedAction::Update() {
    const bool resultat = TAction::Update();
    if (!Visible)
        return MettreAJourVisibilite();
    return resultat;
}

bool THackedAction::MettreAJourVisibilite() {
    if (!FItem)
        return false;
    Visible = false;
    for (int32_t i = 0; i < FItem->Count(); ++i) {
        TMVMenuItem* sous = FItem->Items(i);
        if (sous->InitiateAction)
            sous->InitiateAction();
        if (sous->Visible) {
            Visible = true;
            return true;
        }
    }
    return false;
}

void TUtilAffichageListeActions::AjouterListeImage(const TImageList* AListeImages, TMVMenuItem& AMenuPere) {
    if (AListeImages && !AMenuPere.SubMenuImages)
        AMenuPere.SubMenuImages = AListeImages;
}

TUtilAffichageListeActions::TypeInfoCategorie TUtilAffichageListeActions::InfoCategorie(const QString& ANiveau) {
    TypeInfoCategorie info;
    const qsizetype debut = ANiveau.indexOf(QLatin1Char('<'));
    if (debut < 0) {
        info.FTitre = ANiveau;
        return info;
    }
    info.FTitre = ANiveau.left(debut);
    const qsizetype fin = ANiveau.indexOf(QLatin1Char('>'), debut);
    if (fin > debut) {
        bool ok = false;
        const int32_t indice = ANiveau.mid(debut + 1, fin - debut - 1).toInt(&ok);
        if (ok)
            info.FIndiceImage = indice;
    }
    return info;
}

TMVMenuItem* TUtilAffichageListeActions::CreerSousMenusCategorie(TActionList& AListeActions, const QString& ACategorie,
                                                                 int32_t APosition, TMVMenuItem& AMenuPere) {
    const QStringList niveaux = ACategorie.split(QLatin1Char('/'));
    if (niveaux.size() < 2)
        return &AMenuPere;
    TMVMenuItem* courant = &AMenuPere;
    for (qsizetype i = 1; i < niveaux.size(); ++i) {
        const TypeInfoCategorie info = InfoCategorie(niveaux[i]);
        TMVMenuItem* trouve = courant->Find(info.FTitre);
        if (!trouve) {
            auto item = std::make_unique<TMVMenuItem>(info.FTitre);
            auto* action = static_cast<THackedAction*>(AListeActions.Ajouter(std::make_unique<THackedAction>(item.get())));
            action->Caption = info.FTitre;
            action->ImageIndex = info.FIndiceImage;
            LierAction(*item, *action);
            action->MettreAJourVisibilite();
            item->Visible = action->Visible;
            const int32_t position = i == 1 ? APosition : 0;
            trouve = position >= courant->Count() - 1 ? courant->Add(std::move(item))
                                                      : courant->Insert(position, std::move(item));
        }
        courant = trouve;
    }
    return courant;
}

int32_t TUtilAffichageListeActions::ConstruireMenu(TActionList& AListeActions, TMVMenuItem& AMenuPere,
                                                   bool AAvecSeparateur) {
    const int32_t n = AMenuPere.Count();
    AjouterListeImage(AListeActions.Images, AMenuPere);
    int32_t position = n - 1;
    int32_t resultat = 0;
    if (AAvecSeparateur && n > 0 && !AMenuPere.Items(n - 1)->EstSeparateur()) {
        AMenuPere.Add(TMVMenuItem::CreerSeparateur());
        position = n;
        ++resultat;
    }
    // The category actions made on the way join the list: only the actions present go in.
    const int32_t nombre = AListeActions.Count();
    TMVMenuItem* precedent = &AMenuPere;
    for (int32_t i = 0; i < nombre; ++i) {
        TAction* action = AListeActions.Actions(i);
        auto item = std::make_unique<TMVMenuItem>();
        LierAction(*item, *action);
        item->InitiateAction();
        TMVMenuItem* parent = item->EstSeparateur()
                                  ? &AMenuPere
                                  : CreerSousMenusCategorie(AListeActions, action->Category, position, AMenuPere);
        parent->Add(std::move(item));
        if (parent == &AMenuPere || parent != precedent) {
            ++position;
            ++resultat;
        }
        precedent = parent;
    }
    return resultat;
}

} // namespace zv
