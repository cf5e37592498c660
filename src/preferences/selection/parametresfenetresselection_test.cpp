// Selection-window parameters: the bag each window writes, defaults for absent names, rubrics and
// cumulation families that are gone, and the modified marks.

#include "preferences/selection/parametresfenetresselection.h"

#include "foundation/core/testsupport.h"
#include "foundation/types/version.h"
#include "model/calendars/testsupportcalendriers.h"
#include "preferences/bags/testsupportpreferences.h"
#include "preferences/selection/testsupportselection.h"
#include "queries/administration/requetesfamille.h"
#include "records/properties/proprietes.h"
#include "records/properties/sauvegardeurtlv.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace parametresfenetresselection_test {
namespace {

using G = TypeGenreFamilles;
using D = TypeDiagnostic;
using test::TSacTLV;

const TypeVersion cVersion = TypeVersion::Create({12, 0, 0, 0});

struct Selection : ::testing::Test {
    Selection()
        : FBase(CreerBaseXi<test::TBaseXiCalendriers>(0)),
          FRequetesFamille(FBase->XiSousFamille, FBase->XiRelationFamille),
          FTables{FBase->XiFamille, &FRequetesFamille, FBase->XiSalle} {}

    uint32_t Famille(const QString& ANom, TypeGenresFamilles AGenres) {
        TypeFamille f;
        FBase->XiFamille->InitialiserArticle(f);
        f.Nom = ANom;
        f.Genres = AGenres;
        return FBase->XiFamille->Ajouter(f);
    }
    uint32_t Rubrique(uint32_t AFamille, const QString& ANom) {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return FBase->XiSousFamille->Ajouter(s);
    }
    QByteArray Ecrit(const std::function<void(IFormatter*)>& AEcrire) {
        TMemoryStream flux;
        AEcrire(test::FormateurPreferences(&flux).get());
        return flux.Octets();
    }
    template <class T>
    void Lire(T& AParametres, const QByteArray& AOctets) {
        TMemoryStream flux(AOctets);
        AParametres.Lire(test::FormateurPreferences(&flux).get(), cVersion);
    }
    // The names of the bag a window writes, in the bag's order.
    QStringList Noms(const TParametresFenetresSelection& AParametres) {
        TMemoryStream flux(Ecrit([&](IFormatter* f) { AParametres.Ecrire(f); }));
        TProprietes sac;
        TSauvegardeurTLV::LireTLV(sac, &flux);
        QStringList noms;
        for (int i = 0; i < sac.NbProprietes(); ++i) {
            QString nom;
            TypeValeurProp valeur;
            sac.GetPropNumero(i, nom, valeur);
            noms.append(nom);
        }
        return noms;
    }

