#pragma once
// What the resource table asks of the tables that give a new resource its defaults and that live
// beside it in the model: the teacher statuses, the calendars, the report layouts and the teacher
// authorisation profiles. Each of those tables answers its part; a base hands the resource table
// one object that gathers them.

#include "model/statuses/statutsprofesseur.h"

#include <cstdint>

namespace zv {

class IDefautsRessource {
public:
    virtual ~IDefautsRessource() = default;

    // The status given by default; 0 when none.
    virtual uint32_t StatutParDefaut() const = 0;
    // False, and AQuotites left alone, for an absent status.
    virtual bool QuotitesDeStatut(uint32_t ANumero, TypeQuotitesStatut& AQuotites) const = 0;
    // The status whose coefficient times 10000 lies nearest AValeur (and nearer than AValeur
    // itself); 0 when none.
    virtual uint32_t StatutDeCoefficient(double AValeur) const = 0;
    virtual uint32_t CalendrierParDefaut() const = 0;
    virtual uint32_t MaquetteBulletinParDefaut() const = 0;
    virtual uint32_t MaquetteReleveParDefaut() const = 0;
    // The predefined teacher authorisation profile.
    virtual uint32_t ProfilPredefini() const = 0;
};

} // namespace zv
