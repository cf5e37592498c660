// Programmes in memory: named and unnamed items, the lessons an item covers, the attachments of a
// programme, the addresses of an item and the paths of attached documents.

#include "model/curricula/testsupportcursus.h"

#include <gtest/gtest.h>

namespace zv {
namespace programmes_test {
namespace {

struct TProgrammesEssai : test::TBaseCursusEssai {
    TProgrammesEssai() { FProfesseur = AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand")); }
    uint32_t AjouterProgramme(const QString& ANom) {
        return Xi().XiProgramme->Ajouter(TypeProgramme{0, ANom, FProfesseur});
    }
    uint32_t AjouterContenu(uint32_t AProgramme, const QString& ANom, int32_t ANbSeance, int32_t AOrdre) {
        return Xi().XiProgrammeContenu->Ajouter(TypeProgrammeContenu{0, AProgramme, ANom, {}, 0, ANbSeance, AOrdre});
    }
    uint32_t FProfesseur = 0;
};

TEST(Programmes, DeuxContenusNommesDUnProgrammeNePartagentPasLeurNom) {
    TProgrammesEssai b;
    const uint32_t algebre = b.AjouterProgramme(QStringLiteral("Algèbre"));
    const uint32_t analyse = b.AjouterProgramme(QStringLiteral("Analyse"));
    b.AjouterContenu(algebre, QString(), 1, 1);
    b.AjouterContenu(algebre, QString(), 1, 2);
    b.AjouterContenu(algebre, QStringLiteral("Groupes"), 1, 3);
    EXPECT_ANY_THROW(b.AjouterContenu(algebre, QStringLiteral("Groupes"), 1, 4));
    EXPECT_ANY_THROW(b.AjouterContenu(algebre, QStringLiteral("groupes"), 1, 4));
    EXPECT_NO_THROW(b.AjouterContenu(analyse, QStringLiteral("Groupes"), 1, 1));
    EXPECT_EQ(b.Xi().XiProgrammeContenu->NombreContenusDeProgramme(algebre), 3);
    // A resource has one programme of a name.
    EXPECT_ANY_THROW(b.AjouterProgramme(QStringLiteral("Analyse")));
    EXPECT_EQ(b.Xi().XiProgramme->ProgrammeDeRessourceEtNom(b.FProfesseur, QStringLiteral("Analyse")), analyse);
}

TEST(Programmes, SeancesCouvertesParChaqueContenu) {
    TProgrammesEssai b;
    const uint32_t p = b.AjouterProgramme(QStringLiteral("Algèbre"));
    // Added out of position order.
    const uint32_t troisieme = b.AjouterContenu(p, QString(), 1, 3);
    const uint32_t premier = b.AjouterContenu(p, QString(), 2, 1);
    const uint32_t second = b.AjouterContenu(p, QString(), 3, 2);
    const uint32_t vide = b.AjouterContenu(p, QString(), 0, 4);
    const TXiProgrammeContenu& contenus = *b.Xi().XiProgrammeContenu;
    EXPECT_EQ(contenus.SeancesDeContenu(premier), QStringLiteral("s1 - s2"));
    EXPECT_EQ(contenus.SeancesDeContenu(second), QStringLiteral("s3 - s5"));
    EXPECT_EQ(contenus.SeancesDeContenu(troisieme), QStringLiteral("s6"));
    EXPECT_EQ(contenus.SeancesDeContenu(vide), QStringLiteral("s7"));
    EXPECT_EQ(contenus.ContenusDeProgramme(p), (TCardinalDynArray{premier, second, troisieme, vide}));
    EXPECT_EQ(contenus.NbSeancesDeProgramme(p), 6);
    EXPECT_EQ(contenus.ContenuDeProgrammeEtOrdre(p, 2), second);
    EXPECT_EQ(contenus.RessourceDeContenu(second), b.FProfesseur);
    // An absent item: no delay is -1, not 0.
    EXPECT_EQ(contenus.DelaiDeContenu(999), -1);
    EXPECT_EQ(contenus.DelaiDeContenu(premier), 0);
    EXPECT_EQ(contenus.OrdreDeContenu(999), 0);
}

TEST(Programmes, AttachementsEtAdresses) {
    TProgrammesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t p = b.AjouterProgramme(QStringLiteral("Algèbre"));
    const uint32_t l1 = b.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    // Attached twice to the same service (the teacher and L1), under two attachment numbers.
    for (const auto& [ressource, rpr] : {std::pair{b.FProfesseur, 4u}, std::pair{l1, 9u}, std::pair{l1, 4u},
                                         std::pair{b.FProfesseur, 9u}})
        xi.XiRelationProgrammeRessource->Ajouter(TypeRelationProgrammeRessource{0, p, b.FMatiere, ressource, rpr});
    EXPECT_ANY_THROW(
        xi.XiRelationProgrammeRessource->Ajouter(TypeRelationProgrammeRessource{0, p, b.FMatiere, l1, 9}));
    EXPECT_EQ(xi.XiRelationProgrammeRessource->NombreAttachementsDeProgramme(p), 2);
    EXPECT_EQ(xi.XiRelationProgrammeRessource->NombreAttachementsDeProgramme(p + 1), 0);
    EXPECT_EQ(xi.XiRelationProgrammeRessource->ProgrammesDeMatiere(b.FMatiere).Count(), 1);

    const uint32_t contenu = b.AjouterContenu(p, QString(), 1, 1);
    EXPECT_EQ(xi.XiRelationURLProgrammeContenu->TexteURLsDeContenu(contenu), QString());
    const uint32_t site = xi.XiURL->Ajouter(TypeURL{0, QStringLiteral("https://exemple.fr")});
    xi.XiRelationURLProgrammeContenu->Ajouter(TypeRelationURLProgrammeContenu{0, contenu, site});
    EXPECT_EQ(xi.XiRelationURLProgrammeContenu->TexteURLsDeContenu(contenu), QStringLiteral("https://exemple.fr"));
    const uint32_t wiki = xi.XiURL->Ajouter(TypeURL{0, QStringLiteral("https://wiki.exemple.fr")});
    xi.XiRelationURLProgrammeContenu->Ajouter(TypeRelationURLProgrammeContenu{0, contenu, wiki});
    EXPECT_EQ(xi.XiRelationURLProgrammeContenu->TexteURLsDeContenu(contenu),
              QStringLiteral("https://exemple.fr, https://wiki.exemple.fr"));
    EXPECT_TRUE(xi.XiRelationURLProgrammeContenu->URLUtiliseeParRessource(wiki, b.FProfesseur));
    EXPECT_FALSE(xi.XiRelationURLProgrammeContenu->URLUtiliseeParRessource(wiki, l1));
    EXPECT_ANY_THROW(xi.XiURL->Ajouter(TypeURL{0, QStringLiteral("https://exemple.fr")}));
    EXPECT_ANY_THROW(xi.XiRelationURLProgrammeContenu->Ajouter(TypeRelationURLProgrammeContenu{0, contenu, site}));
}

TEST(Programmes, LeCheminDUnDocumentJointSuitLIdentDuProfesseur) {
    TProgrammesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    // Deleting and creating again makes the identifier differ from the record number.
    const uint32_t ancien = b.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    xi.XiRessource->Supprimer(ancien);
    const uint32_t prof = b.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
    const uint32_t ident = xi.XiRessource->IdentDepuisNumero(prof);
    ASSERT_NE(ident, prof);
    QString chemin;
    xi.XiDocumentJoint->CheminDocumentJoint(prof, QStringLiteral("cours.pdf"), chemin);
    EXPECT_EQ(chemin, QString::number(ident) + QStringLiteral("\\cours.pdf"));
    xi.XiDocumentJoint->CheminDocumentJoint(prof, QStringLiteral("td\\serie 1.pdf"), chemin);
    EXPECT_EQ(chemin, QString::number(ident) + QStringLiteral("\\td\\serie 1.pdf"));
    EXPECT_THROW(xi.XiDocumentJoint->CheminDocumentJoint(999, QStringLiteral("cours.pdf"), chemin),
                 EExceptionArticleInexistant);
    // A name leaving the teacher's folder is refused, whichever form it takes.
    for (const char* nom : {"..\\7\\cours.pdf", "../cours.pdf", "td/../../x.pdf", "/etc/passwd", "C:\\x.pdf",
                            "\\\\serveur\\x.pdf", "", ".", "td\\.."}) {
        try {
            xi.XiDocumentJoint->CheminDocumentJoint(prof, QString::fromUtf8(nom), chemin);
            ADD_FAILURE() << "accepted: " << nom;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Chemin de fichier externe refusé : "))) << nom;
        }
    }
}

TEST(Programmes, UnLienDuDossierDuProfesseurNeMenePasDehors) {
    TProgrammesEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    QTemporaryDir dossier;
    xi.XiFichierExterne->DefinirCheminBase(dossier.path() + QStringLiteral("/base.zvn"));
    const QString racine = xi.XiFichierExterne->RepertoireDuGenre(genres_fichier_externe::DocJoint);
    ASSERT_FALSE(racine.isEmpty());
    const uint32_t ident = xi.XiRessource->IdentDepuisNumero(b.FProfesseur);
    ASSERT_TRUE(QDir().mkpath(racine + QLatin1Char('/') + QString::number(ident)));
    QTemporaryDir ailleurs;
    ASSERT_TRUE(QFile::link(ailleurs.path(), racine + QLatin1Char('/') + QString::number(ident) +
                                                 QStringLiteral("/sortie")));
    QString chemin;
    EXPECT_ANY_THROW(xi.XiDocumentJoint->CheminDocumentJoint(b.FProfesseur, QStringLiteral("sortie\\x.pdf"), chemin));
    EXPECT_NO_THROW(xi.XiDocumentJoint->CheminDocumentJoint(b.FProfesseur, QStringLiteral("x.pdf"), chemin));
}

} // namespace
} // namespace programmes_test
} // namespace zv
