#include "model/users/servicesautorisationprofesseur.h"

#include "foundation/errors/exception.h"
#include "model/base/servicesminimaux.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesautorisationprofesseur {

class TServiceAutorisationProfesseurMinimal : public TImplemente<TObjetInterfacable, IServiceAutorisationProfesseur> {
    ZV_CLASSE(TServiceAutorisationProfesseurMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceAutorisationProfesseurMinimal(TXiAutorisationProfesseur* AXi) : TImplemente(true), FXi(AXi) {}

    void CreerSurModele(const TypeAutorisationProfesseur& AModele, uint32_t& ANumeroCree) override {
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(AModele);
        if (numero == 0)
            throw Exception(QStringLiteral("Création du profil refusée"));
        transaction.Valider();
        ANumeroCree = numero;
    }
    void ModifierSurModele(uint32_t ANumero, const TypeAutorisationProfesseur& AModele) override {
        TTransactionPortee transaction(*FXi);
        if (!FXi->ModifierArticle(ANumero, AModele))
            throw Exception(QStringLiteral("Modification du profil refusée"));
        transaction.Valider();
    }
    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceAutorisationProfesseur", "ModifierLibelle"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceAutorisationProfesseur", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceAutorisationProfesseur", "SupprimerTableau"); }

private:
    TXiAutorisationProfesseur* FXi;
};

} // namespace servicesautorisationprofesseur

Ref<IServiceAutorisationProfesseur> CreerServiceAutorisationProfesseur(TXiAutorisationProfesseur* AXi) {
    return Creer<servicesautorisationprofesseur::TServiceAutorisationProfesseurMinimal>(AXi);
}

void DeclarerServiceAutorisationProfesseur() {
    DeclarerServiceInvocable<IServiceAutorisationProfesseur, TRelaisServiceAutorisationProfesseur>();
}

} // namespace zv
