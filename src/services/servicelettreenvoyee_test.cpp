// The sent-letter service: the archived document beside the base, the names kept when a person
// goes, the deletion mode of files, the purges, and file names that would leave their folder.

#include "services/servicelettreenvoyee.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/internships/stages.h"
#include "model/people/eleves.h"
#include "records/database/xiclientserveur.h"
#include "records/transactions/transactionportee.h"
#include "services/testsupportservices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace servicelettreenvoyee_test {
namespace {

constexpr auto Entreprise = TypeGenreIndividu::GI_ResponsableEntreprise;
constexpr auto Etudiant = TypeGenreIndividu::GI_Etudiant;

class ServiceLettreEnvoyee : public ::testing::Test {
protected:
    ServiceLettreEnvoyee() {
        FModification = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {});
        FAdministration = FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {});
        FUtilisateurs.Connecter(FModification);
        Fichiers().DefinirCheminBase(FDossier.path() + QStringLiteral("/base.zvn"));
        RecenserServiceFichierExterne(&FBase.FProxies, &Fichiers(), nullptr, &FBase.Xi());
        FService = CreerService<TServiceLettreEnvoyee>(&FBase.FProxies, nullptr, &FBase.Xi());
        TypeEleve eleve;
        FBase.Xi().XiEleve->InitialiserArticle(eleve);
        eleve.Nom = QStringLiteral("Martin");
        FEleve = FBase.Xi().XiEleve->Ajouter(eleve);
        TypeEntreprise entreprise;
        FBase.Xi().XiEntreprise->InitialiserArticle(entreprise);
        entreprise.Nom = QStringLiteral("Durand SA");
        FEntreprise = FBase.Xi().XiEntreprise->Ajouter(entreprise);
    }
    Ref<IServiceLettreEnvoyee> Service() { return FBase.FProxies.GetService<IServiceLettreEnvoyee>(); }
    TXiLettreEnvoyee& Table() { return *FBase.Xi().XiLettreEnvoyee; }
    TXiFichierExterne& Fichiers() { return *FBase.Xi().XiFichierExterne; }
    QString Chemin(uint32_t ALettre) {
        return Fichiers().CheminCompletDeFichier(Table().ArticleExistant(ALettre).NumeroFichierExterne, false);
    }

    uint32_t Creer(const QString& ANom, TDateTime ADate = TDateTime(46000), TypeGenreIndividu AGenre = Etudiant,
                   uint32_t ADestinataire = 0) {
        TFluxSerialisable contenu;
        contenu.Write("lettre", 6);
        contenu.SetPosition(0);
        uint32_t numero = 0;
        Service()->Creer(ANom, &contenu, AGenre, QStringLiteral("Durand SA"), ADestinataire ? ADestinataire : FEleve,
                         Etudiant, QStringLiteral("Martin Paul"), QStringLiteral("L1"), FEleve, TypeCategorieMessage::CM_Stage, ADate,
                         QStringLiteral("Convention"), 0, 0, {TypeMediaLettre::MLE_Lettre}, numero);
        return numero;
    }
    template <class F>
    static QString Refus(F AAppel) {
        try {
            AAppel();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    QTemporaryDir FDossier;
    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FModification = 0;
    uint32_t FAdministration = 0;
    uint32_t FEleve = 0;
    uint32_t FEntreprise = 0;
    Ref<TServiceLettreEnvoyee> FService;
};

} // namespace

TEST_F(ServiceLettreEnvoyee, CreationEtLectureDuDocument) {
    const uint32_t lettre = Creer(QStringLiteral("L1.pdf"));
    const TypeLettreEnvoyeeCP& l = Table().ArticleExistant(lettre);
    EXPECT_EQ(l.ProduitEnvoyeur, TypeProduitMaravel::PMV_ZV);
    EXPECT_EQ(l.NomCible, QStringLiteral("Martin Paul"));
    EXPECT_TRUE(QFileInfo(Chemin(lettre)).isFile());

    TFluxSerialisable* flux = nullptr;
    FBase.FProxies.GetService<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(lettre, flux);
    ASSERT_NE(flux, nullptr);
    const std::unique_ptr<TFluxSerialisable> garde(flux);
    EXPECT_EQ(flux->GetSize(), 6);
    EXPECT_THROW(FBase.FProxies.GetService<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(999, flux), Exception);
}

