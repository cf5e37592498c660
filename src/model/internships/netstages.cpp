#include "model/internships/netstages.h"

#include "model/documents/fichierexterne.h"
#include "model/internships/servicesstages.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/colonnessql.h"

#include <type_traits>

namespace zv {

namespace netstages {

// Every reference of these tables: 0 stays 0, a record that has gone gives 0 and an error.
uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, const TXiClientServeur_* ACourante, Ref<IErreur>& AErreur) {
    return IdentVersNumero(ATable, AIdent, false, ACourante, AErreur);
}

uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, const TXiClientServeur_* ACourante,
                Ref<IErreur>& AErreur) {
    return NumeroVersIdent(ATable, ANumero, false, ACourante, AErreur);
}

void LireTelephone(const TypeNetTelephonePortable& ANet, TypeTelephonePortable& ATelephone) {
    ATelephone.Indicatif = ANet.Indicatif;
    ATelephone.Numero = ANet.Numero;
}

void EcrireTelephone(const TypeTelephonePortable& ATelephone, TypeNetTelephonePortable& ANet) {
    ANet.Indicatif = ATelephone.Indicatif;
    ANet.Numero = ATelephone.Numero;
}

// A cardinal column with a foreign key to the table declared for AClasseCible.
TStructureChampCardinal* AjouterCardinalCle(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                                            const char* ANom, const char* AContrainte, const TClasse& AClasseCible) {
    auto* champ = colonnessql::AjouterColonne<TStructureChampCardinal>(AStructure, ANom, true);
    TStructureTable* cible = nullptr;
    if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, AClasseCible, cible))
        AStructure.AjouterContrainteFK({QString::fromLatin1(AContrainte), champ, cible, identCible});
    return champ;
}

} // namespace netstages

// ---- Companies

template <class TNet, class TBase>
void TNetEntreprise_Base<TNet, TBase>::NetVersArticle(const TNet& AArticleNet, TypeEntreprise& AArticle, bool,
                                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiEntreprise*>(this->Table());
    const TTablesEntreprise& t = xi->Tables();
    using netstages::Lire;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    const TypeNetAdresse& a = AArticleNet.Adresse;
    AArticle.Adresse.Adresse1 = a.Adresse1;
    AArticle.Adresse.Adresse2 = a.Adresse2;
    AArticle.Adresse.Adresse3 = a.Adresse3;
    AArticle.Adresse.Adresse4 = a.Adresse4;
    AArticle.Adresse.CodePostal = a.CodePostal;
    // Unlike a student's, a company's town that has gone is reported.
    AArticle.Adresse.Ville = Lire(t.XiLieu, a.IdentLieu, xi, AErreur);
    AArticle.Adresse.NumeroPays = Lire(t.XiPays, a.IdentPays, xi, AErreur);
    AArticle.Adresse.NumeroProvince = Lire(t.XiProvince, a.IdentProvince, xi, AErreur);
    AArticle.TelephoneFixe = AArticleNet.TelephoneFixe;
    AArticle.Fax = AArticleNet.Fax;
    netstages::LireTelephone(AArticleNet.TelephonePortable, AArticle.TelephonePortable);
    AArticle.NumeroActiviteEntreprise = Lire(t.XiActivite, AArticleNet.IdentActiviteEntreprise, xi, AErreur);
    AArticle.APE = AArticleNet.APE;
    const TypeNetResponsableEntreprise& r = AArticleNet.Responsable;
    AArticle.Responsable.NumeroCivilite = Lire(t.XiCivilite, r.IdentCivilite, xi, AErreur);
    AArticle.Responsable.Nom = r.Nom;
    AArticle.Responsable.Prenoms = r.Prenoms;
    AArticle.Responsable.NumeroFonction = Lire(t.XiFonction, r.IdentFonction, xi, AErreur);
    AArticle.Responsable.Email = r.Email;
    AArticle.Responsable.TelephoneFixe = r.TelephoneFixe;
    netstages::LireTelephone(r.TelephonePortable, AArticle.Responsable.TelephonePortable);
    AArticle.Responsable.Fax = r.Fax;
    if constexpr (std::is_same_v<TNet, TypeNetEntreprise>)
        AArticle.Proprietaire = Lire(t.XiCopieUtilisateur, AArticleNet.IdentProprietaire, xi, AErreur);
    else
        AArticle.Proprietaire = 0;
}

