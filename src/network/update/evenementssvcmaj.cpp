#include "network/update/evenementssvcmaj.h"

#include "foundation/core/metainfo.h"
#include "foundation/errors/exception.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/xml/documentxml.h"
#include "network/update/protocolesvcmaj.h"
#include "records/formatters/fsserialisationxml.h"

#include <cstring>

namespace zv {

TEvenementSvcMaj::TEvenementSvcMaj(bool ALibererAZero, const TAttributsEvenementSvcMaj& AAttributs)
    : TImplemente(ALibererAZero), FAttributs(&AAttributs) {
    FValeurs.resize(qsizetype(AAttributs.size()));
    for (size_t i = 0; i < AAttributs.size(); ++i)
        if (AAttributs[i].FGenre == TypeAttributEvenementSvcMaj::Entier)
            FValeurs[qsizetype(i)] = QStringLiteral("0");
        else if (AAttributs[i].FGenre == TypeAttributEvenementSvcMaj::Booleen)
            FValeurs[qsizetype(i)] = QStringLiteral("False");
}

int TEvenementSvcMaj::Indice(const char* ANom) const {
    for (size_t i = 0; i < FAttributs->size(); ++i)
        if (std::strcmp((*FAttributs)[i].FNom, ANom) == 0)
            return int(i);
    return -1;
}

QString TEvenementSvcMaj::Valeur(const char* ANom) const {
    const int i = Indice(ANom);
    return i < 0 ? QString() : FValeurs[i];
}

void TEvenementSvcMaj::SetValeur(const char* ANom, const QString& AValeur) {
    const int i = Indice(ANom);
    if (i >= 0)
        FValeurs[i] = AValeur;
}

int32_t TEvenementSvcMaj::e(const char* ANom) const {
    int32_t v = 0;
    TryStrToInt(Valeur(ANom), v);
    return v;
}

bool TEvenementSvcMaj::b(const char* ANom) const {
    return Valeur(ANom).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || Valeur(ANom) == QLatin1String("-1");
}

QString TEvenementSvcMaj::F(const QString& AFormat, std::initializer_list<TVarRec> AArguments) {
    return Format(AFormat, AArguments);
}

void TEvenementSvcMaj::SerialiserDansXml(TNoeudXml AElement) {
    for (size_t i = 0; i < FAttributs->size(); ++i)
        AElement.SetAttribut(QString::fromLatin1((*FAttributs)[i].FNom), FValeurs[qsizetype(i)]);
}

void TEvenementSvcMaj::DeserialiserDepuisXml(TNoeudXml AElement) {
    QList<QString> lues = FValeurs;
    for (size_t i = 0; i < FAttributs->size(); ++i) {
        const QString texte = AElement.Attribut(QString::fromLatin1((*FAttributs)[i].FNom));
        switch ((*FAttributs)[i].FGenre) {
        case TypeAttributEvenementSvcMaj::Texte:
            lues[qsizetype(i)] = texte;
            break;
        case TypeAttributEvenementSvcMaj::Entier:
            lues[qsizetype(i)] = QString::number(StrToInt(texte));
            break;
        case TypeAttributEvenementSvcMaj::Booleen:
            lues[qsizetype(i)] = StrToBoolSvcMaj(texte) ? QStringLiteral("True") : QStringLiteral("False");
            break;
        }
    }
    FValeurs = lues;
}

namespace evenementssvcmaj {

const TAttributsEvenementSvcMaj& AttributsNouvelleVersion() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"version", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsServeurOccupe() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsPlaceDisponibleInsuffisante() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"placelibre", TypeAttributEvenementSvcMaj::Entier}, {"lecteur", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsFichierNonSigne() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsFinInstallation() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"chemin", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsDemInst() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"chemin", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsRelServNT() {
    static const TAttributsEvenementSvcMaj a{{"servNT", TypeAttributEvenementSvcMaj::Texte}, {"etat", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsStopNT() {
    static const TAttributsEvenementSvcMaj a{{"servNT", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsEchecServiceNT() {
    static const TAttributsEvenementSvcMaj a{{"servNT", TypeAttributEvenementSvcMaj::Texte}, {"etat", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsRelanProc() {
    static const TAttributsEvenementSvcMaj a{{"processus", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsEffacTele() {
    static const TAttributsEvenementSvcMaj a{{"chemin", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsInstChang() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsPathProcessus() {
    static const TAttributsEvenementSvcMaj a{{"processus", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsKillProc() {
    static const TAttributsEvenementSvcMaj a{{"processus", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsEchecKillProc() {
    static const TAttributsEvenementSvcMaj a{{"processus", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsDebutInst() {
    static const TAttributsEvenementSvcMaj a{{"produitTelecharge", TypeAttributEvenementSvcMaj::Texte}, {"cheminInstalle", TypeAttributEvenementSvcMaj::Texte}, {"param", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsArretApp() {
    static const TAttributsEvenementSvcMaj a{{"nomApplication", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrImp() {
    static const TAttributsEvenementSvcMaj a{{"erreurProc", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrPre() {
    static const TAttributsEvenementSvcMaj a{{"stringErreur", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrInstCreatProc() {
    static const TAttributsEvenementSvcMaj a{{"cardinalErreur", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErreurTeleIna() {
    static const TAttributsEvenementSvcMaj a{{"StringErreur", TypeAttributEvenementSvcMaj::Texte}, {"CheminExe", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsTimeOut() {
    static const TAttributsEvenementSvcMaj a{{"timeOut", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsEnreProd() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsEnreNouvInstProd() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsEnreMajProd() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrConnex() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrNamedPipeMess() {
    static const TAttributsEvenementSvcMaj a{{"message", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrNamedPipe() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"processInfo", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsChangOpt() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"majAuto", TypeAttributEvenementSvcMaj::Booleen}, {"heureFixe", TypeAttributEvenementSvcMaj::Booleen}, {"horaire", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsMeillVers() {
    static const TAttributsEvenementSvcMaj a{{"version", TypeAttributEvenementSvcMaj::Texte}, {"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsTraceInfo() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"version", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsDossierInaccessible() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"dossier", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsRefusArret() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"message", TypeAttributEvenementSvcMaj::Texte}, {"chemin", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsVersionExacte() {
    static const TAttributsEvenementSvcMaj a{{"version", TypeAttributEvenementSvcMaj::Texte}, {"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsFinTele() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsDebTel() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"url", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsClean() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsPertInter() {
    static const TAttributsEvenementSvcMaj a{};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsFermeture() {
    static const TAttributsEvenementSvcMaj a{};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsInterOK() {
    static const TAttributsEvenementSvcMaj a{};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsDemarrage() {
    static const TAttributsEvenementSvcMaj a{};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsChangProx() {
    static const TAttributsEvenementSvcMaj a{};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrTele() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"message", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsTypeMimeInvalid() {
    static const TAttributsEvenementSvcMaj a{{"produit", TypeAttributEvenementSvcMaj::Texte}, {"typeMime", TypeAttributEvenementSvcMaj::Texte}, {"message", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrHttp() {
    static const TAttributsEvenementSvcMaj a{{"status", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrConnecWinHttp() {
    static const TAttributsEvenementSvcMaj a{{"codeErreur", TypeAttributEvenementSvcMaj::Entier}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsErrSoapServeur() {
    static const TAttributsEvenementSvcMaj a{{"message", TypeAttributEvenementSvcMaj::Texte}, {"produit", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}
const TAttributsEvenementSvcMaj& AttributsTelechargementLangue() {
    static const TAttributsEvenementSvcMaj a{{"natureevenement", TypeAttributEvenementSvcMaj::Entier}, {"codehttp", TypeAttributEvenementSvcMaj::Texte}, {"chaineerreur", TypeAttributEvenementSvcMaj::Texte}, {"url", TypeAttributEvenementSvcMaj::Texte}, {"fichier", TypeAttributEvenementSvcMaj::Texte}};
    return a;
}

} // namespace evenementssvcmaj

using namespace evenementssvcmaj;

TEvenementNouvelleVersion::TEvenementNouvelleVersion(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsNouvelleVersion()) {}

QString TEvenementNouvelleVersion::GetMessage() {
    return F(QStringLiteral("%1:s – La nouvelle version %0:s est disponible."), {t("version"), t("produit")});
}

TEvenementServeurOccupe::TEvenementServeurOccupe(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsServeurOccupe()) {}

QString TEvenementServeurOccupe::GetMessage() {
    return F(QStringLiteral("%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire."), {t("produit")});
}

TEvenementPlaceDisponibleInsuffisante::TEvenementPlaceDisponibleInsuffisante(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsPlaceDisponibleInsuffisante()) {}

QString TEvenementPlaceDisponibleInsuffisante::GetMessage() {
    return F(QStringLiteral("%s : Téléchargement annulé - La place disponible sur le lecteur %s est insuffisante (%d Mo restant)"), {t("produit"), t("lecteur"), e("placelibre")});
}

TEvenementFichierNonSigne::TEvenementFichierNonSigne(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsFichierNonSigne()) {}

QString TEvenementFichierNonSigne::GetMessage() {
    return F(QStringLiteral("%s : Le fichier reçu n'est pas correctement signe."), {t("produit")});
}

TEvenementFinInstallation::TEvenementFinInstallation(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsFinInstallation()) {}

QString TEvenementFinInstallation::GetMessage() {
    return F(QStringLiteral("%0:s – Mise à jour réussie dans : %1:s."), {t("produit"), t("chemin")});
}

TEvenementDemInst::TEvenementDemInst(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsDemInst()) {}

QString TEvenementDemInst::GetMessage() {
    return F(QStringLiteral("%0:s – Demande d'installation via le produit %1:s."), {t("produit"), t("chemin")});
}

TEvenementRelServNT::TEvenementRelServNT(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsRelServNT()) {}

QString TEvenementRelServNT::GetMessage() {
    return F(QStringLiteral("Relancement du service Windows : %s."), {t("servNT")});
}

TEvenementStopNT::TEvenementStopNT(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsStopNT()) {}

QString TEvenementStopNT::GetMessage() {
    return F(QStringLiteral("Arrêt du service Windows : %s."), {t("servNT")});
}

TEvenementEchecServiceNT::TEvenementEchecServiceNT(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsEchecServiceNT()) {}

QString TEvenementEchecServiceNT::GetMessage() {
    return F(QStringLiteral("%s – Echec de l'arrêt du service Windows. Etat actuel : %d."), {t("servNT"), e("etat")});
}

TEvenementRelanProc::TEvenementRelanProc(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsRelanProc()) {}

QString TEvenementRelanProc::GetMessage() {
    return F(QStringLiteral("Relancement du processus %s."), {t("processus")});
}

TEvenementEffacTele::TEvenementEffacTele(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsEffacTele()) {}

QString TEvenementEffacTele::GetMessage() {
    return F(QStringLiteral("Le fichier d'installation suivant a été supprimé : %s."), {t("chemin")});
}

TEvenementInstChang::TEvenementInstChang(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsInstChang()) {}

QString TEvenementInstChang::GetMessage() {
    return F(QStringLiteral("%s – Installation annulée : lors de la demande d'installation le produit n'était pas dans la version actuelle."), {t("produit")});
}

TEvenementPathProcessus::TEvenementPathProcessus(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsPathProcessus()) {}

QString TEvenementPathProcessus::GetMessage() {
    return F(QStringLiteral("%s – Impossible de faire un open process."), {t("processus")});
}

TEvenementKillProc::TEvenementKillProc(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsKillProc()) {}

QString TEvenementKillProc::GetMessage() {
    return F(QStringLiteral("%s – Arrêt du processus suite à un échec de fermeture."), {t("processus")});
}

TEvenementEchecKillProc::TEvenementEchecKillProc(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsEchecKillProc()) {}

QString TEvenementEchecKillProc::GetMessage() {
    return F(QStringLiteral("%s – L'arrêt du processus a échoué : %s."), {t("processus"), FDetail});
}

TEvenementDebutInst::TEvenementDebutInst(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsDebutInst()) {}

QString TEvenementDebutInst::GetMessage() {
    return F(QStringLiteral("%s – Installation de la mise à jour dans : %s."), {t("produitTelecharge"), t("cheminInstalle")});
}

TEvenementArretApp::TEvenementArretApp(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsArretApp()) {}

QString TEvenementArretApp::GetMessage() {
    return F(QStringLiteral("%s – Demande d'arrêt de l'application."), {t("nomApplication")});
}

TEvenementErrImp::TEvenementErrImp(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrImp()) {}

QString TEvenementErrImp::GetMessage() {
    return F(QStringLiteral("Erreur lors de l'installation : Erreur %d."), {e("erreurProc")});
}

TEvenementErrPre::TEvenementErrPre(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrPre()) {}

QString TEvenementErrPre::GetMessage() {
    return F(QStringLiteral("Erreur du programme d'installation : %s."), {t("stringErreur")});
}

TEvenementErrInstCreatProc::TEvenementErrInstCreatProc(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrInstCreatProc()) {}

QString TEvenementErrInstCreatProc::GetMessage() {
    return F(QStringLiteral("Erreur lors du create Process de l'installation : %d."), {e("cardinalErreur")});
}

TEvenementErreurTeleIna::TEvenementErreurTeleIna(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErreurTeleIna()) {}

QString TEvenementErreurTeleIna::GetMessage() {
    return F(QStringLiteral("Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s"), {t("CheminExe"), t("StringErreur")});
}

TEvenementTimeOut::TEvenementTimeOut(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsTimeOut()) {}

QString TEvenementTimeOut::GetMessage() {
    return QStringLiteral("L'installation a échoué : délai dépassé.");
}

TEvenementEnreProd::TEvenementEnreProd(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsEnreProd()) {}

QString TEvenementEnreProd::GetMessage() {
    return F(QStringLiteral("%s – Mise à jour automatique : premier référencement."), {t("produit")});
}

TEvenementEnreNouvInstProd::TEvenementEnreNouvInstProd(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsEnreNouvInstProd()) {}

QString TEvenementEnreNouvInstProd::GetMessage() {
    return F(QStringLiteral("%s – Mise à jour automatique : nouveau référencement."), {t("produit")});
}

TEvenementEnreMajProd::TEvenementEnreMajProd(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsEnreMajProd()) {}

QString TEvenementEnreMajProd::GetMessage() {
    return F(QStringLiteral("%s – Mise à jour automatique : mise à jour du référencement."), {t("produit")});
}

TEvenementErrConnex::TEvenementErrConnex(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrConnex()) {}

QString TEvenementErrConnex::GetMessage() {
    return F(QStringLiteral("%s – Impossible de communiquer avec la mise à jour automatique."), {t("produit")});
}

TEvenementErrNamedPipeMess::TEvenementErrNamedPipeMess(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrNamedPipeMess()) {}

QString TEvenementErrNamedPipeMess::GetMessage() {
    return F(QStringLiteral("Erreur de communication : %s."), {t("message")});
}

TEvenementErrNamedPipe::TEvenementErrNamedPipe(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrNamedPipe()) {}

QString TEvenementErrNamedPipe::GetMessage() {
    return F(QStringLiteral("%0:s - processus : %1:s."), {t("produit"), t("processInfo")});
}

TEvenementChangOpt::TEvenementChangOpt(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsChangOpt()) {}

QString TEvenementChangOpt::GetMessage() {
    return MessageChangOpt();
}

TEvenementMeillVers::TEvenementMeillVers(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsMeillVers()) {}

QString TEvenementMeillVers::GetMessage() {
    return F(QStringLiteral("%s – Vérification de la version disponible : version %s."), {t("produit"), t("version")});
}

TEvenementTraceInfo::TEvenementTraceInfo(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsTraceInfo()) {}

QString TEvenementTraceInfo::GetMessage() {
    return F(QStringLiteral("Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s."), {t("produit"), t("version")});
}

TEvenementDossierInaccessible::TEvenementDossierInaccessible(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsDossierInaccessible()) {}

QString TEvenementDossierInaccessible::GetMessage() {
    return F(QStringLiteral("Le produit %0:s ne peut pas être mis à jour car le service de mise à jour ne parvient pas à écrire dans le dossier %1:s."), {t("produit"), t("dossier")});
}

TEvenementRefusArret::TEvenementRefusArret(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsRefusArret()) {}

QString TEvenementRefusArret::GetMessage() {
    return F(QStringLiteral("%s - Refus d'installation pour raisons produits : %s dans le chemin %s "), {t("produit"), t("message"), t("chemin")});
}

TEvenementVersionExacte::TEvenementVersionExacte(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsVersionExacte()) {}

QString TEvenementVersionExacte::GetMessage() {
    return F(QStringLiteral("%s – La version %s a été trouvée."), {t("produit"), t("version")});
}

TEvenementFinTele::TEvenementFinTele(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsFinTele()) {}

QString TEvenementFinTele::GetMessage() {
    return F(QStringLiteral("%s – Téléchargement de la mise à jour réussi."), {t("produit")});
}

TEvenementDebTel::TEvenementDebTel(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsDebTel()) {}

QString TEvenementDebTel::GetMessage() {
    return F(QStringLiteral("%0:s – Démarrage du téléchargement de la mise à jour (%1:s)."), {t("produit"), t("url")});
}

TEvenementClean::TEvenementClean(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsClean()) {}

QString TEvenementClean::GetMessage() {
    return F(QStringLiteral("Suppression de l'installation : %s."), {t("produit")});
}

TEvenementPertInter::TEvenementPertInter(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsPertInter()) {}

QString TEvenementPertInter::GetMessage() {
    return QStringLiteral("Pas de connexion internet.");
}

TEvenementFermeture::TEvenementFermeture(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsFermeture()) {}

QString TEvenementFermeture::GetMessage() {
    return QStringLiteral("Fermeture du service de mise à jour.");
}

TEvenementInterOK::TEvenementInterOK(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsInterOK()) {}

QString TEvenementInterOK::GetMessage() {
    return QStringLiteral("Connexion internet établie.");
}

TEvenementDemarrage::TEvenementDemarrage(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsDemarrage()) {}

QString TEvenementDemarrage::GetMessage() {
    return QStringLiteral("Démarrage de Mise à jour automatique.");
}

TEvenementChangProx::TEvenementChangProx(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsChangProx()) {}

QString TEvenementChangProx::GetMessage() {
    return QStringLiteral("Modification des paramètres de proxy http.");
}

TEvenementErrTele::TEvenementErrTele(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrTele()) {}

QString TEvenementErrTele::GetMessage() {
    return F(QStringLiteral("%s – Echec du téléchargement de la mise à jour : %s."), {t("produit"), t("message")});
}

TEvenementTypeMimeInvalid::TEvenementTypeMimeInvalid(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsTypeMimeInvalid()) {}

QString TEvenementTypeMimeInvalid::GetMessage() {
    return F(QStringLiteral("%s – Type MIME Invalide : %s  - Contenu de la réponse : %s"), {t("produit"), t("typeMime"), t("message")});
}

TEvenementErrHttp::TEvenementErrHttp(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrHttp()) {}

QString TEvenementErrHttp::GetMessage() {
    return F(QStringLiteral("Erreur Téléchargement. Erreur http %s."), {t("status")});
}

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrConnecWinHttp()) {}

QString TEvenementErrConnecWinHttp::GetMessage() {
    return F(QStringLiteral("Connexion internet impossible. Erreur http %d."), {e("codeErreur")});
}

TEvenementErrSoapServeur::TEvenementErrSoapServeur(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsErrSoapServeur()) {}

QString TEvenementErrSoapServeur::GetMessage() {
    return F(QStringLiteral("%s – Erreur SOAP : %s."), {t("produit"), t("message")});
}

TEvenementTelechargementLangue::TEvenementTelechargementLangue(bool ALibererAZero) : TEvenementSvcMaj(ALibererAZero, AttributsTelechargementLangue()) {}

QString TEvenementTelechargementLangue::GetMessage() {
    return MessageTelechargementLangue();
}

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(int32_t ACodeErreur) : TEvenementErrConnecWinHttp(true) {
    SetValeur("codeErreur", ACodeErreur);
}

QString TEvenementChangOpt::MessageChangOpt() const {
    if (!b("majAuto"))
        return F(QStringLiteral("%s – Désactivation de la mise à jour automatique."), {t("produit")});
    if (b("heureFixe"))
        return F(QStringLiteral("%s – Activation de la mise à jour silencieuse à %d:%s."),
                 {t("produit"), e("horaire") / 60, QStringLiteral("%1").arg(e("horaire") % 60, 2, 10, QLatin1Char('0'))});
    return F(QStringLiteral("%s – Activation de la mise à jour automatique."), {t("produit")});
}

QString TEvenementTelechargementLangue::MessageTelechargementLangue() const {
    switch (e("natureevenement")) {
    case 0:
        return F(QStringLiteral("Téléchargement réussi de %s vers %s"), {t("url"), t("fichier")});
    case 1:
        if (!t("codehttp").isEmpty())
            return F(QStringLiteral("Echec téléchargement de %s. Message d'erreur : %s (code %s)"),
                     {t("url"), t("chaineerreur"), t("codehttp")});
        return F(QStringLiteral("Echec téléchargement de %s. Message d'erreur : %s"), {t("url"), t("chaineerreur")});
    case 2:
        return F(QStringLiteral("Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : %s"),
                 {t("chaineerreur")});
    default:
        return QString();
    }
}

QString MessageEntreeJournalSvcMaj(TNoeudXml AEvenement) {
    try {
        Ref<IInterface> objet;
        TFSSerialisationXml::DeserialiserDepuisXml(AEvenement, objet, &TEvenementSvcMaj::Classe());
        if (const Ref<IEvenementJournal> evenement = Supports<IEvenementJournal>(objet))
            return evenement->GetMessage();
    } catch (const Exception&) {
        // shown by the journal's own text
    }
    return AEvenement.SelectionnerNoeud(QStringLiteral("MESSAGE")).Texte();
}

void RecenserEvenementsSvcMaj() {
    DeclarerMetaInfoClasse(TEvenementNouvelleVersion::Classe());
    DeclarerMetaInfoClasse(TEvenementServeurOccupe::Classe());
    DeclarerMetaInfoClasse(TEvenementPlaceDisponibleInsuffisante::Classe());
    DeclarerMetaInfoClasse(TEvenementFichierNonSigne::Classe());
    DeclarerMetaInfoClasse(TEvenementFinInstallation::Classe());
    DeclarerMetaInfoClasse(TEvenementDemInst::Classe());
    DeclarerMetaInfoClasse(TEvenementRelServNT::Classe());
    DeclarerMetaInfoClasse(TEvenementStopNT::Classe());
    DeclarerMetaInfoClasse(TEvenementEchecServiceNT::Classe());
    DeclarerMetaInfoClasse(TEvenementRelanProc::Classe());
    DeclarerMetaInfoClasse(TEvenementEffacTele::Classe());
    DeclarerMetaInfoClasse(TEvenementInstChang::Classe());
    DeclarerMetaInfoClasse(TEvenementPathProcessus::Classe());
    DeclarerMetaInfoClasse(TEvenementKillProc::Classe());
    DeclarerMetaInfoClasse(TEvenementEchecKillProc::Classe());
    DeclarerMetaInfoClasse(TEvenementDebutInst::Classe());
    DeclarerMetaInfoClasse(TEvenementArretApp::Classe());
    DeclarerMetaInfoClasse(TEvenementErrImp::Classe());
    DeclarerMetaInfoClasse(TEvenementErrPre::Classe());
    DeclarerMetaInfoClasse(TEvenementErrInstCreatProc::Classe());
    DeclarerMetaInfoClasse(TEvenementErreurTeleIna::Classe());
    DeclarerMetaInfoClasse(TEvenementTimeOut::Classe());
    DeclarerMetaInfoClasse(TEvenementEnreProd::Classe());
    DeclarerMetaInfoClasse(TEvenementEnreNouvInstProd::Classe());
    DeclarerMetaInfoClasse(TEvenementEnreMajProd::Classe());
    DeclarerMetaInfoClasse(TEvenementErrConnex::Classe());
    DeclarerMetaInfoClasse(TEvenementErrNamedPipeMess::Classe());
    DeclarerMetaInfoClasse(TEvenementErrNamedPipe::Classe());
    DeclarerMetaInfoClasse(TEvenementChangOpt::Classe());
    DeclarerMetaInfoClasse(TEvenementMeillVers::Classe());
    DeclarerMetaInfoClasse(TEvenementTraceInfo::Classe());
    DeclarerMetaInfoClasse(TEvenementDossierInaccessible::Classe());
    DeclarerMetaInfoClasse(TEvenementRefusArret::Classe());
    DeclarerMetaInfoClasse(TEvenementVersionExacte::Classe());
    DeclarerMetaInfoClasse(TEvenementFinTele::Classe());
    DeclarerMetaInfoClasse(TEvenementDebTel::Classe());
    DeclarerMetaInfoClasse(TEvenementClean::Classe());
    DeclarerMetaInfoClasse(TEvenementPertInter::Classe());
    DeclarerMetaInfoClasse(TEvenementFermeture::Classe());
    DeclarerMetaInfoClasse(TEvenementInterOK::Classe());
    DeclarerMetaInfoClasse(TEvenementDemarrage::Classe());
    DeclarerMetaInfoClasse(TEvenementChangProx::Classe());
    DeclarerMetaInfoClasse(TEvenementErrTele::Classe());
    DeclarerMetaInfoClasse(TEvenementTypeMimeInvalid::Classe());
    DeclarerMetaInfoClasse(TEvenementErrHttp::Classe());
    DeclarerMetaInfoClasse(TEvenementErrConnecWinHttp::Classe());
    DeclarerMetaInfoClasse(TEvenementErrSoapServeur::Classe());
    DeclarerMetaInfoClasse(TEvenementTelechargementLangue::Classe());
}

} // namespace zv
