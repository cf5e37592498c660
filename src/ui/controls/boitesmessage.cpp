#include "ui/controls/boitesmessage.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/skins/gestionskin.h"
#include "ui/skins/police.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <deque>

namespace zv {

int32_t ResultatModal(int32_t AValeur) {
    switch (AValeur) {
    case 1: case 15: return 6;
    case 2: return 14;
    case 3: return 7;
    case 4: return 13;
    case 5: return 2;
    case 6: case 8: case 9: case 10: case 13: case 14: return 1;
    case 7: return 4;
    default: return 0;
    }
}

uint16_t FlagsBoutonsDeDemande(uint16_t ABoutons) {
    uint16_t flags = 0;
    if (ABoutons & (1u << 0))
        flags |= BoutonsBoite::Oui;
    if (ABoutons & (1u << 1))
        flags |= BoutonsBoite::Non;
    if (ABoutons & (1u << 2))
        flags |= BoutonsBoite::OK;
    if (ABoutons & (1u << 3))
        flags |= (ABoutons & 0x1FF) == 0b1100 ? BoutonsBoite::Annuler : BoutonsBoite::Fermer;
    if (ABoutons & (1u << 4))
        flags |= BoutonsBoite::Abandonner;
    if (ABoutons & (1u << 6))
        flags |= BoutonsBoite::Ignorer;
    if (ABoutons & (1u << 7))
        flags |= BoutonsBoite::Tous;
    return flags;
}

// TMVSkinBoiteDeDialogue

TMVSkinBoiteDeDialogue::TMVSkinBoiteDeDialogue(TMVbsSkinData* ASkinData, TypeBoite AType, const QString& ATitre,
                                               uint16_t AFlags)
    : TMVSkinFormArrondie(nullptr, ATitre, ASkinData), FType(AType),
      FFlags(AType == TypeBoite::Information || AFlags == 0 ? BoutonsBoite::OK : AFlags) {
    setWindowModality(Qt::ApplicationModal);
    if (FType == TypeBoite::MrFiche)
        SetAide(true);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(8, 8, 8, 8);
    FCadre = new TMVFrame(this);
    FCadre->resize(0, 0);
    auto* disposition = new QVBoxLayout(FCadre);
    disposition->setContentsMargins(0, 0, 0, 0);
    FCadre->hide();
    colonne->addWidget(FCadre, 1);
    FTitreMessage = new QLabel(this);
    QFont gras = FTitreMessage->font();
    gras.setBold(true);
    FTitreMessage->setFont(gras);
    FTitreMessage->setWordWrap(true);
    FTitreMessage->hide();
    colonne->addWidget(FTitreMessage);
    FTexte = new QLabel(this);
    FTexte->setWordWrap(true);
    FTexte->setTextFormat(Qt::PlainText);
    colonne->addWidget(FTexte, 1);
    FBoutons = new QHBoxLayout;
    FBoutons->addStretch(1);
    colonne->addLayout(FBoutons);
    // Result values of the buttons.
    if (FFlags & BoutonsBoite::Oui)
        AjouterBouton(QStringLiteral("Oui"), 1);
    if (FFlags & BoutonsBoite::Tous)
        AjouterBouton(QStringLiteral("Oui pour tous"), 2);
    if (FFlags & BoutonsBoite::Non)
        AjouterBouton(QStringLiteral("Non"), 3);
    if (FFlags & BoutonsBoite::OK)
        AjouterBouton(QStringLiteral("OK"), 6);
    if (FFlags & BoutonsBoite::Ignorer)
        AjouterBouton(QStringLiteral("Ignorer"), 8);
    if (FFlags & BoutonsBoite::Abandonner)
        AjouterBouton(QStringLiteral("Abandonner"), 5);
    if (FFlags & BoutonsBoite::Annuler)
        AjouterBouton(QStringLiteral("Annuler"), 5);
    if (FFlags & BoutonsBoite::Fermer)
        AjouterBouton(QStringLiteral("Fermer"), 5);
    // Closed without a button: the safest answer.
    if (FFlags & BoutonsBoite::Non)
        FResultatSur = 3;
    else if (FFlags & (BoutonsBoite::Annuler | BoutonsBoite::Fermer | BoutonsBoite::Abandonner))
        FResultatSur = 5;
    else if (FFlags & BoutonsBoite::OK)
        FResultatSur = 6;
    else
        FResultatSur = 5;
    FResultat = FResultatSur;
    FMinuterie.setSingleShot(true);
    QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] { Terminer(FResultatSur); });
    resize(300, 140);
}

TMVSkinBoiteDeDialogue::~TMVSkinBoiteDeDialogue() {
    FTour = nullptr;
    SortirDeFile();
}

HRESULT TMVSkinBoiteDeDialogue::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == IGestionEmpilable::IID)
        *AObjet = static_cast<IGestionEmpilable*>(this);
    else if (AIID == INCheckBoxable::IID)
        *AObjet = static_cast<INCheckBoxable*>(this);
    else if (AIID == IDelai::IID)
        *AObjet = static_cast<IDelai*>(this);
    else
        return TMVSkinFormArrondie::QueryInterface(AIID, AObjet);
    return S_OK;
}

