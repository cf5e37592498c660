// The preferences object of a base: its attachment, its defaults, the setters' modified state and
// events, the weeks shown with the archive dates, and the derived questions.

#include "preferences/user/parametresutilisateur.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "foundation/time/datetime.h"
#include "foundation/time/jours.h"
#include "model/base/basexizv.h"
#include "model/curricula/programmes.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/links/partitions.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/blocks/parametresensembles.h"
#include "preferences/blocks/parametresjours.h"
#include "preferences/courseblocks/infoafficheeplanning.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/selection/parametresfenetresselection.h"
#include "preferences/user/parametresaffichageressources.h"
#include "preferences/user/parametresutilisateurcalculateur.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"
#include "queries/initialisation.h"
#include "queries/links/cacheoccupationressources.h"
#include "queries/resources/extractionutilisateur.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/database/publisherbasexi.h"
#include "records/formatters/binaryformatter.h"
#include "storage/sessions/sessiondetravail.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace parametresutilisateur_test {

using E = TypeEvemementParametreUtilisateur;

// A work session whose changes are followed, as the application's are.
class TSessionSuivie : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// Counts the publications of one user-preference event; FLire, when set, reads the payload, which
// lives only during the call.
struct TAbonne {
    int FNombre = 0;
    std::function<void(void*)> FLire;
    void Recevoir(TPublisher*, std::span<const QString>, void* AArg) {
        ++FNombre;
        if (FLire)
            FLire(AArg);
    }
};

class ParametresUtilisateur : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserRequetes();
        FBase = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
        test::PublierChangementsTables(*FBase);
        FBase->InitialiserParametres();
    }
    void TearDown() override {
        for (auto& [chemin, abonne] : FAbonnes)
            FBase->Publisher()->Desabonner(CallbackNotification<&TAbonne::Recevoir>(abonne.get()), chemin);
        FParametres.reset();
    }

    TParametresUtilisateur& Creer() {
        FParametres = std::make_unique<TParametresUtilisateur>(FBase.get(), FBase->InvocateursMultiples());
        return *FParametres;
    }
    TAbonne& Abonner(E AEvenement) {
        const QStringList chemin = TEvenementUtilitaire::EvenementParametreUtilisateur(AEvenement, TypeOperation::cNotifGenerique);
        FAbonnes.emplace_back(chemin, std::make_unique<TAbonne>());
        FBase->Publisher()->Abonner(CallbackNotification<&TAbonne::Recevoir>(FAbonnes.back().second.get()), chemin);
        return *FAbonnes.back().second;
    }
    uint32_t Famille(const char* ANom, TypeGenreFamilles AGenre) {
        TypeFamille f;
        FBase->XiFamille->InitialiserArticle(f);
        f.Nom = QString::fromLatin1(ANom);
        f.Genres = {AGenre};
        return FBase->XiFamille->Ajouter(f);
    }

    std::unique_ptr<TBaseXiZV> FBase;
    std::unique_ptr<TParametresUtilisateur> FParametres;
    std::vector<std::pair<QStringList, std::unique_ptr<TAbonne>>> FAbonnes;
};

TEST_F(ParametresUtilisateur, UneBaseSansPreferencesNenDonneAucune) {
    EXPECT_EQ(zv::ParametresUtilisateur(nullptr), nullptr);
    EXPECT_EQ(zv::ParametresUtilisateur(FBase.get()), nullptr);
    TParametresUtilisateur& p = Creer();
    EXPECT_EQ(zv::ParametresUtilisateur(FBase.get()), &p);
    FParametres.reset();
    EXPECT_EQ(zv::ParametresUtilisateur(FBase.get()), nullptr);

    // Handed over (the constructor attaches without handing over), the preferences are freed by
    // their detachment, or else with the base.
    auto* possede = new TParametresUtilisateur(FBase.get(), nullptr);
    DetacherParametresUtilisateur(FBase.get());
    AttacherParametresUtilisateur(FBase.get(), possede, true);
    EXPECT_EQ(zv::ParametresUtilisateur(FBase.get()), possede);
    DetacherParametresUtilisateur(FBase.get());
    EXPECT_EQ(zv::ParametresUtilisateur(FBase.get()), nullptr);
    auto* avecLaBase = new TParametresUtilisateur(FBase.get(), nullptr);
    DetacherParametresUtilisateur(FBase.get());
    AttacherParametresUtilisateur(FBase.get(), avecLaBase, true);
    FBase.reset();
}

TEST_F(ParametresUtilisateur, LExtractionDesPartitionsEstAtteinteParLesRequetes) {
    EXPECT_EQ(ExtractionUtilisateurDeBase(FBase.get()), nullptr);
    TParametresUtilisateur& p = Creer();
    TExtractionUtilisateur* extraction = ExtractionUtilisateurDeBase(FBase.get());
    ASSERT_NE(extraction, nullptr);
    const uint32_t classe = FBase->XiRessource->Ajouter(TypeRessource{});
    const uint32_t partition = FBase->XiPartition->Ajouter({0, QStringLiteral("TP"), classe, 0});
    p.ExtractionPartitions().ExtraireTousLesElements(false);

    extraction->ExtrairePartitionDansPreferences(partition, true);
    EXPECT_TRUE(p.PartitionsExtraites().IsEqual({partition}));
    EXPECT_TRUE(extraction->PartitionEstExtraite(partition));
    extraction->ExtrairePartitionDansExtraction(partition, true);
    EXPECT_TRUE(p.ExtractionPartitions().LElementNumeroEstExtrait(partition));
    extraction->ExtrairePartitionDansPreferences(partition, false);
    EXPECT_FALSE(extraction->PartitionEstExtraite(partition));

    FParametres.reset();
    EXPECT_EQ(ExtractionUtilisateurDeBase(FBase.get()), nullptr);
}

