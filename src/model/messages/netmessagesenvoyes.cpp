#include "model/messages/netmessagesenvoyes.h"

#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/messages/modelesmessages.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

namespace zv {

TXiClientServeur_* TableDuGenreIndividu(TBaseXi* ABaseXi, int32_t AGenre) {
    TTablesParGenre tables;
    if (!ABaseXi || !ABaseXi->AssocGenres() || !ABaseXi->AssocGenres()->Tables(TypeInfo<TypeGenreIndividu>(), tables))
        return nullptr;
    return AGenre >= 0 && AGenre < tables.size() ? tables[AGenre] : nullptr;
}

namespace netmessagesenvoyes {

// A person of the kind AGenre, read: 0 without error when the kind has no table.
uint32_t PersonneVersNumero(TBaseXi* ABaseXi, int32_t AGenre, uint32_t AIdent, bool AObligatoire,
                            const TXiClientServeur_* AXi, Ref<IErreur>& AErreur) {
    TXiClientServeur_* table = TableDuGenreIndividu(ABaseXi, AGenre);
    return table ? IdentVersNumero(table, AIdent, AObligatoire, AXi, AErreur) : 0;
}

uint32_t PersonneVersIdent(TBaseXi* ABaseXi, int32_t AGenre, uint32_t ANumero, const TXiClientServeur_* AXi,
                           Ref<IErreur>& AErreur) {
    TXiClientServeur_* table = TableDuGenreIndividu(ABaseXi, AGenre);
    return table ? NumeroVersIdent(table, ANumero, false, AXi, AErreur) : 0;
}

template <class TSource, class TDestination>
void CopierLettreEnvoyee(const TSource& S, TDestination& D) {
    D.Ident = S.Ident;
    D._GenreDestinataire = S._GenreDestinataire;
    D.NomDestinataire = S.NomDestinataire;
    D._GenreCible = S._GenreCible;
    D.NomCible = S.NomCible;
    D.NomClasseCible = S.NomClasseCible;
    D._Categorie = S._Categorie;
    D.DateEnvoi = S.DateEnvoi;
    D.LibelleLettreType = S.LibelleLettreType;
    D.ProduitEnvoyeur = S.ProduitEnvoyeur;
}

template <class TSource, class TDestination>
void CopierSMSEnvoye(const TSource& S, TDestination& D) {
    D.Ident = S.Ident;
    D.TQSMID = S.TQSMID;
    D.DateEnvoi = S.DateEnvoi;
    D._GenreCible = S._GenreCible;
    D.NomCible = S.NomCible;
    D.NomClasseCible = S.NomClasseCible;
    D._GenreDestinataire = S._GenreDestinataire;
    D.NomDestinataire = S.NomDestinataire;
    D.TelDestinataire = S.TelDestinataire;
    D.LibelleSMSType = S.LibelleSMSType;
    D.Texte = S.Texte;
    D.CodeStatut = S.CodeStatut;
    D.Erreur = S.Erreur;
    D.Cout = S.Cout;
    D.ProduitEnvoyeur = S.ProduitEnvoyeur;
    D.EstExtrait = S.EstExtrait;
}

// The label of a kind of person held as an ordinal; empty outside the enumeration.
QString TexteGenre(int32_t AGenre) {
    return AGenre >= 0 && AGenre <= int32_t(TypeGenreIndividu::GI_MaitreDeStage)
               ? LibelleGenreIndividu(TypeGenreIndividu(AGenre))
               : QString();
}

} // namespace netmessagesenvoyes

// ---- Sent letters

void TNetLettreEnvoyee::NetVersArticle(const TypeNetLettreEnvoyeeCP& N, TypeLettreEnvoyeeCP& A, bool,
                                       Ref<IErreur>& AErreur) {
    using namespace netmessagesenvoyes;
    auto* xi = static_cast<TXiLettreEnvoyee*>(Table());
    A.NumeroDestinataire = PersonneVersNumero(BaseXi(), N._GenreDestinataire, N.IdentDestinataire, false, xi, AErreur);
    A.NumeroCible = PersonneVersNumero(BaseXi(), N._GenreCible, N.IdentCible, false, xi, AErreur);
    CopierLettreEnvoyee(N, A);
    A.NumeroFichierExterne = IdentVersNumero(xi->XiFichiers(), N.IdentFichierExterne, true, xi, AErreur);
    A.NumeroLettreType = IdentVersNumero(xi->XiLettresTypes(), N.IdentLettreType, false, xi, AErreur);
    A.NumeroEntete = IdentVersNumero(xi->XiEntetes(), N.IdentEntete, false, xi, AErreur);
    A.Media = N.Media;
}

void TNetLettreEnvoyee::ArticleVersNet(const TypeLettreEnvoyeeCP& A, TypeNetLettreEnvoyeeCP& N, uint32_t,
                                       Ref<IErreur>& AErreur) {
    using namespace netmessagesenvoyes;
    auto* xi = static_cast<TXiLettreEnvoyee*>(Table());
    N.IdentDestinataire = PersonneVersIdent(BaseXi(), A._GenreDestinataire, A.NumeroDestinataire, xi, AErreur);
    N.IdentCible = PersonneVersIdent(BaseXi(), A._GenreCible, A.NumeroCible, xi, AErreur);
    CopierLettreEnvoyee(A, N);
    N.IdentFichierExterne = NumeroVersIdent(xi->XiFichiers(), A.NumeroFichierExterne, true, xi, AErreur);
    N.IdentLettreType = NumeroVersIdent(xi->XiLettresTypes(), A.NumeroLettreType, false, xi, AErreur);
    N.IdentEntete = NumeroVersIdent(xi->XiEntetes(), A.NumeroEntete, false, xi, AErreur);
    N.Media = A.Media;
}

bool TNetLettreEnvoyee::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_LETTREENVOYEE");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "GENREDESTINATAIRE", 50);
    AjouterChaine(AStructure, "NOMDESTINATAIRE", 50);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTDESTINATAIRE", false);
    AjouterChaine(AStructure, "GENRECIBLE", 50);
    AjouterChaine(AStructure, "NOMCIBLE", 50);
    AjouterChaine(AStructure, "NOMCLASSECIBLE", 73);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTCIBLE", false);
    AjouterChaine(AStructure, "CATEGORIE", 50);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEENVOI", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTFICHIEREXTERNE", "FK_LETTREENVOYEEFICHIEREXT",
                     TXiFichierExterne::Classe(), true);
    AjouterChaine(AStructure, "LIBELLELETTRETYPE", 40);
    // Null once the template is gone.
    AjouterReference(AStructure, ATablesDeclarees, "IDENTLETTRETYPE", "FK_LETTREENVOYEELETTRETYPE",
                     TXiLettreType::Classe());
    AjouterChaine(AStructure, "PRODUITENVOYEUR", 15);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENTETE", "FK_LETTREENVOYEEENTETE", TXiEntete::Classe());
    AjouterChaine(AStructure, "MEDIA", 50);
    return true;
}

