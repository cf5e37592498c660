#include "ui/controls/skinjauges.h"

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zv {

namespace {

const TJeuxCouleurs& JeuDe(TMVbsSkinData* ASkinData, const TJeuxCouleurs& AParDefaut) {
    return ASkinData ? ASkinData->GetSkinJeuxCouleurs() : AParDefaut;
}

} // namespace

// TMVbsSkinScrollBar

TMVbsSkinScrollBar::TMVbsSkinScrollBar(QWidget* AParent) : TMVbsSkinStock(AParent) {
    // The platform's height, not the edits'.
    resize(sizeHint());
}

void TMVbsSkinScrollBar::paintEvent(QPaintEvent* AEvent) {
    if (isEnabled()) {
        TMVbsSkinStock::paintEvent(AEvent);
        return;
    }
    // Disabled: the plain track only.
    const TJeuxCouleurs defaut = JeuCouleursParDefaut();
    const TJeuxCouleurs& jeu = JeuDe(GetMVSkinData(), defaut);
    QPainter p(this);
    p.fillRect(rect(), VersQColor(jeu.CouleurLegere));
    p.setPen(VersQColor(jeu.CouleurMoyen1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// TMVbsSkinGauge

TMVbsSkinGauge::TMVbsSkinGauge(QWidget* AParent) : TMVbsSkinStock(AParent) {
    setTextVisible(true);
}

void TMVbsSkinGauge::SetProgressText(const QString& ATexte) {
    FProgressText = ATexte;
    update();
}

void TMVbsSkinGauge::DefinirBornes(int32_t AMin, int32_t AMax, int32_t AValue) {
    const int32_t maximum = std::max(AMax, AMin);
    setRange(AMin, maximum);
    setValue(std::clamp(AValue, AMin, maximum));
    update();
}

void TMVbsSkinGauge::SetMVCouleur(TColor AValeur) {
    if (AValeur == FMVCouleur)
        return;
    FMVCouleur = AValeur;
    update();
}

void TMVbsSkinGauge::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    TMVbsSkinStock::InitialiserSkinData(ASkinData);
    update();
}

void TMVbsSkinGauge::paintEvent(QPaintEvent*) {
    const TJeuxCouleurs defaut = JeuCouleursParDefaut();
    const TJeuxCouleurs& jeu = JeuDe(GetMVSkinData(), defaut);
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, VersQColor(jeu.CouleurLight));
    const int64_t etendue = int64_t(maximum()) - minimum();
    if (etendue > 0) {
        const QRect interieur = r.adjusted(1, 1, -1, -1);
        const int32_t largeur = static_cast<int32_t>(interieur.width() * (int64_t(value()) - minimum()) / etendue);
        p.fillRect(QRect(interieur.topLeft(), QSize(largeur, interieur.height())), VersQColor(FMVCouleur));
    }
    p.setPen(VersQColor(jeu.CouleurFoncee));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (!FProgressText.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, FProgressText);
    }
}

// TInfosLibelle

void TInfosLibelle::SetAutosize(bool AValeur) {
    FAutosize = AValeur;
    if (AValeur) {
        FLabel->setFixedWidth(QFontMetrics(FLabel->font()).horizontalAdvance(FLabel->text()));
        FParent->Disposer();
    }
}

QString TInfosLibelle::GetCaption() const {
    return FLabel->text();
}

void TInfosLibelle::SetCaption(const QString& ACaption) {
    FLabel->setText(ACaption);
    if (FAutosize) {
        FLabel->setFixedWidth(QFontMetrics(FLabel->font()).horizontalAdvance(ACaption) + 10);
        FParent->Disposer();
    }
}

int32_t TInfosLibelle::GetWidth() const {
    return FLabel->width();
}

void TInfosLibelle::SetWidth(int32_t AValeur) {
    if (FAutosize)
        return;
    FLabel->setFixedWidth(AValeur);
    FParent->Disposer();
}

bool TInfosLibelle::GetVisible() const {
    return !FLabel->isHidden();
}

void TInfosLibelle::SetVisible(bool AValeur) {
    FLabel->setVisible(AValeur);
    FParent->Disposer();
}

Qt::Alignment TInfosLibelle::GetAlignment() const {
    return FLabel->alignment();
}

void TInfosLibelle::SetAlignment(Qt::Alignment AValeur) {
    FLabel->setAlignment(AValeur);
}

// TMVbsSkinGaugeLabels

TMVbsSkinGaugeLabels::TMVbsSkinGaugeLabels(QWidget* AParent) : TControleSkinne(AParent) {
    FGauge = new TMVbsSkinGauge(this);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    auto creerLabel = [&](const QString& ATexte, Qt::Alignment AAlignement) {
        auto* label = new QLabel(ATexte, this);
        label->setFont(police);
        label->setAlignment(AAlignement | Qt::AlignVCenter);
        label->setFixedWidth(20);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        return label;
    };
    FLabelMin = creerLabel(QStringLiteral("0"), Qt::AlignLeft);
    FLabelMax = creerLabel(QStringLiteral("100"), Qt::AlignRight);
    FLibelleMin = std::make_unique<TInfosLibelle>(this, FLabelMin);
    FLibelleMax = std::make_unique<TInfosLibelle>(this, FLabelMax);
    setAutoFillBackground(true);
    resize(200, 17);
    Disposer();
}

TMVbsSkinGaugeLabels::~TMVbsSkinGaugeLabels() = default;

int32_t TMVbsSkinGaugeLabels::GetMinValue() const {
    return FGauge ? FGauge->GetMinValue() : -1;
}

void TMVbsSkinGaugeLabels::SetMinValue(int32_t AValeur) {
    FGauge->SetMinValue(AValeur);
    if (FLibelleMin->GetVisible() && FLibelleMin->GetAutomatique())
        FLibelleMin->SetCaption(QString::number(AValeur));
}

int32_t TMVbsSkinGaugeLabels::GetMaxValue() const {
    return FGauge ? FGauge->GetMaxValue() : -1;
}

void TMVbsSkinGaugeLabels::SetMaxValue(int32_t AValeur) {
    FGauge->SetMaxValue(AValeur);
    if (FLibelleMax->GetVisible() && FLibelleMax->GetAutomatique())
        FLibelleMax->SetCaption(QString::number(AValeur));
}

int32_t TMVbsSkinGaugeLabels::GetValue() const {
    return FGauge ? FGauge->GetValue() : -1;
}

void TMVbsSkinGaugeLabels::SetValue(int32_t AValeur) {
    FGauge->SetValue(AValeur);
    if (FProgressTextAutomatique)
        FGauge->SetProgressText(QString::number(AValeur));
}

void TMVbsSkinGaugeLabels::Disposer() {
    int32_t gauche = 0, droite = width();
    if (FLibelleMin->GetVisible()) {
        FLabelMin->setGeometry(0, 0, FLabelMin->width(), height());
        gauche = FLabelMin->width();
    }
    if (FLibelleMax->GetVisible()) {
        FLabelMax->setGeometry(width() - FLabelMax->width(), 0, FLabelMax->width(), height());
        droite -= FLabelMax->width();
    }
    FGauge->setGeometry(gauche, 0, std::max(droite - gauche, 0), height());
    update();
}

void TMVbsSkinGaugeLabels::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight));
    setPalette(p);
}

