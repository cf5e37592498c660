#include "model/statuses/servicesstatutprofesseur.h"

#include "model/statuses/statutsprofesseur.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesstatutprofesseur {

class TServiceStatutProfesseurMinimal : public TImplemente<TObjetInterfacable, IServiceStatutProfesseur> {
    ZV_CLASSE(TServiceStatutProfesseurMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceStatutProfesseurMinimal(TXiStatutProfesseur* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) override {
        TypeStatutProfesseur statut;
        FXi->InitialiserArticle(statut);
        statut.Nom = ANom;
        statut.Quotite = AQuotite;
        statut.T1 = AT1;
        statut.T3 = AT3;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(statut);
        transaction.Valider();
        return numero;
    }
    void ModifierDefaut(uint32_t ANumero, bool ADefaut) override {
        TypeStatutProfesseur statut = FXi->ArticleExistant(ANumero);
        statut.Defaut = ADefaut;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, statut);
        transaction.Valider();
    }

private:
    TXiStatutProfesseur* FXi;
};

} // namespace servicesstatutprofesseur

Ref<IServiceStatutProfesseur> CreerServiceStatutProfesseur(TXiStatutProfesseur* AXi) {
    return Creer<servicesstatutprofesseur::TServiceStatutProfesseurMinimal>(AXi);
}

} // namespace zv
