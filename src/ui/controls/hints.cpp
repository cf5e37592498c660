#include "ui/controls/hints.h"

#include "foundation/gui/formattexte.h"
#include "ui/lists/qrxstringlist.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace zv {
namespace hints {

template <class T>
std::unique_ptr<THintWindow> CreerHint() {
    return std::make_unique<T>();
}

QRect MesurerTexte(const QFont& APolice, const QString& ATexte, int32_t ALargeurMax, TypeFormatTexte AFormat) {
    QImage brouillon(1, 1, QImage::Format_RGB32);
    QPainter p(&brouillon);
    p.setFont(APolice);
    QRect r(0, 0, ALargeurMax, 0);
    DessinerTexteFormate(p, ATexte, r, AFormat | DT_CALCRECT);
    return r;
}

void DessinerContour(QPainter& ACanvas, const QRegion& ARegion) {
    // The region's outline, one pixel wide.
    const QRegion interieur = ARegion.intersected(ARegion.translated(1, 0))
                                  .intersected(ARegion.translated(-1, 0))
                                  .intersected(ARegion.translated(0, 1))
                                  .intersected(ARegion.translated(0, -1));
    ACanvas.save();
    ACanvas.setClipRegion(ARegion.subtracted(interieur));
    ACanvas.fillRect(ARegion.boundingRect(), Qt::black);
    ACanvas.restore();
}

QRegion RectangleArrondi(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, int32_t ADiametre) {
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(ALeft, ATop, ARight - ALeft, ABottom - ATop), ADiametre / 2.0, ADiametre / 2.0);
    return QRegion(chemin.toFillPolygon().toPolygon());
}

// The screen holding APoint, else the nearest one.
const QScreen* EcranLePlusProche(const QPoint& APoint) {
    if (const QScreen* ecran = QGuiApplication::screenAt(APoint))
        return ecran;
    const QScreen* proche = nullptr;
    int64_t distance = 0;
    for (const QScreen* ecran : QGuiApplication::screens()) {
        const QRect g = ecran->geometry();
        const int64_t dx = std::max({g.left() - APoint.x(), 0, APoint.x() - g.right()});
        const int64_t dy = std::max({g.top() - APoint.y(), 0, APoint.y() - g.bottom()});
        if (!proche || dx * dx + dy * dy < distance) {
            proche = ecran;
            distance = dx * dx + dy * dy;
        }
    }
    return proche;
}

// The events that close a hint, keys aside.
bool EstMessageHintHorsClavier(const QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
        return true;
    default:
        return false;
    }
}

} // namespace hints

using namespace hints;

// THintWindow

THintWindow::THintWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont police(QStringLiteral("Tahoma"));
    police.setPointSize(8);
    setFont(police);
}

const TClasseFenetreHint& THintWindow::Classe() noexcept {
    static const TClasseFenetreHint c{"THintWindow", &CreerHint<THintWindow>};
    return c;
}

void THintWindow::SetColor(TColor AColor) {
    FColor = AColor;
    update();
}

QRect THintWindow::CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData*) {
    QRect r = MesurerTexte(font(), AHint, AMaxWidth, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    r.setWidth(r.width() + 6);
    r.setHeight(r.height() + 2);
    return r;
}

void THintWindow::ActivateHint(const QRect& ARect, const QString& AHint) {
    FCaption = AHint;
    setGeometry(ARect);
    show();
    update();
}

void THintWindow::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData>) {
    ActivateHint(ARect, AHint);
}

bool THintWindow::EstMessageHintPlateforme(const QEvent* AEvent) {
    return AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::KeyRelease ||
           EstMessageHintHorsClavier(AEvent);
}

bool THintWindow::IsHintMsg(const QEvent* AEvent) const {
    return EstMessageHintPlateforme(AEvent);
}

void THintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}

