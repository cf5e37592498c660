// The stored grading tables: hand-built bytes of their layouts, the layout chosen for each file
// version, the conversions of older layouts, the rows and converters older bases get, and the
// values of the SQL export.

#include "model/grading/testsupportnotation.h"
#include "model/parameters/testsupportparametres.h"

#include "foundation/errors/resultat.h"
#include "records/formatters/binaryformatter.h"

#include <gtest/gtest.h>

namespace zv {
namespace netnotation_test {
namespace {

QByteArray EcrireLigne(TNetBase& ABase, const char* ATag, uint32_t ANumero) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IErreur> erreur;
    ABase.GetNetTableParNom(QString::fromLatin1(ATag))->EcrireArticle(formateur, ANumero, erreur);
    EXPECT_EQ(erreur, nullptr);
    return flux.Octets();
}

Ref<IErreur> LireLigne(TNetBase& ABase, const char* ATag, const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IErreur> erreur;
    ABase.GetNetTableParNom(QString::fromLatin1(ATag))->LireArticle(formateur, erreur);
    return erreur;
}

QString ClasseDe(TNetBase& ABase, const char* ATag) {
    TNetXi* table = ABase.GetNetTableParNom(QString::fromLatin1(ATag));
    return table ? QString::fromLatin1(table->ClassType().FNom) : QString();
}

TEST(NetNotation, OctetsDUnLienDeServicesEtDUneNote) {
    test::TBaseNotationEssai base;
    test::TBaseXiNotation& x = base.Xi();
    TypeMatiere m;
    m.Libelle = QStringLiteral("Sciences");
    TypeServiceNotation s;
    x.XiServiceNotation->InitialiserArticle(s);
    s.NumeroMatiere = x.XiMatiere->Ajouter(m);
    const uint32_t pere = x.XiServiceNotation->Ajouter(s);
    const uint32_t fils = x.XiServiceNotation->Ajouter(s);
    const uint32_t identPere = x.XiServiceNotation->IdentDepuisNumero(pere);
    const uint32_t identFils = x.XiServiceNotation->IdentDepuisNumero(fils);
    // The father first in the file, the child first in memory.
    const QByteArray arbre =
        testsupportparametres::TOctets().Valeur(cCanaryArticle).Valeur(uint32_t(77)).Valeur(identPere).Valeur(identFils).Octets;
    EXPECT_EQ(LireLigne(base.Base(), "RELATIONSERVICENOTATION", arbre), nullptr);
    ASSERT_EQ(x.XiRelationServicesNotation->NbArticles(), 1);
    EXPECT_EQ(x.XiRelationServicesNotation->ServicePere(fils), pere);
    EXPECT_EQ(EcrireLigne(base.Base(), "RELATIONSERVICENOTATION", x.XiRelationServicesNotation->RelationDeFils(fils)).toHex(),
              arbre.toHex());

    test::TypeEleveEssai e;
    const uint32_t eleve = x.XiEleve->Ajouter(e);
    TypeDevoir d;
    d.NumeroServiceNotation = fils;
    d.NumeroGenreNotation = x.XiGenreNotation->GenresOrdonnes().first();
    const uint32_t devoir = x.XiDevoir->Ajouter(d);
    TypeNoteDEleve n;
    n.NumeroDevoir = devoir;
    n.NumeroEleve = eleve;
    n.Note = NoteVide;
    const uint32_t note = x.XiNoteDEleve->Ajouter(n);
    const QByteArray attendu = testsupportparametres::TOctets()
                                   .Valeur(cCanaryArticle)
                                   .Valeur(x.XiNoteDEleve->IdentDepuisNumero(note))
                                   .Valeur(uint16_t(0xFFFF))
                                   .Valeur(x.XiEleve->IdentDepuisNumero(eleve))
                                   .Valeur(x.XiDevoir->IdentDepuisNumero(devoir))
                                   .Octets;
    EXPECT_EQ(EcrireLigne(base.Base(), "NOTEDELEVE", note).toHex(), attendu.toHex());
}

TEST(NetNotation, LaDispositionSuitLaVersionDuFichier) {
    test::TBaseNotationEssai base;
    TNetBase& b = base.Base();
    struct Cas {
        std::vector<uint8_t> FVersion;
        const char* FPeriode;
        const char* FService;
        const char* FGenre;
        const char* FMoyenne;
    };
    const Cas cas[] = {
        {{10, 9, 9}, "", "", "", ""},
        {{11, 0, 3}, "TNetPeriodeNotationAvant11_0_4", "TNetServiceNotationAvant12_0_0", "", ""},
        {{11, 0, 4}, "TNetPeriodeNotationAvant12_0_0", "TNetServiceNotationAvant12_0_0", "", ""},
        {{11, 9, 9, 9}, "TNetPeriodeNotationAvant12_0_0", "TNetServiceNotationAvant12_0_0", "", ""},
        {{12, 0, 0, 0}, "TNetPeriodeNotation", "TNetServiceNotation", "TNetGenreNotation", "TNetMoyenneHistorique"},
    };
    for (const Cas& c : cas) {
        b.SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        SCOPED_TRACE(TypeVersion::Create(c.FVersion).EnChaine().toStdString());
        EXPECT_EQ(ClasseDe(b, "PERIODENOTATION"), QString::fromLatin1(c.FPeriode));
        EXPECT_EQ(ClasseDe(b, "SERVICENOTATION"), QString::fromLatin1(c.FService));
        EXPECT_EQ(ClasseDe(b, "GENRENOTATION"), QString::fromLatin1(c.FGenre));
        EXPECT_EQ(ClasseDe(b, "MOYENNEHISTORIQUE"), QString::fromLatin1(c.FMoyenne));
    }
}

TEST(NetNotation, UneAbreviationEstDonneeAuxPeriodesDesFichiersAvant11_0_4) {
    test::TBaseNotationEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({11, 0, 3}), true);
    struct Cas {
        uint32_t FIdent;
        const char* FLibelle;
        const char* FAbrev;
    };
    for (const Cas& cas : {Cas{40, "Semestre 2", "S2"}, Cas{41, "semestre 2", ""}, Cas{42, "Semestre 9", ""},
                           Cas{43, "Trimestre 3", "T3"}}) {
        base.Xi().XiPeriodeNotation->Vider();
        // Fields 1 to 7 of the current layout, without the abbreviation.
        const QByteArray ligne = testsupportparametres::TOctets()
                                     .Valeur(cCanaryArticle)
                                     .Valeur(cas.FIdent)
                                     .Chaine(cas.FLibelle)
                                     .Valeur(uint32_t(0))
                                     .Double(45000)
                                     .Double(45100)
                                     .Valeur(uint32_t(0))
                                     .Valeur(uint32_t(0x00FF00))
                                     .Octets;
        const Ref<IErreur> erreur = LireLigne(base.Base(), "PERIODENOTATION", ligne);
        EXPECT_EQ(erreur, nullptr) << (erreur ? FormaterResultatAvecDetails(erreur.get()).toStdString() : "");
        const uint32_t numero = base.Xi().XiPeriodeNotation->NumeroDepuisIdent(cas.FIdent);
        ASSERT_NE(numero, 0u) << cas.FLibelle;
        const TypePeriodeNotation& p = base.Xi().XiPeriodeNotation->ArticleExistant(numero);
        EXPECT_EQ(p.Abrev, QString::fromLatin1(cas.FAbrev)) << cas.FLibelle;
        EXPECT_EQ(p.DateFin, TDateTime(45100));
        EXPECT_EQ(p.Couleur, 0x00FF00u);
    }
}

TEST(NetNotation, UnePeriodeDisparueDUneRessourceEstLueSansErreur) {
    test::TBaseNotationEssai base;
    TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("RELATIONRESSOURCEPERIODENOTATION"));
    ASSERT_NE(table, nullptr);
    TypeNetRelationRessourcePeriodeNotation stocke;
    stocke.Ident = 1;
    stocke.IdentPeriodeNotation = 999;
    stocke.Coefficient = 512;
    TypeRelationRessourcePeriodeNotation relation;
    Ref<IErreur> erreur;
    table->ConvertirVersMemoire(&stocke, &relation, erreur, false);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(relation.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(relation.NumeroCalendrierNotation, 0u);
    EXPECT_EQ(relation.Coefficient, 512);
}

TEST(NetNotation, UnModuleHistoriqueDUnEleveNAPasDeRessource) {
    test::TBaseNotationEssai base;
    TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("MODULENOTATIONHISTORIQUE"));
    ASSERT_NE(table, nullptr);
    TypeNetModuleNotationHistorique stocke;
    stocke.Ident = 1;
    stocke.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Eleve;
    stocke.IdentRessource = 5;
    TypeModuleNotationHistorique module;
    Ref<IErreur> erreur;
    table->ConvertirVersMemoire(&stocke, &module, erreur, false);
    EXPECT_EQ(module.NumeroRessource, 0u);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("Table historique non prise en charge")));

    // A promotion of the history translates in the history resources.
    TypeRessourceHistorique promo;
    promo.Genre = TypeGenreRessource::Classe;
    promo.Nom = QStringLiteral("L1 2020");
    const uint32_t numero = base.Xi().XiRessourceHistorique->Ajouter(promo);
    stocke.GenreRessourceHistorique = TypeGenreTableHistorique::TH_PromoHistorique;
    stocke.IdentRessource = base.Xi().XiRessourceHistorique->IdentDepuisNumero(numero);
    erreur = nullptr;
    table->ConvertirVersMemoire(&stocke, &module, erreur, false);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(module.NumeroRessource, numero);
}

