#include "ui/controls/skinbouton.h"

#include "ui/controls/listeactions.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace zv {

// Shared drawing routines

TDispositionBouton CalculerDispositionBouton(TbsButtonLayout ALayout, const QRect& ARect, int32_t ALargeurGlyphe,
                                             int32_t AHauteurGlyphe, int32_t ALargeurTexte, int32_t AHauteurTexte,
                                             int32_t AMarge, int32_t AEspacement) {
    using enum TbsButtonLayout;
    TDispositionBouton d;
    const int32_t cx = ARect.left() + ARect.width() / 2;
    const int32_t cy = ARect.top() + ARect.height() / 2;
    const bool horizontal = ALayout == blGlyphLeft || ALayout == blGlyphRight;
    if (horizontal) {
        d.Glyphe.setY(cy - AHauteurGlyphe / 2);
        d.Texte.setY(cy - AHauteurTexte / 2);
    } else {
        d.Glyphe.setX(cx - ALargeurGlyphe / 2);
        d.Texte.setX(cx - ALargeurTexte / 2);
    }
    if (AMarge == -1) {
        if (horizontal) {
            const int32_t t = (ALargeurGlyphe + ALargeurTexte + AEspacement) / 2;
            if (ALayout == blGlyphLeft) {
                d.Glyphe.setX(cx - t);
                d.Texte.setX(cx + t - ALargeurTexte);
            } else {
                d.Texte.setX(cx - t);
                d.Glyphe.setX(cx + t - ALargeurGlyphe);
            }
        } else {
            const int32_t v = (AHauteurTexte + AHauteurGlyphe + AEspacement) / 2;
            if (ALayout == blGlyphTop) {
                d.Glyphe.setY(cy - v);
                d.Texte.setY(cy + v - AHauteurTexte);
            } else {
                d.Texte.setY(cy - v);
                d.Glyphe.setY(cy + v - AHauteurGlyphe);
            }
        }
        return d;
    }
    // The rectangle's right and bottom are exclusive, as the platform's.
    const int32_t droite = ARect.left() + ARect.width();
    const int32_t bas = ARect.top() + ARect.height();
    switch (ALayout) {
    case blGlyphLeft:
        d.Glyphe.setX(ARect.left() + AMarge);
        d.Texte.setX(ARect.left() + AMarge + ALargeurGlyphe + AEspacement);
        break;
    case blGlyphRight:
        d.Glyphe.setX(droite - ALargeurGlyphe - AMarge);
        d.Texte.setX(d.Glyphe.x() - AEspacement - ALargeurTexte);
        break;
    case blGlyphTop:
        d.Glyphe.setY(ARect.top() + AMarge);
        d.Texte.setY(d.Glyphe.y() + AHauteurGlyphe + AEspacement);
        break;
    case blGlyphBottom:
        d.Glyphe.setY(bas - AHauteurGlyphe - AMarge);
        d.Texte.setY(d.Glyphe.y() - AEspacement - AHauteurTexte);
        break;
    }
    return d;
}

void DessinerContenuBouton(QPainter& ACanvas, const QRect& ARect, int32_t AMarge, bool APresse, int32_t ACellule,
                           int32_t ANbCellules, const QPixmap& AGlyphe, const QString& ACaption,
                           TbsButtonLayout ALayout, int32_t AEspacement) {
    const int32_t nb = std::max(ANbCellules, 1);
    const int32_t lg = AGlyphe.isNull() ? 0 : AGlyphe.width() / nb;
    const int32_t hg = AGlyphe.isNull() ? 0 : AGlyphe.height();
    const QRect mesure = ACanvas.fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::TextExpandTabs, ACaption);
    const int32_t lt = ACaption.isEmpty() ? 0 : mesure.width();
    const int32_t ht = ACaption.isEmpty() ? 0 : mesure.height();
    TDispositionBouton d = CalculerDispositionBouton(ALayout, ARect, lg, hg, lt, ht, AMarge, AEspacement);
    if (APresse) {
        d.Glyphe += QPoint(1, 1);
        d.Texte += QPoint(1, 1);
    }
    if (!ACaption.isEmpty())
        ACanvas.drawText(QRect(d.Texte, QSize(lt + 2, ht)), Qt::AlignCenter | Qt::TextShowMnemonic, ACaption);
    if (lg > 0) {
        const int32_t cellule = std::clamp(ACellule, 1, nb) - 1;
        ACanvas.drawPixmap(d.Glyphe, AGlyphe, QRect(cellule * lg, 0, lg, hg));
    }
}

