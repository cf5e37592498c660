#include "model/curricula/netprogrammes.h"

#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "stored/tables/colonnessql.h"

#include <type_traits>

namespace zv {

// ---- Programmes

void TNetProgramme::NetVersArticle(const TypeNetProgramme& AArticleNet, TypeProgramme& AArticle, bool,
                                   Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProgramme*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.NoRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
}

void TNetProgramme::ArticleVersNet(const TypeProgramme& AArticle, TypeNetProgramme& AArticleNet, uint32_t,
                                   Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProgramme*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NoRessource, true, xi, AErreur);
    AArticleNet.EstDeploye = false;
}

bool TNetProgramme::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PROGRAMME");
    AjouterIdent(AStructure);
    auto* nom = AjouterChaine(AStructure, "NOM", 40, true);
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_PROGRAMMERESSOURCE",
                                       TXiRessource::Classe(), true);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTDEPLOYE", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PROGRAMME"), {nom, ressource}, true});
    return true;
}

void TNetProgramme::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetProgramme*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "NOM", p.Nom);
    colonnessql::Remplir(AChamps, "IDENTRESSOURCE", p.IdentRessource);
    colonnessql::Remplir(AChamps, "ESTDEPLOYE", p.EstDeploye);
}

// ---- Items

template <class TNet, class TBase>
void TNetProgrammeContenu_Base<TNet, TBase>::NetVersArticle(const TNet& AArticleNet, TypeProgrammeContenu& AArticle,
                                                            bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProgrammeContenu*>(this->Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NoProgramme = IdentVersNumero(xi->XiProgramme(), AArticleNet.IdentProgramme, true, xi, AErreur);
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Description = AArticleNet.Description;
    AArticle.NbSeance = AArticleNet.NbSeance;
    AArticle.NoOrdre = AArticleNet.NoOrdre;
    if constexpr (std::is_same_v<TNet, TypeNetProgrammeContenu>)
        AArticle.Delai = AArticleNet.Delai;
    else
        AArticle.Delai = -1;
}

template class TNetProgrammeContenu_Base<TypeNetProgrammeContenu,
                                         TNetXiZVType<TypeProgrammeContenu, TypeNetProgrammeContenu>>;
template class TNetProgrammeContenu_Base<TypeNetProgrammeContenuAvant12_0_0,
                                         TNetXiZVTypeAncien<TypeProgrammeContenu, TypeNetProgrammeContenuAvant12_0_0>>;

void TNetProgrammeContenu::ArticleVersNet(const TypeProgrammeContenu& AArticle, TypeNetProgrammeContenu& AArticleNet,
                                          uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProgrammeContenu*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProgramme = NumeroVersIdent(xi->XiProgramme(), AArticle.NoProgramme, true, xi, AErreur);
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Description = AArticle.Description;
    AArticleNet.NbSeance = AArticle.NbSeance;
    AArticleNet.NoOrdre = AArticle.NoOrdre;
    AArticleNet.Delai = AArticle.Delai;
}

bool TNetProgrammeContenu::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PROGRAMMECONTENU");
    AjouterIdent(AStructure);
    auto* programme = AjouterReference(AStructure, ATablesDeclarees, "IDENTPROGRAMME", "FK_PROGRAMMECONTENUPROGRAMME",
                                       TXiProgramme::Classe(), true);
    auto* nom = AjouterChaine(AStructure, "NOM", 40, true);
    AjouterChaine(AStructure, "DESCRIPTION", 80);
    AjouterColonne<TStructureChampInteger>(AStructure, "NBSEANCE", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "NOORDRE", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "DELAI", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PROGRAMMECONTENU"), {nom, programme}, false});
    return true;
}

void TNetProgrammeContenu::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& c = *static_cast<const TypeNetProgrammeContenu*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", c.Ident);
    colonnessql::Remplir(AChamps, "IDENTPROGRAMME", c.IdentProgramme);
    colonnessql::Remplir(AChamps, "NOM", c.Nom);
    colonnessql::Remplir(AChamps, "DESCRIPTION", c.Description);
    colonnessql::Remplir(AChamps, "NBSEANCE", c.NbSeance);
    colonnessql::Remplir(AChamps, "NOORDRE", c.NoOrdre);
    colonnessql::Remplir(AChamps, "DELAI", c.Delai);
}

// ---- Attachments to teaching services

