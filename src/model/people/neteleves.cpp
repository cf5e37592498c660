#include "model/people/neteleves.h"

#include "foundation/text/conversiontexte.h"
#include "model/people/authentifiants.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "model/documents/fichierexterne.h"
#include "model/people/serviceseleve.h"
#include "model/people/servicesauthentifiant.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QDir>
#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "stored/tables/colonnessql.h"

namespace zv {

namespace neteleves {

template <class TXi>
TXi* TableDeBase(TBaseXi* ABaseXi) {
    return ABaseXi ? static_cast<TXi*>(ABaseXi->GetTableFromType(&TXi::Classe())) : nullptr;
}

TAdresseNetHelper Adresses(const TXiEleve& AXi) {
    return {AXi.XiLieu(), AXi.XiPays(), AXi.XiProvince()};
}

// Reading: the civility, owner, photo and insurance references are tolerant (an unknown
// identifier gives 0 without error), the others optional and tolerant.
uint32_t LireTolerant(TXiClientServeur_* ATable, uint32_t AIdent, const TXiEleve& AXi, Ref<IErreur>& AErreur) {
    return IdentVersNumero(ATable, AIdent, true, &AXi, AErreur, true, 0);
}

uint32_t LireOptionnel(TXiClientServeur_* ATable, uint32_t AIdent, const TXiEleve& AXi, Ref<IErreur>& AErreur) {
    return IdentVersNumero(ATable, AIdent, false, &AXi, AErreur, true, 0);
}

// Writing: 0 stays 0, a number that names no record is reported. A student without civility or
// insurance is a valid record, and a reported error would leave it out of the file.
uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, const TXiEleve& AXi, Ref<IErreur>& AErreur) {
    return NumeroVersIdent(ATable, ANumero, false, &AXi, AErreur);
}

// The fields every layout holds.
template <class TNet>
void LireCommun(const TXiEleve& AXi, const TNet& AArticleNet, TypeEleve& AArticle, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Identifiant = AArticleNet.Identifiant;
    AArticle.NumeroCivilite = LireTolerant(AXi.XiCivilite(), AArticleNet.IdentCivilite, AXi, AErreur);
    AArticle.Nom = AArticleNet.Nom;
    AArticle.NomJF = AArticleNet.NomJF;
    AArticle.Prenom = AArticleNet.Prenom;
    Adresses(AXi).NetAdresseToAdresse(&AXi, AErreur, AArticle.Adresse, AArticleNet.Adresse);
    AArticle.Telephone.Fixe = AArticleNet.Telephone.Fixe;
    AArticle.Telephone.Portable.Indicatif = IndicatifPortableLu(AArticleNet.Telephone.Portable.Indicatif);
    AArticle.Telephone.Portable.Numero = AArticleNet.Telephone.Portable.Numero;
    AArticle.NumeroNational = AArticleNet.NumeroNational;
    AArticle.InfoNaissance.Date = AArticleNet.InfoNaissance.Date;
    AArticle.InfoNaissance.NumeroLieu = LireOptionnel(AXi.XiLieu(), AArticleNet.InfoNaissance.IdentLieu, AXi, AErreur);
    AArticle.InfoNaissance.Nationalite = LireOptionnel(AXi.XiPays(), AArticleNet.InfoNaissance.IdentPays, AXi, AErreur);
    AArticle.InfoNaissance.Sexe = AArticleNet.InfoNaissance.Sexe;
    AArticle.InfoAnnee.Redoublant = AArticleNet.InfoAnnee.Redoublant;
    AArticle.InfoAnnee.Cursus = AArticleNet.InfoAnnee.Cursus;
    AArticle.InfoAnnee.NumeroModaliteAdmission =
        LireOptionnel(AXi.XiModaliteAdmission(), AArticleNet.InfoAnnee.IdentModaliteAdmission, AXi, AErreur);
    AArticle.Email = AArticleNet.Email;
    AArticle.EstPublie = AArticleNet.EstPublie;
    AArticle.Proprietaire = LireTolerant(AXi.XiCopieUtilisateur(), AArticleNet.IdentProprietaire, AXi, AErreur);
    AArticle.AvecReceptionSMS = AArticleNet.AvecReceptionSMS;
    AArticle.DestinataireEnvoiInfo = AArticleNet.DestinataireEnvoiInfo;
    if constexpr (requires { AArticleNet.IdentPhoto; })
        AArticle.NumeroPhoto = LireTolerant(AXi.XiFichierExterne(), AArticleNet.IdentPhoto, AXi, AErreur);
    else
        AArticle.NumeroPhoto = 0;
    // What the older layouts lack.
    AArticle.NumeroSecuriteS.clear();
    AArticle.CleSecuriteS.clear();
    AArticle.Commentaire.clear();
    AArticle.NumeroContrat.clear();
    AArticle.Cotisation = TypeCotisation::TC_Sans;
    AArticle.NumeroAssurance = 0;
    AArticle.NumeroMutuelle = 0;
    AArticle.MotifCotisation = 0;
}

} // namespace neteleves

