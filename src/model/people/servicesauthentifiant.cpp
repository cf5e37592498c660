#include "model/people/servicesauthentifiant.h"

#include "foundation/crypto/singletoncryptographiems.h"
#include "model/base/servicesminimaux.h"
#include "records/transactions/transactionportee.h"

#include <cstring>

namespace zv {

namespace servicesauthentifiant {

class TServiceAuthentifiantMinimal : public TImplemente<TObjetInterfacable, IServiceAuthentifiant> {
    ZV_CLASSE(TServiceAuthentifiantMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceAuthentifiantMinimal(TXiAuthentifiant_Base* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(uint32_t AIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant,
               const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumero) override {
        TypeAuthentifiant authentifiant;
        FXi->InitialiserArticle(authentifiant);
        authentifiant.NumeroIndividu = AIndividu;
        authentifiant.GenreConnexion = AGenreConnexion;
        authentifiant.GenreAuthentifiant = AGenreAuthentifiant;
        authentifiant.Login = ALogin;
        authentifiant.MotDePasse = AMotDePasse;
        std::array<uint8_t, 16> empreinte{};
        MD5Texte(TexteDepuisMotDePasseChiffre(AMotDePasse), empreinte);
        std::memcpy(&authentifiant.MD5MotDePasse, empreinte.data(), empreinte.size());
        authentifiant.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
        authentifiant.DateModifMDP = Now();
        TTransactionPortee transaction(*FXi);
        ANumero = FXi->Ajouter(authentifiant);
        transaction.Valider();
    }

    void ModifierMasquerMotDePasse(uint32_t ANumero, bool AMasquer) override {
        TypeAuthentifiant authentifiant = FXi->ArticleExistant(ANumero);
        authentifiant.MasquerMDP = AMasquer;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, authentifiant);
        transaction.Valider();
    }
    void Modifier(uint32_t, uint32_t, TypeGenreConnexion, TypeGenreAuthentifiant, const TypeLoginChiffre&, const TypeMotDePasseChiffre&, bool) override { OperationNonAssuree("IServiceAuthentifiant", "Modifier"); }
    void ModifierLogin(uint32_t, const TypeLoginChiffre&) override { OperationNonAssuree("IServiceAuthentifiant", "ModifierLogin"); }
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { OperationNonAssuree("IServiceAuthentifiant", "ModifierMotDePasse"); }
    void ModifierDateModifMDP(uint32_t, TDateTime) override { OperationNonAssuree("IServiceAuthentifiant", "ModifierDateModifMDP"); }
    void FaireSurChangement(uint32_t, uint32_t) override { OperationNonAssuree("IServiceAuthentifiant", "FaireSurChangement"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceAuthentifiant", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceAuthentifiant", "SupprimerTableau"); }

private:
    TXiAuthentifiant_Base* FXi;
};

} // namespace servicesauthentifiant

Ref<IServiceAuthentifiant> CreerServiceAuthentifiant(TXiAuthentifiant_Base* AXi) {
    return Creer<servicesauthentifiant::TServiceAuthentifiantMinimal>(AXi);
}

void DeclarerServiceAuthentifiant() { DeclarerServiceInvocable<IServiceAuthentifiant, TRelaisServiceAuthentifiant>(); }

} // namespace zv
