#include "ui/controls/identite/paneltelephones.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/controls/skinedits.h"
#include "ui/entry/masquesaisie.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

namespace zv {

const char* const RS_MaskNumero = "!99 99 99 99 99 99;0;-";
const char* const RS_MaskIndicatif = "!\\+999;0;-;";

namespace {

const char* const RS_LibellesEdition[3] = {"Téléphone fixe :", "Téléphone portable :", "Téléphone bureau :"};
const char* const RS_LibellesVue[3] = {"Fixe   :", "Port.  :", "Bureau :"};
const char* const RS_SMS = "SMS";
const char* const RS_Telephones = "Téléphones";
const char* const RS_AucunTelephone = "Aucun téléphone renseigné";
const char* const RS_EnvoyerSMS = "Envoyer un SMS";
const char* const RS_ClicDroitSMS = "Clic droit pour envoyer un SMS";

QString U(const char* ATexte) { return QString::fromUtf8(ATexte); }

// The positions of a mask: true for an input position, false for a literal (with its character).
struct TPositionMasque {
    bool Saisie;
    QChar Litteral;
};
QList<TPositionMasque> PositionsMasque(const QString& AMasque) {
    QList<TPositionMasque> positions;
    for (qsizetype i = 0; i < AMasque.size(); ++i) {
        const QChar c = AMasque[i];
        if (c == u';')
            break;
        if (c == u'!' || c == u'>' || c == u'<')
            continue;
        if (c == u'\\') {
            if (i + 1 < AMasque.size())
                positions.append({false, AMasque[++i]});
            continue;
        }
        if (QStringLiteral("09#LlAaCc").contains(c))
            positions.append({true, QChar()});
        else
            positions.append({false, c});
    }
    return positions;
}

QLabel* Etiquette(QWidget* AParent, bool AGras) {
    auto* l = new QLabel(AParent);
    QFont f = AParent->font();
    f.setBold(AGras);
    l->setFont(f);
    return l;
}

} // namespace

QString FormaterSelonMasque(const QString& AValeur, const QString& AMasque) {
    if (AMasque.isEmpty())
        return AValeur.trimmed();
    QString r;
    qsizetype k = 0;
    for (const TPositionMasque& p : PositionsMasque(AMasque)) {
        if (p.Saisie)
            r += k < AValeur.size() ? AValeur[k++] : QChar(u' ');
        else
            r += p.Litteral;
    }
    return r.trimmed();
}

QString ValeurSansLitteraux(const QString& ATexteAffiche, const QString& AMasque) {
    const TypeMasqueSaisie m = ConvertirMasqueSaisie(AMasque);
    QString r;
    const QList<TPositionMasque> positions = PositionsMasque(AMasque);
    for (qsizetype i = 0; i < positions.size() && i < ATexteAffiche.size(); ++i) {
        const QChar c = ATexteAffiche[i];
        if (positions[i].Saisie) {
            if (c != m.Blanc && c != u' ')
                r += c;
        } else if (m.SauverLitteraux) {
            r += c;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------------------------

void TTelephones::Changer(QString& AChamp, const QString& AValeur) {
    const QString v = AValeur.trimmed();
    if (v == AChamp)
        return;
    AChamp = v;
    Notifier(SurModification, nullptr);
}

void TTelephones::SetAccepteSMS(bool A) {
    if (A == FAccepteSMS)
        return;
    FAccepteSMS = A;
    Notifier(SurModification, nullptr);
}

bool TTelephones::AucunTelephone() const {
    return FTel[0].numero.trimmed().isEmpty() && FTel[1].numero.trimmed().isEmpty() && FTel[2].numero.trimmed().isEmpty();
}

// ---------------------------------------------------------------------------------------------

TMVSkinPanelTelephone::TMVSkinPanelTelephone(QWidget* AParent)
    : TMVCustomSkinPanel(AParent), MaskNumero(U(RS_MaskNumero)), MaskIndicatif(U(RS_MaskIndicatif)) {
    SetGestionActivation(true);
}

void TMVSkinPanelTelephone::SetLibelle(const QString& A) {
    FLibelle = A;
    Disposer();
}
void TMVSkinPanelTelephone::SetNumero(const QString& A) {
    FNumero = A;
    AfficherNumero();
}
void TMVSkinPanelTelephone::SetIndicatif(const QString& A) {
    FIndicatif = A;
    AfficherIndicatif();
}
void TMVSkinPanelTelephone::SetAvecIndicatif(bool A) {
    FAvecIndicatif = A;
    Disposer();
}
void TMVSkinPanelTelephone::SetGestionSMS(bool A) {
    FGestionSMS = A;
    ActualiserSMS();
    Disposer();
}
void TMVSkinPanelTelephone::SetMenuContextuel(bool A) {
    FMenuContextuel = A;
    ActualiserSMS();
    Disposer();
}
void TMVSkinPanelTelephone::SetAlignerSurIndicatif(bool A) {
    FAlignerSurIndicatif = A;
    Disposer();
}

// Edit row.

TMVSkinPanelTelephoneEdition::TMVSkinPanelTelephoneEdition(QWidget* AParent) : TMVSkinPanelTelephone(AParent) {
    FLabel = Etiquette(this, false);
    FEditIndicatif = new TMVbsSkinMaskEdit(this);
    FEditNumero = new TMVbsSkinMaskEdit(this);
    for (TMVbsSkinMaskEdit* e : {FEditIndicatif, FEditNumero}) {
        e->resize(100, 18);
        e->installEventFilter(this);
    }
    FEditIndicatif->setInputMask(ConvertirMasqueSaisie(MaskIndicatif).MasqueQt);
    FEditNumero->setInputMask(ConvertirMasqueSaisie(MaskNumero).MasqueQt);
    QObject::connect(FEditNumero, &QLineEdit::textEdited, this, [this] {
        if (!ValeurSansLitteraux(FEditNumero->displayText(), MaskNumero).trimmed().isEmpty())
            MettreAJourDisponibiliteSMS();
    });
    FCaseSMS = new TMVSkinCheckBox(this);
    FCaseSMS->SetOnClick(Lier<&TMVSkinPanelTelephoneEdition::ClicSMS>(this));
    setTabOrder(FEditIndicatif, FEditNumero);
    setTabOrder(FEditNumero, FCaseSMS);
    SetNbCaracteresIndicatif(4);
}

void TMVSkinPanelTelephoneEdition::SetLibelleSMS(const QString& A) { FCaseSMS->SetCaption(A); }

void TMVSkinPanelTelephoneEdition::SetAccepteSMSSansEvenement(bool A) {
    AccepteSMS = A;
    FCaseSMS->SetCheckedSansClic(A);
}

void TMVSkinPanelTelephoneEdition::SetNbCaracteresIndicatif(int A) {
    FLargeurIndicatif = QFontMetrics(FEditIndicatif->font()).horizontalAdvance(QString(A, QLatin1Char('W')));
    Disposer();
}

void TMVSkinPanelTelephoneEdition::AfficherNumero() {
    FEditNumero->setInputMask(ConvertirMasqueSaisie(MaskNumero).MasqueQt);
    FEditNumero->setText(FNumero);
    MettreAJourDisponibiliteSMS();
}

void TMVSkinPanelTelephoneEdition::AfficherIndicatif() {
    FEditIndicatif->setInputMask(ConvertirMasqueSaisie(MaskIndicatif).MasqueQt);
    FEditIndicatif->setText(FIndicatif);
}

void TMVSkinPanelTelephoneEdition::MettreAJourDisponibiliteSMS() {
    if (!FGestionSMS || Genre != TypeGenreTelephone::TGTPortable)
        return;
    const bool disponible = !ValeurSansLitteraux(FEditNumero->displayText(), MaskNumero).trimmed().isEmpty();
    FCaseSMS->setEnabled(disponible);
    if (!disponible)
        FCaseSMS->SetCheckedSansClic(false);
}

void TMVSkinPanelTelephoneEdition::Disposer() {
    int y0 = 0;
    FLabel->setText(FLibelle);
    FLabel->adjustSize();
    FLabel->move(0, 0);
    y0 = FLabel->height();
    int x = 0;
    FEditIndicatif->setVisible(FAvecIndicatif);
    FEditIndicatif->setGeometry(x, y0, FLargeurIndicatif, 18);
    if (FAvecIndicatif || FAlignerSurIndicatif)
        x += FLargeurIndicatif + 3;
    FEditNumero->move(x, y0);
    x = FEditNumero->x() + FEditNumero->width() + 3;
    FCaseSMS->setVisible(FGestionSMS);
    int bas = FEditNumero->y() + FEditNumero->height();
    if (FGestionSMS) {
        FCaseSMS->adjustSize();
        FCaseSMS->move(x, y0);
        x = FCaseSMS->x() + FCaseSMS->width();
        bas = std::max(bas, FCaseSMS->y() + FCaseSMS->height());
    }
    resize(std::max(x, FLabel->width()), bas);
}

void TMVSkinPanelTelephoneEdition::SortieNumero() {
    const QString texte = ValeurSansLitteraux(FEditNumero->displayText(), MaskNumero);
    Modifie = Modifie || texte != FNumero;
    FNumero = texte;
    MettreAJourDisponibiliteSMS();
    Notifier(SurNumeroChanged, this);
}

void TMVSkinPanelTelephoneEdition::SortieIndicatif() {
    const QString texte = ValeurSansLitteraux(FEditIndicatif->displayText(), MaskIndicatif);
    Modifie = Modifie || texte != FIndicatif;
    FIndicatif = texte;
    Notifier(SurIndicatifChanged, this);
}

void TMVSkinPanelTelephoneEdition::ClicSMS(QObject*) {
    if (FCaseSMS->GetChecked() == AccepteSMS)
        return;
    Modifie = true;
    AccepteSMS = FCaseSMS->GetChecked();
    Notifier(SurAccepteSMSChanged, this);
    Notifier(SurValidation, this);
}

bool TMVSkinPanelTelephoneEdition::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::FocusOut) {
        if (AObjet == FEditNumero)
            SortieNumero();
        else if (AObjet == FEditIndicatif)
            SortieIndicatif();
    } else if (AEvent->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(AEvent)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            const bool sms = FGestionSMS && FCaseSMS->isEnabled() && FCaseSMS->isVisible();
            if (AObjet == FEditNumero) {
                if (sms)
                    FCaseSMS->setFocus();
                else
                    Notifier(SurValidation, this);
            } else if (AObjet == FEditIndicatif) {
                if (FEditNumero->isEnabled() && FEditNumero->isVisible())
                    FEditNumero->setFocus();
                else if (sms)
                    FCaseSMS->setFocus();
                else
                    Notifier(SurValidation, this);
            }
        }
    }
    return TMVSkinPanelTelephone::eventFilter(AObjet, AEvent);
}

// View row.

TMVSkinPanelTelephoneVisualisation::TMVSkinPanelTelephoneVisualisation(QWidget* AParent)
    : TMVSkinPanelTelephone(AParent), SMSHint(U(RS_EnvoyerSMS)), HintMenuContextuel(U(RS_ClicDroitSMS)) {
    FLabel = Etiquette(this, false);
    FIndicatifLabel = Etiquette(this, true);
    FNumeroLabel = Etiquette(this, true);
    for (QLabel* l : {FIndicatifLabel, FNumeroLabel}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    FEspace = new QWidget(this);
    FBouton = new TMVFlatBoutonImage(this);
    FBouton->resize(18, 18);
    FBouton->SetOnClick(TNotifyEvent{this, [](void* o, QObject*) {
                                         static_cast<TMVSkinPanelTelephoneVisualisation*>(o)->ClicSMS();
                                     }});
    FMenu = std::make_unique<TMVPopupMenu>();
    auto item = std::make_unique<TMVMenuItem>(U(RS_EnvoyerSMS));
    item->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelTelephoneVisualisation*>(o)->ClicSMS(); }};
    FItem = FMenu->Items().Add(std::move(item));
}