template class TNetEntreprise_Base<TypeNetEntreprise, TNetXiZVType<TypeEntreprise, TypeNetEntreprise>>;
template class TNetEntreprise_Base<TypeNetEntrepriseAvant11_0_0,
                                   TNetXiZVTypeAncien<TypeEntreprise, TypeNetEntrepriseAvant11_0_0>>;

void TNetEntreprise::ArticleVersNet(const TypeEntreprise& AArticle, TypeNetEntreprise& AArticleNet, uint32_t,
                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiEntreprise*>(Table());
    const TTablesEntreprise& t = xi->Tables();
    using netstages::Ecrire;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    TypeNetAdresse& a = AArticleNet.Adresse;
    a.Adresse1 = AArticle.Adresse.Adresse1;
    a.Adresse2 = AArticle.Adresse.Adresse2;
    a.Adresse3 = AArticle.Adresse.Adresse3;
    a.Adresse4 = AArticle.Adresse.Adresse4;
    a.CodePostal = AArticle.Adresse.CodePostal;
    a.IdentLieu = Ecrire(t.XiLieu, AArticle.Adresse.Ville, xi, AErreur);
    a.IdentPays = Ecrire(t.XiPays, AArticle.Adresse.NumeroPays, xi, AErreur);
    a.IdentProvince = Ecrire(t.XiProvince, AArticle.Adresse.NumeroProvince, xi, AErreur);
    AArticleNet.TelephoneFixe = AArticle.TelephoneFixe;
    AArticleNet.Fax = AArticle.Fax;
    netstages::EcrireTelephone(AArticle.TelephonePortable, AArticleNet.TelephonePortable);
    AArticleNet.IdentActiviteEntreprise = Ecrire(t.XiActivite, AArticle.NumeroActiviteEntreprise, xi, AErreur);
    AArticleNet.APE = AArticle.APE;
    TypeNetResponsableEntreprise& r = AArticleNet.Responsable;
    r.IdentCivilite = Ecrire(t.XiCivilite, AArticle.Responsable.NumeroCivilite, xi, AErreur);
    r.Nom = AArticle.Responsable.Nom;
    r.Prenoms = AArticle.Responsable.Prenoms;
    r.IdentFonction = Ecrire(t.XiFonction, AArticle.Responsable.NumeroFonction, xi, AErreur);
    r.Email = AArticle.Responsable.Email;
    r.TelephoneFixe = AArticle.Responsable.TelephoneFixe;
    netstages::EcrireTelephone(AArticle.Responsable.TelephonePortable, r.TelephonePortable);
    r.Fax = AArticle.Responsable.Fax;
    AArticleNet.IdentProprietaire = Ecrire(t.XiCopieUtilisateur, AArticle.Proprietaire, xi, AErreur);
}

