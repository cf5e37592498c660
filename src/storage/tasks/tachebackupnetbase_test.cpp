#include "storage/tasks/tachebackupnetbase.h"

#include "application/chain/testsupportchain.h"
#include "application/journals/journauxevenements.h"
#include "application/journals/testsupportjournaux.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/optionscommunproduits.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/testsupportprocessus.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/sessions/testsupportnetbasetrans.h"
#include "storage/tasks/boiteattente.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace zv {
namespace tachebackupnetbase_test {

using test::TBaseTransEssai;
using test::TNetBaseTransEssai;

constexpr double KMinute = 1.0 / 1440.0;
constexpr TDateTime KT0(46373.0 + 10.0 / 24.0);
constexpr QFile::Permissions KDroitsCopie = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;

// A base of the tests that can be copied (through a clone on the same database).
class TNetBaseCopiable : public TNetBaseTransEssai {
public:
    using TNetBaseTransEssai::TNetBaseTransEssai;

protected:
    std::unique_ptr<TNetBase> CreerClone() override {
        return std::make_unique<TNetBaseTransEssai>(static_cast<test::TBaseXiNet*>(BaseXi()),
                                                    Etats() | 1u << etats_net_base::SansPersonnalisation, Position());
    }
};

class TSessionSuivie : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

class TControleurRefus : public TImplemente<TObjetInterfacable, IControleurPreEcriture> {
public:
    TControleurRefus() : TImplemente(true) {}
    static constexpr auto Liberation = TypeLiberation::AZero;
    void ControlerAvantEcriture(TNetBase*) override { throw EExceptionControlePreEcriture(QStringLiteral("refusé")); }
};

class TBoiteAttenteEssai : public TImplemente<TObjetInterfacable, IBoiteAttente> {
public:
    TBoiteAttenteEssai() : TImplemente(true) {}
    static constexpr auto Liberation = TypeLiberation::AZero;
    void Afficher(const QString& ATexte) override {
        FJournal << ATexte;
        if (FLever)
            throw Exception(QStringLiteral("écran indisponible"));
        if (FLeverStd)
            throw std::runtime_error("plus de mémoire");
    }
    void Masquer() override { FJournal << QStringLiteral("masquée"); }
    QStringList FJournal;
    bool FLever = false;
    bool FLeverStd = false;
};

// The base "Etablissement.zvn" in a folder of its own, created on disk with a followed work
// session, its recovery task (15 minutes, started by a read) and a clock the test moves. Its
// command switches stay off: what is not saved is in memory only.
struct TCopieSecoursEssai {
    explicit TCopieSecoursEssai(const QString& ADossier = QString()) {
        DefinirHorloge([this] { return FMaintenant; });
        OptionsCommunProduits().BackupAutoActif = true;
        FEssai.FBase.reset();
        FEssai.FBase = std::make_unique<TNetBaseCopiable>(FEssai.FBaseXi.get());
        FEssai.FBase->InitialiserBaseVide();
        FNom = (ADossier.isEmpty() ? FEssai.FDossier.path() : ADossier) + QStringLiteral("/Etablissement.zvn");
        Base().Creer(FNom);
        FSession = Creer<TSessionSuivie>(&Base().Invocateurs(), &Base());
        Base().SetSession(FSession.get());
        FTache = std::make_unique<TTacheBackupNetBase>(&Base(), true, 15);
        FCopie = TTacheBackupNetBase::NomCopieSecours(FNom);
    }
    ~TCopieSecoursEssai() {
        FTache.reset();
        DefinirHorloge(nullptr);
        OptionsCommunProduits().BackupAutoActif = true;
    }
    TNetBaseTrans& Base() const { return *FEssai.FBase; }
    // What the opening of a base ends with.
    void TerminerLecture() { Base().Declencher(TypeEvenementNetBase::evt_FinLectureBase); }
    // Time moves on to the next tick of the task's timer, which fires.
    void Attendre(double AMinutes) {
        FMaintenant += AMinutes * KMinute;
        FTache->ExecuterSiEcheance();
    }
    // The rooms of a file, read by another base.
    static QStringList SallesDe(const QString& AFichier) {
        TBaseTransEssai lecteur;
        const QString lu = lecteur.Chemin(QStringLiteral("lu.zvn"));
        if (!QFile::copy(AFichier, lu))
            return {QStringLiteral("(illisible)")};
        lecteur.Base().LireBaseDepuisFichiers(lu);
        return lecteur.Salles();
    }
    QStringList Fichiers() const {
        return QFileInfo(FNom).dir().entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                               QDir::Name);
    }

