#include "model/staffing/netpersonnel.h"

#include "stored/tables/colonnessql.h"
#include "model/people/authentifiants.h"
#include "model/people/servicesauthentifiant.h"
#include "model/references/listesreference.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "storage/basefile/netbase.h"

namespace zv {

TXiClientServeur_* XiCopiesDePersonnel(TXiPersonnel_Base* AXi) { return AXi->XiCopieUtilisateur(); }

TXiClientServeur_* XiCivilitesDePersonnel(TXiPersonnel_Base* AXi) { return AXi->XiCivilite(); }

// ---- Logins of files before 11.0.0

void TActionPLAIdentifiantsPersonnelAvant11_0_0::SetInfos(const QString& AIdentifiantConnexion,
                                                          const QString& AIdentifiantCAS, const QString& AMotDePasse) {
    FIdentifiantConnexion.SetLoginEnClair(AIdentifiantConnexion);
    FIdentifiantCAS.SetLoginEnClair(AIdentifiantCAS);
    FMotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
    FActif = FXiAuthentifiant != nullptr;
}

void TActionPLAIdentifiantsPersonnelAvant11_0_0::Executer(uint32_t ANumeroArticle, Ref<IErreur>&) {
    const QString nom = ChampDeNumero(*FXi, ANumeroArticle, &TypePersonnel::Nom);
    const QString stocke = FIdentifiantConnexion.GetLoginEnClair();
    const QString base = !stocke.isEmpty() || nom.isEmpty() ? stocke : nom;
    TypeLoginChiffre login;
    login.SetLoginEnClair(FXiAuthentifiant->LoginLibre(base, TypeGenreConnexion::GConnex_Personnel));
    FIdentifiantConnexion = login;
    const Ref<IServiceAuthentifiant> service = CreerServiceAuthentifiant(FXiAuthentifiant);
    if (!login.GetLoginEnClair().isEmpty()) {
        uint32_t numero = 0;
        service->Creer(ANumeroArticle, TypeGenreConnexion::GConnex_Personnel, TypeGenreAuthentifiant::GAut_Net, login,
                       FMotDePasse, numero);
        service->ModifierMasquerMotDePasse(numero, true);
    }
    if (!FIdentifiantCAS.GetLoginEnClair().isEmpty()) {
        uint32_t numero = 0;
        service->Creer(ANumeroArticle, TypeGenreConnexion::GConnex_Personnel, TypeGenreAuthentifiant::GAut_CAS,
                       FIdentifiantCAS, TypeMotDePasseChiffre(), numero);
    }
}

// ---- Staff

void TNetPersonnel::ArticleVersNet(const TypePersonnel& AArticle, TypeNetPersonnel& AArticleNet, uint32_t,
                                   Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPersonnel_Base*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Genre = AArticle.Genre;
    AArticleNet.IdentTableExterne =
        NumeroVersIdent(XiCopiesDePersonnel(xi), AArticle.NoTableExterne, false, xi, AErreur);
    AArticleNet.EspacePNet = AArticle.EspacePNet;
    AArticleNet.IdentCivilite =
        NumeroVersIdent(XiCivilitesDePersonnel(xi), AArticle.NumeroCivilite, false, xi, AErreur);
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Prenoms = AArticle.Prenoms;
    AArticleNet.Email = AArticle.Email;
    AArticleNet.TelephoneFixe = AArticle.TelephoneFixe;
    AArticleNet.TelephonePortable = AArticle.TelephonePortable;
}

bool TNetPersonnel::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PERSONNEL");
    AjouterIdent(AStructure);
    auto* nom = AjouterColonne<TStructureChampChaine>(AStructure, "NOM", false, 30);
    auto* prenoms = AjouterColonne<TStructureChampChaine>(AStructure, "PRENOMS", false, 30);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTCIVILITE", "FK_PERSONNELCIV", TXiCivilite::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTCUTILISATEUR", "FK_PERSONNELCUTIL",
                     TXiCopieUtilisateur::Classe());
    AjouterColonne<TStructureChampChaine>(AStructure, "GENRE", false, 50);
    AjouterColonne<TStructureChampChaine>(AStructure, "ESPACEPNET", false, 50);
    AjouterColonne<TStructureChampChaine>(AStructure, "MAIL", false, 60);
    for (const char* colonne : {"TELFIXE", "TELPORTINDICATIF", "TELPORTNUMERO"})
        AjouterColonne<TStructureChampChaine>(AStructure, colonne, false, 20);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PERSONNEL"), {nom, prenoms}, false});
    return true;
}

void TNetPersonnel::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetPersonnel*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "NOM", p.Nom);
    colonnessql::Remplir(AChamps, "PRENOMS", p.Prenoms);
    colonnessql::Remplir(AChamps, "IDENTCIVILITE", p.IdentCivilite);
    colonnessql::Remplir(AChamps, "IDENTCUTILISATEUR", p.IdentTableExterne);
    colonnessql::Remplir(AChamps, "GENRE", LibelleGenrePersonnel(p.Genre));
    colonnessql::Remplir(AChamps, "ESPACEPNET", LibelleEspacePointNet(p.EspacePNet));
    colonnessql::Remplir(AChamps, "MAIL", p.Email);
    colonnessql::Remplir(AChamps, "TELFIXE", p.TelephoneFixe);
    colonnessql::Remplir(AChamps, "TELPORTINDICATIF", p.TelephonePortable.Indicatif);
    colonnessql::Remplir(AChamps, "TELPORTNUMERO", p.TelephonePortable.Numero);
}

void TNetPersonnelAvant11_0_0::NetVersArticle(const TypeNetPersonnelAvant11_0_0& AArticleNet, TypePersonnel& AArticle,
                                              bool, Ref<IErreur>& AErreur) {
    LirePersonnel(AArticleNet, AArticle, AErreur);
    if (FActionIdentifiants)
        FActionIdentifiants->SetInfos(AArticleNet.IdentifiantConnexion, AArticleNet.IdentifiantCAS,
                                      AArticleNet.MotDePasse);
}

const TDeclarationNetXi& DeclarationNetPersonnel() {
    static const TDeclarationNetXi declaration{&TXiPersonnel::Classe(),
                                               QStringLiteral("PERSONNEL"),
                                               {10, 0, 0, 0},
                                               FabriqueNetXi<TNetPersonnel>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetPersonnelAvant11_0_0>}}};
    return declaration;
}

TNetXi* InstancierNetPersonnel(TNetBase* ABase) {
    TNetXi* netXi = InstancierNetXiZV(ABase, DeclarationNetPersonnel());
    if (!netXi || !(ABase->VersionFichier() < TypeVersion::Create({11, 0, 0})))
        return netXi;
    auto* authentifiants =
        static_cast<TXiAuthentifiant_Base*>(netXi->BaseXi()->GetTableFromType(&TXiAuthentifiant::Classe()));
    if (!authentifiants)
        return netXi;
    auto action = std::make_unique<TActionPLAIdentifiantsPersonnelAvant11_0_0>(
        netXi->BaseXi(), static_cast<TXiPersonnel_Base*>(netXi->Table()), authentifiants);
    static_cast<TNetPersonnelAvant11_0_0*>(netXi)->FActionIdentifiants = action.get();
    netXi->AjouterActionPostLecture(std::move(action));
    return netXi;
}

} // namespace zv
