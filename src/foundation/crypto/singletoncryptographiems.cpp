#include "foundation/crypto/singletoncryptographiems.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <mutex>

namespace zv {

namespace {

const char* const cNomFournisseur = "default";

std::mutex GVerrouFournisseur;
OSSL_PROVIDER* GFournisseur = nullptr;

const EVP_MD* AlgorithmeHachage(uint32_t AAlgorithme) {
    switch (AAlgorithme) {
    case CALG_MD5:
        return EVP_md5();
    case CALG_SHA1:
        return EVP_sha1();
    case CALG_SHA_256:
        return EVP_sha256();
    case CALG_SHA_384:
        return EVP_sha384();
    case CALG_SHA_512:
        return EVP_sha512();
    default:
        return nullptr;
    }
}

const QString& MessageHachage() {
    static const QString message = QStringLiteral("Échec de l'opération de hachage (0x%0:.8x) : %1:s");
    return message;
}

void EchecHachage() {
    CreerExceptionDerniereErreurCrypto(MessageHachage())->Raise();
}

// One hash in progress; the context is freed in every case.
class THachage {
public:
    THachage(uint32_t AAlgorithme, int ATailleHachage) {
        const EVP_MD* algorithme = AlgorithmeHachage(AAlgorithme);
        if (!algorithme)
            CreerExceptionErreurCrypto(MessageHachage(), ERR_PACK(ERR_LIB_EVP, 0, EVP_R_UNSUPPORTED_ALGORITHM))->Raise();
        if (EVP_MD_get_size(algorithme) != ATailleHachage)
            throw Exception(QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
        TSingletonCryptographieMS::Initialiser();
        FContexte.reset(EVP_MD_CTX_new());
        if (!FContexte || EVP_DigestInit_ex(FContexte.get(), algorithme, nullptr) != 1)
            EchecHachage();
    }
    void Ajouter(const void* ADonnees, size_t ATaille) {
        if (ATaille > 0 && EVP_DigestUpdate(FContexte.get(), ADonnees, ATaille) != 1)
            EchecHachage();
    }
    void Terminer(void* AHachage) {
        if (EVP_DigestFinal_ex(FContexte.get(), static_cast<unsigned char*>(AHachage), nullptr) != 1)
            EchecHachage();
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> FContexte{nullptr, &EVP_MD_CTX_free};
};

// Puts a stream back where it was.
class TPositionGardee {
public:
    explicit TPositionGardee(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux->GetPosition()) {}
    ~TPositionGardee() {
        try {
            FFlux->SetPosition(FPosition);
        } catch (...) {
        }
    }
    TPositionGardee(const TPositionGardee&) = delete;
    TPositionGardee& operator=(const TPositionGardee&) = delete;

private:
    TStream* FFlux;
    int64_t FPosition;
};

int ValeurHexa(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

void TSingletonCryptographieMS::Initialiser() {
    std::lock_guard verrou(GVerrouFournisseur);
    if (GFournisseur)
        return;
    GFournisseur = OSSL_PROVIDER_load(nullptr, cNomFournisseur);
    if (!GFournisseur) {
        ERR_clear_error();
        throw Exception(Format(QStringLiteral("Le fournisseur cryptographique \"%s\" n'a pas pu être chargé."),
                               {cNomFournisseur}));
    }
    RecenserPourFinalisation<TSingletonCryptographieMS>();
}

ossl_provider_st* TSingletonCryptographieMS::GetContexte() {
    Initialiser();
    std::lock_guard verrou(GVerrouFournisseur);
    return GFournisseur;
}

void TSingletonCryptographieMS::Finaliser() {
    std::lock_guard verrou(GVerrouFournisseur);
    if (GFournisseur)
        OSSL_PROVIDER_unload(GFournisseur);
    GFournisseur = nullptr;
}

uint32_t DerniereErreurCrypto() {
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    return uint32_t(code);
}

QString TexteErreurCrypto(uint32_t ACode) {
    if (const char* raison = ERR_reason_error_string(ACode))
        return QString::fromUtf8(raison);
    char texte[256];
    ERR_error_string_n(ACode, texte, sizeof texte);
    return QString::fromUtf8(texte);
}

std::unique_ptr<Exception> CreerExceptionErreurCrypto(const QString& AFormat, uint32_t ACode) {
    return std::make_unique<Exception>(Format(AFormat, {ACode, TexteErreurCrypto(ACode)}));
}

std::unique_ptr<Exception> CreerExceptionDerniereErreurCrypto(const QString& AFormat) {
    return CreerExceptionErreurCrypto(AFormat, DerniereErreurCrypto());
}

void CalculerHachage(uint32_t AAlgorithme, const void* ADonnees, int64_t ATaille, int ATailleHachage, void* AHachage) {
    THachage hachage(AAlgorithme, ATailleHachage);
    hachage.Ajouter(ADonnees, ATaille > 0 ? size_t(ATaille) : 0);
    hachage.Terminer(AHachage);
}

void CalculerHachageOctets(uint32_t AAlgorithme, const QByteArray& ADonnees, int ATailleHachage, void* AHachage) {
    CalculerHachage(AAlgorithme, ADonnees.constData(), ADonnees.size(), ATailleHachage, AHachage);
}

void CalculerHachageTexte(uint32_t AAlgorithme, const QString& ATexte, int ATailleHachage, void* AHachage) {
    CalculerHachageOctets(AAlgorithme, ATexte.toUtf8(), ATailleHachage, AHachage);
}

void CalculerHachageFlux(uint32_t AAlgorithme, TStream* AFlux, int ATailleHachage, void* AHachage) {
    if (auto* memoire = dynamic_cast<TMemoryStream*>(AFlux)) {
        CalculerHachageOctets(AAlgorithme, memoire->Octets(), ATailleHachage, AHachage);
        return;
    }
    THachage hachage(AAlgorithme, ATailleHachage);
    TPositionGardee position(AFlux);
    AFlux->SetPosition(0);
    char morceau[16384];
    for (;;) {
        const int64_t lus = AFlux->Read(morceau, sizeof morceau);
        if (lus <= 0)
            break;
        hachage.Ajouter(morceau, size_t(lus));
    }
    hachage.Terminer(AHachage);
}

void MD5Texte(const QString& ATexte, std::array<uint8_t, 16>& AHachage) {
    CalculerHachageTexte(CALG_MD5, ATexte, int(AHachage.size()), AHachage.data());
}

void MD5Flux(TStream* AFlux, std::array<uint8_t, 16>& AHachage) {
    CalculerHachageFlux(CALG_MD5, AFlux, int(AHachage.size()), AHachage.data());
}

QString OctetsVersHexa(const void* ADonnees, qsizetype ATaille) {
    static constexpr char16_t cChiffres[] = u"0123456789ABCDEF";
    const auto* octets = static_cast<const uint8_t*>(ADonnees);
    QString texte(2 * ATaille, Qt::Uninitialized);
    QChar* c = texte.data();
    for (qsizetype i = 0; i < ATaille; ++i) {
        *c++ = QChar(cChiffres[octets[i] >> 4]);
        *c++ = QChar(cChiffres[octets[i] & 15]);
    }
    return texte;
}

QString Hexa16(const void* ADonnees) {
    return OctetsVersHexa(ADonnees, 16);
}

QString Hexa20(const void* ADonnees) {
    return OctetsVersHexa(ADonnees, 20);
}

bool HexaVersOctets(QStringView ATexte, void* ADonnees, qsizetype ATaille) {
    if (ATaille < 0 || ATexte.size() != 2 * ATaille)
        return false;
    for (QChar c : ATexte)
        if (ValeurHexa(c.unicode()) < 0)
            return false;
    auto* octets = static_cast<uint8_t*>(ADonnees);
    for (qsizetype i = 0; i < ATaille; ++i)
        octets[i] = uint8_t(ValeurHexa(ATexte[2 * i].unicode()) << 4 | ValeurHexa(ATexte[2 * i + 1].unicode()));
    return true;
}

void HexaVersOctetsOuErreur(QStringView ATexte, void* ADonnees, qsizetype ATaille) {
    if (!HexaVersOctets(ATexte, ADonnees, ATaille))
        throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
}

} // namespace zv
