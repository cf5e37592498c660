#include "model/resources/servicesressource.h"

#include "model/resources/ressources.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesressource {

class TServiceRessourceMinimal : public TImplemente<TObjetInterfacable, IServiceRessource> {
    ZV_CLASSE(TServiceRessourceMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceRessourceMinimal(TXiRessource* AXi) : TImplemente(true), FXi(AXi) {}
    void ModifierLibelleLong(uint32_t ANumero, const QString& ALibelleLong) override {
        TypeRessource ressource = FXi->ArticleExistant(ANumero);
        ressource.LibelleLong = ALibelleLong;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, ressource);
        transaction.Valider();
    }

private:
    TXiRessource* FXi;
};

} // namespace servicesressource

Ref<IServiceRessource> CreerServiceRessource(TXiRessource* AXi) {
    return Creer<servicesressource::TServiceRessourceMinimal>(AXi);
}

} // namespace zv
