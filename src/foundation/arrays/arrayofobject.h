#pragma once
// Arrays of object references, compared by address.
//
// An array that releases its elements owns them. Copies between owning arrays (CopierDe, Cloner,
// AjouterTableau) share the objects: each object is freed once, when the last owning array lets it
// go. Objects read from a stream into an array that does not release its elements belong to the
// caller.

#include "foundation/arrays/arraytypee.h"
#include "foundation/arrays/custommethodes.h"
#include "foundation/types/parametrestypes.h"

namespace zv {

extern template class TArrayTypee<TObject*, TMethodesObject, IParametreObject>;

class TArrayOfObject : public TArrayTypee<TObject*, TMethodesObject, IParametreObject> {
    ZV_CLASSE(TArrayOfObject, TCustomArray)
public:
    explicit TArrayOfObject(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}
    ~TArrayOfObject() override;

    void LibererElement(int32_t AIndice) override;
    void CopierDe(TCustomArray* ASource) override;
    int32_t AjouterTableau(TCustomArray* ASource) override;

protected:
    // The objects just read belong to nobody else: they are freed.
    void AbandonnerElementsLus() override;
};

} // namespace zv
