#include "model/absences/servicesabsences.h"

#include "model/base/servicesminimaux.h"
#include "model/absences/absences.h"
#include "model/absences/annulationscours.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesabsences {

class TServiceMotifAbsenceMinimal : public TImplemente<TObjetInterfacable, IServiceMotifAbsence> {
    ZV_CLASSE(TServiceMotifAbsenceMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceMotifAbsenceMinimal(TXiMotifAbsence* AXi) : TImplemente(true), FXi(AXi) {}
    void CreerSurModele(const TypeMotifAbsence& AMotifAbsence, uint32_t& ANumeroCree) override {
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(AMotifAbsence);
        transaction.Valider();
    }

    void Creer(const QString&, uint32_t&) override { OperationNonAssuree("IServiceMotifAbsence", "Creer"); }
    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierLibelle"); }
    void ModifierCouleur(uint32_t, int32_t) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierCouleur"); }
    void ModifierTableauCouleur(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierTableauCouleur"); }
    Ref<IResultat> ModifierParDefaut(uint32_t) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierParDefaut"); }
    void ModifierStatut(uint32_t, bool) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierStatut"); }
    void ModifierTableauStatut(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierTableauStatut"); }
    void ModifierEstParDefaut(uint32_t, bool) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierEstParDefaut"); }
    void ModifierLettreTypeEleve(uint32_t, uint32_t) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierLettreTypeEleve"); }
    void ModifierLettreTypeResponsable(uint32_t, uint32_t) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierLettreTypeResponsable"); }
    void ModifierSMSTypeEleve(uint32_t, uint32_t) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierSMSTypeEleve"); }
    void ModifierSMSTypeResponsable(uint32_t, uint32_t) override { OperationNonAssuree("IServiceMotifAbsence", "ModifierSMSTypeResponsable"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceMotifAbsence", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceMotifAbsence", "SupprimerTableau"); }

private:
    TXiMotifAbsence* FXi;
};

class TServiceMotifAnnulationMinimal : public TImplemente<TObjetInterfacable, IServiceMotifAnnulation> {
    ZV_CLASSE(TServiceMotifAnnulationMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceMotifAnnulationMinimal(TXiMotifAnnulation* AXi) : TImplemente(true), FXi(AXi) {}
    void Creer(const QString& AMotif, bool AEstDefaut, uint32_t& ANumeroCree) override {
        TypeMotifAnnulation motif;
        FXi->InitialiserArticle(motif);
        motif.Libelle = AMotif;
        motif.EstDefaut = AEstDefaut;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(motif);
        transaction.Valider();
    }

    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierLibelle"); }
    void ModifierLibelleProf(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierLibelleProf"); }
    void ModifierLibellePublic(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierLibellePublic"); }
    void ModifierLibelleSalle(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierLibelleSalle"); }
    void ModifierCodeProf(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierCodeProf"); }
    void ModifierCodePublic(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierCodePublic"); }
    void ModifierCodeSalle(uint32_t, const QString&) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierCodeSalle"); }
    void ModifierEstDefaut(uint32_t) override { OperationNonAssuree("IServiceMotifAnnulation", "ModifierEstDefaut"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceMotifAnnulation", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceMotifAnnulation", "SupprimerTableau"); }

private:
    TXiMotifAnnulation* FXi;
};

} // namespace servicesabsences

Ref<IServiceMotifAbsence> CreerServiceMotifAbsence(TXiMotifAbsence* AXi) {
    return Creer<servicesabsences::TServiceMotifAbsenceMinimal>(AXi);
}

Ref<IServiceMotifAnnulation> CreerServiceMotifAnnulation(TXiMotifAnnulation* AXi) {
    return Creer<servicesabsences::TServiceMotifAnnulationMinimal>(AXi);
}

void DeclarerServicesMotifs() {
    DeclarerServiceInvocable<IServiceMotifAbsence, TRelaisServiceMotifAbsence>();
    DeclarerServiceInvocable<IServiceMotifAnnulation, TRelaisServiceMotifAnnulation>();
}

} // namespace zv
