#include "ui/controls/calendriermois.h"

#include "foundation/text/formatsettings.h"
#include "ui/controls/skincombo.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv {

namespace {

struct TAMJ {
    int32_t Annee = 0, Mois = 0, Jour = 0;
};

TAMJ Decoder(TDateTime ADate) {
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return {a, m, j};
}

int32_t JoursDuMois(int32_t AAnnee, int32_t AMois) {
    static constexpr int32_t jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
    return AMois == 2 && bissextile ? 29 : jours[AMois - 1];
}

TDateTime SansHeure(TDateTime ADate) {
    return TDateTime(std::trunc(ADate.Valeur));
}

TDateTime PremierJour(int32_t AAnnee, int32_t AMois) {
    TDateTime d;
    TryEncodeDate(AAnnee, AMois, 1, d);
    return d;
}

// The rectangles of the hand-drawn rings, relative to the cell centre (left, top, right, bottom).
struct TRect4 {
    int l, t, r, b;
};
constexpr TRect4 KAnneauCommun[] = {
    {2, -6, 8, -4},   {7, -5, 11, -3},  {11, -4, 13, -3}, {11, -3, 14, -2},  {12, -2, 14, 3},
    {10, 3, 13, 4},   {6, 4, 11, 6},    {-10, 5, 7, 7},   {-12, 4, -9, 6},   {-14, 3, -12, 5},
    {-15, 2, -13, 3}, {-16, 1, -14, 2}, {-15, 0, -13, 1}, {-14, -2, -12, 0}, {-12, -3, -10, -1},
};
constexpr TRect4 KAnneauFerme[] = {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}};
constexpr TRect4 KAnneauOuvert[] = {{-10, -4, -8, -2}, {-16, -7, 3, -5}};

} // namespace

TbsDaysOfWeek JourDeLaSemaine(TDateTime ADate) {
    return static_cast<TbsDaysOfWeek>(DayOfWeek(ADate) - 1);
}

// TMVbsSkinMonthCalendar

TMVbsSkinMonthCalendar::TMVbsSkinMonthCalendar(QWidget* AParent)
    : TControleSkinne(AParent), FCouleurs(JeuCouleursParDefaut()) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    FBandeau = new TMVCustomPanelArrondi(this);
    FBandeau->Arrondi()->SetParentRayonCourbure(false);
    FBandeau->Arrondi()->SetParentCoinsArrondis(false);
    FBandeau->Arrondi()->SetRayonCourbure(8);
    FBandeau->Arrondi()->SetCoinsArrondis(Coin(TCoinsArrondisKind::akBasGauche) | Coin(TCoinsArrondisKind::akBasDroit));
    FBandeau->SetParentColor(false);
    FComboMois = new TMVbsSkinComboBox(FBandeau);
    FComboMois->resize(100, 17);
    FComboMois->SetDropDownCount(12);
    FComboMois->OnChange = Lier<&TMVbsSkinMonthCalendar::SurChangementMois>(this);
    FEditAnnee = new TMVbsSkinSpinEdit(FBandeau);
    FEditAnnee->resize(60, 17);
    FEditAnnee->SetValueType(TValueType::vtInteger);
    FEditAnnee->SetMaxLength(4);
    FEditAnnee->SetMaxValue(9999);
    FEditAnnee->OnChange = Lier<&TMVbsSkinMonthCalendar::SurChangementAnnee>(this);
    resize(200, 150);
    DisposerBandeau();
    SetDate(Now());
}

TMVbsSkinMonthCalendar::~TMVbsSkinMonthCalendar() {
    // The children's events must not reach a calendar being destroyed.
    FComboMois->OnChange = {};
    FEditAnnee->OnChange = {};
}

HRESULT TMVbsSkinMonthCalendar::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (AIID == IGestionCalendrier::IID) {
        *AObjet = static_cast<IGestionCalendrier*>(this);
        return S_OK;
    }
    return TControleSkinne::QueryInterface(AIID, AObjet);
}

void TMVbsSkinMonthCalendar::SetDate(TDateTime ADate) {
    if (FDateMin.Valeur != 0 && ADate < FDateMin)
        ADate = FDateMin;
    if (FDateMax.Valeur != 0 && ADate > FDateMax)
        ADate = FDateMax;
    FDate = ADate;
    ActualiserBandeau();
}

