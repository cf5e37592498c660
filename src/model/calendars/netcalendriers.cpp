#include "model/calendars/netcalendriers.h"

#include "foundation/text/chaineressource.h"
#include "stored/tables/colonnessql.h"
#include "model/calendars/nomcopie.h"
#include "model/calendars/servicescalendriers.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"

namespace zv {

ZV_CHAINE_RESSOURCE(NetCalendriers_RS_Periode, u"Période");
ZV_CHAINE_RESSOURCE(NetCalendriers_RS_Defaut, u"Défaut");

// ---- Calendars

void TNetCalendrier::NetVersArticle(const TypeNetCalendrier& AArticleNet, TypeCalendrier& AArticle, bool,
                                    Ref<IErreur>&) {
    auto* xi = static_cast<TXiCalendrier*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.EstParDefaut = AArticleNet.EstParDefaut;
    // A calendar whose owner has gone is kept, owned by nobody.
    Ref<IErreur> sansErreur;
    AArticle.Proprietaire = IdentVersNumero(xi->XiCopies(), AArticleNet.IdentProprio, false, xi, sansErreur, true);
}

void TNetCalendrier::ArticleVersNet(const TypeCalendrier& AArticle, TypeNetCalendrier& AArticleNet, uint32_t,
                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiCalendrier*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.EstParDefaut = AArticle.EstParDefaut;
    AArticleNet.IdentProprio = NumeroVersIdent(xi->XiCopies(), AArticle.Proprietaire, false, xi, AErreur);
}

bool TNetCalendrier::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_CALENDRIER");
    AjouterIdent(AStructure);
    auto* libelle = AjouterColonne<TStructureChampChaine>(AStructure, "LIBELLE", false, 30);
    AjouterColonne<TStructureChampBoolean>(AStructure, "PARDEFAUT", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIO", "FK_CALENDRIERCOPIEUTILISATEUR",
                     TXiCopieUtilisateur::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_CALENDRIER"), {libelle}, true});
    return true;
}

void TNetCalendrier::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& c = *static_cast<const TypeNetCalendrier*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", c.Ident);
    colonnessql::Remplir(AChamps, "LIBELLE", c.Libelle);
    colonnessql::Remplir(AChamps, "PARDEFAUT", c.EstParDefaut);
    colonnessql::Remplir(AChamps, "IDENTPROPRIO", c.IdentProprio);
}

TNetCalendrierAvant11_0_0::TNetCalendrierAvant11_0_0(TNetBase* ABase, std::vector<uint8_t> AVersionApparition,
                                                     const QString& ATag, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiZVTypeAncien(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi) {
    auto* periodes = ABaseXi ? static_cast<TXiPeriode*>(ABaseXi->GetTableFromType(&TXiPeriode::Classe())) : nullptr;
    if (!ATable || !periodes)
        return;
    auto action = std::make_unique<TActionPLACreationTablePeriode>(ABaseXi, static_cast<TXiCalendrier*>(ATable),
                                                                   periodes);
    FAction = action.get();
    AjouterActionPostLecture(std::move(action));
}

void TNetCalendrierAvant11_0_0::NetVersArticle(const TypeNetCalendrierAvant11_0_0& AArticleNet,
                                               TypeCalendrier& AArticle, bool, Ref<IErreur>&) {
    auto* xi = static_cast<TXiCalendrier*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.EstParDefaut = AArticleNet.EstParDefaut;
    Ref<IErreur> sansErreur;
    AArticle.Proprietaire = IdentVersNumero(xi->XiCopies(), AArticleNet.IdentProprio, false, xi, sansErreur, true);
    if (FAction)
        FAction->SetInfos(AArticleNet.Ident, AArticleNet.Calendrier, AArticleNet.LibPeriodes);
}

void TActionPLACreationTablePeriode::SetInfos(uint32_t AIdentCalendrier,
                                              const std::array<TypeDomaine, cNombrePeriodesAvant11_0_0>& ADomaines,
                                              const std::array<QString, cNombrePeriodesAvant11_0_0>& ALibelles) {
    FIdentCalendrier = AIdentCalendrier;
    FDomaines = ADomaines;
    FLibelles = ALibelles;
    FActif = true;
}

void TActionPLACreationTablePeriode::Executer(uint32_t, Ref<IErreur>&) {
    if (FIdentCalendrier == 0)
        return;
    const uint32_t calendrier = FXiCalendrier->NumeroDepuisIdent(FIdentCalendrier);
    if (calendrier == 0)
        return;
    const Ref<IServicePeriode> service = CreerServicePeriode(FXiPeriode);
    for (int position = 0; position < cNombrePeriodesAvant11_0_0; ++position) {
        if (FDomaines[position].EstVide())
            continue;
        QString libelle = FLibelles[position];
        if (libelle.isEmpty())
            libelle = NetCalendriers_RS_Periode.Texte() + QLatin1Char(' ') + QString::number(position + 1);
        const uint32_t ordre = uint32_t(FXiPeriode->PeriodesDeCalendrier(calendrier).size()) + 1;
        TNomCopie nomCopie;
        nomCopie.Init(libelle, 14, 100);
        uint32_t periode = 0;
        for (;;) {
            try {
                service->Creer(libelle, calendrier, FDomaines[position], ordre, periode);
                break;
            } catch (const Exception&) {
                if (!nomCopie.ProchainNomDestination(libelle))
                    break;
            }
        }
        if (periode != 0)
            service->ModifierCouleur(periode, int32_t(cCouleurs[position]));
    }
}

// ---- Periods

void TNetPeriode::NetVersArticle(const TypeNetPeriode& AArticleNet, TypePeriode& AArticle, bool,
                                 Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPeriode*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.NumeroCalendrier = IdentVersNumero(xi->XiCalendrier(), AArticleNet.IdentCalendrier, false, xi, AErreur);
    AArticle.Domaine = AArticleNet.Domaine;
    AArticle.Ordre = AArticleNet.Ordre;
    AArticle.Couleur = AArticleNet.Couleur;
}

void TNetPeriode::ArticleVersNet(const TypePeriode& AArticle, TypeNetPeriode& AArticleNet, uint32_t,
                                 Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPeriode*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.IdentCalendrier = NumeroVersIdent(xi->XiCalendrier(), AArticle.NumeroCalendrier, false, xi, AErreur);
    AArticleNet.Domaine = AArticle.Domaine;
    AArticleNet.Ordre = AArticle.Ordre;
    AArticleNet.Couleur = AArticle.Couleur;
}

bool TNetPeriode::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PERIODE");
    AjouterIdent(AStructure);
    auto* libelle = AjouterColonne<TStructureChampChaine>(AStructure, "LIBELLE", false, 14);
    auto* calendrier = AjouterReference(AStructure, ATablesDeclarees, "IDENTCALENDRIER", "FK_PERIODECALENDRIER",
                                        TXiCalendrier::Classe());
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINE", false);
    auto* ordre = AjouterColonne<TStructureChampCardinal>(AStructure, "ORDRE", true);
    AjouterColonne<TStructureChampCouleur>(AStructure, "COULEUR", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PERIODELIBELLE"), {calendrier, libelle}, true});
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PERIODEORDRE"), {calendrier, ordre}, true});
    return true;
}

void TNetPeriode::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetPeriode*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "LIBELLE", p.Libelle);
    colonnessql::Remplir(AChamps, "IDENTCALENDRIER", p.IdentCalendrier);
    colonnessql::Remplir(AChamps, "DOMAINE", p.Domaine);
    colonnessql::Remplir(AChamps, "ORDRE", p.Ordre);
    colonnessql::Remplir(AChamps, "COULEUR", int32_t(p.Couleur));
}

