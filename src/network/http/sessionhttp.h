#pragma once
// The process-wide HTTP sessions: the user agent, the proxy settings and the mode (synchronous or
// asynchronous) that the requests opened on them share.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <mutex>

namespace zv {

// The proxy settings of a session.
struct TypeInfoProxyHttp {
    // 0 the system's default proxy (the proxy environment), 1 no proxy, 3 the proxy named here.
    uint32_t GenreConfig = 0;
    // "host:port", or one "scheme=host:port" per scheme separated by ";" or blanks.
    QString ServeurProxy;
    // Hosts reached without the proxy, separated by ";", "," or blanks; "<local>" stands for the
    // names without a dot.
    QString PasDeProxyPour;

    friend bool operator==(const TypeInfoProxyHttp&, const TypeInfoProxyHttp&) = default;
};

// A request for the automatic proxy configuration.
struct TypeOptionsAutoConfigProxyHttp {
    // 1 auto-detection, 2 a configuration script at UrlFichierPac.
    uint32_t Options = 0;
    // Auto-detection through 1 DHCP, 2 DNS.
    uint32_t OptionsWpad = 0;
    QString UrlFichierPac;
    bool AuthNtlmAutorisee = false;
};

class IAbonneReinitWinhttp : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C740EB52-E3F2-4582-A9ED-19E341617AA7}");
    virtual void SurReinitParamWinhttp() = 0;
};

// A session: shared by the threads that open requests on it.
class TSessionHttp {
public:
    TSessionHttp(const QString& AAgent, const TypeInfoProxyHttp& AInfoProxy, bool AAsynchrone);

    const QString& Agent() const noexcept { return FAgent; }
    bool Asynchrone() const noexcept { return FAsynchrone; }
    TypeInfoProxyHttp InfoProxy() const;
    void SetInfoProxy(const TypeInfoProxyHttp& AInfoProxy);

private:
    const QString FAgent;
    const bool FAsynchrone;
    mutable std::mutex FVerrou;
    TypeInfoProxyHttp FInfoProxy;
};

class TSingletonSessionWinHttp : public TClasseFinalisable {
public:
    TSingletonSessionWinHttp() = delete;

    // Opened on first use with the executable's name as user agent and the current proxy settings.
    static TSessionHttp* GetSession(bool AAsynchrone) { return GetSessionPartagee(AAsynchrone).get(); }
    // The same, shared: a request still running at the program's end keeps its session.
    static std::shared_ptr<TSessionHttp> GetSessionPartagee(bool AAsynchrone);
    // Keeps the settings, gives them to the open sessions and tells the subscribers (whose
    // exceptions are swallowed).
    static void Reinitialiser(const TypeInfoProxyHttp& AInfoProxy);
    static TypeInfoProxyHttp InfoProxy();
    static void AbonnerPourReinit(IAbonneReinitWinhttp* AAbonne);
    static void DesabonnerPourReinit(IAbonneReinitWinhttp* AAbonne);
    static void Finaliser();

    // The certificate authorities that servers are checked against (a PEM file); empty: the
    // system's.
    static void DefinirAutoritesCertification(const QString& AFichier);
    static QString AutoritesCertification();
};

// The executable's file name without folder and extension.
QString NomExecutableSansExtension();

} // namespace zv
