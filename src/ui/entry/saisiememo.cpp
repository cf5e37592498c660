#include "ui/entry/saisiememo.h"

#include "application/spelling/correcteurorthographique.h"
#include "ui/entry/saisies.h"
#include "ui/lists/qrxstringlist.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtWidgets/QApplication>

#include <cmath>

namespace zv {

TSurligneurOrthographe::TSurligneurOrthographe(QTextDocument* ADocument, const TVerificateurOrthographe* AVerificateur)
    : QSyntaxHighlighter(ADocument), FVerificateur(AVerificateur) {}

void TSurligneurOrthographe::highlightBlock(const QString& ATexte) {
    if (!FVerificateur)
        return;
    static const QRegularExpression mot(QStringLiteral("[\\p{L}][\\p{L}'’-]*"));
    QTextCharFormat faute;
    faute.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    faute.setUnderlineColor(Qt::red);
    for (auto it = mot.globalMatch(ATexte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!FVerificateur->Verifier(m.captured()))
            setFormat(int(m.capturedStart()), int(m.capturedLength()), faute);
    }
}

TChampsSaisieTexteRichEdit::TChampsSaisieTexteRichEdit(QWidget* AOwner) : QTextEdit(AOwner) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAcceptRichText(false);
    hide();
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
}

HRESULT TChampsSaisieTexteRichEdit::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == IControleDynamiqueSaisie::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<IControleDynamiqueSaisie*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

void TChampsSaisieTexteRichEdit::SetVerificateur(const TVerificateurOrthographe* AVerificateur) {
    delete FSurligneur;
    FSurligneur = AVerificateur ? new TSurligneurOrthographe(document(), AVerificateur) : nullptr;
}

void TChampsSaisieTexteRichEdit::Placer(const QRect& ARect) {
    setGeometry(ARect.adjusted(0, 0, -1, -1));
    document()->setDocumentMargin(2);
    if (isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
}

bool TChampsSaisieTexteRichEdit::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        const int k = touche->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter ||
            k == Qt::Key_Escape) {
            if (AEvent->type() == QEvent::KeyPress)
                keyPressEvent(touche);
            AEvent->accept();
            return true;
        }
    }
    return QTextEdit::event(AEvent);
}

void TChampsSaisieTexteRichEdit::keyPressEvent(QKeyEvent* AEvent) {
    try {
        int touche = AEvent->key();
        Qt::KeyboardModifiers shift = AEvent->modifiers();
        ToucheDeValidation = TypeToucheDeValidation::tvAucune;
        if (touche == Qt::Key_Escape) {
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
            return;
        }
        if (touche == Qt::Key_Backtab) {
            touche = Qt::Key_Tab;
            shift |= Qt::ShiftModifier;
        } else if (touche == Qt::Key_Enter) {
            touche = Qt::Key_Return;
        }
        const QTextCursor c = textCursor();
        const bool auDebut = !c.hasSelection() && c.atStart();
        const bool aLaFin = !c.hasSelection() && c.atEnd();
        const TypeFonctionToucheValidation f = FonctionToucheValidation ? FonctionToucheValidation : &ToucheValidationRetour;
        if (f(touche, shift, auDebut, aLaFin, ToucheDeValidation) && !(AnnulerSiVide && EstVide())) {
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClavier);
            return;
        }
        if (touche == Qt::Key_Return) {
            // Shift+Return (or a Return the function left): a new line.
            QKeyEvent sansShift(QEvent::KeyPress, Qt::Key_Return, AEvent->modifiers() & ~Qt::ShiftModifier,
                                QStringLiteral("\r"));
            QTextEdit::keyPressEvent(&sansShift);
            return;
        }
        if (touche == Qt::Key_Tab)
            return;
        if (LongueurMax > 0 && !AEvent->text().isEmpty() && AEvent->text().at(0).unicode() > 31 &&
            !textCursor().hasSelection() && toPlainText().size() >= LongueurMax)
            return;
        QTextEdit::keyPressEvent(AEvent);
    } catch (const std::exception& e) {
        TraiterExceptionSaisie(e);
    }
}

