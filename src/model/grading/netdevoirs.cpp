#include "model/grading/netdevoirs.h"

#include "model/grading/creationsnotation.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"
#include "storage/units/convertisseurs.h"

namespace zv {

namespace netdevoirs {

template <class TNet>
void DevoirVersArticle(TXiDevoir* AXi, const TNet& AArticleNet, TypeDevoir& AArticle, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotation = IdentVersNumero(AXi->XiServices(), AArticleNet.IdentServiceNotation, true, AXi, AErreur);
    AArticle.DateDevoir = AArticleNet.DateDevoir;
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.Verrouille = AArticleNet.Verrouille;
    AArticle.Facultatif = AArticleNet.Facultatif;
    AArticle.Bonus = AArticleNet.Bonus;
    AArticle.Commentaire = AArticleNet.Commentaire;
    AArticle.Bareme = AArticleNet.Bareme;
    AArticle.RamenerSur20 = AArticleNet.RamenerSur20;
    AArticle.DatePublication = AArticleNet.DatePublication;
}

template <class TNet>
void AppreciationVersArticle(TXiAppreciation* AXi, const TNet& AArticleNet, TypeAppreciation& AArticle,
                             Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroEleve = IdentVersNumero(AXi->XiEleves(), AArticleNet.IdentEleve, true, AXi, AErreur);
    AArticle.Intitule = AArticleNet.Intitule;
    AArticle.NumeroRelationPeriodeNotationServiceNotation = IdentVersNumero(
        AXi->XiPeriodesServices(), AArticleNet.IdentRelationPeriodeNotationServiceNotation, true, AXi, AErreur);
}

} // namespace netdevoirs


// ---- Assignments

void TNetDevoir::NetVersArticle(const TypeNetDevoir& AArticleNet, TypeDevoir& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiDevoir>(this);
    netdevoirs::DevoirVersArticle(xi, AArticleNet, AArticle, AErreur);
    AArticle.NumeroGenreNotation = IdentVersNumero(xi->XiGenres(), AArticleNet.IdentGenreNotation, true, xi, AErreur);
}

void TNetDevoirAvant12_0_0::NetVersArticle(const TypeNetDevoirAvant12_0_0& AArticleNet, TypeDevoir& AArticle, bool,
                                           Ref<IErreur>& AErreur) {
    netdevoirs::DevoirVersArticle(netnotation::Xi<TXiDevoir>(this), AArticleNet, AArticle, AErreur);
    AArticle.NumeroGenreNotation = 0;
}

void TNetDevoir::ArticleVersNet(const TypeDevoir& AArticle, TypeNetDevoir& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiDevoir>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotation = NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotation, true, xi, AErreur);
    AArticleNet.DateDevoir = AArticle.DateDevoir;
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.Verrouille = AArticle.Verrouille;
    AArticleNet.Facultatif = AArticle.Facultatif;
    AArticleNet.Bonus = AArticle.Bonus;
    AArticleNet.Commentaire = AArticle.Commentaire;
    AArticleNet.Bareme = AArticle.Bareme;
    AArticleNet.RamenerSur20 = AArticle.RamenerSur20;
    AArticleNet.DatePublication = AArticle.DatePublication;
    AArticleNet.IdentGenreNotation = NumeroVersIdent(xi->XiGenres(), AArticle.NumeroGenreNotation, true, xi, AErreur);
}

bool TNetDevoir::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_DEVOIR");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_DEVOIR");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTSERVICENOTATION", true, "FK_DEVOIRSERVICENOTATION",
                                 TXiServiceNotation::Classe());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTGENRENOTATION", true, "FK_DEVOIRGENRENOTATION",
                                 TXiGenreNotation::Classe());
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEDEVOIR", false);
    netnotation::AjouterChamp<TStructureChampDouble>(AStructure, "COEFFICIENT", false);
    for (const char* nom : {"VERROUILLE", "FACULTATIF", "BONUS"})
        netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, nom, false);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "COMMENTAIRE", false, 255);
    netnotation::AjouterChamp<TStructureChampDouble>(AStructure, "BAREME", false);
    netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, "RAMENERSUR20", false);
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEPUBLICATION", false);
    return true;
}

