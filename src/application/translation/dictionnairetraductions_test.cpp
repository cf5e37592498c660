#include "application/translation/dictionnairetraductions.h"

#include "application/translation/testsupporttraduction.h"
#include "foundation/errors/exception.h"

#include <thread>

namespace zv {
namespace dictionnairetraductions_test {

// Every character the map must escape.
ZV_CHAINE_RESSOURCE(DictionnaireTraductionsTest_RS_Echappements, u"Élève \"premier\"\tà C:\\dossier\r\n50 %");
ZV_CHAINE_RESSOURCE(DictionnaireTraductionsTest_RS_Vide, u"");

using test::TEnvironnementTraduction;

TEST(TableTraductions, ChargerChaines) {
    TTableTraductions table;
    TDictionnaireTraductions::ChargerChaines(
        QStringLiteral("<chaines>\n"
                       "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1040</chaine>\n"
                       "<chaine cle=\"U_RS_Entites\">a &lt; b &#233;t&#233; &inconnue; &amp;amp;</chaine>\n"
                       "<chaine cle=\"U_RS_Double\">premier</chaine><chaine cle=\"u_rs_double\">second</chaine>\n"
                       "<chaine cle=\"U_RS_Vide\"/>\n"
                       "<chaine cle=\"U_RS_Lignes\">un\ndeux\r\ntrois</chaine>\n"
                       "</chaines>")
            .toUtf8(),
        table);
    EXPECT_EQ(table.NombreArticles(), 5);
    const TTraduction* locale = table.ChercherTraduction(QStringLiteral("changementdelangue_rs_localemodulederessources"));
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->FValeur, QStringLiteral("1040"));
    EXPECT_EQ(table.ChercherTraduction(QStringLiteral("U_RS_Entites"))->FValeur,
              QStringLiteral("a < b été &inconnue; &amp;"));
    EXPECT_EQ(table.ChercherTraduction(QStringLiteral("U_RS_DOUBLE"))->FValeur, QStringLiteral("premier"));
    EXPECT_EQ(table.ChercherTraduction(QStringLiteral("U_RS_Vide"))->FValeur, QString());
    EXPECT_EQ(table.ChercherTraduction(QStringLiteral("U_RS_Lignes"))->FValeur, QStringLiteral("un\r\ndeux\r\ntrois"));
    // Entered by name only until a map gives identifiers.
    EXPECT_EQ(table.ChercherTraduction(0, 0), nullptr);
}

TEST(TableTraductions, LitterauxDrc) {
    const struct {
        const char16_t* Drc;
        const char16_t* Attendu;
    } cas[] = {
        {uR"(	U_RS_X,	L"caf\x00E9")", u"café"},
        {uR"(	U_RS_X,	L"un\ndeux")", u"un\r\ndeux"},
        {uR"(	U_RS_X,	L"a\r\nb\tc\"d\\e\qf")", u"a\r\nb\tc\"d\\eqf"},
    };
    for (const auto& c : cas) {
        qsizetype position = 0;
        EXPECT_EQ(TDictionnaireTraductions::LireChaineDrc(QStringLiteral("U_RS_X"), QString::fromUtf16(c.Drc), position),
                  QString::fromUtf16(c.Attendu))
            << QString::fromUtf16(c.Drc).toStdString();
    }
}

TEST(TableTraductions, AnalyserDrc) {
    TTableTraductions table;
    table.CreerTraduction(QStringLiteral("U_RS_Traduite"), 0, QStringLiteral("tradotta"), 0);
    const QString drc = QStringLiteral("#define U_RS_Traduite 65535\r\n#define U_RS_Code 65534\r\n#define U_RS_Vide 65533\r\n"
                                       "STRINGTABLE\r\nBEGIN\r\n\tU_RS_Traduite,\tL\"traduite\"\r\n"
                                       "\tU_RS_Code,\tL\"du code\"\r\n\tU_RS_Vide,\tL\"\"\r\nEND\r\n");
    TDictionnaireTraductions::AnalyserDrc(table, drc, KModuleProgramme);
    // The module's text wins; a string it lacks keeps the code's; an empty one is not entered.
    EXPECT_EQ(table.ChercherTraduction(65535, KModuleProgramme)->FValeur, QStringLiteral("tradotta"));
    EXPECT_EQ(table.ChercherTraduction(65534, KModuleProgramme)->FValeur, QStringLiteral("du code"));
    EXPECT_EQ(table.ChercherTraduction(65533, KModuleProgramme), nullptr);
    // The same map read twice gives every name a second identifier.
    try {
        TDictionnaireTraductions::AnalyserDrc(table, drc, KModuleProgramme);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Chaîne de ressource dupliquée U_RS_Traduite"));
    }
}

