#include "network/update/clientbasniveausvcmaj.h"

#include "foundation/errors/resultat.h"
#include "foundation/process/lignedecommande.h"
#include "network/update/testsupportsvcmaj.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zv {
namespace clientbasniveausvcmaj_test {
namespace {

class ClientBasNiveauSvcMaj : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitialiserReseau(); }
    void SetUp() override {
        test::ApplicationCanal();
        OublierFinApplication();
        TLigneDeCommande::Initialiser({QStringLiteral("zorvane")});
        FInterface = Creer<test::TInterfaceUtilisateurSvcMajEssai>();
        DefinirInterfaceUtilisateurSvcMaj(FInterface.get());
        FFichier = FService.Dossier().filePath(QStringLiteral("config.xcfg"));
    }
    void TearDown() override {
        if (FClient)
            FClient->Arreter();
        DefinirInterfaceUtilisateurSvcMaj(nullptr);
        OublierFinApplication();
    }
    Ref<IPersistanceParametresApplicatif> Persistance() {
        return Ref<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(FFichier, nullptr).get());
    }
    void Ecrire(const QByteArray& AContenu) {
        QFile f(FFichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    QString Lire() {
        QFile f(FFichier);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    template <class T = TClientBasNiveauSvcMajGraphiqueAvecBase>
    void Creer_() {
        FClient = Creer<T>(Creer<test::TInformationApplicationMonoposte>().get(), true,
                           ParametresDefautClientSvcMajMonoposte(), Persistance().get());
    }

    test::TFauxServiceSvcMaj FService;
    QString FFichier;
    Ref<test::TInterfaceUtilisateurSvcMajEssai> FInterface;
    Ref<TClientBasNiveauSvcMaj> FClient;
};

TEST_F(ClientBasNiveauSvcMaj, LesParametresDuFichierDeReglages) {
    struct TCas {
        const char* FNom;
        QByteArray FFichier; // none: no file
        bool FAuto;
        int32_t FHeure;
        bool FDemarrage;
        const char* FEcrit; // the element afterwards
    };
    const char* defauts =
        "<TypeParamClientSvcMajV1 MajAutomatique=\"-1\" MajHeureFixe=\"0\" MajDerniereVersion=\"-1\" HeureMaj=\"0\" "
        "MajDemarrage=\"-1\"/>";
    const TCas cas[] = {
        {"premier démarrage: les défauts écrits", {}, true, 0, true, defauts},
        {"True lu comme actif",
         "<ROOT><TypeParamClientSvcMajV1 MajAutomatique=\"True\" MajHeureFixe=\"0\" MajDerniereVersion=\"0\" HeureMaj=\"545\" "
         "MajDemarrage=\"False\"/></ROOT>",
         true, 545, false, "MajAutomatique=\"True\""},
        {"valeur non convertible: les défauts",
         "<ROOT><TypeParamClientSvcMajV1 MajAutomatique=\"oui\" MajHeureFixe=\"0\" MajDerniereVersion=\"0\" HeureMaj=\"1\" "
         "MajDemarrage=\"0\"/></ROOT>",
         true, 0, true, defauts},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        QFile::remove(FFichier);
        if (!c.FFichier.isEmpty())
            Ecrire(c.FFichier);
        Creer_();
        const TypeParamClientSvcMajV1 p = FClient->GetParametres();
        EXPECT_EQ(p.OptionsMaj.Contient(TypeOptionSvcMaj::osmMajAutomatique), c.FAuto);
        EXPECT_EQ(p.HeureMaj, c.FHeure);
        EXPECT_EQ(p.MajDemarrage, c.FDemarrage);
        EXPECT_TRUE(Lire().contains(QString::fromUtf8(c.FEcrit))) << Lire().toStdString();
        FClient->Arreter();
    }
}

TEST_F(ClientBasNiveauSvcMaj, SansServiceLesDemandesSontDesAbandonsSilencieux) {
    Creer_();
    FClient->Demarrer();
    EXPECT_FALSE(FClient->EstConnecte());
    TypeVersion v;
    try {
        FClient->ChercherDerniereVersion(false, v);
        ADD_FAILURE() << "no exception";
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La connexion avec le service de mise à jour n'est pas établie."));
    }
}

TEST_F(ClientBasNiveauSvcMaj, LeServiceObtientLInformationPuisLeClientEstConnecte) {
    struct TCas {
        const char* FNom;
        QByteArray FFichier;
        QString FAttendu;
    };
    const QString pid = QString::number(getpid());
    const TCas cas[] = {
        {"mise à jour automatique", {}, QStringLiteral("GetInfoMaj ZVN monoposte 12.0.2.7 1 0 ") + pid},
        {"sans mise à jour automatique, ni options ni heure",
         "<ROOT><TypeParamClientSvcMajV1 MajAutomatique=\"0\" MajHeureFixe=\"-1\" MajDerniereVersion=\"-1\" HeureMaj=\"545\" "
         "MajDemarrage=\"-1\"/></ROOT>",
         QStringLiteral("GetInfoMaj ZVN monoposte 12.0.2.7 0 0 ") + pid},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        test::TFauxServiceSvcMaj service;
        ASSERT_TRUE(service.Demarrer({QStringLiteral("derniere=13.0")}));
        QFile::remove(FFichier);
        if (!c.FFichier.isEmpty())
            Ecrire(c.FFichier);
        Creer_();
        FClient->Demarrer();
        EXPECT_TRUE(FClient->EstConnecte());
        EXPECT_TRUE(service.Attendre(c.FAttendu)) << service.Lignes().join(QLatin1Char('\n')).toStdString();
        // Options changed while connected reach the service; the same ones again send nothing.
        TypeParamClientSvcMajV1 p = FClient->GetParametres();
        p.OptionsMaj.Exclure(TypeOptionSvcMaj::osmMajAutomatique);
        p.OptionsMaj.Inclure(TypeOptionSvcMaj::osmMajHeureFixe);
        FClient->SetParametres(p);
        FClient->SetParametres(p);
        TypeVersion v;
        FClient->ChercherDerniereVersion(true, v);
        EXPECT_EQ(v, TypeVersion::Create({13, 0}));
        EXPECT_TRUE(service.Attendre(QStringLiteral("ChercherDerniereVersionEx 1")));
        EXPECT_EQ(service.Lignes().filter(QStringLiteral("ChangerOptionsMaj")),
                  c.FFichier.isEmpty() ? QStringList{QStringLiteral("ChangerOptionsMaj 0 0")} : QStringList{});
        EXPECT_TRUE(Lire().contains(QStringLiteral("MajAutomatique=\"0\" MajHeureFixe=\"-1\"")));
        FClient->Arreter();
        EXPECT_TRUE(service.Attendre(QStringLiteral("Deconnexion")));
    }
}

TEST_F(ClientBasNiveauSvcMaj, ArretPourMajRelanceSaufLanceParMiseAJour) {
    for (const char* option : {"", "-maj", "-testmaj"}) {
        SCOPED_TRACE(option);
        OublierFinApplication();
        TLigneDeCommande::Initialiser({QStringLiteral("zorvane"), QString::fromLatin1(option)});
        test::TFauxServiceSvcMaj service;
        ASSERT_TRUE(service.Demarrer({QStringLiteral("arretdirect=1")}));
        Creer_();
        FClient->Demarrer();
        const QString attendu = QStringLiteral("ArretPourMaj ") + (*option ? QLatin1Char('0') : QLatin1Char('1'));
        EXPECT_TRUE(service.Attendre(attendu)) << service.Lignes().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ApplicationSeTermine());
        EXPECT_FALSE(FClient->EstConnecte());
        FClient->Arreter();
    }
}

TEST_F(ClientBasNiveauSvcMaj, LArretEstRefuseSansRienPerdre) {
    struct TCas {
        const char* FNom;
        QStringList FOptions;
        bool FEnSaisie;
        bool FBaseModifiee;
        int32_t FReponse;
        QString FAttendu;
    };
    const TCas cas[] = {
        {"saisie en cours", {QStringLiteral("arret=1")}, true, false, 1,
         QStringLiteral("ArretPossiblePourMaj 0 Une saisie est en cours.")},
        {"annulé par l'utilisateur", {QStringLiteral("arret=1")}, false, false, 5,
         QStringLiteral("ArretPossiblePourMaj 0 L'installation a été annulée par l'utilisateur.")},
        {"base modifiée à l'arrêt même", {QStringLiteral("arretdirect=1")}, false, true, 1,
         QStringLiteral("Erreur La base a été modidiée et doit être enregistrée.")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        OublierFinApplication();
        FInterface->FEnSaisie = c.FEnSaisie;
        FInterface->FBaseModifiee = c.FBaseModifiee;
        FInterface->FReponseConfirmation = c.FReponse;
        FInterface->FConfirmations.clear();
        test::TFauxServiceSvcMaj service;
        ASSERT_TRUE(service.Demarrer(c.FOptions));
        Creer_();
        FClient->Demarrer();
        ASSERT_TRUE(FClient->EstConnecte());
        if (c.FOptions.first() == QLatin1String("arret=1"))
            FClient->InstallerVersion(TypeVersion::Create({13, 0}));
        EXPECT_TRUE(service.Attendre(c.FAttendu)) << service.Lignes().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(ApplicationSeTermine());
        // The countdown is not shown while an entry is in progress.
        EXPECT_EQ(FInterface->FConfirmations.size(), c.FReponse == 5 ? 1 : 0);
        FClient->Arreter();
    }
}

TEST_F(ClientBasNiveauSvcMaj, UneErreurDuServiceArriveAvecSonResultat) {
    struct TCas {
        const char* FErreur;
        QString FMessage;
        bool FMime;
    };
    const TCas cas[] = {
        {"erreur=place",
         QStringLiteral("Le téléchargement a été annulé. La place disponible sur le lecteur C: est insuffisante (12 Mo restants)."),
         false},
        {"erreur=mime", QStringLiteral("Le Type Mime n'est pas valide : text/html "), true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FErreur);
        test::TFauxServiceSvcMaj service;
        ASSERT_TRUE(service.Demarrer({QString::fromLatin1(c.FErreur)}));
        Creer_();
        FClient->Demarrer();
        try {
            FClient->TelechargerVersion(TypeVersion::Create({13, 0}));
            ADD_FAILURE() << "no exception";
        } catch (const EResultat& e) {
            EXPECT_EQ(e.Message(), c.FMessage);
            const Ref<IErreurTypeMimeNonValide> mime = Supports<IErreurTypeMimeNonValide>(const_cast<EResultat&>(e).GetResultat());
            EXPECT_EQ(bool(mime), c.FMime);
            if (mime) {
                EXPECT_EQ(mime->ContenuReponse(), QStringLiteral("<html>proxy</html>"));
            }
        }
        FClient->Arreter();
    }
}

} // namespace
} // namespace clientbasniveausvcmaj_test
} // namespace zv
