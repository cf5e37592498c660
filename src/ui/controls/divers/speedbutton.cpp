#include "ui/controls/divers/speedbutton.h"

#include "ui/skins/styleskin.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace zv {

namespace {

int GNombre = 0;

QColor QSB(TColor c) { return VersQColor(c); }

// A frame of width AEpaisseur inside R: top and left edges in the first colour.
QRect CadreSB(QPainter& p, QRect R, const QColor& AHautGauche, const QColor& ABasDroite, int AEpaisseur) {
    for (int i = 0; i < AEpaisseur; ++i) {
        p.setPen(AHautGauche);
        p.drawLine(R.topLeft(), R.topRight());
        p.drawLine(R.topLeft(), R.bottomLeft());
        p.setPen(ABasDroite);
        p.drawLine(R.bottomLeft(), R.bottomRight());
        p.drawLine(R.topRight(), R.bottomRight());
        R.adjust(1, 1, -1, -1);
    }
    return R;
}

} // namespace

TQrxSpeedButton::TQrxSpeedButton(QWidget* AParent) : QWidget(AParent) {
    setGeometry(0, 0, 22, 23);
    setMouseTracking(true);
    ++GNombre;
}

TQrxSpeedButton::~TQrxSpeedButton() { --GNombre; }

int TQrxSpeedButton::Nombre() { return GNombre; }

void TQrxSpeedButton::SetMarges(int ACaptionH, int ACaptionV, int AGlyphH, int AGlyphV) {
    if (ACaptionH >= -1)
        FCaptionHMargin = ACaptionH;
    if (ACaptionV >= -1)
        FCaptionVMargin = ACaptionV;
    if (AGlyphH >= -1)
        FGlyphHMargin = AGlyphH;
    if (AGlyphV >= -1)
        FGlyphVMargin = AGlyphV;
    update();
}

void TQrxSpeedButton::SetCaption(const QString& A) {
    FCaption = A;
    update();
}

void TQrxSpeedButton::SetGlyph(const QPixmap& A) {
    FGlyph = A;
    if (!A.isNull() && A.height() > 0 && A.width() % A.height() == 0) {
        const int n = A.width() / A.height();
        FNumGlyphs = n > 4 ? 1 : std::max(1, n);
    }
    update();
}

QPixmap TQrxSpeedButton::ImageEtat(TQrXButtonState AEtat) const {
    if (FGlyph.isNull())
        return {};
    const int w = FGlyph.width() / FNumGlyphs;
    int i = int(AEtat);
    if (AEtat == TQrXButtonState::bsDown && FNumGlyphs < 3)
        i = 0;
    if (i >= FNumGlyphs)
        i = 0;
    QImage image = FGlyph.copy(i * w, 0, w, FGlyph.height()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor transparent = QSB(GlyphTransparentColor);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == transparent.rgb())
                image.setPixelColor(x, y, Qt::transparent);
    if (AEtat == TQrXButtonState::bsDisabled && FNumGlyphs < 2) {
        // One image: embossed, the highlight one pixel down-right under the shadow.
        QImage relief(image.size(), QImage::Format_ARGB32);
        relief.fill(Qt::transparent);
        QPainter p(&relief);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0 || qGray(c.rgb()) > 192)
                    continue;
                if (x + 1 < relief.width() && y + 1 < relief.height())
                    relief.setPixelColor(x + 1, y + 1, QSB(clBtnHighlight));
            }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() != 0 && qGray(c.rgb()) <= 192)
                    relief.setPixelColor(x, y, QSB(clBtnShadow));
            }
        return QPixmap::fromImage(relief);
    }
    return QPixmap::fromImage(image);
}

void TQrxSpeedButton::SetDown(bool A) {
    if (FGroupIndex == 0)
        A = false;
    if (A == FDown || (FDown && !FAllowAllUp))
        return;
    FDown = A;
    if (A) {
        FEtat = TQrXButtonState::bsExclusive;
        update();
        NotifierGroupe();
    } else {
        FEtat = TQrXButtonState::bsUp;
        repaint();
    }
}

void TQrxSpeedButton::SetGroupIndex(int A) {
    FGroupIndex = A;
    NotifierGroupe();
}

void TQrxSpeedButton::SetAllowAllUp(bool A) {
    FAllowAllUp = A;
    NotifierGroupe();
}

void TQrxSpeedButton::NotifierGroupe() {
    if (FGroupIndex == 0 || !parentWidget())
        return;
    for (QObject* o : parentWidget()->children())
        if (auto* b = dynamic_cast<TQrxSpeedButton*>(o); b && b != this && b->FGroupIndex == FGroupIndex)
            b->BoutonPresse(this);
}

