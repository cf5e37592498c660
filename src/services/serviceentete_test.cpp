// The letterhead services: setters of one field, of one line or font (out of range: nothing at
// all), the logo, the deletions the table refuses, the array loops' two catch policies, and the
// base's own changes going through the registered service.

#include "services/serviceentete.h"

#include "foundation/core/testsupport.h"
#include "model/documents/entetes.h"
#include "model/documents/maquettes.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace serviceentete_test {
namespace {

const QString CParDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");

class ServiceEntete : public ::testing::Test {
protected:
    ServiceEntete() {
        FModification = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {});
        FUtilisateurs.Connecter(FModification);
        FService = CreerService<TServiceEntete>(&FBase.FProxies, nullptr, &FBase.Xi());
        if (Table().NumeroEntetePrincipal() == 0) {
            TypeEnteteCP principal;
            Table().InitialiserArticle(principal);
            principal.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
            principal.Libelle = TXiEntete::LibellePrincipal();
            Table().SetNumeroEntetePrincipal(Table().Ajouter(principal));
        }
    }
    Ref<IServiceEntete> Service() { return FBase.FProxies.GetService<IServiceEntete>(); }
    TXiEntete& Table() { return *FBase.Xi().XiEntete; }
    const TypeEnteteCP& Entete(uint32_t ANumero) { return Table().ArticleExistant(ANumero); }
    uint32_t Creer(const QString& ALibelle) {
        uint32_t numero = 0;
        Service()->Creer(ALibelle, numero);
        return numero;
    }
    // A report-card layout naming the letterhead.
    uint32_t Maquette(uint32_t AEntete) {
        TypeMaquetteBulletin maquette;
        FBase.Xi().XiMaquetteBulletin->InitialiserArticle(maquette);
        maquette.Libelle = QStringLiteral("Bulletin %1").arg(AEntete);
        maquette.NumeroEntete = AEntete;
        return FBase.Xi().XiMaquetteBulletin->Ajouter(maquette);
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FModification = 0;
    Ref<TServiceEntete> FService;
};

} // namespace

TEST_F(ServiceEntete, CreationEtChamps) {
    const uint32_t n = Creer(QStringLiteral("Courrier"));
    const TypeEnteteCP& cree = Entete(n);
    EXPECT_EQ(cree.Libelle, QStringLiteral("Courrier"));
    EXPECT_EQ(cree.OrigineCreation, TypeOrigineCreationEntete::OCE_Utilisateur);
    EXPECT_TRUE(cree.AfficherLeLogo && cree.AfficherLeTexte && cree.Proportions && cree.AffichageCadre);
    EXPECT_EQ(cree.TailleR, 84u);
    EXPECT_EQ(cree.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
    EXPECT_EQ(cree.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));

    Service()->ModifierTailleB(n, 40);
    Service()->ModifierAffichageCadre(n, false);
    Service()->ModifierAlignementTexte(n, TypeAlignementTexte::at_Droit);
    Service()->ModifierTexte(n, 5, QStringLiteral("Cinquième"));
    Service()->ModifierHeight(n, 1, 14);
    Service()->ModifierCouleur(n, 3, 0xFF00);
    Service()->ModifierAutorisationTexte(n, 2, false);
    Service()->ModifierPolice(n, 2, QStringLiteral("Arial"));
    const TypeEnteteCP& e = Entete(n);
    EXPECT_EQ(e.TailleB, 40u);
    EXPECT_FALSE(e.AffichageCadre);
    EXPECT_EQ(e.AlignementTexte, TypeAlignementTexte::at_Droit);
    EXPECT_EQ(e.Texte[4], QStringLiteral("Cinquième"));
    EXPECT_EQ(e.Height[0], 14);
    EXPECT_EQ(e.Couleur[2], 0xFF00);
    EXPECT_EQ(e.AutorisationTexte, (TypeLogoAutorisationTexte{true, false, true, true, true}));
    EXPECT_EQ(e.Police, (TypeLogoPolice{QString(), QStringLiteral("Arial")}));
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierLibelle(999, QStringLiteral("X")); }),
              QStringLiteral("Article inexistant"));
}

