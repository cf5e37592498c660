#include "model/subjects/servicestypologiecours.h"

#include "model/subjects/matieres.h"
#include "model/base/servicesminimaux.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicestypologiecours {

class TServiceTypologieCoursMinimal : public TImplemente<TObjetInterfacable, IServiceTypologieCours> {
    ZV_CLASSE(TServiceTypologieCoursMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceTypologieCoursMinimal(TXiTypologieCours* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override {
        TypeTypologieCours typologie;
        FXi->InitialiserArticle(typologie);
        typologie.Nom = ANom;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(typologie);
        transaction.Valider();
        ANumeroCree = numero;
    }
    void ModifierNom(uint32_t, const QString&) override { OperationNonAssuree("IServiceTypologieCours", "ModifierNom"); }
    void ModifierCouleur(uint32_t, int32_t) override { OperationNonAssuree("IServiceTypologieCours", "ModifierCouleur"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceTypologieCours", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceTypologieCours", "SupprimerTableau"); }

private:
    TXiTypologieCours* FXi;
};

} // namespace servicestypologiecours

Ref<IServiceTypologieCours> CreerServiceTypologieCours(TXiTypologieCours* AXi) {
    return Creer<servicestypologiecours::TServiceTypologieCoursMinimal>(AXi);
}

void DeclarerServiceTypologieCours() { DeclarerServiceInvocable<IServiceTypologieCours, TRelaisServiceTypologieCours>(); }

} // namespace zv
