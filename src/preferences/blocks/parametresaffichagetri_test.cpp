// List sorts: placeholder fallbacks, the stored form and what each older version holds.

#include "preferences/blocks/parametresaffichagetri.h"

#include "foundation/types/version.h"
#include "model/calendars/testsupportcalendriers.h"
#include "preferences/bags/testsupportpreferences.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace parametresaffichagetri_test {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;
using TTri = TParametresUtilisateurAffichageTri;

TypeVersion Version(std::vector<uint8_t> ANumeros) {
    return TypeVersion::Create(std::move(ANumeros));
}

struct AffichageTri : ::testing::Test {
    AffichageTri() : FBase(CreerBaseXi<test::TBaseXiCalendriers>(0)), FTri(FBase->XiFamille) {}

    uint32_t Famille(const QString& ANom) {
        TypeFamille f;
        FBase->XiFamille->InitialiserArticle(f);
        f.Nom = ANom;
        f.Genres = {TypeGenreFamilles::GF_Cours};
        return FBase->XiFamille->Ajouter(f);
    }
    void Lire(TTri& ATri, const QByteArray& AOctets, const TypeVersion& AVersion, int64_t ALus = -1) {
        TMemoryStream flux(AOctets);
        ATri.Lire(FormateurPreferences(&flux).get(), AVersion);
        EXPECT_EQ(flux.GetPosition(), ALus < 0 ? flux.GetSize() : ALus);
    }

    std::unique_ptr<test::TBaseXiCalendriers> FBase;
    TTri FTri;
};

TEST_F(AffichageTri, LeBidonDonneLaColonneDeRepli) {
    struct Cas {
        const char* FNom;
        std::function<void(TTri&)> FBidon;
        std::function<bool(const TTri&)> FRepli;
    };
    const Cas cas[] = {
        {"cours 1", [](TTri& t) { t.SetChampsListeCours1({}); },
         [](const TTri& t) { return t.ChampsListeCours1().GenreColonne == TypeColonneCours::ColCoursMatiere; }},
        {"cours 2", [](TTri& t) { t.SetChampsListeCours2({}); },
         [](const TTri& t) { return t.ChampsListeCours2().GenreColonne == TypeColonneCours::ColCoursClasse; }},
        {"cours non placés 1", [](TTri& t) { t.SetChampsListeCoursNonPlace1(TypeColonneCours::ColCoursBidon); },
         [](const TTri& t) { return t.ChampsListeCoursNonPlace1() == TypeColonneCours::ColCoursMatiere; }},
        {"entreprises 2", [](TTri& t) { t.SetChampsListeEntreprise2({}); },
         [](const TTri& t) {
             return t.ChampsListeEntreprise2().GenreColonne == TypeColonneEntreprise::ColEntrepriseNom;
         }},
        {"maîtres de stage 2", [](TTri& t) { t.SetChampsListeMaitreDeStage2({}); },
         [](const TTri& t) {
             return t.ChampsListeMaitreDeStage2().GenreColonne == TypeColonneMaitreDeStage::ColMaitreDeStageNom;
         }},
        {"salles libres", [](TTri& t) { t.SetChampsListeSallesLibres(TypeChampsDuTriSallesLibres::TriBidonSL); },
         [](const TTri& t) { return t.ChampsListeSallesLibres() == TypeChampsDuTriSallesLibres::TriNomSL; }},
        {"oraux 2", [](TTri& t) { t.SetChampsListeOral2({}); },
         [](const TTri& t) { return t.ChampsListeOral2().GenreColonne == TypeColonneOral::ColOralClasse; }},
    };
    for (const Cas& c : cas) {
        TTri tri(FBase->XiFamille);
        c.FBidon(tri);
        EXPECT_TRUE(c.FRepli(tri)) << c.FNom;
        EXPECT_TRUE(tri.SontModifies()) << c.FNom;
        // The same again changes nothing.
        tri.Reset();
        c.FBidon(tri);
        EXPECT_FALSE(tri.SontModifies()) << c.FNom;
    }

    // A family alone is a change; the SMS archive's columns take any value.
    FTri.SetChampsListeMatiere({TypeColonneMatiere::ColMatiereLibelle, 4});
    EXPECT_TRUE(FTri.SontModifies());
    FTri.Reset();
    FTri.SetChampsArchiveSMS(TypeGenreIndividu::GI_Parent, TypeColonneArchiveSMS::ColArcSMSDate);
    EXPECT_FALSE(FTri.SontModifies());
    FTri.SetChampsArchiveSMS(TypeGenreIndividu::GI_Parent, TypeColonneArchiveSMS::ColArcSMSEtat);
    EXPECT_TRUE(FTri.SontModifies());
    EXPECT_EQ(FTri.GetChampsArchiveSMS(TypeGenreIndividu::GI_Parent), TypeColonneArchiveSMS::ColArcSMSEtat);
    EXPECT_EQ(FTri.GetChampsArchiveSMS(TypeGenreIndividu::GI_Personnel), TypeColonneArchiveSMS::ColArcSMSDate);
}