TEST_F(ParametresUtilisateur, ChaqueValeurASonDefaut) {
    const uint32_t classes = Famille("Filières", TypeGenreFamilles::GF_Classes);
    // A record in the tables whose sets and extractions start with every record.
    TypeMatiere matiere;
    FBase->XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Chimie");
    const uint32_t chimie = FBase->XiMatiere->Ajouter(matiere);
    TypeRessource ressource;
    FBase->XiRessource->InitialiserRessourceDeGenre(ressource, TypeGenreRessource::Professeur);
    ressource.Nom = QStringLiteral("Curie");
    const uint32_t curie = FBase->XiRessource->Ajouter(ressource);
    const uint32_t programme = FBase->XiProgramme->Ajouter(TypeProgramme{0, QStringLiteral("Physique"), curie});
    const uint32_t calendrierNotation =
        FBase->XiCalendrierNotation->Ajouter(TypeCalendrierNotation{0, QStringLiteral("Semestres"), 0});
    TypeGenreNotation genreNotation;
    genreNotation.Libelle = QStringLiteral("Écrit");
    const uint32_t ecrit = FBase->XiGenreNotation->Ajouter(genreNotation);
    // Each place of display of the hour and sequence labels its own places.
    TParametresLibelleHeure& heures = *FBase->ParametresLibelleHeure;
    TParametresLibelleSequence& sequences = *FBase->ParametresLibelleSequence;
    for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
        for (int32_t place = 0; place < 8; ++place) {
            heures.SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Debut, place, place % 4 == genre);
            sequences.SetVisible(TypeVisibiliteLibelle(genre), place, place % 4 == genre);
        }
    ASSERT_NE(heures.PlacesVisibles(vlEcranQrx), heures.PlacesVisibles(vlEcranPlanning));
    ASSERT_NE(sequences.HeuresVisibles(vlImpressionQrx), sequences.HeuresVisibles(vlImpressionPlanning));
    // The clock and the working folder the defaults take.
    const TDateTime maintenant(46373.5);
    DefinirHorloge([maintenant] { return maintenant; });
    Ref<IDossierSpecial> dossier = zv::Creer<test::TDossierSpecialEssai>(QStringLiteral("/travail"));
    TSingletonDictionnaireExtensions::AjouterExtension(IDossierSpecial::IID, dossier.get());
    const TParametresUtilisateur& p = Creer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
    DefinirHorloge({});
    const auto octets = [](const auto& AEcrire) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        AEcrire(&formateur);
        return flux.Octets();
    };
    TTableParametresAffichage affichageParDefaut;
    const TTableChampsTri champsTriParDefaut(FBase->ParametresSite, affichageParDefaut);
    TXiInfoAfficheePlanning infoParDefaut(FBase->ParametresSite);
    infoParDefaut.InitialiserParDefaut();
    const auto tousExtraits = [](const TExtractionElements& AExtraction, uint32_t ANumero) {
        return AExtraction.NombreElementsExtraits() == 1 && AExtraction.LElementNumeroEstExtrait(ANumero);
    };
    const auto sacsVides = [&p] {
        for (const TProprietesAvecEtats* sac :
             {&p.Couleurs(), &p.ParamsDetailPlaceCours(), &p.ParamsCoursManques(), &p.ParamsAppelsNonFaits(),
              &p.ParamsReleveAbsences(), &p.ParamsGrilleAbsence(), &p.ParamsFeuilleAppel(), &p.ParamsModule(),
              &p.ParamsCursus(), &p.ParamsApportMatiere(), &p.ParamsContactEtPhoto(), &p.ParamsCoursDEnseignant(),
              &p.ParamsCoursDEtudiant(), &p.ParamsCoursDElement(), &p.ParamsCoursDeRegroupement(),
              &p.ParamsCoursDeSalle(), &p.ParamsCoursDeMatiere(), &p.ParamsAbsenteisme(),
              &p.ParamsListeAbsenteisme(), &p.ParamsEntreprises(), &p.ParamsMaitresDeStage(), &p.ParamsStages(),
              &p.ParamsPersonnel(), &p.ParamsSallesLogisticien(), &p.ParamsPlanningLogisticien(),
              &p.ParamsCoursAnnules(), &p.ParamsServiceNotation(), &p.ParamsCalendrierNotation(), &p.ParamsDevoirs(),
              &p.ParamsResultats(), &p.ParamsLiens(), &p.ParamsCalendriers(), &p.ParamsSelectionPromoEtudiants(),
              &p.ParamsPhotos(), &p.ParamsEquipePedagogique(), &p.ParamsElevesDePromotion(), &p.ParamsSallesLibres(),
              &p.ParamsCompositionAffichage1(), &p.ParamsCompositionAffichage2()})
            if (sac->NbProprietes() != 0)
                return false;
        return true;
    };
    using G = TypeGenreArchivageCourriers;
    using R = TypeGenreRessource;
    const TypeTrisArchivageCourriers destinataireDate{"ColArcCourrierDestinataire", "ColArcCourrierDate"};
    const TypeTrisArchivageCourriers smsDateClasse{"ColArcSMSDate", "ColArcSMSClasse"};
    const std::vector<std::pair<const char*, bool>> valeurs = {
        {"DomaineAffichage", p.DomaineAffichage() == TypeDomaine::Complet()},
        {"NombreJours", p.NombreJours() == 3},
        {"NombreSemainesMaximum", p.NombreSemainesMaximum() == 12},
        {"NombreRessourcesMaximum", p.NombreRessourcesMaximum() == 12},
        {"AxesPermutesGrille", p.AxesPermutesGrille()},
        {"AxesPermutesPlanning", !p.AxesPermutesPlanning()},
        {"AfficherDateDansBulleGrille", !p.AfficherDateDansBulleGrille()},
        {"AfficherLibellesHoraires", p.AfficherLibellesHoraires()},
        {"GrilleJoursAfficherDuree", !p.GrilleJoursAfficherDuree()},
        {"OngletGrillePlanning", p.OngletGrillePlanning() == 0},
        {"Jours", p.Jours().GetValeur() == FBase->ParametresTemps->JoursOuvres().GetValeur()},
        {"GenreAffichageCouleurCours",
         [&p] {
             for (int genre = 0; genre < 6; ++genre)
                 if (p.GenreAffichageCouleurCours(TypeGenreRessourceCouleurCours(genre)) !=
                     TypeGenreAffichageCouleurCours::ACP_Matiere)
                     return false;
             return true;
         }()},
        {"NumeroOrdreSeance", p.NumeroOrdreSeance() == TypeNumeroOrdreSeance::TNOS_Sans},
        {"CoursAAfficherRessourceLiee", p.CoursAAfficherRessourceLiee().EstVide()},
        {"GenreLibelleGrille", p.GenreLibelleGrille() == TypeGenreLibelleGrille::glg_Horaire},
        {"HorairesVisiblesGrille", p.HorairesVisiblesGrille().Items() == heures.PlacesVisibles(vlEcranQrx)},
        {"HorairesImprimesGrille", p.HorairesImprimesGrille().Items() == heures.PlacesVisibles(vlImpressionQrx)},
        {"HorairesVisiblesPlanning", p.HorairesVisiblesPlanning().Items() == heures.PlacesVisibles(vlEcranPlanning)},
        {"HorairesImprimesPlanning",
         p.HorairesImprimesPlanning().Items() == heures.PlacesVisibles(vlImpressionPlanning)},
        {"SequencesVisiblesGrille", p.SequencesVisiblesGrille().Items() == sequences.HeuresVisibles(vlEcranQrx)},
        {"SequencesImprimeesGrille",
         p.SequencesImprimeesGrille().Items() == sequences.HeuresVisibles(vlImpressionQrx)},
        {"SequencesVisiblesPlanning",
         p.SequencesVisiblesPlanning().Items() == sequences.HeuresVisibles(vlEcranPlanning)},
        {"SequencesImprimeesPlanning",
         p.SequencesImprimeesPlanning().Items() == sequences.HeuresVisibles(vlImpressionPlanning)},
        {"InfoAfficheePlanning",
         octets([&](IFormatter* f) { p.InfoAfficheePlanning().Ecrire(f); }) ==
             octets([&](IFormatter* f) { infoParDefaut.Ecrire(f); })},
        {"ParametresAffichageRessources", p.ParametresAffichageRessources() == affichageParDefaut},
        {"ChampsTriRessources", octets([&](IFormatter* f) { p.ChampsTriRessources().Ecrire(f); }) ==
                                    octets([&](IFormatter* f) { champsTriParDefaut.Ecrire(f); })},
        {"RepartirHoraires", p.RepartirHoraires()},
        {"OngletConfigurationPlanning",
         p.OngletConfigurationPlanning() == TypeOngletConfigurationPlanning::ocp_ChoixAffichageCoursAffichage},
        {"CoursPresentDiagnostique", p.CoursPresentDiagnostique() == TypeCoursPresentDiagnostique::Cpd_CoursDomainecommun},
        {"ChoixSaisieVoeuxIndispo", p.ChoixSaisieVoeuxIndispo() == TypeChoixSaisieVoeuxIndispo::svi_EnGrille},
        {"SitesSaufSiteParDefaut", !p.SitesSaufSiteParDefaut()},
        {"MemoSurUneLigne", p.MemoSurUneLigne()},
        {"ConserverNumerosCalendaires", p.ConserverNumerosCalendaires()},
        {"GroupeDeTravailCourant", p.GroupeDeTravailCourant() == "PLANNINGS"},
        {"OngletCourant", p.OngletCourant() == "MATIERES"},
        {"AffichageCourant", p.AffichageCourant() == "LISTE"},
        {"CalendrierCourant", p.CalendrierCourant() == 0},
        {"Calculateur", !p.Calculateur().PlacementSurJourFerie() && !p.Calculateur().FractionnerCoursFixes() &&
                            p.Calculateur().PonderationsCalculateur() == TParametresUtilisateurCalculateur::PonderationsParDefaut() &&
                            p.Calculateur().AutorisationModifCoursVerrouilles() ==
                                TypeAutorisationModifCoursVerrouilles::AMC_EnMonoSelection},
        {"ArretSur1Echec", !p.ArretSur1Echec()},
        {"PlacementAutoAvecResoluteur", !p.PlacementAutoAvecResoluteur()},
        {"EtatCoursPlacesALaMain", p.EtatCoursPlacesALaMain() == TypeEtatCours::Pose},
        {"AfficherCoursFilsHorsFiltre", !p.AfficherCoursFilsHorsFiltre() && !p.SansAfficherCoursPere()},
        {"AfficherMessagesConfirmation", p.AfficherMessagesConfirmation()},
        {"ConfirmationSuppressionCours", p.ConfirmationSuppressionCours() == TypeConfirmationSuppressionCours::CSC_Entier},
        {"ChoixDialogueAnnulationCours", !p.ChoixDialogueAnnulationCours()},
        {"ChoixDialogueConfigurationCours", p.ChoixDialogueConfigurationCours()},
        {"ModeleCoursParDefaut", p.ModeleCoursParDefaut() == 0},
        {"FicheCoursAvec", p.FicheCoursAvecDate() && p.FicheCoursAvecDuree() && p.FicheCoursAvecProprietePlacement() &&
                               p.FicheCoursAvecEffectif() && p.FicheCoursAvecSite() && p.FicheCoursAvecMemo()},
        {"FormatPonderation", p.FormatPonderation() == TypeFormatPonderationStr::FPFraction},
        {"CreationAutoTD", p.CreationAutoTD() == 0 && p.CreationAutoOptions() == 0},
        {"EffectifParDefaut", p.EffectifParDefautPromotion() == 0 && p.EffectifParDefautSalle() == 0},
        {"CouleurParDefaut", p.CouleurParDefautPromotion() == 8421504 && p.CouleurParDefautTDOption() == 8421504 &&
                                 p.CouleurParDefautGroupe() == 8421504 && p.CouleurParDefautMatiere() == 8421504},
        {"CodeMatiereFacultatif", !p.CodeMatiereFacultatif()},
        {"QuotiteParDefautEnseignant",
         p.QuotiteParDefautEnseignant() == FBase->ParametresStatutProfesseur->GetT3MinParDefaut()},
        {"AfficherPartitionsDansListePromotions", p.AfficherPartitionsDansListePromotions()},
        {"UniquementMatieresDuDiplome", !p.UniquementMatieresDuDiplome() && !p.UniquementTypesUtilises()},
        {"ChoixListes", p.ChoixListeEtudiants1() == 0 && p.ChoixListeEtudiants2() == 0 && p.ChoixListeEtudiants3() == 0 &&
                            p.ChoixListeParents1() == 0 && p.ChoixListeParents2() == 0},
        {"AvecComposantes", !p.AvecComposantes(R::Professeur) && !p.AvecComposantes(R::Groupe) &&
                                !p.AvecComposantes(R::Classe) && !p.AvecComposantes(R::TD) &&
                                !p.AvecComposantes(R::Option) && p.AvecComposantes(R::Salle)},
        {"NumeroFamilleCourante", p.NumeroFamilleCourante(TypeGenreFamilles::GF_Classes) == classes &&
                                      p.NumeroFamilleCourante(TypeGenreFamilles::GF_Salles) == 0},
        {"NumeroFamillePourCumul", p.NumeroFamillePourCumul(TypeGenreFamilles::GF_Classes) == 0},
        {"AffichageParCumulFamilleCourante", !p.AffichageParCumulFamilleCourante(TypeGenreFamilles::GF_Classes)},
        {"CoursManquesCumulParPromotion", !p.CoursManquesCumulParPromotion()},
        {"ListeAbsences", p.ListeAbsencesFiltreRessources() && p.ListeAbsencesRessourcesFiltrees().Count() == 0},
        {"JourPresenceCouleurPromotion", !p.JourPresenceCouleurPromotion()},
        {"GenreAffichageOccup", p.GenreAffichageOccup(TypeGenreOccupation::GOccup_Professeur) == TypeAffichageOccupation::AOccup_Duree &&
                                    p.GenreAffichageOccup(TypeGenreOccupation::GOccup_Groupe) == TypeAffichageOccupation::AOccup_Duree &&
                                    p.GenreAffichageOccup(TypeGenreOccupation::GOccup_Classe) == TypeAffichageOccupation::AOccup_Duree &&
                                    p.GenreAffichageOccup(TypeGenreOccupation::GOccup_Salle) == TypeAffichageOccupation::AOccup_Taux},
        {"OccupationSur", p.OccupationSurTotalitePlacesLibres() && !p.OccupationSurApport()},
        {"OccupationCompter", !p.OccupationCompterJoursFeries() && p.OccupationCompterCoursNonPlaces() &&
                                  p.OccupationCompterCoursNonPlacables()},
        {"OccupationListe", !p.OccupationCoursExtraits() && p.OccupationListeCoursNonPlaces() &&
                                p.OccupationListeCoursNonPlacables() && p.OccupationAfficherTaux() && !p.OccupationDureeBrute()},
        {"PlacesAIgnorer", p.PlacesAIgnorer().Count() == 0},
        {"OccupationMatiere", !p.OccupationMatiereCoursExtraits() && !p.OccupationMatiereJoursFeries() &&
                                  p.OccupationMatiereCoursNonPlaces()},
        {"CFA", !p.AffichageCFA() && p.OptionsSuiviHebdomadaireCFA() == 0xFF && p.OptionsRecapitulatifAnnuelCFA() == 0x07},
        {"AffichageRealiseSemaineConcernee",
         p.AffichageRealiseSemaineConcernee() == TypeAffichageRealiseSemaineConcernee::SemaineCourante},
        {"GenreAffichageVolumeRestant", p.GenreAffichageVolumeRestant() == TypeGenreAffichageVolumeRestant::VolumeRestantProgramme},
        {"Apport", p.CumulApportMatiere() == 1 && p.ApportAfficherModules()},
        {"ServiceNotationCourant", p.ServiceNotationCourant() == 0},
        {"OptionGenerationServicesNotation",
         p.OptionGenerationServicesNotation() == TypeOptionGenerationServicesNotation::TOGSN_CreerServiceTD},
        {"ParametresNote", p.ParametresNote().AfficherMoyenneBrute && !p.ParametresNote().AfficherClassementEleve &&
                               !p.ParametresNote().AfficherNbNotesSupAMoyenneClasse &&
                               !p.ParametresNote().AfficherNbNotesSupADix &&
                               p.ParametresNote().AfficherColonnesSousServices &&
                               p.ParametresNote().AfficherParOrdreChronologique && !p.ParametresNote().AfficherAnciensEleves},
        {"ListeGenresAAfficher", p.ParametresNote().ListeGenresAAfficher.Items() == TCardinalDynArray{ecrit}},
        {"DatesArchivage",
         [&p, maintenant] {
             for (int genre = 0; genre < cNombreGenresArchivageCourriers; ++genre)
                 if (!(p.DatesArchivage(G(genre)) == CreerIntervalle(maintenant, maintenant)))
                     return false;
             return true;
         }()},
        {"TrisArchivage", p.TrisArchivage(G::gacLettreEnseignant) == destinataireDate &&
                              p.TrisArchivage(G::gacLettreMaitreDeStage) == destinataireDate &&
                              p.TrisArchivage(G::gacLettreEtudiant) ==
                                  TypeTrisArchivageCourriers{"ColArcCourrierClasse", "ColArcCourrierDestinataire"} &&
                              p.TrisArchivage(G::gacLettreParent) ==
                                  TypeTrisArchivageCourriers{"ColArcCourrierDestinataire", "ColArcCourrierCible"} &&
                              p.TrisArchivage(G::gacLettrePersonnel) == destinataireDate &&
                              p.TrisArchivage(G::gacLettreRespEntreprise) == destinataireDate &&
                              p.TrisArchivage(G::gacSMSEnseignant) == smsDateClasse &&
                              p.TrisArchivage(G::gacSMSEtudiant) == smsDateClasse &&
                              p.TrisArchivage(G::gacSMSParent) == smsDateClasse},
        {"ArchivagePeriodeActive",
         [&p] {
             for (int genre = 0; genre < cNombreGenresArchivageCourriers; ++genre)
                 if (!p.ArchivagePeriodeActive(G(genre)))
                     return false;
             return true;
         }()},
        {"IndexesListesModelesCourrier", p.IndexesListesModelesCourrier(TypeGenreMediaCourrier::gmc_Lettre) == 0 &&
                                             p.IndexesListesModelesCourrier(TypeGenreMediaCourrier::gmc_SMS) == 0},
        {"ArchivageSMS",
         [&] {
             const TypeIntervalDateTime annee = CreerIntervalle(
                 TJourZV::DateDuJourZVEtDeLaSemaineNumero(FBase->ParametresTemps->GetPremiereDate(),
                                                          TypeJourZV::ZV_Lundi, 1),
                 TJourZV::DateDuJourZVEtDeLaSemaineNumero(FBase->ParametresTemps->GetPremiereDate(),
                                                          TypeJourZV::ZV_Dimanche, 52));
             for (const TypeGenreIndividu genre : {TypeGenreIndividu::GI_Enseignant, TypeGenreIndividu::GI_Etudiant,
                                                   TypeGenreIndividu::GI_Parent, TypeGenreIndividu::GI_Personnel})
                 if (!(p.DateArchivageSMS(genre) == annee) || p.PeriodeArchivageSMS(genre) != TypePeriodeEtDates::Periode)
                     return false;
             return true;
         }()},
        {"FermerFenetreApresEnvoiEmail", !p.FermerFenetreApresEnvoiEmail()},
        {"AvecCorrecteurOrthographique", p.AvecCorrecteurOrthographique()},
        {"ChoixLangue", p.ChoixLangue() == TChoixLangue::TypeChoixLangueEnCours()},
        {"EtatsDemandesReservationAffiches",
         p.EtatsDemandesReservationAffiches().Contient(TypeEtatDemandeReservation::tdrDemandeAttente) &&
             p.EtatsDemandesReservationAffiches().Contient(TypeEtatDemandeReservation::tdrDemandeRefusee)},
        {"DestinatairesDemandesReservationAffiches",
         p.DestinatairesDemandesReservationAffiches() == TypeAffichageDestinataireDemandeReservation::add_Toutes},
        {"Publication", p.PublicationAfficherModifies() && p.PublicationAfficherAJour()},
        {"RepertoireExportTirosco", p.RepertoireExportTirosco().isEmpty()},
        {"TrombinoscopeFiltrePhotos", p.TrombinoscopeFiltrePhotos()},
        {"LargeurPanneau", p.LargeurPanneauProgramme() == 0 && p.LargeurPanneauAPublier() == 0},
        {"AfficherAvertissementHorairesPanneaux", p.AfficherAvertissementHorairesPanneaux()},
        {"Oral", p.RepartitionOral() == TypeRepartitionOral::ro_alphabetique && p.ParametreOral() == 15},
        {"SupportServiceTousServices", p.SupportServiceTousServices() && !p.URLAvecCaseCochee()},
        {"ParametresSauvegarde", p.ParametresSauvegarde().SauvegardeActive &&
                                     p.ParametresSauvegarde().FrequenceSauvegarde == 24 &&
                                     p.ParametresSauvegarde().RepertoireSauvegarde == QStringLiteral("/travail") &&
                                     p.ParametresSauvegarde().CompteurDerniereSauvegarde == 0 &&
                                     p.ParametresSauvegarde().DateDerniereSauvegarde.Valeur == 0},
        {"ProgrammesExtraits", p.ProgrammesExtraits().Items() == TCardinalDynArray{programme}},
        {"PartitionsExtraites", p.PartitionsExtraites().Count() == 0},
        {"CalendriersNotationExtraits", p.CalendriersNotationExtraits().Items() == TCardinalDynArray{calendrierNotation}},
        {"extractions", tousExtraits(p.ExtractionMatieres(), chimie)},
        {"Visibilite", !p.Visibilite().OptionsVisibilite()->FiltrageDonneesActif() &&
                           p.Visibilite().VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Matiere)
                               ->LElementNumeroEstVisible(chimie)},
        {"sacs", sacsVides()},
    };
    for (const auto& [nom, valeur] : valeurs)
        EXPECT_TRUE(valeur) << nom;
    EXPECT_FALSE(p.SontModifies());
}