QString IndicatifPortableLu(const QString& AIndicatif) {
    QString indicatif = Trim(AIndicatif);
    if (indicatif.startsWith(QLatin1Char('+')))
        indicatif.remove(0, 1);
    return indicatif;
}

// ---- Students

void TNetEleve::NetVersArticle(const TypeNetEleve& AArticleNet, TypeEleve& AArticle, bool, Ref<IErreur>& AErreur) {
    using namespace neteleves;
    const auto& xi = *static_cast<const TXiEleve*>(Table());
    LireCommun(xi, AArticleNet, AArticle, AErreur);
    AArticle.NumeroSecuriteS = AArticleNet.NumeroSecuriteS;
    AArticle.CleSecuriteS = AArticleNet.CleSecuriteS;
    AArticle.Commentaire = AArticleNet.Commentaire;
    AArticle.Cotisation = AArticleNet.Cotisation;
    AArticle.NumeroContrat = AArticleNet.NumeroContrat;
    AArticle.NumeroAssurance = LireTolerant(xi.XiAssurance(), AArticleNet.IdentAssurance, xi, AErreur);
    AArticle.NumeroMutuelle = LireTolerant(xi.XiMutuelle(), AArticleNet.IdentMutuelle, xi, AErreur);
    AArticle.MotifCotisation = LireTolerant(xi.XiMotifCotisation(), AArticleNet.IdentMotifCotisation, xi, AErreur);
}

void TNetEleve::ArticleVersNet(const TypeEleve& AArticle, TypeNetEleve& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    using neteleves::Ecrire;
    const auto& xi = *static_cast<const TXiEleve*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Identifiant = AArticle.Identifiant;
    AArticleNet.IdentCivilite = Ecrire(xi.XiCivilite(), AArticle.NumeroCivilite, xi, AErreur);
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.NomJF = AArticle.NomJF;
    AArticleNet.Prenom = AArticle.Prenom;
    neteleves::Adresses(xi).AdresseToNetAdresse(&xi, AErreur, AArticleNet.Adresse, AArticle.Adresse);
    AArticleNet.Telephone.Fixe = AArticle.Telephone.Fixe;
    AArticleNet.Telephone.Portable.Indicatif = AArticle.Telephone.Portable.Indicatif;
    AArticleNet.Telephone.Portable.Numero = AArticle.Telephone.Portable.Numero;
    AArticleNet.NumeroNational = AArticle.NumeroNational;
    AArticleNet.NumeroSecuriteS = AArticle.NumeroSecuriteS;
    AArticleNet.CleSecuriteS = AArticle.CleSecuriteS;
    AArticleNet.Commentaire = AArticle.Commentaire;
    AArticleNet.Cotisation = AArticle.Cotisation;
    AArticleNet.NumeroContrat = AArticle.NumeroContrat;
    AArticleNet.IdentAssurance = Ecrire(xi.XiAssurance(), AArticle.NumeroAssurance, xi, AErreur);
    AArticleNet.IdentMutuelle = Ecrire(xi.XiMutuelle(), AArticle.NumeroMutuelle, xi, AErreur);
    AArticleNet.IdentMotifCotisation = Ecrire(xi.XiMotifCotisation(), AArticle.MotifCotisation, xi, AErreur);
    AArticleNet.InfoNaissance.Date = AArticle.InfoNaissance.Date;
    AArticleNet.InfoNaissance.IdentLieu = Ecrire(xi.XiLieu(), AArticle.InfoNaissance.NumeroLieu, xi, AErreur);
    AArticleNet.InfoNaissance.IdentPays = Ecrire(xi.XiPays(), AArticle.InfoNaissance.Nationalite, xi, AErreur);
    AArticleNet.InfoNaissance.Sexe = AArticle.InfoNaissance.Sexe;
    AArticleNet.InfoAnnee.Redoublant = AArticle.InfoAnnee.Redoublant;
    AArticleNet.InfoAnnee.Cursus = AArticle.InfoAnnee.Cursus;
    AArticleNet.InfoAnnee.IdentModaliteAdmission =
        Ecrire(xi.XiModaliteAdmission(), AArticle.InfoAnnee.NumeroModaliteAdmission, xi, AErreur);
    AArticleNet.Email = AArticle.Email;
    AArticleNet.EstPublie = AArticle.EstPublie;
    AArticleNet.IdentProprietaire = Ecrire(xi.XiCopieUtilisateur(), AArticle.Proprietaire, xi, AErreur);
    AArticleNet.AvecReceptionSMS = AArticle.AvecReceptionSMS;
    AArticleNet.DestinataireEnvoiInfo = AArticle.DestinataireEnvoiInfo;
    AArticleNet.IdentPhoto = Ecrire(xi.XiFichierExterne(), AArticle.NumeroPhoto, xi, AErreur);
}

