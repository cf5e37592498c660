#include "ui/controls/domaines/editeurdomaine.h"

#include "foundation/gui/couleurhls.h"
#include "foundation/types/methodesmathematique.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/calendrier.h"
#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/controls/skinedits.h"
#include "ui/controls/skinjauges.h"
#include "ui/entry/gestionsaisies.h"
#include "ui/entry/saisies.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr TColor RGB(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

// Colours of the periods in mePeriode, by (marker position + 1) mod 10.
constexpr TColor CouleursPeriodes[10] = {RGB(0, 128, 0),   RGB(128, 0, 128), RGB(128, 128, 0), RGB(0, 128, 128),
                                         RGB(0, 255, 0),   RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255),
                                         RGB(192, 192, 192), RGB(255, 0, 0)};

QColor Q(TColor c) { return VersQColor(c); }

QColor Lavee(bool AInerte, const QColor& c) { return CouleurEclaircie(AInerte, c); }

int HauteurPolice(const QFont& AFont) { return QFontMetrics(AFont).height(); }

// A raised (or sunken) frame of width 1 inside R.
void Cadre3D(QPainter& p, const QRect& R, const QColor& AClair, const QColor& ASombre) {
    p.setPen(AClair);
    p.drawLine(R.left(), R.top(), R.right(), R.top());
    p.drawLine(R.left(), R.top(), R.left(), R.bottom());
    p.setPen(ASombre);
    p.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    p.drawLine(R.right(), R.top(), R.right(), R.bottom());
}

// A small padlock in the colour given, in the rectangle R.
void DessinerVerrou(QPainter& p, const QRect& R, const QColor& ACouleur) {
    p.save();
    p.setPen(ACouleur);
    p.setBrush(ACouleur);
    const int l = std::max(4, std::min(R.width(), R.height()) * 2 / 3);
    const QRect corps(R.left() + (R.width() - l) / 2, R.top() + R.height() / 2, l, std::max(2, l / 2));
    p.drawRect(corps);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(corps.left() + 1, corps.top() - l / 2, l - 2, l - 1), 0, 180 * 16);
    p.restore();
}

// The texts of a week number, reduced to its last character when asked or too wide.
QString TexteReduit(const QString& ATexte, bool ASur1Chiffre, const QFontMetrics& AMetriques, int ALargeur) {
    if (!ATexte.isEmpty() && (ASur1Chiffre || AMetriques.horizontalAdvance(ATexte) > ALargeur - 4))
        return ATexte.right(1);
    return ATexte;
}

TDateTime JourEntier(TDateTime ADate) { return TDateTime(std::floor(ADate.Valeur)); }

int Jours(TDateTime ADate) { return int(std::floor(ADate.Valeur)); }

