#include "model/base/fournisseuretatautorisationszv.h"

#include "application/session/utilisateurconnecte.h"

namespace zv {

bool TFournisseurEtatAutorisationsZV::EstEnConsultation() {
    return TModeAcces::ModeAcces() == TypeAcces::Consultation;
}

} // namespace zv
