#include "ui/controls/ficheeditiondate.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/frames.h"
#include "ui/controls/groupbox.h"
#include "ui/controls/resultatmodal.h"
#include "ui/controls/skinbouton.h"
#include "ui/skins/gestionskin.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zv {

namespace {

const QString RS_AucuneDate = QStringLiteral("Aucune date");
const QString RS_Valider = QStringLiteral("Valider");
const QString RS_Annuler = QStringLiteral("Annuler");
const QString RS_Immediate = QStringLiteral("Immédiate");
const QString RS_Affecter = QStringLiteral("Affecter");
const QString RS_ToutesLesLignes = QStringLiteral("à toutes les lignes cochées");
const QString RS_LignesSelectionnees = QStringLiteral("aux lignes sélectionnées");
const QString RS_ChoixDeLaDate = QStringLiteral("Choix de la date");

// The immediate marker.
constexpr TDateTime KDateImmediate(1.0);

} // namespace

TFicheEditionDate::TFicheEditionDate(QWidget* AParent) : TMVSkinFormArrondie(AParent, QStringLiteral("Clôture des notes")) {
    setProperty("KeyPreview", true);
    FClient = new QWidget(this);
    FBoutonAucune = new TMVbsSkinButton(FClient, RS_AucuneDate);
    FBoutonAucune->move(107, 8);
    FBoutonAucune->OnClick = Lier<&TFicheEditionDate::BoutonAucuneClick>(this);
    FBoutonImmediate = new TMVbsSkinButton(FClient, RS_Immediate);
    FBoutonImmediate->move(30, 8);
    FBoutonImmediate->OnClick = Lier<&TFicheEditionDate::BoutonImmediateClick>(this);
    FCalendrier = new TMVbsSkinMonthCalendar(FClient);
    FCalendrier->setGeometry(5, 39, 218, 183);
    FCalendrier->OnNumberClick = Lier<&TFicheEditionDate::CalendrierNumberClick>(this);
    FBtnOk = new TMVbsSkinButton(FClient, RS_Valider);
    FBtnOk->setGeometry(150, 229, 75, 25);
    FBtnOk->SetModalResult(mrOk);
    FBtnOk->SetDefault(true);
    FBtnOk->OnClick = Lier<&TFicheEditionDate::BtnOkClick>(this);
    FBtnCancel = new TMVbsSkinButton(FClient, RS_Annuler);
    FBtnCancel->setGeometry(75, 229, 75, 25);
    FBtnCancel->SetCancel(true);
    FBtnCancel->SetModalResult(mrCancel);
    FPanelCommentaire = new TMVCustomSkinPanel(FClient);
    FPanelCommentaire->setGeometry(5, 260, 218, 41);
    FLabelCommentaire1 = new QLabel(FPanelCommentaire);
    FLabelCommentaire1->move(5, 5);
    FLabelCommentaire2 = new QLabel(FPanelCommentaire);
    FLabelCommentaire2->move(5, 25);
    FPanelCoche = new TMVSkinGroupBox(FClient);
    FPanelCoche->setGeometry(5, 320, 218, 69);
    FPanelCoche->SetBorderWidth(5);
    FPanelCoche->SetCaption(RS_Affecter);
    FRBToutesLesClasses = new TMVSkinRadioButton(FPanelCoche);
    FRBToutesLesClasses->SetCaption(RS_ToutesLesLignes);
    FRBClassesSelectionnees = new TMVSkinRadioButton(FPanelCoche);
    FRBClassesSelectionnees->SetCaption(RS_LignesSelectionnees);
    const QRect client = FPanelCoche->contentsRect();
    FRBToutesLesClasses->setGeometry(client.left() + 3, client.top(), client.width() - 6, 20);
    FRBClassesSelectionnees->setGeometry(client.left() + 3, client.top() + 22, client.width() - 6, 20);
    SetTailleClient(229, 397);
}

void TFicheEditionDate::SetTailleClient(int32_t ALargeur, int32_t AHauteur) {
    const QMargins marges = contentsMargins();
    resize(ALargeur + marges.left() + marges.right(), height());
    SetClientHeight(AHauteur);
    FClient->setGeometry(RectangleClient());
}

