// The stored resource layouts: hand-built rows of each file version read into the record, the
// current layout written back byte for byte, the limits read under a time-grid change, and the
// default rows an older file gets.

#include "model/resources/testsupportressources.h"

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/documents/netentetes.h"
#include "model/documents/netmaquettes.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/testsupportparametres.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/testsupportexportsql.h"

#include <QtCore/QScopeGuard>
#include <gtest/gtest.h>


namespace zv {
namespace netressources_test {
namespace {

using testsupportparametres::TOctets;

// Weeks 1 to 3, not empty.
constexpr uint64_t cSemaines1a3 = 0x0E;

TOctets& Adresse(TOctets& AOctets) {
    return AOctets.Chaine("1 rue Haute").Chaine("").Chaine("").Chaine("").Chaine("69000").Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0));
}

struct FichierRessources : ::testing::Test {
    FichierRessources() {
        test::TBaseXiRessources& b = FBase.Xi();
        // Coefficients 0.5 and 0.25: 4887 lies nearest the first.
        test::TypeStatutEssai s;
        s.Nom = QStringLiteral("Quart");
        s.Quotite = 125;
        s.T1 = 100;
        FQuart = b.XiStatut->Ajouter(s);
        s.Nom = QStringLiteral("Demi");
        s.Quotite = 150;
        FDemi = b.XiStatut->Ajouter(s);
        FMme = b.XiCivilite->CiviliteDeNom(QStringLiteral("Mme"));
    }

