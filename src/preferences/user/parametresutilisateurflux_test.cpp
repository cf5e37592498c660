// The stored form of the user preferences: a stream read back, the golden stream of the current
// version, a stream of version 10.0.0 with its conversions, the conversions every version goes
// through, the publications after a read, a foreign stream and damaged streams.

#include "preferences/user/parametresutilisateur.h"

#include "foundation/core/testsupportchemins.h"
#include "foundation/serialisation/flux.h"
#include "foundation/time/datetime.h"
#include "foundation/types/version.h"
#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/grading/calendriersnotation.h"
#include "model/families/familles.h"
#include "model/parameters/parametrestemps.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/bags/testsupportpreferences.h"
#include "preferences/blocks/parametresdecomptes.h"
#include "preferences/blocks/parametresensembles.h"
#include "preferences/blocks/parametresjours.h"
#include "preferences/blocks/parametresselectiontri.h"
#include "preferences/courseblocks/infoafficheeplanning.h"
#include "preferences/courseblocks/nomenclaturefichierphoto.h"
#include "preferences/user/parametresaffichageressources.h"
#include "preferences/user/parametresutilisateurcalculateur.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"
#include "queries/initialisation.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QFile>
#include <QtCore/QMap>

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace parametresutilisateurflux_test {

using F = TypeGenreFamilles;
using A = TypeGenreArchivageCourriers;
using D = TypeDecompteHoraire;
using P = TypeEvemementParametreUtilisateur;

struct TLiberateurPreferences {
    void operator()(TParametresUtilisateur* AParametres) const { AParametres->Liberer(); }
};
using TPreferences = std::unique_ptr<TParametresUtilisateur, TLiberateurPreferences>;

// A binary formatter over a memory stream, as the base support uses it.
class TFluxPreferences {
public:
    TFluxPreferences() : FFormateur(CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), &FFlux, false)) {}
    explicit TFluxPreferences(const QByteArray& AOctets) : TFluxPreferences() {
        FFlux.WriteBuffer(AOctets.constData(), AOctets.size());
        FFlux.SetPosition(0);
    }
    ~TFluxPreferences() { FFormateur->Liberer(); }
    TBinaryFormatter& Formateur() { return *FFormateur; }
    QByteArray Octets() const { return FFlux.Octets(); }

private:
    TMemoryStream FFlux;
    TBinaryFormatter* FFormateur;
};

// A golden file of tests/data/preferences/ in hexadecimal text ("#" starts a comment); a line
// "@bloc NAME" takes the bytes of ABlocs[NAME], a line "@fichier NAME" those of another golden file.
// APlaces, when given, receives where each block starts and ends.
QByteArray LireGolden(const char* ANom, const QMap<QString, QByteArray>& ABlocs = {},
                      QMap<QString, std::pair<qsizetype, qsizetype>>* APlaces = nullptr) {
    QFile fichier(test::DossierTests() + QStringLiteral("/data/preferences/") + QString::fromLatin1(ANom));
    if (!fichier.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "golden file missing: " << ANom;
        return {};
    }
    QByteArray octets;
    for (QByteArray ligne : fichier.readAll().split('\n')) {
        const qsizetype diese = ligne.indexOf('#');
        ligne = (diese < 0 ? ligne : ligne.left(diese)).simplified();
        if (ligne.startsWith("@bloc ")) {
            const QString nom = QString::fromLatin1(ligne.mid(6));
            EXPECT_TRUE(ABlocs.contains(nom)) << nom.toStdString();
            if (APlaces)
                (*APlaces)[nom] = {octets.size(), octets.size() + ABlocs.value(nom).size()};
            octets += ABlocs.value(nom);
        } else if (ligne.startsWith("@fichier ")) {
            octets += test::OctetsGoldenPreferences(ligne.mid(9).constData());
        } else {
            octets += QByteArray::fromHex(ligne.replace(' ', ""));
        }
    }
    return octets;
}

// The position of the first byte that differs, the shorter length when one is the other's start,
// -1 when both are equal.
qsizetype PremiereDifference(const QByteArray& A, const QByteArray& B) {
    const qsizetype commun = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < commun; ++i)
        if (A[i] != B[i])
            return i;
    return A.size() == B.size() ? -1 : commun;
}