// A date in the short date format; false for anything else.
bool LireDateCourte(const QString& ATexte, TDateTime& ADate) {
    QString format = FormatSettings().ShortDateFormat;
    format.replace(QStringLiteral("mm"), QStringLiteral("MM"));
    format.replace(QLatin1Char('/'), FormatSettings().DateSeparator);
    const QDate d = QDate::fromString(ATexte.trimmed(), format);
    if (!d.isValid())
        return false;
    ADate = QDateToDateTime(d);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The row of week cells

TMVSkinCustomPanelDomaine::TMVSkinCustomPanelDomaine(TMVSkinCustomDomaine* AControle)
    : QFrame(AControle), FControle(AControle) {
    setMouseTracking(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(7);
    setFont(f);
    // The application activated or deactivated closes the information window.
    if (qApp)
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { FermerInfo(); });
}

int TMVSkinCustomPanelDomaine::LargeurCellule() const {
    const int n = FControle->NombreSemaines();
    return n > 0 ? (width() - 1) / n : 0;
}

int TMVSkinCustomPanelDomaine::SemaineEnX(int X) const {
    const int w = LargeurCellule();
    if (w <= 0 || X < 0)
        return 1;
    return std::min(X / w + 1, FControle->NombreSemaines());
}

QRect TMVSkinCustomPanelDomaine::RectangleSemaine(int ASemaine) const {
    const int w = LargeurCellule();
    return QRect(1 + (ASemaine - 1) * w, 0, w, height());
}

int TMVSkinCustomPanelDomaine::SemaineLimitee(int X) const {
    const int k = SemaineEnX(X);
    return FConfineeAncre ? FCourante : k;
}

void TMVSkinCustomPanelDomaine::paintEvent(QPaintEvent* AEvent) {
    QFrame::paintEvent(AEvent);
    QPainter p(this);
    p.setFont(FControle->FontNombres());
    const QRect clip = AEvent->rect();
    for (int k = 1; k <= FControle->NombreSemaines(); ++k) {
        const QRect r = RectangleSemaine(k);
        if (!r.intersects(clip))
            continue;
        PeindreSemaine(p, k);
    }
}

void TMVSkinCustomPanelDomaine::PeindreSemaine(QPainter& p, int k) {
    TMVSkinCustomDomaine& c = *FControle;
    using M = TypeModeEditionCustomDomaine;
    const M mode = c.ModeEdition();
    const bool periode = mode == M::mePeriode || mode == M::meFrequence;
    const bool inerte = c.GriserSiInerte() &&
                        (!c.DomaineActif().Contient(uint32_t(k)) || !c.EstActif() || mode == M::meMois);
    const bool selectionnee = mode != M::meMois && c.Domaine().Contient(uint32_t(k));
    const bool verrouillee = c.GetAfficherVerrous() && c.DomaineVerrouille().Contient(uint32_t(k));
    const bool nombres = c.Options() & OptionDomaine(TOptionCustomDomaine::Ocd_Nombres);
    const bool rect3d = c.Options() & OptionDomaine(TOptionCustomDomaine::Ocd_Rect3d);
    // The cell with its right and bottom edges included, as the canvas draws rectangles.
    const QRect R = RectangleSemaine(k).adjusted(0, 0, 0, -1);
    const QRect interieur = R.adjusted(1, 1, -1, -1);

    // Period colour.
    TColor periodeCouleur = RGB(0, 128, 0);
    if (c.SurAccederCouleurPeriode)
        periodeCouleur = c.SurAccederCouleurPeriode(&c, k);
    else if (mode == M::mePeriode)
        periodeCouleur = c.CouleurPeriodeDeSemaine(k);
    if (mode == M::meFrequence && c.DomaineFerie().Contient(uint32_t(k)))
        periodeCouleur = RGB(255, 0, 0);

    QColor brosse;
    const QColor noir = Lavee(inerte, Qt::black);
    if (c.AvecCouleursParametrables()) {
        if (periode)
            brosse = Q(periodeCouleur);
        else if (selectionnee)
            brosse = Q(c.SurCouleurCelluleActive ? c.SurCouleurCelluleActive(this, k) : c.CouleurSelection());
        else
            brosse = c.SurCouleurCelluleInerte ? Q(c.SurCouleurCelluleInerte(this, k))
                                               : Lavee(inerte, Q(c.CouleurNonSelection()));
        p.setPen(noir);
        p.setBrush(brosse);
        p.drawRect(R.adjusted(0, 0, -1, 0));
        if (selectionnee && rect3d)
            Cadre3D(p, interieur, Lavee(inerte, Q(clBtnHighlight)), noir);
        if (verrouillee) {
            DessinerVerrou(p, interieur, Qt::white);
        } else if (c.SemainesCalendaires() && nombres) {
            p.setPen(CouleurTexteContrastee(brosse));
            p.drawText(interieur, Qt::AlignHCenter | Qt::AlignBottom,
                       TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(k), c.DatePremierJour(), true));
        }
        return;
    }
    if (!c.EstActif()) {
        brosse = Lavee(inerte, Q(c.CouleurNonSelection()));
        p.setPen(noir);
        p.setBrush(brosse);
        p.drawRect(R.adjusted(0, 0, -1, 0));
    } else {
        bool releve;
        if (periode) {
            brosse = Q(periodeCouleur);
            releve = true;
        } else if (selectionnee) {
            brosse = Q(c.DomaineRonds().Contient(uint32_t(k)) ? c.CouleurFondDomaineRond() : c.CouleurSelection());
            releve = true;
        } else {
            brosse = Lavee(inerte, Q(c.DomaineFond().Contient(uint32_t(k)) ? c.CouleurFond() : c.CouleurNonSelection()));
            releve = false;
        }
        if (c.MarquerHorsDomaine() && !c.DomaineActif().Contient(uint32_t(k)) && !selectionnee)
            brosse = Q(c.FCouleurClaireSkin);
        p.setPen(noir);
        p.setBrush(brosse);
        p.drawRect(R.adjusted(0, 0, -1, 0));
        if (c.DomaineHachure().Contient(uint32_t(k))) {
            p.save();
            p.setClipRect(interieur);
            for (int x = R.left() - R.height(); x < R.right() + R.height(); x += 4)
                p.drawLine(x, R.bottom(), x + R.height(), R.top());
            p.restore();
        }
        if (!selectionnee && c.DomainePlaceLibre().Contient(uint32_t(k))) {
            p.setPen(Q(RGB(201, 255, 201)));
            p.setBrush(Q(RGB(201, 255, 201)));
            p.drawRect(interieur.adjusted(0, 0, -1, -1));
        }
        if (c.DomaineActif().Contient(uint32_t(k)) && rect3d && mode != M::meMois) {
            const QColor clair = Lavee(inerte, Q(clBtnHighlight));
            if (releve)
                Cadre3D(p, interieur, clair, noir);
            else
                Cadre3D(p, interieur, noir, clair);
        }
    }

    // The one mark of the week.
    const QRect texte = R.adjusted(1, 1, 1, 1);
    const QColor contraste = CouleurTexteContrastee(brosse);
    const QColor clair = Q(c.FCouleurClaireSkin);
    auto lettre = [&](const QString& ALettre, QColor ACouleur) {
        p.save();
        QFont f(QStringLiteral("Arial"));
        QRect rl = texte;
        const int w = R.width();
        f.setPointSize(std::max(1, c.FontNombres().pointSize() - (w < 9 ? 1 : 0)));
        if (w >= 10) {
            f.setFamily(QStringLiteral("Arial Black"));
            rl.adjust(-1, -1, 1, 1);
        }
        p.setFont(f);
        p.setPen(ACouleur);
        const uint16_t s = c.StylePoliceFerie();
        int flags = 0;
        flags |= (s & 1) ? Qt::AlignHCenter : (s & 2) ? Qt::AlignRight : Qt::AlignLeft;
        flags |= (s & 4) ? Qt::AlignVCenter : (s & 8) ? Qt::AlignBottom : Qt::AlignTop;
        p.drawText(rl, flags, ALettre);
        p.restore();
    };
    auto verrouCoin = [&](const QColor& ACouleur) {
        const int d = R.height() > 20 ? 2 : 1;
        DessinerVerrou(p, QRect(R.left() + d, R.top() + d, std::min(12, R.width()), std::min(12, R.height())),
                       ACouleur);
    };
    if (c.DomaineMarqueA().Contient(uint32_t(k))) {
        if (verrouillee)
            verrouCoin(selectionnee ? Qt::gray : Qt::white);
        lettre(QStringLiteral("A"), Q(RGB(255, 0, 0)));
    } else if (c.DomaineFerie().Contient(uint32_t(k))) {
        if (verrouillee)
            verrouCoin(selectionnee ? Qt::gray : Qt::white);
        QColor couleur = Q(c.CouleurPoliceFerie());
        if (c.TextesClairsHorsDomaine() && !selectionnee)
            couleur = clair;
        else if (c.TraitementCouleurPoliceFerie() == TTraitementCouleur::Tc_Contrastee)
            couleur = CouleurContrastee(couleur, brosse);
        else if (c.TraitementCouleurPoliceFerie() == TTraitementCouleur::Tc_Correspondante)
            couleur = contraste;
        lettre(QStringLiteral("F"), couleur);
    } else if (c.DomaineMarqueS().Contient(uint32_t(k))) {
        p.save();
        QFont f = c.FontNombres();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 1);
        p.setFont(f);
        p.setPen(CouleurContrastee(Q(RGB(255, 0, 0)), brosse));
        p.drawText(texte, Qt::AlignCenter, QStringLiteral("S"));
        p.restore();
    } else if (c.DomaineCarresRougesSimples().Contient(uint32_t(k)) ||
               c.DomaineCarresRougesMultiples().Contient(uint32_t(k)) ||
               c.DomaineCarresBleusSimples().Contient(uint32_t(k)) ||
               c.DomaineCarresBleusMultiples().Contient(uint32_t(k)) || c.DomaineCarresVerts().Contient(uint32_t(k))) {
        TColor couleur;
        bool petit;
        if (c.DomaineCarresRougesSimples().Contient(uint32_t(k))) {
            couleur = RGB(255, 0, 0), petit = true;
        } else if (c.DomaineCarresRougesMultiples().Contient(uint32_t(k))) {
            couleur = RGB(255, 0, 0), petit = false;
        } else if (c.DomaineCarresBleusSimples().Contient(uint32_t(k))) {
            couleur = RGB(0, 0, 255), petit = true;
        } else if (c.DomaineCarresBleusMultiples().Contient(uint32_t(k))) {
            couleur = RGB(0, 0, 255), petit = false;
        } else {
            couleur = RGB(0, 204, 0), petit = true;
        }
        const QRect base = R.adjusted(-1, -1, 1, 0);
        const int dx = petit ? base.width() * 3 / 7 : base.width() / 3;
        const int dy = petit ? base.height() * 3 / 7 : base.height() / 3;
        const QRect carre = base.adjusted(dx, dy, -dx + 1, -dy + 1);
        p.setPen(Q(couleur));
        p.setBrush(Q(couleur));
        p.drawRect(carre.adjusted(0, 0, -1, -1));
    } else if (c.DomaineRonds().Contient(uint32_t(k))) {
        int rang = 0;
        for (int s = 1; s <= k; ++s)
            rang += c.DomaineRonds().Contient(uint32_t(s)) ? 1 : 0;
        p.setPen(Q(c.CouleurRonds(k)));
        p.drawText(texte, Qt::AlignCenter,
                   TexteReduit(QString::number(rang), c.Sur1Chiffre(), p.fontMetrics(), texte.width()));
    } else if (verrouillee || nombres) {
        QColor couleur = contraste;
        if (c.TextesClairsHorsDomaine() && !selectionnee)
            couleur = clair;
        if (verrouillee) {
            const QColor v = couleur == QColor(Qt::black) ? QColor(Qt::gray) : QColor(Qt::white);
            if (nombres || selectionnee)
                verrouCoin(v);
            else
                DessinerVerrou(p, interieur, v);
        }
        if (nombres) {
            QString t = c.SurAccederValeurCellule
                            ? c.SurAccederValeurCellule(&c, k)
                            : TexteReduit(TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(k), c.DatePremierJour(),
                                                                                     c.SemainesCalendaires()),
                                          c.Sur1Chiffre(), p.fontMetrics(), texte.width());
            p.setPen(couleur);
            p.drawText(texte.adjusted(0, 0, 0, R.height() > 20 ? -2 : -1), Qt::AlignHCenter | Qt::AlignBottom, t);
        }
    } else if ((c.Options() & OptionDomaine(TOptionCustomDomaine::Ocd_Textes)) && c.TexteDomaine().size() >= k) {
        p.setPen(contraste);
        p.drawText(texte, Qt::AlignCenter, c.TexteDomaine().mid(k - 1, 1));
    }
}

void TMVSkinCustomPanelDomaine::mousePressEvent(QMouseEvent* AEvent) {
    using M = TypeModeEditionCustomDomaine;
    TMVSkinCustomDomaine& c = *FControle;
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    const M mode = c.ModeEdition();
    if (mode == M::mePeriode || mode == M::meFrequence || mode == M::meMois)
        return;
    const int k = SemaineEnX(AEvent->position().toPoint().x());
    const Qt::KeyboardModifiers S = AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (mode == M::meDomaine || mode == M::meDomaineCommeListe || mode == M::meUneSeuleSemaine) {
        if (c.SurSelectionSemaine)
            c.SurSelectionSemaine(&c, k);
    }
    if (AEvent->button() == Qt::RightButton)
        FermerInfo();
    if (AEvent->button() != Qt::LeftButton || (AEvent->buttons() & Qt::RightButton))
        return;
    if (mode == M::meDomainePlusAlt && (AEvent->modifiers() & Qt::AltModifier))
        c.FAltRemplacement = true;
    const bool shiftSeul = S == Qt::ShiftModifier;
    if (!(shiftSeul && (mode != M::meDomaineCommeListe || (FEtatPrecedent & Qt::ShiftModifier))))
        FCliche = c.Domaine();
    if (!shiftSeul)
        FAncre = k;
    if (c.DomaineActif().Contient(uint32_t(k))) {
        Notifier(c.OnClick, &c);
        Notifier(c.SurPreModificationDomaine, &c);
        FEnSelection = true;
        FEtatSelection = S;
        FCourante = k;
        FConfineeAncre = !c.WithDrag() || (S & Qt::ShiftModifier);
        Etendre(k, S);
    }
    FEtatPrecedent = S;
}

void TMVSkinCustomPanelDomaine::FermerInfo() {
    if (FTimerInfo)
        FTimerInfo->stop();
    delete FInfo;
    FInfo = nullptr;
}

