#pragma once
// The stored blocks "DP" (lunch break and pauses), "SIT" (site changes) and "INDISPO" (default
// unavailable and wished places).

#include "model/parameters/netparametresbasezv.h"

namespace zv {

class TParametresDemiPension;
class TParametresSite;
class TParametresIndispoParDefaut;
class TGestionConversionGrilleHoraire;

class TNetParametresDemiPension : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresDemiPension, TNetParametresBaseZV)
public:
    TNetParametresDemiPension(TNetBaseTrans* ABase, TParametresDemiPension* AParametres);

    // Places beyond the day are repaired: the lunch window and the half-day place take each other's
    // value or the defaults, and a pause beyond the day makes all four inactive at place 0.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresDemiPension* FDemiPension;
};

class TNetParametresSite : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresSite, TNetParametresBaseZV)
public:
    TNetParametresSite(TNetBaseTrans* ABase, TParametresSite* AParametres);

    // The weekly maxima are not stored.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresSite* FSite;
};

class TNetParametresIndispoParDefaut : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresIndispoParDefaut, TNetParametresBaseZV)
public:
    TNetParametresIndispoParDefaut(TNetBaseTrans* ABase, TParametresIndispoParDefaut* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;
    // After every read, the block present or not: each array sorted without duplicates, and under
    // a grid conversion moved to the new grid (two neighbouring places as an interval, a place
    // alone by itself; what has no place in the new grid is dropped).
    void CompleterDonnees();
    // The conversion in progress while the base is read, none otherwise; not owned.
    void SetConversion(const TGestionConversionGrilleHoraire* AConversion) { FConversion = AConversion; }

private:
    TParametresIndispoParDefaut* FIndispo;
    const TGestionConversionGrilleHoraire* FConversion = nullptr;
};

} // namespace zv
