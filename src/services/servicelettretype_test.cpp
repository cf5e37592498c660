// The letter template services: a template and its file beside the base, its follow-up and sent
// letters when it goes, the predefined ones kept, the file read back or found missing, the
// delivered text restored, and file names that would leave their folder.

#include "services/servicelettretype.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "model/absences/absences.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/messages/messagesenvoyes.h"
#include "records/transactions/transactionportee.h"
#include "services/serviceabsenceeleve.h"
#include "services/servicelettreenvoyee.h"
#include "services/testsupportservices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace servicelettretype_test {
namespace {

constexpr auto Etudiant = TypeGenreIndividu::GI_Etudiant;

class ServiceLettreType : public ::testing::Test {
protected:
    ServiceLettreType() {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        Fichiers().DefinirCheminBase(FDossier.path() + QStringLiteral("/base.zvn"));
        RecenserServiceFichierExterne(&FBase.FProxies, &Fichiers(), nullptr, &FBase.Xi());
        CreerService<TServiceLettreType>(&FBase.FProxies, nullptr, &FBase.Xi());
    }
    Ref<IServiceLettreType> Service() { return FBase.FProxies.GetService<IServiceLettreType>(); }
    TXiLettreType& Table() { return *FBase.Xi().XiLettreType; }
    TXiFichierExterne& Fichiers() { return *FBase.Xi().XiFichierExterne; }
    QString Chemin(uint32_t ALettre) {
        return Fichiers().CheminCompletDeFichier(Table().ArticleExistant(ALettre).NumeroFichierExterne, false);
    }
    uint32_t Creer(const QString& ANom, const QByteArray& AContenu = "{\\rtf1 Bonjour}") {
        TFluxSerialisable contenu;
        contenu.Write(AContenu.constData(), AContenu.size());
        contenu.SetPosition(0);
        uint32_t numero = 0;
        Service()->Creer(ANom, &contenu, TypeOrigineCreationLettreType::OCLT_Utilisateur, ANom,
                         TypeCategorieMessage::CM_Absence, TDateTime(46000), TypeGenreIndividu::GI_Parent, Etudiant,
                         {TypeOptionVisibiliteMessage::OVM_Etudiants}, numero);
        return numero;
    }
    QByteArray Lire(uint32_t ALettre) {
        TFluxSerialisable* flux = nullptr;
        FBase.FProxies.GetService<IServiceLettreTypeServeur>()->RecupererStreamFichier(ALettre, flux);
        const std::unique_ptr<TFluxSerialisable> garde(flux);
        return flux ? flux->Octets() : QByteArray();
    }

    QTemporaryDir FDossier;
    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
};

} // namespace

TEST_F(ServiceLettreType, CreationEtLecture) {
    const uint32_t n = Creer(QStringLiteral("convocation.rtf"));
    const TypeLettreTypeCP& lettre = Table().ArticleExistant(n);
    EXPECT_EQ(lettre.ProduitsUtilisateurs, (TypeProduitsMessage{TypeProduitMaravel::PMV_ZV}));
    EXPECT_TRUE(lettre.FichierPresent);
    EXPECT_TRUE(lettre.EstExtrait);
    EXPECT_EQ(lettre.NumeroEntete, 0u);
    EXPECT_EQ(lettre.IdentLettreTypeSuivante, 0u);
    EXPECT_EQ(lettre._GenreDestinataire, OrdinalGenreIndividu(TypeGenreIndividu::GI_Parent));
    EXPECT_TRUE(QFileInfo(Chemin(n)).isFile());
    EXPECT_EQ(Lire(n), QByteArray("{\\rtf1 Bonjour}"));
    EXPECT_EQ(test::MessageDe([&] { Lire(999); }), QStringLiteral("Article inexistant"));

    TFluxSerialisable nouveau;
    nouveau.Write("{\\rtf1 Bonsoir}", 15);
    nouveau.SetPosition(0);
    EXPECT_EQ(Service()->ModifierStreamFichier(n, &nouveau, false), nullptr);
    EXPECT_EQ(Lire(n), QByteArray("{\\rtf1 Bonsoir}"));
    EXPECT_EQ(Service()->ModifierNomFichier(n, QStringLiteral("rappel.rtf"), QStringLiteral("Rappel")), nullptr);
    EXPECT_EQ(Table().ArticleExistant(n).Libelle, QStringLiteral("Rappel"));
    EXPECT_TRUE(Chemin(n).endsWith(QStringLiteral("rappel.rtf")));
    EXPECT_EQ(Lire(n), QByteArray("{\\rtf1 Bonsoir}"));
}

