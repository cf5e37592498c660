// User copies and administrés: what keeps a copy from being deleted, the stored form of an
// administré, and the checks against the users base of the process, with and without one.

#include "queries/testsupportrequetes.h"

#include "foundation/errors/resultat.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/netmodelescours.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/testsupportbaseutilisateurs.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesadministreutilisateur_test {

using namespace Qt::StringLiterals;
using GA = TypeGenreAdministre;

struct Administres : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesAdministre& Adm = *b.RequetesAdministre;
    TRequetesAdministreUtilisateur& AdmU = *b.RequetesAdministreUtilisateur;

    uint32_t Groupe(const QString& ANom, uint32_t AOriginal = 0) {
        TypeCopieGroupeUtilisateur g;
        g.Nom = ANom;
        g.NoOriginal = AOriginal;
        return b.XiCopieGroupeUtilisateur->Ajouter(g);
    }
    uint32_t Copie(const QString& ANom, uint32_t AGroupe = 0, uint32_t AOriginal = 0) {
        TypeCopieUtilisateur c;
        c.Nom = ANom;
        c.Prenom = u"Anne"_s;
        c.NoCopieGroupe = AGroupe;
        c.NoOriginal = AOriginal;
        return b.XiCopieUtilisateur->Ajouter(c);
    }
    uint32_t Demande(const std::function<void(TypeDemandeReservation&)>& AChanger) {
        const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
        TypeDemandeReservation d;
        b.XiDemandeReservation->InitialiserArticle(d);
        d.NumeroCours = cours;
        d.NumeroDemandeur = FBase.AjouterRessource(TypeGenreRessource::Professeur, u"Prof"_s);
        AChanger(d);
        return b.XiDemandeReservation->Ajouter(d);
    }
    void Destinataire(uint32_t ADemande, GA AGenre, uint32_t ANumero) {
        TypeRelationDemandeReservationDestinataire r;
        r.NumeroDemandeReservation = ADemande;
        r.Destinataire = {AGenre, ANumero};
        b.XiRelationDemandeReservationDestinataire->Ajouter(r);
    }
};

// Each reference alone makes a copy referenced; owners and other references are told apart.
TEST_F(Administres, CeQuiRetientUneCopie) {
    using D = TypeDemandeurDemandeReservation;
    const struct {
        const char* Cas;
        std::function<void(Administres&, uint32_t)> Referencer;
        bool Proprietaire;
    } cas[] = {
        {"créateur d'un cours",
         [](Administres& F, uint32_t C) {
             F.FBase.AjouterCours([C](TypeCours& c) { c.Createur = {TypeGenreModifiant::dmUtilisateur, C}; });
         },
         false},
        {"dernier modifiant",
         [](Administres& F, uint32_t C) {
             F.FBase.AjouterCours([C](TypeCours& c) { c.DernierModifiant = {TypeGenreModifiant::dmUtilisateur, C}; });
         },
         false},
        {"demandeur", [](Administres& F, uint32_t C) {
             F.Demande([C](TypeDemandeReservation& d) { d.GenreDemandeur = D::ddrUtilisateur; d.NumeroDemandeur = C; });
         }, false},
        {"traitant", [](Administres& F, uint32_t C) {
             F.Demande([C](TypeDemandeReservation& d) { d.GenreTraiterPar = D::ddrUtilisateur; d.TraiteePar = C; });
         }, false},
        {"transférant", [](Administres& F, uint32_t C) {
             F.Demande([C](TypeDemandeReservation& d) { d.TransfererPar = C; });
         }, false},
        {"destinataire", [](Administres& F, uint32_t C) {
             F.Destinataire(F.Demande([](TypeDemandeReservation&) {}), GA::User, C);
         }, false},
        {"propriétaire d'un cours",
         [](Administres& F, uint32_t C) { F.FBase.AjouterCours([C](TypeCours& c) { c.Proprietaire = C; }); }, true},
        {"propriétaire d'une matière",
         [](Administres& F, uint32_t C) {
             TypeMatiere m;
             F.b.XiMatiere->InitialiserArticle(m);
             m.Libelle = u"Physique"_s;
             m.Proprietaire = C;
             F.b.XiMatiere->Ajouter(m);
         },
         true},
    };
    const uint32_t libre = Copie(u"Libre"_s);
    for (const auto& c : cas) {
        const uint32_t copie = Copie(QString::fromUtf8(c.Cas));
        c.Referencer(*this, copie);
        EXPECT_EQ(Adm.UtilisateurEstProprietaire(copie), c.Proprietaire) << c.Cas;
        EXPECT_EQ(Adm.UtilisateurEstReferenceAilleurs(copie), !c.Proprietaire) << c.Cas;
        EXPECT_TRUE(Adm.UtilisateurEstReference(copie)) << c.Cas;
        EXPECT_FALSE(Adm.UtilisateurSupprimable(copie)) << c.Cas;
        EXPECT_FALSE(Adm.AdministreSupprimable({GA::User, copie})) << c.Cas;
    }
    EXPECT_TRUE(Adm.UtilisateurSupprimable(libre));
}

