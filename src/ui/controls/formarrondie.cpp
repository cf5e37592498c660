#include "ui/controls/formarrondie.h"

#include "foundation/core/dictionnaireextensions.h"
#include "ui/controls/frames.h"
#include "ui/entry/gestionsaisies.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cstdlib>

namespace zv {

namespace {

constexpr int32_t CMargeTitre = 4;

Qt::Edges Bords(TZoneFenetre AZone) {
    switch (AZone) {
    case TZoneFenetre::HTLEFT: return Qt::LeftEdge;
    case TZoneFenetre::HTRIGHT: return Qt::RightEdge;
    case TZoneFenetre::HTTOP: return Qt::TopEdge;
    case TZoneFenetre::HTBOTTOM: return Qt::BottomEdge;
    case TZoneFenetre::HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

bool EstZoneRetaillage(TZoneFenetre AZone) {
    return Bords(AZone) != Qt::Edges();
}

} // namespace

// TMVCustomFormArrondie

TMVCustomFormArrondie::TMVCustomFormArrondie(QWidget* AParent, TMVCustomPanelTitre* APanelTitre)
    : QWidget(AParent, Qt::Window | Qt::FramelessWindowHint), TControleArrondissable(this),
      FCouleur(JeuCouleursParDefaut().CouleurLight) {
    SetRayonCourbure(8);
    SetParentRayonCourbure(false);
    SetParentCoinsArrondis(false);
    SetMAJRegion(true);
    SetBordure(true);
    SetLargeurBordure(2);
    GetCouleurBordure()->SetCouleurActive(JeuCouleursParDefaut().CouleurFoncee);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    if (!APanelTitre) {
        APanelTitre = new TMVPanelTitre;
        TFont police = APanelTitre->Police();
        police.SetSize(9);
        APanelTitre->SetPolice(police);
        APanelTitre->SetColor(JeuCouleursParDefaut().CouleurFoncee);
    }
    FPanelTitre = APanelTitre;
    FPanelTitre->setObjectName(QStringLiteral("_BarreDeTitre"));
    FPanelTitre->setParent(this);
    FPanelTitre->SetParentRayonCourbure(false);
    FPanelTitre->SetParentCoinsArrondis(false);
    FPanelTitre->SetBoutonAide(false);
    FPanelTitre->OnAideClick = Lier<&TMVCustomFormArrondie::ClicAide>(this);
    FPanelTitre->SetBoutonFermer(true);
    FPanelTitre->OnFermerClick = Lier<&TMVCustomFormArrondie::ClicFermer>(this);
    FPanelTitre->SetBoutonMaximiser(false);
    FPanelTitre->OnMaximiserClick = Lier<&TMVCustomFormArrondie::ClicMaximiser>(this);
    FPanelTitre->SetBoutonConfiguration(false);
    FPanelTitre->OnConfigurationClick = Lier<&TMVCustomFormArrondie::ClicConfiguration>(this);
    FPanelTitre->SetParentColor(false);
    FPanelTitre->SetVertAutoSize(true);
    FPanelTitre->SetVerticalAlignment(TAlignementVertical::taVerticalCenter);
    FPanelTitre->SurHauteurChange = Lier<&TMVCustomFormArrondie::SurHauteurTitre>(this);
    FPanelTitre->installEventFilter(this);
    FPanelTitre->show();

    setMinimumSize(0, 0);
    resize(424, 211);
    SetBorderWidth(4);
}

TMVCustomFormArrondie::~TMVCustomFormArrondie() {
    if (FPanelTitre) {
        FPanelTitre->removeEventFilter(this);
        FPanelTitre->SurHauteurChange = {};
    }
}

void TMVCustomFormArrondie::SetColor(TColor AColor) {
    FCouleur = AColor;
    update();
}

void TMVCustomFormArrondie::SetBorderWidth(int32_t AValeur) {
    const int32_t minimum =
        static_cast<int32_t>(GetLargeurBordure()) + static_cast<int32_t>(std::lround(GetRayonCourbure() * 0.3));
    FBorderWidth = std::max(AValeur, minimum);
    AppliquerMarges();
}

void TMVCustomFormArrondie::AppliquerMarges() {
    const int32_t haut = FAvecTitre ? FBorderWidth + FPanelTitre->height() + CMargeTitre : FBorderWidth;
    setContentsMargins(FBorderWidth, haut, FBorderWidth, FBorderWidth);
    PlacerTitre();
}

QRect TMVCustomFormArrondie::RectangleClient() const {
    return contentsRect();
}

int32_t TMVCustomFormArrondie::ClientHeight() const {
    return contentsRect().height();
}

void TMVCustomFormArrondie::SetClientHeight(int32_t AValeur) {
    const QMargins m = contentsMargins();
    resize(width(), AValeur + m.top() + m.bottom());
}

void TMVCustomFormArrondie::SetAvecTitre(bool AValeur) {
    if (AValeur == FAvecTitre)
        return;
    const int32_t hauteurClient = ClientHeight();
    FAvecTitre = AValeur;
    FPanelTitre->setVisible(AValeur);
    AppliquerMarges();
    SetClientHeight(hauteurClient);
    update();
}

void TMVCustomFormArrondie::SetDblClickTitreMaximiser(bool AValeur) {
    FPanelTitre->OnDblClick = AValeur ? Lier<&TMVCustomFormArrondie::ClicMaximiser>(this) : TNotifyEvent{};
}

void TMVCustomFormArrondie::SetCaption(const QString& ACaption) {
    setWindowTitle(ACaption);
    FPanelTitre->SetCaption(ACaption);
}

void TMVCustomFormArrondie::SetIdentifiantAide(const QString& AIdentifiant) {
    FIdentifiantAide = AIdentifiant;
    QString titre;
    Ref<IMonsieurFiche> fiche;
    if (!AIdentifiant.isEmpty() && TSingletonDictionnaireExtensions::TryGet(fiche))
        fiche->TitreAide(AIdentifiant, titre);
    FPanelTitre->SetHintBoutonAide(titre);
}

void TMVCustomFormArrondie::AfficherModal() {
    const Qt::WindowModality ancienne = windowModality();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop boucle;
    // The loop ends when the window is hidden or goes.
    struct TFiltre : QObject {
        QEventLoop* FBoucle;
        explicit TFiltre(QEventLoop* ABoucle) : FBoucle(ABoucle) {}
        bool eventFilter(QObject*, QEvent* AEvent) override {
            if (AEvent->type() == QEvent::Hide)
                FBoucle->quit();
            return false;
        }
    } filtre(&boucle);
    installEventFilter(&filtre);
    const QPointer<QWidget> moi(this);
    QObject::connect(this, &QObject::destroyed, &boucle, &QEventLoop::quit);
    show();
    activateWindow();
    if (isVisible())
        boucle.exec(QEventLoop::DialogExec);
    if (moi) {
        removeEventFilter(&filtre);
        setWindowModality(ancienne);
    }
}

void TMVCustomFormArrondie::DemanderRedessinTitre() {
    if (!FAvecTitre)
        return;
    FPanelTitre->Disposer();
    FPanelTitre->update();
}

void TMVCustomFormArrondie::ChangerEchelle(int32_t AMultiplicateur, int32_t ADiviseur) {
    if (AMultiplicateur == ADiviseur || ADiviseur <= 0)
        return;
    const auto echelle = [&](int32_t AValeur) {
        return static_cast<int32_t>(std::lround(static_cast<double>(AValeur) * AMultiplicateur / ADiviseur));
    };
    const auto echelleTaille = [&](QSize ATaille) {
        return QSize(ATaille.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : echelle(ATaille.width()),
                     ATaille.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : echelle(ATaille.height()));
    };
    const auto echellePolice = [&](QFont APolice) {
        if (APolice.pointSizeF() > 0)
            APolice.setPointSizeF(std::max(1.0, static_cast<double>(echelle(APolice.pointSize()))));
        else if (APolice.pixelSize() > 0)
            APolice.setPixelSize(std::max(1, echelle(APolice.pixelSize())));
        return APolice;
    };
    const QSize taille = size();
    // Fonts: those set on a widget are scaled (all read before any is changed, so none is
    // scaled twice); the others follow their parent's.
    const QList<QWidget*> enfants = findChildren<QWidget*>();
    std::vector<std::pair<QWidget*, QFont>> polices{{this, echellePolice(font())}};
    for (QWidget* enfant : enfants)
        if (!enfant->isWindow() && enfant->testAttribute(Qt::WA_SetFont) &&
            !dynamic_cast<TMVCustomPanelTitre*>(enfant) && !dynamic_cast<TMVCustomPanelTitre*>(enfant->parentWidget()))
            polices.emplace_back(enfant, echellePolice(enfant->font()));
    for (auto& [controle, police] : polices)
        controle->setFont(police);
    for (QWidget* enfant : enfants) {
        if (enfant->isWindow())
            continue;
        if (auto* titre = dynamic_cast<TMVCustomPanelTitre*>(enfant)) {
            TFont police = titre->Police();
            police.SetSize(std::max(1, echelle(police.GetSize())));
            titre->SetPolice(police);
        }
        if (enfant == FPanelTitre)
            continue;
        enfant->setMinimumSize(echelleTaille(enfant->minimumSize()));
        enfant->setMaximumSize(echelleTaille(enfant->maximumSize()));
        const QWidget* parent = enfant->parentWidget();
        const bool dispose = parent && parent->layout() && parent->layout()->indexOf(enfant) >= 0;
        if (!dispose)
            enfant->setGeometry(echelle(enfant->x()), echelle(enfant->y()), echelle(enfant->width()),
                                echelle(enfant->height()));
    }
    setMinimumSize(echelleTaille(minimumSize()));
    setMaximumSize(echelleTaille(maximumSize()));
    resize(echelle(taille.width()), echelle(taille.height()));
}

TMVFlatBoutonImage* TMVCustomFormArrondie::AjouterBoutonPerso(int32_t AIndice, const QString& ANom) {
    return FPanelTitre->AjouterBoutonPerso(AIndice, ANom);
}

void TMVCustomFormArrondie::SupprimerBoutonPerso(const QString& ANom) {
    FPanelTitre->SupprimerBoutonPerso(ANom);
}

void TMVCustomFormArrondie::PlacerTitre() {
    if (FEnPlacement || !FPanelTitre)
        return;
    FEnPlacement = true;
    if (FAvecTitre)
        FPanelTitre->setGeometry(4, 4, std::max(0, width() - 8), FPanelTitre->height());
    FEnPlacement = false;
}

void TMVCustomFormArrondie::SurHauteurTitre(QObject*, int32_t AAncienne, int32_t ANouvelle) {
    SetMAJRegion(true);
    // The window grows with its title; the client area moves down.
    const int32_t haut = FAvecTitre ? FBorderWidth + ANouvelle + CMargeTitre : FBorderWidth;
    setContentsMargins(FBorderWidth, haut, FBorderWidth, FBorderWidth);
    if (FAvecTitre)
        resize(width(), height() + ANouvelle - AAncienne);
}

TZoneFenetre TMVCustomFormArrondie::ZoneEn(const QPoint& APoint) const {
    TZoneFenetre zone = TZoneFenetre::HTCLIENT;
    if (FAvecTitre && !FPanelTitre->isHidden() && FPanelTitre->geometry().contains(APoint)) {
        QWidget* controle = FPanelTitre->ControleEn(APoint.x() - FPanelTitre->x(), APoint.y() - FPanelTitre->y());
        auto* bouton = dynamic_cast<TMVFlatBoutonImage*>(controle);
        zone = bouton && !bouton->isHidden() ? TZoneFenetre::HTBORDER : TZoneFenetre::HTOBJECT;
    }
    if (!FResizeable)
        return zone;
    const QRect client = contentsRect();
    const int32_t x = APoint.x() - client.left();
    const int32_t y = APoint.y() - client.top();
    const int32_t h = FAvecTitre && !FPanelTitre->isHidden() ? FPanelTitre->height() : 0;
    const int32_t largeurPoignee = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int32_t droite = client.width() + 2 * FBorderWidth;
    const int32_t bas = client.height() + 2 * FBorderWidth;
    if (x >= droite - largeurPoignee && x < droite && y >= bas - largeurPoignee && y < bas)
        return TZoneFenetre::HTBOTTOMRIGHT;
    if (std::abs(y + h + 4 - height()) < 8)
        return TZoneFenetre::HTBOTTOM;
    if (std::abs(x - width()) < 8)
        return TZoneFenetre::HTRIGHT;
    if (std::abs(y + h + 8) < 8)
        return TZoneFenetre::HTTOP;
    if (std::abs(x) < 8)
        return TZoneFenetre::HTLEFT;
    return zone;
}

bool TMVCustomFormArrondie::CommencerDeplacement(QWidget* ASource, const QPoint& AGlobal, TZoneFenetre AZone) {
    QWindow* fenetre = windowHandle();
    if (fenetre) {
        const bool systeme =
            AZone == TZoneFenetre::HTOBJECT ? fenetre->startSystemMove() : fenetre->startSystemResize(Bords(AZone));
        if (systeme)
            return true;
    }
    FZoneGlissee = AZone;
    FDepartGlobal = AGlobal;
    FDepartGeometrie = geometry();
    // The pressed widget keeps the mouse until the release.
    Q_UNUSED(ASource);
    return true;
}

void TMVCustomFormArrondie::Deplacer(const QPoint& AGlobal) {
    const QPoint d = AGlobal - FDepartGlobal;
    QRect g = FDepartGeometrie;
    const QSize mini = minimumSize().expandedTo(QSize(1, 1));
    switch (FZoneGlissee) {
    case TZoneFenetre::HTOBJECT: move(g.topLeft() + d); return;
    case TZoneFenetre::HTLEFT: g.setLeft(std::min(g.left() + d.x(), g.right() + 1 - mini.width())); break;
    case TZoneFenetre::HTRIGHT: g.setWidth(std::max(mini.width(), g.width() + d.x())); break;
    case TZoneFenetre::HTTOP: g.setTop(std::min(g.top() + d.y(), g.bottom() + 1 - mini.height())); break;
    case TZoneFenetre::HTBOTTOM: g.setHeight(std::max(mini.height(), g.height() + d.y())); break;
    case TZoneFenetre::HTBOTTOMRIGHT:
        g.setWidth(std::max(mini.width(), g.width() + d.x()));
        g.setHeight(std::max(mini.height(), g.height() + d.y()));
        break;
    default: return;
    }
    setGeometry(g);
}

bool TMVCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FPanelTitre) {
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(AEvent);
            if (e->button() == Qt::LeftButton) {
                CommencerDeplacement(FPanelTitre, e->globalPosition().toPoint(), TZoneFenetre::HTOBJECT);
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (FZoneGlissee != TZoneFenetre::HTCLIENT) {
                Deplacer(static_cast<QMouseEvent*>(AEvent)->globalPosition().toPoint());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (FZoneGlissee != TZoneFenetre::HTCLIENT) {
                FZoneGlissee = TZoneFenetre::HTCLIENT;
                return true;
            }
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TMVCustomFormArrondie::mousePressEvent(QMouseEvent* AEvent) {
    const TZoneFenetre zone = ZoneEn(AEvent->position().toPoint());
    if (AEvent->button() == Qt::LeftButton && EstZoneRetaillage(zone)) {
        CommencerDeplacement(this, AEvent->globalPosition().toPoint(), zone);
        AEvent->accept();
        return;
    }
    QWidget::mousePressEvent(AEvent);
}

void TMVCustomFormArrondie::mouseMoveEvent(QMouseEvent* AEvent) {
    if (FZoneGlissee != TZoneFenetre::HTCLIENT) {
        Deplacer(AEvent->globalPosition().toPoint());
        return;
    }
    switch (ZoneEn(AEvent->position().toPoint())) {
    case TZoneFenetre::HTLEFT: case TZoneFenetre::HTRIGHT: setCursor(Qt::SizeHorCursor); break;
    case TZoneFenetre::HTTOP: case TZoneFenetre::HTBOTTOM: setCursor(Qt::SizeVerCursor); break;
    case TZoneFenetre::HTBOTTOMRIGHT: setCursor(Qt::SizeFDiagCursor); break;
    default: unsetCursor(); break;
    }
    QWidget::mouseMoveEvent(AEvent);
}

void TMVCustomFormArrondie::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (FZoneGlissee != TZoneFenetre::HTCLIENT) {
        FZoneGlissee = TZoneFenetre::HTCLIENT;
        return;
    }
    QWidget::mouseReleaseEvent(AEvent);
}

void TMVCustomFormArrondie::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Escape) {
        AEvent->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

void TMVCustomFormArrondie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FCouleur));
    AppliquerArrondis(true, &p, FRegion, rect(), false);
}

void TMVCustomFormArrondie::resizeEvent(QResizeEvent* AEvent) {
    SetMAJRegion(true);
    PlacerTitre();
    QWidget::resizeEvent(AEvent);
}

void TMVCustomFormArrondie::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    if (FDejaMontree)
        return;
    FDejaMontree = true;
    AjusterAEcran();
    // Centred on its screen.
    if (!parentWidget())
        if (QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen())
            move(ecran->availableGeometry().center() - rect().center());
}