class ParametresUtilisateurFlux : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserRequetes();
        FBase = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
        test::PublierChangementsTables(*FBase);
        DefinirTemps(2);
        FAlpha = Famille("Alpha");
        FBeta = Famille("Beta");
        FMaintenant = TDateTime(46373.5);
        DefinirHorloge([this] { return FMaintenant; });
    }
    void TearDown() override {
        FPreferences.reset();
        DefinirHorloge({});
    }

    void DefinirTemps(int32_t APlacesParHeure) {
        TypeValeursTemps valeurs;
        valeurs.PremiereDate = EncodeDate(2026, 8, 31);
        valeurs.JoursOuvres = 126;
        valeurs.PlacesParHeure = APlacesParHeure;
        valeurs.HeuresParJour = 10;
        FBase->ParametresTemps->InitialiserTemps(valeurs);
    }
    uint32_t Famille(const char* ANom) {
        TypeFamille famille;
        FBase->XiFamille->InitialiserArticle(famille);
        famille.Nom = QString::fromLatin1(ANom);
        famille.Genres.Inclure(F::GF_Matieres);
        return FBase->XiFamille->Ajouter(famille);
    }
    uint32_t Calendrier(const char* ANom) {
        return FBase->XiCalendrier->Ajouter(TypeCalendrier{0, QString::fromUtf8(ANom), false, 0});
    }
    uint32_t CalendrierNotation(const char* ANom) {
        return FBase->XiCalendrierNotation->Ajouter(TypeCalendrierNotation{0, QString::fromUtf8(ANom), 0});
    }
    // Filtering on, every calendar marked but the first.
    static void CacherLePremierCalendrier(TParametresUtilisateur& AP, uint32_t APremier) {
        AP.Visibilite().OptionsVisibilite()->SetFiltrageDonneesActif(true);
        TVisibiliteElements& calendriers = *AP.Visibilite().VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Calendrier);
        calendriers.ModifierOeilTousLesElements(true);
        calendriers.ModifierOeilElementNumero(APremier, false);
    }
    // The preferences of the base, the previous ones freed first.
    TParametresUtilisateur& Nouvelles() {
        FPreferences.reset();
        FPreferences.reset(CreerObjet<TParametresUtilisateur>(FBase.get(), nullptr));
        return *FPreferences;
    }
    // The header of the current version, then the body.
    static QByteArray Ecrire(TParametresUtilisateur& AParametres) {
        TFluxPreferences flux;
        for (const uint32_t valeur : {20565u, 12u, 0u, 2u, 7u})
            flux.Formateur().EcrireCardinal(valeur);
        AParametres.Ecrire(flux.Formateur());
        return flux.Octets();
    }
    static void Lire(TParametresUtilisateur& AParametres, const QByteArray& AOctets) {
        TFluxPreferences flux(AOctets);
        TypeVersion version;
        ASSERT_TRUE(AParametres.LireEntete(flux.Formateur(), version));
        AParametres.Lire(flux.Formateur(), version);
    }
    // The names of the user-parameter events published while the stream is read.
    QStringList PubliesEnLisant(TParametresUtilisateur& AParametres, const QByteArray& AOctets) {
        struct TAbonne {
            QStringList FNoms;
            void Recevoir(TPublisher*, std::span<const QString> AEvenement, void*) {
                if (!AEvenement.empty())
                    FNoms.append(AEvenement.back());
            }
        } abonne;
        const QStringList racine{QStringLiteral("ParametreUtilisateur")};
        const auto callback = CallbackNotification<&TAbonne::Recevoir>(&abonne);
        FBase->Publisher()->Abonner(callback, racine);
        Lire(AParametres, AOctets);
        FBase->Publisher()->Desabonner(callback, racine);
        return abonne.FNoms;
    }
    // The values the golden stream holds besides the defaults.
    void ValeursDuGolden(TParametresUtilisateur& AP) {
        AP.SetArretSur1Echec(true);
        AP.SetGenreAffichageCouleurCours(TypeGenreRessourceCouleurCours::gracc_Salle,
                                         TypeGenreAffichageCouleurCours::ACP_Typologie);
        for (int i = 0; i < cNombrePonderationsCalculateur; ++i)
            AP.Calculateur().SetPonderationCalculateur(i, i + 1);
        AP.SetEffectifParDefautPromotion(30);
        TypeParametresCoursAAfficherRessourceLiee lies;
        lies.Inclure(TypeParametreCoursAAfficherRessourceLiee::carl_GroupeAvecComposantes);
        lies.Inclure(TypeParametreCoursAAfficherRessourceLiee::carl_PartitionAvecClasse);
        AP.SetCoursAAfficherRessourceLiee(lies);
        AP.SetNumeroFamillePourCumul(F::GF_Matieres, FBeta);
        AP.SetAffichageParCumulFamilleCourante(F::GF_Matieres, true);
        for (int genre = 0; genre < cNombreGenresArchivageCourriers; ++genre)
            AP.SetDatesArchivage(A(genre), CreerIntervalle(TDateTime(46000.0 + genre), TDateTime(46010.5)));
        std::array<bool, cNombreGenresArchivageCourriers> actives;
        actives.fill(true);
        actives[size_t(A::gacLettreParent)] = false;
        AP.SetArchivagePeriodeActive(actives);
        AP.SetPlaceAIgnorerTauxOccupationRessource(3, true);
        AP.SetPlaceAIgnorerTauxOccupationRessource(25, true);
        AP.Couleurs().Affecter(QStringLiteral("Domaine"), int32_t(15790320));
        AP.SetQuotiteParDefautEnseignant(1080);
        AP.SetChoixLangue(TypeChoixLangue::CL_LangueFrancais);
        for (TParametresUtilisateurEnsembleInteger* ensemble :
             std::initializer_list<TParametresUtilisateurEnsembleInteger*>{
                 &AP.HorairesVisiblesGrille(), &AP.HorairesImprimesGrille(), &AP.HorairesVisiblesPlanning(),
                 &AP.HorairesImprimesPlanning(), &AP.SequencesVisiblesGrille(), &AP.SequencesImprimeesGrille(),
                 &AP.SequencesVisiblesPlanning(), &AP.SequencesImprimeesPlanning()})
            ensemble->Assign({});
        AP.HorairesVisiblesGrille().Assign({18, 16});
        AP.SequencesVisiblesPlanning().Assign({1});
        TypeParametresSauvegarde sauvegarde;
        sauvegarde.SauvegardeActive = true;
        sauvegarde.FrequenceSauvegarde = 24;
        sauvegarde.RepertoireSauvegarde = QStringLiteral("/sauvegardes");
        AP.SetParametresSauvegarde(sauvegarde);
        for (const TypeGenreIndividu genre :
             {TypeGenreIndividu::GI_Enseignant, TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Parent,
              TypeGenreIndividu::GI_Personnel}) {
            AP.SetDateArchivageSMS(genre, CreerIntervalle(TDateTime(45900.0), TDateTime(45950.0)));
            AP.SetPeriodeArchivageSMS(genre, TypePeriodeEtDates::Perso);
        }
    }
    // The bytes of the sub-objects the golden stream does not spell out: the two tables of
    // resource fields (which the truncations below replace by empty ones) and the sixteen
    // selection windows, from golden files of their own, and the course-block information.
    QMap<QString, QByteArray> BlocsDe(TParametresUtilisateur& AP) {
        QMap<QString, QByteArray> blocs;
        const auto bloc = [](auto AEcrire) {
            TFluxPreferences flux;
            AEcrire(static_cast<IFormatter*>(&flux.Formateur()));
            return flux.Octets();
        };
        // The two tables of resource fields are fresh ones, which golden files of their own hold.
        blocs[QStringLiteral("affichage-ressources")] = test::OctetsGoldenPreferences("affichageressources.hex");
        blocs[QStringLiteral("champs-tri")] = test::OctetsGoldenPreferences("champstriressources.hex");
        blocs[QStringLiteral("info-affichee")] = bloc([&](IFormatter* f) { AP.InfoAfficheePlanning().Ecrire(f); });
        // The sixteen windows with their defaults, from their golden file.
        blocs[QStringLiteral("selections")] = test::OctetsGoldenPreferences("selections.hex");
        return blocs;
    }

    std::unique_ptr<TBaseXiZV> FBase;
    TPreferences FPreferences;
    uint32_t FAlpha = 0;
    uint32_t FBeta = 0;
    TDateTime FMaintenant;
};

