#include "model/references/servicesreference.h"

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
    uint32_t Creer(const QString& ANom) override {
        TypeCivilite civilite;
        FXi->InitialiserArticle(civilite);
        civilite.Nom = ANom;
        return CreerArticle(*FXi, civilite);
    }

private:
    TXiCivilite* FXi;
};

class TServiceGenreEtablissementMinimal : public TImplemente<TObjetInterfacable, IServiceGenreEtablissement> {
    ZV_CLASSE(TServiceGenreEtablissementMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceGenreEtablissementMinimal(TXiGenreEtablissement* AXi) : TImplemente(true), FXi(AXi) {}
    uint32_t Creer(const QString& ALibelle) override {
        TypeGenreEtablissement genre;
        FXi->InitialiserArticle(genre);
        genre.Libelle = ALibelle;
        return CreerArticle(*FXi, genre);
    }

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

} // namespace zv
