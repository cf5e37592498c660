#pragma once
// An http(s) address in its parts. Any scheme is accepted when splitting (it is read as http and
// kept in Protocole, which composing writes back).

#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TypeUrlDecomposee {
    bool Https = false;
    // The scheme as the caller wrote it; empty when the address had none.
    QString Protocole;
    QString NomServeur;
    // 0 is the scheme's default port.
    uint16_t PortTcp = 0;
    QString Identifiant;
    QString MotDePasse;
    // The path, with its leading "/".
    QString ParamUrl;
    // The query and fragment, with their leading "?" or "#".
    QString ExtraInfo;

    // False, with an empty address, when the parts make none (no host).
    bool TryGetUrlComplete(QString& AUrl) const;
    // Raises EExceptionWinhttp 12005 instead of answering false.
    QString GetUrlComplete() const;
    bool TrySetUrlComplete(const QString& AUrl);
    // Raises EExceptionWinhttp 12005 on an address that does not split.
    void SetUrlComplete(const QString& AUrl);

    // "Authorization: Basic " and the user and password in base64; empty without a user.
    QString AutentificationBasique() const;
};

} // namespace zv