TEST_F(ParametresUtilisateurFlux, LeFluxGoldenEstEcritOctetPourOctet) {
    TParametresUtilisateur& p = Nouvelles();
    ValeursDuGolden(p);
    const QByteArray attendu = LireGolden("parametresutilisateur12.hex", BlocsDe(p));
    EXPECT_EQ(PremiereDifference(Ecrire(p), attendu), -1);
}

TEST_F(ParametresUtilisateurFlux, UnFluxReluDonneLesMemesValeurs) {
    TParametresUtilisateur& a = Nouvelles();
    // First: the weeks move the archive dates.
    a.SetDomaineAffichage(TypeDomaine{2, 3, 40});
    ValeursDuGolden(a);
    a.SetEtatCoursPlacesALaMain(TypeEtatCours::TjsPose);
    a.SetOccupationSurApport(true);
    a.SetNombreSemainesMaximum(7);
    a.SetChoixListeEtudiants3(-4);
    a.SetGroupeDeTravailCourant(QStringLiteral("Ressources é"));
    a.SetOccupationCompterCoursNonPlacables(false);
    a.SetSansAfficherCoursPere(true);
    a.SetLargeurPanneauAPublier(321);
    a.SetColonnesCumulCoursManques({4, 2});
    a.SetOptionGenerationServicesNotation(TypeOptionGenerationServicesNotation::TOGSN_NePasCreerServiceTD);
    a.SetRepartirHoraires(false);
    a.SetOngletConfigurationPlanning(TypeOngletConfigurationPlanning::ocp_ChoixAffichageCoursDiagnostic);
    a.SetAvecCorrecteurOrthographique(false);
    a.ParamsLiens().Affecter(QStringLiteral("HauteurSplitLiens"), int32_t(77));
    const QByteArray octets = Ecrire(a);

    TParametresUtilisateur& b = Nouvelles();
    // Only the colours a new object has are read (the base support gives it "Domaine").
    b.Couleurs().Affecter(QStringLiteral("Domaine"), int32_t(0));
    Lire(b, octets);
    // Every value: the object read writes the same stream.
    const QByteArray relu = Ecrire(b);
    const qsizetype difference = PremiereDifference(relu, octets);
    EXPECT_EQ(difference, -1) << relu.mid(difference - 16, 40).toHex(' ').toStdString() << "\n"
                              << octets.mid(difference - 16, 40).toHex(' ').toStdString();
    EXPECT_EQ(b.EtatCoursPlacesALaMain(), TypeEtatCours::TjsPose);
    EXPECT_EQ(b.DomaineAffichage(), (TypeDomaine{2, 3, 40}));
    EXPECT_EQ(b.GroupeDeTravailCourant(), QStringLiteral("Ressources é"));
    EXPECT_FALSE(b.OccupationCompterCoursNonPlacables());
    EXPECT_EQ(b.NumeroFamilleCourante(F::GF_Matieres), FAlpha);
    EXPECT_EQ(b.NumeroFamillePourCumul(F::GF_Matieres), FBeta);
    EXPECT_TRUE(b.PlaceAIgnorerTauxOccupationRessource(25));
    EXPECT_FALSE(b.PlaceAIgnorerTauxOccupationRessource(24));
    EXPECT_EQ(b.ParamsLiens().Get(QStringLiteral("HauteurSplitLiens"), int32_t(0)), 77);
    EXPECT_EQ(b.HorairesVisiblesGrille().Items(), (TIntegerDynArray{16, 18}));
    EXPECT_FALSE(b.AvecCorrecteurOrthographique());
}