    TDateTime FMaintenant = KT0;
    TBaseTransEssai FEssai;
    QString FNom;
    QString FCopie;
    Ref<TSessionSuivie> FSession;
    std::unique_ptr<TTacheBackupNetBase> FTache;
};

TEST(CopieSecours, EcriteAuQuartDHeureQuandLaBaseAChangeLisibleDuProprietaireEtDuGroupeSeulement) {
    TCopieSecoursEssai essai;
    TTacheBackupNetBase& tache = *essai.FTache;
    EXPECT_FALSE(tache.GetActive()) << "until the base is read";
    EXPECT_EQ(tache.GetDebut(), KT0 + 15 * KMinute);
    EXPECT_TRUE(tache.ActiverApresLecture());
    essai.TerminerLecture();
    ASSERT_TRUE(tache.GetActive());
    EXPECT_EQ(tache.IntervalleTimer(), 900000 + 45000);

    // Due, but nothing unsaved: no copy.
    essai.Attendre(16);
    EXPECT_EQ(tache.Compteur(), 1);
    EXPECT_FALSE(QFile::exists(essai.FCopie));

    essai.FEssai.AjouterSalle("B12");
    ASSERT_TRUE(essai.FSession->EstModifiee());
    essai.Attendre(15);
    EXPECT_EQ(tache.Compteur(), 2);
    ASSERT_TRUE(QFile::exists(essai.FCopie));
    EXPECT_EQ(tache.NomFichierRecuperation(), essai.FCopie);
    EXPECT_EQ(QFile::permissions(essai.FCopie) & ~(QFile::ReadUser | QFile::WriteUser), KDroitsCopie);
    EXPECT_EQ(TCopieSecoursEssai::SallesDe(essai.FCopie), QStringList{QStringLiteral("B12")})
        << "the copy holds what the file does not yet";
    EXPECT_EQ(TCopieSecoursEssai::SallesDe(essai.FNom), QStringList());
    EXPECT_EQ(essai.Fichiers(), QStringList({QStringLiteral("Etablissement.zvn"), QStringLiteral("Etablissement.~zvn")}))
        << "nothing else left beside the base";
    EXPECT_TRUE(essai.FSession->EstModifiee()) << "a copy is no save";
}

TEST(CopieSecours, SansLOptionOuSansExtensionZvnRienNEstEcrit) {
    TCopieSecoursEssai essai;
    essai.TerminerLecture();
    essai.FEssai.AjouterSalle("B12");
    OptionsCommunProduits().BackupAutoActif = false;
    essai.Attendre(16);
    EXPECT_EQ(essai.FTache->Compteur(), 1) << "the task runs";
    EXPECT_FALSE(QFile::exists(essai.FCopie));

    TCopieSecoursEssai autre;
    autre.Base().SetNomFichier(autre.FEssai.Chemin(QStringLiteral("Etablissement.sauv")), true);
    autre.TerminerLecture();
    EXPECT_FALSE(autre.FTache->GetActive());
    autre.FTache->SetActive(true);
    EXPECT_FALSE(autre.FTache->GetActive());
}

TEST(CopieSecours, UnEnregistrementReussiLaSupprimeEtRelanceLeQuartDHeureUnEchecLaGarde) {
    TCopieSecoursEssai essai;
    TTacheBackupNetBase& tache = *essai.FTache;
    essai.TerminerLecture();
    essai.FEssai.AjouterSalle("B12");
    essai.Attendre(16);
    ASSERT_TRUE(QFile::exists(essai.FCopie));

    essai.FMaintenant += 5 * KMinute;
    essai.Base().Enregistrer();
    EXPECT_FALSE(QFile::exists(essai.FCopie));
    EXPECT_TRUE(tache.NomFichierRecuperation().isEmpty());
    EXPECT_TRUE(tache.GetActive());
    EXPECT_EQ(tache.GetDebut(), essai.FMaintenant + 15 * KMinute);

    essai.FEssai.AjouterSalle("B13");
    essai.Attendre(16);
    ASSERT_TRUE(QFile::exists(essai.FCopie));
    essai.Base().AjouterControleursPreEcriture({Creer<TControleurRefus>()});
    EXPECT_THROW(essai.Base().Enregistrer(), EExceptionControlePreEcriture);
    EXPECT_TRUE(QFile::exists(essai.FCopie)) << "the file of the base may be damaged";
    EXPECT_TRUE(tache.NomFichierRecuperation().isEmpty());
    EXPECT_TRUE(tache.GetActive());

    // The next copy replaces it.
    essai.Base().AjouterControleursPreEcriture({});
    essai.FEssai.AjouterSalle("B14");
    essai.Attendre(16);
    EXPECT_EQ(tache.NomFichierRecuperation(), essai.FCopie);
    EXPECT_EQ(TCopieSecoursEssai::SallesDe(essai.FCopie),
              QStringList({QStringLiteral("B12"), QStringLiteral("B13"), QStringLiteral("B14")}));
}

