#include "network/mail/sessiontls.h"

#include "foundation/crypto/certificat.h"
#include "foundation/crypto/magasincertificats.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "network/mail/parametressmtp.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <mutex>

namespace zv {

namespace sessiontls {

// Identifiers of the other platform's names, used by InfoTLS where one fits.
constexpr uint32_t cProtTls1Client = 0x80;
constexpr uint32_t cProtTls1_1Client = 0x200;
constexpr uint32_t cProtTls1_2Client = 0x800;
constexpr uint32_t cProtTls1_3Client = 0x2000;
constexpr uint32_t cProtSsl3Client = 0x20;
constexpr uint32_t cAlgAes128 = 0x660E;
constexpr uint32_t cAlgAes192 = 0x660F;
constexpr uint32_t cAlgAes256 = 0x6610;
constexpr uint32_t cAlgRc4 = 0x6801;
constexpr uint32_t cAlgRc2 = 0x6602;
constexpr uint32_t cAlgSha256 = 0x800C;
constexpr uint32_t cAlgSha384 = 0x800D;
constexpr uint32_t cAlgSha512 = 0x800E;
constexpr uint32_t cAlgEcdhEphem = 0xAE06;

std::mutex GVerrouReglages;
TypeReglagesTls GReglages;

// The session a connection belongs to, for the client-certificate callback.
int IndexSession() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

QString TexteNomX509(const X509_NAME* ANom) {
    if (!ANom)
        return QString();
    BIO* bio = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(bio, ANom, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* donnees = nullptr;
    const long taille = BIO_get_mem_data(bio, &donnees);
    const QString texte = QString::fromUtf8(donnees, qsizetype(taille));
    BIO_free(bio);
    return texte;
}

} // namespace sessiontls

using namespace sessiontls;

TypeReglagesTls ReglagesTls() {
    std::lock_guard verrou(GVerrouReglages);
    return GReglages;
}

void DefinirReglagesTls(const TypeReglagesTls& AReglages) {
    std::lock_guard verrou(GVerrouReglages);
    GReglages = AReglages;
}

// The library's callbacks reach the session's private state through this.
struct TAccesSessionTLS {
    // The server asks for a client certificate: the first of the user's store issued by an
    // authority the server names and allowed for client authentication, with its key.
    static int CertificatClient(SSL* ASsl, X509** ACertificat, EVP_PKEY** ACle) {
        auto* session = static_cast<TSessionTLSClient*>(SSL_get_ex_data(ASsl, IndexSession()));
        const STACK_OF(X509_NAME)* autorites = SSL_get_client_CA_list(ASsl);
        if (session) {
            session->FCertificatDemande = true;
            session->FAutorite =
                sk_X509_NAME_num(autorites) > 0 ? TexteNomX509(sk_X509_NAME_value(autorites, 0)) : QString();
        }
        if (sk_X509_NAME_num(autorites) <= 0)
            return 0;
        QList<Ref<ICertificat>> certificats;
        try {
            certificats = OuvrirMagasinSysteme(QStringLiteral("MY"), false)->GetCertificats();
        } catch (const Exception&) {
            return 0; // no store: no certificate
        }
        for (const Ref<ICertificat>& certificat : certificats) {
            X509* x509 = certificat->GetContexte();
            if (!x509 || !certificat->GetUsagesEtendus().Contient(TUsageEtendu::ueAuthentificationClient))
                continue;
            bool connue = false;
            for (int i = 0; i < sk_X509_NAME_num(autorites) && !connue; ++i)
                connue = X509_NAME_cmp(X509_get_issuer_name(x509), sk_X509_NAME_value(autorites, i)) == 0;
            if (!connue)
                continue;
            EVP_PKEY* cle = ClePriveeCertificat(certificat.get());
            if (!cle)
                continue;
            X509_up_ref(x509);
            *ACertificat = x509;
            *ACle = cle;
            if (session)
                session->FCertificatFourni = true;
            return 1;
        }
        return 0;
    }
};

TSessionTLSClient::TSessionTLSClient() = default;

TSessionTLSClient::~TSessionTLSClient() {
    Liberer();
}

void TSessionTLSClient::Liberer() {
    if (FSsl)
        SSL_free(FSsl); // frees both memory BIOs
    FSsl = nullptr;
    FEntree = nullptr;
    FSortie = nullptr;
    if (FContexte)
        SSL_CTX_free(FContexte);
    FContexte = nullptr;
}

void TSessionTLSClient::ErreurTLS(int32_t ACodeSsl) {
    uint32_t code = 0;
    QString texte;
    const long verification = FSsl ? SSL_get_verify_result(FSsl) : X509_V_OK;
    if (FSsl && verification != X509_V_OK) {
        code = uint32_t(verification);
        texte = QString::fromUtf8(X509_verify_cert_error_string(verification));
    } else if (FCertificatDemande && !FCertificatFourni && ACodeSsl == SSL_ERROR_SSL &&
               (FEtat == TypeEtatSessionTLS::estInitEnCours ||
                ERR_GET_REASON(ERR_peek_last_error()) == SSL_R_TLSV13_ALERT_CERTIFICATE_REQUIRED)) {
        // The server asked for a certificate, got none and refused to go on (under TLS 1.3 its
        // refusal comes after the client's handshake is done).
        ERR_clear_error();
        Liberer();
        throw Exception(QStringLiteral("Impossible de trouver un certificat client pour poursuivre l'échange TLS - "
                                       "Autorité de certification : ") +
                        FAutorite);
    } else {
        code = uint32_t(ERR_peek_last_error());
        if (code != 0) {
            char tampon[256] = {};
            ERR_error_string_n(code, tampon, sizeof(tampon));
            texte = QString::fromUtf8(tampon);
        } else if (ACodeSsl == SSL_ERROR_ZERO_RETURN || ACodeSsl == SSL_ERROR_SYSCALL) {
            code = uint32_t(ACodeSsl);
            texte = QStringLiteral("connexion fermée par le serveur");
        } else {
            code = uint32_t(ACodeSsl);
            texte = QStringLiteral("erreur TLS %1").arg(ACodeSsl);
        }
    }
    ERR_clear_error();
    throw Exception(Format(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)"), {code, texte}));
}

void TSessionTLSClient::Initialiser(const QString& ANomDest) {
    Liberer();
    FDonneesAEnvoyer.clear();
    FReponse.clear();
    FCertificatDemande = false;
    FCertificatFourni = false;
    FAutorite.clear();
    ERR_clear_error();

    FContexte = SSL_CTX_new(TLS_client_method());
    if (!FContexte)
        ErreurTLS();
    SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, nullptr);
    if (SSL_CTX_set_default_verify_paths(FContexte) != 1)
        ErreurTLS();
    const QString autorite = ReglagesTls().AutoriteSupplementaire;
    if (!autorite.isEmpty() && SSL_CTX_load_verify_locations(FContexte, autorite.toLocal8Bit().constData(), nullptr) != 1)
        ErreurTLS();
    SSL_CTX_set_client_cert_cb(FContexte, &TAccesSessionTLS::CertificatClient);

    FSsl = SSL_new(FContexte);
    FEntree = BIO_new(BIO_s_mem());
    FSortie = BIO_new(BIO_s_mem());
    if (!FSsl || !FEntree || !FSortie) {
        BIO_free(FEntree);
        BIO_free(FSortie);
        FEntree = FSortie = nullptr;
        ErreurTLS();
    }
    // An empty input BIO answers "retry", not "end of file".
    BIO_set_mem_eof_return(FEntree, -1);
    SSL_set_bio(FSsl, FEntree, FSortie);
    SSL_set_ex_data(FSsl, IndexSession(), this);
    SSL_set_connect_state(FSsl);

    const QByteArray nom = ANomDest.toUtf8();
    unsigned char adresse[16];
    const bool estAdresse = inet_pton(AF_INET, nom.constData(), adresse) == 1 || inet_pton(AF_INET6, nom.constData(), adresse) == 1;
    if (!estAdresse) {
        SSL_set_tlsext_host_name(FSsl, nom.constData());
        if (SSL_set1_host(FSsl, nom.constData()) != 1)
            ErreurTLS();
    } else if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(FSsl), nom.constData()) != 1) {
        ErreurTLS();
    }

