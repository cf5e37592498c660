// Hour-count settings: the extractions that follow their tables, the course extraction rebuilt from
// them, the counts, and the stored form.

#include "preferences/blocks/parametresdecomptes.h"

#include "model/absences/testsupportabsences.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/bags/testsupportpreferences.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"

#include <gtest/gtest.h>


namespace zv {
namespace parametresdecomptes_test {
namespace {

using G = TypeGenreRessource;
using test::FormateurPreferences;

struct Decomptes : ::testing::Test {
    Decomptes()
        : FRequetesCours(FBase.Xi().XiCours, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, FBase.Xi().XiRessource, FBase.Xi().XiRelationCours, nullptr,
                         FBase.Xi().XiRelationParenteCours),
          FRequetesAnnulations(FBase.Xi().XiAnnulationCours, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, FBase.Xi().XiRessource, nullptr, nullptr,
                               FBase.Xi().XiRelationAnnulationCoursRessource, nullptr),
          FRessources(&FRequetesCours, &FRequetesAnnulations) {
        test::TBaseXiAbsences& b = FBase.Xi();
        test::PublierChangementsTables(b);
        FTables = {b.XiCours, b.XiAnnulationCours, b.XiMatiere, b.XiRessource, b.Publisher(), &FRessources};
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Physique");
        FPhysique = b.XiMatiere->Ajouter(matiere);
        FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
        FPromo = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
        FTD = FBase.AjouterRessource(G::TD, QStringLiteral("L1-A"));
        FSalle = FBase.AjouterRessource(G::Salle, QStringLiteral("A12"));
        FGroupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("Bloc"));
        // A course of the teacher; one of the promotion in a room, of physics; one without any
        // resource, of physics; a father course of the teacher.
        FCoursProf = Cours(FBase.FMatiere, {FProf});
        FCoursPromo = Cours(FPhysique, {FPromo, FSalle});
        FCoursSeul = Cours(FPhysique, {});
        TypeCours pere;
        b.XiCours->InitialiserArticle(pere);
        pere.ParenteCours = TypeParenteCours::CoursPere;
        FCoursPere = b.XiCours->Ajouter(pere);
        Relier(FCoursPere, FProf);
    }

    // The resource on the course for the first week only.
    void Relier(uint32_t ACours, uint32_t ARessource) {
        TypeRelationCours relation;
        relation.NumeroCours = ACours;
        relation.NumeroRessource = ARessource;
        relation.NumeroOrdre = 1;
        relation.DomaineRelation = TypeDomaine{1};
        FBase.Xi().XiRelationCours->Ajouter(relation);
    }

    uint32_t Cours(uint32_t AMatiere, const TCardinalDynArray& ARessources) {
        TypeCours cours;
        FBase.Xi().XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = AMatiere;
        const uint32_t numero = FBase.Xi().XiCours->Ajouter(cours);
        for (uint32_t ressource : ARessources)
            Relier(numero, ressource);
        return numero;
    }