TMVSkinPanelTelephoneVisualisation::~TMVSkinPanelTelephoneVisualisation() = default;

QString TMVSkinPanelTelephoneVisualisation::TexteNumero() const { return FormaterSelonMasque(FNumero.trimmed(), MaskNumero); }

QString TMVSkinPanelTelephoneVisualisation::TexteIndicatif() const {
    if (FIndicatif.trimmed().isEmpty())
        return QString();
    return QLatin1Char('(') + FormaterSelonMasque(FIndicatif.trimmed(), MaskIndicatif) + QLatin1Char(')');
}

void TMVSkinPanelTelephoneVisualisation::ActualiserSMS() {
    const bool textes = !FNumero.trimmed().isEmpty() && !FIndicatif.trimmed().isEmpty();
    const bool visible = FGestionSMS && !FMenuContextuel && textes;
    FBouton->setVisible(visible);
    FBouton->setEnabled(visible && isEnabled());
    FItem->Visible = FGestionSMS && FMenuContextuel && textes;
    FItem->Enabled = FItem->Visible && isEnabled();
    FEspace->setVisible(!FMenuContextuel && !visible);
    FBouton->setToolTip(FBouton->isEnabled() ? SMSHint : QString());
    QString t = FItem->Enabled ? HintMenuContextuel : QString();
    if (!t.isEmpty() && !EditionHint.isEmpty() && isEnabled())
        t += QStringLiteral("\r\n") + EditionHint;
    else if (!EditionHint.isEmpty() && isEnabled())
        t = EditionHint;
    else if (t.trimmed().isEmpty())
        t = toolTip();
    for (QWidget* w : std::initializer_list<QWidget*>{FNumeroLabel, FIndicatifLabel, FEspace})
        w->setToolTip(t);
}