bool TNetEntreprise::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_ENTREPRISE");
    AjouterIdent(AStructure);
    auto* nom = AjouterChaine(AStructure, "NOM", 30);
    for (const char* ligne : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"})
        AjouterChaine(AStructure, ligne, 60);
    AjouterChaine(AStructure, "CODEPOSTAL", 5);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTLIEU", "FK_ENTREPRISELIEU", TXiLieu::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPAYS", "FK_ENTREPRISEPAYS", TXiPays::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROVINCE", "FK_ENTREPRISEPROVINCE", TXiProvince::Classe());
    for (const char* texte : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO", "FAX"})
        AjouterChaine(AStructure, texte, 20);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTACTIVITEENTREPRISE", "FK_ENTREPRISEACTIVITE",
                     TXiActiviteEntreprise::Classe());
    AjouterChaine(AStructure, "APE", 5);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTRESPONSABLECIVILITE", "FK_RESPONSABLEENTREPRISECIV",
                     TXiCivilite::Classe());
    AjouterChaine(AStructure, "RESPONSABLENOM", 30);
    AjouterChaine(AStructure, "RESPONSABLEPRENOMS", 30);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTRESPONSABLEFONCTION", "FK_RESPONSABLEENTREPRISEFONCT",
                     TXiFonctionDansEntreprise::Classe());
    AjouterChaine(AStructure, "RESPONSABLEMAIL", 30);
    for (const char* texte : {"RESPONSABLETELEPHONEFIXE", "RESPONSABLETELPORTINDICATIF", "RESPONSABLETELPORTNUMERO",
                              "RESPONSABLEFAX"})
        AjouterChaine(AStructure, texte, 20);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIETAIRE", "FK_ENTREPRISEPROPRIO",
                     TXiCopieUtilisateur::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_ENTREPRISE"), {nom}, true});
    return true;
}

void TNetEntreprise::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& e = *static_cast<const TypeNetEntreprise*>(AArticleNet);
    Remplir(AChamps, "IDENT", e.Ident);
    Remplir(AChamps, "NOM", e.Nom);
    Remplir(AChamps, "ADRESSE1", e.Adresse.Adresse1);
    Remplir(AChamps, "ADRESSE2", e.Adresse.Adresse2);
    Remplir(AChamps, "ADRESSE3", e.Adresse.Adresse3);
    Remplir(AChamps, "ADRESSE4", e.Adresse.Adresse4);
    Remplir(AChamps, "CODEPOSTAL", e.Adresse.CodePostal);
    Remplir(AChamps, "IDENTLIEU", e.Adresse.IdentLieu);
    Remplir(AChamps, "IDENTPAYS", e.Adresse.IdentPays);
    Remplir(AChamps, "IDENTPROVINCE", e.Adresse.IdentProvince);
    Remplir(AChamps, "TELEPHONEFIXE", e.TelephoneFixe);
    Remplir(AChamps, "TELEPHONEPORTABLEINDICATIF", e.TelephonePortable.Indicatif);
    Remplir(AChamps, "TELEPHONEPORTABLENUMERO", e.TelephonePortable.Numero);
    Remplir(AChamps, "FAX", e.Fax);
    Remplir(AChamps, "IDENTACTIVITEENTREPRISE", e.IdentActiviteEntreprise);
    Remplir(AChamps, "APE", e.APE);
    Remplir(AChamps, "IDENTRESPONSABLECIVILITE", e.Responsable.IdentCivilite);
    Remplir(AChamps, "RESPONSABLENOM", e.Responsable.Nom);
    Remplir(AChamps, "RESPONSABLEPRENOMS", e.Responsable.Prenoms);
    Remplir(AChamps, "IDENTRESPONSABLEFONCTION", e.Responsable.IdentFonction);
    Remplir(AChamps, "RESPONSABLEMAIL", e.Responsable.Email);
    Remplir(AChamps, "RESPONSABLETELEPHONEFIXE", e.Responsable.TelephoneFixe);
    Remplir(AChamps, "RESPONSABLETELPORTINDICATIF", e.Responsable.TelephonePortable.Indicatif);
    Remplir(AChamps, "RESPONSABLETELPORTNUMERO", e.Responsable.TelephonePortable.Numero);
    Remplir(AChamps, "RESPONSABLEFAX", e.Responsable.Fax);
    Remplir(AChamps, "IDENTPROPRIETAIRE", e.IdentProprietaire);
}

// ---- Supervisors

