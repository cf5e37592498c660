#include "ui/controls/skinonglets.h"

#include "ui/controls/skinbouton.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace zv {

namespace {

// The rounding settings of a tabbed control: radius ARayon, every corner but the top-left one,
// a frame 2 pixels wide.
void ConfigurerArrondi(TMVCustomArrondi& AArrondi, int32_t ARayon) {
    AArrondi.SetParentRayonCourbure(false);
    AArrondi.SetParentCoinsArrondis(false);
    AArrondi.SetRayonCourbure(ARayon);
    AArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    AArrondi.SetBordure(true);
    AArrondi.SetLargeurBordure(2);
    AArrondi.SetMAJRegion(true);
}

void CouleursDuSkin(TCouleursOnglets& ACouleurs, TMVCustomArrondi& AArrondi, TMVbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    ACouleurs.AvecSkin = true;
    ACouleurs.CouleurFond = jeu.CouleurLight;
    ACouleurs.CouleurOngletSelectionne = jeu.CouleurFoncee;
    ACouleurs.CouleurOngletSelectionneFocus = jeu.CouleurFoncee;
    ACouleurs.CouleurOnglet = jeu.CouleurMoyen1;
    ACouleurs.CouleurOngletSurvol = jeu.CouleurMoyen1;
    ACouleurs.CouleurTexteDesactiveSelectionne = jeu.CouleurMoyen1;
    ACouleurs.CouleurTexteDesactive = jeu.CouleurFoncee;
    ACouleurs.CouleurTexteSelectionne = 0xFFFFFF;
    ACouleurs.CouleurTexteSurvol = jeu.CouleurSombre;
    if (TMVCouleurActive* bordure = AArrondi.GetCouleurBordure()) {
        bordure->SetCouleurActive(jeu.CouleurFoncee);
        bordure->SetCouleurInactive(jeu.CouleurFoncee);
    }
}

// The page area inside its rounded frame.
void DessinerZonePages(QPainter& ACanvas, TMVCustomArrondi& AArrondi, const QRect& AZone, TColor AFond) {
    ACanvas.fillRect(AZone, VersQColor(AFond));
    QRegion region;
    AArrondi.SetMAJRegion(true);
    AArrondi.AppliquerArrondis(false, &ACanvas, region, AZone, true);
}

} // namespace

// TBarreOnglets

TBarreOnglets::TBarreOnglets(QWidget* AParent, const TCouleursOnglets* ACouleurs, const int32_t* ARayon,
                             const bool* AMVMode)
    : QTabBar(AParent), FCouleurs(ACouleurs), FRayon(ARayon), FMVMode(AMVMode) {
    setMouseTracking(true);
    setDrawBase(false);
    setExpanding(false);
}

void TBarreOnglets::SetOngletSurvole(int32_t AIndice) {
    if (AIndice != FOngletSurvole) {
        FOngletSurvole = AIndice;
        update();
    }
}

TAspectOnglet TBarreOnglets::AspectOnglet(int32_t AIndice) const {
    const TCouleursOnglets& c = *FCouleurs;
    const bool selectionne = AIndice == currentIndex();
    const bool focus = AFocus && AFocus();
    const bool actif = isEnabled() && (!PageActive || PageActive(AIndice));
    const bool survole = AIndice == FOngletSurvole && actif;
    TAspectOnglet a;
    if (survole && !selectionne) {
        a.Fond = c.CouleurOngletSurvol;
    } else if (selectionne && focus) {
        a.Fond = c.CouleurOngletSelectionneFocus;
        a.Pointille = true;
    } else if (!selectionne) {
        a.Fond = c.CouleurOnglet;
    } else {
        a.Fond = c.CouleurOngletSelectionne;
    }
    if (survole && !selectionne) {
        a.Texte = c.CouleurTexteSurvol;
        a.Gras = true;
    } else if (!actif) {
        a.Texte = selectionne ? c.CouleurTexteDesactiveSelectionne : c.CouleurTexteDesactive;
    } else if (!selectionne) {
        a.Texte = 0x000000;
    } else {
        a.Texte = c.CouleurTexteSelectionne;
        a.Gras = true;
    }
    return a;
}

void TBarreOnglets::paintEvent(QPaintEvent* AEvent) {
    if (!*FMVMode) {
        QTabBar::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FCouleurs->CouleurFond));
    const int32_t rayon = *FRayon;
    for (int32_t i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        const TAspectOnglet a = AspectOnglet(i);
        // The last MVRayonCourbure pixels stay in the background: the gap between tabs.
        const QRect corps(r.topLeft(), QSize(std::max(r.width() - rayon, 0), r.height()));
        p.fillRect(corps, VersQColor(a.Fond));
        if (a.Pointille)
            DessinerRectanglePointille(p, QRect(r.left() + 2, r.top() + 2, r.width() - rayon - 2, r.height() - 4),
                                       0x000000, true);
        QFont police = font();
        police.setBold(a.Gras);
        p.setFont(police);
        p.setPen(VersQColor(a.Texte));
        p.drawText(corps, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, tabText(i));
    }
}

void TBarreOnglets::mouseMoveEvent(QMouseEvent* AEvent) {
    SetOngletSurvole(tabAt(AEvent->position().toPoint()));
    QTabBar::mouseMoveEvent(AEvent);
}

