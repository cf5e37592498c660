#include "model/users/interventionsbaseutilisateurs.h"

#include "model/users/baseutilisateurs.h"

#include <algorithm>

namespace zv {

void TInterventionsBaseUtilisateurs::InitialiserDroitsGroupeAdministrateur(TypeGroupeUtilisateurs& AGroupe) {
    for (size_t genre = 0; genre < AGroupe.Droits.size(); ++genre) {
        std::vector<uint8_t>& droits = AGroupe.Droits[genre];
        droits.assign(std::max<size_t>(droits.size(), FNombresDroits[genre]), 1);
    }
}

void TInterventionsBaseUtilisateurs::AdapterDroitsGroupe(TypeGroupeUtilisateurs& AGroupe) {
    for (size_t genre = 0; genre < AGroupe.Droits.size(); ++genre) {
        std::vector<uint8_t>& droits = AGroupe.Droits[genre];
        if (droits.size() < FNombresDroits[genre])
            droits.resize(FNombresDroits[genre], 0);
    }
}

} // namespace zv