TEST(CopieSecours, LaFermetureDeLaBaseLaSupprime) {
    TCopieSecoursEssai essai;
    essai.TerminerLecture();
    essai.FEssai.AjouterSalle("B12");
    essai.Attendre(16);
    ASSERT_TRUE(QFile::exists(essai.FCopie));
    essai.FEssai.FBase.reset();
    EXPECT_FALSE(QFile::exists(essai.FCopie));
    EXPECT_EQ(essai.FTache->Base(), nullptr);
    EXPECT_FALSE(essai.FTache->GetActive());
    EXPECT_FALSE(essai.FTache->TimerActif());
}

TEST(CopieSecours, JamaisPendantUneTransactionNiUnEnregistrementElleReessaieEnsuite) {
    TCopieSecoursEssai essai;
    TTacheBackupNetBase& tache = *essai.FTache;
    essai.TerminerLecture();
    Ref<ITransactionBase> transaction = essai.Base().DebuterTransaction(false);
    essai.FEssai.AjouterSalle("B12");
    essai.Attendre(16);
    EXPECT_FALSE(QFile::exists(essai.FCopie));
    EXPECT_EQ(tache.Compteur(), 0);
    ASSERT_TRUE(tache.ReessaiActif());
    transaction->Valider();
    transaction = nullptr;
    essai.FTache->SauvegarderEnAttente();
    EXPECT_TRUE(QFile::exists(essai.FCopie));
    EXPECT_FALSE(tache.ReessaiActif());

    // A timer that fires while the base is being written (a modal loop of the save) finds it busy.
    essai.FEssai.AjouterSalle("B13");
    bool pendantEcriture = false;
    const int32_t compteur = tache.Compteur();
    essai.Base().FichierVerrouille()->FOptionsEcriture.Observateur = [&](TypeEtapeEcritureSure AEtape) {
        if (AEtape != TypeEtapeEcritureSure::Ecriture || pendantEcriture)
            return;
        pendantEcriture = true;
        essai.FMaintenant += 16 * KMinute;
        tache.ExecuterSiEcheance();
        EXPECT_EQ(tache.Compteur(), compteur) << "no copy during the save";
        EXPECT_TRUE(tache.ReessaiActif());
    };
    essai.FMaintenant += 1 * KMinute;
    essai.Base().Enregistrer();
    ASSERT_TRUE(pendantEcriture);
    EXPECT_FALSE(QFile::exists(essai.FCopie)) << "deleted by the save";
    essai.FTache->SauvegarderEnAttente();
    EXPECT_FALSE(QFile::exists(essai.FCopie)) << "saved meanwhile: nothing to copy";
}

TEST(CopieSecours, UneCopieRateeNeLaissePasDeFichierEtLaBoiteDAttenteEstMasquee) {
    TCopieSecoursEssai essai;
    const Ref<TBoiteAttenteEssai> boite = Creer<TBoiteAttenteEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension<IBoiteAttente>(IBoiteAttente::IID, boite.get());
    essai.TerminerLecture();
    essai.FEssai.AjouterSalle("B12");
    // A previous copy of the same name goes before the new one is written.
    QFile ancienne(essai.FCopie);
    ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
    ancienne.close();
    essai.Base().AjouterControleursPreEcriture({Creer<TControleurRefus>()});
    essai.Attendre(16);
    TSingletonDictionnaireExtensions::SupprimerExtension(IBoiteAttente::IID);
    EXPECT_FALSE(QFile::exists(essai.FCopie));
    EXPECT_TRUE(essai.FTache->NomFichierRecuperation().isEmpty());
    EXPECT_EQ(boite->FJournal, QStringList({QStringLiteral("Sauvegarde en cours"), QStringLiteral("masquée")}));
    EXPECT_EQ(essai.Fichiers(), QStringList{QStringLiteral("Etablissement.zvn")});
}

