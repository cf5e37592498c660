#include "model/users/servicesautorisationprofesseur.h"

#include "foundation/errors/exception.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesautorisationprofesseur {

class TServiceAutorisationProfesseurMinimal : public TImplemente<TObjetInterfacable, IServiceAutorisationProfesseur> {
    ZV_CLASSE(TServiceAutorisationProfesseurMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceAutorisationProfesseurMinimal(TXiAutorisationProfesseur* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t CreerSurModele(const TypeAutorisationProfesseur& AModele) override {
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(AModele);
        if (numero == 0)
            throw Exception(QStringLiteral("Création du profil refusée"));
        transaction.Valider();
        return numero;
    }
    void ModifierSurModele(uint32_t ANumero, const TypeAutorisationProfesseur& AModele) override {
        TTransactionPortee transaction(*FXi);
        if (!FXi->ModifierArticle(ANumero, AModele))
            throw Exception(QStringLiteral("Modification du profil refusée"));
        transaction.Valider();
    }

private:
    TXiAutorisationProfesseur* FXi;
};

} // namespace servicesautorisationprofesseur

Ref<IServiceAutorisationProfesseur> CreerServiceAutorisationProfesseur(TXiAutorisationProfesseur* AXi) {
    return Creer<servicesautorisationprofesseur::TServiceAutorisationProfesseurMinimal>(AXi);
}

} // namespace zv