void TNetEleveAvant_12_0_0::NetVersArticle(const TypeNetEleveAvant_12_0_0& AArticleNet, TypeEleve& AArticle, bool,
                                           Ref<IErreur>& AErreur) {
    neteleves::LireCommun(*static_cast<const TXiEleve*>(Table()), AArticleNet, AArticle, AErreur);
}

TNetEleveAvant_11_0_0::TNetEleveAvant_11_0_0(TNetBase* ABase, std::vector<uint8_t> AVersionApparition,
                                             const QString& ATag, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiZVTypeAncien(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi) {
    auto* authentifiants = neteleves::TableDeBase<TXiAuthentifiant>(ABaseXi);
    if (!ATable || !authentifiants)
        return;
    auto action = std::make_unique<TActionPLIdentifiantsEleveAvant11_0_0>(ABaseXi, static_cast<TXiEleve*>(ATable),
                                                                          authentifiants);
    FAction = action.get();
    AjouterActionPostLecture(std::move(action));
}

void TNetEleveAvant_11_0_0::NetVersArticle(const TypeNetEleveAvant_11_0_0& AArticleNet, TypeEleve& AArticle, bool,
                                           Ref<IErreur>& AErreur) {
    neteleves::LireCommun(*static_cast<const TXiEleve*>(Table()), AArticleNet, AArticle, AErreur);
    if (FAction)
        FAction->SetInfos(AArticleNet.IdentifiantConnexion, AArticleNet.IdentifiantCAS, AArticleNet.MotDePasse);
}

void TActionPLIdentifiantsEleveAvant11_0_0::SetInfos(const QString& AIdentifiantConnexion,
                                                     const QString& AIdentifiantCAS, const QString& AMotDePasse) {
    FIdentifiantConnexion.SetLoginEnClair(AIdentifiantConnexion);
    FIdentifiantCAS.SetLoginEnClair(AIdentifiantCAS);
    FMotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
    FActif = true;
}

void TActionPLIdentifiantsEleveAvant11_0_0::Executer(uint32_t ANumeroArticle, Ref<IErreur>&) {
    const TypeGenreConnexion genre = TypeGenreConnexion::GConnex_Eleve;
    const TypeMotDePasseChiffre sansMotDePasse = MotDePasseChiffreDepuisTexte(QString());
    const QString login = FIdentifiantConnexion.GetLoginEnClair();
    const QString base = login.isEmpty() ? ChampDeNumero(*FXiEleve, ANumeroArticle, &TypeEleve::Nom) : login;
    FIdentifiantConnexion.SetLoginEnClair(FXiAuthentifiant->LoginLibre(base, genre));
    const Ref<IServiceAuthentifiant> service = CreerServiceAuthentifiant(FXiAuthentifiant);
    // A refusal leaves the student without that login; it raises to DoExecuter, which reports
    // the service's message (never a login or a password).
    uint32_t authentifiant = 0;
    service->Creer(ANumeroArticle, genre, TypeGenreAuthentifiant::GAut_Net, FIdentifiantConnexion, FMotDePasse,
                   authentifiant);
    if (authentifiant != 0)
        service->ModifierMasquerMotDePasse(authentifiant, true);
    if (!FIdentifiantCAS.GetLoginEnClair().isEmpty())
        service->Creer(ANumeroArticle, genre, TypeGenreAuthentifiant::GAut_CAS, FIdentifiantCAS, sansMotDePasse,
                       authentifiant);
}

bool TNetEleve::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    const auto reference = [&](const char* ANom, const char* AContrainte, const TClasse& ACible) {
        return AjouterReference(AStructure, ATablesDeclarees, ANom, AContrainte, ACible);
    };
    const auto booleen = [&](const char* ANom) {
        AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QString::fromLatin1(ANom)));
    };
    AStructure.FNomTable = QStringLiteral("ZVN_ETUDIANT");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "IDENTIFIANT", 80);
    reference("IDENTCIVILITE", "FK_ETUDIANTCIVILITE", TXiCivilite::Classe());
    auto* nom = AjouterChaine(AStructure, "NOM", 30, true);
    AjouterChaine(AStructure, "NOMJF", 30);
    auto* prenom = AjouterChaine(AStructure, "PRENOM", 25);
    for (const char* adresse : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"})
        AjouterChaine(AStructure, adresse, 60);
    AjouterChaine(AStructure, "CODEPOSTAL", 8);
    reference("IDENTLIEU", "FK_ETUDIANTLIEU", TXiLieu::Classe());
    reference("IDENTPAYS", "FK_ETUDIANTPAYS", TXiPays::Classe());
    reference("IDENTPROVINCE", "FK_ETUDIANTPROVINCE", TXiProvince::Classe());
    for (const char* telephone : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO"})
        AjouterChaine(AStructure, telephone, 20);
    AjouterChaine(AStructure, "NUMERONATIONAL", 16);
    AjouterChaine(AStructure, "NUMEROSECURITES", 50);
    AjouterChaine(AStructure, "CLESECURITES", 2);
    AjouterChaine(AStructure, "COMMENTAIRE", 250);
    AjouterChaine(AStructure, "COTISATION", 10);
    AjouterChaine(AStructure, "NUMEROCONTRAT", 50);
    reference("IDENTASSURANCE", "FK_ETUDIANTASSURANCE", TXiAssurance::Classe());
    reference("IDENTMUTUELLE", "FK_ETUDIANTMUTUELLE", TXiMutuelle::Classe());
    reference("IDENTMOTIFCOTISATION", "FK_ETUDIANTMOTIFCOTISATION", TXiMotifCotisation::Classe());
    auto* naissance = AjouterColonne<TStructureChampDate>(AStructure, "NAISSANCEDATE", false);
    reference("NAISSANCEIDENTLIEU", "FK_ETUDIANTNAISSANCELIEU", TXiLieu::Classe());
    reference("NAISSANCEIDENTPAYS", "FK_ETUDIANTNAISSANCEPAYS", TXiPays::Classe());
    AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(
        QStringLiteral("NAISSANCESEXE"), QStringLiteral("Feminin"), QStringLiteral("Masculin"), 10));
    booleen("REDOUBLANT");
    AjouterChaine(AStructure, "CURSUS", 60);
    reference("IDENTMODALITEADMISSION", "FK_ETUDIANTMODALITEADMISSION", TXiModaliteAdmission::Classe());
    AjouterChaine(AStructure, "EMAIL", 100);
    booleen("ESTPUBLIE");
    booleen("AVECRECEPTIONSMS");
    booleen("DESTENVOIINFO");
    reference("IDENTPROPRIETAIRE", "FK_ETUDIANTPROPRIETAIRE", TXiCopieUtilisateur::Classe());
    if (const auto* fichiers = static_cast<const TXiEleve*>(Table())->XiFichierExterne())
        reference("IDENTPHOTO", "FK_ETUDIANTPHOTO", fichiers->ClassType());
    else
        AjouterColonne<TStructureChampReference>(AStructure, "IDENTPHOTO", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_ETUDIANT"), {nom, prenom, naissance}, true});
    return true;
}

void TNetEleve::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& e = *static_cast<const TypeNetEleve*>(AArticleNet);
    Remplir(AChamps, "IDENT", e.Ident);
    Remplir(AChamps, "IDENTIFIANT", e.Identifiant);
    Remplir(AChamps, "IDENTCIVILITE", e.IdentCivilite);
    Remplir(AChamps, "NOM", e.Nom);
    Remplir(AChamps, "NOMJF", e.NomJF);
    Remplir(AChamps, "PRENOM", e.Prenom);
    Remplir(AChamps, "ADRESSE1", e.Adresse.Adresse1);
    Remplir(AChamps, "ADRESSE2", e.Adresse.Adresse2);
    Remplir(AChamps, "ADRESSE3", e.Adresse.Adresse3);
    Remplir(AChamps, "ADRESSE4", e.Adresse.Adresse4);
    Remplir(AChamps, "CODEPOSTAL", e.Adresse.CodePostal);
    Remplir(AChamps, "IDENTLIEU", e.Adresse.IdentLieu);
    Remplir(AChamps, "IDENTPAYS", e.Adresse.IdentPays);
    Remplir(AChamps, "IDENTPROVINCE", e.Adresse.IdentProvince);
    Remplir(AChamps, "TELEPHONEFIXE", e.Telephone.Fixe);
    Remplir(AChamps, "TELEPHONEPORTABLEINDICATIF", e.Telephone.Portable.Indicatif);
    Remplir(AChamps, "TELEPHONEPORTABLENUMERO", e.Telephone.Portable.Numero);
    Remplir(AChamps, "NUMERONATIONAL", e.NumeroNational);
    Remplir(AChamps, "NUMEROSECURITES", e.NumeroSecuriteS);
    Remplir(AChamps, "CLESECURITES", e.CleSecuriteS);
    Remplir(AChamps, "COMMENTAIRE", e.Commentaire);
    Remplir(AChamps, "COTISATION", LibelleCotisation(e.Cotisation));
    Remplir(AChamps, "NUMEROCONTRAT", e.NumeroContrat);
    Remplir(AChamps, "IDENTASSURANCE", e.IdentAssurance);
    Remplir(AChamps, "IDENTMUTUELLE", e.IdentMutuelle);
    Remplir(AChamps, "IDENTMOTIFCOTISATION", e.IdentMotifCotisation);
    Remplir(AChamps, "NAISSANCEDATE", e.InfoNaissance.Date.Valeur);
    Remplir(AChamps, "NAISSANCEIDENTLIEU", e.InfoNaissance.IdentLieu);
    Remplir(AChamps, "NAISSANCEIDENTPAYS", e.InfoNaissance.IdentPays);
    Remplir(AChamps, "NAISSANCESEXE", e.InfoNaissance.Sexe);
    Remplir(AChamps, "REDOUBLANT", e.InfoAnnee.Redoublant);
    Remplir(AChamps, "CURSUS", e.InfoAnnee.Cursus);
    Remplir(AChamps, "IDENTMODALITEADMISSION", e.InfoAnnee.IdentModaliteAdmission);
    Remplir(AChamps, "EMAIL", e.Email);
    Remplir(AChamps, "ESTPUBLIE", e.EstPublie);
    Remplir(AChamps, "AVECRECEPTIONSMS", e.AvecReceptionSMS);
    Remplir(AChamps, "DESTENVOIINFO", e.DestinataireEnvoiInfo);
    Remplir(AChamps, "IDENTPROPRIETAIRE", e.IdentProprietaire);
    Remplir(AChamps, "IDENTPHOTO", e.IdentPhoto);
}

