#include "model/courses/servicesmodelecours.h"

#include "model/courses/modelescours.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesmodelecours {

class TServiceModeleCoursMinimal : public TImplemente<TObjetInterfacable, IServiceModeleCours> {
    ZV_CLASSE(TServiceModeleCoursMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceModeleCoursMinimal(TXiModeleCours* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Creer(const QString& ANom) override {
        TypeModeleCours modele;
        FXi->InitialiserArticle(modele);
        modele.Nom = ANom;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(modele);
        transaction.Valider();
        return numero;
    }
    void ModifierDuree(uint32_t ANumero, int32_t ADuree) override {
        Modifier(ANumero, [ADuree](TypeModeleCours& AModele) { AModele.Duree = ADuree; });
    }
    void ModifierTypologieCours(uint32_t ANumero, uint32_t ATypologie) override {
        Modifier(ANumero, [ATypologie](TypeModeleCours& AModele) { AModele.NumeroTypologie = ATypologie; });
    }
    void ModifierPresenceObligatoire(uint32_t ANumero, bool APresenceObligatoire) override {
        Modifier(ANumero, [APresenceObligatoire](TypeModeleCours& AModele) {
            AModele.PresenceObligatoire = APresenceObligatoire;
        });
    }

private:
    template <class Changement>
    void Modifier(uint32_t ANumero, const Changement& AChangement) {
        TypeModeleCours modele = FXi->ArticleExistant(ANumero);
        AChangement(modele);
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, modele);
        transaction.Valider();
    }

    TXiModeleCours* FXi;
};

} // namespace servicesmodelecours

Ref<IServiceModeleCours> CreerServiceModeleCours(TXiModeleCours* AXi) {
    return Creer<servicesmodelecours::TServiceModeleCoursMinimal>(AXi);
}

} // namespace zv
