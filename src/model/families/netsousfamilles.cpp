#include "model/families/netsousfamilles.h"

#include "stored/tables/colonnessql.h"
#include "model/families/servicessousfamille.h"
#include "model/parameters/parametresconfiguration.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"

namespace zv {

void TNetSousFamille::NetVersArticle(const TypeNetSousFamille& AArticleNet, TypeSousFamille& AArticle, bool,
                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiSousFamille*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroFamille = IdentVersNumero(xi->XiFamille(), AArticleNet.IdentFamille, true, xi, AErreur);
    AArticle.Nom = AArticleNet.Nom;
}

void TNetSousFamille::ArticleVersNet(const TypeSousFamille& AArticle, TypeNetSousFamille& AArticleNet, uint32_t,
                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiSousFamille*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentFamille = NumeroVersIdent(xi->XiFamille(), AArticle.NumeroFamille, true, xi, AErreur);
    AArticleNet.Nom = AArticle.Nom;
}

bool TNetSousFamille::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_SOUSFAMILLE");
    AjouterIdent(AStructure);
    auto* nom = AjouterColonne<TStructureChampChaine>(AStructure, "NOM", true, 30);
    auto* famille = AjouterReference(AStructure, ATablesDeclarees, "IDENTFAMILLE", "FK_SOUSFAMILLEFAMILLE",
                                     TXiFamille::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_SOUSFAMILLE"), {nom, famille}, true});
    return true;
}

void TNetSousFamille::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& s = *static_cast<const TypeNetSousFamille*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", s.Ident);
    colonnessql::Remplir(AChamps, "NOM", s.Nom);
    colonnessql::Remplir(AChamps, "IDENTFAMILLE", s.IdentFamille);
}

namespace netsousfamilles {

// With the apprentice-centre management on, the family "CFA" holds "T1", "T2", "T3", "A1" and "A2".
class TGestionnaireArticlesInitiauxSousFamille : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxSousFamille, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxSousFamille(TXiSousFamille* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override {
        const TXiFamille* familles = FXi->XiFamille();
        const TParametresConfiguration* configuration = familles ? familles->Configuration() : nullptr;
        if (ASansArticlesParDefaut || !configuration || !configuration->GetCFAActive())
            return;
        const uint32_t cfa = familles->FamilleCFA();
        if (cfa == 0)
            return;
        const Ref<IServiceSousFamille> service = CreerServiceSousFamille(FXi);
        for (const char* nom : {"T1", "T2", "T3", "A1", "A2"}) {
            if (FXi->SousFamilleDeFamilleEtNom(cfa, QString::fromLatin1(nom)) != 0)
                continue;
            try {
                uint32_t cree = 0;
                service->Creer(QString::fromLatin1(nom), cfa, cree);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiSousFamille* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireSousFamille(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxSousFamille>(
        static_cast<TXiSousFamille*>(ABaseXi->GetTableFromType(&TXiSousFamille::Classe())));
}

} // namespace netsousfamilles

const TDeclarationNetXi& DeclarationNetSousFamille() {
    static const TDeclarationNetXi declaration{&TXiSousFamille::Classe(),
                                               QStringLiteral("SOUSFAMILLE"),
                                               {},
                                               FabriqueNetXi<TNetSousFamille>,
                                               {},
                                               netsousfamilles::CreerGestionnaireSousFamille};
    return declaration;
}

} // namespace zv
