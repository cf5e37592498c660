#include "model/resources/defautsressource.h"

#include "model/calendars/calendriers.h"
#include "model/documents/maquettes.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/users/autorisationprofesseur.h"

namespace zv {

uint32_t TDefautsRessourceTables::StatutParDefaut() const {
    return FStatuts ? FStatuts->StatutParDefaut() : 0;
}

bool TDefautsRessourceTables::QuotitesDeStatut(uint32_t ANumero, TypeQuotitesStatut& AQuotites) const {
    const TypeStatutProfesseur* statut = FStatuts ? FStatuts->Donnees(ANumero) : nullptr;
    if (!statut)
        return false;
    AQuotites = zv::QuotitesDeStatut(*statut);
    return true;
}

uint32_t TDefautsRessourceTables::StatutDeCoefficient(double AValeur) const {
    return FStatuts ? FStatuts->StatutDeCoefficient(AValeur) : 0;
}

uint32_t TDefautsRessourceTables::CalendrierParDefaut() const {
    return FCalendriers ? FCalendriers->CalendrierParDefaut() : 0;
}

uint32_t TDefautsRessourceTables::MaquetteBulletinParDefaut() const {
    return FBulletins ? FBulletins->MaquetteParDefaut() : 0;
}

uint32_t TDefautsRessourceTables::MaquetteReleveParDefaut() const {
    return FReleves ? FReleves->MaquetteParDefaut() : 0;
}

uint32_t TDefautsRessourceTables::ProfilPredefini() const {
    return FProfils ? FProfils->ProfilPredefini() : 0;
}

} // namespace zv
