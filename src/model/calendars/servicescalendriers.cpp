#include "model/calendars/servicescalendriers.h"

#include "model/base/servicesminimaux.h"
#include "model/calendars/calendriers.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicescalendriers {

class TServiceCalendrierMinimal : public TImplemente<TObjetInterfacable, IServiceCalendrier> {
    ZV_CLASSE(TServiceCalendrierMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCalendrierMinimal(TXiCalendrier* AXi) : TImplemente(true), FXi(AXi) {}
    // A copy of the model calendar when ANumeroModele is not 0; no default periods.
    void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override {
        TypeCalendrier calendrier;
        if (ANumeroModele != 0)
            calendrier = FXi->ArticleExistant(ANumeroModele);
        else
            FXi->InitialiserArticle(calendrier);
        calendrier.Libelle = ALibelle;
        calendrier.EstParDefaut = AEstParDefaut;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(calendrier);
        transaction.Valider();
    }

    Ref<IResultat> DupliquerTableau(std::span<const uint32_t>, TCardinalDynArray&, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceCalendrier", "DupliquerTableau"); }
    void Modifier(uint32_t, const TypeCalendrier&) override { OperationNonAssuree("IServiceCalendrier", "Modifier"); }
    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceCalendrier", "ModifierLibelle"); }
    Ref<IResultat> ModifierParDefaut(uint32_t) override { OperationNonAssuree("IServiceCalendrier", "ModifierParDefaut"); }
    Ref<IResultat> ModifierProprietaire(uint32_t, uint32_t) override { OperationNonAssuree("IServiceCalendrier", "ModifierProprietaire"); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceCalendrier", "ModifierProprietaireTableau"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceCalendrier", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceCalendrier", "SupprimerTableau"); }

private:
    TXiCalendrier* FXi;
};

class TServicePeriodeMinimal : public TImplemente<TObjetInterfacable, IServicePeriode> {
    ZV_CLASSE(TServicePeriodeMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServicePeriodeMinimal(TXiPeriode* AXi) : TImplemente(true), FXi(AXi) {}
    void Creer(const QString& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine, uint32_t AOrdre,
               uint32_t& ANumeroCree) override {
        TypePeriode periode;
        FXi->InitialiserArticle(periode);
        periode.Libelle = ALibelle;
        periode.NumeroCalendrier = ANumeroCalendrier;
        periode.Domaine = ADomaine;
        periode.Ordre = AOrdre;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(periode);
        transaction.Valider();
    }
    void ModifierCouleur(uint32_t ANumeroPeriode, int32_t ACouleur) override {
        TypePeriode periode = FXi->ArticleExistant(ANumeroPeriode);
        periode.Couleur = uint32_t(ACouleur);
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumeroPeriode, periode);
        transaction.Valider();
    }

    void ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServicePeriode", "ModifierLibelle"); }
    void ModifierDomaine(uint32_t, const TypeDomaine&) override { OperationNonAssuree("IServicePeriode", "ModifierDomaine"); }
    void ModifierOrdre(uint32_t, uint32_t) override { OperationNonAssuree("IServicePeriode", "ModifierOrdre"); }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServicePeriode", "ModifierCouleurTableau"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServicePeriode", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServicePeriode", "SupprimerTableau"); }

private:
    TXiPeriode* FXi;
};

} // namespace servicescalendriers

Ref<IServiceCalendrier> CreerServiceCalendrier(TXiCalendrier* AXi) {
    return Creer<servicescalendriers::TServiceCalendrierMinimal>(AXi);
}

Ref<IServicePeriode> CreerServicePeriode(TXiPeriode* AXi) {
    return Creer<servicescalendriers::TServicePeriodeMinimal>(AXi);
}

void DeclarerServicesCalendriers() {
    DeclarerServiceInvocable<IServiceCalendrier, TRelaisServiceCalendrier>();
    DeclarerServiceInvocable<IServicePeriode, TRelaisServicePeriode>();
}

} // namespace zv