void TMVSkinPanelTelephoneVisualisation::Disposer() {
    ActualiserSMS();
    int x = 0;
    int bas = 0;
    if (FBouton->isVisibleTo(this)) {
        FBouton->move(0, 0);
        x = 24;
        bas = FBouton->height();
    }
    if (FEspace->isVisibleTo(this)) {
        FEspace->setGeometry(x, 0, 24, 1);
        x += 24;
    }
    FLabel->setText(FLibelle);
    FLabel->adjustSize();
    FLabel->move(x, 0);
    x = FLabel->x() + FLabel->width() + 3;
    bas = std::max(bas, FLabel->height());
    FIndicatifLabel->setVisible(FAvecIndicatif);
    if (FAvecIndicatif) {
        FIndicatifLabel->setText(TexteIndicatif());
        FIndicatifLabel->adjustSize();
        FIndicatifLabel->move(x, 0);
        if (!FIndicatif.trimmed().isEmpty())
            x = FIndicatifLabel->x() + FIndicatifLabel->width() + 3;
    }
    FNumeroLabel->setText(TexteNumero());
    FNumeroLabel->adjustSize();
    FNumeroLabel->move(x, 0);
    x = FNumeroLabel->x() + FNumeroLabel->width();
    bas = std::max(bas, FNumeroLabel->height());
    resize(x, bas);
    setMinimumWidth(x);
}

