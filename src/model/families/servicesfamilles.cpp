#include "model/families/servicesfamilles.h"

#include "model/base/servicesminimaux.h"
#include "model/families/familles.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesfamilles {

class TServiceFamilleMinimal : public TImplemente<TObjetInterfacable, IServiceFamille> {
    ZV_CLASSE(TServiceFamilleMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceFamilleMinimal(TXiFamille* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumeroCree) override {
        TypeFamille famille;
        FXi->InitialiserArticle(famille);
        famille.Genres = AGenres;
        AppairerGenres(famille.Genres);
        famille.Nom = ANom;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(famille);
        transaction.Valider();
    }
    void ModifierNom(uint32_t ANumeroFamille, const QString& ANom) override {
        TypeFamille famille = FXi->ArticleExistant(ANumeroFamille);
        famille.Nom = ANom;
        Modifier(ANumeroFamille, famille);
    }
    void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override {
        TypeFamille famille = FXi->ArticleExistant(ANumeroFamille);
        famille.Genres.Inclure(AGenre);
        AppairerGenres(famille.Genres);
        Modifier(ANumeroFamille, famille);
    }

    void AjouterSousFamilleAElement(uint32_t, TypeGenreFamilles, uint32_t, uint32_t&) override { OperationNonAssuree("IServiceFamille", "AjouterSousFamilleAElement"); }
    Ref<IResultat> AffecterSousFamillesElements(TypeGenreFamilles, uint32_t, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "AffecterSousFamillesElements"); }
    void DupliquerPourLElementDuGenre(uint32_t, TypeGenreFamilles, uint32_t) override { OperationNonAssuree("IServiceFamille", "DupliquerPourLElementDuGenre"); }
    void ModifierPublication(uint32_t, bool) override { OperationNonAssuree("IServiceFamille", "ModifierPublication"); }
    void ModifierProprietaire(uint32_t, uint32_t) override { OperationNonAssuree("IServiceFamille", "ModifierProprietaire"); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "ModifierProprietaireTableau"); }
    Ref<IResultat> ModifierGenres(uint32_t, const TypeGenresFamilles&, const TypeGenresFamilles&, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "ModifierGenres"); }
    Ref<IResultat> ModifierGenresTableau(std::span<const uint32_t>, const TypeGenresFamilles&, const TypeGenresFamilles&, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "ModifierGenresTableau"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceFamille", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "SupprimerTableau"); }
    Ref<IResultat> SupprimerTableauRelationsFamille(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "SupprimerTableauRelationsFamille"); }
    void EnleverSousFamilleAElement(uint32_t, TypeGenreFamilles, uint32_t) override { OperationNonAssuree("IServiceFamille", "EnleverSousFamilleAElement"); }
    Ref<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceFamille", "EnleverSousFamillesAElementDuGenre"); }
    void EnleverGenre(uint32_t, TypeGenreFamilles) override { OperationNonAssuree("IServiceFamille", "EnleverGenre"); }

private:
    // Grading periods and grading calendars are classified together.
    static void AppairerGenres(TypeGenresFamilles& AGenres) {
        if (AGenres.Contient(TypeGenreFamilles::GF_PeriodesNotation) ||
            AGenres.Contient(TypeGenreFamilles::GF_CalendriersNotation)) {
            AGenres.Inclure(TypeGenreFamilles::GF_PeriodesNotation);
            AGenres.Inclure(TypeGenreFamilles::GF_CalendriersNotation);
        }
    }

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

void DeclarerServiceFamille() {
    DeclarerServiceInvocable<IServiceFamille, TRelaisServiceFamille>();
}

} // namespace zv