struct BaseAncienne : ::testing::Test {
    test::TBaseNotationEssai FBase;
    test::TBaseXiNotation& X = FBase.Xi();

    // The tables as a file of AVersion leaves them before their initial rows.
    void Lire(std::vector<uint8_t> AVersion) {
        FBase.Base().SetVersionFichier(TypeVersion::Create(AVersion), true);
        for (TCustomXi* table : std::initializer_list<TCustomXi*>{
                 X.XiRelationServiceNotationGenreNotation, X.XiDevoir, X.XiServiceNotation, X.XiGenreNotation,
                 X.XiDecision, X.XiPeriodeNotation, X.XiCalendrierNotation})
            table->Vider();
    }
    uint32_t Service(const char* AMatiere) {
        TypeMatiere m;
        m.Libelle = QString::fromLatin1(AMatiere);
        TypeServiceNotation s;
        X.XiServiceNotation->InitialiserArticle(s);
        s.NumeroMatiere = X.XiMatiere->Ajouter(m);
        return X.XiServiceNotation->Ajouter(s);
    }
};

TEST_F(BaseAncienne, AvantLaVersion11LesExemplesLesGenresEtLesDecisionsSontCrees) {
    Lire({10, 0, 0});
    const Ref<IResultat> resultat = X.AppliquerArticlesInitiaux(nullptr, false);
    EXPECT_EQ(resultat, nullptr) << (resultat ? FormaterResultatAvecDetails(resultat.get()).toStdString() : "");
    EXPECT_NE(X.XiCalendrierNotation->CalendrierDeLibelle(QStringLiteral("Semestres")), 0u);
    EXPECT_NE(X.XiPeriodeNotation->PeriodeDeLibelle(QStringLiteral("Trimestre 3")), 0u);
    EXPECT_EQ(X.XiPeriodeNotation->ArticleExistant(X.XiPeriodeNotation->PeriodeDeLibelle(QStringLiteral("Semestre 2"))).Abrev,
              QStringLiteral("S2"));
    QStringList genres;
    for (uint32_t genre : X.XiGenreNotation->GenresOrdonnes())
        genres.append(X.XiGenreNotation->AbreviationDeGenre(genre));
    EXPECT_EQ(genres, (QStringList{"CC", "PT", "PJ", "ST"}));
    EXPECT_EQ(X.XiGenreNotation->CouleurDeGenre(X.XiGenreNotation->GenreDeLibelle(QStringLiteral("Stage"))), 0x0000FFu);
    EXPECT_NE(X.XiDecision->DecisionDeLibelle(QStringLiteral("Année validée")), 0u);
    EXPECT_NE(X.XiDecision->DecisionDeLibelle(QStringLiteral("Semestre validé")), 0u);
}

