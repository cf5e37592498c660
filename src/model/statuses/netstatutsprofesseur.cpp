#include "model/statuses/netstatutsprofesseur.h"

#include "foundation/time/customtime.h"
#include "stored/tables/colonnessql.h"
#include "model/statuses/servicesstatutprofesseur.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"

namespace zv {

// ---- Statuses

void TNetStatutProfesseur::NetVersArticle(const TypeNetStatutProfesseur& AArticleNet, TypeStatutProfesseur& AArticle,
                                          bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Quotite = AArticleNet.Quotite;
    AArticle.T1 = AArticleNet.T1;
    AArticle.T2Forfait = AArticleNet.T2Forfait;
    AArticle.T3 = AArticleNet.T3;
    AArticle.Defaut = AArticleNet.Defaut;
    AArticle.QuotiteHebdomadaire = AArticleNet.QuotiteHebdomadaire;
    AArticle.MaxT1ParSemaine = AArticleNet.MaxT1ParSemaine;
    AArticle.MaxT1ParCycle = AArticleNet.MaxT1ParCycle;
    AArticle.DomaineApplication = AArticleNet.DomaineApplication;
}

void TNetStatutProfesseur::ArticleVersNet(const TypeStatutProfesseur& AArticle, TypeNetStatutProfesseur& AArticleNet,
                                          uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Quotite = AArticle.Quotite;
    AArticleNet.T1 = AArticle.T1;
    AArticleNet.T2Forfait = AArticle.T2Forfait;
    AArticleNet.T3 = AArticle.T3;
    AArticleNet.Defaut = AArticle.Defaut;
    AArticleNet.QuotiteHebdomadaire = AArticle.QuotiteHebdomadaire;
    AArticleNet.MaxT1ParSemaine = AArticle.MaxT1ParSemaine;
    AArticleNet.MaxT1ParCycle = AArticle.MaxT1ParCycle;
    AArticleNet.DomaineApplication = AArticle.DomaineApplication;
}

bool TNetStatutProfesseur::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_STATUTPROFESSEUR");
    AjouterIdent(AStructure);
    auto* nom = AjouterColonne<TStructureChampChaine>(AStructure, "NOM", true, 30);
    for (const char* colonne : {"QUOTITE", "T1", "T2FORFAIT", "T3"})
        AjouterColonne<TStructureChampInteger>(AStructure, colonne, false);
    AjouterColonne<TStructureChampBoolean>(AStructure, "DEFAUT", false);
    for (const char* colonne : {"QUOTITEHEBDOMADAIRE", "MAXT1PARSEMAINE", "MAXT1PARCYCLE"})
        AjouterColonne<TStructureChampInteger>(AStructure, colonne, false);
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINEAPPLICATION", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_STATUTPROFESSEUR"), {nom}, true});
    return true;
}

void TNetStatutProfesseur::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& s = *static_cast<const TypeNetStatutProfesseur*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", s.Ident);
    colonnessql::Remplir(AChamps, "NOM", s.Nom);
    colonnessql::Remplir(AChamps, "QUOTITE", s.Quotite);
    colonnessql::Remplir(AChamps, "T1", s.T1);
    colonnessql::Remplir(AChamps, "T2FORFAIT", s.T2Forfait);
    colonnessql::Remplir(AChamps, "T3", s.T3);
    colonnessql::Remplir(AChamps, "DEFAUT", s.Defaut);
    colonnessql::Remplir(AChamps, "QUOTITEHEBDOMADAIRE", s.QuotiteHebdomadaire);
    colonnessql::Remplir(AChamps, "MAXT1PARSEMAINE", s.MaxT1ParSemaine);
    colonnessql::Remplir(AChamps, "MAXT1PARCYCLE", s.MaxT1ParCycle);
    colonnessql::Remplir(AChamps, "DOMAINEAPPLICATION", s.DomaineApplication);
}

