#include "model/links/netliensressources.h"

#include "stored/tables/colonnessql.h"
#include "model/people/personnel.h"
#include "model/resources/ressources.h"

namespace zv {

// ---- Coordinators

void TNetRelationCoordinateurPromotion::NetVersArticle(const TypeNetRelationCoordinateurPromotion& AArticleNet,
                                                       TypeRelationCoordinateurPromotion& AArticle, bool,
                                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoordinateurPromotion*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCoordinateur = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentCoordinateur, true, xi, AErreur);
    AArticle.NumeroPromotion = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentPromotion, true, xi, AErreur);
}

void TNetRelationCoordinateurPromotion::ArticleVersNet(const TypeRelationCoordinateurPromotion& AArticle,
                                                       TypeNetRelationCoordinateurPromotion& AArticleNet, uint32_t,
                                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoordinateurPromotion*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCoordinateur = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroCoordinateur, true, xi, AErreur);
    AArticleNet.IdentPromotion = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroPromotion, true, xi, AErreur);
}

// ---- Caretakers

void TNetRelationLogisticienSalle::NetVersArticle(const TypeNetRelationLogisticienSalle& AArticleNet,
                                                  TypeRelationLogisticienSalle& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationLogisticienSalle*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroLogisticien = IdentVersNumero(xi->XiPersonnel(), AArticleNet.IdentLogisticien, true, xi, AErreur);
    AArticle.NumeroSalle = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentSalle, true, xi, AErreur);
}

void TNetRelationLogisticienSalle::ArticleVersNet(const TypeRelationLogisticienSalle& AArticle,
                                                  TypeNetRelationLogisticienSalle& AArticleNet, uint32_t,
                                                  Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationLogisticienSalle*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentLogisticien = NumeroVersIdent(xi->XiPersonnel(), AArticle.NumeroLogisticien, true, xi, AErreur);
    AArticleNet.IdentSalle = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroSalle, true, xi, AErreur);
}

bool TNetRelationLogisticienSalle::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                     TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_APPARITEURSALLE");
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_APPARITEURSALLE"), {ident}});
    AjouterReference(AStructure, ATablesDeclarees, "IDENTAPPARITEUR", "FK_REL_APPARITEURSALLEAPP",
                     TXiPersonnel::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSALLE", "FK_REL_APPARITEURSALLESALLE", TXiRessource::Classe());
    return true;
}

void TNetRelationLogisticienSalle::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationLogisticienSalle*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTAPPARITEUR", r.IdentLogisticien);
    colonnessql::Remplir(AChamps, "IDENTSALLE", r.IdentSalle);
}

const TDeclarationNetXi& DeclarationNetRelationCoordinateurPromotion() {
    static const TDeclarationNetXi declaration{&TXiRelationCoordinateurPromotion::Classe(),
                                               QStringLiteral("RELATIONCOORDINATEURPROMOTION"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationCoordinateurPromotion>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationLogisticienSalle() {
    static const TDeclarationNetXi declaration{&TXiRelationLogisticienSalle::Classe(),
                                               QStringLiteral("RELATIONLOGISTICIENSALLE"),
                                               {10, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationLogisticienSalle>};
    return declaration;
}

} // namespace zv
