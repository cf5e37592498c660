#include "ui/controls/memos/memos.h"

#include "foundation/process/messagesimple.h"
#include "ui/controls/menus.h"
#include "ui/controls/skinjauges.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtWidgets/QScrollBar>

namespace zv {

const char* const RS_Memo_LignesMaximum = "ligne(s) maximum.";
const char* const RS_Memo_CaracteresMaximumParLigne = "caractères maximum par ligne.";
const char* const RS_Memo_CollageImpossible =
    "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.";

namespace {

QString TexteMemo(const char* ATexte) { return QString::fromUtf8(ATexte); }

template <void (*Action)(QPlainTextEdit*)>
TNotifyEvent ActionMemo(QPlainTextEdit* AMemo) {
    return TNotifyEvent{AMemo, [](void* o, QObject*) { Action(static_cast<QPlainTextEdit*>(o)); }};
}

void Annuler(QPlainTextEdit* m) { m->undo(); }
void Couper(QPlainTextEdit* m) { m->cut(); }
void Copier(QPlainTextEdit* m) { m->copy(); }
void Coller(QPlainTextEdit* m) { m->paste(); }
void Supprimer(QPlainTextEdit* m) { m->textCursor().removeSelectedText(); }
void SelectionnerTout(QPlainTextEdit* m) { m->selectAll(); }

void CopierBarre(QScrollBar* ASource, TMVbsSkinScrollBar* ABarre, bool AToujours) {
    if (!ABarre)
        return;
    const QSignalBlocker bloqueur(ABarre);
    if (ASource->maximum() > ASource->minimum()) {
        ABarre->setRange(ASource->minimum(), ASource->maximum());
        ABarre->setPageStep(ASource->pageStep());
        ABarre->setValue(ASource->value());
        if (AToujours)
            ABarre->setEnabled(true);
        else
            ABarre->show();
    } else {
        ABarre->setRange(0, 0);
        ABarre->setValue(0);
        if (AToujours)
            ABarre->setEnabled(false);
        else
            ABarre->hide();
    }
}

} // namespace

std::unique_ptr<TMVSkinPopupMenu> CreerMenuMemo(QPlainTextEdit* AMemo) {
    auto menu = std::make_unique<TMVSkinPopupMenu>();
    menu->PopupComponent = AMemo;
    TMVMenuItem& racine = menu->Items();
    const bool selection = AMemo->textCursor().hasSelection();
    const bool modifiable = !AMemo->isReadOnly();
    auto ajouter = [&](const QString& ACaption, bool AEnabled, TNotifyEvent AAction) {
        auto item = std::make_unique<TMVMenuItem>(ACaption);
        item->Enabled = AEnabled;
        item->OnClick = AAction;
        racine.Add(std::move(item));
    };
    ajouter(QStringLiteral("Annuler"), AMemo->document()->isUndoAvailable(), ActionMemo<Annuler>(AMemo));
    racine.Add(TMVMenuItem::CreerSeparateur());
    ajouter(QStringLiteral("Couper"), selection && modifiable, ActionMemo<Couper>(AMemo));
    ajouter(QStringLiteral("Copier"), selection, ActionMemo<Copier>(AMemo));
    const QClipboard* pp = QGuiApplication::clipboard();
    ajouter(QStringLiteral("Coller"), pp && !pp->text().isEmpty() && modifiable, ActionMemo<Coller>(AMemo));
    ajouter(QStringLiteral("Supprimer"), selection && modifiable, ActionMemo<Supprimer>(AMemo));
    racine.Add(TMVMenuItem::CreerSeparateur());
    const QTextCursor c = AMemo->textCursor();
    const bool tout = c.selectionStart() == 0 && c.selectionEnd() == AMemo->document()->characterCount() - 1;
    ajouter(QStringLiteral("Sélectionner tout"), !tout, ActionMemo<SelectionnerTout>(AMemo));
    return menu;
}

// ---------------------------------------------------------------------------------------------

TMVSkinMemo::TMVSkinMemo(QWidget* AParent)
    : TControleSkinne<QPlainTextEdit>(AParent), FCouleurCadre(JeuCouleursParDefaut().CouleurMoyen1) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { MettreAJourBarre(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarre(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarre(); });
}

TMVSkinMemo::~TMVSkinMemo() = default;

void TMVSkinMemo::SetVScrollBar(TMVbsSkinScrollBar* ABarre) {
    FVScrollBar = ABarre;
    if (!ABarre)
        return;
    ABarre->setRange(0, 0);
    ABarre->setValue(0);
    QObject::connect(ABarre, &QScrollBar::valueChanged, this, [this](int v) {
        verticalScrollBar()->setValue(v);
        viewport()->update();
    });
    MettreAJourBarre();
}

void TMVSkinMemo::MettreAJourBarre() {
    if (!FVScrollBar)
        return;
    if (!isVisible()) {
        FVScrollBar->hide();
        return;
    }
    CopierBarre(verticalScrollBar(), FVScrollBar, false);
}

void TMVSkinMemo::resizeEvent(QResizeEvent* AEvent) {
    QPlainTextEdit::resizeEvent(AEvent);
    MettreAJourBarre();
}

void TMVSkinMemo::paintEvent(QPaintEvent* AEvent) {
    QPlainTextEdit::paintEvent(AEvent);
    QPainter p(viewport());
    p.setPen(VersQColor(FCouleurCadre));
    p.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void TMVSkinMemo::wheelEvent(QWheelEvent* AEvent) {
    const int delta = AEvent->angleDelta().y();
    if (delta != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (delta > 0 ? -1 : 1));
    AEvent->accept();
}

void TMVSkinMemo::ConstruireMenuContextuel() {
    FMenu = CreerMenuMemo(this);
    if (OnPopup)
        OnPopup(nullptr);
}

void TMVSkinMemo::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (contextMenuPolicy() == Qt::CustomContextMenu) {
        QPlainTextEdit::contextMenuEvent(AEvent);
        return;
    }
    ConstruireMenuContextuel();
    FMenu->Popup(AEvent->globalPos());
}

// ---------------------------------------------------------------------------------------------

TMemoArrondi::TMemoArrondi(TMVSkinMemoScrollBars* APanneau) : QPlainTextEdit(APanneau), FPanneau(APanneau) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { ApresChangement(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarres(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarres(); });
    QObject::connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarres(); });
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarres(); });
}

