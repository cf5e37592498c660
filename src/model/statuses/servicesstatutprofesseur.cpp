#include "model/statuses/servicesstatutprofesseur.h"

#include "model/base/servicesminimaux.h"
#include "model/statuses/statutsprofesseur.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesstatutprofesseur {

class TServiceStatutProfesseurMinimal : public TImplemente<TObjetInterfacable, IServiceStatutProfesseur> {
    ZV_CLASSE(TServiceStatutProfesseurMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceStatutProfesseurMinimal(TXiStatutProfesseur* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) override {
        TypeStatutProfesseur statut;
        FXi->InitialiserArticle(statut);
        statut.Nom = ANom;
        statut.Quotite = AQuotite;
        statut.T1 = AT1;
        statut.T3 = AT3;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(statut);
        transaction.Valider();
    }
    void ModifierDefaut(uint32_t ANumero, bool ADefaut) override {
        TypeStatutProfesseur statut = FXi->ArticleExistant(ANumero);
        statut.Defaut = ADefaut;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, statut);
        transaction.Valider();
    }

    void ModifierNom(uint32_t, const QString&) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierNom"); }
    void ModifierQuotite(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierQuotite"); }
    void ModifierT1(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierT1"); }
    void ModifierT2Forfait(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierT2Forfait"); }
    void ModifierT3(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierT3"); }
    void ModifierMaxT1ParSemaine(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierMaxT1ParSemaine"); }
    void ModifierMaxT1ParCycle(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierMaxT1ParCycle"); }
    void ModifierDomaineApplication(uint32_t, const TypeDomaine&) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierDomaineApplication"); }
    Ref<IResultat> ModifierDomaineApplicationTableau(std::span<const uint32_t>, const TypeDomaine&, const TypeDomaine&, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierDomaineApplicationTableau"); }
    void ModifierQuotiteHebdo(uint32_t, int32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "ModifierQuotiteHebdo"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceStatutProfesseur", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceStatutProfesseur", "SupprimerTableau"); }

private:
    TXiStatutProfesseur* FXi;
};

} // namespace servicesstatutprofesseur

Ref<IServiceStatutProfesseur> CreerServiceStatutProfesseur(TXiStatutProfesseur* AXi) {
    return Creer<servicesstatutprofesseur::TServiceStatutProfesseurMinimal>(AXi);
}

void DeclarerServiceStatutProfesseur() {
    DeclarerServiceInvocable<IServiceStatutProfesseur, TRelaisServiceStatutProfesseur>();
}

} // namespace zv
