// The common services on a base opened by its instantiator, its files in a temporary folder: old
// import sources deleted one by one, a user's parameter files, import reports kept as XML files
// of the base, and the settings of archives and backups, all for an administrator only.

#include "services/servicescommuns.h"

#include "foundation/core/testsupport.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/importations.h"
#include "model/parameters/parametressauvegarde.h"
#include "preferences/base/testsupportbase.h"
#include "services/testsupportservices.h"
#include "storage/sessions/netbasetrans.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace servicescommuns_test {
namespace {

// A table of sources that refuses to delete FProtege.
class TXiSourcesEssai : public TXiSourceImportAuto {
public:
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FProtege; }
    uint32_t FProtege = 0;
};

class ServicesCommuns : public ::testing::Test {
protected:
    ServicesCommuns() {
        InitialiserServices();
        FAdministrateur = FUtilisateurs.Connecter(
            FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {}));
        FBase = std::make_unique<test::TBaseUtilisateurEssai>();
    }
    TBaseXiZV& Xi() { return *FBase->FBaseXi; }
    template <class I>
    Ref<I> Service() { return FBase->FBase->ProxiesPropres()->GetService<I>(); }
    void ConnecterPlanning() {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
    }
    static std::unique_ptr<TFluxSerialisable> Flux(const QByteArray& AOctets) {
        auto flux = std::make_unique<TFluxSerialisable>();
        flux->WriteBuffer(AOctets.constData(), AOctets.size());
        flux->SetPosition(0);
        return flux;
    }
    uint32_t CreerRapport(const QString& ALibelle, const QByteArray& AContenu) {
        uint32_t numero = 0;
        const std::unique_ptr<TFluxSerialisable> flux = Flux(AContenu);
        Service<IServiceRapportDImport>()->Creer(ALibelle, TDateTime(45000.0), 0, flux.get(), {}, numero);
        return numero;
    }
    QString CheminParametres(uint32_t AUtilisateur) {
        const auto* base = dynamic_cast<const TNetBaseTrans*>(FBase->FBase.get());
        return base ? base->NomFichierParametresUtilisateur(uint32_t(TypeProduitMaravel::PMV_ZV), AUtilisateur) : QString();
    }
    static void Ecrire(const QString& AChemin) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(AChemin).absolutePath()));
        QFile fichier(AChemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("parametres");
    }

    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FAdministrateur = 0;
    std::unique_ptr<test::TBaseUtilisateurEssai> FBase;
};

} // namespace

TEST_F(ServicesCommuns, AnciennesSourcesSupprimeesUneAUne) {
    TXiSourcesEssai table;
    TListeProxiesServicesInvocables liste;
    const Ref<TServiceSourceImportAuto> service = CreerService<TServiceSourceImportAuto>(&liste, nullptr, &Xi(), &table);
    const auto creer = [&](const QString& AType, double ADate) {
        uint32_t numero = 0;
        service->Creer(AType, TDateTime(ADate), true, 10, QString(), QStringLiteral("/imports"), QStringLiteral("f.csv"),
                       TDateTime(ADate), {}, numero);
        return numero;
    };
    EXPECT_EQ(service->SupprimerAnciennes(QStringLiteral("Matieres"), TDateTime(100.0)), nullptr);

    const uint32_t a = creer(QStringLiteral("Matieres"), 10);
    const uint32_t b = creer(QStringLiteral("Matieres"), 20);
    const uint32_t c = creer(QStringLiteral("Matieres"), 30);
    const uint32_t recente = creer(QStringLiteral("Matieres"), 200);
    const uint32_t autre = creer(QStringLiteral("Salles"), 10);
    EXPECT_EQ(table.ArticleExistant(a).CheminFichier, QStringLiteral("/imports"));
    EXPECT_EQ(service->SupprimerAnciennes(QStringLiteral("Cours"), TDateTime(100.0)), nullptr);

    table.FProtege = b;
    const Ref<IResultat> resultat = service->SupprimerAnciennes(QStringLiteral("Matieres"), TDateTime(100.0));
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_FALSE(table.Donnees(a));
    EXPECT_TRUE(table.Donnees(b));
    EXPECT_FALSE(table.Donnees(c));
    EXPECT_TRUE(table.Donnees(recente));
    EXPECT_TRUE(table.Donnees(autre));
}