void TMVbsSkinMonthCalendar::SetDateMin(TDateTime AValeur) {
    if (AValeur == FDateMin)
        return;
    FDateMin = AValeur;
    if (AValeur > FDate)
        SetDate(FDateMin);
    FEditAnnee->SetMinValue(AValeur.Valeur != 0 ? Decoder(AValeur).Annee : -1e9);
    ActualiserBandeau();
}

void TMVbsSkinMonthCalendar::SetDateMax(TDateTime AValeur) {
    if (AValeur == FDateMax)
        return;
    FDateMax = AValeur;
    if (AValeur.Valeur != 0 && AValeur < FDate)
        SetDate(FDateMax);
    FEditAnnee->SetMaxValue(AValeur.Valeur != 0 ? Decoder(AValeur).Annee : 9999);
    ActualiserBandeau();
}

void TMVbsSkinMonthCalendar::SetJoursInterdits(TbsDaysOfWeeks AValeur) {
    FJoursInterdits = AValeur;
    update();
}

void TMVbsSkinMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AValeur) {
    if (AValeur == FModeAffichageMois)
        return;
    FModeAffichageMois = AValeur;
    DisposerBandeau();
    ActualiserBandeau();
}

void TMVbsSkinMonthCalendar::SetFirstDayOfWeek(TbsDaysOfWeek AValeur) {
    FFirstDayOfWeek = AValeur;
    update();
}

void TMVbsSkinMonthCalendar::SetBoldDays(bool AValeur) {
    FBoldDays = AValeur;
    update();
}

void TMVbsSkinMonthCalendar::SetAvecCadre(bool AValeur) {
    FAvecCadre = AValeur;
    update();
}

bool TMVbsSkinMonthCalendar::EstDateInterdite(TDateTime ADate) const {
    return (FDateMin.Valeur != 0 && ADate < FDateMin) || (FDateMax.Valeur != 0 && ADate > FDateMax) ||
           (FJoursInterdits & Jour(JourDeLaSemaine(ADate))) != 0 || FDatesInterdites.Contains(SansHeure(ADate));
}

void TMVbsSkinMonthCalendar::DecalerMois(int32_t AAnnees, int32_t AMois) {
    const TAMJ d = Decoder(FDate);
    const double heure = FDate.Valeur - std::trunc(FDate.Valeur);
    int32_t mois = d.Mois + AMois;
    if (mois < 1 || mois > 12)
        mois = 1;
    const int32_t annee = std::clamp(d.Annee + AAnnees, 1, 9999);
    const int32_t jour = std::min(d.Jour, JoursDuMois(annee, mois));
    TDateTime nouvelle;
    if (!TryEncodeDate(annee, mois, jour, nouvelle))
        return;
    SetDate(TDateTime(nouvelle.Valeur + heure));
}

bool TMVbsSkinMonthCalendar::AfficheTousLesMois() const {
    return FModeAffichageMois == TypeModeAffichageMois::MAM_TousEntreMinEtMax && FDateMin.Valeur != 0 &&
           FDateMax.Valeur != 0;
}

// Geometry

QRect TMVbsSkinMonthCalendar::RectangleReference() const {
    return FAvecCadre ? rect().adjusted(1, 1, -1, -1) : rect();
}

TMVbsSkinMonthCalendar::TGeometrie TMVbsSkinMonthCalendar::Geometrie() const {
    TGeometrie g;
    g.Reference = RectangleReference();
    const int32_t droite = g.Reference.left() + g.Reference.width();
    const int32_t bas = g.Reference.top() + g.Reference.height();
    (void)droite;
    g.LargeurColonne = (g.Reference.width() - 4) / 7;
    g.Y0 = FBandeau->height() + g.Reference.top() + 8;
    g.YLigne = g.Y0 + QFontMetrics(font()).height() + 1;
    g.HauteurLigne = (bas - g.YLigne - 4) / 6;
    return g;
}

TDateTime TMVbsSkinMonthCalendar::PremierDuMois() const {
    const TAMJ d = Decoder(FDate);
    return PremierJour(d.Annee, d.Mois);
}

int32_t TMVbsSkinMonthCalendar::DecalagePremierJour() const {
    const int32_t w = static_cast<int32_t>(JourDeLaSemaine(PremierDuMois()));
    const int32_t k = (w + 1 - static_cast<int32_t>(FFirstDayOfWeek) + 7) % 7;
    return k == 0 ? -5 : 2 - k;
}

TDateTime TMVbsSkinMonthCalendar::DateDeCase(int32_t ALigne, int32_t AColonne) const {
    const int32_t numero = DecalagePremierJour() + 7 * (ALigne - 1) + AColonne;
    return PremierDuMois() + (numero - 1);
}

