// The stored attached documents, their links to programme items and the curricula of resources:
// the bytes of each layout, references translated both ways, the periods of older files found
// again, the files that predate each table, and the SQL shape.

#include "model/curricula/testsupportcursus.h"

#include "foundation/errors/resultat.h"
#include "stored/tables/colonnessql.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netdocumentsjoints_test {
namespace {

using test::TOctets;

// A base with two teachers (identifiers 1 and 2), two external files (1 and 2), a programme item
// (1), two curricula (1 and 2) and a calendar (1) with periods of rank 1 and 2.
struct TDocumentsEssai : test::TBaseCursusEssai {
    TDocumentsEssai() {
        test::TBaseXiCursus& xi = Xi();
        AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Prof = AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Classe = AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
        xi.XiFichierExterne->Ajouter(
            TypeFichierExterne{0, genres_fichier_externe::DocJoint, QStringLiteral("1\\a.txt"), 1, {}});
        Fichier = xi.XiFichierExterne->Ajouter(
            TypeFichierExterne{0, genres_fichier_externe::DocJoint, QStringLiteral("2\\cours.pdf"), 10, {}});
        const uint32_t programme = xi.XiProgramme->Ajouter(TypeProgramme{0, QStringLiteral("Algèbre"), Prof});
        Contenu = xi.XiProgrammeContenu->Ajouter(
            TypeProgrammeContenu{0, programme, QStringLiteral("Groupes"), QString(), -1, 2, 1});
        for (const char* libelle : {"Licence", "Master"}) {
            TypeCursus c;
            xi.XiCursus->InitialiserArticle(c);
            c.Libelle = QString::fromLatin1(libelle);
            Cursus = xi.XiCursus->Ajouter(c);
        }
        Calendrier = xi.XiCalendrier->Ajouter(TypeCalendrier{0, QStringLiteral("Année"), false, 0});
        for (uint32_t rang : {1u, 2u}) {
            TypePeriode p;
            xi.XiPeriode->InitialiserArticle(p);
            p.Libelle = QStringLiteral("S%1").arg(rang);
            p.NumeroCalendrier = Calendrier;
            p.Ordre = rang;
            Periode = xi.XiPeriode->Ajouter(p);
        }
        EXPECT_EQ(xi.XiRessource->IdentDepuisNumero(Prof), 2u);
        EXPECT_EQ(xi.XiRessource->IdentDepuisNumero(Classe), 3u);
        EXPECT_EQ(xi.XiFichierExterne->IdentDepuisNumero(Fichier), 2u);
        EXPECT_EQ(xi.XiProgrammeContenu->IdentDepuisNumero(Contenu), 1u);
        EXPECT_EQ(xi.XiCursus->IdentDepuisNumero(Cursus), 2u);
        EXPECT_EQ(xi.XiCalendrier->IdentDepuisNumero(Calendrier), 1u);
        EXPECT_EQ(xi.XiPeriode->IdentDepuisNumero(Periode), 2u);
    }
    void Version(const std::vector<uint8_t>& AVersion) {
        Base().SetVersionFichier(TypeVersion::Create(AVersion), true);
    }
    template <class T>
    const T& Lu(TXiClientServeur<T>& AXi, uint32_t AIdent) const {
        return AXi.ArticleExistant(AXi.NumeroDepuisIdent(AIdent));
    }
    uint32_t Prof = 0, Classe = 0, Fichier = 0, Contenu = 0, Cursus = 0, Calendrier = 0, Periode = 0;
};

TEST(NetDocumentsJoints, UnDocumentEtSonLienSEcriventParIdentifiantEtSeRelisent) {
    TDocumentsEssai source;
    test::TBaseXiCursus& xi = source.Xi();
    const QString chemin = QStringLiteral("C:\\Users\\durand\\Cours é.pdf");
    const uint32_t document = xi.XiDocumentJoint->Ajouter(TypeDocumentJoint{0, source.Prof, source.Fichier, chemin});
    const uint32_t lien = xi.XiRelationDocumentJoint->Ajouter(TypeRelationDocumentJoint{0, source.Contenu, document});
    ASSERT_EQ(xi.XiDocumentJoint->IdentDepuisNumero(document), 1u);

    // Identifier, teacher 2, file 2, the client path; identifier, item 1, document 1.
    const QByteArray ligneDocument = TOctets().Ligne().Cardinal(1).Cardinal(2).Cardinal(2).Chaine(chemin).Octets;
    const QByteArray ligneLien = TOctets().Ligne().Cardinal(1).Cardinal(1).Cardinal(1).Octets;
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(source.Table("DOJ"), document, erreur).toHex(), ligneDocument.toHex());
    EXPECT_EQ(test::EcrireLigne(source.Table("RDJ"), lien, erreur).toHex(), ligneLien.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    TDocumentsEssai relue;
    test::LireLigne(relue.Table("DOJ"), ligneDocument, erreur);
    test::LireLigne(relue.Table("RDJ"), ligneLien, erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeDocumentJoint& d = relue.Lu(*relue.Xi().XiDocumentJoint, 1);
    EXPECT_EQ(d.NumeroRessource, relue.Prof);
    EXPECT_EQ(d.NumeroFichierExterne, relue.Fichier);
    EXPECT_EQ(d.PathOriginalSurClient, chemin);
    EXPECT_EQ(relue.Xi().XiRelationDocumentJoint->DocumentsDeContenu(relue.Contenu),
              TCardinalDynArray{relue.Xi().XiDocumentJoint->NumeroDepuisIdent(1)});
}

TEST(NetDocumentsJoints, UneReferenceManquanteDonne0EtUneErreurSansPerdreLaLigne) {
    TDocumentsEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    struct TCas {
        const char* Tag;
        QByteArray Ligne;
        const char* Erreur;
    };
    // Each reference is required: an unknown identifier or 0 is an error.
    for (const TCas& c :
         {TCas{"DOJ", TOctets().Ligne().Cardinal(5).Cardinal(9).Cardinal(2).Chaine(QStringLiteral("x")).Octets,
               "Article inexistant TXiRessource - IDENT = 9"},
          TCas{"DOJ", TOctets().Ligne().Cardinal(6).Cardinal(2).Cardinal(0).Chaine(QString()).Octets,
               "Article inexistant TXiFichierExterne - IDENT = 0"},
          TCas{"RDJ", TOctets().Ligne().Cardinal(7).Cardinal(1).Cardinal(0).Octets,
               "Article inexistant TXiDocumentJoint - IDENT = 0"},
          TCas{"RDJ", TOctets().Ligne().Cardinal(8).Cardinal(4).Cardinal(5).Octets,
               "Article inexistant TXiProgrammeContenu - IDENT = 4"}}) {
        Ref<IErreur> erreur;
        test::LireLigne(b.Table(c.Tag), c.Ligne, erreur);
        EXPECT_TRUE(test::MessageErreur(erreur).contains(QString::fromLatin1(c.Erreur))) << c.Erreur << ": "
                                                                             << test::MessageErreur(erreur).toStdString();
    }
    const TypeDocumentJoint& d5 = b.Lu(*xi.XiDocumentJoint, 5);
    EXPECT_EQ(d5.NumeroRessource, 0u);
    EXPECT_EQ(d5.NumeroFichierExterne, b.Fichier);
    EXPECT_EQ(b.Lu(*xi.XiDocumentJoint, 6).NumeroFichierExterne, 0u);
    EXPECT_EQ(b.Lu(*xi.XiRelationDocumentJoint, 7).NumeroProgrammeContenu, b.Contenu);
    EXPECT_EQ(b.Lu(*xi.XiRelationDocumentJoint, 8).NumeroProgrammeContenu, 0u);
    EXPECT_EQ(b.Lu(*xi.XiRelationDocumentJoint, 8).NumeroDocumentJoint, xi.XiDocumentJoint->NumeroDepuisIdent(5));

    // Written, a document without file is an error too, and the field is 0.
    Ref<IErreur> erreur;
    const QByteArray ecrite = test::EcrireLigne(b.Table("DOJ"), xi.XiDocumentJoint->NumeroDepuisIdent(6), erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Article inexistant TXiFichierExterne - Numero = 0")))
        << test::MessageErreur(erreur).toStdString();
    EXPECT_NE(ecrite.toHex(), TOctets().Ligne().Cardinal(6).Cardinal(2).Cardinal(0).Chaine(QString()).Octets.toHex());
}

QByteArray LigneCursus(uint32_t AIdent, uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) {
    return TOctets().Ligne().Cardinal(AIdent).Cardinal(ARessource).Cardinal(ACursus).Cardinal(APeriode).Octets;
}

TEST(NetDocumentsJoints, UnCursusDeRessourceAvecOuSansPeriode) {
    TDocumentsEssai source;
    test::TBaseXiCursus& xi = source.Xi();
    const uint32_t avec =
        xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, source.Classe, source.Cursus, source.Periode});
    const uint32_t sans = xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, source.Classe, source.Cursus, 0});
    Ref<IErreur> erreur;
    // Identifier, class 3, curriculum 2, period 2 or none: the period is optional.
    TNetXi& table = source.Table("RESSOURCECURSUS");
    EXPECT_EQ(test::EcrireLigne(table, avec, erreur).toHex(), LigneCursus(1, 3, 2, 2).toHex());
    EXPECT_EQ(test::EcrireLigne(table, sans, erreur).toHex(), LigneCursus(2, 3, 2, 0).toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    TDocumentsEssai relue;
    for (const QByteArray& ligne : {LigneCursus(1, 3, 2, 2), LigneCursus(2, 3, 2, 0)})
        test::LireLigne(relue.Table("RESSOURCECURSUS"), ligne, erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    TXiRessourceCursus& lu = *relue.Xi().XiRessourceCursus;
    EXPECT_EQ(lu.RessourceCursusDe(relue.Classe, relue.Cursus, relue.Periode), lu.NumeroDepuisIdent(1));
    EXPECT_EQ(lu.RessourceCursusDe(relue.Classe, relue.Cursus, 0), lu.NumeroDepuisIdent(2));

    // A period that has gone is an error; the curriculum is kept without period.
    test::LireLigne(relue.Table("RESSOURCECURSUS"), LigneCursus(3, 3, 1, 40), erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Article inexistant TXiPeriode - IDENT = 40")))
        << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(relue.Lu(lu, 3).NumeroPeriode, 0u);
}

TEST(NetDocumentsJoints, UnCursusDAvant11RetrouveSaPeriodeParCalendrierEtRang) {
    TDocumentsEssai b;
    b.Version({10, 2, 0});
    EXPECT_STREQ(b.Table("RESSOURCECURSUS").ClassType().FNom, "TNetRessourceCursusAvant11_0_0");
    struct TCas {
        uint32_t Ident, Ressource, Calendrier, Rang;
        uint32_t Periode; // expected
        bool Erreur;
    };
    // Rank 0 is no period, without looking at the calendar (77 does not exist); a rank the calendar
    // does not have is none too.
    for (const TCas& c : {TCas{1, 3, 1, 2, b.Periode, false}, TCas{2, 3, 77, 0, 0, false},
                          TCas{3, 2, 1, 5, 0, false}, TCas{4, 1, 77, 1, 0, true}}) {
        Ref<IErreur> erreur;
        test::LireLigne(
            b.Table("RESSOURCECURSUS"),
            TOctets().Ligne().Cardinal(c.Ident).Cardinal(c.Ressource).Cardinal(2).Cardinal(c.Calendrier).Cardinal(c.Rang).Octets,
            erreur);
        EXPECT_EQ(erreur != nullptr, c.Erreur) << c.Ident << " " << test::MessageErreur(erreur).toStdString();
        if (c.Erreur) {
            EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Article inexistant TXiCalendrier - IDENT = 77")));
        }
        const TypeRessourceCursus& r = b.Lu(*b.Xi().XiRessourceCursus, c.Ident);
        EXPECT_EQ(r.NumeroPeriode, c.Periode) << c.Ident;
        EXPECT_EQ(r.NumeroRessource, b.Xi().XiRessource->NumeroDepuisIdent(c.Ressource));
        EXPECT_EQ(r.NumeroCursus, b.Cursus);
    }
}

TEST(NetDocumentsJoints, LesFichiersAnciensNOntPasCesTables) {
    TDocumentsEssai b;
    struct TCas {
        std::vector<uint8_t> Version;
        bool Documents;
        const char* Cursus; // the class that reads the curricula, nullptr when absent
    };
    for (const TCas& c : {TCas{{6, 9, 9, 9}, false, nullptr}, TCas{{7, 0, 0, 0}, true, nullptr},
                          TCas{{8, 0, 0, 0}, true, "TNetRessourceCursusAvant11_0_0"},
                          TCas{{10, 9, 9, 9}, true, "TNetRessourceCursusAvant11_0_0"},
                          TCas{{11, 0, 0, 0}, true, "TNetRessourceCursus"},
                          TCas{{13, 0, 0, 0}, true, "TNetRessourceCursus"}}) {
        b.Version(c.Version);
        const QString version = QString::number(c.Version.front());
        for (const char* tag : {"DOJ", "RDJ"})
            EXPECT_EQ(b.Base().GetNetTableParNom(QString::fromLatin1(tag)) != nullptr, c.Documents)
                << tag << " " << version.toStdString();
        TNetXi* cursus = b.Base().GetNetTableParNom(QStringLiteral("RESSOURCECURSUS"));
        EXPECT_STREQ(cursus ? cursus->ClassType().FNom : nullptr, c.Cursus) << version.toStdString();
    }
}

// A table of the SQL export with only its identifier, for the foreign keys to point at.
std::unique_ptr<TStructureTable> TableCible(const char* ANom) {
    auto table = std::make_unique<TStructureTable>(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    table->FNomTable = QString::fromLatin1(ANom);
    colonnessql::AjouterIdent(*table);
    return table;
}

TEST(NetDocumentsJoints, LaDescriptionSql) {
    TDocumentsEssai b;
    std::vector<std::unique_ptr<TStructureTable>> cibles;
    TTablesDeclarees declarees;
    for (const auto& [classe, nom] :
         {std::pair{&TXiRessource::Classe(), "ZVN_RESSOURCE"},
          std::pair{&TXiFichierExterne::Classe(), "ZVN_FICHIEREXTERNE"},
          std::pair{&TXiProgrammeContenu::Classe(), "ZVN_PROGRAMMECONTENU"},
          std::pair{&TXiDocumentJoint::Classe(), "ZVN_DOCUMENTJOINT"}, std::pair{&TXiCursus::Classe(), "ZVN_CURSUS"},
          std::pair{&TXiPeriode::Classe(), "ZVN_PERIODE"}}) {
        cibles.push_back(TableCible(nom));
        declarees.insert(QString::fromLatin1(classe->FNom), cibles.back().get());
    }
    struct TCas {
        const char* Tag;
        const char* Table;
        QStringList Lignes; // of the CREATE TABLE statement
        QStringList Index;
    };
    for (const TCas& c : {
             TCas{"DOJ",
                  "ZVN_DOCUMENTJOINT",
                  {"IDENT INTEGER NOT NULL", "IDENTPROFESSEUR INTEGER NOT NULL",
                   "IDENTFICHIEREXTERNE INTEGER NOT NULL", "PATHORIGINALSURCLIENT VARCHAR (255)",
                   "CONSTRAINT PK_ZVN_DOCUMENTJOINT PRIMARY KEY (IDENT)",
                   "CONSTRAINT FK_DOCUMENTJOINTPROFESSEUR FOREIGN KEY (IDENTPROFESSEUR) REFERENCES ZVN_RESSOURCE "
                   "(IDENT)",
                   "CONSTRAINT FK_DOCUMENTJOINTFICHIEREXT FOREIGN KEY (IDENTFICHIEREXTERNE) REFERENCES "
                   "ZVN_FICHIEREXTERNE (IDENT)"},
                  {}},
             TCas{"RDJ",
                  "ZVN_REL_DOCUMENTJOINT",
                  {"IDENT INTEGER NOT NULL", "IDENTPROGRAMMECONTENU INTEGER NOT NULL",
                   "IDENTDOCUMENTJOINT INTEGER NOT NULL", "CONSTRAINT PK_ZVN_REL_DOCUMENTJOINT PRIMARY KEY (IDENT)",
                   "CONSTRAINT FK_RELDOCJOINTPROGRCONT FOREIGN KEY (IDENTPROGRAMMECONTENU) REFERENCES "
                   "ZVN_PROGRAMMECONTENU (IDENT)",
                   "CONSTRAINT FK_RELDOCJOINTDOCJOINT FOREIGN KEY (IDENTDOCUMENTJOINT) REFERENCES ZVN_DOCUMENTJOINT "
                   "(IDENT)"},
                  {"CREATE UNIQUE INDEX IX_ZVN_REL_DOCUMENTJOINT ON ZVN_REL_DOCUMENTJOINT (IDENTPROGRAMMECONTENU, "
                   "IDENTDOCUMENTJOINT)"}},
             TCas{"RESSOURCECURSUS",
                  "ZVN_RESSOURCECURSUS",
                  {"IDENT INTEGER NOT NULL", "IDENTRESSOURCE INTEGER NOT NULL", "IDENTCURSUS INTEGER NOT NULL",
                   "IDENTPERIODE INTEGER", "CONSTRAINT PK_ZVN_RESSOURCECURSUS PRIMARY KEY (IDENT)",
                   "CONSTRAINT FK_RESSOURCECURSUSRESS FOREIGN KEY (IDENTRESSOURCE) REFERENCES ZVN_RESSOURCE (IDENT)",
                   "CONSTRAINT FK_RESSOURCECURSUSCURS FOREIGN KEY (IDENTCURSUS) REFERENCES ZVN_CURSUS (IDENT)",
                   "CONSTRAINT FK_RESSOURCECURSUSCALEN FOREIGN KEY (IDENTPERIODE) REFERENCES ZVN_PERIODE (IDENT)"},
                  {"CREATE UNIQUE INDEX IX_ZVN_RESSOURCECURSUS ON ZVN_RESSOURCECURSUS (IDENTRESSOURCE, IDENTCURSUS, "
                   "IDENTPERIODE)"}}}) {
        auto* gestion = dynamic_cast<IGestionStructure*>(&b.Table(c.Tag));
        ASSERT_NE(gestion, nullptr) << c.Tag;
        TStructureTable structure(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
        ASSERT_TRUE(gestion->DeclarerStructure(declarees, structure));
        const QString saut = QStringLiteral("\r\n   ");
        EXPECT_EQ(InstructionCreationTable(structure), QStringLiteral("CREATE TABLE %1 (%2%3)")
                                                           .arg(QString::fromLatin1(c.Table), saut,
                                                                c.Lignes.join(QLatin1Char(',') + saut)))
            << c.Tag;
        EXPECT_EQ(InstructionsCreationIndex(structure), c.Index) << c.Tag;
    }
}

TEST(NetDocumentsJoints, LExportSeChargeDansSqliteEtCoupeLeCheminA255) {
    TDocumentsEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const QString chemin = QStringLiteral("C:\\") + QString(300, QLatin1Char('d'));
    const uint32_t document = xi.XiDocumentJoint->Ajouter(TypeDocumentJoint{0, b.Prof, b.Fichier, chemin});
    xi.XiRelationDocumentJoint->Ajouter(TypeRelationDocumentJoint{0, b.Contenu, document});
    xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, b.Classe, b.Cursus, 0});

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(b.Base(), tables);
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        instructions,
        {QStringLiteral("SELECT D.IDENTPROFESSEUR, D.IDENTFICHIEREXTERNE, LENGTH(D.PATHORIGINALSURCLIENT), "
                        "R.IDENTPROGRAMMECONTENU FROM ZVN_DOCUMENTJOINT D JOIN ZVN_REL_DOCUMENTJOINT R ON "
                        "R.IDENTDOCUMENTJOINT = D.IDENT"),
         QStringLiteral(
             "SELECT IDENTRESSOURCE, IDENTCURSUS, COALESCE(IDENTPERIODE, 'NULL') FROM ZVN_RESSOURCECURSUS")});
    EXPECT_EQ(resultat.Erreurs, QString()) << instructions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("2|2|255|1\n3|2|NULL"));
    // The base keeps the whole path.
    EXPECT_EQ(xi.XiDocumentJoint->ArticleExistant(document).PathOriginalSurClient, chemin);
}

} // namespace
} // namespace netdocumentsjoints_test
} // namespace zv
