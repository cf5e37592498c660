// The students' stored tables: the bytes of each layout, the logins given to the students of files
// before 11, the mobile prefix, the links to guardians and the memberships, and the SQL shape.

#include "model/people/testsupportstockes.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace neteleves_test {
namespace {

using test::TOctets;

// A civility whose identifier (3) differs from its number.
uint32_t CiviliteDecalee(test::TBaseXiStockes& AXi) {
    TypeCivilite c;
    c.Nom = QStringLiteral("Provisoire");
    const uint32_t provisoire = AXi.XiCivilite->Ajouter(c);
    c.Nom = QStringLiteral("M.");
    AXi.XiCivilite->Ajouter(c);
    AXi.XiCivilite->Supprimer(provisoire);
    c.Nom = QStringLiteral("Mme");
    const uint32_t mme = AXi.XiCivilite->Ajouter(c);
    EXPECT_EQ(AXi.XiCivilite->IdentDepuisNumero(mme), 3u);
    EXPECT_NE(mme, 3u);
    return mme;
}

// Address, telephones and national number: the part every layout shares after the names.
void AdresseEtTelephones(TOctets& AOctets, const QString& AIndicatif) {
    AOctets.Chaine(QStringLiteral("3 rue Basse"))
        .Chaine(QString())
        .Chaine(QString())
        .Chaine(QString())
        .Chaine(QStringLiteral("69001"))
        .Cardinal(0)
        .Cardinal(0)
        .Cardinal(0)
        .Chaine(QStringLiteral("0102"))
        .Chaine(AIndicatif)
        .Chaine(QStringLiteral("0607"))
        .Chaine(QStringLiteral("N123"));
}

void NaissanceEtAnnee(TOctets& AOctets) {
    AOctets.Double(38000.0).Cardinal(0).Cardinal(0).Booleen(true);
    AOctets.Booleen(true).Chaine(QStringLiteral("L1")).Cardinal(0);
}

QByteArray LigneEleveCourante(uint32_t AIdent, uint32_t AIdentCivilite, const QString& AIndicatif) {
    TOctets o;
    o.Ligne()
        .Cardinal(AIdent)
        .Chaine(QStringLiteral("E-7"))
        .Cardinal(AIdentCivilite)
        .Chaine(QStringLiteral("Roux"))
        .Chaine(QString())
        .Chaine(QStringLiteral("Léa"));
    AdresseEtTelephones(o, AIndicatif);
    o.Chaine(QStringLiteral("2990175"))
        .Chaine(QStringLiteral("42"))
        .Chaine(QStringLiteral("rien"))
        .Octet(2)
        .Chaine(QStringLiteral("C-1"))
        .Cardinal(0)
        .Cardinal(0)
        .Cardinal(0);
    NaissanceEtAnnee(o);
    o.Chaine(QStringLiteral("lea@x.fr")).Booleen(true).Cardinal(0).Booleen(false).Booleen(true).Cardinal(0);
    return o.Octets;
}

QByteArray LigneEleveAvant11(uint32_t AIdent, const QString& AConnexion, const QString& ANom, const QString& ACAS,
                             const QString& AMotDePasse, const QString& APrenom) {
    TOctets o;
    o.Ligne()
        .Cardinal(AIdent)
        .Chaine(AConnexion)
        .Chaine(QStringLiteral("E-7"))
        .Chaine(ACAS)
        .Cardinal(0)
        .Chaine(ANom)
        .Chaine(QString())
        .Chaine(APrenom);
    AdresseEtTelephones(o, QStringLiteral(" +33"));
    NaissanceEtAnnee(o);
    o.Chaine(QStringLiteral("lea@x.fr")).Booleen(true).Chaine(AMotDePasse).Cardinal(0).Booleen(false).Booleen(true);
    return o.Octets;
}

QByteArray LigneEleveAvant12(uint32_t AIdent, const QString& ANom) {
    TOctets o;
    o.Ligne()
        .Cardinal(AIdent)
        .Chaine(QStringLiteral("E-7"))
        .Cardinal(0)
        .Chaine(ANom)
        .Chaine(QString())
        .Chaine(QStringLiteral("Léa"));
    AdresseEtTelephones(o, QStringLiteral("33"));
    NaissanceEtAnnee(o);
    o.Chaine(QStringLiteral("lea@x.fr")).Booleen(true).Cardinal(0).Booleen(false).Booleen(true).Cardinal(0);
    return o.Octets;
}

TEST(NetEleves, LaDispositionCouranteSEcritEtSeRelitOctetPourOctet) {
    test::TBaseStockesEssai source;
    TypeEleve e;
    source.Xi().XiEleve->InitialiserArticle(e);
    e.Identifiant = QStringLiteral("E-7");
    e.NumeroCivilite = CiviliteDecalee(source.Xi());
    e.Nom = QStringLiteral("Roux");
    e.Prenom = QStringLiteral("Léa");
    e.Adresse.Adresse1 = QStringLiteral("3 rue Basse");
    e.Adresse.CodePostal = QStringLiteral("69001");
    e.Telephone = {QStringLiteral("0102"), {QStringLiteral("33"), QStringLiteral("0607")}};
    e.NumeroNational = QStringLiteral("N123");
    e.NumeroSecuriteS = QStringLiteral("2990175");
    e.CleSecuriteS = QStringLiteral("42");
    e.Commentaire = QStringLiteral("rien");
    e.Cotisation = TypeCotisation::TC_Non;
    e.NumeroContrat = QStringLiteral("C-1");
    e.InfoNaissance.Date = TDateTime(38000.0);
    e.InfoNaissance.Sexe = true;
    e.InfoAnnee = {true, QStringLiteral("L1"), 0};
    e.Email = QStringLiteral("lea@x.fr");
    e.EstPublie = true;
    e.Proprietaire = 0;
    e.DestinataireEnvoiInfo = true;
    const uint32_t numero = source.Xi().XiEleve->Ajouter(e);
    const uint32_t ident = source.Xi().XiEleve->IdentDepuisNumero(numero);

    Ref<IErreur> erreur;
    const QByteArray attendu = LigneEleveCourante(ident, 3, QStringLiteral("33"));
    EXPECT_EQ(test::EcrireLigne(source.Table("ELEVE"), numero, erreur).toHex(), attendu.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Into a base where the civility of identifier 3 is another number, and the mobile prefix as
    // older programs left it.
    test::TBaseStockesEssai relue;
    const uint32_t mme = CiviliteDecalee(relue.Xi());
    EXPECT_TRUE(
        test::LireLigne(relue.Table("ELEVE"), LigneEleveCourante(ident, 3, QStringLiteral(" +33")), erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t lu = test::DernierNumero(*relue.Xi().XiEleve);
    const TypeEleve& r = relue.Xi().XiEleve->ArticleExistant(lu);
    EXPECT_EQ(r.NumeroCivilite, mme);
    EXPECT_EQ(r.Telephone.Portable.Indicatif, QStringLiteral("33"));
    EXPECT_EQ(r.Cotisation, TypeCotisation::TC_Non);
    EXPECT_EQ(r.CleSecuriteS, QStringLiteral("42"));
    EXPECT_TRUE(r.InfoNaissance.Sexe);
    EXPECT_EQ(test::EcrireLigne(relue.Table("ELEVE"), lu, erreur), attendu)
        << "the record written back stores 33";
}

TEST(NetEleves, LIndicatifPortableLuPerdSesBlancsEtUnPlus) {
    for (const auto& [stocke, lu] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral(" +33"), QStringLiteral("33")},
                                                  {QStringLiteral("+33 "), QStringLiteral("33")},
                                                  {QStringLiteral("\t33"), QStringLiteral("33")},
                                                  {QStringLiteral("++33"), QStringLiteral("+33")},
                                                  {QStringLiteral(" + "), QString()},
                                                  {QString(), QString()}})
        EXPECT_EQ(IndicatifPortableLu(stocke), lu) << stocke.toStdString();
}

TEST(NetEleves, LesReferencesAbsentesSeLisentA0EtSeulUnNumeroSansArticleEstSignaleALEcriture) {
    test::TBaseStockesEssai base;
    // An unknown civility or owner reads 0 without error.
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(base.Table("ELEVE"), LigneEleveCourante(5, 99, QStringLiteral("33")), erreur));
    EXPECT_EQ(erreur, nullptr);
    const uint32_t numero = test::DernierNumero(*base.Xi().XiEleve);
    EXPECT_EQ(base.Xi().XiEleve->ArticleExistant(numero).NumeroCivilite, 0u);
    // A student without civility, insurance or owner is written with 0 and no error: the row is kept.
    EXPECT_EQ(test::EcrireLigne(base.Table("ELEVE"), numero, erreur),
              LigneEleveCourante(5, 0, QStringLiteral("33")));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    // A number that names no record is reported.
    TypeEleve e = base.Xi().XiEleve->ArticleExistant(numero);
    e.NumeroMutuelle = 77;
    base.Xi().XiEleve->EcrireArticleLocal(numero, e);
    test::EcrireLigne(base.Table("ELEVE"), numero, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Numero = 77")));
}

TEST(NetEleves, LesElevesDe10_0_2RecoiventLeursIdentifiantsDeConnexion) {
    test::TBaseStockesEssai base;
    base.Version({10, 0, 2});
    TNetXi& table = base.Table("ELEVE");
    EXPECT_STREQ(table.ClassType().FNom, "TNetEleveAvant_11_0_0");
    Ref<IErreur> erreur;
    for (const QByteArray& ligne :
         {LigneEleveAvant11(1, QString(), QStringLiteral("Le Roux"), QString(), QStringLiteral("s1"),
                            QStringLiteral("Léa")),
          LigneEleveAvant11(2, QString(), QStringLiteral("Le Roux"), QStringLiteral("cas.roux"), QStringLiteral("s2"),
                            QStringLiteral("Paul")),
          LigneEleveAvant11(3, QStringLiteral("jdupont"), QStringLiteral("Dupont"), QString(), QString(),
                            QStringLiteral("Jean"))})
        EXPECT_TRUE(test::LireLigne(table, ligne, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    TXiEleve& eleves = *base.Xi().XiEleve;
    TXiAuthentifiant& logins = *base.Xi().XiAuthentifiant;
    const TypeGenreConnexion genre = TypeGenreConnexion::GConnex_Eleve;
    struct Attendu {
        uint32_t Ident;
        const char* Login;
        const char* MotDePasse;
        bool AvecCAS;
    };
    for (const Attendu& a :
         {Attendu{1, "LeRoux", "s1", false}, Attendu{2, "LeRoux2", "s2", true}, Attendu{3, "jdupont", "", false}}) {
        SCOPED_TRACE(a.Login);
        const uint32_t eleve = eleves.NumeroDepuisIdent(a.Ident);
        ASSERT_NE(eleve, 0u);
        const TypeEleve& e = eleves.ArticleExistant(eleve);
        EXPECT_EQ(e.NumeroPhoto, 0u);
        EXPECT_EQ(e.Cotisation, TypeCotisation::TC_Sans);
        EXPECT_TRUE(e.Commentaire.isEmpty());
        EXPECT_EQ(e.Telephone.Portable.Indicatif, QStringLiteral("33"));
        const uint32_t net = logins.AuthentifiantNetDeIndividu(eleve, genre);
        ASSERT_NE(net, 0u);
        const TypeAuthentifiant& login = logins.ArticleExistant(net);
        EXPECT_EQ(login.Login.GetLoginEnClair(), QString::fromLatin1(a.Login));
        EXPECT_EQ(TexteDepuisMotDePasseChiffre(login.MotDePasse), QString::fromLatin1(a.MotDePasse));
        EXPECT_TRUE(login.MasquerMDP);
        const uint32_t cas = logins.AuthentifiantDeIndividu(eleve, TypeGenreAuthentifiant::GAut_CAS, genre);
        EXPECT_EQ(cas != 0, a.AvecCAS);
        if (cas) {
            EXPECT_EQ(logins.ArticleExistant(cas).Login.GetLoginEnClair(), QStringLiteral("cas.roux"));
            EXPECT_TRUE(TexteDepuisMotDePasseChiffre(logins.ArticleExistant(cas).MotDePasse).isEmpty());
        }
    }
    EXPECT_EQ(logins.NbArticles(), 4);
}

TEST(NetEleves, LesElevesDe11NeRecoiventAucunIdentifiantEtLHistoriqueNExistePas) {
    test::TBaseStockesEssai base;
    base.Version({11, 5, 0});
    TNetXi& table = base.Table("ELEVE");
    EXPECT_STREQ(table.ClassType().FNom, "TNetEleveAvant_12_0_0");
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(table, LigneEleveAvant12(8, QStringLiteral("Le Roux")), erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(base.Xi().XiEleve->NbArticles(), 1);
    EXPECT_EQ(base.Xi().XiAuthentifiant->NbArticles(), 0);
    for (const char* tag : {"ELEVEHISTORIQUE", "RELATIONHISTORIQUERESSOURCEELEVE", "PHO"})
        EXPECT_EQ(base.Base().GetNetTableParNom(QString::fromLatin1(tag)), nullptr) << tag;
}

TEST(NetEleves, LesPhotosDe10RenommentLeDossierEtDonnentSaPhotoALEleve) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    QTemporaryDir dossier;
    xi.XiFichierExterne->DefinirCheminBase(dossier.path() + QStringLiteral("/Lycee.zvn"));
    const QString racine = xi.XiFichierExterne->RepertoireRacineDuGenre(genres_fichier_externe::Photo);
    ASSERT_FALSE(racine.isEmpty());
    ASSERT_TRUE(QDir().mkpath(racine + QStringLiteral("/Photos")));
    TypeEleve e;
    xi.XiEleve->InitialiserArticle(e);
    e.Nom = QStringLiteral("Roux");
    const uint32_t eleve = xi.XiEleve->Ajouter(e);
    TypeFichierExterne f;
    f.Genre = genres_fichier_externe::Photo;
    f.CheminRelatif = QStringLiteral("roux.jpg");
    const uint32_t fichier = xi.XiFichierExterne->Ajouter(f);
    const QString courant = QDir::currentPath();

    base.Version({10, 5, 0});
    TNetXi& photos = base.Table("PHO");
    TOctets o;
    o.Ligne().Cardinal(1).Cardinal(xi.XiEleve->IdentDepuisNumero(eleve));
    o.Cardinal(xi.XiFichierExterne->IdentDepuisNumero(fichier)).Chaine(QStringLiteral("C:\\photos\\roux.jpg"));
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(photos, o.Octets, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(xi.XiEleve->ArticleExistant(eleve).NumeroPhoto, fichier);
    EXPECT_TRUE(QDir(racine).exists(QStringLiteral("PHOTO")));
    EXPECT_FALSE(QDir(racine).exists(QStringLiteral("Photos")));
    EXPECT_EQ(QDir::currentPath(), courant);
    EXPECT_EQ(photos.Table()->NbArticles(), 0) << "the row is not kept";

    // A student that is gone is reported.
    TOctets orpheline;
    orpheline.Ligne().Cardinal(2).Cardinal(77).Cardinal(0).Chaine(QString());
    EXPECT_TRUE(test::LireLigne(photos, orpheline.Octets, erreur));
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 77")));

    // Files 11 and later have no photo table.
    base.Version({11, 0, 0});
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("PHO")), nullptr);
}

TEST(NetEleves, LArchiveDesAppartenancesDesigneSesTablesParGenre) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    const uint32_t classe = base.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    TypeEleveHistorique ancien;
    ancien.Nom = QStringLiteral("Roux");
    ancien.DateNaissance = TDateTime(37000.0);
    const uint32_t eleve = xi.XiEleveHistorique->Ajouter(ancien);
    TypeRelationHistoriqueRessourceEleve r;
    r.Annee = 2024;
    r.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
    r.NumeroRessource = classe;
    r.GenreEleveHistorique = TypeGenreTableHistorique::TH_EleveHistorique;
    r.NumeroEleve = eleve;
    const uint32_t relation = xi.XiRelationHistoriqueRessourceEleve->Ajouter(r);
    const uint32_t identRelation = xi.XiRelationHistoriqueRessourceEleve->IdentDepuisNumero(relation);
    const auto ligne = [](uint32_t AIdent, uint8_t AGenreRessource, uint32_t ARessource, uint8_t AGenreEleve,
                          uint32_t AEleve) {
        TOctets o;
        o.Ligne().Cardinal(AIdent).Cardinal(2024).Octet(AGenreRessource).Cardinal(ARessource).Octet(AGenreEleve);
        return o.Cardinal(AEleve).Octets;
    };
    const QByteArray attendue = ligne(identRelation, 2, xi.XiRessource->IdentDepuisNumero(classe), 1,
                                      xi.XiEleveHistorique->IdentDepuisNumero(eleve));
    TNetXi& table = base.Table("RELATIONHISTORIQUERESSOURCEELEVE");
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(table, relation, erreur).toHex(), attendue.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    TOctets eleveAttendu;
    eleveAttendu.Ligne().Cardinal(xi.XiEleveHistorique->IdentDepuisNumero(eleve)).Chaine(QStringLiteral("Roux"));
    eleveAttendu.Chaine(QString()).Chaine(QString()).Double(37000.0).Chaine(QString());
    EXPECT_EQ(test::EcrireLigne(base.Table("ELEVEHISTORIQUE"), eleve, erreur).toHex(),
              eleveAttendu.Octets.toHex());

    xi.XiRelationHistoriqueRessourceEleve->Vider();
    EXPECT_TRUE(test::LireLigne(table, attendue, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeRelationHistoriqueRessourceEleve& lue = xi.XiRelationHistoriqueRessourceEleve->ArticleExistant(
        test::DernierNumero(*xi.XiRelationHistoriqueRessourceEleve));
    EXPECT_EQ(lue.NumeroRessource, classe);
    EXPECT_EQ(lue.NumeroEleve, eleve);

    // A promotion of kind TH_Eleve: no table for it, 0 and the error; the row is kept.
    EXPECT_TRUE(
        test::LireLigne(table, ligne(50, 0, 1, 1, xi.XiEleveHistorique->IdentDepuisNumero(eleve)), erreur));
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Table historique non prise en charge")));
    const uint32_t mauvaise = xi.XiRelationHistoriqueRessourceEleve->NumeroDepuisIdent(50);
    ASSERT_NE(mauvaise, 0u);
    EXPECT_EQ(xi.XiRelationHistoriqueRessourceEleve->ArticleExistant(mauvaise).NumeroRessource, 0u);
    EXPECT_EQ(xi.XiRelationHistoriqueRessourceEleve->ArticleExistant(mauvaise).NumeroEleve, eleve);
}

TEST(NetEleves, UnLienAUnResponsableDAvant12PerdSesDeuxIndicateurs) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    TypeEleve e;
    xi.XiEleve->InitialiserArticle(e);
    e.Nom = QStringLiteral("Roux");
    const uint32_t eleve = xi.XiEleve->Ajouter(e);
    TypeResponsable r;
    r.Nom = QStringLiteral("Roux");
    const uint32_t responsable = xi.XiResponsable->Ajouter(r);
    TypeLienParente l;
    l.Libelle = QStringLiteral("Mère");
    const uint32_t mere = xi.XiLienParente->Ajouter(l);
    const uint32_t identEleve = xi.XiEleve->IdentDepuisNumero(eleve);
    const uint32_t identResponsable = xi.XiResponsable->IdentDepuisNumero(responsable);
    const uint32_t identMere = xi.XiLienParente->IdentDepuisNumero(mere);

    base.Version({11, 0, 0});
    TNetXi& ancienne = base.Table("REB");
    EXPECT_STREQ(ancienne.ClassType().FNom, "TNetRelationEleveResponsableAvant12_0_0");
    TOctets o;
    o.Ligne().Cardinal(6).Cardinal(identEleve).Cardinal(identResponsable).Cardinal(1).Cardinal(identMere);
    o.Booleen(true).Booleen(true);
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(ancienne, o.Octets, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t lien = xi.XiRelationEleveResponsable->RelationDeEleveEtResponsable(eleve, responsable);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(xi.XiRelationEleveResponsable->ArticleExistant(lien).NumeroLienParente, mere);

    // Written in the current layout, without the flags.
    base.Version({13, 0, 0});
    TOctets courante;
    courante.Ligne().Cardinal(6).Cardinal(identEleve).Cardinal(identResponsable).Cardinal(1).Cardinal(identMere);
    EXPECT_EQ(test::EcrireLigne(base.Table("REB"), lien, erreur).toHex(), courante.Octets.toHex());
}

TEST(NetEleves, UneAppartenanceAUneRessourceSupprimeeSeLitA0AvecErreur) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    const uint32_t classe = base.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    TypeEleve e;
    xi.XiEleve->InitialiserArticle(e);
    e.Nom = QStringLiteral("Roux");
    const uint32_t eleve = xi.XiEleve->Ajouter(e);
    TypeRelationRessourceEleve r;
    xi.XiRelationRessourceEleve->InitialiserArticle(r);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.NumeroEleve = eleve;
    r.DateEntree = TDateTime(45900.0);
    const uint32_t relation = xi.XiRelationRessourceEleve->Ajouter(r);
    TOctets attendu;
    attendu.Ligne()
        .Cardinal(xi.XiRelationRessourceEleve->IdentDepuisNumero(relation))
        .Octet(2)
        .Cardinal(xi.XiRessource->IdentDepuisNumero(classe))
        .Cardinal(xi.XiEleve->IdentDepuisNumero(eleve))
        .Double(45900.0)
        .Double(0.0);
    TNetXi& table = base.Table("RelationRessourceEleve");
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(table, relation, erreur).toHex(), attendu.Octets.toHex());
    EXPECT_EQ(erreur, nullptr);

    TOctets orpheline;
    orpheline.Ligne().Cardinal(40).Octet(2).Cardinal(999).Cardinal(xi.XiEleve->IdentDepuisNumero(eleve));
    orpheline.Double(45900.0).Double(0.0);
    EXPECT_TRUE(test::LireLigne(table, orpheline.Octets, erreur));
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 999")));
    const uint32_t lue = xi.XiRelationRessourceEleve->NumeroDepuisIdent(40);
    ASSERT_NE(lue, 0u) << "the row is kept";
    EXPECT_EQ(xi.XiRelationRessourceEleve->ArticleExistant(lue).NumeroRessource, 0u);
}

TEST(NetEleves, UnFichierEcritSeRelitAvecLesMemesIdentifiants) {
    QTemporaryDir dossier;
    const QString nom = dossier.path() + QStringLiteral("/eleves.zvn");
    uint32_t identCivilite = 0;
    {
        test::TBaseStockesEssai base(true);
        test::TBaseXiStockes& xi = base.Xi();
        TypeCivilite c;
        c.Nom = QStringLiteral("Provisoire");
        const uint32_t provisoire = xi.XiCivilite->Ajouter(c);
        c.Nom = QStringLiteral("Docteur");
        const uint32_t docteur = xi.XiCivilite->Ajouter(c);
        xi.XiCivilite->Supprimer(provisoire);
        identCivilite = xi.XiCivilite->IdentDepuisNumero(docteur);
        xi.XiRessource->Supprimer(base.Ressource(TypeGenreRessource::Classe, QStringLiteral("Provisoire")));
        const uint32_t classe = base.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
        const uint32_t td = base.Ressource(TypeGenreRessource::TD, QStringLiteral("TD1"));
        TypeEleve e;
        xi.XiEleve->InitialiserArticle(e);
        e.Nom = QStringLiteral("Roux");
        e.NumeroCivilite = docteur;
        const uint32_t eleve = xi.XiEleve->Ajouter(e);
        TypeRelationRessourceEleve r;
        xi.XiRelationRessourceEleve->InitialiserArticle(r);
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.NumeroEleve = eleve;
        xi.XiRelationRessourceEleve->Ajouter(r);
        TypeAuthentifiant a;
        xi.XiAuthentifiant->InitialiserArticle(a);
        a.NumeroIndividu = eleve;
        a.Login.SetLoginEnClair(QStringLiteral("lroux"));
        xi.XiAuthentifiant->Ajouter(a);
        TypePartition p;
        p.Nom = QStringLiteral("Langues");
        p.NumeroClasse = classe;
        const uint32_t partition = xi.XiPartition->Ajouter(p);
        xi.XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, td, partition});
        TypeRelationRessources lien;
        lien.NumeroRessource1 = classe;
        lien.NumeroRessource2 = td;
        xi.XiRelationRessources->Ajouter(lien);
        base.Base().Creer(nom);
        base.Base().FermerBase();
    }
    test::TBaseStockesEssai relue(true);
    relue.Base().LireBaseDepuisFichiers(nom);
    ASSERT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << test::MessageErreur(relue.Base().DernierResultatLecture()).toStdString();
    test::TBaseXiStockes& xi = relue.Xi();
    ASSERT_EQ(xi.XiEleve->NbArticles(), 1);
    const uint32_t eleve = test::DernierNumero(*xi.XiEleve);
    EXPECT_EQ(xi.XiCivilite->IdentDepuisNumero(xi.XiEleve->ArticleExistant(eleve).NumeroCivilite), identCivilite);
    EXPECT_EQ(xi.XiCivilite->NomDeCivilite(xi.XiEleve->ArticleExistant(eleve).NumeroCivilite),
              QStringLiteral("Docteur"));
    const uint32_t classe = xi.XiRessource->NumeroDepuisIdent(2);
    const uint32_t td = xi.XiRessource->NumeroDepuisIdent(3);
    ASSERT_NE(classe, 0u);
    EXPECT_EQ(xi.XiRelationRessourceEleve->ClassesDeEleve(eleve).Count(), 1);
    const uint32_t login = xi.XiAuthentifiant->AuthentifiantNetDeIndividu(eleve, TypeGenreConnexion::GConnex_Eleve);
    ASSERT_NE(login, 0u);
    EXPECT_EQ(xi.XiAuthentifiant->ArticleExistant(login).Login.GetLoginEnClair(), QStringLiteral("lroux"));
    EXPECT_EQ(xi.XiRelationRessourcePartition->ClasseDeRelation(td), classe);
    ASSERT_EQ(xi.XiRelationRessources->NbArticles(), 1);
    const TypeRelationRessources& l =
        xi.XiRelationRessources->ArticleExistant(test::DernierNumero(*xi.XiRelationRessources));
    EXPECT_EQ(l.NumeroRessource1, classe);
    EXPECT_EQ(l.NomRessource2, QStringLiteral("TD1"));
    EXPECT_EQ(xi.XiAutorisationProfesseur->NbArticles(), 1) << "the predefined profile, once";
}

