#include "model/base/supparametragecreationbase.h"

#include "foundation/core/dictionnaireextensions.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "storage/basefile/netbase.h"

namespace zv {

namespace supparametragecreationbase {

TBaseXiZV* BaseXiZVDe(TNetBase* ABase) {
    TBaseXi* baseXi = ABase ? ABase->BaseXi() : nullptr;
    if (!baseXi || !baseXi->ClassType().InheritsFrom(TBaseXiZV::Classe()))
        return nullptr;
    return static_cast<TBaseXiZV*>(baseXi);
}

} // namespace supparametragecreationbase

using namespace supparametragecreationbase;

TypeParametresCreationGrille ParametresCreationGrilleParDefaut() {
    TypeParametresCreationGrille parametres;
    parametres.PremierLundi = ValeursTempsParDefaut().PremiereDate;
    return parametres;
}

void TSupParametrageCreationBase::AppliquerA(TNetBase* ABase) {
    TBaseXiZV* baseXi = BaseXiZVDe(ABase);
    if (!baseXi)
        return;
    TypeValeursTemps temps;
    temps.PremiereDate = FParametres.PremierLundi;
    temps.JoursOuvres = FParametres.JoursOuvres;
    temps.PlacesParHeure = FParametres.PasParHeure;
    temps.HeuresParJour = FParametres.HeuresParJour;
    // Every block takes its new-base values from this grid (the hour labels from its places), the
    // archive and backup folders beside the base file.
    baseXi->ReinitialiserParametres(temps);
}

void TSupParametrageCreationBase::InitialiserDepuis(TNetBase* ABase) {
    TBaseXiZV* baseXi = BaseXiZVDe(ABase);
    if (!baseXi || !baseXi->ParametresTemps)
        return;
    const TParametresTemps& temps = *baseXi->ParametresTemps;
    FParametres.PremierLundi = temps.GetPremiereDate();
    FParametres.JoursOuvres = uint8_t(TJourZV::EnsembleJoursZVEnCardinal(temps.JoursOuvres().GetValeur()));
    FParametres.PasParHeure = temps.PlacesParHeure();
    FParametres.HeuresParJour = temps.GetHeuresParJour();
}

TObjetInterfacable* TAuxGestionParametresCreationBaseZV::CreerParametrage() {
    return CreerObjet<TSupParametrageCreationBase>();
}

bool TAuxGestionParametresCreationBaseZV::EditerParametrage(TObjetInterfacable* AParametrage) {
    if (!AParametrage || !AParametrage->ClassType().InheritsFrom(TSupParametrageCreationBase::Classe()))
        return false;
    auto* parametrage = static_cast<TSupParametrageCreationBase*>(AParametrage);
    Ref<IEditeurParametresCreationGrille> editeur = FEditeur;
    if (!editeur)
        TSingletonDictionnaireExtensions::TryGet(editeur);
    if (!editeur)
        return true;
    TypeParametresCreationGrille parametres = parametrage->Parametres();
    if (!editeur->Editer(parametres, parametrage->Conversion()))
        return false;
    parametrage->Parametres() = parametres;
    return true;
}

} // namespace zv