TEST_F(ServiceLettreEnvoyee, NomsQuiSortentDuDossierRefuses) {
    const QString cas[] = {QStringLiteral("../x.pdf"), QStringLiteral("..\\x.pdf"), QStringLiteral("a/../../x.pdf"),
                           FDossier.path() + QStringLiteral("/x.pdf"), QStringLiteral("C:\\x.pdf"),
                           QStringLiteral("\\\\serveur\\partage\\x.pdf")};
    for (const QString& nom : cas) {
        EXPECT_EQ(Refus([&] { Creer(nom); }), QStringLiteral("Chemin de fichier externe refusé : %1").arg(nom))
            << nom.toStdString();
    }
    EXPECT_EQ(Table().NbArticles(), 0);
    EXPECT_EQ(Fichiers().NbArticles(), 0);
    // No name, no document.
    uint32_t numero = 0;
    EXPECT_EQ(Refus([&] {
                  Service()->Creer(QString(), nullptr, Etudiant, {}, 0, Etudiant, {}, {}, 0, TypeCategorieMessage::CM_Divers,
                                   TDateTime(1), {}, 0, 0, {}, numero);
              }),
              QStringLiteral("Contexte d'appel incorrect"));

    // A stored path that climbs out is not read back.
    const uint32_t lettre = Creer(QStringLiteral("L2.pdf"));
    const uint32_t fichier = Table().ArticleExistant(lettre).NumeroFichierExterne;
    TypeFichierExterne f = *Fichiers().Donnees(fichier);
    f.CheminRelatif = QStringLiteral("../../secret");
    {
        TTransactionPortee transaction(Fichiers());
        Fichiers().ModifierArticle(fichier, f);
        transaction.Valider();
    }
    TFluxSerialisable* flux = nullptr;
    EXPECT_EQ(Refus([&] { FBase.FProxies.GetService<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(lettre, flux); }),
              QStringLiteral("Chemin de fichier externe refusé : ../../secret"));
    EXPECT_EQ(flux, nullptr);
}

TEST_F(ServiceLettreEnvoyee, PersonneSupprimeeGardeSesNoms) {
    const uint32_t a = Creer(QStringLiteral("a.pdf"), TDateTime(46000), Entreprise, FEntreprise);
    const uint32_t b = Creer(QStringLiteral("b.pdf"), TDateTime(46000), Etudiant, FEleve);
    Service()->GererSuppressionCibleOuDestinataire(Entreprise, FEntreprise);
    EXPECT_EQ(Table().ArticleExistant(a).NumeroDestinataire, 0u);
    EXPECT_EQ(Table().ArticleExistant(a).NomDestinataire, QStringLiteral("Durand SA"));
    EXPECT_EQ(Table().ArticleExistant(b).NumeroDestinataire, FEleve);
    EXPECT_EQ(Table().ArticleExistant(a).NumeroCible, FEleve);
    // The company's record can go now.
    FBase.Xi().XiEntreprise->Supprimer(FEntreprise);
    Service()->GererSuppressionCibleOuDestinataire(Etudiant, FEleve);
    EXPECT_EQ(Table().ArticleExistant(a).NumeroCible, 0u);
    EXPECT_EQ(Table().ArticleExistant(b).NumeroCible, 0u);
    EXPECT_TRUE(QFileInfo(Chemin(a)).isFile());
}

TEST_F(ServiceLettreEnvoyee, SuppressionsEtModeDesFichiers) {
    const uint32_t a = Creer(QStringLiteral("a.pdf"));
    const QString cheminA = Chemin(a);
    bool precedent = false;
    Service()->ChangeModeSuppressionFichierExterne(false, precedent);
    EXPECT_TRUE(precedent);
    EXPECT_EQ(Service()->Supprimer(a), nullptr);
    EXPECT_FALSE(Table().Existe(a));
    EXPECT_EQ(Fichiers().NbArticles(), 0);
    EXPECT_TRUE(QFileInfo(cheminA).isFile()); // the physical file stays
    Service()->ChangeModeSuppressionFichierExterne(true, precedent);
    EXPECT_FALSE(precedent);
    const uint32_t b = Creer(QStringLiteral("b.pdf"));
    const QString cheminB = Chemin(b);
    Service()->Supprimer(b);
    EXPECT_FALSE(QFileInfo(cheminB).exists());
}

TEST_F(ServiceLettreEnvoyee, PurgesReserveesAuxAdministrateurs) {
    const uint32_t avant = Creer(QStringLiteral("1.pdf"), TDateTime(45999.5));
    const uint32_t limite = Creer(QStringLiteral("2.pdf"), TDateTime(46000));
    const uint32_t apres = Creer(QStringLiteral("3.pdf"), TDateTime(46001));
    EXPECT_EQ(Refus([&] { Service()->SupprimerToutesAvant(TDateTime(46000), OOT_ContinuerSiErreur); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Refus([&] { Service()->SupprimerToutes(OOT_ContinuerSiErreur); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Table().NbArticles(), 3);
    FUtilisateurs.Connecter(FAdministration);
    EXPECT_EQ(Service()->SupprimerToutesAvant(TDateTime(46000), OOT_ContinuerSiErreur), nullptr);
    EXPECT_FALSE(Table().Existe(avant));
    EXPECT_TRUE(Table().Existe(limite));
    EXPECT_TRUE(Table().Existe(apres));
    EXPECT_EQ(Service()->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Table().NbArticles(), 0);
}

} // namespace servicelettreenvoyee_test
} // namespace zv
