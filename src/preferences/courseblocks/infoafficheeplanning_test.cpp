#include "preferences/courseblocks/infoafficheeplanning.h"

#include "foundation/serialisation/testsupportoctets.h"
#include "model/parameters/parametresplacement.h"
#include "preferences/bags/testsupportpreferences.h"
#include "records/indexes/indexcomparaison.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {
namespace infoafficheeplanning_test {
namespace {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;
using G = TypeGenreRessourceEx;
using A = TypeGenreAAfficher;

struct TInfo {
    A Affiche;
    bool Visible;
};

struct InfoAffichee : ::testing::Test {
    InfoAffichee() {
        Site.InitialiserNouvelleBase();
        Xi.InitialiserParDefaut();
    }
    void ActiverSites(bool AActifs) {
        Site.SetGenreActivation(AActifs ? TypeGenreActivation::ToutMoment : TypeGenreActivation::Aucune);
    }
    // The kind's records in rank order, ranks checked to run from 1.
    std::vector<TInfo> InfosDe(G AGenre) {
        TypeInfoAfficheePlanning cle;
        cle.GenreRessource = AGenre;
        TCardinalDynArray numeros;
        Xi.IndexRang()->ChercherTousNumeros(&cle, 1, numeros);
        std::vector<TInfo> infos;
        for (uint32_t numero : numeros) {
            const TypeInfoAfficheePlanning& info = *Xi.Donnees(numero);
            EXPECT_EQ(info.RangAffiche, infos.size() + 1);
            infos.push_back({info.GenreAffiche, info.Visible});
        }
        return infos;
    }
    void ModifierRang(G AGenre, A AAffiche, uint32_t ARang) {
        for (uint32_t numero = 1; numero < Xi.ProchainNumero(); ++numero) {
            TypeInfoAfficheePlanning info;
            if (Xi.Lire(numero, info) && info.GenreRessource == AGenre && info.GenreAffiche == AAffiche) {
                info.RangAffiche = ARang;
                ASSERT_TRUE(Xi.Modifier(numero, info));
            }
        }
    }
    std::vector<TypeInfoAfficheePlanning> Contenu() {
        TCardinalDynArray numeros;
        Xi.IndexRang()->ListeNumeros(numeros);
        std::vector<TypeInfoAfficheePlanning> contenu;
        for (uint32_t numero : numeros)
            contenu.push_back(*Xi.Donnees(numero));
        return contenu;
    }

