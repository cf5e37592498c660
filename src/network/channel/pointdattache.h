#pragma once
// Attach points: what gives a communication thread its channels. A channel is a connected
// Unix-domain stream socket; the attach point opens, hands over, closes and stops accepting
// channels. Codes are 0 or the system's error number (errno).
//
// A peer is checked before anything is read from it: the socket's folder must belong to the
// service's account or to the user and be writable by its owner only, and the user on the other
// end (SO_PEERCRED) must be the service's account or the user.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

using TypeCanal = intptr_t;
inline constexpr TypeCanal CanalInvalide = -1;

class IPointDAttacheCanauxCommunication : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6633BA11-4591-4C5F-B57F-59551E666192}");
    virtual uint32_t Ouvrir() = 0;
    virtual uint32_t Fermer() = 0;
    // A descriptor readable when a channel is ready to be accepted; -1 once no more channel is
    // accepted.
    virtual int GetEvenementConnexion() = 0;
    virtual uint32_t ArreterEcoute() = 0;
    virtual uint32_t AccepterCanal(TypeCanal& ACanal) = 0;
    virtual uint32_t FermerCanal(TypeCanal ACanal) = 0;
    // Whether a channel delivers whole messages; stream sockets do not, so messages are framed.
    virtual bool EnModeMessage() = 0;
};

// The client end of a service's socket: yields exactly one channel.
class TPointDAttacheClientTubeNomme : public TImplemente<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
    ZV_CLASSE(TPointDAttacheClientTubeNomme, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TPointDAttacheClientTubeNomme(const QString& ANomTube);
    ~TPointDAttacheClientTubeNomme() override;

    // Connects and checks the peer; ENOENT when there is no socket, EACCES for a folder or a peer
    // that is not trusted.
    uint32_t Ouvrir() override;
    uint32_t Fermer() override { return ArreterEcoute(); }
    int GetEvenementConnexion() override { return FEvenement; }
    uint32_t ArreterEcoute() override;
    uint32_t AccepterCanal(TypeCanal& ACanal) override;
    uint32_t FermerCanal(TypeCanal ACanal) override;
    bool EnModeMessage() override { return false; }

private:
    QString FNomTube;
    int FEvenement = -1;
    int FTube = -1;
};

// The system's text for an error number.
QString TexteErreurSysteme(uint32_t ACode);
// 0 when the folder of the socket APath is trusted, else the error number.
uint32_t VerifierDossierTube(const QString& AChemin);
// 0 when the user on the other end of the connected socket is trusted, else the error number.
uint32_t VerifierPair(int ASocket);
// Closes a channel's socket: 0 or the error number.
uint32_t FermerSocket(TypeCanal ACanal);

} // namespace zv
