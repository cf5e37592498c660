#include "model/documents/netdocuments.h"

#include "model/documents/sqldocuments.h"
#include "storage/basefile/netbase.h"

namespace zv {

namespace netdocuments {

// The external file of a stored identifier; the identifier itself while the base has no
// external-file table.
uint32_t FichierVersNumero(TXiClientServeur_* AXiFichiers, uint32_t AIdent, bool AObligatoire,
                           const TXiClientServeur_* AXi, Ref<IErreur>& AErreur) {
    return AXiFichiers ? IdentVersNumero(AXiFichiers, AIdent, AObligatoire, AXi, AErreur) : AIdent;
}

uint32_t FichierVersIdent(TXiClientServeur_* AXiFichiers, uint32_t ANumero, bool AObligatoire,
                          const TXiClientServeur_* AXi, Ref<IErreur>& AErreur) {
    return AXiFichiers ? NumeroVersIdent(AXiFichiers, ANumero, AObligatoire, AXi, AErreur) : ANumero;
}

} // namespace netdocuments

// ---- Print formats

void TNetFormatImpression::NetVersArticle(const TypeNetFormatImpression& N, TypeFormatImpression& A, bool,
                                          Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiFormatImpression*>(Table());
    A.Ident = N.Ident;
    A.NomDuFormat = N.NomDuFormat;
    const auto genre = uint8_t(N.GenreFormat);
    A.GenreFormat = genre <= uint8_t(TypeGenreFormatImpression::GFI_FormatPerso)
                        ? TypeGenreFormatImpression(genre)
                        : TypeGenreFormatImpression::GFI_Modele;
    A.NumeroFichierExterne =
        netdocuments::FichierVersNumero(xi->XiFichiersExternes(), N.IdentFichierExterne, true, xi, AErreur);
    A.DateModification = N.DateModification;
}

void TNetFormatImpression::ArticleVersNet(const TypeFormatImpression& A, TypeNetFormatImpression& N, uint32_t,
                                          Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiFormatImpression*>(Table());
    N.Ident = A.Ident;
    N.NomDuFormat = A.NomDuFormat;
    N.GenreFormat = uint32_t(A.GenreFormat);
    N.IdentFichierExterne =
        netdocuments::FichierVersIdent(xi->XiFichiersExternes(), A.NumeroFichierExterne, true, xi, AErreur);
    N.DateModification = A.DateModification;
}

bool TNetFormatImpression::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace sqldocuments;
    auto* xi = static_cast<TXiFormatImpression*>(Table());
    AStructure.FNomTable = QStringLiteral("ZVN_FORMATIMPRESSION");
    AjouterIdent(AStructure);
    auto* nom = AjouterChaine(AStructure, "NOMFORMAT", 50, true);
    auto* genre = sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("GENREFORMAT"));
    genre->FNullInterdit = true;
    AjouterReference(AStructure, ATablesDeclarees, "IDENTFICHIEREXTERNE", "FK_FORMATIMPRFICHIEREXTERNE",
                     xi && xi->XiFichiersExternes() ? &xi->XiFichiersExternes()->ClassType() : nullptr);
    sqldocuments::Colonne<TStructureChampDate>(AStructure, QStringLiteral("DATEMODIFICATION"));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_FORMATIMPRESSION"), {genre, nom}, true});
    return true;
}

void TNetFormatImpression::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using sqldocuments::Remplir;
    const auto& f = *static_cast<const TypeNetFormatImpression*>(AArticleNet);
    Remplir(AChamps, "IDENT", f.Ident);
    Remplir(AChamps, "NOMFORMAT", f.NomDuFormat);
    Remplir(AChamps, "GENREFORMAT", f.GenreFormat);
    Remplir(AChamps, "IDENTFICHIEREXTERNE", f.IdentFichierExterne);
    Remplir(AChamps, "DATEMODIFICATION", f.DateModification.Valeur);
}

// ---- Import reports and automatic import sources