void TNetDevoir::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& d = *static_cast<const TypeNetDevoir*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", d.Ident);
    netnotation::Remplir(AChamps, "IDENTSERVICENOTATION", d.IdentServiceNotation);
    netnotation::Remplir(AChamps, "IDENTGENRENOTATION", d.IdentGenreNotation);
    netnotation::Remplir(AChamps, "DATEDEVOIR", d.DateDevoir.Valeur);
    netnotation::Remplir(AChamps, "COEFFICIENT", CoefficientVersReelSql(d.Coefficient));
    netnotation::Remplir(AChamps, "VERROUILLE", d.Verrouille);
    netnotation::Remplir(AChamps, "FACULTATIF", d.Facultatif);
    netnotation::Remplir(AChamps, "BONUS", d.Bonus);
    netnotation::Remplir(AChamps, "COMMENTAIRE", d.Commentaire);
    netnotation::Remplir(AChamps, "BAREME", CoefficientVersReelSql(d.Bareme));
    netnotation::Remplir(AChamps, "RAMENERSUR20", d.RamenerSur20);
    netnotation::Remplir(AChamps, "DATEPUBLICATION", d.DatePublication.Valeur);
}

// ---- Assignments of a resource in a period

void TNetRelationDevoirRessourcePeriodeNotation::NetVersArticle(
    const TypeNetRelationDevoirRessourcePeriodeNotation& AArticleNet, TypeRelationDevoirRessourcePeriodeNotation& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationDevoirRessourcePeriodeNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroDevoir = IdentVersNumero(xi->XiDevoirs(), AArticleNet.IdentDevoir, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->Ressources()->XiRessources(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroPeriodeNotation = IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotation, true, xi, AErreur);
    AArticle.NumeroCalendrierNotation = xi->XiPeriodes()->CalendrierNotationDePeriode(AArticle.NumeroPeriodeNotation);
}

void TNetRelationDevoirRessourcePeriodeNotation::ArticleVersNet(const TypeRelationDevoirRessourcePeriodeNotation& AArticle,
                                                                TypeNetRelationDevoirRessourcePeriodeNotation& AArticleNet,
                                                                uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationDevoirRessourcePeriodeNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentDevoir = NumeroVersIdent(xi->XiDevoirs(), AArticle.NumeroDevoir, true, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->Ressources()->XiRessources(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentPeriodeNotation = NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotation, true, xi, AErreur);
}

bool TNetRelationDevoirRessourcePeriodeNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                   TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_DEVOIRRESSOURCEPERIODENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_DEVOIRRESPERIODE");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTDEVOIR", true, "FK_REL_DEVOIRRESPERIODEDEVOIR",
                                 TXiDevoir::Classe());
    netnotation::AjouterReference(
        AStructure, ATablesDeclarees, "IDENTRESSOURCE", true, "FK_REL_DEVOIRRESPERIODERES",
        *netnotation::Xi<TXiRelationDevoirRessourcePeriodeNotation>(this)->Ressources()->XiRessources()->ClasseTable());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODENOTATION", true, "FK_REL_DEVOIRRESPERIODEPERIODE",
                                 TXiPeriodeNotation::Classe());
    return true;
}

void TNetRelationDevoirRessourcePeriodeNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                                const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationDevoirRessourcePeriodeNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTDEVOIR", r.IdentDevoir);
    netnotation::Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    netnotation::Remplir(AChamps, "IDENTPERIODENOTATION", r.IdentPeriodeNotation);
}

// ---- Grades

void TNetNoteDEleve::NetVersArticle(const TypeNetNoteDEleve& AArticleNet, TypeNoteDEleve& AArticle, bool,
                                    Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiNoteDEleve>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Note = AArticleNet.Note;
    AArticle.NumeroEleve = IdentVersNumero(xi->XiEleves(), AArticleNet.IdentEleve, true, xi, AErreur);
    AArticle.NumeroDevoir = IdentVersNumero(xi->XiDevoirs(), AArticleNet.IdentDevoir, true, xi, AErreur);
}

void TNetNoteDEleve::ArticleVersNet(const TypeNoteDEleve& AArticle, TypeNetNoteDEleve& AArticleNet, uint32_t,
                                    Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiNoteDEleve>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Note = AArticle.Note;
    AArticleNet.IdentEleve = NumeroVersIdent(xi->XiEleves(), AArticle.NumeroEleve, true, xi, AErreur);
    AArticleNet.IdentDevoir = NumeroVersIdent(xi->XiDevoirs(), AArticle.NumeroDevoir, true, xi, AErreur);
}

