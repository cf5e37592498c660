#pragma once
// What the resource table asks of the tables that give a new resource its defaults and that live
// beside it in the model: the teacher statuses, the calendars, the report layouts and the teacher
// authorisation profiles. Each of those tables answers its part; a base hands the resource table
// one object that gathers them.

#include <cstdint>

namespace zv {

// The durations of a teacher status, in minutes.
struct TypeQuotitesStatut {
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
};

// (Quotite - T1 - T3 - T2Forfait) / T1; 0 when T1 is 0 or less.
double CoefficientDeStatut(const TypeQuotitesStatut& AStatut);
// The T2 time of a status for a T1 time of ADuree: the coefficient times ADuree, rounded to the
// nearest integer, a half to the even neighbour.
int32_t T2DeT1(const TypeQuotitesStatut& AStatut, int32_t ADuree);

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
