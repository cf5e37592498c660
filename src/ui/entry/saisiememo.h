#pragma once
// The in-place entry of a long text in a list cell: a multi-line field whose misspelt words are
// marked as the user types (a highlighter over the spell checker), sized for the text it may hold,
// the list scrolled so that it fits. Return validates, Shift+Return starts a new line, Escape
// cancels.

#include "ui/entry/gestionsaisies.h"

#include <QtGui/QSyntaxHighlighter>
#include <QtWidgets/QTextEdit>

namespace zv {

class TQrXStringList;
class TVerificateurOrthographe;

// Marks the words the checker refuses with a red wavy underline.
class TSurligneurOrthographe : public QSyntaxHighlighter {
public:
    TSurligneurOrthographe(QTextDocument* ADocument, const TVerificateurOrthographe* AVerificateur);

protected:
    void highlightBlock(const QString& ATexte) override;

private:
    const TVerificateurOrthographe* FVerificateur;
};

class TChampsSaisieTexteRichEdit : public QTextEdit, public IControleDynamiqueSaisie {
public:
    explicit TChampsSaisieTexteRichEdit(QWidget* AOwner);
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    bool EstAffiche() override { return !isHidden(); }
    QWidget* GetHandle() override { return this; }
    bool EstVide() override { return toPlainText().isEmpty(); }

    bool AnnulerSiVide = false;
    // The most characters the text may hold; 0 none.
    int LongueurMax = 0;
    TypeFonctionToucheValidation FonctionToucheValidation = nullptr;
    TypeToucheDeValidation ToucheDeValidation = TypeToucheDeValidation::tvAucune;
    // The speller marking the words (none: nothing marked).
    void SetVerificateur(const TVerificateurOrthographe* AVerificateur);
    TSurligneurOrthographe* Surligneur() const noexcept { return FSurligneur; }
    // Over the rectangle one pixel narrower and lower; the focus taken.
    void Placer(const QRect& ARect);

protected:
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    TSurligneurOrthographe* FSurligneur = nullptr;
};

// The field's height for ALongueurMax characters (0 or less than 255: 255) of "w" in the list's
// font over the cell's width, plus one line; the cell's height with AHauteurFixe.
void DimensionnerChamp(TQrXStringList* AListe, QWidget* AChamp, int ALongueurMax, bool AHauteurFixe, const QRect& ARect);
// Scrolls the list (never past the edited row at the top) until the field fits; ARect follows.
void AjusterDansListe(QWidget* AChamp, TQrXStringList* AListe, int ALigne, QRect& ARect);
// The entry; true when the text was validated and written back into ATexte.
bool SaisirTexteRicheDansCellule(TQrXStringList* AListe, const QRect& ARect, int ALigne, int ALongueurMax,
                                 bool AAnnulerSiVide, bool AHauteurFixe, TypeFonctionToucheValidation AFonction,
                                 TypeToucheDeValidation& ATouche, QString& ATexte,
                                 const TVerificateurOrthographe* ASpell);

} // namespace zv
