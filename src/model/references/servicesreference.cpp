#include "model/references/servicesreference.h"

#include "model/base/servicesminimaux.h"
#include "model/references/etablissements.h"
#include "model/references/listesreference.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesreference {

// A checked creation of one record in a transaction of its table.
template <class T>
uint32_t CreerArticle(TXiClientServeur<T>& AXi, const T& AArticle) {
    TTransactionPortee transaction(AXi);
    const uint32_t numero = AXi.Ajouter(AArticle);
    transaction.Valider();
    return numero;
}

class TServiceCiviliteMinimal : public TImplemente<TObjetInterfacable, IServiceCivilite> {
    ZV_CLASSE(TServiceCiviliteMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCiviliteMinimal(TXiCivilite* AXi) : TImplemente(true), FXi(AXi) {}
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override {
        TypeCivilite civilite;
        FXi->InitialiserArticle(civilite);
        civilite.Nom = ANom;
        ANumeroCree = CreerArticle(*FXi, civilite);
    }
    void ModifierNom(uint32_t, const QString&) override { OperationNonAssuree("IServiceCivilite", "ModifierNom"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceCivilite", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override {
        OperationNonAssuree("IServiceCivilite", "SupprimerTableau");
    }

private:
    TXiCivilite* FXi;
};

class TServiceGenreEtablissementMinimal : public TImplemente<TObjetInterfacable, IServiceGenreEtablissement> {
    ZV_CLASSE(TServiceGenreEtablissementMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceGenreEtablissementMinimal(TXiGenreEtablissement* AXi) : TImplemente(true), FXi(AXi) {}
    void CreerSurModele(const TypeGenreEtablissement&, uint32_t&) override {
        OperationNonAssuree("IServiceGenreEtablissement", "CreerSurModele");
    }
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
        TypeGenreEtablissement genre;
        FXi->InitialiserArticle(genre);
        genre.Libelle = ALibelle;
        ANumeroCree = CreerArticle(*FXi, genre);
    }
    void ModifierLibelle(uint32_t, const QString&) override {
        OperationNonAssuree("IServiceGenreEtablissement", "ModifierLibelle");
    }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceGenreEtablissement", "Supprimer"); }

private:
    TXiGenreEtablissement* FXi;
};

} // namespace servicesreference

Ref<IServiceCivilite> CreerServiceCivilite(TXiCivilite* AXi) {
    return Creer<servicesreference::TServiceCiviliteMinimal>(AXi);
}

Ref<IServiceGenreEtablissement> CreerServiceGenreEtablissement(TXiGenreEtablissement* AXi) {
    return Creer<servicesreference::TServiceGenreEtablissementMinimal>(AXi);
}

void DeclarerServicesReference() {
    DeclarerServiceInvocable<IServiceCivilite, TRelaisServiceCivilite>();
    DeclarerServiceInvocable<IServiceGenreEtablissement, TRelaisServiceGenreEtablissement>();
}

} // namespace zv
