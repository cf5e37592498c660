#pragma once
// Values accumulated by month of the school year (hours per month for workload statements): one
// Integer per month rank 1 (the month of the first date) to 13.

#include "foundation/core/classe.h"
#include "foundation/time/datetime.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/jours.h"

#include <array>
#include <cstdint>

namespace zv {

class TFixedArrayOfValeurMensuelle : public TObject {
    ZV_CLASSE(TFixedArrayOfValeurMensuelle, TObject)
public:
    using TypeIntegerParMois = std::array<int32_t, 13>;

    TFixedArrayOfValeurMensuelle() = default;

    // ERangeError for a rank outside 1 to 13.
    int32_t GetValeurMensuelle(TypeIntervalleDomaineMensuel AMois) const;
    void SetValeurMensuelle(TypeIntervalleDomaineMensuel AMois, int32_t AValeur);

    void Vider();
    void Copier(const TFixedArrayOfValeurMensuelle& ATableau);
    // Adds ATableau's value of each month of the filter.
    void Ajouter(const TFixedArrayOfValeurMensuelle& ATableau, const TypeDomaineMensuel& ADomaineFiltre);
    // The sum of the values of the months of the filter.
    int32_t Cumuler(const TypeDomaineMensuel& ADomaineFiltre) const;
    // Empties the values, then, unless AJour < 0, adds AValeur to the month of day AJour (0 = the
    // first day of the week) of each week of the domain.
    void RemplirDepuisDomaine(int32_t AValeur, const TypeDomaine& ADomaine, int AJour, TDateTime APremiereDate);

protected:
    TypeIntegerParMois FValeurs{};
};

class TFixedArrayOfValeurMensuelleZV : public TFixedArrayOfValeurMensuelle {
    ZV_CLASSE(TFixedArrayOfValeurMensuelleZV, TFixedArrayOfValeurMensuelle)
public:
    TFixedArrayOfValeurMensuelleZV() = default;

    // RemplirDepuisDomaine on day AJour of each week (Monday first); with ANonPlace (not placed in
    // the week) the values are only emptied.
    void RemplirZV(int32_t AValeur, const TypeDomaine& ADomaineFiltre, TDateTime APremiereDate, TypeJourZV AJour,
                   bool ANonPlace);
};

} // namespace zv
