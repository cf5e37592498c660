#include "ui/controls/paneltitre.h"

#include "foundation/core/dictionnaireextensions.h"
#include "ui/skins/dessin.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace zv {

namespace {

constexpr int32_t CTailleBouton = 18;
constexpr int32_t CPasBouton = 26;
// Hints of the buttons: at most 250 pixels wide, hidden after 2.5 seconds at most.
constexpr int32_t CLargeurHint = 250;
constexpr int32_t CMasquageHint = 2500;

// Layout order of the predefined buttons, from the right edge.
constexpr std::array COrdreBoutons{TBoutonTitre::btFermer, TBoutonTitre::btPleinEcran, TBoutonTitre::btMaximiser,
                                   TBoutonTitre::btConfiguration, TBoutonTitre::btAide, TBoutonTitre::btPunaise,
                                   TBoutonTitre::btContact, TBoutonTitre::btPhoto, TBoutonTitre::btAssistant,
                                   TBoutonTitre::btBasculeCours};

QString NomImage(TBoutonTitre ABouton) {
    switch (ABouton) {
    case TBoutonTitre::btAide: return QStringLiteral("MonsieurFiche");
    case TBoutonTitre::btAssistant: return QStringLiteral("AssistantSaisieAppreciation");
    case TBoutonTitre::btFermer: return QStringLiteral("CroixPourFermetureFenetre");
    case TBoutonTitre::btConfiguration: return QStringLiteral("OutilsPourBandeauTitre");
    case TBoutonTitre::btPleinEcran: return QStringLiteral("PleinEcranPourBandeauTitre");
    case TBoutonTitre::btPhoto: return QStringLiteral("PhotoPourBandeauTitre");
    case TBoutonTitre::btPunaise: case TBoutonTitre::btBasculeCours: return QStringLiteral("PunaisePourBandeauTitre");
    case TBoutonTitre::btContact: return QStringLiteral("ContactPourBandeauTitre");
    case TBoutonTitre::btMaximiser: return QStringLiteral("FenetreTailleMaximiser");
    case TBoutonTitre::btRestaurer: return QStringLiteral("FenetreTaillePersonnalisee");
    }
    return {};
}

int32_t GroupeBouton(TBoutonTitre ABouton) {
    switch (ABouton) {
    case TBoutonTitre::btPleinEcran: return 5;
    case TBoutonTitre::btPunaise: case TBoutonTitre::btBasculeCours: return 1;
    case TBoutonTitre::btPhoto: return 2;
    case TBoutonTitre::btContact: return 3;
    case TBoutonTitre::btAssistant: return 4;
    default: return 0;
    }
}

} // namespace

// TEllipsisLabel

TEllipsisLabel::TEllipsisLabel(QWidget* AParent) : QWidget(AParent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TEllipsisLabel::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

int32_t TEllipsisLabel::LargeurTexte() const {
    return fontMetrics().horizontalAdvance(FCaption);
}

void TEllipsisLabel::AjusterTaille() {
    const QFontMetrics fm = fontMetrics();
    if (!FWordWrap) {
        resize(LargeurTexte(), fm.height());
        return;
    }
    const int32_t l = std::max(1, width());
    const QRect r = fm.boundingRect(QRect(0, 0, l, 100000), Qt::TextWordWrap, FCaption);
    resize(width(), std::max(fm.height(), r.height()));
}

void TEllipsisLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm = fontMetrics();
    // Whole lines that fit; the last one shown ends with an ellipsis when text remains.
    QString reste = FCaption;
    int32_t y = 0;
    while (!reste.isEmpty() && y + fm.height() <= std::max(height(), fm.height())) {
        const bool derniere = y + 2 * fm.height() > height() || !FWordWrap;
        QRect r = fm.boundingRect(QRect(0, 0, width(), fm.height()), Qt::TextWordWrap, reste);
        int32_t n = reste.size();
        while (n > 0 && fm.horizontalAdvance(reste.left(n)) > width()) {
            const int32_t espace = reste.lastIndexOf(QLatin1Char(' '), n - 1);
            n = espace > 0 ? espace : n - 1;
        }
        if (derniere || n <= 0) {
            p.drawText(QRect(0, y, width(), fm.height()), Qt::AlignLeft | Qt::AlignTop,
                       fm.elidedText(reste, Qt::ElideRight, width()));
            break;
        }
        Q_UNUSED(r);
        p.drawText(QRect(0, y, width(), fm.height()), Qt::AlignLeft | Qt::AlignTop, reste.left(n));
        reste = reste.mid(n).trimmed();
        y += fm.height();
    }
}