    // Reads one stored record of a file of version AVersion into a resource; every byte must be used.
    TypeRessource Lire(std::vector<uint8_t> AVersion, const QByteArray& AOctets, Ref<IErreur>& AErreur,
                       const char* AClasse) {
        FBase.Base().SetVersionFichier(TypeVersion::Create(AVersion), true);
        TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
        EXPECT_EQ(QString::fromLatin1(table->ClassType().FNom), QString::fromLatin1(AClasse));
        TMemoryStream flux(AOctets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        void* stocke = table->AllouerArticleStocke();
        const auto libererStocke = qScopeGuard([&] { table->LibererArticleStocke(stocke); });
        table->LireArticleStocke(formateur, stocke);
        EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "bytes left after the record";
        TypeRessource ressource;
        table->ConvertirVersMemoire(stocke, &ressource, AErreur, false);
        return ressource;
    }

    test::TBaseRessourcesEssai FBase;
    uint32_t FQuart = 0;
    uint32_t FDemi = 0;
    uint32_t FMme = 0;
};

// A teacher of today's layout with a dangling status.
QByteArray ProfesseurActuel(uint32_t AIdentCivilite) {
    TOctets o;
    o.Valeur(uint32_t(7)).Chaine("DUR").Chaine("Durand").Chaine("").Chaine("DU").Valeur(int32_t(0)).Octet(1)
        .Valeur(int32_t(6)).Valeur(int32_t(20)).Valeur(cSemaines1a3).Valeur(uint32_t(0)).Valeur(uint32_t(0));
    for (int32_t quota : {1000, 600, 0, 0, 200, 200, 10, 0})
        o.Valeur(quota);
    o.Valeur(uint32_t(1)).Valeur(AIdentCivilite).Valeur(uint32_t(77)).Chaine("Anne").Chaine("a@x.fr").Chaine("");
    Adresse(o).Chaine("0400").Chaine("+33").Chaine("0600").Chaine("B2").Double(39000).Valeur(int32_t(0))
        .Valeur(uint32_t(0)).Octet(0).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(int32_t(0)).Valeur(int32_t(5)).Valeur(int32_t(9)).Octet(1).Octet(0).Octet(0)
        .Valeur(uint32_t(0x123456)).Valeur(uint32_t(0)).Valeur(uint32_t(1)).Chaine("note").Chaine("CF")
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Octet(0).Octet(0)
        .Valeur(uint16_t(0));
    return o.Octets;
}

TEST_F(FichierRessources, ProfesseurDuFormatActuel) {
    Ref<IErreur> erreur;
    const TypeRessource r = Lire({12, 0, 0}, ProfesseurActuel(FBase.Xi().XiCivilite->IdentDepuisNumero(FMme)),
                                 erreur, "TNetRessource");
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.Nom, QStringLiteral("Durand"));
    EXPECT_EQ(r.Identifiant, QStringLiteral("DUR"));
    EXPECT_EQ(r.DomaineModifie, (TypeDomaine{1, 2, 3}));
    EXPECT_EQ(r.NumeroCivilite, FMme);
    EXPECT_EQ(r.NumeroStatut, FDemi); // the status nearest 4887
    EXPECT_EQ(r.QuotiteT1, 600);
    EXPECT_EQ(r.ModeCalculHS, TypeModeCalculHS::CalculReel);
    EXPECT_EQ(r.Telephone.Portable.Indicatif, QStringLiteral("33"));
    EXPECT_EQ(r.Telephone.Bureau, QStringLiteral("B2"));
    EXPECT_EQ(r.Adresse.CodePostal, QStringLiteral("69000"));
    EXPECT_EQ(r.InfoNaissance.Date, TDateTime(39000));
    EXPECT_EQ(r.JoursParSemaineMaximum, 5);
    EXPECT_TRUE(r.AvecReceptionSMS);
    EXPECT_EQ(r.Couleur, cCouleurRessourceParDefaut); // a teacher's colour is not kept
    EXPECT_EQ(r.PeriodeQRXDeporte, TypePeriodeQRXDeporte::pesd_Semaine);
    EXPECT_EQ(r.Memo, QStringLiteral("note"));
    EXPECT_EQ(r.CodeFiscal, QStringLiteral("CF"));
}

// A promotion of a 11.x file.
QByteArray PromotionAvant12() {
    TOctets o;
    o.Valeur(uint32_t(3)).Chaine("").Chaine("L1").Chaine("Licence 1").Chaine("L1").Valeur(int32_t(30)).Octet(1)
        .Octet(0).Valeur(int32_t(0)).Valeur(int32_t(0)).Valeur(cSemaines1a3).Valeur(uint32_t(0))
        .Valeur(uint32_t(2));
    for (int i = 0; i < 8; ++i)
        o.Valeur(int32_t(0));
    o.Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("").Chaine("").Chaine("");
    Adresse(o).Chaine("").Chaine("").Chaine("").Double(0).Valeur(uint32_t(0)).Octet(1).Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Octet(0)
        .Octet(0).Octet(0).Valeur(uint32_t(0x00FF00)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("memo")
        .Valeur(uint32_t(0)).Valeur(uint32_t(0));
    return o.Octets;
}

TEST_F(FichierRessources, PromotionAvant12) {
    Ref<IErreur> erreur;
    const TypeRessource r = Lire({11, 2, 0}, PromotionAvant12(), erreur, "TNetRessourceAvant_12_0_0");
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(r.Genre, TypeGenreRessource::Classe);
    EXPECT_EQ(r.LibelleLong, QStringLiteral("Licence 1"));
    EXPECT_EQ(r.EffectifSaisi, 30);
    EXPECT_TRUE(r.LiensSelonEleves);
    EXPECT_EQ(r.Couleur, 0x00FF00u);
    EXPECT_TRUE(r.ECTSAttributionParModule);
    EXPECT_FALSE(r.ECTSAvecRattrapage);
    EXPECT_EQ(r.ECTSNoteSeuilRattrapage, 2560);
    EXPECT_EQ(r.Memo, QStringLiteral("memo"));
    EXPECT_EQ(r.CodeFiscal, QString());
}

// A teacher of a 10.x file, quotas in hundredths of an hour.
QByteArray ProfesseurAvant11() {
    TOctets o;
    o.Valeur(uint32_t(9)).Chaine("jdupont").Chaine("JD").Chaine("").Chaine("Dupont").Chaine("DP")
        .Valeur(int32_t(80)).Valeur(int32_t(0)).Octet(1).Octet(0).Valeur(int32_t(0)).Valeur(int32_t(0))
        .Valeur(cSemaines1a3).Valeur(uint32_t(0)).Valeur(uint32_t(0));
    for (int32_t quota : {3000, 1850, 0, 0, 0, 0, 10, 150})
        o.Valeur(quota);
    o.Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("secret").Chaine("Jean").Chaine("")
        .Chaine("");
    Adresse(o).Chaine("").Chaine("33").Chaine("0611").Double(0).Valeur(uint32_t(0)).Octet(0).Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Octet(0)
        .Octet(0).Octet(0).Valeur(uint32_t(0x0000FF)).Valeur(uint32_t(0));
    return o.Octets;
}

TEST_F(FichierRessources, ProfesseurAvant11EnMinutes) {
    Ref<IErreur> erreur;
    const TypeRessource r = Lire({10, 5, 1}, ProfesseurAvant11(), erreur, "TNetRessourceAvant_11_0_0");
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(r.Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(r.Code, QStringLiteral("DP"));
    EXPECT_EQ(r.Identifiant, QStringLiteral("JD"));
    EXPECT_EQ(r.LibelleLong, QString());
    EXPECT_EQ(r.QuotiteService, 1800);
    EXPECT_EQ(r.QuotiteT1, 1110);
    EXPECT_EQ(r.QuotiteMensuelle, 90);
    EXPECT_EQ(r.NombreMoisDeTravail, 10);
    EXPECT_EQ(r.NumeroStatut, FDemi);
    EXPECT_EQ(r.Telephone.Portable.Numero, QStringLiteral("0611"));
}

// A room of a 9.x file whose site no longer exists.
QByteArray SalleAvant10() {
    TOctets o;
    o.Valeur(uint32_t(4)).Chaine("").Chaine("").Chaine("").Chaine("B12").Chaine("B12").Valeur(int32_t(0))
        .Valeur(int32_t(0)).Octet(1).Octet(0).Valeur(int32_t(0)).Valeur(int32_t(0)).Valeur(cSemaines1a3)
        .Valeur(uint32_t(0)).Valeur(uint32_t(5));
    for (int i = 0; i < 8; ++i)
        o.Valeur(int32_t(0));
    o.Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("").Chaine("").Chaine("").Chaine("");
    Adresse(o).Chaine("0478").Chaine("").Chaine("").Double(0).Valeur(uint32_t(0)).Octet(0).Valeur(uint32_t(2))
        .Valeur(uint32_t(1)).Valeur(uint32_t(99)).Chaine("a@x;;b@y; c").Valeur(int32_t(0)).Valeur(int32_t(0))
        .Valeur(int32_t(0)).Octet(0).Octet(0).Octet(1);
    return o.Octets;
}

TEST_F(FichierRessources, SalleAvant10SurLeSiteParDefaut) {
    Ref<IErreur> erreur;
    const TypeRessource r = Lire({9, 0, 0, 3}, SalleAvant10(), erreur, "TNetRessourceAvant_10_0_0");
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(r.Genre, TypeGenreRessource::Salle);
    EXPECT_EQ(r.NumeroSite, FBase.Xi().XiSite->SiteParDefaut(usSalle));
    EXPECT_EQ(r.NombreSalles, 2);
    EXPECT_EQ(r.Protection, TypeProtectionAcces::AccesProtege);
    EXPECT_TRUE(r.AccessibleALAReservation);
    EXPECT_EQ(r.Telephone.Fixe, QStringLiteral("0478"));
    EXPECT_EQ(r.Couleur, cCouleurRessourceParDefaut);
}

TEST_F(FichierRessources, LesJoursParSemaineNeDepassentPasLesJoursOuvres) {
    const int32_t jours = FBase.Xi().Temps.JoursOuvres().Count();
    ASSERT_GT(jours, 0);
    FBase.Base().SetVersionFichier(TypeVersion::Create({12, 0, 0}), true);
    TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
    TypeNetRessource stocke;
    stocke.Ident = 5;
    stocke.JoursParSemaineMaximum = jours + 3;
    stocke.DemiJoursParSemaineMaximum = 2 * jours + 1;
    TypeRessource r;
    Ref<IErreur> erreur;
    table->ConvertirVersMemoire(&stocke, &r, erreur, false);
    EXPECT_EQ(r.JoursParSemaineMaximum, jours);
    EXPECT_EQ(r.DemiJoursParSemaineMaximum, 2 * jours);
    stocke.JoursParSemaineMaximum = 1;
    stocke.DemiJoursParSemaineMaximum = 2;
    table->ConvertirVersMemoire(&stocke, &r, erreur, false);
    EXPECT_EQ(r.JoursParSemaineMaximum, 1);
    EXPECT_EQ(r.DemiJoursParSemaineMaximum, 2);
}

TEST_F(FichierRessources, LeFormatActuelSEcritOctetPourOctet) {
    // A promotion has no reference to translate here; its row reads and writes back the same bytes.
    TOctets o;
    o.Valeur(uint32_t(1)).Chaine("P1").Chaine("L2").Chaine("Licence 2").Chaine("L2").Valeur(int32_t(25)).Octet(1)
        .Valeur(int32_t(4)).Valeur(int32_t(18)).Valeur(cSemaines1a3).Valeur(uint32_t(0)).Valeur(uint32_t(2));
    for (int i = 0; i < 8; ++i)
        o.Valeur(int32_t(0));
    o.Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("").Chaine("l2@u.fr").Chaine("")
        .Chaine("").Chaine("").Chaine("").Chaine("").Chaine("").Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Chaine("").Chaine("").Chaine("").Chaine("").Double(0).Valeur(int32_t(0))
        .Valeur(uint32_t(0)).Octet(1).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(int32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Octet(0).Octet(0).Octet(0)
        .Valeur(uint32_t(0x00AA00)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("m").Chaine("FX")
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Octet(1).Octet(1)
        .Valeur(uint16_t(0x0C32));
    Ref<IErreur> erreur;
    const TypeRessource r = Lire({12, 0, 0}, o.Octets, erreur, "TNetRessource");
    ASSERT_EQ(erreur, nullptr);
    EXPECT_EQ(r.ECTSNoteSeuilRattrapage, 0x0C32);
    TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
    void* stocke = table->AllouerArticleStocke();
    const auto libererStocke = qScopeGuard([&] { table->LibererArticleStocke(stocke); });
    table->ConvertirVersStocke(&r, stocke, 1, erreur);
    EXPECT_EQ(erreur, nullptr);
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    table->EcrireArticleStocke(formateur, stocke);
    EXPECT_EQ(flux.Octets().toHex(), o.Octets.toHex());
}

TEST_F(FichierRessources, UnProfesseurSansCiviliteNiLieuDeNaissanceSEcritSansErreur) {
    TXiRessource& xi = *FBase.Xi().XiRessource;
    TypeRessource prof;
    xi.InitialiserRessourceDeGenre(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("Nouveau");
    const uint32_t numero = xi.Ajouter(prof);
    TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
    TypeNetRessource stocke;
    Ref<IErreur> erreur;
    table->ConvertirVersStocke(&xi.ArticleExistant(numero), &stocke, numero, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(stocke.IdentCivilite, 0u);
    EXPECT_EQ(stocke.InfoNaissanceIdentLieu, 0);
}

TEST_F(FichierRessources, UneBaseRelueGardeSesRessources) {
    test::TBaseXiRessources& b = FBase.Xi();
    TypeRessource salle;
    b.XiRessource->InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("Amphi");
    b.XiRessource->Ajouter(salle);
    const QString nom = FBase.Chemin(QStringLiteral("ressources.zvn"));
    FBase.Base().Creer(nom);
    FBase.Base().FermerBase();
    test::TBaseRessourcesEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    ASSERT_EQ(relue.Xi().XiRessource->NombreRessourcesDeGenre(TypeGenreRessource::Salle), 1);
    const uint32_t lue = relue.Xi().XiRessource->NumerosParGenre(TypeGenreRessource::Salle)[0];
    EXPECT_EQ(relue.Xi().XiRessource->SallesDeSite(relue.Xi().XiSite->SiteParDefaut(usSalle)),
              TCardinalDynArray{lue});
}

} // namespace
} // namespace netressources_test
} // namespace zv

namespace zv {
namespace netressources_test {
namespace {

TEST(LibellesObsoletes, UnLibelleDeClasseDevientLeLibelleLongDeLaPromotion) {
    test::TBaseRessourcesEssai base;
    TXiRessource& xi = *base.Xi().XiRessource;
    TypeRessource promo;
    xi.InitialiserRessourceDeGenre(promo, TypeGenreRessource::Classe);
    promo.Nom = QStringLiteral("L1");
    const uint32_t l1 = xi.Ajouter(promo);
    promo.Nom = QStringLiteral("L2");
    promo.LibelleLong = QStringLiteral("gardé");
    const uint32_t l2 = xi.Ajouter(promo);
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("LIBELLECLASSE")), nullptr);

    base.Base().SetVersionFichier(TypeVersion::Create({10, 5}), true);
    TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("LIBELLECLASSE"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(base.Base().GetNetTableParNom(QStringLiteral("LIBELLESALLE")), nullptr);
    TOctets o;
    o.Valeur(uint32_t(3)).Valeur(int32_t(3));
    o.Valeur(cCanaryArticle).Valeur(uint32_t(1)).Valeur(xi.IdentDepuisNumero(l1)).Chaine("Licence première année");
    o.Valeur(cCanaryArticle).Valeur(uint32_t(2)).Valeur(xi.IdentDepuisNumero(l2)).Chaine("");
    o.Valeur(cCanaryArticle).Valeur(uint32_t(3)).Valeur(uint32_t(999)).Chaine("Perdu");
    TMemoryStream flux(o.Octets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IErreur> erreur;
    table->LireEntete(formateur, erreur);
    table->LireDonnees(formateur, erreur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_EQ(xi.ArticleExistant(l1).LibelleLong, QStringLiteral("Licence première année"));
    EXPECT_EQ(xi.ArticleExistant(l2).LibelleLong, QStringLiteral("gardé"));
    // Only the label of the missing promotion is reported.
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("IDENT = 999")))
        << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(table->NombreArticles(), 0);

    base.Base().SetVersionFichier(TypeVersion::Create({11, 0, 0}), true);
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("LIBELLECLASSE")), nullptr);
}

} // namespace
} // namespace netressources_test
} // namespace zv

namespace zv {
namespace netressources_test {
namespace {

// Reads one row (its canary, then the record) as a file of that version does, actions included.
uint32_t LireLigne(test::TBaseRessourcesEssai& ABase, std::vector<uint8_t> AVersion, const QByteArray& AOctets,
                   Ref<IErreur>& AErreur) {
    ABase.Base().SetVersionFichier(TypeVersion::Create(AVersion), true);
    TNetXi* table = ABase.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
    TOctets o;
    o.Valeur(cCanaryArticle);
    TMemoryStream flux(o.Octets + AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    const uint32_t avant = ABase.Xi().XiRessource->ProchainNumero();
    table->LireArticle(formateur, AErreur);
    return ABase.Xi().XiRessource->Existe(avant) ? avant : 0;
}

TEST(ComptesAnciens, UneSalleAvant10LieTroisLogisticiens) {
    test::TBaseRessourcesEssai base;
    test::TComptesEssai& comptes = base.Xi().Comptes;
    comptes.Personnels.append(QStringLiteral("b"));
    comptes.Emails.append(QString());
    Ref<IErreur> erreur;
    const uint32_t salle = LireLigne(base, {9, 0}, SalleAvant10(), erreur);
    ASSERT_NE(salle, 0u) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(comptes.Personnels, (QStringList{"b", "a", "c"}));
    EXPECT_EQ(comptes.Emails.mid(1), (QStringList{"a@x", "c"}));
    EXPECT_EQ(comptes.Logisticiens, (QList<QPair<uint32_t, uint32_t>>{{2, salle}, {1, salle}, {3, salle}}));
    // The staff created get a web login of their own; the room one of its name.
    ASSERT_EQ(comptes.Authentifiants.size(), 3);
    EXPECT_EQ(comptes.Authentifiants[0].Compte, TypeCompteAncien::caPersonnel);
    EXPECT_EQ(comptes.Authentifiants[0].Login, QStringLiteral("a"));
    EXPECT_EQ(comptes.Authentifiants[2].Compte, TypeCompteAncien::caSalle);
    EXPECT_EQ(comptes.Authentifiants[2].Login, QStringLiteral("B12"));
    const QString motDePasse = TexteDepuisMotDePasseChiffre(comptes.Authentifiants[2].MotDePasse);
    EXPECT_EQ(motDePasse.size(), 8);
    EXPECT_TRUE(comptes.Authentifiants[2].Masque);
}

TEST(ComptesAnciens, UneAdresseRefuseeLaisseLesSuivantes) {
    test::TBaseRessourcesEssai base;
    test::TComptesEssai& comptes = base.Xi().Comptes;
    comptes.Refuse = QStringLiteral("a");
    Ref<IErreur> erreur;
    ASSERT_NE(LireLigne(base, {9, 0}, SalleAvant10(), erreur), 0u);
    EXPECT_EQ(comptes.Personnels, (QStringList{"b", "c"}));
    EXPECT_EQ(erreur, nullptr);
}

TEST(ComptesAnciens, UnProfesseurAvant11RecoitSesIdentifiants) {
    test::TBaseRessourcesEssai base;
    test::TComptesEssai& comptes = base.Xi().Comptes;
    comptes.Authentifiants.append({TypeCompteAncien::caProfesseur, 0, false, QStringLiteral("jdupont"), {}, false});
    Ref<IErreur> erreur;
    const uint32_t prof = LireLigne(base, {10, 0}, ProfesseurAvant11(), erreur);
    ASSERT_NE(prof, 0u) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    ASSERT_EQ(comptes.Authentifiants.size(), 2);
    const auto& web = comptes.Authentifiants[1];
    EXPECT_EQ(web.Individu, prof);
    EXPECT_FALSE(web.CAS);
    EXPECT_EQ(web.Login, QStringLiteral("jdupont2"));
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(web.MotDePasse), QStringLiteral("secret"));
    EXPECT_TRUE(web.Masque);
    // No message of the read names the password.
    EXPECT_FALSE(erreur && FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("secret")));
}

TEST(ComptesAnciens, LoginsEtMotsDePasseGeneres) {
    test::TComptesEssai comptes;
    EXPECT_EQ(LoginUnique(comptes, TypeCompteAncien::caSalle, QStringLiteral("Salle de TP")), QStringLiteral("SalledeTP"));
    comptes.Authentifiants.append({TypeCompteAncien::caSalle, 1, false, QStringLiteral("SalledeTP"), {}, true});
    comptes.Authentifiants.append({TypeCompteAncien::caSalle, 2, false, QStringLiteral("SalledeTP2"), {}, true});
    EXPECT_EQ(LoginUnique(comptes, TypeCompteAncien::caSalle, QStringLiteral("Salle de TP")), QStringLiteral("SalledeTP3"));
    EXPECT_EQ(LoginUnique(comptes, TypeCompteAncien::caProfesseur, QStringLiteral("Salle de TP")),
              QStringLiteral("SalledeTP"));
    const QString mdp = MotDePasseGenere(12);
    EXPECT_EQ(mdp.size(), 12);
    for (QChar c : mdp)
        EXPECT_TRUE(c.isLetterOrNumber()) << mdp.toStdString();
    EXPECT_EQ(MotDePasseGenere(0).size(), 8);
    EXPECT_EQ(NomsDesEmailsResponsables(QStringLiteral("a@x;;b@y; c")), (QStringList{"a", "b", "c"}));
}

} // namespace
} // namespace netressources_test
} // namespace zv