TEST_F(ParametresUtilisateur, LeDomaineGardeLesSemaines1A52EtDeplaceLesDatesDArchive) {
    TParametresUtilisateur& p = Creer();
    TAbonne& abonne = Abonner(E::cDomaineAffichage);
    TypeDomaine publie;
    abonne.FLire = [&](void* AArg) { publie = *static_cast<TypeDomaine*>(AArg); };
    using G = TypeGenreArchivageCourriers;
    const TDateTime premiere = FBase->ParametresTemps->GetPremiereDate();
    const auto date = [&](TypeJourZV AJour, int ASemaine) {
        return TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiere, AJour, ASemaine);
    };
    // A Wednesday of week 2 to a Thursday of week 4; another archive without dates.
    p.SetDatesArchivage(G::gacLettreEtudiant, CreerIntervalle(date(TypeJourZV::ZV_Mercredi, 2), date(TypeJourZV::ZV_Jeudi, 4)));
    p.SetDatesArchivage(G::gacSMSParent, TypeIntervalDateTime());

    // Weeks 10 to 20, with week 0 and week 53.
    TypeDomaine semaines;
    semaines.AjouterIntervalle(10, 20);
    const TypeDomaine demande = TypeDomaine::DeValeur(semaines.Valeur() | 1u | (uint64_t(1) << 53));
    p.SetDomaineAffichage(demande);
    TypeDomaine attendu;
    attendu.AjouterIntervalle(10, 20);
    EXPECT_EQ(p.DomaineAffichage().Valeur(), attendu.Valeur());
    ASSERT_EQ(abonne.FNombre, 1);
    EXPECT_EQ(publie.Valeur(), attendu.Valeur());
    // Same weekdays, in the first and the last week; dates of 0 take the first and last working days.
    EXPECT_EQ(p.DatesArchivage(G::gacLettreEtudiant), CreerIntervalle(date(TypeJourZV::ZV_Mercredi, 10),
                                                                       date(TypeJourZV::ZV_Jeudi, 20)));
    const TJoursOuvres& ouvres = FBase->ParametresTemps->JoursOuvres();
    EXPECT_EQ(p.DatesArchivage(G::gacSMSParent), CreerIntervalle(date(ouvres.RecupererLePremierJour(), 10),
                                                                 date(ouvres.RecupererLeDernierJour(), 20)));

    p.SetDomaineAffichage(TypeDomaine::Vide());
    EXPECT_TRUE(p.DomaineAffichage().EstVide());
    for (int genre = 0; genre < cNombreGenresArchivageCourriers; ++genre)
        EXPECT_EQ(p.DatesArchivage(G(genre)), TypeIntervalDateTime()) << genre;
    EXPECT_EQ(abonne.FNombre, 2);
}

