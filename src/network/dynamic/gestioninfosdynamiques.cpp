#include "network/dynamic/gestioninfosdynamiques.h"

#include "foundation/invocation/attenteretourasynchrone.h"
#include "foundation/process/messagesimple.h"
#include "foundation/text/format.h"
#include "foundation/process/optionscommunproduits.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

namespace zv {

bool TEtatInfosDynamiques::InformationsDisponibles(const QString& ANomFichierCache) {
    if (Fetch && Fetch->Termine.load(std::memory_order_acquire))
        Fetch.reset();
    return !Fetch && QFile::exists(ANomFichierCache);
}

void TEtatInfosDynamiques::NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers,
                                                         const TypeLoginChiffre& ALogin) {
    if (ATypeUsers == FCibles && ALogin.MemeValeurQue(FLoginUserConnecte))
        return;
    FMenusBaseNonChargee = FMenusBaseChargee = false;
    TypeLoginChiffre normalise;
    if (!ALogin.FValeurChiffree.empty())
        normalise.SetLoginEnClair(ALogin.LoginNormalise());
    normalise.FModeComparaison = 0;
    FLoginUserConnecte = normalise;
    FCibles = ATypeUsers;
    FMessagesPrioritairesVusParUtilisateurIdentifie = false;
}

bool TEtatInfosDynamiques::IlYaDesMessagesAAfficher(QSet<int32_t>& APriorites) const {
    if (APriorites.contains(1) || APriorites.contains(3)) {
        if (!FMessagesPrioritairesVusParUtilisateurAnonyme)
            return true;
        APriorites.remove(1);
        APriorites.remove(3);
    }
    if (APriorites.contains(2)) {
        if (!FMessagesPrioritairesVusParUtilisateurIdentifie)
            return true;
        APriorites.remove(1);
    }
    return false;
}

void TEtatInfosDynamiques::MarquerLesMessagesPrioritairesVus(const QSet<int32_t>& APriorites) {
    if (APriorites.contains(1) || APriorites.contains(3))
        FMessagesPrioritairesVusParUtilisateurAnonyme = true;
    if (APriorites.contains(2))
        FMessagesPrioritairesVusParUtilisateurIdentifie = true;
}

TGestionInfosDynamiques::TGestionInfosDynamiques(TFabriqueFenetre AFabriqueFenetre, uint16_t ALicenceInfosDyn,
                                                 const QString& ANomFichierCache)
    : TImplemente(true), FFabriqueFenetre(std::move(AFabriqueFenetre)), FLicenceInfosDyn(ALicenceInfosDyn),
      FNomFichierCache(ANomFichierCache.isEmpty() ? NomFichierCache() : ANomFichierCache) {}

TGestionInfosDynamiques::~TGestionInfosDynamiques() {
    if (FEtat.Fetch) {
        std::lock_guard verrou(FEtat.Fetch->SectionCritique);
        FEtat.Fetch->Abandonne = true;
    }
}

void TGestionInfosDynamiques::LancerDemande(const TypeDemandeInfosDynamiques& AInfosDemande) {
    if (FStatut == 0 || FEtat.Fetch)
        return;
    QString url;
    const TypeOptionServiceWebTest& test = OptionsCommunProduits().infosdynserviceweb;
    if (test.urltestactive && !test.urltest.isEmpty() &&
        QuestionOuiNonSimple(QStringLiteral("Voulez-vous récupérer les informations dynamiques sur ") + test.urltest,
                             QString()) == 6)
        url = test.urltest;
    FEtat.Fetch = std::make_shared<TEtatPartageInfosDynamiques>();
    TThreadInfosDynamiques::Lancer(AInfosDemande, url, FNomFichierCache, FEtat.Fetch);
}