TMemoArrondi::~TMemoArrondi() = default;

int TMemoArrondi::LigneCurseur() const { return textCursor().blockNumber(); }

void TMemoArrondi::Message(const QString& ATexte) {
    AfficherMessageSimple(true, ATexte, QString(), 3, 8, nullptr, false, false, 0);
}

void TMemoArrondi::keyPressEvent(QKeyEvent* AEvent) {
    const bool limites = NombreMaxLignes > 0 || NombreMaxCaracteresParLigne > 0;
    if (!limites) {
        QPlainTextEdit::keyPressEvent(AEvent);
        return;
    }
    QTextCursor c = textCursor();
    const QTextBlock bloc = c.block();
    const int l = bloc.blockNumber();
    const int n = document()->blockCount();
    const int longueur = bloc.length() - 1;
    const int cmax = NombreMaxCaracteresParLigne;
    const int key = AEvent->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (NombreMaxLignes > 0 && n >= NombreMaxLignes) {
            if (l + 1 == NombreMaxLignes) {
                Message(QString::number(NombreMaxLignes) + QLatin1Char(' ') + TexteMemo(RS_Memo_LignesMaximum));
                c.movePosition(QTextCursor::EndOfBlock);
            } else {
                c.movePosition(QTextCursor::NextBlock);
            }
            setTextCursor(c);
            return;
        }
    } else if (key == Qt::Key_Backspace) {
        if (cmax > 0 && !c.hasSelection() && c.positionInBlock() == 0 && l > 0 &&
            bloc.previous().length() - 1 + longueur > cmax)
            return;
    } else if (key == Qt::Key_Delete) {
        if (cmax > 0 && !c.hasSelection() && c.positionInBlock() == longueur && l < n - 1 &&
            (NombreMaxLignes == 0 || l + 1 != NombreMaxLignes) && longueur + bloc.next().length() - 1 > cmax) {
            Message(QString::number(cmax) + QLatin1Char(' ') + TexteMemo(RS_Memo_CaracteresMaximumParLigne));
            return;
        }
    } else if (!AEvent->text().isEmpty() && AEvent->text().at(0).unicode() > 31 &&
               !(AEvent->modifiers() & Qt::ControlModifier)) {
        if (cmax > 0 && longueur >= cmax && !c.hasSelection())
            return;
    }
    QPlainTextEdit::keyPressEvent(AEvent);
}

