#include "foundation/crypto/loginchiffre.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/errors/exception.h"
#include "foundation/crypto/generateurfluxbrouillage.h"
#include "foundation/crypto/singletoncryptographiems.h"

#include <openssl/crypto.h>

#include <cstring>

namespace zv {

namespace {

constexpr int cTailleGraine = 4;

[[noreturn]] void ErreurDechiffrement() {
    throw Exception(QStringLiteral("Erreur de déchiffrement."));
}

std::span<const uint8_t> Octets(const QByteArray& AOctets) {
    return {reinterpret_cast<const uint8_t*>(AOctets.constData()), size_t(AOctets.size())};
}

// Clear bytes that are wiped when they go.
struct TClairEphemere {
    std::vector<uint8_t> FOctets;
    ~TClairEphemere() {
        if (!FOctets.empty())
            OPENSSL_cleanse(FOctets.data(), FOctets.size());
    }
};

} // namespace

void Brouiller(const void* ASource, void* ADestination, int32_t ATaille, int32_t ATailleGraine, const void* AGraine) {
    if (ATaille < 0 || ATaille % 2 != 0)
        throw ERangeError(QStringLiteral("La mémoire tampon de chiffrement doit être de taille paire"));
    if (ATaille == 0)
        return;
    GenerateurFluxBrouillage flux(
        std::span<const uint8_t>(static_cast<const uint8_t*>(AGraine), size_t(ATailleGraine > 0 ? ATailleGraine : 0)));
    const auto* source = static_cast<const uint8_t*>(ASource);
    auto* destination = static_cast<uint8_t*>(ADestination);
    for (int32_t i = 0; i < ATaille; i += 2) {
        const uint16_t masque = flux.Suivant();
        destination[i] = uint8_t(source[i] ^ (masque & 0xFF));
        destination[i + 1] = uint8_t(source[i + 1] ^ (masque >> 8));
    }
}

std::vector<uint8_t> ChiffrerOctets(std::span<const uint8_t> ADonnees) {
    const size_t taille = (ADonnees.size() | 15) + 1;
    const size_t padding = taille - ADonnees.size();
    std::vector<uint8_t> resultat(cTailleGraine + taille, uint8_t(padding));
    const uint32_t graine = GraineAleatoire();
    for (int i = 0; i < cTailleGraine; ++i)
        resultat[i] = uint8_t(graine >> (8 * i));
    if (!ADonnees.empty())
        std::memcpy(resultat.data() + cTailleGraine, ADonnees.data(), ADonnees.size());
    Brouiller(resultat.data() + cTailleGraine, resultat.data() + cTailleGraine, int32_t(taille), cTailleGraine,
              resultat.data());
    return resultat;
}

bool DechiffrerOctets(std::span<const uint8_t> ADonnees, std::vector<uint8_t>& AClair) {
    AClair.clear();
    if (ADonnees.size() <= size_t(cTailleGraine) || (ADonnees.size() - cTailleGraine) % 16 != 0)
        return false;
    const size_t taille = ADonnees.size() - cTailleGraine;
    TClairEphemere clair{std::vector<uint8_t>(taille)};
    Brouiller(ADonnees.data() + cTailleGraine, clair.FOctets.data(), int32_t(taille), cTailleGraine, ADonnees.data());
    const uint8_t padding = clair.FOctets.back();
    if (padding == 0 || padding > 16 || padding > taille)
        return false;
    for (size_t i = taille - padding; i < taille; ++i)
        if (clair.FOctets[i] != padding)
            return false;
    AClair.assign(clair.FOctets.begin(), clair.FOctets.end() - padding);
    return true;
}

void DechiffrerOctetsOuErreur(std::span<const uint8_t> ADonnees, std::vector<uint8_t>& AClair) {
    if (!DechiffrerOctets(ADonnees, AClair))
        ErreurDechiffrement();
}

std::vector<uint8_t> ChiffrerTexte(const QString& ATexte) {
    return ChiffrerOctets(Octets(ATexte.toUtf8()));
}

bool DechiffrerTexte(std::span<const uint8_t> ADonnees, QString& ATexte) {
    TClairEphemere clair;
    if (!DechiffrerOctets(ADonnees, clair.FOctets)) {
        ATexte.clear();
        return false;
    }
    ATexte = QString::fromUtf8(reinterpret_cast<const char*>(clair.FOctets.data()), qsizetype(clair.FOctets.size()));
    return true;
}

void DechiffrerTexteOuErreur(std::span<const uint8_t> ADonnees, QString& ATexte) {
    if (!DechiffrerTexte(ADonnees, ATexte))
        ErreurDechiffrement();
}

int ComparerChiffres(std::span<const uint8_t> AGauche, std::span<const uint8_t> ADroite, uint32_t AOptions) {
    if (AGauche.size() == ADroite.size() &&
        (AGauche.data() == ADroite.data() || std::equal(AGauche.begin(), AGauche.end(), ADroite.begin())))
        return 0;
    QString gauche;
    QString droite;
    DechiffrerTexteOuErreur(AGauche, gauche);
    DechiffrerTexteOuErreur(ADroite, droite);
    return ComparerChaines(gauche, droite, AOptions);
}

QString TexteAncienFormat(const void* ADonnees, int32_t ATaille) {
    if (ATaille <= cTailleGraine)
        return QString();
    const int32_t taille = ATaille - cTailleGraine;
    const auto* octets = static_cast<const uint8_t*>(ADonnees);
    TClairEphemere clair{std::vector<uint8_t>(size_t(taille))};
    Brouiller(octets + cTailleGraine, clair.FOctets.data(), taille, cTailleGraine, octets);
    QString texte;
    for (int32_t i = 0; i + 1 < taille; i += 2) {
        const char16_t c = char16_t(clair.FOctets[i] | clair.FOctets[i + 1] << 8);
        if (c == 0)
            break;
        texte += QChar(c);
    }
    return texte;
}

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginAncienFormat& AAncienFormat) {
    SetLoginEnClair(TexteAncienFormat(AAncienFormat.data(), int32_t(AAncienFormat.size())));
}