// TMVCustomPanelTitre

TMVCustomPanelTitre::TMVCustomPanelTitre(QWidget* AParent)
    : TMVCustomPanelArrondi(AParent), FTransmetteur(this), FClasseHint(&TMVHintBulle::Classe()) {
    setMouseTracking(true);
    FMinuterieAffichage.setSingleShot(true);
    FMinuterieAffichage.setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    QObject::connect(&FMinuterieAffichage, &QTimer::timeout, this, [this] { AfficherHint(); });
    FMinuterieMasquage.setSingleShot(true);
    FMinuterieMasquage.setInterval(CMasquageHint);
    QObject::connect(&FMinuterieMasquage, &QTimer::timeout, this, [this] { MasquerHint(); });
    FLabel = new TEllipsisLabel(this);
    FPolice.SetName(QStringLiteral("Arial"));
    FPolice.SetSize(8);
    FPolice.SetStyle(TFontStyle::fsBold);
    FPolice.SetColor(0xFFFFFF);
    SetPolice(FPolice);
    SetParentColor(false);
    SetColor(JeuCouleursParDefaut().CouleurFoncee);
    resize(100, 22);
}

TMVCustomPanelTitre::~TMVCustomPanelTitre() {
    FEnDisposition = true; // no layout while the children go
    OublierSurvole();
    MasquerHint();
}

HRESULT TMVCustomPanelTitre::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == ITransmetteurActivable::IID) {
        *AObjet = static_cast<ITransmetteurActivable*>(this);
        return S_OK;
    }
    return TControleArrondissable::QueryInterface(AIID, AObjet);
}

void TMVCustomPanelTitre::SetEnabled(bool AValeur) {
    setEnabled(AValeur);
    MAJActivationDesDescandants(AValeur);
}

void TMVCustomPanelTitre::SetPolice(const TFont& APolice) {
    FPolice = APolice;
    setFont(FPolice.Police());
    FLabel->setFont(FPolice.Police());
    QPalette pal = FLabel->palette();
    pal.setColor(QPalette::WindowText, VersQColor(FPolice.GetColor()));
    FLabel->setPalette(pal);
    Disposer();
}

void TMVCustomPanelTitre::ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom) {
    ABouton->AffecterImageRessource(ANom);
}

void TMVCustomPanelTitre::RechargerImages() {
    for (size_t i = 0; i < FBoutons.size(); ++i)
        if (FBoutons[i])
            ChargerImage(FBoutons[i].get(), NomImage(static_cast<TBoutonTitre>(i)));
    Disposer();
}

void TMVCustomPanelTitre::SetBouton(TBoutonTitre ABouton, bool AValeur) {
    auto& slot = FBoutons[static_cast<size_t>(ABouton)];
    if (!AValeur) {
        if (slot && (slot.get() == FSurvole || slot.get() == FSousSouris))
            OublierSurvole();
        slot.reset();
    } else if (!slot) {
        try {
            auto bouton = std::make_unique<TMVFlatBoutonImage>(this);
            bouton->SetTransparent(true);
            ChargerImage(bouton.get(), NomImage(ABouton));
            bouton->resize(CTailleBouton, CTailleBouton);
            if (const int32_t groupe = GroupeBouton(ABouton)) {
                bouton->SetGroupIndex(groupe);
                bouton->SetAllowAllUp(true);
            }
            // The panel's events fire only while the button exists.
            bouton->SetOnClick(Lier<&TMVCustomPanelTitre::ClicBouton>(this));
            if (ABouton == TBoutonTitre::btAide)
                bouton->setToolTip(FHintBoutonAide);
            SuivreBouton(bouton.get());
            bouton->show();
            slot = std::move(bouton);
        } catch (...) {
            slot.reset();
        }
    }
    Disposer();
}

