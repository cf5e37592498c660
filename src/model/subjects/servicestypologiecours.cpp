#include "model/subjects/servicestypologiecours.h"

#include "model/subjects/matieres.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicestypologiecours {

class TServiceTypologieCoursMinimal : public TImplemente<TObjetInterfacable, IServiceTypologieCours> {
    ZV_CLASSE(TServiceTypologieCoursMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceTypologieCoursMinimal(TXiTypologieCours* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Creer(const QString& ANom) override {
        TypeTypologieCours typologie;
        FXi->InitialiserArticle(typologie);
        typologie.Nom = ANom;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(typologie);
        transaction.Valider();
        return numero;
    }

private:
    TXiTypologieCours* FXi;
};

} // namespace servicestypologiecours

Ref<IServiceTypologieCours> CreerServiceTypologieCours(TXiTypologieCours* AXi) {
    return Creer<servicestypologiecours::TServiceTypologieCoursMinimal>(AXi);
}

} // namespace zv
