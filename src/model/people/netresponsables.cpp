#include "model/people/netresponsables.h"

#include "model/people/authentifiants.h"
#include "model/people/servicesauthentifiant.h"
#include "records/database/basexi.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"

#include <algorithm>

namespace zv {

namespace netresponsables {

TAdresseNetHelper Adresses(const TXiResponsable_Base& AXi) {
    return {AXi.XiLieu(), AXi.XiPays(), AXi.XiProvince()};
}

TStructureChamp* AjouterChaine(TStructureTable& AStructure, const char* ANom, int32_t ATaille,
                               bool ANullInterdit = false) {
    auto* champ = AStructure.AjouterChamp(std::make_unique<TStructureChampChaine>(QString::fromLatin1(ANom), ATaille));
    champ->FNullInterdit = ANullInterdit;
    return champ;
}

TStructureChamp* AjouterReference(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                                  const char* ANom, const char* ANomContrainte, const TClasse& AClasseCible) {
    auto* champ = AStructure.AjouterChamp(std::make_unique<TStructureChampReference>(QString::fromLatin1(ANom)));
    TStructureTable* cible = nullptr;
    if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, AClasseCible, cible))
        AStructure.AjouterContrainteFK({QString::fromLatin1(ANomContrainte), champ, cible, identCible});
    return champ;
}

void Remplir(TDictionnaireStructureChamp& AChamps, const char* ANom, const auto& AValeur) {
    AChamps.GetItem(QString::fromLatin1(ANom))->SetValeur(AValeur);
}

} // namespace netresponsables

template <class TNet>
void NetResponsableVersArticle(const TXiResponsable_Base& AXi, const TNet& AArticleNet, TypeResponsable& AArticle,
                               Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Prenoms = AArticleNet.Prenoms;
    netresponsables::Adresses(AXi).NetAdresseToAdresse(&AXi, AErreur, AArticle.Adresse, AArticleNet.Adresse);
    AArticle.EMail = AArticleNet.EMail;
    AArticle.NumeroSituation = IdentVersNumero(AXi.XiSituation(), AArticleNet.IdentSituation, false, &AXi, AErreur, true);
    AArticle.NumeroCivilite = IdentVersNumero(AXi.XiCivilite(), AArticleNet.IdentCivilite, false, &AXi, AErreur, true);
    AArticle.TelephoneFixe = AArticleNet.TelephoneFixe;
    AArticle.PortableModifie = AArticleNet.PortableModifie;
    AArticle.TelephonePortable.Indicatif = AArticleNet.TelephonePortable.Indicatif;
    AArticle.TelephonePortable.Numero = AArticleNet.TelephonePortable.Numero;
    AArticle.TelephoneBureau = AArticleNet.TelephoneBureau;
    AArticle.SMSAutorise = AArticleNet.SMSAutorise;
    AArticle.DestinataireEnvoiInfo = AArticleNet.DestinataireEnvoiInfo;
    AArticle.NumeroProfession =
        IdentVersNumero(AXi.XiProfession(), AArticleNet.IdentProfession, false, &AXi, AErreur, true);
}

template void NetResponsableVersArticle(const TXiResponsable_Base&, const TypeNetResponsable&, TypeResponsable&,
                                        Ref<IErreur>&);
template void NetResponsableVersArticle(const TXiResponsable_Base&, const TypeNetResponsableAvant_10_0_0&,
                                        TypeResponsable&, Ref<IErreur>&);

void TNetResponsable::NetVersArticle(const TypeNetResponsable& AArticleNet, TypeResponsable& AArticle, bool,
                                     Ref<IErreur>& AErreur) {
    NetResponsableVersArticle(*static_cast<TXiResponsable_Base*>(Table()), AArticleNet, AArticle, AErreur);
}