void TMVCustomPanelTitre::ClicBouton(QObject* ASender) {
    for (size_t i = 0; i < FBoutons.size(); ++i) {
        if (FBoutons[i].get() != ASender)
            continue;
        switch (static_cast<TBoutonTitre>(i)) {
        case TBoutonTitre::btFermer: Notifier(OnFermerClick, this); break;
        case TBoutonTitre::btMaximiser: case TBoutonTitre::btRestaurer: Notifier(OnMaximiserClick, this); break;
        case TBoutonTitre::btAide: {
            Ref<IMonsieurFiche> fiche;
            if (!FIdentifiantAide.isEmpty() && TSingletonDictionnaireExtensions::TryGet(fiche))
                fiche->AfficherAide(FIdentifiantAide);
            else
                Notifier(OnAideClick, this);
            break;
        }
        case TBoutonTitre::btConfiguration: Notifier(OnConfigurationClick, this); break;
        case TBoutonTitre::btPleinEcran: Notifier(OnPleinEcranClick, this); break;
        case TBoutonTitre::btPunaise: Notifier(OnPunaiseClick, this); break;
        case TBoutonTitre::btContact: Notifier(OnContactClick, this); break;
        case TBoutonTitre::btPhoto: Notifier(OnPhotoClick, this); break;
        case TBoutonTitre::btAssistant: Notifier(OnAssistantClick, this); break;
        case TBoutonTitre::btBasculeCours:
            if (FBasculeCours) {
                SetAfficherCoursSelection(!FAfficherCoursSelection);
                Notifier(OnBasculeCoursClick, this);
            }
            break;
        }
        return;
    }
}

void TMVCustomPanelTitre::SetHint(TBoutonTitre ABouton, const QString& AHint) {
    if (TMVFlatBoutonImage* bouton = Bouton(ABouton))
        bouton->setToolTip(AHint);
}

bool TMVCustomPanelTitre::Enfonce(TBoutonTitre ABouton) const {
    const TMVFlatBoutonImage* bouton = Bouton(ABouton);
    return bouton && bouton->EstEnfonce();
}

void TMVCustomPanelTitre::SetEnfonce(TBoutonTitre ABouton, bool AValeur) {
    if (TMVFlatBoutonImage* bouton = Bouton(ABouton))
        bouton->SetEnfonce(AValeur);
}

bool TMVCustomPanelTitre::GetBoutonConfigurationEnabled() const {
    const TMVFlatBoutonImage* bouton = Bouton(TBoutonTitre::btConfiguration);
    return bouton && bouton->isEnabled();
}

void TMVCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValeur) {
    if (TMVFlatBoutonImage* bouton = Bouton(TBoutonTitre::btConfiguration))
        bouton->setEnabled(AValeur);
}

void TMVCustomPanelTitre::SetBoutonContactEnabled(bool AValeur) {
    if (TMVFlatBoutonImage* bouton = Bouton(TBoutonTitre::btContact))
        bouton->setEnabled(AValeur);
}

void TMVCustomPanelTitre::SetBoutonPhotoEnabled(bool AValeur) {
    if (TMVFlatBoutonImage* bouton = Bouton(TBoutonTitre::btPhoto))
        bouton->setEnabled(AValeur);
}

void TMVCustomPanelTitre::SetIdentifiantAide(const QString& AIdentifiant) {
    FIdentifiantAide = AIdentifiant;
    QString titre;
    Ref<IMonsieurFiche> fiche;
    if (!AIdentifiant.isEmpty() && TSingletonDictionnaireExtensions::TryGet(fiche))
        fiche->TitreAide(AIdentifiant, titre);
    SetHintBoutonAide(titre);
}

void TMVCustomPanelTitre::SetHintBoutonAide(const QString& AHint) {
    FHintBoutonAide = AHint;
    SetHint(TBoutonTitre::btAide, AHint);
}

