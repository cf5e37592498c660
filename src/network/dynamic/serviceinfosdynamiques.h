#pragma once
// The dynamic-information web service, called in SOAP 1.1 through the program's HTTP client.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class IAttenteRetourAsynchrone;
class ICertificat;
class IWebNode;

struct TDemandeInfos {
    QString Demande;
};

struct TReponseInfos {
    QString Reponse;
};

class InfosDynamiquesPortType : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{42A5DFDE-561A-24AF-F289-DA27D2E6687B}");
    virtual TReponseInfos DemanderInfosDynamiques(const TDemandeInfos& Demande) = 0;
    virtual TReponseInfos DemanderURLMiseAJour(const TDemandeInfos& Demande) = 0;
    virtual bool DemanderExportEmploiDuTempsVersSTS() = 0;
    virtual bool DemanderExportEmploiDuTempsVersSTS2(const TDemandeInfos& Demande) = 0;
    virtual TReponseInfos DemanderExportVersHebergeTirosco(const TDemandeInfos& Demande) = 0;
    virtual bool DemanderExportEmploiDuTempsVersENT(const TDemandeInfos& Demande) = 0;
};

// The service's settings: its namespace and its default address.
QString EspaceNomsInfosDynamiques();
void DefinirEspaceNomsInfosDynamiques(const QString& AEspaceNoms);
QString UrlInfosDynamiquesParDefaut();
void DefinirUrlInfosDynamiquesParDefaut(const QString& AUrl);

class TFabriqueInvocateursSoapWinHttp {
public:
    TFabriqueInvocateursSoapWinHttp() = delete;
    // The transport node of a service at AUrl (a malformed address raises EExceptionWinhttp).
    static Ref<IWebNode> CreerTransport(const QString& AUrl, ICertificat* ACertificat, const QString& AEntetes,
                                        IAttenteRetourAsynchrone* AAttente);
};

// Synchronous calls: no certificate, no extra header, no wait object.
Ref<InfosDynamiquesPortType> GetInfosDynamiquesPortType(const QString& AUrl);
// The same over a transport node of the caller's.
Ref<InfosDynamiquesPortType> CreerInvocateurInfosDynamiques(IWebNode* ATransport);

} // namespace zv