void TNetResponsable::ArticleVersNet(const TypeResponsable& AArticle, TypeNetResponsable& AArticleNet, uint32_t,
                                     Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiResponsable_Base*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Prenoms = AArticle.Prenoms;
    netresponsables::Adresses(*xi).AdresseToNetAdresse(xi, AErreur, AArticleNet.Adresse, AArticle.Adresse);
    AArticleNet.EMail = AArticle.EMail;
    AArticleNet.IdentSituation = NumeroVersIdent(xi->XiSituation(), AArticle.NumeroSituation, false, xi, AErreur);
    AArticleNet.IdentCivilite = NumeroVersIdent(xi->XiCivilite(), AArticle.NumeroCivilite, false, xi, AErreur);
    AArticleNet.TelephoneFixe = AArticle.TelephoneFixe;
    AArticleNet.PortableModifie = AArticle.PortableModifie;
    AArticleNet.TelephonePortable.Indicatif = AArticle.TelephonePortable.Indicatif;
    AArticleNet.TelephonePortable.Numero = AArticle.TelephonePortable.Numero;
    AArticleNet.TelephoneBureau = AArticle.TelephoneBureau;
    AArticleNet.SMSAutorise = AArticle.SMSAutorise;
    AArticleNet.DestinataireEnvoiInfo = AArticle.DestinataireEnvoiInfo;
    AArticleNet.IdentProfession = NumeroVersIdent(xi->XiProfession(), AArticle.NumeroProfession, false, xi, AErreur);
}

void TNetResponsableAvant_12_0_0::NetVersArticle(const TypeNetResponsableAvant_12_0_0& AArticleNet,
                                                 TypeResponsable& AArticle, bool, Ref<IErreur>& AErreur) {
    NetResponsableVersArticle(*static_cast<TXiResponsable_Base*>(Table()), AArticleNet, AArticle, AErreur);
}

void TNetResponsableAvant_10_0_0::NetVersArticle(const TypeNetResponsableAvant_10_0_0& AArticleNet,
                                                 TypeResponsable& AArticle, bool, Ref<IErreur>& AErreur) {
    NetResponsableVersArticle(*static_cast<TXiResponsable_Base*>(Table()), AArticleNet, AArticle, AErreur);
}

bool TNetResponsable::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace netresponsables;
    AStructure.FNomTable = QStringLiteral("ZVN_RESPONSABLE");
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_RESPONSABLE"), {ident}});
    auto* nom = AjouterChaine(AStructure, "NOM", 50, true);
    auto* prenoms = AjouterChaine(AStructure, "PRENOMS", 30, true);
    auto* civilite = AjouterReference(AStructure, ATablesDeclarees, "IDENTCIVILITE", "FK_RESPONSABLECIVILITE",
                                      TXiCivilite::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSITUATION", "FK_RESPONSABLESITUATION", TXiSituation::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROFESSION", "FK_RESPONSABLEPROFESSION",
                     TXiProfession::Classe());
    auto* adresse1 = AjouterChaine(AStructure, "ADRESSE1", 60);
    AjouterChaine(AStructure, "ADRESSE2", 60);
    AjouterChaine(AStructure, "ADRESSE3", 60);
    AjouterChaine(AStructure, "ADRESSE4", 60);
    AjouterChaine(AStructure, "CODEPOSTAL", 8);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTLIEU", "FK_RESPONSABLELIEU", TXiLieu::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPAYS", "FK_RESPONSABLEPAYS", TXiPays::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROVINCE", "FK_RESPONSABLEPROVINCE", TXiProvince::Classe());
    AjouterChaine(AStructure, "EMAIL", 100);
    AjouterChaine(AStructure, "TELEPHONEFIXE", 20);
    AjouterChaine(AStructure, "TELEPHONEPORTABLEINDICATIF", 20);
    AjouterChaine(AStructure, "TELEPHONEPORTABLENUMERO", 20);
    AjouterChaine(AStructure, "TELEPHONEBUREAU", 20);
    AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QStringLiteral("SMSAUTORISE")));
    AStructure.AjouterChamp(std::make_unique<TStructureChampBoolean>(QStringLiteral("DESTINATAIREENVOIINFO")));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_RESPONSABLE"), {nom, prenoms, adresse1, civilite}, true});
    return true;
}

