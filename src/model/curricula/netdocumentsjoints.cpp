#include "model/curricula/netdocumentsjoints.h"

#include "model/calendars/calendriers.h"
#include "model/documents/fichierexterne.h"
#include "model/resources/ressources.h"
#include "stored/tables/colonnessql.h"

namespace zv {

// ---- Attached documents

void TNetDocumentJoint::NetVersArticle(const TypeNetDocumentJoint& AArticleNet, TypeDocumentJoint& AArticle, bool,
                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiDocumentJoint*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentProfesseur, true, xi, AErreur);
    AArticle.NumeroFichierExterne =
        IdentVersNumero(xi->XiFichierExterne(), AArticleNet.IdentFichierExterne, true, xi, AErreur);
    AArticle.PathOriginalSurClient = AArticleNet.PathOriginalSurClient;
}

void TNetDocumentJoint::ArticleVersNet(const TypeDocumentJoint& AArticle, TypeNetDocumentJoint& AArticleNet,
                                       uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiDocumentJoint*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProfesseur = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentFichierExterne =
        NumeroVersIdent(xi->XiFichierExterne(), AArticle.NumeroFichierExterne, true, xi, AErreur);
    AArticleNet.PathOriginalSurClient = AArticle.PathOriginalSurClient;
}

bool TNetDocumentJoint::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_DOCUMENTJOINT");
    AjouterIdent(AStructure);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROFESSEUR", "FK_DOCUMENTJOINTPROFESSEUR",
                     TXiRessource::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTFICHIEREXTERNE", "FK_DOCUMENTJOINTFICHIEREXT",
                     TXiFichierExterne::Classe(), true);
    AjouterChaine(AStructure, "PATHORIGINALSURCLIENT", 255);
    return true;
}

void TNetDocumentJoint::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& d = *static_cast<const TypeNetDocumentJoint*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", d.Ident);
    colonnessql::Remplir(AChamps, "IDENTPROFESSEUR", d.IdentProfesseur);
    colonnessql::Remplir(AChamps, "IDENTFICHIEREXTERNE", d.IdentFichierExterne);
    colonnessql::Remplir(AChamps, "PATHORIGINALSURCLIENT", d.PathOriginalSurClient);
}

// ---- Documents of programme items

void TNetRelationDocumentJoint::NetVersArticle(const TypeNetRelationDocumentJoint& AArticleNet,
                                               TypeRelationDocumentJoint& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDocumentJoint*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroProgrammeContenu =
        IdentVersNumero(xi->XiContenu(), AArticleNet.IdentProgrammeContenu, true, xi, AErreur);
    AArticle.NumeroDocumentJoint = IdentVersNumero(xi->XiDocument(), AArticleNet.IdentDocumentJoint, true, xi, AErreur);
}

void TNetRelationDocumentJoint::ArticleVersNet(const TypeRelationDocumentJoint& AArticle,
                                               TypeNetRelationDocumentJoint& AArticleNet, uint32_t,
                                               Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDocumentJoint*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProgrammeContenu =
        NumeroVersIdent(xi->XiContenu(), AArticle.NumeroProgrammeContenu, true, xi, AErreur);
    AArticleNet.IdentDocumentJoint = NumeroVersIdent(xi->XiDocument(), AArticle.NumeroDocumentJoint, true, xi, AErreur);
}

bool TNetRelationDocumentJoint::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                  TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_DOCUMENTJOINT");
    AjouterIdent(AStructure);
    auto* contenu = AjouterReference(AStructure, ATablesDeclarees, "IDENTPROGRAMMECONTENU", "FK_RELDOCJOINTPROGRCONT",
                                     TXiProgrammeContenu::Classe(), true);
    auto* document = AjouterReference(AStructure, ATablesDeclarees, "IDENTDOCUMENTJOINT", "FK_RELDOCJOINTDOCJOINT",
                                      TXiDocumentJoint::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_DOCUMENTJOINT"), {contenu, document}, true});
    return true;
}