TEST_F(AffichageTri, DefautsOctetPourOctet) {
    TMemoryStream flux;
    FTri.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets().toHex(), OctetsGoldenPreferences("affichagetri.hex").toHex());
}

TEST_F(AffichageTri, FamillesEcritesParIdentEtRelues) {
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"));
    const uint32_t ident = FBase->XiFamille->IdentDepuisNumero(niveaux);
    FTri.SetChampsListeCours1({TypeColonneCours::ColCoursFamille, niveaux});
    FTri.SetChampsListePanneauLumineux({TypeColonnePanneauLumineux::ColPanneauFamille, niveaux});
    FTri.SetChampsListeOral2({TypeColonneOral::ColOralFamille, niveaux});
    TMemoryStream flux;
    FTri.Ecrire(FormateurPreferences(&flux).get());
    QByteArray attendu = OctetsGoldenPreferences("affichagetri.hex");
    attendu.replace(8, 8, test::TOctets().Cardinal(13).Cardinal(ident).Octets);
    attendu.replace(attendu.size() - 8 - 8 - 16 - 4, 4, test::TOctets().Cardinal(2).Octets);
    attendu.replace(attendu.size() - 8, 8, test::TOctets().Cardinal(4).Cardinal(ident).Octets);
    EXPECT_EQ(flux.Octets().toHex(), attendu.toHex());

    // An identifier that names no family any more reads as none.
    QByteArray inconnue = attendu;
    inconnue.replace(12, 4, test::TOctets().Cardinal(ident + 40).Octets);
    TTri relu(FBase->XiFamille);
    Lire(relu, attendu, Version({12, 0, 0, 0}));
    EXPECT_TRUE(relu.ChampsListeCours1() == (TypeColonneAffichageCours{TypeColonneCours::ColCoursFamille, niveaux}));
    EXPECT_TRUE(relu.ChampsListeOral2() == (TypeColonneAffichageOral{TypeColonneOral::ColOralFamille, niveaux}));
    EXPECT_EQ(relu.ChampsListePanneauLumineux().NumeroFamille, 0u);
    EXPECT_FALSE(relu.SontModifies());
    Lire(relu, inconnue, Version({12, 0, 0, 0}));
    EXPECT_EQ(relu.ChampsListeCours1().NumeroFamille, 0u);
}

