// Letterheads: the one principal letterhead, its protection and the defaults of a new one.

#include "model/documents/testsupportdocuments.h"

#include "foundation/errors/exception.h"
#include "records/transactions/transactionportee.h"

#include <gtest/gtest.h>

namespace zv {
namespace entetes_test {
namespace {

TypeEnteteCP Entete(TXiEntete& AXi, const char* ALibelle, TypeOrigineCreationEntete AOrigine) {
    TypeEnteteCP entete;
    AXi.InitialiserArticle(entete);
    entete.Libelle = QString::fromUtf8(ALibelle);
    entete.OrigineCreation = AOrigine;
    return entete;
}

TEST(Entetes, UnSeulPrincipalQuiNeSeSupprimePas) {
    test::TBaseDocumentsEssai base;
    TXiEntete& entetes = *base.Xi().XiEntete;
    const uint32_t principal = entetes.NumeroEntetePrincipal();
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(entetes.ChercherEntetePrincipal(), principal);
    EXPECT_EQ(entetes.ArticleExistant(principal).Libelle, QStringLiteral("Principal"));

    EXPECT_THROW(entetes.Ajouter(Entete(entetes, "Second", TypeOrigineCreationEntete::OCE_Pre_Principal)), Exception);
    const uint32_t a = entetes.Ajouter(Entete(entetes, "A", TypeOrigineCreationEntete::OCE_Utilisateur));
    const uint32_t b = entetes.Ajouter(Entete(entetes, "B", TypeOrigineCreationEntete::OCE_Utilisateur));
    EXPECT_EQ(entetes.NbArticles(), 3);
    EXPECT_EQ(entetes.EnteteDeLibelle(QStringLiteral("B")), b);

    EXPECT_FALSE(entetes.EstSupprimable(principal));
    EXPECT_TRUE(entetes.EstSupprimable(a));
    {
        // A cancelled transaction gives the principal letterhead back.
        TTransactionPortee transaction(entetes);
        entetes.Supprimer(b);
        entetes.SetNumeroEntetePrincipal(a);
    }
    EXPECT_EQ(entetes.NumeroEntetePrincipal(), principal);
    EXPECT_EQ(entetes.EnteteDeLibelle(QStringLiteral("B")), b);
    entetes.Vider();
    EXPECT_EQ(entetes.NumeroEntetePrincipal(), 0u);
}

TEST(Entetes, UnNouvelEnteteAffichePresqueTout) {
    test::TBaseDocumentsEssai base;
    TypeEnteteCP e;
    base.Xi().XiEntete->InitialiserArticle(e);
    EXPECT_EQ(e.OrigineCreation, TypeOrigineCreationEntete::OCE_Utilisateur);
    EXPECT_TRUE(e.AfficherLeLogo && e.AfficherLeTexte && e.Proportions && e.AffichageADroite && e.AffichageCadre);
    EXPECT_EQ(e.TailleR, 84u);
    EXPECT_EQ(e.TailleB, 84u);
    EXPECT_EQ(e.AutorisationTexte, (TypeLogoAutorisationTexte{true, true, true, true, true}));
    EXPECT_EQ(e.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
    EXPECT_EQ(e.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
    EXPECT_EQ(e.AlignementTexte, TypeAlignementTexte::at_Gauche);
    EXPECT_TRUE(e.Logo.empty());
}

TEST(Entetes, LesSignaturesOntUnPrincipalAuPlus) {
    test::TBaseDocumentsEssai base;
    TXiSignature& signatures = *base.Xi().XiSignature;
    TypeSignatureCP s;
    s.Libelle = QStringLiteral("Directeur");
    s.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
    signatures.Ajouter(s);
    s.Libelle = QStringLiteral("Adjoint");
    EXPECT_THROW(signatures.Ajouter(s), Exception);
    s.OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    const uint32_t adjoint = signatures.Ajouter(s);
    EXPECT_EQ(signatures.SignatureDeLibelle(QStringLiteral("Adjoint")), adjoint);
}

} // namespace
} // namespace entetes_test
} // namespace zv