TEST_F(ParametresUtilisateur, NombreJoursAuPlusLesJoursOuvres) {
    TypeEnsembleJoursZV cinq;
    for (const TypeJourZV jour : {TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                  TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi})
        cinq.Inclure(jour);
    FBase->ParametresTemps->JoursOuvres().SetValeur(cinq);
    TParametresUtilisateur& p = Creer();
    p.SetNombreJours(9);
    EXPECT_EQ(p.NombreJours(), 5);
    p.SetNombreJours(2);
    EXPECT_EQ(p.NombreJours(), 2);
}

TEST_F(ParametresUtilisateur, UnChangementResteMarqueJusquaLEffacement) {
    TParametresUtilisateur& p = Creer();
    p.SetArretSur1Echec(true);
    p.SetMemoSurUneLigne(true); // equal to the stored value
    EXPECT_TRUE(p.SontModifies());
    p.ChangerEtatModification(false);
    p.SetMemoSurUneLigne(true);
    EXPECT_FALSE(p.SontModifies());
    // Marked whatever the value.
    p.SetGenreAffichageOccup(TypeGenreOccupation::GOccup_Salle, TypeAffichageOccupation::AOccup_Taux);
    EXPECT_TRUE(p.SontModifies());
    p.ChangerEtatModification(false);
    p.SetArchivagePeriodeActive({true, true, true, true, true, true, true, true, true});
    EXPECT_TRUE(p.SontModifies());
    p.ChangerEtatModification(false);
    TypeParametresNote note = p.ParametresNote();
    p.SetParametresNote(note);
    EXPECT_FALSE(p.SontModifies());
    note.ListeGenresAAfficher.Add(12345u);
    p.SetParametresNote(note);
    EXPECT_TRUE(p.SontModifies());
}