void TMVSkinPanelTelephoneVisualisation::ClicSMS() {
    if (!FNumero.trimmed().isEmpty() && !FIndicatif.trimmed().isEmpty() && FGestionSMS)
        Notifier(SurSMSClic, this);
}

bool TMVSkinPanelTelephoneVisualisation::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if ((AObjet == FNumeroLabel || AObjet == FIndicatifLabel) && AEvent->type() == QEvent::MouseButtonDblClick &&
        isEnabled())
        Notifier(SurEdition, this);
    return TMVSkinPanelTelephone::eventFilter(AObjet, AEvent);
}

void TMVSkinPanelTelephoneVisualisation::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (FItem->Visible)
        FMenu->Popup(AEvent->globalPos());
}

// ---------------------------------------------------------------------------------------------

TMVSkinPanelTelephones::TMVSkinPanelTelephones(QWidget* AParent)
    : TMVCustomSkinPanel(AParent), FMaskNumero(U(RS_MaskNumero)), FMaskIndicatif(U(RS_MaskIndicatif)) {
    SetGestionActivation(true);
}

void TMVSkinPanelTelephones::SetGenreTelephones(TypeGenresTelephones A) {
    FGenres = A;
    ActualiserVisibilite();
}

void TMVSkinPanelTelephones::SetGestionSMS(bool A) {
    if (A == FGestionSMS)
        return;
    FGestionSMS = A;
    AfficherTelephones();
}