bool TMVCustomPanelTitre::GetBoutonMaximiser() const {
    return GetBouton(TBoutonTitre::btMaximiser) && GetBouton(TBoutonTitre::btRestaurer);
}

void TMVCustomPanelTitre::SetBoutonMaximiser(bool AValeur) {
    SetBouton(TBoutonTitre::btMaximiser, AValeur);
    SetBouton(TBoutonTitre::btRestaurer, AValeur);
    SetEtatMaximiser(true);
    Disposer();
}

void TMVCustomPanelTitre::SetEtatMaximiser(bool AMaximisable) {
    if (auto* b = Bouton(TBoutonTitre::btMaximiser))
        b->setVisible(AMaximisable);
    if (auto* b = Bouton(TBoutonTitre::btRestaurer))
        b->setVisible(!AMaximisable);
}

void TMVCustomPanelTitre::SetBasculeCours(bool AValeur) {
    if (AValeur == FBasculeCours)
        return;
    FBasculeCours = AValeur;
    SetBouton(TBoutonTitre::btBasculeCours, AValeur);
    if (TMVFlatBoutonImage* bascule = Bouton(TBoutonTitre::btBasculeCours))
        bascule->SetEnfonce(!FAfficherCoursSelection);
}

void TMVCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
    FAfficherCoursSelection = AValeur;
    if (TMVFlatBoutonImage* bascule = Bouton(TBoutonTitre::btBasculeCours))
        bascule->SetEnfonce(!AValeur);
    Disposer();
}

QString TMVCustomPanelTitre::Caption() const {
    return FLabel->Caption();
}

void TMVCustomPanelTitre::SetCaption(const QString& ACaption) {
    FLabel->SetCaption(ACaption);
    Disposer();
}

void TMVCustomPanelTitre::SetImage(const TGraphic* AImage) {
    FImageSource = !AImage || AImage->Empty() ? QImage() : AImage->ImageAffichee();
    ConstruireImage();
}

void TMVCustomPanelTitre::SetImageTransparentColor(TColor AValeur) {
    FImageTransparentColor = AValeur;
    ConstruireImage();
}

void TMVCustomPanelTitre::ConstruireImage() {
    if (FImageSource.isNull()) {
        FImage.reset();
    } else {
        if (!FImage) {
            FImage = std::make_unique<QLabel>(this);
            FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
            FImage->show();
        }
        // The transparent colour's pixels show the title behind.
        QImage image = FImageSource.scaled(CTailleBouton, CTailleBouton).convertToFormat(QImage::Format_ARGB32);
        const QRgb transparente = VersQColor(FImageTransparentColor).rgb() & 0xFFFFFF;
        for (int32_t y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int32_t x = 0; x < image.width(); ++x)
                if ((ligne[x] & 0xFFFFFF) == transparente)
                    ligne[x] = 0;
        }
        FImage->setPixmap(QPixmap::fromImage(image));
        FImage->resize(CTailleBouton, CTailleBouton);
    }
    Disposer();
}

void TMVCustomPanelTitre::SetVertAutoSize(bool AValeur) {
    FVertAutoSize = AValeur;
    Disposer();
}

void TMVCustomPanelTitre::SetVerticalAlignment(TAlignementVertical AValeur) {
    FVerticalAlignment = AValeur;
    Disposer();
}

void TMVCustomPanelTitre::SetDegrade(bool AValeur) {
    FDegrade = AValeur;
    update();
}

void TMVCustomPanelTitre::SetCouleurDebutDegrade(TColor AValeur) {
    FCouleurDebutDegrade = AValeur;
    update();
}

void TMVCustomPanelTitre::SetCouleurFinDegrade(TColor AValeur) {
    FCouleurFinDegrade = AValeur;
    update();
}

