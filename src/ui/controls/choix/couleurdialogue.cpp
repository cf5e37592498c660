#include "ui/controls/choix/couleurdialogue.h"

#include "ui/controls/resultatmodal.h"
#include "ui/controls/skinbouton.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <cmath>
#include <functional>

namespace zv {

namespace {

const char* const RS_ChoixCouleur = "Choix de la couleur";
const char* const RS_CouleursDeBase = "Couleurs de base";
const char* const RS_CouleursPersonnalisees = "Couleurs personnalisées";
const char* const RS_AjouterPersonnalisees = "Ajouter aux couleurs personnalisées";

QString C(const char* ATexte) { return QString::fromUtf8(ATexte); }

constexpr int Centre = 98;
constexpr int CentrePick = 97;

// Angle of (x, y) around (c, c), in whole degrees clockwise from the top, 0 to 359.
int Angle(int x, int y, int c) {
    const double a = std::atan2(double(x - c), double(c - y)) * 180.0 / M_PI;
    int d = int(std::lround(a));
    d %= 360;
    if (d < 0)
        d += 360;
    return d;
}

bool DansRoue(const QPoint& p) {
    const auto dans = [&](double cx, double cy, double rx, double ry) {
        const double dx = (p.x() - cx) / rx, dy = (p.y() - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    const double r = TFicheChoixCouleur::TaillePicture / 2.0;
    return dans(r, r, r, r) && !dans((20 + 174.0) / 2, (20 + 174.0) / 2, (174.0 - 20) / 2, (174.0 - 20) / 2);
}

bool DansCarre(const QPoint& p) {
    const int d = TFicheChoixCouleur::CarreDebut, f = d + TFicheChoixCouleur::CarreTaille;
    return p.x() >= d && p.x() <= f && p.y() >= d && p.y() <= f;
}

// A grid of colour cells; a click picks one.
class TGrilleCouleurs : public QWidget {
public:
    TGrilleCouleurs(QWidget* AParent, int ALignes, int AColonnes, std::function<QColor(int)> ACouleur,
                    std::function<void(const QColor&)> AChoix)
        : QWidget(AParent), FLignes(ALignes), FColonnes(AColonnes), FCouleur(std::move(ACouleur)), FChoix(std::move(AChoix)) {}

protected:
    QRect Cellule(int i) const {
        const int w = width() / FColonnes, h = height() / FLignes;
        return QRect((i % FColonnes) * w + 2, (i / FColonnes) * h + 2, w - 4, h - 4);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < FLignes * FColonnes; ++i) {
            p.setPen(Qt::gray);
            p.setBrush(FCouleur(i));
            p.drawRect(Cellule(i));
        }
    }
    void mousePressEvent(QMouseEvent* AEvent) override {
        for (int i = 0; i < FLignes * FColonnes; ++i)
            if (Cellule(i).contains(AEvent->position().toPoint()))
                FChoix(FCouleur(i));
    }

private:
    int FLignes, FColonnes;
    std::function<QColor(int)> FCouleur;
    std::function<void(const QColor&)> FChoix;
};

// The 48 base colours: six hues and greys over eight rows.
QColor CouleurDeBase(int i) {
    const int ligne = i / 6, colonne = i % 6;
    if (ligne == 7)
        return QColor::fromHsl(0, 0, 255 * colonne / 5);
    static const int teintes[7] = {0, 30, 60, 120, 180, 240, 300};
    return QColor::fromHsl(teintes[ligne], 200 + 11 * (colonne % 2), 40 + 35 * colonne);
}

class TZoneImage : public QWidget {
public:
    explicit TZoneImage(TFicheChoixCouleur* AFiche, QWidget* AParent) : QWidget(AParent), FFiche(AFiche) {
        setFixedSize(TFicheChoixCouleur::TaillePicture, TFicheChoixCouleur::TaillePicture);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, FFiche->Image());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            FFiche->SourisBas(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton)
            FFiche->SourisDeplace(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            FFiche->SourisHaut(e->position().toPoint());
    }

private:
    TFicheChoixCouleur* FFiche;
};

class TApercu : public QWidget {
public:
    explicit TApercu(TFicheChoixCouleur* AFiche, QWidget* AParent) : QWidget(AParent), FFiche(AFiche) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), FFiche->Apercu());
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TFicheChoixCouleur* FFiche;
};

TMVbsSkinSpinEdit* Champ(QWidget* AParent, int AMax) {
    auto* s = new TMVbsSkinSpinEdit(AParent);
    s->SetValueType(TValueType::vtInteger);
    s->SetMinValue(0);
    s->SetMaxValue(AMax);
    s->resize(40, 21);
    return s;
}

} // namespace

