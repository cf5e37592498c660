// The tables of the fields that name resources and of their sort fields: defaults, rules, and the
// bag they are stored as.

#include "preferences/user/parametresaffichageressources.h"

#include "foundation/serialisation/flux.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "preferences/bags/testsupportpreferences.h"
#include "records/properties/proprietes.h"
#include "records/properties/sauvegardeurtlv.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresaffichageressources_test {

using test::FormateurPreferences;
using C = TypeCategorieRessource;
using G = TypeGenreAffichage;
using P = TypeParametreAffichage;
using T = TypeParamChampTri;

// The values of a bag, nested bags walked through.
int NombreFeuilles(const TProprietes& ASac) {
    int nombre = 0;
    for (auto enumerateur = ASac.GetEnumerator(); enumerateur->MoveNext();)
        ++nombre;
    return nombre;
}

TEST(TableParametresAffichage, DefautsParCategorieEtGenre) {
    const TTableParametresAffichage table;
    const TypeParametresAffichage diplomes{P::PAI_Diplome, P::PAI_NomTDOpt, P::PAI_NomDiplome, P::PAI_SansChevrons};
    for (const G genre : {G::GA_Liste, G::GA_FicheCours, G::GA_Grille}) {
        EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Matieres, genre), (TypeParametresAffichage{P::PAI_Nom}));
        EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Diplomes, genre), diplomes);
        EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Regroupements, genre),
                  (genre == G::GA_FicheCours ? TypeParametresAffichage{P::PAI_Nom, P::PAI_SansChevrons}
                                             : TypeParametresAffichage{P::PAI_Nom}));
        for (const C seulementEnListe : {C::CR_Etudiants, C::CR_Cursus, C::CR_Modules, C::CR_Entreprises})
            EXPECT_EQ(table.LireValeurTableauParGenre(seulementEnListe, genre).EstVide(), genre != G::GA_Liste);
    }
    EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Enseignants, G::GA_Liste),
              (TypeParametresAffichage{P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom, P::PAI_PrenomComplet}));
    EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Salles, G::GA_Grille), (TypeParametresAffichage{P::PAI_Code, P::PAI_Nom}));
}

TEST(TableParametresAffichage, UneEntreeHorsReglesEstRefusee) {
    struct TCas {
        C FCategorie;
        G FGenre;
        TypeParametresAffichage FValeur;
        bool FAcceptee;
    };
    for (const TCas& cas : {TCas{C::CR_Matieres, G::GA_Liste, {}, false},
                            TCas{C::CR_Enseignants, G::GA_Liste, {P::PAI_Couleur}, false},
                            TCas{C::CR_Enseignants, G::GA_Liste, {P::PAI_Civilite}, false},
                            TCas{C::CR_Enseignants, G::GA_Grille, {P::PAI_Civilite, P::PAI_Code}, true},
                            TCas{C::CR_Cursus, G::GA_Grille, {P::PAI_Nom}, false},
                            TCas{C::CR_Entreprises, G::GA_Liste, {P::PAI_Ville, P::PAI_Nom}, true}}) {
        TTableParametresAffichage table;
        table.SetModifie(false);
        const TypeParametresAffichage avant = table.LireValeurTableauParGenre(cas.FCategorie, cas.FGenre);
        EXPECT_EQ(table.ModifierParametresAffichage(cas.FCategorie, cas.FGenre, cas.FValeur), cas.FAcceptee);
        EXPECT_EQ(table.LireValeurTableauParGenre(cas.FCategorie, cas.FGenre), cas.FAcceptee ? cas.FValeur : avant);
        EXPECT_EQ(table.Modifie(), !(cas.FValeur == avant));
    }
    // A promotion shown by its code alone gains the name of its TD or option groups.
    TTableParametresAffichage table;
    ASSERT_TRUE(table.ModifierParametresAffichage(C::CR_Diplomes, G::GA_Liste, {P::PAI_CodeDiplome}));
    table.ValiderParametresAffichage(C::CR_Diplomes, G::GA_Liste);
    EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Diplomes, G::GA_Liste),
              (TypeParametresAffichage{P::PAI_NomTDOpt, P::PAI_CodeDiplome}));
}

