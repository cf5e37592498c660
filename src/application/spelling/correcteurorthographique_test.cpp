#include "application/spelling/correcteurorthographique.h"

#include "application/translation/testsupporttraduction.h"

namespace zv {
namespace correcteurorthographique_test {

using CorrecteurOrthographique = test::TEnvironnementTraduction;

QString Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

constexpr char KBlocFixe[] =
    "_MSWordCustom_count=0\r\n_soUpcase=+\r\n_soNumbers=+\r\n_soHTML=-\r\n_soInternet=+\r\n_soQuoted=-\r\n"
    "_soAbbreviations=+\r\n_soPrimaryOnly=-\r\n_soRepeated=+\r\n_soDUalCaps=+\r\n_soLiveSpelling=+\r\n"
    "_soLiveCorrect=+\r\n_soUser1=-\r\n_soUser2=-\r\n_soUser3=-\r\n_soUser4=-\r\n_DialogX=-1\r\n_DialogY=-1\r\n"
    "_NewPaths_count=0\r\n_UserData_count=0\r\n";

TEST_F(CorrecteurOrthographique, ConfigurationParDefaut) {
    const QString travail = FDossier + QStringLiteral("travail/");
    {
        TModuleCorrecteurOrthographique module(travail, QStringLiteral("DicZorvane.adu"));
        module.SetLangue(TypeLangueCorrecteur::LCO_Francais);
        module.SetLangue(TypeLangueCorrecteur::LCO_Allemand);
    }
    EXPECT_EQ(Lire(travail + QStringLiteral("SpellFR.cfg")),
              QStringLiteral("[Maravel]\r\n_FirstRun=+\r\n_Main_count=1\r\n_Main_0=French.adm\r\n_Custom_count=2\r\n"
                             "_Custom_0=DicZorvane.adu\r\n_Custom_1=DicUtilisateurFR.adu\r\n"
                             "_ActiveCustom=DicUtilisateurFR.adu\r\n") +
                  QLatin1String(KBlocFixe));
    EXPECT_TRUE(Lire(travail + QStringLiteral("SpellDE.cfg")).contains(QStringLiteral("\r\n_Main_0=French.adm\r\n")));

    TModuleCorrecteurOrthographique sansProduit(travail, QString());
    sansProduit.SetLangue(TypeLangueCorrecteur::LCO_Anglais);
    EXPECT_EQ(Lire(travail + QStringLiteral("SpellEN.cfg")),
              QStringLiteral("[Maravel]\r\n_FirstRun=+\r\n_Main_count=1\r\n_Main_0=british.adm\r\n_Custom_count=1\r\n"
                             "_Custom_0=DicUtilisateurEN.adu\r\n_ActiveCustom=DicUtilisateurEN.adu\r\n") +
                  QLatin1String(KBlocFixe));

    // A file the user edited stays as it is.
    QFile f(travail + QStringLiteral("SpellFR.cfg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Maravel]\r\n_Main_0=French.adm\r\n_soUpcase=-\r\n");
    f.close();
    sansProduit.SetLangue(TypeLangueCorrecteur::LCO_Francais);
    EXPECT_EQ(Lire(travail + QStringLiteral("SpellFR.cfg")),
              QStringLiteral("[Maravel]\r\n_Main_0=French.adm\r\n_soUpcase=-\r\n"));
}

// The language follows the resource module: Italian for the locale 1040.
TEST_F(CorrecteurOrthographique, SuitLeModuleDeRessources) {
    ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
    DefinirChargeurChainesRessources(&LoadResStringModifiee);
    Ref<TCorrecteurOrthographique> c = Creer<TCorrecteurOrthographique>(FDossier, QStringLiteral("DicZorvane.adu"));
    EXPECT_EQ(c->Module().CodeLangue(), QStringLiteral("FR"));
    EXPECT_TRUE(QFile::exists(FDossier + QStringLiteral("SpellFR.cfg")));

    const QString it = EcrireModule(
        QStringLiteral("it.lngz"), {{QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources"), QStringLiteral("1040")}});
    ASSERT_TRUE(ChargerModuleDeRessources(it, nullptr));
    EXPECT_EQ(c->Module().CodeLangue(), QStringLiteral("IT"));
    EXPECT_TRUE(Lire(FDossier + QStringLiteral("SpellIT.cfg")).contains(QStringLiteral("\r\n_Main_0=italian.adm\r\n")));

    // Freed while subscribed: the change goes on without it.
    c = nullptr;
    const QString en = EcrireModule(
        QStringLiteral("en.lngz"), {{QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources"), QStringLiteral("2057")}});
    EXPECT_TRUE(ChargerModuleDeRessources(en, nullptr));
    EXPECT_FALSE(QFile::exists(FDossier + QStringLiteral("SpellEN.cfg")));
}

// The product's checker follows the user's language choice, which has no German: French.
TEST_F(CorrecteurOrthographique, LeCorrecteurDuProduitSuitLeChoixDeLangue) {
    ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
    DefinirChargeurChainesRessources(&LoadResStringModifiee);
    Ref<TCorrecteurOrthographique> general = Creer<TCorrecteurOrthographique>(FDossier, QString());
    Ref<TCorrecteurOrthographique> produit = Creer<TCorrecteurOrthographiqueZV>(FDossier, QString());
    const struct {
        const char* Locale;
        const char* General;
        const char* Produit;
    } cas[] = {{"1031", "DE", "FR"}, {"2057", "EN", "EN"}, {"1040", "IT", "IT"}, {"1043", "NL", "FR"}};
    for (const auto& c : cas) {
        const QString module = EcrireModule(
            QStringLiteral("m%1.lngz").arg(QLatin1String(c.Locale)),
            {{QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources"), QLatin1String(c.Locale)}});
        ASSERT_TRUE(ChargerModuleDeRessources(module, nullptr));
        EXPECT_EQ(general->Module().CodeLangue(), QLatin1String(c.General)) << c.Locale;
        EXPECT_EQ(produit->Module().CodeLangue(), QLatin1String(c.Produit)) << c.Locale;
    }
}

TEST_F(CorrecteurOrthographique, VerificationAvecLeDictionnaireUtilisateur) {
    QFile utilisateur(FDossier + QStringLiteral("DicUtilisateurFR.adu"));
    ASSERT_TRUE(utilisateur.open(QIODevice::WriteOnly));
    utilisateur.write("Zorvanerie\nplanifiabilité\n");
    utilisateur.close();
    Ref<TCorrecteurOrthographique> c = Creer<TCorrecteurOrthographique>(FDossier, QStringLiteral("DicZorvane.adu"));
    TVerificateurOrthographe* v = c->CorrecteurAddict();
    ASSERT_TRUE(v->DictionnairePrincipalCharge()) << "hunspell-fr is missing";
    // The product dictionary is absent: only the user's is loaded.
    EXPECT_EQ(v->DictionnairesPersonnels(), QStringList{QStringLiteral("DicUtilisateurFR.adu")});
    EXPECT_TRUE(v->Verifier(QStringLiteral("élève")));
    EXPECT_TRUE(v->Verifier(QStringLiteral("maison")));
    EXPECT_FALSE(v->Verifier(QStringLiteral("maisson")));
    EXPECT_TRUE(v->Suggestions(QStringLiteral("maisson")).contains(QStringLiteral("maison")));
    EXPECT_TRUE(v->Verifier(QStringLiteral("Zorvanerie")));
    EXPECT_TRUE(v->Verifier(QStringLiteral("planifiabilité")));
    EXPECT_FALSE(v->Verifier(QStringLiteral("Zorvanerei")));
}

} // namespace correcteurorthographique_test
} // namespace zv
