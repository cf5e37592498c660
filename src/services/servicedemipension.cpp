#include "services/servicedemipension.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "services/resultatsbasezv.h"

#include <algorithm>
#include <limits>

namespace zv {

void TServiceDemiPension::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceDemiPension>().get(), CTypesDeClientServiceZV);
}

TParametresDemiPension& TServiceDemiPension::Parametres() const {
    VerifierUtilisateurModification();
    return *FBaseXiZV->ParametresDemiPension;
}

int32_t TServiceDemiPension::DernierePlaceJour() const { return FBaseXiZV->ParametresTemps->DernierePlaceJour(); }

void TServiceDemiPension::Exiger(bool AValide) const {
    if (!AValide)
        Creer<TResultatBaseModificationImpossible>(true)->CreerException()->Raise();
}

void TServiceDemiPension::ModifierActivation(bool AActivation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetActivation(AActivation);
}

void TServiceDemiPension::ModifierDebut(uint32_t ADebut) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(int64_t(ADebut) <= DernierePlaceJour());
    parametres.SetDebut(int32_t(ADebut));
}

void TServiceDemiPension::ModifierFin(uint32_t AFin) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(int64_t(AFin) <= DernierePlaceJour());
    parametres.SetFin(int32_t(AFin));
}

void TServiceDemiPension::ModifierDureeService(uint32_t ADureeService) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(ADureeService <= uint32_t(std::numeric_limits<int32_t>::max()));
    parametres.SetDuree(int32_t(ADureeService));
}

void TServiceDemiPension::ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    parametres.SetGenresRessources(AGenresRessourcesDemiPension);
    parametres.SetActivation(!AGenresRessourcesDemiPension.EstVide());
}

void TServiceDemiPension::ModifierRegroupementAutourDP(bool ARegroupement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetRegroupementAutourDP(ARegroupement);
}

void TServiceDemiPension::ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(AEspacementMinimum <= uint32_t(std::numeric_limits<int32_t>::max()));
    parametres.SetEspacementMinimumClasse(int32_t(AEspacementMinimum));
}

void TServiceDemiPension::ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(AEspacementMinimum <= uint32_t(std::numeric_limits<int32_t>::max()));
    parametres.SetEspacementMinimumProfesseur(int32_t(AEspacementMinimum));
}

void TServiceDemiPension::ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(APlaceDemiJournee >= 0 && APlaceDemiJournee <= DernierePlaceJour());
    parametres.SetPlaceDemiJournee(APlaceDemiJournee);
}

void TServiceDemiPension::ModifierPauseActive(int32_t APause, bool AActive) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(APause >= 1 && APause <= TParametresDemiPension::cNombrePauses);
    parametres.SetPauseActive(APause, AActive);
}

void TServiceDemiPension::ModifierPausePlace(int32_t APause, int32_t APlace) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresDemiPension& parametres = Parametres();
    Exiger(APause >= 1 && APause <= TParametresDemiPension::cNombrePauses);
    Exiger(APlace >= 0 && APlace <= DernierePlaceJour());
    for (int32_t autre = 1; autre <= TParametresDemiPension::cNombrePauses; ++autre)
        Exiger(autre == APause || !parametres.GetPauseActive(autre) || parametres.GetPausePlace(autre) != APlace);
    parametres.SetPausePlace(APause, APlace);
}

namespace servicedemipension {

template <class F>
void Garde(F&& AAppel) {
    try {
        AAppel();
    } catch (...) {
    }
}

} // namespace servicedemipension

void ReparerParametresDemiPension(TBaseXiZV& ABase) {
    using servicedemipension::Garde;
    TListeProxiesServicesInvocables* liste = ABase.Proxies();
    const TParametresDemiPension* parametres = ABase.ParametresDemiPension;
    if (!liste || !parametres || !ABase.ParametresTemps)
        return;
    Ref<IServiceDemiPension> service;
    Garde([&] { service = liste->GetService<IServiceDemiPension>(); });
    if (!service)
        return;
    if (parametres->GetActivation() && parametres->GetPlaceDemiJournee() != parametres->GetDebut())
        Garde([&] { service->ModifierPlaceDemiJournee(parametres->GetDebut()); });
    const int32_t parHeure = ABase.ParametresTemps->PlacesParHeure();
    const auto dansLHeure = [parHeure](int32_t AEspacement) { return std::clamp(AEspacement, 0, std::max(parHeure, 0)); };
    if (const int32_t e = parametres->GetEspacementMinimumClasse(); e != dansLHeure(e))
        Garde([&] { service->ModifierEspacementMinimumClasse(uint32_t(dansLHeure(e))); });
    if (const int32_t e = parametres->GetEspacementMinimumProfesseur(); e != dansLHeure(e))
        Garde([&] { service->ModifierEspacementMinimumProfesseur(uint32_t(dansLHeure(e))); });
}

} // namespace zv
