#pragma once
// The stored blocks of the time grid: "TPS" (time parameters), "LIBH" (hour labels) and "LIBS"
// (sequence labels).

#include "model/parameters/netparametresbasezv.h"

namespace zv {

class TParametresTemps;
class TParametresLibelleHeure;
class TParametresLibelleSequence;
class TGestionConversionGrilleHoraire;

// The largest day the hour labels hold.
constexpr int32_t cPlacesParJourMax = 144;

class TNetParametresTemps : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresTemps, TNetParametresBaseZV)
public:
    TNetParametresTemps(TNetBaseTrans* ABase, TParametresTemps* AParametres);

    // Raises EExceptionLectureFichier for a day without hours, places per hour out of 1..60 or more
    // places a day than the labels hold; nothing is set then.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresTemps* FTemps;
};

class TNetParametresLibelleHeure : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresLibelleHeure, TNetParametresBaseZV)
public:
    TNetParametresLibelleHeure(TNetBaseTrans* ABase, TParametresLibelleHeure* AParametres);

    // By the layout of the file's version; an empty label reads as "00h00", blanks around a label
    // are dropped, and the end flags are made to follow the next start.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

    // Under a grid conversion (none: not owned), reading keeps the old grid's labels on the hours
    // and half hours and regenerates the hours the old day lacked.
    void SetConversion(const TGestionConversionGrilleHoraire* AConversion) { FConversion = AConversion; }

private:
    TParametresLibelleHeure* FLibelles;
    const TGestionConversionGrilleHoraire* FConversion = nullptr;
};

class TNetParametresLibelleSequence : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresLibelleSequence, TNetParametresBaseZV)
public:
    TNetParametresLibelleSequence(TNetBaseTrans* ABase, TParametresLibelleSequence* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;
    // Under a grid conversion, reading takes the old day's hours.
    void SetConversion(const TGestionConversionGrilleHoraire* AConversion) { FConversion = AConversion; }

private:
    TParametresLibelleSequence* FLibelles;
    const TGestionConversionGrilleHoraire* FConversion = nullptr;
};

} // namespace zv