TEST_F(BaseAncienne, UneTableDeDecisionsNonVideNEstPasCompletee) {
    Lire({12, 0, 0, 0});
    TypeDecision d;
    d.Libelle = QStringLiteral("Année validée");
    X.XiDecision->Ajouter(d);
    X.AppliquerArticlesInitiaux(&TXiDecision::Classe(), false);
    EXPECT_EQ(X.XiDecision->NbArticles(), 1);
}

TEST_F(BaseAncienne, ChaqueServiceAvant12RecoitLePremierGenre) {
    Lire({11, 5, 0});
    TypeGenreNotation g;
    g.Libelle = QStringLiteral("Oral");
    const uint32_t oral = X.XiGenreNotation->Ajouter(g);
    g.Libelle = QStringLiteral("Écrit");
    X.XiGenreNotation->Ajouter(g);
    const uint32_t services[] = {Service("Maths"), Service("Physique"), Service("Chimie")};
    EXPECT_EQ(X.AppliquerArticlesInitiaux(nullptr, false), nullptr);
    EXPECT_EQ(X.XiGenreNotation->NbArticles(), 2);
    ASSERT_EQ(X.XiRelationServiceNotationGenreNotation->NbArticles(), 3);
    for (uint32_t service : services) {
        const uint32_t lien = X.XiRelationServiceNotationGenreNotation->RelationDe(service, oral);
        ASSERT_NE(lien, 0u);
        EXPECT_EQ(X.XiRelationServiceNotationGenreNotation->ArticleExistant(lien).Coefficient, 256);
        EXPECT_TRUE(X.XiRelationServiceNotationGenreNotation->EstDefautDeRelation(lien));
    }

    // A base of 12.0.0 gets none.
    test::TBaseNotationEssai recente;
    recente.Base().SetVersionFichier(TypeVersion::Create({12, 0, 0}), true);
    recente.Xi().XiRelationServiceNotationGenreNotation->Vider();
    recente.Xi().AppliquerArticlesInitiaux(nullptr, false);
    EXPECT_EQ(recente.Xi().XiRelationServiceNotationGenreNotation->NbArticles(), 0);
}

