#pragma once
// The stored blocks "CFG" (configuration) and "STPR" (teacher statuses).

#include "model/parameters/netparametresbasezv.h"

namespace zv {

class TParametresConfiguration;
class TParametresStatutProfesseur;

class TNetParametresConfiguration : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresConfiguration, TNetParametresBaseZV)
public:
    TNetParametresConfiguration(TNetBaseTrans* ABase, TParametresConfiguration* AParametres);

    // Values a file's version does not hold keep their current ones; the SMS prefix loses its
    // blanks and leading "+".
    void Lire(TBinaryFormatter& AFormateur) override;
    // The seventeen values; the training dates are cleared first.
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresConfiguration* FConfiguration;
};

class TNetParametresStatutProfesseur : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresStatutProfesseur, TNetParametresBaseZV)
public:
    TNetParametresStatutProfesseur(TNetBaseTrans* ABase, TParametresStatutProfesseur* AParametres);

    // Files below 11.0.0 hold the durations in hundredths of an hour.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresStatutProfesseur* FStatut;
};

} // namespace zv