// A line 0 or 6, a font 3: nothing changes and nothing is raised, even for a missing letterhead
// or a user who may not change anything.
TEST_F(ServiceEntete, LigneOuPoliceHorsBornesNeFaitRien) {
    const uint32_t n = Creer(QStringLiteral("Courrier"));
    const TypeEnteteCP avant = Entete(n);
    for (const uint32_t entete : {n, 999u})
        for (const uint32_t ligne : {0u, 6u}) {
            EXPECT_NO_THROW(Service()->ModifierTexte(entete, ligne, QStringLiteral("X")));
            EXPECT_NO_THROW(Service()->ModifierAutorisationTexte(entete, ligne, false));
            EXPECT_NO_THROW(Service()->ModifierHeight(entete, ligne, 30));
            EXPECT_NO_THROW(Service()->ModifierStyle(entete, ligne, 3));
            EXPECT_NO_THROW(Service()->ModifierCouleur(entete, ligne, 7));
        }
    FUtilisateurs.Connecter(FModification, TypeStatutConnexion::AutoriseConsult);
    EXPECT_NO_THROW(Service()->ModifierPolice(n, 3, QStringLiteral("Arial")));
    EXPECT_NO_THROW(Service()->ModifierPolice(999, 0, QStringLiteral("Arial")));
    const TypeEnteteCP& apres = Entete(n);
    EXPECT_EQ(apres.Texte, avant.Texte);
    EXPECT_EQ(apres.AutorisationTexte, avant.AutorisationTexte);
    EXPECT_EQ(apres.Height, avant.Height);
    EXPECT_EQ(apres.Style, avant.Style);
    EXPECT_EQ(apres.Couleur, avant.Couleur);
    EXPECT_EQ(apres.Police, avant.Police);
    // Within range, the consultation user is refused.
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierPolice(n, 2, QStringLiteral("Arial")); }),
              QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceEntete, LogoEtModele) {
    const uint32_t n = Creer(QStringLiteral("Courrier"));
    Service()->ModifierAfficherLeLogo(n, false);
    Service()->ModifierLogo(n, {0xFF, 0xD8, 1});
    EXPECT_EQ(Entete(n).Logo, (std::vector<uint8_t>{0xFF, 0xD8, 1}));
    Service()->SupprimerLogo(n);
    EXPECT_TRUE(Entete(n).Logo.empty());
    EXPECT_FALSE(Entete(n).AfficherLeLogo);
    Service()->ModifierAfficherLeLogo(n, true);
    Service()->SupprimerLogo(n);
    EXPECT_TRUE(Entete(n).AfficherLeLogo);

    TypeEnteteCP modele = Entete(n);
    const uint32_t ident = modele.Ident;
    modele.Ident = ident + 50;
    modele.Libelle = QStringLiteral("Modèle");
    modele.Texte[0] = QStringLiteral("Université");
    Service()->ModifierSurModele(n, modele);
    EXPECT_EQ(Entete(n).Ident, ident);
    EXPECT_EQ(Entete(n).Texte[0], QStringLiteral("Université"));

    modele.Libelle = QStringLiteral("Copie");
    uint32_t copie = 0;
    Service()->CreerSurModele(modele, copie);
    EXPECT_NE(copie, n);
    EXPECT_EQ(Entete(copie).Texte[0], QStringLiteral("Université"));
    EXPECT_NE(Entete(copie).Ident, ident);
}

