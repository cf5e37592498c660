#include "model/absences/servicesabsences.h"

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
    uint32_t CreerSurModele(const TypeMotifAbsence& AMotif) override {
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(AMotif);
        transaction.Valider();
        return numero;
    }

private:
    TXiMotifAbsence* FXi;
};

class TServiceMotifAnnulationMinimal : public TImplemente<TObjetInterfacable, IServiceMotifAnnulation> {
    ZV_CLASSE(TServiceMotifAnnulationMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceMotifAnnulationMinimal(TXiMotifAnnulation* AXi) : TImplemente(true), FXi(AXi) {}
    uint32_t Creer(const QString& AMotif, bool AEstDefaut) override {
        TypeMotifAnnulation motif;
        FXi->InitialiserArticle(motif);
        motif.Libelle = AMotif;
        motif.EstDefaut = AEstDefaut;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(motif);
        transaction.Valider();
        return numero;
    }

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

} // namespace zv
