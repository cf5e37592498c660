#include "model/families/servicesfamilles.h"

#include "model/families/familles.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesfamilles {

class TServiceFamilleMinimal : public TImplemente<TObjetInterfacable, IServiceFamille> {
    ZV_CLASSE(TServiceFamilleMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceFamilleMinimal(TXiFamille* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Creer(const TypeGenresFamilles& AGenres, const QString& ANom) override {
        TypeFamille famille;
        FXi->InitialiserArticle(famille);
        famille.Genres = AGenres;
        famille.Nom = ANom;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(famille);
        transaction.Valider();
        return numero;
    }
    void ModifierNom(uint32_t ANumeroFamille, const QString& ANom) override {
        TypeFamille famille = FXi->ArticleExistant(ANumeroFamille);
        famille.Nom = ANom;
        Modifier(ANumeroFamille, famille);
    }
    void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override {
        TypeFamille famille = FXi->ArticleExistant(ANumeroFamille);
        famille.Genres.Inclure(AGenre);
        Modifier(ANumeroFamille, famille);
    }

private:
    void Modifier(uint32_t ANumero, const TypeFamille& AFamille) {
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, AFamille);
        transaction.Valider();
    }

    TXiFamille* FXi;
};

} // namespace servicesfamilles

Ref<IServiceFamille> CreerServiceFamille(TXiFamille* AXi) {
    return Creer<servicesfamilles::TServiceFamilleMinimal>(AXi);
}

} // namespace zv