void TNetResponsable::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using netresponsables::Remplir;
    const auto& r = *static_cast<const TypeNetResponsable*>(AArticleNet);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "NOM", r.Nom);
    Remplir(AChamps, "PRENOMS", r.Prenoms);
    Remplir(AChamps, "IDENTCIVILITE", r.IdentCivilite);
    Remplir(AChamps, "IDENTSITUATION", r.IdentSituation);
    Remplir(AChamps, "IDENTPROFESSION", r.IdentProfession);
    Remplir(AChamps, "ADRESSE1", r.Adresse.Adresse1);
    Remplir(AChamps, "ADRESSE2", r.Adresse.Adresse2);
    Remplir(AChamps, "ADRESSE3", r.Adresse.Adresse3);
    Remplir(AChamps, "ADRESSE4", r.Adresse.Adresse4);
    Remplir(AChamps, "CODEPOSTAL", r.Adresse.CodePostal);
    Remplir(AChamps, "IDENTLIEU", r.Adresse.IdentLieu);
    Remplir(AChamps, "IDENTPAYS", r.Adresse.IdentPays);
    Remplir(AChamps, "IDENTPROVINCE", r.Adresse.IdentProvince);
    Remplir(AChamps, "EMAIL", r.EMail);
    Remplir(AChamps, "TELEPHONEFIXE", r.TelephoneFixe);
    Remplir(AChamps, "TELEPHONEPORTABLEINDICATIF", r.TelephonePortable.Indicatif);
    Remplir(AChamps, "TELEPHONEPORTABLENUMERO", r.TelephonePortable.Numero);
    Remplir(AChamps, "TELEPHONEBUREAU", r.TelephoneBureau);
    Remplir(AChamps, "SMSAUTORISE", r.SMSAutorise);
    Remplir(AChamps, "DESTINATAIREENVOIINFO", r.DestinataireEnvoiInfo);
}

// ---- Logins of the guardians of older bases

TCreerAutentifiantResponsableAvant12_0_0::TCreerAutentifiantResponsableAvant12_0_0(
    TXiResponsable_Base* AXiResponsable, TXiAuthentifiant_Base* AXiAuthentifiant,
    std::function<int32_t()> ALongueurMotDePasse)
    : TImplemente(true), FXiResponsable(AXiResponsable), FXiAuthentifiant(AXiAuthentifiant),
      FLongueurMotDePasse(std::move(ALongueurMotDePasse)) {}

Ref<IErreur> TCreerAutentifiantResponsableAvant12_0_0::ExecuterPostTable(TClassXiCS) {
    if (!FXiResponsable || !FXiAuthentifiant)
        return nullptr;
    const TypeGenreConnexion genre = TypeGenreConnexion::GConnex_Responsable;
    const Ref<IServiceAuthentifiant> service = CreerServiceAuthentifiant(FXiAuthentifiant);
    const int32_t longueur = FLongueurMotDePasse ? FLongueurMotDePasse() : 0;
    TCardinalDynArray numeros;
    FXiResponsable->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : numeros) {
        if (FXiAuthentifiant->AuthentifiantNetDeIndividu(numero, genre) != 0)
            continue;
        TypeLoginChiffre login;
        login.SetLoginEnClair(FXiAuthentifiant->LoginLibre(FXiResponsable->Donnees(numero)->Nom, genre));
        // Neither the login nor the password is reported: a refusal is dropped, as the service's
        // exceptions are at every conversion.
        try {
            uint32_t authentifiant = 0;
            service->Creer(numero, genre, TypeGenreAuthentifiant::GAut_Net, login,
                           MotDePasseChiffreDepuisTexte(MotDePasseAleatoire(longueur)), authentifiant);
        } catch (const Exception&) {
        }
    }
    return nullptr;
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetSituation() {
    static const TDeclarationNetXi declaration{&TXiSituation::Classe(), QStringLiteral("SIT"), {8, 0, 0, 0},
                                               FabriqueNetXi<TNetSituation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetResponsable() {
    static const TDeclarationNetXi declaration{&TXiResponsable::Classe(),
                                               QStringLiteral("RSP"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetResponsable>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetResponsableAvant_10_0_0>},
                                                {{12, 0, 0}, FabriqueNetXi<TNetResponsableAvant_12_0_0>}}};
    return declaration;
}

TNetXi* InstancierNetResponsable(TNetBase* ABase, std::function<int32_t()> ALongueurMotDePasse) {
    TNetXi* table = InstancierNetXiZV(ABase, DeclarationNetResponsable());
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    if (!table || !convertisseurs || !(ABase->VersionFichier() < TypeVersion::Create({12, 0, 0})))
        return table;
    TBaseXi* baseXi = BaseXiDe(ABase);
    auto* authentifiants = static_cast<TXiAuthentifiant_Base*>(baseXi->GetTableFromType(&TXiAuthentifiant::Classe()));
    const auto convertisseur = Creer<TCreerAutentifiantResponsableAvant12_0_0>(
        static_cast<TXiResponsable_Base*>(table->Table()), authentifiants, std::move(ALongueurMotDePasse));
    convertisseurs->AjouterConvertisseurPostTable(QStringLiteral("CreerAutentifiantResponsableAvant12_0_0"),
                                                  convertisseur.get(), {&TXiAuthentifiant::Classe()});
    return table;
}

} // namespace zv
