#pragma once
// The students' absence service. An absence is a span of the time grid with a reason; a new span
// absorbs the student's touching or overlapping absences of the same reason, cuts those of other
// reasons around itself and takes over their letter and SMS data; removing a span cuts every
// absence around it. Every operation needs the right to manage absences (51) and runs in one
// transaction of its own, so a refused call changes nothing.

#include "model/absences/interfacessuivieleves.h"
#include "services/servicebase.h"

namespace zv {

class TServiceAbsenceEleve : public TImplemente<TServiceZV, IServiceAbsenceEleve> {
    ZV_CLASSE(TServiceAbsenceEleve, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAbsenceEleve(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin, bool AReglee, uint32_t ANumeroMotif, const TypeModifiant& AModifiant) override;
    void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin, const TypeModifiant& AModifiant) override;
    void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override;
    Ref<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauAbsences, bool AReglee, TypeOptionOperationTableau AOption) override;
    void ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant) override;
    Ref<IResultat> ModifierMotifAbsenceTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant, TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override;
    Ref<IResultat> ModifierLettreTypeEleveTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override;
    Ref<IResultat> ModifierLettreTypeResponsableTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeTuteur(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override;
    Ref<IResultat> ModifierLettreTypeTuteurTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeMaitreDeStage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override;
    Ref<IResultat> ModifierLettreTypeMaitreDeStageTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeResponsableDeStage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override;
    Ref<IResultat> ModifierLettreTypeResponsableDeStageTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
    void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) override;
    Ref<IResultat> ModifierSMSTypeEleveTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) override;
    void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) override;
    Ref<IResultat> ModifierSMSTypeResponsableTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) override;
    void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) override;
    void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) override;
    void Supprimer(uint32_t ANumeroAbsenceEleve) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsences, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    // Merges the span (first and last positions as place numbers counted from week 0) into the
    // student's absences; with ASuppression the span is cut out and nothing is added.
    void FusionnerPeriode(uint32_t AEleve, int64_t ADebut, int64_t AFin, const TypeModifiant& AModifiant,
                          uint32_t AMotif, bool AReglee, bool ASuppression);
    // Re-merges an absence's span with another reason or settled flag.
    void Refusionner(uint32_t AAbsence, uint32_t AMotif, bool AReglee, const TypeModifiant& AModifiant);
    // "Article inexistant" when the student or a non-zero model does not exist.
    void VerifierReferences(const TypeAbsenceEleve& AAbsence) const;
    void ModifierChamp(uint32_t AAbsence, uint32_t TypeAbsenceEleve::*AChamp, uint32_t AValeur);
    Ref<IResultat> ModifierChampTableau(std::span<const uint32_t> AAbsences, TypeOptionOperationTableau AOption,
                                        const std::function<void(uint32_t)>& AOperation);
    int64_t PlacesParSemaine() const;
};

// Puts the absence service on the proxy list of the base.
void RecenserServiceAbsenceEleve(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV);

} // namespace zv