void THintWindow::Paint(QPainter& ACanvas) {
    ACanvas.fillRect(rect(), VersQColor(FColor));
    ACanvas.setFont(font());
    ACanvas.setPen(Qt::black);
    QRect r = rect().adjusted(2, 2, 0, 0);
    DessinerTexteFormate(ACanvas, FCaption, r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

// TMVHint

const TClasseFenetreHint& TMVHint::Classe() noexcept {
    static const TClasseFenetreHint c{"TMVHint", &CreerHint<TMVHint>};
    return c;
}

void TMVHint::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData) {
    FAvecDonnees = AData != nullptr;
    if (AData)
        FProprietes = AData->Proprietes;
    THintWindow::ActivateHintData(ARect, AHint, nullptr);
}

bool TMVHint::IsHintMsg(const QEvent* AEvent) const {
    if (!FAvecDonnees || !FProprietes || FProprietes->SensibleClavier)
        return THintWindow::IsHintMsg(AEvent);
    return EstMessageHintHorsClavier(AEvent);
}

bool TMVHint::ShouldHideHint() const {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// TMVHintSansAnimation

const TClasseFenetreHint& TMVHintSansAnimation::Classe() noexcept {
    static const TClasseFenetreHint c{"TMVHintSansAnimation", &CreerHint<TMVHintSansAnimation>};
    return c;
}

void TMVHintSansAnimation::ActivateHint(const QRect& ARect, const QString& AHint) {
    const bool anime = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    if (anime)
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    TMVHint::ActivateHint(ARect, AHint);
    if (anime)
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
}

int32_t RayonHint(const QRect& ARect) {
    return std::min({8, ARect.width() / 2, ARect.height() / 2});
}

// TMVHintBulle

const TClasseFenetreHint& TMVHintBulle::Classe() noexcept {
    static const TClasseFenetreHint c{"TMVHintBulle", &CreerHint<TMVHintBulle>};
    return c;
}

QRect TMVHintBulle::CalcHintRect(int32_t, const QString& AHint, const TMVHintData* AData) {
    QRect r = TMVHintSansAnimation::CalcHintRect(200, AHint, AData);
    FRayon = RayonHint(r);
    r.setWidth(r.width() + 2 * FRayon + 10);
    r.setHeight(r.height() + 10);
    return r;
}

void TMVHintBulle::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData) {
    if (AData && AData->HintControl)
        PositionnerBulle(AData->HintControl, ARect);
    TMVHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
    FMAJRegion = true;
    update();
}

void TMVHintBulle::PositionnerBulle(const QWidget* AControle, QRect& ARect) {
    const QPoint p1 = AControle->mapToGlobal(QPoint(0, 0));
    const QPoint p2 = AControle->mapToGlobal(QPoint(AControle->width(), AControle->height()));
    const int32_t w = ARect.width();
    const int32_t h = ARect.height();
    // Above or below the control.
    if (p2.y() < ARect.top())
        ARect.moveTop(p2.y());
    else if (ARect.top() + h < p1.y())
        ARect.moveTop(p1.y() - h);
    // Inside the screen of its top-left corner.
    if (const QScreen* ecran = EcranLePlusProche(ARect.topLeft())) {
        const QRect g = ecran->geometry();
        if (ARect.top() + h > g.top() + g.height())
            ARect.moveTop(g.top() + g.height() - h);
        if (ARect.left() + w > g.left() + g.width())
            ARect.moveLeft(g.left() + g.width() - w);
        if (ARect.left() < g.left())
            ARect.moveLeft(g.left());
        if (ARect.top() < g.top())
            ARect.moveTop(g.top());
    }
    bool gauche = false;
    if (ARect.left() >= p1.x())
        gauche = true;
    else if (p2.x() < ARect.left() + w)
        ARect.moveLeft((p1.x() + p2.x()) / 2 - w);
    bool dessous = false;
    if (ARect.top() >= p1.y())
        dessous = true;
    else if (p2.y() < ARect.top() + h)
        ARect.moveTop((p1.y() + p2.y()) / 2 - h);
    FCoin = dessous ? (gauche ? 0 : 1) : (gauche ? 2 : 3);
}

QRegion TMVHintBulle::RegionBulle() const {
    const int32_t w = width();
    const int32_t h = height();
    const int32_t r = FRayon;
    const int32_t d = 2 * r;
    QRegion rectangle;
    QPolygon triangle;
    switch (FCoin) {
    case 0:
        rectangle = RectangleArrondi(10, 10, w + 1, h + 1, d);
        triangle << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
        break;
    case 1:
        rectangle = RectangleArrondi(0, 10, w - 9, h + 1, d);
        triangle << QPoint(w - r - 10, 10) << QPoint(w, 0) << QPoint(w - 10, r + 10);
        break;
    case 2:
        rectangle = RectangleArrondi(10, 0, w + 1, h - 9, d);
        triangle << QPoint(10, h - r - 10) << QPoint(0, h) << QPoint(r + 10, h - 10);
        break;
    default:
        rectangle = RectangleArrondi(0, 0, w - 9, h - 9, d);
        triangle << QPoint(w - 10, h - r - 10) << QPoint(w, h) << QPoint(w - r - 10, h - 10);
        break;
    }
    return rectangle.united(QRegion(triangle));
}

void TMVHintBulle::Paint(QPainter& ACanvas) {
    const QRegion region = RegionBulle();
    if (FMAJRegion) {
        setMask(region);
        FMAJRegion = false;
    }
    ACanvas.fillRect(rect(), VersQColor(FColor));
    DessinerContour(ACanvas, region);
    QRect texte = rect();
    if (FCoin == 1 || FCoin == 3)
        texte.setRight(texte.right() - 10);
    else
        texte.setLeft(texte.left() + 10);
    if (FCoin == 2 || FCoin == 3)
        texte.setBottom(texte.bottom() - 10);
    else
        texte.setTop(texte.top() + 10);
    texte.adjust(FRayon, 1, -FRayon, -1);
    ACanvas.setFont(font());
    ACanvas.setPen(Qt::black);
    DessinerTexteFormate(ACanvas, FCaption, texte, DT_NOPREFIX | DT_WORDBREAK);
}

// TMVHintArrondi

const TClasseFenetreHint& TMVHintArrondi::Classe() noexcept {
    static const TClasseFenetreHint c{"TMVHintArrondi", &CreerHint<TMVHintArrondi>};
    return c;
}

QRect TMVHintArrondi::CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData* AData) {
    QRect r = TMVHintSansAnimation::CalcHintRect(AMaxWidth, AHint, AData);
    FRayon = RayonHint(r);
    r.setWidth(r.width() + 2 * FRayon);
    return r;
}