void TNetStatutProfesseurAvant11_0_0::NetVersArticle(const TypeNetStatutProfesseurAvant11_0_0& AArticleNet,
                                                     TypeStatutProfesseur& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = ChaineCourteVersTexte(AArticleNet.Nom);
    AArticle.Quotite = TCustomTime::CentihourToMinute(AArticleNet.Quotite);
    AArticle.T1 = TCustomTime::CentihourToMinute(AArticleNet.T1);
    AArticle.T2Forfait = TCustomTime::CentihourToMinute(AArticleNet.T2Forfait);
    AArticle.T3 = TCustomTime::CentihourToMinute(AArticleNet.T3);
    AArticle.Defaut = AArticleNet.Defaut;
    AArticle.QuotiteHebdomadaire = TCustomTime::CentihourToMinute(AArticleNet.QuotiteHebdomadaire);
    AArticle.MaxT1ParSemaine = TCustomTime::CentihourToMinute(AArticleNet.MaxT1ParSemaine);
    AArticle.MaxT1ParCycle = TCustomTime::CentihourToMinute(AArticleNet.MaxT1ParCycle);
    AArticle.DomaineApplication = AArticleNet.DomaineApplication;
    if (AArticle.DomaineApplication == TypeDomaine::Vide()) {
        AArticle.DomaineApplication = TypeDomaine();
        AArticle.DomaineApplication.AjouterIntervalle(1, 41);
    }
}

// ---- Hourly costs

void TNetCoutHoraire::NetVersArticle(const TypeNetCoutHoraire& AArticleNet, TypeCoutHoraire& AArticle, bool,
                                     Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Valeur = AArticleNet.Valeur;
}

void TNetCoutHoraire::ArticleVersNet(const TypeCoutHoraire& AArticle, TypeNetCoutHoraire& AArticleNet, uint32_t,
                                     Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Valeur = AArticle.Valeur;
}

bool TNetCoutHoraire::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_CoutHoraire");
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_COUTHORAIRE"), {ident}});
    auto* valeur = AjouterColonne<TStructureChampDouble>(AStructure, "VALEUR", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_COUTHORAIRE"), {valeur}, true});
    return true;
}

void TNetCoutHoraire::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& c = *static_cast<const TypeNetCoutHoraire*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", c.Ident);
    colonnessql::Remplir(AChamps, "VALEUR", c.Valeur);
}

// ---- Initial records

namespace netstatutsprofesseur {

struct TypeStatutInitial {
    const char* Nom;
    int32_t Quotite;
    int32_t T1;
    int32_t T3;
};

constexpr TypeStatutInitial cStatutsInitiaux[] = {
    {"PEG", 86100, 50400, 11070},
    {"PETT", 86100, 50400, 11070},
    {"PEPTP électricité", 86100, 52920, 11070},
    {"PEPTP autre", 86100, 55440, 11070},
    {"Formateur EPS", 86100, 55440, 11070},
    {"Educateur sportif", 86100, 55440, 11070},
};

// The statuses of a new base, protected, found by name or created; "PEG" is the default when no
// status is.
class TGestionnaireArticlesInitiauxStatutProfesseur : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxStatutProfesseur, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxStatutProfesseur(TXiStatutProfesseur* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override {
        const Ref<IServiceStatutProfesseur> service = CreerServiceStatutProfesseur(FXi);
        uint32_t peg = 0;
        for (const TypeStatutInitial& initial : cStatutsInitiaux) {
            const QString nom = QString::fromUtf8(initial.Nom);
            uint32_t numero = FXi->StatutDeNom(nom);
            if (numero == 0 && !ASansArticlesParDefaut) {
                try {
                    service->Creer(nom, initial.Quotite, initial.T1, initial.T3, numero);
                } catch (const Exception&) {
                }
            }
            if (numero != 0)
                FXi->ProtegerStatut(numero);
            if (&initial == &cStatutsInitiaux[0])
                peg = numero;
        }
        if (peg != 0 && FXi->StatutParDefaut() == 0) {
            try {
                service->ModifierDefaut(peg, true);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiStatutProfesseur* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireStatutProfesseur(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxStatutProfesseur>(
        static_cast<TXiStatutProfesseur*>(ABaseXi->GetTableFromType(&TXiStatutProfesseur::Classe())));
}

} // namespace netstatutsprofesseur

const TDeclarationNetXi& DeclarationNetStatutProfesseur() {
    static const TDeclarationNetXi declaration{&TXiStatutProfesseur::Classe(),
                                               QStringLiteral("STATUTPROFESSEUR"),
                                               {},
                                               FabriqueNetXi<TNetStatutProfesseur>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetStatutProfesseurAvant11_0_0>}},
                                               netstatutsprofesseur::CreerGestionnaireStatutProfesseur};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetCoutHoraire() {
    static const TDeclarationNetXi declaration{
        &TXiCoutHoraire::Classe(), QStringLiteral("COUTHORAIRE"), {10, 0, 0, 0}, FabriqueNetXi<TNetCoutHoraire>};
    return declaration;
}

} // namespace zv
