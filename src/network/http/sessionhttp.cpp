#include "network/http/sessionhttp.h"

#include <QtCore/QFileInfo>
#include <QtCore/QList>

#include <curl/curl.h>

#include <memory>

namespace zv {

namespace sessionhttp {

struct TEtat {
    std::mutex Verrou;
    TypeInfoProxyHttp InfoProxy;
    std::shared_ptr<TSessionHttp> Synchrone;
    std::shared_ptr<TSessionHttp> Asynchrone;
    bool Recense = false;
    QList<Ref<IAbonneReinitWinhttp>> Abonnes;
    QString Autorites;
};

TEtat& Etat() {
    static TEtat etat;
    return etat;
}

} // namespace sessionhttp

TSessionHttp::TSessionHttp(const QString& AAgent, const TypeInfoProxyHttp& AInfoProxy, bool AAsynchrone)
    : FAgent(AAgent), FAsynchrone(AAsynchrone), FInfoProxy(AInfoProxy) {
    // libcurl's global set-up is done once, before any thread uses it.
    static const bool initialise = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialise;
}

TypeInfoProxyHttp TSessionHttp::InfoProxy() const {
    std::lock_guard verrou(FVerrou);
    return FInfoProxy;
}

void TSessionHttp::SetInfoProxy(const TypeInfoProxyHttp& AInfoProxy) {
    std::lock_guard verrou(FVerrou);
    FInfoProxy = AInfoProxy;
}

QString NomExecutableSansExtension() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).completeBaseName();
}

std::shared_ptr<TSessionHttp> TSingletonSessionWinHttp::GetSessionPartagee(bool AAsynchrone) {
    auto& etat = sessionhttp::Etat();
    bool recenser = false;
    std::shared_ptr<TSessionHttp> session;
    {
        std::lock_guard verrou(etat.Verrou);
        auto& s = AAsynchrone ? etat.Asynchrone : etat.Synchrone;
        if (!s)
            s = std::make_shared<TSessionHttp>(NomExecutableSansExtension(), etat.InfoProxy, AAsynchrone);
        session = s;
        if (!etat.Recense) {
            etat.Recense = true;
            recenser = true;
        }
    }
    if (recenser)
        RecenserPourFinalisation<TSingletonSessionWinHttp>();
    return session;
}

void TSingletonSessionWinHttp::Reinitialiser(const TypeInfoProxyHttp& AInfoProxy) {
    auto& etat = sessionhttp::Etat();
    QList<Ref<IAbonneReinitWinhttp>> abonnes;
    {
        std::lock_guard verrou(etat.Verrou);
        etat.InfoProxy = AInfoProxy;
        if (etat.Synchrone)
            etat.Synchrone->SetInfoProxy(AInfoProxy);
        if (etat.Asynchrone)
            etat.Asynchrone->SetInfoProxy(AInfoProxy);
        abonnes = etat.Abonnes;
    }
    try {
        for (const auto& abonne : abonnes)
            abonne->SurReinitParamWinhttp();
    } catch (...) {
    }
}

TypeInfoProxyHttp TSingletonSessionWinHttp::InfoProxy() {
    auto& etat = sessionhttp::Etat();
    std::lock_guard verrou(etat.Verrou);
    return etat.InfoProxy;
}

void TSingletonSessionWinHttp::AbonnerPourReinit(IAbonneReinitWinhttp* AAbonne) {
    auto& etat = sessionhttp::Etat();
    std::lock_guard verrou(etat.Verrou);
    etat.Abonnes.append(Ref<IAbonneReinitWinhttp>(AAbonne));
}

void TSingletonSessionWinHttp::DesabonnerPourReinit(IAbonneReinitWinhttp* AAbonne) {
    auto& etat = sessionhttp::Etat();
    std::lock_guard verrou(etat.Verrou);
    for (qsizetype i = 0; i < etat.Abonnes.size(); ++i)
        if (etat.Abonnes[i].get() == AAbonne) {
            etat.Abonnes.removeAt(i);
            break;
        }
}

void TSingletonSessionWinHttp::Finaliser() {
    auto& etat = sessionhttp::Etat();
    std::lock_guard verrou(etat.Verrou);
    etat.Synchrone.reset();
    etat.Asynchrone.reset();
    etat.Abonnes.clear();
    etat.Recense = false;
}

void TSingletonSessionWinHttp::DefinirAutoritesCertification(const QString& AFichier) {
    auto& etat = sessionhttp::Etat();
    std::lock_guard verrou(etat.Verrou);
    etat.Autorites = AFichier;
}

QString TSingletonSessionWinHttp::AutoritesCertification() {
    auto& etat = sessionhttp::Etat();
    std::lock_guard verrou(etat.Verrou);
    return etat.Autorites;
}

} // namespace zv
