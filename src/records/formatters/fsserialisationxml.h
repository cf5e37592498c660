#pragma once
// Re-creates an object from the XML element it wrote through IFSSerialisableXml: the element's
// attribute "metainfo" names the object's class meta-information.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/interface.h"

namespace zv {

struct TClasse;
class TNoeudXml;

class TFSSerialisationXml : public TClasseNonInstanciable {
public:
    // Bounds the nesting of objects read from elements, so that a damaged document cannot exhaust
    // the stack.
    static constexpr int ProfondeurLectureMax = 256;

    // None when the element has no "metainfo" or an empty one. Otherwise creates an object of that
    // class, which must be AClasseAttendue or derive from it when one is given (checked before
    // anything is created), and lets it read itself from the element. An unknown name, a class
    // without instantiator or not accepted raise Exception naming it; an object that does not
    // offer IFSSerialisableXml raises EIntfCastError. On failure nothing is kept. The object read
    // frees itself with its last reference.
    static void DeserialiserDepuisXml(TNoeudXml ANoeudPere, Ref<IInterface>& AObjet,
                                      const TClasse* AClasseAttendue = nullptr);
};

} // namespace zv
