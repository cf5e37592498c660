#include "ui/controls/choix/panelmessage.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/editdate.h"
#include "ui/controls/skincombo.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace zv {

std::array<bool, 10> ReponsesConfirmation{};

namespace {

void Blanc(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

QFont Arial9(bool AGras) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setBold(AGras);
    return f;
}

// The height a wrapped label takes at its width.
void AjusterHauteur(QLabel* l) { l->resize(l->width(), l->text().isEmpty() ? 0 : l->heightForWidth(l->width())); }

} // namespace

TFichePanelQRXMessage::TFichePanelQRXMessage(QWidget* AParent) : TMVFrame(AParent) {
    FConteneur = new QWidget(this);
    FConteneur->resize(417, 345);
    FPanelTexteEtBarre = new QWidget(FConteneur);
    FPanelTexteEtBarre->resize(415, 104);
    FBarre = new QScrollBar(Qt::Vertical, FPanelTexteEtBarre);
    FBarre->hide();
    FPanelTexte = new QWidget(FPanelTexteEtBarre);
    FPanelTexte->resize(240, 104);
    FTitre = new QLabel(FPanelTexte);
    FTitre->setFont(Arial9(true));
    FTitre->setWordWrap(true);
    FMessage = new QLabel(FPanelTexte);
    FMessage->setFont(Arial9(false));
    FMessage->setWordWrap(true);
    FPanelOptions = new QWidget(FConteneur);
    FPanelOptions->resize(305, 105);
    FPanelCombo = new QWidget(FConteneur);
    FPanelCombo->resize(305, 41);
    FLabelCombo = new QLabel(FPanelCombo);
    FLabelCombo->setFont(Arial9(false));
    FLabelCombo->setWordWrap(true);
    for (QWidget* w : {FConteneur, FPanelTexteEtBarre, FPanelTexte, FPanelOptions, FPanelCombo})
        Blanc(w);
    QObject::connect(FBarre, &QScrollBar::valueChanged, FPanelTexte, [this](int v) { FPanelTexte->move(0, -v); });
}

void TFichePanelQRXMessage::DisposerTexte(const QString& ATitre, const QString& AMessage, int ALargeur) {
    FPanelTexteEtBarre->resize(ALargeur, FPanelTexteEtBarre->height());
    FPanelTexte->resize(ALargeur, FPanelTexte->height());
    FConteneur->resize(ALargeur, FConteneur->height());
    FTitre->setGeometry(15, 4, FPanelTexte->width() - 30, 0);
    FTitre->setText(ATitre);
    AjusterHauteur(FTitre);
    FMessage->setGeometry(15, FTitre->y() + FTitre->height() + 15, FPanelTexte->width() - 30, 0);
    FMessage->setText(AMessage);
    AjusterHauteur(FMessage);
    const int h = ATitre.isEmpty() && AMessage.isEmpty() ? 0 : FMessage->y() + FMessage->height() + 3;
    FPanelTexte->setGeometry(0, 0, ALargeur, h);
    FPanelTexteEtBarre->setGeometry(0, 0, ALargeur, h);
}

QLabel* TFichePanelQRXMessage::Libelle(int I, const QString& ATexte, int AGauche, int AHaut, int ALargeur) {
    auto* l = new QLabel(ATexte, FPanelOptions);
    l->setFont(Arial9(false));
    l->setWordWrap(true);
    l->setGeometry(AGauche, AHaut, ALargeur, 0);
    AjusterHauteur(l);
    l->setProperty("Tag", I);
    l->installEventFilter(this);
    FLibelles[size_t(I - 1)] = l;
    return l;
}

void TFichePanelQRXMessage::ListeCases(const QList<TypeTexteEventCheckedPourCheckBox>& AItems, int ALargeur, bool ARadio) {
    int y = ARadio ? 6 : 4;
    const int n = std::min<int>(int(AItems.size()), 10);
    for (int i = 1; i <= n; ++i) {
        const auto& item = AItems[i - 1];
        QLabel* l = Libelle(i, item.Texte, ARadio ? 27 : 24, ARadio ? y + 2 : y, ALargeur - 24 - 4);
        if (ARadio) {
            auto* r = new TMVSkinRadioButton(FPanelOptions);
            r->setGeometry(4, y, 16, 16);
            r->setProperty("Tag", i);
            r->SetCheckedSansClic(item.Checked);
            r->SetOnClick(item.Event);
            FRadios[size_t(i - 1)] = r;
        } else {
            auto* c = new TMVSkinCheckBox(FPanelOptions);
            c->setGeometry(4, y, 16, 16);
            c->setProperty("Tag", i);
            c->SetCheckedSansClic(item.Checked);
            c->SetOnClick(item.Event);
            FCases[size_t(i - 1)] = c;
        }
        y += l->height() + 4;
    }
    FPanelOptions->resize(ALargeur, y + (ARadio ? 6 : 4));
}

