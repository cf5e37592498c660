#include "ui/controls/paneltitre.h"

#include "ui/skins/dessin.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zv {

namespace {

constexpr int32_t CTailleBouton = 18;
constexpr int32_t CPasBouton = 26;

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

TMVCustomPanelTitre::TMVCustomPanelTitre(QWidget* AParent) : TMVCustomPanelArrondi(AParent) {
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
        case TBoutonTitre::btAide: Notifier(OnAideClick, this); break;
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
    if (!AImage || AImage->Empty()) {
        FImage.reset();
    } else {
        if (!FImage) {
            FImage = std::make_unique<QLabel>(this);
            FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
            FImage->show();
        }
        FImage->setPixmap(QPixmap::fromImage(AImage->ImageAffichee()).scaled(CTailleBouton, CTailleBouton));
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
    if (TControleArrondissable::QueryInterface(AIID, AObjet) == S_OK)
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
    if (TControleArrondissable::QueryInterface(AIID, AObjet) == S_OK)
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
