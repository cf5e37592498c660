#include "application/chain/instanceunique.h"

#include "application/identity/dossiersprogramme.h"
#include "platform/verroufichier.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <memory>

namespace zv {

namespace instanceunique {

const QByteArray CDemandePremierPlan = QByteArrayLiteral("PREMIER-PLAN\n");
constexpr int CAttenteMs = 2000;

struct TInstanceDetenue {
    std::unique_ptr<TVerrouFichier> FVerrou;
    std::unique_ptr<QLocalServer> FServeur;
};

struct TEtat {
    QString FDossier;
    std::function<void(const QString&)> FDemande;
    QHash<QString, std::shared_ptr<TInstanceDetenue>> FDetenues;
};

std::unique_ptr<TEtat> GEtat;

TEtat& Etat() {
    if (!GEtat) {
        GEtat = std::make_unique<TEtat>();
        TClasseNonInstanciable::RecenserPourFinalisation<TInstanceUnique>();
    }
    return *GEtat;
}

QString NomFichier(const QString& ANom) {
    QString nom = ANom;
    if (nom.startsWith(QLatin1String("Global\\"), Qt::CaseInsensitive))
        nom.remove(0, 7);
    nom.replace(QLatin1Char('/'), QLatin1Char('_'));
    nom.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return nom;
}

QString Dossier() {
    TEtat& etat = Etat();
    QString dossier = etat.FDossier.isEmpty() ? DossierVerrousMachine() : etat.FDossier;
    if (!dossier.isEmpty() && !dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

// The socket beside the lock file, or under the plain name where the path would be too long for
// a local socket.
QString NomServeur(const QString& ADossier, const QString& ANom) {
    const QString chemin = ADossier + ANom + QStringLiteral(".socket");
    return QFile::encodeName(chemin).size() < 100 ? chemin : ANom;
}

void Servir(QLocalServer* AServeur, const QString& ANom) {
    QObject::connect(AServeur, &QLocalServer::newConnection, AServeur, [AServeur, ANom] {
        while (QLocalSocket* client = AServeur->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [client, ANom] {
                if (!client->canReadLine())
                    return;
                const QByteArray ligne = client->readLine(64);
                if (ligne == CDemandePremierPlan && GEtat && GEtat->FDemande)
                    GEtat->FDemande(ANom);
                // Closing tells the second start that its request was served.
                client->disconnectFromServer();
            });
        }
    });
}

void DemanderPremierPlan(const QString& ANomServeur) {
    QLocalSocket socket;
    socket.connectToServer(ANomServeur);
    if (!socket.waitForConnected(CAttenteMs))
        return;
    socket.write(CDemandePremierPlan);
    socket.waitForBytesWritten(CAttenteMs);
    // Until the holder has served the request and closed.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(CAttenteMs);
}

} // namespace instanceunique

bool TInstanceUnique::InstanceExisteDeja(const QString& ANom) {
    using namespace instanceunique;
    const QString nom = NomFichier(ANom);
    TEtat& etat = Etat();
    if (etat.FDetenues.contains(nom))
        return false;
    const QString dossier = Dossier();
    const QString nomServeur = NomServeur(dossier, nom);
    auto instance = std::make_shared<TInstanceDetenue>();
    instance->FVerrou = std::make_unique<TVerrouFichier>(dossier + nom + QStringLiteral(".lock"));
    if (!instance->FVerrou->Essayer()) {
        DemanderPremierPlan(nomServeur);
        return true;
    }
    // The lock is ours, so a socket left by a holder that died is ours to remove.
    QLocalServer::removeServer(nomServeur);
    instance->FServeur = std::make_unique<QLocalServer>();
    instance->FServeur->setSocketOptions(QLocalServer::UserAccessOption | QLocalServer::GroupAccessOption);
    if (instance->FServeur->listen(nomServeur))
        Servir(instance->FServeur.get(), ANom);
    etat.FDetenues.insert(nom, instance);
    return false;
}

bool TInstanceUnique::EstDetenue(const QString& ANom) {
    return instanceunique::GEtat && instanceunique::GEtat->FDetenues.contains(instanceunique::NomFichier(ANom));
}

void TInstanceUnique::DefinirDemandePremierPlan(std::function<void(const QString& ANom)> ADemande) {
    instanceunique::Etat().FDemande = std::move(ADemande);
}

void TInstanceUnique::DefinirDossierVerrous(const QString& ADossier) {
    instanceunique::Etat().FDossier = ADossier;
}

void TInstanceUnique::Finaliser() {
    instanceunique::GEtat.reset();
}

} // namespace zv
