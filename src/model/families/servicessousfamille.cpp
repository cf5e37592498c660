#include "model/families/servicessousfamille.h"

#include "model/families/familles.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicessousfamille {

class TServiceSousFamilleMinimal : public TImplemente<TObjetInterfacable, IServiceSousFamille> {
    ZV_CLASSE(TServiceSousFamilleMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceSousFamilleMinimal(TXiSousFamille* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Creer(const QString& ANom, uint32_t ANumeroFamille) override {
        TypeSousFamille sousFamille;
        FXi->InitialiserArticle(sousFamille);
        sousFamille.Nom = ANom;
        sousFamille.NumeroFamille = ANumeroFamille;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(sousFamille);
        transaction.Valider();
        return numero;
    }

private:
    TXiSousFamille* FXi;
};

} // namespace servicessousfamille

Ref<IServiceSousFamille> CreerServiceSousFamille(TXiSousFamille* AXi) {
    return Creer<servicessousfamille::TServiceSousFamilleMinimal>(AXi);
}

} // namespace zv