bool TNetNoteDEleve::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_NOTEDELEVE");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_NOTEDELEVE");
    netnotation::AjouterChamp<TStructureChampDouble>(AStructure, "NOTE", false);
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTELEVE", true, "FK_NOTEDELEVEELEVE",
                                 *netnotation::Xi<TXiNoteDEleve>(this)->XiEleves()->ClasseTable());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTDEVOIR", true, "FK_NOTEDELEVEDEVOIR", TXiDevoir::Classe());
    return true;
}

void TNetNoteDEleve::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& n = *static_cast<const TypeNetNoteDEleve*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", n.Ident);
    netnotation::Remplir(AChamps, "NOTE", NoteVersReelSql(n.Note));
    netnotation::Remplir(AChamps, "IDENTELEVE", n.IdentEleve);
    netnotation::Remplir(AChamps, "IDENTDEVOIR", n.IdentDevoir);
}

// ---- Bonuses

void TNetRelationEleveServiceNotation::NetVersArticle(const TypeNetRelationEleveServiceNotation& AArticleNet,
                                                      TypeRelationEleveServiceNotation& AArticle, bool,
                                                      Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationEleveServiceNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroEleve = IdentVersNumero(xi->XiEleves(), AArticleNet.IdentEleve, true, xi, AErreur);
    AArticle.NumeroRelationPeriodeNotationService =
        IdentVersNumero(xi->XiPeriodesServices(), AArticleNet.IdentRelationPeriodeNotationService, true, xi, AErreur);
    AArticle.Bonus = AArticleNet.Bonus;
}

void TNetRelationEleveServiceNotation::ArticleVersNet(const TypeRelationEleveServiceNotation& AArticle,
                                                      TypeNetRelationEleveServiceNotation& AArticleNet, uint32_t,
                                                      Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationEleveServiceNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentEleve = NumeroVersIdent(xi->XiEleves(), AArticle.NumeroEleve, true, xi, AErreur);
    AArticleNet.IdentRelationPeriodeNotationService =
        NumeroVersIdent(xi->XiPeriodesServices(), AArticle.NumeroRelationPeriodeNotationService, true, xi, AErreur);
    AArticleNet.Bonus = AArticle.Bonus;
}

bool TNetRelationEleveServiceNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                         TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_ELEVESERVICENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_ELEVESERVICENOTE");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTELEVE", true, "FK_REL_ELEVESERVICEELEVE",
                                 *netnotation::Xi<TXiRelationEleveServiceNotation>(this)->XiEleves()->ClasseTable());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODESERVICENOTE", true, "FK_REL_ELVSERVPERIODESERVNOT",
                                 TXiRelationPeriodeNotationServiceNotation::Classe());
    netnotation::AjouterChamp<TStructureChampDouble>(AStructure, "BONUS", false);
    return true;
}

void TNetRelationEleveServiceNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationEleveServiceNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTELEVE", r.IdentEleve);
    netnotation::Remplir(AChamps, "IDENTPERIODESERVICENOTE", r.IdentRelationPeriodeNotationService);
    netnotation::Remplir(AChamps, "BONUS", NoteVersReelSql(r.Bonus));
}

// ---- Appreciations

void TNetAppreciation::NetVersArticle(const TypeNetAppreciation& AArticleNet, TypeAppreciation& AArticle, bool,
                                      Ref<IErreur>& AErreur) {
    netdevoirs::AppreciationVersArticle(netnotation::Xi<TXiAppreciation>(this), AArticleNet, AArticle, AErreur);
}

void TNetAppreciationAvant12_0_0::NetVersArticle(const TypeNetAppreciationAvant12_0_0& AArticleNet,
                                                 TypeAppreciation& AArticle, bool, Ref<IErreur>& AErreur) {
    netdevoirs::AppreciationVersArticle(netnotation::Xi<TXiAppreciation>(this), AArticleNet, AArticle, AErreur);
}

