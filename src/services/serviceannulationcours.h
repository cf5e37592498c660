#pragma once
// The course cancellation service: the reason of a cancellation, its detachment from its course
// and the withdrawal of a cancellation for some or all of its weeks. It never creates a
// cancellation (the course service does) and never changes the course.
//
// A withdrawal never touches the locked weeks; it is reserved to an administrator of the data
// server and to the members of the group of the user who cancelled. Every change needs a user
// connected otherwise than for consultation.

#include "model/absences/interfacesannulations.h"
#include "services/servicebase.h"

namespace zv {

class TServiceAnnulationCours : public TImplemente<TServiceZV, IServiceAnnulationCours> {
    ZV_CLASSE(TServiceAnnulationCours, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAnnulationCours(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    // Writes nothing when the reason is already the one given.
    void ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) override;
    void SupprimerLienCours(uint32_t ANumeroAnnulationCours) override;
    // Failures are dropped unless AOption stops at the first; answers none.
    Ref<IResultat> ModifierMotifTableau(std::span<const uint32_t> ATableauAnnulations, uint32_t ANumeroMotif,
                                        TypeOptionOperationTableau AOption) override;
    // Withdraws the weeks of ADomaine, less the locked weeks, that the cancellation holds; the
    // relation rows keep only the weeks left. All its weeks withdrawn: the cancellation and its
    // rows are deleted. None of its weeks: TResultatBaseSuppressionElementImpossible.
    void Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations, const TypeDomaine& ADomaine,
                                    TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
