#include "model/backups/tachesauvegardecp.h"

#include "application/chain/etatapplication.h"
#include "application/chain/testsupportchain.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/optionscommunproduits.h"
#include "model/backups/sauvegardebasecp.h"
#include "model/backups/utilitaireparametressauvegarde.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/parameters/parametressauvegarde.h"
#include "storage/basefile/testsupportnetbase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>

namespace zv {
namespace tachesauvegardecp_test {

constexpr double KHeure = 1.0 / 24.0;
constexpr double KMinute = 1.0 / 1440.0;
// Slots are sums of periods: they may miss the exact hour by a rounding.
constexpr double KUneMs = 1.0 / 86400000.0;
// 2026-12-17 at midnight.
constexpr double KJour = 46373.0;

// A base of the tests whose copies can be made to fail.
class TNetBaseSauvegardee : public test::TNetBaseEssai {
public:
    using test::TNetBaseEssai::TNetBaseEssai;
    std::unique_ptr<TNetBase> CreerClone() override {
        return FCopieImpossible ? nullptr : test::TNetBaseEssai::CreerClone();
    }
    bool FCopieImpossible = false;
};

// What the application's events carried.
struct TEcouteEtatApplication {
    explicit TEcouteEtatApplication(std::function<void(const QString&)> AAvant = {}) : FAvant(std::move(AAvant)) {
        TSingletonPublisherApplication::Publisher().Abonner(CallbackNotification<&TEcouteEtatApplication::Recevoir>(this),
                                                            EvenementEtatApplication(TypeRaccourciEvenementEtatApplication::ECA_Tous));
    }
    ~TEcouteEtatApplication() {
        TSingletonPublisherApplication::Publisher().Desabonner(CallbackNotification<&TEcouteEtatApplication::Recevoir>(this),
                                                               EvenementEtatApplication(TypeRaccourciEvenementEtatApplication::ECA_Tous));
    }
    void Recevoir(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
        const QString texte = *static_cast<QString*>(AArg);
        if (FAvant)
            FAvant(texte);
        FEvenements << (AEvenement.empty() ? QString() : AEvenement.front()) + QLatin1Char('|') + texte;
    }
    std::function<void(const QString&)> FAvant;
    QStringList FEvenements;
};

// No file of the process may grow past AOctets while it lives: a write beyond fails (EFBIG).
struct TLimiteTailleFichiers {
    explicit TLimiteTailleFichiers(rlim_t AOctets) {
        ::getrlimit(RLIMIT_FSIZE, &FAvant);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = FAvant;
        limite.rlim_cur = std::min(AOctets, FAvant.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TLimiteTailleFichiers() {
        ::setrlimit(RLIMIT_FSIZE, &FAvant);
        std::signal(SIGXFSZ, FSignal);
    }
    TLimiteTailleFichiers(const TLimiteTailleFichiers&) = delete;
    TLimiteTailleFichiers& operator=(const TLimiteTailleFichiers&) = delete;
    rlimit FAvant{};
    void (*FSignal)(int) = SIG_DFL;
};

// "Planning.zvn" written on disk, the database that holds its standalone backup parameters, the
// task and its backup, and a clock the test moves.
struct TSauvegardesEssai {
    explicit TSauvegardesEssai(TDateTime AMaintenant, const TypeParametresSauvegarde& AValeurs) : FMaintenant(AMaintenant) {
        DefinirHorloge([this] { return FMaintenant; });
        FFichiers.FBase.reset();
        FFichiers.FBase = std::make_unique<TNetBaseSauvegardee>(FFichiers.FBaseXi.get());
        FFichiers.FBase->InitialiserBaseVide();
        FFichiers.FBase->Creer(FFichiers.Chemin(QStringLiteral("Planning.zvn")));
        FDossier = FFichiers.Chemin(QStringLiteral("Sauvegardes"));
        TypeParametresSauvegarde valeurs = AValeurs;
        if (valeurs.RepertoireSauvegarde.isEmpty())
            valeurs.RepertoireSauvegarde = FDossier;
        Parametres().AffecterValeurs(valeurs);
        FTache = CreerObjet<TTacheSauvegardeZVMono>(FFichiers.FBase.get(), &Parametres(), &FZV.Xi());
        FSauvegarde = CreerObjet<TSauvegardeBaseZVMono>(FTache);
    }
    ~TSauvegardesEssai() { DefinirHorloge(nullptr); }

    TParametresSauvegarde& Parametres() const { return *FZV.Xi().ParametresSauvegardeMonoposte; }
    TNetBaseSauvegardee& Base() const { return static_cast<TNetBaseSauvegardee&>(*FFichiers.FBase); }
    // What the opening of a base ends with.
    void Ouvrir() { Base().Declencher(TypeEvenementNetBase::evt_FinLectureBase); }
    TDateTime Prochaine() const {
        TDateTime date;
        FTache->ProchaineExecution(date, true);
        return date;
    }
    // Time moves on to the next backup, which the timer runs (30 seconds late, as timers are).
    void SauvegardeSuivante() {
        FMaintenant = Prochaine() + 0.5 * KMinute;
        FTache->ExecuterSiEcheance();
    }
    QString Fichier(int32_t ANumero) const {
        return FDossier + QStringLiteral("/Planning") + QString::asprintf("%02d", ANumero) + QStringLiteral(".sauv");
    }
    QStringList Sauvegardes() const { return QDir(FDossier).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    TDateTime FMaintenant;
    test::TNetBaseZVEssai FZV;
    test::TBaseNetEssai FFichiers;
    QString FDossier;
    TTacheSauvegardeZVMono* FTache = nullptr;
    TSauvegardeBaseZVMono* FSauvegarde = nullptr;
};

TypeParametresSauvegarde Valeurs(int32_t AFrequence, int32_t ACompteur = 0, TDateTime ADerniere = TDateTime()) {
    TypeParametresSauvegarde valeurs;
    valeurs.SauvegardeActive = true;
    valeurs.FrequenceSauvegarde = AFrequence;
    valeurs.CompteurDerniereSauvegarde = ACompteur;
    valeurs.DateDerniereSauvegarde = ADerniere;
    return valeurs;
}

TEST(SauvegardesPlanifiees, UneParHeureDe01A24PuisDe01ApresAvoirAnnonceLaPurge) {
    TSauvegardesEssai essai(TDateTime(KJour + 9.5 * KHeure), Valeurs(24));
    EXPECT_FALSE(essai.FTache->GetActive()) << "until the base is read";
    essai.Ouvrir();
    ASSERT_TRUE(essai.FTache->GetActive());
    EXPECT_NEAR(essai.Prochaine().Valeur, KJour + 10 * KHeure, KUneMs);

    QString purgee;
    TEcouteEtatApplication ecoute([&](const QString&) { purgee = QString::fromLatin1(QFile(essai.Fichier(1)).exists() ? "" : "absent"); });
    for (int32_t n = 1; n <= 24; ++n) {
        essai.SauvegardeSuivante();
        EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, n);
        EXPECT_EQ(essai.Parametres().GetRec().DateDerniereSauvegarde, essai.FMaintenant);
        EXPECT_EQ(essai.FSauvegarde->CheminSauvegarde(), essai.Fichier(n));
    }
    ASSERT_EQ(essai.Sauvegardes().size(), 24);
    EXPECT_EQ(essai.Sauvegardes().first(), QStringLiteral("Planning01.sauv"));
    EXPECT_EQ(essai.Sauvegardes().last(), QStringLiteral("Planning24.sauv"));
    EXPECT_TRUE(ecoute.FEvenements.isEmpty()) << "nothing overwritten yet";
    EXPECT_EQ(QFile::permissions(essai.Fichier(5)) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // The 25th goes to 01 again; the listeners hear of it while the former file is still there.
    QFile ancienne(essai.Fichier(1));
    ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ancienne.write("la sauvegarde d'hier");
    ancienne.close();
    QByteArray contenuAnnonce;
    ecoute.FAvant = [&](const QString&) {
        QFile f(essai.Fichier(1));
        if (f.open(QIODevice::ReadOnly))
            contenuAnnonce = f.readAll();
    };
    essai.SauvegardeSuivante();
    EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 1);
    EXPECT_EQ(ecoute.FEvenements, QStringList{QStringLiteral("ECA_PurgeRepertoireSauvegarde|") + essai.FDossier +
                                              QStringLiteral("/Planning.zvn")});
    EXPECT_EQ(contenuAnnonce, QByteArray("la sauvegarde d'hier"));
    QFile nouvelle(essai.Fichier(1));
    ASSERT_TRUE(nouvelle.open(QIODevice::ReadOnly));
    EXPECT_NE(nouvelle.readAll(), QByteArray("la sauvegarde d'hier"));
    EXPECT_EQ(essai.Sauvegardes().size(), 24) << "no file left beside the rotation";

    // A backup reads back as the base.
    test::TBaseNetEssai lecteur;
    const QString copie = lecteur.Chemin(QStringLiteral("relue.zvn"));
    ASSERT_TRUE(QFile::copy(essai.Fichier(2), copie));
    lecteur.Base().LireBaseDepuisFichiers(copie);
    EXPECT_TRUE(lecteur.Base().EstChargee());
}

TEST(SauvegardesPlanifiees, UneFrequenceAbaisseeRepartDe01) {
    TSauvegardesEssai essai(TDateTime(KJour + 17.25 * KHeure), Valeurs(24, 17, TDateTime(KJour + 17 * KHeure)));
    essai.Ouvrir();
    EXPECT_NEAR(essai.Prochaine().Valeur, KJour + 18 * KHeure, KUneMs);
    essai.Parametres().SetFrequenceSauvegarde(6);
    // Reconfigured at once: every 4 hours, on the hours that divide the day.
    EXPECT_DOUBLE_EQ(essai.FTache->GetPeriode().FValeur, 4 * KHeure);
    EXPECT_NEAR(essai.Prochaine().Valeur, KJour + 20 * KHeure, KUneMs);
    essai.SauvegardeSuivante();
    EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 1);
    EXPECT_EQ(essai.Sauvegardes(), QStringList{QStringLiteral("Planning01.sauv")});
}

TEST(SauvegardesPlanifiees, LaProchaineTombeSurLeCreneauQuiSuitLaDerniere) {
    struct TypeCas {
        double FOuverture; // hours from the day of the last backup
        double FProchaine;
    };
    for (const TypeCas cas : {TypeCas{15.5, 16}, TypeCas{24 + 9.5, 24 + 10}}) {
        TSauvegardesEssai essai(TDateTime(KJour + cas.FOuverture * KHeure), Valeurs(12, 7, TDateTime(KJour + 14 * KHeure)));
        essai.Ouvrir();
        EXPECT_NEAR(essai.Prochaine().Valeur, KJour + cas.FProchaine * KHeure, KUneMs) << cas.FOuverture;
        EXPECT_GE(essai.FTache->IntervalleTimer(), int((cas.FProchaine - cas.FOuverture) * 3600000));
    }
}

TEST(SauvegardesPlanifiees, UneFrequenceNulleOuNegativeVautVingtQuatre) {
    for (const int32_t frequence : {0, -3}) {
        TSauvegardesEssai essai(TDateTime(KJour + 10.25 * KHeure), Valeurs(frequence, 23, TDateTime(KJour + 10 * KHeure)));
        essai.Ouvrir();
        EXPECT_DOUBLE_EQ(essai.FTache->GetPeriode().FValeur, KHeure);
        EXPECT_NEAR(essai.Prochaine().Valeur, KJour + 11 * KHeure, KUneMs);
        essai.SauvegardeSuivante();
        EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 24);
        essai.SauvegardeSuivante();
        EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 1);
        EXPECT_EQ(essai.Parametres().GetRec().FrequenceSauvegarde, frequence) << "written back as read";
    }
}

TEST(SauvegardesPlanifiees, EnMinutesUneHeureDevientUneMinute) {
    OptionsCommunProduits().sauvegardeserveur.enminutes = true;
    TSauvegardesEssai essai(TDateTime(KJour + 10 * KHeure + 0.25 * KMinute), Valeurs(24));
    essai.Ouvrir();
    EXPECT_DOUBLE_EQ(essai.FTache->GetPeriode().FValeur, KMinute);
    EXPECT_EQ(TUtilitaireParametresSauvegarde::Libelles().first(), QStringLiteral("1 min"));
    OptionsCommunProduits().sauvegardeserveur.enminutes = false;
    EXPECT_EQ(TUtilitaireParametresSauvegarde::Libelles().first(), QStringLiteral("Toutes les heures"));
}

TEST(SauvegardesPlanifiees, DecocherLaSauvegardeArreteLaTacheAussitot) {
    TSauvegardesEssai essai(TDateTime(KJour + 9.5 * KHeure), Valeurs(24));
    essai.Ouvrir();
    ASSERT_TRUE(essai.FTache->GetActive());
    essai.Parametres().SetSauvegardeActive(false);
    EXPECT_FALSE(essai.FTache->GetActive());
    EXPECT_FALSE(essai.FTache->TimerActif());
    essai.Parametres().SetSauvegardeActive(true);
    EXPECT_TRUE(essai.FTache->GetActive());
}

// A failure is shown, journalled and told; nothing of it is left on disk and the counter stays.
TEST(SauvegardesPlanifiees, UnEchecEstMontreNeLaisseRienEtGardeLeCompteur) {
    QStringList messages;
    const Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
        [&messages](const QString& AMessage, const QString& ATitre, uint8_t) {
            messages << ATitre + QLatin1Char('|') + AMessage;
            return 6;
        },
        nullptr, false).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    struct TFin {
        ~TFin() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    } fin;

