// The stored curriculum tables: rows built by hand in each layout, the volumes and modules of
// older files, owners and kinds that designate nothing, the SQL export and a base read back.

#include "model/curricula/testsupportcursus.h"

#include "foundation/errors/resultat.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netcursus_test {
namespace {

using G = TypeGenreApport;
using test::TOctets;

struct TNetCursusEssai : test::TBaseCursusEssai {
    uint32_t AjouterCursus(const QString& ALibelle, const QString& ACode = {}) {
        TypeCursus c;
        Xi().XiCursus->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ACode;
        return Xi().XiCursus->Ajouter(c);
    }
    uint32_t AjouterModule(const QString& ALibelle) {
        TypeModule m;
        Xi().XiModule->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return Xi().XiModule->Ajouter(m);
    }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDepuisNumero(ANumero); }
    void Version(std::initializer_list<uint8_t> AVersion) {
        Base().SetVersionFichier(TypeVersion::Create(std::vector<uint8_t>(AVersion)), true);
    }
};

TEST(NetCursus, LignesEcritesDansLaDispositionCourante) {
    TNetCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t module = b.AjouterModule(QStringLiteral("Analyse"));
    const uint32_t libelle = xi.XiLibelleMatiereCursus->Ajouter(TypeLibelleMatiereCursus{0, QStringLiteral("Option")});
    TypeMatiereCursus m{0, b.FMatiere, G::ApportModule, module, TypeNatureApport::NA_AuChoix, libelle};
    const uint32_t entree = xi.XiMatiereCursus->Ajouter(m);
    const uint32_t apport = xi.XiApportCursus->Ajouter(TypeApportCursus{0, entree, b.FTypologie, 90});
    TypeCours c;
    xi.XiCours->InitialiserArticle(c);
    c.NumeroMatiere = b.FMatiere;
    const uint32_t cours = xi.XiCours->Ajouter(c);
    const uint32_t relation = xi.XiRelationCoursCursus->Ajouter(TypeRelationCoursCursus{0, cours, licence, 0});

    const uint32_t iMatiere = b.Ident(xi.XiMatiere, b.FMatiere);
    const uint32_t iModule = b.Ident(xi.XiModule, module);
    const uint32_t iEntree = b.Ident(xi.XiMatiereCursus, entree);
    struct TCas {
        const char* Tag;
        uint32_t Numero;
        QByteArray Attendu;
    };
    const TCas cas[] = {
        {"CURSUS", licence, TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("Licence")).Chaine(QStringLiteral("L"))
                                .Cardinal(0).Octets},
        {"LIBELLEMATIERECURSUS", libelle, TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("Option")).Octets},
        {"MATIERECURSUS", entree,
         TOctets().Ligne().Cardinal(1).Cardinal(iMatiere).Octet(1).Cardinal(iModule).Cardinal(1).Octet(1).Octets},
        {"APPORTCURSUS", apport,
         TOctets().Ligne().Cardinal(1).Cardinal(iEntree).Cardinal(b.Ident(xi.XiTypologieCours, b.FTypologie))
             .Cardinal(90).Octets},
        {"RELATIONCOURSCURSUS", relation,
         TOctets().Ligne().Cardinal(1).Cardinal(b.Ident(xi.XiCours, cours)).Cardinal(1).Cardinal(0).Octets},
    };
    for (const TCas& c : cas) {
        Ref<IErreur> erreur;
        EXPECT_EQ(test::EcrireLigne(b.Table(c.Tag), c.Numero, erreur).toHex(), c.Attendu.toHex()) << c.Tag;
        EXPECT_EQ(erreur, nullptr) << c.Tag << test::MessageErreur(erreur).toStdString();
    }
}

