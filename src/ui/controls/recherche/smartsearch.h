#pragma once
// The smart search field: an edit with a drop-down of the entries that contain every typed word
// (as substrings, upper-cased a..z only, no accent folding), the matches highlighted and a status
// line counting them. The search runs from a posted call after each change, never during the
// keystroke. The modal "Outil de recherche" window holds one such field.
//
// The entries are upper-cased once when they are given, so that a keystroke costs one scan of
// texts; the drop-down's list is a view over the matching positions (no item per entry).

#include "ui/controls/skinedits.h"
#include "ui/skins/notifyevent.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <vector>

class QListView;
class QPainter;
class QStyleOptionViewItem;
class QTimer;

namespace zv {

class TMVbsSkinButton;
class TMVbsSkinSmartSearch;

// An entry: its text and the object the caller attached.
struct TStringItem {
    QString FString;
    QObject* FObject = nullptr;
    friend bool operator==(const TStringItem&, const TStringItem&) = default;
};
using TListeElements = QList<TStringItem>;

// Texts of the search.
extern const char* const RS_SmartSearch_AucunResultat; // "Aucun résultat"
extern const char* const RS_SmartSearch_UnResultat;    // "1 résultat"
extern const char* const RS_SmartSearch_NbResultats;   // "%d résultats"

// a..z to A..Z, every other character unchanged.
QString MajusculesAscii(const QString& ATexte);
// The words of a search text: runs of spaces and control characters separate them; a part in
// double quotes is one word (a doubled quote inside is one quote).
QStringList MotsRecherche(const QString& ATexte);
// The status line for n results.
QString TexteBarreEtat(int ANombre);

// The entries prepared for searching: their upper-cased texts, in the caller's order.
class TIndexRecherche {
public:
    void Affecter(const TListeElements& AElements);
    const TListeElements& Elements() const noexcept { return FElements; }
    // The positions of the entries whose upper-cased text contains every word of AMots.
    void Filtrer(const QStringList& AMots, std::vector<int>& AResultat) const;

private:
    TListeElements FElements;
    QStringList FMajuscules;
};

// The drop-down window's list: the matching positions shown.
class TModeleResultats : public QAbstractListModel {
public:
    explicit TModeleResultats(QObject* AParent) : QAbstractListModel(AParent) {}
    int rowCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole) const override;
    // Inside one reset.
    void Remplacer(const TIndexRecherche* AIndex, std::vector<int>&& APositions);
    const TStringItem& Element(int ARang) const;
    // The position of the text among the listed items; −1 when absent.
    int PositionTexte(const QString& ATexte) const;

private:
    const TIndexRecherche* FIndex = nullptr;
    std::vector<int> FPositions;
};

// Where the drop-down goes: under the field (one pixel over its bottom edge), above it when it
// would pass the monitor's bottom, shifted left to stay on the monitor.
QRect PositionListeDeroulante(const QPoint& AOrigine, const QSize& ATailleChamp, const QRect& AMoniteur,
                              int AHauteurElement, int ANombreElements, int AHauteurBarreEtat);

// The drop-down window.
class TMVSkinListBoxForm : public QWidget {
public:
    explicit TMVSkinListBoxForm(TMVbsSkinSmartSearch* ARecherche);
    ~TMVSkinListBoxForm() override;

    QListView* Liste() const noexcept { return FListe; }
    TModeleResultats* Modele() const noexcept { return FModele; }
    TMVbsSkinEdit* BarreEtat() const noexcept { return FBarreEtat; }
    TMVbsSkinButton* BoutonOK() const noexcept { return FBoutonOK; }
    void SetElements(const TListeElements& AElements) { FIndex.Affecter(AElements); }
    const TListeElements& Elements() const noexcept { return FIndex.Elements(); }
    const QString& TexteRecherche() const noexcept { return FTexteRecherche; }
    const QString& TexteRecherchePrecedent() const noexcept { return FTexteRecherchePrecedent; }