// After the work session reports itself clean, every bag and block is clean; only the sort-field
// table of the resources, a changed hour or sequence set and the days shown keep the object modified.
TEST_F(ParametresUtilisateur, LaSessionPropreNettoieSaufTroisGroupes) {
    TParametresUtilisateur& p = Creer();
    Ref<TSessionSuivie> session = zv::Creer<TSessionSuivie>(FBase->InvocateursMultiples(), nullptr);

    struct TCas {
        const char* FNom;
        std::function<void(TParametresUtilisateur&)> FChanger;
        bool FResteModifie;
    };
    const std::vector<TCas> cas = {
        {"valeur", [](TParametresUtilisateur& P) { P.SetNombreSemainesMaximum(4); }, false},
        {"sac", [](TParametresUtilisateur& P) { P.ParamsLiens().Ajouter("HauteurSplitLiens", 120); }, false},
        {"fenetre", [](TParametresUtilisateur& P) { P.SelectionSalles().SetSansAccesLimite(true); }, false},
        {"calculateur", [](TParametresUtilisateur& P) { P.Calculateur().SetFractionnerCoursFixes(true); }, false},
        {"affichage", [](TParametresUtilisateur& P) {
             P.ParametresAffichageRessources().ModifierParametresAffichage(
                 TypeCategorieRessource::CR_Salles, TypeGenreAffichage::GA_Liste,
                 {TypeParametreAffichage::PAI_Nom});
         }, false},
        {"tri", [](TParametresUtilisateur& P) { P.ChampsTriRessources().SetModifie(true); }, true},
        {"horaires", [](TParametresUtilisateur& P) { P.HorairesImprimesPlanning().Assign({0, 1}); }, true},
        {"sequences", [](TParametresUtilisateur& P) { P.SequencesVisiblesGrille().Assign({3}); }, true},
        {"jours", [](TParametresUtilisateur& P) {
             TypeEnsembleJoursZV lundi;
             lundi.Inclure(TypeJourZV::ZV_Lundi);
             P.Jours().SetValeur(lundi);
         }, true},
    };
    for (const TCas& c : cas) {
        c.FChanger(p);
        session->SignalerModification();
        EXPECT_TRUE(p.SontModifies()) << c.FNom;
        session->TerminerModifications();
        EXPECT_FALSE(p.ParamsLiens().SontModifies()) << c.FNom;
        EXPECT_FALSE(p.SelectionSalles().SontModifies()) << c.FNom;
        EXPECT_EQ(p.SontModifies(), c.FResteModifie) << c.FNom;
        // Such a change keeps marking whatever the setters store.
        p.SetNombreSemainesMaximum(p.NombreSemainesMaximum());
        EXPECT_EQ(p.SontModifies(), c.FResteModifie) << c.FNom;
        p.ChampsTriRessources().SetModifie(false);
        for (TParametresUtilisateurEnsembleInteger* ensemble :
             {static_cast<TParametresUtilisateurEnsembleInteger*>(&p.HorairesImprimesPlanning()),
              static_cast<TParametresUtilisateurEnsembleInteger*>(&p.SequencesVisiblesGrille())})
            ensemble->Reset();
        p.Jours().Reset();
        p.ChangerEtatModification(false);
        ASSERT_FALSE(p.SontModifies()) << c.FNom;
    }
}

