#include "ui/controls/choix/dialogues.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/resultatmodal.h"
#include "ui/controls/skinbouton.h"
#include "ui/controls/skinedits.h"
#include "ui/controls/skinjauges.h"
#include "ui/entry/saisies.h"
#include "ui/skins/gestionskin.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zv {

namespace {

const char* const RSDLG_Affecter = "Affecter...";
const char* const RSDLG_Valider = "Valider";
const char* const RSDLG_Annuler = "Annuler";
const char* const RSDLG_SaisirVotreTexte = "Saisir votre texte ci-dessous :";
const char* const RSDLG_SaisieDeTexte = "Saisie de texte";

QString D(const char* ATexte) { return QString::fromUtf8(ATexte); }

// Created through the skin manager when there is one.
template <class TFiche>
std::unique_ptr<TFiche> CreerFicheDialogue() {
    Ref<IGestionSkin> gestion;
    if (TryGetGestionSkin(gestion))
        return std::unique_ptr<TFiche>(static_cast<TFiche*>(gestion->CreerFiche(&CreerWidget<TFiche>, nullptr, 1)));
    return std::make_unique<TFiche>();
}

// Trimmed of spaces and control characters at both ends.
QString Nettoyer(const QString& ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// The value panel: its text right-justified; a click opens the entry.
class TPanelApport : public TMVbsSkinPanelEdit {
public:
    explicit TPanelApport(TFicheFenetreSaisie* AFiche, QWidget* AParent) : TMVbsSkinPanelEdit(AParent), FFiche(AFiche) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        setFont(f);
        setFrameShape(QFrame::Box);
    }

protected:
    void paintEvent(QPaintEvent* AEvent) override {
        TMVbsSkinPanelEdit::paintEvent(AEvent);
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, FFiche->TexteApport());
    }
    void mouseReleaseEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()))
            FFiche->PanelApportClick();
    }

private:
    TFicheFenetreSaisie* FFiche;
};

} // namespace

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* AParent) : TMVSkinFormArrondie(AParent) {
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    setMinimumSize(100, 100);
    setProperty("KeyPreview", true);
    Titre = D(RSDLG_Affecter);
    FClient = new QWidget(this);
    FLabel = new QLabel(FClient);
    FLabel->move(3, 26);
    FApport = new TPanelApport(this, FClient);
    FApport->resize(65, 21);
    FValider = new TMVbsSkinButton(FClient, D(RSDLG_Valider));
    FValider->SetModalResult(mrOk);
    FAnnuler = new TMVbsSkinButton(FClient, D(RSDLG_Annuler));
    FAnnuler->SetModalResult(mrCancel);
    FAnnuler->SetCancel(true);
    OnBoutonFermerTitreClick = TNotifyEvent{this, [](void*, QObject*) { TSingletonGestionSaisies::SortirSiEnSaisie(false); }};
    SetClientHeight(93);
    resize(218 + 2 * GetBorderWidth(), height());
}

int TFicheFenetreSaisie::Executer(const QString& ATitre, const QString& ALibelle, int& AValeur, bool AIndetermine,
                                  bool AAccepteNegatif, int AMin, int AMax) {
    std::unique_ptr<TFicheFenetreSaisie> fiche = CreerFicheDialogue<TFicheFenetreSaisie>();
    fiche->Titre = ATitre;
    fiche->Valeur = AValeur;
    fiche->Libelle = ALibelle;
    fiche->AccepteNegatif = AAccepteNegatif;
    fiche->Min = AMin;
    fiche->Max = AMax;
    fiche->Indetermine = AIndetermine;
    const TModalResult resultat = ShowModal(fiche.get());
    AValeur = fiche->Valeur;
    return int(resultat);
}

QString TFicheFenetreSaisie::TexteApport() const {
    return Indetermine ? QStringLiteral("XXX") : QString::number(Valeur);
}