void TNetRapportDImport::NetVersArticle(const TypeNetRapportDImport& N, TypeRapportDImport& A, bool,
                                        Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRapportDImport*>(Table());
    A.Ident = N.Ident;
    A.Libelle = N.Libelle;
    A.Date = N.Date;
    A.Createur = N.Createur;
    A.NumeroFichierExterne =
        netdocuments::FichierVersNumero(xi->XiFichiersExternes(), N.IdentFichierExterne, true, xi, AErreur);
    A.ProduitsUtilisateurs = N.ProduitsUtilisateurs;
}

void TNetRapportDImport::ArticleVersNet(const TypeRapportDImport& A, TypeNetRapportDImport& N, uint32_t,
                                        Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRapportDImport*>(Table());
    N.Ident = A.Ident;
    N.Libelle = A.Libelle;
    N.Date = A.Date;
    N.Createur = A.Createur;
    N.IdentFichierExterne =
        netdocuments::FichierVersIdent(xi->XiFichiersExternes(), A.NumeroFichierExterne, true, xi, AErreur);
    N.ProduitsUtilisateurs = A.ProduitsUtilisateurs;
}

void TNetSourceImportAuto::NetVersArticle(const TypeNetSourceImportAuto& N, TypeSourceImportAuto& A, bool,
                                          Ref<IErreur>&) {
    A.Ident = N.Ident;
    A.TypeDonnees = N.TypeDonnees;
    A.SansErreur = N.SansErreur;
    A.DateDImport = N.DateDImport;
    A.CheminFichier = N.CheminFichier;
    A.NomFichier = N.NomFichier;
    A.DateModifFichier = N.DateModifFichier;
    A.ProduitsUtilisateurs = N.ProduitsUtilisateurs;
}

void TNetSourceImportAuto::ArticleVersNet(const TypeSourceImportAuto& A, TypeNetSourceImportAuto& N, uint32_t,
                                          Ref<IErreur>&) {
    N.Ident = A.Ident;
    N.TypeDonnees = A.TypeDonnees;
    N.SansErreur = A.SansErreur;
    N.DateDImport = A.DateDImport;
    N.CheminFichier = A.CheminFichier;
    N.NomFichier = A.NomFichier;
    N.DateModifFichier = A.DateModifFichier;
    N.ProduitsUtilisateurs = A.ProduitsUtilisateurs;
}

std::vector<uint8_t> VersionApparitionImportation(uint8_t AProduit, bool ARapports) {
    switch (TypeProduitMaravel(AProduit)) {
    case TypeProduitMaravel::PMV_ZV:
        return {10, 0, 0, 0};
    case TypeProduitMaravel::PMV_VORNIK:
    case TypeProduitMaravel::PMV_QRX:
        return ARapports ? std::vector<uint8_t>{20, 0, 0, 0} : std::vector<uint8_t>{21, 0, 0, 0};
    case TypeProduitMaravel::PMV_TIROSCO:
        return ARapports ? std::vector<uint8_t>{20, 0, 0, 0} : std::vector<uint8_t>{22, 0, 0, 0};
    default:
        return {};
    }
}

void InstancierNetImportation(TNetBase* ABase, bool ARapports) {
    TDeclarationNetXi declaration = ARapports ? DeclarationNetRapportDImport() : DeclarationNetSourceImportAuto();
    declaration.FVersionApparition = VersionApparitionImportation(ABase->GenreApplicationEcrit(), ARapports);
    InstancierNetXiZV(ABase, declaration);
}

void InstancierNetImportations(TNetBase* ABase) {
    for (const bool rapports : {true, false})
        InstancierNetImportation(ABase, rapports);
}

// ---- Online accounts

void TNetQuillor::NetVersArticle(const TypeNetQuillor& N, TypeQuillor& A, bool, Ref<IErreur>&) {
    A.Ident = N.Ident;
    A.Email = N.Email;
    A.MotDePasse = N.MotDePasse;
    A.Guid = N.Guid;
    A.Etat = N.Etat;
    A.Details = N.Details;
}