TEST_F(AffichageTri, CeQueChaqueVersionContient) {
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"));
    const QByteArray golden = OctetsGoldenPreferences("affichagetri.hex");
    // Values that an older stream must not touch.
    const auto preparer = [&](TTri& ATri) {
        ATri.SetChampsListeCours1({TypeColonneCours::ColCoursFamille, niveaux});
        ATri.SetChampsListePanneauLumineux({TypeColonnePanneauLumineux::ColPanneauProfil});
        ATri.SetChampsArchiveSMS(TypeGenreIndividu::GI_Etudiant, TypeColonneArchiveSMS::ColArcSMSTexte);
        ATri.SetChampsListeOral1({TypeColonneOral::ColOralSalle});
        ATri.SetChampsListeStage(TypeColonneStage::ColStageSujet);
        ATri.Reset();
    };

    TTri v10(FBase->XiFamille);
    preparer(v10);
    Lire(v10, OctetsGoldenPreferences("affichagetri10.hex"), Version({10, 5, 0, 0}));
    EXPECT_EQ(v10.ChampsListeDemandeReservation(), TypeColonneDemandeReservation::ColDemandeurDR);
    EXPECT_TRUE(v10.ChampsListeCours1() == (TypeColonneAffichageCours{TypeColonneCours::ColCoursMatiere, 0}));
    EXPECT_TRUE(v10.ChampsListeEntreprise1()
                == (TypeColonneAffichageEntreprise{TypeColonneEntreprise::ColEntrepriseVille, 0}));
    EXPECT_EQ(v10.ChampsListeMaitreDeStage2().GenreColonne, TypeColonneMaitreDeStage::ColMaitreDeStageNom);
    EXPECT_EQ(v10.ChampsListeStage(), TypeColonneStage::ColStageEntreprise);
    EXPECT_EQ(v10.ChampsListePanneauLumineux().GenreColonne, TypeColonnePanneauLumineux::ColPanneauProfil);
    EXPECT_EQ(v10.GetChampsArchiveSMS(TypeGenreIndividu::GI_Etudiant), TypeColonneArchiveSMS::ColArcSMSTexte);
    EXPECT_EQ(v10.ChampsListeOral1().GenreColonne, TypeColonneOral::ColOralSalle);
    EXPECT_FALSE(v10.SontModifies());

    // Before 10.0 the stream ends after the unplaced courses.
    const QByteArray avant10 = OctetsGoldenPreferences("affichagetri10.hex").left(19 * 4);
    TTri v9(FBase->XiFamille);
    preparer(v9);
    Lire(v9, avant10, Version({9, 1}));
    EXPECT_EQ(v9.ChampsListeStage(), TypeColonneStage::ColStageSujet);
    EXPECT_EQ(v9.ChampsListeEntreprise1().GenreColonne, TypeColonneEntreprise::ColEntrepriseNom);

    // From 11.0 everything but the oral exams.
    TTri v11(FBase->XiFamille);
    preparer(v11);
    Lire(v11, golden, Version({11, 0, 0, 0}), golden.size() - 16);
    EXPECT_TRUE(v11.ChampsListeCours1() == (TypeColonneAffichageCours{TypeColonneCours::ColCoursJourHeure, 0}));
    EXPECT_EQ(v11.GetChampsArchiveSMS(TypeGenreIndividu::GI_Etudiant), TypeColonneArchiveSMS::ColArcSMSDate);
    EXPECT_EQ(v11.ChampsListePanneauLumineux().GenreColonne, TypeColonnePanneauLumineux::ColPanneauNom);
    EXPECT_EQ(v11.ChampsListeOral1().GenreColonne, TypeColonneOral::ColOralSalle);
}

TEST_F(AffichageTri, FluxEndommageNeChangeRien) {
    const QByteArray golden = OctetsGoldenPreferences("affichagetri.hex");
    QByteArray horsBornes = golden;
    horsBornes.replace(0, 4, test::TOctets().Cardinal(23).Octets);
    QByteArray orauxHorsBornes = golden;
    orauxHorsBornes.replace(golden.size() - 16, 4, test::TOctets().Cardinal(14).Octets);
    const QByteArray cas[] = {golden.left(golden.size() - 1), golden.left(10), horsBornes, orauxHorsBornes};
    for (const QByteArray& octets : cas) {
        TTri tri(FBase->XiFamille);
        tri.SetChampsListeGroupe(TypeColonneGroupe::ColGroupeCode);
        TMemoryStream flux(octets);
        EXPECT_EQ(test::MessageDe([&] { tri.Lire(FormateurPreferences(&flux).get(), Version({12, 0, 0, 0})); }),
                  QStringLiteral("Erreur de lecture du flux"))
            << octets.size();
        EXPECT_EQ(tri.ChampsListeGroupe(), TypeColonneGroupe::ColGroupeCode);
        EXPECT_EQ(tri.ChampsListeDemandeReservation(), TypeColonneDemandeReservation::ColDateDR);
    }
}

} // namespace parametresaffichagetri_test
} // namespace zv
