#pragma once
// The work sessions of the application's bases: changes are followed unless the program runs in
// consultation mode (the user's group only consults, or the user chose to); the standalone
// edition's also stops following them while the base's second command switch is on.

#include "storage/sessions/sessiondetravail.h"

namespace zv {

class TSupSessionDeTravail : public TNetSessionDeTravail {
    ZV_CLASSE(TSupSessionDeTravail, TNetSessionDeTravail)
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;

    bool EstSuivie() override;
};

class TSupSessionDeTravailMonoposte : public TSupSessionDeTravail {
    ZV_CLASSE(TSupSessionDeTravailMonoposte, TSupSessionDeTravail)
public:
    using TSupSessionDeTravail::TSupSessionDeTravail;

    bool EstSuivie() override;
};

} // namespace zv
