#include "model/staffing/netprofesseurs.h"

#include "foundation/time/customtime.h"
#include "stored/tables/colonnessql.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"

namespace zv {

namespace netprofesseurs {

int32_t MinutesInchangees(int32_t AValeur) { return AValeur; }

// "IDENT", not null, and the primary key APk on it.
TStructureChampCardinal* AjouterIdentProfesseurs(TStructureTable& AStructure, const char* APk) {
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QString::fromLatin1(APk), {ident}});
    return ident;
}

} // namespace netprofesseurs

// ---- Weekly quotas

void LireQuotitesProfesseur(TXiQuotitesProfesseur* AXi, const TypeNetQuotitesProfesseur& AArticleNet,
                            TypeQuotitesProfesseur& AArticle, Ref<IErreur>& AErreur, int32_t (*AConvertir)(int32_t)) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroProfesseur = IdentVersNumero(AXi->XiRessource(), AArticleNet.IdentProfesseur, true, AXi, AErreur);
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        AArticle.Quotites.SetValeur(semaine, AConvertir(AArticleNet.Quotites[semaine - 1]));
}

void TNetQuotitesProfesseur::NetVersArticle(const TypeNetQuotitesProfesseur& AArticleNet,
                                            TypeQuotitesProfesseur& AArticle, bool, Ref<IErreur>& AErreur) {
    LireQuotites(AArticleNet, AArticle, AErreur, netprofesseurs::MinutesInchangees);
}

void TNetQuotitesProfesseur::ArticleVersNet(const TypeQuotitesProfesseur& AArticle,
                                            TypeNetQuotitesProfesseur& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiQuotitesProfesseur*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProfesseur = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroProfesseur, true, xi, AErreur);
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        AArticleNet.Quotites[semaine - 1] = AArticle.Quotites.GetValeur(semaine);
}

bool TNetQuotitesProfesseur::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_QUOTITESPROFESSEUR");
    AjouterIdent(AStructure);
    auto* professeur = AjouterReference(AStructure, ATablesDeclarees, "IDENTPROFESSEUR", "FK_QUOTITESPROFESSEURRESS",
                                        TXiRessource::Classe(), true);
    for (int semaine = 1; semaine <= 52; ++semaine)
        AStructure.AjouterChamp(
            std::make_unique<TStructureChampInteger>(QStringLiteral("QUOTITES") + QString::number(semaine)));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_QUOTITESPROFESSEUR"), {professeur}, true});
    return true;
}

void TNetQuotitesProfesseur::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& q = *static_cast<const TypeNetQuotitesProfesseur*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", q.Ident);
    colonnessql::Remplir(AChamps, "IDENTPROFESSEUR", q.IdentProfesseur);
    for (int semaine = 1; semaine <= 52; ++semaine)
        AChamps.GetItem(QStringLiteral("QUOTITES") + QString::number(semaine))->SetValeur(q.Quotites[semaine - 1]);
}

void TNetQuotitesProfesseurAvant11_0_0::NetVersArticle(const TypeNetQuotitesProfesseur& AArticleNet,
                                                       TypeQuotitesProfesseur& AArticle, bool, Ref<IErreur>& AErreur) {
    LireQuotites(AArticleNet, AArticle, AErreur, TCustomTime::CentihourToMinute);
}

// ---- Costs of teachers

void TNetRelationCoutProfesseur::NetVersArticle(const TypeNetRelationCoutProfesseur& AArticleNet,
                                                TypeRelationCoutProfesseur& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoutProfesseur*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroProfesseur = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentProfesseur, false, xi, AErreur);
    AArticle.NumeroPromotion = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentPromotion, false, xi, AErreur);
    AArticle.NumeroCout = IdentVersNumero(xi->XiCoutHoraire(), AArticleNet.IdentCout, false, xi, AErreur);
}

void TNetRelationCoutProfesseur::ArticleVersNet(const TypeRelationCoutProfesseur& AArticle,
                                                TypeNetRelationCoutProfesseur& AArticleNet, uint32_t,
                                                Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoutProfesseur*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentProfesseur = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroProfesseur, false, xi, AErreur);
    AArticleNet.IdentPromotion = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroPromotion, false, xi, AErreur);
    AArticleNet.IdentCout = NumeroVersIdent(xi->XiCoutHoraire(), AArticle.NumeroCout, false, xi, AErreur);
}