TEST(TableChampsTri, ReglesEtDefautsSelonLAffichage) {
    TTableParametresAffichage affichage;
    TTableChampsTri tri(nullptr, affichage);
    EXPECT_EQ(tri.LireMasqueTableauParGenre(C::CR_Diplomes, G::GA_Liste), (TypeEnsembleChampsTri{T::CT_Nom, T::CT_NomTDOpt}));
    EXPECT_EQ(tri.LireMasqueTableauParGenre(C::CR_Salles, G::GA_Liste), TypeEnsembleChampsTri{T::CT_Nom});
    EXPECT_FALSE(tri.ModifierChampsTri(C::CR_Diplomes, G::GA_Liste, affichage, {T::CT_Nom}));
    EXPECT_FALSE(tri.ModifierChampsTri(C::CR_Salles, G::GA_Liste, affichage, {T::CT_Site}));

    // Subjects shown by their code only: the name is no sort field any more, the code is the default.
    ASSERT_TRUE(affichage.ModifierParametresAffichage(C::CR_Matieres, G::GA_Liste, {P::PAI_Code}));
    EXPECT_FALSE(tri.ModifierChampsTri(C::CR_Matieres, G::GA_Liste, affichage, {T::CT_Nom}));
    tri.ValiderChampsTri(C::CR_Matieres, G::GA_Liste, affichage);
    EXPECT_EQ(tri.LireMasqueTableauParGenre(C::CR_Matieres, G::GA_Liste), TypeEnsembleChampsTri{T::CT_Code});
    EXPECT_EQ(tri.PlusHautChoix(C::CR_Matieres, G::GA_Liste), T::CT_Code);

    // Rooms sort on their site only while sites are used.
    TParametresTemps temps;
    TParametresSite site(&temps);
    site.InitialiserNouvelleBase();
    site.SetGenreActivation(TypeGenreActivation::ToutMoment);
    ASSERT_TRUE(affichage.ModifierParametresAffichage(C::CR_Salles, G::GA_Liste, {P::PAI_Site}));
    TTableChampsTri triAvecSites(&site, affichage);
    EXPECT_EQ(triAvecSites.LireMasqueTableauParGenre(C::CR_Salles, G::GA_Liste), TypeEnsembleChampsTri{T::CT_Site});
    EXPECT_EQ(triAvecSites.PlusHautChoixTDOpt(G::GA_Liste), T::CT_NomTDOpt);
}