void DessinerRectanglePointille(QPainter& ACanvas, const QRect& ARect, TColor ACouleur, bool ACommencerParPoint) {
    if (ARect.isEmpty())
        return;
    ACanvas.save();
    ACanvas.setPen(QPen(VersQColor(ACouleur), 1));
    bool point = ACommencerParPoint;
    auto pixel = [&](int32_t x, int32_t y) {
        if (point)
            ACanvas.drawPoint(x, y);
        point = !point;
    };
    const int32_t g = ARect.left(), h = ARect.top(), d = ARect.left() + ARect.width(), b = ARect.top() + ARect.height();
    for (int32_t x = g; x < d; ++x)
        pixel(x, h);
    for (int32_t y = h; y < b; ++y)
        pixel(d, y);
    for (int32_t x = d; x > g; --x)
        pixel(x, b);
    for (int32_t y = b; y > h; --y)
        pixel(g, y);
    ACanvas.restore();
}

// TMVbsSkinButton

TMVbsSkinButton::TMVbsSkinButton(QWidget* AParent, const QString& ACaption) : TControleSkinne(AParent) {
    resize(75, 26);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    if (!ACaption.isEmpty())
        SetCaption(ACaption);
}

void TMVbsSkinButton::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    if (FRaccourci != 0)
        releaseShortcut(FRaccourci);
    const QKeySequence accelerateur = QKeySequence::mnemonic(ACaption);
    FRaccourci = accelerateur.isEmpty() ? 0 : grabShortcut(accelerateur);
    AppliquerCharte();
    update();
}

void TMVbsSkinButton::SetDown(bool AValeur) {
    FDown = AValeur;
    update();
    if (FGroupIndex != 0 && FDown && !FAllowAllUp)
        RelacherGroupe();
}

void TMVbsSkinButton::RelacherGroupe() {
    if (!parentWidget())
        return;
    for (QObject* enfant : parentWidget()->children())
        if (auto* b = dynamic_cast<TMVbsSkinButton*>(enfant); b && b != this && b->FGroupIndex == FGroupIndex && b->FDown)
            b->SetDown(false);
}

void TMVbsSkinButton::SetGroupIndex(int32_t AValeur) {
    FGroupIndex = AValeur;
    if (AValeur != 0)
        SetCanFocused(false);
}

void TMVbsSkinButton::SetCanFocused(bool AValeur) {
    FCanFocused = AValeur;
    // Out of the tab order, still focused by a click.
    setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TMVbsSkinButton::EstActif() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window() && dynamic_cast<TMVbsSkinButton*>(focus))
        return focus == this;
    return FDefault;
}

void TMVbsSkinButton::SetGlyph(const QPixmap& AGlyph) {
    FGlyph = AGlyph;
    update();
}

void TMVbsSkinButton::SetNumGlyphs(int32_t AValeur) {
    FNumGlyphs = std::max(AValeur, 1);
    update();
}

void TMVbsSkinButton::SetLayout(TbsButtonLayout AValeur) {
    if (AValeur != FLayout) {
        FLayout = AValeur;
        update();
    }
}

void TMVbsSkinButton::SetMargin(int32_t AValeur) {
    if (AValeur != FMargin && AValeur >= -1) {
        FMargin = AValeur;
        update();
    }
}

void TMVbsSkinButton::SetSpacing(int32_t AValeur) {
    if (AValeur != FSpacing) {
        FSpacing = AValeur;
        update();
    }
}

int32_t TMVbsSkinButton::IndiceGlyphe(bool ADown, bool AHot) const {
    if (ADown && AHot && FNumGlyphs > 2)
        return 3;
    if (AHot && FNumGlyphs > 3)
        return 4;
    if (isEnabled() || FNumGlyphs < 2)
        return 1;
    return 2;
}

void TMVbsSkinButton::SetCharteGraphique(bool AValeur) {
    if (AValeur != FCharteGraphique) {
        FCharteGraphique = AValeur;
        AppliquerCharte();
    }
}

void TMVbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
    if (AValeur == FGroupeAlignement)
        return;
    FGroupeAlignement = AValeur;
    if (FGroupeAlignementIndex != -1)
        for (TMVbsSkinButton* b : BoutonsDuGroupe())
            b->FGroupeAlignement = AValeur;
}

void TMVbsSkinButton::SetGroupeAlignementIndex(int32_t AValeur) {
    if (AValeur == FGroupeAlignementIndex)
        return;
    FGroupeAlignementIndex = AValeur;
    if (AValeur != -1)
        AlignerGroupe();
}

int32_t TMVbsSkinButton::LargeurCharte(int32_t ANbCaracteres, int32_t ALargeurTexte) {
    return std::max(75, (ANbCaracteres < 26 ? 30 : 60) + ALargeurTexte);
}

int32_t TMVbsSkinButton::LargeurCharte() const {
    const int32_t largeur = FCaption.isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(FCaption);
    return LargeurCharte(static_cast<int32_t>(FCaption.length()), largeur);
}

