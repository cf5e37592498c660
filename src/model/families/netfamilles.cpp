#include "model/families/netfamilles.h"

#include "stored/tables/colonnessql.h"
#include "model/families/servicesfamilles.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"

namespace zv {

// ---- Families

void TNetFamille::ArticleVersNet(const TypeFamille& AArticle, TypeNetFamille& AArticleNet, uint32_t,
                                 Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiFamille*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Genres = AArticle.Genres;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.EstPublie = AArticle.EstPublie;
    AArticleNet.IdentProprio = NumeroVersIdent(xi->XiCopies(), AArticle.Proprietaire, false, xi, AErreur);
}

bool TNetFamille::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_FAMILLE");
    AjouterIdent(AStructure);
    AjouterColonne<TStructureChampChaine>(AStructure, "GENRES", false, 255);
    auto* nom = AjouterColonne<TStructureChampChaine>(AStructure, "NOM", true, 30);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTPUBLIE", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIO", "FK_FAMILLECOPIEUTILISATEUR",
                     TXiCopieUtilisateur::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_FAMILLE"), {nom}, true});
    return true;
}

void TNetFamille::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& f = *static_cast<const TypeNetFamille*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", f.Ident);
    colonnessql::Remplir(AChamps, "GENRES", TexteDesGenresFamilles(f.Genres));
    colonnessql::Remplir(AChamps, "NOM", f.Nom);
    colonnessql::Remplir(AChamps, "ESTPUBLIE", f.EstPublie);
    colonnessql::Remplir(AChamps, "IDENTPROPRIO", f.IdentProprio);
}

// ---- Filings

void TNetRelationFamille::NetVersArticle(const TypeNetRelationFamille& AArticleNet, TypeRelationFamille& AArticle,
                                         bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationFamille*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.GenreFamille = AArticleNet.GenreFamille;
    AArticle.NumeroElement =
        IdentVersNumero(xi->TableDeGenre(AArticleNet.GenreFamille), AArticleNet.IdentElement, true, xi, AErreur);
    AArticle.NumeroFamille = IdentVersNumero(xi->XiFamille(), AArticleNet.IdentFamille, true, xi, AErreur);
    AArticle.NumeroSousFamille = IdentVersNumero(xi->XiSousFamille(), AArticleNet.IdentSousFamille, true, xi, AErreur);
}

void TNetRelationFamille::ArticleVersNet(const TypeRelationFamille& AArticle, TypeNetRelationFamille& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationFamille*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentElement =
        NumeroVersIdent(xi->TableDeGenre(AArticle.GenreFamille), AArticle.NumeroElement, true, xi, AErreur);
    AArticleNet.GenreFamille = AArticle.GenreFamille;
    AArticleNet.IdentFamille = NumeroVersIdent(xi->XiFamille(), AArticle.NumeroFamille, true, xi, AErreur);
    AArticleNet.IdentSousFamille = NumeroVersIdent(xi->XiSousFamille(), AArticle.NumeroSousFamille, true, xi, AErreur);
}

bool TNetRelationFamille::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_FAMILLE");
    AjouterIdent(AStructure);
    auto* element = AjouterColonne<TStructureChampReference>(AStructure, "IDENTELEMENT", true);
    auto* genre = AjouterColonne<TStructureChampChaine>(AStructure, "GENREFAMILLE", false, 50);
    auto* famille = AjouterReference(AStructure, ATablesDeclarees, "IDENTFAMILLE", "FK_REL_FAMILLEFAMILLE",
                                     TXiFamille::Classe(), true);
    auto* sousFamille = AjouterReference(AStructure, ATablesDeclarees, "IDENTSOUSFAMILLE", "FK_REL_FAMILLESOUSFAMILLE",
                                         TXiSousFamille::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_FAMILLE"), {element, famille, genre, sousFamille}, true});
    return true;
}

void TNetRelationFamille::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationFamille*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTELEMENT", r.IdentElement);
    colonnessql::Remplir(AChamps, "GENREFAMILLE", IdentifiantDeGenreFamille(r.GenreFamille));
    colonnessql::Remplir(AChamps, "IDENTFAMILLE", r.IdentFamille);
    colonnessql::Remplir(AChamps, "IDENTSOUSFAMILLE", r.IdentSousFamille);
}

// ---- Initial records

namespace netfamilles {

// The apprentice-centre family: the former name "CCCA" of a subject family becomes "CFA"; with
// the management on, "CFA" exists and classifies subjects.
class TGestionnaireArticlesInitiauxFamille : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxFamille, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxFamille(TXiFamille* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ALectureSeule) override {
        try {
            const Ref<IServiceFamille> service = CreerServiceFamille(FXi);
            const uint32_t ccca = FXi->FamilleDeNom(QStringLiteral("CCCA"));
            if (ccca != 0 && FXi->EstDeGenre(ccca, TypeGenreFamilles::GF_Matieres)) {
                service->ModifierNom(ccca, TXiFamille::NomCFA());
                return;
            }
            const TParametresConfiguration* configuration = FXi->Configuration();
            if (!configuration || !configuration->GetCFAActive() || ALectureSeule)
                return;
            const uint32_t cfa = FXi->FamilleCFA();
            uint32_t cree = 0;
            if (cfa == 0)
                service->Creer(TypeGenresFamilles{TypeGenreFamilles::GF_Matieres}, TXiFamille::NomCFA(), cree);
            else if (!FXi->EstDeGenre(cfa, TypeGenreFamilles::GF_Matieres))
                service->AjouterGenre(cfa, TypeGenreFamilles::GF_Matieres);
        } catch (const Exception&) {
        }
    }

private:
    TXiFamille* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireFamille(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxFamille>(
        static_cast<TXiFamille*>(ABaseXi->GetTableFromType(&TXiFamille::Classe())));
}

} // namespace netfamilles

const TDeclarationNetXi& DeclarationNetFamille() {
    static const TDeclarationNetXi declaration{
        &TXiFamille::Classe(), QStringLiteral("FAMILLE"), {}, FabriqueNetXi<TNetFamille>,
        {{{11, 0, 0}, FabriqueNetXi<TNetFamilleAvant11_0_0>}}, netfamilles::CreerGestionnaireFamille};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationFamille() {
    static const TDeclarationNetXi declaration{&TXiRelationFamille::Classe(), QStringLiteral("RELATIONFAMILLE"), {},
                                               FabriqueNetXi<TNetRelationFamille>};
    return declaration;
}

} // namespace zv
