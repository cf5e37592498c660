#pragma once
// A client TCP socket. Without a wait object it blocks: a receive waits for bytes (at most the
// time-out given, when not 0), and receiving nothing means the connection is gone or the time-out
// passed. With a wait object it does not block: a receive that finds nothing returns at once, and
// the socket wakes the wait object when bytes arrive or room frees up, so the user-interface
// thread keeps handling its events meanwhile (the wait object's Attendre). Errors met in that mode
// are kept as lines "Erreur socket asynchrone %d" for the caller to raise.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QSocketNotifier;

namespace zv {

class IAttenteRetourAsynchrone;

class TSocketTcp {
public:
    explicit TSocketTcp(IAttenteRetourAsynchrone* AAttente);
    ~TSocketTcp();
    TSocketTcp(const TSocketTcp&) = delete;
    TSocketTcp& operator=(const TSocketTcp&) = delete;

    // Opens the connection (every address of the host in turn). Blocking: raises "Erreur socket
    // %d : %s (%s)" when none answers. With a wait object the connection is started and
    // EstConnecte tells when it is made; a failure is kept as an error.
    void Connecter(const QString& AHote, uint16_t APort, uint32_t ATimeOutMs);
    // Whether the connection is made; with a wait object, checks a connection under way.
    bool EstConnecte();
    void Fermer();
    // Appends at most AMaximum received bytes to ADonnees; answers how many (0: nothing).
    int64_t Recevoir(QByteArray& ADonnees, int64_t AMaximum);
    // Sends every byte; with a wait object, waits (handling events) while the system's buffer is full.
    void Envoyer(const char* ADonnees, int64_t ATaille);
    void Envoyer(const QByteArray& ADonnees) { Envoyer(ADonnees.constData(), ADonnees.size()); }

    // The errors met with a wait object, one line each; emptied.
    QString ExtraireErreurs();
    bool AvecErreurs() const { return !FErreurs.isEmpty(); }
    bool Bloquant() const { return !FAttente; }
    // The local host name, as said to the server.
    static QString NomHoteLocal();

private:
    void NoterErreur(int32_t ACode);
    void Surveiller(bool AEcriture);

    Ref<IAttenteRetourAsynchrone> FAttente;
    int FDescripteur = -1;
    bool FConnecte = false;
    QString FErreurs;
    std::unique_ptr<QSocketNotifier> FNotificateurLecture;
    std::unique_ptr<QSocketNotifier> FNotificateurEcriture;
};

} // namespace zv
