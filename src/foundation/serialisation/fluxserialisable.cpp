#include "foundation/serialisation/fluxserialisable.h"

#include "foundation/errors/exception.h"

namespace zv {

namespace {

Ref<IBinaryFormatter> FormateurBinaire(IFormatter* AFormateur) {
    Ref<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    return binaire;
}

} // namespace

HRESULT TFluxSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    return Offre<IInterface, IFSTout, IAvecMetaInfoClasse>(this, AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

void TFluxSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    Ref<IBinaryFormatter> binaire = FormateurBinaire(AFormateur);
    const int64_t position = GetPosition();
    try {
        binaire->EcrireFlux(this);
    } catch (...) {
        SetPosition(position);
        throw;
    }
    SetPosition(position);
    AFormateur->EcrireInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FormateurBinaire(AFormateur)->LireFlux(this);
    int64_t position = 0;
    if (AFormateur->LireInt64(position) >= 0)
        SetPosition(position);
}

void TFluxSerialisable::GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = DeclarerMetaInfoClasse(ClassType());
}


} // namespace zv