bool TNetRelationCoutProfesseur::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                   TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_Rel_CoutProfesseur");
    netprofesseurs::AjouterIdentProfesseurs(AStructure, "PK_ZVN_REL_COUTPROFESSEUR");
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROFESSEUR", "FK_REL_CoutProfProfesseur",
                     TXiRessource::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROMOTION", "FK_REL_COUTProfPromotion",
                     TXiRessource::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTCOUT", "FK_REL_COUTProfCOUTHORAIRE", TXiCoutHoraire::Classe(),
                     true);
    return true;
}

void TNetRelationCoutProfesseur::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationCoutProfesseur*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTPROFESSEUR", r.IdentProfesseur);
    colonnessql::Remplir(AChamps, "IDENTPROMOTION", r.IdentPromotion);
    colonnessql::Remplir(AChamps, "IDENTCOUT", r.IdentCout);
}

// ---- Diplomas of teachers

void TNetRelationProfesseurDiplome::NetVersArticle(const TypeNetRelationProfesseurDiplome& AArticleNet,
                                                   TypeRelationProfesseurDiplome& AArticle, bool,
                                                   Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationProfesseurDiplome*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroProfesseur =
        IdentVersNumero(xi->XiRessource(), AArticleNet.IdentNumeroProfesseur, true, xi, AErreur);
    AArticle.NumeroDiplome = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentNumeroDiplome, true, xi, AErreur);
}

void TNetRelationProfesseurDiplome::ArticleVersNet(const TypeRelationProfesseurDiplome& AArticle,
                                                   TypeNetRelationProfesseurDiplome& AArticleNet, uint32_t,
                                                   Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationProfesseurDiplome*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentNumeroProfesseur =
        NumeroVersIdent(xi->XiRessource(), AArticle.NumeroProfesseur, true, xi, AErreur);
    AArticleNet.IdentNumeroDiplome = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroDiplome, true, xi, AErreur);
}

bool TNetRelationProfesseurDiplome::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                      TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_PROFESSEURDIPLOME");
    netprofesseurs::AjouterIdentProfesseurs(AStructure, "PK_ZVN_REL_PROFESSEURDIPL");
    auto* professeur = AjouterReference(AStructure, ATablesDeclarees, "IDENTNUMEROPROFESSEUR",
                                        "FK_REL_PROFESSEURDIPLPROF", TXiRessource::Classe(), true);
    auto* diplome = AjouterReference(AStructure, ATablesDeclarees, "IDENTNUMERODIPLOME", "FK_REL_PROFESSEURDIPLEDIPL",
                                     TXiRessource::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_PROFESSEURDIPL"), {professeur, diplome}, true});
    return true;
}

void TNetRelationProfesseurDiplome::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationProfesseurDiplome*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTNUMEROPROFESSEUR", r.IdentNumeroProfesseur);
    colonnessql::Remplir(AChamps, "IDENTNUMERODIPLOME", r.IdentNumeroDiplome);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetQuotitesProfesseur() {
    static const TDeclarationNetXi declaration{&TXiQuotitesProfesseur::Classe(),
                                               QStringLiteral("QUOTITEPROF"),
                                               {},
                                               FabriqueNetXi<TNetQuotitesProfesseur>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetQuotitesProfesseurAvant11_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationCoutProfesseur() {
    static const TDeclarationNetXi declaration{&TXiRelationCoutProfesseur::Classe(),
                                               QStringLiteral("RELATIONCOUTPROFESSEUR"),
                                               {10, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationCoutProfesseur>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationProfesseurDiplome() {
    static const TDeclarationNetXi declaration{&TXiRelationProfesseurDiplome::Classe(),
                                               QStringLiteral("RELPROFDIPLOME"),
                                               {7, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationProfesseurDiplome>};
    return declaration;
}

} // namespace zv