void TQrxSpeedButton::BoutonPresse(TQrxSpeedButton* AAutre) {
    if (AAutre->FDown && FDown) {
        FDown = false;
        FEtat = TQrXButtonState::bsUp;
        update();
    }
    FAllowAllUp = AAutre->FAllowAllUp;
}

void TQrxSpeedButton::Click() {
    SetModalResult(this, ModalResult);
    Notifier(OnClick, this);
}

void TQrxSpeedButton::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton || !isEnabled())
        return;
    if (!FDown) {
        FEtat = TQrXButtonState::bsDown;
        update();
    }
    FGlisse = true;
}

void TQrxSpeedButton::mouseMoveEvent(QMouseEvent* AEvent) {
    if (!FGlisse)
        return;
    const QPoint p = AEvent->position().toPoint();
    const bool dedans = p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
    TQrXButtonState e = FDown ? TQrXButtonState::bsExclusive : TQrXButtonState::bsUp;
    if (dedans)
        e = FDown ? TQrXButtonState::bsExclusive : TQrXButtonState::bsDown;
    if (e != FEtat) {
        FEtat = e;
        repaint();
    }
}

void TQrxSpeedButton::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (!FGlisse)
        return;
    FGlisse = false;
    const QPoint p = AEvent->position().toPoint();
    const bool dedans = p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
    if (FGroupIndex == 0) {
        FEtat = TQrXButtonState::bsUp;
        FSourisDedans = false;
        if (dedans)
            update();
    } else if (dedans) {
        SetDown(!FDown);
        if (FDown)
            repaint();
    } else {
        if (FDown)
            FEtat = TQrXButtonState::bsExclusive;
        repaint();
    }
    if (dedans)
        Click();
}

void TQrxSpeedButton::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    mousePressEvent(AEvent);
    if (FDown)
        Notifier(OnDblClick, this);
}

void TQrxSpeedButton::enterEvent(QEnterEvent* AEvent) {
    QWidget::enterEvent(AEvent);
    if (Flat && !FSourisDedans && isEnabled()) {
        FSourisDedans = true;
        repaint();
    }
}

void TQrxSpeedButton::leaveEvent(QEvent* AEvent) {
    QWidget::leaveEvent(AEvent);
    if (Flat && FSourisDedans && isEnabled() && !FGlisse) {
        FSourisDedans = false;
        update();
    }
}

void TQrxSpeedButton::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange)
        update();
}

void TQrxSpeedButton::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    if (window() != FFenetreFiltree) {
        if (FFenetreFiltree)
            FFenetreFiltree->removeEventFilter(this);
        FFenetreFiltree = window();
        if (FFenetreFiltree != this)
            FFenetreFiltree->installEventFilter(this);
    }
}