TEST(NetEleves, LExportSqlSeChargeDansSqlite) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    const uint32_t classe = base.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    TypeEleve e;
    xi.XiEleve->InitialiserArticle(e);
    e.Nom = QStringLiteral("Roux");
    e.Prenom = QStringLiteral("Léa");
    e.InfoNaissance.Sexe = true;
    e.Cotisation = TypeCotisation::TC_Oui;
    const uint32_t lea = xi.XiEleve->Ajouter(e);
    e.Prenom = QStringLiteral("Paul");
    e.InfoNaissance.Sexe = false;
    e.Cotisation = TypeCotisation::TC_Sans;
    xi.XiEleve->Ajouter(e);
    TypeRelationRessourceEleve r;
    xi.XiRelationRessourceEleve->InitialiserArticle(r);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.NumeroEleve = lea;
    xi.XiRelationRessourceEleve->Ajouter(r);
    TypeLienParente l;
    l.Libelle = QStringLiteral("Tuteur");
    xi.XiLienParente->Ajouter(l);

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const auto resultat = testsupportsql::ExecuterSqlite(
        instructions,
        {QStringLiteral("SELECT PRENOM, NAISSANCESEXE, COTISATION, ESTPUBLIE FROM ZVN_ETUDIANT ORDER BY PRENOM"),
         QStringLiteral("SELECT GENRERESSOURCE FROM ZVN_REL_RESSOURCEELEVE"),
         QStringLiteral("SELECT LIBELLE FROM ZVN_LIENPARENTE")});
    EXPECT_EQ(resultat.Erreurs, QString()) << instructions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("Léa|Feminin|Oui|oui\nPaul|Masculin||oui\nClasse\nTuteur"));
}

} // namespace
} // namespace neteleves_test
} // namespace zv