void TGestionInfosDynamiques::AfficherMessages(const QList<int32_t>& APriorites, bool AForceAffichage) {
    if (FFenetre || !FEtat.InformationsDisponibles(FNomFichierCache) || !FFabriqueFenetre)
        return;
    struct TFermeture {
        Ref<IHTMLAffichable>& Fenetre;
        ~TFermeture() { Fenetre = nullptr; }
    } fermeture{FFenetre};
    try {
        QSet<int32_t> priorites(APriorites.begin(), APriorites.end());
        TInfosDynamiques infos(FNomFichierCache);
        if (priorites.isEmpty()) {
            FFenetre = FFabriqueFenetre();
            infos.AfficheNewsStd(FEtat.TypeUsersConnectes(), FLicenceInfosDyn, AForceAffichage, TypeLoginChiffre(), {},
                                 FFenetre.get());
        } else if (FEtat.IlYaDesMessagesAAfficher(priorites) && !priorites.isEmpty()) {
            FFenetre = FFabriqueFenetre();
            infos.AfficheNewsStd(FEtat.TypeUsersConnectes(), FLicenceInfosDyn, AForceAffichage,
                                 FEtat.LoginUserConnecte(), priorites, FFenetre.get());
            FEtat.MarquerLesMessagesPrioritairesVus(priorites);
        }
    } catch (...) {
    }
}

void TGestionInfosDynamiques::MettreAJourMenus(TElementMenu* AMenuPere, int32_t APosition, bool ABaseChargee,
                                               bool ADetruire) {
    if (ADetruire) {
        TInfosDynamiques::DetruireMenusDyn(AMenuPere);
        FEtat.SetMenusTraites(ABaseChargee, false);
        return;
    }
    if (FStatut == 0 || !FEtat.InformationsDisponibles(FNomFichierCache) ||
        (ABaseChargee ? FEtat.MenusBaseChargeeTraites() : FEtat.MenusBaseNonChargeeTraites()))
        return;
    TInfosDynamiques infos(FNomFichierCache);
    infos.ConstruireMenusStd(FEtat.TypeUsersConnectes(), FLicenceInfosDyn, APosition,
                             [this] { AfficherMessages({}, true); }, AMenuPere);
    FEtat.SetMenusTraites(ABaseChargee, true);
}

QString TUsageWebBrowser::PageBody(const QString& ABody, int32_t ABGColor, const QString& AStyle) {
    QString style = AStyle.trimmed();
    if (!style.isEmpty() && !style.startsWith(u"<style", Qt::CaseInsensitive))
        style = QStringLiteral("  <style type=\"text/css\">\r\n") + style + QStringLiteral("\r\n  </style>\r\n");
    const uint32_t couleur = ABGColor < 0 ? 15790320u : uint32_t(ABGColor);
    const QString fond = Format(QStringLiteral("#%.2x%.2x%.2x"), {couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF});
    return Format(QStringLiteral("<html style=\"border:none\"><head>\r\n  <meta http-equiv=\"content-type\" "
                                 "content=\"application/xhtml+xml; charset=UTF-8\"/>\r\n  %0:s</head><body scroll=\"no\" "
                                 "bgcolor=\"%2:s\"> %1:s </body></html>\r\n"),
                  {style, ABody, fond});
}

void TUsageWebBrowser::AfficherHTML(INavigateurInfosDyn* ANavigateur, const QString& AHTML) {
    if (AHTML.size() <= LongueurMaxAbout) {
        ANavigateur->Naviguer(QStringLiteral("about:") + AHTML, FlagsNavigation);
        return;
    }
    ANavigateur->Naviguer(QStringLiteral("about:blank"), FlagsNavigation);
    QElapsedTimer chrono;
    chrono.start();
    while (ANavigateur->EtatPret() != 4) {
        if (chrono.elapsed() >= 2000) {
            ANavigateur->Naviguer(QStringLiteral("about:") + AHTML, FlagsNavigation);
            return;
        }
        AttendreEnTraitantMessages(5);
    }
    ANavigateur->ChargerDocument(AHTML);
}

} // namespace zv