void TFicheEditionDate::Configurer(uint8_t ATypeFiche, uint8_t AChoixLignes, const QString& ATitre,
                                   const QString& ACommentaire1, const QString& ACommentaire2) {
    FBoutonImmediate->setVisible(ATypeFiche == 1);
    FBoutonAucune->setVisible(ATypeFiche <= 1);
    FPanelCoche->setVisible(ATypeFiche == 2);
    FPanelCommentaire->setVisible(ATypeFiche == 3);
    FPanelCoche->move(FPanelCoche->x(), 0);
    FPanelCommentaire->move(FPanelCommentaire->x(), 0);
    FLabelCommentaire1->setText(ACommentaire1);
    FLabelCommentaire1->adjustSize();
    FLabelCommentaire2->setText(ACommentaire2);
    FLabelCommentaire2->adjustSize();
    CocherRadioSansClic(FRBToutesLesClasses, AChoixLignes == 0);
    CocherRadioSansClic(FRBClassesSelectionnees, AChoixLignes == 1);
    FTypeFiche = ATypeFiche;
    FChoixLignes = AChoixLignes;
    SetCaption(ATitre.isEmpty() ? RS_ChoixDeLaDate : ATitre);

    int32_t largeurClient = FClient->width();
    switch (ATypeFiche) {
    case 0:
        FBoutonAucune->move((largeurClient - FBoutonAucune->width()) / 2, FBoutonAucune->y());
        break;
    case 1:
        FBoutonImmediate->move((largeurClient - FBoutonImmediate->width() - FBoutonAucune->width()) / 2,
                               FBoutonImmediate->y());
        FBoutonAucune->move(FBoutonImmediate->x() + FBoutonImmediate->width(), FBoutonAucune->y());
        break;
    case 2:
        FCalendrier->move(FCalendrier->x(), FPanelCoche->y() + FPanelCoche->height() + 5);
        break;
    case 3:
        FCalendrier->move(FCalendrier->x(), FPanelCommentaire->y() + FPanelCommentaire->height() + 5);
        break;
    default:
        FCalendrier->move(FCalendrier->x(), 0);
        break;
    }
    const int32_t basCalendrier = FCalendrier->y() + FCalendrier->height();
    FBtnOk->move(FBtnOk->x(), basCalendrier + 5);
    FBtnCancel->move(FBtnCancel->x(), FBtnOk->y());
    const int32_t hauteur = FBtnOk->isVisibleTo(this) ? basCalendrier + FBtnOk->height() + 5 : FClient->height();
    largeurClient = FCalendrier->width() + 10;
    SetTailleClient(largeurClient, hauteur);
}

void TFicheEditionDate::Placer(const QRect& AZone, const QPoint& APoint) {
    QScreen* ecran = nullptr;
    if (AZone.left() < AZone.right() && AZone.top() < AZone.bottom())
        ecran = QGuiApplication::screenAt(AZone.center());
    if (!ecran)
        ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect moniteur = ecran->availableGeometry();
    const int32_t droiteMoniteur = moniteur.left() + moniteur.width();
    const int32_t basMoniteur = moniteur.top() + moniteur.height();
    const int32_t l = width(), h = height();
    if (AZone.left() < AZone.right() && AZone.top() < AZone.bottom()) {
        // Zones are stored with exclusive right and bottom edges.
        const int32_t zoneDroite = AZone.left() + AZone.width();
        const int32_t zoneBas = AZone.top() + AZone.height();
        int32_t x = zoneDroite + 5, y = zoneBas + 5;
        const int32_t dx = x + l - droiteMoniteur;
        const int32_t dy = y + h - basMoniteur;
        if (dx > 0 && dy > 0) {
            if (l > h) {
                x = std::max(moniteur.left(), AZone.left() - l - 5);
                y = basMoniteur - h;
            } else {
                y = std::max(moniteur.top(), AZone.top() - h - 5);
                x = droiteMoniteur - l;
            }
        } else if (dx > 0) {
            x = droiteMoniteur - l;
        } else if (dy > 0) {
            y = basMoniteur - h;
        }
        move(x, y);
    } else if (!APoint.isNull()) {
        const QWidget* principale = QApplication::activeWindow();
        const QRect r = principale && principale != this ? principale->frameGeometry() : moniteur;
        move(std::min(APoint.x() - l, r.left() + r.width() - l), std::min(APoint.y(), r.top() + r.height() - h));
    } else {
        move(moniteur.left() + (moniteur.width() - l) / 2, moniteur.top() + (moniteur.height() - h) / 2);
    }
}