// ---- Links to the guardians

namespace neteleves {

template <class TNet>
void LireRelationResponsable(TBaseXi* ABaseXi, const TXiClientServeur_* AXi, const TNet& AArticleNet,
                             TypeRelationEleveResponsable& AArticle, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroEleve =
        IdentVersNumero(TableDeBase<TXiEleve>(ABaseXi), AArticleNet.IdentEleve, true, AXi, AErreur, true, 0);
    AArticle.NumeroResponsable = IdentVersNumero(TableDeBase<TXiResponsable>(ABaseXi), AArticleNet.IdentResponsable,
                                                 true, AXi, AErreur, true, 0);
    AArticle.Niveau = AArticleNet.Niveau;
    AArticle.NumeroLienParente = IdentVersNumero(TableDeBase<TXiLienParente>(ABaseXi), AArticleNet.IdentLienParente,
                                                 false, AXi, AErreur, true, 0);
}

} // namespace neteleves

void TNetRelationEleveResponsable::NetVersArticle(const TypeNetRelationEleveResponsable& AArticleNet,
                                                  TypeRelationEleveResponsable& AArticle, bool, Ref<IErreur>& AErreur) {
    neteleves::LireRelationResponsable(BaseXi(), Table(), AArticleNet, AArticle, AErreur);
}