template <class TNet, class TBase>
void TNetMaitreDeStage_Base<TNet, TBase>::NetVersArticle(const TNet& AArticleNet, TypeMaitreDeStage& AArticle, bool,
                                                         Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMaitreDeStage*>(this->Table());
    using netstages::Lire;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCivilite = Lire(xi->XiCivilite(), AArticleNet.NumeroCivilite, xi, AErreur);
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Prenoms = AArticleNet.Prenoms;
    AArticle.Email = AArticleNet.Email;
    AArticle.TelephoneFixe = AArticleNet.TelephoneFixe;
    netstages::LireTelephone(AArticleNet.TelephonePortable, AArticle.TelephonePortable);
    AArticle.Fax = AArticleNet.Fax;
    AArticle.NumeroEntreprise = Lire(xi->XiEntreprise(), AArticleNet.NumeroEntreprise, xi, AErreur);
    AArticle.NumeroFonction = Lire(xi->XiFonction(), AArticleNet.NumeroFonction, xi, AErreur);
    if constexpr (std::is_same_v<TNet, TypeNetMaitreDeStage>)
        AArticle.Proprietaire = Lire(xi->XiCopies(), AArticleNet.IdentProprietaire, xi, AErreur);
    else
        AArticle.Proprietaire = 0;
}

template class TNetMaitreDeStage_Base<TypeNetMaitreDeStage, TNetXiZVType<TypeMaitreDeStage, TypeNetMaitreDeStage>>;
template class TNetMaitreDeStage_Base<TypeNetMaitreDeStageAvant11_0_4,
                                      TNetXiZVTypeAncien<TypeMaitreDeStage, TypeNetMaitreDeStageAvant11_0_4>>;

void TNetMaitreDeStage::ArticleVersNet(const TypeMaitreDeStage& AArticle, TypeNetMaitreDeStage& AArticleNet, uint32_t,
                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMaitreDeStage*>(Table());
    using netstages::Ecrire;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.NumeroCivilite = Ecrire(xi->XiCivilite(), AArticle.NumeroCivilite, xi, AErreur);
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Prenoms = AArticle.Prenoms;
    AArticleNet.Email = AArticle.Email;
    AArticleNet.TelephoneFixe = AArticle.TelephoneFixe;
    netstages::EcrireTelephone(AArticle.TelephonePortable, AArticleNet.TelephonePortable);
    AArticleNet.Fax = AArticle.Fax;
    AArticleNet.NumeroEntreprise = Ecrire(xi->XiEntreprise(), AArticle.NumeroEntreprise, xi, AErreur);
    AArticleNet.NumeroFonction = Ecrire(xi->XiFonction(), AArticle.NumeroFonction, xi, AErreur);
    AArticleNet.IdentProprietaire = Ecrire(xi->XiCopies(), AArticle.Proprietaire, xi, AErreur);
}

bool TNetMaitreDeStage::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_MAITREDESTAGE");
    AjouterIdent(AStructure);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTCIVILITE", "FK_MAITREDESTAGECIVILITE", TXiCivilite::Classe());
    auto* nom = AjouterChaine(AStructure, "NOM", 30);
    AjouterChaine(AStructure, "PRENOMS", 30);
    AjouterChaine(AStructure, "EMAIL", 30);
    for (const char* texte : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO", "FAX"})
        AjouterChaine(AStructure, texte, 20);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENTREPRISE", "FK_MAITREDESTAGEENTREPRISE",
                     TXiEntreprise::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTFONCTION", "FK_MAITREDESTAGEFONCTION",
                     TXiFonctionDansEntreprise::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIETAIRE", "FK_MAITREDESTAGEPROPRIO",
                     TXiCopieUtilisateur::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_MAITREDESTAGE"), {nom}, true});
    return true;
}