int32_t TMVCustomPanelTitre::IndexPerso(const QString& ANom) const {
    for (size_t i = 0; i < FBoutonsPerso.size(); ++i)
        if (FBoutonsPerso[i].first.compare(ANom, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

TMVFlatBoutonImage* TMVCustomPanelTitre::AjouterBoutonPerso(int32_t AIndice, const QString& ANom) {
    auto bouton = std::make_unique<TMVFlatBoutonImage>(this);
    bouton->SetTransparent(true);
    bouton->resize(CTailleBouton, CTailleBouton);
    SuivreBouton(bouton.get());
    bouton->show();
    TMVFlatBoutonImage* resultat = bouton.get();
    if (AIndice < 0 || AIndice > static_cast<int32_t>(FBoutonsPerso.size()))
        FBoutonsPerso.emplace_back(ANom, std::move(bouton));
    else
        FBoutonsPerso.emplace(FBoutonsPerso.begin() + AIndice, ANom, std::move(bouton));
    Disposer();
    return resultat;
}

void TMVCustomPanelTitre::SupprimerBoutonPerso(const QString& ANom) {
    const int32_t i = IndexPerso(ANom);
    if (i < 0)
        return;
    QWidget* bouton = FBoutonsPerso[static_cast<size_t>(i)].second.get();
    if (bouton == FSurvole || bouton == FSousSouris)
        OublierSurvole();
    FBoutonsPerso.erase(FBoutonsPerso.begin() + i);
    Disposer();
}

TMVFlatBoutonImage* TMVCustomPanelTitre::GetBoutonPerso(const QString& ANom) const {
    const int32_t i = IndexPerso(ANom);
    return i < 0 ? nullptr : FBoutonsPerso[static_cast<size_t>(i)].second.get();
}

int32_t TMVCustomPanelTitre::LargeurTitre() const {
    return FLabel->LargeurTexte() + FLabel->x() + 4;
}

int32_t TMVCustomPanelTitre::LimiteDroiteTitre() const {
    const QWidget* gauche = nullptr;
    for (auto it = FBoutonsPerso.crbegin(); it != FBoutonsPerso.crend() && !gauche; ++it)
        if (!it->second->isHidden())
            gauche = it->second.get();
    if (!gauche && FBasculeCours && Bouton(TBoutonTitre::btBasculeCours) &&
        !Bouton(TBoutonTitre::btBasculeCours)->isHidden())
        gauche = Bouton(TBoutonTitre::btBasculeCours);
    for (const TBoutonTitre b : {TBoutonTitre::btAssistant, TBoutonTitre::btPhoto, TBoutonTitre::btContact,
                                 TBoutonTitre::btPunaise, TBoutonTitre::btAide, TBoutonTitre::btConfiguration,
                                 TBoutonTitre::btMaximiser, TBoutonTitre::btPleinEcran, TBoutonTitre::btFermer})
        if (!gauche && Bouton(b))
            gauche = Bouton(b);
    return gauche ? gauche->x() - 8 : width() - 8;
}

QWidget* TMVCustomPanelTitre::ControleEn(int32_t X, int32_t Y) const {
    // Shown controls only, the topmost first.
    const QObjectList& enfants = children();
    for (auto it = enfants.crbegin(); it != enfants.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && !w->isHidden() && w->geometry().contains(X, Y))
            return w;
    }
    return nullptr;
}

void TMVCustomPanelTitre::SuivreBouton(QWidget* ABouton) {
    SetHintMontreParLeProprietaire(ABouton);
    ABouton->installEventFilter(this);
    ABouton->setMouseTracking(true);
}

void TMVCustomPanelTitre::OublierSurvole() {
    FMinuterieAffichage.stop();
    FMinuterieMasquage.stop();
    if (auto* bouton = dynamic_cast<TMVFlatBoutonImage*>(FSurvole.data()))
        bouton->SetSurvole(false);
    FSurvole = nullptr;
    FSousSouris = nullptr;
}

bool TMVCustomPanelTitre::SurvolerEn(int32_t X, int32_t Y) {
    FSousSouris = ControleEn(X, Y);
    FPositionSouris = mapToGlobal(QPoint(X, Y));
    if (FSousSouris == FSurvole)
        return false;
    bool ancienBouton = false;
    if (FSurvole) {
        auto* bouton = dynamic_cast<TMVFlatBoutonImage*>(FSurvole.data());
        ancienBouton = bouton != nullptr;
        if (bouton)
            bouton->SetSurvole(false);
    }
    FMinuterieAffichage.stop();
    FMinuterieMasquage.stop();
    MasquerHint();
    FSurvole = FSousSouris;
    bool nouveauBouton = false;
    if (FSurvole) {
        auto* bouton = dynamic_cast<TMVFlatBoutonImage*>(FSurvole.data());
        nouveauBouton = bouton != nullptr;
        if (bouton)
            bouton->SetSurvole(true);
        FMinuterieAffichage.start();
    }
    return ancienBouton || nouveauBouton;
}

void TMVCustomPanelTitre::AfficherHint() {
    FMinuterieAffichage.stop();
    QWidget* controle = FSousSouris.data();
    if (!controle || !controle->isVisible() || controle->toolTip().isEmpty())
        return;
    MasquerHint();
    FMinuterieMasquage.start();
    FHint = FClasseHint->FCreer();
    FHint->SetColor(DepuisQColor(QToolTip::palette().color(QPalette::ToolTipBase)));
    auto donnees = std::make_unique<TMVHintData>(TMVHintData{&FHintProprietes, controle});
    QRect r = FHint->CalcHintRect(CLargeurHint, controle->toolTip(), donnees.get());
    r.translate(FPositionSouris);
    FHint->ActivateHintData(r, controle->toolTip(), std::move(donnees));
}

void TMVCustomPanelTitre::MasquerHint() {
    FMinuterieMasquage.stop();
    if (const std::unique_ptr<THintWindow> hint = std::move(FHint))
        hint->hide();
}

bool TMVCustomPanelTitre::event(QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
        SurvolerEn(p.x(), p.y());
        break;
    }
    case QEvent::Leave:
        // Out of the panel (entering a child does not leave it).
        SurvolerEn(-1, -1);
        break;
    case QEvent::Hide:
        OublierSurvole();
        MasquerHint();
        break;
    default: break;
    }
    return TMVCustomPanelArrondi::event(AEvent);
}

