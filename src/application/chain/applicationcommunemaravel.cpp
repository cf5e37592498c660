#include "application/chain/applicationcommunemaravel.h"

#include "application/chain/instanceunique.h"
#include "application/chain/lancementadistance.h"
#include "application/chain/modecommit.h"
#include "application/chain/modeexclusif.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "foundation/xml/documentxml.h"
#include "proxies/gestionnaireinterlocuteurs.h"

#include <QtCore/QCoreApplication>

namespace zv {

namespace applicationcommunemaravel {

// Day, month and year in the order the short date format gives them (its first d, m or y).
enum class TOrdreDate { JMA, MJA, AMJ };

TOrdreDate OrdreDate(const QString& AFormat) {
    QChar guillemet;
    for (const QChar c : AFormat) {
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            guillemet = c;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'd':
            return TOrdreDate::JMA;
        case 'm':
            return TOrdreDate::MJA;
        case 'y':
        case 'e':
            return TOrdreDate::AMJ;
        default:
            break;
        }
    }
    return TOrdreDate::JMA;
}

// Reads a date written as two or three numbers between the settings' date separators, in the
// order of the short date format (a missing year is this year's; two digits are 20xx).
bool LireDateCourte(const QString& ATexte, const TFormatSettings& AFormatSettings, TDateTime& ADate) {
    qsizetype i = 0;
    const auto blancs = [&] {
        while (i < ATexte.size() && ATexte.at(i) == QLatin1Char(' '))
            ++i;
    };
    const auto nombre = [&](int& AValeur, int& AChiffres) {
        blancs();
        AValeur = 0;
        AChiffres = 0;
        while (i < ATexte.size() && ATexte.at(i) >= QLatin1Char('0') && ATexte.at(i) <= QLatin1Char('9') &&
               AChiffres < 4) {
            AValeur = AValeur * 10 + (ATexte.at(i).unicode() - '0');
            ++AChiffres;
            ++i;
        }
        return AChiffres > 0;
    };
    const auto separateur = [&] {
        blancs();
        if (AFormatSettings.DateSeparator.isNull() || i >= ATexte.size() || ATexte.at(i) != AFormatSettings.DateSeparator)
            return false;
        ++i;
        return true;
    };
    int n[3] = {0, 0, 0};
    int chiffres[3] = {0, 0, 0};
    if (!nombre(n[0], chiffres[0]) || !separateur() || !nombre(n[1], chiffres[1]))
        return false;
    const bool troisNombres = separateur();
    if (troisNombres && !nombre(n[2], chiffres[2]))
        return false;
    blancs();
    if (i != ATexte.size())
        return false;
    uint16_t anneeCourante, moisCourant, jourCourant;
    DecodeDate(Date(), anneeCourante, moisCourant, jourCourant);
    int jour, mois, annee = anneeCourante, chiffresAnnee = 4;
    switch (OrdreDate(AFormatSettings.ShortDateFormat)) {
    case TOrdreDate::JMA:
        jour = n[0], mois = n[1];
        if (troisNombres)
            annee = n[2], chiffresAnnee = chiffres[2];
        break;
    case TOrdreDate::MJA:
        mois = n[0], jour = n[1];
        if (troisNombres)
            annee = n[2], chiffresAnnee = chiffres[2];
        break;
    case TOrdreDate::AMJ:
        if (!troisNombres)
            return false;
        annee = n[0], chiffresAnnee = chiffres[0], mois = n[1], jour = n[2];
        break;
    }
    if (chiffresAnnee <= 2)
        annee += 2000;
    return TryEncodeDate(annee, mois, jour, ADate);
}

} // namespace applicationcommunemaravel

QString& AdresseTelechargementParseurXml() {
    static QString adresse = QStringLiteral("https://www.microsoft.com/download");
    return adresse;
}

void AutoTestXml(const TOptionsEcritureXml& AOptions) {
    const QString espace = QStringLiteral("urn:zorvane:autotest-xml");
    try {
        TDocumentXml document;
        TNoeudXml element = document.Noeud().AjouterElement(QStringLiteral("racine")).AjouterElement(QStringLiteral("element"));
        element.SetAttribut(QStringLiteral("xmlns"), espace);
        element.AjouterTexte(QStringLiteral("valeur"));
        const QByteArray octets = document.Sauver(AOptions);
        if (octets.size() <= 5 || !octets.startsWith("<?xml"))
            Exception(QStringLiteral("Entête XML manquant")).Raise();
        TDocumentXml relu;
        relu.Charger(octets);
        const TNoeudXml parPrefixe = relu.Noeud().SelectionnerNoeud(QStringLiteral("//truc:element/text()"),
                                                                    {{QStringLiteral("truc"), espace}});
        const TNoeudXml parNom = relu.Noeud().SelectionnerNoeud(QStringLiteral("//*[name()=\"element\"]/text()"));
        if (parPrefixe.Valeur() != QLatin1String("valeur") || parNom.Valeur() != QLatin1String("valeur"))
            Exception(QStringLiteral("Erreur IDOMNodeSelect")).Raise();
    } catch (...) {
        Exception(QStringLiteral("Microsoft XML Core Services (MSXML) est introuvable ou trop ancien.") +
                  QLatin1Char('\n') +
                  QStringLiteral("Veuillez effectuer les mises à jour Windows, y compris les mises à jour facultatives, "
                                 "ou téléchargez une version plus récente de MSXML depuis ") +
                  AdresseTelechargementParseurXml() + QLatin1Char('.'))
            .Raise();
    }
}