// ---- Public holidays

void TNetJourFerie::NetVersArticle(const TypeNetJourFerie& AArticleNet, TypeJourFerie& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.DateDebut = AArticleNet.DateDebut;
    AArticle.DateFin = AArticleNet.DateFin;
}

void TNetJourFerie::ArticleVersNet(const TypeJourFerie& AArticle, TypeNetJourFerie& AArticleNet, uint32_t,
                                   Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.DateDebut = AArticle.DateDebut;
    AArticleNet.DateFin = AArticle.DateFin;
}

bool TNetJourFerie::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_JOURFERIE");
    AjouterIdent(AStructure);
    auto* debut = AjouterColonne<TStructureChampDate>(AStructure, "DATEDEBUT", true);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEFIN", true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_JOURFERIE_DATEDEBUT"), {debut}, true});
    return true;
}

void TNetJourFerie::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& j = *static_cast<const TypeNetJourFerie*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", j.Ident);
    colonnessql::Remplir(AChamps, "DATEDEBUT", j.DateDebut.Valeur);
    colonnessql::Remplir(AChamps, "DATEFIN", j.DateFin.Valeur);
}

// ---- Initial records

namespace netcalendriers {

// The default calendar "Défaut", whenever the table has none, even in a base opened read-only.
class TGestionnaireArticlesInitiauxCalendrier : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxCalendrier, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxCalendrier(TXiCalendrier* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool) override {
        if (FXi->CalendrierParDefaut() != 0)
            return;
        try {
            uint32_t cree = 0;
            CreerServiceCalendrier(FXi)->Creer(NetCalendriers_RS_Defaut.Texte(), 0, true, cree);
        } catch (const Exception&) {
        }
    }

private:
    TXiCalendrier* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireCalendrier(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxCalendrier>(
        static_cast<TXiCalendrier*>(ABaseXi->GetTableFromType(&TXiCalendrier::Classe())));
}

} // namespace netcalendriers

const TDeclarationNetXi& DeclarationNetCalendrier() {
    static const TDeclarationNetXi declaration{
        &TXiCalendrier::Classe(), QStringLiteral("CALENDRIER"), {}, FabriqueNetXi<TNetCalendrier>,
        {{{11, 0, 0}, FabriqueNetXi<TNetCalendrierAvant11_0_0>}}, netcalendriers::CreerGestionnaireCalendrier};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetPeriode() {
    static const TDeclarationNetXi declaration{&TXiPeriode::Classe(), QStringLiteral("PERIODE"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetPeriode>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetJourFerie() {
    static const TDeclarationNetXi declaration{&TXiJourFerie::Classe(), QStringLiteral("JOURFERIE"), {},
                                               FabriqueNetXi<TNetJourFerie>};
    return declaration;
}

} // namespace zv