void TNetMaitreDeStage::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& m = *static_cast<const TypeNetMaitreDeStage*>(AArticleNet);
    Remplir(AChamps, "IDENT", m.Ident);
    Remplir(AChamps, "IDENTCIVILITE", m.NumeroCivilite);
    Remplir(AChamps, "NOM", m.Nom);
    Remplir(AChamps, "PRENOMS", m.Prenoms);
    Remplir(AChamps, "EMAIL", m.Email);
    Remplir(AChamps, "TELEPHONEFIXE", m.TelephoneFixe);
    Remplir(AChamps, "TELEPHONEPORTABLEINDICATIF", m.TelephonePortable.Indicatif);
    Remplir(AChamps, "TELEPHONEPORTABLENUMERO", m.TelephonePortable.Numero);
    Remplir(AChamps, "FAX", m.Fax);
    Remplir(AChamps, "IDENTENTREPRISE", m.NumeroEntreprise);
    Remplir(AChamps, "IDENTFONCTION", m.NumeroFonction);
    Remplir(AChamps, "IDENTPROPRIETAIRE", m.IdentProprietaire);
}

// ---- Periods of an internship

void TNetDatesDeStage::NetVersArticle(const TypeNetDatesDeStage& AArticleNet, TypeDatesDeStage& AArticle, bool,
                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiDatesDeStage*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroStage = netstages::Lire(xi->XiStage(), AArticleNet.NumeroStage, xi, AErreur);
    AArticle.DateDebut = AArticleNet.DateDebut;
    AArticle.DateFin = AArticleNet.DateFin;
}

void TNetDatesDeStage::ArticleVersNet(const TypeDatesDeStage& AArticle, TypeNetDatesDeStage& AArticleNet, uint32_t,
                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiDatesDeStage*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.NumeroStage = netstages::Ecrire(xi->XiStage(), AArticle.NumeroStage, xi, AErreur);
    AArticleNet.DateDebut = AArticle.DateDebut;
    AArticleNet.DateFin = AArticle.DateFin;
}

bool TNetDatesDeStage::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_DATESDESTAGE");
    AjouterIdent(AStructure);
    auto* stage =
        AjouterReference(AStructure, ATablesDeclarees, "IDENTSTAGE", "FK_DATESDESTAGESTAGE", TXiStage::Classe());
    auto* debut = AjouterColonne<TStructureChampDate>(AStructure, "DATEDEBUT", false);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEFIN", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_DATESDESTAGE_DTDEB"), {debut}, false});
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_DATESDESTAGE_STAGE"), {stage}, false});
    return true;
}

void TNetDatesDeStage::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& d = *static_cast<const TypeNetDatesDeStage*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", d.Ident);
    colonnessql::Remplir(AChamps, "IDENTSTAGE", d.NumeroStage);
    colonnessql::Remplir(AChamps, "DATEDEBUT", d.DateDebut.Valeur);
    colonnessql::Remplir(AChamps, "DATEFIN", d.DateFin.Valeur);
}

// ---- Documents of an internship

void TNetDocumentDeStage::NetVersArticle(const TypeNetDocumentDeStage& AArticleNet, TypeDocumentDeStage& AArticle,
                                         bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiDocumentDeStage*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroStage = IdentVersNumero(xi->XiStage(), AArticleNet.IdentStage, true, xi, AErreur);
    AArticle.NumeroFichierExterne =
        IdentVersNumero(xi->XiFichierExterne(), AArticleNet.IdentFichierExterne, true, xi, AErreur);
    AArticle.PathOriginalSurClient = AArticleNet.PathOriginalSurClient;
}

void TNetDocumentDeStage::ArticleVersNet(const TypeDocumentDeStage& AArticle, TypeNetDocumentDeStage& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiDocumentDeStage*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentStage = NumeroVersIdent(xi->XiStage(), AArticle.NumeroStage, true, xi, AErreur);
    AArticleNet.IdentFichierExterne =
        NumeroVersIdent(xi->XiFichierExterne(), AArticle.NumeroFichierExterne, true, xi, AErreur);
    AArticleNet.PathOriginalSurClient = AArticle.PathOriginalSurClient;
}