bool TQrxSpeedButton::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FFenetreFiltree && AEvent->type() == QEvent::KeyPress && isEnabled() && isVisible()) {
        auto* k = static_cast<QKeyEvent*>(AEvent);
        const bool sansModif = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (sansModif && (((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && Default) ||
                          (k->key() == Qt::Key_Escape && Cancel))) {
            Click();
            return true;
        }
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TQrxSpeedButton::paintEvent(QPaintEvent*) {
    if (!isEnabled()) {
        FEtat = TQrXButtonState::bsDisabled;
        FGlisse = false;
    } else if (FEtat == TQrXButtonState::bsDisabled) {
        FEtat = FDown && FGroupIndex != 0 ? TQrXButtonState::bsExclusive : TQrXButtonState::bsUp;
    }
    QPainter p(this);
    if (!Transparent)
        p.fillRect(rect(), QSB(CouleursEtats[size_t(FEtat)]));
    const bool enfonce = FEtat == TQrXButtonState::bsDown || FEtat == TQrXButtonState::bsExclusive;
    const int decalage = enfonce ? BevelInnerWidth + BevelOuterWidth : 0;
    QRect client = rect();
    if (Flat)
        client.adjust(1, 1, -1, -1);

    // Glyph and caption.
    const QPixmap image = ImageEtat(FEtat);
    const QSize GS = image.isNull() ? QSize() : image.size();
    const int flags = int(CaptionAlignment) | Qt::AlignVCenter | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    const QRect zoneTexte = client.adjusted(std::max(0, FCaptionHMargin), std::max(0, FCaptionVMargin),
                                            -std::max(0, FCaptionHMargin), -std::max(0, FCaptionVMargin));
    QSize TS = FCaption.isEmpty() ? QSize() : p.fontMetrics().boundingRect(zoneTexte, flags, FCaption).size();
    const QSize CS = client.size();
    QPoint GP, TP;
    const bool horizontal = Layout == TQrXButtonLayout::blGlyphLeft || Layout == TQrXButtonLayout::blGlyphRight;
    const int espace = (FCaption.isEmpty() || image.isNull()) ? 0 : Spacing;
    if (horizontal) {
        GP.setY((CS.height() - GS.height() + 1) / 2);
        TP.setY((CS.height() - TS.height() + 1) / 2);
        const int m = Spacing == -1 ? (CS.width() - GS.width() - TS.width()) / 3
                                    : (CS.width() - GS.width() - TS.width() - espace + 1) / 2;
        if (Layout == TQrXButtonLayout::blGlyphLeft) {
            GP.setX(m);
            TP.setX(m + GS.width() + espace);
        } else {
            GP.setX(CS.width() - m - GS.width());
            TP.setX(GP.x() - espace - TS.width());
        }
    } else if (Layout == TQrXButtonLayout::blGlyphCenter) {
        GP = QPoint((CS.width() - GS.width() + 1) / 2, (CS.height() - GS.height() + 1) / 2);
        TP = QPoint((CS.width() - TS.width() + 1) / 2, (CS.height() - TS.height() + 1) / 2);
    } else {
        GP.setX((CS.width() - GS.width() + 1) / 2);
        TP.setX((CS.width() - TS.width() + 1) / 2);
        const int m = Spacing == -1 ? (CS.height() - GS.height() - TS.height()) / 3
                                    : (CS.height() - GS.height() - TS.height() - espace + 1) / 2;
        if (Layout == TQrXButtonLayout::blGlyphTop) {
            GP.setY(m);
            TP.setY(m + GS.height() + espace);
        } else {
            GP.setY(CS.height() - m - GS.height());
            TP.setY(GP.y() - espace - TS.height());
        }
    }
    // A group aligned to the left or to the right.
    if (GlyphAlign == CaptionAlign && GlyphAlign == TQrXButtonAlign::baLeft) {
        const int dx = std::max(std::max(0, FGlyphHMargin), std::max(0, FCaptionHMargin)) - std::min(GP.x(), TP.x());
        GP.rx() += dx;
        TP.rx() += dx;
    } else if (GlyphAlign == CaptionAlign && GlyphAlign == TQrXButtonAlign::baRight) {
        const int droite = std::max(GP.x() + GS.width(), TP.x() + TS.width());
        const int dx = CS.width() - std::max(std::max(0, FGlyphHMargin), std::max(0, FCaptionHMargin)) - droite;
        GP.rx() += dx;
        TP.rx() += dx;
    }
    const QPoint origine = client.topLeft() + QPoint(decalage, decalage);
    if (!image.isNull())
        p.drawPixmap(GP + origine, image);
    if (!FCaption.isEmpty()) {
        const QRect r(TP + origine, TS);
        if (FEtat == TQrXButtonState::bsDisabled && WithFontDisabled) {
            p.setPen(QSB(clBtnHighlight));
            p.drawText(r.translated(1, 1), flags, FCaption);
            p.setPen(QSB(clBtnShadow));
            p.drawText(r, flags, FCaption);
        } else {
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r, flags, FCaption);
            if (Default) {
                p.setPen(Qt::DotLine);
                p.drawRect(r.adjusted(-1, 0, 0, 0));
            }
        }
    }

    // The frame.
    FCadre = 0;
    if (!Flat)
        FCadre = enfonce ? 2 : 1;
    else if (enfonce)
        FCadre = 2;
    else if (FSourisDedans && FEtat != TQrXButtonState::bsDisabled)
        FCadre = 1;
    if (FCadre == 0)
        return;
    const bool releve = FCadre == 1;
    QRect R = rect().adjusted(0, 0, -1, -1);
    const auto paire = [&](const QColor& a, const QColor& b, int n) {
        R = releve ? CadreSB(p, R, a, b, n) : CadreSB(p, R, b, a, n);
    };
    if (BorderSingle)
        paire(Qt::white, Qt::black, 1);
    paire(QSB(BevelOuterLightColor), QSB(BevelOuterShadowColor), BevelOuterWidth);
    paire(QSB(BevelInnerLightColor), QSB(BevelInnerShadowColor), BevelInnerWidth);
}

} // namespace zv