void TMVbsSkinButton::AppliquerCharte() {
    if (!FCharteGraphique)
        return;
    const int32_t nouvelle = LargeurCharte();
    if (nouvelle != width()) {
        const int32_t ancienne = width();
        if (FGroupeAlignement == TLeftRight::taRightJustify)
            move(x() + ancienne - nouvelle, y());
        resize(nouvelle, height());
    }
    if (FGroupeAlignementIndex != -1)
        AlignerGroupe();
}

std::vector<TMVbsSkinButton*> TMVbsSkinButton::BoutonsDuGroupe() const {
    std::vector<TMVbsSkinButton*> boutons;
    if (!parentWidget())
        return boutons;
    for (QObject* enfant : parentWidget()->children()) {
        auto* b = dynamic_cast<TMVbsSkinButton*>(enfant);
        if (!b || b->FGroupeAlignementIndex != FGroupeAlignementIndex)
            continue;
        // Before the first one strictly to its right; equal positions keep their order.
        auto place = std::find_if(boutons.begin(), boutons.end(), [b](TMVbsSkinButton* B) { return B->x() > b->x(); });
        boutons.insert(place, b);
    }
    return boutons;
}

void TMVbsSkinButton::AlignerGroupe() {
    const std::vector<TMVbsSkinButton*> boutons = BoutonsDuGroupe();
    const int32_t n = static_cast<int32_t>(boutons.size());
    if (n < 2)
        return;
    if (FGroupeAlignement == TLeftRight::taRightJustify) {
        for (int32_t i = n - 2; i >= 0; --i) {
            TMVbsSkinButton* b = boutons[size_t(i)];
            if (b == this || b->x() <= x())
                b->move(boutons[size_t(i + 1)]->x() - b->width(), b->y());
        }
    } else {
        for (int32_t i = 1; i < n; ++i) {
            TMVbsSkinButton* b = boutons[size_t(i)];
            if (b == this || b->x() >= x()) {
                const TMVbsSkinButton* p = boutons[size_t(i - 1)];
                b->move(p->x() + p->width(), b->y());
            }
        }
    }
}

void TMVbsSkinButton::SetAction(TAction* AAction, const TImageList* AImages) {
    FAction = AAction;
    if (!AAction)
        return;
    SetCaption(AAction->Caption);
    setEnabled(AAction->Enabled);
    setVisible(AAction->Visible);
    if (FGlyph.isNull() && AImages && AImages->EstValide(AAction->ImageIndex))
        SetGlyph(AImages->Image(AAction->ImageIndex));
}

void TMVbsSkinButton::Cliquer() {
    if (FCanFocused)
        zv::SetModalResult(this, FModalResult);
    // A handler of its own beside the action's is the only one to run.
    if (OnClick && FAction && FAction->OnExecute != OnClick)
        OnClick(this);
    else if (FAction && FAction->OnExecute)
        FAction->OnExecute(this);
    else
        Notifier(OnClick, this);
}

void TMVbsSkinButton::InitialiserSkinData(TMVbsSkinData*) {
    update();
}

void TMVbsSkinButton::SuivreFenetre() {
    QWidget* fenetre = window();
    if (fenetre == FFenetre || fenetre == this)
        return;
    if (FFenetre)
        FFenetre->removeEventFilter(this);
    FFenetre = fenetre;
    FFenetre->installEventFilter(this);
}

bool TMVbsSkinButton::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::ParentChange || AEvent->type() == QEvent::Show)
        SuivreFenetre();
    // The caption's accelerator: the focus, then the click.
    if (AEvent->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(AEvent)->shortcutId() == FRaccourci &&
        FRaccourci != 0) {
        if (FCanFocused && PeutPrendreFocus()) {
            setFocus(Qt::ShortcutFocusReason);
            Cliquer();
        }
        return true;
    }
    return TControleSkinne::event(AEvent);
}

bool TMVbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvent) {
    // The keys that reach the window unused: Return for the active button, Escape for the cancel
    // button.
    if (AObjet == FFenetre && AEvent->type() == QEvent::KeyPress && isVisible()) {
        const auto* touche = static_cast<QKeyEvent*>(AEvent);
        const int k = touche->key();
        const bool modificateur =
            touche->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (((k == Qt::Key_Return || k == Qt::Key_Enter) && EstActif() && isEnabled()) ||
            (k == Qt::Key_Escape && FCancel && FCanFocused && !modificateur && PeutPrendreFocus())) {
            Cliquer();
            return true;
        }
    }
    return TControleSkinne::eventFilter(AObjet, AEvent);
}

void TMVbsSkinButton::keyPressEvent(QKeyEvent* AEvent) {
    if (FCanFocused && !AEvent->isAutoRepeat()) {
        if (AEvent->key() == Qt::Key_Space) {
            SetDown(true);
            return;
        }
        if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
            Cliquer();
            return;
        }
    }
    TControleSkinne::keyPressEvent(AEvent);
}

