#include "ui/controls/identite/panelemail.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/skins/graphiques.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QLabel>

namespace zv {

namespace {

const char* const RS_EnvoyerUnEMail = "Envoyer un e-mail";
const char* const RS_ClicDroitEMail = "Clic droit pour envoyer un e-mail";

TOuvreurLien& Ouvreur() {
    static TOuvreurLien ouvreur;
    return ouvreur;
}

} // namespace

bool EstAdresseEMail(const QString& AAdresse) {
    static const QRegularExpression forme(QStringLiteral(
        "^[^\\s@?&,;:<>()\\[\\]\\\\\"/]+@[\\p{L}\\p{N}](?:[\\p{L}\\p{N}-]*[\\p{L}\\p{N}])?"
        "(?:\\.[\\p{L}\\p{N}](?:[\\p{L}\\p{N}-]*[\\p{L}\\p{N}])?)*$"));
    for (const QChar c : AAdresse)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return forme.match(AAdresse).hasMatch();
}

QString LienMailto(const QString& AAdresse) {
    const QString adresse = AAdresse.trimmed();
    if (!EstAdresseEMail(adresse))
        return QString();
    const auto encoder = [](const QString& ATexte, const QByteArray& AGarder) {
        return QString::fromLatin1(QUrl::toPercentEncoding(ATexte, AGarder));
    };
    return QStringLiteral("mailto:") + encoder(adresse, "@.+-_") + QStringLiteral("?subject=") +
           encoder(QStringLiteral(" "), {}) + QStringLiteral("&body=") + encoder(QString(), {});
}

void DefinirOuvreurLien(TOuvreurLien AOuvreur) { Ouvreur() = std::move(AOuvreur); }

void OuvrirLien(const QUrl& ALien) {
    if (Ouvreur())
        Ouvreur()(ALien);
    else
        QDesktopServices::openUrl(ALien);
}

TMVSkinPanelEMail::TMVSkinPanelEMail(QWidget* AParent) : TMVCustomSkinPanel(AParent) {
    FHintBtnEMail = QString::fromUtf8(RS_EnvoyerUnEMail);
    FHintMenuContextuel = QString::fromUtf8(RS_ClicDroitEMail);
    FMail = QStringLiteral("prenom.nom@exemple.fr");
    FLabel = new QLabel(this);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    FLabel->setFont(f);
    FLabel->setText(FMail);
    FLabel->adjustSize();
    FLabel->installEventFilter(this);
    FBouton = new TMVFlatBoutonImage(this);
    FBouton->resize(18, 18);
    FMenu = std::make_unique<TMVPopupMenu>();
    auto item = std::make_unique<TMVMenuItem>(FHintBtnEMail);
    item->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelEMail*>(o)->Envoyer(); }};
    FItem = FMenu->Items().Add(std::move(item));
    SetGestionActivation(true);
    SetEnabled(true);
    MettreAJourBouton();
    Disposer();
}

TMVSkinPanelEMail::~TMVSkinPanelEMail() = default;

void TMVSkinPanelEMail::SetMail(const QString& AValeur) {
    FMail = AValeur.trimmed();
    MettreAJourBouton();
    Disposer();
}

void TMVSkinPanelEMail::SetAvecBtnEMail(bool AValeur) {
    FAvecBtnEMail = AValeur;
    if (AValeur)
        FAvecMenuContextuel = false;
    MettreAJourBouton();
    Disposer();
}

void TMVSkinPanelEMail::SetAvecMenuContextuel(bool AValeur) {
    FAvecMenuContextuel = AValeur;
    if (AValeur)
        FAvecBtnEMail = false;
    MettreAJourBouton();
    Disposer();
}

void TMVSkinPanelEMail::SetAccepteEMail(bool AValeur) {
    FAccepteEMail = AValeur;
    MettreAJourBouton();
    Disposer();
}

void TMVSkinPanelEMail::SetHintBtnEMail(const QString& AValeur) {
    FHintBtnEMail = AValeur.trimmed();
    MettreAJourBouton();
}

void TMVSkinPanelEMail::SetHintEdition(const QString& AValeur) {
    FHintEdition = AValeur;
    MettreAJourBouton();
}

void TMVSkinPanelEMail::SetHintMenuContextuel(const QString& AValeur) {
    FHintMenuContextuel = AValeur;
    MettreAJourBouton();
}

void TMVSkinPanelEMail::SetGraphiqueEMail(std::unique_ptr<TGraphic> AGraphique) {
    FGraphique = std::move(AGraphique);
    MettreAJourBouton();
}

void TMVSkinPanelEMail::SetCurseurEdition(Qt::CursorShape ACurseur) {
    FCurseurEdition = ACurseur;
    SetEnabled(isEnabled());
}

void TMVSkinPanelEMail::SetEnabled(bool AValeur) {
    TMVCustomSkinPanel::SetEnabled(AValeur);
    FLabel->setCursor(AValeur ? QCursor(FCurseurEdition) : cursor());
    FLabel->setEnabled(true);
    MettreAJourBouton();
}

void TMVSkinPanelEMail::MettreAJourBouton() {
    const bool visible = FAvecBtnEMail && FAccepteEMail && !FMail.isEmpty();
    FBouton->setVisible(visible);
    FBouton->setEnabled(visible && isEnabled());
    if (FGraphique)
        FBouton->AffecterImage(FGraphique.get());
    FBouton->SetOnClick(FBouton->isEnabled()
                            ? TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinPanelEMail*>(o)->Envoyer(); }}
                            : TNotifyEvent{});
    FItem->Visible = FAvecMenuContextuel && FAccepteEMail && !FMail.isEmpty();
    FItem->Enabled = FItem->Visible && isEnabled();
    FItem->SetCaption(FHintBtnEMail);
    FBouton->setToolTip(FBouton->isEnabled() ? FHintBtnEMail : QString());
    QString t = FItem->Enabled ? FHintMenuContextuel : QString();
    if (!t.trimmed().isEmpty() && !FHintEdition.trimmed().isEmpty() && isEnabled())
        t += QStringLiteral("\r\n") + FHintEdition;
    else if (!FHintEdition.trimmed().isEmpty() && isEnabled())
        t = FHintEdition;
    else if (t.trimmed().isEmpty())
        t = toolTip();
    FLabel->setToolTip(t);
}

void TMVSkinPanelEMail::Disposer() {
    int gauche = 0;
    if (FBouton->isVisibleTo(this)) {
        FBouton->move(0, 0);
        gauche = 24;
    }
    FLabel->setText(FMail);
    FLabel->adjustSize();
    const int bas = std::max(FBouton->isVisibleTo(this) ? FBouton->height() : 0, FLabel->height());
    FLabel->move(gauche, bas - FLabel->height());
    resize(std::max(gauche + FLabel->width(), 1), bas);
}

void TMVSkinPanelEMail::Envoyer() {
    if (FMail.isEmpty() || !(FAvecBtnEMail || FAvecMenuContextuel) || !FAccepteEMail)
        return;
    if (SurEnvoieEMail) {
        SurEnvoieEMail(this);
        return;
    }
    const QString lien = LienMailto(FMail);
    if (!lien.isEmpty())
        OuvrirLien(QUrl(lien, QUrl::StrictMode));
}

bool TMVSkinPanelEMail::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FLabel && AEvent->type() == QEvent::MouseButtonDblClick && isEnabled())
        Notifier(SurEditition, this);
    return TMVCustomSkinPanel::eventFilter(AObjet, AEvent);
}

void TMVSkinPanelEMail::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (FItem->Visible)
        FMenu->Popup(AEvent->globalPos());
}

} // namespace zv