bool TMemoArrondi::canInsertFromMimeData(const QMimeData* ASource) const {
    return !InterdireEvenementColler && QPlainTextEdit::canInsertFromMimeData(ASource);
}

void TMemoArrondi::insertFromMimeData(const QMimeData* ASource) {
    if (InterdireEvenementColler || !ASource || !ASource->hasText())
        return;
    Coller(ASource->text());
}

void TMemoArrondi::Coller(const QString& ATexte) {
    if (InterdireEvenementColler)
        return;
    QTextCursor c = textCursor();
    if (NombreMaxCaracteresParLigne > 0) {
        const int reste = NombreMaxCaracteresParLigne - (c.block().length() - 1) + int(c.selectedText().size());
        if (ATexte.size() > reste) {
            Message(TexteMemo(RS_Memo_CollageImpossible));
            return;
        }
    }
    c.insertText(ATexte);
    setTextCursor(c);
}

void TMemoArrondi::ApresChangement() {
    if (NombreMaxLignes > 0 && document()->blockCount() > NombreMaxLignes) {
        // The lines too many go (the first one too many and those after it).
        const QSignalBlocker bloqueur(this);
        QTextCursor c(document());
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, NombreMaxLignes - 1);
        c.movePosition(QTextCursor::EndOfBlock);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const int position = textCursor().position();
        c.removeSelectedText();
        QTextCursor curseur = textCursor();
        curseur.setPosition(std::min(position, document()->characterCount() - 1));
        setTextCursor(curseur);
    }
    Notifier(FPanneau->OnChange, FPanneau);
    MettreAJourBarres();
    viewport()->update();
}

void TMemoArrondi::MettreAJourBarres() {
    if (FMiseAJourEnCours)
        return;
    FMiseAJourEnCours = true;
    if (BarreVerticale) {
        if (!(ScrollBars & Qt::Vertical) || !isVisibleTo(FPanneau))
            BarreVerticale->hide();
        else
            CopierBarre(verticalScrollBar(), BarreVerticale, BarresToujoursVisibles);
    }
    if (BarreHorizontale) {
        if (!(ScrollBars & Qt::Horizontal))
            BarreHorizontale->hide();
        else
            CopierBarre(horizontalScrollBar(), BarreHorizontale, BarresToujoursVisibles);
    }
    FPanneau->Disposer();
    FMiseAJourEnCours = false;
}

void TMemoArrondi::resizeEvent(QResizeEvent* AEvent) {
    QPlainTextEdit::resizeEvent(AEvent);
    MettreAJourBarres();
}

void TMemoArrondi::ConstruireMenuContextuel() {
    FMenu = CreerMenuMemo(this);
    if (FPanneau->OnPopup)
        FPanneau->OnPopup(nullptr);
}

void TMemoArrondi::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (contextMenuPolicy() == Qt::CustomContextMenu) {
        QPlainTextEdit::contextMenuEvent(AEvent);
        return;
    }
    ConstruireMenuContextuel();
    FMenu->Popup(AEvent->globalPos());
}

// ---------------------------------------------------------------------------------------------