// The map rendered from the registered strings reads back to each of them.
TEST(TableTraductions, DrcDuProgrammeRelu) {
    RecenserChainesRessources();
    const QByteArray& drc = DrcDuProgramme();
    TTableTraductions table;
    TDictionnaireTraductions::AnalyserDrc(table, QString::fromLatin1(drc), KModuleProgramme);
    const auto& chaines = ChainesRessourcesRecensees();
    ASSERT_GE(chaines.size(), 3u);
    EXPECT_EQ(chaines.front()->FIdentifiant, 65535u);
    for (const TChaineRessource* c : chaines) {
        const TTraduction* t = table.ChercherTraduction(c->FIdentifiant, KModuleProgramme);
        if (c->TexteFrancais().isEmpty()) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_TRUE(t) << c->Nom().toStdString();
        EXPECT_EQ(t->FCle, c->Nom());
        EXPECT_EQ(t->FValeur, c->TexteFrancais());
    }
    EXPECT_EQ(table.ChercherTraduction(DictionnaireTraductionsTest_RS_Echappements.FIdentifiant, KModuleProgramme)->FValeur,
              QStringLiteral("Élève \"premier\"\tà C:\\dossier\r\n50 %"));
}

using DictionnaireTraductions = TEnvironnementTraduction;

struct TMajuscules : TImplemente<TObjetInterfacable, IPersonnalisationTraductions> {
    static constexpr auto Liberation = TypeLiberation::AZero;
    TMajuscules() : TImplemente(true) {}
    void PersonnaliserValeur(QString& AValeur) override { AValeur = AValeur.toUpper(); }
};

TEST_F(DictionnaireTraductions, ChangementDeLangueEnDeuxTemps) {
    Ref<TDictionnaireTraductions> d = Creer<TDictionnaireTraductions>(QString());
    // Without a module, the texts of the code.
    EXPECT_FALSE(d->ModuleDeRessourcesCharge());
    EXPECT_EQ(d->TraduireRessource(DictionnaireTraductionsTest_RS_Echappements.FIdentifiant, KModuleProgramme),
              DictionnaireTraductionsTest_RS_Echappements.TexteFrancais());

    const HMODULE sans = ChargerFichierRessources(EcrireModule(QStringLiteral("sans.lngz"), {}));
    ASSERT_NE(sans, 0u);
    EXPECT_FALSE(d->PreparerChangementDeLangue(sans));
    d->ValiderChangementDeLangue(sans);
    EXPECT_EQ(d->Traduire(QStringLiteral("DictionnaireTraductionsTest_RS_Echappements")),
              DictionnaireTraductionsTest_RS_Echappements.TexteFrancais());

    const HMODULE it = ChargerFichierRessources(EcrireModule(
        QStringLiteral("it.lngz"), {{QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources"), QStringLiteral("1040")},
                                    {QStringLiteral("DictionnaireTraductionsTest_RS_Echappements"), QStringLiteral("Allievo")}}));
    ASSERT_TRUE(d->PreparerChangementDeLangue(it));
    // The old texts answer until the change is validated.
    EXPECT_EQ(d->Traduire(QStringLiteral("DictionnaireTraductionsTest_RS_Echappements")),
              DictionnaireTraductionsTest_RS_Echappements.TexteFrancais());
    d->ValiderChangementDeLangue(it);
    EXPECT_EQ(d->TraduireRessource(DictionnaireTraductionsTest_RS_Echappements.FIdentifiant, KModuleProgramme),
              QStringLiteral("Allievo"));
    EXPECT_EQ(d->Traduire(QStringLiteral("changementdelangue_rs_localemodulederessources")), QStringLiteral("1040"));
    EXPECT_TRUE(d->ModuleDeRessourcesCharge());
    LibererFichierRessources(sans);
    LibererFichierRessources(it);
}

TEST_F(DictionnaireTraductions, PersonnalisationDeToutesLesValeurs) {
    ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
    DefinirChargeurChainesRessources(&LoadResStringModifiee);
    PersonnaliserDictionnaire(Creer<TMajuscules>().get());
    EXPECT_EQ(DictionnaireTraductionsTest_RS_Echappements.Texte(),
              DictionnaireTraductionsTest_RS_Echappements.TexteFrancais().toUpper());
}

TEST_F(DictionnaireTraductions, AutreThreadAvantLaCreation) {
    IDictionnaireTraductions* vu = reinterpret_cast<IDictionnaireTraductions*>(1);
    QString texte;
    DefinirChargeurChainesRessources(&LoadResStringModifiee);
    std::thread t([&] {
        vu = TSingletonDictionnaireTraductions::GetDictionnaire();
        texte = DictionnaireTraductionsTest_RS_Echappements.Texte();
    });
    t.join();
    EXPECT_EQ(vu, nullptr);
    // The text of the code meanwhile.
    EXPECT_EQ(texte, DictionnaireTraductionsTest_RS_Echappements.TexteFrancais());
    EXPECT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
    t = std::thread([&] { vu = TSingletonDictionnaireTraductions::GetDictionnaire(); });
    t.join();
    EXPECT_EQ(vu, TSingletonDictionnaireTraductions::GetDictionnaire());
}

} // namespace dictionnairetraductions_test
} // namespace zv