    FEtat = TypeEtatSessionTLS::estInitEnCours;
    EtapeHandshake();
}

bool TSessionTLSClient::EntreeEnAttente() const {
    return FSsl && (BIO_ctrl_pending(FEntree) > 0 || SSL_has_pending(FSsl));
}

QByteArray TSessionTLSClient::SortieEnAttente() {
    QByteArray octets;
    const size_t taille = FSortie ? BIO_ctrl_pending(FSortie) : 0;
    if (taille > 0) {
        octets.resize(qsizetype(taille));
        BIO_read(FSortie, octets.data(), int(taille));
    }
    return octets;
}

void TSessionTLSClient::EtapeHandshake() {
    const int resultat = SSL_do_handshake(FSsl);
    if (resultat == 1) {
        const QByteArray sortie = SortieEnAttente();
        if (!sortie.isEmpty()) {
            // The handshake's last message goes first; the step is complete once it is handed out.
            FDonneesAEnvoyer = sortie;
            FDernierEchange = true;
            FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
        } else {
            CompleterEtape();
        }
        return;
    }
    const int erreur = SSL_get_error(FSsl, resultat);
    if (erreur != SSL_ERROR_WANT_READ && erreur != SSL_ERROR_WANT_WRITE)
        ErreurTLS(erreur);
    FDonneesAEnvoyer = SortieEnAttente();
    FDernierEchange = false;
    FEtatEchange = FDonneesAEnvoyer.isEmpty() ? TypeEtatEchangeTLS::eetAttenteDonnees : TypeEtatEchangeTLS::eetPreteAEnvoyer;
}

