#include "ui/controls/menucontextuel.h"

#include "ui/skins/skindata.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QCollator>

#include <algorithm>

namespace zv {

// TMenuContextuelItem

TMenuContextuelItem::TMenuContextuelItem(TMVMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, int32_t AImageInd,
                                         int32_t AImageEna, const QString& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FCaption(ACaption), FImageInd(AImageInd), FImageEna(AImageEna),
      FRang(ARang) {}

TMenuContextuelItem::~TMenuContextuelItem() = default;

QString TMenuContextuelItem::Libelle() const {
    if (!FCaption.isEmpty() || !FMenuItem)
        return FCaption;
    return FMenuItem->Caption();
}

bool TMenuContextuelItem::EstDeployable() const {
    return !FMenuItem && FListeSousMenusAssocies;
}

bool TMenuContextuelItem::EstActif() const {
    if (EstDeployable()) {
        for (int32_t i = 0; i < FListeSousMenusAssocies->Count(); ++i) {
            const TMenuContextuelItem* s = FListeSousMenusAssocies->Items(i);
            if (s->FMenuItem && s->FMenuItem->Enabled)
                return true;
        }
        return false;
    }
    return FMenuItem && FMenuItem->Enabled;
}

bool TMenuContextuelItem::AuMoinsUnSousMenuVisible() const {
    if (!FListeSousMenusAssocies)
        return false;
    for (int32_t i = 0; i < FListeSousMenusAssocies->Count(); ++i) {
        const TMenuContextuelItem* s = FListeSousMenusAssocies->Items(i);
        if (s->FMenuItem && s->FMenuItem->Visible)
            return true;
    }
    return false;
}

// TListeMenuContextuelItem

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(TMVMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const QString& ACaption, int32_t AImageInd, int32_t AImageEna) {
    FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
    return FItems.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::AjouterDeployable(const QString& ACaptionMenuDeployable,
                                                                 uint32_t AGroupe, uint32_t ARang, int32_t AImageInd,
                                                                 int32_t AImageEna) {
    TMenuContextuelItem* entree = Ajouter(nullptr, AGroupe, ARang, ACaptionMenuDeployable, AImageInd, AImageEna);
    entree->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
    return entree;
}

void TListeMenuContextuelItem::Trier() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(FItems.begin(), FItems.end(), [&](const auto& A, const auto& B) {
        if (A->FGroupe != B->FGroupe)
            return A->FGroupe < B->FGroupe;
        if (A->FRang != B->FRang)
            return A->FRang < B->FRang;
        return collator.compare(A->Libelle(), B->Libelle()) < 0;
    });
}

// TMenuContextuel

TMenuContextuel::TMenuContextuel(TMVPopupMenu& APopupMenu) : FPopupMenu(APopupMenu) {
    FPopupMenu.OnInitBeforePopup = [this](TMVPopupMenu*) { Construire(); };
    FPopupMenu.Apparence().MenuItemHeight = 20;
    FPopupMenu.Apparence().SeparatorHeight = 10;
}

TMenuContextuel::~TMenuContextuel() {
    FPopupMenu.OnInitBeforePopup = nullptr;
}

TMenuContextuelItem* TMenuContextuel::AjouterItem(TMVMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang) {
    const uint32_t rang = ARang == 0 ? static_cast<uint32_t>(FListe.Count()) : ARang;
    return FListe.Ajouter(AMenuItem, AGroupe, rang);
}

TMVMenuItem* TMenuContextuel::AjouterNouvelItem(uint32_t AGroupe, uint32_t ARang) {
    FItemsCrees.push_back(CreerMenuItem());
    TMVMenuItem* item = FItemsCrees.back().get();
    AjouterItem(item, AGroupe, ARang);
    return item;
}

void TMenuContextuel::AjouterGroupes(const std::vector<uint32_t>& AGroupes, const TListeMenuContextuelItem& ASource) {
    for (int32_t i = 0; i < ASource.Count(); ++i) {
        const TMenuContextuelItem* e = ASource.Items(i);
        if (std::find(AGroupes.begin(), AGroupes.end(), e->FGroupe) == AGroupes.end())
            continue;
        TMenuContextuelItem* copie = FListe.Ajouter(e->FMenuItem, e->FGroupe, e->FRang, e->FCaption, e->FImageInd,
                                                    e->FImageEna);
        if (e->EstDeployable()) {
            copie->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
            for (int32_t j = 0; j < e->ListeSousMenus()->Count(); ++j) {
                const TMenuContextuelItem* s = e->ListeSousMenus()->Items(j);
                copie->ListeSousMenus()->Ajouter(s->FMenuItem, s->FGroupe, s->FRang, s->FCaption, s->FImageInd,
                                                 s->FImageEna);
            }
        }
    }
    if (!FListe.ImageList)
        FListe.ImageList = ASource.ImageList;
}

std::unique_ptr<TMVMenuItem> TMenuContextuel::CreerMenuItem() {
    return std::make_unique<TMVMenuItem>();
}

std::unique_ptr<TMVMenuItem> TMenuContextuel::Separateur() {
    std::unique_ptr<TMVMenuItem> separateur = CreerMenuItem();
    separateur->SetCaption(QStringLiteral("-"));
    return separateur;
}

void TMenuContextuel::Vider() {
    FPopupMenu.Items().Clear();
    FListe.Clear();
}

bool TMenuContextuel::EstVisible(const TMVMenuItem& AMenuItem) const {
    if (!AMenuItem.Visible)
        return false;
    for (const TMVMenuItem* p = AMenuItem.Parent(); p; p = p->Parent())
        if (!p->Visible || !p->Enabled)
            return false;
    return true;
}

void TMenuContextuel::CopierMenuItem(const TMVMenuItem& ASource, TMVMenuItem& ADest) {
    ADest.SetCaption(ASource.Caption());
    ADest.OnClick = ASource.OnClick;
    ADest.Visible = EstVisible(ASource);
    ADest.Enabled = ASource.Enabled;
    if (ASource.SubMenuImages) {
        ADest.SubMenuImagesPossedees = std::make_unique<TImageList>(*ASource.SubMenuImages);
        ADest.SubMenuImages = ADest.SubMenuImagesPossedees.get();
    }
    ADest.ImageIndex = ASource.ImageIndex;
    ADest.Tag = ASource.Tag;
    for (int32_t i = 0; i < ASource.Count(); ++i)
        CopierMenuItem(*ASource.Items(i), *ADest.Add(CreerMenuItem()));
}

void TMenuContextuel::AppliquerImage(const TMenuContextuelItem& AEntree, TMVMenuItem& AItem) const {
    if (AEntree.FImageInd != -1)
        AItem.ImageIndex = AEntree.FImageInd;
    else if (!AEntree.EstDeployable() && AEntree.FMenuItem)
        AItem.ImageIndex = AEntree.FMenuItem->ImageIndex;
    if (AItem.ImageIndex >= 0 && !AEntree.EstActif())
        AItem.ImageIndex = AEntree.FImageEna;
}

void TMenuContextuel::ConstruireItem(TMenuContextuelItem& AEntree) {
    TMVMenuItem* item = FPopupMenu.Items().Add(CreerMenuItem());
    if (AEntree.EstDeployable()) {
        TListeMenuContextuelItem& sous = *AEntree.ListeSousMenus();
        sous.Trier();
        for (int32_t i = 0; i < sous.Count(); ++i) {
            TMenuContextuelItem* s = sous.Items(i);
            if (i > 0 && s->FGroupe != sous.Items(i - 1)->FGroupe)
                item->Add(Separateur());
            TMVMenuItem* sousItem = item->Add(CreerMenuItem());
            if (s->FMenuItem)
                CopierMenuItem(*s->FMenuItem, *sousItem);
            AppliquerImage(*s, *sousItem);
        }
        item->Visible = AEntree.AuMoinsUnSousMenuVisible();
    } else if (AEntree.FMenuItem) {
        CopierMenuItem(*AEntree.FMenuItem, *item);
    }
    item->SetCaption(AEntree.Libelle());
    AppliquerImage(AEntree, *item);
}

void TMenuContextuel::Construire() {
    FPopupMenu.Items().Clear();
    FListe.Trier();
    Notifier(SurAvantConstruction, nullptr);
    if (!FPopupMenu.Images)
        FPopupMenu.Images = FListe.ImageList;
    for (int32_t i = 0; i < FListe.Count(); ++i) {
        TMenuContextuelItem* e = FListe.Items(i);
        if (i > 0 && e->FGroupe != FListe.Items(i - 1)->FGroupe)
            FPopupMenu.Items().Add(Separateur());
        ConstruireItem(*e);
    }
    Notifier(SurApresConstruction, nullptr);
    TMVbsSkinData* skin = nullptr;
    if (FPopupMenu.PopupComponent && TOutilSkinnable::ChercherSkinData(FPopupMenu.PopupComponent, skin) && skin) {
        const TJeuxCouleurs& jeu = skin->GetSkinJeuxCouleurs();
        TApparenceMenu& a = FPopupMenu.Apparence();
        a.Degrade = false;
        a.Color = jeu.CouleurClaire;
        a.BarWidth = 10;
        a.BarColor = jeu.CouleurClaire;
        a.SelectedColor = jeu.CouleurFoncee;
        a.SelectedBorderColor = jeu.CouleurClaire;
        a.SeparatorColor = jeu.CouleurFoncee;
    }
}

} // namespace zv