void TNetLettreEnvoyee::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    using netmessagesenvoyes::TexteGenre;
    const auto& l = *static_cast<const TypeNetLettreEnvoyeeCP*>(AArticleNet);
    Remplir(AChamps, "IDENT", l.Ident);
    Remplir(AChamps, "GENREDESTINATAIRE", TexteGenre(l._GenreDestinataire));
    Remplir(AChamps, "NOMDESTINATAIRE", l.NomDestinataire);
    Remplir(AChamps, "IDENTDESTINATAIRE", l.IdentDestinataire);
    Remplir(AChamps, "GENRECIBLE", TexteGenre(l._GenreCible));
    Remplir(AChamps, "NOMCIBLE", l.NomCible);
    Remplir(AChamps, "NOMCLASSECIBLE", l.NomClasseCible);
    Remplir(AChamps, "IDENTCIBLE", l.IdentCible);
    Remplir(AChamps, "CATEGORIE",
            l._Categorie >= 0 && l._Categorie <= int32_t(TypeCategorieMessage::CM_Cours)
                ? LibelleCategorieMessage(TypeCategorieMessage(l._Categorie))
                : QString());
    Remplir(AChamps, "DATEENVOI", l.DateEnvoi.Valeur);
    Remplir(AChamps, "IDENTFICHIEREXTERNE", l.IdentFichierExterne);
    Remplir(AChamps, "LIBELLELETTRETYPE", l.LibelleLettreType);
    Remplir(AChamps, "IDENTLETTRETYPE", l.IdentLettreType);
    Remplir(AChamps, "PRODUITENVOYEUR", LibelleProduitMessage(l.ProduitEnvoyeur));
    Remplir(AChamps, "IDENTENTETE", l.IdentEntete);
    Remplir(AChamps, "MEDIA", LibelleMediaLettreEnvoyee(l.Media));
}

void TNetLettreEnvoyeeAvant10_0_0::NetVersArticle(const TypeNetLettreEnvoyeeAvant10_0_0& N, TypeLettreEnvoyeeCP& A,
                                                  bool, Ref<IErreur>& AErreur) {
    using namespace netmessagesenvoyes;
    auto* xi = static_cast<TXiLettreEnvoyee*>(Table());
    const auto connu = [](int32_t AGenre) { return AGenre >= 0 && AGenre <= int32_t(TypeGenreIndividu::GI_Parent); };
    A.NumeroDestinataire = connu(N._GenreDestinataire)
                               ? PersonneVersNumero(BaseXi(), N._GenreDestinataire, N.IdentDestinataire, true, xi, AErreur)
                               : 0;
    A.NumeroCible =
        connu(N._GenreCible) ? PersonneVersNumero(BaseXi(), N._GenreCible, N.IdentCible, true, xi, AErreur) : 0;
    CopierLettreEnvoyee(N, A);
    A.NumeroFichierExterne = IdentVersNumero(xi->XiFichiers(), N.IdentFichierExterne, true, xi, AErreur);
    A.NumeroLettreType = IdentVersNumero(xi->XiLettresTypes(), N.IdentLettreType, false, xi, AErreur);
    A.NumeroEntete = 0;
    A.Media = {TypeMediaLettre::MLE_Lettre};
}