TEST_F(ServiceLettreType, NomsQuiSortentDuDossierRefuses) {
    const QString cas[] = {QStringLiteral("..\\x.rtf"), QStringLiteral("../x.rtf"), QStringLiteral("a/../../x.rtf"),
                           FDossier.path() + QStringLiteral("/x.rtf"), QStringLiteral("C:\\x.rtf"),
                           QStringLiteral("\\\\serveur\\partage\\x.rtf")};
    for (const QString& nom : cas)
        EXPECT_EQ(test::MessageDe([&] { Creer(nom); }), QStringLiteral("Chemin de fichier externe refusé : %1").arg(nom))
            << nom.toStdString();
    EXPECT_EQ(Table().NbArticles(), 0);
    EXPECT_EQ(Fichiers().NbArticles(), 0);
    uint32_t numero = 0;
    EXPECT_EQ(test::MessageDe([&] {
                  Service()->Creer(QStringLiteral("a.rtf"), nullptr, TypeOrigineCreationLettreType::OCLT_Utilisateur, {},
                                   TypeCategorieMessage::CM_Divers, TDateTime(1), Etudiant, Etudiant, {}, numero);
              }),
              QStringLiteral("Contexte d'appel incorrect"));

    const uint32_t n = Creer(QStringLiteral("a.rtf"));
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierNomFichier(n, QStringLiteral("../b.rtf"), QStringLiteral("B")); }),
              QStringLiteral("Chemin de fichier externe refusé : ../b.rtf"));
    EXPECT_EQ(Table().ArticleExistant(n).Libelle, QStringLiteral("a.rtf"));
    // A stored path that climbs out is not read back.
    const uint32_t fichier = Table().ArticleExistant(n).NumeroFichierExterne;
    TypeFichierExterne f = *Fichiers().Donnees(fichier);
    f.CheminRelatif = QStringLiteral("../../secret");
    {
        TTransactionPortee transaction(Fichiers());
        Fichiers().ModifierArticle(fichier, f);
        transaction.Valider();
    }
    EXPECT_EQ(test::MessageDe([&] { Lire(n); }), QStringLiteral("Chemin de fichier externe refusé : ../../secret"));
}

TEST_F(ServiceLettreType, FichierDisparuDuDisque) {
    const uint32_t n = Creer(QStringLiteral("a.rtf"));
    ASSERT_TRUE(QFile::remove(Chemin(n)));
    EXPECT_FALSE(test::MessageDe([&] { Lire(n); }).isEmpty());
    EXPECT_FALSE(Table().ArticleExistant(n).FichierPresent);
}

TEST_F(ServiceLettreType, RestaurerLaLettreLivree) {
    const uint32_t n = Creer(QStringLiteral("absence.rtf"), "modifiée");
    const QString originaux = Table().RepertoireLettresOriginales();
    ASSERT_FALSE(originaux.isEmpty());
    QDir(originaux).removeRecursively();
    EXPECT_EQ(test::MessageDe([&] { Service()->RestaurerLettreOriginale(n); }),
              QStringLiteral("Le répertoire contenant les lettres types originales n'existe pas."));
    ASSERT_TRUE(QDir().mkpath(originaux));
    EXPECT_EQ(test::MessageDe([&] { Service()->RestaurerLettreOriginale(n); }),
              QStringLiteral("Le modèle original de la lettre type est introuvable sur le disque."));
    QFile livre(QDir(originaux).filePath(QStringLiteral("absence.rtf")));
    ASSERT_TRUE(livre.open(QIODevice::WriteOnly));
    livre.write("livrée");
    livre.close();
    EXPECT_EQ(Service()->RestaurerLettreOriginale(n), nullptr);
    EXPECT_EQ(Lire(n), QByteArray("livrée"));
}