    std::unique_ptr<test::TBaseXiCalendriers> FBase;
    TRequetesFamille FRequetesFamille;
    TTablesSelection FTables;
};

// The components' names of a window with every filter but the hour volume and the capacity.
TSacTLV SacParDefaut(const std::function<void(TSacTLV&)>& AAvantDiagnostics,
                     const std::function<void(TSacTLV&)>& AApresListe) {
    TSacTLV sac;
    sac.Booleen("AvecContraintes", false).Booleen("AvecPanelDiagsDeploye", false);
    AAvantDiagnostics(sac);
    sac.Ensemble("DiagnosticsCoches", "4079FB01").Cardinal("FamilleCumul", 0).Integer("IndiceCumul", INT32_MIN);
    sac.Sac("ListeRubriques", TSacTLV());
    AApresListe(sac);
    sac.Ensemble("ModeDiagnostic", "01").Booleen("ToutesLesRubriques", false).Booleen("UniquementExtraits", false);
    return sac;
}

TEST_F(Selection, SacDesMatieresParDefautOctetPourOctet) {
    TParametresFenetresSelectionMatieres matieres(FTables);
    const QByteArray attendu =
        SacParDefaut([](TSacTLV& s) { s.Booleen("CursusAffecteAuPublic", false).Booleen("CursusDuPublic", false); },
                     [](TSacTLV& s) { s.Booleen("MatieresDuProf", false); })
            .Octets();
    EXPECT_EQ(Ecrit([&](IFormatter* f) { matieres.Ecrire(f); }).toHex(), attendu.toHex());
    EXPECT_FALSE(matieres.SontModifies());
}

TEST_F(Selection, SacDesSallesAvecSesFiltresOctetPourOctet) {
    const uint32_t batiments = Famille(QStringLiteral("Bâtiments"), {G::GF_Salles});
    const uint32_t nord = Rubrique(batiments, QStringLiteral("Nord"));
    const uint32_t sud = Rubrique(batiments, QStringLiteral("Sud"));
    const uint32_t identBatiments = FBase->XiFamille->IdentDepuisNumero(batiments);
    const uint32_t identNord = FBase->XiSousFamille->IdentDepuisNumero(nord);
    const uint32_t identSud = FBase->XiSousFamille->IdentDepuisNumero(sud);
    ASSERT_LT(identNord, identSud);

    TParametresFenetresSelectionSalles salles(FTables);
    salles.Familles()->SetListeRubriques({sud, nord});
    salles.Familles()->SetToutesLesRubriques(true);
    salles.CumulerPar()->SetIndiceCumul(TParametresFenetresSelectionCumulerPar::cCumulParFamille);
    salles.CumulerPar()->SetFamilleCumul(batiments);
    salles.ContraintesDiag()->SetModeDiagnostic(TypeModeDiagnostic::MD_PartiellementLibres);
    salles.ContraintesDiag()->SetDiagnosticsCoches({D::DOccupe, D::DPauses});
    salles.ContraintesDiag()->SetAvecContraintes(true);
    salles.UniquementExtraits()->SetUniquementExtraits(true);
    salles.SetCapacitesSuffisantes(true);
    salles.SetModeAffichageOccupationSalle(3);
    salles.SetCompatibiliteSite(true);

    // The identifiers the golden file names.
    ASSERT_EQ(identBatiments, 1u);
    ASSERT_EQ(identNord, 1u);
    ASSERT_EQ(identSud, 2u);
    const QByteArray golden = test::OctetsGoldenPreferences("selectionsalles.hex");
    ASSERT_FALSE(golden.isEmpty());
    const QByteArray ecrit = Ecrit([&](IFormatter* f) { salles.Ecrire(f); });
    EXPECT_EQ(ecrit.toHex(), golden.toHex());

    // Read back by another object: the same values, and the site compatibility not kept.
    TParametresFenetresSelectionSalles relu(FTables);
    relu.SetCompatibiliteSite(true);
    Lire(relu, ecrit);
    EXPECT_EQ(relu.Familles()->ListeRubriques(), (TCardinalDynArray{nord, sud}));
    EXPECT_TRUE(relu.Familles()->ToutesLesRubriques());
    EXPECT_EQ(relu.CumulerPar()->FamilleCumul(), batiments);
    EXPECT_EQ(relu.CumulerPar()->IndiceCumul(), -99);
    EXPECT_EQ(relu.ContraintesDiag()->ModeDiagnostic(), TypeModeDiagnostic::MD_PartiellementLibres);
    EXPECT_TRUE(relu.ContraintesDiag()->DiagnosticsCoches() == (TypeDiagnostics{D::DOccupe, D::DPauses}));
    EXPECT_EQ(relu.ModeAffichageOccupationSalle(), 3);
    EXPECT_TRUE(relu.CapacitesSuffisantes());
    EXPECT_FALSE(relu.CompatibiliteSite());
}

TEST_F(Selection, SacsDesPromotionsDesEtudiantsEtDesTypesOctetPourOctet) {
    TParametresFenetresSelectionPromotions promotions(FTables);
    promotions.VolumeHoraire()->SetAfficherVolumeHoraireAnnuel(0);
    promotions.SetUniquementSansDevoir(true);
    TSacTLV sac;
    sac.Integer("AfficherVolumeHoraireAnnuel", 0).Booleen("AvecContraintes", false)
        .Booleen("AvecPanelDiagsDeploye", false).Booleen("CompatibleAvecCapacite", false);
    sac.Ensemble("DiagnosticsCoches", "4079FB01").Cardinal("FamilleCumul", 0).Integer("IndiceCumul", INT32_MIN);
    sac.Sac("ListeRubriques", TSacTLV()).Ensemble("ModeDiagnostic", "01").Booleen("ToutesLesRubriques", false);
    sac.Booleen("UniquementExtraits", false).Booleen("UniquementMatiereDansCursus", false);
    sac.Booleen("UniquementSansCalendrier", false).Booleen("UniquementSansDevoir", true);
    EXPECT_EQ(Ecrit([&](IFormatter* f) { promotions.Ecrire(f); }).toHex(), sac.Octets().toHex());

    test::TypeSalleEssai s;
    s.Nom = QStringLiteral("A12");
    const uint32_t salle = FBase->XiSalle->Ajouter(s);
    TParametresFenetresSelectionEtudiant etudiants(FTables);
    etudiants.SetGenreFiltreRessourceEtudiant(4);
    etudiants.SetIdentRessourceFiltre(salle);
    TSacTLV sacEtudiants;
    sacEtudiants.Cardinal("FamilleCumul", 0).Booleen("FiltreParPromotion", false)
        .Ensemble("GenreFiltreRessourceEtudiant", "04")
        .Cardinal("IdentRessourceFiltre", FBase->XiSalle->IdentDepuisNumero(salle)).Integer("IndiceCumul", INT32_MIN);
    sacEtudiants.Sac("ListeRubriques", TSacTLV()).Booleen("MasquerTDAutresPartitions", false);
    sacEtudiants.Booleen("ToutesLesRubriques", false).Booleen("UniquementExtraits", false);
    const QByteArray ecrit = Ecrit([&](IFormatter* f) { etudiants.Ecrire(f); });
    EXPECT_EQ(ecrit.toHex(), sacEtudiants.Octets().toHex());
    TParametresFenetresSelectionEtudiant relu(FTables);
    Lire(relu, ecrit);
    EXPECT_EQ(relu.IdentRessourceFiltre(), salle);
    EXPECT_EQ(relu.GenreFiltreRessourceEtudiant(), 4);
    EXPECT_FALSE(relu.FiltreParPromotion());

    TParametresFenetresSelectionTypes types;
    types.SetUniquementTypeCompatiblesAvecCursusDuCours(true);
    EXPECT_EQ(Ecrit([&](IFormatter* f) { types.Ecrire(f); }).toHex(),
              TSacTLV().Booleen("UniquementTypeCompatiblesAvecCursusDuCours", true).Octets().toHex());
}

TEST_F(Selection, ChaqueFenetreEcritSesNoms) {
    const QStringList familles = {"ListeRubriques", "ToutesLesRubriques"};
    const QStringList extraits = {"UniquementExtraits"};
    const QStringList cumul = {"FamilleCumul", "IndiceCumul"};
    const QStringList diag = {"AvecContraintes", "AvecPanelDiagsDeploye", "DiagnosticsCoches", "ModeDiagnostic"};
    const QStringList classes = familles + extraits + cumul + diag
                                + QStringList{"AfficherVolumeHoraireAnnuel", "CompatibleAvecCapacite",
                                              "UniquementMatiereDansCursus"};
    struct Cas {
        const char* FNom;
        std::unique_ptr<TParametresFenetresSelection> FParametres;
        QStringList FNoms;
    };
    Cas cas[] = {
        {"professeurs", std::make_unique<TParametresFenetresSelectionProf>(FTables),
         familles + extraits + cumul + diag
             + QStringList{"UniquementIntervenants", "NonIntervenants", "SansDepassementT1ParSemaine",
                           "SansDepassementT1ParCycle", "ProfsDeMatieres", "ModeAffichageOccupationProf"}},
        {"TD", std::make_unique<TParametresFenetresSelectionTD>(FTables), classes},
        {"options", std::make_unique<TParametresFenetresSelectionOptions>(FTables), classes},
        {"groupes", std::make_unique<TParametresFenetresSelectionGroupes>(FTables),
         extraits + cumul + diag + QStringList{"CompatibleAvecCapacite"}},
        {"salles demandées", std::make_unique<TParametresFenetresSelectionSallesDemandees>(FTables),
         familles + extraits + cumul + diag + QStringList{"CapacitesSuffisantes"}},
        {"cursus", std::make_unique<TParametresFenetresSelectionCursus>(FTables),
         familles + extraits + cumul + QStringList{"CursusDuPublic", "ContientMatiereDuCours"}},
        {"modules", std::make_unique<TParametresFenetresSelectionModule>(FTables), familles + extraits + cumul},
        {"calendriers", std::make_unique<TParametresFenetresSelectionCalendrier>(FTables), familles + cumul},
        {"entreprises", std::make_unique<TParametresFenetresSelectionEntreprise>(FTables), familles + extraits + cumul},
        {"maîtres de stage", std::make_unique<TParametresFenetresSelectionMaitreDeStage>(FTables),
         familles + extraits + cumul},
        {"calendriers de notation", std::make_unique<TParametresFenetresSelectionCalendrierNotation>(FTables),
         familles + extraits + cumul},
    };
    for (Cas& c : cas) {
        QStringList attendus = c.FNoms;
        attendus.sort(Qt::CaseInsensitive);
        EXPECT_EQ(Noms(*c.FParametres), attendus) << c.FNom;
    }
    EXPECT_EQ(TParametresFenetresSelectionTD(FTables).Familles()->Genre(), G::GF_Classes);
    EXPECT_EQ(TParametresFenetresSelectionCalendrierNotation(FTables).Familles()->Genre(), G::GF_CalendriersNotation);
    EXPECT_EQ(TParametresFenetresSelectionGroupes(FTables).Familles(), nullptr);
}

TEST_F(Selection, UnSacSansAucunNomDonneChaqueDefaut) {
    const QByteArray vide = TSacTLV().Octets();
    TParametresFenetresSelectionEtudiant etudiants(FTables);
    EXPECT_FALSE(etudiants.FiltreParPromotion());
    Lire(etudiants, vide);
    EXPECT_TRUE(etudiants.FiltreParPromotion());
    EXPECT_EQ(etudiants.GenreFiltreRessourceEtudiant(), 0);
    EXPECT_EQ(etudiants.IdentRessourceFiltre(), 0u);

    TParametresFenetresSelectionPromotions promotions(FTables);
    Lire(promotions, vide);
    EXPECT_EQ(promotions.VolumeHoraire()->AfficherVolumeHoraireAnnuel(), 1);
    EXPECT_FALSE(promotions.CompatibleAvecCapacite()->CompatibleAvecCapacite());
    EXPECT_EQ(promotions.CumulerPar()->IndiceCumul(), TParametresFenetresSelectionCumulerPar::cSansCumul);
    EXPECT_EQ(promotions.ContraintesDiag()->ModeDiagnostic(), TypeModeDiagnostic::MD_TotalementLibres);
    EXPECT_TRUE(promotions.ContraintesDiag()->DiagnosticsCoches()
                == TParametresFenetresSelectionContraintesDiag::DiagnosticsParDefaut());
    EXPECT_TRUE(promotions.Familles()->ListeRubriques().isEmpty());

    TParametresFenetresSelectionProf profs(FTables);
    Lire(profs, vide);
    EXPECT_EQ(profs.ModeAffichageOccupationProf(), 2);
    EXPECT_FALSE(profs.SontModifies());
}

TEST_F(Selection, RubriquesDisparuesOuHorsDuGenreRetirees) {
    const uint32_t salles = Famille(QStringLiteral("Bâtiments"), {G::GF_Salles, G::GF_Matieres});
    const uint32_t autre = Famille(QStringLiteral("Niveaux"), {G::GF_Salles});
    const uint32_t nord = Rubrique(salles, QStringLiteral("Nord"));
    const uint32_t sud = Rubrique(salles, QStringLiteral("Sud"));
    const uint32_t haut = Rubrique(autre, QStringLiteral("Haut"));
    const int32_t identInconnu = 999;

    TParametresFenetresSelectionMatieres matieres(FTables);
    Lire(matieres, TSacTLV()
                       .Integers("ListeRubriques", {int32_t(FBase->XiSousFamille->IdentDepuisNumero(sud)),
                                                    int32_t(FBase->XiSousFamille->IdentDepuisNumero(haut)),
                                                    int32_t(FBase->XiSousFamille->IdentDepuisNumero(nord)),
                                                    identInconnu})
                       .Octets());
    EXPECT_EQ(matieres.Familles()->ListeRubriques(), (TCardinalDynArray{0, nord, sud, haut}));
    EXPECT_FALSE(matieres.SontModifies());

    // The rubric deleted since, and the family that no longer classifies subjects.
    FBase->XiSousFamille->Supprimer(sud);
    EXPECT_EQ(matieres.Familles()->RubriquesValides(), (TCardinalDynArray{nord}));
    EXPECT_EQ(matieres.Familles()->ListeRubriques(), (TCardinalDynArray{nord}));
    EXPECT_TRUE(matieres.SontModifies());

    // Nothing dropped: nothing modified.
    TParametresFenetresSelectionSalles fenetreSalles(FTables);
    fenetreSalles.Familles()->SetListeRubriques({nord, haut});
    TParametresFenetresSelectionSalles relue(FTables);
    Lire(relue, Ecrit([&](IFormatter* f) { fenetreSalles.Ecrire(f); }));
    EXPECT_EQ(relue.Familles()->RubriquesValides(), (TCardinalDynArray{nord, haut}));
    EXPECT_FALSE(relue.SontModifies());
}

TEST_F(Selection, FamilleDeCumulDisparue) {
    const uint32_t famille = Famille(QStringLiteral("Bâtiments"), {G::GF_Salles});
    const uint32_t ident = FBase->XiFamille->IdentDepuisNumero(famille);
    struct Cas {
        int32_t FIndice;
        uint32_t FIdent;
        int32_t FIndiceLu;
        uint32_t FFamilleLue;
    };
    const Cas cas[] = {
        {-99, ident, -99, famille},
        {-99, ident + 1, TParametresFenetresSelectionCumulerPar::cSansCumul, 0},
        {3, ident + 1, 3, 0},
    };
    for (const Cas& c : cas) {
        TParametresFenetresSelectionModule modules(FTables);
        Lire(modules, TSacTLV().Cardinal("FamilleCumul", c.FIdent).Integer("IndiceCumul", c.FIndice).Octets());
        EXPECT_EQ(modules.CumulerPar()->IndiceCumul(), c.FIndiceLu) << c.FIndice << " " << c.FIdent;
        EXPECT_EQ(modules.CumulerPar()->FamilleCumul(), c.FFamilleLue) << c.FIndice << " " << c.FIdent;
    }
}

TEST_F(Selection, ToutSetterMarqueModifieMemeSansChangement) {
    const std::function<void(TParametresFenetresSelectionSalles&)> setters[] = {
        [](auto& p) { p.Familles()->SetToutesLesRubriques(false); },
        [](auto& p) { p.Familles()->SetListeRubriques({}); },
        [](auto& p) { p.UniquementExtraits()->SetUniquementExtraits(false); },
        [](auto& p) { p.CumulerPar()->SetIndiceCumul(TParametresFenetresSelectionCumulerPar::cSansCumul); },
        [](auto& p) { p.CumulerPar()->SetFamilleCumul(0); },
        [](auto& p) { p.ContraintesDiag()->SetAvecContraintes(false); },
        [](auto& p) { p.ContraintesDiag()->SetAvecPanelDiagsDeploye(false); },
        [](auto& p) { p.ContraintesDiag()->SetDiagnosticsCoches(p.ContraintesDiag()->DiagnosticsCoches()); },
        [](auto& p) { p.SetCapacitesSuffisantes(false); },
        [](auto& p) { p.SetSansAccesLimite(false); },
        [](auto& p) { p.SetModeAffichageOccupationSalle(0); },
    };
    int i = 0;
    for (const auto& setter : setters) {
        TParametresFenetresSelectionSalles salles(FTables);
        setter(salles);
        EXPECT_TRUE(salles.SontModifies()) << i++;
    }
    // The frame's mode leaves the mark alone.
    TParametresFenetresSelectionSalles salles(FTables);
    salles.ContraintesDiag()->SetModeDiagnostic(TypeModeDiagnostic::MD_SansDiagnostic);
    EXPECT_FALSE(salles.SontModifies());
    TParametresFenetresSelectionTypes types;
    types.SetUniquementTypeCompatiblesAvecCursusDuCours(false);
    EXPECT_TRUE(types.SontModifies());
}

TEST_F(Selection, ValeursBrutesHorsBornes) {
    TParametresFenetresSelectionProf profs(FTables);
    profs.ContraintesDiag()->SetModeDiagnostic(TypeModeDiagnostic::MD_SansDiagnostic);
    Lire(profs, TSacTLV().Ensemble("DiagnosticsCoches", "010000FC").Ensemble("ModeDiagnostic", "03").Octets());
    EXPECT_EQ(profs.ContraintesDiag()->ModeDiagnostic(), TypeModeDiagnostic::MD_SansDiagnostic);
    EXPECT_TRUE(profs.ContraintesDiag()->DiagnosticsCoches() == (TypeDiagnostics{D::DAucune}));
}

TEST_F(Selection, SacEndommageNeChangeRien) {
    TParametresFenetresSelectionCursus cursus(FTables);
    cursus.SetCursusDuPublic(true);
    cursus.UniquementExtraits()->SetUniquementExtraits(true);
    const QByteArray complet = TSacTLV().Booleen("CursusDuPublic", false).Booleen("UniquementExtraits", false).Octets();
    EXPECT_EQ(test::MessageDe([&] { Lire(cursus, complet.left(complet.size() - 1)); }),
              QStringLiteral("Erreur de lecture du flux"));
    // A value of another type than the name's.
    EXPECT_NE(test::MessageDe([&] {
                  Lire(cursus, TSacTLV().Booleen("CursusDuPublic", false).Integer("UniquementExtraits", 0).Octets());
              }),
              QStringLiteral("(rien levé)"));
    EXPECT_TRUE(cursus.CursusDuPublic());
    EXPECT_TRUE(cursus.UniquementExtraits()->UniquementExtraits());
}

} // namespace
} // namespace parametresfenetresselection_test
} // namespace zv