void TNetRelationEleveResponsableAvant12_0_0::NetVersArticle(
    const TypeNetRelationEleveResponsableAvant12_0_0& AArticleNet, TypeRelationEleveResponsable& AArticle, bool,
    Ref<IErreur>& AErreur) {
    neteleves::LireRelationResponsable(BaseXi(), Table(), AArticleNet, AArticle, AErreur);
}

void TNetRelationEleveResponsable::ArticleVersNet(const TypeRelationEleveResponsable& AArticle,
                                                  TypeNetRelationEleveResponsable& AArticleNet, uint32_t,
                                                  Ref<IErreur>& AErreur) {
    using neteleves::TableDeBase;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentEleve =
        NumeroVersIdent(TableDeBase<TXiEleve>(BaseXi()), AArticle.NumeroEleve, true, Table(), AErreur);
    AArticleNet.IdentResponsable =
        NumeroVersIdent(TableDeBase<TXiResponsable>(BaseXi()), AArticle.NumeroResponsable, true, Table(), AErreur);
    AArticleNet.Niveau = AArticle.Niveau;
    AArticleNet.IdentLienParente =
        NumeroVersIdent(TableDeBase<TXiLienParente>(BaseXi()), AArticle.NumeroLienParente, false, Table(), AErreur);
}

