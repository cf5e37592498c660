// Who may change a protected course: owner, administrators, listed users and groups, the parent's
// listing for a child.

#include "placement/protection/protectioncours.h"

#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/testsupportbaseutilisateurs.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace protectioncours_test {

using namespace Qt::StringLiterals;
using GA = TypeGenreAdministre;

struct Protection : ::testing::Test {
    test::TBaseUtilisateursEssai FUti;
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    uint32_t GroupeUti(const QString& ANom, TypeGenreAutorisation AAutorisation = TypeGenreAutorisation::GA_Modif) {
        TypeGroupeUtilisateurs g;
        FUti.Xi().XiGroupeUtilisateurs->InitialiserArticle(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisation;
        return FUti.Xi().XiGroupeUtilisateurs->Ajouter(g);
    }
    uint32_t UtilisateurDans(const QString& ANom, uint32_t AGroupe) {
        const uint32_t u = FUti.Utilisateur(ANom);
        TypeAffectationUtilisateur a{0, FUti.Serveur, AGroupe, u};
        FUti.Xi().XiAffectationUtilisateur->Ajouter(a);
        return u;
    }
    uint32_t CopieGroupe(uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur g;
        g.Nom = u"G%1"_s.arg(AOriginal);
        g.NoOriginal = AOriginal;
        return b.XiCopieGroupeUtilisateur->Ajouter(g);
    }
    uint32_t Copie(uint32_t AOriginal, const QString& ANom) {
        TypeCopieUtilisateur c;
        c.Nom = ANom;
        c.NoOriginal = AOriginal;
        return b.XiCopieUtilisateur->Ajouter(c);
    }
    uint32_t Cours(TypeProtectionAcces AProtection, uint32_t AProprietaire,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Protection = AProtection;
            c.Proprietaire = AProprietaire;
            c.ParenteCours = AParente;
        });
    }
    void Lister(uint32_t ACours, GA AGenre, uint32_t ANumero) {
        TypeProtectionCours p;
        p.NumeroCours = ACours;
        p.Administre = {AGenre, ANumero};
        b.XiProtectionCours->Ajouter(p);
    }
    bool Accessible(uint32_t ACours, GA AGenre, uint32_t ANumero) {
        b.XiCours->GestionCourant()->Acceder(ACours);
        return CoursAccessiblePour(b, {AGenre, ANumero});
    }
};

TEST_F(Protection, QuiAccedeAUnCoursProtege) {
    const uint32_t profs = GroupeUti(u"Profs"_s);
    const uint32_t sansCopie = GroupeUti(u"Vacataires"_s);
    const uint32_t admins = GroupeUti(u"Admins"_s, TypeGenreAutorisation::GA_Admin);
    const uint32_t copieProfs = CopieGroupe(profs);
    const uint32_t proprietaire = Copie(FUti.Utilisateur(u"Owner"_s), u"Owner"_s);
    const uint32_t martin = Copie(UtilisateurDans(u"Martin"_s, profs), u"Martin"_s);
    const uint32_t vacataire = Copie(UtilisateurDans(u"Vac"_s, sansCopie), u"Vac"_s);
    const uint32_t admin = Copie(UtilisateurDans(u"Admin"_s, admins), u"Admin"_s);
    const uint32_t seul = Copie(FUti.Utilisateur(u"Seul"_s), u"Seul"_s);

    const uint32_t libre = Cours(TypeProtectionAcces::AccesLibre, proprietaire);
    const uint32_t protege = Cours(TypeProtectionAcces::AccesProtege, proprietaire);
    const uint32_t pourGroupe = Cours(TypeProtectionAcces::AccesProtege, proprietaire);
    Lister(pourGroupe, GA::Grp, copieProfs);
    const uint32_t pere = Cours(TypeProtectionAcces::AccesProtege, proprietaire, TypeParenteCours::CoursPere);
    const uint32_t fils = Cours(TypeProtectionAcces::AccesProtege, proprietaire, TypeParenteCours::CoursFils);
    TypeRelationParenteCours parente;
    parente.NumeroCoursPere = pere;
    parente.NumeroCoursFils = fils;
    b.XiRelationParenteCours->Ajouter(parente);
    Lister(pere, GA::User, seul);
    Lister(fils, GA::User, martin); // a child's own rows are not read

    const struct {
        const char* Cas;
        uint32_t Cours;
        GA Genre;
        uint32_t Numero;
        bool Accessible;
    } cas[] = {
        {"libre, copie inexistante", libre, GA::User, 999, true},
        {"libre, groupe", libre, GA::Grp, 42, true},
        {"libre, numéro 0", libre, GA::User, 0, false},
        {"propriétaire non listé", protege, GA::User, proprietaire, true},
        {"copie de groupe du même numéro que le propriétaire", protege, GA::Grp, proprietaire, false},
        {"administrateur du serveur", protege, GA::User, admin, true},
        {"ni listé ni propriétaire", protege, GA::User, seul, false},
        {"son groupe est listé", pourGroupe, GA::User, martin, true},
        {"son groupe n'a pas de copie", pourGroupe, GA::User, vacataire, false},
        {"le groupe lui-même", pourGroupe, GA::Grp, copieProfs, true},
        {"fils, listé sur le père", fils, GA::User, seul, true},
        {"fils, listé sur le fils seulement", fils, GA::User, martin, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Accessible(c.Cours, c.Genre, c.Numero), c.Accessible) << c.Cas;

    // The current record is put back by the queries that move it.
    b.XiCours->GestionCourant()->Acceder(libre);
    EXPECT_TRUE(CoursProtegePourUtilisateurDe(b, fils, martin));
    EXPECT_FALSE(CoursProtegePourUtilisateurDe(b, fils, seul));
    EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), libre);
}

TEST_F(Protection, CoursProtegesDeLaRessourcePourPersonne) {
    // Nobody is logged in: every protected course is protected, free ones are not.
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, u"Prof"_s);
    const uint32_t protege = Cours(TypeProtectionAcces::AccesProtege, 0);
    const uint32_t libre = Cours(TypeProtectionAcces::AccesLibre, 0);
    const uint32_t autre = Cours(TypeProtectionAcces::AccesProtege, 0);
    FBase.Relier(autre, prof, TypeDomaine{1});
    FBase.Relier(protege, prof, TypeDomaine{1});
    FBase.Relier(protege, prof, TypeDomaine{2}, 2);
    FBase.Relier(libre, prof, TypeDomaine{1});
    EXPECT_EQ(CoursProtegesDeRessource(b, prof), (TCardinalDynArray{protege, autre}));
    EXPECT_FALSE(CoursProtegePourUtilisateurCourant(b, 9999));
    EXPECT_FALSE(CoursProtegePourUtilisateurCourant(b, libre));
}

} // namespace protectioncours_test
} // namespace zv
