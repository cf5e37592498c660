#include "model/courses/servicesmodelecours.h"

#include "model/base/servicesminimaux.h"
#include "model/courses/modelescours.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesmodelecours {

class TServiceModeleCoursMinimal : public TImplemente<TObjetInterfacable, IServiceModeleCours> {
    ZV_CLASSE(TServiceModeleCoursMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceModeleCoursMinimal(TXiModeleCours* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(const QString& ANomModele, uint32_t& ANumeroCree) override {
        TypeModeleCours modele;
        FXi->InitialiserArticle(modele);
        modele.Nom = ANomModele;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(modele);
        transaction.Valider();
    }
    void ModifierDuree(uint32_t ANumeroModeleCours, int32_t ADuree) override {
        Modifier(ANumeroModeleCours, [ADuree](TypeModeleCours& AModele) { AModele.Duree = ADuree; });
    }
    void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override {
        Modifier(ANumeroModeleCours, [ANumeroTypologie](TypeModeleCours& AModele) {
            AModele.NumeroTypologie = ANumeroTypologie;
        });
    }
    void ModifierPresenceObligatoire(uint32_t ANumeroModeleCours, bool APresenceObligatoire) override {
        Modifier(ANumeroModeleCours, [APresenceObligatoire](TypeModeleCours& AModele) {
            AModele.PresenceObligatoire = APresenceObligatoire;
        });
    }

    void ModifierNom(uint32_t, const QString&) override { OperationNonAssuree("IServiceModeleCours", "ModifierNom"); }
    void ModifierProprietaire(uint32_t, uint32_t) override { OperationNonAssuree("IServiceModeleCours", "ModifierProprietaire"); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceModeleCours", "ModifierProprietaireTableau"); }
    void ModifierStatutExportTirosco(uint32_t, TypeStatusExportationTirosco) override { OperationNonAssuree("IServiceModeleCours", "ModifierStatutExportTirosco"); }
    void ModifierRespectDesPauses(uint32_t, bool) override { OperationNonAssuree("IServiceModeleCours", "ModifierRespectDesPauses"); }
    void ModifierPonderationAvantApport(uint32_t, uint32_t) override { OperationNonAssuree("IServiceModeleCours", "ModifierPonderationAvantApport"); }
    void ModifierPonderationApresApport(uint32_t, uint32_t) override { OperationNonAssuree("IServiceModeleCours", "ModifierPonderationApresApport"); }
    void ModifierSiteCours(uint32_t, uint32_t) override { OperationNonAssuree("IServiceModeleCours", "ModifierSiteCours"); }
    void ModifierEffectif(uint32_t, int32_t) override { OperationNonAssuree("IServiceModeleCours", "ModifierEffectif"); }
    void ModifierRubriques(uint32_t, std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceModeleCours", "ModifierRubriques"); }
    void EnleverRubriques(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceModeleCours", "EnleverRubriques"); }
    void ModifierMemoCours(uint32_t, const QString&) override { OperationNonAssuree("IServiceModeleCours", "ModifierMemoCours"); }
    void ModifierIndisposEtVoeux(uint32_t, std::span<const int32_t>, std::span<const int32_t>) override { OperationNonAssuree("IServiceModeleCours", "ModifierIndisposEtVoeux"); }
    void ModifierProtectionCours(uint32_t, TypeProtectionAcces) override { OperationNonAssuree("IServiceModeleCours", "ModifierProtectionCours"); }
    void AjouterAdministre(uint32_t, TypeGenreAdministre, uint32_t) override { OperationNonAssuree("IServiceModeleCours", "AjouterAdministre"); }
    void EnleverAdministre(uint32_t, TypeGenreAdministre, uint32_t) override { OperationNonAssuree("IServiceModeleCours", "EnleverAdministre"); }
    void ModifierAccesLimiteUtilProfil(uint32_t, bool) override { OperationNonAssuree("IServiceModeleCours", "ModifierAccesLimiteUtilProfil"); }
    void ModifierPlacement(uint32_t, bool, TypeGenreFractionnement) override { OperationNonAssuree("IServiceModeleCours", "ModifierPlacement"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceModeleCours", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceModeleCours", "SupprimerTableau"); }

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

void DeclarerServiceModeleCours() {
    DeclarerServiceInvocable<IServiceModeleCours, TRelaisServiceModeleCours>();
}

} // namespace zv
