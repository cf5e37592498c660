// The guardians' and situations' stored tables: the bytes of each layout, reading and writing
// references by identifier, the SQL shape, and the logins given to the guardians of older bases.

#include "model/people/testsupportpersonnes.h"

#include "foundation/crypto/singletoncryptographiems.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zv {
namespace netresponsables_test {
namespace {

// One guardian row with the canary that precedes every stored row; AAvant10 adds EMailModifier.
QByteArray LigneResponsable(uint32_t AIdent, uint32_t AIdentSituation, uint32_t AIdentCivilite, bool AAvant10) {
    test::TOctets o;
    o.Ligne()
        .Cardinal(AIdent)
        .Chaine(QStringLiteral("Durand"))
        .Chaine(QStringLiteral("Élise"))
        .Chaine(QStringLiteral("3 rue Basse"))
        .Chaine(QString())
        .Chaine(QString())
        .Chaine(QString())
        .Chaine(QStringLiteral("69001"))
        .Cardinal(0)
        .Cardinal(0)
        .Cardinal(0)
        .Chaine(QStringLiteral("e@x.fr"));
    if (AAvant10)
        o.Booleen(true);
    o.Cardinal(AIdentSituation)
        .Cardinal(AIdentCivilite)
        .Chaine(QStringLiteral("0102"))
        .Booleen(true)
        .Chaine(QStringLiteral("33"))
        .Chaine(QStringLiteral("0607"))
        .Chaine(QStringLiteral("0405"))
        .Booleen(false)
        .Booleen(true)
        .Cardinal(0);
    return o.Octets;
}

TNetXi& TableResponsables(test::TBasePersonnesEssai& ABase) {
    TNetXi* table = ABase.Base().GetNetTableParNom(QStringLiteral("RSP"));
    EXPECT_NE(table, nullptr);
    return *table;
}

// A situation whose identifier (3) differs from its number (1).
uint32_t SituationDecalee(test::TBaseXiPersonnes& AXi) {
    TypeSituation s;
    s.Libelle = QStringLiteral("Provisoire");
    const uint32_t provisoire = AXi.XiSituation->Ajouter(s);
    s.Libelle = QStringLiteral("Mariés");
    AXi.XiSituation->Ajouter(s);
    AXi.XiSituation->Supprimer(provisoire);
    s.Libelle = QStringLiteral("Divorcés");
    const uint32_t divorces = AXi.XiSituation->Ajouter(s);
    EXPECT_EQ(AXi.XiSituation->IdentDepuisNumero(divorces), 3u);
    EXPECT_NE(divorces, 3u);
    return divorces;
}

TEST(NetResponsables, LaDispositionCouranteSeLitEtSEcritOctetPourOctet) {
    test::TBasePersonnesEssai source;
    const uint32_t divorces = SituationDecalee(source.Xi());
    TypeResponsable r;
    r.Nom = QStringLiteral("Durand");
    r.Prenoms = QStringLiteral("Élise");
    r.Adresse.Adresse1 = QStringLiteral("3 rue Basse");
    r.Adresse.CodePostal = QStringLiteral("69001");
    r.EMail = QStringLiteral("e@x.fr");
    r.NumeroSituation = divorces;
    r.TelephoneFixe = QStringLiteral("0102");
    r.PortableModifie = true;
    r.TelephonePortable = {QStringLiteral("33"), QStringLiteral("0607")};
    r.TelephoneBureau = QStringLiteral("0405");
    r.DestinataireEnvoiInfo = true;
    const uint32_t numero = source.Xi().XiResponsable->Ajouter(r);
    const uint32_t ident = source.Xi().XiResponsable->IdentDepuisNumero(numero);

    Ref<IErreur> erreur;
    const QByteArray attendu = LigneResponsable(ident, 3, 0, false);
    EXPECT_EQ(test::EcrireLigne(TableResponsables(source), numero, erreur).toHex(), attendu.toHex());
    EXPECT_EQ(erreur, nullptr);

    // Read into a base whose situation of identifier 3 is another number.
    test::TBasePersonnesEssai relue;
    const uint32_t divorcesRelue = SituationDecalee(relue.Xi());
    test::LireLigne(TableResponsables(relue), attendu, erreur);
    EXPECT_EQ(erreur, nullptr);
    ASSERT_EQ(relue.Xi().XiResponsable->NbArticles(), 1);
    TCardinalDynArray numeros;
    relue.Xi().XiResponsable->ListeNumeros(numeros);
    const TypeResponsable& lu = relue.Xi().XiResponsable->ArticleExistant(numeros[0]);
    EXPECT_EQ(lu.Prenoms, QStringLiteral("Élise"));
    EXPECT_EQ(lu.NumeroSituation, divorcesRelue);
    EXPECT_EQ(lu.TelephonePortable.Numero, QStringLiteral("0607"));
    EXPECT_TRUE(lu.PortableModifie);
    EXPECT_FALSE(lu.SMSAutorise);
    EXPECT_EQ(test::EcrireLigne(TableResponsables(relue), numeros[0], erreur), attendu);
}

TEST(NetResponsables, LaDispositionChoisieParVersionEtLesReferencesDisparuesLuesA0) {
    test::TBasePersonnesEssai base;
    struct Cas {
        std::vector<uint8_t> Version;
        const char* Classe;
        bool Avant10;
    };
    for (const Cas& cas : {Cas{{9, 5, 0}, "TNetResponsableAvant_10_0_0", true},
                           Cas{{10, 0, 0}, "TNetResponsableAvant_12_0_0", false},
                           Cas{{11, 2, 0}, "TNetResponsableAvant_12_0_0", false},
                           Cas{{12, 0, 0}, "TNetResponsable", false}}) {
        SCOPED_TRACE(TypeVersion::Create(cas.Version).EnChaine().toStdString());
        base.Base().SetVersionFichier(TypeVersion::Create(cas.Version), true);
        TNetXi& table = TableResponsables(base);
        EXPECT_STREQ(table.ClassType().FNom, cas.Classe);
        base.Xi().XiResponsable->SupprimerListe([&] {
            TCardinalDynArray n;
            base.Xi().XiResponsable->ListeNumeros(n);
            return n;
        }());
        // A situation and a civility that no longer exist give 0, silently.
        Ref<IErreur> erreur;
        test::LireLigne(table, LigneResponsable(7, 41, 42, cas.Avant10), erreur);
        EXPECT_EQ(erreur, nullptr);
        ASSERT_EQ(base.Xi().XiResponsable->NbArticles(), 1);
        TCardinalDynArray numeros;
        base.Xi().XiResponsable->ListeNumeros(numeros);
        const TypeResponsable& lu = base.Xi().XiResponsable->ArticleExistant(numeros[0]);
        EXPECT_EQ(lu.NumeroSituation, 0u);
        EXPECT_EQ(lu.NumeroCivilite, 0u);
        EXPECT_EQ(lu.EMail, QStringLiteral("e@x.fr"));
        EXPECT_EQ(lu.TelephoneFixe, QStringLiteral("0102"));
    }
    // Below its version of appearance the table is not in the file.
    base.Base().SetVersionFichier(TypeVersion::Create({7, 5, 0}), true);
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("RSP")), nullptr);
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("SIT")), nullptr);
}

