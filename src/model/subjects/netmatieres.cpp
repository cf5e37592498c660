#include "model/subjects/netmatieres.h"

#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "stored/tables/colonnessql.h"

#include <algorithm>

namespace zv {

void ConvertirLimitesMatiere(const TGestionConversionGrilleHoraire* AConversion, TypeMatiere& AMatiere) {
    const TParametresTemps* temps = AConversion ? AConversion->Temps() : nullptr;
    const int32_t ancien = AConversion ? AConversion->PlacesParHeureAConvertir() : 0;
    if (!temps || ancien <= 0)
        return;
    const int64_t nouveau = temps->PlacesParHeure();
    const int32_t placesParJour = temps->GetPlacesParJour();
    const int32_t placesParSemaine = temps->NombrePlacesParSemaine();
    AMatiere.MaxHeuresJour = std::min<int32_t>(int32_t(nouveau * AMatiere.MaxHeuresJour / ancien), placesParJour);
    AMatiere.MaxHeuresHebdo = std::min<int32_t>(int32_t(nouveau * AMatiere.MaxHeuresHebdo / ancien), placesParSemaine);
}

// ---- Subjects

void TNetMatiere::NetVersArticle(const TypeNetMatiere& AArticleNet, TypeMatiere& AArticle, bool, Ref<IErreur>&) {
    auto* xi = static_cast<TXiMatiere*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.CodeMatiere = AArticleNet.CodeMatiere;
    AArticle.Identifiant = AArticleNet.Identifiant;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.NomComplet = AArticleNet.NomComplet;
    AArticle.CouleurMatiere = AArticleNet.CouleurMatiere;
    AArticle.CoeffCCCA = AArticleNet.CoeffCCCA;
    AArticle.MaxHeuresJour = AArticleNet.MaxHeuresJour;
    AArticle.MaxHeuresHebdo = AArticleNet.MaxHeuresHebdo;
    AArticle.EstPublie = AArticleNet.EstPublie;
    AArticle.NonImprimable = AArticleNet.NonImprimable;
    // A subject whose owner has gone is kept, owned by nobody.
    Ref<IErreur> sansErreur;
    AArticle.Proprietaire =
        IdentVersNumero(xi->XiCopieUtilisateur(), AArticleNet.IdentProprietaire, true, xi, sansErreur, true);
    ConvertirLimitesMatiere(BaseXi() ? BaseXi()->GetObjet<TGestionConversionGrilleHoraire>() : nullptr, AArticle);
}

void TNetMatiere::ArticleVersNet(const TypeMatiere& AArticle, TypeNetMatiere& AArticleNet, uint32_t,
                                 Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMatiere*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.CodeMatiere = AArticle.CodeMatiere;
    AArticleNet.Identifiant = AArticle.Identifiant;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.NomComplet = AArticle.NomComplet;
    AArticleNet.CouleurMatiere = AArticle.CouleurMatiere;
    AArticleNet.CoeffCCCA = AArticle.CoeffCCCA;
    AArticleNet.MaxHeuresJour = AArticle.MaxHeuresJour;
    AArticleNet.MaxHeuresHebdo = AArticle.MaxHeuresHebdo;
    AArticleNet.EstPublie = AArticle.EstPublie;
    AArticleNet.NonImprimable = AArticle.NonImprimable;
    AArticleNet.IdentProprietaire = NumeroVersIdent(xi->XiCopieUtilisateur(), AArticle.Proprietaire, false, xi, AErreur);
}

bool TNetMatiere::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_MATIERE");
    AjouterIdent(AStructure);
    auto* code = AjouterChaine(AStructure, "CODEMATIERE", 16);
    AjouterChaine(AStructure, "IDENTIFIANT", 80);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 255);
    AjouterChaine(AStructure, "NOMCOMPLET", 255);
    AjouterColonne<TStructureChampCouleur>(AStructure, "COULEURMATIERE", false);
    AjouterColonne<TStructureChampCardinal>(AStructure, "COEFFCCCA", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "MAXHEURESJOUR", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "MAXHEURESHEBDO", false);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTPUBLIE", false);
    AjouterColonne<TStructureChampBoolean>(AStructure, "NONIMPRIMABLE", false);
    // A plain number column, with its foreign key all the same.
    auto* proprietaire = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENTPROPRIETAIRE", false);
    TStructureTable* copies = nullptr;
    if (TStructureChamp* identCopie = ChampIdentDeclare(ATablesDeclarees, TXiCopieUtilisateur::Classe(), copies))
        AStructure.AjouterContrainteFK({QStringLiteral("FK_MATIEREPROPRIO"), proprietaire, copies, identCopie});
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_MATIERE"), {libelle, code}, true});
    return true;
}

