#include "model/internships/servicesstages.h"

#include "model/internships/stages.h"
#include "model/base/servicesminimaux.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesstages {

class TServiceAvantageEnNatureMinimal : public TImplemente<TObjetInterfacable, IServiceAvantageEnNature> {
    ZV_CLASSE(TServiceAvantageEnNatureMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceAvantageEnNatureMinimal(TXiAvantageEnNature* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
        TypeAvantageEnNature avantage;
        FXi->InitialiserArticle(avantage);
        avantage.Libelle = ALibelle;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(avantage);
        transaction.Valider();
        ANumeroCree = numero;
    }
    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceAvantageEnNature", "ModifierLibelle"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceAvantageEnNature", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceAvantageEnNature", "SupprimerTableau"); }

private:
    TXiAvantageEnNature* FXi;
};

} // namespace servicesstages

Ref<IServiceAvantageEnNature> CreerServiceAvantageEnNature(TXiAvantageEnNature* AXi) {
    return Creer<servicesstages::TServiceAvantageEnNatureMinimal>(AXi);
}

void DeclarerServiceAvantageEnNature() { DeclarerServiceInvocable<IServiceAvantageEnNature, TRelaisServiceAvantageEnNature>(); }

} // namespace zv