TEST_F(ParametresUtilisateur, ColonnesCumulCoursManquesParDefautSansModification) {
    TParametresUtilisateur& p = Creer();
    EXPECT_EQ(p.ColonnesCumulCoursManques(), (TIntegerDynArray{1, 2, 3, 4}));
    EXPECT_FALSE(p.SontModifies());
    p.SetColonnesCumulCoursManques({2});
    EXPECT_EQ(p.ColonnesCumulCoursManques(), (TIntegerDynArray{2}));
}

TEST_F(ParametresUtilisateur, TriSelectionPromoEtudiantsParIdentDeFamille) {
    const uint32_t promotions = Famille("Niveaux", TypeGenreFamilles::GF_Classes);
    const uint32_t salles = Famille("Bâtiments", TypeGenreFamilles::GF_Salles);
    TParametresUtilisateur& p = Creer();
    const QString cle = QStringLiteral("FICHESELECTIONPROMOETUDIANTS_TAGTRI");
    EXPECT_EQ(p.TriSelectionPromoEtudiants(), -1);
    EXPECT_EQ(p.ParamsSelectionPromoEtudiants().Get(cle, 0), -1);

    p.SetTriSelectionPromoEtudiants(int32_t(promotions));
    EXPECT_TRUE(p.SontModifies());
    EXPECT_EQ(p.ParamsSelectionPromoEtudiants().Get(cle, 0), int32_t(FBase->XiFamille->IdentDepuisNumero(promotions)));
    EXPECT_EQ(p.TriSelectionPromoEtudiants(), int32_t(promotions));

    // A family of another kind, then a deleted family, read back as none.
    p.SetTriSelectionPromoEtudiants(int32_t(salles));
    EXPECT_EQ(p.TriSelectionPromoEtudiants(), -1);
    EXPECT_EQ(p.ParamsSelectionPromoEtudiants().Get(cle, 0), -1);
    // A number that names no family is no family sort either.
    p.SetTriSelectionPromoEtudiants(999);
    EXPECT_EQ(p.TriSelectionPromoEtudiants(), -1);
    EXPECT_EQ(p.ParamsSelectionPromoEtudiants().Get(cle, 0), -1);
    p.SetTriSelectionPromoEtudiants(int32_t(promotions));
    static_cast<TCustomXi*>(FBase->XiFamille)->Supprimer(promotions);
    EXPECT_EQ(p.TriSelectionPromoEtudiants(), -1);
    EXPECT_EQ(p.ParamsSelectionPromoEtudiants().Get(cle, 0), -1);
}