// Filtering on with the first calendar hidden: the current one is the writer's second visible
// calendar, which a reader with every calendar visible would take for another.
TEST_F(ParametresUtilisateurFlux, LeCalendrierCourantSuitLaVisibiliteDeLAuteur) {
    const uint32_t automne = Calendrier("Automne");
    Calendrier("Hiver");
    const uint32_t printemps = Calendrier("Printemps");
    TParametresUtilisateur& a = Nouvelles();
    CacherLePremierCalendrier(a, automne);
    a.SetCalendrierCourant(printemps);
    const QByteArray octets = Ecrire(a);

    TParametresUtilisateur& b = Nouvelles();
    Lire(b, octets);
    EXPECT_TRUE(b.Visibilite().OptionsVisibilite()->FiltrageDonneesActif());
    EXPECT_EQ(b.CalendrierCourant(), printemps);
}

TEST_F(ParametresUtilisateurFlux, LesReferencesSuiventLeurIdentApresUneRenumerotation) {
    const uint32_t automne = Calendrier("Automne");
    const uint32_t hiver = Calendrier("Hiver");
    const uint32_t printemps = Calendrier("Printemps");
    const uint32_t physique = CalendrierNotation("Physique");
    const uint32_t chimie = CalendrierNotation("Chimie");
    TParametresUtilisateur& a = Nouvelles();
    a.SetNumeroFamilleCourante(F::GF_Matieres, FBeta);
    a.SetNumeroFamillePourCumul(F::GF_Matieres, FAlpha);
    CacherLePremierCalendrier(a, automne);
    a.SetCalendrierCourant(printemps);
    TypeEnsembleCardinal extraits;
    extraits.Add(chimie);
    a.SetCalendriersNotationExtraits(extraits);
    a.SetPlaceAIgnorerTauxOccupationRessource(3, true);
    a.SetPlaceAIgnorerTauxOccupationRessource(25, true);
    const QByteArray octets = Ecrire(a);
    FPreferences.reset();

    // Another base whose records carry the same identifiers under other numbers, each table
    // starting with a record the stream does not name.
    const auto ident = [](auto* ATable, uint32_t ANumero) { return ATable->IdentDepuisNumero(ANumero); };
    const uint32_t identAlpha = ident(FBase->XiFamille, FAlpha);
    const uint32_t identBeta = ident(FBase->XiFamille, FBeta);
    const uint32_t identAutomne = ident(FBase->XiCalendrier, automne);
    const uint32_t identPrintemps = ident(FBase->XiCalendrier, printemps);
    const uint32_t identHiver = ident(FBase->XiCalendrier, hiver);
    const uint32_t identPhysique = ident(FBase->XiCalendrierNotation, physique);
    const uint32_t identChimie = ident(FBase->XiCalendrierNotation, chimie);
    FBase = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
    DefinirTemps(2);
    // Straight into the tables, which keep the identifiers given.
    const auto famille = [this](const char* ANom, uint32_t AIdent) {
        TypeFamille f;
        FBase->XiFamille->InitialiserArticle(f);
        f.Nom = QString::fromLatin1(ANom);
        f.Ident = AIdent;
        f.Genres.Inclure(F::GF_Matieres);
        return FBase->XiFamille->AjouterArticleLocal(f);
    };
    const auto calendrier = [this](const char* ANom, uint32_t AIdent) {
        return FBase->XiCalendrier->AjouterArticleLocal(TypeCalendrier{AIdent, QString::fromLatin1(ANom), false, 0});
    };
    const auto calendrierNotation = [this](const char* ANom, uint32_t AIdent) {
        return FBase->XiCalendrierNotation->AjouterArticleLocal(
            TypeCalendrierNotation{AIdent, QString::fromLatin1(ANom), 0});
    };
    famille("Autre", 90);
    const uint32_t alpha = famille("Alpha", identAlpha);
    const uint32_t beta = famille("Beta", identBeta);
    calendrier("Zénith", 90);
    const uint32_t printemps2 = calendrier("Printemps", identPrintemps);
    calendrier("Hiver", identHiver);
    calendrier("Automne", identAutomne);
    calendrierNotation("Autre", 90);
    calendrierNotation("Physique", identPhysique);
    const uint32_t chimie2 = calendrierNotation("Chimie", identChimie);
    ASSERT_NE(beta, FBeta);
    ASSERT_NE(printemps2, printemps);
    ASSERT_NE(chimie2, chimie);

    TParametresUtilisateur& b = Nouvelles();
    Lire(b, octets);
    TCardinalDynArray places;
    for (const int32_t place : b.PlacesAIgnorer().Items())
        places.append(uint32_t(place));
    const struct {
        const char* FNom;
        TCardinalDynArray FLu;
        TCardinalDynArray FAttendu;
    } cas[] = {
        {"NumeroFamilleCourante", {b.NumeroFamilleCourante(F::GF_Matieres)}, {beta}},
        {"NumeroFamillePourCumul", {b.NumeroFamillePourCumul(F::GF_Matieres)}, {alpha}},
        {"CalendrierCourant", {b.CalendrierCourant()}, {printemps2}},
        {"CalendriersNotationExtraits", b.CalendriersNotationExtraits().Items(), {chimie2}},
        {"PlaceAIgnorerTauxOccupationRessource", places, {3, 25}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.FLu, c.FAttendu) << c.FNom;
}

TEST_F(ParametresUtilisateurFlux, UnFluxDeLaVersion10EstConverti) {
    TParametresUtilisateur& p = Nouvelles();
    Lire(p, LireGolden("parametresutilisateur10.hex"));

    using G = TypeGenreRessourceCouleurCours;
    using C = TypeGenreAffichageCouleurCours;
    EXPECT_EQ(p.EtatCoursPlacesALaMain(), TypeEtatCours::Impose);
    EXPECT_FALSE(p.OccupationSurApport()); // not stored before 12.0.2
    EXPECT_EQ(p.GenreAffichageCouleurCours(G::gracc_Professeur), C::ACP_Typologie);
    EXPECT_EQ(p.GenreAffichageCouleurCours(G::gracc_Groupe), C::ACP_Classe);
    EXPECT_EQ(p.GenreAffichageCouleurCours(G::gracc_Salle), C::ACP_Typologie);
    EXPECT_EQ(p.GenreAffichageCouleurCours(G::gracc_Eleve), C::ACP_Classe);
    EXPECT_EQ(p.GenreAffichageCouleurCours(G::gracc_Matiere), C::ACP_Matiere);
    EXPECT_TRUE(p.Calculateur().PlacementSurJourFerie());
    EXPECT_EQ(p.Calculateur().PonderationCalculateur(8), 90);
    EXPECT_EQ(p.CouleurParDefautPromotion(), 8421504); // not stored before 11
    EXPECT_EQ(p.Jours().GetValeur(), (TypeEnsembleJoursZV{TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                                            TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi}));
    EXPECT_EQ(p.NombreJours(), 4);
    EXPECT_EQ(p.FormatPonderation(), TypeFormatPonderationStr::FPHeureMinute);
    EXPECT_EQ(p.ChoixListeParents2(), 4);
    EXPECT_EQ(p.DomaineAffichage(), (TypeDomaine{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The hour counts received the values of the former layout.
    for (int i = 0; i < cNombreDecomptesHoraires; ++i)
        EXPECT_TRUE(
            p.DecomptesHoraires(D(i)).ParametresAffichage().Get(QStringLiteral("IgnorerCoursNonExtraits"), false));
    const auto dateCombo = [&p](D ADecompte, const char* ANom) {
        return p.DecomptesHoraires(ADecompte).ParametresAffichage().GetAvecException(QString::fromLatin1(ANom));
    };
    EXPECT_EQ(dateCombo(D::dhMatiere, "DateComboDebut"), TypeValeurProp(TDateTime(45000.0)));
    EXPECT_EQ(dateCombo(D::dhProfesseur, "DateComboFin"), TypeValeurProp(TDateTime(45003.0)));
    EXPECT_EQ(dateCombo(D::dhPromotion, "DateComboDebut"), TypeValeurProp(TDateTime(45004.0)));
    EXPECT_EQ(dateCombo(D::dhSalle, "DateComboFin"), TypeValeurProp(TDateTime(45007.0)));
    EXPECT_FALSE(
        p.DecomptesHoraires(D::dhGroupe).ParametresAffichage().ProprieteExiste(QStringLiteral("DateComboDebut")));
    // A course-list column saved under its former name.
    EXPECT_EQ(p.ParamsCoursDEnseignant().Get(QStringLiteral("ColServicesEnseignant"), int32_t(0)), 80);
    EXPECT_FALSE(p.ParamsCoursDEnseignant().ProprieteExiste(QStringLiteral("ColCoursRessourcesEnseignant")));
    EXPECT_TRUE(p.Visibilite().OptionsVisibilite()->FiltrageDonneesActif());
    // Not stored before 12 and 11: both take the count of unplaced courses.
    EXPECT_FALSE(p.OccupationCompterCoursNonPlacables());
    EXPECT_FALSE(p.OccupationListeCoursNonPlaces());
    EXPECT_FALSE(p.OccupationListeCoursNonPlacables());
    TypeParametresCoursAAfficherRessourceLiee lies;
    lies.Inclure(TypeParametreCoursAAfficherRessourceLiee::carl_ClasseAvecParties);
    lies.Inclure(TypeParametreCoursAAfficherRessourceLiee::carl_CoursAnnule);
    EXPECT_EQ(p.CoursAAfficherRessourceLiee(), lies);
    // The current family was stored by its rank in name order.
    EXPECT_EQ(p.NumeroFamilleCourante(F::GF_Matieres), FBeta);
    EXPECT_EQ(p.NumeroFamillePourCumul(F::GF_Matieres), FAlpha);
    EXPECT_TRUE(p.AffichageParCumulFamilleCourante(F::GF_Matieres));
    EXPECT_EQ(p.DatesArchivage(A::gacSMSParent).DateFin, TDateTime(45100.0));
    EXPECT_TRUE(p.TrisArchivage(A::gacLettreEtudiant).NomColTri1.isEmpty());
    EXPECT_EQ(p.ParametresSelectionTri().RangTri2SelectionMatiere(), 7u);
    EXPECT_TRUE(p.PlaceAIgnorerTauxOccupationRessource(5));
    EXPECT_EQ(p.ColonnesCumulCoursManques(), (TIntegerDynArray{5, 6}));
    EXPECT_EQ(p.QuotiteParDefautEnseignant(), 1080); // 18 hours
    EXPECT_FALSE(p.ArchivagePeriodeActive(A::gacLettreEnseignant));
    EXPECT_TRUE(p.ArchivagePeriodeActive(A::gacLettreEtudiant));
    EXPECT_EQ(p.ChoixLangue(), TypeChoixLangue::CL_LangueAnglais);
    EXPECT_EQ(p.RepertoireExportTirosco(), QStringLiteral("T"));
    EXPECT_TRUE(p.SitesSaufSiteParDefaut());
    EXPECT_FALSE(p.TrombinoscopeFiltrePhotos());
    EXPECT_TRUE(p.CoursManquesCumulParPromotion());
    // The photo settings became keys of the photo bag.
    const TProprietesAvecEtats& photos = p.ParamsPhotos();
    EXPECT_EQ(photos.Get(QStringLiteral("Etudiant.RepertoireImport"), QString()), QStringLiteral("imp"));
    EXPECT_EQ(photos.Get(QStringLiteral("Etudiant.RepertoireExport"), QString()), QStringLiteral("exp"));
    EXPECT_TRUE(photos.Get(QStringLiteral("Etudiant.ReduirePhoto"), false));
    EXPECT_EQ(photos.Get(QStringLiteral("Etudiant.NomenclatureDebut"), int32_t(-1)),
              int32_t(TypeElementNomenclature::EN_Nom));
    EXPECT_EQ(photos.Get(QStringLiteral("Etudiant.DelimiteurDebut"), QString()), QStringLiteral("_"));
    EXPECT_EQ(photos.Get(QStringLiteral("Etudiant.NomenclatureSuite"), int32_t(-1)),
              int32_t(TypeElementNomenclature::EN_Prenoms));
    // Four places per hour when written, two now.
    EXPECT_EQ(p.HorairesVisiblesGrille().Items(), (TIntegerDynArray{4, 5}));
    EXPECT_EQ(p.ConfirmationSuppressionCours(), TypeConfirmationSuppressionCours::CSC_SurPeriodeActive);
    // Defaults of what 10.0.0 did not store.
    EXPECT_TRUE(p.AvecCorrecteurOrthographique());
    EXPECT_EQ(p.ParametreOral(), 15);
}

// The days and the calculation settings of a 10.0.0 stream: read, not changes of the user's.
TEST_F(ParametresUtilisateurFlux, LesConversionsDUnFluxAncienNeMarquentNiNePublientRien) {
    TParametresUtilisateur& p = Nouvelles();
    const QStringList publies = PubliesEnLisant(p, LireGolden("parametresutilisateur10.hex"));

    EXPECT_TRUE(p.Calculateur().PlacementSurJourFerie());
    EXPECT_EQ(p.Calculateur().PonderationCalculateur(8), 90);
    EXPECT_FALSE(p.Calculateur().SontModifies());
    // The days are among what a clean session leaves marked: read as a change, they would keep
    // the object modified for good.
    EXPECT_FALSE(p.Jours().SontModifies());
    for (const P evenement : {P::cPlacementSurJourFerie, P::cAutorisationModifCoursVerrouilles})
        EXPECT_FALSE(publies.contains(TEvenementUtilitaire::NomParametreUtilisateur(evenement)))
            << TEvenementUtilitaire::NomParametreUtilisateur(evenement).toStdString();
}

TEST_F(ParametresUtilisateurFlux, UneDateDArchiveFutureRevientAMaintenant) {
    TParametresUtilisateur& a = Nouvelles();
    a.SetDatesArchivage(A::gacLettreEtudiant, CreerIntervalle(TDateTime(46000.0), TDateTime(46500.0)));
    a.SetDatesArchivage(A::gacSMSEnseignant, CreerIntervalle(TDateTime(46400.0), TDateTime(46500.0)));
    const QByteArray octets = Ecrire(a);
    TParametresUtilisateur& b = Nouvelles();
    Lire(b, octets);
    EXPECT_EQ(b.DatesArchivage(A::gacLettreEtudiant).DateDebut, TDateTime(46000.0));
    EXPECT_EQ(b.DatesArchivage(A::gacLettreEtudiant).DateFin, FMaintenant);
    EXPECT_EQ(b.DatesArchivage(A::gacSMSEnseignant).DateDebut, FMaintenant);
}

TEST_F(ParametresUtilisateurFlux, LesHorairesVisiblesSuiventLesPlacesParHeure) {
    TParametresUtilisateur& a = Nouvelles();
    a.HorairesVisiblesGrille().Assign({2, 3, 8});
    a.SequencesVisiblesGrille().Assign({1, 9, 12});
    const QByteArray octets = Ecrire(a);
    FPreferences.reset();
    DefinirTemps(4);
    TParametresUtilisateur& b = Nouvelles();
    Lire(b, octets);
    EXPECT_EQ(b.HorairesVisiblesGrille().Items(), (TIntegerDynArray{4, 6, 16}));
    // Ten hours a day: sequence 12 goes.
    EXPECT_EQ(b.SequencesVisiblesGrille().Items(), (TIntegerDynArray{1, 9}));
}

TEST_F(ParametresUtilisateurFlux, DesCouleursStockeesNeChangentQueLeursCles) {
    TParametresUtilisateur& a = Nouvelles();
    const QByteArray vide = Ecrire(a);
    a.Couleurs().Affecter(QStringLiteral("Domaine"), int32_t(255));
    const QByteArray domaine = Ecrire(a);

    const auto defauts = [](TParametresUtilisateur& AP) {
        AP.Couleurs().Affecter(QStringLiteral("Boite"), QStringLiteral("Bleu"));
        AP.Couleurs().Affecter(QStringLiteral("Domaine"), int32_t(15790320));
    };
    TParametresUtilisateur& b = Nouvelles();
    defauts(b);
    Lire(b, vide);
    EXPECT_EQ(b.Couleurs().Get(QStringLiteral("Boite"), QString()), QStringLiteral("Bleu"));
    EXPECT_EQ(b.Couleurs().Get(QStringLiteral("Domaine"), int32_t(0)), 15790320);

    TParametresUtilisateur& c = Nouvelles();
    defauts(c);
    Lire(c, domaine);
    EXPECT_EQ(c.Couleurs().Get(QStringLiteral("Boite"), QString()), QStringLiteral("Bleu"));
    EXPECT_EQ(c.Couleurs().Get(QStringLiteral("Domaine"), int32_t(0)), 255);
}

TEST_F(ParametresUtilisateurFlux, DeuxOctetsDePeriodeDifferentsDonnentLeSecond) {
    TParametresUtilisateur& a = Nouvelles();
    const QByteArray octets = Ecrire(a);
    // The first kind's period flag: the first byte where a stream with it off differs.
    TParametresUtilisateur& b = Nouvelles();
    std::array<bool, cNombreGenresArchivageCourriers> actives;
    actives.fill(true);
    actives[0] = false;
    b.SetArchivagePeriodeActive(actives);
    const QByteArray avecFaux = Ecrire(b);
    ASSERT_EQ(avecFaux.size(), octets.size());
    qsizetype difference = -1;
    for (qsizetype i = 0; i < octets.size() && difference < 0; ++i)
        if (octets[i] != avecFaux[i])
            difference = i;
    ASSERT_GE(difference, 0);
    // The first kind's two bytes: "true, false" reads false, "false, true" reads true.
    QByteArray vraiFaux = octets;
    vraiFaux[difference + 1] = 0;
    QByteArray fauxVrai = octets;
    fauxVrai[difference] = 0;
    TParametresUtilisateur& c = Nouvelles();
    Lire(c, vraiFaux);
    EXPECT_FALSE(c.ArchivagePeriodeActive(A::gacLettreEnseignant));
    TParametresUtilisateur& d = Nouvelles();
    Lire(d, fauxVrai);
    EXPECT_TRUE(d.ArchivagePeriodeActive(A::gacLettreEnseignant));
}

TEST_F(ParametresUtilisateurFlux, LesValeursSontPublieesApresLaLecture) {
    TParametresUtilisateur& a = Nouvelles();
    a.SetGenreLibelleGrille(TypeGenreLibelleGrille::glg_Sequence);
    a.HorairesVisiblesPlanning().Assign({6});
    const QByteArray octets = Ecrire(a);
    TParametresUtilisateur& b = Nouvelles();

    const QStringList publies = PubliesEnLisant(b, octets);
    for (const P evenement :
         {P::cGenreLibelleGrille, P::cHoraireVisibleEcranQrx, P::cHoraireVisibleEcranPlanning,
          P::cSequenceVisibleEcranQrx, P::cSequenceVisibleEcranPlanning, P::cCoursAAfficherRessourceLiee,
          P::cOccupationCompterJoursFeries, P::cOccupationCompterCoursNonPlaces,
          P::cOccupationCompterCoursNonPlacables})
        EXPECT_TRUE(publies.contains(TEvenementUtilitaire::NomParametreUtilisateur(evenement)))
            << TEvenementUtilitaire::NomParametreUtilisateur(evenement).toStdString();
    EXPECT_EQ(b.GenreLibelleGrille(), TypeGenreLibelleGrille::glg_Sequence);
}

TEST_F(ParametresUtilisateurFlux, UnFluxSansLaMarqueNEstPasLu) {
    TParametresUtilisateur& p = Nouvelles();
    for (const QByteArray& octets : {QByteArray::fromHex("56500000 0C000000 00000000 02000000 07000000"),
                                     QByteArray::fromHex("0C000000 00000000 02000000 07000000")}) {
        TFluxPreferences flux(octets);
        TypeVersion version = TypeVersion::Create({1, 2});
        EXPECT_FALSE(p.LireEntete(flux.Formateur(), version));
        EXPECT_TRUE(version.Numeros.empty());
    }
    TFluxPreferences flux(QByteArray::fromHex("55500000 0C000000 00000000 02000000 07000000"));
    TypeVersion version;
    ASSERT_TRUE(p.LireEntete(flux.Formateur(), version));
    EXPECT_EQ(version, TypeVersion::Create({12, 0, 2, 7}));
}

TEST_F(ParametresUtilisateurFlux, ToutFluxTronqueLeveUneException) {
    TParametresUtilisateur& a = Nouvelles();
    ValeursDuGolden(a);
    // The two tables of resource display fields, nine tenths of the stream, stored empty: they
    // read back as their defaults, and each cut stays cheap to read.
    QMap<QString, QByteArray> blocs = BlocsDe(a);
    blocs[QStringLiteral("affichage-ressources")] = blocs[QStringLiteral("champs-tri")] =
        QByteArray::fromHex("544C56746C76 00000000");
    QMap<QString, std::pair<qsizetype, qsizetype>> places;
    const QByteArray complet = LireGolden("parametresutilisateur12.hex", blocs, &places);
    // Inside the selection windows and the course-block information, two thirds of the stream,
    // which their own tests cut byte by byte: every 16th cut.
    const auto DansUnBlocAutre = [&places](qsizetype ATaille) {
        for (const char* nom : {"selections", "info-affichee"}) {
            const auto [debut, fin] = places.value(QString::fromLatin1(nom));
            if (ATaille > debut && ATaille < fin - 16)
                return true;
        }
        return false;
    };
    TParametresUtilisateur& p = Nouvelles();
    {
        TFluxPreferences flux(complet);
        TypeVersion version;
        ASSERT_TRUE(p.LireEntete(flux.Formateur(), version));
        ASSERT_NO_THROW(p.Lire(flux.Formateur(), version));
    }
    // The header read, each shorter body must raise, and never crash.
    for (qsizetype taille = 20; taille < complet.size(); taille += DansUnBlocAutre(taille) ? 16 : 1) {
        TFluxPreferences flux(complet.left(taille));
        TypeVersion version;
        ASSERT_TRUE(p.LireEntete(flux.Formateur(), version));
        EXPECT_THROW(p.Lire(flux.Formateur(), version), Exception) << "body cut at byte " << taille;
    }
    const QByteArray ancien = LireGolden("parametresutilisateur10.hex");
    for (qsizetype taille = 20; taille < ancien.size(); ++taille) {
        TFluxPreferences flux(ancien.left(taille));
        TypeVersion version;
        ASSERT_TRUE(p.LireEntete(flux.Formateur(), version));
        EXPECT_THROW(p.Lire(flux.Formateur(), version), Exception) << "10.0.0 body cut at byte " << taille;
    }
}

} // namespace parametresutilisateurflux_test
} // namespace zv