void TSessionTLSClient::CompleterEtape() {
    FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
    FDernierEchange = false;
    if (FEtat == TypeEtatSessionTLS::estInitEnCours) {
        FEtat = TypeEtatSessionTLS::estInitialisee;
        // Data that came with the handshake's last bytes is decrypted at once.
        if (EntreeEnAttente())
            Dechiffrer();
    } else if (FEtat == TypeEtatSessionTLS::estFinalEnCours) {
        FEtat = TypeEtatSessionTLS::estFinalisee;
        Liberer();
    }
}

QByteArray TSessionTLSClient::DonneesChiffreesAEnvoyer() {
    QByteArray donnees;
    donnees.swap(FDonneesAEnvoyer);
    if (FDernierEchange)
        CompleterEtape();
    else
        FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees;
    return donnees;
}

void TSessionTLSClient::TraiterDonneesChiffreesRecues(const QByteArray& ADonnees) {
    if (!FSsl)
        return;
    if (!ADonnees.isEmpty() && BIO_write(FEntree, ADonnees.constData(), int(ADonnees.size())) != int(ADonnees.size()))
        ErreurTLS();
    if (FEtat == TypeEtatSessionTLS::estInitialisee)
        Dechiffrer();
    else
        EtapeHandshake();
}

void TSessionTLSClient::Dechiffrer() {
    char tampon[16384];
    bool lu = false;
    for (;;) {
        size_t n = 0;
        const int resultat = SSL_read_ex(FSsl, tampon, sizeof(tampon), &n);
        if (resultat == 1) {
            FReponse.append(tampon, qsizetype(n));
            lu = true;
            continue;
        }
        const int erreur = SSL_get_error(FSsl, resultat);
        if (erreur == SSL_ERROR_WANT_READ || erreur == SSL_ERROR_WANT_WRITE)
            break;
        if (erreur == SSL_ERROR_ZERO_RETURN) {
            // The server closed the session.
            FEtat = TypeEtatSessionTLS::estFinalisee;
            Liberer();
            FEtatEchange = FReponse.isEmpty() ? TypeEtatEchangeTLS::eetHorsEchange : TypeEtatEchangeTLS::eetDonneesRecues;
            return;
        }
        ErreurTLS(erreur);
    }
    // Bytes the library owes the server (a renegotiation's, a key update's): sent at once when no
    // data waits for the caller, else with the next record.
    FDonneesAEnvoyer.append(SortieEnAttente());
    FDernierEchange = false;
    if (lu || !FReponse.isEmpty())
        FEtatEchange = TypeEtatEchangeTLS::eetDonneesRecues;
    else if (!FDonneesAEnvoyer.isEmpty())
        FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
    else
        FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees;
}