namespace zv {
namespace netressources_test {
namespace {

TEST(NetRessourcesSql, LaDescriptionSeChargeDansSqlite) {
    test::TBaseRessourcesEssai base;
    TXiRessource& xi = *base.Xi().XiRessource;
    TypeRessource r;
    xi.InitialiserRessourceDeGenre(r, TypeGenreRessource::Salle);
    r.Nom = QStringLiteral("L'amphi");
    xi.Ajouter(r);
    xi.InitialiserRessourceDeGenre(r, TypeGenreRessource::Professeur);
    r.Nom = QStringLiteral("Martin");
    r.NumeroCivilite = base.Xi().XiCivilite->CiviliteDeNom(QStringLiteral("M."));
    xi.Ajouter(r);
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    EXPECT_EQ(test::ExecuterSqlite(instructions, QStringLiteral("SELECT COUNT(*) FROM ZVN_RESSOURCE")), QStringLiteral("2"))
        << instructions.join(QStringLiteral(";\n")).toStdString();
    EXPECT_TRUE(instructions.contains(
        QStringLiteral("CREATE  INDEX IX_ZVN_RESSOURCE ON ZVN_RESSOURCE (GENRE, NOM, PRENOM, CODE)")));
    const QStringList lignes = instructions.filter(QStringLiteral("INSERT INTO ZVN_RESSOURCE"));
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].contains(QStringLiteral("'Salle'"))) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[0].contains(QStringLiteral("'AccesLibre'"))) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].contains(QStringLiteral("'Professeur'"))) << lignes[1].toStdString();
}

} // namespace
} // namespace netressources_test
} // namespace zv

