#include "network/http/telechargeurmoduleshttp.h"

#include "foundation/core/dictionnaireextensions.h"
#include "network/http/clienthttp.h"
#include "network/http/exceptionwinhttp.h"
#include "network/http/urldecomposee.h"

namespace zv {

bool TTelechargeurModulesHttp::Get(const QString& AUrl, int32_t& AStatut, QByteArray& ACorps) {
    TypeUrlDecomposee url;
    url.SetUrlComplete(AUrl);
    TClientHttp client(nullptr, url.NomServeur, url.PortTcp);
    TRequeteHttp requete(&client, QStringLiteral("GET"), url.ParamUrl + url.ExtraInfo, url.Https, true,
                         QStringLiteral("HTTP/1.1"));
    try {
        requete.Executer({}, url.AutentificationBasique(), false);
    } catch (const EExceptionWinhttp&) {
        return false;
    }
    AStatut = requete.StatutReponse().toInt();
    ACorps = requete.Reponse();
    return true;
}

void RecenserTelechargeurModulesHttp() {
    Ref<ITelechargeurModules> existant;
    if (TSingletonDictionnaireExtensions::TryGet(existant))
        return;
    Ref<ITelechargeurModules> telechargeur = Creer<TTelechargeurModulesHttp>();
    TSingletonDictionnaireExtensions::AjouterExtension(ITelechargeurModules::IID, telechargeur.get());
}

} // namespace zv
