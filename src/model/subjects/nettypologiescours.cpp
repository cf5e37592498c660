#include "model/subjects/nettypologiescours.h"

#include "stored/tables/colonnessql.h"
#include "model/courses/modelescours.h"
#include "model/courses/servicesmodelecours.h"
#include "model/subjects/servicestypologiecours.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/netbase.h"

#include <QtCore/QSet>

#include <algorithm>

namespace zv {

// ---- Typologies

void TNetTypologieCours::NetVersArticle(const TypeNetTypologieCours& AArticleNet, TypeTypologieCours& AArticle, bool,
                                        Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.Nom = AArticleNet.Nom;
}

void TNetTypologieCours::ArticleVersNet(const TypeTypologieCours& AArticle, TypeNetTypologieCours& AArticleNet,
                                        uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Couleur = AArticle.Couleur;
    AArticleNet.Nom = AArticle.Nom;
}

bool TNetTypologieCours::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_TYPOLOGIECOURS");
    AjouterIdent(AStructure);
    AjouterColonne<TStructureChampCouleur>(AStructure, "COULEUR", false);
    auto* nom = AjouterColonne<TStructureChampChaine>(AStructure, "NOM", true, 13);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_TYPOLOGIECOURS"), {nom}, true});
    return true;
}

void TNetTypologieCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& t = *static_cast<const TypeNetTypologieCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", t.Ident);
    colonnessql::Remplir(AChamps, "COULEUR", t.Couleur);
    colonnessql::Remplir(AChamps, "NOM", t.Nom);
}

void TNetTypologieCoursAvant12_0_0::NetVersArticle(const TypeNetTypologieCoursAvant12_0_0& AArticleNet,
                                                   TypeTypologieCours& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.Nom = AArticleNet.Nom;
    if (FReport)
        FReport->Enregistrer(AArticleNet.Ident, AArticleNet.Duree, AArticleNet.AppelObligatoire);
}

// ---- Durations moved onto the course templates

Ref<IErreur> TReportDureeEtPresenceObligDeTypologieSurModeleCours::ExecuterPostTable(TClassXiCS) {
    const Ref<IServiceModeleCours> service = CreerServiceModeleCours(FXiModeleCours);
    TCardinalDynArray modeles;
    FXiModeleCours->ListeNumeros(modeles);
    std::sort(modeles.begin(), modeles.end());
    QSet<uint32_t> utilisees;
    for (uint32_t modele : std::as_const(modeles)) {
        const uint32_t typologie = FXiModeleCours->Donnees(modele)->NumeroTypologie;
        utilisees.insert(typologie);
        const auto duree = FDurees.constFind(FXiTypologie->IdentDepuisNumero(typologie));
        if (typologie == 0 || duree == FDurees.cend())
            continue;
        try {
            service->ModifierDuree(modele, *duree);
        } catch (const Exception&) {
        }
    }
    TCardinalDynArray typologies;
    FXiTypologie->ListeNumeros(typologies);
    std::sort(typologies.begin(), typologies.end());
    for (uint32_t typologie : std::as_const(typologies)) {
        if (utilisees.contains(typologie))
            continue;
        try {
            QString nom;
            int rang = 1;
            do
                nom = QStringLiteral("Modèle") + QString::number(rang++);
            while (FXiModeleCours->ModeleDeNom(nom) != 0);
            uint32_t modele = 0;
            service->Creer(nom, modele);
            service->ModifierTypologieCours(modele, typologie);
            const uint32_t ident = FXiTypologie->IdentDepuisNumero(typologie);
            if (FDurees.contains(ident))
                service->ModifierDuree(modele, FDurees.value(ident));
            if (FAppels.value(ident) == TypeAppelObligTypologieCoursAvant12_0_0::aotcOui)
                service->ModifierPresenceObligatoire(modele, true);
        } catch (const Exception&) {
        }
    }
    return {};
}

// ---- Initial records

namespace nettypologiescours {

// "Aucun", the typology of a course without one, always; "Cours", "TD", "TP" and "Option" unless
// the base is to have no default records.
class TGestionnaireArticlesInitiauxTypologieCours : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxTypologieCours, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxTypologieCours(TXiTypologieCours* AXi) : FXi(AXi) {}
    void PreparerArticlesInitiaux(bool ASansArticlesParDefaut) override {
        FXi->SetTypologieParDefaut(Assurer(TXiTypologieCours::NomTypologieParDefaut(), ASansArticlesParDefaut));
    }
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override {
        if (ASansArticlesParDefaut)
            return;
        for (const char* nom : {"Cours", "TD", "TP", "Option"})
            Assurer(QString::fromLatin1(nom), false);
    }

private:
    uint32_t Assurer(const QString& ANom, bool ASansCreation) {
        uint32_t numero = FXi->TypologieDeNom(ANom);
        if (numero == 0 && !ASansCreation) {
            try {
                CreerServiceTypologieCours(FXi)->Creer(ANom, numero);
            } catch (const Exception&) {
            }
        }
        return numero;
    }

    TXiTypologieCours* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireTypologieCours(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxTypologieCours>(
        static_cast<TXiTypologieCours*>(ABaseXi->GetTableFromType(&TXiTypologieCours::Classe())));
}

} // namespace nettypologiescours

const TDeclarationNetXi& DeclarationNetTypologieCours() {
    static const TDeclarationNetXi declaration{&TXiTypologieCours::Classe(),
                                               QStringLiteral("TYPOLOGIECOURS"),
                                               {},
                                               FabriqueNetXi<TNetTypologieCours>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetTypologieCoursAvant12_0_0>}},
                                               nettypologiescours::CreerGestionnaireTypologieCours};
    return declaration;
}

TNetXi* InstancierNetTypologieCours(TNetBase* ABase) {
    TNetXi* netXi = InstancierNetXiZV(ABase, DeclarationNetTypologieCours());
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    if (!netXi || !convertisseurs || !(ABase->VersionFichier() < TypeVersion::Create({12, 0, 0})))
        return netXi;
    auto* modeles = static_cast<TXiModeleCours*>(netXi->BaseXi()->GetTableFromType(&TXiModeleCours::Classe()));
    if (!modeles)
        return netXi;
    const auto report = Creer<TReportDureeEtPresenceObligDeTypologieSurModeleCours>(
        static_cast<TXiTypologieCours*>(netXi->Table()), modeles);
    static_cast<TNetTypologieCoursAvant12_0_0*>(netXi)->FReport = report.get();
    convertisseurs->AjouterConvertisseurPostTable(QStringLiteral("ReporterDureeDeTypologieSurModeleAvant12_0_0"),
                                                  report.get(), {&TXiModeleCours::Classe()});
    return netXi;
}

} // namespace zv
