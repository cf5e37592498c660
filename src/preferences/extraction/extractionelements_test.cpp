// The extraction of a table and of the connected user's own booking requests, on a small base:
// four requests (idents 0x65 to 0x68) made by a teacher, by the connected user, by another user
// and again by the connected user.

#include "preferences/extraction/extractionelements.h"

#include "model/absences/testsupportabsences.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "preferences/bags/testsupportpreferences.h"

#include <gtest/gtest.h>

namespace zv {
namespace extractionelements_test {
namespace {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;
using D = TypeDemandeurDemandeReservation;

struct Extractions : ::testing::Test {
    Extractions() {
        auto& b = FBase.Xi();
        FProf = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        FMoi = b.XiCopieUtilisateur->Ajouter({0, 3, QStringLiteral("Moi"), QString(), 0});
        FAutre = b.XiCopieUtilisateur->Ajouter({0, 4, QStringLiteral("Autre"), QString(), 0});
    }

    uint32_t Demande(D AGenre, uint32_t ADemandeur) {
        TXiDemandeReservation& xi = Xi();
        TypeDemandeReservation demande;
        xi.InitialiserArticle(demande);
        demande.GenreDemandeur = AGenre;
        demande.NumeroDemandeur = ADemandeur;
        return xi.Ajouter(demande);
    }
    void QuatreDemandes() {
        Xi().SetDernierIdent(0x64);
        FDemandes = {Demande(D::ddrProfesseur, FProf), Demande(D::ddrUtilisateur, FMoi),
                     Demande(D::ddrUtilisateur, FAutre), Demande(D::ddrUtilisateur, FMoi)};
    }
    TXiDemandeReservation& Xi() { return *FBase.Xi().XiDemandeReservation; }

    test::TBaseAbsencesEssai FBase;
    uint32_t FProf = 0;
    uint32_t FMoi = 0;
    uint32_t FAutre = 0;
    TCardinalDynArray FDemandes;
};

} // namespace

TEST_F(Extractions, UneNouvelleExtractionTientTouteLaTable) {
    EXPECT_EQ(TExtractionElements(&Xi()).NombreElementsExtraits(), 0);
    QuatreDemandes();
    TExtractionElements extraction(&Xi());
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual(FDemandes));

    extraction.ExtraireElementNumero(FDemandes[1], false);
    extraction.ExtraireElementNumero(99, true);
    extraction.ExtraireElementNumero(0, true);
    EXPECT_EQ(extraction.NombreElementsExtraits(), 3);
    EXPECT_FALSE(extraction.LElementNumeroEstExtrait(FDemandes[1]));
    EXPECT_FALSE(extraction.LElementNumeroEstExtrait(99));

    extraction.ExtraireTousLesElements(false);
    EXPECT_EQ(extraction.NombreElementsExtraits(), 0);
    extraction.ExtraireListeElements({FDemandes[3], 99, FDemandes[0]}, true);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({FDemandes[0], FDemandes[3]}));
}

TEST_F(Extractions, MesDemandesIgnoreCellesDesAutres) {
    QuatreDemandes();
    TExtractionMesDemandes extraction(&Xi(), FMoi);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({FDemandes[1], FDemandes[3]}));

    extraction.ExtraireTousLesElements(false);
    extraction.ExtraireListeElements(FDemandes, true);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({FDemandes[1], FDemandes[3]}));
    extraction.ExtraireElementNumero(FDemandes[3], false);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({FDemandes[1]}));

    EXPECT_EQ(TExtractionMesDemandes(&Xi(), FAutre).NombreElementsExtraits(), 1);
    EXPECT_EQ(TExtractionMesDemandes(&Xi(), 0).NombreElementsExtraits(), 0);
}

TEST_F(Extractions, FormeStockee) {
    QuatreDemandes();
    TExtractionMesDemandes extraction(&Xi(), FMoi);
    TMemoryStream flux;
    extraction.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets(), OctetsGoldenPreferences("extractionmesdemandes.hex"));

    TExtractionElements toutes(&Xi());
    flux.SetPosition(0);
    toutes.Lire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_TRUE(toutes.ListeElementsExtraits().IsEqual({FDemandes[1], FDemandes[3]}));
}

TEST_F(Extractions, LaLectureSuitLesReglesEtSauteLesIdentsInconnus) {
    QuatreDemandes();
    Xi().Supprimer(FDemandes[3]);
    // Every request, an unknown ident and 0: only the user's own request that still exists.
    const QByteArray octets = test::TOctets()
                                  .Integer(6)
                                  .Cardinal(0x65).Cardinal(0x66).Cardinal(0x67).Cardinal(0x68)
                                  .Cardinal(0x99).Cardinal(0)
                                  .Valeur();
    TMemoryStream flux(octets);
    TExtractionMesDemandes extraction(&Xi(), FMoi);
    extraction.ExtraireTousLesElements(false);
    extraction.Lire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({FDemandes[1]}));
}

TEST_F(Extractions, FluxTronqueLeveSansRienChanger) {
    QuatreDemandes();
    const QByteArray golden = OctetsGoldenPreferences("extractionmesdemandes.hex");
    TExtractionElements extraction(&Xi());
    for (qsizetype taille : {qsizetype(0), qsizetype(3), golden.size() - 1}) {
        SCOPED_TRACE(taille);
        TMemoryStream flux(golden.left(taille));
        try {
            extraction.Lire(FormateurPreferences(&flux).get());
            ADD_FAILURE() << "a truncated extraction must raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual(FDemandes));
    }
}

} // namespace extractionelements_test
} // namespace zv