    // S is the upper-cased search text.
    void Filtrer(const QString& S);
    void MontrerSiResultats();
    void Positionner();
    void Valider();
    bool RedonnerFocus();
    // The list's selection := APosition, then the change is signalled.
    void SelectionnerElement(int APosition);
    int Selection() const;
    // Owner drawing of one item.
    void DessinerElement(QPainter* APainter, const QStyleOptionViewItem& AOption, int ARang);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Tic();

    TMVbsSkinSmartSearch* FRecherche;
    QWidget* FPanneauListe;
    QListView* FListe;
    TModeleResultats* FModele;
    TMVbsSkinEdit* FBarreEtat;
    TMVbsSkinButton* FBoutonOK;
    QWidget* FSecondPanneau;
    TIndexRecherche FIndex;
    QString FTexteRecherche;
    QString FTexteRecherchePrecedent;
    QTimer* FTimer;
};

using TUpdateValueEvent = TMethode<void(TMVbsSkinSmartSearch*, const QString&)>;
using TDropDownChangeEvent = TMethode<void(TMVbsSkinSmartSearch*, const QString&, QObject*, QObject*)>;
using TStatusBarInfoEvent = TMethode<void(TMVbsSkinSmartSearch*, int, QString&)>;
// Draws an item: AGraphic may receive a picture drawn at its left; ADefaultDrawing false stops.
using TDropDownDrawItemEvent = TMethode<void(TMVbsSkinSmartSearch*, QPainter*, int, const QString&, QObject*,
                                             const QRect&, bool ASelectionne, QPixmap& AGraphic, bool& ADefaultDrawing)>;

class TMVbsSkinSmartSearch : public TMVbsSkinEdit {
public:
    explicit TMVbsSkinSmartSearch(QWidget* AParent = nullptr);
    ~TMVbsSkinSmartSearch() override;

    TUpdateValueEvent OnUpdateValueNeeded;
    TNotifyEvent OnItemSelected;
    TDropDownChangeEvent OnDropDownChange;
    TDropDownDrawItemEvent OnDropDownDrawItem;
    TStatusBarInfoEvent OnStatusBarInfo;
    TNotifyEvent OnChange;
    TNotifyEvent OnMouseDown;

    const TStringItem& Selection() const noexcept { return FSelection; }
    int DropDownItemHeight() const noexcept { return FDropDownItemHeight; }
    void SetDropDownItemHeight(int AValeur);
    int DropDownCount() const noexcept { return FDropDownCount; }
    void SetDropDownCount(int AValeur);
    bool ResolvePosition() const noexcept { return FResolvePosition; }
    void SetResolvePosition(bool AValeur) { FResolvePosition = AValeur; }

    TMVSkinListBoxForm* ListeDeroulante() const noexcept { return FFenetre; }
    void SetElements(const TListeElements& AElements) { FFenetre->SetElements(AElements); }

    // The text without search and without OnChange.
    void SetTexteSansRecherche(const QString& ATexte);
    void ValiderSelection();
    // What the posted call runs after a change.
    void LancerRecherche();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;

private:
    friend class TMVSkinListBoxForm;
    void TexteModifie();

    TMVSkinListBoxForm* FFenetre;
    TStringItem FSelection;
    bool FEnAffectation = false;
    int FDropDownItemHeight = 16;
    int FDropDownCount = 8;
    bool FResolvePosition = true;
};

// The settings of the modal search window.
struct TSmartSearchSettings {
    QString FCaption;
    QString FInitText;
    TNotifyEvent FOnItemSelected;
    TDropDownDrawItemEvent FOnDropDownDrawItem;
    int FDropDownItemHeight = 0;
    int FDropDownCount = 0;
    // "Outil de recherche" and the prompt, the rest empty.
    void SetDefault();
};

// Opens the modal "Outil de recherche" window over AListe at ARect; ASelection is the validated
// entry with mrOk (1), else empty. Answers the modal result.
int LancerRechercheIntelligente(TStringItem& ASelection, const TListeElements& AListe, const QRect& ARect,
                                const TSmartSearchSettings& ASettings);

} // namespace zv
