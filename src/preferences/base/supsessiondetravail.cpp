#include "preferences/base/supsessiondetravail.h"

#include "application/session/utilisateurconnecte.h"
#include "storage/basefile/netbase.h"

namespace zv {

bool TSupSessionDeTravail::EstSuivie() {
    return TModeAcces::ModeAcces() != TypeAcces::Consultation;
}

bool TSupSessionDeTravailMonoposte::EstSuivie() {
    IControleBase* controle = ControleBase();
    return TSupSessionDeTravail::EstSuivie() && !(controle && controle->GetControle2());
}

} // namespace zv
