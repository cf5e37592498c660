#pragma once
// Small network helpers: the machine's names and addresses, ports given as a number or a service
// name, and the public address of the program's HTTP publication service.

#include "foundation/time/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <optional>

namespace zv {

enum class TypeDefinitionProtocole : uint8_t { UDP, TCP };

enum TypeValidationPort : uint8_t {
    VP_PortDynamique = 0,  // 49152 to 65535
    VP_ServiceInconnu = 1, // a name no service database knows
    VP_HorsLimites = 2,    // a number outside 1 to 65535
    VP_PortEnregistre = 3  // 1 to 49151
};

// The settings of the program's HTTP publication service.
struct TypeParametresPublication {
    QString AdresseIPEcoute;
    // A number or a service name.
    QString PortTcpEcoute;
    QString AdresseIPEcouteAdmin;
    QString PortTcpAdmin;
    bool Chiffre = false;
    QString Racine;
    QStringList AdressesIPLocale;
    QString NomMachineLocal;
    // An explicit public address; empty when it is computed.
    QString AdressePublique;
    QString PortTcpPublic;
    TDateTime DateDerniereUtilisation{};
};

// A service of the system's service database.
struct TypeEntreeService {
    QString Nom;
    uint16_t Port = 0;
    QString Protocole;
};

// The host name and, when the machine has a DNS domain, "." and the domain. Raises
// "Impossible d'accéder aux paramètres réseau (0x%.8x) : %s" when the system cannot tell.
QString NomDnsCompletPoste();
// The IPv4 addresses of the machine's host name, in the resolver's order (network byte order);
// empty when the name or its resolution fails.
QList<uint32_t> AdressesIPLocales();
QStringList AdressesIPLocalesEnTexte();
std::optional<TypeEntreeService> ServiceParNom(const QString& AService, const QString& AProtocole);
TypeValidationPort AnalyserPort(const QString& AService, TypeDefinitionProtocole AProtocole, int32_t& APort);

// The address the publication service is reached at, built from its settings; empty without a
// machine name.
QString AdressePubliqueCalculee(const TypeParametresPublication& AParametres);
// The explicit public address, or the computed one.
QString AdressePublique(const TypeParametresPublication& AParametres);
// An address equal to the computed one is not kept (the address stays computed). A malformed
// address raises EExceptionWinhttp.
void SetAdressePublique(TypeParametresPublication& AParametres, const QString& AAdresse);

} // namespace zv