void TNetQuillor::ArticleVersNet(const TypeQuillor& A, TypeNetQuillor& N, uint32_t, Ref<IErreur>&) {
    N.Ident = A.Ident;
    N.Email = A.Email;
    N.MotDePasse = A.MotDePasse;
    N.Guid = A.Guid;
    N.Etat = A.Etat;
    N.Details = A.Details;
}

bool TNetQuillor::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace sqldocuments;
    AStructure.FNomTable = QStringLiteral("ZVN_QUILLOR");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "EMAIL", 255);
    AjouterChaine(AStructure, "MOTDEPASSE", 255);
    AjouterChaine(AStructure, "GUID", 255);
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("ETAT"));
    AjouterChaine(AStructure, "DETAILS", 255);
    return true;
}

void TNetQuillor::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using sqldocuments::Remplir;
    const auto& q = *static_cast<const TypeNetQuillor*>(AArticleNet);
    Remplir(AChamps, "IDENT", q.Ident);
    Remplir(AChamps, "EMAIL", q.Email);
    // The password never leaves the base.
    Remplir(AChamps, "MOTDEPASSE", QString());
    Remplir(AChamps, "GUID", q.Guid);
    Remplir(AChamps, "ETAT", uint32_t(q.Etat));
    Remplir(AChamps, "DETAILS", q.Details);
}

// ---- Translation changes

void TNetModificationTraduction::NetVersArticle(const TypeNetModificationTraduction& N, TypeModificationTraduction& A,
                                                bool, Ref<IErreur>&) {
    A.Ident = N.Ident;
    A.ValeurDefaut = N.ValeurDefaut;
    A.ValeurModifiee = N.ValeurModifiee;
}

void TNetModificationTraduction::ArticleVersNet(const TypeModificationTraduction& A, TypeNetModificationTraduction& N,
                                                uint32_t, Ref<IErreur>&) {
    N.Ident = A.Ident;
    N.ValeurDefaut = A.ValeurDefaut;
    N.ValeurModifiee = A.ValeurModifiee;
}

bool TNetModificationTraduction::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace sqldocuments;
    AStructure.FNomTable = QStringLiteral("ZVN_MODIDFTRADUCTION");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "VALEURDEFAUT", 255);
    AjouterChaine(AStructure, "VALEURMODIFIEE", 255);
    return true;
}

void TNetModificationTraduction::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using sqldocuments::Remplir;
    const auto& m = *static_cast<const TypeNetModificationTraduction*>(AArticleNet);
    Remplir(AChamps, "IDENT", m.Ident);
    Remplir(AChamps, "VALEURDEFAUT", m.ValeurDefaut);
    Remplir(AChamps, "VALEURMODIFIEE", m.ValeurModifiee);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetFormatImpression() {
    static const TDeclarationNetXi declaration{&TXiFormatImpression::Classe(), QStringLiteral("FIM"), {8, 0, 0, 0},
                                               FabriqueNetXi<TNetFormatImpression>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetQuillor() {
    static const TDeclarationNetXi declaration{&TXiQuillor::Classe(), QStringLiteral("QUILLOR"), {10, 0, 0, 0},
                                               FabriqueNetXi<TNetQuillor>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetModificationTraduction() {
    static const TDeclarationNetXi declaration{&TXiModificationTraduction::Classe(),
                                               QStringLiteral("MODIFICATIONTRADUCTION"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetModificationTraduction>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRapportDImport() {
    static const TDeclarationNetXi declaration{&TXiRapportDImport::Classe(), QStringLiteral("RAPPORTDIMPORT"),
                                               {10, 0, 0, 0}, FabriqueNetXi<TNetRapportDImport>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetSourceImportAuto() {
    static const TDeclarationNetXi declaration{&TXiSourceImportAuto::Classe(), QStringLiteral("SOURCEIMPORTAUTO"),
                                               {10, 0, 0, 0}, FabriqueNetXi<TNetSourceImportAuto>};
    return declaration;
}

} // namespace zv