void TChampsSaisieTexteRichEdit::focusOutEvent(QFocusEvent* AEvent) {
    try {
        QTextEdit::focusOutEvent(AEvent);
        if (AEvent->reason() != Qt::PopupFocusReason && AEvent->reason() != Qt::ActiveWindowFocusReason)
            ValiderParSortieDuChamp();
    } catch (const std::exception& e) {
        TraiterExceptionSaisie(e);
    }
}

void DimensionnerChamp(TQrXStringList* AListe, QWidget* AChamp, int ALongueurMax, bool AHauteurFixe, const QRect& ARect) {
    const int w = QFontMetrics(AListe->PoliceDessin()).horizontalAdvance(QLatin1Char('w'));
    int hauteur = ARect.height();
    if (!AHauteurFixe) {
        const int n = ALongueurMax == 0 ? 255 : std::max(ALongueurMax, 255);
        const int lignes = ARect.width() > 0 ? int(std::lround(double(n) * w / ARect.width())) : 0;
        hauteur = (std::abs(QFontInfo(AChamp->font()).pixelSize()) + 2) * (lignes + 1);
    }
    AChamp->resize(ARect.width(), hauteur);
}

void AjusterDansListe(QWidget* AChamp, TQrXStringList* AListe, int ALigne, QRect& ARect) {
    int r = AListe->TopRow();
    const int basLigne0 = AListe->GetRowHeights(0) + (AListe->FixedRows() > 0 ? 1 : 0);
    while (r != ALigne && AListe->height() < ARect.top() + AChamp->height()) {
        if (ARect.top() <= basLigne0)
            break;
        ARect.moveTop(ARect.top() - (AListe->GetRowHeights(r) + 1));
        ++r;
    }
    ARect.setRight(ARect.right() + 1);
    AListe->SetTopRow(r);
    ARect.setHeight(AChamp->height());
}

bool SaisirTexteRicheDansCellule(TQrXStringList* AListe, const QRect& ARect, int ALigne, int ALongueurMax,
                                 bool AAnnulerSiVide, bool AHauteurFixe, TypeFonctionToucheValidation AFonction,
                                 TypeToucheDeValidation& ATouche, QString& ATexte,
                                 const TVerificateurOrthographe* ASpell) {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    if (!AListe->window()->isEnabled() || QApplication::activeModalWidget())
        return false;
    const bool creation = AListe->ModeCreation();
    detail::TCadreSaisie cadre(AListe);
    auto* champ = new TChampsSaisieTexteRichEdit(AListe);
    cadre.Adopter(champ, champ);
    champ->setFont(AListe->PoliceDessin());
    QPalette palette = champ->palette();
    palette.setColor(QPalette::Text, Qt::black);
    champ->setPalette(palette);
    champ->setPlainText(ATexte);
    champ->moveCursor(QTextCursor::Start);
    champ->SetVerificateur(ASpell);
    DimensionnerChamp(AListe, champ, ALongueurMax, AHauteurFixe, ARect);
    champ->AnnulerSiVide = AAnnulerSiVide;
    champ->LongueurMax = ALongueurMax;
    champ->FonctionToucheValidation = AFonction ? AFonction : &ToucheValidationRetour;
    QRect rect = ARect;
    AjusterDansListe(champ, AListe, ALigne, rect);
    cadre.Executer(
        champ,
        [&] {
            champ->show();
            champ->Placer(rect);
            AListe->update();
        },
        {});
    // The maximum length is kept by cutting what goes beyond it.
    QString texte = champ->toPlainText();
    if (ALongueurMax > 0 && texte.size() > ALongueurMax)
        texte.truncate(ALongueurMax);
    const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
    if (etat == TEtatSaisie::esValidationParClickAilleurs || etat == TEtatSaisie::esValidationParSortirSiEnSaisie) {
        if (AAnnulerSiVide && texte.isEmpty())
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
        else if (!creation && texte == ATexte)
            TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
    }
    ATouche = champ->ToucheDeValidation;
    const TEtatSaisie fin = TSingletonGestionSaisies::EtatSaisie();
    if (fin == TEtatSaisie::esAnnulation || fin == TEtatSaisie::esError)
        return false;
    ATexte = texte;
    return true;
}

} // namespace zv