bool TMVCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* AEvent) {
    auto* controle = qobject_cast<QWidget*>(AObjet);
    if (controle && controle->parentWidget() == this) {
        switch (AEvent->type()) {
        case QEvent::Enter: case QEvent::MouseMove: {
            const QPointF p = AEvent->type() == QEvent::Enter ? static_cast<QEnterEvent*>(AEvent)->position()
                                                              : static_cast<QMouseEvent*>(AEvent)->position();
            const QPoint ici = controle->mapTo(this, p.toPoint());
            SurvolerEn(ici.x(), ici.y());
            break;
        }
        // The panel shows its buttons' hints itself.
        case QEvent::ToolTip: return true;
        default: break;
        }
    }
    return TMVCustomPanelArrondi::eventFilter(AObjet, AEvent);
}

void TMVCustomPanelTitre::Disposer() {
    if (FEnDisposition)
        return;
    FEnDisposition = true;
    // 1. The buttons from the right edge; the restore button takes the maximise one's place.
    int32_t x = width();
    std::vector<QWidget*> boutons;
    for (const TBoutonTitre b : COrdreBoutons) {
        TMVFlatBoutonImage* bouton = Bouton(b);
        if (!bouton)
            continue;
        if (b == TBoutonTitre::btBasculeCours && bouton->isHidden())
            continue;
        bouton->setGeometry(x - CPasBouton, bouton->y(), CTailleBouton, CTailleBouton);
        boutons.push_back(bouton);
        if (b == TBoutonTitre::btMaximiser) {
            if (TMVFlatBoutonImage* restaurer = Bouton(TBoutonTitre::btRestaurer)) {
                restaurer->setGeometry(x - CPasBouton, restaurer->y(), CTailleBouton, CTailleBouton);
                boutons.push_back(restaurer);
            }
        }
        x = bouton->x();
    }
    for (auto& [nom, bouton] : FBoutonsPerso) {
        if (bouton->isHidden())
            continue;
        bouton->setGeometry(x - CPasBouton, bouton->y(), CTailleBouton, CTailleBouton);
        boutons.push_back(bouton.get());
        x = bouton->x();
    }
    // 2. The picture, then the caption.
    int32_t debut = 8;
    if (FImage) {
        FImage->setGeometry(8, FImage->y(), CTailleBouton, CTailleBouton);
        debut = FImage->x() + FImage->width() + 8;
    }
    // 3. Whether the caption fits beside the visible buttons; it wraps only without them.
    bool tientPas = false;
    int32_t m = x;
    if (FRetourLigne) {
        FLabel->SetWordWrap(false);
        FLabel->move(debut, FLabel->y());
        bool avecBouton = false;
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != FLabel && w != FImage.get() && !w->isHidden()) {
                m = std::min(m, w->x());
                avecBouton = true;
            }
        }
        // The caption may take two lines only where no button stands.
        FLabel->SetWordWrap(!avecBouton);
        tientPas = width() < FLabel->x() + FLabel->LargeurTexte();
        if (!tientPas)
            x = m;
    }
    // 4. The label's width.
    const int32_t largeur = std::max(0, x - debut - 8);
    FLabel->setGeometry(debut, FLabel->y(), largeur, FLabel->height());
    // 6. The height.
    if (FVertAutoSize || tientPas) {
        const int32_t marge = tientPas && !FLabel->GetWordWrap() ? 28 : 8;
        if (FLabel->GetWordWrap()) {
            FLabel->AjusterTaille();
        } else {
            FLabel->resize(largeur, FLabel->fontMetrics().height());
        }
        const int32_t ancienne = height();
        const int32_t nouvelle = std::max(FLabel->height() + marge, 22);
        if (nouvelle != ancienne) {
            resize(width(), nouvelle);
            if (SurHauteurChange)
                SurHauteurChange(this, ancienne, nouvelle);
        }
    } else {
        FLabel->AjusterTaille();
    }
    // 5 and 7. Vertical placement.
    const int32_t h = height();
    int32_t hautBoutons = 0;
    int32_t hautLabel = 0;
    switch (FVerticalAlignment) {
    case TAlignementVertical::taAlignTop:
        hautBoutons = std::min(2, h);
        hautLabel = std::min(4, h);
        break;
    case TAlignementVertical::taVerticalCenter:
        hautBoutons = (h - CTailleBouton) >= 0 ? (h - CTailleBouton) / 2 : -((CTailleBouton - h + 1) / 2);
        hautLabel = (h - FLabel->height()) / 2;
        break;
    case TAlignementVertical::taAlignBottom:
        hautBoutons = std::max(0, h - 20);
        hautLabel = std::max(0, h - FLabel->height() - 4);
        break;
    }
    // Other controls: below a caption that does not fit, else centred.
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != FLabel && w != FImage.get() && !w->isHidden() && !dynamic_cast<TMVFlatBoutonImage*>(w))
            w->move(w->x(), tientPas ? FLabel->height() + 8 : (h - w->height()) / 2);
    }
    for (QWidget* b : boutons)
        b->move(b->x(), hautBoutons);
    FLabel->move(FLabel->x(), hautLabel);
    if (FImage)
        FImage->move(FImage->x(), hautBoutons);
    FEnDisposition = false;
    update();
}