void TCouleurCurseur::SetRVB(const QColor& ACouleur) {
    FRVB = ACouleur.toRgb();
    float h, s, l;
    FRVB.getHslF(&h, &s, &l);
    FFractions = {h < 0 ? 0.0 : double(h), double(s), double(l)};
    for (int i = 0; i < 3; ++i)
        FOctets[size_t(i)] = int(std::lround(FFractions[size_t(i)] * 255));
}

void TCouleurCurseur::SetTSLOctets(int ATeinte, int ASaturation, int ALuminosite) {
    FOctets = {ATeinte, ASaturation, ALuminosite};
    FFractions = {ATeinte / 255.0, ASaturation / 255.0, ALuminosite / 255.0};
    FRVB = QColor::fromHslF(float(std::min(FFractions[0], 1.0)), float(FFractions[1]), float(FFractions[2]));
}

TFicheChoixCouleur::TFicheChoixCouleur(TMVbsSkinColorDialog* ADialogue, TMVbsSkinData* ASkinData)
    : TMVSkinFormArrondie(nullptr, C(RS_ChoixCouleur), ASkinData), FDialogue(ADialogue), FSkinData(ASkinData) {
    FPersonnalisees = ADialogue->CouleursPersonnalisees;
    FProchaine = ADialogue->ProchaineCouleurPersonnalisee;
    auto* client = new QWidget(this);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    auto* l1 = new QLabel(C(RS_CouleursDeBase), client);
    l1->setFont(arial);
    l1->adjustSize();
    l1->move(5, 5);
    FBase = new TGrilleCouleurs(client, 8, 6, &CouleurDeBase, [this](const QColor& c) { ChoisirCouleurGrille(c); });
    FBase->setGeometry(5, l1->y() + l1->height() + 5, 165, 195 - l1->height() - l1->y());
    auto* l2 = new QLabel(C(RS_CouleursPersonnalisees), client);
    l2->setFont(arial);
    l2->adjustSize();
    l2->move(5, FBase->y() + FBase->height() + 5);
    FPerso = new TGrilleCouleurs(
        client, 2, 6, [this](int i) { return FPersonnalisees[size_t(i)]; }, [this](const QColor& c) { ChoisirCouleurGrille(c); });
    FPerso->setGeometry(5, l2->y() + l2->height() + 5, 165, 68 - l2->height());
    FPicture = new TZoneImage(this, client);
    FPicture->move(FBase->x() + FBase->width() + 5, 5);
    FImage = QImage(TaillePicture, TaillePicture, QImage::Format_RGB32);
    FVue = new TApercu(this, client);
    FVue->setGeometry(FPerso->x() + FPerso->width() + 5, FPerso->y(), FPerso->height(), FPerso->height());
    const int basBase = FBase->y() + FBase->height();
    int y = basBase + 10;
    TMVbsSkinSpinEdit** rvb[3] = {&FR, &FG, &FB};
    const char* const nomsRVB[3] = {"R :", "G :", "B :"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(C(nomsRVB[i]), client);
        l->adjustSize();
        l->move(FVue->x() + FVue->width() + 25, y + (21 - l->height()) / 2);
        *rvb[i] = Champ(client, 255);
        (*rvb[i])->move(l->x() + l->width() + 2, y);
        (*rvb[i])->OnChange = Lier<&TFicheChoixCouleur::ChangementRVB>(this);
        y += 21 + 8;
    }
    y = basBase + 10;
    TMVbsSkinSpinEdit** tsl[3] = {&FH, &FS, &FL};
    const char* const nomsTSL[3] = {"H :", "S :", "L :"};
    const int maxima[3] = {359, 100, 100};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(C(nomsTSL[i]), client);
        l->adjustSize();
        l->move(FR->x() + FR->width() + 5, y + (21 - l->height()) / 2);
        *tsl[i] = Champ(client, maxima[i]);
        (*tsl[i])->move(l->x() + l->width() + 2, y);
        (*tsl[i])->OnChange = Lier<&TFicheChoixCouleur::ChangementTSL>(this);
        y += 21 + 8;
    }
    const int largeurClient = 378;
    FAjouter = new TMVbsSkinButton(client, C(RS_AjouterPersonnalisees));
    FAjouter->setGeometry(largeurClient - 5 - 220, FL->y() + FL->height() + 3, 220, 25);
    FAjouter->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TFicheChoixCouleur*>(o)->AjouterCouleurPersonnalisee(); }};
    FValider = new TMVbsSkinButton(client, QStringLiteral("Valider"));
    FValider->SetModalResult(mrOk);
    FValider->SetDefault(true);
    FAnnuler = new TMVbsSkinButton(client, QStringLiteral("Annuler"));
    FAnnuler->SetModalResult(mrCancel);
    FAnnuler->SetCancel(true);
    FValider->setGeometry(largeurClient - 5 - 75, FAjouter->y() + FAjouter->height(), 75, 25);
    FAnnuler->setGeometry(FValider->x() - 75, FValider->y(), 75, 25);
    const int hauteurClient = FValider->y() + FValider->height() + 5;
    const QRect c = RectangleClient();
    resize(largeurClient + width() - c.width(), hauteurClient + height() - c.height());
    client->setGeometry(RectangleClient());
    FCurseur.SetRVB(Qt::black);
    DessinerRoue();
    // The colour of the component.
    const QColor couleur = VersQColor(ADialogue->Color);
    DefinirApercu(couleur);
    MiseAJourInterne = true;
    FR->SetValue(couleur.red());
    FG->SetValue(couleur.green());
    FB->SetValue(couleur.blue());
    MiseAJourInterne = false;
}