void TMVSkinPanelTelephones::SetMaskEditTelNumero(const QString& A) {
    FMaskNumero = A;
    for (TMVSkinPanelTelephone* l : FLignes) {
        l->MaskNumero = A;
        l->SetNumero(l->Numero());
    }
}

void TMVSkinPanelTelephones::SetMaskEditTelIndicatif(const QString& A) {
    FMaskIndicatif = A;
    for (TMVSkinPanelTelephone* l : FLignes) {
        l->MaskIndicatif = A;
        l->SetIndicatif(l->Indicatif());
    }
}

void TMVSkinPanelTelephones::Vider() {
    FTelephones.SetFixeNumero(QString());
    FTelephones.SetMobileNumero(QString());
    FTelephones.SetMobileIndicatif(QString());
    FTelephones.SetBureauNumero(QString());
    FTelephones.SetAccepteSMS(false);
}

void TMVSkinPanelTelephones::AfficherTelephones() {
    for (auto it = FLignes.begin(); it != FLignes.end(); ++it) {
        const auto g = TypeGenreTelephone(it.key());
        it.value()->SetNumero(FTelephones.GetNumeroDuGenre(g));
        it.value()->SetIndicatif(FTelephones.GetIndicatifDuGenre(g));
    }
}

void TMVSkinPanelTelephones::ActualiserVisibilite() {
    const bool aucun = FGenres == 0 || FTelephones.AucunTelephone();
    if (FVue) {
        FEtiquette->setVisible(aucun);
        FEspace->setVisible(aucun);
    }
    for (auto it = FLignes.begin(); it != FLignes.end(); ++it)
        it.value()->setVisible(FGenres & GenreTelephone(TypeGenreTelephone(it.key())));
    Disposer();
}

void TMVSkinPanelTelephones::Disposer() {
    int x0 = 0;
    if (FEspace && FEspace->isVisibleTo(this)) {
        FEspace->setGeometry(0, 0, 24, 1);
        x0 = 24;
    }
    int y = 0;
    if (FEtiquette && FEtiquette->isVisibleTo(this)) {
        FEtiquette->adjustSize();
        FEtiquette->move(x0, y);
        y = FEtiquette->y() + FEtiquette->height() + 3;
    }
    for (TMVSkinPanelTelephone* l : FLignes) {
        if (!l->isVisibleTo(this))
            continue;
        l->move(x0, y);
        y += l->height() + 5;
    }
}

// Edit composite.

TMVSkinPanelTelephonesEdition::TMVSkinPanelTelephonesEdition(QWidget* AParent) : TMVSkinPanelTelephones(AParent) {
    FTelephones.SurModification = TNotifyEvent{this, [](void* o, QObject* s) {
                                                   static_cast<TMVSkinPanelTelephonesEdition*>(o)->SurTelephonesModifies(s);
                                               }};
    FEtiquette = new QLabel(U(RS_Telephones), this);
    FEtiquette->hide();
    for (int g = 0; g < 3; ++g) {
        auto* l = new TMVSkinPanelTelephoneEdition(this);
        l->Genre = TypeGenreTelephone(g);
        l->MaskNumero = FMaskNumero;
        l->MaskIndicatif = FMaskIndicatif;
        l->SetLibelle(U(RS_LibellesEdition[g]));
        l->SurNumeroChanged = Lier<&TMVSkinPanelTelephonesEdition::LigneNumero>(this);
        l->SurValidation = Lier<&TMVSkinPanelTelephonesEdition::LigneValidation>(this);
        const bool mobile = l->Genre == TypeGenreTelephone::TGTPortable;
        l->SetAvecIndicatif(mobile);
        l->SetGestionSMS(mobile && FGestionSMS);
        l->SetAlignerSurIndicatif(true);
        if (mobile) {
            l->SurIndicatifChanged = Lier<&TMVSkinPanelTelephonesEdition::LigneIndicatif>(this);
            l->SetAccepteSMSSansEvenement(FTelephones.AccepteSMS());
            l->SetLibelleSMS(U(RS_SMS));
            l->SurAccepteSMSChanged = Lier<&TMVSkinPanelTelephonesEdition::LigneSMS>(this);
        }
        FLignes.insert(g, l);
    }
    AfficherTelephones();
    Disposer();
}