void TBarreOnglets::leaveEvent(QEvent* AEvent) {
    SetOngletSurvole(-1);
    QTabBar::leaveEvent(AEvent);
}

// TMVbsSkinTabSheet

TMVbsSkinTabSheet::TMVbsSkinTabSheet(TMVbsSkinPageControl* APageControl) : QWidget(APageControl), FPageControl(APageControl) {
    hide();
    SetBorderWidth(5);
}

void TMVbsSkinTabSheet::SetBorderWidth(int32_t AValeur) {
    int32_t largeur = AValeur;
    if (FPageControl) {
        const TMVCustomArrondi* a = FPageControl->Arrondi();
        const double minimum = a->GetLargeurBordure() + a->GetRayonCourbure() * 0.3;
        largeur = std::max(AValeur, static_cast<int32_t>(std::nearbyint(minimum)));
    }
    FBorderWidth = largeur;
    setContentsMargins(largeur, largeur, largeur, largeur);
}

void TMVbsSkinTabSheet::paintEvent(QPaintEvent*) {
    if (width() < 1 || height() < 1)
        return;
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FPageControl ? FPageControl->Color() : clBtnFace));
}

void TMVbsSkinTabSheet::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange && FPageControl)
        FPageControl->Barre()->update();
}

// TMVbsSkinPageControl

TMVbsSkinPageControl::TMVbsSkinPageControl(QWidget* AParent)
    : TControleSkinne(AParent), TControleArrondissable(this) {
    ConfigurerArrondi(*Arrondi(), FMVRayonCourbure);
    FBarre = new TBarreOnglets(this, &FCouleurs, &FMVRayonCourbure, &FMVMode);
    FBarre->PageActive = [this](int32_t i) { return widget(i) && widget(i)->isEnabled(); };
    FBarre->AFocus = [this] { return hasFocus() || FBarre->hasFocus(); };
    setTabBar(FBarre);
    setDocumentMode(false);
}

HRESULT TMVbsSkinPageControl::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (TControleSkinne::QueryInterface(AIID, AObjet) == S_OK)
        return S_OK;
    return TControleArrondissable::QueryInterface(AIID, AObjet);
}

TMVbsSkinTabSheet* TMVbsSkinPageControl::AjouterPage(const QString& ACaption) {
    auto* page = new TMVbsSkinTabSheet(this);
    addTab(page, ACaption);
    return page;
}

void TMVbsSkinPageControl::SetTabIndex(int32_t AIndice) {
    setCurrentIndex(AIndice);
    FBarre->SetOngletSurvole(-1);
    update();
}

void TMVbsSkinPageControl::SetMVMode(bool AValeur) {
    FMVMode = AValeur;
    update();
    FBarre->update();
}

void TMVbsSkinPageControl::SetMVRayonCourbure(int32_t AValeur) {
    FMVRayonCourbure = AValeur;
    update();
    FBarre->update();
}

void TMVbsSkinPageControl::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    CouleursDuSkin(FCouleurs, *Arrondi(), ASkinData);
    update();
    FBarre->update();
}

void TMVbsSkinPageControl::paintEvent(QPaintEvent* AEvent) {
    if (!FMVMode) {
        QTabWidget::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FCouleurs.CouleurFond));
    if (count() == 0)
        return;
    const int32_t haut = FBarre->geometry().bottom() + 1;
    DessinerZonePages(p, *Arrondi(), QRect(0, haut, width(), height() - haut), FCouleurs.CouleurFond);
}

// TMVbsSkinTabControl

TMVbsSkinTabControl::TMVbsSkinTabControl(QWidget* AParent) : TControleSkinne(AParent), TControleArrondissable(this) {
    ConfigurerArrondi(*Arrondi(), FMVRayonCourbure);
    FBarre = new TBarreOnglets(this, &FCouleurs, &FMVRayonCourbure, &FMVMode);
    FBarre->AFocus = [this] { return hasFocus() || FBarre->hasFocus(); };
    QObject::connect(FBarre, &QTabBar::currentChanged, this, [this] { update(); });
    resize(200, 100);
}

HRESULT TMVbsSkinTabControl::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (TControleSkinne::QueryInterface(AIID, AObjet) == S_OK)
        return S_OK;
    return TControleArrondissable::QueryInterface(AIID, AObjet);
}

void TMVbsSkinTabControl::SetTabIndex(int32_t AIndice) {
    FBarre->setCurrentIndex(AIndice);
    FBarre->SetOngletSurvole(-1);
    update();
}

void TMVbsSkinTabControl::SetMVMode(bool AValeur) {
    FMVMode = AValeur;
    update();
    FBarre->update();
}

void TMVbsSkinTabControl::SetMVRayonCourbure(int32_t AValeur) {
    FMVRayonCourbure = AValeur;
    update();
    FBarre->update();
}

void TMVbsSkinTabControl::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    CouleursDuSkin(FCouleurs, *Arrondi(), ASkinData);
    update();
    FBarre->update();
}

void TMVbsSkinTabControl::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne::resizeEvent(AEvent);
    FBarre->setGeometry(0, 0, width(), FBarre->sizeHint().height());
}

void TMVbsSkinTabControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FCouleurs.CouleurFond));
    const int32_t haut = FBarre->geometry().bottom() + 1;
    DessinerZonePages(p, *Arrondi(), QRect(0, haut, width(), height() - haut), FCouleurs.CouleurFond);
}

} // namespace zv
