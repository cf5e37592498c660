#pragma once
// The roll-call and appraisal services. A roll call records that the roll of a course was called
// in a week (right 51, to manage absences). An appraisal is a teacher's text on a student for a
// grading service in a grading period (right 73); no change is accepted once the period is closed
// for the mother resource of one of the grading service's resources.

#include "model/absences/interfacessuivieleves.h"
#include "services/servicebase.h"

namespace zv {

class TServiceAppel : public TImplemente<TServiceZV, IServiceAppel> {
    ZV_CLASSE(TServiceAppel, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAppel(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void CreerSurModele(const TypeAppel& AAppel, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroAppel) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

class TServiceAppreciation : public TImplemente<TServiceZV, IServiceAppreciation> {
    ZV_CLASSE(TServiceAppreciation, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAppreciation(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationServiceNotation, const QString& AIntitule, uint32_t& ANumeroCree) override;
    void ModifierIntitule(uint32_t ANumeroAppreciation, const QString& AIntitule) override;
    void Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) override;

    // "Modification impossible" when the link's period is closed for the mother resource of one of
    // its grading service's resources; a link that does not exist passes.
    void VerifierCloture(uint32_t ALien) const;

protected:
    void RecenserProxies() override;
};

// Put the services on the proxy list of the base.
void RecenserServiceAppel(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV);
void RecenserServiceAppreciation(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV);

} // namespace zv