void TFicheChoixCouleur::DefinirApercu(const QColor& ACouleur) {
    FApercu = ACouleur;
    FVue->update();
}

void TFicheChoixCouleur::ChangementRVB(QObject*) {
    if (MiseAJourRVB)
        return;
    const QColor c(int(FR->GetValue()), int(FG->GetValue()), int(FB->GetValue()));
    DefinirApercu(c);
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(TUtilitairesCouleur::SetRGB(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())), h,
                                  s, l);
    MiseAJourTSL = true;
    FH->SetValue(int(h) % 360);
    FS->SetValue(s);
    FL->SetValue(l);
    MiseAJourTSL = false;
    if (!MiseAJourInterne) {
        DessinerCurseurs();
        FCurseur.SetRVB(c);
        RedessinerCarre();
    }
}

void TFicheChoixCouleur::ChangementTSL(QObject*) {
    if (MiseAJourTSL)
        return;
    const TColor t = TUtilitairesCouleur::HSLtoRGB(FH->GetValue(), FS->GetValue(), FL->GetValue());
    const QColor c = VersQColor(t);
    DefinirApercu(c);
    MiseAJourRVB = true;
    FR->SetValue(c.red());
    FG->SetValue(c.green());
    FB->SetValue(c.blue());
    MiseAJourRVB = false;
    if (!MiseAJourInterne) {
        DessinerCurseurs();
        FCurseur.SetRVB(c);
        RedessinerCarre();
    }
}

void TFicheChoixCouleur::ChoisirCouleurGrille(const QColor& ACouleur) {
    MiseAJourRVB = true;
    FR->SetValue(ACouleur.red());
    FG->SetValue(ACouleur.green());
    FB->SetValue(ACouleur.blue());
    MiseAJourRVB = false;
    DefinirApercu(ACouleur);
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(
        TUtilitairesCouleur::SetRGB(uint8_t(ACouleur.red()), uint8_t(ACouleur.green()), uint8_t(ACouleur.blue())), h, s, l);
    MiseAJourTSL = true;
    FH->SetValue(int(h) % 360);
    FS->SetValue(s);
    FL->SetValue(l);
    MiseAJourTSL = false;
    if (!MiseAJourInterne) {
        DessinerCurseurs();
        FCurseur.SetRVB(ACouleur);
        RedessinerCarre();
    }
}

void TFicheChoixCouleur::AjouterCouleurPersonnalisee() {
    if (FProchaine >= 12)
        FProchaine = 0;
    FPersonnalisees[size_t(FProchaine)] = FApercu;
    ++FProchaine;
    FPerso->update();
}

void TFicheChoixCouleur::AfficherRVB() {
    MiseAJourInterne = true;
    const QColor c = FCurseur.RVB();
    FR->SetValue(c.red());
    FG->SetValue(c.green());
    FB->SetValue(c.blue());
    MiseAJourInterne = false;
}

