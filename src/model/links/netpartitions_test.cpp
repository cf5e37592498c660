// The stored partitions, part links, time slots and resource links: the bytes of each layout,
// references translated back to their identifiers, the slots a change of time grid drops, and
// the SQL shape.

#include "model/parameters/conversiongrillehoraire.h"
#include "model/people/testsupportstockes.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <gtest/gtest.h>

namespace zv {
namespace netpartitions_test {
namespace {

using test::TOctets;

// Two resources whose identifiers (3 and 4) differ from their numbers (1 and 3).
struct TRessourcesDecalees {
    explicit TRessourcesDecalees(const test::TBaseStockesEssai& ABase) {
        TXiRessource& xi = *ABase.Xi().XiRessource;
        const uint32_t a = ABase.Ressource(TypeGenreRessource::Classe, QStringLiteral("Provisoire"));
        ABase.Ressource(TypeGenreRessource::Classe, QStringLiteral("Autre"));
        xi.Supprimer(a);
        Classe = ABase.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"), QStringLiteral("L1C"));
        TD = ABase.Ressource(TypeGenreRessource::TD, QStringLiteral("TD1"), QStringLiteral("T1"));
        EXPECT_EQ(xi.IdentDepuisNumero(Classe), 3u);
        EXPECT_EQ(xi.IdentDepuisNumero(TD), 4u);
        EXPECT_NE(Classe, 3u);
    }
    uint32_t Classe = 0;
    uint32_t TD = 0;
};

QByteArray LigneDeuxRessources(uint32_t AIdent, uint32_t AIdent1, uint32_t AIdent2,
                               const bool* AObligatoire = nullptr) {
    TOctets o;
    o.Ligne().Cardinal(AIdent).Cardinal(AIdent1).Cardinal(AIdent2);
    if (AObligatoire)
        o.Booleen(*AObligatoire);
    return o.Octets;
}

TEST(NetPartitions, UnePartitionEtUnLienEntreRessourcesSEcriventParIdentifiantEtSeRelisent) {
    test::TBaseStockesEssai source;
    TRessourcesDecalees r(source);
    test::TBaseXiStockes& xi = source.Xi();
    TypePartition p;
    p.Nom = QStringLiteral("Langues");
    p.NumeroClasse = r.Classe;
    p.CouleurParties = 0x00FF8000;
    const uint32_t partition = xi.XiPartition->Ajouter(p);
    TypeRelationRessources lien;
    lien.NumeroRessource1 = r.Classe;
    lien.NumeroRessource2 = r.TD;
    const uint32_t relation = xi.XiRelationRessources->Ajouter(lien);

    TOctets attendue;
    attendue.Ligne().Cardinal(xi.XiPartition->IdentDepuisNumero(partition)).Chaine(QStringLiteral("Langues"));
    attendue.Cardinal(3).Cardinal(0x00FF8000);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(source.Table("PARTITION"), partition, erreur).toHex(), attendue.Octets.toHex());
    const QByteArray ligneLien = LigneDeuxRessources(xi.XiRelationRessources->IdentDepuisNumero(relation), 3, 4);
    EXPECT_EQ(test::EcrireLigne(source.Table("RELATIONRESSOURCES"), relation, erreur).toHex(),
              ligneLien.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Read into a base whose resources have other numbers: the copies of kind, code and name follow.
    test::TBaseStockesEssai relue;
    TRessourcesDecalees r2(relue);
    EXPECT_TRUE(test::LireLigne(relue.Table("PARTITION"), attendue.Octets, erreur));
    EXPECT_TRUE(test::LireLigne(relue.Table("RELATIONRESSOURCES"), ligneLien, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypePartition& pl = relue.Xi().XiPartition->ArticleExistant(test::DernierNumero(*relue.Xi().XiPartition));
    EXPECT_EQ(pl.NumeroClasse, r2.Classe);
    EXPECT_EQ(pl.CouleurParties, 0x00FF8000u);
    const uint32_t lu = test::DernierNumero(*relue.Xi().XiRelationRessources);
    const TypeRelationRessources& ll = relue.Xi().XiRelationRessources->ArticleExistant(lu);
    EXPECT_EQ(ll.NumeroRessource1, r2.Classe);
    EXPECT_EQ(ll.NumeroRessource2, r2.TD);
    EXPECT_EQ(ll.GenreRessource2, TypeGenreRessource::TD);
    EXPECT_EQ(ll.CodeRessource1, QStringLiteral("L1C"));
    EXPECT_EQ(ll.NomRessource2, QStringLiteral("TD1"));
    EXPECT_TRUE(ll.EstVisualisable);
    EXPECT_FALSE(ll.EstExtrait);
    EXPECT_EQ(test::EcrireLigne(relue.Table("RELATIONRESSOURCES"), lu, erreur), ligneLien);
}

TEST(NetPartitions, UnLienVersUneRessourceSupprimeeSeLitA0AvecUneErreurEtSansCopies) {
    test::TBaseStockesEssai base;
    TRessourcesDecalees r(base);
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(base.Table("RELATIONRESSOURCES"), LigneDeuxRessources(9, 3, 1), erreur));
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Article inexistant TXiRessource - IDENT = 1")))
        << test::MessageErreur(erreur).toStdString();
    const uint32_t lu = base.Xi().XiRelationRessources->NumeroDepuisIdent(9);
    ASSERT_NE(lu, 0u) << "the row is kept";
    const TypeRelationRessources& l = base.Xi().XiRelationRessources->ArticleExistant(lu);
    EXPECT_EQ(l.NumeroRessource1, r.Classe);
    EXPECT_EQ(l.NumeroRessource2, 0u);
    EXPECT_TRUE(l.CodeRessource2.isEmpty());
    EXPECT_TRUE(l.NomRessource2.isEmpty());
}

TEST(NetPartitions, LesDispositionsDAvant10IgnorentObligatoire) {
    test::TBaseStockesEssai base;
    TRessourcesDecalees r(base);
    base.Version({9, 5, 0});
    EXPECT_STREQ(base.Table("LIENSPARTIE").ClassType().FNom, "TNetLiensPartieAvant10_0_0");
    EXPECT_STREQ(base.Table("RELATIONRESSOURCES").ClassType().FNom, "TNetRelationRessourcesAvant10_0_0");
    const bool oui = true;
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(base.Table("LIENSPARTIE"), LigneDeuxRessources(5, 3, 4, &oui), erreur));
    EXPECT_TRUE(test::LireLigne(base.Table("RELATIONRESSOURCES"), LigneDeuxRessources(6, 4, 3, &oui), erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeLiensPartie& lp = base.Xi().XiLiensPartie->ArticleExistant(base.Xi().XiLiensPartie->NumeroDepuisIdent(5));
    EXPECT_EQ(lp.NumeroRessource1, r.Classe);
    EXPECT_EQ(lp.NumeroRessource2, r.TD);
    EXPECT_EQ(base.Xi()
                  .XiRelationRessources->ArticleExistant(base.Xi().XiRelationRessources->NumeroDepuisIdent(6))
                  .NumeroRessource1,
              r.TD);
    // Below 5.0 the part links are not in the file.
    base.Version({4, 0, 0});
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("LIENSPARTIE")), nullptr);
}

QByteArray LigneDisponibilite(uint32_t AIdent, uint32_t AIdentArticle, uint8_t AGenre, int32_t ADebut, int32_t AFin) {
    TOctets o;
    o.Ligne()
        .Cardinal(AIdent)
        .Cardinal(AIdentArticle)
        .Octet(AGenre)
        .Cardinal(uint32_t(ADebut))
        .Cardinal(uint32_t(AFin));
    // Weeks 1 and 3: the domain's eight bytes, bit n for week n.
    o.Cardinal(0b1010).Cardinal(0);
    return o.Octets;
}

TEST(NetPartitions, UnCreneauDeCoursLocalSEcritEtSeRelitEnBase) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    TypeMatiere m;
    xi.XiMatiere->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Histoire");
    TypeCours c;
    xi.XiCours->InitialiserArticle(c);
    c.NumeroMatiere = xi.XiMatiere->Ajouter(m);
    TypePonderation ponderation;
    ponderation.Numerateur = 1;
    ponderation.Denominateur = 1;
    xi.XiPonderation->SetPonderationParDefaut(xi.XiPonderation->Ajouter(ponderation));
    TypeTypologieCours typologie;
    xi.XiTypologieCours->InitialiserArticle(typologie);
    typologie.Nom = TXiTypologieCours::NomTypologieParDefaut();
    xi.XiTypologieCours->SetTypologieParDefaut(xi.XiTypologieCours->Ajouter(typologie));
    xi.XiCours->InitialiserArticle(c);
    c.NumeroMatiere = xi.XiMatiere->NumeroDepuisIdent(1);
    const uint32_t cours = xi.XiCours->Ajouter(c);
    TypeDisponibiliteCours d;
    xi.XiDisponibiliteCours->InitialiserArticle(d);
    d.NumeroCours = cours;
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    d.PlaceDebut = 2;
    d.PlaceFin = 5;
    d.DomaineDisponibilite = TypeDomaine{1, 3};
    d.Persistance = TypePersistance::epLocale;
    const uint32_t creneau = xi.XiDisponibiliteCours->Ajouter(d);
    const QByteArray attendue = LigneDisponibilite(xi.XiDisponibiliteCours->IdentDepuisNumero(creneau),
                                                   xi.XiCours->IdentDepuisNumero(cours), 1, 2, 5);
    TNetXi& table = base.Table("DISPONIBILITECOURS");
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(table, creneau, erreur).toHex(), attendue.toHex());
    EXPECT_EQ(erreur, nullptr);
    xi.XiDisponibiliteCours->Vider();
    EXPECT_TRUE(test::LireLigne(table, attendue, erreur));
    const TypeDisponibiliteCours& lu =
        xi.XiDisponibiliteCours->ArticleExistant(test::DernierNumero(*xi.XiDisponibiliteCours));
    EXPECT_EQ(lu.Persistance, TypePersistance::epBase);
    EXPECT_EQ(lu.NumeroCours, cours);
    EXPECT_EQ(lu.DomaineDisponibilite, (TypeDomaine{1, 3}));