void TNetRelationDocumentJoint::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationDocumentJoint*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTPROGRAMMECONTENU", r.IdentProgrammeContenu);
    colonnessql::Remplir(AChamps, "IDENTDOCUMENTJOINT", r.IdentDocumentJoint);
}

// ---- Curricula of resources

void TNetRessourceCursus::NetVersArticle(const TypeNetRessourceCursus& AArticleNet, TypeRessourceCursus& AArticle,
                                         bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRessourceCursus*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroCursus = IdentVersNumero(xi->XiCursus(), AArticleNet.IdentCursus, true, xi, AErreur);
    AArticle.NumeroPeriode = IdentVersNumero(xi->XiPeriode(), AArticleNet.IdentPeriodeCalendrier, false, xi, AErreur);
}

void TNetRessourceCursus::ArticleVersNet(const TypeRessourceCursus& AArticle, TypeNetRessourceCursus& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRessourceCursus*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentCursus = NumeroVersIdent(xi->XiCursus(), AArticle.NumeroCursus, true, xi, AErreur);
    AArticleNet.IdentPeriodeCalendrier = NumeroVersIdent(xi->XiPeriode(), AArticle.NumeroPeriode, false, xi, AErreur);
}

bool TNetRessourceCursus::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_RESSOURCECURSUS");
    AjouterIdent(AStructure);
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_RESSOURCECURSUSRESS",
                                       TXiRessource::Classe(), true);
    auto* cursus = AjouterReference(AStructure, ATablesDeclarees, "IDENTCURSUS", "FK_RESSOURCECURSUSCURS",
                                    TXiCursus::Classe(), true);
    auto* periode = AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODE", "FK_RESSOURCECURSUSCALEN",
                                     TXiPeriode::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_RESSOURCECURSUS"), {ressource, cursus, periode}, true});
    return true;
}

void TNetRessourceCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRessourceCursus*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    colonnessql::Remplir(AChamps, "IDENTCURSUS", r.IdentCursus);
    colonnessql::Remplir(AChamps, "IDENTPERIODE", r.IdentPeriodeCalendrier);
}

// The period named by its calendar and its rank there; rank 0 names none, without looking up the
// calendar.
void TNetRessourceCursusAvant11_0_0::NetVersArticle(const TypeNetRessourceCursusAvant11_0_0& AArticleNet,
                                                    TypeRessourceCursus& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRessourceCursus*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroCursus = IdentVersNumero(xi->XiCursus(), AArticleNet.IdentCursus, true, xi, AErreur);
    AArticle.NumeroPeriode = 0;
    if (AArticleNet.PeriodeCalendrier == 0)
        return;
    TXiPeriode* periodes = xi->XiPeriode();
    const uint32_t calendrier =
        IdentVersNumero(periodes->XiCalendrier(), AArticleNet.IdentCalendrier, true, xi, AErreur);
    if (calendrier != 0)
        AArticle.NumeroPeriode = periodes->PeriodeDeCalendrierEtOrdre(calendrier, AArticleNet.PeriodeCalendrier);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetDocumentJoint() {
    static const TDeclarationNetXi declaration{&TXiDocumentJoint::Classe(), QStringLiteral("DOJ"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetDocumentJoint>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationDocumentJoint() {
    static const TDeclarationNetXi declaration{&TXiRelationDocumentJoint::Classe(), QStringLiteral("RDJ"),
                                               {7, 0, 0, 0}, FabriqueNetXi<TNetRelationDocumentJoint>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRessourceCursus() {
    static const TDeclarationNetXi declaration{&TXiRessourceCursus::Classe(), QStringLiteral("RESSOURCECURSUS"),
                                               {8, 0, 0, 0}, FabriqueNetXi<TNetRessourceCursus>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetRessourceCursusAvant11_0_0>}}};
    return declaration;
}

} // namespace zv
