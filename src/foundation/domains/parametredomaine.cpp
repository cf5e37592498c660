#include "foundation/domains/parametredomaine.h"

#include "foundation/errors/exception.h"

namespace zv {

TParametreDomaine::~TParametreDomaine() {
    TMethodesDomaine_::Vider(FValeur, false);
}

void TParametreDomaine::SetValeur(const TypeDomaine& AValeur) {
    TMethodesDomaine_::Vider(FValeur, false);
    FValeur = AValeur;
}

void TParametreDomaine::Assigner(IInterface* ASource) {
    const Ref<IParametreDomaine> source = Supports<IParametreDomaine>(ASource);
    if (!source)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    SetValeur(source->GetValeur());
}

void TParametreDomaine::SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TMethodesDomaine_::Serialiser(FValeur, AFormateur, AFormat);
}

void TParametreDomaine::DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    SetValeur(TMethodesDomaine_::Deserialiser(AFormateur, AFormat));
}

Ref<IMetaInfo> TParametreDomaine::DeclarerMetaInfoValeur() {
    return TMethodesDomaine_::DeclarerMetaInfo();
}

} // namespace zv