    // A slot of a course that is gone: course 0 and the error.
    EXPECT_TRUE(test::LireLigne(table, LigneDisponibilite(70, 555, 0, 2, 3), erreur));
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 555")));
    EXPECT_EQ(xi.XiDisponibiliteCours->ArticleExistant(xi.XiDisponibiliteCours->NumeroDepuisIdent(70)).NumeroCours, 0u);
}

TEST(NetPartitions, UnChangementDeGrilleRetireLesCreneauxSansEquivalent) {
    test::TBaseStockesEssai base;
    TRessourcesDecalees r(base);
    test::TBaseXiStockes& xi = base.Xi();
    // Read with Monday to Saturday, 10 hours of 2 places; the chosen grid drops Saturday and has 4
    // places an hour.
    auto conversion = std::make_unique<TGestionConversionGrilleHoraire>(
        &xi.Temps,
        TypeEnsembleJoursZV{TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi, TypeJourZV::ZV_Jeudi,
                            TypeJourZV::ZV_Vendredi},
        10, 40);
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    xi.AjouterObjet(conversion.release(), true);

    TNetXi& table = base.Table("DISPONIBILITERESSOURCE");
    Ref<IErreur> erreur;
    // Monday's second hour, then Saturday's first.
    EXPECT_TRUE(test::LireLigne(table, LigneDisponibilite(1, 3, 0, 2, 3), erreur));
    EXPECT_TRUE(test::LireLigne(table, LigneDisponibilite(2, 3, 1, 100, 101), erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    ASSERT_EQ(xi.XiDisponibiliteRessource->NbArticles(), 1);
    const TypeDisponibiliteRessource& d =
        xi.XiDisponibiliteRessource->ArticleExistant(xi.XiDisponibiliteRessource->NumeroDepuisIdent(1));
    EXPECT_EQ(d.NumeroRessource, r.Classe);
    EXPECT_EQ(d.PlaceDebut, 4);
    EXPECT_EQ(d.PlaceFin, 6);
}

TEST(NetPartitions, UneCopieFigeeDeRessourceSeLitEtSEcritTelleQuelle) {
    test::TBaseStockesEssai base;
    TOctets o;
    o.Ligne().Cardinal(12).Octet(2).Chaine(QStringLiteral("L1")).Chaine(QStringLiteral("Licence 1")).Chaine(QString());
    o.Booleen(true).Booleen(false);
    o.Octets.append(char(0x0A)).append(char(0x0C)); // 12.10 as a grade word
    TNetXi& table = base.Table("RESSOURCEHISTORIQUE");
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(table, o.Octets, erreur));
    EXPECT_EQ(erreur, nullptr);
    const uint32_t lue = base.Xi().XiRessourceHistorique->NumeroDepuisIdent(12);
    ASSERT_NE(lue, 0u);
    const TypeRessourceHistorique& r = base.Xi().XiRessourceHistorique->ArticleExistant(lue);
    EXPECT_EQ(r.Genre, TypeGenreRessource::Classe);
    EXPECT_EQ(r.Nom, QStringLiteral("Licence 1"));
    EXPECT_TRUE(r.ECTSAttributionParModule);
    EXPECT_EQ(r.ECTSNoteSeuilRattrapage, 0x0C0A);
    EXPECT_EQ(test::EcrireLigne(table, lue, erreur), o.Octets);
    base.Version({11, 5, 0});
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("RESSOURCEHISTORIQUE")), nullptr);
}