TEST_F(BaseAncienne, ChaqueDevoirAvant12PrendLeGenreParDefautDeSonService) {
    Lire({11, 5, 0});
    const uint32_t avecDefaut = Service("Maths");
    const uint32_t sansDefaut = Service("Physique");
    const uint32_t sansGenre = Service("Chimie");
    uint32_t genres[4] = {};
    for (int i = 1; i <= 3; ++i) {
        TypeGenreNotation g;
        g.Libelle = QStringLiteral("G%1").arg(i);
        genres[i] = X.XiGenreNotation->Ajouter(g);
    }
    auto lier = [&](uint32_t AService, uint32_t AGenre, bool ADefaut) {
        TypeRelationServiceNotationGenreNotation l;
        l.NumeroServiceNotation = AService;
        l.NumeroGenreNotation = AGenre;
        l.Defaut = ADefaut;
        X.XiRelationServiceNotationGenreNotation->Ajouter(l);
    };
    lier(avecDefaut, genres[1], false);
    lier(avecDefaut, genres[3], true);
    lier(sansDefaut, genres[3], false);
    lier(sansDefaut, genres[2], false);
    // Assignments read from the file have no kind yet.
    auto devoir = [&](uint32_t AService) {
        TypeDevoir d;
        d.NumeroServiceNotation = AService;
        d.NumeroGenreNotation = genres[2];
        d.Commentaire = QStringLiteral("gardé");
        const uint32_t numero = X.XiDevoir->Ajouter(d);
        d = X.XiDevoir->ArticleExistant(numero);
        d.NumeroGenreNotation = 0;
        X.XiDevoir->EcrireArticleLocal(numero, d);
        return numero;
    };
    const uint32_t d1 = devoir(avecDefaut);
    const uint32_t d2 = devoir(sansDefaut);
    const uint32_t d3 = devoir(sansGenre);
    // The converter gives the first kind to a service without any before choosing.
    X.XiRelationServiceNotationGenreNotation->SupprimerListe(
        X.XiRelationServiceNotationGenreNotation->RelationsDeService(sansGenre));
    Ref<IErreur> erreur;
    ASSERT_NE(FBase.Base().Convertisseurs(), nullptr);
    FBase.Base().Convertisseurs()->TraiterPostTable(&TXiDevoir::Classe(), erreur);
    EXPECT_EQ(erreur, nullptr);
    // Every service first gains the first kind as a default unless it has it.
    EXPECT_EQ(X.XiDevoir->GenreDeDevoir(d1), genres[3]);
    EXPECT_EQ(X.XiDevoir->GenreDeDevoir(d2), genres[1]);
    EXPECT_EQ(X.XiDevoir->GenreDeDevoir(d3), genres[1]);
    EXPECT_EQ(X.XiDevoir->ArticleExistant(d3).Commentaire, QStringLiteral("gardé"));
}