// ---- Under a time-grid conversion, and the default rows an older file lacks

namespace zv {
namespace netressources_test {
namespace {

TEST_F(FichierRessources, LesLimitesHorairesPassentSurLaNouvelleGrille) {
    // Old grid: 2 places an hour, 10 hours, 6 days; new: 4 places an hour, 8 hours.
    TParametresTemps& temps = FBase.Xi().Temps;
    temps.InitialiserTemps(TypeValeursTemps());
    auto* conversion = new TGestionConversionGrilleHoraire(&temps, temps.JoursOuvres().GetValeur(), 8, 32);
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    FBase.Xi().AjouterObjet(conversion, true);
    FBase.Base().SetVersionFichier(TypeVersion::Create({12, 0, 0}), true);
    TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
    struct TCas {
        int32_t FJour, FHebdo, FJourAttendu, FHebdoAttendu;
    };
    for (const TCas& c : {TCas{6, 20, 12, 40}, TCas{0, 0, 0, 0}, TCas{20, 200, 32, 192}}) {
        TypeNetRessource stocke;
        stocke.Ident = 5;
        stocke.Genre = uint32_t(TypeGenreRessource::Salle);
        stocke.MaxHeuresJour = c.FJour;
        stocke.MaxHeuresHebdo = c.FHebdo;
        TypeRessource r;
        Ref<IErreur> erreur;
        table->ConvertirVersMemoire(&stocke, &r, erreur, false);
        EXPECT_EQ(r.MaxHeuresJour, c.FJourAttendu) << c.FJour;
        EXPECT_EQ(r.MaxHeuresHebdo, c.FHebdoAttendu) << c.FHebdo;
    }
}

class TBaseXiRessourcesDocuments : public test::TBaseXiRessources {
    ZV_CLASSE(TBaseXiRessourcesDocuments, test::TBaseXiRessources)
public:
    using TBaseXiRessources::TBaseXiRessources;