void TMVSkinCustomPanelDomaine::OuvrirInfo(int ASemaine) {
    FermerInfo();
    TMVSkinCustomDomaine& c = *FControle;
    if (!c.CellHint() || !c.SurAccederInfoFantome || !QApplication::activeWindow())
        return;
    auto* info = new QLabel(c.SurAccederInfoFantome(&c, ASemaine), this,
                            Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    info->setAttribute(Qt::WA_ShowWithoutActivating);
    info->setFont(c.FontLibelle());
    info->setFrameShape(QFrame::Box);
    info->adjustSize();
    info->resize(info->width() + 6, 30);
    const QRect r = RectangleSemaine(ASemaine);
    const QPoint coin = c.ModeEdition() == TypeModeEditionCustomDomaine::mePeriode ? r.bottomRight() : r.topLeft();
    info->move(mapToGlobal(coin));
    FInfo = info;
    if (!FTimerInfo) {
        FTimerInfo = new QTimer(this);
        FTimerInfo->setSingleShot(true);
        FTimerInfo->setInterval(400);
        QObject::connect(FTimerInfo, &QTimer::timeout, this, [this] {
            if (FInfo)
                FInfo->show();
        });
    }
    FTimerInfo->start();
}

void TMVSkinCustomPanelDomaine::leaveEvent(QEvent* AEvent) {
    QFrame::leaveEvent(AEvent);
    FSemaineSurvolee = -1;
    FermerInfo();
}

void TMVSkinCustomPanelDomaine::mouseMoveEvent(QMouseEvent* AEvent) {
    const int x = AEvent->position().toPoint().x();
    const int k = SemaineEnX(x);
    if (k != FSemaineSurvolee) {
        FSemaineSurvolee = k;
        OuvrirInfo(k);
    }
    if (!FEnSelection || !(AEvent->buttons() & Qt::LeftButton))
        return;
    const int kk = SemaineLimitee(x);
    if (kk == FCourante)
        return;
    Etendre(kk, FEtatSelection);
    if (FControle->SurCelluleMouseMove)
        FControle->SurCelluleMouseMove(FControle, kk);
}

void TMVSkinCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* AEvent) {
    TMVSkinCustomDomaine& c = *FControle;
    if (c.ModeEdition() == TypeModeEditionCustomDomaine::mePeriode && c.SurSelectionPeriode)
        c.SurSelectionPeriode(&c, SemaineEnX(AEvent->position().toPoint().x()));
    FSemaineSurvolee = -1;
    FermerInfo();
    if (FEnSelection) {
        const int k = SemaineLimitee(AEvent->position().toPoint().x());
        Etendre(k, FEtatSelection);
        FEnSelection = false;
        FConfineeAncre = false;
        const bool cellHint = c.CellHint();
        Notifier(c.SurPostModificationDomaine, &c);
        c.SetCellHint(cellHint);
    }
    c.FAltRemplacement = false;
    if (c.PanneauInfo())
        c.PanneauInfo()->update();
}

void TMVSkinCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    const int k = SemaineEnX(AEvent->position().toPoint().x());
    if (FControle->ModeEdition() == TypeModeEditionCustomDomaine::mePeriode)
        FControle->DoubleClicSemaine(k);
    else if (FControle->ModeEdition() == TypeModeEditionCustomDomaine::meFrequence && FControle->OnDblClick)
        FControle->OnDblClick(FControle, k);
    else
        mousePressEvent(AEvent);
}

void TMVSkinCustomPanelDomaine::Etendre(int k, Qt::KeyboardModifiers S) {
    using M = TypeModeEditionCustomDomaine;
    TMVSkinCustomDomaine& c = *FControle;
    const int a = std::min(FAncre, k);
    const int b = std::max(FAncre, k);
    TypeDomaine plage;
    plage.AjouterIntervalle(uint32_t(a), uint32_t(b));
    plage = plage * c.DomaineActif();
    TypeDomaine d;
    switch (c.ModeEdition()) {
    case M::meUneSeuleSemaine:
        if (c.DomaineActif().Contient(uint32_t(k)))
            d = TypeDomaine{k};
        break;
    case M::meDomaineCommeListe:
        if (S == Qt::ControlModifier) {
            d = FCliche;
            d = FCliche.Contient(uint32_t(FAncre)) ? d - plage : d + plage;
        } else if (S == Qt::ShiftModifier) {
            d = FCliche;
            d = FCliche.Contient(uint32_t(FAncre)) ? d + plage : d - plage;
        } else {
            d = plage;
        }
        break;
    default: {
        const TypeDomaine depart = c.FAltRemplacement ? TypeDomaine() : FCliche;
        d = depart.Contient(uint32_t(FAncre)) ? depart - plage : depart + plage;
        break;
    }
    }
    FCourante = k;
    c.SetDomaine(d);
    update();
}

// ---------------------------------------------------------------------------------------------
// The month band

TMVSkinMoisDomaine::TMVSkinMoisDomaine(TMVSkinCustomDomaine* AControle) : QFrame(AControle), FControle(AControle) {}

void TMVSkinMoisDomaine::CalculerEchelle() {
    const TDateTime premier = FControle->DatePremierJour();
    uint16_t a, m, j;
    DecodeDate(premier, a, m, j);
    FDebutMois = EncodeDate(a, m, 1);
    const int n = FControle->NombreSemaines();
    FDernierJour = premier + 7.0 * n - 1;
    const int w = FControle->Cellules()->LargeurCellule();
    FEchelle = MulDivArrondi(w * n, 1000, Jours(FDernierJour) - Jours(premier));
    FLargeur31 = std::min(FControle->width(), MulDivArrondi(FEchelle, 31, 1000));
    FX0 = MulDivArrondi(FEchelle, Jours(FDebutMois) - Jours(premier), 1000) + FControle->Cellules()->x();
}

int TMVSkinMoisDomaine::XDeDate(TDateTime ADate) {
    return FX0 + MulDivArrondi(FEchelle, Jours(ADate) - Jours(FDebutMois), 1000);
}

int TMVSkinMoisDomaine::MoisEnX(int X) {
    CalculerEchelle();
    const int d = FEchelle ? MulDivArrondi(X - FX0, 1000, FEchelle) : 0;
    uint16_t a, m, j, a0, m0, j0;
    DecodeDate(FDebutMois + double(d), a, m, j);
    DecodeDate(FDebutMois, a0, m0, j0);
    return (m + 12 * a) - (m0 + 12 * a0) + 1;
}

void TMVSkinMoisDomaine::paintEvent(QPaintEvent* AEvent) {
    QFrame::paintEvent(AEvent);
    CalculerEchelle();
    TMVSkinCustomDomaine& c = *FControle;
    const bool moisMode = c.ModeEdition() == TypeModeEditionCustomDomaine::meMois;
    QPainter p(this);
    p.setFont(c.FontInfosMois());
    const QRect R = rect().adjusted(1, 1, -1, -1);
    const QColor plume = Lavee(!isEnabled(), Qt::black);
    p.setPen(plume);
    const int hautSep = R.top() + 1 + R.height() * 3 / 4;
    p.drawLine(FX0, R.top() + 1, FX0, hautSep);
    const QString septembre = QLocale().monthName(9, QLocale::LongFormat);
    const bool courts = FLargeur31 < p.fontMetrics().horizontalAdvance(septembre) + 8;
    int xPrecedent = FX0;
    TDateTime debut = FDebutMois;
    for (int i = 1; debut < FDernierJour && i <= 15; ++i) {
        uint16_t a, m, j;
        DecodeDate(debut, a, m, j);
        const TDateTime suivant = debut + double(TMethodesCalendrier::NombreJours(a, m));
        const int xFin = XDeDate(suivant);
        QRect r(QPoint(std::clamp(xPrecedent + 3, 0, width()), R.top() + (moisMode ? 3 : 1)),
                QPoint(std::clamp(xFin - 2, 0, width()), R.bottom()));
        QColor fond = Q(moisMode && (c.MoisSelectionnes() & (1u << i)) ? c.CouleurMoisSelection() : c.CouleurFondMois());
        if (!isEnabled())
            fond = Lavee(true, Q(c.CouleurNonSelection()));
        if (c.InfosMois()) {
            p.fillRect(r, fond);
            p.setPen(CouleurTexteContrastee(fond));
            p.drawText(r, Qt::AlignCenter, QLocale().monthName(m, courts ? QLocale::ShortFormat : QLocale::LongFormat));
            p.setPen(plume);
            p.drawLine(xFin, R.top() + 1, xFin, hautSep);
        } else {
            p.setPen(plume);
            p.drawLine(xFin, R.top(), xFin, R.bottom());
        }
        if (moisMode && (c.Options() & OptionDomaine(TOptionCustomDomaine::Ocd_Rect3d))) {
            const bool lave = c.GriserSiInerte() && !isEnabled();
            const QColor clair = Lavee(lave, Q(clBtnHighlight));
            const QColor sombre = Lavee(lave, Qt::black);
            if (c.MoisSelectionnes() & (1u << i))
                Cadre3D(p, r, clair, sombre);
            else
                Cadre3D(p, r, sombre, clair);
        }
        xPrecedent = xFin;
        debut = suivant;
    }
}

