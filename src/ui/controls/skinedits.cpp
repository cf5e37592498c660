#include "ui/controls/skinedits.h"

#include "foundation/text/formatsettings.h"
#include "ui/controls/menus.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

#include <cmath>
#include <utility>

namespace zv {

namespace {

const QString RS_Annuler = QStringLiteral("Annuler");
const QString RS_Couper = QStringLiteral("Couper");
const QString RS_Copier = QStringLiteral("Copier");
const QString RS_Coller = QStringLiteral("Coller");
const QString RS_Supprimer = QStringLiteral("Supprimer");
const QString RS_SelectionnerTout = QStringLiteral("Sélectionner tout");

// The caret and the visible part of a long text back to the start, as a Home key would.
void RetourAuDebut(QLineEdit* AEdit) {
    AEdit->home(false);
}

} // namespace

void AppliquerPaletteSkin(QWidget* AWidget, TMVbsSkinData* ASkinData) {
    if (AWidget && ASkinData)
        AWidget->setPalette(PaletteJeuCouleurs(ASkinData->GetSkinJeuxCouleurs()));
}

// TMVbsSkinEdit

TMVbsSkinEdit::TMVbsSkinEdit(QWidget* AParent) : TMVbsSkinStock(AParent) {}

TMVbsSkinEdit::~TMVbsSkinEdit() = default;

void TMVbsSkinEdit::CreerMenuContextuel() {
    FMenuSysteme = std::make_unique<TMVSkinPopupMenu>();
    FMenuSysteme->PopupComponent = this;
    TMVMenuItem& racine = FMenuSysteme->Items();
    const bool selection = selectionStart() >= 0 && !selectedText().isEmpty();
    const bool modifiable = !isReadOnly();
    auto ajouter = [&](const QString& ACaption, bool AEnabled, TNotifyEvent AAction) {
        auto item = std::make_unique<TMVMenuItem>(ACaption);
        item->Enabled = AEnabled;
        item->OnClick = AAction;
        racine.Add(std::move(item));
    };
    ajouter(RS_Annuler, isUndoAvailable(), Lier<&TMVbsSkinEdit::MenuAnnuler>(this));
    racine.Add(TMVMenuItem::CreerSeparateur());
    ajouter(RS_Couper, selection && modifiable, Lier<&TMVbsSkinEdit::MenuCouper>(this));
    ajouter(RS_Copier, selection, Lier<&TMVbsSkinEdit::MenuCopier>(this));
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    ajouter(RS_Coller, pressePapiers && !pressePapiers->text().isEmpty() && modifiable,
            Lier<&TMVbsSkinEdit::MenuColler>(this));
    ajouter(RS_Supprimer, selection && modifiable, Lier<&TMVbsSkinEdit::MenuSupprimer>(this));
    racine.Add(TMVMenuItem::CreerSeparateur());
    // Everything is selected when the selection runs from 0 to the end (an empty text included).
    const int debut = hasSelectedText() ? selectionStart() : 0;
    const int fin = hasSelectedText() ? selectionEnd() : 0;
    ajouter(RS_SelectionnerTout, !(debut == 0 && fin == text().length()),
            Lier<&TMVbsSkinEdit::MenuSelectionnerTout>(this));
}

void TMVbsSkinEdit::MenuAnnuler(QObject*) { undo(); }
void TMVbsSkinEdit::MenuCouper(QObject*) { cut(); }
void TMVbsSkinEdit::MenuCopier(QObject*) { copy(); }
void TMVbsSkinEdit::MenuColler(QObject*) { paste(); }
void TMVbsSkinEdit::MenuSupprimer(QObject*) { del(); }
void TMVbsSkinEdit::MenuSelectionnerTout(QObject*) {
    selectAll();
    update();
}

void TMVbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
    CreerMenuContextuel();
    const QPoint position = AEvent->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center())
                                                                           : AEvent->globalPos();
    FMenuSysteme->Popup(position);
    AEvent->accept();
}

void TMVbsSkinEdit::keyPressEvent(QKeyEvent* AEvent) {
    // Shift+F10 asks for the context menu from the keyboard.
    if (AEvent->key() == Qt::Key_F10 && AEvent->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent demande(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        contextMenuEvent(&demande);
        AEvent->accept();
        return;
    }
    TMVbsSkinStock::keyPressEvent(AEvent);
}

void TMVbsSkinEdit::focusOutEvent(QFocusEvent* AEvent) {
    RetourAuDebut(this);
    TMVbsSkinStock::focusOutEvent(AEvent);
}

// The other line edits show no context menu of their own.

void TMVbsSkinMaskEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
    AEvent->ignore();
}