    TXiEntete* XiEntete = nullptr;
    TXiMaquetteBulletin* XiMaquetteBulletin = nullptr;
    TXiMaquetteReleve* XiMaquetteReleve = nullptr;

protected:
    void DeclarerTables() override {
        TBaseXiRessources::DeclarerTables();
        XiEntete = AjouterTable(CreerObjet<TXiEntete>());
        TXiSignature* signatures = AjouterTable(CreerObjet<TXiSignature>());
        XiMaquetteBulletin = AjouterTable(CreerObjet<TXiMaquetteBulletin>(XiEntete, signatures));
        XiMaquetteReleve = AjouterTable(CreerObjet<TXiMaquetteReleve>(XiEntete, signatures));
    }
};

class TNetBaseRessourcesDocuments : public test::TNetBaseRessources {
    ZV_CLASSE(TNetBaseRessourcesDocuments, test::TNetBaseRessources)
public:
    using TNetBaseRessources::TNetBaseRessources;
    void DeclarerNetDonnees() override {
        TNetBaseRessources::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetEntete(), &DeclarationNetMaquetteBulletin(), &DeclarationNetMaquetteReleve()})
            InstancierNetXiZV(this, *declaration);
    }
};

TEST(CreationsParDefaut, SelonLaVersionDuFichier) {
    const QString entetes = QStringLiteral("CreationEnteteParDefaut");
    const QString maquettes = QStringLiteral("CreationMaquettesParDefautBulletinEtReleve");
    const QString profil = QStringLiteral("CreationAutorisationProfesseurParDefaut");
    struct TCas {
        std::vector<uint8_t> FVersion;
        QStringList FAttendus;
    };
    const TCas cas[] = {{{9, 5, 0}, {entetes, maquettes, profil}},
                        {{10, 0, 0}, {maquettes, profil}},
                        {{11, 0, 0}, {profil}},
                        {{12, 0, 0}, {}}};
    for (const TCas& c : cas) {
        test::TBaseRessourcesEssai base;
        base.Base().SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        TDictionnaireConvertisseurs* convertisseurs = base.Base().Convertisseurs();
        ASSERT_NE(convertisseurs, nullptr);
        for (const QString& nom : {entetes, maquettes, profil})
            EXPECT_EQ(convertisseurs->ContainsKey(nom), c.FAttendus.contains(nom))
                << nom.toStdString() << " " << int(c.FVersion[0]);
    }
}

TEST(CreationsParDefaut, UnFichierAvant10RecoitEntetesEtMaquettesApresLesCivilites) {
    InitialiserModele();
    std::unique_ptr<TBaseXiRessourcesDocuments> xi = CreerBaseXi<TBaseXiRessourcesDocuments>(0);
    TNetBaseRessourcesDocuments base(xi.get());
    base.InitialiserBaseVide();
    base.ViderBase();
    ASSERT_EQ(xi->XiEntete->NbArticles(), 0);
    ASSERT_EQ(xi->XiMaquetteBulletin->MaquetteParDefaut(), 0u);
    base.SetVersionFichier(TypeVersion::Create({9, 0, 0}), true);
    Ref<IErreur> erreur;
    base.Convertisseurs()->TraiterPostTable(&TXiCivilite::Classe(), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_GT(xi->XiEntete->NbArticles(), 0);
    EXPECT_NE(xi->XiMaquetteBulletin->MaquetteParDefaut(), 0u);
    EXPECT_NE(xi->XiMaquetteReleve->MaquetteParDefaut(), 0u);
}

} // namespace
} // namespace netressources_test
} // namespace zv
