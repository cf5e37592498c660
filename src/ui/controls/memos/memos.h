#pragma once
// The skinned memos. TMVSkinMemo is a plain-text memo with a one-pixel frame that drives an outside
// skinned scroll bar; TMVSkinMemoScrollBars is a panel holding an inner memo (TMemoArrondi) and two
// skinned scroll bars it lays out, with limits on the number of lines and on the characters per
// line (messages through the simple-message service) and a way to forbid pasting. Both offer the
// program's own context menu; OnPopup lets the owner add items to it.

#include "ui/controls/arrondi.h"
#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtCore/QStringList>
#include <QtWidgets/QPlainTextEdit>

#include <memory>

namespace zv {

class TMVbsSkinScrollBar;
class TMVSkinPopupMenu;

// Texts of the memos.
extern const char* const RS_Memo_LignesMaximum;            // "ligne(s) maximum."
extern const char* const RS_Memo_CaracteresMaximumParLigne; // "caractères maximum par ligne."
extern const char* const RS_Memo_CollageImpossible;

// The context menu of a memo: undo, cut, copy, paste, delete, select all, each enabled as it can
// act. Built at the request; AOnPopup is called with the menu before it shows.
std::unique_ptr<TMVSkinPopupMenu> CreerMenuMemo(QPlainTextEdit* AMemo);

class TMVSkinMemo : public TControleSkinne<QPlainTextEdit> {
public:
    explicit TMVSkinMemo(QWidget* AParent = nullptr);
    ~TMVSkinMemo() override;

    TMVbsSkinScrollBar* VScrollBar() const noexcept { return FVScrollBar; }
    void SetVScrollBar(TMVbsSkinScrollBar* ABarre);
    void MettreAJourBarre();
    TMVSkinPopupMenu* MenuContextuel() const noexcept { return FMenu.get(); }
    // Builds the menu as a right click would (without showing it).
    void ConstruireMenuContextuel();
    TNotifyEvent OnPopup;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;

private:
    TMVbsSkinScrollBar* FVScrollBar = nullptr;
    std::unique_ptr<TMVSkinPopupMenu> FMenu;
    TColor FCouleurCadre;
};

class TMVSkinMemoScrollBars;

class TMemoArrondi : public QPlainTextEdit {
public:
    explicit TMemoArrondi(TMVSkinMemoScrollBars* APanneau);
    ~TMemoArrondi() override;

    int NombreMaxLignes = 0;
    int NombreMaxCaracteresParLigne = 0;
    bool InterdireEvenementColler = false;
    bool BarresToujoursVisibles = false;
    Qt::Orientations ScrollBars;
    TMVbsSkinScrollBar* BarreVerticale = nullptr;
    TMVbsSkinScrollBar* BarreHorizontale = nullptr;

    void MettreAJourBarres();
    void ConstruireMenuContextuel();
    TMVSkinPopupMenu* MenuContextuel() const noexcept { return FMenu.get(); }
    // The paste of the text given (the clipboard's for a user paste), with the limits.
    void Coller(const QString& ATexte);
    int LigneCurseur() const;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void insertFromMimeData(const QMimeData* ASource) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    bool canInsertFromMimeData(const QMimeData* ASource) const override;

private:
    void ApresChangement();
    void Message(const QString& ATexte);

    TMVSkinMemoScrollBars* FPanneau;
    bool FMiseAJourEnCours = false;
    std::unique_ptr<TMVSkinPopupMenu> FMenu;
};

class TMVSkinMemoScrollBars : public TControleSkinne<TMVCustomPanelArrondi> {
public:
    explicit TMVSkinMemoScrollBars(QWidget* AParent = nullptr);
    ~TMVSkinMemoScrollBars() override;

    TMemoArrondi* Memo() const noexcept { return FMemo; }
    TMVbsSkinScrollBar* BarreHorizontale() const noexcept { return FBarreH; }
    TMVbsSkinScrollBar* BarreVerticale() const noexcept { return FBarreV; }

    int NombreMaxLignes() const { return FMemo->NombreMaxLignes; }
    void SetNombreMaxLignes(int A) { FMemo->NombreMaxLignes = A; }
    int NombreMaxCaracteresParLigne() const { return FMemo->NombreMaxCaracteresParLigne; }
    void SetNombreMaxCaracteresParLigne(int A) { FMemo->NombreMaxCaracteresParLigne = A; }
    bool InterdireEvenementColler() const { return FMemo->InterdireEvenementColler; }
    void SetInterdireEvenementColler(bool A) { FMemo->InterdireEvenementColler = A; }
    QStringList Lines() const;
    void SetLines(const QStringList& ALignes);
    void SetWordWrap(bool A);
    void SetReadOnly(bool A) { FMemo->setReadOnly(A); }
    void SetScrollBars(Qt::Orientations AStyle);
    void SetScrollBarsTjsVisible(bool A);
    void AppliquerBarresToujoursVisibles();

    QString GetTexte() const { return FMemo->toPlainText(); }
    void SetTexte(const QString& ATexte);
    void RemplacerSelection(const QString& ATexte);
    void Effacer() { FMemo->clear(); }

    // Lays out the bars and the memo.
    void Disposer();

    TNotifyEvent OnChange;
    TNotifyEvent OnPopup;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TMemoArrondi* FMemo;
    TMVbsSkinScrollBar* FBarreH;
    TMVbsSkinScrollBar* FBarreV;
};

// Fill a memo without its OnChange (put back even on an exception).
void RemplacerLignesMemo(TMVSkinMemoScrollBars* AMemo, const QStringList& ALignes);
void RemplacerTexteMemo(TMVSkinMemoScrollBars* AMemo, const QString& ATexte);

} // namespace zv