TMVSkinMemoScrollBars::TMVSkinMemoScrollBars(QWidget* AParent) : TControleSkinne<TMVCustomPanelArrondi>(AParent) {
    FBarreV = new TMVbsSkinScrollBar(this);
    FBarreV->setOrientation(Qt::Vertical);
    FBarreV->setObjectName(QStringLiteral("FVScroll"));
    FBarreV->setFocusPolicy(Qt::NoFocus);
    FBarreV->hide();
    FBarreH = new TMVbsSkinScrollBar(this);
    FBarreH->setOrientation(Qt::Horizontal);
    FBarreH->setObjectName(QStringLiteral("FHScroll"));
    FBarreH->setFocusPolicy(Qt::NoFocus);
    FBarreH->hide();
    FMemo = new TMemoArrondi(this);
    FMemo->BarreVerticale = FBarreV;
    FMemo->BarreHorizontale = FBarreH;
    QObject::connect(FBarreV, &QScrollBar::valueChanged, FMemo, [this](int v) { FMemo->verticalScrollBar()->setValue(v); });
    QObject::connect(FBarreH, &QScrollBar::valueChanged, FMemo, [this](int v) { FMemo->horizontalScrollBar()->setValue(v); });
    resize(185, 89);
    Disposer();
}

TMVSkinMemoScrollBars::~TMVSkinMemoScrollBars() = default;

QStringList TMVSkinMemoScrollBars::Lines() const {
    const QString t = FMemo->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TMVSkinMemoScrollBars::SetLines(const QStringList& ALignes) { FMemo->setPlainText(ALignes.join(QLatin1Char('\n'))); }

void TMVSkinMemoScrollBars::SetTexte(const QString& ATexte) { FMemo->setPlainText(ATexte); }

void TMVSkinMemoScrollBars::RemplacerSelection(const QString& ATexte) { FMemo->textCursor().insertText(ATexte); }

void TMVSkinMemoScrollBars::SetWordWrap(bool A) {
    FMemo->setLineWrapMode(A ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMVSkinMemoScrollBars::SetScrollBars(Qt::Orientations AStyle) {
    FMemo->ScrollBars = AStyle;
    AppliquerBarresToujoursVisibles();
}

void TMVSkinMemoScrollBars::SetScrollBarsTjsVisible(bool A) {
    FMemo->BarresToujoursVisibles = A;
    AppliquerBarresToujoursVisibles();
}

void TMVSkinMemoScrollBars::AppliquerBarresToujoursVisibles() {
    if (FMemo->BarresToujoursVisibles) {
        FBarreV->setVisible(FMemo->ScrollBars & Qt::Vertical);
        FBarreH->setVisible(FMemo->ScrollBars & Qt::Horizontal);
        FBarreV->setEnabled(false);
        FBarreH->setEnabled(false);
    } else {
        FBarreV->hide();
        FBarreH->hide();
        FBarreV->setEnabled(true);
        FBarreH->setEnabled(true);
    }
    FMemo->MettreAJourBarres();
}

void TMVSkinMemoScrollBars::Disposer() {
    const int W = width();
    const int H = height();
    const bool v = FBarreV->isVisibleTo(this);
    const bool h = FBarreH->isVisibleTo(this);
    const int lv = v ? FBarreV->sizeHint().width() : 0;
    const int hh = h ? FBarreH->sizeHint().height() : 0;
    FBarreH->setGeometry(1, H - FBarreH->sizeHint().height() - 1, W - lv - 2, FBarreH->sizeHint().height());
    FBarreV->setGeometry(W - FBarreV->sizeHint().width() - 1, 1, FBarreV->sizeHint().width(), H - hh - 2);
    FMemo->setGeometry(1, 1, W - lv - 2, H - hh - 2);
}

void TMVSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne<TMVCustomPanelArrondi>::resizeEvent(AEvent);
    FMemo->MettreAJourBarres();
    Disposer();
}

void RemplacerLignesMemo(TMVSkinMemoScrollBars* AMemo, const QStringList& ALignes) {
    struct TRattacher {
        TMVSkinMemoScrollBars* M;
        TNotifyEvent E;
        ~TRattacher() { M->OnChange = E; }
    } rattacher{AMemo, std::exchange(AMemo->OnChange, TNotifyEvent())};
    AMemo->Memo()->clear();
    AMemo->SetLines(ALignes);
}

void RemplacerTexteMemo(TMVSkinMemoScrollBars* AMemo, const QString& ATexte) {
    RemplacerLignesMemo(AMemo, QStringList{ATexte});
}

} // namespace zv