TEST_F(Administres, UnGroupeAvecUnMembreOuDestinataireReste) {
    const uint32_t avecMembre = Groupe(u"Secrétariat"_s);
    Copie(u"Membre"_s, avecMembre);
    const uint32_t destinataire = Groupe(u"Logistique"_s);
    Destinataire(Demande([](TypeDemandeReservation&) {}), GA::Grp, destinataire);
    const uint32_t vide = Groupe(u"Vide"_s);
    EXPECT_FALSE(Adm.GroupeEstDestinataire(avecMembre));
    EXPECT_FALSE(Adm.GroupeSupprimable(avecMembre));
    EXPECT_TRUE(Adm.GroupeEstDestinataire(destinataire));
    EXPECT_FALSE(Adm.GroupeSupprimable(destinataire));
    EXPECT_TRUE(Adm.GroupeSupprimable(vide));
    EXPECT_TRUE(Adm.AdministreSupprimable({GA::Grp, vide}));
}

TEST_F(Administres, FormeStockee) {
    const uint32_t groupe = Groupe(u"Direction"_s);
    const uint32_t copie = Copie(u"Durand"_s, groupe);
    for (const TypeAdministre administre : {TypeAdministre{GA::User, copie}, TypeAdministre{GA::Grp, groupe}}) {
        TypeNetAdministre net;
        EXPECT_EQ(AdmU.VersAdministreStocke(administre, net), nullptr);
        EXPECT_EQ(net.Genre, administre.Genre);
        EXPECT_NE(net.IdentAdministre, 0u);
        TypeAdministre relu;
        EXPECT_EQ(AdmU.DepuisAdministreStocke(net, relu), nullptr);
        EXPECT_EQ(relu, administre);
    }

    // A kind out of range and a missing copy come back as errors, never raised.
    TypeNetAdministre net{GA::User, 77};
    Ref<IResultat> erreur = AdmU.VersAdministreStocke({TypeGenreAdministre(2), copie}, net);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(erreur->EstErreur());
    EXPECT_EQ(erreur->GetMessage(), u"Valeur hors bornes TypeGenreAdministre (2)"_s);
    EXPECT_EQ(net.IdentAdministre, 0u);
    erreur = AdmU.VersAdministreStocke({GA::User, 9999}, net);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), u"Numero d'administré invalide !"_s);
    TypeAdministre relu{GA::User, 5};
    erreur = AdmU.DepuisAdministreStocke({TypeGenreAdministre(2), 1}, relu);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), u"Valeur hors bornes TypeGenreAdministre (2)"_s);

    // An identifier no copy has any more reads as nobody, without error.
    EXPECT_EQ(AdmU.DepuisAdministreStocke({GA::User, 123456}, relu), nullptr);
    EXPECT_EQ(relu, (TypeAdministre{GA::User, 0}));
}