void TMVSkinMoisDomaine::Etendre(int AMois) {
    TMVSkinCustomDomaine& c = *FControle;
    uint16_t mois = FClicheMois;
    const bool enlever = FClicheMois & (1u << FAncre);
    for (int m = std::min(FAncre, AMois); m <= std::max(FAncre, AMois); ++m) {
        if (m < 1 || m > 15)
            continue;
        if (enlever)
            mois &= uint16_t(~(1u << m));
        else
            mois |= uint16_t(1u << m);
    }
    FCourant = AMois;
    c.FMoisSelectionnes = mois;
    update();
    c.Cellules()->update();
    if (c.AfficherTotal())
        c.PanneauLibelle()->update();
}

void TMVSkinMoisDomaine::mousePressEvent(QMouseEvent* AEvent) {
    TMVSkinCustomDomaine& c = *FControle;
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    if (c.ModeEdition() != TypeModeEditionCustomDomaine::meMois)
        return;
    if (AEvent->button() != Qt::LeftButton || (AEvent->buttons() & Qt::RightButton))
        return;
    const Qt::KeyboardModifiers S = AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const int mois = MoisEnX(AEvent->position().toPoint().x());
    if (S != Qt::ShiftModifier) {
        FClicheDomaine = c.Domaine();
        FClicheMois = c.MoisSelectionnes();
        FAncre = mois;
    }
    int debut = 0, fin = -1;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(mois, c.DatePremierJour(), debut, fin, false);
    TypeDomaine semaines;
    if (debut <= fin)
        semaines.AjouterIntervalle(uint32_t(std::max(debut, 1)), uint32_t(std::max(fin, 0)));
    if (semaines.EstDisjoint(c.DomaineActif()))
        return;
    Notifier(c.OnClick, &c);
    Notifier(c.SurPreModificationDomaine, &c);
    FEnSelection = true;
    Etendre(mois);
}

void TMVSkinMoisDomaine::mouseMoveEvent(QMouseEvent* AEvent) {
    if (!FEnSelection || !(AEvent->buttons() & Qt::LeftButton))
        return;
    const int mois = MoisEnX(AEvent->position().toPoint().x());
    if (mois != FCourant)
        Etendre(mois);
}

void TMVSkinMoisDomaine::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (!FEnSelection)
        return;
    TMVSkinCustomDomaine& c = *FControle;
    Etendre(MoisEnX(AEvent->position().toPoint().x()));
    FEnSelection = false;
    const bool cellHint = c.CellHint();
    Notifier(c.SurPostModificationDomaine, &c);
    c.SetCellHint(cellHint);
}

// ---------------------------------------------------------------------------------------------
// Period markers

TMVSkinPeriodeDomaine::TMVSkinPeriodeDomaine(TMVSkinCustomDomaine* AControle, QWidget* AParent, int ASemaine)
    : TGraphicPanel(AParent), FControle(AControle), FSemaine(ASemaine) {
    setFrameShape(QFrame::NoFrame);
    // Disabled, so that the mouse reaches the band behind.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMVSkinPeriodeDomaine::Placer() {
    const int w = FControle->Cellules()->LargeurCellule();
    const int largeur = FSemaine <= 1 ? 0 : std::min(20, w);
    const int bande = parentWidget() ? parentWidget()->width() : 0;
    int gauche = (FSemaine - 1) * w - largeur / 2;
    if (gauche < 0)
        gauche = 1;
    if (gauche > bande - largeur)
        gauche = bande - largeur - 1;
    setGeometry(gauche, 0, largeur, parentWidget() ? parentWidget()->height() : 0);
    setVisible(largeur > 0);
}

void TMVSkinPeriodeDomaine::PeindreGraphique() {
    QPainter* p = Canvas();
    if (!p || width() == 0)
        return;
    p->setPen(Qt::black);
    p->setBrush(Qt::black);
    const QPoint points[3] = {QPoint(0, 0), QPoint(width(), 0), QPoint(width() / 2, height())};
    p->drawPolygon(points, 3);
}

// ---------------------------------------------------------------------------------------------
// The control

namespace {

// The period band: double clicks and marker drags go to the control.
class TBandePeriodes : public TGraphicPanel {
public:
    TBandePeriodes(TMVSkinCustomDomaine* AControle) : TGraphicPanel(AControle), FControle(AControle) {}

protected:
    void mousePressEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton && AEvent->buttons() == Qt::LeftButton)
            FControle->PresserMarqueur(AEvent->position().toPoint().x());
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        if (FControle->MarqueurDeplace() > 0)
            FControle->DeplacerMarqueur(AEvent->position().toPoint().x());
    }
    void mouseReleaseEvent(QMouseEvent*) override { FControle->RelacherMarqueur(); }
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override {
        FControle->DoubleClicBandePeriodes(AEvent->position().toPoint().x());
    }

private:
    TMVSkinCustomDomaine* FControle;
};

// The value field: a click opens the in-place number entry.
class TChampValeurDomaine : public TMVbsSkinPanelEdit {
public:
    TChampValeurDomaine(TMVSkinCustomDomaine* AControle) : TMVbsSkinPanelEdit(AControle), FControle(AControle) {}

protected:
    void paintEvent(QPaintEvent* AEvent) override {
        TMVbsSkinPanelEdit::paintEvent(AEvent);
        QPainter p(this);
        p.setFont(FControle->FontValeur());
        p.drawText(rect().adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, FControle->TexteValeur());
    }
    void mousePressEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton)
            FControle->CliquerValeur();
    }

private:
    TMVSkinCustomDomaine* FControle;
};

// The label edit: Enter becomes Tab, leaving it stores the label.
class TEditLibelleDomaine : public TMVbsSkinEdit {
public:
    TEditLibelleDomaine(QWidget* AParent, std::function<void()> ASortie) : TMVbsSkinEdit(AParent), FSortie(std::move(ASortie)) {}

protected:
    void keyPressEvent(QKeyEvent* AEvent) override {
        if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
            focusNextChild();
            return;
        }
        TMVbsSkinEdit::keyPressEvent(AEvent);
    }
    void focusOutEvent(QFocusEvent* AEvent) override {
        TMVbsSkinEdit::focusOutEvent(AEvent);
        FSortie();
    }

private:
    std::function<void()> FSortie;
};

} // namespace

TMVSkinCustomDomaine::TMVSkinCustomDomaine(QWidget* AParent) : TControleSkinne<QFrame>(AParent) {
    FCouleursRonds.assign(size_t(FNombreSemaines) + 1, clBlack);
    FFontNombres = QFont(QStringLiteral("Arial"));
    FFontNombres.setPointSize(7);
    FFontLibelle = FFontValeur = FFontInfosMois = FFontInfosPeriodes = font();

    FPanneauLibelle = new TGraphicPanel(this);
    FPanneauLibelle->SetOnPaint(Lier<&TMVSkinCustomDomaine::PeindreLibelle>(this));
    FEditLibelle = new TEditLibelleDomaine(this, [this] { SortieEditLibelle(); });
    FEditLibelle->hide();
    FMois = new TMVSkinMoisDomaine(this);
    FNumeros = new TGraphicPanel(this);
    FNumeros->SetOnPaint(Lier<&TMVSkinCustomDomaine::PeindreNumerosSemaines>(this));
    FBandePeriodes = new TBandePeriodes(this);
    FChampValeur = new TChampValeurDomaine(this);
    FChampValeur->hide();
    FPanneauInfo = new TGraphicPanel(this);
    FPanneauInfo->SetOnPaint(Lier<&TMVSkinCustomDomaine::PeindreInfo>(this));
    FBoutonInfo = new TMVFlatBoutonImage(FPanneauInfo);
    FBoutonInfo->SetOnClick(Lier<&TMVSkinCustomDomaine::ClicBoutonInfo>(this));
    FPanneauBoutonDroit = new TGraphicPanel(this);
    FPanneauBoutonDroit->hide();
    FBoutonDroit = new TMVFlatBoutonImage(FPanneauBoutonDroit);
    FBoutonDroit->SetOnClick(Lier<&TMVSkinCustomDomaine::ClicBoutonDroit>(this));
    FCellules = new TMVSkinCustomPanelDomaine(this);
    FMenuInfo = std::make_unique<TMVPopupMenu>();

    FPremierJour = JourEntier(Date());
    FDernierJour = FPremierJour + 7.0 * FNombreSemaines - 1;
    FDomaineActif = TypeDomaine::Complet();
    CouleursDuMode();
    resize(400, 40);
    Arranger();
}

TMVSkinCustomDomaine::~TMVSkinCustomDomaine() = default;

void TMVSkinCustomDomaine::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    FCouleurClaireSkin = jeu.CouleurClaire;
    SetCouleurFondMois(jeu.CouleurClaire);
    SetCouleurNonSelection(jeu.CouleurMoyen2);
    FBoutonInfo->AffecterImageRessource(QStringLiteral("BtnPeriodeSkine"));
    ToutRepeindre();
}