void TFichePanelQRXMessage::ListeDates(const QList<TypeTexteEventCheckedPourCheckBoxAvecComboDate>& AItems, int ALargeur) {
    int y = 4;
    const int n = std::min<int>(int(AItems.size()), 10);
    for (int i = 1; i <= n; ++i) {
        const auto& item = AItems[i - 1];
        QLabel* l = Libelle(i, item.Texte, 26, y + 2, ALargeur - 24 - 4);
        auto* r = new TMVSkinRadioButton(FPanelOptions);
        r->setGeometry(4, y, 16, 16);
        r->setProperty("Tag", i);
        r->SetCheckedSansClic(item.Checked);
        r->SetOnClick(item.Event);
        FRadios[size_t(i - 1)] = r;
        y += l->height() + 4;
        if (item.AvecComboDate) {
            auto* d = new TMVbsSkinDateEdit(FPanelOptions);
            d->setGeometry(26, y, 75, 16);
            d->SetMinDate(item.MinDate);
            d->SetMaxDate(item.MaxDate);
            d->SetDateSansEvenement(item.Date);
            d->OnDateChange = item.EventComboDate;
            FDates[size_t(i - 1)] = d;
            y += d->height();
        }
    }
    FPanelOptions->resize(ALargeur, y + 4);
}

void TFichePanelQRXMessage::InitialiserComboBox(const QStringList& AItems, int AIndice, const QString& ALibelle,
                                                 const TNotifyEvent& AOnClick) {
    FCombo = new TMVbsSkinComboBox(FPanelCombo);
    FLabelCombo->setText(ALibelle);
    const int largeurLabel = ALibelle.isEmpty() ? 0 : QFontMetrics(FLabelCombo->font()).horizontalAdvance(ALibelle) + 5;
    FLabelCombo->setGeometry(18, 4, largeurLabel, QFontMetrics(FLabelCombo->font()).height());
    FCombo->setFont(Arial9(true));
    // A control is never narrower than nothing.
    int largeur = std::max(0, FPanelCombo->width() - FLabelCombo->x() - FLabelCombo->width() - 19);
    int plusLarge = 0;
    for (const QString& t : AItems) {
        FCombo->addItem(t);
        plusLarge = std::max(plusLarge, QFontMetrics(FCombo->font()).horizontalAdvance(t));
    }
    if (plusLarge + 50 < largeur)
        largeur = plusLarge + 50;
    if (FPanelCombo->width() - largeur < FLabelCombo->width()) {
        largeur = std::min(FPanelCombo->width(), plusLarge + 50);
        FCombo->setGeometry(0, FLabelCombo->y() + FLabelCombo->height() + 4, largeur, 16);
    } else {
        FCombo->setGeometry(FLabelCombo->x() + FLabelCombo->width() + 4, 4, largeur, 16);
    }
    FCombo->SetItemIndex(AIndice);
    FCombo->OnClick = AOnClick;
    FPanelCombo->resize(FPanelCombo->width(), FCombo->y() + FCombo->height() + 5);
}

void TFichePanelQRXMessage::Hauteur(int AContenu, int AHauteurMin, int AHauteurMax) {
    const int h = AContenu;
    FConteneur->resize(FConteneur->width(), h);
    if (h < AHauteurMin) {
        FConteneur->resize(FConteneur->width(), AHauteurMin);
    } else if (h > AHauteurMax) {
        FBarre->show();
        FBarre->setRange(0, h - AHauteurMax);
        FBarre->setValue(0);
        const int l = FBarre->sizeHint().width();
        FPanelTexteEtBarre->resize(FPanelTexteEtBarre->width() + l, FPanelTexteEtBarre->height() + AHauteurMax - h);
        FBarre->setGeometry(FPanelTexteEtBarre->width() - l, 0, l, FPanelTexteEtBarre->height());
        FConteneur->resize(FConteneur->width() + l, AHauteurMax);
    }
}

QWidget* TFichePanelQRXMessage::CreerPanelQRXMessageAvecCheckBox(const QString& ATitre, const QString& AMessage,
                                                                 int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                 bool AEnBas, bool AAvecRadioBoutons,
                                                                 const QList<TypeTexteEventCheckedPourCheckBox>& AItems) {
    FPanelOptions->resize(FPanelOptions->width(), 0);
    DisposerTexte(ATitre, AMessage, ALargeur);
    const int retrait = AEnBas ? 0 : 30;
    if (!AItems.isEmpty())
        ListeCases(AItems, FPanelTexte->width() - retrait, AAvecRadioBoutons);
    Hauteur(FPanelOptions->height() + FPanelTexte->height() + 24, AHauteurMin, AHauteurMax);
    const int gauche = retrait + (AEnBas ? 5 : 0);
    FPanelOptions->move(gauche, AEnBas ? FConteneur->height() - FPanelOptions->height() : FPanelTexteEtBarre->height());
    FPanelCombo->hide();
    return FConteneur;
}

