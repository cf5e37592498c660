// The SQL descriptions of the course tables and the values of their rows: enumerations as their
// texts, references as identifiers (0 giving NULL).

#include "model/courses/netcours.h"
#include "model/courses/netmodelescours.h"
#include "model/families/familles.h"
#include "model/resources/sites.h"
#include "model/users/copiesutilisateurs.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

namespace zv {

namespace sqlcours {

using colonnessql::AjouterColonne;
using colonnessql::Remplir;

TStructureChampCardinal* Ident(TStructureTable& AStructure, const char* ATable, const char* APK) {
    AStructure.FNomTable = QString::fromLatin1(ATable);
    auto* ident = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QString::fromLatin1(APK), {ident}});
    return ident;
}

TStructureChampReference* Reference(TStructureTable& AStructure, const char* ANom, bool ANullInterdit) {
    return AjouterColonne<TStructureChampReference>(AStructure, ANom, ANullInterdit);
}

void CleEtrangere(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* AContrainte,
                  TStructureChamp* AChamp, const TClasse& AClasseCible) {
    TStructureTable* cible = nullptr;
    if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, AClasseCible, cible))
        AStructure.AjouterContrainteFK({QString::fromLatin1(AContrainte), AChamp, cible, identCible});
}

template <class E>
QString NomDe(E AValeur) {
    return NomValeurEnumeration(*TypeInfo<E>(), int64_t(AValeur));
}

QList<int32_t> Liste(const std::vector<int32_t>& ATableau) { return QList<int32_t>(ATableau.begin(), ATableau.end()); }

// The three columns of an administré.
void DeclarerAdministre(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* AFKUser,
                        const char* AFKGroupe) {
    colonnessql::AjouterChaine(AStructure, "GENREADMINISTRE", 25, true);
    auto* utilisateur = Reference(AStructure, "IDENTUTILISATEUR", false);
    auto* groupe = Reference(AStructure, "IDENTGROUPE", false);
    CleEtrangere(AStructure, ATablesDeclarees, AFKUser, utilisateur, TXiCopieUtilisateur::Classe());
    CleEtrangere(AStructure, ATablesDeclarees, AFKGroupe, groupe, TXiCopieGroupeUtilisateur::Classe());
}

void RemplirAdministre(TDictionnaireStructureChamp& AChamps, const TypeNetAdministre& AAdministre) {
    QString genre;
    LibelleGenreAdministre(AAdministre.Genre, genre);
    Remplir(AChamps, "GENREADMINISTRE", genre);
    Remplir(AChamps, "IDENTUTILISATEUR", AAdministre.Genre == TypeGenreAdministre::User ? AAdministre.IdentAdministre : 0u);
    Remplir(AChamps, "IDENTGROUPE", AAdministre.Genre == TypeGenreAdministre::Grp ? AAdministre.IdentAdministre : 0u);
}

} // namespace sqlcours


// ---- Courses