TEST_F(ServicesCommuns, FichiersDeParametresDUnUtilisateur) {
    const Ref<IServiceFichierParametreUtilisateur> service = Service<IServiceFichierParametreUtilisateur>();
    const QString connecte = CheminParametres(FAdministrateur);
    ASSERT_FALSE(connecte.isEmpty());
    Ecrire(connecte);
    bool estConnecte = false;
    bool inexistant = true;
    service->SupprimerFichierParametreUtilisateur(FAdministrateur, TypeProduitMaravel::PMV_ZV, estConnecte, inexistant);
    EXPECT_TRUE(estConnecte);
    EXPECT_FALSE(inexistant);
    EXPECT_TRUE(QFile::exists(connecte));

    const uint32_t autre = FAdministrateur + 5;
    service->SupprimerFichierParametreUtilisateur(autre, TypeProduitMaravel::PMV_ZV, estConnecte, inexistant);
    EXPECT_FALSE(estConnecte);
    EXPECT_TRUE(inexistant);

    Ecrire(CheminParametres(autre));
    service->SupprimerFichierParametreUtilisateur(autre, TypeProduitMaravel::PMV_ZV, estConnecte, inexistant);
    EXPECT_FALSE(estConnecte);
    EXPECT_FALSE(inexistant);
    EXPECT_FALSE(QFile::exists(CheminParametres(autre)));

    ConnecterPlanning();
    Ecrire(CheminParametres(autre));
    EXPECT_EQ(test::MessageDe([&] {
                  service->SupprimerFichierParametreUtilisateur(autre, TypeProduitMaravel::PMV_ZV, estConnecte, inexistant);
              }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(QFile::exists(CheminParametres(autre)));
}

TEST_F(ServicesCommuns, RapportsDImportDansLeurDossier) {
    const uint32_t rapport = CreerRapport(QStringLiteral("../x"), "<rapport/>");
    ASSERT_NE(rapport, 0u);
    const TypeRapportDImport& fiche = Xi().XiRapportDImport->ArticleExistant(rapport);
    EXPECT_EQ(fiche.Libelle, QStringLiteral("../x"));
    const QString chemin = Xi().XiFichierExterne->CheminCompletDeFichier(fiche.NumeroFichierExterne, false);
    EXPECT_EQ(QFileInfo(chemin).fileName(), QStringLiteral("x.xml"));
    EXPECT_EQ(QDir(QFileInfo(chemin).absolutePath()), QDir(Xi().XiFichierExterne->RepertoireDuGenre(genres_fichier_externe::RapportImport)));

    TFluxSerialisable lu;
    Service<IServiceRapportDImport>()->RecupererStreamFichier(rapport, &lu);
    EXPECT_EQ(lu.Octets(), QByteArray("<rapport/>"));
    const std::unique_ptr<TFluxSerialisable> nouveau = Flux("<autre/>");
    Service<IServiceRapportDImport>()->Modifier(rapport, TDateTime(46000.0), 3, nouveau.get());
    Service<IServiceRapportDImport>()->RecupererStreamFichier(rapport, &lu);
    EXPECT_EQ(lu.Octets(), QByteArray("<autre/>"));
    EXPECT_EQ(Xi().XiRapportDImport->ArticleExistant(rapport).Createur, 3u);

    const uint32_t fichier = Xi().XiRapportDImport->ArticleExistant(rapport).NumeroFichierExterne;
    Service<IServiceRapportDImport>()->Supprimer(rapport);
    EXPECT_FALSE(Xi().XiRapportDImport->Donnees(rapport));
    EXPECT_FALSE(Xi().XiFichierExterne->Donnees(fichier));
    EXPECT_FALSE(QFile::exists(chemin));
    EXPECT_THROW(Service<IServiceRapportDImport>()->RecupererStreamFichier(rapport, &lu), EExceptionArticleInexistant);
}

TEST_F(ServicesCommuns, RapportRefuseNeLaisseNiRapportNiFichier) {
    const uint32_t rapports = Xi().XiRapportDImport->ProchainNumero();
    const uint32_t fichiers = Xi().XiFichierExterne->ProchainNumero();
    EXPECT_EQ(test::MessageDe([&] { CreerRapport(QString(), "x"); }), QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(test::MessageDe([&] { CreerRapport(QStringLiteral("/.."), "x"); }), QStringLiteral("Contexte d'appel incorrect"));
    uint32_t numero = 0;
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceRapportDImport>()->Creer(QStringLiteral("r"), TDateTime(), 0, nullptr, {}, numero); }),
              QStringLiteral("Contexte d'appel incorrect"));
    // A name too long for the file system: the external file fails, nothing stays.
    EXPECT_FALSE(test::MessageDe([&] { CreerRapport(QString(300, QLatin1Char('r')), "x"); }).isEmpty());
    for (uint32_t n = rapports; n < Xi().XiRapportDImport->ProchainNumero(); ++n)
        EXPECT_FALSE(Xi().XiRapportDImport->Donnees(n));
    for (uint32_t n = fichiers; n < Xi().XiFichierExterne->ProchainNumero(); ++n)
        EXPECT_FALSE(Xi().XiFichierExterne->Donnees(n));

    ConnecterPlanning();
    EXPECT_EQ(test::MessageDe([&] { CreerRapport(QStringLiteral("r"), "x"); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServicesCommuns, ParametresDArchivageEtDeSauvegarde) {
    Service<IServiceArchivage>()->ModifierParametres(false, true, 2, TDateTime(0.5), 7, QStringLiteral("/archives"), TDateTime(45001.0),
                                                     true, false, true);
    const TypeParametresArchivage& archivage = Xi().ParametresArchivage->GetRec();
    EXPECT_TRUE(archivage.ArchivageActif);
    EXPECT_EQ(archivage.NombreArchivesMax, 7);
    EXPECT_EQ(archivage.RepertoireArchivage, QStringLiteral("/archives"));
    EXPECT_TRUE(archivage.AvecLettreType);
    // No standalone archiving parameters: nothing happens.
    Service<IServiceArchivage>()->ModifierNombreArchivesMax(true, 9);
    EXPECT_EQ(archivage.NombreArchivesMax, 7);

    Service<IServiceSauvegarde>()->ModifierParametres(true, true, 3, QStringLiteral("/sauvegardes"), 4, TDateTime(45002.0));
    EXPECT_EQ(Xi().ParametresSauvegardeMonoposte->GetRec().RepertoireSauvegarde, QStringLiteral("/sauvegardes"));
    Service<IServiceSauvegarde>()->ModifierFrequenceSauvegarde(false, 6);
    EXPECT_EQ(Xi().ParametresSauvegarde->GetRec().FrequenceSauvegarde, 6);

    ConnecterPlanning();
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceArchivage>()->ModifierNombreArchivesMax(false, 1); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceSauvegarde>()->ModifierFrequenceSauvegarde(false, 1); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(archivage.NombreArchivesMax, 7);
}

} // namespace servicescommuns_test
} // namespace zv