TMVbsSkinPasswordEdit::TMVbsSkinPasswordEdit(QWidget* AParent) : TMVbsSkinStock(AParent) {
    setEchoMode(QLineEdit::Password);
}

void TMVbsSkinPasswordEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
    AEvent->ignore();
}

void TMVbsSkinTimeEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
    AEvent->ignore();
}

// TMVbsSkinNumericEdit

TMVbsSkinNumericEdit::TMVbsSkinNumericEdit(QWidget* AParent) : TMVbsSkinStock(AParent) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        double valeur = 0;
        if (LireTexte(valeur))
            FValue = valeur;
        Notifier(OnChange, this);
    });
}

void TMVbsSkinNumericEdit::SetValue(double AValeur) {
    FValue = DansBornes(AValeur);
    setText(TexteDe(FValue));
}

void TMVbsSkinNumericEdit::SetTexteSansEvenement(const QString& ATexte) {
    struct TRattacher {
        TMVbsSkinNumericEdit* FEdit;
        TNotifyEvent FEvenement;
        ~TRattacher() { FEdit->OnChange = FEvenement; }
    } rattacher{this, std::exchange(OnChange, TNotifyEvent())};
    setText(ATexte);
}

bool TMVbsSkinNumericEdit::LireTexte(double& AValeur) const {
    const QString t = text().trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    if (FValueType == TValueType::vtInteger) {
        const qlonglong v = t.toLongLong(&ok);
        AValeur = static_cast<double>(v);
        return ok;
    }
    QString normalise = t;
    normalise.replace(FormatSettings().DecimalSeparator, u'.');
    AValeur = normalise.toDouble(&ok);
    return ok && std::isfinite(AValeur);
}

QString TMVbsSkinNumericEdit::TexteDe(double AValeur) const {
    if (FValueType == TValueType::vtInteger)
        return QString::number(static_cast<qlonglong>(std::llround(AValeur)));
    QString t = QString::number(AValeur, 'f', std::max(FDecimal, 0));
    t.replace(u'.', FormatSettings().DecimalSeparator);
    return t;
}

double TMVbsSkinNumericEdit::DansBornes(double AValeur) const {
    if (FMinValue == FMaxValue)
        return AValeur;
    return std::min(std::max(AValeur, FMinValue), FMaxValue);
}

void TMVbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvent) {
    const QString texte = AEvent->text();
    if (texte.length() == 1 && texte.at(0).isPrint() && !(AEvent->modifiers() & Qt::ControlModifier)) {
        QChar c = texte.at(0);
        const QChar separateur = FormatSettings().DecimalSeparator;
        if (c == u'.')
            c = separateur;
        const bool accepte = c.isDigit() || c == u'-' || (FValueType == TValueType::vtFloat && c == separateur);
        if (!accepte) {
            AEvent->accept();
            return;
        }
        if (c != texte.at(0)) {
            QKeyEvent remplace(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(c));
            TMVbsSkinStock::keyPressEvent(&remplace);
            return;
        }
    }
    TMVbsSkinStock::keyPressEvent(AEvent);
}

void TMVbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvent) {
    RetourAuDebut(this);
    if (OnAutoCorrectionMinMax || FMinValue != FMaxValue) {
        double nombre = 0;
        if (!LireTexte(nombre))
            nombre = FValue;
        if ((nombre < FMinValue || nombre > FMaxValue) && OnAutoCorrectionMinMax)
            OnAutoCorrectionMinMax(this);
    }
    // The text is written again from the value, within the bounds.
    double lu = 0;
    if (LireTexte(lu) || !text().trimmed().isEmpty()) {
        FValue = DansBornes(FValue);
        const QString t = TexteDe(FValue);
        if (t != text())
            setText(t);
    }
    TMVbsSkinStock::focusOutEvent(AEvent);
}

void TMVbsSkinNumericEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
    AEvent->ignore();
}

// TMVbsSkinSpinEdit

TMVbsSkinSpinEdit::TMVbsSkinSpinEdit(QWidget* AParent) : TMVbsSkinStock(AParent) {
    setRange(-1e9, 1e9);
    QObject::connect(this, &QDoubleSpinBox::valueChanged, this, [this] { Notifier(OnChange, this); });
}

void TMVbsSkinSpinEdit::SetValueType(TValueType AValeur) {
    FValueType = AValeur;
    setDecimals(AValeur == TValueType::vtInteger ? 0 : 2);
}

void TMVbsSkinSpinEdit::SetMaxLength(int32_t AValeur) {
    lineEdit()->setMaxLength(AValeur > 0 ? AValeur : 32767);
}

} // namespace zv