void TNetRelationProgrammeRessource::NetVersArticle(const TypeNetRelationProgrammeRessource& AArticleNet,
                                                    TypeRelationProgrammeRessource& AArticle, bool,
                                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationProgrammeRessource*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroProgramme = IdentVersNumero(xi->XiProgramme(), AArticleNet.IdentProgramme, true, xi, AErreur);
    AArticle.NumeroMatiere = IdentVersNumero(xi->XiMatiere(), AArticleNet.IdentMatiere, false, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.IdentRPR = AArticleNet.IdentRPR;
}

void TNetRelationProgrammeRessource::ArticleVersNet(const TypeRelationProgrammeRessource& AArticle,
                                                    TypeNetRelationProgrammeRessource& AArticleNet, uint32_t,
                                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationProgrammeRessource*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProgramme = NumeroVersIdent(xi->XiProgramme(), AArticle.NumeroProgramme, true, xi, AErreur);
    AArticleNet.IdentMatiere = NumeroVersIdent(xi->XiMatiere(), AArticle.NumeroMatiere, false, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentRPR = AArticle.IdentRPR;
}

bool TNetRelationProgrammeRessource::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                       TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_PROGRAMMERESSOURCE");
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_RELPROGRAMMERESSOURCE"), {AjouterIdent(AStructure)}});
    auto* programme = AjouterReference(AStructure, ATablesDeclarees, "IDENTPROGRAMME", "FK_RELPROGRAMMERESSPROGRAMME",
                                       TXiProgramme::Classe(), true);
    auto* matiere = AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE", "FK_RELPROGRAMMERESSMATIERE",
                                     TXiMatiere::Classe());
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_RELPROGRAMMERESSRESSOURCE",
                                       TXiRessource::Classe(), true);
    auto* rpr = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENTRPR", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_RELPRGRRESSETMATIERE"), {programme, matiere, rpr, ressource}, true});
    return true;
}

void TNetRelationProgrammeRessource::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationProgrammeRessource*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTPROGRAMME", r.IdentProgramme);
    colonnessql::Remplir(AChamps, "IDENTMATIERE", r.IdentMatiere);
    colonnessql::Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    colonnessql::Remplir(AChamps, "IDENTRPR", r.IdentRPR);
}

// ---- Web addresses

void TNetURL::NetVersArticle(const TypeNetURL& AArticleNet, TypeURL& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
}

void TNetURL::ArticleVersNet(const TypeURL& AArticle, TypeNetURL& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
}

void TNetRelationURLProgrammeContenu::NetVersArticle(const TypeNetRelationURLProgrammeContenu& AArticleNet,
                                                     TypeRelationURLProgrammeContenu& AArticle, bool,
                                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationURLProgrammeContenu*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroProgrammeContenu =
        IdentVersNumero(xi->XiContenu(), AArticleNet.IdentProgrammeContenu, true, xi, AErreur);
    AArticle.NumeroURL = IdentVersNumero(xi->XiURL(), AArticleNet.IdentURL, true, xi, AErreur);
}

void TNetRelationURLProgrammeContenu::ArticleVersNet(const TypeRelationURLProgrammeContenu& AArticle,
                                                     TypeNetRelationURLProgrammeContenu& AArticleNet, uint32_t,
                                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationURLProgrammeContenu*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProgrammeContenu =
        NumeroVersIdent(xi->XiContenu(), AArticle.NumeroProgrammeContenu, true, xi, AErreur);
    AArticleNet.IdentURL = NumeroVersIdent(xi->XiURL(), AArticle.NumeroURL, true, xi, AErreur);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetProgramme() {
    static const TDeclarationNetXi declaration{&TXiProgramme::Classe(), QStringLiteral("PRO"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetProgramme>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetProgrammeContenu() {
    static const TDeclarationNetXi declaration{&TXiProgrammeContenu::Classe(), QStringLiteral("CTN"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetProgrammeContenu>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetProgrammeContenuAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationProgrammeRessource() {
    static const TDeclarationNetXi declaration{&TXiRelationProgrammeRessource::Classe(),
                                               QStringLiteral("RELATIONPROGRAMMERESSOURCE"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationProgrammeRessource>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetURL() {
    static const TDeclarationNetXi declaration{&TXiURL::Classe(), QStringLiteral("URL"), {12, 0, 0, 0},
                                               FabriqueNetXi<TNetURL>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationURLProgrammeContenu() {
    static const TDeclarationNetXi declaration{&TXiRelationURLProgrammeContenu::Classe(),
                                               QStringLiteral("RELATIONURLPROGRAMMECONTENU"), {12, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationURLProgrammeContenu>};
    return declaration;
}

} // namespace zv