TEST(NetResponsables, UnNumeroSansArticleEstSignaleALEcriture) {
    test::TBasePersonnesEssai base;
    TypeResponsable r;
    r.Nom = QStringLiteral("Roux");
    const uint32_t numero = base.Xi().XiResponsable->AjouterArticleLocal(r);
    r = base.Xi().XiResponsable->ArticleExistant(numero);
    r.NumeroProfession = 77;
    base.Xi().XiResponsable->EcrireArticleLocal(numero, r);
    Ref<IErreur> erreur;
    test::EcrireLigne(TableResponsables(base), numero, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("Numero = 77")))
        << FormaterResultatAvecDetails(erreur.get()).toStdString();
}

TEST(NetResponsables, UnFichierEcritSeRelit) {
    test::TBasePersonnesEssai source;
    TypeSituation s;
    s.Libelle = QStringLiteral("Pacsés");
    const uint32_t pacses = source.Xi().XiSituation->Ajouter(s);
    TypeResponsable r;
    r.Nom = QStringLiteral("Durand");
    r.NumeroSituation = pacses;
    source.Xi().XiResponsable->Ajouter(r);
    const QString nom = source.Chemin(QStringLiteral("personnes.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();

    test::TBasePersonnesEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    ASSERT_EQ(relue.Xi().XiResponsable->NbArticles(), 1);
    TCardinalDynArray numeros;
    relue.Xi().XiResponsable->ListeNumeros(numeros);
    const TypeResponsable& lu = relue.Xi().XiResponsable->ArticleExistant(numeros[0]);
    EXPECT_EQ(relue.Xi().XiSituation->ArticleExistant(lu.NumeroSituation).Libelle, QStringLiteral("Pacsés"));
}

TEST(NetResponsables, DescriptionSql) {
    test::TBasePersonnesEssai base;
    TTablesDeclarees declarees;
    std::vector<std::unique_ptr<TStructureTable>> structures;
    QStringList instructions;
    for (const char* tag : {"CIVILITE", "PON", "PAYS", "PROVINCE", "LIEU", "SIT", "RSP"}) {
        TNetXi* netXi = base.Base().GetNetTableParNom(QString::fromLatin1(tag));
        ASSERT_NE(netXi, nullptr) << tag;
        auto* gestion = dynamic_cast<IGestionStructure*>(netXi);
        auto structure = std::make_unique<TStructureTable>(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
        ASSERT_TRUE(gestion && gestion->DeclarerStructure(declarees, *structure)) << tag;
        declarees.insert(QString::fromLatin1(netXi->Table()->ClassType().FNom), structure.get());
        instructions.append(InstructionCreationTable(*structure));
        instructions.append(InstructionsCreationIndex(*structure));
        structures.push_back(std::move(structure));
    }
    const QString responsable = instructions.filter(QStringLiteral("CREATE TABLE ZVN_RESPONSABLE")).value(0);
    for (const char* attendu :
         {"IDENT INTEGER NOT NULL,\r\n   NOM VARCHAR (50) NOT NULL,\r\n   PRENOMS VARCHAR (30) NOT NULL,\r\n"
          "   IDENTCIVILITE INTEGER,\r\n   IDENTSITUATION INTEGER,\r\n   IDENTPROFESSION INTEGER,\r\n"
          "   ADRESSE1 VARCHAR (60),",
          "CODEPOSTAL VARCHAR (8),\r\n   IDENTLIEU INTEGER,\r\n   IDENTPAYS INTEGER,\r\n   IDENTPROVINCE INTEGER,\r\n"
          "   EMAIL VARCHAR (100),\r\n   TELEPHONEFIXE VARCHAR (20),\r\n   TELEPHONEPORTABLEINDICATIF VARCHAR (20),",
          "CONSTRAINT PK_ZVN_RESPONSABLE PRIMARY KEY (IDENT)",
          "CONSTRAINT FK_RESPONSABLESITUATION FOREIGN KEY (IDENTSITUATION) REFERENCES ZVN_SITUATION (IDENT)",
          "CONSTRAINT FK_RESPONSABLEPROFESSION FOREIGN KEY (IDENTPROFESSION) REFERENCES ZVN_PROFESSION (IDENT)"})
        EXPECT_TRUE(responsable.contains(QString::fromLatin1(attendu))) << attendu << "\n" << responsable.toStdString();
    EXPECT_TRUE(instructions.contains(
        QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_RESPONSABLE ON ZVN_RESPONSABLE (NOM, PRENOMS, ADRESSE1, IDENTCIVILITE)")));
    EXPECT_TRUE(instructions.contains(QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_SITUATION ON ZVN_SITUATION (LIBELLE)")));
}

// ---- Logins of the guardians of older bases

struct LoginsDesResponsables : ::testing::Test {
    uint32_t Responsable(const QString& ANom, const QString& APrenoms) {
        TypeResponsable r;
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        return Base.Xi().XiResponsable->Ajouter(r);
    }
    QString LoginDe(uint32_t AResponsable) {
        const TXiAuthentifiant& xi = *Base.Xi().XiAuthentifiant;
        const uint32_t numero = xi.AuthentifiantNetDeIndividu(AResponsable, TypeGenreConnexion::GConnex_Responsable);
        return numero == 0 ? QString() : xi.ArticleExistant(numero).Login.GetLoginEnClair();
    }
    QString MotDePasseDe(uint32_t AResponsable) {
        const TXiAuthentifiant& xi = *Base.Xi().XiAuthentifiant;
        const uint32_t numero = xi.AuthentifiantNetDeIndividu(AResponsable, TypeGenreConnexion::GConnex_Responsable);
        return TexteDepuisMotDePasseChiffre(xi.ArticleExistant(numero).MotDePasse);
    }
    test::TBasePersonnesEssai Base;
};

TEST_F(LoginsDesResponsables, UnFichierAvant12DeclareLeConvertisseurApresLesLogins) {
    test::TNetBasePersonnes& net = Base.Base();
    net.FLongueurMotDePasse = [] { return 0; };
    const uint32_t a = Responsable(QStringLiteral("Durand"), QStringLiteral("Jean"));
    const uint32_t b = Responsable(QStringLiteral("Durand"), QStringLiteral("Marie"));
    const uint32_t c = Responsable(QStringLiteral("Le Gall"), QStringLiteral("Yann"));
    // A guardian that already has a login keeps it.
    TypeAuthentifiant existant;
    existant.NumeroIndividu = c;
    existant.GenreConnexion = TypeGenreConnexion::GConnex_Responsable;
    existant.Login.SetLoginEnClair(QStringLiteral("yann"));
    Base.Xi().XiAuthentifiant->Ajouter(existant);

    net.SetVersionFichier(TypeVersion::Create({11, 5, 0}), true);
    ASSERT_NE(net.Convertisseurs(), nullptr);
    ASSERT_TRUE(net.Convertisseurs()->ContainsKey(QStringLiteral("CreerAutentifiantResponsableAvant12_0_0")));
    Ref<IErreur> erreur;
    net.Convertisseurs()->TraiterPostTable(&TXiAuthentifiant::Classe(), erreur);
    EXPECT_EQ(erreur, nullptr);

    EXPECT_EQ(LoginDe(a), QStringLiteral("Durand"));
    EXPECT_EQ(LoginDe(b), QStringLiteral("Durand2"));
    EXPECT_EQ(LoginDe(c), QStringLiteral("yann"));
    const QString motDePasseA = MotDePasseDe(a);
    EXPECT_EQ(motDePasseA.size(), 8);
    EXPECT_NE(motDePasseA, MotDePasseDe(b));
    const TypeAuthentifiant& cree = Base.Xi().XiAuthentifiant->ArticleExistant(
        Base.Xi().XiAuthentifiant->AuthentifiantNetDeIndividu(a, TypeGenreConnexion::GConnex_Responsable));
    EXPECT_EQ(cree.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
    std::array<uint8_t, 16> empreinte{};
    MD5Texte(motDePasseA, empreinte);
    EXPECT_EQ(std::memcmp(&cree.MD5MotDePasse, empreinte.data(), 16), 0);
}

TEST_F(LoginsDesResponsables, LaLongueurDesReglagesEtAucunConvertisseurDes12) {
    test::TNetBasePersonnes& net = Base.Base();
    net.FLongueurMotDePasse = [] { return 14; };
    const uint32_t a = Responsable(QStringLiteral("Petit"), QStringLiteral("Léa"));
    net.SetVersionFichier(TypeVersion::Create({12, 0, 0}), true);
    ASSERT_NE(net.Convertisseurs(), nullptr);
    EXPECT_FALSE(net.Convertisseurs()->ContainsKey(QStringLiteral("CreerAutentifiantResponsableAvant12_0_0")));
    net.SetVersionFichier(TypeVersion::Create({10, 0, 0}), true);
    Ref<IErreur> erreur;
    net.Convertisseurs()->TraiterPostTable(&TXiAuthentifiant::Classe(), erreur);
    EXPECT_EQ(LoginDe(a), QStringLiteral("Petit"));
    EXPECT_EQ(MotDePasseDe(a).size(), 14);
}

} // namespace
} // namespace netresponsables_test
} // namespace zv
