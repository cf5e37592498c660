#pragma once
// The mail settings: the SMTP server, the sender, the copies kept, the authentication and the
// secure connection.

#include "foundation/crypto/loginchiffre.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TypeParametresSmtp {
    bool Confirmes = false;
    QString NomServeur;
    uint16_t PortTcpServeur = 0;
    QString NomExpediteur;
    QString AdresseExpediteur;
    QString AdresseReponse;
    bool ConserverUneCopie = false;
    QString AdresseDesCopies;
    bool TousEnCopieCachee = false;
    bool AvecAuthentification = false;
    TypeLoginChiffre Identifiant;
    TypeMotDePasseChiffre MotDePasse;
    bool TLSImplicite = false;
    bool IgnorerStartTls = false;
    uint32_t TimeOut = 0; // milliseconds, 0 for no limit

    // Not confirmed, or a server, port, sender name or address missing, a copy asked for without
    // its address, or an authentication without its login or password (taken in clear).
    bool SontIncomplets() const;
};

// Settings of this platform that the settings record does not carry: where the trusted
// authorities are. The system's store is always trusted; AutoriteSupplementaire names a PEM file
// of further authorities (a private authority of the establishment), empty for none.
struct TypeReglagesTls {
    QString AutoriteSupplementaire;
};

// The process's TLS settings; set at start-up (and by tests) before any session is opened.
TypeReglagesTls ReglagesTls();
void DefinirReglagesTls(const TypeReglagesTls& AReglages);

} // namespace zv
