#include "model/calendars/servicescalendriers.h"

#include "model/calendars/calendriers.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicescalendriers {

class TServiceCalendrierMinimal : public TImplemente<TObjetInterfacable, IServiceCalendrier> {
    ZV_CLASSE(TServiceCalendrierMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCalendrierMinimal(TXiCalendrier* AXi) : TImplemente(true), FXi(AXi) {}
    uint32_t Creer(const QString& ALibelle, bool AEstParDefaut) override {
        TypeCalendrier calendrier;
        FXi->InitialiserArticle(calendrier);
        calendrier.Libelle = ALibelle;
        calendrier.EstParDefaut = AEstParDefaut;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(calendrier);
        transaction.Valider();
        return numero;
    }

private:
    TXiCalendrier* FXi;
};

class TServicePeriodeMinimal : public TImplemente<TObjetInterfacable, IServicePeriode> {
    ZV_CLASSE(TServicePeriodeMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServicePeriodeMinimal(TXiPeriode* AXi) : TImplemente(true), FXi(AXi) {}
    uint32_t Creer(const QString& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                   uint32_t AOrdre) override {
        TypePeriode periode;
        FXi->InitialiserArticle(periode);
        periode.Libelle = ALibelle;
        periode.NumeroCalendrier = ANumeroCalendrier;
        periode.Domaine = ADomaine;
        periode.Ordre = AOrdre;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(periode);
        transaction.Valider();
        return numero;
    }
    void ModifierCouleur(uint32_t ANumeroPeriode, uint32_t ACouleur) override {
        TypePeriode periode = FXi->ArticleExistant(ANumeroPeriode);
        periode.Couleur = ACouleur;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumeroPeriode, periode);
        transaction.Valider();
    }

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

} // namespace zv