bool TNetRelationEleveResponsable::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                     TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_ETUDIANTRESPONSABLE");
    auto* ident = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_RELETUDIANTRESPONSABLE"), {ident}});
    auto* niveau = AjouterColonne<TStructureChampCardinal>(AStructure, "NIVEAU", true);
    auto* eleve = AjouterReference(AStructure, ATablesDeclarees, "IDENTETUDIANT", "FK_RELETUDIANTRESPETUDIANT",
                                   TXiEleve::Classe());
    auto* responsable = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESPONSABLE",
                                         "FK_RELETUDIANTRESPRESPONSABLE", TXiResponsable::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTLIENPARENTE", "FK_RELETUDIANTRESPLIENPARENTE",
                     TXiLienParente::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_RELETUDIANTRESP"), {eleve, responsable}, true});
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_RELETUDIANTNIVEAU"), {eleve, niveau}, true});
    return true;
}

void TNetRelationEleveResponsable::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationEleveResponsable*>(AArticleNet);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "NIVEAU", r.Niveau);
    Remplir(AChamps, "IDENTETUDIANT", r.IdentEleve);
    Remplir(AChamps, "IDENTRESPONSABLE", r.IdentResponsable);
    Remplir(AChamps, "IDENTLIENPARENTE", r.IdentLienParente);
}

// ---- Kinship labels

void TNetLienParente::NetVersArticle(const TypeNetLienParente& AArticleNet, TypeLienParente& AArticle, bool,
                                     Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
}

void TNetLienParente::ArticleVersNet(const TypeLienParente& AArticle, TypeNetLienParente& AArticleNet, uint32_t,
                                     Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
}

bool TNetLienParente::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_LIENPARENTE");
    AjouterIdent(AStructure);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 50);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_LIENPARENTE"), {libelle}, true});
    return true;
}

void TNetLienParente::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& l = *static_cast<const TypeNetLienParente*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", l.Ident);
    colonnessql::Remplir(AChamps, "LIBELLE", l.Libelle);
}

// ---- Memberships of resources

void TNetRelationRessourceEleve::NetVersArticle(const TypeNetRelationRessourceEleve& AArticleNet,
                                                TypeRelationRessourceEleve& AArticle, bool, Ref<IErreur>& AErreur) {
    using neteleves::TableDeBase;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.GenreRessource = AArticleNet.GenreRessource;
    AArticle.NumeroRessource =
        IdentVersNumero(TableDeBase<TXiRessource>(BaseXi()), AArticleNet.IdentRessource, true, Table(), AErreur);
    AArticle.NumeroEleve =
        IdentVersNumero(TableDeBase<TXiEleve>(BaseXi()), AArticleNet.IdentEleve, true, Table(), AErreur);
    AArticle.DateEntree = AArticleNet.DateEntree;
    AArticle.DateSortie = AArticleNet.DateSortie;
}

void TNetRelationRessourceEleve::ArticleVersNet(const TypeRelationRessourceEleve& AArticle,
                                                TypeNetRelationRessourceEleve& AArticleNet, uint32_t,
                                                Ref<IErreur>& AErreur) {
    using neteleves::TableDeBase;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.GenreRessource = AArticle.GenreRessource;
    AArticleNet.IdentRessource =
        NumeroVersIdent(TableDeBase<TXiRessource>(BaseXi()), AArticle.NumeroRessource, true, Table(), AErreur);
    AArticleNet.IdentEleve =
        NumeroVersIdent(TableDeBase<TXiEleve>(BaseXi()), AArticle.NumeroEleve, true, Table(), AErreur);
    AArticleNet.DateEntree = AArticle.DateEntree;
    AArticleNet.DateSortie = AArticle.DateSortie;
}

bool TNetRelationRessourceEleve::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                   TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_RESSOURCEELEVE");
    AjouterIdent(AStructure);
    auto* genre = AjouterChaine(AStructure, "GENRERESSOURCE", 50);
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_REL_RESSOURCEELEVERESS",
                                       TXiRessource::Classe(), true);
    auto* eleve = AjouterReference(AStructure, ATablesDeclarees, "IDENTELEVE", "FK_REL_RESSOURCEELEVEETUD",
                                   TXiEleve::Classe(), true);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEENTREE", false);
    AjouterColonne<TStructureChampDate>(AStructure, "DATESORTIE", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_RESSOURCEELEVE"), {genre, ressource, eleve}, false});
    return true;
}

