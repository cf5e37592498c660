// The stored families and filings: rows built by hand in each layout, the elements a filing
// designates by kind, and the apprentice-centre family of a base.

#include "model/calendars/testsupportcalendriers.h"

#include "foundation/errors/resultat.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netfamilles_test {
namespace {

using G = TypeGenreFamilles;
using test::TOctets;

TNetXi& Table(test::TBaseCalendriersEssai& ABase, const char* ATag) {
    TNetXi* table = ABase.Base().GetNetTableParNom(QString::fromLatin1(ATag));
    if (!table)
        throw Exception(QStringLiteral("no stored table ") + QString::fromLatin1(ATag));
    return *table;
}

void VerifierArticlesObligatoires(test::TBaseCalendriersEssai& ABase, bool ALectureSeule) {
    DeclarationNetFamille().FGestionnaire(&ABase.Xi())->CreerArticlesObligatoires(ALectureSeule);
}

TEST(NetFamilles, LignesDesFamillesDansChaqueDisposition) {
    test::TBaseCalendriersEssai base;
    test::TBaseXiCalendriers& xi = base.Xi();
    TypeFamille f;
    f.Nom = QStringLiteral("Sites");
    f.Genres = {G::GF_Matieres, G::GF_Calendriers};
    f.EstPublie = true;
    const uint32_t sites = xi.XiFamille->Ajouter(f);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(Table(base, "FAMILLE"), sites, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Hex("0120").Chaine(QStringLiteral("Sites")).Octet(1).Cardinal(0)
                  .Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Below 11.0.0 the kinds are one byte: subjects and courses stay exactly those two.
    base.Base().SetVersionFichier(TypeVersion::Create({10, 5, 0, 0}), true);
    EXPECT_STREQ(Table(base, "FAMILLE").ClassType().FNom, "TNetFamilleAvant11_0_0");
    test::LireLigne(Table(base, "FAMILLE"),
                    TOctets().Ligne().Cardinal(6).Hex("81").Chaine(QStringLiteral("Ancienne")).Octet(0).Cardinal(0)
                        .Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t ancienne = xi.XiFamille->FamilleDeNom(QStringLiteral("Ancienne"));
    ASSERT_NE(ancienne, 0u);
    EXPECT_TRUE(xi.XiFamille->ArticleExistant(ancienne).Genres == (TypeGenresFamilles{G::GF_Matieres, G::GF_Cours}));
    EXPECT_FALSE(xi.XiFamille->ArticleExistant(ancienne).EstPublie);
    EXPECT_EQ(xi.XiFamille->IdentDepuisNumero(ancienne), 6u);
}

TEST(NetFamilles, UneRelationDesigneUnElementSelonSonGenre) {
    test::TBaseCalendriersEssai base;
    test::TBaseXiCalendriers& xi = base.Xi();
    // A room of identifier 1 and the default calendar of identifier 1: the kind tells them apart.
    test::TypeSalleEssai s;
    s.Nom = QStringLiteral("101");
    const uint32_t salle = xi.XiSalle->Ajouter(s);
    const uint32_t calendrier = xi.XiCalendrier->CalendrierParDefaut();
    TypeFamille f;
    f.Nom = QStringLiteral("Lieux");
    f.Genres = {G::GF_Salles, G::GF_Calendriers};
    const uint32_t famille = xi.XiFamille->Ajouter(f);
    TypeSousFamille sf;
    sf.NumeroFamille = famille;
    sf.Nom = QStringLiteral("Nord");
    const uint32_t nord = xi.XiSousFamille->Ajouter(sf);
    TypeRelationFamille r;
    r.NumeroElement = calendrier;
    r.GenreFamille = G::GF_Calendriers;
    r.NumeroFamille = famille;
    r.NumeroSousFamille = nord;
    const uint32_t relation = xi.XiRelationFamille->Ajouter(r);

    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(Table(base, "RELATIONFAMILLE"), relation, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(1).Octet(13).Cardinal(1).Cardinal(1).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    test::LireLigne(Table(base, "RELATIONFAMILLE"),
                    TOctets().Ligne().Cardinal(5).Cardinal(1).Octet(4).Cardinal(1).Cardinal(1).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_NE(xi.XiRelationFamille->RelationDeElement(salle, famille, G::GF_Salles, nord), 0u);
    EXPECT_NE(xi.XiRelationFamille->RelationDeElement(calendrier, famille, G::GF_Calendriers, nord), 0u);

    // A room that is not in the file is reported.
    test::LireLigne(Table(base, "RELATIONFAMILLE"),
                    TOctets().Ligne().Cardinal(6).Cardinal(9).Octet(4).Cardinal(1).Cardinal(1).Octets, erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 9")));
}

TEST(NetFamilles, LaFamilleCCCADevientCFA) {
    test::TBaseCalendriersEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({10, 5, 0, 0}), true);
    Ref<IErreur> erreur;
    test::LireLigne(Table(base, "FAMILLE"),
                    TOctets().Ligne().Cardinal(3).Hex("01").Chaine(QStringLiteral("CCCA")).Octet(1).Cardinal(0)
                        .Octets, erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    VerifierArticlesObligatoires(base, true);
    TXiFamille& familles = *base.Xi().XiFamille;
    EXPECT_EQ(familles.FamilleDeNom(QStringLiteral("CCCA")), 0u);
    const uint32_t cfa = familles.FamilleCFA();
    ASSERT_NE(cfa, 0u);
    EXPECT_EQ(familles.IdentDepuisNumero(cfa), 3u);

    // A "CCCA" that classifies no subjects keeps its name.
    test::TBaseCalendriersEssai autre;
    TypeFamille f;
    f.Nom = QStringLiteral("CCCA");
    f.Genres = {G::GF_Salles};
    autre.Xi().XiFamille->Ajouter(f);
    VerifierArticlesObligatoires(autre, false);
    EXPECT_NE(autre.Xi().XiFamille->FamilleDeNom(QStringLiteral("CCCA")), 0u);
    EXPECT_EQ(autre.Xi().XiFamille->FamilleCFA(), 0u);
}

TEST(NetFamilles, LeCFAActifCreeOuCompleteLaFamilleCFA) {
    test::TBaseCalendriersEssai sansCFA;
    EXPECT_EQ(sansCFA.Xi().XiFamille->FamilleCFA(), 0u);

    test::TBaseCalendriersEssai avecCFA(true);
    TXiFamille& familles = *avecCFA.Xi().XiFamille;
    const uint32_t cfa = familles.FamilleCFA();
    ASSERT_NE(cfa, 0u);
    EXPECT_TRUE(familles.ArticleExistant(cfa).Genres == TypeGenresFamilles{G::GF_Matieres});

    // A "CFA" for rooms only gets the subjects, unless the base is read-only.
    avecCFA.Xi().FConfiguration.SetCFAActive(false);
    TypeFamille f = familles.ArticleExistant(cfa);
    f.Genres = {G::GF_Salles};
    familles.ModifierArticle(cfa, f);
    avecCFA.Xi().FConfiguration.SetCFAActive(true);
    VerifierArticlesObligatoires(avecCFA, true);
    EXPECT_FALSE(familles.EstDeGenre(cfa, G::GF_Matieres));
    VerifierArticlesObligatoires(avecCFA, false);
    EXPECT_TRUE(familles.EstDeGenre(cfa, G::GF_Matieres));
    EXPECT_TRUE(familles.EstDeGenre(cfa, G::GF_Salles));
}

TEST(NetFamilles, UnFichierEcritSeRelit) {
    test::TBaseCalendriersEssai source;
    test::TBaseXiCalendriers& xi = source.Xi();
    TypeFamille f;
    f.Nom = QStringLiteral("CCCA");
    f.Genres = {G::GF_Matieres, G::GF_Calendriers};
    const uint32_t ident = xi.XiFamille->IdentDepuisNumero(xi.XiFamille->Ajouter(f));
    const QString nom = source.Chemin(QStringLiteral("familles.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();

    test::TBaseCalendriersEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    const TXiFamille& lues = *relue.Xi().XiFamille;
    const uint32_t cfa = lues.FamilleCFA();
    ASSERT_NE(cfa, 0u);
    EXPECT_TRUE(lues.ArticleExistant(cfa).Genres == (TypeGenresFamilles{G::GF_Matieres, G::GF_Calendriers}));
    EXPECT_EQ(lues.IdentDepuisNumero(cfa), ident);
}

TEST(NetFamilles, LaDescriptionSqlSeChargeDansSqlite) {
    test::TBaseCalendriersEssai base;
    test::TBaseXiCalendriers& xi = base.Xi();
    const uint32_t licence = xi.XiCalendrier->Ajouter(TypeCalendrier{0, QStringLiteral("Licence"), false, 0});
    TypePeriode p;
    p.Libelle = QStringLiteral("S1");
    p.NumeroCalendrier = licence;
    p.Domaine = TypeDomaine{1, 2};
    p.Ordre = 1;
    xi.XiPeriode->Ajouter(p);
    xi.XiJourFerie->Ajouter(TypeJourFerie{0, EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 1)});
    TypeFamille f;
    f.Nom = QStringLiteral("L'étage");
    f.Genres = {G::GF_Calendriers, G::GF_Salles};
    const uint32_t famille = xi.XiFamille->Ajouter(f);
    const uint32_t haut = xi.XiSousFamille->Ajouter(TypeSousFamille{0, famille, QStringLiteral("Haut")});
    xi.XiRelationFamille->Ajouter(TypeRelationFamille{0, licence, G::GF_Calendriers, famille, haut});

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const QString question = QStringLiteral("SELECT F.NOM, F.GENRES, R.GENREFAMILLE, P.LIBELLE, C.LIBELLE FROM "
                                            "ZVN_REL_FAMILLE R JOIN ZVN_FAMILLE F ON F.IDENT = R.IDENTFAMILLE "
                                            "JOIN ZVN_CALENDRIER C ON C.IDENT = R.IDENTELEMENT JOIN ZVN_PERIODE P "
                                            "ON P.IDENTCALENDRIER = C.IDENT");
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(instructions, {question});
    EXPECT_EQ(resultat.Erreurs, QString()) << instructions.join(QStringLiteral(";\n")).toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("L'étage|GF_Salles, GF_Calendriers|GF_Calendriers|S1|Licence"));
    const QString tout = instructions.join(QLatin1Char('\n'));
    for (const char* attendu :
         {"CREATE UNIQUE INDEX IX_ZVN_PERIODELIBELLE ON ZVN_PERIODE (IDENTCALENDRIER, LIBELLE)",
          "CREATE UNIQUE INDEX IX_ZVN_PERIODEORDRE ON ZVN_PERIODE (IDENTCALENDRIER, ORDRE)",
          "CREATE UNIQUE INDEX IX_ZVN_JOURFERIE_DATEDEBUT ON ZVN_JOURFERIE (DATEDEBUT)",
          "CREATE UNIQUE INDEX IX_ZVN_REL_FAMILLE ON ZVN_REL_FAMILLE (IDENTELEMENT, IDENTFAMILLE, GENREFAMILLE, "
          "IDENTSOUSFAMILLE)",
          "CONSTRAINT FK_PERIODECALENDRIER FOREIGN KEY (IDENTCALENDRIER) REFERENCES ZVN_CALENDRIER (IDENT)",
          "CONSTRAINT FK_REL_FAMILLEFAMILLE FOREIGN KEY (IDENTFAMILLE) REFERENCES ZVN_FAMILLE (IDENT)"})
        EXPECT_TRUE(tout.contains(QString::fromLatin1(attendu))) << attendu << "\n" << tout.toStdString();
}

} // namespace
} // namespace netfamilles_test
} // namespace zv
