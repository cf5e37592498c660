#include "ui/lists/mvskinliste.h"

namespace zv {

TMVSkinListe::TMVSkinListe(QWidget* AParent) : QListWidget(AParent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FEnMiseAJour)
            Notifier(SurSelection, this);
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this] { Notifier(SurDoubleClic, this); });
}

void TMVSkinListe::ChangerNombreLignes(int ANombre) {
    FEnMiseAJour = true;
    while (count() > ANombre)
        delete takeItem(count() - 1);
    while (count() < ANombre)
        addItem(QString());
    for (int r = 1; r <= count(); ++r)
        item(r - 1)->setText(SurAccederTexte ? SurAccederTexte(this, 0, r) : QString());
    FEnMiseAJour = false;
}

QList<int> TMVSkinListe::LignesSelectionnees() const {
    QList<int> lignes;
    for (int r = 0; r < count(); ++r)
        if (item(r)->isSelected())
            lignes << r + 1;
    return lignes;
}

void TMVSkinListe::SelectionnerLigne(int ALigne, bool ASelectionne) {
    if (ALigne >= 1 && ALigne <= count()) {
        FEnMiseAJour = true;
        item(ALigne - 1)->setSelected(ASelectionne);
        FEnMiseAJour = false;
    }
}

void TMVSkinListe::ViderSelection() {
    FEnMiseAJour = true;
    clearSelection();
    FEnMiseAJour = false;
}

void TMVSkinListe::ToutSelectionner() {
    FEnMiseAJour = true;
    selectAll();
    FEnMiseAJour = false;
}

} // namespace zv