void TNetRelationRessourceEleve::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationRessourceEleve*>(AArticleNet);
    QString genre;
    IdentifiantDeGenreRessource(r.GenreRessource, genre);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "GENRERESSOURCE", genre);
    Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    Remplir(AChamps, "IDENTELEVE", r.IdentEleve);
    Remplir(AChamps, "DATEENTREE", r.DateEntree.Valeur);
    Remplir(AChamps, "DATESORTIE", r.DateSortie.Valeur);
}

// ---- Archive of former students and of memberships

void TNetEleveHistorique::NetVersArticle(const TypeNetEleveHistorique& AArticleNet, TypeEleveHistorique& AArticle, bool,
                                         Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.NomJF = AArticleNet.NomJF;
    AArticle.Prenom = AArticleNet.Prenom;
    AArticle.DateNaissance = AArticleNet.DateNaissance;
    AArticle.NumeroNational = AArticleNet.NumeroNational;
}

void TNetEleveHistorique::ArticleVersNet(const TypeEleveHistorique& AArticle, TypeNetEleveHistorique& AArticleNet,
                                         uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.NomJF = AArticle.NomJF;
    AArticleNet.Prenom = AArticle.Prenom;
    AArticleNet.DateNaissance = AArticle.DateNaissance;
    AArticleNet.NumeroNational = AArticle.NumeroNational;
}

// APremier: the first of the two kinds the field accepts (TH_Eleve or TH_Promo).
uint32_t TNetRelationHistoriqueRessourceEleve::Traduire(uint8_t AGenre, TypeGenreTableHistorique APremier,
                                                        uint32_t AValeur, bool ALecture, Ref<IErreur>& AErreur) {
    TXiClientServeur_* table = nullptr;
    TTablesParGenre tables;
    if ((AGenre == uint8_t(APremier) || AGenre == uint8_t(APremier) + 1) && Table()->AssocGenres() &&
        Table()->AssocGenres()->Tables(TypeInfo<TypeGenreTableHistorique>(), tables) && AGenre < tables.size())
        table = tables[AGenre];
    if (!table) {
        const QString detail = QStringLiteral("Table historique non prise en charge");
        if (ALecture)
            AjouterErreurDeserialisation(AErreur, detail);
        else
            AjouterErreurSerialisation(AErreur, detail);
        return 0;
    }
    return ALecture ? IdentVersNumero(table, AValeur, true, Table(), AErreur)
                    : NumeroVersIdent(table, AValeur, true, Table(), AErreur);
}

void TNetRelationHistoriqueRessourceEleve::NetVersArticle(const TypeNetRelationHistoriqueRessourceEleve& AArticleNet,
                                                          TypeRelationHistoriqueRessourceEleve& AArticle, bool,
                                                          Ref<IErreur>& AErreur) {
    using G = TypeGenreTableHistorique;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Annee = AArticleNet.Annee;
    // A kind the record cannot hold keeps the field's default; its reference is 0 and reported.
    const auto genre = [](uint8_t AValeur, G ADefaut) {
        return AValeur <= uint8_t(G::TH_PromoHistorique) ? G(AValeur) : ADefaut;
    };
    AArticle.GenreRessourceHistorique = genre(AArticleNet.GenreRessourceHistorique, G::TH_Promo);
    AArticle.GenreEleveHistorique = genre(AArticleNet.GenreEleveHistorique, G::TH_Eleve);
    AArticle.NumeroRessource =
        Traduire(AArticleNet.GenreRessourceHistorique, G::TH_Promo, AArticleNet.IdentRessource, true, AErreur);
    AArticle.NumeroEleve =
        Traduire(AArticleNet.GenreEleveHistorique, G::TH_Eleve, AArticleNet.IdentEleve, true, AErreur);
}

void TNetRelationHistoriqueRessourceEleve::ArticleVersNet(const TypeRelationHistoriqueRessourceEleve& AArticle,
                                                          TypeNetRelationHistoriqueRessourceEleve& AArticleNet,
                                                          uint32_t, Ref<IErreur>& AErreur) {
    using G = TypeGenreTableHistorique;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Annee = AArticle.Annee;
    AArticleNet.GenreRessourceHistorique = uint8_t(AArticle.GenreRessourceHistorique);
    AArticleNet.GenreEleveHistorique = uint8_t(AArticle.GenreEleveHistorique);
    AArticleNet.IdentRessource =
        Traduire(AArticleNet.GenreRessourceHistorique, G::TH_Promo, AArticle.NumeroRessource, false, AErreur);
    AArticleNet.IdentEleve =
        Traduire(AArticleNet.GenreEleveHistorique, G::TH_Eleve, AArticle.NumeroEleve, false, AErreur);
}

