#pragma once
// For the network tests: the test HTTP server (tests/serveurhttp.py), started once per test
// executable on free ports of 127.0.0.1 and stopped at its end. It serves pages, acts as a proxy
// and sends each case's status line and headers; its certificate authority is given to the
// program's sessions.

#include "foundation/core/testsupportchemins.h"
#include "network/http/clienthttp.h"
#include "network/http/sessionhttp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace testsupportreseau {

class TServeurTest {
public:
    static TServeurTest& Instance() {
        static TServeurTest serveur;
        return serveur;
    }
    bool Demarre() const { return FPortHttp != 0; }
    int32_t PortHttp() const { return FPortHttp; }
    int32_t PortHttps() const { return FPortHttps; }
    const QString& Certificat() const { return FCertificat; }
    QString Url(const QString& AChemin, bool AHttps = false) const {
        return AHttps ? QStringLiteral("https://localhost:%1%2").arg(FPortHttps).arg(AChemin)
                      : QStringLiteral("http://127.0.0.1:%1%2").arg(FPortHttp).arg(AChemin);
    }

    // A synchronous request on the server; answers it executed.
    std::unique_ptr<TRequeteHttp> Requete(const QString& AMethode, const QString& AChemin,
                                          const QByteArray& ACorps = {}, const QString& AEntetes = {},
                                          bool AHttps = false) {
        FClient = std::make_unique<TClientHttp>(nullptr, AHttps ? QStringLiteral("localhost")
                                                                : QStringLiteral("127.0.0.1"),
                                                AHttps ? FPortHttps : FPortHttp);
        auto requete = std::make_unique<TRequeteHttp>(FClient.get(), AMethode, AChemin, AHttps, false,
                                                      QStringLiteral("HTTP/1.1"));
        requete->Executer(ACorps, AEntetes, false);
        return requete;
    }
    QString DerniereRequete() { return QString::fromUtf8(Requete(QStringLiteral("GET"), QStringLiteral("/derniere-requete"))->Reponse()); }
    void DefinirReponse(const QString& AStatut, const QString& ATypeMime, const QByteArray& ACorps) {
        const QString json = QStringLiteral("{\"statut\": \"%1\", \"entetes\": [[\"Content-Type\", \"%2\"]], \"corps\": %3}")
                                 .arg(AStatut, ATypeMime, ChaineJson(QString::fromUtf8(ACorps)));
        Requete(QStringLiteral("POST"), QStringLiteral("/definir-reponse"), json.toUtf8());
    }
    void ModeProxy(const QString& AMode) { Requete(QStringLiteral("GET"), QStringLiteral("/mode-proxy?") + AMode); }

    ~TServeurTest() {
        FProcessus.closeWriteChannel();
        if (!FProcessus.waitForFinished(5000))
            FProcessus.kill();
        FProcessus.waitForFinished(5000);
    }

private:
    TServeurTest() {
        FProcessus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcessus.start(QStringLiteral("python3"), {test::DossierTests() + QStringLiteral("/serveurhttp.py")});
        while (!FProcessus.canReadLine() && FProcessus.waitForReadyRead(30000)) {
        }
        const QStringList ligne = QString::fromUtf8(FProcessus.readLine()).trimmed().split(u' ');
        if (ligne.size() == 4 && ligne[0] == u"PORTS") {
            FPortHttp = ligne[1].toInt();
            FPortHttps = ligne[2].toInt();
            FCertificat = ligne[3];
            TSingletonSessionWinHttp::DefinirAutoritesCertification(FCertificat);
        }
    }
    static QString ChaineJson(const QString& ATexte) {
        QString r = QStringLiteral("\"");
        for (const QChar c : ATexte) {
            if (c == u'"' || c == u'\\')
                r += u'\\' + QString(c);
            else if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                r += c;
        }
        return r + u'"';
    }

    QProcess FProcessus;
    int32_t FPortHttp = 0;
    int32_t FPortHttps = 0;
    QString FCertificat;
    std::unique_ptr<TClientHttp> FClient;
};

// The server, or the test is marked failed and skipped.
#define ZV_SERVEUR_TEST(nom)                                                                      \
    auto& nom = ::zv::testsupportreseau::TServeurTest::Instance();                               \
    if (!nom.Demarre())                                                                          \
        GTEST_FAIL() << "test HTTP server did not start";

// An application object for the waits that handle events.
inline void AssurerApplication() {
    static int argc = 1;
    static char nom[] = "network_tests";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace testsupportreseau
} // namespace zv