bool TNetCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_COURS", "PK_ZVN_COURS");
    colonnessql::AjouterChaine(AStructure, "PARENTECOURS", 50);
    colonnessql::AjouterChaine(AStructure, "ETAT", 50);
    colonnessql::AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINECOURS", false);
    colonnessql::AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINEPOTENTIEL", false);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "COURSMOBILE", false);
    colonnessql::AjouterChaine(AStructure, "COMPACTABILITE", 255);
    colonnessql::AjouterChaine(AStructure, "FRACTIONNEMENT", 50);
    colonnessql::AjouterColonne<TStructureChampInteger>(AStructure, "PLACE", false);
    colonnessql::AjouterColonne<TStructureChampInteger>(AStructure, "DUREE", false);
    colonnessql::AjouterColonne<TStructureChampInteger>(AStructure, "NOMBRESEMAINES", false);
    auto* matiere = sqlcours::Reference(AStructure, "IDENTMATIERE", true);
    auto* avant = sqlcours::Reference(AStructure, "IDENTPONDERATIONAVANTAPPORT", true);
    auto* apres = sqlcours::Reference(AStructure, "IDENTPONDERATIONAPRESAPPORT", true);
    auto* t2 = sqlcours::Reference(AStructure, "IDENTPONDERATIONT2", true);
    auto* typologie = sqlcours::Reference(AStructure, "IDENTTYPOLOGIE", true);
    auto* regroupement = sqlcours::Reference(AStructure, "IDENTREGROUPEMENT", false);
    colonnessql::AjouterChaine(AStructure, "RAISONECHEC", 50);
    colonnessql::AjouterColonne<TStructureChampCouleur>(AStructure, "COULEUR", false);
    colonnessql::AjouterChaine(AStructure, "PROTECTION", 50);
    auto* proprietaire = sqlcours::Reference(AStructure, "IDENTPROPRIETAIRE", false);
    colonnessql::AjouterChaine(AStructure, "MEMO", 255);
    colonnessql::AjouterColonne<TStructureChampCardinal>(AStructure, "EFFECTIFCOURS", false);
    colonnessql::AjouterChaine(AStructure, "GENRECREATEUR", 50);
    sqlcours::Reference(AStructure, "IDENTDERNIERMODIFIANT", false);
    colonnessql::AjouterChaine(AStructure, "GENREDERNIERMODIFIANT", 50);
    sqlcours::Reference(AStructure, "IDENTCREATEUR", false);
    colonnessql::AjouterColonne<TStructureChampDate>(AStructure, "DATEMODIF", false);
    colonnessql::AjouterColonne<TStructureChampCardinal>(AStructure, "DERNIEREMODIF", false);
    auto* site = sqlcours::Reference(AStructure, "IDENTSITE", false);
    colonnessql::AjouterChaine(AStructure, "STATUSEXPORTATIONTIROSCO", 50);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "RESPECTERPAUSES", false);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "APPELOBLIG", false);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSMATIERE", matiere, TXiMatiere::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSPONDERATIONAVANTAPPORT", avant, TXiPonderation::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSPONDERATIONAPRESAPPORT", apres, TXiPonderation::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSPONDERATIONT2", t2, TXiPonderation::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSTYPOLOGIE", typologie, TXiTypologieCours::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSREGROUPEMENT", regroupement, TXiRegroupementCours::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSSITE", site, TXiSite::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_COURSPROPRIETAIRE", proprietaire, TXiCopieUtilisateur::Classe());
    return true;
}

void TNetCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& c = *static_cast<const TypeNetCours*>(AArticleNet);
    QString etat;
    IdentifiantDeEtatCours(c.Etat, etat);
    colonnessql::Remplir(AChamps, "IDENT", c.Ident);
    colonnessql::Remplir(AChamps, "PARENTECOURS", sqlcours::NomDe(c.ParenteCours));
    colonnessql::Remplir(AChamps, "ETAT", etat);
    colonnessql::Remplir(AChamps, "DOMAINECOURS", c.DomaineCours);
    colonnessql::Remplir(AChamps, "DOMAINEPOTENTIEL", c.DomainePotentiel);
    colonnessql::Remplir(AChamps, "COURSMOBILE", c.CoursMobile);
    colonnessql::Remplir(AChamps, "COMPACTABILITE", TexteDeCompactabilite(c.Compactabilite));
    colonnessql::Remplir(AChamps, "FRACTIONNEMENT", sqlcours::NomDe(c.Fractionnement));
    colonnessql::Remplir(AChamps, "PLACE", c.Place);
    colonnessql::Remplir(AChamps, "DUREE", c.Duree);
    colonnessql::Remplir(AChamps, "NOMBRESEMAINES", c.NombreSemaines);
    colonnessql::Remplir(AChamps, "IDENTMATIERE", c.IdentMatiere);
    colonnessql::Remplir(AChamps, "IDENTPONDERATIONAVANTAPPORT", c.IdentPonderationAvantApport);
    colonnessql::Remplir(AChamps, "IDENTPONDERATIONAPRESAPPORT", c.IdentPonderationApresApport);
    colonnessql::Remplir(AChamps, "IDENTPONDERATIONT2", c.IdentPonderationT2);
    colonnessql::Remplir(AChamps, "IDENTTYPOLOGIE", c.IdentTypologie);
    colonnessql::Remplir(AChamps, "IDENTREGROUPEMENT", c.IdentRegroupement);
    colonnessql::Remplir(AChamps, "RAISONECHEC", sqlcours::NomDe(c.RaisonEchec));
    colonnessql::Remplir(AChamps, "COULEUR", c.Couleur);
    colonnessql::Remplir(AChamps, "PROTECTION", TexteProtectionAcces(c.Protection));
    colonnessql::Remplir(AChamps, "IDENTPROPRIETAIRE", c.IdentProprietaire);
    colonnessql::Remplir(AChamps, "MEMO", c.Memo);
    colonnessql::Remplir(AChamps, "EFFECTIFCOURS", c.EffectifCours);
    colonnessql::Remplir(AChamps, "GENRECREATEUR", sqlcours::NomDe(c.GenreCreateur));
    colonnessql::Remplir(AChamps, "IDENTDERNIERMODIFIANT", c.IdentDernierModifiant);
    colonnessql::Remplir(AChamps, "GENREDERNIERMODIFIANT", sqlcours::NomDe(c.GenreDernierModifiant));
    colonnessql::Remplir(AChamps, "IDENTCREATEUR", c.IdentCreateur);
    colonnessql::Remplir(AChamps, "DATEMODIF", c.DateModif.Valeur);
    colonnessql::Remplir(AChamps, "DERNIEREMODIF", c.DerniereModif);
    colonnessql::Remplir(AChamps, "IDENTSITE", c.IdentSite);
    colonnessql::Remplir(AChamps, "STATUSEXPORTATIONTIROSCO", sqlcours::NomDe(c.StatusExportationTirosco));
    colonnessql::Remplir(AChamps, "RESPECTERPAUSES", c.RespecterPauses);
    colonnessql::Remplir(AChamps, "APPELOBLIG", c.AppelOblig);
}

bool TNetRegroupementCours::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_REGROUPEMENTCOURS", "PK_ZVN_REGROUPEMENTCOURS");
    TStructureChamp* nom = colonnessql::AjouterChaine(AStructure, "NOM", 8, true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REGROUPEMENTCOURS"), {nom}, true});
    return true;
}

void TNetRegroupementCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRegroupementCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "NOM", r.Nom);
}

bool TNetRelationCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_REL_COURS", "PK_ZVN_REL_COURS");
    auto* ressource = sqlcours::Reference(AStructure, "IDENTRESSOURCE", true);
    auto* cours = sqlcours::Reference(AStructure, "IDENTCOURS", true);
    colonnessql::AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINERELATION", false);
    colonnessql::AjouterColonne<TStructureChampInteger>(AStructure, "NUMEROORDRE", false);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_REL_COURSRESSOURCE", ressource, TXiRessource::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_REL_COURSCOURS", cours, TXiCours::Classe());
    return true;
}

void TNetRelationCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    colonnessql::Remplir(AChamps, "IDENTCOURS", r.IdentCours);
    colonnessql::Remplir(AChamps, "DOMAINERELATION", r.DomaineRelation);
    colonnessql::Remplir(AChamps, "NUMEROORDRE", r.NumeroOrdre);
}

bool TNetRelationParenteCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                 TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_REL_PARENTECOURS", "PK_ZVN_REL_PARENTECOURS");
    auto* pere = sqlcours::Reference(AStructure, "IDENTCOURSPERE", true);
    auto* fils = sqlcours::Reference(AStructure, "IDENTCOURSFILS", true);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_RELPARENTECOURSCOURSPERE", pere, TXiCours::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_RELPARENTECOURSCOURSFILS", fils, TXiCours::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_PARENTECOURS"), {fils}, true});
    return true;
}

void TNetRelationParenteCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationParenteCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTCOURSPERE", r.IdentCoursPere);
    colonnessql::Remplir(AChamps, "IDENTCOURSFILS", r.IdentCoursFils);
}

