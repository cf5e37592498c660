// The stored teachers' quotas, costs and diplomas, the coordinators of promotions and the rooms of
// caretakers: rows built by hand in each layout, the hundredths of older files, and the SQL shape.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

namespace zv {
namespace netprofesseurs_test {
namespace {

using G = TypeGenreRessource;
using test::TOctets;

TOctets& Entier(TOctets& ALigne, int32_t AValeur) { return ALigne.Cardinal(uint32_t(AValeur)); }

struct NetProfesseurs : ::testing::Test {
    NetProfesseurs() : FXi(FBase.Xi()) {
        FProf = FXi.Ressource(G::Professeur, QStringLiteral("Martin")); // identifier 1
        FPromo = FXi.Ressource(G::Classe, QStringLiteral("L1"));        // identifier 2
    }
    QByteArray Ecrire(const char* ATag, uint32_t ANumero) {
        Ref<IErreur> erreur;
        const QByteArray octets = test::EcrireLigne(FBase.Table(ATag), ANumero, erreur);
        EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
        return octets;
    }
    Ref<IErreur> Lire(const char* ATag, const TOctets& ALigne) {
        Ref<IErreur> erreur;
        test::LireLigne(FBase.Table(ATag), ALigne.Octets, erreur);
        return erreur;
    }

    test::TBaseLiensEssai FBase;
    test::TBaseXiLiens& FXi;
    uint32_t FProf = 0;
    uint32_t FPromo = 0;
};

TEST_F(NetProfesseurs, QuotitesEnMinutesEtEnCentiemesAvant11) {
    TypeQuotitesProfesseur q;
    q.NumeroProfesseur = FProf;
    q.Quotites.SetValeur(1, 90);
    q.Quotites.SetValeur(52, -80);
    const uint32_t numero = FXi.XiQuotitesProfesseur->Ajouter(q);
    TOctets attendue;
    attendue.Ligne().Cardinal(1).Cardinal(1);
    Entier(attendue, 90);
    for (int semaine = 2; semaine <= 51; ++semaine)
        attendue.Cardinal(0);
    Entier(attendue, -80);
    EXPECT_EQ(Ecrire("QUOTITEPROF", numero).toHex(), attendue.Octets.toHex());

    // Hundredths of an hour in a 10.x file: 150 is 90 minutes, -133 is -80.
    FBase.Version({10, 5, 0, 0});
    EXPECT_STREQ(FBase.Table("QUOTITEPROF").ClassType().FNom, "TNetQuotitesProfesseurAvant11_0_0");
    const uint32_t promo = FPromo;
    TOctets ancienne;
    ancienne.Ligne().Cardinal(5).Cardinal(2);
    for (int32_t valeur : {150, -133, 1, 2, 3})
        Entier(ancienne, valeur);
    for (int semaine = 6; semaine <= 52; ++semaine)
        Entier(ancienne, 100);
    EXPECT_EQ(Lire("QUOTITEPROF", ancienne), nullptr);
    const uint32_t lue = FXi.XiQuotitesProfesseur->QuotitesDeProfesseur(promo);
    ASSERT_NE(lue, 0u);
    const TypeFixedArrayOfValeurHebdomadaire& valeurs = FXi.XiQuotitesProfesseur->ArticleExistant(lue).Quotites;
    const int32_t attendues[] = {90, -80, 1, 1, 2, 60};
    for (int semaine = 1; semaine <= 6; ++semaine)
        EXPECT_EQ(valeurs.GetValeur(semaine), attendues[semaine - 1]) << semaine;
    EXPECT_EQ(valeurs.GetValeur(52), 60);

    // A teacher missing from the file is reported.
    const Ref<IErreur> erreur =
        Lire("QUOTITEPROF", TOctets().Ligne().Cardinal(6).Cardinal(9).Brut(QByteArray(208, 0).data(), 208));
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 9")));
}

TEST_F(NetProfesseurs, CoutsDiplomesCoordinateursEtLogisticiens) {
    const uint32_t cout = FXi.XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 42.5});
    const uint32_t sansPromo = FXi.XiRelationCoutProfesseur->Ajouter(TypeRelationCoutProfesseur{0, FProf, 0, cout});
    EXPECT_EQ(Ecrire("COUTHORAIRE", cout).toHex(), TOctets().Ligne().Cardinal(1).Double(42.5).Octets.toHex());
    EXPECT_EQ(Ecrire("RELATIONCOUTPROFESSEUR", sansPromo).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(1).Cardinal(0).Cardinal(1).Octets.toHex());
    EXPECT_EQ(Lire("RELATIONCOUTPROFESSEUR", TOctets().Ligne().Cardinal(4).Cardinal(1).Cardinal(2)
                                                 .Cardinal(1)), nullptr);
    EXPECT_EQ(FXi.XiRelationCoutProfesseur->RelationDeProfesseurEtPromotion(FProf, FPromo) != 0, true);