void TMVCustomPanelTitre::resizeEvent(QResizeEvent* AEvent) {
    TMVCustomPanelArrondi::resizeEvent(AEvent);
    Disposer();
}

void TMVCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    Notifier(OnDblClick, this);
    AEvent->accept();
}

void TMVCustomPanelTitre::paintEvent(QPaintEvent* AEvent) {
    TMVCustomPanelArrondi::paintEvent(AEvent);
    if (!FDegrade)
        return;
    QPainter p(this);
    TMVDessinerObjet::DrawGradient(p, rect(), true, {FCouleurDebutDegrade, FCouleurFinDegrade});
}

// TMVSkinPanelTitre

TMVSkinPanelTitre::TMVSkinPanelTitre(QWidget* AParent) : TMVCustomPanelTitre(AParent), TControleSkinnable(this) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinPanelTitre::AppliquerSkin>(this));
}

HRESULT TMVSkinPanelTitre::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (TMVCustomPanelTitre::QueryInterface(AIID, AObjet) == S_OK)
        return S_OK;
    return TControleSkinnable::QueryInterface(AIID, AObjet);
}

bool TMVSkinPanelTitre::event(QEvent* AEvent) {
    TraiterEvenementSkin(AEvent);
    return TMVCustomPanelTitre::event(AEvent);
}

