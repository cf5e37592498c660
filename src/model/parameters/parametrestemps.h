#pragma once
// The calendar frame of a base: first date of the year (week 1 holds it), locked weeks, automatic
// closing of elapsed weeks, last SMS update, places of a day and the hours they cover, and the
// working days (state outside the declared parameters, carried by the rollback snapshot).

#include "foundation/domains/domaine.h"
#include "foundation/time/jours.h"
#include "model/parameters/parametresbasezv.h"
#include "records/database/requetesxi.h"

#include <memory>

namespace zv {

// The values a new base starts with.
struct TypeValeursTemps {
    TDateTime PremiereDate;
    uint32_t JoursOuvres = 126;
    int32_t PlacesParHeure = 2;
    int32_t HeuresParJour = 10;
};

// The Monday nearest to today, Monday to Saturday, 2 places per hour, 10 hours a day.
TypeValeursTemps ValeursTempsParDefaut();

class TParametresTemps : public TParametresBaseZV {
    ZV_CLASSE(TParametresTemps, TParametresBaseZV)
public:
    enum : int32_t { opPremiereDate, opDomaineVerrouillage, opClotureAutomatique, opDateMajSMS, opPlacesParJour, opHeuresParJour };

    TParametresTemps();
    ~TParametresTemps() override;

    TDateTime GetPremiereDate() const { return FPremiereDate; }
    TypeDomaine GetDomaineVerrouillage() const { return FDomaineVerrouillage; }
    bool GetClotureAutomatique() const { return FClotureAutomatique; }
    TDateTime GetDateMajSMS() const { return FDateMajSMS; }
    int32_t GetPlacesParJour() const { return FPlacesParJour; }
    int32_t GetHeuresParJour() const { return FHeuresParJour; }

    // Published as "PREMDATE", "DOMAINEVERROU" and "CLOTUREAUTO"; the others are not published.
    void SetPremiereDate(TDateTime AValeur);
    void SetDomaineVerrouillage(const TypeDomaine& AValeur);
    void SetClotureAutomatique(bool AValeur);
    void SetDateMajSMS(TDateTime AValeur);
    void SetPlacesParJour(int32_t AValeur);
    void SetHeuresParJour(int32_t AValeur);

    // Set directly (not recorded); a rollback restores them.
    TJoursOuvres& JoursOuvres() { return *FJoursOuvres; }
    const TJoursOuvres& JoursOuvres() const { return *FJoursOuvres; }

    // The last working day of week 52.
    TDateTime DerniereDate() const;
    // The Sunday of week 52.
    TDateTime DateFinDerniereSemaine() const;
    // Now, held between the first and the last date.
    TDateTime DateCouranteDansAnnee() const;
    TDateTime DateCouranteDansAnnee(TDateTime AMaintenant) const;
    // 0 when the day has no hours.
    int32_t PlacesParHeure() const;
    int32_t NombrePlacesParSemaine() const;
    int32_t GetNombrePlaces() const { return NombrePlacesParSemaine(); }
    int32_t DernierePlaceSemaine() const { return NombrePlacesParSemaine() - 1; }
    int32_t DernierePlaceJour() const { return FPlacesParJour - 1; }
    int32_t NombreHeuresParJour() const { return FHeuresParJour; }
    int32_t DernierMotPlacesSemaine() const { return NombrePlacesParSemaine() / 32; }
    int32_t NombreMotsPlacesSemaine() const { return DernierMotPlacesSemaine() + 1; }

    // A new base's values, assigned directly.
    void InitialiserTemps(const TypeValeursTemps& AValeurs);

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    // The declared parameters, then the working days as one Cardinal.
    void SerialiserRollback(IFormatter* AFormateur) override;
    void DeserialiserRollback(IFormatter* AFormateur) override;
    // Nothing: InitialiserTemps gives a new base its values.
    void InitialiserNouvelleBase() override {}
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;

private:
    TDateTime FPremiereDate;
    TypeDomaine FDomaineVerrouillage;
    bool FClotureAutomatique = false;
    TDateTime FDateMajSMS;
    int32_t FPlacesParJour = 0;
    int32_t FHeuresParJour = 0;
    std::unique_ptr<TJoursOuvres> FJoursOuvres;
};

// Places to days and durations to places.
class TRequetesParametresTemps : public TRequetesXi {
    ZV_CLASSE(TRequetesParametresTemps, TRequetesXi)
public:
    explicit TRequetesParametresTemps(const TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

    const TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

    // The weekday of the working day holding the week's place APlace; Monday beyond the week.
    TypeJourZV JourDePlace(int32_t APlace) const;
    // The whole places a duration fills; 0 when the places per hour are not between 1 and 60.
    int32_t NombrePlacesDeMinutes(int32_t AMinutes) const;

private:
    const TParametresTemps* FParametresTemps;
};

} // namespace zv