bool TNetDocumentDeStage::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_DOCUMENTDESTAGE");
    AjouterIdent(AStructure);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSTAGE", "FK_DOCUMENTDESTAGESTAGE", TXiStage::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTFICHIEREXTERNE", "FK_DOCUMENTDESTAGEFICHIEREXT",
                     TXiFichierExterne::Classe(), true);
    AjouterChaine(AStructure, "PATHORIGINALSURCLIENT", 255);
    return true;
}

void TNetDocumentDeStage::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& d = *static_cast<const TypeNetDocumentDeStage*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", d.Ident);
    colonnessql::Remplir(AChamps, "IDENTSTAGE", d.IdentStage);
    colonnessql::Remplir(AChamps, "IDENTFICHIEREXTERNE", d.IdentFichierExterne);
    colonnessql::Remplir(AChamps, "PATHORIGINALSURCLIENT", d.PathOriginalSurClient);
}

// ---- Internships

void TNetStage::NetVersArticle(const TypeNetStage& AArticleNet, TypeStage& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiStage*>(Table());
    using netstages::Lire;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroEtudiant = Lire(xi->XiEleve(), AArticleNet.NumeroEtudiant, xi, AErreur);
    AArticle.NumeroEntreprise = Lire(xi->XiEntreprise(), AArticleNet.NumeroEntreprise, xi, AErreur);
    AArticle.NumeroMaitreDeStage = Lire(xi->XiMaitreDeStage(), AArticleNet.NumeroMaitreDeStage, xi, AErreur);
    AArticle.Sujet = AArticleNet.Sujet;
    AArticle.NumeroEnseignantTuteur = Lire(xi->XiRessource(), AArticleNet.NumeroEnseignantTuteur, xi, AErreur);
    AArticle.NumeroEnseignantResponsable =
        Lire(xi->XiRessource(), AArticleNet.NumeroEnseignantResponsable, xi, AErreur);
    AArticle.RemunerationMensuelle = AArticleNet.RemunerationMensuelle;
    AArticle.Devise = AArticleNet.Devise;
}

void TNetStage::ArticleVersNet(const TypeStage& AArticle, TypeNetStage& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiStage*>(Table());
    using netstages::Ecrire;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.NumeroEtudiant = Ecrire(xi->XiEleve(), AArticle.NumeroEtudiant, xi, AErreur);
    AArticleNet.NumeroEntreprise = Ecrire(xi->XiEntreprise(), AArticle.NumeroEntreprise, xi, AErreur);
    AArticleNet.NumeroMaitreDeStage = Ecrire(xi->XiMaitreDeStage(), AArticle.NumeroMaitreDeStage, xi, AErreur);
    AArticleNet.Sujet = AArticle.Sujet;
    AArticleNet.NumeroEnseignantTuteur = Ecrire(xi->XiRessource(), AArticle.NumeroEnseignantTuteur, xi, AErreur);
    AArticleNet.NumeroEnseignantResponsable =
        Ecrire(xi->XiRessource(), AArticle.NumeroEnseignantResponsable, xi, AErreur);
    AArticleNet.RemunerationMensuelle = AArticle.RemunerationMensuelle;
    AArticleNet.Devise = AArticle.Devise;
}

bool TNetStage::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_STAGE");
    AjouterIdent(AStructure);
    const TClasse& ressources = TXiRessource::Classe();
    auto* etudiant =
        AjouterReference(AStructure, ATablesDeclarees, "IDENTETUDIANT", "FK_STAGEETUDIANT", TXiEleve::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENTREPRISE", "FK_STAGEENTREPRISE", TXiEntreprise::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTMAITREDESTAGE", "FK_STAGEMAITREDESTAGE",
                     TXiMaitreDeStage::Classe());
    AjouterChaine(AStructure, "SUJET", 60);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENSEIGNANTTUTEUR", "FK_STAGEENSEIGNANTTUTEUR", ressources);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENSEIGNANTRESPONSABLE", "FK_STAGEENSEIGNANTRESPONSABLE",
                     ressources);
    AjouterColonne<TStructureChampDouble>(AStructure, "REMUNERATION", false);
    AjouterChaine(AStructure, "DEVISE", 30);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_STAGE"), {etudiant}, false});
    return true;
}

