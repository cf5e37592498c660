#include "model/subjects/netponderation.h"

#include "model/base/servicesminimaux.h"
#include "foundation/arrays/outilstableaux.h"
#include "records/database/basexi.h"
#include "records/transactions/transactionportee.h"
#include "stored/tables/colonnessql.h"

#include <cstdlib>

namespace zv {

namespace netponderation {

class TServicePonderationMinimal : public TImplemente<TObjetInterfacable, IServicePonderation> {
    ZV_CLASSE(TServicePonderationMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServicePonderationMinimal(TXiPonderation* AXi) : TImplemente(true), FXi(AXi) {}
    void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) override {
        TypePonderation ponderation;
        FXi->InitialiserArticle(ponderation);
        ponderation.Numerateur = ANumerateur;
        ponderation.Denominateur = ADenominateur;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(ponderation);
        transaction.Valider();
    }

    void ModifierPonderation(uint32_t, int32_t, int32_t) override { OperationNonAssuree("IServicePonderation", "ModifierPonderation"); }
    void SupprimerPonderation(uint32_t) override { OperationNonAssuree("IServicePonderation", "SupprimerPonderation"); }
    Ref<IResultat> SupprimerTableauPonderations(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServicePonderation", "SupprimerTableauPonderations"); }

private:
    TXiPonderation* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnairePonderation(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxPonderation>(
        static_cast<TXiPonderation*>(ABaseXi->GetTableFromType(&TXiPonderation::Classe())));
}

} // namespace netponderation

Ref<IServicePonderation> CreerServicePonderation(TXiPonderation* AXi) {
    return Creer<netponderation::TServicePonderationMinimal>(AXi);
}

void ReduireFraction(int32_t& ANumerateur, int32_t& ADenominateur) {
    const uint32_t diviseur = PGCD(uint32_t(ANumerateur), uint32_t(ADenominateur));
    if (diviseur == 0)
        return;
    ANumerateur = int32_t(uint32_t(ANumerateur) / diviseur);
    ADenominateur = int32_t(uint32_t(ADenominateur) / diviseur);
}

void TNetPonderation::NetVersArticle(const TypeNetPonderation& AArticleNet, TypePonderation& AArticle, bool,
                                     Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Numerateur = AArticleNet.Numerateur;
    AArticle.Denominateur = AArticleNet.Denominateur;
}

void TNetPonderation::ArticleVersNet(const TypePonderation& AArticle, TypeNetPonderation& AArticleNet, uint32_t,
                                     Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Numerateur = AArticle.Numerateur;
    AArticleNet.Denominateur = AArticle.Denominateur;
}

bool TNetPonderation::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PONDERATION");
    AjouterIdent(AStructure);
    auto* numerateur = AjouterColonne<TStructureChampInteger>(AStructure, "NUMERATEUR", true);
    auto* denominateur = AjouterColonne<TStructureChampInteger>(AStructure, "DENOMINATEUR", true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PONDERATION"), {denominateur, numerateur}, true});
    return true;
}

void TNetPonderation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetPonderation*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "NUMERATEUR", p.Numerateur);
    colonnessql::Remplir(AChamps, "DENOMINATEUR", p.Denominateur);
}

void TNetPonderationAvant10_0_0::NetVersArticle(const TypeNetPonderationAvant10_0_0& AArticleNet,
                                                TypePonderation& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Numerateur = int32_t(AArticleNet.Valeur);
    AArticle.Denominateur = 36000;
    ReduireFraction(AArticle.Numerateur, AArticle.Denominateur);
}

void TGestionnaireArticlesInitiauxPonderation::PreparerArticlesInitiaux(bool) {
    FNombreAvant = FXi->NbArticles();
}

uint32_t TGestionnaireArticlesInitiauxPonderation::AssurerPonderation(bool ALectureSeule, int32_t ANumerateur,
                                                                      int32_t ADenominateur) {
    TypePonderation cle{};
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    if (const uint32_t numero = FXi->IndexValeur()->ChercherNumero(&cle, 0))
        return numero;
    if (ALectureSeule)
        return 0;
    uint32_t cree = 0;
    try {
        CreerServicePonderation(FXi)->CreerPonderation(ANumerateur, ADenominateur, cree);
    } catch (const Exception&) {
        cree = 0;
    }
    return cree;
}

void TGestionnaireArticlesInitiauxPonderation::CreerArticlesObligatoires(bool ALectureSeule) {
    FXi->SetPonderationParDefaut(AssurerPonderation(ALectureSeule, 60, 60));
}

void TGestionnaireArticlesInitiauxPonderation::CreerArticlesParDefaut(int32_t) {
    // The count before the unit weighting was made: only a table that was empty gets them.
    if (FNombreAvant != 0)
        return;
    for (const int32_t minutes : {0, 15, 20, 30, 40, 45, 75, 80, 90, 100, 105, 120})
        AssurerPonderation(false, minutes, 60);
}

const TDeclarationNetXi& DeclarationNetPonderation() {
    static const TDeclarationNetXi declaration{
        &TXiPonderation::Classe(), QStringLiteral("PONDERATION"), {}, FabriqueNetXi<TNetPonderation>,
        {{{10, 0, 0}, FabriqueNetXi<TNetPonderationAvant10_0_0>}}, netponderation::CreerGestionnairePonderation};
    return declaration;
}

void DeclarerServicePonderation() {
    DeclarerServiceInvocable<IServicePonderation, TRelaisServicePonderation>();
}

} // namespace zv