QByteArray TSessionTLSClient::DonneesRecuesDechiffrees() {
    QByteArray donnees;
    donnees.swap(FReponse);
    FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
    return donnees;
}

QByteArray TSessionTLSClient::ChiffrerDonnees(const QByteArray& ADonnees) {
    if (!FSsl || FEtat != TypeEtatSessionTLS::estInitialisee)
        throw Exception(QStringLiteral("Impossible de sécuriser l'échange avec TLS : la session n'est pas établie."));
    QByteArray resultat;
    resultat.swap(FDonneesAEnvoyer);
    size_t ecrits = 0;
    if (!ADonnees.isEmpty() && SSL_write_ex(FSsl, ADonnees.constData(), size_t(ADonnees.size()), &ecrits) != 1)
        ErreurTLS(SSL_get_error(FSsl, 0));
    resultat.append(SortieEnAttente());
    return resultat;
}

void TSessionTLSClient::UnMessageDoitArriver() {
    FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees;
}

void TSessionTLSClient::Finaliser() {
    if (!FSsl)
        return;
    const int resultat = SSL_shutdown(FSsl);
    if (resultat < 0) {
        const int erreur = SSL_get_error(FSsl, resultat);
        if (erreur != SSL_ERROR_WANT_READ && erreur != SSL_ERROR_WANT_WRITE)
            ErreurTLS(erreur);
    }
    FEtat = TypeEtatSessionTLS::estFinalEnCours;
    FDonneesAEnvoyer.append(SortieEnAttente());
    FDernierEchange = true;
    FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
}

void TSessionTLSClient::Abandonner() {
    if (FEtat == TypeEtatSessionTLS::estInitEnCours || FEtat == TypeEtatSessionTLS::estFinalEnCours) {
        FEtat = TypeEtatSessionTLS::estErreur;
        Liberer();
    }
    FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
}