void TMVSkinBoiteDeDialogue::AjouterBouton(const QString& ATexte, int32_t AValeur) {
    auto* bouton = new QPushButton(ATexte, this);
    bouton->setObjectName(ATexte);
    QObject::connect(bouton, &QPushButton::clicked, this, [this, AValeur] { Terminer(AValeur); });
    FBoutons->addWidget(bouton);
}

QWidget* TMVSkinBoiteDeDialogue::Bouton(const QString& ATexte) const {
    return findChild<QPushButton*>(ATexte, Qt::FindDirectChildrenOnly);
}

void TMVSkinBoiteDeDialogue::SetTexteMessage(const QString& ATexte) {
    FTexte->setText(ATexte);
    AjusterHauteur();
}

void TMVSkinBoiteDeDialogue::SetTitreMessage(const QString& ATitre) {
    FTitreMessage->setText(ATitre);
    FTitreMessage->setVisible(!ATitre.isEmpty());
    AjusterHauteur();
}

void TMVSkinBoiteDeDialogue::SetLargeur(int32_t ALargeur) {
    resize(ALargeur, height());
    AjusterHauteur();
}

void TMVSkinBoiteDeDialogue::AjusterHauteur() {
    if (QLayout* l = layout())
        if (l->hasHeightForWidth())
            resize(width(), std::max(height(), l->totalHeightForWidth(width())));
}

void TMVSkinBoiteDeDialogue::SetDelai(int32_t ADelai) {
    FDelai = ADelai;
    if (ADelai <= 0)
        FMinuterie.stop();
    else if (FMontree)
        FMinuterie.start(ADelai);
}

namespace {

// The stackable boxes shown or waiting, the shown one first.
std::deque<QPointer<TMVSkinBoiteDeDialogue>>& FileEmpilees() {
    static std::deque<QPointer<TMVSkinBoiteDeDialogue>> file;
    return file;
}

void PurgerFile() {
    auto& file = FileEmpilees();
    file.erase(std::remove_if(file.begin(), file.end(), [](const auto& ABoite) { return ABoite.isNull(); }), file.end());
}

} // namespace

int32_t TMVSkinBoiteDeDialogue::NombreEmpilees() {
    PurgerFile();
    return static_cast<int32_t>(FileEmpilees().size());
}

bool TMVSkinBoiteDeDialogue::EntrerEnFile() {
    PurgerFile();
    FileEmpilees().emplace_back(this);
    FEnFile = true;
    return FileEmpilees().size() == 1;
}

void TMVSkinBoiteDeDialogue::SortirDeFile() {
    if (!FEnFile)
        return;
    FEnFile = false;
    auto& file = FileEmpilees();
    const bool premiere = !file.empty() && file.front() == this;
    file.erase(std::remove(file.begin(), file.end(), QPointer<TMVSkinBoiteDeDialogue>(this)), file.end());
    PurgerFile();
    if (premiere && !file.empty()) {
        TMVSkinBoiteDeDialogue* suivante = file.front();
        if (suivante->FTour)
            suivante->FTour();
    }
}

void TMVSkinBoiteDeDialogue::Apparaitre() {
    FMontree = true;
    show();
    activateWindow();
    if (FDelai > 0)
        FMinuterie.start(FDelai);
}

void TMVSkinBoiteDeDialogue::Terminer(int32_t AValeur) {
    FResultat = AValeur;
    FFermee = true;
    close();
}

void TMVSkinBoiteDeDialogue::closeEvent(QCloseEvent* AEvent) {
    if (!FFermee)
        FResultat = FResultatSur;
    FFermee = true;
    FMinuterie.stop();
    TMVSkinFormArrondie::closeEvent(AEvent);
    // A box closed before its turn is not shown, and a modal one stops waiting.
    FTour = nullptr;
    if (FAttente)
        FAttente->quit();
    SortirDeFile();
    if (SurFermeture)
        SurFermeture();
}

int32_t TMVSkinBoiteDeDialogue::ExecuterBoite(bool AModal) {
    const bool sonTour = !FEmpilable || EntrerEnFile();
    if (!AModal) {
        setAttribute(Qt::WA_DeleteOnClose);
        if (sonTour)
            Apparaitre();
        else
            FTour = [this] {
                FTour = nullptr;
                Apparaitre();
            };
        return FResultatSur;
    }
    FFermee = false;
    if (!sonTour) {
        QEventLoop attente;
        FAttente = &attente;
        FTour = [&attente] { attente.quit(); };
        attente.exec(QEventLoop::DialogExec);
        FAttente = nullptr;
        FTour = nullptr;
        if (FFermee)
            return FResultat;
    }
    QEventLoop boucle;
    const auto ancienne = SurFermeture;
    SurFermeture = [&] {
        if (ancienne)
            ancienne();
        boucle.quit();
    };
    Apparaitre();
    if (!FFermee)
        boucle.exec(QEventLoop::DialogExec);
    SurFermeture = ancienne;
    return FResultat;
}

