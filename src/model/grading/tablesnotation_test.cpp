// The grading tables in memory: unique keys, look-ups and their defaults for what is missing.

#include "model/grading/testsupportnotation.h"

#include "foundation/time/datetime.h"

#include <gtest/gtest.h>

namespace zv {
namespace tablesnotation_test {
namespace {

struct Notation : ::testing::Test {
    test::TBaseNotationEssai FBase;
    test::TBaseXiNotation& X = FBase.Xi();

    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource r;
        X.XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = ANom;
        return X.XiRessource->Ajouter(r);
    }
    uint32_t Eleve(const QString& ANom) {
        test::TypeEleveEssai e;
        e.Nom = ANom;
        return X.XiEleve->Ajouter(e);
    }
    uint32_t Service(const QString& AMatiere) {
        TypeMatiere m;
        m.Libelle = AMatiere;
        TypeServiceNotation s;
        X.XiServiceNotation->InitialiserArticle(s);
        s.NumeroMatiere = X.XiMatiere->Ajouter(m);
        return X.XiServiceNotation->Ajouter(s);
    }
    uint32_t Calendrier(const QString& ALibelle) {
        TypeCalendrierNotation c;
        X.XiCalendrierNotation->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return X.XiCalendrierNotation->Ajouter(c);
    }
    uint32_t Periode(const QString& ALibelle, uint32_t ACalendrier, double ADebut = 0, double AFin = 0) {
        TypePeriodeNotation p;
        X.XiPeriodeNotation->InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.NumeroCalendrierNotation = ACalendrier;
        p.DateDebut = TDateTime(ADebut);
        p.DateFin = TDateTime(AFin);
        return X.XiPeriodeNotation->Ajouter(p);
    }
    uint32_t Genre(const QString& ALibelle) {
        TypeGenreNotation g;
        g.Libelle = ALibelle;
        g.Abreviation = ALibelle.left(2);
        return X.XiGenreNotation->Ajouter(g);
    }
    uint32_t LienGenre(uint32_t AService, uint32_t AGenre, bool ADefaut) {
        TypeRelationServiceNotationGenreNotation l;
        l.NumeroServiceNotation = AService;
        l.NumeroGenreNotation = AGenre;
        l.Coefficient = 512;
        l.Defaut = ADefaut;
        return X.XiRelationServiceNotationGenreNotation->Ajouter(l);
    }
    uint32_t Devoir(uint32_t AService, uint32_t AGenre, double APublication = 0) {
        TypeDevoir d;
        d.NumeroServiceNotation = AService;
        d.NumeroGenreNotation = AGenre;
        d.Bareme = 20 * 256;
        d.DatePublication = TDateTime(APublication);
        return X.XiDevoir->Ajouter(d);
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
        TypeNoteDEleve n;
        n.NumeroDevoir = ADevoir;
        n.NumeroEleve = AEleve;
        n.Note = ANote;
        return X.XiNoteDEleve->Ajouter(n);
    }
};

TEST_F(Notation, DeuxPeriodesNePartagentPasUnNomMemeDansDeuxCalendriers) {
    // A new base holds the example calendars and periods.
    ASSERT_NE(X.XiCalendrierNotation->CalendrierDeLibelle(QStringLiteral("Semestres")), 0u);
    const int32_t exemples = X.XiPeriodeNotation->NbArticles();
    const uint32_t annuel = Calendrier(QStringLiteral("Annuel"));
    const uint32_t autres = Calendrier(QStringLiteral("Autres"));
    EXPECT_NE(Periode(QStringLiteral("Année"), annuel), 0u);
    EXPECT_THROW(Periode(QStringLiteral("année"), autres), Exception);
    EXPECT_THROW(Periode(QStringLiteral("Semestre 1"), autres), Exception);
    EXPECT_THROW(Calendrier(QStringLiteral("ANNUEL")), Exception);
    EXPECT_EQ(X.XiPeriodeNotation->NbArticles(), exemples + 1);
}

TEST_F(Notation, PeriodesDUnCalendrierEtLeursDefauts) {
    const uint32_t c = Calendrier(QStringLiteral("Parties"));
    const uint32_t t2 = Periode(QStringLiteral("Partie 2"), c, 200, 290);
    const uint32_t t1 = Periode(QStringLiteral("Partie 1"), c, 100, 190);
    const uint32_t seule = Periode(QStringLiteral("Hors calendrier"), 0);
    const TXiPeriodeNotation& p = *X.XiPeriodeNotation;
    EXPECT_EQ(p.PeriodesDeCalendrierNotation(c), (TCardinalDynArray{t1, t2}));
    EXPECT_EQ(p.PeriodesDeCalendrierEnOrdreInverse(c), (TCardinalDynArray{t2, t1}));
    EXPECT_EQ(p.PeriodesPrecedentes(t2), TCardinalDynArray{t1});
    EXPECT_TRUE(p.PeriodesPrecedentes(t1).isEmpty());
    EXPECT_TRUE(p.PeriodesPrecedentes(seule).isEmpty());
    EXPECT_EQ(p.LibellesDePeriodes({t2, t1}), QStringLiteral("Partie 2, Partie 1"));
    EXPECT_EQ(p.CouleurDePeriode(t1), 0x808080u);
    EXPECT_EQ(p.CouleurDePeriode(999), 0x1FFFFFFFu);
    EXPECT_EQ(p.DateFinDePeriode(999), TDateTime());

    struct Cas {
        const char* FLibelle;
        const char* FAbrev;
    };
    for (const Cas& cas : {Cas{"Trimestre 2", "T2"}, Cas{"trimestre 2", ""}, Cas{"Semestre 8", "S8"},
                           Cas{"Semestre 9", ""}, Cas{"Trimestre 4", ""}, Cas{"Semestre 1 ", ""}})
        EXPECT_EQ(TXiPeriodeNotation::AbreviationParDefaut(QString::fromLatin1(cas.FLibelle)),
                  QString::fromLatin1(cas.FAbrev))
            << cas.FLibelle;
}

TEST_F(Notation, RessourcesDansLesPeriodes) {
    const uint32_t c1 = Calendrier(QStringLiteral("A"));
    const uint32_t c2 = Calendrier(QStringLiteral("B"));
    const uint32_t p1 = Periode(QStringLiteral("P1"), c1, 0, 45000);
    const uint32_t p2 = Periode(QStringLiteral("P2"), c2);
    const uint32_t p3 = Periode(QStringLiteral("P3"), 0);
    const uint32_t promo = Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    TXiRelationRessourcePeriodeNotation& r = *X.XiRelationRessourcePeriodeNotation;
    auto relier = [&](uint32_t ARessource, uint32_t APeriode, uint32_t ACalendrier, bool AClos) {
        TypeRelationRessourcePeriodeNotation rel;
        r.InitialiserArticle(rel);
        EXPECT_EQ(rel.Coefficient, 256);
        EXPECT_TRUE(rel.EstClotureAuto);
        rel.NumeroRessource = ARessource;
        rel.NumeroPeriodeNotation = APeriode;
        rel.NumeroCalendrierNotation = ACalendrier;
        rel.EstCloture = AClos;
        return r.Ajouter(rel);
    };
    relier(promo, p2, c2, true);
    relier(promo, p1, c1, true);
    relier(promo, p3, 0, false);
    relier(prof, p1, c1, false);
    EXPECT_THROW(relier(promo, p1, c1, false), Exception);

    EXPECT_EQ(r.CalendrierNotationDePromotion(promo), c2);
    EXPECT_EQ(r.CalendrierNotationDePromotion(prof), 0u);
    EXPECT_EQ(r.PeriodesDePromotionAvecCalendrier(promo).Items(), (QList<uint32_t>{p1, p2}));
    EXPECT_EQ(r.PeriodesDePromotionSansCalendrier(promo).Items(), QList<uint32_t>{p3});
    EXPECT_EQ(r.PeriodesDePromotionAvecCalendrier(prof).Count(), 0);
    EXPECT_EQ(r.PeriodesDeRessource(promo), (TCardinalDynArray{p1, p2, p3}));
    EXPECT_EQ(r.CoefficientDePeriodePourRessource(prof, p2), NoteIndefinie);
    EXPECT_EQ(r.CoefficientDePeriodePourRessource(prof, p1), 256);
    // A zero publication date is the period's end.
    EXPECT_EQ(r.DatePublicationBulletinPourRessource(promo, p1), TDateTime(45000));
    EXPECT_EQ(r.DatePublicationBulletinPourRessource(prof, p2), TDateTime());
    // The period first.
    EXPECT_TRUE(r.EstClotureePourRessource(p1, promo));
    EXPECT_FALSE(r.EstClotureePourRessource(promo, p1));
    EXPECT_TRUE(r.PeriodeOuverte(p1));
    EXPECT_FALSE(r.PeriodeOuverte(p2));
    EXPECT_TRUE(r.RessourceAPeriodeOuverte(promo));
    EXPECT_EQ(r.RessourcesAvecPeriodes().Items(), (QList<uint32_t>{promo, prof}));
}

TEST_F(Notation, GenreParDefautDUnService) {
    const uint32_t service = Service(QStringLiteral("Maths"));
    TXiRelationServiceNotationGenreNotation& l = *X.XiRelationServiceNotationGenreNotation;
    uint32_t genres[9] = {};
    for (int i = 1; i <= 8; ++i)
        genres[i] = Genre(QStringLiteral("Genre %1").arg(i));
    const uint32_t l3 = LienGenre(service, genres[3], false);
    const uint32_t l5 = LienGenre(service, genres[5], false);
    const uint32_t l8 = LienGenre(service, genres[8], false);
    EXPECT_EQ(l.GenreParDefautDeService(service), genres[3]);
    auto marquer = [&](uint32_t ALien, bool ADefaut) {
        TypeRelationServiceNotationGenreNotation lien = l.ArticleExistant(ALien);
        lien.Defaut = ADefaut;
        l.ModifierArticle(ALien, lien);
    };
    marquer(l5, true);
    EXPECT_EQ(l.GenreParDefautDeService(service), genres[5]);
    marquer(l5, false);
    marquer(l3, true);
    marquer(l8, true);
    EXPECT_EQ(l.GenreParDefautDeService(service), genres[8]);
    EXPECT_EQ(l.GenreParDefautDeService(999), 0u);
    EXPECT_EQ(l.CoefficientDeGenrePourService(service, genres[1]), 256);
    EXPECT_EQ(l.CoefficientDeGenrePourService(service, genres[3]), 512);

    const uint32_t autre = Service(QStringLiteral("Physique"));
    LienGenre(autre, genres[8], true);
    LienGenre(autre, genres[5], false);
    EXPECT_EQ(l.GenreParDefautCommun({service, autre}), genres[8]);
    EXPECT_EQ(l.LibellesGenresCommuns({service, autre}), (QStringList{"Genre 5", "Genre 8"}));
    const uint32_t troisieme = Service(QStringLiteral("Chimie"));
    LienGenre(troisieme, genres[1], false);
    EXPECT_EQ(l.GenreParDefautCommun({service, autre, troisieme}), 0u);
    EXPECT_THROW(LienGenre(troisieme, genres[1], false), Exception);
}

TEST_F(Notation, ServicesEtSousServices) {
    const uint32_t pere = Service(QStringLiteral("Sciences"));
    const uint32_t autrePere = Service(QStringLiteral("Lettres"));
    const uint32_t fils1 = Service(QStringLiteral("Chimie"));
    const uint32_t fils2 = Service(QStringLiteral("Biologie"));
    TXiRelationServicesNotation& r = *X.XiRelationServicesNotation;
    auto relier = [&](uint32_t APere, uint32_t AFils) {
        TypeRelationServicesNotation rel;
        rel.NumeroPere = APere;
        rel.NumeroFils = AFils;
        return r.Ajouter(rel);
    };
    const uint32_t r1 = relier(pere, fils1);
    const uint32_t r2 = relier(pere, fils2);
    EXPECT_THROW(relier(autrePere, fils1), Exception);
    EXPECT_EQ(r.ServicePere(fils2), pere);
    EXPECT_EQ(r.ServicePere(pere), 0u);
    EXPECT_EQ(r.SousServices(pere), (TCardinalDynArray{fils1, fils2}));
    EXPECT_EQ(r.RelationDePereEtFils(pere, fils2), r2);
    EXPECT_EQ(r.RelationDePereEtFils(pere, fils1), r1);
    EXPECT_EQ(r.RelationDePereEtFils(autrePere, fils1), 0u);

    const TypeServiceNotation& s = X.XiServiceNotation->ArticleExistant(pere);
    EXPECT_TRUE(s.AvecParamParDefaut);
    EXPECT_FALSE(s.OptionsBulletin.AppreciationParSousService);
    EXPECT_TRUE(s.OptionsBulletin.AfficherMatieresSousServices);
    EXPECT_EQ(s.MoyenneSeuilECTS, 10 * 256);
    EXPECT_EQ(s.MoyenneEliminatoireECTS, NoteIndefinie);
    EXPECT_EQ(X.XiServiceNotation->LibelleDeService(fils1), QStringLiteral("Chimie"));
    EXPECT_EQ(X.XiServiceNotation->MoyenneEliminatoireECTSDeService(999), NoteIndefinie);

    const uint32_t promo = Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    for (uint32_t ressource : {promo, prof}) {
        TypeRelationRessourceServiceNotation rel;
        rel.NumeroRessource = ressource;
        rel.NumeroServiceNotation = pere;
        X.XiRelationRessourceServiceNotation->Ajouter(rel);
    }
    auto& rs = *X.XiRelationRessourceServiceNotation;
    EXPECT_EQ(rs.RessourcesDeServiceParGenres(pere, {TypeGenreRessource::Professeur}).Items(), QList<uint32_t>{prof});
    EXPECT_EQ(rs.RessourcesDeServiceParGenres(pere, {}).Count(), 0);
}

TEST_F(Notation, GenresEtLeurAbreviations) {
    TXiGenreNotation& g = *X.XiGenreNotation;
    auto genre = [&](const char* ALibelle, const char* AAbrev) {
        TypeGenreNotation n;
        n.Libelle = QString::fromUtf8(ALibelle);
        n.Abreviation = QString::fromUtf8(AAbrev);
        n.Couleur = 0xFF;
        return g.Ajouter(n);
    };
    const uint32_t cc = genre("Contrôle", "CC");
    const uint32_t oral = genre("Oral", "O R");
    const uint32_t tp = genre("TP", "T-P");
    EXPECT_EQ(g.AbreviationsDeGenres({cc, oral, tp}), QStringLiteral("CC-\"O R\"-\"T-P\""));
    EXPECT_EQ(g.GenreDeLibelle(QStringLiteral("oral")), 0u);
    EXPECT_EQ(g.GenreDeLibelle(QStringLiteral("Oral")), oral);
    EXPECT_EQ(g.CouleurDeGenre(999), 0x1FFFFFFFu);
}

TEST_F(Notation, NotesDesDevoirs) {
    const uint32_t service = Service(QStringLiteral("Maths"));
    const uint32_t ecrit = Genre(QStringLiteral("Écrit"));
    const uint32_t devoir = Devoir(service, ecrit);
    const uint32_t autre = Devoir(service, ecrit);
    const uint32_t alice = Eleve(QStringLiteral("Alice"));
    const uint32_t bob = Eleve(QStringLiteral("Bob"));
    Note(devoir, alice, 15 * 256);
    Note(autre, alice, NoteVide);
    EXPECT_THROW(Note(devoir, alice, 12 * 256), Exception);
    EXPECT_THROW(Note(devoir, 999, 12 * 256), Exception);
    const TXiNoteDEleve& n = *X.XiNoteDEleve;
    EXPECT_EQ(n.NoteDEleveAuDevoir(devoir, alice), 15 * 256);
    EXPECT_EQ(n.NoteDEleveAuDevoir(autre, alice), NoteVide);
    EXPECT_EQ(n.NoteDEleveAuDevoir(devoir, bob), NoteIndefinie);
    EXPECT_EQ(n.DevoirsDEleve(alice), (TCardinalDynArray{devoir, autre}));
    EXPECT_EQ(n.ElevesDeDevoir(devoir), TCardinalDynArray{alice});
    // A student with grades is kept while they refer to him.
    EXPECT_THROW(X.XiEleve->Supprimer(alice, TypeControleCS{}), Exception);

    const TXiDevoir& d = *X.XiDevoir;
    EXPECT_EQ(d.BaremeDeDevoir(999), NoteIndefinie);
    EXPECT_EQ(d.CouleurDeDevoir(999), 0xFFFFFFu);
    EXPECT_EQ(d.CouleurDeDevoir(devoir), 0u);
    EXPECT_EQ(d.DevoirsDeServiceEtGenre(service, ecrit).Items(), (QList<uint32_t>{devoir, autre}));
}

TEST_F(Notation, UnDevoirEstPublieDesMinuitDuJourDePublication) {
    const uint32_t service = Service(QStringLiteral("Maths"));
    const uint32_t genre = Genre(QStringLiteral("Écrit"));
    const double jour = 46000;
    const uint32_t devoir = Devoir(service, genre, jour);
    const uint32_t sansDate = Devoir(service, genre, 0);
    struct Cas {
        double FMaintenant;
        bool FPublie;
    };
    for (const Cas& cas : {Cas{jour - 0.0001, false}, Cas{jour, true}, Cas{jour + 0.01, true}, Cas{jour + 0.99, true}}) {
        DefinirHorloge([&] { return TDateTime(cas.FMaintenant); });
        EXPECT_EQ(X.XiDevoir->EstPublie(devoir), cas.FPublie) << cas.FMaintenant;
        EXPECT_TRUE(X.XiDevoir->EstPublie(sansDate));
    }
    DefinirHorloge({});
    EXPECT_FALSE(X.XiDevoir->EstPublie(999));
}

TEST_F(Notation, DecisionsEtResultats) {
    TXiDecision& d = *X.XiDecision;
    TypeDecision decision;
    decision.Libelle = QStringLiteral("Admis");
    const uint32_t validee = d.Ajouter(decision);
    decision.Libelle = QStringLiteral("admis");
    EXPECT_THROW(d.Ajouter(decision), Exception);
    EXPECT_EQ(d.DecisionDeLibelle(QStringLiteral("admis")), 0u);
    EXPECT_EQ(d.DecisionDeLibelle(QStringLiteral("Admis")), validee);

    const uint32_t c = Calendrier(QStringLiteral("C"));
    TypeRelationEleveRessourcePeriodeNotation r;
    r.NumeroEleve = Eleve(QStringLiteral("Alice"));
    r.NumeroRessource = Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    r.NumeroPeriodeNotation = Periode(QStringLiteral("P"), c);
    r.NumeroDecision = validee;
    const uint32_t resultat = X.XiRelationEleveRessourcePeriodeNotation->Ajouter(r);
    EXPECT_EQ(X.XiRelationEleveRessourcePeriodeNotation->CorrectionDeRelation(resultat), NoteIndefinie);
    EXPECT_EQ(X.XiRelationEleveRessourcePeriodeNotation->CorrectionDeRelation(999), NoteIndefinie);
    EXPECT_THROW(d.Supprimer(validee, TypeControleCS{}), Exception);
    r = X.XiRelationEleveRessourcePeriodeNotation->ArticleExistant(resultat);
    r.NumeroDecision = 0;
    X.XiRelationEleveRessourcePeriodeNotation->ModifierArticle(resultat, r);
    EXPECT_TRUE(d.Supprimer(validee, TypeControleCS{}));
}

TEST_F(Notation, ModulesEtReglagesParPeriode) {
    const uint32_t l1 = Ressource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t l2 = Ressource(TypeGenreRessource::Classe, QStringLiteral("L2"));
    TXiModuleNotation& m = *X.XiModuleNotation;
    auto module = [&](uint32_t ARessource, const char* ALibelle, uint32_t AOrdre) {
        TypeModuleNotation mod;
        m.InitialiserArticle(mod);
        mod.NumeroRessource = ARessource;
        mod.Libelle = QString::fromLatin1(ALibelle);
        mod.Ordre = AOrdre;
        return m.Ajouter(mod);
    };
    const uint32_t ue1 = module(l1, "UE1", 1);
    EXPECT_THROW(module(l1, "ue1", 2), Exception);
    EXPECT_THROW(module(l1, "UE2", 1), Exception);
    EXPECT_NE(module(l2, "UE1", 1), 0u);
    EXPECT_EQ(m.CoefficientDeModule(ue1), 256);
    EXPECT_EQ(m.CoefficientDeModule(999), 256);
    EXPECT_EQ(m.MoyenneSeuilECTSDeModule(ue1), 10 * 256);
    EXPECT_EQ(m.ModuleDeRessourceEtLibelle(l1, QStringLiteral("UE1")), ue1);

    const uint32_t maths = Service(QStringLiteral("Maths"));
    const uint32_t algebre = Service(QStringLiteral("Algèbre"));
    TXiRelationServiceNotationModuleNotation& sm = *X.XiRelationServiceNotationModuleNotation;
    auto placer = [&](uint32_t AService, uint32_t APere, uint32_t AOrdre) {
        TypeRelationServiceNotationModuleNotation r;
        r.NumeroServiceNotation = AService;
        r.NumeroModuleNotation = ue1;
        r.NumeroServicePere = APere;
        r.Ordre = AOrdre;
        return sm.Ajouter(r);
    };
    placer(maths, 0, 1);
    EXPECT_THROW(placer(maths, 0, 2), Exception);
    EXPECT_THROW(placer(algebre, 0, 1), Exception);
    placer(algebre, maths, 1);
    EXPECT_EQ(sm.ServicesDeModule(ue1), (TCardinalDynArray{maths, algebre}));
    EXPECT_EQ(sm.ServicesDeModuleEtPere(ue1, maths), TCardinalDynArray{algebre});
    EXPECT_EQ(sm.OrdreDansModule(ue1, algebre), 1u);

    const uint32_t p = Periode(QStringLiteral("P"), 0);
    TXiRelationPeriodeNotationServiceNotation& ps = *X.XiRelationPeriodeNotationServiceNotation;
    EXPECT_EQ(ps.CoefficientServiceDansPeriode(p, maths), 256);
    EXPECT_FALSE(ps.SansMoyenneParSousMatiere(p, maths));
    TypeRelationPeriodeNotationServiceNotation rel;
    ps.InitialiserArticle(rel);
    rel.NumeroPeriodeNotation = p;
    rel.NumeroServiceNotation = maths;
    rel.CoefficientService = 3 * 256;
    const uint32_t relation = ps.Ajouter(rel);
    EXPECT_FALSE(ps.SansMoyenneParSousMatiere(p, maths));
    EXPECT_EQ(ps.CoefficientServiceDansPeriode(p, maths), 3 * 256);

    TypeRelationEleveServiceNotation bonus;
    bonus.NumeroEleve = Eleve(QStringLiteral("Alice"));
    bonus.NumeroRelationPeriodeNotationService = relation;
    bonus.Bonus = 128;
    X.XiRelationEleveServiceNotation->Ajouter(bonus);
    EXPECT_EQ(X.XiRelationEleveServiceNotation->BonusDEleve(bonus.NumeroEleve, p, maths), 128);
    EXPECT_EQ(X.XiRelationEleveServiceNotation->BonusDEleve(bonus.NumeroEleve, p, algebre), 0);
}

} // namespace
} // namespace tablesnotation_test
} // namespace zv
