#pragma once
// Arrays of object references, compared by address.
//
// An array that releases its elements owns them. Copies between owning arrays (CopierDe, Cloner,
// AjouterTableau) share the objects: each object is freed once, when the last owning array lets it
// go. The objects an array reads from a stream are its own whatever the stream says about releasing
// them: it frees them when they leave it (removed, replaced, emptied, destroyed), until its owner
// calls SetLibererElements, which hands them over to that choice.

#include "foundation/arrays/arraytypee.h"
#include "foundation/arrays/custommethodes.h"
#include "foundation/types/parametrestypes.h"

#include <QtCore/QSet>

namespace zv {

extern template class TArrayTypee<TObject*, TMethodesObject, IParametreObject>;

class TArrayOfObject : public TArrayTypee<TObject*, TMethodesObject, IParametreObject> {
    ZV_CLASSE(TArrayOfObject, TCustomArray)
public:
    explicit TArrayOfObject(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}
    ~TArrayOfObject() override;

    void LibererElement(int32_t AIndice) override;
    void SetNombreElements(int32_t N) override;
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void CopierDe(TCustomArray* ASource) override;
    int32_t AjouterTableau(TCustomArray* ASource) override;
    void SetLibererElements(bool AValeur) override;

protected:
    bool ElementPossede(int32_t AIndice) const override;
    // The objects just read belong to nobody else: they are freed.
    void AbandonnerElementsLus() override;

private:
    bool Possede(const TObject* AObjet) const { return FLibererElements || FObjetsLus.contains(AObjet); }

    // The objects read from a stream that this array still holds.
    QSet<const TObject*> FObjetsLus;
};

} // namespace zv