// TGestionMessageSimpleSkin

namespace {

TMVbsSkinData* SkinDataPrincipale() {
    Ref<IGestionSkin> gestion;
    if (TryGetGestionSkin(gestion))
        return gestion->GetSkinData(1);
    return nullptr;
}

TypeBoite TypeDeGenre(uint8_t AGenre) {
    switch (AGenre) {
    case 0: case 3: return TypeBoite::Information;
    case 1: return TypeBoite::Confirmation;
    case 4: return TypeBoite::MrFiche;
    default: return TypeBoite::Dialogue;
    }
}

void AppliquerEmpilage(TMVSkinBoiteDeDialogue& ABoite, uint8_t AModeEmpilage) {
    if (AModeEmpilage == 1 || AModeEmpilage == 2)
        ABoite.SetEmpilable(AModeEmpilage == 2);
}

int32_t Montrer(TMVSkinBoiteDeDialogue* ABoite, bool AModal) {
    const int32_t valeur = ABoite->ExecuterBoite(AModal);
    const int32_t resultat = ResultatModal(valeur);
    if (AModal)
        delete ABoite;
    return resultat;
}

} // namespace

TGestionMessageSimpleSkin::TGestionMessageSimpleSkin(bool AValeur) : TImplemente(true), FValeur(AValeur) {}

int32_t TGestionMessageSimpleSkin::LargeurAutomatique(const QString& AMessage, const QString& ATitre) {
    TFont police;
    police.SetName(QStringLiteral("Arial"));
    police.SetSize(9);
    QString texte = AMessage;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int32_t largeur = 300;
    const QFontMetrics fm(police.Police());
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        largeur = std::max(largeur, static_cast<int32_t>(fm.horizontalAdvance(ligne)) + 30);
    police.SetStyle(TFontStyle::fsBold);
    const QFontMetrics gras(police.Police());
    return std::max(largeur, static_cast<int32_t>(gras.horizontalAdvance(ATitre)) + 30);
}

int32_t TGestionMessageSimpleSkin::AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                                                   uint8_t AGenre, uint16_t ABoutons, QWidget* AControle,
                                                   bool AAjusterLargeur, bool AModal, uint8_t AModeEmpilage) {
    if (!AAfficher)
        return AGenre == 3 || AGenre == 4 ? 1 : 6;
    const TypeBoite type = TypeDeGenre(AGenre);
    const uint16_t flags = FlagsBoutonsDeDemande(ABoutons);
    const QString titre = type == TypeBoite::MrFiche && !AControle ? AMessage : ATitre;
    auto* boite = new TMVSkinBoiteDeDialogue(SkinDataPrincipale(), type, titre, flags);
    if (AControle) {
        // The caller's panel fills the box, and goes back where it was once the box closed.
        QWidget* parent = AControle->parentWidget();
        const QRect geometrie = AControle->geometry();
        const bool visible = !AControle->isHidden();
        const QPointer<QWidget> controle(AControle);
        boite->Cadre()->show();
        boite->resize(AControle->width() + 2 * boite->GetBorderWidth() + 16,
                      boite->height() + AControle->height());
        boite->Cadre()->layout()->addWidget(AControle);
        AControle->show();
        boite->SurFermeture = [controle, parent, geometrie, visible] {
            if (!controle)
                return;
            controle->setParent(parent);
            controle->setGeometry(geometrie);
            controle->setVisible(visible);
        };
        return Montrer(boite, AModal);
    }
    AppliquerEmpilage(*boite, AModeEmpilage);
    if (AAjusterLargeur)
        boite->SetLargeur(LargeurAutomatique(AMessage, ATitre));
    if (AGenre == 0 || AGenre == 1 || AGenre == 3)
        boite->SetTitreMessage(ATitre);
    boite->SetTexteMessage(AMessage);
    return Montrer(boite, AModal);
}

int32_t TGestionMessageSimpleSkin::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre,
                                                            uint32_t ADelai, uint8_t AGenre, uint16_t ABoutons,
                                                            uint8_t AModal, uint8_t AModeEmpilage) {
    const TypeBoite type = TypeDeGenre(AGenre);
    auto* boite = new TMVSkinBoiteDeDialogue(SkinDataPrincipale(), type, ATitre, FlagsBoutonsDeDemande(ABoutons));
    AppliquerEmpilage(*boite, AModeEmpilage);
    if (ADelai != 0)
        boite->SetDelai(static_cast<int32_t>(ADelai));
    if (AGenre == 0 || AGenre == 1 || AGenre == 3)
        boite->SetTitreMessage(ATitre);
    boite->SetTexteMessage(AMessage);
    return Montrer(boite, AModal != 0);
}

} // namespace zv