    test::TBaseAbsencesEssai FBase;
    TRequetesCours FRequetesCours;
    TRequetesAnnulationCours FRequetesAnnulations;
    TRessourcesCoursDecomptesRequetes FRessources;
    TTablesDecomptes FTables;
    uint32_t FPhysique = 0, FProf = 0, FPromo = 0, FTD = 0, FSalle = 0, FGroupe = 0;
    uint32_t FCoursProf = 0, FCoursPromo = 0, FCoursSeul = 0, FCoursPere = 0;
};

TEST_F(Decomptes, ExtractionDesCoursSelonLesRessourcesLesMatieresEtLesDrapeaux) {
    TParametresUtilisateursDecomptesHoraires decomptes(FTables);
    EXPECT_EQ(decomptes.CoursExtraits().NombreElementsExtraits(), 4);
    EXPECT_FALSE(decomptes.SontModifies());
    struct Cas {
        const char* FNom;
        TCardinalDynArray FMatieres;
        TCardinalDynArray FRessources;
        bool FSansPromo, FSansSalle, FSansProf;
        TCardinalDynArray FCours;
    };
    const Cas cas[] = {
        {"teacher", {}, {FProf}, false, false, false, {FCoursProf}},
        {"room", {}, {FSalle}, false, false, false, {FCoursPromo}},
        {"subject", {FPhysique}, {}, false, false, false, {FCoursPromo, FCoursSeul}},
        {"without teacher", {}, {FGroupe}, false, false, true, {FCoursPromo, FCoursSeul}},
        {"without teacher, whatever the resources", {}, {FProf}, false, false, true, {FCoursProf, FCoursPromo, FCoursSeul}},
        {"without room", {}, {}, false, true, false, {FCoursProf, FCoursSeul}},
        {"without promotion", {}, {}, true, false, false, {FCoursProf, FCoursSeul}},
        {"nothing", {}, {FTD}, false, false, false, {}},
    };
    for (const Cas& c : cas) {
        decomptes.RemplacerExtraction(c.FMatieres, c.FRessources, c.FSansPromo, c.FSansSalle, c.FSansProf);
        EXPECT_EQ(decomptes.CoursExtraits().ListeElementsExtraits().Items(), c.FCours) << c.FNom;
        EXPECT_EQ(decomptes.RessourcesExtraites().ListeElementsExtraits().Items(), c.FRessources) << c.FNom;
        EXPECT_EQ(decomptes.AvecSansProf(), c.FSansProf) << c.FNom;
    }
    EXPECT_TRUE(decomptes.SontModifies());
    decomptes.Reset();
    EXPECT_FALSE(decomptes.SontModifies());

    // Adding, removing, keeping only some.
    decomptes.AjouterALExtraction({}, {FProf, FSalle}, false, false, false);
    EXPECT_EQ(decomptes.RessourcesExtraites().ListeElementsExtraits().Items(), (TCardinalDynArray{FProf, FTD, FSalle}));
    decomptes.Extraire({FPhysique}, {FSalle, FGroupe, FProf}, false, false, false);
    EXPECT_EQ(decomptes.RessourcesExtraites().ListeElementsExtraits().Items(), (TCardinalDynArray{FProf, FSalle}));
    EXPECT_EQ(decomptes.MatieresExtraites().NombreElementsExtraits(), 0);
    decomptes.EnleverDeLExtraction({}, {FProf}, false, false, false);
    EXPECT_EQ(decomptes.CoursExtraits().ListeElementsExtraits().Items(), (TCardinalDynArray{FCoursPromo}));

    decomptes.Initialiser();
    EXPECT_TRUE(decomptes.AvecSansPromo() && decomptes.AvecSansProf() && decomptes.AvecSansSalle());
    EXPECT_EQ(decomptes.RessourcesExtraites().NombreElementsExtraits(), 5);
}

TEST_F(Decomptes, CoursAnnulesDUneMatiereOuDUneRessourceExtraite) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TypeMotifAnnulation motif;
    motif.Libelle = QStringLiteral("Grève");
    const uint32_t numeroMotif = b.XiMotifAnnulation->Ajouter(motif);
    const auto annulation = [&](uint32_t ACours, uint32_t AMatiere, const TCardinalDynArray& ARessources) {
        TypeAnnulationCours a;
        b.XiAnnulationCours->InitialiserArticle(a);
        a.NumeroCours = ACours;
        a.NumeroMatiere = AMatiere;
        a.NumeroMotifAnnulation = numeroMotif;
        a.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
        a.NumeroPonderationAvantApport = a.NumeroPonderationApresApport = a.NumeroPonderationT2 =
            b.XiPonderation->PonderationParDefaut();
        const uint32_t numero = b.XiAnnulationCours->Ajouter(a);
        for (uint32_t ressource : ARessources) {
            TypeRelationAnnulationCoursRessource relation;
            relation.NumeroAnnulationCours = numero;
            relation.NumeroRessource = ressource;
            relation.NumeroOrdre = 1;
            relation.DomaineRelation = TypeDomaine{52};
            b.XiRelationAnnulationCoursRessource->Ajouter(relation);
        }
        return numero;
    };
    const uint32_t physique = annulation(FCoursPromo, FPhysique, {FPromo});
    const uint32_t salle = annulation(FCoursProf, FBase.FMatiere, {FSalle});
    TParametresUtilisateursDecomptesHoraires decomptes(FTables);
    decomptes.RemplacerExtraction({FPhysique}, {}, false, false, false);
    EXPECT_EQ(decomptes.CoursAnnulesExtraits().ListeElementsExtraits().Items(), (TCardinalDynArray{physique}));
    decomptes.RemplacerExtraction({}, {FSalle}, false, false, false);
    EXPECT_EQ(decomptes.CoursAnnulesExtraits().ListeElementsExtraits().Items(), (TCardinalDynArray{salle}));
}

TEST_F(Decomptes, RessourcesEtMatieresSuiventLeursTablesEtLesComptes) {
    TParametresUtilisateursDecomptesHoraires decomptes(FTables);
    decomptes.RemplacerExtraction({}, {FProf, FPromo, FTD, FGroupe}, false, false, false);
    EXPECT_EQ(decomptes.NombreProfsExtraits(), 1);
    EXPECT_EQ(decomptes.NombreDiplomesExtraits(), 2);
    EXPECT_EQ(decomptes.NombreGroupeExtraits(), 1);
    EXPECT_EQ(decomptes.NombreSallesExtraites(), 0);

    const uint32_t nouvelle = FBase.AjouterRessource(G::Salle, QStringLiteral("B04"));
    EXPECT_TRUE(decomptes.RessourcesExtraites().LElementNumeroEstExtrait(nouvelle));
    EXPECT_EQ(decomptes.NombreSallesExtraites(), 1);
    FBase.Xi().XiRessource->Supprimer(FGroupe);
    EXPECT_FALSE(decomptes.RessourcesExtraites().LElementNumeroEstExtrait(FGroupe));
    EXPECT_EQ(decomptes.NombreGroupeExtraits(), 0);

    TypeMatiere matiere;
    FBase.Xi().XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Chimie");
    const uint32_t chimie = FBase.Xi().XiMatiere->Ajouter(matiere);
    EXPECT_TRUE(decomptes.MatieresExtraites().LElementNumeroEstExtrait(chimie));
}

TEST_F(Decomptes, FormeStockeeEtFluxEndommage) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TParametresUtilisateursDecomptesHoraires decomptes(FTables);
    decomptes.RemplacerExtraction({FPhysique}, {FSalle, FProf}, true, false, true);
    decomptes.ParametresAffichage().Affecter(QStringLiteral("Col"), int32_t(3));
    TMemoryStream flux;
    decomptes.Ecrire(FormateurPreferences(&flux).get());
    // The identifiers the golden file names.
    ASSERT_EQ(b.XiMatiere->IdentDepuisNumero(FPhysique), 2u);
    ASSERT_EQ(b.XiRessource->IdentDepuisNumero(FProf), 1u);
    ASSERT_EQ(b.XiRessource->IdentDepuisNumero(FSalle), 4u);
    const QByteArray attendu = test::OctetsGoldenPreferences("decomptehoraire.hex");
    ASSERT_FALSE(attendu.isEmpty());
    EXPECT_EQ(flux.Octets().toHex(), attendu.toHex());