QString TSessionTLSClient::InfoTLS() const {
    const SSL_CIPHER* suite = FSsl ? SSL_get_current_cipher(FSsl) : nullptr;
    if (!suite)
        throw Exception(Format(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)"),
                               {0u, QStringLiteral("aucune session établie")}));
    QString texte;
    uint32_t protocole = 0;
    switch (SSL_version(FSsl)) {
    case SSL3_VERSION: protocole = cProtSsl3Client; texte = QStringLiteral("SP_PROT_SSL3_CLIENT"); break;
    case TLS1_VERSION: protocole = cProtTls1Client; texte = QStringLiteral("SP_PROT_TLS1_CLIENT"); break;
    case TLS1_1_VERSION: protocole = cProtTls1_1Client; texte = QStringLiteral("SP_PROT_TLS1_1_CLIENT"); break;
    case TLS1_2_VERSION: protocole = cProtTls1_2Client; texte = QStringLiteral("SP_PROT_TLS1_2_CLIENT"); break;
    case TLS1_3_VERSION: protocole = cProtTls1_3Client; break;
    default: break;
    }
    if (texte.isEmpty())
        texte = Format(QStringLiteral("Protocole inconnu : $%.8x"), {protocole});

    int bitsChiffrement = 0;
    SSL_CIPHER_get_bits(suite, &bitsChiffrement);
    uint32_t chiffrement = 0;
    switch (SSL_CIPHER_get_cipher_nid(suite)) {
    case NID_aes_128_gcm: case NID_aes_128_cbc: case NID_aes_128_ccm: chiffrement = cAlgAes128; break;
    case NID_aes_192_gcm: case NID_aes_192_cbc: chiffrement = cAlgAes192; break;
    case NID_aes_256_gcm: case NID_aes_256_cbc: case NID_aes_256_ccm: chiffrement = cAlgAes256; break;
    case NID_rc4: chiffrement = cAlgRc4; break;
    case NID_rc2_cbc: chiffrement = cAlgRc2; break;
    default: chiffrement = uint32_t(SSL_CIPHER_get_cipher_nid(suite)); break;
    }
    if (chiffrement == cAlgAes128)
        texte += QStringLiteral(" / CALG_AES_128");
    else if (chiffrement == cAlgRc4)
        texte += QStringLiteral(" / CALG_RC4");
    else if (chiffrement == cAlgRc2)
        texte += QStringLiteral(" / CALG_RC2");
    else
        texte += Format(QStringLiteral(" / Chiffrement : $%.8x"), {chiffrement});
    texte += Format(QStringLiteral(" [%d]"), {bitsChiffrement});

    // AEAD suites have no MAC of their own: their handshake digest stands for it.
    const EVP_MD* hachage = SSL_CIPHER_get_handshake_digest(suite);
    const int nidHachage = SSL_CIPHER_get_digest_nid(suite) != NID_undef ? SSL_CIPHER_get_digest_nid(suite)
                                                                         : (hachage ? EVP_MD_get_type(hachage) : NID_undef);
    const EVP_MD* md = EVP_get_digestbynid(nidHachage);
    const int bitsHachage = md ? EVP_MD_get_size(md) * 8 : 0;
    switch (nidHachage) {
    case NID_md5: texte += QStringLiteral(" / CALG_MD5"); break;
    case NID_sha1: texte += QStringLiteral(" / CALG_SHA"); break;
    default:
        texte += Format(QStringLiteral(" / Hachage : $%.8x"),
                        {nidHachage == NID_sha256   ? cAlgSha256
                         : nidHachage == NID_sha384 ? cAlgSha384
                         : nidHachage == NID_sha512 ? cAlgSha512
                                                    : uint32_t(nidHachage)});
        break;
    }
    texte += Format(QStringLiteral(" [%d]"), {bitsHachage});

    EVP_PKEY* cleEchange = nullptr;
    int bitsEchange = 0;
    if (SSL_get_peer_tmp_key(FSsl, &cleEchange) == 1) {
        bitsEchange = EVP_PKEY_get_bits(cleEchange);
        EVP_PKEY_free(cleEchange);
    }
    switch (SSL_CIPHER_get_kx_nid(suite)) {
    case NID_kx_rsa: texte += QStringLiteral(" / CALG_RSA_KEYX"); break;
    case NID_kx_dhe: texte += QStringLiteral(" / CALG_DH_EPHEM"); break;
    case NID_kx_ecdhe:
    case NID_kx_any: // TLS 1.3: always an ephemeral (EC)DH
        texte += Format(QStringLiteral(" / Échange des clés : %d"), {int32_t(cAlgEcdhEphem)});
        break;
    default:
        texte += Format(QStringLiteral(" / Échange des clés : %d"), {SSL_CIPHER_get_kx_nid(suite)});
        break;
    }
    texte += Format(QStringLiteral(" [%d]"), {bitsEchange});
    return texte;
}

} // namespace zv