void TypeLoginChiffre::SetLoginEnClair(const QString& ALogin) {
    FValeurChiffree = ChiffrerTexte(Trim(ALogin));
    FModeComparaison = 1;
}

QString TypeLoginChiffre::GetLoginEnClair() const {
    QString login;
    DechiffrerTexteOuErreur(FValeurChiffree, login);
    return login;
}

QString TypeLoginChiffre::LoginNormalise() const {
    return NormaliserTexte(GetLoginEnClair(), FModeComparaison);
}

QString TypeLoginChiffre::EnTexte() const {
    uint8_t mode[4];
    for (int i = 0; i < 4; ++i)
        mode[i] = uint8_t(FModeComparaison >> (8 * i));
    return OctetsVersHexa(FValeurChiffree.data(), qsizetype(FValeurChiffree.size())) + OctetsVersHexa(mode, 4);
}

void TypeLoginChiffre::DepuisTexte(const QString& ATexte) {
    if (ATexte.size() < 8 || ATexte.size() % 2 != 0)
        throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
    const qsizetype tailleValeur = (ATexte.size() - 8) / 2;
    std::vector<uint8_t> valeur(static_cast<size_t>(tailleValeur));
    uint8_t mode[4];
    HexaVersOctetsOuErreur(QStringView(ATexte).first(2 * tailleValeur), valeur.data(), tailleValeur);
    HexaVersOctetsOuErreur(QStringView(ATexte).last(8), mode, 4);
    FValeurChiffree = std::move(valeur);
    FModeComparaison = uint32_t(mode[0]) | uint32_t(mode[1]) << 8 | uint32_t(mode[2]) << 16 | uint32_t(mode[3]) << 24;
}

int TypeLoginChiffre::ComparerPourIndex(std::span<const uint8_t> AGauche, std::span<const uint8_t> ADroite,
                                        uint32_t AModeComparaison) {
    return ComparerChiffres(AGauche, ADroite, AModeComparaison);
}

int TypeLoginChiffre::Comparer(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite) {
    return ComparerChiffres(AGauche.FValeurChiffree, ADroite.FValeurChiffree,
                            AGauche.FModeComparaison | ADroite.FModeComparaison);
}

bool TypeLoginChiffre::MemeValeurQue(const TypeLoginChiffre& ALogin) const {
    return Comparer(*this, ALogin) == 0;
}

int32_t TypeLoginChiffre::ComparerChampLogin(const void* A, const void* B) {
    return ComparerPourIndex(static_cast<const TypeLoginChiffre*>(A)->FValeurChiffree,
                             static_cast<const TypeLoginChiffre*>(B)->FValeurChiffree, 1 | 2);
}

TypeMotDePasseChiffre MotDePasseChiffreDepuisTexte(const QString& AMotDePasse) {
    TypeMotDePasseChiffre motDePasse;
    if (!AMotDePasse.isEmpty())
        motDePasse.FValeurChiffree = ChiffrerTexte(AMotDePasse);
    return motDePasse;
}

QString TexteDepuisMotDePasseChiffre(const TypeMotDePasseChiffre& AMotDePasse) {
    QString texte;
    if (!AMotDePasse.FValeurChiffree.empty())
        DechiffrerTexteOuErreur(AMotDePasse.FValeurChiffree, texte);
    return texte;
}

} // namespace zv
