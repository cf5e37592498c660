#pragma once
// A TLS client session that owns no socket: the caller moves the bytes. The exchange state tells
// the caller what to do next:
//
//     while (session.EtatEchange() != TypeEtatEchangeTLS::eetHorsEchange)
//         switch (session.EtatEchange()) {
//         case eetPreteAEnvoyer:   send(session.DonneesChiffreesAEnvoyer()); break;
//         case eetAttenteDonnees:  session.TraiterDonneesChiffreesRecues(recv()); break;
//         case eetDonneesRecues:   reponse += session.DonneesRecuesDechiffrees(); break;
//         }
//
// The handshake checks the server's certificate against the system's authorities and the extra
// authority file of the TLS settings (parametressmtp.h), and its name against the name given to
// Initialiser, which is also sent as the server name. A server asking for a client certificate gets
// the first certificate of the user's "MY" store issued by one of the authorities it names and
// allowed for client authentication, when there is one with its private key.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

struct ssl_st;
struct ssl_ctx_st;
struct bio_st;

namespace zv {

enum class TypeEtatSessionTLS : uint8_t {
    estNonInitialisee,
    estInitEnCours, // handshake running
    estInitialisee, // data may flow
    estFinalEnCours,
    estFinalisee,
    estErreur
};

enum class TypeEtatEchangeTLS : uint8_t {
    eetHorsEchange,    // nothing to do
    eetPreteAEnvoyer,  // bytes are ready to be sent
    eetAttenteDonnees, // bytes from the server are needed
    eetDonneesRecues   // decrypted data is ready
};

class TSessionTLSClient {
public:
    TSessionTLSClient();
    ~TSessionTLSClient();
    TSessionTLSClient(const TSessionTLSClient&) = delete;
    TSessionTLSClient& operator=(const TSessionTLSClient&) = delete;

    // Starts the handshake towards ANomDest (a host name or an IP address).
    void Initialiser(const QString& ANomDest);
    // The bytes to send; once the last bytes of a step are handed out, the step is complete.
    QByteArray DonneesChiffreesAEnvoyer();
    // Takes bytes from the server: handshake while it runs, decryption once it is done.
    void TraiterDonneesChiffreesRecues(const QByteArray& ADonnees);
    // The decrypted data received so far, emptied.
    QByteArray DonneesRecuesDechiffrees();
    // The records of ADonnees (several when longer than a record holds).
    QByteArray ChiffrerDonnees(const QByteArray& ADonnees);
    // The caller expects a reply.
    void UnMessageDoitArriver();
    // Starts the close-notify exchange.
    void Finaliser();
    // A session whose handshake or closing was running is abandoned.
    void Abandonner();
    // The negotiated protocol, cipher, hash and key exchange.
    QString InfoTLS() const;

    TypeEtatSessionTLS Etat() const { return FEtat; }
    TypeEtatEchangeTLS EtatEchange() const { return FEtatEchange; }

private:
    void Liberer();
    void EtapeHandshake();
    void Dechiffrer();
    void CompleterEtape();
    // The bytes the library wrote for the server.
    QByteArray SortieEnAttente();
    bool EntreeEnAttente() const;
    [[noreturn]] void ErreurTLS(int32_t ACodeSsl = 0);

    TypeEtatSessionTLS FEtat = TypeEtatSessionTLS::estNonInitialisee;
    TypeEtatEchangeTLS FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
    bool FDernierEchange = false;
    ssl_ctx_st* FContexte = nullptr;
    ssl_st* FSsl = nullptr;
    bio_st* FEntree = nullptr;  // bytes from the server, read by the library
    bio_st* FSortie = nullptr;  // bytes for the server, written by the library
    QByteArray FDonneesAEnvoyer;
    QByteArray FReponse;
    // Set by the client-certificate look-up: the server asked for one and the authority it named.
    bool FCertificatDemande = false;
    bool FCertificatFourni = false;
    QString FAutorite;

    friend struct TAccesSessionTLS;
};

} // namespace zv