void TMVCustomFormArrondie::AjusterAEcran() {
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran || width() <= 0 || height() <= 0)
        return;
    const QRect zone = ecran->availableGeometry();
    const int32_t s = std::min(zone.width() * 100 / width(), zone.height() * 100 / height());
    if (s < 100)
        ChangerEchelle(s, 100);
}

void TMVCustomFormArrondie::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    // The maximise picture in a normal window, the restore picture otherwise.
    if (AEvent->type() == QEvent::WindowStateChange && FAvecTitre)
        FPanelTitre->SetEtatMaximiser(!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
}

void TMVCustomFormArrondie::ClicAide(QObject*) {
    Ref<IMonsieurFiche> fiche;
    if (GetAide() && !FIdentifiantAide.isEmpty() && TSingletonDictionnaireExtensions::TryGet(fiche))
        fiche->AfficherAide(FIdentifiantAide);
    else
        Notifier(OnBoutonAideTitreClick, this);
}

void TMVCustomFormArrondie::ClicFermer(QObject*) {
    Notifier(OnBoutonFermerTitreClick, this);
    close();
}

void TMVCustomFormArrondie::ClicMaximiser(QObject*) {
    Notifier(OnBoutonMaximiserTitreClick, this);
    if (isMinimized()) {
        showNormal();
        FPanelTitre->SetEtatMaximiser(false);
    } else if (isMaximized()) {
        showNormal();
        FPanelTitre->SetEtatMaximiser(true);
    } else {
        showMaximized();
        FPanelTitre->SetEtatMaximiser(false);
    }
}

