#include "network/dynamic/rapporterreur.h"

#include "foundation/process/informationapplication.h"
#include "foundation/process/optionscommunproduits.h"
#include "foundation/systeme/mvpartition.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/xml/documentxml.h"
#include "network/dynamic/optionsservicesweb.h"
#include "network/utilities/utilitairesreseau.h"
#include "platform/administrateur.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>

namespace zv {

namespace rapporterreur {

TGestionnaireExceptionsApplication& Gestionnaire() {
    static TGestionnaireExceptionsApplication gestionnaire;
    return gestionnaire;
}

TNoeudXml AjouterTexte(TNoeudXml AParent, const QString& ANom, const QString& ATexte) {
    TNoeudXml element = AParent.AjouterElement(ANom);
    if (!ATexte.isEmpty())
        element.AjouterTexte(ATexte);
    return element;
}

QString Booleen(bool AValeur) { return AValeur ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace rapporterreur

void InstallerGestionnaireExceptionsApplication(TGestionnaireExceptionsApplication AGestionnaire) {
    rapporterreur::Gestionnaire() = std::move(AGestionnaire);
}

bool TraiterExceptionApplication(TObject* ASender, const Exception& AException) {
    const TGestionnaireExceptionsApplication gestionnaire = rapporterreur::Gestionnaire();
    if (!gestionnaire)
        return false;
    gestionnaire(ASender, AException);
    return true;
}

QString DateHeureXmlSchema(TDateTime ADate, int32_t ADecalageUtcSecondes) {
    QString texte = FormatDateTime(QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz"), ADate, FormatSettings());
    if (ADecalageUtcSecondes == 0)
        return texte + u'Z';
    const int32_t minutes = std::abs(ADecalageUtcSecondes) / 60;
    return Format(QStringLiteral("%s%s%.2d:%.2d"),
                  {texte, ADecalageUtcSecondes < 0 ? QStringLiteral("-") : QStringLiteral("+"), minutes / 60, minutes % 60});
}

int32_t DecalageUtcLocal(TDateTime ADate) { return DateTimeToQDateTime(ADate).offsetFromUtc(); }

QString DescriptionSysteme() {
    return Format(QStringLiteral("%s (%s %s) %d bits"), {QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                                         QSysInfo::kernelVersion(), int(QSysInfo::WordSize)});
}

TGestionRapportErreur::TGestionRapportErreur(IInformationApplication* AInformationApplication)
    : TImplemente(true), FInformationApplication(AInformationApplication) {
    InstallerGestionnaire();
}

TGestionRapportErreur::~TGestionRapportErreur() { InstallerGestionnaireExceptionsApplication({}); }

void TGestionRapportErreur::InstallerGestionnaire() {
    InstallerGestionnaireExceptionsApplication(
        [this](TObject* ASender, const Exception& AException) { TraiterException(ASender, AException); });
}

void TGestionRapportErreur::EnvoyerRapport(const Exception* AException, const QString& ACommentaire, TDateTime ADate) {
    try {
        // The code address of the exception: C++ keeps none.
        TypeVersion version;
        FInformationApplication->GetVersion(version);
        Ref<TServiceRapportErreur> service = Creer<TServiceRapportErreur>(
            FInformationApplication->GetNomInitial(), QStringLiteral("00000000"), version,
            FInformationApplication->GetCodeLangue(), FInformationApplication->GetCodeEdition());
        TypeDonneesRapportErreur donnees;
        donnees.IdClient = OptionsServicesWeb().NumeroClient;
        donnees.Os = DescriptionSysteme();
        donnees.IdMachine = NomDnsCompletPoste();
        donnees.Date = ADate;
        donnees.DecalageUtcSecondes = DecalageUtcLocal(ADate);
        donnees.ClassName = AException ? AException->ClassName() : QString();
        donnees.CauseTechnique = AException ? AException->Message() : QString();
        donnees.FormatDecimal = FormatSettings().DecimalSeparator;
        donnees.AffichageCourant = TexteAffichageCourant();
        donnees.Admin = EstAdministrateur();
        donnees.DisqueDistant = TMVPartition::EstDisqueDistant(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
        donnees.Commentaire = ACommentaire;
        service->Envoyer(donnees);
    } catch (...) {
    }
}

TGestionRapportErreurAdminServeur::TGestionRapportErreurAdminServeur(IInformationApplication* AInformationApplication,
                                                                     IAffichageRapportErreur* AAffichage)
    : TGestionRapportErreur(AInformationApplication), FAffichage(AAffichage) {
    InstallerGestionnaire();
}

void TGestionRapportErreurAdminServeur::TraiterException(TObject* ASender, const Exception& AException) {
    (void)ASender;
    if (dynamic_cast<const EAbort*>(&AException))
        return;
    FDateErreur = Now();
    FException = AException.Clone();
    struct TNettoyage {
        TGestionRapportErreurAdminServeur* Gestion;
        ~TNettoyage() {
            Gestion->FException.reset();
            Gestion->FDateErreur = TDateTime{};
        }
    } nettoyage{this};
    if (FAffichage)
        FAffichage->AfficherInformation(QStringLiteral("Une erreur est survenue"), AException.Message(),
                                        QStringLiteral("&Envoyer le rapport"), [this] { CommenterEtEnvoyer(); });
}

void TGestionRapportErreurAdminServeur::CommenterEtEnvoyer() {
    QString commentaire;
    if (!FAffichage->SaisirTexteMemo(QStringLiteral("Envoi du rapport d'erreur"),
                                     QStringLiteral("Complément d'informations"),
                                     QStringLiteral("Merci de saisir ici les circonstances d'utilisation ayant générées "
                                                    "l'erreur (fonctionnalité utilisée, commande activée ...)"),
                                     commentaire))
        commentaire.clear();
    EnvoyerRapport(FException.get(), commentaire, FDateErreur);
}

TGestionRapportErreurGraphique::TGestionRapportErreurGraphique(IInformationApplication* AInformationApplication,
                                                               IAffichageRapportErreur* AAffichage,
                                                               std::function<QString()> AAdresseCourante)
    : TGestionRapportErreurAdminServeur(AInformationApplication, AAffichage),
      FAdresseCourante(std::move(AAdresseCourante)) {
    InstallerGestionnaire();
}

TServiceRapportErreur::TServiceRapportErreur(const QString& ANomProduit, const QString& AAdresseErreur,
                                             const TypeVersion& AVersion, const QString& APaysDistrib,
                                             const QString& ANomComposant)
    : FNomProduit(ANomProduit), FNomComposant(ANomComposant), FPaysDistrib(APaysDistrib), FVersion(AVersion),
      FAdresseErreur(AAdresseErreur) {}

QString TServiceRapportErreur::AdresseRapport() {
    const TypeOptionUrlTest& test = OptionsCommunProduits().RapportErreurTest;
    if (test.urlactive)
        return test.url;
    return QStringLiteral("http://") + OptionsServicesWeb().ServeurRapportErreur + QStringLiteral("/rapport-erreur.php");
}

QByteArray TServiceRapportErreur::ConstruireRapport(const TypeDonneesRapportErreur& D) const {
    using rapporterreur::AjouterTexte;
    using rapporterreur::Booleen;
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("RapportErreur"));
    racine.SetAttribut(QStringLiteral("version"), QStringLiteral("1.0"));
    TNoeudXml produit = racine.AjouterElement(QStringLiteral("IdentificationErreur")).AjouterElement(QStringLiteral("Produit"));
    produit.SetAttribut(QStringLiteral("NomProduit"), FNomProduit);
    produit.SetAttribut(QStringLiteral("NomComposant"), FNomComposant);
    produit.SetAttribut(QStringLiteral("PaysDistrib"), FPaysDistrib);
    FVersion.SerialiserDansXml(produit);
    AjouterTexte(produit, QStringLiteral("AdresseErreur"), FAdresseErreur);
    TNoeudXml client = racine.AjouterElement(QStringLiteral("IdentificationClient"));
    AjouterTexte(client, QStringLiteral("IdClient"), D.IdClient);
    AjouterTexte(client, QStringLiteral("IdMachine"), D.IdMachine);
    AjouterTexte(client, QStringLiteral("Os"), D.Os);
    AjouterTexte(racine, QStringLiteral("ClassName"), D.ClassName);
    AjouterTexte(racine, QStringLiteral("CauseTechnique"), D.CauseTechnique);
    QString commentaire = D.Commentaire;
    for (const QChar c : {u'<', u'>', u'\''})
        commentaire.replace(c, u' ');
    AjouterTexte(racine, QStringLiteral("Commentaire"), commentaire);
    AjouterTexte(racine, QStringLiteral("FormatDecimal"), QString(D.FormatDecimal));
    AjouterTexte(racine, QStringLiteral("DateMachine"), DateHeureXmlSchema(D.Date, D.DecalageUtcSecondes));
    AjouterTexte(racine, QStringLiteral("AffichageCourant"), D.AffichageCourant);
    AjouterTexte(racine, QStringLiteral("Debug"), Booleen(OptionsCommunProduits().debug));
    AjouterTexte(racine, QStringLiteral("DisqueDistant"), Booleen(D.DisqueDistant));
    AjouterTexte(racine, QStringLiteral("Admin"), Booleen(D.Admin));
    return document.Sauver();
}

void TServiceRapportErreur::Envoyer(const TypeDonneesRapportErreur& ADonnees) {
    DemarrerRequete(AdresseRapport(), ConstruireRapport(ADonnees));
}

} // namespace zv