// ---- Sent SMS

void TNetSMSEnvoye::NetVersArticle(const TypeNetSMSEnvoyeCP& N, TypeSMSEnvoyeCP& A, bool, Ref<IErreur>& AErreur) {
    using namespace netmessagesenvoyes;
    auto* xi = static_cast<TXiSMSEnvoye*>(Table());
    A.NumeroDestinataire = PersonneVersNumero(BaseXi(), N._GenreDestinataire, N.IdentDestinataire, false, xi, AErreur);
    A.NumeroCible = PersonneVersNumero(BaseXi(), N._GenreCible, N.IdentCible, false, xi, AErreur);
    CopierSMSEnvoye(N, A);
    A.NumeroSMSType = IdentVersNumero(xi->XiSMSTypes(), N.IdentSMSType, false, xi, AErreur);
}

void TNetSMSEnvoye::ArticleVersNet(const TypeSMSEnvoyeCP& A, TypeNetSMSEnvoyeCP& N, uint32_t, Ref<IErreur>& AErreur) {
    using namespace netmessagesenvoyes;
    auto* xi = static_cast<TXiSMSEnvoye*>(Table());
    N.IdentDestinataire = PersonneVersIdent(BaseXi(), A._GenreDestinataire, A.NumeroDestinataire, xi, AErreur);
    N.IdentCible = PersonneVersIdent(BaseXi(), A._GenreCible, A.NumeroCible, xi, AErreur);
    CopierSMSEnvoye(A, N);
    N.IdentSMSType = NumeroVersIdent(xi->XiSMSTypes(), A.NumeroSMSType, false, xi, AErreur);
}

bool TNetSMSEnvoye::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_SMSENVOYE");
    AjouterIdent(AStructure);
    auto* tqsmid = AjouterChaine(AStructure, "TQSMID", 15, true);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEENVOI", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "GENRECIBLE", false);
    AjouterChaine(AStructure, "NOMCIBLE", 50);
    AjouterChaine(AStructure, "NOMCLASSECIBLE", 73);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTCIBLE", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "GENREDESTINATAIRE", false);
    AjouterChaine(AStructure, "NOMDESTINATAIRE", 50);
    AjouterChaine(AStructure, "TELDESTINATAIRE", 20);
    // Null once the recipient is gone.
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTDESTINATAIRE", false);
    AjouterChaine(AStructure, "LIBELLESMSTYPE", 40);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSMSTYPE", "FK_SMSSMSType", TXiSMSType::Classe());
    AjouterChaine(AStructure, "TEXTE", 160);
    AjouterColonne<TStructureChampInteger>(AStructure, "CODESTATUT", false);
    AjouterChaine(AStructure, "ERREUR", 100);
    AjouterColonne<TStructureChampDouble>(AStructure, "COUT", false);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTEXTRAIT", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_SMSENVOYE"), {tqsmid}, true});
    return true;
}

void TNetSMSEnvoye::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& s = *static_cast<const TypeNetSMSEnvoyeCP*>(AArticleNet);
    Remplir(AChamps, "IDENT", s.Ident);
    Remplir(AChamps, "TQSMID", s.TQSMID);
    Remplir(AChamps, "DATEENVOI", s.DateEnvoi.Valeur);
    Remplir(AChamps, "GENRECIBLE", s._GenreCible);
    Remplir(AChamps, "NOMCIBLE", s.NomCible);
    Remplir(AChamps, "NOMCLASSECIBLE", s.NomClasseCible);
    Remplir(AChamps, "IDENTCIBLE", s.IdentCible);
    Remplir(AChamps, "GENREDESTINATAIRE", s._GenreDestinataire);
    Remplir(AChamps, "NOMDESTINATAIRE", s.NomDestinataire);
    Remplir(AChamps, "TELDESTINATAIRE", s.TelDestinataire);
    Remplir(AChamps, "IDENTDESTINATAIRE", s.IdentDestinataire);
    Remplir(AChamps, "LIBELLESMSTYPE", s.LibelleSMSType);
    Remplir(AChamps, "IDENTSMSTYPE", s.IdentSMSType);
    Remplir(AChamps, "TEXTE", s.Texte);
    Remplir(AChamps, "CODESTATUT", s.CodeStatut);
    Remplir(AChamps, "ERREUR", s.Erreur);
    Remplir(AChamps, "COUT", s.Cout);
    Remplir(AChamps, "ESTEXTRAIT", s.EstExtrait);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetLettreEnvoyee() {
    static const TDeclarationNetXi declaration{&TXiLettreEnvoyee::Classe(), QStringLiteral("LETTREENVOYEE"),
                                               {7, 0, 0, 0}, FabriqueNetXi<TNetLettreEnvoyee>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetLettreEnvoyeeAvant10_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetSMSEnvoye() {
    static const TDeclarationNetXi declaration{&TXiSMSEnvoye::Classe(), QStringLiteral("SMSENVOYE"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetSMSEnvoye>, {}};
    return declaration;
}

} // namespace zv
