#include "model/families/servicessousfamille.h"

#include "model/base/servicesminimaux.h"
#include "model/families/familles.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicessousfamille {

class TServiceSousFamilleMinimal : public TImplemente<TObjetInterfacable, IServiceSousFamille> {
    ZV_CLASSE(TServiceSousFamilleMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceSousFamilleMinimal(TXiSousFamille* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override {
        TypeSousFamille sousFamille;
        FXi->InitialiserArticle(sousFamille);
        sousFamille.Nom = ANom;
        sousFamille.NumeroFamille = ANumeroFamille;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(sousFamille);
        transaction.Valider();
    }
    void ModifierNom(uint32_t, const QString&) override { OperationNonAssuree("IServiceSousFamille", "ModifierNom"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceSousFamille", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceSousFamille", "SupprimerTableau"); }

private:
    TXiSousFamille* FXi;
};

} // namespace servicessousfamille

Ref<IServiceSousFamille> CreerServiceSousFamille(TXiSousFamille* AXi) {
    return Creer<servicessousfamille::TServiceSousFamilleMinimal>(AXi);
}

void DeclarerServiceSousFamille() {
    DeclarerServiceInvocable<IServiceSousFamille, TRelaisServiceSousFamille>();
}

} // namespace zv
