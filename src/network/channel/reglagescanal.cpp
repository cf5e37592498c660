#include "network/channel/reglagescanal.h"

#include "foundation/errors/exception.h"
#include "foundation/text/conversiontexte.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <array>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace zv {

namespace reglagescanal {

constexpr int NombreReglages = 5;

struct TDefinition {
    const char* FVariable;
    const char* FDefaut;
};

// The built-in values (the key and the identifier are those the update service was built with).
constexpr std::array<TDefinition, NombreReglages> Definitions{{
    {"ZORVANE_TUBE_SVCMAJ", "/run/maravel/ServiceMiseAJour/v1.0"},
    {"ZORVANE_MULTIPLICATEUR_CANAL", "7"},
    {"ZORVANE_CLE_AMORCE_CANAL", "{5C2E8A31-9F47-4B0D-A6E3-17D4C9B85F20}"},
    {"ZORVANE_EMETTEUR_CANAL", "{B3D1F6A9-2C84-4E57-9A0B-6E2F7C1D8453}"},
    {"ZORVANE_COMPTE_SVCMAJ", "root"},
}};

QMutex& Verrou() {
    static QMutex v;
    return v;
}

std::array<std::optional<QString>, NombreReglages>& Definis() {
    static std::array<std::optional<QString>, NombreReglages> d;
    return d;
}

TGUID GuidReglage(TReglageCanal AReglage) {
    TGUID g;
    if (!StringToGUID(TReglagesCanal::Valeur(AReglage), g))
        throw EConvertError(QStringLiteral("Réglage du canal de communication incorrect"));
    return g;
}

} // namespace reglagescanal

QString TReglagesCanal::Valeur(TReglageCanal AReglage) {
    const auto i = size_t(AReglage);
    {
        QMutexLocker verrou(&reglagescanal::Verrou());
        if (reglagescanal::Definis()[i])
            return *reglagescanal::Definis()[i];
    }
    const QByteArray env = qgetenv(reglagescanal::Definitions[i].FVariable);
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    return QString::fromUtf8(reglagescanal::Definitions[i].FDefaut);
}

void TReglagesCanal::Definir(TReglageCanal AReglage, const QString& AValeur) {
    QMutexLocker verrou(&reglagescanal::Verrou());
    reglagescanal::Definis()[size_t(AReglage)] = AValeur;
}

void TReglagesCanal::Retablir(TReglageCanal AReglage) {
    QMutexLocker verrou(&reglagescanal::Verrou());
    reglagescanal::Definis()[size_t(AReglage)].reset();
}

uint64_t TReglagesCanal::MultiplicateurEntete() {
    int64_t m = 0;
    if (!TryStrToInt64(Valeur(TReglageCanal::rcMultiplicateurEntete), m) || m <= 0)
        throw EConvertError(QStringLiteral("Réglage du canal de communication incorrect"));
    return uint64_t(m);
}

TGUID TReglagesCanal::CleAmorce() { return reglagescanal::GuidReglage(TReglageCanal::rcCleAmorce); }

TGUID TReglagesCanal::IdentifiantEmetteur() { return reglagescanal::GuidReglage(TReglageCanal::rcIdentifiantEmetteur); }

uid_t TReglagesCanal::UidCompteService() {
    const QByteArray nom = Valeur(TReglageCanal::rcCompteService).toLocal8Bit();
    struct passwd pw {};
    struct passwd* resultat = nullptr;
    std::array<char, 4096> tampon{};
    if (getpwnam_r(nom.constData(), &pw, tampon.data(), tampon.size(), &resultat) == 0 && resultat)
        return resultat->pw_uid;
    return getuid();
}

} // namespace zv