void TNetMatiere::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& m = *static_cast<const TypeNetMatiere*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", m.Ident);
    colonnessql::Remplir(AChamps, "CODEMATIERE", m.CodeMatiere);
    colonnessql::Remplir(AChamps, "IDENTIFIANT", m.Identifiant);
    colonnessql::Remplir(AChamps, "LIBELLE", m.Libelle);
    colonnessql::Remplir(AChamps, "NOMCOMPLET", m.NomComplet);
    colonnessql::Remplir(AChamps, "COULEURMATIERE", m.CouleurMatiere);
    colonnessql::Remplir(AChamps, "COEFFCCCA", m.CoeffCCCA);
    colonnessql::Remplir(AChamps, "MAXHEURESJOUR", m.MaxHeuresJour);
    colonnessql::Remplir(AChamps, "MAXHEURESHEBDO", m.MaxHeuresHebdo);
    colonnessql::Remplir(AChamps, "ESTPUBLIE", m.EstPublie);
    colonnessql::Remplir(AChamps, "NONIMPRIMABLE", m.NonImprimable);
    colonnessql::Remplir(AChamps, "IDENTPROPRIETAIRE", m.IdentProprietaire);
}

// ---- Incompatible subjects

void TNetRelationMatieres::NetVersArticle(const TypeNetRelationMatieres& AArticleNet, TypeRelationMatieres& AArticle,
                                          bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationMatieres*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroMatiere1 = IdentVersNumero(xi->XiMatiere(), AArticleNet.IdentMatiere1, true, xi, AErreur);
    AArticle.NumeroMatiere2 = IdentVersNumero(xi->XiMatiere(), AArticleNet.IdentMatiere2, true, xi, AErreur);
}

void TNetRelationMatieres::ArticleVersNet(const TypeRelationMatieres& AArticle, TypeNetRelationMatieres& AArticleNet,
                                          uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationMatieres*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentMatiere1 = NumeroVersIdent(xi->XiMatiere(), AArticle.NumeroMatiere1, true, xi, AErreur);
    AArticleNet.IdentMatiere2 = NumeroVersIdent(xi->XiMatiere(), AArticle.NumeroMatiere2, true, xi, AErreur);
}

bool TNetRelationMatieres::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_MATIERES");
    AjouterIdent(AStructure);
    auto* premiere = AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE1", "FK_REL_MATIERESMATIERE1",
                                      TXiMatiere::Classe(), true);
    auto* seconde = AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE2", "FK_REL_MATIERESMATIERE2",
                                     TXiMatiere::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_MATIERES"), {premiere, seconde}, true});
    return true;
}

void TNetRelationMatieres::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationMatieres*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTMATIERE1", r.IdentMatiere1);
    colonnessql::Remplir(AChamps, "IDENTMATIERE2", r.IdentMatiere2);
}

const TDeclarationNetXi& DeclarationNetMatiere() {
    static const TDeclarationNetXi declaration{&TXiMatiere::Classe(), QStringLiteral("MATIERE"), {},
                                               FabriqueNetXi<TNetMatiere>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationMatieres() {
    static const TDeclarationNetXi declaration{&TXiRelationMatieres::Classe(), QStringLiteral("RELATIONMATIERE"), {},
                                               FabriqueNetXi<TNetRelationMatieres>};
    return declaration;
}

} // namespace zv
