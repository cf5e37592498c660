#include "foundation/serialisation/objetserialisable.h"

namespace zv {

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = DeclarerMetaInfoClasse(ClassType());
}

bool TObjetSerialisable::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IFSTout, IAvecMetaInfoClasse>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

TObject* TInstanciateurObjetSerialisable::Instancier() {
    return InstancierAvecLiberation(false);
}

TObjetSerialisable* TInstanciateurObjetSerialisable::InstancierAvecLiberation(bool ALibererAZero) {
    TObjetSerialisable* objet = FFabrique(ALibererAZero);
    objet->AfterConstruction();
    return objet;
}

} // namespace zv
