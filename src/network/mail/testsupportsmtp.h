#pragma once
// Real peers for the mail tests (header only; tests and benchmarks include it, the program never):
// the local SMTP server of tests/smtp/serveur_smtp.py started on a free 127.0.0.1 port, its
// certificate made by openssl in a temporary folder and trusted as the extra authority, and
// Python's e-mail parser to read a message text back. A missing tool is a failure that says what
// to install, never a skip: scripts/install-deps installs them all.

#include "foundation/core/testsupportchemins.h"
#include "foundation/crypto/loginchiffre.h"
#include "network/mail/parametressmtp.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zv::test {

// A raw TCP connection to a test server of 127.0.0.1, so a test decides how the server's bytes
// reach the code under test, and a benchmark has a floor without the program's client.
class TConnexionBrute {
public:
    explicit TConnexionBrute(uint16_t APort) {
        FDescripteur = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_port = htons(APort);
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(FDescripteur, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0)
            throw std::runtime_error("connexion au serveur de test impossible");
    }
    ~TConnexionBrute() { close(FDescripteur); }
    TConnexionBrute(const TConnexionBrute&) = delete;
    TConnexionBrute& operator=(const TConnexionBrute&) = delete;

    void Envoyer(const QByteArray& AOctets) {
        for (qsizetype fait = 0; fait < AOctets.size();) {
            const ssize_t n = send(FDescripteur, AOctets.constData() + fait, size_t(AOctets.size() - fait), MSG_NOSIGNAL);
            if (n <= 0)
                throw std::runtime_error("envoi impossible");
            fait += n;
        }
    }
    // The bytes that arrive next; empty when the server closed (a long limit guards against a hang).
    QByteArray Recevoir() {
        pollfd attente{FDescripteur, POLLIN, 0};
        if (poll(&attente, 1, 30000) <= 0)
            throw std::runtime_error("le serveur de test ne répond pas");
        char tampon[65536];
        const ssize_t n = recv(FDescripteur, tampon, sizeof(tampon), 0);
        return n > 0 ? QByteArray(tampon, n) : QByteArray();
    }
    // Reads until a line "<code> " ends an SMTP reply.
    void ReponseSmtp(const char* ACode) {
        QByteArray texte;
        const QByteArray premiere = QByteArray(ACode) + ' ';
        const QByteArray derniere = "\r\n" + premiere;
        while (!(texte.endsWith("\r\n") && (texte.startsWith(premiere) || texte.contains(derniere)))) {
            const QByteArray recu = Recevoir();
            if (recu.isEmpty())
                throw std::runtime_error("réponse attendue");
            texte.append(recu);
        }
    }

private:
    int FDescripteur = -1;
};

