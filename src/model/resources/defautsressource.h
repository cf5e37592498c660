#pragma once
// The defaults of a new resource as the base's tables give them: the teacher statuses, the
// calendars and the teacher authorisation profiles. The report layouts answer 0 until their
// tables are given.

#include "model/resources/voisinsressource.h"

namespace zv {

class TXiAutorisationProfesseur;
class TXiCalendrier;
class TXiStatutProfesseur;

class TDefautsRessourceTables : public IDefautsRessource {
public:
    // Tables not given (nil) give 0.
    TDefautsRessourceTables(TXiStatutProfesseur* AStatuts, TXiCalendrier* ACalendriers,
                            TXiAutorisationProfesseur* AProfils)
        : FStatuts(AStatuts), FCalendriers(ACalendriers), FProfils(AProfils) {}

    uint32_t StatutParDefaut() const override;
    bool QuotitesDeStatut(uint32_t ANumero, TypeQuotitesStatut& AQuotites) const override;
    uint32_t StatutDeCoefficient(double AValeur) const override;
    uint32_t CalendrierParDefaut() const override;
    uint32_t MaquetteBulletinParDefaut() const override { return 0; }
    uint32_t MaquetteReleveParDefaut() const override { return 0; }
    uint32_t ProfilPredefini() const override;

private:
    TXiStatutProfesseur* FStatuts;
    TXiCalendrier* FCalendriers;
    TXiAutorisationProfesseur* FProfils;
};

} // namespace zv