// The program's exceptions and the library's alike: the copy's run is a timer's, which nothing may
// leave.
TEST(CopieSecours, UneExceptionEstJournaliseeSansRienMontrer) {
    for (const bool bibliotheque : {false, true}) {
        SCOPED_TRACE(bibliotheque);
        TCopieSecoursEssai essai;
        const Ref<TBoiteAttenteEssai> boite = Creer<TBoiteAttenteEssai>();
        boite->FLever = !bibliotheque;
        boite->FLeverStd = bibliotheque;
        const Ref<test::TJournauxEvenementsEssai> journaux = Creer<test::TJournauxEvenementsEssai>();
        TSingletonDictionnaireExtensions::AjouterExtension<IBoiteAttente>(IBoiteAttente::IID, boite.get());
        TSingletonDictionnaireExtensions::AjouterExtension<IJournauxEvenements>(IJournauxEvenements::IID, journaux.get());
        essai.TerminerLecture();
        essai.FEssai.AjouterSalle("B12");
        EXPECT_NO_THROW(essai.Attendre(16));
        TSingletonDictionnaireExtensions::SupprimerExtension(IBoiteAttente::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        EXPECT_EQ(journaux->FLignes,
                  QStringList{QStringLiteral("Sauvegarde|Anomalie|1|Exception levée lors de la sauvegarde automatique|") +
                              (bibliotheque ? QStringLiteral("plus de mémoire") : QStringLiteral("écran indisponible"))});
        EXPECT_TRUE(essai.FTache->GetActive());
        EXPECT_FALSE(QFile::exists(essai.FCopie));
    }
}

// Another object saved with the copy that gives back an error.
class TSauvegardableEnErreur : public TImplemente<TObjetInterfacable, ISauvegardable> {
public:
    TSauvegardableEnErreur() : TImplemente(false) {}
    void SignalerEchec(const QString&) override {}
    void Sauvegarder(Ref<IErreur>& AErreur) override {
        AErreur = Ref<IErreur>(Creer<TErreur>(QStringLiteral("Répertoire inaccessible")).get());
    }
};

TEST(CopieSecours, UneErreurRendueEstMontreeAvecSonDetail) {
    TCopieSecoursEssai essai;
    QStringList messages;
    const Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
        [&messages](const QString& AMessage, const QString& ATitre, uint8_t) {
            messages << ATitre << AMessage;
            return 6;
        },
        nullptr, false).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    TSauvegardableEnErreur autre;
    essai.FTache->AjouterSauvegardable(&autre);
    essai.TerminerLecture();
    essai.Attendre(16);
    essai.FTache->RetirerSauvegardable(&autre);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_EQ(messages, QStringList({QStringLiteral("TTacheSauvegarde.TraiterErreurSauvegarde"),
                                     QStringLiteral("Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\nRépertoire inaccessible")}));
}

// The child of the crash test: a copy written, then the process killed.
TEST(CopieSecours, DISABLED_EnfantTueApresLaCopie) {
    const QByteArray dossier = testsupportprocessus::VariableEnfant("ZV_COPIE_SECOURS_DOSSIER");
    if (dossier.isEmpty())
        GTEST_SKIP();
    TCopieSecoursEssai essai(QString::fromLocal8Bit(dossier));
    essai.TerminerLecture();
    essai.FEssai.AjouterSalle("B12");
    essai.Attendre(16);
    if (QFile::exists(essai.FCopie))
        std::raise(SIGKILL);
}

TEST(CopieSecours, ApresUnPlantageLaCopieResteAcoteDeLaBase) {
    QTemporaryDir dossier;
    const testsupportprocessus::TypeFinEnfant fin = testsupportprocessus::LancerEnfant(
        "CopieSecours.DISABLED_EnfantTueApresLaCopie", {{"ZV_COPIE_SECOURS_DOSSIER", QFile::encodeName(dossier.path())}});
    ASSERT_TRUE(fin.Tue) << "exit code " << fin.Code;
    const QString copie = dossier.filePath(QStringLiteral("Etablissement.~zvn"));
    ASSERT_TRUE(QFile::exists(copie));
    EXPECT_EQ(QFile::permissions(copie) & ~(QFile::ReadUser | QFile::WriteUser), KDroitsCopie);
    EXPECT_EQ(TCopieSecoursEssai::SallesDe(copie), QStringList{QStringLiteral("B12")});
    EXPECT_EQ(TCopieSecoursEssai::SallesDe(dossier.filePath(QStringLiteral("Etablissement.zvn"))), QStringList());
}

} // namespace tachebackupnetbase_test
} // namespace zv
