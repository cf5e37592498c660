#include "foundation/crypto/certificat.h"

#include "foundation/crypto/droitswindows.h"
#include "foundation/errors/exception.h"
#include "foundation/errors/exceptionserialisable.h"
#include "foundation/crypto/singletoncryptographiems.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cerrno>
#include <memory>
#include <mutex>

namespace zv {

namespace {

using TBio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using TCle = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

std::mutex GVerrouDossier;
QString GDossierClesPrivees = QStringLiteral("/var/lib/zorvane/ClesPrivees");

const QString cMessageCleInaccessible = QStringLiteral("Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s");

// Never asks for a password: an encrypted key is not a container of ours.
int SansMotDePasse(char*, int, int, void*) {
    return 0;
}

// The key of a container file; none when it cannot be read.
TCle LireCle(const QString& AChemin) {
    QFile fichier(AChemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return TCle(nullptr, &EVP_PKEY_free);
    const QByteArray contenu = fichier.readAll();
    TBio bio(BIO_new_mem_buf(contenu.constData(), int(contenu.size())), &BIO_free);
    TCle cle(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, &SansMotDePasse, nullptr) : nullptr, &EVP_PKEY_free);
    ERR_clear_error();
    return cle;
}

TDateTime DateLocale(const ASN1_TIME* ATemps) {
    struct tm t {};
    if (!ATemps || ASN1_TIME_to_tm(ATemps, &t) != 1)
        return TDateTime();
    const QDateTime utc(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC);
    return QDateToDateTime(utc.toLocalTime().date());
}

// The container of the key of ACertificat: 1 found, 0 none, -1 a container could not be read.
int CheminClePriveeDe(X509* ACertificat, QString& AChemin) {
    if (!ACertificat)
        return -1;
    const QDir dossier(DossierClesPrivees());
    bool illisible = false;
    for (const QString& nom : dossier.entryList({QStringLiteral("*.key")}, QDir::Files, QDir::Name)) {
        const QString chemin = dossier.filePath(nom);
        const TCle cle = LireCle(chemin);
        if (!cle) {
            illisible = true;
            continue;
        }
        const bool trouvee = X509_check_private_key(ACertificat, cle.get()) == 1;
        ERR_clear_error();
        if (trouvee) {
            AChemin = chemin;
            return 1;
        }
    }
    return illisible ? -1 : 0;
}

} // namespace

TCertificat::~TCertificat() {
    X509_free(FContexte);
}

void TCertificat::SetContexte(x509_st* AContexte) {
    if (AContexte == FContexte)
        return;
    X509_free(FContexte);
    FContexte = AContexte;
}

QByteArray TCertificat::Serialiser() {
    static const QString message = QStringLiteral("Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s");
    if (!FContexte)
        CreerExceptionSysteme(message, EINVAL)->Raise();
    unsigned char* der = nullptr;
    const int taille = i2d_X509(FContexte, &der);
    if (taille <= 0)
        CreerExceptionDerniereErreurCrypto(message)->Raise();
    const QByteArray octets(reinterpret_cast<const char*>(der), taille);
    OPENSSL_free(der);
    return octets;
}

void TCertificat::Deserialiser(const QByteArray& ADonnees) {
    X509* certificat = nullptr;
    if (ADonnees.startsWith("-----BEGIN")) {
        TBio bio(BIO_new_mem_buf(ADonnees.constData(), int(ADonnees.size())), &BIO_free);
        if (bio)
            certificat = PEM_read_bio_X509(bio.get(), nullptr, &SansMotDePasse, nullptr);
    } else {
        const auto* der = reinterpret_cast<const unsigned char*>(ADonnees.constData());
        certificat = d2i_X509(nullptr, &der, long(ADonnees.size()));
    }
    if (!certificat)
        CreerExceptionDerniereErreurCrypto(
            QStringLiteral("Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s"))
            ->Raise();
    SetContexte(certificat);
}

QString TCertificat::GetNomSujet(uint32_t AType) {
    if (!FContexte)
        return QString();
    unsigned long options = ASN1_STRFLGS_ESC_2253 | ASN1_STRFLGS_ESC_CTRL | ASN1_STRFLGS_UTF8_CONVERT |
                            XN_FLAG_SEP_CPLUS_SPC;
    options |= AType == CERT_SIMPLE_NAME_STR ? XN_FLAG_FN_NONE
               : AType == CERT_OID_NAME_STR  ? XN_FLAG_FN_OID
                                             : XN_FLAG_FN_SN;
    TBio bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || X509_NAME_print_ex(bio.get(), X509_get_subject_name(FContexte), 0, options) < 0) {
        ERR_clear_error();
        return QString();
    }
    char* texte = nullptr;
    const long taille = BIO_get_mem_data(bio.get(), &texte);
    return QString::fromUtf8(texte, taille);
}