void TMVCustomFormArrondie::ClicConfiguration(QObject*) {
    Notifier(OnBoutonConfigutationTitreClick, this);
}

// TMVSkinFormArrondie

TMVSkinFormArrondie::TMVSkinFormArrondie(QWidget* AParent, const QString& ACaption, TMVbsSkinData* ASkinData,
                                         const TGraphic* AImage)
    : TMVCustomFormArrondie(AParent, new TMVSkinPanelTitreDlg), TControleSkinnable(this) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinFormArrondie::AppliquerSkin>(this));
    setMinimumSize(100, 100);
    SetCaption(ACaption);
    if (AImage)
        SetImage(AImage);
    if (ASkinData)
        SetMVSkinData(ASkinData);
}

HRESULT TMVSkinFormArrondie::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (TControleArrondissable::QueryInterface(AIID, AObjet) == S_OK)
        return S_OK;
    return TControleSkinnable::QueryInterface(AIID, AObjet);
}

bool TMVSkinFormArrondie::event(QEvent* AEvent) {
    TraiterEvenementSkin(AEvent);
    if (AEvent->type() == QEvent::ActivationChange)
        PanelTitreDlg()->SetActive(isActiveWindow());
    return TMVCustomFormArrondie::event(AEvent);
}

void TMVSkinFormArrondie::AppliquerSkin(TMVbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
    GetCouleurBordure()->SetCouleurInactive(jeu.CouleurFoncee);
    // The title, a skinnable child, takes the skin data too.
    if (!PanelTitreDlg()->IsInitialized())
        PanelTitreDlg()->SetMVSkinData(ASkinData);
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

// TMVFenetrePrincipaleCommune

TMVFenetrePrincipaleCommune::TMVFenetrePrincipaleCommune(QWidget* AParent) : QWidget(AParent) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TMVFenetrePrincipaleCommune::~TMVFenetrePrincipaleCommune() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

HRESULT TMVFenetrePrincipaleCommune::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == IServiceMaravel::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<IServiceMaravel*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

bool TMVFenetrePrincipaleCommune::Invoquer() {
    Executer();
    return true;
}

bool TMVFenetrePrincipaleCommune::Entrer() {
    if (FOccupation != 0)
        return false;
    ++FOccupation;
    return true;
}

void TMVFenetrePrincipaleCommune::Sortir() {
    --FOccupation;
}

bool TMVFenetrePrincipaleCommune::EstRaccourciPermis() const {
    if (TSingletonGestionSaisies::EstEnSaisie() || !isVisible())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return !(qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
             qobject_cast<const QPlainTextEdit*>(focus));
}

bool TMVFenetrePrincipaleCommune::eventFilter(QObject* AObjet, QEvent* AEvent) {
    // A shortcut override taken by the focused control keeps the key from the shortcuts.
    if (AEvent->type() == QEvent::ShortcutOverride && AObjet->isWidgetType() &&
        static_cast<QWidget*>(AObjet)->window() == this && !EstRaccourciPermis()) {
        AEvent->accept();
        return true;
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

QWidget* TrouverFicheGlobale(const QString& ANom) {
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (!dynamic_cast<TMVCustomFrame*>(fenetre) && fenetre->objectName().compare(ANom, Qt::CaseInsensitive) == 0)
            return fenetre;
    return nullptr;
}

} // namespace zv
