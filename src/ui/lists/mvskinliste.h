#pragma once
// The least of the skinned list the choosers need: one column of rows numbered from 1 under a
// title row, whose texts the owner gives through a callback, several rows selectable, a
// selection and a double-click notification.

#include "ui/skins/notifyevent.h"

#include <QtCore/QList>
#include <QtWidgets/QListWidget>

namespace zv {

// The text of the cell (column, row); rows from 1.
using TChaineCelluleEvent = TMethode<QString(QObject*, int, int)>;

class TMVSkinListe : public QListWidget {
public:
    explicit TMVSkinListe(QWidget* AParent = nullptr);

    int NombreLignes() const { return count(); }
    // The rows become ANombre, their texts asked again; the selection of rows that remain stays.
    void ChangerNombreLignes(int ANombre);
    // Selected rows, ascending.
    QList<int> LignesSelectionnees() const;
    void SelectionnerLigne(int ALigne, bool ASelectionne = true);
    void ViderSelection();
    void ToutSelectionner();

    TChaineCelluleEvent SurAccederTexte;
    TNotifyEvent SurSelection;
    TNotifyEvent SurDoubleClic;

private:
    bool FEnMiseAJour = false;
};

} // namespace zv