void TMVSkinCustomDomaine::ChangerDomaineMarque(TypeDomaine& AChamp, const TypeDomaine& AValeur) {
    if (AChamp == AValeur)
        return;
    AChamp = AValeur;
    if (FEditionDomaine)
        FCellules->update();
}

void TMVSkinCustomDomaine::SetDomaine(const TypeDomaine& AValeur) {
    if (FDomaine == AValeur)
        return;
    FDomaine = AValeur;
    CalculerMoisSelectionnes();
    if (FEditionDomaine)
        FCellules->update();
    FPanneauLibelle->update();
    FPanneauInfo->update();
}

void TMVSkinCustomDomaine::SetDomaineActif(const TypeDomaine& AValeur) {
    if (FDomaineActif == AValeur)
        return;
    FDomaineActif = AValeur;
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetDomaineDansActif(const TypeDomaine& ANouveau) {
    SetDomaine((ANouveau * FDomaineActif) + (FDomaine - FDomaineActif));
}

void TMVSkinCustomDomaine::CalculerMoisSelectionnes() {
    uint16_t mois = 0;
    for (int m = 1; m <= 13; ++m) {
        int debut = 0, fin = -1;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(m, FPremierJour, debut, fin, true);
        if (debut > fin || fin < 1)
            continue;
        TypeDomaine semaines;
        semaines.AjouterIntervalle(uint32_t(std::max(debut, 1)), uint32_t(fin));
        if (!semaines.EstVide() && semaines <= FDomaine)
            mois |= uint16_t(1u << m);
    }
    FMoisSelectionnes = mois;
}

void TMVSkinCustomDomaine::SetMoisSelectionnes(uint16_t AMois) {
    if (AMois == FMoisSelectionnes)
        return;
    FMoisSelectionnes = AMois;
    TypeDomaine d;
    for (int m = 1; m <= 15; ++m) {
        if (!(AMois & (1u << m)))
            continue;
        int debut = 0, fin = -1;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(m, FPremierJour, debut, fin, false);
        if (debut <= fin && fin >= 1)
            d.AjouterIntervalle(uint32_t(std::max(debut, 1)), uint32_t(fin));
    }
    FDomaine = d;
    FCellules->update();
    FPanneauLibelle->update();
    FEditLibelle->update();
}

void TMVSkinCustomDomaine::SetCouleurRonds(int ASemaine, TColor ACouleur) {
    if (ASemaine < 1)
        return;
    if (size_t(ASemaine) >= FCouleursRonds.size())
        FCouleursRonds.resize(size_t(ASemaine) + 1, clBlack);
    if (FCouleursRonds[size_t(ASemaine)] == ACouleur)
        return;
    FCouleursRonds[size_t(ASemaine)] = ACouleur;
    FCellules->update();
}

TColor TMVSkinCustomDomaine::CouleurRonds(int ASemaine) const {
    return ASemaine >= 1 && size_t(ASemaine) < FCouleursRonds.size() ? FCouleursRonds[size_t(ASemaine)] : clBlack;
}

void TMVSkinCustomDomaine::SetToutesCouleurRonds(TColor ACouleur) {
    for (int k = 1; k <= FNombreSemaines; ++k)
        SetCouleurRonds(k, ACouleur);
}

void TMVSkinCustomDomaine::CouleursDuMode() {
    using M = TypeModeEditionCustomDomaine;
    const bool periode = FModeEdition == M::mePeriode || FModeEdition == M::meFrequence;
    FCouleurPoliceFerie = periode ? clWhite : RGB(255, 0, 0);
    FTraitementCouleurPoliceFerie =
        FModeEdition == M::mePeriode ? TTraitementCouleur::Tc_Correspondante : TTraitementCouleur::Tc_Contrastee;
}

void TMVSkinCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine AValeur) {
    if (FModeEdition == AValeur)
        return;
    FModeEdition = AValeur;
    CouleursDuMode();
    if (AValeur == TypeModeEditionCustomDomaine::meMois)
        FInfosMois = true;
    Arranger();
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetNombreSemaines(int AValeur) {
    if (AValeur <= 0 || AValeur == FNombreSemaines)
        return;
    FNombreSemaines = AValeur;
    if (FCouleursRonds.size() < size_t(AValeur) + 1)
        FCouleursRonds.resize(size_t(AValeur) + 1, clBlack);
    FDernierJour = FPremierJour + 7.0 * AValeur - 1;
    Arranger();
    ToutRepeindre();
}

QString TMVSkinCustomDomaine::PremierJour() const {
    return FormatDateTime(QStringLiteral("ddddd"), FPremierJour, FormatSettings());
}

QString TMVSkinCustomDomaine::DernierJour() const {
    return FormatDateTime(QStringLiteral("ddddd"), FDernierJour, FormatSettings());
}

void TMVSkinCustomDomaine::SetPremierJour(const QString& ATexte) {
    TDateTime d = JourEntier(Date());
    if (!ATexte.trimmed().isEmpty() && !LireDateCourte(ATexte, d))
        return;
    SetDatePremierJour(d);
}

void TMVSkinCustomDomaine::SetDatePremierJour(TDateTime ADate) {
    FPremierJour = JourEntier(ADate);
    FDernierJour = FPremierJour + 7.0 * FNombreSemaines - 1;
    CalculerMoisSelectionnes();
    Arranger();
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetDernierJour(const QString& ATexte) {
    TDateTime d = FPremierJour + 7.0 * FNombreSemaines - 1;
    if (!ATexte.trimmed().isEmpty() && !LireDateCourte(ATexte, d))
        return;
    SetDateDernierJour(d);
}

void TMVSkinCustomDomaine::SetDateDernierJour(TDateTime ADate) {
    TDateTime d = JourEntier(ADate);
    if (d == FDernierJour)
        return;
    // To the last day of its week (weeks start on the first day's day of the week).
    const int decalage = ((Jours(d) - Jours(FPremierJour)) % 7 + 7) % 7;
    d = d + double(6 - decalage);
    if (d < FPremierJour)
        return;
    FDernierJour = d;
    const int n = (Jours(d) - Jours(FPremierJour)) / 7 + 1;
    FNombreSemaines = n;
    if (FCouleursRonds.size() < size_t(n) + 1)
        FCouleursRonds.resize(size_t(n) + 1, clBlack);
    Arranger();
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetLibelle(const QString& AValeur) {
    FLibelle = AValeur;
    FEditLibelle->setText(AValeur);
    Arranger();
    FPanneauLibelle->update();
}

void TMVSkinCustomDomaine::SetLibelleEditable(bool AValeur) {
    FLibelleEditable = AValeur;
    FEditLibelle->setVisible(AValeur);
    FEditLibelle->setEnabled(AValeur && EstActif());
}

void TMVSkinCustomDomaine::SortieEditLibelle() {
    FLibelle = FEditLibelle->text();
    FPanneauLibelle->update();
    Notifier(SurModificationLibelle, this);
}

void TMVSkinCustomDomaine::SetAlignment(TAlignment AValeur) {
    FAlignment = AValeur;
    FPanneauLibelle->update();
}

void TMVSkinCustomDomaine::SetAfficherTotal(bool AValeur) {
    FAfficherTotal = AValeur;
    Arranger();
}

bool TMVSkinCustomDomaine::EstActif() const { return isEnabled() && FEnabledWithHintLibelle; }

bool TMVSkinCustomDomaine::EnCoursDeSelection() const { return FCellules->EnCoursDeSelection(); }

void TMVSkinCustomDomaine::SetEnabledWithHintLibelle(bool AValeur) {
    FEnabledWithHintLibelle = AValeur;
    for (QWidget* w : std::initializer_list<QWidget*>{FEditLibelle, FMois, FCellules, FChampValeur, FBandePeriodes,
                                                       FNumeros, FPanneauInfo, FPanneauBoutonDroit})
        w->setEnabled(AValeur);
    FPanneauLibelle->setEnabled(true);
    if (!AValeur)
        FCellules->FermerInfo();
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetEnabled(bool AValeur) {
    setEnabled(AValeur);
    ToutRepeindre();
}

void TMVSkinCustomDomaine::changeEvent(QEvent* AEvent) {
    TControleSkinne<QFrame>::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            FCellules->FermerInfo();
        ToutRepeindre();
    }
}

#define ZV_SETTER_ARRANGE(Nom, Type)                                                                                \
    void TMVSkinCustomDomaine::Set##Nom(Type AValeur) {                                                             \
        F##Nom = AValeur;                                                                                           \
        Arranger();                                                                                                 \
        ToutRepeindre();                                                                                            \
    }
ZV_SETTER_ARRANGE(InfosMois, bool)
ZV_SETTER_ARRANGE(InfosSemaines, bool)
ZV_SETTER_ARRANGE(InfosPeriodes, bool)
ZV_SETTER_ARRANGE(SeparateursMois, bool)
ZV_SETTER_ARRANGE(EditionValeur, bool)
ZV_SETTER_ARRANGE(LeftDomaine, int)
#undef ZV_SETTER_ARRANGE

#define ZV_SETTER_REPEINT(Nom, Type)                                                                                \
    void TMVSkinCustomDomaine::Set##Nom(Type AValeur) {                                                             \
        F##Nom = AValeur;                                                                                           \
        ToutRepeindre();                                                                                            \
    }
ZV_SETTER_REPEINT(SemainesCalendaires, bool)
ZV_SETTER_REPEINT(Options, TypeOptionCustomDomaine)
ZV_SETTER_REPEINT(Sur1Chiffre, bool)
ZV_SETTER_REPEINT(TexteDomaine, const QString&)
ZV_SETTER_REPEINT(GriserSiInerte, bool)
ZV_SETTER_REPEINT(AvecCouleursParametrables, bool)
ZV_SETTER_REPEINT(TextesClairsHorsDomaine, bool)
ZV_SETTER_REPEINT(MarquerHorsDomaine, bool)
ZV_SETTER_REPEINT(StylePoliceFerie, uint16_t)
ZV_SETTER_REPEINT(CouleurPoliceFerie, TColor)
ZV_SETTER_REPEINT(TraitementCouleurPoliceFerie, TTraitementCouleur)
ZV_SETTER_REPEINT(CouleurFondMois, TColor)
ZV_SETTER_REPEINT(CouleurMoisSelection, TColor)
ZV_SETTER_REPEINT(CouleurInerte, TColor)
ZV_SETTER_REPEINT(CouleurFondDomaineRond, TColor)
#undef ZV_SETTER_REPEINT

void TMVSkinCustomDomaine::SetEditionDomaine(bool AValeur) {
    FEditionDomaine = AValeur;
    FCellules->setVisible(AValeur);
    Arranger();
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetCouleurFond(TColor AValeur) {
    FCouleurFond = AValeur;
    FMois->update();
    Arranger();
}

void TMVSkinCustomDomaine::SetCouleurSelection(TColor AValeur) {
    FCouleurSelection = AValeur;
    FCouleurSelectionExplicite = true;
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetCouleurNonSelection(TColor AValeur) {
    FCouleurNonSelection = AValeur;
    FCouleurNonSelectionExplicite = true;
    ToutRepeindre();
}

void TMVSkinCustomDomaine::SetColor(TColor AValeur) {
    FColor = AValeur;
    if (!FCouleurSelectionExplicite)
        FCouleurSelection = AValeur;
    if (!FCouleurNonSelectionExplicite)
        FCouleurNonSelection = AValeur;
    FPanneauLibelle->update();
    FEditLibelle->update();
    ToutRepeindre();
}

bool TMVSkinCustomDomaine::GetAfficherVerrous() const { return !FAvecCouleursParametrables || FAfficherVerrous; }

void TMVSkinCustomDomaine::SetAfficherVerrous(bool AValeur) {
    FAfficherVerrous = AValeur;
    FCellules->update();
}

void TMVSkinCustomDomaine::FontsModifiees() {
    FPanneauLibelle->setFont(FFontLibelle);
    FEditLibelle->setFont(FFontLibelle);
    FChampValeur->setFont(FFontValeur);
    FMois->setFont(FFontInfosMois);
    FBandePeriodes->setFont(FFontInfosPeriodes);
    FCellules->setFont(FFontNombres);
    Arranger();
    ToutRepeindre();
}

int TMVSkinCustomDomaine::HauteurInfosMois() const { return FInfosMois ? HauteurPolice(FFontInfosMois) + 6 : 0; }

// The value field.

QString TMVSkinCustomDomaine::TexteValeur() const {
    return FValeur < 0 ? QStringLiteral("xxx") : QString::number(FValeur);
}

void TMVSkinCustomDomaine::SetValeur(int AValeur) {
    FValeur = AValeur;
    FChampValeur->update();
}

void TMVSkinCustomDomaine::AppliquerValeurMinMax() {
    if (FValeur >= 0) {
        if (FValeurMinimale >= 0 && FValeur < FValeurMinimale)
            FValeur = FValeurMinimale;
        if (FValeurMaximale >= 0 && FValeur > FValeurMaximale)
            FValeur = FValeurMaximale;
    }
    FValeurEditable = FValeurMinimale < 0 || FValeurMaximale < 0 || FValeurMinimale < FValeurMaximale;
    FChampValeur->setEnabled(FValeurEditable && FEnabledWithHintLibelle);
    FChampValeur->setCursor(FValeurEditable ? Qt::IBeamCursor : Qt::ArrowCursor);
    FChampValeur->update();
}

void TMVSkinCustomDomaine::SetValeurMinimale(int AValeur) {
    FValeurMinimale = AValeur;
    AppliquerValeurMinMax();
}

void TMVSkinCustomDomaine::SetValeurMaximale(int AValeur) {
    FValeurMaximale = AValeur;
    AppliquerValeurMinMax();
}

void TMVSkinCustomDomaine::CliquerValeur() {
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return;
    Notifier(OnClick, this);
    Notifier(SurPreModificationDomaine, this);
    int32_t valeur = FValeur < 0 ? 999 : FValeur;
    TypeToucheDeValidation touche{};
    if (SaisirEntierDansFacade(FChampValeur, false, 0, 999, true, false, ToucheValidationRetour, touche, valeur, false,
                               QString()))
        ValeurSaisie(valeur);
    Notifier(SurPostModificationDomaine, this);
}

void TMVSkinCustomDomaine::ValeurSaisie(int AValeur) {
    if (AValeur == 999 && FValeur < 0)
        return;
    if ((FValeurMinimale >= 0 && AValeur < FValeurMinimale) || (FValeurMaximale >= 0 && AValeur > FValeurMaximale)) {
        Notifier(SurSaisieValeurHorsInterval, this);
        return;
    }
    SetValeur(AValeur);
}

// The right-hand buttons.

void TMVSkinCustomDomaine::SetSurClickInfo(const TNotifyEvent& AEvent) {
    SurClickInfo = AEvent;
    Arranger();
}

void TMVSkinCustomDomaine::SetSurClickBoutonDroit(const TNotifyEvent& AEvent) {
    SurClickBoutonDroit = AEvent;
    if (AEvent && !(SansImageVerrou & 1))
        FBoutonDroit->AffecterImageRessource(QStringLiteral("VerrouillerApplicationDeverrouiller"));
    Arranger();
}

void TMVSkinCustomDomaine::SetSurAccederTexteInfo(const TNotifyEvent& AEvent) {
    SurAccederTexteInfo = AEvent;
    Arranger();
}

void TMVSkinCustomDomaine::ClicBoutonInfo(QObject*) {
    Notifier(OnClick, this);
    Notifier(SurClickInfo, this);
    if (FMenuInfo->Items().Count() > 0)
        FMenuInfo->Popup(FBoutonInfo->mapToGlobal(QPoint(0, FBoutonInfo->height())));
}

void TMVSkinCustomDomaine::ClicBoutonDroit(QObject*) {
    Notifier(OnClick, this);
    Notifier(SurClickBoutonDroit, this);
}

// Painting of the panels.

void TMVSkinCustomDomaine::PeindreLibelle(QObject*) {
    QPainter* p = FPanneauLibelle->Canvas();
    if (!p)
        return;
    const QRect r = FPanneauLibelle->rect();
    const QColor fond = Q(FColor);
    p->fillRect(r, fond);
    p->setFont(FFontLibelle);
    p->setPen(isEnabled() ? CouleurTexteContrastee(fond) : Q(FCouleurInerte));
    const Qt::Alignment h = FAlignment == TAlignment::taLeftJustify    ? Qt::AlignLeft
                            : FAlignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                       : Qt::AlignHCenter;
    p->drawText(r.adjusted(20, 0, 0, 0), int(h | Qt::AlignVCenter) | Qt::TextSingleLine, FLibelle);
    if (FAfficherTotal && FEditionDomaine) {
        const int marge = int(std::lround(r.height() * 0.15));
        const QRect boite(QPoint(1, marge), QPoint(16, r.height() - marge - 1));
        const QColor couleur = Q(EstActif() ? FCouleurSelection : FCouleurInerte);
        p->fillRect(boite, couleur);
        const int n = FDomaine.NombreSemaines();
        if (n > 0) {
            p->setFont(FFontNombres);
            p->setPen(CouleurTexteContrastee(couleur));
            p->drawText(boite, Qt::AlignCenter, QString::number(n));
        }
    }
}

void TMVSkinCustomDomaine::PeindreNumerosSemaines(QObject*) {
    QPainter* p = FNumeros->Canvas();
    if (!p || FNombreSemaines <= 0)
        return;
    const int w = (FNumeros->width() - 1) / FNombreSemaines;
    p->setFont(FNumeros->font());
    for (int k = 1; k <= FNombreSemaines; ++k) {
        QRect r(1 + (k - 1) * w, 0, w, 20);
        if (FOptions & OptionDomaine(TOptionCustomDomaine::Ocd_Nombres)) {
            r.adjust(1, 1, 1, 1);
            if (k > 1)
                p->drawLine(r.left(), r.top() + 3, r.left(), r.bottom());
        }
        const QString t = TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(k), FPremierJour, FSemainesCalendaires);
        p->drawText(r, Qt::AlignCenter, TexteReduit(t, FSur1Chiffre, p->fontMetrics(), r.width()));
    }
}

void TMVSkinCustomDomaine::PeindreInfo(QObject*) {
    QPainter* p = FPanneauInfo->Canvas();
    if (!p)
        return;
    FBoutonInfo->setEnabled(FPanneauInfo->isEnabled() && !FDomaineActif.EstVide() && EstActif());
    FBoutonInfo->move(0, (FPanneauInfo->height() - FBoutonInfo->height()) / 2);
    if (!EstActif())
        return;
    const QRect r = FPanneauInfo->rect().adjusted(FBoutonInfo->width() + 5, 0, 0, 0);
    const QColor fond = Q(FColor);
    p->fillRect(r, fond);
    Notifier(SurAccederTexteInfo, this);
    p->setPen(CouleurTexteContrastee(fond));
    p->setFont(FFontLibelle);
    p->drawText(r, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, TexteInfo);
}

void TMVSkinCustomDomaine::PeindreEtiquettePeriode(QObject* ASender) {
    auto* etiquette = static_cast<TGraphicPanel*>(ASender);
    QPainter* p = etiquette->Canvas();
    if (!p)
        return;
    const auto it = std::find(FEtiquettes.begin(), FEtiquettes.end(), etiquette);
    if (it == FEtiquettes.end())
        return;
    const TMVSkinPeriodeDomaine* marqueur = FPeriodes[size_t(it - FEtiquettes.begin())];
    QString texte = QStringLiteral(" ");
    p->setFont(FFontInfosPeriodes);
    if (SurAccederNomPeriode && etiquette->width() > FCellules->LargeurCellule()) {
        texte = SurAccederNomPeriode(this, marqueur->Semaine());
        if (p->fontMetrics().horizontalAdvance(texte) >= etiquette->width() && SurAccederAbreviationPeriode) {
            const QString abreviation = SurAccederAbreviationPeriode(this, marqueur->Semaine());
            if (!abreviation.isEmpty())
                texte = abreviation;
        }
    }
    p->drawText(etiquette->rect(), Qt::AlignCenter, texte);
}

void TMVSkinCustomDomaine::ToutRepeindre() {
    update();
    for (QWidget* w : findChildren<QWidget*>())
        w->update();
}

void TMVSkinCustomDomaine::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne<QFrame>::resizeEvent(AEvent);
    Arranger();
}

void TMVSkinCustomDomaine::Arranger() {
    if (FArrangementEnCours)
        return;
    FArrangementEnCours = true;
    using M = TypeModeEditionCustomDomaine;
    const int W = width();
    const int H = height();
    const int N = FNombreSemaines;
    const bool periode = FModeEdition == M::mePeriode || FModeEdition == M::meFrequence;
    // 1. Month band.
    int B;
    if (FInfosMois) {
        int f = HauteurPolice(FFontInfosMois);
        if (FModeEdition == M::meMois)
            f = f * 3 / 2;
        FMois->setGeometry(1, H - f - 7, W - 2, f + 4);
        B = H - FMois->height() - 2;
    } else if (FSeparateursMois) {
        FMois->setGeometry(1, H - 7, W - 2, 6);
        B = H - 8;
    } else {
        FMois->setGeometry(-2, -2, 1, 1);
        B = H - 2;
    }
    // 4. Label zone (needed first for the cell width).
    int L = FLeftDomaine == -1 ? W / 8 : FLeftDomaine;
    if (FEditionValeur)
        L = std::max(L, 32);
    const bool sansLibelle = !FEditionValeur && FLibelle.isEmpty() && !FAfficherTotal;
    if (sansLibelle)
        L = 0;
    // 5. Cells' width.
    FPanneauBoutonDroit->setVisible(bool(SurClickBoutonDroit));
    int R = SurAccederTexteInfo ? 120 : 70;
    int C = W - L;
    if (SurClickInfo)
        C -= R;
    if (SurClickBoutonDroit)
        C -= FBoutonDroit->width();
    if ((SurClickInfo || SurClickBoutonDroit) && N > 0) {
        C = N * ((C - 1) / N) + 2;
        if (!SurClickBoutonDroit)
            R = W - L - C;
    }
    // 2. Period band.
    int P = 0;
    int T = 1;
    if (FInfosPeriodes && periode && N > 0) {
        P = std::max(std::min((C - 1) / N - 2, B / 3), HauteurPolice(FFontInfosPeriodes));
        B -= P + 2;
        T = P + 1;
        FBandePeriodes->show();
    } else {
        FBandePeriodes->hide();
    }
    // 3. Week-number band.
    if (FInfosSemaines && FModeEdition == M::meFrequence) {
        FNumeros->setGeometry(L, (FInfosPeriodes ? P : 0) + 1, C, 20);
        FNumeros->show();
        B -= 15;
        T += 14;
    } else {
        FNumeros->hide();
    }
    // 4. Label panel and edit.
    if (sansLibelle) {
        FPanneauLibelle->setGeometry(-2, -2, 1, 1);
    } else {
        const int h = B - T;
        if (!FEditionValeur) {
            FPanneauLibelle->setGeometry(1, T, L - 1, h);
            if (FAfficherTotal)
                FEditLibelle->setGeometry(21, T, L - 21, h);
            else
                FEditLibelle->setGeometry(1, T, L - 1, h);
        } else {
            FPanneauLibelle->setGeometry(1, T, L - 32, h);
            if (FAfficherTotal)
                FEditLibelle->setGeometry(21, T, L - 52, h);
            else
                FEditLibelle->setGeometry(1, T, L - 32, h);
        }
    }
    FChampValeur->setGeometry(L - 31, T, 30, B - T);
    FChampValeur->setVisible(FEditionValeur);
    // 6. Cells, information panel, extra button.
    FCellules->setGeometry(L, T, C, B);
    if (SurClickInfo) {
        FPanneauInfo->setGeometry(FCellules->x() + FCellules->width(), T, R, B);
        FPanneauInfo->show();
    } else {
        FPanneauInfo->setGeometry(-2, -2, 1, 1);
    }
    if (SurClickBoutonDroit) {
        const int X = 6 + std::max(FCellules->x() + FCellules->width(),
                                   SurClickInfo ? FPanneauInfo->x() + FPanneauInfo->width() : 0);
        FPanneauBoutonDroit->setGeometry(X, FCellules->y(), W - X, B);
        FBoutonDroit->move(0, (B - FBoutonDroit->height()) / 2);
    }
    // 7. Period band and markers.
    if (periode) {
        FBandePeriodes->setGeometry(L, 1, C, P);
        PlacerPeriodes();
    }
    FArrangementEnCours = false;
    ToutRepeindre();
}

// Periods.

void TMVSkinCustomDomaine::ViderPeriodes() {
    for (auto* m : FPeriodes)
        delete m;
    for (auto* e : FEtiquettes)
        delete e;
    FPeriodes.clear();
    FEtiquettes.clear();
}

void TMVSkinCustomDomaine::SetDebutsPeriodes(const TypeDomaine& AValeur) {
    if (AValeur == FDebutsPeriodes && !FPeriodes.empty())
        return;
    FDebutsPeriodes = AValeur;
    ViderPeriodes();
    AjouterPeriode(1);
    for (int k = 1; k <= 55; ++k)
        if (AValeur.Contient(uint32_t(k)) && k <= FNombreSemaines && k != 1)
            AjouterPeriode(k);
    for (size_t i = 0; i < FPeriodes.size(); ++i)
        AjouterEtiquettePeriode();
    Arranger();
    ToutRepeindre();
}

void TMVSkinCustomDomaine::AjouterPeriode(int ASemaine) {
    if (ASemaine < 1 || ASemaine > FNombreSemaines)
        return;
    auto* m = new TMVSkinPeriodeDomaine(this, FBandePeriodes, ASemaine);
    FPeriodes.push_back(m);
    m->update();
}

void TMVSkinCustomDomaine::AjouterEtiquettePeriode() {
    auto* e = new TGraphicPanel(FBandePeriodes);
    e->setFrameShape(QFrame::NoFrame);
    e->setAttribute(Qt::WA_TransparentForMouseEvents);
    e->setGeometry(0, 0, 0, 0);
    e->SetOnPaint(Lier<&TMVSkinCustomDomaine::PeindreEtiquettePeriode>(this));
    e->show();
    FEtiquettes.push_back(e);
}

TMVSkinPeriodeDomaine* TMVSkinCustomDomaine::GetPeriode(int AIndex) const {
    return AIndex >= 1 && size_t(AIndex) <= FPeriodes.size() ? FPeriodes[size_t(AIndex - 1)] : nullptr;
}

TGraphicPanel* TMVSkinCustomDomaine::GetEtiquettePeriode(int AIndex) const {
    return AIndex >= 1 && size_t(AIndex) <= FEtiquettes.size() ? FEtiquettes[size_t(AIndex - 1)] : nullptr;
}

TMVSkinPeriodeDomaine* TMVSkinCustomDomaine::PeriodeDeSemaine(int ASemaine) const {
    for (size_t i = 0; i < FPeriodes.size(); ++i) {
        const bool dernier = i + 1 == FPeriodes.size();
        if (FPeriodes[i]->Semaine() <= ASemaine && (dernier || FPeriodes[i + 1]->Semaine() > ASemaine))
            return FPeriodes[i];
    }
    return nullptr;
}

int TMVSkinCustomDomaine::PeriodeEnX(int X) const {
    for (size_t i = 0; i < FPeriodes.size(); ++i) {
        const QWidget* m = FPeriodes[i];
        if (m->x() < X && X < m->x() + m->width())
            return int(i) + 1;
    }
    return 0;
}

TColor TMVSkinCustomDomaine::CouleurPeriodeDeSemaine(int ASemaine) const {
    const TMVSkinPeriodeDomaine* m = PeriodeDeSemaine(ASemaine);
    if (!m)
        return RGB(0, 128, 0);
    const size_t d = size_t(std::find(FPeriodes.begin(), FPeriodes.end(), m) - FPeriodes.begin());
    return CouleursPeriodes[(d + 1) % 10];
}

void TMVSkinCustomDomaine::PlacerPeriodes() {
    const int w = FCellules->LargeurCellule();
    for (auto* m : FPeriodes) {
        m->Placer();
        m->raise();
        m->update();
    }
    if (FEtiquettes.size() == 1) {
        FEtiquettes[0]->setGeometry(0, 0, 0, 0);
    } else {
        for (size_t i = 0; i < FEtiquettes.size() && i < FPeriodes.size(); ++i) {
            const int gauche = FPeriodes[i]->x() + FPeriodes[i]->width();
            const int droite = i + 1 < FPeriodes.size() ? FPeriodes[i + 1]->x() : w * FNombreSemaines + 1;
            FEtiquettes[i]->setGeometry(gauche, 0, std::max(0, droite - gauche), FBandePeriodes->height());
            FEtiquettes[i]->show();
            FEtiquettes[i]->update();
            FEtiquettes[i]->lower();
        }
    }
}

void TMVSkinCustomDomaine::DoubleClicSemaine(int ASemaine) {
    if (ASemaine == 1)
        return;
    const auto accepte = [this](const TRequetePeriodeDomaineEvent& e, int k) { return !e || e(this, k); };
    if (FDebutsPeriodes.Contient(uint32_t(ASemaine))) {
        if (FAvecSuppressionPeriodeSurDblClick && accepte(SurRequeteSuppressionPeriode, ASemaine)) {
            if (SurSuppressionPeriode)
                SurSuppressionPeriode(this, ASemaine, true);
            TypeDomaine d = FDebutsPeriodes;
            d.EnleverSemaine(uint32_t(ASemaine));
            SetDebutsPeriodes(d);
        }
    } else if (accepte(SurRequeteCreationPeriode, ASemaine)) {
        TypeDomaine d = FDebutsPeriodes;
        d.AjouterSemaine(uint32_t(ASemaine));
        SetDebutsPeriodes(d);
        if (SurCreationPeriode)
            SurCreationPeriode(this, ASemaine);
    }
    ToutRepeindre();
    Notifier(SurPostModificationDomaine, this);
}

void TMVSkinCustomDomaine::DoubleClicBandePeriodes(int X) {
    if (FModeEdition != TypeModeEditionCustomDomaine::mePeriode)
        return;
    const auto accepte = [this](const TRequetePeriodeDomaineEvent& e, int k) { return !e || e(this, k); };
    const int numero = PeriodeEnX(X);
    if (numero > 0) {
        const int k = FPeriodes[size_t(numero - 1)]->Semaine();
        if (FAvecSuppressionPeriodeSurDblClick && accepte(SurRequeteSuppressionPeriode, k)) {
            if (SurSuppressionPeriode)
                SurSuppressionPeriode(this, k, true);
            TypeDomaine d = FDebutsPeriodes;
            d.EnleverSemaine(uint32_t(k));
            SetDebutsPeriodes(d);
        }
    } else {
        int k = FCellules->SemaineEnX(X);
        const int w = FCellules->LargeurCellule();
        if (X - (1 + (k - 1) * w) >= w / 2)
            ++k;
        if (!FDebutsPeriodes.Contient(uint32_t(k)) && accepte(SurRequeteCreationPeriode, k)) {
            TypeDomaine d = FDebutsPeriodes;
            d.AjouterSemaine(uint32_t(k));
            SetDebutsPeriodes(d);
            if (SurCreationPeriode) {
                SurCreationPeriode(this, k);
                Notifier(SurPostModificationDomaine, this);
            }
        }
    }
    FCellules->update();
}

void TMVSkinCustomDomaine::PresserMarqueur(int X) {
    if (FModeEdition != TypeModeEditionCustomDomaine::mePeriode || FMarqueurDeplace < 0)
        return;
    const int numero = PeriodeEnX(X);
    if (numero < 2)
        return;
    TMVSkinPeriodeDomaine* m = FPeriodes[size_t(numero - 1)];
    FMarqueurDeplace = numero;
    FDecalageSaisie = m->width() / 2 + m->x() - X;
    FSemaineDepart = m->Semaine();
    m->raise();
}

void TMVSkinCustomDomaine::DeplacerMarqueur(int X) {
    if (FMarqueurDeplace <= 0)
        return;
    TMVSkinPeriodeDomaine* m = FPeriodes[size_t(FMarqueurDeplace - 1)];
    // Kept between the centres of the neighbouring markers.
    const int w = FCellules->LargeurCellule();
    const TMVSkinPeriodeDomaine* precedent = FPeriodes[size_t(FMarqueurDeplace - 2)];
    const int mini = FMarqueurDeplace == 2 ? -m->width() / 2 : precedent->x() + precedent->width() / 2;
    const int maxi = size_t(FMarqueurDeplace) == FPeriodes.size()
                         ? w * FNombreSemaines + m->width() / 2 + 2
                         : FPeriodes[size_t(FMarqueurDeplace)]->x() + FPeriodes[size_t(FMarqueurDeplace)]->width() / 2 + 1;
    const int centre = std::clamp(X + FDecalageSaisie, mini, maxi);
    m->move(centre - m->width() / 2, 0);
}

void TMVSkinCustomDomaine::RelacherMarqueur() {
    if (FMarqueurDeplace <= 0)
        return;
    const int numero = FMarqueurDeplace;
    FMarqueurDeplace = -1;
    TMVSkinPeriodeDomaine* m = FPeriodes[size_t(numero - 1)];
    const int w = FCellules->LargeurCellule();
    const int centre = m->x() + m->width() / 2;
    int cible = FCellules->SemaineEnX(centre);
    if (1 + (cible - 1) * w < m->x())
        ++cible;
    const int precedente = FPeriodes[size_t(numero - 2)]->Semaine();
    const int suivante = size_t(numero) < FPeriodes.size() ? FPeriodes[size_t(numero)]->Semaine() : -1;
    const auto accepte = [this](const TRequetePeriodeDomaineEvent& e, int k) { return !e || e(this, k); };
    const bool fusionPrecedente = cible <= precedente;
    const bool fusionSuivante = (suivante > 0 && cible >= suivante) || centre >= w * FNombreSemaines - m->width() / 2;
    const int depart = FSemaineDepart;
    if (fusionPrecedente || fusionSuivante) {
        if (accepte(SurRequeteSuppressionPeriode, depart)) {
            if (SurSuppressionPeriode)
                SurSuppressionPeriode(this, depart, !fusionPrecedente);
            TypeDomaine d = FDebutsPeriodes;
            d.EnleverSemaine(uint32_t(depart));
            FMarqueurDeplace = 0;
            SetDebutsPeriodes(d);
        }
    } else if (cible != depart) {
        m->SetSemaine(cible);
        if (accepte(SurRequeteModificationPeriode, depart)) {
            if (SurModificationPeriode)
                SurModificationPeriode(this, depart, cible);
            FDebutsPeriodes.EnleverSemaine(uint32_t(depart));
            FDebutsPeriodes.AjouterSemaine(uint32_t(cible));
        } else {
            m->SetSemaine(depart);
        }
    } else if (SurSelectionPeriode) {
        SurSelectionPeriode(this, depart);
    }
    FMarqueurDeplace = 0;
    Notifier(SurPostModificationDomaine, this);
    Arranger();
}

} // namespace zv