TEST(NetPartitions, LExportSqlSeChargeDansSqlite) {
    test::TBaseStockesEssai base;
    TRessourcesDecalees r(base);
    test::TBaseXiStockes& xi = base.Xi();
    TypePartition p;
    p.Nom = QStringLiteral("Langues");
    p.NumeroClasse = r.Classe;
    const uint32_t partition = xi.XiPartition->Ajouter(p);
    TypeRelationRessourcePartition rp;
    rp.NumeroRessource = r.TD;
    rp.NumeroPartition = partition;
    xi.XiRelationRessourcePartition->Ajouter(rp);
    TypeLiensPartie lp;
    lp.NumeroRessource1 = r.Classe;
    lp.NumeroRessource2 = r.TD;
    xi.XiLiensPartie->Ajouter(lp);
    TypeRelationRessourceMatiere rm;
    rm.GenreRessource = TypeGenreRessource::TD;
    rm.NumeroRessource = r.TD;
    rm.NumeroMatiere = base.FBaseXi->XiMatiere->Ajouter([&] {
        TypeMatiere m;
        xi.XiMatiere->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Anglais");
        return m;
    }());
    xi.XiRelationRessourceMatiere->Ajouter(rm);
    TypeDisponibiliteRessource d;
    d.NumeroRessource = r.Classe;
    d.Genre = TypeGenreDisponibilite::GRVoeu;
    d.PlaceDebut = 1;
    d.PlaceFin = 2;
    xi.XiDisponibiliteRessource->Ajouter(d);

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const auto resultat = testsupportsql::ExecuterSqlite(
        instructions, {QStringLiteral("SELECT NOM, IDENTCLASSE FROM ZVN_PARTITION"),
                       QStringLiteral("SELECT IDENTRESSOURCE, IDENTPARTITION FROM ZVN_REL_RESSOURCEPARTITION"),
                       QStringLiteral("SELECT IDENTRESSOURCE1, IDENTRESSOURCE2 FROM ZVN_LIENSPARTIE"),
                       QStringLiteral("SELECT GENRERESSOURCE, IDENTMATIEREPERSO IS NULL OR IDENTMATIEREPERSO = 0 FROM "
                                      "ZVN_REL_RESSOURCEMATIERE"),
                       QStringLiteral("SELECT GENRE, IDENTARTICLE FROM ZVN_DISPONIBILITERESSOURCE")});
    EXPECT_EQ(resultat.Erreurs, QString()) << instructions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(resultat.Sortie, QStringLiteral("Langues|3\n4|1\n3|4\nTD|1\nGRVoeu|3"));
}

} // namespace
} // namespace netpartitions_test
} // namespace zv
