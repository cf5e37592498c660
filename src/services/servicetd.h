#pragma once
// The TD-group service: the resource operations taken over unchanged, and the creation of a TD
// group in one partition or in each of several (all or none under OOT_AnnulerSiErreur).

#include "model/resources/interfacesressources.h"
#include "services/serviceressource.h"

namespace zv {

class TServiceTD : public TServiceRessource, public virtual IServiceTD {
    ZV_CLASSE(TServiceTD, TServiceRessource)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceTD(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TServiceRessource(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(const QString& ACode, const QString& ANom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) override;
    Ref<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom, int32_t ACouleur, std::span<const uint32_t> ATableauPartitions, bool ACreerRelationsTDs, uint32_t AEffectif, TypeOptionOperationTableau AOption, TCardinalDynArray& ANumerosCrees) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<IServiceTD>(this, AIID, AObjet) || TServiceRessource::GetInterfaceInterne(AIID, AObjet);
    }
    // The resource operations' declarations, then its own; registered under IServiceTD only.
    void RecenserProxies() override;
};

} // namespace zv
