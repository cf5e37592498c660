#include "ui/controls/skincombo.h"

#include "ui/controls/skinjauges.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// Detaches both events and puts them back whatever happens.
struct TSansEvenements {
    TMVbsSkinComboBox& FCombo;
    TNotifyEvent FChange, FClic;
    explicit TSansEvenements(TMVbsSkinComboBox& ACombo)
        : FCombo(ACombo), FChange(std::exchange(ACombo.OnChange, {})), FClic(std::exchange(ACombo.OnClick, {})) {}
    ~TSansEvenements() {
        FCombo.OnChange = FChange;
        FCombo.OnClick = FClic;
    }
};

} // namespace

TMVbsSkinComboBox::TMVbsSkinComboBox(QWidget* AParent) : TMVbsSkinStock(AParent) {
    setMaxVisibleItems(8);
    // The drop-down list: white behind its items, with the skinned scroll bar.
    QPalette blanc = view()->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    view()->setPalette(blanc);
    view()->setVerticalScrollBar(new TMVbsSkinScrollBar);
    // The user's choice: OnChange when the text changed, then OnClick.
    QObject::connect(this, &QComboBox::activated, this, [this] {
        if (FTexte != currentText()) {
            FTexte = currentText();
            Notifier(OnChange, this);
        }
        Notifier(OnClick, this);
    });
}

QStringList TMVbsSkinComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TMVbsSkinComboBox::SetItemIndex(int32_t AIndex) {
    setCurrentIndex(AIndex >= 0 && AIndex < count() ? AIndex : -1);
    FTexte = currentText();
    Notifier(OnClick, this);
}

void TMVbsSkinComboBox::Vider() {
    SetItemIndex(-1);
    clear();
    FTexte.clear();
}

void TMVbsSkinComboBox::ViderSansEvenement() {
    TSansEvenements sans(*this);
    Vider();
}

void TMVbsSkinComboBox::AjouterSansEvenement(const QString& AText) {
    TSansEvenements sans(*this);
    addItem(AText);
}

int32_t TMVbsSkinComboBox::IndiceDe(const QString& AText) const {
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(AText, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int32_t TMVbsSkinComboBox::SelectionnerTexte(const QString& AText) {
    const int32_t i = IndiceDe(AText);
    if (i >= 0)
        SetItemIndex(i);
    return i;
}

int32_t TMVbsSkinComboBox::LargeurListeNecessaire() const {
    const QFontMetrics mesure(view()->font());
    int32_t largeur = 0;
    for (int i = 0; i < count(); ++i)
        largeur = std::max(largeur, static_cast<int32_t>(mesure.horizontalAdvance(itemText(i))));
    return largeur + 20;
}

int32_t TMVbsSkinComboBox::LargeurListe(int32_t ALargeurCombo, int32_t ANecessaire, int32_t ALargeurBarre) {
    if (ALargeurCombo >= ANecessaire)
        return 0;
    return std::min(ANecessaire + ALargeurBarre, 3 * ALargeurCombo);
}

void TMVbsSkinComboBox::showPopup() {
    if (FAutoListSize) {
        const int32_t barre = count() > maxVisibleItems() ? view()->verticalScrollBar()->sizeHint().width() : 0;
        FListBoxWidth = LargeurListe(width(), LargeurListeNecessaire(), barre);
    }
    QComboBox::showPopup();
    // The list's window, as wide as asked.
    QWidget* liste = view()->window();
    if (liste != window())
        liste->resize(FListBoxWidth > 0 ? FListBoxWidth : width(), liste->height());
}

TMVbsSkinListBox::TMVbsSkinListBox(QWidget* AParent) : TMVbsSkinStock(AParent) {
    setVerticalScrollBar(new TMVbsSkinScrollBar);
}

void TMVbsSkinListBox::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    AppliquerPaletteSkin(this, ASkinData);
    QPalette p = palette();
    p.setColor(QPalette::Base, VersQColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight));
    setPalette(p);
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

} // namespace zv
