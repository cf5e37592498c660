#include "model/backups/utilitaireparametresbase.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/stockage.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametresbase.h"
#include "storage/basefile/netbase.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/listenetbases.h"

namespace zv {

TUtilitaireParametresBase::TIndiceCourantSauve::TIndiceCourantSauve() : FIndice(IndiceNetBaseCourant()) {}

TUtilitaireParametresBase::TIndiceCourantSauve::~TIndiceCourantSauve() { DefinirIndiceNetBaseCourant(FIndice); }

TUtilitaireParametresBase::TUtilitaireParametresBase(const QString& ANomFichier, IInstanciateurBase* AInstanciateurBase)
    : FNomFichier(ANomFichier) {
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions())
        TSingletonDictionnaireExtensions::TryGet(FListe);
    if (FListe) {
        FRangBase = FListe->RangLibre(0);
        DefinirIndiceNetBaseCourant(FRangBase);
        FNetBase = FListe->CreerNetBase(FRangBase, AInstanciateurBase);
        FBaseXi = FListe->BaseXi(FRangBase);
    } else if (AInstanciateurBase) {
        FRangBase = 1;
        DefinirIndiceNetBaseCourant(FRangBase);
        AInstanciateurBase->Instancier(FRangBase, FBaseXi, FNetBase);
        FNetBasePropre.reset(FNetBase);
        FBaseXiPropre.reset(FBaseXi);
    }
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() {
    if (FListe) {
        FListe->SupprimerNetBase(FRangBase);
        return;
    }
    // The base is the persistence of the database's tables: it goes first.
    FNetBasePropre.reset();
    FBaseXiPropre.reset();
}

bool TUtilitaireParametresBase::LireParametres() {
    if (!FNetBase)
        return false;
    try {
        return FNetBase->LireEnteteEtParametres(FNomFichier);
    } catch (const std::exception&) {
        return false;
    }
}

TBaseXiZV* TUtilitaireParametresBaseZV::GetBaseXiZV() const {
    return FBaseXi && FBaseXi->InheritsFrom(TBaseXiZV::Classe()) ? static_cast<TBaseXiZV*>(FBaseXi) : nullptr;
}

QString TUtilitaireParametresBaseZV::GetStrCarteIdentite() {
    const TBaseXiZV* baseXi = GetBaseXiZV();
    return baseXi && baseXi->ParametresProprietes ? baseXi->ParametresProprietes->GetCarteIdentite() : QString();
}

} // namespace zv
