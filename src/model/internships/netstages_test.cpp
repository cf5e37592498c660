// The stored internship tables: rows built by hand in each layout, the currency of older
// internships, the benefits every base keeps, a company whose town has gone, the SQL export and a
// base read back.

#include "model/curricula/testsupportcursus.h"

#include "foundation/errors/resultat.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netstages_test {
namespace {

using test::TOctets;

struct TNetStagesEssai : test::TBaseCursusEssai {
    TNetStagesEssai() {
        FEleve = AjouterEleve(QStringLiteral("Roux"), QStringLiteral("Léa"));
        TypeEntreprise e;
        Xi().XiEntreprise->InitialiserArticle(e);
        e.Nom = QStringLiteral("Acme");
        FEntreprise = Xi().XiEntreprise->Ajouter(e);
    }
    void Version(std::initializer_list<uint8_t> AVersion) {
        Base().SetVersionFichier(TypeVersion::Create(std::vector<uint8_t>(AVersion)), true);
    }
    void ArticlesObligatoires(bool ALectureSeule) {
        DeclarationNetAvantageEnNature().FGestionnaire(&Xi())->CreerArticlesObligatoires(ALectureSeule);
    }
    uint32_t IdentEleve() const { return Xi().XiEleve->IdentDepuisNumero(FEleve); }
    uint32_t IdentEntreprise() const { return Xi().XiEntreprise->IdentDepuisNumero(FEntreprise); }
    uint32_t FEleve = 0;
    uint32_t FEntreprise = 0;
};

TEST(NetStages, UnStageDansChaqueDisposition) {
    TNetStagesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t prof = b.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t iProf = xi.XiRessource->IdentDepuisNumero(prof);
    TypeStage s;
    xi.XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = b.FEleve;
    s.NumeroEntreprise = b.FEntreprise;
    s.Sujet = QStringLiteral("Réseaux");
    s.NumeroEnseignantTuteur = prof;
    s.RemunerationMensuelle = 600.5;
    s.Devise = TypeDevise::DCH_LivreSterling;
    const uint32_t stage = xi.XiStage->Ajouter(s);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(b.Table("STAGE"), stage, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(b.IdentEleve()).Cardinal(b.IdentEntreprise()).Cardinal(0)
                  .Chaine(QStringLiteral("Réseaux")).Cardinal(iProf).Cardinal(0).Double(600.5).Octet(2).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // 11.0.2 keeps the stored currency; 11.0.1 reads the older layout with the configured one.
    xi.Configuration.SetDeviseCoutHoraire(TypeDevise::DCH_Dollar);
    b.Version({11, 0, 2, 0});
    EXPECT_STREQ(b.Table("STAGE").ClassType().FNom, "TNetStage");
    b.Version({11, 0, 1, 0});
    EXPECT_STREQ(b.Table("STAGE").ClassType().FNom, "TNetStageAvant11_0_2");
    xi.XiStage->Supprimer(stage);
    test::LireLigne(b.Table("STAGE"),
                    TOctets().Ligne().Cardinal(4).Cardinal(b.IdentEleve()).Cardinal(b.IdentEntreprise()).Cardinal(0)
                        .Chaine(QStringLiteral("Ancien")).Octets,
                    erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeStage& ancien = xi.XiStage->ArticleExistant(xi.XiStage->NumeroDepuisIdent(4));
    EXPECT_EQ(ancien.Devise, TypeDevise::DCH_Dollar);
    EXPECT_EQ(ancien.NumeroEnseignantTuteur, 0u);
    EXPECT_EQ(ancien.RemunerationMensuelle, 0);
    EXPECT_EQ(ancien.Sujet, QStringLiteral("Ancien"));
}

TEST(NetStages, EntreprisesEtMaitresDeStageSelonLaVersion) {
    TNetStagesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t lieu = xi.XiLieu->Ajouter(TypeLieu{0, 0, QStringLiteral("Lyon")});
    const uint32_t iLieu = xi.XiLieu->IdentDepuisNumero(lieu);
    const auto entreprise = [](uint32_t AIdent, const QString& ANom, uint32_t AVille) {
        TOctets l;
        l.Ligne().Cardinal(AIdent).Chaine(ANom);
        for (int i = 0; i < 5; ++i)
            l.Chaine(QString());
        l.Cardinal(AVille).Cardinal(0).Cardinal(0);
        l.Chaine(QStringLiteral("0102")).Chaine(QString()).Chaine(QStringLiteral("33")).Chaine(QStringLiteral("0600"));
        l.Cardinal(0).Chaine(QStringLiteral("62.01Z"));
        l.Cardinal(0).Chaine(QStringLiteral("Roux")).Chaine(QString()).Cardinal(0).Chaine(QString()).Chaine(QString())
            .Chaine(QString()).Chaine(QString()).Chaine(QString());
        return l;
    };
    Ref<IErreur> erreur;
    // 10.5: no owner.
    b.Version({10, 5, 0, 0});
    test::LireLigne(b.Table("ENTREPRISE"), entreprise(7, QStringLiteral("Beta"), iLieu).Octets, erreur);
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeEntreprise& beta = xi.XiEntreprise->ArticleExistant(xi.XiEntreprise->NumeroDepuisIdent(7));
    EXPECT_EQ(beta.Adresse.Ville, lieu);
    EXPECT_EQ(beta.TelephonePortable.Indicatif, QStringLiteral("33"));
    EXPECT_EQ(beta.APE, QStringLiteral("62.01Z"));
    EXPECT_EQ(beta.Responsable.Nom, QStringLiteral("Roux"));
    EXPECT_EQ(beta.Proprietaire, 0u);
    // A town that has gone is reported, unlike a student's.
    b.Version({12, 0, 0, 0});
    test::LireLigne(b.Table("ENTREPRISE"), entreprise(8, QStringLiteral("Gamma"), 99).Cardinal(0).Octets, erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 99"))) << test::MessageErreur(erreur).toStdString();

    // Supervisors: no owner before 11.0.4.
    const auto maitre = [&](uint32_t AIdent, const QString& ANom) {
        TOctets l;
        l.Ligne().Cardinal(AIdent).Cardinal(0).Chaine(ANom).Chaine(QString()).Chaine(QString()).Chaine(QString())
            .Chaine(QString()).Chaine(QString()).Chaine(QString()).Cardinal(b.IdentEntreprise()).Cardinal(0);
        return l;
    };
    erreur = nullptr;
    b.Version({11, 0, 3, 0});
    EXPECT_STREQ(b.Table("MAITREDESTAGE").ClassType().FNom, "TNetMaitreDeStageAvant11_0_4");
    test::LireLigne(b.Table("MAITREDESTAGE"), maitre(3, QStringLiteral("Petit")).Octets, erreur);
    b.Version({11, 0, 4, 0});
    EXPECT_STREQ(b.Table("MAITREDESTAGE").ClassType().FNom, "TNetMaitreDeStage");
    test::LireLigne(b.Table("MAITREDESTAGE"), maitre(4, QStringLiteral("Grand")).Cardinal(0).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_NE(xi.XiMaitreDeStage->NumeroDepuisIdent(3), 0u);
    EXPECT_NE(xi.XiMaitreDeStage->NumeroDepuisIdent(4), 0u);
}

TEST(NetStages, LesAvantagesParDefautReviennent) {
    TNetStagesEssai b;
    TXiAvantageEnNature& avantages = *b.Xi().XiAvantageEnNature;
    // A new base gets the three benefits.
    for (const char* libelle : {"Transport", "Tickets restaurant", "Hébergement"})
        EXPECT_NE(avantages.AvantageDeLibelle(QString::fromUtf8(libelle)), 0u) << libelle;
    avantages.Supprimer(avantages.AvantageDeLibelle(QStringLiteral("Transport")));
    const int32_t avant = avantages.NbArticles();
    b.ArticlesObligatoires(true);
    EXPECT_EQ(avantages.AvantageDeLibelle(QStringLiteral("Transport")), 0u);
    b.ArticlesObligatoires(false);
    EXPECT_NE(avantages.AvantageDeLibelle(QStringLiteral("Transport")), 0u);
    EXPECT_EQ(avantages.NbArticles(), avant + 1);
    // A 10.x file has no benefits block: the table still gets its rows.
    b.Version({10, 5, 0, 0});
    EXPECT_EQ(b.Base().GetNetTableParNom(QStringLiteral("AVANTAGEENNATURE")), nullptr);
}

TEST(NetStages, LienDUnStageAUnAvantageEtDocuments) {
    TNetStagesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    TypeStage s;
    xi.XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = b.FEleve;
    const uint32_t stage = xi.XiStage->Ajouter(s);
    const uint32_t iStage = xi.XiStage->IdentDepuisNumero(stage);
    const uint32_t transport = xi.XiAvantageEnNature->AvantageDeLibelle(QStringLiteral("Transport"));
    const uint32_t iTransport = xi.XiAvantageEnNature->IdentDepuisNumero(transport);
    const uint32_t lien = xi.XiRelationStageAvantageEnNature->Ajouter(TypeRelationStageAvantageEnNature{0, stage, transport});
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(b.Table("RELATIONSTAGEAVANTAGEENNATURE"), lien, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(iStage).Cardinal(iTransport).Octets.toHex());
    EXPECT_EQ(xi.XiRelationStageAvantageEnNature->AvantagesDeStage(stage), TCardinalDynArray{transport});
    // A document whose file has gone is reported.
    test::LireLigne(b.Table("DOS"), TOctets().Ligne().Cardinal(2).Cardinal(iStage).Cardinal(77)
                                        .Chaine(QStringLiteral("C:\\a.pdf")).Octets,
                    erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 77"))) << test::MessageErreur(erreur).toStdString();
    erreur = nullptr;
    test::LireLigne(b.Table("DATESDESTAGE"), TOctets().Ligne().Cardinal(3).Cardinal(iStage).Double(46000).Double(46030)
                                                 .Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(xi.XiDatesDeStage->DatesDeStage(stage).size(), 1);
}

TEST(NetStages, LesLignesEcritesSeRelisentALIdentique) {
    TNetStagesEssai source;
    test::TBaseXiCursus& xi = source.Xi();
    const uint32_t fonction = xi.XiFonctionDansEntreprise->Ajouter(TypeFonctionDansEntreprise{0, QStringLiteral("DRH")});
    TypeMaitreDeStage m;
    m.Nom = QStringLiteral("Petit");
    m.NumeroEntreprise = source.FEntreprise;
    m.NumeroFonction = fonction;
    const uint32_t maitre = xi.XiMaitreDeStage->Ajouter(m);
    TypeStage s;
    xi.XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = source.FEleve;
    s.NumeroEntreprise = source.FEntreprise;
    s.NumeroMaitreDeStage = maitre;
    s.Devise = TypeDevise::DCH_FrancSuisse;
    s.RemunerationMensuelle = 1234.25;
    const uint32_t stage = xi.XiStage->Ajouter(s);
    xi.XiDatesDeStage->Ajouter(TypeDatesDeStage{0, stage, TDateTime(46000), TDateTime(46030)});
    xi.XiRelationStageAvantageEnNature->Ajouter(
        TypeRelationStageAvantageEnNature{0, stage, xi.XiAvantageEnNature->AvantageDeLibelle(QStringLiteral("Hébergement"))});
    // A base alike in the student, the company and the benefits.
    TNetStagesEssai relue;
    const Ref<IErreur> erreur = test::RecopierLignes(
        source, relue, {"FONCTIONDANSENTREPRISE", "MAITREDESTAGE", "STAGE", "DATESDESTAGE", "RELATIONSTAGEAVANTAGEENNATURE"});
    ASSERT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    test::TBaseXiCursus& lu = relue.Xi();
    const uint32_t s2 = lu.XiStage->NumeroDepuisIdent(xi.XiStage->IdentDepuisNumero(stage));
    ASSERT_NE(s2, 0u);
    const TypeStage& lus = lu.XiStage->ArticleExistant(s2);
    EXPECT_EQ(lus.Devise, TypeDevise::DCH_FrancSuisse);
    EXPECT_EQ(lus.RemunerationMensuelle, 1234.25);
    EXPECT_EQ(lu.XiMaitreDeStage->ArticleExistant(lus.NumeroMaitreDeStage).Nom, QStringLiteral("Petit"));
    EXPECT_EQ(lu.XiFonctionDansEntreprise->FonctionDeNom(QStringLiteral("drh")),
              lu.XiMaitreDeStage->ArticleExistant(lus.NumeroMaitreDeStage).NumeroFonction);
    EXPECT_EQ(lu.XiDatesDeStage->DatesDeStage(s2).size(), 1);
    EXPECT_EQ(lu.XiAvantageEnNature->ArticleExistant(lu.XiRelationStageAvantageEnNature->AvantagesDeStage(s2).value(0)).Libelle,
              QStringLiteral("Hébergement"));
}

TEST(NetStages, LaDescriptionSqlSeChargeDansSqlite) {
    TNetStagesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    TypeStage s;
    xi.XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = b.FEleve;
    s.NumeroEntreprise = b.FEntreprise;
    s.Devise = TypeDevise::DCH_Dollar;
    s.RemunerationMensuelle = 500;
    const uint32_t stage = xi.XiStage->Ajouter(s);
    xi.XiRelationStageAvantageEnNature->Ajouter(
        TypeRelationStageAvantageEnNature{0, stage, xi.XiAvantageEnNature->AvantageDeLibelle(QStringLiteral("Transport"))});
    xi.XiDatesDeStage->Ajouter(TypeDatesDeStage{0, stage, TDateTime(46000), TDateTime(46030)});
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(b.Base(), tables);
    const QString tout = instructions.join(QLatin1Char('\n'));
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        instructions, {QStringLiteral("SELECT S.DEVISE, S.REMUNERATION, E.NOM, A.LIBELLE FROM ZVN_STAGE S JOIN "
                                      "ZVN_ENTREPRISE E ON E.IDENT = S.IDENTENTREPRISE JOIN "
                                      "ZVN_Rel_StageAvantageEnNature R ON R.IDENTSTAGE = S.IDENT JOIN "
                                      "ZVN_AvantageEnNature A ON A.IDENT = R.IDENTAVENATGEENNATURE")});
    EXPECT_EQ(resultat.Erreurs, QString()) << tout.toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("DCH_Dollar|500.0|Acme|Transport"));
    for (const char* attendu : {"CONSTRAINT PK_ZVN_Rel_StageAvantageNature PRIMARY KEY (IDENT)",
                                "CREATE  INDEX IX_ZVN_STAGE ON ZVN_STAGE (IDENTETUDIANT)",
                                "CREATE  INDEX IX_ZVN_DATESDESTAGE_DTDEB ON ZVN_DATESDESTAGE (DATEDEBUT)",
                                "CREATE UNIQUE INDEX IX_ZVN_ENTREPRISE ON ZVN_ENTREPRISE (NOM)"})
        EXPECT_TRUE(tout.contains(QString::fromLatin1(attendu))) << attendu << "\n" << tout.toStdString();
}

} // namespace
} // namespace netstages_test
} // namespace zv