void TMVSkinPanelTitre::ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom) {
    TMVbsSkinData* skin = GetMVSkinData();
    if (skin && IsInitialized())
        if (TBitmap* image = skin->ImageParNom(ANom)) {
            ABouton->AffecterImage(image);
            return;
        }
    TMVCustomPanelTitre::ChargerImage(ABouton, ANom);
}

void TMVSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur) {
    FTypeTitre = AValeur;
    if (TMVbsSkinData* skin = GetMVSkinData())
        AppliquerSkin(skin);
}

void TMVSkinPanelTitre::AppliquerSkin(TMVbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    if (FTypeTitre == EnumTypeTitre::TT_Principal) {
        SetColor(jeu.CouleurFoncee);
        SetCouleurDebutDegrade(jeu.CouleurFoncee);
        SetCouleurFinDegrade(jeu.CouleurMoyen1);
        SetPolice(ASkinData->Police(3));
    } else {
        SetColor(jeu.CouleurMoyen1);
        SetCouleurDebutDegrade(jeu.CouleurMoyen1);
        SetCouleurFinDegrade(jeu.CouleurMoyen1);
        SetPolice(ASkinData->Police(5));
    }
    RechargerImages();
}

// TMVSkinPanelTitreDlg

TMVSkinPanelTitreDlg::TMVSkinPanelTitreDlg(QWidget* AParent)
    : TMVCustomPanelTitre(AParent), TControleSkinnable(this) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinPanelTitreDlg::AppliquerSkin>(this));
    SetDegrade(false);
}

HRESULT TMVSkinPanelTitreDlg::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (TMVCustomPanelTitre::QueryInterface(AIID, AObjet) == S_OK)
        return S_OK;
    return TControleSkinnable::QueryInterface(AIID, AObjet);
}

bool TMVSkinPanelTitreDlg::event(QEvent* AEvent) {
    TraiterEvenementSkin(AEvent);
    return TMVCustomPanelTitre::event(AEvent);
}

void TMVSkinPanelTitreDlg::ChargerImage(TMVFlatBoutonImage* ABouton, const QString& ANom) {
    TMVbsSkinData* skin = GetMVSkinData();
    if (skin && IsInitialized()) {
        if (TBitmap* image = skin->ImageParNom(ANom)) {
            ABouton->AffecterImage(image);
            return;
        }
    }
    TMVCustomPanelTitre::ChargerImage(ABouton, ANom);
}

void TMVSkinPanelTitreDlg::SetActive(bool AValeur) {
    if (AValeur == FActive)
        return;
    FActive = AValeur;
    if (TMVbsSkinData* skin = GetMVSkinData())
        AppliquerSkin(skin);
}

void TMVSkinPanelTitreDlg::AppliquerSkin(TMVbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    TFont police = Police();
    if (FActive) {
        SetColor(jeu.CouleurFoncee);
        police = ASkinData->Police(3);
    } else {
        SetColor(jeu.CouleurMoyen1);
        const TFont& p6 = ASkinData->Police(6);
        police.SetName(p6.GetName());
        police.SetSize(p6.GetSize());
        police.SetStyle(p6.GetStyle());
        if (police.GetColor() != p6.GetColor())
            police.SetColor(jeu.CouleurLight);
    }
    SetPolice(police);
    SetCouleurDebutDegrade(GetColor());
    SetCouleurFinDegrade(GetColor());
    RechargerImages();
}

} // namespace zv
