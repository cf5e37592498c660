#pragma once
// The grading modules of a base: per promotion, ordered at contiguous positions from 0, each with
// its coefficient, ECTS values and rounding per period.
//
// Rights: the label, the order, ECTS values and deletion need right 66, the coefficient and the
// rounding right 70; creation and period links need a user who may modify. A move parks the
// displaced module at 0xFFFFFFFF inside its transaction, so that the promotion's unique key on
// positions holds, and no module keeps that position once the move is committed.

#include "model/grading/interfacesnotation.h"
#include "services/servicebase.h"

namespace zv {

class TServiceModuleNotation : public TImplemente<TServiceZV, IServiceModuleNotation> {
    ZV_CLASSE(TServiceModuleNotation, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // For a promotion, TD group or option: the module belongs to the promotion, goes last and is
    // linked to the resource's grading periods. An empty label: "Cet article existe déjà".
    void Creer(const QString& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroModuleNotation, const QString& ALibelle) override;
    Ref<IResultat> ModifierCoefficient(std::span<const uint32_t> ANumerosModulesNotation, uint16_t ACoefficient,
                                       TypeOptionOperationTableau AOption) override;
    // A position past the last module is refused.
    void ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) override;
    Ref<IResultat> AjouterPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation, std::span<const uint32_t> ANumerosPeriodesNotation,
                                           TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation, std::span<const uint32_t> ANumerosPeriodesNotation,
                                           TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierArrondiEleveDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation,
                                                         TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierArrondiGeneralDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation,
                                                           TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) override;
    // At most 500 credits.
    Ref<IResultat> ModifierNombrePointECTS(std::span<const uint32_t> ANumerosModulesNotation, int32_t ANombrePointECTS,
                                           TypeOptionOperationTableau AOption) override;
    // A grade, or -2 for none.
    Ref<IResultat> ModifierMoyenneSeuilECTS(std::span<const uint32_t> ANumerosModulesNotation, uint16_t AMoyenneSeuilECTS,
                                            TypeOptionOperationTableau AOption) override;
    // With the services placed in the module (through the grading-service service) and its period
    // links; the other modules of the promotion close the gap.
    Ref<IResultat> Supprimer(std::span<const uint32_t> ATableauModulesNotation, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    // The modules of APromotion by position.
    TCardinalDynArray ModulesOrdonnes(uint32_t APromotion) const;
    void Deplacer(uint32_t ANumeroModuleNotation, uint32_t AOrdre);
    template <class FChangement>
    Ref<IResultat> ModifierTableau(std::span<const uint32_t> AModules, TypeOptionOperationTableau AOption, FChangement AChangement);
    Ref<IResultat> ModifierArrondi(std::span<const uint32_t> AModules, uint32_t APeriode, TypeArrondiNote AArrondi, bool AEleve,
                                   TypeOptionOperationTableau AOption);
    void SupprimerUnModule(uint32_t ANumeroModuleNotation);
};

} // namespace zv