void TNetAppreciation::ArticleVersNet(const TypeAppreciation& AArticle, TypeNetAppreciation& AArticleNet, uint32_t,
                                      Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiAppreciation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentEleve = NumeroVersIdent(xi->XiEleves(), AArticle.NumeroEleve, true, xi, AErreur);
    AArticleNet.Intitule = AArticle.Intitule;
    AArticleNet.IdentRelationPeriodeNotationServiceNotation = NumeroVersIdent(
        xi->XiPeriodesServices(), AArticle.NumeroRelationPeriodeNotationServiceNotation, true, xi, AErreur);
}

bool TNetAppreciation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_APPRECIATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_APPRECIATION");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTELEVE", true, "FK_APPRECIATIONELEVE",
                                 *netnotation::Xi<TXiAppreciation>(this)->XiEleves()->ClasseTable());
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "INTITULE", false, 255);
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTRELPERIODESERVICE", true, "FK_APPRECIATIONPERIODESERVICE",
                                 TXiRelationPeriodeNotationServiceNotation::Classe());
    return true;
}

void TNetAppreciation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& a = *static_cast<const TypeNetAppreciation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", a.Ident);
    netnotation::Remplir(AChamps, "IDENTELEVE", a.IdentEleve);
    netnotation::Remplir(AChamps, "INTITULE", a.Intitule);
    netnotation::Remplir(AChamps, "IDENTRELPERIODESERVICE", a.IdentRelationPeriodeNotationServiceNotation);
}

// ---- Results

void TNetRelationEleveRessourcePeriodeNotation::NetVersArticle(
    const TypeNetRelationEleveRessourcePeriodeNotation& AArticleNet, TypeRelationEleveRessourcePeriodeNotation& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationEleveRessourcePeriodeNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroEleve = IdentVersNumero(xi->XiEleves(), AArticleNet.IdentEleve, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->Ressources()->XiRessources(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroPeriodeNotation = IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotation, true, xi, AErreur);
    AArticle.NumeroDecision = IdentVersNumero(xi->XiDecisions(), AArticleNet.IdentDecision, false, xi, AErreur);
    AArticle.ObservationGenerale = AArticleNet.ObservationGenerale;
    AArticle.Correction = AArticleNet.Correction;
}

void TNetRelationEleveRessourcePeriodeNotation::ArticleVersNet(const TypeRelationEleveRessourcePeriodeNotation& AArticle,
                                                               TypeNetRelationEleveRessourcePeriodeNotation& AArticleNet,
                                                               uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationEleveRessourcePeriodeNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentEleve = NumeroVersIdent(xi->XiEleves(), AArticle.NumeroEleve, true, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->Ressources()->XiRessources(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentPeriodeNotation = NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotation, true, xi, AErreur);
    AArticleNet.IdentDecision = NumeroVersIdent(xi->XiDecisions(), AArticle.NumeroDecision, false, xi, AErreur);
    AArticleNet.ObservationGenerale = AArticle.ObservationGenerale;
    AArticleNet.Correction = AArticle.Correction;
}

// ---- Decisions

void TNetDecision::NetVersArticle(const TypeNetDecision& AArticleNet, TypeDecision& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
}

void TNetDecision::ArticleVersNet(const TypeDecision& AArticle, TypeNetDecision& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
}

bool TNetDecision::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_DECISION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_DECISION");
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "LIBELLE", true, 80);
    return true;
}

void TNetDecision::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& d = *static_cast<const TypeNetDecision*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", d.Ident);
    netnotation::Remplir(AChamps, "LIBELLE", d.Libelle);
}

// ---- Initial rows and converter

namespace netdevoirs {

class TGestionnaireArticlesInitiauxDecision : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxDecision, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxDecision(TXiDecision* AXi) : FXi(AXi) {}
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles != 0)
            return;
        for (const char* libelle : {"Année validée", "Semestre validé"})
            TrouverOuCreer(false, QString::fromUtf8(libelle));
    }
    // The decision of that label, created unless AChercherSeulement; 0 when neither.
    uint32_t TrouverOuCreer(bool AChercherSeulement, const QString& ALibelle) {
        uint32_t numero = FXi->DecisionDeLibelle(ALibelle);
        if (numero == 0 && !AChercherSeulement) {
            try {
                CreerServiceDecision(FXi)->Creer(ALibelle, numero);
            } catch (const Exception&) {
                numero = 0;
            }
        }
        return numero;
    }

private:
    TXiDecision* FXi;
};