TEST_F(ParametresUtilisateur, CertainsSettersPublientToujoursDAutresSurChangement) {
    TParametresUtilisateur& p = Creer();
    struct TCas {
        E FEvenement;
        std::function<void(TParametresUtilisateur&)> FStockerLaMemeValeur;
        std::function<void(TParametresUtilisateur&)> FChanger;
        int FPublieSansChangement;
    };
    const TypeParametresCoursAAfficherRessourceLiee liees{TypeParametreCoursAAfficherRessourceLiee::carl_CoursAnnule};
    const std::vector<TCas> cas = {
        {E::cOccupationCompterJoursFeries, [](auto& P) { P.SetOccupationCompterJoursFeries(false); },
         [](auto& P) { P.SetOccupationCompterJoursFeries(true); }, 1},
        {E::cOccupationCompterCoursNonPlaces, [](auto& P) { P.SetOccupationCompterCoursNonPlaces(true); },
         [](auto& P) { P.SetOccupationCompterCoursNonPlaces(false); }, 1},
        {E::cOccupationCompterCoursNonPlacables, [](auto& P) { P.SetOccupationCompterCoursNonPlacables(true); },
         [](auto& P) { P.SetOccupationCompterCoursNonPlacables(false); }, 1},
        {E::cChangementLangue, [](auto& P) { P.SetChoixLangue(P.ChoixLangue()); },
         [](auto& P) { P.SetChoixLangue(TypeChoixLangue::CL_LangueItalien); }, 1},
        {E::cCoursAAfficherRessourceLiee, [](auto& P) { P.SetCoursAAfficherRessourceLiee({}); },
         [&](auto& P) { P.SetCoursAAfficherRessourceLiee(liees); }, 0},
        {E::cGenreLibelleGrille, [](auto& P) { P.SetGenreLibelleGrille(TypeGenreLibelleGrille::glg_Horaire); },
         [](auto& P) { P.SetGenreLibelleGrille(TypeGenreLibelleGrille::glg_Sequence); }, 0},
        {E::cPlacementSurJourFerie, [](auto& P) { P.Calculateur().SetPlacementSurJourFerie(false); },
         [](auto& P) { P.Calculateur().SetPlacementSurJourFerie(true); }, 1},
    };
    for (const TCas& c : cas) {
        TAbonne& abonne = Abonner(c.FEvenement);
        c.FStockerLaMemeValeur(p);
        EXPECT_EQ(abonne.FNombre, c.FPublieSansChangement) << int(c.FEvenement);
        c.FChanger(p);
        EXPECT_EQ(abonne.FNombre, c.FPublieSansChangement + 1) << int(c.FEvenement);
    }
    // A visible set publishes each change with the set.
    TAbonne& horaires = Abonner(E::cHoraireVisibleEcranPlanning);
    TIntegerDynArray publie;
    horaires.FLire = [&](void* AArg) { publie = static_cast<TypeEnsembleInteger*>(AArg)->Items(); };
    p.HorairesVisiblesPlanning().Assign({4, 5});
    EXPECT_EQ(horaires.FNombre, 1);
    EXPECT_EQ(publie, (TIntegerDynArray{4, 5}));
}