bool FormatDateCourteRelisible(const TFormatSettings& AFormatSettings) {
    TDateTime relue;
    return applicationcommunemaravel::LireDateCourte(FormatDateTime(AFormatSettings.ShortDateFormat, Date(), AFormatSettings),
                                                     AFormatSettings, relue);
}

TApplicationCommuneMaravel* TApplicationCommuneMaravel::GetApplicationCommuneMaravel() {
    TApplicationMaravelVcl* application = InstanceApplication();
    if (!application->InheritsFrom(Classe()))
        EInvalidCast(TexteTranstypageIncorrect()).Raise();
    return static_cast<TApplicationCommuneMaravel*>(application);
}

void TApplicationCommuneMaravel::Initialize() {
    TApplicationDBMaravel::Initialize();
    VerifierVersionWindows();
    VerifierParseurXML();
    VerifierFormatDate();
    const Ref<IGestionnaireInterlocuteurs> interlocuteurs = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, interlocuteurs.get());
}

void TApplicationCommuneMaravel::LancerApplication() {
    TApplicationDBMaravel::LancerApplication();
    Ref<IModeCommit> mode;
    if (!TSingletonDictionnaireExtensions::TryGet(mode)) {
        mode = Creer<TModeCommitApplication>();
        TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode.get());
    }
}

void TApplicationCommuneMaravel::Finalize() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TApplicationDBMaravel::Finalize();
}

void TApplicationCommuneMaravel::VerifierParseurXML() {
    AutoTestXml({});
}

void TApplicationCommuneMaravel::VerifierFormatDate() {
    if (!FormatDateCourteRelisible(FormatSettings()))
        FormatSettings().ShortDateFormat = QStringLiteral("dd/MM/yyyy");
}

bool TApplicationCommuneMaravel::IsModeExclusifInfo(TypeInfoModeExclusif AInfo) {
    Ref<IConsultationEtatModeExclusif> etat;
    const bool supporte = TSingletonDictionnaireExtensions::TryGet(etat);
    switch (AInfo) {
    case TypeInfoModeExclusif::IME_PassageModeExclusifSupporte:
        return supporte;
    case TypeInfoModeExclusif::IME_ExclusifOn:
        return supporte && etat->EstModeExclusif();
    case TypeInfoModeExclusif::IME_ConsultationTemporaire:
        return supporte && etat->EstConsultationTemporaire() && !etat->EstModeExclusif();
    default:
        return false;
    }
}

bool TApplicationCommuneMaravel::ChangeModeExclusif(bool AOn, const QString& AChaineCommande, bool AbSilencieux) {
    return ChangeModeExclusif(AOn, 0, AbSilencieux, AChaineCommande, true);
}

bool TApplicationCommuneMaravel::EstLancementAutorise(const QString& ANom, const QString&, int32_t ANombreMax) {
    QString base = ANom;
    if (base.isEmpty()) {
        const QString titre = QCoreApplication::applicationName();
        base = QStringLiteral("Global\\") + titre.mid(titre.lastIndexOf(QLatin1Char('/')) + 1);
    }
    for (int32_t i = 1; i <= ANombreMax; ++i)
        if (!TInstanceUnique::InstanceExisteDeja(i == 1 ? base : base + QString::number(i)))
            return true;
    return false;
}

void TApplicationCommuneMaravel::VerifierNombreLancements(bool AAvecMessage, const QString& ANom, int32_t ANombreMax,
                                                          const QString& AClasseFenetre) {
    if (EstLancementAutorise(ANom, AClasseFenetre, ANombreMax))
        return;
    QString message;
    if (AAvecMessage)
        message = ANombreMax == 1
                      ? QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste.")
                      : Format(QStringLiteral("Cette application ne peut être lancée que %d fois sur ce poste."),
                               {ANombreMax});
    TSingletonServiceNTMaravel::SignalerRaisonArret(TypeRaisonArretServiceNT::RA_TropInstancesLancees);
    Exception(message).Raise();
}

} // namespace zv