TDateTime TMVbsSkinMonthCalendar::DateSousPoint(int32_t X, int32_t Y) const {
    const TGeometrie g = Geometrie();
    if (!g.Reference.contains(X, Y) || g.LargeurColonne <= 0 || g.HauteurLigne <= 0)
        return TDateTime();
    for (int32_t r = 1; r <= 6; ++r) {
        const int32_t basLigne = g.YLigne + 3 + r * g.HauteurLigne;
        if (Y < basLigne - g.HauteurLigne || Y >= basLigne)
            continue;
        for (int32_t c = 0; c < 7; ++c) {
            const int32_t gauche = g.Reference.left() + 1 + c * g.LargeurColonne;
            if (X >= gauche && X < gauche + g.LargeurColonne)
                return DateDeCase(r, c);
        }
    }
    return TDateTime();
}

QPoint TMVbsSkinMonthCalendar::CentreDeCase(TDateTime ADate) const {
    const TGeometrie g = Geometrie();
    for (int32_t r = 1; r <= 6; ++r)
        for (int32_t c = 0; c < 7; ++c)
            if (DateDeCase(r, c) == SansHeure(ADate))
                return {g.Reference.left() + 2 + c * g.LargeurColonne + g.LargeurColonne / 2,
                        g.YLigne + 3 + r * g.HauteurLigne - g.HauteurLigne / 2};
    return {-1, -1};
}

// The band

void TMVbsSkinMonthCalendar::DisposerBandeau() {
    FBandeau->setGeometry(1, 1, width() - 1, 29);
    const bool tous = AfficheTousLesMois();
    FComboMois->resize(tous ? 150 : 100, FComboMois->height());
    FComboMois->move(8, FBandeau->height() / 2 - FComboMois->height() / 2);
    FEditAnnee->setVisible(!tous);
    FEditAnnee->move(FComboMois->x() + FComboMois->width() + 8, FBandeau->height() / 2 - FEditAnnee->height() / 2);
}

bool TMVbsSkinMonthCalendar::RemplirListeMois(TDateTime ADate) {
    std::vector<TDateTime> mois;
    const bool tous = AfficheTousLesMois();
    TAMJ debut, fin;
    if (tous) {
        debut = Decoder(FDateMin);
        fin = Decoder(FDateMax);
    } else {
        const int32_t annee = Decoder(ADate).Annee;
        debut = {annee, 1, 1};
        fin = {annee, 12, 1};
        if (FDateMin.Valeur != 0 && Decoder(FDateMin).Annee == annee)
            debut.Mois = Decoder(FDateMin).Mois;
        if (FDateMax.Valeur != 0 && Decoder(FDateMax).Annee == annee)
            fin.Mois = Decoder(FDateMax).Mois;
    }
    for (int32_t a = debut.Annee, m = debut.Mois; a < fin.Annee || (a == fin.Annee && m <= fin.Mois);) {
        mois.push_back(PremierJour(a, m));
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    if (mois == FListeMois && FComboMois->Count() == static_cast<int32_t>(mois.size()))
        return false;
    FListeMois = std::move(mois);
    FComboMois->Vider();
    const TFormatSettings& f = FormatSettings();
    for (const TDateTime premier : FListeMois) {
        const TAMJ d = Decoder(premier);
        QString texte = f.LongMonthNames[d.Mois - 1];
        if (tous)
            texte += QStringLiteral(" ") + QString::number(d.Annee);
        FComboMois->Add(texte);
    }
    return true;
}

int32_t TMVbsSkinMonthCalendar::IndiceMoisDansListe(int32_t AAnnee, int32_t AMois) const {
    for (size_t i = 0; i < FListeMois.size(); ++i) {
        const TAMJ d = Decoder(FListeMois[i]);
        if (d.Annee == AAnnee && d.Mois == AMois)
            return static_cast<int32_t>(i);
    }
    if (!FListeMois.empty()) {
        const TAMJ premier = Decoder(FListeMois.front());
        if (premier.Annee < AAnnee || AMois >= premier.Mois)
            return -2;
    }
    return -1;
}

void TMVbsSkinMonthCalendar::ActualiserBandeau() {
    if (FEnActualisation) {
        update();
        return;
    }
    FEnActualisation = true;
    const TAMJ d = Decoder(FDate);
    FEditAnnee->SetValue(d.Annee);
    const bool reconstruite = RemplirListeMois(FDate);
    const int32_t p = IndiceMoisDansListe(d.Annee, d.Mois);
    FComboMois->SetItemIndex(p == -2 ? FComboMois->Count() - 1 : p == -1 ? 0 : p);
    FEnActualisation = false;
    if (reconstruite)
        SurChangementMois(FComboMois);
    update();
}

void TMVbsSkinMonthCalendar::SurChangementMois(QObject*) {
    const int32_t i = FComboMois->GetItemIndex();
    if (i < 0 || i >= static_cast<int32_t>(FListeMois.size()))
        return;
    const TAMJ choisi = Decoder(FListeMois[size_t(i)]);
    const TAMJ d = Decoder(FDate);
    if (choisi.Annee != d.Annee || choisi.Mois != d.Mois) {
        DecalerMois(choisi.Annee - d.Annee, choisi.Mois - d.Mois);
        Notifier(OnClick, this);
    }
}

void TMVbsSkinMonthCalendar::SurChangementAnnee(QObject*) {
    const double valeur = FEditAnnee->GetValue();
    if (FEnActualisation || valeur < 1761 || valeur > 9999)
        return;
    const int32_t annee = static_cast<int32_t>(std::lround(valeur));
    const TAMJ d = Decoder(FDate);
    if (annee != d.Annee) {
        DecalerMois(annee - d.Annee, 0);
        Notifier(OnClick, this);
    }
}

// IGestionCalendrier

void TMVbsSkinMonthCalendar::AjouterDateInterdite(TDateTime ADate) {
    FDatesInterdites.Add(SansHeure(ADate));
    update();
}

void TMVbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
    for (TDateTime d = SansHeure(ADebut); !(d > AFin); d += 1)
        FDatesInterdites.Add(d);
    update();
}