void TNetStage::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& s = *static_cast<const TypeNetStage*>(AArticleNet);
    Remplir(AChamps, "IDENT", s.Ident);
    Remplir(AChamps, "IDENTETUDIANT", s.NumeroEtudiant);
    Remplir(AChamps, "IDENTENTREPRISE", s.NumeroEntreprise);
    Remplir(AChamps, "IDENTMAITREDESTAGE", s.NumeroMaitreDeStage);
    Remplir(AChamps, "SUJET", s.Sujet);
    Remplir(AChamps, "IDENTENSEIGNANTTUTEUR", s.NumeroEnseignantTuteur);
    Remplir(AChamps, "IDENTENSEIGNANTRESPONSABLE", s.NumeroEnseignantResponsable);
    Remplir(AChamps, "REMUNERATION", s.RemunerationMensuelle);
    Remplir(AChamps, "DEVISE", NomValeurEnumeration(*TypeInfo<TypeDevise>(), int64_t(s.Devise)));
}

void TNetStageAvant11_0_2::NetVersArticle(const TypeNetStageAvant11_0_2& AArticleNet, TypeStage& AArticle, bool,
                                          Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiStage*>(Table());
    using netstages::Lire;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroEtudiant = Lire(xi->XiEleve(), AArticleNet.NumeroEtudiant, xi, AErreur);
    AArticle.NumeroEntreprise = Lire(xi->XiEntreprise(), AArticleNet.NumeroEntreprise, xi, AErreur);
    AArticle.NumeroMaitreDeStage = Lire(xi->XiMaitreDeStage(), AArticleNet.NumeroMaitreDeStage, xi, AErreur);
    AArticle.Sujet = AArticleNet.Sujet;
    AArticle.NumeroEnseignantTuteur = 0;
    AArticle.NumeroEnseignantResponsable = 0;
    AArticle.RemunerationMensuelle = 0;
    AArticle.Devise = xi->DeviseConfiguree();
}

// ---- Benefits of an internship

void TNetRelationStageAvantageEnNature::NetVersArticle(const TypeNetRelationStageAvantageEnNature& AArticleNet,
                                                       TypeRelationStageAvantageEnNature& AArticle, bool,
                                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationStageAvantageEnNature*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroStage = IdentVersNumero(xi->XiStage(), AArticleNet.IdentStage, true, xi, AErreur);
    AArticle.NumeroAvantageEnNature =
        IdentVersNumero(xi->XiAvantage(), AArticleNet.IdentAvantageEnNature, true, xi, AErreur);
}

void TNetRelationStageAvantageEnNature::ArticleVersNet(const TypeRelationStageAvantageEnNature& AArticle,
                                                       TypeNetRelationStageAvantageEnNature& AArticleNet, uint32_t,
                                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationStageAvantageEnNature*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentStage = NumeroVersIdent(xi->XiStage(), AArticle.NumeroStage, true, xi, AErreur);
    AArticleNet.IdentAvantageEnNature =
        NumeroVersIdent(xi->XiAvantage(), AArticle.NumeroAvantageEnNature, true, xi, AErreur);
}

bool TNetRelationStageAvantageEnNature::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                          TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_Rel_StageAvantageEnNature");
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_Rel_StageAvantageNature"), {AjouterIdent(AStructure)}});
    netstages::AjouterCardinalCle(AStructure, ATablesDeclarees, "IDENTSTAGE", "FK_Rel_Stage", TXiStage::Classe());
    // The column's name is spelled so in the exported schema.
    netstages::AjouterCardinalCle(AStructure, ATablesDeclarees, "IDENTAVENATGEENNATURE", "FK_Rel_AvantageEnNature",
                                  TXiAvantageEnNature::Classe());
    return true;
}

void TNetRelationStageAvantageEnNature::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationStageAvantageEnNature*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTSTAGE", r.IdentStage);
    colonnessql::Remplir(AChamps, "IDENTAVENATGEENNATURE", r.IdentAvantageEnNature);
}

