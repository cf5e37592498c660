#pragma once
// The skinned combo box and list box. Assigning ItemIndex fires OnClick, never OnChange; a choice
// of the user that changes the text fires OnChange then OnClick. The drop-down list widens to the
// longest item (up to three times the combo's width). Return and Escape are left to the window
// (its default and cancel buttons) while the list is closed.

#include "ui/controls/skinedits.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

namespace zv {

class TMVbsSkinComboBox : public TMVbsSkinStock<QComboBox> {
public:
    explicit TMVbsSkinComboBox(QWidget* AParent = nullptr);

    int32_t Count() const { return count(); }
    QStringList Items() const;
    void Add(const QString& AText) { addItem(AText); }
    int32_t GetItemIndex() const { return currentIndex(); }
    // The text becomes the item's (empty for -1); OnClick fires, OnChange does not.
    void SetItemIndex(int32_t AIndex);
    QString Text() const { return currentText(); }

    bool GetAutoListSize() const noexcept { return FAutoListSize; }
    void SetAutoListSize(bool AValeur) noexcept { FAutoListSize = AValeur; }
    // 0: as wide as the combo.
    int32_t GetListBoxWidth() const noexcept { return FListBoxWidth; }
    void SetListBoxWidth(int32_t AValeur) noexcept { FListBoxWidth = AValeur; }
    int32_t GetDropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int32_t AValeur) { setMaxVisibleItems(AValeur); }

    // ItemIndex -1 (OnClick fires), then no items.
    void Vider();
    void ViderSansEvenement();
    void AjouterSansEvenement(const QString& AText);
    // The first item equal to AText, case ignored; -1 when none.
    int32_t IndiceDe(const QString& AText) const;
    // Selects the item AText (as ItemIndex); -1 and the selection unchanged when it is not listed.
    int32_t SelectionnerTexte(const QString& AText);
    // The widest item in the list's font, plus 20.
    virtual int32_t LargeurListeNecessaire() const;
    // The ListBoxWidth a drop-down takes: 0 when the combo is wide enough, else the necessary
    // width (plus the scroll bar when it shows), at most three times the combo's width.
    static int32_t LargeurListe(int32_t ALargeurCombo, int32_t ANecessaire, int32_t ALargeurBarre);

    void showPopup() override;

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

private:
    // The text the last choice or assignment left, to tell a choice that changes it.
    QString FTexte;
    bool FAutoListSize = true;
    int32_t FListBoxWidth = 0;
};

// The skinned list box: CouleurLight behind its items once a skin data reaches it.
class TMVbsSkinListBox : public TMVbsSkinStock<QListWidget> {
public:
    explicit TMVbsSkinListBox(QWidget* AParent = nullptr);

    // Fired after the list box took a skin data; the skin data is the argument.
    TEventInitSkinData OnPostInitSkinData;

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override;
};

} // namespace zv