TEST_F(ParametresUtilisateur, LaCreationPublieLesValeursCourantes) {
    std::vector<TAbonne*> abonnes;
    for (const E evenement : {E::cDomaineAffichage, E::cGenreLibelleGrille, E::cHoraireVisibleEcranQrx,
                              E::cSequenceVisibleEcranPlanning, E::cCoursAAfficherRessourceLiee,
                              E::cOccupationCompterCoursNonPlacables})
        abonnes.push_back(&Abonner(evenement));
    Creer();
    for (const TAbonne* abonne : abonnes)
        EXPECT_EQ(abonne->FNombre, 1);
}

TEST_F(ParametresUtilisateur, UnSiteStockeSansSitesSeLitMatiere) {
    TParametresUtilisateur& p = Creer();
    using C = TypeGenreRessourceCouleurCours;
    p.SetGenreAffichageCouleurCours(C::gracc_Classe, TypeGenreAffichageCouleurCours::ACP_Site);
    p.SetGenreAffichageCouleurCours(C::gracc_Salle, TypeGenreAffichageCouleurCours::ACP_Typologie);
    ASSERT_FALSE(FBase->ParametresSite->EstActive());
    EXPECT_EQ(p.GenreAffichageCouleurCours(C::gracc_Classe), TypeGenreAffichageCouleurCours::ACP_Matiere);
    EXPECT_EQ(p.GenreAffichageCouleurCours(C::gracc_Salle), TypeGenreAffichageCouleurCours::ACP_Typologie);
    FBase->ParametresSite->SetGenreActivation(TypeGenreActivation::ToutMoment);
    EXPECT_EQ(p.GenreAffichageCouleurCours(C::gracc_Classe), TypeGenreAffichageCouleurCours::ACP_Site);
}

TEST_F(ParametresUtilisateur, QuestionsDerivees) {
    TParametresUtilisateur& p = Creer();
    // Locked weeks left out.
    TypeDomaine verrouille;
    verrouille.AjouterIntervalle(1, 10);
    FBase->ParametresTemps->SetDomaineVerrouillage(verrouille);
    TypeDomaine attendu;
    attendu.AjouterIntervalle(11, 52);
    EXPECT_EQ(p.DomaineSansSemainesExclues().Valeur(), attendu.Valeur());

    // Places ignored, within the grid's places.
    p.SetPlaceAIgnorerTauxOccupationRessource(3, true);
    p.SetPlaceAIgnorerTauxOccupationRessource(0, true);
    p.SetPlaceAIgnorerTauxOccupationRessource(1007, true);
    p.SetPlaceAIgnorerTauxOccupationRessource(5000, true);
    EXPECT_FALSE(p.PlaceAIgnorerTauxOccupationRessource(5000));
    EXPECT_EQ(p.PlacesAIgnorer().Items(), (TIntegerDynArray{0, 3}));

    // The weeks of what was done: up to the filter's last week.
    TypeDomaine filtre;
    filtre.AjouterIntervalle(5, 8);
    p.SetDomaineAffichage(filtre);
    p.SetAffichageRealiseSemaineConcernee(TypeAffichageRealiseSemaineConcernee::SemaineFiltre);
    TypeDomaine jusquA8;
    jusquA8.AjouterIntervalle(1, 8);
    EXPECT_EQ(p.DomaineRealiseSemaineConcernee().Valeur(), jusquA8.Valeur());

    // The spell checker needs its option, then a ready service.
    p.SetAvecCorrecteurOrthographique(false);
    EXPECT_FALSE(p.CorrecteurOrthographiqueActif());
}

// The occupation cache, below the preferences, takes the display weeks and the counting options
// they publish.
TEST_F(ParametresUtilisateur, LeCacheDOccupationSuitLesValeursPubliees) {
    auto* cache = new TCacheOccupationRessources(FBase.get(), nullptr, TypeDomaine(), false, false, false, nullptr);
    TParametresUtilisateur& p = Creer();
    EXPECT_EQ(cache->DomaineAffichage(), p.DomaineAffichage());
    p.SetDomaineAffichage(TypeDomaine{2, 3});
    p.SetOccupationCompterJoursFeries(true);
    p.SetOccupationCompterCoursNonPlaces(true);
    p.SetOccupationCompterCoursNonPlacables(true);
    EXPECT_EQ(cache->DomaineAffichage(), (TypeDomaine{2, 3}));
    EXPECT_TRUE(cache->CompterJoursFeries());
    EXPECT_TRUE(cache->CompterCoursNonPlaces());
    EXPECT_TRUE(cache->CompterCoursNonPlacables());
    p.SetOccupationCompterCoursNonPlaces(false);
    EXPECT_FALSE(cache->CompterCoursNonPlaces());
}

} // namespace parametresutilisateur_test
} // namespace zv