bool TMVSkinPanelTelephonesEdition::Modifie() const {
    for (TMVSkinPanelTelephone* l : FLignes)
        if (static_cast<TMVSkinPanelTelephoneEdition*>(l)->Modifie)
            return true;
    return false;
}

void TMVSkinPanelTelephonesEdition::AfficherTelephones() {
    TMVSkinPanelTelephones::AfficherTelephones();
    TMVSkinPanelTelephoneEdition* mobile = LigneEdition(TypeGenreTelephone::TGTPortable);
    mobile->SetAvecIndicatif(true);
    mobile->SetGestionSMS(FGestionSMS);
    mobile->SetAccepteSMSSansEvenement(FTelephones.AccepteSMS());
    mobile->MettreAJourDisponibiliteSMS();
}

void TMVSkinPanelTelephonesEdition::LigneNumero(QObject* ASender) {
    auto* l = static_cast<TMVSkinPanelTelephoneEdition*>(ASender);
    FTelephones.SetNumeroDuGenre(l->Genre, l->Numero());
    l->MettreAJourDisponibiliteSMS();
    if (NumeroDuGenreChanged)
        NumeroDuGenreChanged(l->Genre, l->Numero());
}

void TMVSkinPanelTelephonesEdition::LigneIndicatif(QObject* ASender) {
    auto* l = static_cast<TMVSkinPanelTelephoneEdition*>(ASender);
    FTelephones.SetIndicatifDuGenre(l->Genre, l->Indicatif());
    if (IndicatifDuGenreChanged)
        IndicatifDuGenreChanged(l->Genre, l->Indicatif());
}

void TMVSkinPanelTelephonesEdition::LigneSMS(QObject* ASender) {
    auto* l = static_cast<TMVSkinPanelTelephoneEdition*>(ASender);
    if (l->Genre != TypeGenreTelephone::TGTPortable)
        return;
    FTelephones.SetAccepteSMS(l->AccepteSMS);
    if (AccepteSMSChanged)
        AccepteSMSChanged(FTelephones.AccepteSMS());
}

void TMVSkinPanelTelephonesEdition::LigneValidation(QObject* ASender) {
    auto* l = static_cast<TMVSkinPanelTelephoneEdition*>(ASender);
    const int rang = int(l->Genre);
    for (int g = rang + 1; g < 3; ++g) {
        auto* suivante = static_cast<TMVSkinPanelTelephoneEdition*>(FLignes.value(g));
        if (!suivante || !suivante->isVisibleTo(this))
            continue;
        if (suivante->EditNumero()->isVisibleTo(suivante))
            suivante->EditNumero()->setFocus();
        else if (suivante->CaseSMS()->isVisibleTo(suivante))
            suivante->CaseSMS()->setFocus();
        else
            suivante->EditIndicatif()->setFocus();
        return;
    }
    l->SortieNumero();
}

// View composite.