void TFicheChoixCouleur::DessinerRoue() {
    QColor table[360];
    for (int i = 0; i < 360; ++i)
        table[i] = QColor::fromHslF(float(i / 359.0), 1.0f, 0.47f);
    const QColor fond = FSkinData ? VersQColor(FSkinData->GetSkinJeuxCouleurs().CouleurLight)
                                  : VersQColor(clBtnFace);
    FImage.fill(fond);
    for (int y = 0; y < TaillePicture; ++y)
        for (int x = 0; x < TaillePicture; ++x)
            if (DansRoue(QPoint(x, y)))
                FImage.setPixelColor(x, y, table[359 - Angle(x, y, Centre)]);
    RedessinerCarre();
}

void TFicheChoixCouleur::RedessinerCarre() {
    for (int y = CarreDebut; y <= CarreDebut + CarreTaille; ++y)
        for (int x = CarreDebut; x <= CarreDebut + CarreTaille; ++x)
            FImage.setPixelColor(x, y, QColor::fromHslF(float(std::min(FCurseur.Teinte(), 1.0)),
                                                        float((x - CarreDebut) / double(CarreTaille)),
                                                        float((y - CarreDebut) / double(CarreTaille))));
    DessinerCurseurs();
}

void TFicheChoixCouleur::DessinerCurseurs() {
    QPainter p(&FImage);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    const QPointF carre(CarreDebut + CarreTaille * FCurseur.Saturation(), CarreDebut + CarreTaille * FCurseur.Luminosite());
    p.drawEllipse(carre, 5, 5);
    const double angle = (359.0 - FCurseur.Teinte() * 359.0) * M_PI / 180.0;
    const double r = (TaillePicture - 20) / 2.0;
    p.drawEllipse(QPointF(Centre + r * std::sin(angle), Centre - r * std::cos(angle)), 5, 5);
    p.end();
    FPicture->update();
}

void TFicheChoixCouleur::Souris(const QPoint& APoint) {
    if (FZone == 1) {
        const int a = Angle(APoint.x(), APoint.y(), CentrePick);
        const int teinte = int(std::lround((359 - a) / 359.0 * 255));
        if (teinte != FCurseur.TeinteOctet()) {
            DessinerCurseurs();
            FCurseur.SetTSLOctets(teinte, FCurseur.SaturationOctet(), FCurseur.LuminositeOctet());
            AfficherRVB();
            RedessinerCarre();
        }
    } else if (FZone == 2) {
        const int x = std::clamp(APoint.x(), CarreDebut, CarreDebut + CarreTaille);
        const int y = std::clamp(APoint.y(), CarreDebut, CarreDebut + CarreTaille);
        DessinerCurseurs();
        FCurseur.SetTSLOctets(FCurseur.TeinteOctet(), int(std::lround((x - CarreDebut) / double(CarreTaille) * 255)),
                              int(std::lround((y - CarreDebut) / double(CarreTaille) * 255)));
        AfficherRVB();
        DessinerCurseurs();
    }
}

void TFicheChoixCouleur::SourisBas(const QPoint& APoint) {
    FZone = DansCarre(APoint) ? 2 : DansRoue(APoint) ? 1 : 0;
    Souris(APoint);
}

void TFicheChoixCouleur::SourisDeplace(const QPoint& APoint) { Souris(APoint); }

void TFicheChoixCouleur::SourisHaut(const QPoint& APoint) {
    Souris(APoint);
    FZone = 0;
}

TMVbsSkinColorDialog::TMVbsSkinColorDialog() { CouleursPersonnalisees.fill(QColor(Qt::white)); }

std::unique_ptr<TFicheChoixCouleur> TMVbsSkinColorDialog::CreerFiche(TMVbsSkinData* ASkinData) {
    SkinData = ASkinData;
    return std::make_unique<TFicheChoixCouleur>(this, ASkinData);
}

void TMVbsSkinColorDialog::Accepter(const TFicheChoixCouleur& AFiche) {
    const QColor c = AFiche.Apercu();
    Color = TUtilitairesCouleur::SetRGB(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
    CouleursPersonnalisees = AFiche.Personnalisees();
    ProchaineCouleurPersonnalisee = AFiche.Prochaine();
}

bool TMVbsSkinColorDialog::ChoisirCouleur(TMVbsSkinData* ASkinData) {
    std::unique_ptr<TFicheChoixCouleur> fiche = CreerFiche(ASkinData);
    if (ShowModal(fiche.get()) != mrOk)
        return false;
    Accepter(*fiche);
    return true;
}

} // namespace zv