// ---- Photos of files 10

void TNetPhoto::NetVersArticle(const TypeNetPhoto& AArticleNet, TypePhoto&, bool, Ref<IErreur>& AErreur) {
    using neteleves::TableDeBase;
    auto* fichiers = TableDeBase<TXiFichierExterne>(BaseXi());
    if (!FDossierRenomme && fichiers) {
        FDossierRenomme = true;
        // The move's result is not checked: with no folder "Photos", or a "PHOTO" already, nothing moves.
        const QString racine = fichiers->RepertoireRacineDuGenre(genres_fichier_externe::Photo);
        if (!racine.isEmpty()) {
            const QDir dossier(racine);
            if (dossier.exists(QStringLiteral("Photos")) && !dossier.exists(QStringLiteral("PHOTO")))
                QDir().rename(dossier.absoluteFilePath(QStringLiteral("Photos")),
                              dossier.absoluteFilePath(QStringLiteral("PHOTO")));
        }
    }
    auto* eleves = TableDeBase<TXiEleve>(BaseXi());
    const uint32_t eleve = IdentVersNumero(eleves, AArticleNet.IdentEleve, false, eleves, AErreur);
    const uint32_t fichier = IdentVersNumero(fichiers, AArticleNet.IdentFichierExterne, false, eleves, AErreur);
    if (eleve != 0) {
        try {
            CreerServiceEleve(eleves)->AffecterPhoto(eleve, fichier);
        } catch (const Exception& e) {
            AjouterErreurMessage(e.Message(), AErreur, QStringLiteral("Photo"));
        }
    }
    // A conversion error is reported; otherwise the row goes without a word.
    if (!AErreur)
        AErreur = zv::Creer<TErreurAbandonLectureArticle>(true);
}

TNetXi* InstancierNetPhoto(TNetBase* ABase) {
    if (!(ABase->VersionFichier() < TypeVersion::Create({11, 0, 0})) ||
        ABase->VersionFichier() < TypeVersion::Create({10, 0, 0, 0}))
        return nullptr;
    TBaseXi* baseXi = BaseXiDe(ABase);
    if (!baseXi)
        return nullptr;
    auto* photos = baseXi->GetObjet<TXiPhoto>();
    if (!photos) {
        photos = CreerObjet<TXiPhoto>();
        baseXi->AjouterObjet(photos, true);
    }
    auto table = FabriqueNetXi<TNetPhoto>(ABase, {10, 0, 0, 0}, QStringLiteral("PHO"), photos);
    TNetXi* resultat = table.get();
    ABase->EnregistrerNetDonnee(std::move(table));
    return resultat;
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetEleve() {
    static const TDeclarationNetXi declaration{
        &TXiEleve::Classe(),
        QStringLiteral("ELEVE"),
        {},
        FabriqueNetXi<TNetEleve>,
        {{{11, 0, 0}, FabriqueNetXi<TNetEleveAvant_11_0_0>}, {{12, 0, 0}, FabriqueNetXi<TNetEleveAvant_12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetLienParente() {
    static const TDeclarationNetXi declaration{
        &TXiLienParente::Classe(), QStringLiteral("LPA"), {8, 0, 0, 0}, FabriqueNetXi<TNetLienParente>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationEleveResponsable() {
    static const TDeclarationNetXi declaration{&TXiRelationEleveResponsable::Classe(),
                                               QStringLiteral("REB"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationEleveResponsable>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetRelationEleveResponsableAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetEleveHistorique() {
    static const TDeclarationNetXi declaration{&TXiEleveHistorique::Classe(),
                                               QStringLiteral("ELEVEHISTORIQUE"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetEleveHistorique>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationHistoriqueRessourceEleve() {
    static const TDeclarationNetXi declaration{&TXiRelationHistoriqueRessourceEleve::Classe(),
                                               QStringLiteral("RELATIONHISTORIQUERESSOURCEELEVE"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationHistoriqueRessourceEleve>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationRessourceEleve() {
    static const TDeclarationNetXi declaration{&TXiRelationRessourceEleve::Classe(),
                                               QStringLiteral("RelationRessourceEleve"),
                                               {},
                                               FabriqueNetXi<TNetRelationRessourceEleve>};
    return declaration;
}

} // namespace zv