void TFicheFenetreSaisie::MettreAJour() {
    SetCaption(Titre);
    FLabel->setText(Libelle);
    FLabel->adjustSize();
    FApport->update();
    FValider->SetCaption(D(RSDLG_Valider));
    FAnnuler->SetCaption(D(RSDLG_Annuler));
    int largeur = 3 + FLabel->x() + FLabel->width() + FApport->width() + 15;
    largeur = std::max(largeur, FValider->width() + FAnnuler->width() + 10);
    resize(largeur + (width() - RectangleClient().width()), height());
}

void TFicheFenetreSaisie::PanelApportClick() {
    int32_t valeur = Valeur;
    TypeToucheDeValidation touche{};
    const bool valide = SaisirEntierDansFacade(FApport, AccepteNegatif, Min, Max, true, true, &ToucheValidationRetourTab,
                                               touche, valeur, Indetermine, QString());
    FValider->setEnabled(true);
    if (valide) {
        Valeur = valeur;
        Indetermine = false;
        MettreAJour();
        FValider->setFocus();
    }
}

bool TFicheFenetreSaisie::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::WindowActivate && PremiereActivation) {
        PremiereActivation = false;
        // As a click on the panel, once the activation is handled.
        QMetaObject::invokeMethod(this, [this] { PanelApportClick(); }, Qt::QueuedConnection);
    }
    return TMVSkinFormArrondie::event(AEvent);
}

void TFicheFenetreSaisie::showEvent(QShowEvent* AEvent) {
    TMVSkinFormArrondie::showEvent(AEvent);
    MettreAJour();
}

void TFicheFenetreSaisie::resizeEvent(QResizeEvent* AEvent) {
    TMVSkinFormArrondie::resizeEvent(AEvent);
    const QRect c = RectangleClient();
    FClient->setGeometry(c);
    FApport->move(c.width() - 3 - FApport->width() - 3, 23);
    FValider->setGeometry(c.width() - 78, c.height() - 27, 75, 26);
    FAnnuler->setGeometry(c.width() - 153, c.height() - 27, 75, 26);
}

// ---------------------------------------------------------------------------------------------

TFicheTexteSkin::TFicheTexteSkin(QWidget* AParent) : TMVSkinFormArrondie(AParent) {
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    setMinimumSize(100, 100);
    FClient = new QWidget(this);
    FLabel = new QLabel(FClient);
    FLabel->move(3, 11);
    FEdit = new TMVbsSkinMaskEdit(FClient);
    FEdit->resize(281, 22);
    FEdit->setEchoMode(QLineEdit::Password);
    FValider = new TMVbsSkinButton(FClient, D(RSDLG_Valider));
    FValider->SetDefault(true);
    FValider->SetModalResult(mrOk);
    FAnnule = new TMVbsSkinButton(FClient, D(RSDLG_Annuler));
    FAnnule->SetCancel(true);
    FAnnule->SetModalResult(mrCancel);
    SetClientHeight(82);
}

void TFicheTexteSkin::Preparer(const QString& ATitre, int ALongueurMax, const QString& ALibelle, bool AMasque,
                               const QString& ATexte) {
    SetCaption(ATitre);
    FLabel->setText(ALibelle);
    FLabel->adjustSize();
    FEdit->setText(ATexte);
    if (ALongueurMax > 0)
        FEdit->setMaxLength(ALongueurMax);
    FEdit->setEchoMode(AMasque ? QLineEdit::Password : QLineEdit::Normal);
    const int client = FLabel->x() + FLabel->width() + FEdit->width() + 15;
    resize(client + (width() - RectangleClient().width()), height());
    FEdit->setFocus();
}

bool TFicheTexteSkin::SaisirTexte(const QString& ATitre, int ALongueurMax, const QString& ALibelle, bool AMasque,
                                  QString& ATexte) {
    std::unique_ptr<TFicheTexteSkin> fiche = CreerFicheDialogue<TFicheTexteSkin>();
    fiche->Preparer(ATitre, ALongueurMax, ALibelle, AMasque, ATexte);
    if (ShowModal(fiche.get()) != mrOk)
        return false;
    ATexte = Nettoyer(fiche->FEdit->text());
    return true;
}

