#pragma once
// The SMTP client: connects over TCP (implicit TLS when the settings say so), reads the greeting,
// says EHLO (HELO to a server that does not announce ESMTP), upgrades to TLS with STARTTLS when the
// server offers it, authenticates with AUTH LOGIN, then sends any number of messages before QUIT.
//
//     TClientSmtp client(parametres, nullptr, &traceur);
//     client.DebutSessionSmtp();
//     client.Envoyer(courrier.EntetesEtContenu(parametres), courrier.AdressesDestinataires());
//     client.FinSessionSmtp();
//
// The login and password never leave in clear: when the server offers no STARTTLS and TLS is not
// implicit, the client refuses to authenticate unless the settings ask to ignore STARTTLS. Their
// lines are masked in the traces.

#include "foundation/core/objetinterfacable.h"
#include "network/mail/parametressmtp.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

namespace zv {

class IAttenteRetourAsynchrone;
class TSessionTLSClient;
class TSocketTcp;

// Receives one line per command, reply and event of an SMTP session.
class TTraceurSmtp {
public:
    virtual ~TTraceurSmtp() = default;
    virtual void TracerChaine(const QString& AChaine) = 0;
};

class TClientSmtp {
public:
    // Raises "Les paramètres d'envoi des e-mails sont incomplets." when the settings are. Without a
    // wait object the socket blocks; with one, the user-interface thread handles its events while
    // the client waits.
    TClientSmtp(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente, TTraceurSmtp* ATraceur);
    ~TClientSmtp();
    TClientSmtp(const TClientSmtp&) = delete;
    TClientSmtp& operator=(const TClientSmtp&) = delete;

    // Connects, greets, upgrades to TLS, authenticates.
    void DebutSessionSmtp();
    // Sends one message (its whole text, headers included) to the addresses. A failure names the
    // recipients; the next message starts with RSET.
    void Envoyer(const QString& ADonnees, const QStringList& ADestinataires);
    // QUIT and disconnect; never raises.
    void FinSessionSmtp();
    // Opens a session, announces the sender and closes: a check of the settings.
    void Tester();

    // The steps, each with the server's reply.
    void Connecter(QString& AReponse);
    void Deconnecter();
    void DebutTLS(QString& AReponse);
    void FinTLS();
    void EnvoyerEhlo(QString& AReponse);
    void EnvoyerStartTls(QString& AReponse);
    void EnvoyerAuthLogin(QString& AReponse);
    void EnvoyerIdentifiantBase64(QString& AReponse);
    void EnvoyerMotDePasseBase64(QString& AReponse);
    void EnvoyerQuit(QString& AReponse);
    void EnvoyerRSet(QString& AReponse);
    void EnvoyerMailFrom(QString& AReponse);
    void EnvoyerRcptTo(const QString& ADestinataire, QString& AReponse);
    void EnvoyerData(QString& AReponse);
    void EnvoyerDonnees(const QString& ADonnees, QString& AReponse);

    // The address suffixes ("@domain") of the maker's own mail domains: a sender among them has
    // each outside recipient confirmed.
    static QStringList SuffixesInternes();
    static void DefinirSuffixesInternes(const QStringList& ASuffixes);
    static bool EstAdresseInterne(const QString& AAdresse);

    const TSessionTLSClient& SessionTLS() const { return *FSessionTLS; }

private:
    void Tracer(const QString& AChaine);
    // Sends the command and CRLF and reads one reply; AMasque stands for the command in the traces.
    QString EnvoyerCommande(const QString& ACommande, const QString& AMasque = QString());
    void EnvoyerOctets(const QByteArray& AOctets);
    QString LireReponse();
    QString LireReponseTLS();
    QString LireReponseSeule();
    void AttendreDonnees(uint32_t ADebut);
    bool EnClair() const;

    TTraceurSmtp* FTraceur;
    TypeParametresSmtp FParametres;
    std::unique_ptr<TSocketTcp> FSocket;
    std::unique_ptr<TSessionTLSClient> FSessionTLS;
    bool FESmtp = false;
    bool FReinitialisationNecessaire = false;
    Ref<IAttenteRetourAsynchrone> FAttente;
};

} // namespace zv