    const uint32_t diplome = FXi.XiRelationProfesseurDiplome->Ajouter(TypeRelationProfesseurDiplome{0, FProf, FPromo});
    EXPECT_EQ(Ecrire("RELPROFDIPLOME", diplome).toHex(), TOctets().Ligne().Cardinal(1).Cardinal(1).Cardinal(2)
                                                             .Octets.toHex());
    // Both references are required.
    EXPECT_TRUE(test::MessageErreur(Lire("RELPROFDIPLOME", TOctets().Ligne().Cardinal(3).Cardinal(0).Cardinal(2)))
                    .contains(QStringLiteral("Erreur conversion")));

    const uint32_t coord =
        FXi.XiRelationCoordinateurPromotion->Ajouter(TypeRelationCoordinateurPromotion{0, FProf, FPromo});
    EXPECT_EQ(Ecrire("RELATIONCOORDINATEURPROMOTION", coord).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(1).Cardinal(2).Octets.toHex());

    TypePersonnel p;
    p.Nom = QStringLiteral("Gardien");
    const uint32_t gardien = FXi.XiPersonnel->Ajouter(p);
    const uint32_t salle = FXi.Ressource(G::Salle, QStringLiteral("S1")); // identifier 3
    const uint32_t relation = FXi.XiRelationLogisticienSalle->Ajouter(TypeRelationLogisticienSalle{0, gardien, salle});
    EXPECT_EQ(Ecrire("RELATIONLOGISTICIENSALLE", relation).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(1).Cardinal(3).Octets.toHex());

    // The coordinators came with 12.0.0, the caretakers and costs with 10.0.0, the diplomas with 7.
    FBase.Version({11, 0, 0, 0});
    EXPECT_EQ(FBase.Base().GetNetTableParNom(QStringLiteral("RELATIONCOORDINATEURPROMOTION")), nullptr);
    EXPECT_NE(FBase.Base().GetNetTableParNom(QStringLiteral("RELATIONLOGISTICIENSALLE")), nullptr);
    FBase.Version({9, 0, 0, 0});
    EXPECT_EQ(FBase.Base().GetNetTableParNom(QStringLiteral("RELATIONCOUTPROFESSEUR")), nullptr);
    EXPECT_EQ(FBase.Base().GetNetTableParNom(QStringLiteral("COUTHORAIRE")), nullptr);
    EXPECT_NE(FBase.Base().GetNetTableParNom(QStringLiteral("RELPROFDIPLOME")), nullptr);
}

TEST_F(NetProfesseurs, LaDescriptionSqlSeChargeDansSqlite) {
    TypeQuotitesProfesseur q;
    q.NumeroProfesseur = FProf;
    q.Quotites.Remplir(200, TypeDomaine::Complet());
    q.Quotites.SetValeur(52, 7);
    FXi.XiQuotitesProfesseur->Ajouter(q);
    const uint32_t cout = FXi.XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 42.5});
    FXi.XiRelationCoutProfesseur->Ajouter(TypeRelationCoutProfesseur{0, FProf, 0, cout});
    FXi.XiRelationProfesseurDiplome->Ajouter(TypeRelationProfesseurDiplome{0, FProf, FPromo});
    TypePersonnel p;
    p.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
    p.EspacePNet = TypeEspacePointNet::EPN_Secretariat;
    p.Nom = QStringLiteral("Durand");
    p.TelephonePortable = {QStringLiteral("+33"), QStringLiteral("612")};
    FXi.XiPersonnel->Ajouter(p);

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(FBase.Base(), tables);
    const QString tout = instructions.join(QStringLiteral(";\n"));
    EXPECT_EQ(test::ExecuterSqlite(
                  instructions, QStringLiteral("SELECT QUOTITES1, QUOTITES52, (SELECT COUNT(*) FROM "
                                               "ZVN_Rel_CoutProfesseur WHERE IDENTPROMOTION IS NULL), "
                                               "(SELECT GENRE || ESPACEPNET || TELPORTINDICATIF FROM ZVN_PERSONNEL), "
                                               "(SELECT COUNT(*) FROM ZVN_REL_PROFESSEURDIPLOME) FROM "
                                               "ZVN_QUOTITESPROFESSEUR")),
              QStringLiteral("200|7|1|UtilisateurSecrétariat+33|1"))
        << tout.toStdString();
    for (const char* attendu :
         {"CREATE UNIQUE INDEX IX_ZVN_QUOTITESPROFESSEUR ON ZVN_QUOTITESPROFESSEUR (IDENTPROFESSEUR)",
          "CONSTRAINT PK_ZVN_REL_COUTPROFESSEUR PRIMARY KEY (IDENT)",
          "CREATE UNIQUE INDEX IX_ZVN_REL_PROFESSEURDIPL ON ZVN_REL_PROFESSEURDIPLOME "
          "(IDENTNUMEROPROFESSEUR, IDENTNUMERODIPLOME)",
          "CREATE  INDEX IX_ZVN_PERSONNEL ON ZVN_PERSONNEL (NOM, PRENOMS)",
          "CREATE UNIQUE INDEX IX_ZVN_COUTHORAIRE ON ZVN_CoutHoraire (VALEUR)"})
        EXPECT_TRUE(tout.contains(QString::fromLatin1(attendu))) << attendu;
}