    TParametresUtilisateursDecomptesHoraires relu(FTables);
    TMemoryStream lecture(attendu);
    relu.Lire(FormateurPreferences(&lecture).get());
    EXPECT_EQ(lecture.GetPosition(), lecture.GetSize());
    EXPECT_EQ(relu.RessourcesExtraites().ListeElementsExtraits().Items(), (TCardinalDynArray{FProf, FSalle}));
    EXPECT_EQ(relu.CoursExtraits().ListeElementsExtraits().Items(), decomptes.CoursExtraits().ListeElementsExtraits().Items());
    EXPECT_EQ(relu.ParametresAffichage().Get(QStringLiteral("Col"), int32_t(0)), 3);
    EXPECT_TRUE(relu.AvecSansPromo() && relu.AvecSansProf() && !relu.AvecSansSalle());

    const QByteArray cas[] = {attendu.left(attendu.size() - 1), attendu.left(30), attendu.left(3)};
    for (const QByteArray& octets : cas) {
        TParametresUtilisateursDecomptesHoraires intact(FTables);
        TMemoryStream endommage(octets);
        EXPECT_EQ(test::MessageDe([&] { intact.Lire(FormateurPreferences(&endommage).get()); }),
                  QStringLiteral("Erreur de lecture du flux"))
            << octets.size();
        EXPECT_EQ(intact.RessourcesExtraites().NombreElementsExtraits(), 5) << octets.size();
        EXPECT_EQ(intact.MatieresExtraites().NombreElementsExtraits(), 2) << octets.size();
        EXPECT_EQ(intact.ParametresAffichage().NbProprietes(), 0) << octets.size();
    }
}

} // namespace
} // namespace parametresdecomptes_test
} // namespace zv