TEST(NetNotation, ValeursDeLExportSql) {
    struct Cas {
        uint16_t FMot;
        double FNote;
    };
    for (const Cas& c : {Cas{0xFFFF, 0}, Cas{0xFFF9, 0}, Cas{0x0A32, 10.5}, Cas{0x8A32, -10.5}, Cas{0x1400, 20}})
        EXPECT_DOUBLE_EQ(NoteVersReelSql(c.FMot), c.FNote) << c.FMot;
    EXPECT_DOUBLE_EQ(CoefficientVersReelSql(256), 1.0);
    EXPECT_DOUBLE_EQ(CoefficientVersReelSql(0x0219), 2.25);
    EXPECT_EQ(TexteArrondiSql(TypeArrondiNote::DemiPointSuperieur), QStringLiteral("Demi point supérieur"));
    EXPECT_EQ(TexteArrondiSql(TypeArrondiNote(7)), QString());

    test::TBaseNotationEssai base;
    auto* table = dynamic_cast<IGestionStructure*>(base.Base().GetNetTableParNom(QStringLiteral("NOTEDELEVE")));
    ASSERT_NE(table, nullptr);
    TStructureTable structure(TypeFormatSpecifiqueSQL::FSSQL_MySQL);
    ASSERT_TRUE(table->DeclarerStructure({}, structure));
    TDictionnaireStructureChamp champs;
    champs.AddTable(structure);
    TypeNetNoteDEleve note;
    note.Note = 0xFFFF;
    table->RemplirValeurs(champs, &note);
    EXPECT_EQ(champs.GetItem(QStringLiteral("NOTE"))->GetValeur(), QStringLiteral("'0'"));
}

struct FichierNotation : ::testing::Test {
    test::TBaseNotationEssai& Relire() {
        const QString nom = FSource.Chemin(QStringLiteral("notation.zvn"));
        FSource.Base().Creer(nom);
        FSource.Base().FermerBase();
        FRelue.Base().LireBaseDepuisFichiers(nom);
        return FRelue;
    }
    test::TBaseNotationEssai FSource;
    test::TBaseNotationEssai FRelue;
};

TEST_F(FichierNotation, LesTablesSontEcritesEtRelues) {
    test::TBaseXiNotation& x = FSource.Xi();
    TypeMatiere m;
    m.Libelle = QStringLiteral("Sciences");
    TypeServiceNotation s;
    x.XiServiceNotation->InitialiserArticle(s);
    s.NumeroMatiere = x.XiMatiere->Ajouter(m);
    const uint32_t pere = x.XiServiceNotation->Ajouter(s);
    m.Libelle = QStringLiteral("Chimie");
    s.NumeroMatiere = x.XiMatiere->Ajouter(m);
    const uint32_t fils = x.XiServiceNotation->Ajouter(s);
    TypeRelationServicesNotation r;
    r.NumeroPere = pere;
    r.NumeroFils = fils;
    x.XiRelationServicesNotation->Ajouter(r);
    test::TypeEleveEssai e;
    e.Nom = QStringLiteral("Alice");
    const uint32_t alice = x.XiEleve->Ajouter(e);
    TypeDevoir d;
    d.NumeroServiceNotation = fils;
    d.NumeroGenreNotation = x.XiGenreNotation->GenresOrdonnes().first();
    d.Bareme = 20 * 256;
    const uint32_t devoir = x.XiDevoir->Ajouter(d);
    TypeNoteDEleve n;
    n.NumeroDevoir = devoir;
    n.NumeroEleve = alice;
    n.Note = NoteAbsent;
    x.XiNoteDEleve->Ajouter(n);

    test::TBaseXiNotation& lue = Relire().Xi();
    EXPECT_EQ(FRelue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(FRelue.Base().DernierResultatLecture().get()).toStdString();
    ASSERT_EQ(lue.XiRelationServicesNotation->NbArticles(), 1);
    TCardinalDynArray services;
    lue.XiServiceNotation->ListeNumeros(services);
    uint32_t chimie = 0;
    for (uint32_t numero : services)
        if (lue.XiServiceNotation->LibelleDeService(numero) == QStringLiteral("Chimie"))
            chimie = numero;
    ASSERT_NE(chimie, 0u);
    EXPECT_EQ(lue.XiServiceNotation->LibelleDeService(lue.XiRelationServicesNotation->ServicePere(chimie)),
              QStringLiteral("Sciences"));
    const TCardinalDynArray devoirs = lue.XiDevoir->DevoirsDeService(chimie);
    ASSERT_EQ(devoirs.size(), 1);
    TCardinalDynArray eleves;
    lue.XiEleve->ListeNumeros(eleves);
    ASSERT_EQ(eleves.size(), 1);
    EXPECT_EQ(lue.XiNoteDEleve->NoteDEleveAuDevoir(devoirs.first(), eleves.first()), NoteAbsent);
    EXPECT_EQ(lue.XiGenreNotation->NbArticles(), 4);
    EXPECT_EQ(lue.XiDecision->NbArticles(), 2);
}

} // namespace
} // namespace netnotation_test
} // namespace zv
