#include "network/mail/clientsmtp.h"

#include "foundation/errors/exception.h"
#include "foundation/invocation/attenteretourasynchrone.h"
#include "foundation/process/messagesimple.h"
#include "foundation/text/ansi.h"
#include "foundation/text/format.h"
#include "network/mail/objetmime.h"
#include "network/mail/sessiontls.h"
#include "network/mail/sockettcp.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

#include <openssl/crypto.h>

#include <cstring>
#include <mutex>

namespace zv {

namespace clientsmtp {

constexpr int64_t cTailleReception = 0x10000;
// Large messages are encrypted and sent in pieces, so no second copy of the whole is made.
constexpr qsizetype cTaillePieceEnvoi = 1 << 20;

std::mutex GVerrouSuffixes;
QStringList GSuffixesInternes{QStringLiteral("@zorvane.fr"), QStringLiteral("@zorvane.com"), QStringLiteral("@zorvane.net")};

const QLatin1StringView cCrLfSmtp("\r\n");

uint32_t TopMs() {
    static QElapsedTimer horloge = [] {
        QElapsedTimer h;
        h.start();
        return h;
    }();
    return uint32_t(horloge.elapsed());
}

// Characters outside ASCII become "?".
QByteArray EnAscii(QStringView ATexte) {
    QByteArray octets(ATexte.size(), Qt::Uninitialized);
    char* p = octets.data();
    for (const QChar c : ATexte)
        *p++ = c.unicode() < 128 ? char(c.unicode()) : '?';
    return octets;
}

// The message as sent after DATA, in one pass into one buffer: ASCII ("?" for any other
// character), every line starting with "." given one more, then "." and CRLF. The buffer is sized
// for the worst case (a "." after every line end); the pages never written cost no memory.
QByteArray DonneesSmtp(QStringView ADonnees) {
    QByteArray octets(ADonnees.size() + ADonnees.size() / 3 + 4, Qt::Uninitialized);
    char* destination = octets.data();
    char avantDernier = 0;
    char dernier = 0;
    for (const QChar c : ADonnees) {
        const char octet = c.unicode() < 128 ? char(c.unicode()) : '?';
        if (octet == '.' && dernier == '\n' && avantDernier == '\r')
            *destination++ = '.';
        *destination++ = octet;
        avantDernier = dernier;
        dernier = octet;
    }
    std::memcpy(destination, ".\r\n", 3);
    octets.truncate(destination + 3 - octets.constData());
    return octets;
}

bool FinitParCrLf(const QByteArray& AOctets) {
    return AOctets.endsWith("\r\n");
}

// Clear bytes wiped when they go.
struct TOctetsSensibles {
    QByteArray FOctets;
    ~TOctetsSensibles() {
        if (!FOctets.isEmpty())
            OPENSSL_cleanse(FOctets.data(), size_t(FOctets.size()));
    }
};

[[noreturn]] void EchecEchange(const QString& AReponse) {
    throw Exception(Format(QStringLiteral("Echec de l'échange SMTP. Message du serveur : %s"), {AReponse}));
}

void VerifierReponse(const QString& AReponse, const char* ACode, bool AVideRefusee = false) {
    if ((AVideRefusee && AReponse.isEmpty()) || !AReponse.startsWith(QLatin1StringView(ACode)))
        EchecEchange(AReponse);
}

} // namespace clientsmtp

using namespace clientsmtp;

bool TypeParametresSmtp::SontIncomplets() const {
    if (!Confirmes || NomServeur.isEmpty() || PortTcpServeur == 0 || NomExpediteur.isEmpty() || AdresseExpediteur.isEmpty() ||
        (ConserverUneCopie && AdresseDesCopies.isEmpty()))
        return true;
    if (!AvecAuthentification)
        return false;
    const bool loginVide = Identifiant.FValeurChiffree.empty() || Identifiant.GetLoginEnClair().isEmpty();
    return loginVide || TexteDepuisMotDePasseChiffre(MotDePasse).isEmpty();
}

TClientSmtp::TClientSmtp(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente, TTraceurSmtp* ATraceur)
    : FTraceur(ATraceur), FParametres(AParametres), FAttente(AAttente) {
    if (FParametres.SontIncomplets())
        throw Exception(QStringLiteral("Les paramètres d'envoi des e-mails sont incomplets."));
    FSocket = std::make_unique<TSocketTcp>(AAttente);
    FSessionTLS = std::make_unique<TSessionTLSClient>();
}

TClientSmtp::~TClientSmtp() = default;

QStringList TClientSmtp::SuffixesInternes() {
    std::lock_guard verrou(GVerrouSuffixes);
    return GSuffixesInternes;
}

void TClientSmtp::DefinirSuffixesInternes(const QStringList& ASuffixes) {
    std::lock_guard verrou(GVerrouSuffixes);
    GSuffixesInternes = ASuffixes;
}

bool TClientSmtp::EstAdresseInterne(const QString& AAdresse) {
    for (const QString& suffixe : SuffixesInternes())
        if (!suffixe.isEmpty() && AAdresse.contains(suffixe, Qt::CaseInsensitive))
            return true;
    return false;
}

void TClientSmtp::Tracer(const QString& AChaine) {
    if (FTraceur)
        FTraceur->TracerChaine(AChaine);
}

bool TClientSmtp::EnClair() const {
    return FSessionTLS->Etat() == TypeEtatSessionTLS::estNonInitialisee;
}

void TClientSmtp::AttendreDonnees(uint32_t ADebut) {
    const uint32_t ecoule = TopMs() - ADebut;
    if (FParametres.TimeOut != 0 && ecoule >= FParametres.TimeOut)
        throw Exception(QStringLiteral("Délai d'attente dépassé, le serveur SMTP n'a pas répondu."));
    if (!FAttente)
        throw Exception(QStringLiteral("Reçu buffer de taille nulle. Déconnecté ?"));
    if (FSocket->AvecErreurs())
        throw Exception(FSocket->ExtraireErreurs());
    if (FParametres.TimeOut != 0) {
        // The wait ends with the time-out at the latest.
        Ref<IAttenteRetourAsynchrone> attente = FAttente;
        QTimer::singleShot(int(FParametres.TimeOut - ecoule), [attente] { attente->Reveiller(); });
    }
    FAttente->Attendre();
    if (FSocket->AvecErreurs())
        throw Exception(FSocket->ExtraireErreurs());
}

void TClientSmtp::EnvoyerOctets(const QByteArray& AOctets) {
    if (EnClair()) {
        FSocket->Envoyer(AOctets);
        return;
    }
    int64_t total = 0;
    for (qsizetype debut = 0; debut < AOctets.size(); debut += cTaillePieceEnvoi) {
        const QByteArray chiffre =
            FSessionTLS->ChiffrerDonnees(QByteArray::fromRawData(AOctets.constData() + debut,
                                                                 std::min(cTaillePieceEnvoi, AOctets.size() - debut)));
        FSocket->Envoyer(chiffre);
        total += chiffre.size();
    }
    Tracer(Format(QStringLiteral("  [TLS] >> %d octets"), {total}));
}

QString TClientSmtp::EnvoyerCommande(const QString& ACommande, const QString& AMasque) {
    const QString ligne = ACommande + cCrLfSmtp;
    Tracer(QStringLiteral(">> ") + (AMasque.isEmpty() ? ligne : AMasque + cCrLfSmtp));
    TOctetsSensibles octets{EnAscii(ligne)};
    EnvoyerOctets(octets.FOctets);
    if (EnClair())
        return LireReponse();
    FSessionTLS->UnMessageDoitArriver();
    return LireReponseTLS();
}

QString TClientSmtp::LireReponse() {
    const uint32_t debut = TopMs();
    QByteArray reponse;
    for (;;) {
        const qsizetype avant = reponse.size();
        if (FSocket->Recevoir(reponse, cTailleReception) == 0) {
            AttendreDonnees(debut);
            continue;
        }
        if (QByteArrayView(reponse).sliced(avant).endsWith("\r\n"))
            break;
    }
    const QString texte = QString::fromLatin1(EnAscii(QString::fromLatin1(reponse)));
    Tracer(QStringLiteral("<< ") + texte);
    return texte;
}

QString TClientSmtp::LireReponseTLS() {
    const uint32_t debut = TopMs();
    QByteArray reponse;
    try {
        while (FSessionTLS->EtatEchange() != TypeEtatEchangeTLS::eetHorsEchange) {
            switch (FSessionTLS->EtatEchange()) {
            case TypeEtatEchangeTLS::eetPreteAEnvoyer: {
                const QByteArray octets = FSessionTLS->DonneesChiffreesAEnvoyer();
                FSocket->Envoyer(octets);
                Tracer(Format(QStringLiteral("  [TLS] >> %d octets"), {octets.size()}));
                break;
            }
            case TypeEtatEchangeTLS::eetAttenteDonnees: {
                QByteArray recus;
                if (FSocket->Recevoir(recus, cTailleReception) == 0) {
                    AttendreDonnees(debut);
                    break;
                }
                Tracer(Format(QStringLiteral("  [TLS] << %d octets"), {recus.size()}));
                FSessionTLS->TraiterDonneesChiffreesRecues(recus);
                break;
            }
            case TypeEtatEchangeTLS::eetDonneesRecues: {
                const QByteArray donnees = FSessionTLS->DonneesRecuesDechiffrees();
                reponse += donnees;
                if (!FinitParCrLf(donnees))
                    FSessionTLS->UnMessageDoitArriver();
                break;
            }
            case TypeEtatEchangeTLS::eetHorsEchange:
                break;
            }
        }
    } catch (...) {
        FSessionTLS->Abandonner();
        throw;
    }
    const QString texte = QString::fromLatin1(EnAscii(QString::fromLatin1(reponse)));
    if (!texte.isEmpty())
        Tracer(QStringLiteral("<< ") + texte);
    return texte;
}

QString TClientSmtp::LireReponseSeule() {
    if (EnClair())
        return LireReponse();
    FSessionTLS->UnMessageDoitArriver();
    return LireReponseTLS();
}

void TClientSmtp::Connecter(QString& AReponse) {
    FSocket->Connecter(FParametres.NomServeur, FParametres.PortTcpServeur, FParametres.TimeOut);
    const uint32_t debut = TopMs();
    while (!FSocket->EstConnecte())
        AttendreDonnees(debut);
    AReponse.clear();
    if (FParametres.TLSImplicite)
        DebutTLS(AReponse);
    if (AReponse.isEmpty())
        AReponse = LireReponseSeule();
    VerifierReponse(AReponse, "220");
    if (AReponse.toLower().contains(QLatin1StringView("proxy"))) {
        // The real server's greeting comes behind the proxy's.
        AReponse = LireReponseSeule();
        VerifierReponse(AReponse, "220");
    }
    FESmtp = AReponse.contains(QLatin1StringView("ESMTP"));
}

void TClientSmtp::Deconnecter() {
    if (FSessionTLS->Etat() == TypeEtatSessionTLS::estInitialisee)
        FinTLS();
    FSocket->Fermer();
}

void TClientSmtp::DebutTLS(QString& AReponse) {
    Tracer(QStringLiteral("(Négociation TLS)"));
    FSessionTLS->Initialiser(FParametres.NomServeur);
    AReponse = LireReponseTLS();
    Tracer(QStringLiteral("Info TLS : ") + FSessionTLS->InfoTLS());
}

void TClientSmtp::FinTLS() {
    Tracer(QStringLiteral("(Fin TLS)"));
    FSessionTLS->Finaliser();
    LireReponseTLS();
}

void TClientSmtp::EnvoyerEhlo(QString& AReponse) {
    if (FESmtp) {
        AReponse = EnvoyerCommande(QStringLiteral("EHLO ") + TSocketTcp::NomHoteLocal());
        VerifierReponse(AReponse, "250");
        // A multi-line reply ends with the line "250 ".
        while (!AReponse.contains(QLatin1StringView("250 ")))
            AReponse += LireReponseSeule();
    } else {
        AReponse = EnvoyerCommande(QStringLiteral("HELO ") + TSocketTcp::NomHoteLocal());
        VerifierReponse(AReponse, "250");
    }
}

void TClientSmtp::EnvoyerStartTls(QString& AReponse) {
    AReponse = EnvoyerCommande(QStringLiteral("STARTTLS"));
    VerifierReponse(AReponse, "220");
}

void TClientSmtp::EnvoyerAuthLogin(QString& AReponse) {
    AReponse = EnvoyerCommande(QStringLiteral("AUTH LOGIN"));
    VerifierReponse(AReponse, "334", true);
}

void TClientSmtp::EnvoyerIdentifiantBase64(QString& AReponse) {
    TOctetsSensibles clair{TexteVersAnsi(FParametres.Identifiant.GetLoginEnClair())};
    AReponse = EnvoyerCommande(QString::fromLatin1(clair.FOctets.toBase64()), QStringLiteral("(identifiant masqué)"));
    VerifierReponse(AReponse, "334", true);
}

void TClientSmtp::EnvoyerMotDePasseBase64(QString& AReponse) {
    TOctetsSensibles clair{TexteVersAnsi(TexteDepuisMotDePasseChiffre(FParametres.MotDePasse))};
    AReponse = EnvoyerCommande(QString::fromLatin1(clair.FOctets.toBase64()), QStringLiteral("(mot de passe masqué)"));
    VerifierReponse(AReponse, "235", true);
}

void TClientSmtp::EnvoyerQuit(QString& AReponse) {
    AReponse = EnvoyerCommande(QStringLiteral("QUIT"));
    VerifierReponse(AReponse, "221");
}

void TClientSmtp::EnvoyerRSet(QString& AReponse) {
    AReponse = EnvoyerCommande(QStringLiteral("RSET"));
}

void TClientSmtp::EnvoyerMailFrom(QString& AReponse) {
    VerifierSansFinDeLigne(FParametres.AdresseExpediteur, QStringLiteral("une adresse électronique"));
    AReponse = EnvoyerCommande(QStringLiteral("MAIL FROM: <") + FParametres.AdresseExpediteur + QLatin1Char('>'));
    VerifierReponse(AReponse, "250");
}

void TClientSmtp::EnvoyerRcptTo(const QString& ADestinataire, QString& AReponse) {
    VerifierSansFinDeLigne(ADestinataire, QStringLiteral("une adresse électronique"));
    AReponse = EnvoyerCommande(QStringLiteral("RCPT TO: <") + ADestinataire + QLatin1Char('>'));
    VerifierReponse(AReponse, "250");
}

void TClientSmtp::EnvoyerData(QString& AReponse) {
    AReponse = EnvoyerCommande(QStringLiteral("DATA"));
    VerifierReponse(AReponse, "354");
}

void TClientSmtp::EnvoyerDonnees(const QString& ADonnees, QString& AReponse) {
    QByteArray octets = DonneesSmtp(ADonnees);
    if (FTraceur)
        Tracer(QStringLiteral(">> ") + QString::fromLatin1(octets));
    EnvoyerOctets(octets);
    octets = QByteArray();
    if (EnClair()) {
        AReponse = LireReponse();
    } else {
        FSessionTLS->UnMessageDoitArriver();
        AReponse = LireReponseTLS();
    }
    VerifierReponse(AReponse, "250");
}

void TClientSmtp::DebutSessionSmtp() {
    try {
        QString reponse;
        Connecter(reponse);
        EnvoyerEhlo(reponse);
        if (!FParametres.IgnorerStartTls && EnClair() && reponse.contains(QLatin1StringView("STARTTLS"))) {
            EnvoyerStartTls(reponse);
            DebutTLS(reponse);
            EnvoyerEhlo(reponse);
        }
        if (FParametres.AvecAuthentification) {
            if (EnClair() && !FParametres.IgnorerStartTls)
                throw Exception(QStringLiteral(
                    "Le serveur SMTP ne propose pas de connexion sécurisée (STARTTLS) : l'identifiant et le mot de passe "
                    "ne sont pas envoyés en clair. Choisissez le TLS implicite, ou demandez à ignorer STARTTLS pour "
                    "les envoyer sans chiffrement."));
            EnvoyerAuthLogin(reponse);
            EnvoyerIdentifiantBase64(reponse);
            EnvoyerMotDePasseBase64(reponse);
        }
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Exception : ") + e.Message());
        throw;
    }
}

void TClientSmtp::Envoyer(const QString& ADonnees, const QStringList& ADestinataires) {
    QStringList destinataires;
    if (EstAdresseInterne(FParametres.AdresseExpediteur)) {
        for (const QString& destinataire : ADestinataires) {
            if (EstAdresseInterne(destinataire) ||
                AfficherMessageSimple(
                    true,
                    Format(QStringLiteral("L'adresse %s n'appartient pas au domaine interne.\r\nConfirmez-vous l'envoi du "
                                          "courrier électronique à cette adresse ?"),
                           {destinataire}),
                    QStringLiteral("Message interne : confirmation d'envoi d'un courrier électronique"), 1, 0b101, nullptr,
                    true, true, 0) == 6)
                destinataires.append(destinataire);
        }
    } else {
        destinataires = ADestinataires;
    }
    if (destinataires.isEmpty())
        throw Exception(QStringLiteral("Impossible d'envoyer un courrier électronique sans destinataire."));

    try {
        QString reponse;
        if (FReinitialisationNecessaire)
            EnvoyerRSet(reponse);
        EnvoyerMailFrom(reponse);
        for (const QString& destinataire : destinataires)
            EnvoyerRcptTo(destinataire, reponse);
        EnvoyerData(reponse);
        EnvoyerDonnees(ADonnees, reponse);
    } catch (Exception& e) {
        QString message;
        if (destinataires.size() == 1) {
            message = Format(QStringLiteral("Le courrier électronique n'a pas pu être délivré à %s."), {destinataires.first()});
        } else {
            message = QStringLiteral("Le courrier électronique n'a pas pu être délivré à :");
            for (const QString& destinataire : destinataires)
                message += cCrLfSmtp + QLatin1Char('\t') + destinataire;
        }
        e.SetMessage(message + cCrLfSmtp + e.Message());
        FReinitialisationNecessaire = true;
        Tracer(QStringLiteral("Exception : ") + e.Message());
        throw;
    }
    FReinitialisationNecessaire = true;
}

void TClientSmtp::FinSessionSmtp() {
    try {
        QString reponse;
        EnvoyerQuit(reponse);
        Deconnecter();
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Exception ignorée : ") + e.Message());
        FSocket->Fermer();
    } catch (const std::exception& e) {
        Tracer(QStringLiteral("Exception ignorée : ") + QString::fromLocal8Bit(e.what()));
        FSocket->Fermer();
    }
}

void TClientSmtp::Tester() {
    DebutSessionSmtp();
    QString reponse;
    EnvoyerMailFrom(reponse);
    FinSessionSmtp();
}

} // namespace zv