TEST(NetCursus, UnProprietaireDisparuSeLitSansProprietaireEtSansErreur) {
    TNetCursusEssai b;
    Ref<IErreur> erreur;
    test::LireLigne(b.Table("CURSUS"),
                    TOctets().Ligne().Cardinal(4).Chaine(QStringLiteral("Master")).Chaine(QString()).Cardinal(77)
                        .Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t master = b.Xi().XiCursus->ElementDeLibelleEtCode(QStringLiteral("Master"), QString());
    ASSERT_NE(master, 0u);
    EXPECT_EQ(b.Xi().XiCursus->ArticleExistant(master).Proprietaire, 0u);
    EXPECT_EQ(b.Ident(b.Xi().XiCursus, master), 4u);

    // An owner in memory that designates no copy is a writing error.
    TypeCursus c = b.Xi().XiCursus->ArticleExistant(master);
    c.Proprietaire = 55;
    b.Xi().XiCursus->EcrireArticleLocal(master, c);
    test::EcrireLigne(b.Table("CURSUS"), master, erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Numero = 55"))) << test::MessageErreur(erreur).toStdString();
}

TEST(NetCursus, UnGenreInconnuDonneUnElementNul) {
    TNetCursusEssai b;
    const uint32_t module = b.AjouterModule(QStringLiteral("Analyse"));
    const uint32_t iMatiere = b.Ident(b.Xi().XiMatiere, b.FMatiere);
    Ref<IErreur> erreur;
    test::LireLigne(b.Table("MATIERECURSUS"),
                    TOctets().Ligne().Cardinal(3).Cardinal(iMatiere).Octet(5).Cardinal(1).Cardinal(0).Octet(0)
                        .Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t entree = b.Xi().XiMatiereCursus->NumeroDepuisIdent(3);
    ASSERT_NE(entree, 0u);
    EXPECT_EQ(b.Xi().XiMatiereCursus->ArticleExistant(entree).NumeroElement, 0u);
    EXPECT_EQ(uint8_t(b.Xi().XiMatiereCursus->ArticleExistant(entree).GenreApport), 5);
    // Written back against the modules: a module number designates the module.
    TypeMatiereCursus m = b.Xi().XiMatiereCursus->ArticleExistant(entree);
    m.NumeroElement = module;
    b.Xi().XiMatiereCursus->EcrireArticleLocal(entree, m);
    EXPECT_EQ(test::EcrireLigne(b.Table("MATIERECURSUS"), entree, erreur).toHex(),
              TOctets().Ligne().Cardinal(3).Cardinal(iMatiere).Octet(5).Cardinal(b.Ident(b.Xi().XiModule, module))
                  .Cardinal(0).Octet(0).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
}

TEST(NetCursus, DispositionsAnciennes) {
    TNetCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"));
    const uint32_t iMatiere = b.Ident(xi.XiMatiere, b.FMatiere);
    b.Version({10, 5, 0, 0});
    EXPECT_STREQ(b.Table("APPORTCURSUS").ClassType().FNom, "TNetApportCursusAvant11_0_0");
    EXPECT_STREQ(b.Table("LIBELLEMATIERECURSUS").ClassType().FNom, "TNetLibelleMatiereCursusAvant12_0_0");
    Ref<IErreur> erreur;
    test::LireLigne(b.Table("LIBELLEMATIERECURSUS"),
                    TOctets().Ligne().Cardinal(2).Chaine(QStringLiteral("Langue")).Double(6.5).Octets, erreur);
    test::LireLigne(b.Table("MATIERECURSUS"),
                    TOctets().Ligne().Cardinal(8).Cardinal(iMatiere).Octet(0).Cardinal(1).Cardinal(2).Octet(1).Double(3)
                        .Octets,
                    erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t entree = xi.XiMatiereCursus->MatiereCursusDeElement(G::ApportCursus, licence, b.FMatiere);
    ASSERT_NE(entree, 0u);
    EXPECT_EQ(xi.XiLibelleMatiereCursus->ArticleExistant(xi.XiMatiereCursus->ArticleExistant(entree).NumeroLibelle).Libelle,
              QStringLiteral("Langue"));
    // Hundredths of an hour become minutes, the sign kept.
    const std::pair<int32_t, int32_t> volumes[] = {{150, 90}, {133, 80}, {-150, -90}, {0, 0}};
    uint32_t ident = 20;
    for (const auto& [centiemes, minutes] : volumes) {
        TypeTypologieCours typologie;
        typologie.Nom = QStringLiteral("T%1").arg(ident);
        const uint32_t type = b.Ident(xi.XiTypologieCours, xi.XiTypologieCours->Ajouter(typologie));
        TypeApportCursus a;
        test::LireLigne(b.Table("APPORTCURSUS"),
                        TOctets().Ligne().Cardinal(ident).Cardinal(8).Cardinal(type).Brut(&centiemes, 4)
                            .Octets, erreur);
        ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
        xi.XiApportCursus->LireExistant(xi.XiApportCursus->NumeroDepuisIdent(ident), a);
        EXPECT_EQ(a.QuotiteMatiere, minutes) << centiemes;
        ++ident;
    }
    // An older layout is never written.
    test::EcrireLigne(b.Table("APPORTCURSUS"), xi.XiApportCursus->NumeroDepuisIdent(20), erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Disposition ancienne"))) << test::MessageErreur(erreur).toStdString();
}

TEST(NetCursus, LeModuleDUnLienAncienEstLeDernierModuleTenantLaMatiere) {
    TNetCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"));
    TCardinalDynArray modules;
    for (const char* nom : {"A", "B", "C"}) {
        const uint32_t module = b.AjouterModule(QString::fromLatin1(nom));
        xi.XiRelationCursusModule->Ajouter(TypeRelationCursusModule{0, licence, module});
        modules.append(module);
    }
    // The subject is in the first two modules only.
    for (uint32_t module : {modules[0], modules[1]})
        xi.XiMatiereCursus->Ajouter(TypeMatiereCursus{0, b.FMatiere, G::ApportModule, module, {}, 0});
    const uint32_t autre = b.AjouterMatiere(QStringLiteral("Physique"));
    TypeCours c;
    xi.XiCours->InitialiserArticle(c);
    c.NumeroMatiere = b.FMatiere;
    const uint32_t cours = xi.XiCours->Ajouter(c);
    c.NumeroMatiere = autre;
    const uint32_t coursAutre = xi.XiCours->Ajouter(c);

    b.Version({10, 5, 0, 0});
    Ref<IErreur> erreur;
    const uint32_t iLicence = b.Ident(xi.XiCursus, licence);
    test::LireLigne(b.Table("RELATIONCOURSCURSUS"),
                    TOctets().Ligne().Cardinal(1).Cardinal(b.Ident(xi.XiCours, cours)).Cardinal(iLicence)
                        .Octets, erreur);
    test::LireLigne(b.Table("RELATIONCOURSCURSUS"),
                    TOctets().Ligne().Cardinal(2).Cardinal(b.Ident(xi.XiCours, coursAutre)).Cardinal(iLicence)
                        .Octets, erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(xi.XiRelationCoursCursus->ArticleExistant(xi.XiRelationCoursCursus->NumeroDepuisIdent(1)).NumeroModule,
              modules[1]);
    EXPECT_EQ(xi.XiRelationCoursCursus->ArticleExistant(xi.XiRelationCoursCursus->NumeroDepuisIdent(2)).NumeroModule,
              0u);
    // A course that no longer exists: no module, and the course reported.
    test::LireLigne(b.Table("RELATIONCOURSCURSUS"), TOctets().Ligne().Cardinal(3).Cardinal(999).Cardinal(iLicence)
                                                        .Octets,
                    erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 999")));
}

TEST(NetCursus, LaDescriptionSqlSeChargeDansSqlite) {
    TNetCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t module = b.AjouterModule(QStringLiteral("Analyse"));
    xi.XiRelationCursusModule->Ajouter(TypeRelationCursusModule{0, licence, module});
    const uint32_t entree =
        xi.XiMatiereCursus->Ajouter(TypeMatiereCursus{0, b.FMatiere, G::ApportModule, module, TypeNatureApport::NA_AuChoix, 0});
    const uint32_t apport = xi.XiApportCursus->Ajouter(TypeApportCursus{0, entree, b.FTypologie, 90});
    const uint32_t promotion = b.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t liaison = xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, promotion, licence, 0});
    xi.XiPersonnalisationCursus->Ajouter(TypePersonnalisationCursus{0, liaison, apport});
    TypeCours c;
    xi.XiCours->InitialiserArticle(c);
    c.NumeroMatiere = b.FMatiere;
    xi.XiRelationCoursCursus->Ajouter(TypeRelationCoursCursus{0, xi.XiCours->Ajouter(c), licence, 0});

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(b.Base(), tables);
    const QString tout = instructions.join(QLatin1Char('\n'));
    const QString question = QStringLiteral(
        "SELECT C.LIBELLE, M.LIBELLE, E.GENREAPPORT, E.NATUREAPPORT, COALESCE(E.IDENTLIBELLEMATIERECURSUS, 'NULL'), "
        "A.APPORT, COALESCE(R.IDENTMODULE, 'NULL') FROM ZVN_MatiereCursus E JOIN ZVN_MODULE M ON M.IDENT = "
        "E.IDENTELEMENT JOIN ZVN_REL_CURSUSMODULE CM ON CM.IDENTMODULE = M.IDENT JOIN ZVN_CURSUS C ON C.IDENT = "
        "CM.IDENTCURSUS JOIN ZVN_APPORTCURSUS A ON A.IDENTMATIERECURSUS = E.IDENT JOIN ZVN_REL_COURSCURSUS R ON "
        "R.IDENTCURSUS = C.IDENT");
    // The bindings of promotions are another table's, not declared here: the personalisations then
    // have no foreign key to them.
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(instructions, {question});
    EXPECT_EQ(resultat.Erreurs, QString()) << tout.toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("Licence|Analyse|ApportModule|AuChoix|NULL|90|NULL"));
    for (const char* attendu :
         {"CREATE UNIQUE INDEX IX_ZVN_CURSUS ON ZVN_CURSUS (LIBELLE, CODE)",
          "CREATE UNIQUE INDEX IX_ZVN_MatiereCursus ON ZVN_MatiereCursus (GENREAPPORT, IDENTELEMENT, IDENTMATIERE)",
          "CREATE UNIQUE INDEX IX_ZVN_REL_COURSCURSUS ON ZVN_REL_COURSCURSUS (IDENTCOURS, IDENTCURSUS)",
          "CONSTRAINT PK_ZVN_PERSONNALISATIONCURSUS PRIMARY KEY (IDENT)",
          "CONSTRAINT FK_APPORTCURSUSMATIERECURSUS FOREIGN KEY (IDENTMATIERECURSUS) REFERENCES ZVN_MatiereCursus (IDENT)",
          "CONSTRAINT FK_REL_CURSUSMODULEMODULE FOREIGN KEY (IDENTMODULE) REFERENCES ZVN_MODULE (IDENT)"})
        EXPECT_TRUE(tout.contains(QString::fromLatin1(attendu))) << attendu << "\n" << tout.toStdString();
}

TEST(NetCursus, UneBaseEcriteSeRelitALIdentique) {
    TNetCursusEssai source;
    test::TBaseXiCursus& xi = source.Xi();
    const uint32_t licence = source.AjouterCursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t module = source.AjouterModule(QStringLiteral("Analyse"));
    xi.XiRelationCursusModule->Ajouter(TypeRelationCursusModule{0, licence, module});
    const uint32_t libelle = xi.XiLibelleMatiereCursus->Ajouter(TypeLibelleMatiereCursus{0, QStringLiteral("Option")});
    const uint32_t entree = xi.XiMatiereCursus->Ajouter(
        TypeMatiereCursus{0, source.FMatiere, G::ApportModule, module, TypeNatureApport::NA_AuChoix, libelle});
    xi.XiMatiereCursus->Ajouter(TypeMatiereCursus{0, source.FMatiere, G::ApportCursus, licence, {}, 0});
    const uint32_t identEntree = xi.XiMatiereCursus->IdentDepuisNumero(entree);
    const QString nom = source.Chemin(QStringLiteral("cursus.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();

    TNetCursusEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    ASSERT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    test::TBaseXiCursus& lu = relue.Xi();
    const uint32_t l = lu.XiCursus->ElementDeLibelleEtCode(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t m = lu.XiModule->ElementDeLibelleEtCode(QStringLiteral("Analyse"), QString());
    ASSERT_NE(l, 0u);
    EXPECT_EQ(lu.XiRelationCursusModule->ModulesDeCursus(l), TCardinalDynArray{m});
    const uint32_t e = lu.XiMatiereCursus->MatiereCursusDeElement(G::ApportModule, m, relue.FMatiere);
    ASSERT_NE(e, 0u);
    EXPECT_EQ(lu.XiMatiereCursus->ArticleExistant(e).Nature, TypeNatureApport::NA_AuChoix);
    EXPECT_EQ(lu.XiLibelleMatiereCursus->ArticleExistant(lu.XiMatiereCursus->ArticleExistant(e).NumeroLibelle).Libelle,
              QStringLiteral("Option"));
    EXPECT_NE(lu.XiMatiereCursus->MatiereCursusDeElement(G::ApportCursus, l, relue.FMatiere), 0u);
    EXPECT_EQ(lu.XiMatiereCursus->IdentDepuisNumero(e), identEntree);
}

} // namespace
} // namespace netcursus_test
} // namespace zv