    TSauvegardesEssai essai(TDateTime(KJour + 9.5 * KHeure), Valeurs(24, 4, TDateTime(KJour + 9 * KHeure)));
    essai.Ouvrir();
    TEcouteEtatApplication ecoute;
    essai.Base().FCopieImpossible = true;
    essai.SauvegardeSuivante();
    EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 4);
    EXPECT_EQ(essai.Parametres().GetRec().DateDerniereSauvegarde, TDateTime(KJour + 9 * KHeure));
    EXPECT_TRUE(essai.FTache->EnErreur());
    EXPECT_TRUE(essai.Sauvegardes().isEmpty());
    EXPECT_TRUE(QDir(essai.FDossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(ecoute.FEvenements, QStringList{QStringLiteral("ECA_EchecSauvegarde|10:00")});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Problème de sauvegarde|Erreur de Sauvegarde")));
    EXPECT_TRUE(messages[0].contains(essai.Fichier(5)));
    EXPECT_TRUE(essai.FTache->GetActive()) << "the schedule goes on";

    // The next one takes the number the failed one had.
    essai.Base().FCopieImpossible = false;
    essai.SauvegardeSuivante();
    EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 5);
    EXPECT_EQ(essai.Sauvegardes(), QStringList{QStringLiteral("Planning05.sauv")});

    // A folder that cannot be made: nothing written, the counter kept.
    QFile bloquant(essai.FFichiers.Chemin(QStringLiteral("fichier")));
    ASSERT_TRUE(bloquant.open(QIODevice::WriteOnly));
    bloquant.close();
    const QString inaccessible = bloquant.fileName() + QStringLiteral("/Sauvegardes");
    essai.Parametres().SetRepertoireSauvegarde(inaccessible);
    messages.clear();
    essai.SauvegardeSuivante();
    EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 5);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Problème de sauvegarde|Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\n"
                                                   "Erreur TSauvegardeBase.Sauvegarder : Impossible d'accéder ou de créer "
                                                   "le  répertoire de sauvegarde '") + inaccessible + QStringLiteral("'.")});

    // The file of the rotation a failed backup was to replace stays as it was, also when the copy
    // fails half-way through its writing; nothing of the copy is left beside it.
    essai.Parametres().SetRepertoireSauvegarde(essai.FDossier);
    QFile hier(essai.Fichier(6));
    ASSERT_TRUE(hier.open(QIODevice::WriteOnly));
    hier.write("la sauvegarde d'hier");
    hier.close();
    const auto lire = [](const QString& ANom) {
        QFile f(ANom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const bool enCours : {false, true}) {
        SCOPED_TRACE(enCours ? "half-way" : "before the copy");
        messages.clear();
        essai.Base().FCopieImpossible = !enCours;
        {
            const TLimiteTailleFichiers limite(enCours ? 16 : RLIM_INFINITY);
            essai.SauvegardeSuivante();
        }
        EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 5);
        EXPECT_EQ(lire(essai.Fichier(6)), QByteArray("la sauvegarde d'hier"));
        EXPECT_EQ(QDir(essai.FDossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("Planning05.sauv"), QStringLiteral("Planning06.sauv")}));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(essai.Fichier(6)));
    }
    essai.Base().FCopieImpossible = false;
    essai.SauvegardeSuivante();
    EXPECT_EQ(essai.Parametres().GetRec().CompteurDerniereSauvegarde, 6);
    EXPECT_NE(lire(essai.Fichier(6)), QByteArray("la sauvegarde d'hier"));
}

TEST(SauvegardesPlanifiees, LesFrequencesDeLaListe) {
    EXPECT_EQ(TUtilitaireParametresSauvegarde::Libelles(),
              (QStringList{QStringLiteral("Toutes les heures"), QStringLiteral("Toutes les 2 heures"),
                           QStringLiteral("Toutes les 4 heures"), QStringLiteral("Toutes les 6 heures"),
                           QStringLiteral("Toutes les 12 heures"), QStringLiteral("Toutes les 24 heures")}));
    struct TypeCas {
        int32_t FIndex;
        int32_t FFrequence;
    };
    for (const TypeCas cas : {TypeCas{0, 24}, TypeCas{1, 12}, TypeCas{2, 6}, TypeCas{3, 4}, TypeCas{4, 2}, TypeCas{5, 1}}) {
        EXPECT_EQ(TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(cas.FIndex), cas.FFrequence);
        EXPECT_EQ(TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(cas.FFrequence), cas.FIndex);
    }
    EXPECT_EQ(TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(6), 0);
    EXPECT_EQ(TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(-1), 0);
    EXPECT_EQ(TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(3), 0);
}

} // namespace tachesauvegardecp_test
} // namespace zv
