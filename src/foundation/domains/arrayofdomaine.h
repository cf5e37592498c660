#pragma once
// Arrays of week domains. Domains compare as signed 64-bit values of their 8 bytes: descending
// under the default mode 0, ascending under mode 1 (the reverse of the Integer and Cardinal
// arrays).

#include "foundation/arrays/arraytypee.h"
#include "foundation/domains/domaine.h"
#include "foundation/domains/parametredomaine.h"

namespace zv {

extern template class TArrayTypee<TypeDomaine, TMethodesDomaine_, IParametreDomaine>;

class TArrayOfDomaine_;
using TIterateurArrayOfDomaine_ = TIterateurArray<TArrayOfDomaine_>;

class TArrayOfDomaine_ : public TArrayTypee<TypeDomaine, TMethodesDomaine_, IParametreDomaine> {
    ZV_CLASSE(TArrayOfDomaine_, TCustomArray)
public:
    explicit TArrayOfDomaine_(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}

    TIterateurArrayOfDomaine_ GetEnumerator() { return TIterateurArrayOfDomaine_(this); }
};

class TArrayOfDomaine : public TArrayOfDomaine_ {
    ZV_CLASSE(TArrayOfDomaine, TArrayOfDomaine_)
public:
    using TArrayOfDomaine_::TArrayOfDomaine_;

    // Ajouter of each run of consecutive weeks of ADomaine, from the first.
    void AjouterSequences(const TypeDomaine& ADomaine);
    // Adds the weeks of ADomaine that no element holds, as runs, each placed before the first
    // element whose first week is later than the run's (after the last element otherwise). The
    // array keeps its settings; when it is kept sorted, its own order places the runs.
    void CompleterParSequences(const TypeDomaine& ADomaine);
};

} // namespace zv