// ---- Protections

bool TNetProtectionCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_PROTECTIONCOURS", "PK_ZVN_PROTECTIONCOURS");
    auto* cours = sqlcours::Reference(AStructure, "IDENTCOURS", true);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_PROTECTIONCOURS_COURS", cours, TXiCours::Classe());
    sqlcours::DeclarerAdministre(AStructure, ATablesDeclarees, "FK_PROTECTIONCOURS_USER", "FK_PROTECTIONCOURS_GRPUSER");
    return true;
}

void TNetProtectionCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetProtectionCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "IDENTCOURS", p.IdentCours);
    sqlcours::RemplirAdministre(AChamps, p.NetAdministre);
}

bool TNetProtectionModeleCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                  TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_PROTECTIONMODELECOURS", "PK_ZVN_PROTECTIONMODCRS");
    auto* modele = sqlcours::Reference(AStructure, "IDENTMODELECRS", true);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_PROTECTIONMODCRS_COURS", modele, TXiModeleCours::Classe());
    sqlcours::DeclarerAdministre(AStructure, ATablesDeclarees, "FK_PROTECTIONMODCRS_USER", "FK_PROTECTIONMODCRS_GRPUSER");
    return true;
}

void TNetProtectionModeleCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetProtectionModeleCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "IDENTMODELECRS", p.IdentModeleCours);
    sqlcours::RemplirAdministre(AChamps, p.NetAdministre);
}

bool TNetProtectionRessource::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_PROTECTIONRESSOURCE", "PK_ZVN_PROTECTIONRESSOURCE");
    colonnessql::AjouterChaine(AStructure, "GENRERESSOURCE", 25, true);
    auto* ressource = sqlcours::Reference(AStructure, "IDENTRESSOURCE", true);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_PROTECTIONRESS_RESSOURCE", ressource, TXiRessource::Classe());
    sqlcours::DeclarerAdministre(AStructure, ATablesDeclarees, "FK_PROTECTIONRESS_USER", "FK_PROTECTIONRESS_GRPUSER");
    return true;
}

void TNetProtectionRessource::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetProtectionRessource*>(AArticleNet);
    QString genre;
    IdentifiantDeGenreRessource(p.GenreRessource, genre);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "GENRERESSOURCE", genre);
    colonnessql::Remplir(AChamps, "IDENTRESSOURCE", p.IdentRessource);
    sqlcours::RemplirAdministre(AChamps, p.NetAdministre);
}

// ---- Course models

bool TNetModeleCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_MODELECOURS", "PK_ZVN_MODELECOURS");
    colonnessql::AjouterChaine(AStructure, "NOM", 255);
    auto* proprietaire = sqlcours::Reference(AStructure, "IDENTPROPRIETAIREMODELE", false);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "COURSMOBILE", false);
    colonnessql::AjouterChaine(AStructure, "FRACTIONNEMENT", 50);
    auto* typologie = sqlcours::Reference(AStructure, "IDENTTYPOLOGIE", true);
    auto* avant = sqlcours::Reference(AStructure, "IDENTPONDERATIONAVANTAPPORT", true);
    auto* apres = sqlcours::Reference(AStructure, "IDENTPONDERATIONAPRESAPPORT", true);
    auto* site = sqlcours::Reference(AStructure, "IDENTSITE", false);
    colonnessql::AjouterColonne<TStructureChampCardinal>(AStructure, "EFFECTIF", false);
    colonnessql::AjouterChaine(AStructure, "MEMO", 255);
    colonnessql::AjouterChaine(AStructure, "PROTECTIONCOURS", 50);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "ACCESLIMITEUTILPROFIL", false);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "RESPECTDESPAUSES", false);
    colonnessql::AjouterColonne<TStructureChampBoolean>(AStructure, "PRESENCEOBLIGATOIRE", false);
    colonnessql::AjouterChaine(AStructure, "STATUSEXPORTATIONTIROSCO", 50);
    colonnessql::AjouterColonne<TStructureChampIntegerDynArray>(AStructure, "INDISPOSPARDEFAUT", false);
    colonnessql::AjouterColonne<TStructureChampIntegerDynArray>(AStructure, "VOEUPARDEFAUT", false);
    colonnessql::AjouterColonne<TStructureChampInteger>(AStructure, "DUREE", false);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_MODELECOURSPONDAVANTAPPORT", avant, TXiPonderation::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_MODELECOURSPONDAPRESAPPORT", apres, TXiPonderation::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_MODELECOURSTYPOLOGIE", typologie, TXiTypologieCours::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_MODELECOURSSITE", site, TXiSite::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_MODELECOURSCOPIEUTILISATEUR", proprietaire,
                 TXiCopieUtilisateur::Classe());
    return true;
}

void TNetModeleCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& m = *static_cast<const TypeNetModeleCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", m.Ident);
    colonnessql::Remplir(AChamps, "NOM", m.Nom);
    colonnessql::Remplir(AChamps, "IDENTPROPRIETAIREMODELE", m.IdentProprietaireModele);
    colonnessql::Remplir(AChamps, "COURSMOBILE", m.CoursMobile);
    colonnessql::Remplir(AChamps, "FRACTIONNEMENT", sqlcours::NomDe(m.Fractionnement));
    colonnessql::Remplir(AChamps, "IDENTTYPOLOGIE", m.IdentTypologie);
    colonnessql::Remplir(AChamps, "IDENTPONDERATIONAVANTAPPORT", m.IdentPonderationAvantApport);
    colonnessql::Remplir(AChamps, "IDENTPONDERATIONAPRESAPPORT", m.IdentPonderationApresApport);
    colonnessql::Remplir(AChamps, "IDENTSITE", m.IdentSite);
    colonnessql::Remplir(AChamps, "EFFECTIF", m.Effectif);
    colonnessql::Remplir(AChamps, "MEMO", m.Memo);
    colonnessql::Remplir(AChamps, "PROTECTIONCOURS", TexteProtectionAcces(m.ProtectionCours));
    colonnessql::Remplir(AChamps, "ACCESLIMITEUTILPROFIL", m.AccesLimiteUtilProfil);
    colonnessql::Remplir(AChamps, "RESPECTDESPAUSES", m.RespectDesPauses);
    colonnessql::Remplir(AChamps, "PRESENCEOBLIGATOIRE", m.PresenceObligatoire);
    colonnessql::Remplir(AChamps, "STATUSEXPORTATIONTIROSCO", sqlcours::NomDe(m.StatutExportationTirosco));
    colonnessql::Remplir(AChamps, "INDISPOSPARDEFAUT", sqlcours::Liste(m.IndispoParDefaut));
    colonnessql::Remplir(AChamps, "VOEUPARDEFAUT", sqlcours::Liste(m.VoeuParDefaut));
    colonnessql::Remplir(AChamps, "DUREE", m.Duree);
}

bool TNetRelationModeleCoursFamille::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                       TStructureTable& AStructure) {
    sqlcours::Ident(AStructure, "ZVN_REL_MODELECOURSFAMILLE", "PK_ZVN_RELMODELECOURSFAMILLE");
    auto* modele = sqlcours::Reference(AStructure, "IDENTMODELECOURS", true);
    auto* sousFamille = sqlcours::Reference(AStructure, "IDENTSOUSFAMILLE", true);
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_RELMODCOURSFAMMODELECOURS", modele, TXiModeleCours::Classe());
    sqlcours::CleEtrangere(AStructure, ATablesDeclarees, "FK_RELMODCOURSFAMSOUSFAMILLE", sousFamille, TXiSousFamille::Classe());
    return true;
}

void TNetRelationModeleCoursFamille::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationModeleCoursFamille*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTMODELECOURS", r.IdentModeleCours);
    colonnessql::Remplir(AChamps, "IDENTSOUSFAMILLE", r.IdentSousFamille);
}

} // namespace zv