void TMVbsSkinMonthCalendar::AjouterDatesInterdites(std::span<const TDateTime> ADates, int32_t AHigh) {
    for (int32_t i = 0; i <= AHigh && i < static_cast<int32_t>(ADates.size()); ++i)
        FDatesInterdites.Add(SansHeure(ADates[size_t(i)]));
    update();
}

void TMVbsSkinMonthCalendar::AjouterJourInterdit(uint8_t AJour) {
    if (AJour <= 6)
        SetJoursInterdits(FJoursInterdits | static_cast<TbsDaysOfWeeks>(1u << AJour));
}

// Skin, painting and mouse

void TMVbsSkinMonthCalendar::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    FCouleurs = ASkinData->GetSkinJeuxCouleurs();
    FColor = FCouleurs.CouleurLight;
    FBandeau->SetColor(FCouleurs.CouleurFoncee);
    update();
}

void TMVbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne::resizeEvent(AEvent);
    DisposerBandeau();
}

void TMVbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0)
        return;
    QImage image(size(), QImage::Format_RGB32);
    image.fill(VersQColor(FColor));
    DessinerCalendrier(image);
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void TMVbsSkinMonthCalendar::DessinerCercle(QImage& AImage, QPainter& ACanvas, int32_t X, int32_t Y, bool AFerme) {
    const QColor couleur = VersQColor(AFerme ? clHighlight : FCouleurs.CouleurFoncee);
    auto remplir = [&](const TRect4& R) { ACanvas.fillRect(QRect(X + R.l, Y + R.t, R.r - R.l, R.b - R.t), couleur); };
    for (const TRect4& r : KAnneauCommun)
        remplir(r);
    if (!AFerme) {
        for (const TRect4& r : KAnneauOuvert)
            remplir(r);
        return;
    }
    for (const TRect4& r : KAnneauFerme)
        remplir(r);
    // The inside of the ring, flood-filled up to the ring's colour.
    ACanvas.end();
    const QRect boite(X - 16, Y - 7, 31, 15);
    const QRgb bord = couleur.rgb();
    std::vector<QPoint> pile{QPoint(X - 11, Y + 1)};
    while (!pile.empty()) {
        const QPoint q = pile.back();
        pile.pop_back();
        if (!boite.contains(q) || !AImage.rect().contains(q) || AImage.pixel(q) == bord)
            continue;
        AImage.setPixel(q, bord);
        pile.insert(pile.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
    ACanvas.begin(&AImage);
}

void TMVbsSkinMonthCalendar::DessinerCalendrier(QImage& AImage) {
    const TGeometrie g = Geometrie();
    QPainter p(&AImage);
    p.fillRect(g.Reference, VersQColor(FColor));
    if (FAvecCadre) {
        p.setPen(VersQColor(FCouleurs.CouleurFoncee));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setFont(font());
    const QFontMetrics mesure(font());
    const TFormatSettings& f = FormatSettings();
    // Day names.
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t jour = (static_cast<int32_t>(FFirstDayOfWeek) + i) % 7;
        p.setPen(VersQColor((FJoursInterdits & (1u << jour)) ? FCouleurs.CouleurLegere : TColor(0)));
        p.drawText(QRect(g.Reference.left() + 2 + i * g.LargeurColonne, g.Y0, g.LargeurColonne, mesure.height()),
                   Qt::AlignHCenter | Qt::AlignTop, f.ShortDayNames[jour]);
    }
    p.setPen(VersQColor(FCouleurs.CouleurFoncee));
    p.drawLine(g.Reference.left() + 1, g.YLigne, g.Reference.left() + g.Reference.width() - 2, g.YLigne);

    const TAMJ mois = Decoder(FDate);
    const int32_t jours = JoursDuMois(mois.Annee, mois.Mois);
    const TDateTime aujourdhui = SansHeure(Now());
    for (int32_t r = 1; r <= 6; ++r)
        for (int32_t c = 0; c < 7; ++c) {
            const TDateTime date = DateDeCase(r, c);
            const int32_t numero = DecalagePremierJour() + 7 * (r - 1) + c;
            const int32_t x = g.Reference.left() + 2 + c * g.LargeurColonne + g.LargeurColonne / 2;
            const int32_t y = g.YLigne + 3 + r * g.HauteurLigne - g.HauteurLigne / 2;
            QFont police = font();
            police.setBold(false);
            police.setItalic(false);
            TColor couleur = FCouleurs.CouleurFoncee;
            if (date == FDate && !EstDateInterdite(date)) {
                police.setBold(FBoldDays);
                couleur = 0xFFFFFF;
                DessinerCercle(AImage, p, x, y, true);
            } else if (EstDateInterdite(date)) {
                couleur = FCouleurs.CouleurClaire;
                police.setItalic(true);
            } else if (numero < 1 || numero > jours) {
                couleur = FCouleurs.CouleurMoyen2;
                police.setItalic(true);
            }
            p.setFont(police);
            p.setPen(VersQColor(couleur));
            const QString texte = QString::number(Decoder(date).Jour);
            const QFontMetrics m(police);
            p.drawText(x - m.horizontalAdvance(texte) / 2, y - m.height() / 2 + m.ascent(), texte);
            if (date == aujourdhui)
                DessinerCercle(AImage, p, x, y, false);
        }
}

void TMVbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (AEvent->button() == Qt::LeftButton) {
        const QPoint point = AEvent->position().toPoint();
        const TDateTime d = DateSousPoint(point.x(), point.y());
        if (d.Valeur != 0 && !EstDateInterdite(d)) {
            SetDate(d);
            Notifier(OnNumberClick, this);
        }
        return;
    }
    TControleSkinne::mouseReleaseEvent(AEvent);
}

// TMVbsSkinPopupMonthCalendar

TMVbsSkinPopupMonthCalendar::TMVbsSkinPopupMonthCalendar(QWidget* AParent)
    : TMVbsSkinMonthCalendar(AParent), TControleArrondissable(this) {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetAvecCadre(false);
    TMVCustomArrondi* a = Arrondi();
    a->SetRayonCourbure(8);
    a->SetCoinsArrondis(CoinsArrondisParDefaut);
    a->SetParentRayonCourbure(false);
    a->SetParentCoinsArrondis(false);
    a->SetBordure(true);
    a->SetLargeurBordure(1);
    a->SetMAJRegion(true);
}

HRESULT TMVbsSkinPopupMonthCalendar::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (TMVbsSkinMonthCalendar::QueryInterface(AIID, AObjet) == S_OK)
        return S_OK;
    return TControleArrondissable::QueryInterface(AIID, AObjet);
}

void TMVbsSkinPopupMonthCalendar::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    TMVbsSkinMonthCalendar::InitialiserSkinData(ASkinData);
    if (TMVCouleurActive* c = Arrondi()->GetCouleurBordure()) {
        c->SetCouleurActive(Couleurs().CouleurFoncee);
        c->SetCouleurInactive(Couleurs().CouleurFoncee);
    }
}

void TMVbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvent) {
    TMVbsSkinMonthCalendar::paintEvent(AEvent);
    QPainter p(this);
    QRegion region;
    Arrondi()->AppliquerArrondis(false, &p, region, rect(), true);
}

} // namespace zv