TEST(TableParametresAffichage, UnBoolenParChampSousLesNomsDesEnumerations) {
    TTableParametresAffichage affichage;
    ASSERT_TRUE(affichage.ModifierParametresAffichage(C::CR_Salles, G::GA_FicheCours, {P::PAI_LibelleLong, P::PAI_Site}));
    TTableChampsTri tri(nullptr, affichage);
    TMemoryStream flux;
    affichage.Ecrire(FormateurPreferences(&flux).get());
    tri.Ecrire(FormateurPreferences(&flux).get());

    flux.SetPosition(0);
    TProprietes sac;
    TSauvegardeurTLV::LireTLV(sac, &flux);
    EXPECT_EQ(sac.NbProprietes(), 9);
    EXPECT_EQ(NombreFeuilles(sac), 9 * 3 * 30);
    EXPECT_TRUE(sac.Get(QStringLiteral("CR_Matieres.GA_Liste.PAI_Nom"), false));
    EXPECT_TRUE(sac.Get(QStringLiteral("CR_Salles.GA_FicheCours.PAI_Site"), false));
    EXPECT_TRUE(sac.ProprieteExiste(QStringLiteral("CR_Entreprises.GA_Grille.PAI_Telephone")));
    EXPECT_FALSE(sac.Get(QStringLiteral("CR_Entreprises.GA_Grille.PAI_Telephone"), true));
    TProprietes sacTri;
    TSauvegardeurTLV::LireTLV(sacTri, &flux);
    EXPECT_EQ(NombreFeuilles(sacTri), 9 * 3 * 11);
    EXPECT_TRUE(sacTri.Get(QStringLiteral("CR_Salles.GA_FicheCours.CT_LibelleLong"), false));

    flux.SetPosition(0);
    TTableParametresAffichage relu;
    relu.Lire(FormateurPreferences(&flux).get());
    TTableChampsTri reluTri(nullptr, relu);
    reluTri.Lire(FormateurPreferences(&flux).get(), relu);
    EXPECT_TRUE(relu == affichage);
    EXPECT_EQ(reluTri.LireMasqueTableauParGenre(C::CR_Salles, G::GA_FicheCours), TypeEnsembleChampsTri{T::CT_LibelleLong});
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

// Fresh tables, every category, place and field written; read back, the same bytes again.
TEST(TableParametresAffichage, DesTablesNeuvesOctetPourOctet) {
    TTableParametresAffichage affichage;
    TTableChampsTri tri(nullptr, affichage);
    const QByteArray goldenAffichage = test::OctetsGoldenPreferences("affichageressources.hex");
    const QByteArray goldenTri = test::OctetsGoldenPreferences("champstriressources.hex");
    ASSERT_FALSE(goldenAffichage.isEmpty());
    ASSERT_FALSE(goldenTri.isEmpty());
    TMemoryStream flux;
    affichage.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets().toHex(), goldenAffichage.toHex());
    TMemoryStream fluxTri;
    tri.Ecrire(FormateurPreferences(&fluxTri).get());
    EXPECT_EQ(fluxTri.Octets().toHex(), goldenTri.toHex());

    TMemoryStream lecture(goldenAffichage + goldenTri);
    TTableParametresAffichage relu;
    ASSERT_TRUE(relu.ModifierParametresAffichage(C::CR_Salles, G::GA_Liste, {P::PAI_Site}));
    relu.Lire(FormateurPreferences(&lecture).get());
    TTableChampsTri reluTri(nullptr, relu);
    reluTri.Lire(FormateurPreferences(&lecture).get(), relu);
    EXPECT_TRUE(relu == affichage);
    TMemoryStream reecrit;
    reluTri.Ecrire(FormateurPreferences(&reecrit).get());
    EXPECT_EQ(reecrit.Octets().toHex(), goldenTri.toHex());
}

TEST(TableParametresAffichage, UnChampTexteRameneLesDefauts) {
    TProprietes sac;
    sac.Ajouter(QStringLiteral("CR_Salles.GA_Liste.PAI_Site"), true);
    sac.Ajouter(QStringLiteral("CR_Matieres.GA_Liste.PAI_Code"), QStringLiteral("oui"));
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&sac, &flux);
    flux.SetPosition(0);
    TTableParametresAffichage table;
    table.Lire(FormateurPreferences(&flux).get());
    EXPECT_TRUE(table == TTableParametresAffichage());

    // Without the text field, a missing field reads as not shown.
    sac.Supprimer(QStringLiteral("CR_Matieres.GA_Liste.PAI_Code"), true);
    TMemoryStream flux2;
    TSauvegardeurTLV::EcrireTLV(&sac, &flux2);
    flux2.SetPosition(0);
    table.Lire(FormateurPreferences(&flux2).get());
    EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Salles, G::GA_Liste), TypeParametresAffichage{P::PAI_Site});
    EXPECT_EQ(table.LireValeurTableauParGenre(C::CR_Matieres, G::GA_Liste), TypeParametresAffichage{P::PAI_Nom});
}

} // namespace parametresaffichageressources_test
} // namespace zv