void TMVHintArrondi::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TMVHintData> AData) {
    TMVHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
    FMAJRegion = true;
    update();
}

void TMVHintArrondi::Paint(QPainter& ACanvas) {
    const QRegion region = RectangleArrondi(0, 0, width() + 1, height() + 1, 2 * FRayon);
    if (FMAJRegion) {
        setMask(region);
        FMAJRegion = false;
    }
    ACanvas.fillRect(rect(), VersQColor(FColor));
    DessinerContour(ACanvas, region.intersected(rect()));
    QRect texte = rect().adjusted(FRayon, 1, -FRayon, -1);
    texte.setTop(texte.top() + 1);
    DessinerTexte(ACanvas, texte);
}

void TMVHintArrondi::DessinerTexte(QPainter& ACanvas, QRect ARect) {
    ACanvas.setFont(font());
    ACanvas.setPen(Qt::black);
    DessinerTexteFormate(ACanvas, FCaption, ARect, DT_NOPREFIX | DT_WORDBREAK);
}

// TMVHintArrondiBlanc

const TClasseFenetreHint& TMVHintArrondiBlanc::Classe() noexcept {
    static const TClasseFenetreHint c{"TMVHintArrondiBlanc", &CreerHint<TMVHintArrondiBlanc>};
    return c;
}

void TMVHintArrondiBlanc::Paint(QPainter& ACanvas) {
    FColor = clWhite;
    TMVHintArrondi::Paint(ACanvas);
}

// TMVHintArrondiBlancAvecTitre

const TClasseFenetreHint& TMVHintArrondiBlancAvecTitre::Classe() noexcept {
    static const TClasseFenetreHint c{"TMVHintArrondiBlancAvecTitre", &CreerHint<TMVHintArrondiBlancAvecTitre>};
    return c;
}

QRect TMVHintArrondiBlancAvecTitre::CalcHintRect(int32_t AMaxWidth, const QString& AHint, const TMVHintData* AData) {
    const qsizetype fin = AHint.indexOf(QStringLiteral("\r\n"));
    QFont normale = font();
    QFont grasse = normale;
    grasse.setBold(true);
    if (fin < 0)
        setFont(grasse);
    QRect r = TMVHintArrondi::CalcHintRect(AMaxWidth, AHint, AData);
    setFont(normale);
    const QString titre = fin < 0 ? AHint : AHint.left(fin);
    const QString reste = fin < 0 ? QString() : AHint.mid(fin + 2);
    const QRect rTitre = MesurerTexte(grasse, titre, AMaxWidth, DT_WORDBREAK | DT_NOPREFIX);
    const QRect rReste = MesurerTexte(normale, reste, AMaxWidth, DT_WORDBREAK | DT_NOPREFIX);
    if (rReste.width() < rTitre.width())
        r.setWidth(r.width() + 50);
    return r;
}