void TFicheTexteSkin::resizeEvent(QResizeEvent* AEvent) {
    TMVSkinFormArrondie::resizeEvent(AEvent);
    const QRect c = RectangleClient();
    FClient->setGeometry(c);
    FEdit->move(c.width() - FEdit->width() - 8, 8);
    FValider->setGeometry(c.width() - 77, c.height() - 27, 75, 25);
    FAnnule->setGeometry(c.width() - 152, c.height() - 27, 75, 25);
}

// ---------------------------------------------------------------------------------------------

TFicheSaisieTexteSimple::TFicheSaisieTexteSimple(QWidget* AParent) : TMVSkinFormArrondie(AParent) {
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    setMinimumSize(100, 100);
    FClient = new QWidget(this);
    FCase = new TMVSkinCheckBox(FClient);
    FCase->SetCaption(D(RSDLG_SaisirVotreTexte));
    FCase->SetCheckedSansClic(false);
    FCase->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) {
                                       auto* f = static_cast<TFicheSaisieTexteSimple*>(o);
                                       if (!f->FSansEvenement)
                                           f->MettreAJourEtat();
                                   }});
    FTexte = new QLineEdit(FClient);
    FTexte->setEnabled(false);
    QObject::connect(FTexte, &QLineEdit::textChanged, this, [this] {
        if (!FSansEvenement)
            MettreAJourEtat();
    });
    FAnnule = new TMVbsSkinButton(FClient, D(RSDLG_Annuler));
    FAnnule->SetCancel(true);
    FAnnule->SetModalResult(mrCancel);
    FValider = new TMVbsSkinButton(FClient, D(RSDLG_Valider));
    FValider->SetDefault(true);
    FValider->SetModalResult(mrOk);
    SetCaption(D(RSDLG_SaisieDeTexte));
    SetClientHeight(106);
    resize(219 + 2 * GetBorderWidth(), height());
}

void TFicheSaisieTexteSimple::SetLibelle(const QString& A) { FCase->SetCaption(A); }

bool TFicheSaisieTexteSimple::Active() const { return FCase->GetChecked(); }

void TFicheSaisieTexteSimple::SetActive(bool A) {
    FSansEvenement = true;
    FCase->SetCheckedSansClic(A);
    FSansEvenement = false;
}

QString TFicheSaisieTexteSimple::Texte() const { return FTexte->text(); }

void TFicheSaisieTexteSimple::SetTexte(const QString& A) {
    FSansEvenement = true;
    FTexte->setText(A);
    FSansEvenement = false;
}

void TFicheSaisieTexteSimple::MettreAJourEtat() {
    FTexte->setEnabled(FCase->GetChecked());
    if (FTexte->isEnabled())
        FTexte->setFocus();
    else
        FAnnule->setFocus();
    FValider->setEnabled(!FCase->GetChecked() || !Nettoyer(FTexte->text()).isEmpty());
}

void TFicheSaisieTexteSimple::showEvent(QShowEvent* AEvent) {
    TMVSkinFormArrondie::showEvent(AEvent);
    MettreAJourEtat();
}

void TFicheSaisieTexteSimple::resizeEvent(QResizeEvent* AEvent) {
    TMVSkinFormArrondie::resizeEvent(AEvent);
    const QRect c = RectangleClient();
    FClient->setGeometry(c);
    FCase->setGeometry(18, 8, c.width() - 26, 20);
    FTexte->setGeometry(18, 55, c.width() - 26, 22);
    FAnnule->setGeometry(c.width() - 158, c.height() - 33, 75, 25);
    FValider->setGeometry(c.width() - 83, c.height() - 33, 75, 25);
}

} // namespace zv