// Assignments of files below 12.0.0 had no kind: each takes its service's default kind.
class TRenseignerGenreNotationDevoir : public TImplemente<TObjetInterfacable, IConvertisseurPostTable> {
    ZV_CLASSE(TRenseignerGenreNotationDevoir, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRenseignerGenreNotationDevoir(TBaseXi* ABaseXi, TXiDevoir* ADevoirs) : TImplemente(true), FBaseXi(ABaseXi), FDevoirs(ADevoirs) {}
    Ref<IErreur> ExecuterPostTable(TClassXiCS) override {
        FBaseXi->AppliquerArticlesInitiaux(&TXiGenreNotation::Classe(), false);
        FBaseXi->AppliquerArticlesInitiaux(&TXiRelationServiceNotationGenreNotation::Classe(), false);
        auto* genresDeService = netnotation::TableDe<TXiRelationServiceNotationGenreNotation>(FBaseXi);
        TCardinalDynArray services;
        FDevoirs->XiServices()->ListeNumeros(services);
        std::sort(services.begin(), services.end());
        for (uint32_t service : services) {
            const uint32_t genre = genresDeService ? genresDeService->GenreParDefautDeService(service) : 0;
            for (uint32_t numero : FDevoirs->DevoirsDeService(service)) {
                TypeDevoir devoir;
                if (!FDevoirs->Lire(numero, devoir))
                    continue;
                devoir.NumeroGenreNotation = genre;
                FDevoirs->EcrireArticleLocal(numero, devoir);
            }
        }
        return nullptr;
    }

private:
    TBaseXi* FBaseXi;
    TXiDevoir* FDevoirs;
};

const TDeclarationNetXi& DeclarationNetDevoir() {
    static const TDeclarationNetXi declaration{&TXiDevoir::Classe(), QStringLiteral("DEVOIR"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetDevoir>,
                                               {{{12, 0, 0, 0}, FabriqueNetXi<TNetDevoirAvant12_0_0>}}};
    return declaration;
}

} // namespace netdevoirs

const TDeclarationNetXi& DeclarationNetRelationDevoirRessourcePeriodeNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationDevoirRessourcePeriodeNotation::Classe(),
                                               QStringLiteral("RELATIONDEVOIRRESSOURCEPERIODENOTATION"),
                                               {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationDevoirRessourcePeriodeNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetNoteDEleve() {
    static const TDeclarationNetXi declaration{&TXiNoteDEleve::Classe(), QStringLiteral("NOTEDELEVE"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetNoteDEleve>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationEleveServiceNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationEleveServiceNotation::Classe(),
                                               QStringLiteral("RELATIONELEVESERVICENOTATION"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationEleveServiceNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAppreciation() {
    static const TDeclarationNetXi declaration{&TXiAppreciation::Classe(), QStringLiteral("APPRECIATION"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetAppreciation>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetAppreciationAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationEleveRessourcePeriodeNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationEleveRessourcePeriodeNotation::Classe(),
                                               QStringLiteral("RELATIONELEVERESSOURCEPERIODENOTATION"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationEleveRessourcePeriodeNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetDecision() {
    static const TDeclarationNetXi declaration{
        &TXiDecision::Classe(), QStringLiteral("DECISION"), {12, 0, 0, 0}, FabriqueNetXi<TNetDecision>, {},
        [](TBaseXi* ABaseXi) -> Ref<IGestionnaireArticlesInitiaux> {
            return Creer<netdevoirs::TGestionnaireArticlesInitiauxDecision>(netnotation::TableDe<TXiDecision>(ABaseXi));
        }};
    return declaration;
}

TNetXi* InstancierNetDevoir(TNetBase* ABase) {
    TNetXi* netXi = InstancierNetXiZV(ABase, netdevoirs::DeclarationNetDevoir());
    if (netXi && ABase->VersionFichier() < TypeVersion::Create({12, 0, 0}) && ABase->Convertisseurs()) {
        const auto convertisseur = Creer<netdevoirs::TRenseignerGenreNotationDevoir>(
            ABase->BaseXi(), static_cast<TXiDevoir*>(netXi->Table()));
        ABase->Convertisseurs()->AjouterConvertisseurPostTable(QStringLiteral("AssignerGenreNotationDevoirsAvant12_0_0"),
                                                               convertisseur.get(), {&TXiDevoir::Classe()});
    }
    return netXi;
}

} // namespace zv