void TMVHintArrondiBlancAvecTitre::DessinerTexte(QPainter& ACanvas, QRect ARect) {
    const qsizetype fin = FCaption.indexOf(QStringLiteral("\r\n"));
    const QString titre = fin < 0 ? FCaption : FCaption.left(fin);
    QFont grasse = font();
    grasse.setBold(true);
    ACanvas.setFont(grasse);
    ACanvas.setPen(Qt::black);
    QRect rTitre = ARect;
    const int32_t hTitre = DessinerTexteFormate(ACanvas, titre, rTitre, DT_WORDBREAK);
    if (fin < 0)
        return;
    QRect rReste = ARect.adjusted(0, hTitre, 0, 0);
    ACanvas.setFont(font());
    DessinerTexteFormate(ACanvas, FCaption.mid(fin + 2), rReste, DT_NOPREFIX | DT_WORDBREAK);
}

// THintManager

class THintManager::TFiltre : public QObject {
public:
    explicit TFiltre(THintManager* AManager) : FManager(AManager) {}
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override { return FManager->Filtrer(AObjet, AEvent); }

private:
    THintManager* FManager;
};

THintManager::THintManager() : FDefautTypeHint(&THintWindow::Classe()) {}

THintManager::~THintManager() = default;

void THintManager::AssocierObjet(const QObject* AObjet, THintWindowClass AClasse) {
    if (AClasse)
        FAssociationObjetHint[AObjet] = AClasse;
    else
        FAssociationObjetHint.erase(AObjet);
}

void THintManager::AssocierClasse(const std::type_index& AClasse, THintWindowClass AClasseHint) {
    if (AClasseHint)
        FAssociationClasseHint[AClasse] = AClasseHint;
    else
        FAssociationClasseHint.erase(AClasse);
}

void THintManager::OnShowHint(QString& AHintStr, bool&, THintInfo& AHintInfo) {
    if (AHintStr.isEmpty())
        return;
    THintWindowClass classe = nullptr;
    if (AHintInfo.HintControl) {
        if (const auto it = FAssociationObjetHint.find(AHintInfo.HintControl); it != FAssociationObjetHint.end())
            classe = it->second;
        else if (const auto itc = FAssociationClasseHint.find(std::type_index(typeid(*AHintInfo.HintControl)));
                 itc != FAssociationClasseHint.end())
            classe = itc->second;
    }
    AHintInfo.HintWindowClass = classe ? classe : FDefautTypeHint;
    AHintInfo.HintData = std::make_unique<TMVHintData>(TMVHintData{&FHintPropriete, AHintInfo.HintControl});
}

void THintManager::Installer() {
    if (FFiltre || !QCoreApplication::instance())
        return;
    FFiltre = std::make_unique<TFiltre>(this);
    QCoreApplication::instance()->installEventFilter(FFiltre.get());
}

bool THintManager::Filtrer(QObject* AObjet, QEvent* AEvent) {
    if (FHintCourant && FHintCourant->IsHintMsg(AEvent) && FHintCourant->ShouldHideHint()) {
        // Out of the manager first: hiding and freeing the window sends events through here again.
        const std::unique_ptr<THintWindow> hint = std::move(FHint);
        FHintCourant = nullptr;
        hint->hide();
    }
    if (AEvent->type() != QEvent::ToolTip || !AObjet->isWidgetType())
        return false;
    auto* controle = static_cast<QWidget*>(AObjet);
    QString texte = controle->toolTip();
    if (texte.isEmpty() || EstHintMontreParLeProprietaire(controle))
        return false;
    bool montrer = true;
    THintInfo info;
    info.HintControl = controle;
    OnShowHint(texte, montrer, info);
    if (!montrer)
        return true;
    FHint = info.HintWindowClass->FCreer();
    FHintCourant = FHint.get();
    QRect r = FHint->CalcHintRect(300, texte, info.HintData.get());
    r.moveTopLeft(static_cast<QHelpEvent*>(AEvent)->globalPos() + QPoint(0, 16));
    FHint->ActivateHintData(r, texte, std::move(info.HintData));
    return true;
}

void SetHintMontreParLeProprietaire(QWidget* AControle) {
    AControle->setProperty("zvHintMontreParLeProprietaire", true);
}

bool EstHintMontreParLeProprietaire(const QWidget* AControle) {
    return AControle->property("zvHintMontreParLeProprietaire").toBool();
}

void ConfigurerHintManager(THintManager& AManager) {
    AManager.SetDefautTypeHint(&TMVHintBulle::Classe());
    AManager.AssocierClasse<TQrXStringList>(&TMVHintArrondiBlanc::Classe());
}

} // namespace zv