// Debian's interpreter first: it is the one python3-aiosmtpd installs into.
inline QString InterpreteurPython() {
    if (QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

inline QString ScriptServeurSmtp() {
    return test::DossierTests() + QStringLiteral("/smtp/serveur_smtp.py");
}

[[noreturn]] inline void EchecOutil(const QString& AMessage) {
    throw std::runtime_error(AMessage.toStdString());
}

// Runs a program to its end; its standard output, or a failure naming it.
inline QByteArray Executer(const QString& AProgramme, const QStringList& AArguments, const QByteArray& AEntree = {}) {
    QProcess processus;
    processus.start(AProgramme, AArguments);
    if (!processus.waitForStarted(-1))
        EchecOutil(QStringLiteral("impossible de lancer %1 : installez-le (scripts/install-deps)").arg(AProgramme));
    if (!AEntree.isEmpty())
        processus.write(AEntree);
    processus.closeWriteChannel();
    processus.waitForFinished(-1);
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        EchecOutil(QStringLiteral("%1 a échoué : %2").arg(AProgramme, QString::fromLocal8Bit(processus.readAllStandardError())));
    return processus.readAllStandardOutput();
}

// Python's e-mail parser on the message text: a JSON summary (see the script below).
inline QJsonObject AnalyserCourrierPython(const QByteArray& ATexte) {
    static const char* const cScript = R"PY(
import sys, json, email
from email import policy
raw = sys.stdin.buffer.read()
m = email.message_from_bytes(raw, policy=policy.default)
def partie(p):
    d = {"type": p.get_content_type(), "params": dict(p.get_params() or []),
         "filename": p.get_filename(), "defects": [str(x) for x in p.defects]}
    if p.is_multipart():
        d["parts"] = [partie(s) for s in p.iter_parts()]
    else:
        d["payload"] = p.get_payload(decode=True).decode("latin-1")
    return d
r = partie(m)
from email.header import decode_header, make_header
r["headers"] = [[k, str(make_header(decode_header(v.replace("\r\n", "").replace("\n", ""))))] for k, v in m.raw_items()]
r["to"] = [a.addr_spec for a in m["To"].addresses] if m["To"] else []
r["from_name"] = m["From"].addresses[0].display_name if m["From"] else ""
r["from_addr"] = m["From"].addresses[0].addr_spec if m["From"] else ""
json.dump(r, sys.stdout)
)PY";
    const QString python = InterpreteurPython();
    if (python.isEmpty())
        EchecOutil(QStringLiteral("python3 est absent : installez-le (scripts/install-deps)"));
    const QByteArray sortie = Executer(python, {QStringLiteral("-c"), QString::fromUtf8(cScript)}, ATexte);
    return QJsonDocument::fromJson(sortie).object();
}

// A certificate for 127.0.0.1 and localhost, its own authority.
struct TCertificatTest {
    QString Certificat;
    QString Cle;

    explicit TCertificatTest(const QString& ADossier) {
        Certificat = ADossier + QStringLiteral("/serveur.pem");
        Cle = ADossier + QStringLiteral("/serveur.key");
        Executer(QStringLiteral("openssl"),
                 {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                  QStringLiteral("-nodes"), QStringLiteral("-keyout"), Cle, QStringLiteral("-out"), Certificat,
                  QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                  QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    }
};

// The local SMTP server, stopped with the object.
class TServeurSmtpTest {
public:
    enum class TMode { Clair, StartTls, Implicite };

    struct TOptions {
        TMode Mode = TMode::Clair;
        QStringList Refuses;
        QString Auth; // "login:password"
        bool SansEsmtp = false;
        bool Tls12 = false;
        bool SansStockage = false;
    };

    explicit TServeurSmtpTest(const TOptions& AOptions) {
        if (!FDossier.isValid())
            EchecOutil(QStringLiteral("dossier temporaire impossible"));
        FBoite = FDossier.path() + QStringLiteral("/boite");
        QDir().mkpath(FBoite);
        QStringList arguments{ScriptServeurSmtp(), QStringLiteral("--boite"), FBoite};
        if (AOptions.Mode != TMode::Clair) {
            FCertificat = std::make_unique<TCertificatTest>(FDossier.path());
            arguments << QStringLiteral("--mode")
                      << (AOptions.Mode == TMode::StartTls ? QStringLiteral("starttls") : QStringLiteral("implicite"))
                      << QStringLiteral("--cert") << FCertificat->Certificat << QStringLiteral("--cle") << FCertificat->Cle;
        }
        for (const QString& refuse : AOptions.Refuses)
            arguments << QStringLiteral("--refuser") << refuse;
        if (!AOptions.Auth.isEmpty())
            arguments << QStringLiteral("--auth") << AOptions.Auth;
        if (AOptions.SansEsmtp)
            arguments << QStringLiteral("--sans-esmtp");
        if (AOptions.Tls12)
            arguments << QStringLiteral("--tls12");
        if (AOptions.SansStockage)
            arguments << QStringLiteral("--sans-stockage");

        const QString python = InterpreteurPython();
        if (python.isEmpty())
            EchecOutil(QStringLiteral("python3 est absent : installez-le (scripts/install-deps)"));
        FProcessus.setProcessChannelMode(QProcess::MergedChannels);
        FProcessus.start(python, arguments);
        if (!FProcessus.waitForStarted(-1))
            EchecOutil(QStringLiteral("impossible de lancer %1").arg(python));
        QByteArray ligne;
        while (!ligne.endsWith('\n')) {
            if (!FProcessus.waitForReadyRead(-1))
                EchecOutil(QStringLiteral("le serveur SMTP de test s'est arrêté : %1").arg(QString::fromLocal8Bit(ligne)));
            ligne += FProcessus.readLine();
        }
        if (!ligne.startsWith("PORT "))
            EchecOutil(QStringLiteral("le serveur SMTP de test n'a pas démarré : %1").arg(QString::fromLocal8Bit(ligne)));
        FPort = uint16_t(ligne.mid(5).trimmed().toUInt());
    }

    ~TServeurSmtpTest() {
        FProcessus.kill();
        FProcessus.waitForFinished(-1);
    }

    uint16_t Port() const { return FPort; }
    QString Autorite() const { return FCertificat ? FCertificat->Certificat : QString(); }
    QString Boite() const { return FBoite; }

    // The commands received, in order ("EHLO", "RSET", "MAIL", "MESSAGE 1"...).
    QStringList Commandes() const {
        QFile fichier(FBoite + QStringLiteral("/commandes.log"));
        if (!fichier.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The bytes of the n-th message stored (from 1), empty when there is none.
    QByteArray Message(int AIndice) const {
        QFile fichier(FBoite + QStringLiteral("/message-%1.eml").arg(AIndice));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    QJsonObject Enveloppe(int AIndice) const {
        QFile fichier(FBoite + QStringLiteral("/envelope-%1.json").arg(AIndice));
        return fichier.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(fichier.readAll()).object() : QJsonObject();
    }

    // Settings that reach this server; TLS settings trust its certificate.
    TypeParametresSmtp Parametres(const TOptions& AOptions) const {
        TypeParametresSmtp parametres;
        parametres.Confirmes = true;
        parametres.NomServeur = QStringLiteral("127.0.0.1");
        parametres.PortTcpServeur = FPort;
        parametres.NomExpediteur = QStringLiteral("Secrétariat");
        parametres.AdresseExpediteur = QStringLiteral("secretariat@universite.test");
        parametres.TLSImplicite = AOptions.Mode == TMode::Implicite;
        parametres.TimeOut = 60000;
        if (!AOptions.Auth.isEmpty()) {
            parametres.AvecAuthentification = true;
            parametres.Identifiant.SetLoginEnClair(AOptions.Auth.section(QLatin1Char(':'), 0, 0));
            parametres.MotDePasse = MotDePasseChiffreDepuisTexte(AOptions.Auth.section(QLatin1Char(':'), 1));
        }
        DefinirReglagesTls({Autorite()});
        return parametres;
    }

private:
    QTemporaryDir FDossier;
    QString FBoite;
    std::unique_ptr<TCertificatTest> FCertificat;
    QProcess FProcessus;
    uint16_t FPort = 0;
};

} // namespace zv::test