TUsagesEtendus TCertificat::GetUsagesEtendus() {
    TUsagesEtendus usages;
    if (!FContexte || !(X509_get_extension_flags(FContexte) & EXFLAG_XKUSAGE))
        return usages;
    const uint32_t bits = X509_get_extended_key_usage(FContexte);
    if (bits & XKU_SSL_CLIENT)
        usages.Inclure(TUsageEtendu::ueAuthentificationClient);
    if (bits & XKU_SSL_SERVER)
        usages.Inclure(TUsageEtendu::ueAuthentificationServeur);
    return usages;
}

TDateTime TCertificat::GetDebutValidite() {
    return FContexte ? DateLocale(X509_get0_notBefore(FContexte)) : TDateTime();
}

TDateTime TCertificat::GetFinValidite() {
    return FContexte ? DateLocale(X509_get0_notAfter(FContexte)) : TDateTime();
}

void TCertificat::GetEmpreinteSha1(std::array<uint8_t, 20>& AEmpreinte) {
    static const QString message =
        QStringLiteral("Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
    if (!FContexte)
        CreerExceptionSysteme(message, EINVAL)->Raise();
    unsigned int taille = 0;
    unsigned char empreinte[EVP_MAX_MD_SIZE];
    if (X509_digest(FContexte, EVP_sha1(), empreinte, &taille) != 1 || taille != AEmpreinte.size())
        CreerExceptionDerniereErreurCrypto(message)->Raise();
    std::copy_n(empreinte, AEmpreinte.size(), AEmpreinte.begin());
}

int TCertificat::CheminClePrivee(QString& AChemin) {
    return CheminClePriveeDe(FContexte, AChemin);
}

bool TCertificat::ChercherClePrivee(bool& APresente) {
    QString chemin;
    const int resultat = CheminClePrivee(chemin);
    if (resultat == 1)
        APresente = true;
    return resultat >= 0;
}

void TCertificat::DonnerDroitsCleePrivee(const QString& ADescripteur) {
    QString chemin;
    const int resultat = CheminClePrivee(chemin);
    if (resultat != 1)
        CreerExceptionSysteme(cMessageCleInaccessible, resultat == 0 ? ENOENT : EACCES)->Raise();
    const Ref<TDroitsWindows> droits = Creer<TDroitsWindows>(ADescripteur, true);
    if (!droits->Appliquer(chemin))
        CreerExceptionDerniereErreurSysteme(
            QStringLiteral("Impossible de modifier les droits du conteneur de la clé privée du certificat importé "
                           "[0x%0:.8x] : %1:s"))
            ->Raise();
}

QByteArray TCertificat::SignerSha1(const QByteArray& ADonnees) {
    QString chemin;
    const int resultat = CheminClePrivee(chemin);
    if (resultat != 1)
        CreerExceptionSysteme(cMessageCleInaccessible, resultat == 0 ? ENOENT : EACCES)->Raise();
    const TCle cle = LireCle(chemin);
    if (!cle)
        CreerExceptionSysteme(cMessageCleInaccessible, EACCES)->Raise();

    static const QString messageHachage = QStringLiteral("Échec de l'opération de hachage (0x%0:.8x) : %1:s");
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t taille = 0;
    if (!contexte || EVP_DigestSignInit(contexte.get(), nullptr, EVP_sha1(), nullptr, cle.get()) != 1 ||
        EVP_DigestSignUpdate(contexte.get(), ADonnees.constData(), size_t(ADonnees.size())) != 1 ||
        EVP_DigestSignFinal(contexte.get(), nullptr, &taille) != 1)
        CreerExceptionDerniereErreurCrypto(messageHachage)->Raise();
    // OpenSSL writes the signature big-endian already, the order other systems expect.
    QByteArray signature(qsizetype(taille), Qt::Uninitialized);
    if (EVP_DigestSignFinal(contexte.get(), reinterpret_cast<unsigned char*>(signature.data()), &taille) != 1)
        CreerExceptionDerniereErreurCrypto(messageHachage)->Raise();
    signature.truncate(qsizetype(taille));
    return signature;
}

evp_pkey_st* ClePriveeCertificat(ICertificat* ACertificat) {
    QString chemin;
    if (!ACertificat || CheminClePriveeDe(ACertificat->GetContexte(), chemin) != 1)
        return nullptr;
    return LireCle(chemin).release();
}

Ref<ICertificat> CreerCertificat() {
    return Creer<TCertificat>();
}

QString DossierClesPrivees() {
    std::lock_guard verrou(GVerrouDossier);
    return GDossierClesPrivees;
}

void DefinirDossierClesPrivees(const QString& ADossier) {
    std::lock_guard verrou(GVerrouDossier);
    GDossierClesPrivees = ADossier;
}

} // namespace zv