TMVSkinPanelTelephonesVisualisation::TMVSkinPanelTelephonesVisualisation(QWidget* AParent)
    : TMVSkinPanelTelephones(AParent) {
    FVue = true;
    FTelephones.SurModification = TNotifyEvent{this, [](void* o, QObject* s) {
                                                   static_cast<TMVSkinPanelTelephonesVisualisation*>(o)->SurTelephonesModifies(s);
                                               }};
    FEtiquette = new QLabel(U(RS_AucunTelephone), this);
    FEtiquette->installEventFilter(this);
    FEspace = new QWidget(this);
    for (int g = 0; g < 3; ++g) {
        auto* l = new TMVSkinPanelTelephoneVisualisation(this);
        l->Genre = TypeGenreTelephone(g);
        l->MaskNumero = FMaskNumero;
        l->MaskIndicatif = FMaskIndicatif;
        l->SetLibelle(U(RS_LibellesVue[g]));
        l->SurEdition = TNotifyEvent{this, [](void* o, QObject*) {
                                         auto* p = static_cast<TMVSkinPanelTelephonesVisualisation*>(o);
                                         Notifier(p->SurEdition, p);
                                     }};
        l->SurSMSClic = TNotifyEvent{this, [](void* o, QObject*) {
                                         auto* p = static_cast<TMVSkinPanelTelephonesVisualisation*>(o);
                                         Notifier(p->SurSMSClic, p);
                                     }};
        const bool mobile = l->Genre == TypeGenreTelephone::TGTPortable;
        l->SetAvecIndicatif(mobile);
        l->SetGestionSMS(mobile && FGestionSMS);
        if (!mobile) {
            l->SMSHint.clear();
            l->HintMenuContextuel.clear();
        }
        FLignes.insert(g, l);
    }
    Disposer();
}

void TMVSkinPanelTelephonesVisualisation::SurTelephonesModifies(QObject*) {
    ActualiserVisibilite();
    AfficherTelephones();
}

void TMVSkinPanelTelephonesVisualisation::AfficherTelephones() {
    TMVSkinPanelTelephones::AfficherTelephones();
    TMVSkinPanelTelephoneVisualisation* mobile = LigneVue(TypeGenreTelephone::TGTPortable);
    mobile->SetAvecIndicatif(!FTelephones.MobileNumero().trimmed().isEmpty());
    mobile->SetMenuContextuel(FMenuContextuel);
    mobile->SetGestionSMS(FTelephones.AccepteSMS() && (FGenres & GenreTelephone(TypeGenreTelephone::TGTPortable)) &&
                          !FTelephones.MobileNumero().trimmed().isEmpty() && FGestionSMS);
    Disposer();
}

void TMVSkinPanelTelephonesVisualisation::ActualiserVisibilite() {
    TMVSkinPanelTelephones::ActualiserVisibilite();
    if (FMenuContextuel)
        FEspace->hide();
    for (auto it = FLignes.begin(); it != FLignes.end(); ++it) {
        const auto g = TypeGenreTelephone(it.key());
        it.value()->setVisible((FGenres & GenreTelephone(g)) && !FTelephones.GetNumeroDuGenre(g).trimmed().isEmpty());
    }
    Disposer();
}

void TMVSkinPanelTelephonesVisualisation::SetMenuContextuel(bool A) {
    FMenuContextuel = A;
    for (TMVSkinPanelTelephone* l : FLignes)
        l->SetMenuContextuel(A);
    ActualiserVisibilite();
}

int TMVSkinPanelTelephonesVisualisation::HauteurContenu() const {
    if (FGenres == 0 || FTelephones.AucunTelephone())
        return FEtiquette->y() + FEtiquette->height();
    int bas = 0;
    for (TMVSkinPanelTelephone* l : FLignes)
        if (l->isVisibleTo(this))
            bas = std::max(bas, l->y() + l->height());
    return bas;
}

int TMVSkinPanelTelephonesVisualisation::LargeurContenu() const {
    if (FGenres == 0 || FTelephones.AucunTelephone())
        return FEtiquette->x() + FEtiquette->width();
    int droite = 0;
    for (TMVSkinPanelTelephone* l : FLignes)
        if (l->isVisibleTo(this))
            droite = std::max(droite, l->x() + l->width());
    return droite;
}

bool TMVSkinPanelTelephonesVisualisation::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FEtiquette && AEvent->type() == QEvent::MouseButtonDblClick && isEnabled())
        Notifier(SurEdition, this);
    return TMVSkinPanelTelephones::eventFilter(AObjet, AEvent);
}

} // namespace zv
