#include "model/internships/servicesstages.h"

#include "model/internships/stages.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesstages {

class TServiceAvantageEnNatureMinimal : public TImplemente<TObjetInterfacable, IServiceAvantageEnNature> {
    ZV_CLASSE(TServiceAvantageEnNatureMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceAvantageEnNatureMinimal(TXiAvantageEnNature* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Creer(const QString& ALibelle) override {
        TypeAvantageEnNature avantage;
        FXi->InitialiserArticle(avantage);
        avantage.Libelle = ALibelle;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(avantage);
        transaction.Valider();
        return numero;
    }

private:
    TXiAvantageEnNature* FXi;
};

} // namespace servicesstages

Ref<IServiceAvantageEnNature> CreerServiceAvantageEnNature(TXiAvantageEnNature* AXi) {
    return Creer<servicesstages::TServiceAvantageEnNatureMinimal>(AXi);
}

} // namespace zv