void TFicheEditionDate::Initialiser(TypeModeAffichageMois AModeAffichageMois, const TVerificateurDate& AVerificateur,
                                    TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax) {
    if (ADateMin.Valeur > 0 && ADateMax.Valeur == 0)
        ADateMax = ADateMin;
    if (ADateMin.Valeur > 0)
        FCalendrier->SetDateMin(ADateMin);
    if (ADateMax.Valeur > 0)
        FCalendrier->SetDateMax(ADateMax);
    FDateChoisie = ADate;
    FCalendrier->SetModeAffichageMois(AModeAffichageMois);
    // A date the calendar cannot show (outside its bounds, or none) gives the minimum, else today.
    const bool horsBornes = (ADateMin.Valeur > 0 && ADate < ADateMin) || (ADateMax.Valeur > 0 && ADate > ADateMax);
    if (ADate.Valeur <= KDateImmediate.Valeur || horsBornes)
        FCalendrier->SetDate(ADateMin.Valeur > 0 ? ADateMin : Date());
    else
        FCalendrier->SetDate(ADate);
    FVerificateur = AVerificateur;
}

void TFicheEditionDate::BoutonAucuneClick(QObject*) {
    FDateChoisie = TDateTime();
    SetModalResult(this, mrOk);
}

void TFicheEditionDate::BoutonImmediateClick(QObject*) {
    FDateChoisie = KDateImmediate;
    SetModalResult(this, mrOk);
}

void TFicheEditionDate::CalendrierNumberClick(QObject*) {
    if (FVerificateur && !FVerificateur(FCalendrier->GetDate()))
        FCalendrier->SetDate(FDateChoisie);
    else
        FDateChoisie = FCalendrier->GetDate();
}

void TFicheEditionDate::BtnOkClick(QObject*) {
    if (FTypeFiche == 2)
        FChoixLignes = FRBClassesSelectionnees->GetChecked() ? 1 : 0;
    FDateChoisie = FCalendrier->GetDate();
    SetModalResult(this, mrOk);
}

bool ChoisirDate(uint8_t ATypeFiche, TDateTime& ADate, uint8_t& AChoixLignes, TypeModeAffichageMois AModeAffichageMois,
                 const QRect& AZone, const QPoint& APoint, const QString& ATitre, TDateTime ADateMin,
                 TDateTime ADateMax, const QString& ACommentaire1, const QString& ACommentaire2,
                 const TVerificateurDate& AVerificateur) {
    std::unique_ptr<QWidget> fenetre;
    Ref<IGestionSkin> gestion;
    if (TryGetGestionSkin(gestion))
        fenetre.reset(gestion->CreerFiche(&CreerWidget<TFicheEditionDate>, nullptr, 1));
    else
        fenetre = std::make_unique<TFicheEditionDate>();
    auto* fiche = static_cast<TFicheEditionDate*>(fenetre.get());
    fiche->Configurer(ATypeFiche, AChoixLignes, ATitre, ACommentaire1, ACommentaire2);
    fiche->Placer(AZone, APoint);
    fiche->Initialiser(AModeAffichageMois, AVerificateur, ADate, ADateMin, ADateMax);
    if (ShowModal(fiche) != mrOk)
        return false;
    ADate = fiche->DateChoisie();
    AChoixLignes = fiche->ChoixLignes();
    return true;
}

bool ChoisirDateSimple(uint8_t ATypeFiche, TDateTime& ADate, TypeModeAffichageMois AModeAffichageMois,
                       const QRect& AZone, const QPoint& APoint, const QString& ATitre, TDateTime ADateMin,
                       TDateTime ADateMax, const TVerificateurDate& AVerificateur) {
    uint8_t choix = 0;
    return ChoisirDate(ATypeFiche, ADate, choix, AModeAffichageMois, AZone, APoint, ATitre, ADateMin, ADateMax, {},
                       {}, AVerificateur);
}

} // namespace zv