TEST_F(ServiceEntete, SuppressionsRefusees) {
    const uint32_t principal = Table().NumeroEntetePrincipal();
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(principal); }), CParDefaut);
    EXPECT_EQ(test::MessageDe([&] { Service()->_Supprimer(principal); }), CParDefaut);
    EXPECT_TRUE(Table().Existe(principal));

    const uint32_t utilise = Creer(QStringLiteral("Utilisé"));
    const uint32_t maquette = Maquette(utilise);
    EXPECT_FALSE(test::MessageDe([&] { Service()->Supprimer(utilise); }).isEmpty());
    EXPECT_FALSE(test::MessageDe([&] { Service()->_Supprimer(utilise); }).isEmpty());
    EXPECT_TRUE(Table().Existe(utilise));
    EXPECT_EQ(FBase.Xi().XiMaquetteBulletin->ArticleExistant(maquette).NumeroEntete, utilise);

    const uint32_t libre = Creer(QStringLiteral("Libre"));
    FUtilisateurs.Connecter(FModification, TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Service()->Supprimer(libre); }), QStringLiteral("Droits insuffisants"));
    FUtilisateurs.Connecter(FModification);
    Service()->Supprimer(libre);
    EXPECT_FALSE(Table().Existe(libre));
}

// The shared loop records only result exceptions: the principal letterhead's refusal is one, the
// refusal of the referenced one is not and leaves the loop. The application's loop records both.
TEST_F(ServiceEntete, LesDeuxBouclesDeSuppression) {
    const uint32_t principal = Table().NumeroEntetePrincipal();
    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    const uint32_t c = Creer(QStringLiteral("C"));
    const uint32_t d = Creer(QStringLiteral("D"));
    const uint32_t utilise = Creer(QStringLiteral("Utilisé"));
    Maquette(utilise);

    const uint32_t premier[] = {a, principal, b};
    const Ref<IResultat> resultat = Service()->_SupprimerTableau(premier, OOT_ContinuerSiErreur);
    ASSERT_NE(resultat, nullptr);
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->GetNombreSucces(), 2);
    EXPECT_EQ(tableau->GetElementsEnErreur().Items(), (TCardinalDynArray{principal}));
    EXPECT_FALSE(Table().Existe(a) || Table().Existe(b));

    const uint32_t second[] = {c, utilise, d};
    EXPECT_THROW(Service()->_SupprimerTableau(second, OOT_ContinuerSiErreur), Exception);
    EXPECT_FALSE(Table().Existe(c));
    EXPECT_TRUE(Table().Existe(utilise) && Table().Existe(d));

    const uint32_t troisieme[] = {utilise, d};
    const Ref<IResultat> toutes = Service()->SupprimerTableau(troisieme, OOT_ContinuerSiErreur);
    ASSERT_NE(toutes, nullptr);
    EXPECT_TRUE(toutes->EstErreur());
    EXPECT_TRUE(Table().Existe(utilise));
    EXPECT_FALSE(Table().Existe(d));
    EXPECT_EQ(Service()->SupprimerTableau({}, OOT_ContinuerSiErreur), nullptr);
}

// The base's own work (its principal letterhead, the conversions of older files) reaches the
// registered service, whose rights checks pass there: a consultation user changes nothing by
// calling it, the base does.
TEST_F(ServiceEntete, LaBaseChangeSesEnTetesParLeServiceRecense) {
    ASSERT_TRUE(ServiceEnteteRecense(&FBase.Xi()));
    FUtilisateurs.Connecter(FModification, TypeStatutConnexion::AutoriseConsult);
    TypeEnteteCP entete;
    Table().InitialiserArticle(entete);
    entete.Libelle = QStringLiteral("Converti");
    EXPECT_EQ(test::MessageDe([&] {
                  uint32_t numero = 0;
                  ServiceEnteteRecense(&FBase.Xi())->CreerSurModele(entete, numero);
              }),
              QStringLiteral("Droits insuffisants"));
    const uint32_t n = CreerEnteteSurModele(&Table(), &FBase.Xi(), entete);
    ASSERT_TRUE(Table().Existe(n));
    entete.Libelle = QStringLiteral("Reconverti");
    ModifierEnteteSurModele(&Table(), &FBase.Xi(), n, entete);
    EXPECT_EQ(Entete(n).Libelle, QStringLiteral("Reconverti"));
    EXPECT_FALSE(FBase.Xi().EnPorteeInterne());
}

} // namespace serviceentete_test
} // namespace zv
