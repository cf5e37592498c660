#pragma once
// The values both ends of a local channel share, each one a setting: its built-in value unless
// the application sets another at start-up (Definir) or the environment variable of the setting
// holds one. The key and the sender identifier are secrets shared with the update service:
// nothing logs or shows them.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/guid.h"

#include <QtCore/QString>

#include <cstdint>
#include <sys/types.h>

namespace zv {

enum class TReglageCanal : uint8_t {
    // The path of the update service's socket ("ZORVANE_TUBE_SVCMAJ").
    rcCheminTubeSvcMaj,
    // The positive multiplier of the stream framing headers ("ZORVANE_MULTIPLICATEUR_CANAL").
    rcMultiplicateurEntete,
    // The bootstrap key, as a GUID ("ZORVANE_CLE_AMORCE_CANAL").
    rcCleAmorce,
    // The sender identifier of the program's messages ("ZORVANE_EMETTEUR_CANAL").
    rcIdentifiantEmetteur,
    // The user name the update service runs under ("ZORVANE_COMPTE_SVCMAJ").
    rcCompteService,
};

class TReglagesCanal : public TClasseNonInstanciable {
public:
    // Set by Definir, else the environment variable's, else built in. A malformed environment
    // value of the multiplier, the key or the identifier raises EConvertError without quoting it.
    static QString Valeur(TReglageCanal AReglage);
    static void Definir(TReglageCanal AReglage, const QString& AValeur);
    static void Retablir(TReglageCanal AReglage);

    static QString CheminTubeSvcMaj() { return Valeur(TReglageCanal::rcCheminTubeSvcMaj); }
    static uint64_t MultiplicateurEntete();
    static TGUID CleAmorce();
    static TGUID IdentifiantEmetteur();
    // The service account's user id; the own user's when the name is unknown to the system.
    static uid_t UidCompteService();
};

} // namespace zv