    TParametresTemps Temps;
    TParametresSite Site{&Temps};
    TXiInfoAfficheePlanning Xi{&Site};
};

bool operator==(const TInfo& X, const TInfo& Y) {
    return X.Affiche == Y.Affiche && X.Visible == Y.Visible;
}

} // namespace

TEST_F(InfoAffichee, ValeursParDefaut) {
    constexpr bool V = true, M = false;
    const std::pair<G, std::vector<TInfo>> attendus[] = {
        {G::ProfesseurEx,
         {{A::AffMatiere, V}, {A::AffProf, M}, {A::AffClasse, V}, {A::AffSalle, V}, {A::AffSite, V}, {A::AffPond, V},
          {A::AffMemo, V}, {A::AffTypo, V}, {A::AffSalleDemande, V}}},
        {G::GroupeEx,
         {{A::AffClasse, V}, {A::AffMatiere, V}, {A::AffProf, V}, {A::AffSalle, V}, {A::AffSite, V}, {A::AffPond, V},
          {A::AffMemo, V}, {A::AffTypo, V}, {A::AffAutrePublic, V}, {A::AffSalleDemande, V}}},
        {G::ClasseEx,
         {{A::AffClasse, V}, {A::AffMatiere, V}, {A::AffProf, V}, {A::AffSalle, V}, {A::AffSite, V}, {A::AffPond, V},
          {A::AffMemo, V}, {A::AffTypo, V}, {A::AffAutrePublic, M}, {A::AffSalleDemande, V}}},
        {G::SalleEx,
         {{A::AffMatiere, V}, {A::AffProf, V}, {A::AffClasse, V}, {A::AffSalle, M}, {A::AffSite, V}, {A::AffPond, V},
          {A::AffMemo, V}, {A::AffTypo, V}, {A::AffSalleDemande, V}}},
        {G::EleveEx,
         {{A::AffClasse, V}, {A::AffMatiere, V}, {A::AffProf, V}, {A::AffSalle, V}, {A::AffSite, V}, {A::AffPond, V},
          {A::AffMemo, V}, {A::AffTypo, V}, {A::AffAutrePublic, M}, {A::AffSalleDemande, V}}},
        {G::MatiereEx,
         {{A::AffProf, V}, {A::AffClasse, V}, {A::AffSalle, V}, {A::AffSite, V}, {A::AffPond, V}, {A::AffMemo, V},
          {A::AffTypo, V}, {A::AffSalleDemande, V}}},
    };
    int32_t total = 0;
    for (const auto& [genre, infos] : attendus) {
        SCOPED_TRACE(int(genre));
        EXPECT_EQ(InfosDe(genre), infos);
        total += int32_t(infos.size());
    }
    EXPECT_EQ(Xi.NbArticles(), total);
    EXPECT_EQ(Xi.RangInfoSite(G::MatiereEx), 4u);
    EXPECT_EQ(Xi.RangInfoSite(G::ProfesseurEx), 5u);
    EXPECT_EQ(Xi.RangInfoSite(G::PartieEx), std::numeric_limits<uint32_t>::max());
}

TEST_F(InfoAffichee, LeSiteNApparaitQuAvecLaGestionDesSites) {
    ActiverSites(false);
    EXPECT_EQ(Xi.GenresAAfficher(G::SalleEx),
              (TypeArrayOfGenreAAfficher{A::AffMatiere, A::AffProf, A::AffClasse, A::AffPond, A::AffMemo, A::AffTypo,
                                         A::AffSalleDemande}));
    ActiverSites(true);
    EXPECT_EQ(Xi.GenresAAfficher(G::SalleEx),
              (TypeArrayOfGenreAAfficher{A::AffMatiere, A::AffProf, A::AffClasse, A::AffSite, A::AffPond, A::AffMemo,
                                         A::AffTypo, A::AffSalleDemande}));

    // The site first: skipped while sites are not used.
    ModifierRang(G::ProfesseurEx, A::AffMatiere, 5);
    ModifierRang(G::ProfesseurEx, A::AffSite, 1);
    EXPECT_TRUE(Xi.PositionnerSurPremier(G::ProfesseurEx));
    EXPECT_EQ(Xi.Courant().GenreAffiche, A::AffSite);
    EXPECT_FALSE(Xi.EstInfoSiteMasquee());
    ActiverSites(false);
    EXPECT_TRUE(Xi.PositionnerSurPremier(G::ProfesseurEx));
    EXPECT_EQ(Xi.Courant().GenreAffiche, A::AffProf);
    EXPECT_TRUE(Xi.ChercherRang(G::ProfesseurEx, 1));
    EXPECT_TRUE(Xi.EstInfoSiteMasquee());
    EXPECT_FALSE(Xi.ChercherRang(G::ProfesseurEx, 10));
    EXPECT_FALSE(Xi.PositionnerSurPremier(G::PersonnelEx));
}

TEST_F(InfoAffichee, UnePartieEtUnePartitionMontrentLaPromotion) {
    ActiverSites(true);
    const TypeArrayOfGenreAAfficher promotion = Xi.GenresAAfficher(G::ClasseEx);
    EXPECT_EQ(promotion.size(), 9);
    EXPECT_EQ(Xi.GenresAAfficher(G::PartieEx), promotion);
    EXPECT_EQ(Xi.GenresAAfficher(G::PartitionEx), promotion);
    EXPECT_TRUE(Xi.GenresAAfficher(G::PersonnelEx).isEmpty());
}

TEST(InfoAfficheePlanning, FormeStockee) {
    TXiInfoAfficheePlanning xi(nullptr);
    xi.Ajouter({G::ClasseEx, A::AffMatiere, true, 2});
    xi.Ajouter({G::ProfesseurEx, A::AffSite, false, 5});
    xi.Ajouter({G::ClasseEx, A::AffClasse, true, 1});
    TMemoryStream flux;
    EXPECT_TRUE(xi.Ecrire(FormateurPreferences(&flux).get()));
    EXPECT_EQ(flux.Octets(), OctetsGoldenPreferences("infoafficheeplanning.hex"));

    TXiInfoAfficheePlanning relu(nullptr);
    flux.SetPosition(0);
    EXPECT_TRUE(relu.Lire(FormateurPreferences(&flux).get()));
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_EQ(relu.NbArticles(), 3);
    EXPECT_EQ(relu.GenresAAfficher(G::ClasseEx), (TypeArrayOfGenreAAfficher{A::AffClasse, A::AffMatiere}));
    EXPECT_EQ(relu.RangInfoSite(G::ProfesseurEx), 5u);
}

TEST_F(InfoAffichee, LaLectureSePoseSurLesValeursParDefaut) {
    const std::vector<TypeInfoAfficheePlanning> defauts = Contenu();
    TMemoryStream flux(OctetsGoldenPreferences("infoafficheeplanning.hex"));
    EXPECT_TRUE(Xi.Lire(FormateurPreferences(&flux).get()));
    EXPECT_EQ(Xi.NbArticles(), int32_t(defauts.size()));
    EXPECT_EQ(Xi.RangInfoSite(G::ProfesseurEx), 5u);
    std::vector<TypeInfoAfficheePlanning> attendus = defauts;
    for (TypeInfoAfficheePlanning& info : attendus) {
        if (info.GenreRessource == G::ProfesseurEx && info.GenreAffiche == A::AffSite)
            info.Visible = false;
        if (info.GenreRessource == G::ClasseEx && info.GenreAffiche == A::AffMatiere)
            info.RangAffiche = 2;
    }
    EXPECT_EQ(Contenu(), attendus) << "the records the stream does not mention keep their defaults";

    // A record the table lacks is added; a block without records changes nothing.
    const QByteArray nouveau = test::TOctets().Cardinal(1).Cardinal(8).Integer(int32_t(G::PartieEx))
                                   .Integer(int32_t(A::AffMemo)).Booleen(true).Cardinal(1).Valeur();
    TMemoryStream fluxNouveau(nouveau);
    EXPECT_TRUE(Xi.Lire(FormateurPreferences(&fluxNouveau).get()));
    EXPECT_EQ(Xi.NbArticles(), int32_t(defauts.size() + 1));
    EXPECT_EQ(Xi.GenresAAfficher(G::PartieEx), Xi.GenresAAfficher(G::ClasseEx)) << "parts show the promotion's";

    const std::vector<TypeInfoAfficheePlanning> avant = Contenu();
    TMemoryStream vide(test::TOctets().Cardinal(0).Cardinal(8).Valeur());
    EXPECT_FALSE(Xi.Lire(FormateurPreferences(&vide).get()));
    EXPECT_EQ(vide.GetPosition(), 8);
    EXPECT_EQ(Contenu(), avant);
}

TEST_F(InfoAffichee, FluxTronqueOuEnumerationHorsBornesLeveSansRienChanger) {
    const QByteArray golden = OctetsGoldenPreferences("infoafficheeplanning.hex");
    QByteArray genreHorsBornes = golden;
    genreHorsBornes[8 + 13] = 11; // a resource kind past InvalideEx
    QByteArray afficheHorsBornes = golden;
    afficheHorsBornes[8 + 2 * 13 + 4] = 10; // a piece past AffSalleDemande
    const std::vector<TypeInfoAfficheePlanning> avant = Contenu();
    for (const QByteArray& octets : {golden.left(4), golden.left(8 + 13 + 5), golden.left(golden.size() - 1),
                                     genreHorsBornes, afficheHorsBornes}) {
        SCOPED_TRACE(octets.toHex().toStdString());
        TMemoryStream flux(octets);
        try {
            Xi.Lire(FormateurPreferences(&flux).get());
            ADD_FAILURE() << "a damaged block must raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_EQ(Contenu(), avant);
    }
}

} // namespace infoafficheeplanning_test
} // namespace zv
