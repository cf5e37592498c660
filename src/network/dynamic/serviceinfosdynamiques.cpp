#include "network/dynamic/serviceinfosdynamiques.h"

#include "network/http/enveloppesoap.h"
#include "network/http/transportsoap.h"

#include <mutex>

namespace zv {

namespace serviceinfosdynamiques {

std::mutex VerrouReglages;
QString EspaceNoms = QStringLiteral("urn:InfosDynamiques");
QString UrlParDefaut = QStringLiteral("https://infos.zorvane.fr/soapInfos.php");

bool LireBooleen(const QString& ATexte) { return ATexte == u"true" || ATexte == u"1"; }

class TInvocateurInfosDynamiques : public TImplemente<TObjetInterfacable, InfosDynamiquesPortType> {
    ZV_CLASSE(TInvocateurInfosDynamiques, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TInvocateurInfosDynamiques(IWebNode* ATransport) : TImplemente(true), FTransport(ATransport) {}

    TReponseInfos DemanderInfosDynamiques(const TDemandeInfos& Demande) override {
        return {LireReponseSoap(Appeler(QStringLiteral("DemanderInfosDynamiques"), &Demande), QStringLiteral("Reponse"))};
    }
    TReponseInfos DemanderURLMiseAJour(const TDemandeInfos& Demande) override {
        return {LireReponseSoap(Appeler(QStringLiteral("DemanderURLMiseAJour"), &Demande), QStringLiteral("Reponse"))};
    }
    bool DemanderExportEmploiDuTempsVersSTS() override {
        return LireBooleen(LireReponseSoap(Appeler(QStringLiteral("DemanderExportEmploiDuTempsVersSTS"), nullptr), {}));
    }
    bool DemanderExportEmploiDuTempsVersSTS2(const TDemandeInfos& Demande) override {
        return LireBooleen(LireReponseSoap(Appeler(QStringLiteral("DemanderExportEmploiDuTempsVersSTS2"), &Demande), {}));
    }
    TReponseInfos DemanderExportVersHebergeTirosco(const TDemandeInfos& Demande) override {
        return {LireReponseSoap(Appeler(QStringLiteral("DemanderExportVersHebergeTirosco"), &Demande),
                                QStringLiteral("Reponse"))};
    }
    bool DemanderExportEmploiDuTempsVersENT(const TDemandeInfos& Demande) override {
        return LireBooleen(LireReponseSoap(Appeler(QStringLiteral("DemanderExportEmploiDuTempsVersENT"), &Demande), {}));
    }

private:
    QByteArray Appeler(const QString& AOperation, const TDemandeInfos* ADemande) {
        QList<TParametreSoap> parametres;
        if (ADemande)
            parametres.append({QStringLiteral("Demande"), QStringLiteral("TDemandeInfos"), QStringLiteral("Demande"),
                               ADemande->Demande});
        FTransport->BeforeExecute(QStringLiteral("urn:InfosDynamiques-InfosDynamiquesPort#") + AOperation);
        return FTransport->ExecuteOctets(EcrireEnveloppeSoap(EspaceNomsInfosDynamiques(), AOperation, parametres));
    }

    Ref<IWebNode> FTransport;
};

} // namespace serviceinfosdynamiques

QString EspaceNomsInfosDynamiques() {
    std::lock_guard verrou(serviceinfosdynamiques::VerrouReglages);
    return serviceinfosdynamiques::EspaceNoms;
}

void DefinirEspaceNomsInfosDynamiques(const QString& AEspaceNoms) {
    std::lock_guard verrou(serviceinfosdynamiques::VerrouReglages);
    serviceinfosdynamiques::EspaceNoms = AEspaceNoms;
}

QString UrlInfosDynamiquesParDefaut() {
    std::lock_guard verrou(serviceinfosdynamiques::VerrouReglages);
    return serviceinfosdynamiques::UrlParDefaut;
}

void DefinirUrlInfosDynamiquesParDefaut(const QString& AUrl) {
    std::lock_guard verrou(serviceinfosdynamiques::VerrouReglages);
    serviceinfosdynamiques::UrlParDefaut = AUrl;
}

Ref<IWebNode> TFabriqueInvocateursSoapWinHttp::CreerTransport(const QString& AUrl, ICertificat* ACertificat,
                                                               const QString& AEntetes,
                                                               IAttenteRetourAsynchrone* AAttente) {
    return Creer<TTransportSoapWinHTTP>(AUrl, ACertificat, AEntetes, AAttente);
}

Ref<InfosDynamiquesPortType> CreerInvocateurInfosDynamiques(IWebNode* ATransport) {
    return Creer<serviceinfosdynamiques::TInvocateurInfosDynamiques>(ATransport);
}

Ref<InfosDynamiquesPortType> GetInfosDynamiquesPortType(const QString& AUrl) {
    const Ref<IWebNode> transport = TFabriqueInvocateursSoapWinHttp::CreerTransport(AUrl, nullptr, {}, nullptr);
    return CreerInvocateurInfosDynamiques(transport.get());
}

} // namespace zv