TEST_F(NetProfesseurs, UnFichierEcritSeRelit) {
    TypeQuotitesProfesseur q;
    q.NumeroProfesseur = FProf;
    q.Quotites.Remplir(200, {1, 52});
    FXi.XiQuotitesProfesseur->Ajouter(q);
    const uint32_t cout = FXi.XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 42.5});
    FXi.XiRelationCoutProfesseur->Ajouter(TypeRelationCoutProfesseur{0, FProf, FPromo, cout});
    FXi.XiRelationProfesseurDiplome->Ajouter(TypeRelationProfesseurDiplome{0, FProf, FPromo});
    FXi.XiRelationCoordinateurPromotion->Ajouter(TypeRelationCoordinateurPromotion{0, FProf, FPromo});
    TypePersonnel p;
    p.Nom = QStringLiteral("Gardien");
    const uint32_t gardien = FXi.XiPersonnel->Ajouter(p);
    FXi.XiRelationLogisticienSalle->Ajouter(
        TypeRelationLogisticienSalle{0, gardien, FXi.Ressource(G::Salle, QStringLiteral("S1"))});
    const QString nom = FBase.Chemin(QStringLiteral("liens.zvn"));
    FBase.Base().Creer(nom);
    FBase.Base().FermerBase();

    test::TBaseLiensEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    ASSERT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << test::MessageErreur(relue.Base().DernierResultatLecture()).toStdString();
    test::TBaseXiLiens& xi = relue.Xi();
    const uint32_t prof = xi.XiRessource->NumeroDepuisIdent(1);
    const uint32_t promo = xi.XiRessource->NumeroDepuisIdent(2);
    const uint32_t quotites = xi.XiQuotitesProfesseur->QuotitesDeProfesseur(prof);
    ASSERT_NE(quotites, 0u);
    EXPECT_EQ(xi.XiQuotitesProfesseur->ArticleExistant(quotites).Quotites.GetValeur(52), 200);
    EXPECT_EQ(xi.XiQuotitesProfesseur->ArticleExistant(quotites).Quotites.GetValeur(2), 0);
    const uint32_t relation = xi.XiRelationCoutProfesseur->RelationDeProfesseurEtPromotion(prof, promo);
    ASSERT_NE(relation, 0u);
    EXPECT_EQ(
        xi.XiCoutHoraire->ArticleExistant(xi.XiRelationCoutProfesseur->ArticleExistant(relation).NumeroCout).Valeur,
        42.5);
    EXPECT_NE(xi.XiRelationProfesseurDiplome->RelationDeProfesseurEtDiplome(prof, promo), 0u);
    EXPECT_EQ(xi.XiRelationCoordinateurPromotion->CoordinateurDePromotion(promo), prof);
    const uint32_t lu = xi.XiPersonnel->PersonnelDeNom(QStringLiteral("Gardien"), QString());
    EXPECT_EQ(xi.XiRelationLogisticienSalle->SallesDeLogisticien(lu).Count(), 1);
    EXPECT_NE(xi.XiStatutProfesseur->StatutParDefaut(), 0u);
}

} // namespace
} // namespace netprofesseurs_test
} // namespace zv