QWidget* TFichePanelQRXMessage::CreerPanelQRXMessageAvecCheckBoxEtComboBox(
    const QString& ATitre, const QString& AMessage, int ALargeur, int AHauteurMin, int AHauteurMax, bool AAvecListe,
    bool AAvecComboBox, bool AEnBas, bool AAvecRadioBoutons, const QList<TypeTexteEventCheckedPourCheckBox>& AItems,
    const QStringList& AItemsCombo, int AIndiceCombo, const QString& ALibelleCombo, const TNotifyEvent& AOnClickCombo) {
    FPanelOptions->resize(FPanelOptions->width(), 0);
    FPanelCombo->resize(ALargeur, 0);
    DisposerTexte(ATitre, AMessage, ALargeur);
    const int retrait = AEnBas ? 0 : 30;
    if (AAvecListe && !AItems.isEmpty())
        ListeCases(AItems, FPanelTexte->width() - retrait, AAvecRadioBoutons);
    if (AAvecComboBox)
        InitialiserComboBox(AItemsCombo, AIndiceCombo, ALibelleCombo, AOnClickCombo);
    Hauteur(FPanelOptions->height() + FPanelCombo->height() + FPanelTexte->height() + 24, AHauteurMin, AHauteurMax);
    FPanelCombo->move(0, 0);
    FPanelTexteEtBarre->move(0, FPanelCombo->height());
    FPanelOptions->move(retrait + (AEnBas ? 5 : 0), FPanelTexteEtBarre->y() + FPanelTexteEtBarre->height());
    return FConteneur;
}

QWidget* TFichePanelQRXMessage::CreerPanelQRXMessageAvecCheckBoxEtComboDateAssocie(
    const QString& ATitre, const QString& AMessage, int ALargeur, int AHauteurMin, int AHauteurMax, bool AAvecListe,
    bool AEnBas, const QList<TypeTexteEventCheckedPourCheckBoxAvecComboDate>& AItems) {
    FPanelOptions->resize(FPanelOptions->width(), 0);
    FPanelCombo->resize(FPanelCombo->width(), 0);
    DisposerTexte(ATitre, AMessage, ALargeur);
    const int retrait = AEnBas ? 0 : 30;
    if (AAvecListe && !AItems.isEmpty())
        ListeDates(AItems, FPanelTexte->width() - retrait);
    Hauteur(FPanelOptions->height() + FPanelCombo->height() + FPanelTexte->height() + 24, AHauteurMin, AHauteurMax);
    const int gauche = retrait + (AEnBas ? 5 : 0);
    if (AEnBas) {
        FPanelOptions->move(gauche, FConteneur->height() - FPanelOptions->height());
        FPanelCombo->move(0, FPanelOptions->y() - FPanelCombo->height());
    } else {
        FPanelCombo->move(0, FPanelTexteEtBarre->height());
        FPanelOptions->move(gauche, FPanelCombo->y() + FPanelCombo->height());
    }
    return FConteneur;
}

QWidget* TFichePanelQRXMessage::CreerPanelQRXMessageAvecComboBox(const QString& ATitre, const QString& AMessage,
                                                                 int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                 const QStringList& AItemsCombo, int AIndiceCombo,
                                                                 const TNotifyEvent& AOnClickCombo) {
    FPanelCombo->resize(FPanelCombo->width(), 0);
    DisposerTexte(ATitre, AMessage, ALargeur);
    InitialiserComboBox(AItemsCombo, AIndiceCombo, QString(), AOnClickCombo);
    Hauteur(FPanelCombo->height() + FPanelTexte->height() + 24, AHauteurMin, AHauteurMax);
    FPanelCombo->move(0, FPanelTexteEtBarre->height());
    FPanelOptions->hide();
    return FConteneur;
}

bool TFichePanelQRXMessage::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::MouseButtonRelease && AObjet->property("Tag").isValid()) {
        const int i = AObjet->property("Tag").toInt();
        if (i >= 1 && i <= 10) {
            if (TMVSkinCheckBox* c = FCases[size_t(i - 1)])
                c->SetChecked(!c->GetChecked());
            else if (TMVSkinRadioButton* r = FRadios[size_t(i - 1)])
                r->SetChecked(true);
        }
    }
    return TMVFrame::eventFilter(AObjet, AEvent);
}

void TConfirmation::SurClicCheckBox(QObject* ASender) {
    auto* c = qobject_cast<QWidget*>(ASender);
    const int i = c ? c->property("Tag").toInt() : 0;
    if (i >= 1 && i <= 10)
        ReponsesConfirmation[size_t(i - 1)] = static_cast<TMVSkinCheckBox*>(c)->GetChecked();
}

void TConfirmation::SurClicRadioBouton(QObject* ASender) {
    auto* r = qobject_cast<QWidget*>(ASender);
    ReponsesConfirmation.fill(false);
    const int i = r ? r->property("Tag").toInt() : 0;
    if (i >= 1 && i <= 10)
        ReponsesConfirmation[size_t(i - 1)] = true;
}

void TConfirmation::SurChangementComboBox(QObject* ASender) {
    if (auto* c = dynamic_cast<TMVbsSkinComboBox*>(ASender))
        IndiceComboBox = c->GetItemIndex();
}

void TConfirmation::SurChangementDate(QObject* ASender) {
    if (auto* d = dynamic_cast<TMVbsSkinDateEdit*>(ASender); d && d->GetDate() != TDateTime())
        DateChoisie = d->GetDate();
}

} // namespace zv