// Without a users base the copies answer alone: their names, and no original exists.
TEST_F(Administres, SansBaseUtilisateurs) {
    ASSERT_EQ(TableUtilisateursCourante(), nullptr);
    const uint32_t groupe = Groupe(u"Direction"_s, 1);
    const uint32_t copie = Copie(u"Durand"_s, groupe, 1);
    EXPECT_EQ(AdmU.NomAdministre({GA::User, copie}), u"Durand"_s);
    EXPECT_EQ(AdmU.NomAdministre({GA::Grp, groupe}), u"Direction"_s);
    EXPECT_FALSE(AdmU.OriginalExiste({GA::User, copie}));
    EXPECT_FALSE(AdmU.OriginalExiste({GA::Grp, groupe}));
    EXPECT_FALSE(AdmU.CopieEstSuperviseur(copie));
    EXPECT_EQ(AdmU.GroupeDeLUtilisateur(1), 0u);
    EXPECT_TRUE(TRequetesAdministreUtilisateur::EstUtilisateur({GA::User, copie}, copie));
    EXPECT_FALSE(TRequetesAdministreUtilisateur::EstUtilisateur({GA::Grp, copie}, copie));

    EXPECT_THROW(AdmU.NomAdministre({GA::User, 9999}), EExceptionArticleInexistant);
    EXPECT_THROW(AdmU.UtilisateurOriginalExiste(9999), EExceptionArticleInexistant);
    EXPECT_THROW(AdmU.CopieEstSuperviseur(9999), EExceptionArticleInexistant);
    EXPECT_FALSE(AdmU.GroupeUtilisateursOriginalExiste(9999));
}

TEST_F(Administres, AvecBaseUtilisateurs) {
    test::TBaseUtilisateursEssai base;
    TBaseXiUTI& uti = base.Xi();
    const uint32_t superviseur = uti.XiUtilisateur->NumeroSuperviseur;
    ASSERT_NE(superviseur, 0u);
    const uint32_t ici = base.Serveur;
    TypeServeurDonnees serveur;
    uti.XiServeurDonnees->InitialiserArticle(serveur);
    serveur.GUID = u"{21111111-2222-3333-4444-555555555555}"_s;
    serveur.NomSysteme = u"Ailleurs"_s;
    const uint32_t ailleurs = uti.XiServeurDonnees->Ajouter(serveur);
    EXPECT_EQ(NumeroServeurDonneesCourant(), ici);

    const uint32_t profs = base.Groupe(u"Profs"_s);
    const uint32_t autres = base.Groupe(u"Autres"_s);
    const uint32_t martin = base.Utilisateur(u"Martin"_s);
    const uint32_t parti = base.Utilisateur(u"Parti"_s);
    TypeAffectationUtilisateur a;
    a = {0, ici, profs, martin};
    uti.XiAffectationUtilisateur->Ajouter(a);
    a = {0, ailleurs, autres, parti};
    uti.XiAffectationUtilisateur->Ajouter(a);
    a = {0, ici, profs, superviseur};
    uti.XiAffectationUtilisateur->Ajouter(a);

    EXPECT_EQ(AdmU.GroupeDeLUtilisateur(martin), profs);
    EXPECT_EQ(AdmU.GroupeDeLUtilisateur(parti), 0u) << "assigned on another server only";
    EXPECT_EQ(AdmU.GroupeDeLUtilisateur(superviseur), 0u) << "whatever the assignments say";

    const uint32_t copieMartin = Copie(u"Martin"_s, Groupe(u"Profs"_s, profs), martin);
    // A user and a group that left the users base.
    const uint32_t copieParti = Copie(u"Parti"_s, Groupe(u"Disparu"_s, autres + 100), parti + 100);
    const uint32_t copieSuperviseur = Copie(u"Superviseur"_s, 0, superviseur);
    EXPECT_TRUE(AdmU.UtilisateurOriginalExiste(copieMartin));
    EXPECT_FALSE(AdmU.UtilisateurOriginalExiste(copieParti));
    EXPECT_TRUE(AdmU.OriginalExiste({GA::Grp, b.XiCopieUtilisateur->Donnees(copieMartin)->NoCopieGroupe}));
    EXPECT_FALSE(AdmU.OriginalExiste({GA::Grp, b.XiCopieUtilisateur->Donnees(copieParti)->NoCopieGroupe}));
    EXPECT_TRUE(AdmU.CopieEstSuperviseur(copieSuperviseur));
    EXPECT_FALSE(AdmU.CopieEstSuperviseur(copieMartin));
}

} // namespace requetesadministreutilisateur_test
} // namespace zv