void TMVbsSkinGaugeLabels::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne::resizeEvent(AEvent);
    Disposer();
}

// TMVbsSkinSlider

void TMVbsSkinSlider::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    TMVbsSkinStock::InitialiserSkinData(ASkinData);
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight));
    setPalette(p);
}

// TMVbsSkinPanelEdit

TMVbsSkinPanelEdit::TMVbsSkinPanelEdit(QWidget* AParent) : TMVbsSkinPanel(AParent) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
}

HRESULT TMVbsSkinPanelEdit::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (AIID == IControleFacadeEdition::IID) {
        *AObjet = static_cast<IControleFacadeEdition*>(this);
        return S_OK;
    }
    return TMVbsSkinPanel::QueryInterface(AIID, AObjet);
}

QRect TMVbsSkinPanelEdit::RectangleEdition(int32_t) {
    return contentsRect().adjusted(2, 1, -2, -1);
}

// TMVbsSkinScrollBox

TMVbsSkinScrollBox::TMVbsSkinScrollBox(QWidget* AParent) : TControleSkinne(AParent) {
    AppliquerBiseau();
}

void TMVbsSkinScrollBox::SetBevelKind(TBevelKind AValeur) {
    FBevelKind = AValeur;
    AppliquerBiseau();
}

void TMVbsSkinScrollBox::SetBevelOuter(TBevelCut AValeur) {
    FBevelOuter = AValeur;
    AppliquerBiseau();
}

void TMVbsSkinScrollBox::SetBevelWidth(int32_t AValeur) {
    FBevelWidth = AValeur;
    AppliquerBiseau();
}

void TMVbsSkinScrollBox::AppliquerBiseau() {
    if (FBevelKind == TBevelKind::bkNone) {
        setFrameShape(QFrame::NoFrame);
        return;
    }
    setFrameShape(QFrame::Panel);
    setFrameShadow(FBevelOuter == TBevelCut::bvRaised ? QFrame::Raised : FBevelOuter == TBevelCut::bvLowered
                                                                              ? QFrame::Sunken
                                                                              : QFrame::Plain);
    setLineWidth(FBevelWidth);
}

void TMVbsSkinScrollBox::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight));
    setPalette(p);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(p);
}

} // namespace zv
