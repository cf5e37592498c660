#pragma once
// The defaults of a new resource as the base's tables give them: the teacher statuses, the
// calendars, the report-card and transcript layouts and the teacher authorisation profiles.

#include "model/resources/voisinsressource.h"

namespace zv {

class TXiAutorisationProfesseur;
class TXiCalendrier;
class TXiMaquetteBulletin;
class TXiMaquetteReleve;
class TXiStatutProfesseur;

class TDefautsRessourceTables : public IDefautsRessource {
public:
    // Tables not given (nil) give 0.
    TDefautsRessourceTables(TXiStatutProfesseur* AStatuts, TXiCalendrier* ACalendriers,
                            TXiAutorisationProfesseur* AProfils, TXiMaquetteBulletin* ABulletins = nullptr,
                            TXiMaquetteReleve* AReleves = nullptr)
        : FStatuts(AStatuts), FCalendriers(ACalendriers), FProfils(AProfils), FBulletins(ABulletins),
          FReleves(AReleves) {}

    uint32_t StatutParDefaut() const override;
    bool QuotitesDeStatut(uint32_t ANumero, TypeQuotitesStatut& AQuotites) const override;
    uint32_t StatutDeCoefficient(double AValeur) const override;
    uint32_t CalendrierParDefaut() const override;
    uint32_t MaquetteBulletinParDefaut() const override;
    uint32_t MaquetteReleveParDefaut() const override;
    uint32_t ProfilPredefini() const override;

private:
    TXiStatutProfesseur* FStatuts;
    TXiCalendrier* FCalendriers;
    TXiAutorisationProfesseur* FProfils;
    TXiMaquetteBulletin* FBulletins;
    TXiMaquetteReleve* FReleves;
};

} // namespace zv