// ---- Initial records

namespace netstages {

// The three benefits every base has: each one missing is created again whenever the base is not
// read-only, even in a table that has records.
class TGestionnaireArticlesInitiauxAvantageEnNature : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxAvantageEnNature, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxAvantageEnNature(TXiAvantageEnNature* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ALectureSeule) override {
        if (ALectureSeule || !FXi)
            return;
        for (const QString& libelle :
             {QStringLiteral("Transport"), QStringLiteral("Tickets restaurant"), QStringLiteral("Hébergement")}) {
            if (FXi->AvantageDeLibelle(libelle) != 0)
                continue;
            try {
                uint32_t numero = 0;
                CreerServiceAvantageEnNature(FXi)->Creer(libelle, numero);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiAvantageEnNature* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireAvantageEnNature(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxAvantageEnNature>(
        static_cast<TXiAvantageEnNature*>(ABaseXi->GetTableFromType(&TXiAvantageEnNature::Classe())));
}

} // namespace netstages

// ---- Registrations

const TDeclarationNetXi& DeclarationNetActiviteEntreprise() {
    static const TDeclarationNetXi declaration{&TXiActiviteEntreprise::Classe(), QStringLiteral("ACTIVITEENTREPRISE"),
                                               {10, 0, 0, 0}, FabriqueNetXi<TNetActiviteEntreprise>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetFonctionDansEntreprise() {
    static const TDeclarationNetXi declaration{&TXiFonctionDansEntreprise::Classe(),
                                               QStringLiteral("FONCTIONDANSENTREPRISE"), {10, 0, 0, 0},
                                               FabriqueNetXi<TNetFonctionDansEntreprise>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAvantageEnNature() {
    static const TDeclarationNetXi declaration{&TXiAvantageEnNature::Classe(),
                                               QStringLiteral("AVANTAGEENNATURE"),
                                               {11, 0, 0, 0},
                                               FabriqueNetXi<TNetAvantageEnNature>,
                                               {},
                                               netstages::CreerGestionnaireAvantageEnNature};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetEntreprise() {
    static const TDeclarationNetXi declaration{&TXiEntreprise::Classe(), QStringLiteral("ENTREPRISE"), {10, 0, 0, 0},
                                               FabriqueNetXi<TNetEntreprise>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetEntrepriseAvant11_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMaitreDeStage() {
    static const TDeclarationNetXi declaration{&TXiMaitreDeStage::Classe(), QStringLiteral("MAITREDESTAGE"),
                                               {10, 0, 0, 0}, FabriqueNetXi<TNetMaitreDeStage>,
                                               {{{11, 0, 4}, FabriqueNetXi<TNetMaitreDeStageAvant11_0_4>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetStage() {
    static const TDeclarationNetXi declaration{&TXiStage::Classe(), QStringLiteral("STAGE"), {10, 0, 0, 0},
                                               FabriqueNetXi<TNetStage>,
                                               {{{11, 0, 2}, FabriqueNetXi<TNetStageAvant11_0_2>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetDatesDeStage() {
    static const TDeclarationNetXi declaration{&TXiDatesDeStage::Classe(), QStringLiteral("DATESDESTAGE"),
                                               {10, 0, 0, 0}, FabriqueNetXi<TNetDatesDeStage>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetDocumentDeStage() {
    static const TDeclarationNetXi declaration{&TXiDocumentDeStage::Classe(), QStringLiteral("DOS"), {10, 0, 0, 0},
                                               FabriqueNetXi<TNetDocumentDeStage>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationStageAvantageEnNature() {
    static const TDeclarationNetXi declaration{&TXiRelationStageAvantageEnNature::Classe(),
                                               QStringLiteral("RELATIONSTAGEAVANTAGEENNATURE"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationStageAvantageEnNature>};
    return declaration;
}

} // namespace zv