// The follow-up of a deleted template is dropped; its sent letters and absences keep their
// records with template 0; a tutor letter named by an absence keeps its template.
TEST_F(ServiceLettreType, SuppressionEtCeQuiLaNommait) {
    CreerService<TServiceLettreEnvoyee>(&FBase.FProxies, nullptr, &FBase.Xi());
    RecenserServiceAbsenceEleve(&FBase.FProxies, &FBase.Xi());
    const uint32_t a = Creer(QStringLiteral("a.rtf"));
    const uint32_t b = Creer(QStringLiteral("b.rtf"));
    Service()->ModifierIdentLettreTypeSuivante(b, Table().ArticleExistant(a).Ident);
    TFluxSerialisable document;
    document.Write("pdf", 3);
    document.SetPosition(0);
    uint32_t envoyee = 0;
    FBase.FProxies.GetService<IServiceLettreEnvoyee>()->Creer(
        QStringLiteral("e.pdf"), &document, Etudiant, QStringLiteral("Martin"), 0, Etudiant, QStringLiteral("Martin"),
        QStringLiteral("L1"), 0, TypeCategorieMessage::CM_Absence, TDateTime(46000), QStringLiteral("a.rtf"), a, 0,
        {TypeMediaLettre::MLE_Lettre}, envoyee);
    const uint32_t eleve = FBase.AjouterEleve(QStringLiteral("Martin"));
    TypeAbsenceEleve absence;
    absence.SemaineDebut = absence.SemaineFin = 10;
    absence.NumeroEleve = eleve;
    absence.NumeroLettreTypeEleve = a;
    absence.NumeroLettreTypeResponsable = a;
    const uint32_t nommee = FBase.Xi().XiAbsenceEleve->Ajouter(absence);

    EXPECT_EQ(Service()->Supprimer(a), nullptr);
    EXPECT_FALSE(Table().Existe(a));
    EXPECT_EQ(Table().ArticleExistant(b).IdentLettreTypeSuivante, 0u);
    EXPECT_EQ(FBase.Xi().XiLettreEnvoyee->ArticleExistant(envoyee).NumeroLettreType, 0u);
    EXPECT_EQ(FBase.Xi().XiAbsenceEleve->ArticleExistant(nommee).NumeroLettreTypeEleve, 0u);
    EXPECT_EQ(FBase.Xi().XiAbsenceEleve->ArticleExistant(nommee).NumeroLettreTypeResponsable, 0u);

    absence.PlaceDebut = absence.PlaceFin = 5;
    absence.NumeroLettreTypeEleve = absence.NumeroLettreTypeResponsable = 0;
    absence.NumeroLettreTypeTuteur = b;
    FBase.Xi().XiAbsenceEleve->Ajouter(absence);
    const QString fichierB = Chemin(b);
    EXPECT_FALSE(test::MessageDe([&] { Service()->Supprimer(b); }).isEmpty());
    EXPECT_TRUE(Table().Existe(b));
    EXPECT_TRUE(QFileInfo(fichierB).isFile());
}

TEST_F(ServiceLettreType, SupprimerToutesGardeLesPredefinies) {
    const uint32_t predefinie = Creer(QStringLiteral("mdp.rtf"));
    Table().AjouterLettreTypeParDefaut(predefinie);
    Creer(QStringLiteral("a.rtf"));
    Creer(QStringLiteral("b.rtf"));
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(predefinie); }),
              QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    EXPECT_EQ(Service()->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Table().NbArticles(), 1);
    EXPECT_TRUE(Table().Existe(predefinie));
}

TEST_F(ServiceLettreType, UneConsultationNeChangeRien) {
    const uint32_t n = Creer(QStringLiteral("a.rtf"));
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("L"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierLibelle(n, QStringLiteral("X")); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(n); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Table().Existe(n));
    EXPECT_EQ(Lire(n), QByteArray("{\\rtf1 Bonjour}"));
}

} // namespace servicelettretype_test
} // namespace zv