void TMVbsSkinButton::keyReleaseEvent(QKeyEvent* AEvent) {
    if (FCanFocused && !AEvent->isAutoRepeat() && AEvent->key() == Qt::Key_Space) {
        SetDown(false);
        Cliquer();
        return;
    }
    TControleSkinne::keyReleaseEvent(AEvent);
}

void TMVbsSkinButton::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton) {
        TControleSkinne::mousePressEvent(AEvent);
        return;
    }
    // A click that could not take the focus (a field refused to be left) does nothing.
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        if (window()->isActiveWindow() && !hasFocus())
            return;
    }
    FSourisEnfoncee = true;
    if (!FDown) {
        FSourisDessus = true;
        SetDown(true);
        if (FGroupIndex != 0)
            Cliquer();
        FEnfonceAuDepart = false;
    } else if (FGroupIndex != 0) {
        FEnfonceAuDepart = true;
    }
}

void TMVbsSkinButton::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    mousePressEvent(AEvent);
}

void TMVbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton || !FSourisEnfoncee) {
        TControleSkinne::mouseReleaseEvent(AEvent);
        return;
    }
    FSourisEnfoncee = false;
    const bool dedans = rect().contains(AEvent->position().toPoint());
    QPointer<TMVbsSkinButton> moi(this);
    if (FGroupIndex == 0) {
        if (dedans) {
            SetDown(false);
            Cliquer();
        } else {
            FDown = false;
        }
    } else if (FDown && FAllowAllUp && FEnfonceAuDepart && dedans) {
        SetDown(false);
        Cliquer();
    }
    if (moi)
        update();
}

void TMVbsSkinButton::enterEvent(QEnterEvent* AEvent) {
    FSourisDessus = true;
    if (!(FGroupIndex != 0 && FDown))
        update();
    TControleSkinne::enterEvent(AEvent);
}

void TMVbsSkinButton::leaveEvent(QEvent* AEvent) {
    FSourisDessus = false;
    if (!(FGroupIndex != 0 && FDown))
        update();
    TControleSkinne::leaveEvent(AEvent);
}

void TMVbsSkinButton::focusInEvent(QFocusEvent* AEvent) {
    TControleSkinne::focusInEvent(AEvent);
    if (FCanFocused)
        update();
}

void TMVbsSkinButton::focusOutEvent(QFocusEvent* AEvent) {
    TControleSkinne::focusOutEvent(AEvent);
    if (FGroupIndex == 0)
        FDown = false;
    if (FCanFocused)
        update();
}

void TMVbsSkinButton::changeEvent(QEvent* AEvent) {
    if (AEvent->type() == QEvent::EnabledChange) {
        FSourisDessus = false;
        update();
    } else if (AEvent->type() == QEvent::FontChange) {
        AppliquerCharte();
    }
    TControleSkinne::changeEvent(AEvent);
}

void TMVbsSkinButton::paintEvent(QPaintEvent*) {
    const bool focusVisible = FocusVisible();
    const bool aspectEnfonce = FDown && (FGroupIndex != 0 || FSourisDessus || (focusVisible && !FSourisEnfoncee));
    const bool aspectSurvol = !aspectEnfonce && (FSourisDessus || focusVisible);
    TMVbsSkinData* skin = GetMVSkinData();
    // Without skin data the program's fixed shades; with one, its colour set's.
    TColor cadre = 0x800000, fond = clBtnFace, texte = clBtnText;
    if (skin) {
        const TJeuxCouleurs& jeu = skin->GetSkinJeuxCouleurs();
        cadre = jeu.CouleurFoncee;
        fond = aspectEnfonce ? jeu.CouleurMoyen1 : aspectSurvol ? jeu.CouleurClaire : jeu.CouleurLegere;
        texte = isEnabled() ? TColor(0x000000) : jeu.CouleurMoyen2;
    } else {
        if (aspectEnfonce)
            fond = 0xB59385;
        else if (aspectSurvol)
            fond = 0xD2BDB6;
        else
            cadre = clBtnShadow;
        if (!isEnabled())
            texte = clBtnShadow;
    }
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, VersQColor(fond));
    p.setPen(VersQColor(cadre));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(VersQColor(texte));
    p.setFont(font());
    DessinerContenuBouton(p, r, FMargin, aspectEnfonce, IndiceGlyphe(FDown, FSourisDessus), FNumGlyphs, FGlyph,
                          FCaption, FLayout, FSpacing);
    if (focusVisible && skin)
        DessinerRectanglePointille(p, r.adjusted(3, 3, -4, -4), 0x000000, false);
}

} // namespace zv
