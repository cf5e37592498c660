// The stored staff: the row of each layout, and the logins a staff member of a file before 11.0.0
// held, which become logins of the logins table.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

namespace zv {
namespace netpersonnel_test {
namespace {

using test::TOctets;

// A row of the current layout: the identifier, the kind, no user copy, the web space, the civility,
// then the six texts.
TOctets LigneActuelle(uint32_t AIdent, uint8_t AGenre, uint8_t AEspace, uint32_t ACivilite,
                      const QStringList& ATextes) {
    TOctets ligne;
    ligne.Ligne().Cardinal(AIdent).Octet(AGenre).Cardinal(0).Octet(AEspace).Cardinal(ACivilite);
    for (const QString& texte : ATextes)
        ligne.Chaine(texte);
    return ligne;
}

// Before 11.0.0 the row went on with the central-authentication login, the login and the password.
TOctets LigneAvant11(uint32_t AIdent, const QString& ANom, const QString& ACAS, const QString& ALogin,
                     const QString& AMotDePasse) {
    TOctets ligne = LigneActuelle(AIdent, 0, 2, 0, {ANom, QStringLiteral("Jo"), {}, {}, {}, {}});
    ligne.Chaine(ACAS).Chaine(ALogin).Chaine(AMotDePasse);
    return ligne;
}

TEST(NetPersonnel, LigneDeChaqueDisposition) {
    test::TBaseLiensEssai base;
    test::TBaseXiLiens& xi = base.Xi();
    const uint32_t madame = xi.XiCivilite->Ajouter(TypeCivilite{0, QStringLiteral("Mme")});
    TypePersonnel p;
    p.Genre = TypeGenrePersonnel::GP_Appariteur;
    p.EspacePNet = TypeEspacePointNet::EPN_Appariteur;
    p.NumeroCivilite = madame;
    p.Nom = QStringLiteral("Léa");
    p.Prenoms = QStringLiteral("B");
    p.Email = QStringLiteral("l@x");
    p.TelephoneFixe = QStringLiteral("01");
    p.TelephonePortable = {QStringLiteral("+33"), QStringLiteral("6")};
    const uint32_t numero = xi.XiPersonnel->Ajouter(p);
    Ref<IErreur> erreur;
    const QStringList textes{QStringLiteral("Léa"), QStringLiteral("B"),   QStringLiteral("l@x"),
                             QStringLiteral("01"),  QStringLiteral("+33"), QStringLiteral("6")};
    EXPECT_EQ(test::EcrireLigne(base.Table("PERSONNEL"), numero, erreur).toHex(),
              LigneActuelle(1, 0, 2, 1, textes).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // A civility missing from the file is reported; the record is kept without civility.
    const QStringList zoe6{QStringLiteral("Zoé"), {}, {}, {}, {}, {}};
    test::LireLigne(base.Table("PERSONNEL"), LigneActuelle(7, 1, 1, 9, zoe6).Octets, erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 9")));
    const uint32_t sansCivilite = xi.XiPersonnel->PersonnelDeNom(QStringLiteral("Zoé"), QString());
    ASSERT_NE(sansCivilite, 0u);
    EXPECT_EQ(xi.XiPersonnel->ArticleExistant(sansCivilite).NumeroCivilite, 0u);
    static_cast<TCustomXi*>(xi.XiPersonnel)->Supprimer(sansCivilite);
    erreur = {};
    test::LireLigne(base.Table("PERSONNEL"), LigneActuelle(8, 1, 1, 1, zoe6).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t zoe = xi.XiPersonnel->PersonnelDeNom(QStringLiteral("Zoé"), QString());
    ASSERT_NE(zoe, 0u);
    EXPECT_EQ(xi.XiPersonnel->ArticleExistant(zoe).NumeroCivilite, madame);
    EXPECT_EQ(xi.XiPersonnel->ArticleExistant(zoe).Genre, TypeGenrePersonnel::GP_CopieUtilisateur);
    EXPECT_EQ(xi.XiPersonnel->ArticleExistant(zoe).EspacePNet, TypeEspacePointNet::EPN_Secretariat);

    // Before 10.0.0 there was no staff in the files.
    base.Version({9, 0, 0, 0});
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("PERSONNEL")), nullptr);
}

TEST(NetPersonnel, LesIdentifiantsAvant11DeviennentDesAuthentifiants) {
    test::TBaseLiensEssai base;
    test::TBaseXiLiens& xi = base.Xi();
    base.Version({10, 5, 0, 0});
    TNetXi& table = base.Table("PERSONNEL");
    EXPECT_STREQ(table.ClassType().FNom, "TNetPersonnelAvant11_0_0");
    Ref<IErreur> erreur;
    test::LireLigne(table,
                    LigneAvant11(1, QStringLiteral("Gardien"), QStringLiteral("cas1"), QStringLiteral("jdupont"),
                                 QStringLiteral("secret"))
                        .Octets,
                    erreur);
    test::LireLigne(table, LigneAvant11(2, QStringLiteral("De La Tour"), {}, {}, QStringLiteral("x")).Octets, erreur);
    // A stored login already taken among the staff is made unique.
    test::LireLigne(table, LigneAvant11(3, QStringLiteral("Autre"), {}, QStringLiteral("JDupont"), {}).Octets, erreur);
    test::LireLigne(table, LigneAvant11(4, QString(), {}, {}, {}).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    const TXiAuthentifiant& logins = *xi.XiAuthentifiant;
    const auto login = [&](uint32_t AIdent, TypeGenreAuthentifiant AGenre) -> const TypeAuthentifiant* {
        const uint32_t personnel = xi.XiPersonnel->NumeroDepuisIdent(AIdent);
        const uint32_t numero =
            logins.AuthentifiantDeIndividu(personnel, AGenre, TypeGenreConnexion::GConnex_Personnel);
        return numero ? &logins.ArticleExistant(numero) : nullptr;
    };
    const TypeAuthentifiant* gardien = login(1, TypeGenreAuthentifiant::GAut_Net);
    ASSERT_NE(gardien, nullptr);
    EXPECT_EQ(gardien->Login.GetLoginEnClair(), QStringLiteral("jdupont"));
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(gardien->MotDePasse), QStringLiteral("secret"));
    EXPECT_TRUE(gardien->MasquerMDP);
    const TypeAuthentifiant* cas = login(1, TypeGenreAuthentifiant::GAut_CAS);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->Login.GetLoginEnClair(), QStringLiteral("cas1"));
    ASSERT_NE(login(2, TypeGenreAuthentifiant::GAut_Net), nullptr);
    EXPECT_EQ(login(2, TypeGenreAuthentifiant::GAut_Net)->Login.GetLoginEnClair(), QStringLiteral("DeLaTour"));
    EXPECT_EQ(login(2, TypeGenreAuthentifiant::GAut_CAS), nullptr);
    ASSERT_NE(login(3, TypeGenreAuthentifiant::GAut_Net), nullptr);
    EXPECT_EQ(login(3, TypeGenreAuthentifiant::GAut_Net)->Login.GetLoginEnClair(), QStringLiteral("JDupont2"));
    EXPECT_EQ(login(4, TypeGenreAuthentifiant::GAut_Net), nullptr);
}

} // namespace
} // namespace netpersonnel_test
} // namespace zv
