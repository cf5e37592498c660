// The stored form of the user preferences: the body written after the header (the mark 20565 and
// the four numbers of the version), and the reading of every earlier layout of it.

#include "preferences/user/parametresutilisateur.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/time/customtime.h"
#include "foundation/time/datetime.h"
#include "foundation/types/version.h"
#include "model/base/basexizv.h"
#include "model/courses/modelescours.h"
#include "model/curricula/programmes.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/blocks/parametresaffichagetri.h"
#include "preferences/blocks/parametrescontraintes.h"
#include "preferences/blocks/parametresdecomptes.h"
#include "preferences/blocks/parametresensembles.h"
#include "preferences/blocks/parametresjours.h"
#include "preferences/blocks/parametresmaquette.h"
#include "preferences/blocks/parametresselectiontri.h"
#include "preferences/courseblocks/infoafficheeplanning.h"
#include "preferences/courseblocks/nomenclaturefichierphoto.h"
#include "preferences/extraction/extractioncours.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/selection/parametresfenetresselection.h"
#include "preferences/user/colonnesservices.h"
#include "preferences/user/parametresaffichageressources.h"
#include "preferences/user/parametresutilisateurcalculateur.h"
#include "preferences/visibility/outilsvisibilite.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"
#include "records/database/xiclientserveur.h"
#include "records/formatters/binaryformatter.h"
#include "records/properties/sauvegardeurtlv.h"

#include <algorithm>
#include <initializer_list>

namespace zv {
namespace parametresutilisateurflux {

using namespace outilsvisibilite;

constexpr uint32_t cMarque = 20565;

// The version of a stream, cut as the comparisons need it.
class TVersionFlux {
public:
    explicit TVersionFlux(const TypeVersion& AVersion)
        : FTrois(TypeVersion::Create(AVersion, 3)), FQuatre(TypeVersion::Create(AVersion, 4)) {}

    // Compared on three numbers.
    bool Avant(uint8_t A, uint8_t B, uint8_t C) const { return FTrois < TypeVersion::Create({A, B, C}); }
    bool Depuis(uint8_t A, uint8_t B, uint8_t C) const { return !Avant(A, B, C); }
    // From the first version, up to the second one excluded.
    bool Entre(std::initializer_list<uint8_t> ADebut, std::initializer_list<uint8_t> AFin) const {
        return FTrois >= TypeVersion::Create(ADebut) && FTrois < TypeVersion::Create(AFin);
    }
    // Compared on four numbers.
    bool Depuis4(uint8_t A, uint8_t B, uint8_t C, uint8_t D) const {
        return FQuatre >= TypeVersion::Create({A, B, C, D});
    }

private:
    TypeVersion FTrois;
    TypeVersion FQuatre;
};

// An enumeration or a set by its type information; a value outside the type raises.
template <class T>
T LireTypePU(IFormatter& AFormateur) {
    T valeur{};
    if (AFormateur.LireValeur(&valeur, TypeInfo<T>()) < 0)
        ErreurLecture();
    return valeur;
}

// An enumeration without type information, as its ordinal; AValeurs: its number of values.
template <class E>
E LireOrdinalPU(IFormatter& AFormateur, uint32_t AValeurs) {
    const uint32_t ordinal = LireCardinal(AFormateur);
    if (ordinal >= AValeurs)
        ErreurLecture();
    return E(ordinal);
}

template <class T>
void EcrireTypePU(IFormatter& AFormateur, const T& AValeur) {
    AFormateur.EcrireValeur(&AValeur, TypeInfo<T>());
}

// The identifiers of the existing records among ANumeros.
void EcrireIdentsPU(IFormatter& AFormateur, const TXiClientServeur_& ATable, const TypeEnsembleCardinal& ANumeros) {
    EcrireIdents(AFormateur, ATable, ANumeros.Items());
}

// The records of the identifiers read; those that name none are dropped.
TCardinalDynArray LireNumerosPU(IFormatter& AFormateur, TXiClientServeur_& ATable) {
    TCardinalDynArray numeros;
    for (const uint32_t ident : LireIdents(AFormateur))
        if (const uint32_t numero = ATable.NumeroDepuisIdent(ident))
            numeros.append(numero);
    return numeros;
}

TVisibiliteCalendriers& CalendriersVisibles(const TVisibilite& AVisibilite) {
    return static_cast<TVisibiliteCalendriers&>(
        *AVisibilite.VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Calendrier));
}

uint32_t IdentDeNumeroPU(const TXiClientServeur_* ATable, uint32_t ANumero) {
    return ATable && ANumero ? ATable->IdentDepuisNumero(ANumero) : 0;
}

uint32_t NumeroDeIdentPU(TXiClientServeur_* ATable, uint32_t AIdent) {
    return ATable && AIdent ? ATable->NumeroDepuisIdent(AIdent) : 0;
}

void AffecterSacsPU(std::initializer_list<TProprietesAvecEtats*> ASacs, const QString& ANom,
                    const TypeValeurProp& AValeur) {
    for (TProprietesAvecEtats* sac : ASacs)
        sac->Affecter(ANom, AValeur);
}

// The weightings' former form (before 10): each gives the current format of the same meaning.
TypeFormatPonderationStr FormatPonderationDepuisAvant10(uint32_t AAncien) {
    using F = TypeFormatPonderationStr;
    // FPDefaut, FPValeur, FPSoixantiemesDHeure, FPFraction, FPFractionSimplifiee, FPHeureMinuteSeconde,
    // FPHeureMinute, FPReelAvec3Decimales, FPReelAvecIndicateurApprox, FPNumerateurSimplifie,
    // FPDenominateurSimplifie.
    static constexpr F cFormats[] = {F::FPDefaut,           F::FPFraction,   F::FPFraction,
                                     F::FPFraction,         F::FPFraction,   F::FPHeureMinuteSeconde,
                                     F::FPHeureMinute,      F::FPReelAvec3Decimales, F::FPReelAvecIndicateurApprox,
                                     F::FPNumerateur,       F::FPDenominateur};
    if (AAncien >= std::size(cFormats))
        ErreurLecture();
    return cFormats[AAncien];
}

TypeEtatCours EtatCoursDepuisAvant10(TypeEtatCoursAvant_10_0_0 AAncien) {
    switch (AAncien) {
    case TypeEtatCoursAvant_10_0_0::_EnEchec:
        return TypeEtatCours::EnEchec;
    case TypeEtatCoursAvant_10_0_0::_Impose:
        return TypeEtatCours::Impose;
    case TypeEtatCoursAvant_10_0_0::_Pose:
        return TypeEtatCours::Pose;
    case TypeEtatCoursAvant_10_0_0::_APoser:
        return TypeEtatCours::APoser;
    case TypeEtatCoursAvant_10_0_0::_NonPlacable:
        break;
    }
    return TypeEtatCours::NonPlacable;
}

// The value of the former course-list display that cumulated by resource (before 10).
constexpr uint32_t cCumulRessourceAvant10 = 1;

// The archive kinds streams before 10 held, in their order.
constexpr TypeGenreArchivageCourriers cArchivagesAvant10[] = {
    TypeGenreArchivageCourriers::gacLettreEnseignant, TypeGenreArchivageCourriers::gacLettreEtudiant,
    TypeGenreArchivageCourriers::gacLettreParent,     TypeGenreArchivageCourriers::gacSMSEnseignant,
    TypeGenreArchivageCourriers::gacSMSEtudiant,      TypeGenreArchivageCourriers::gacSMSParent};

const QString& NomIgnorerJoursFeries() {
    static const QString nom = QStringLiteral("IgnorerJoursFeries");
    return nom;
}
const QString& NomIgnorerCoursNonPlaces() {
    static const QString nom = QStringLiteral("IgnorerCoursNonPlaces");
    return nom;
}
const QString& NomIgnorerCoursNonExtraits() {
    static const QString nom = QStringLiteral("IgnorerCoursNonExtraits");
    return nom;
}

// The photo settings of streams from 10 to 12, into the keys of the photo bag.
void LirePhotosAvant12PU(IFormatter& AFormateur, TProprietesAvecEtats& APhotos) {
    const QString import = LireChaine(AFormateur);
    const QString exportation = LireChaine(AFormateur);
    const auto nomenclature = LireTypePU<TypeNomenclatureFichierPhotoAvant12_0_0>(AFormateur);
    LireTypePU<TypeNomenclatureFichierPhotoAvant12_0_0>(AFormateur);
    const QString separateur = LireChaine(AFormateur);
    const bool reduire = LireBooleen(AFormateur);
    TypeNomenclatureFichierPhoto nouvelle;
    NomenclatureDepuisAvant12(nomenclature, separateur, nouvelle);
    APhotos.Affecter(QStringLiteral("Etudiant.RepertoireImport"), import);
    APhotos.Affecter(QStringLiteral("Etudiant.RepertoireExport"), exportation);
    APhotos.Affecter(QStringLiteral("Etudiant.ReduirePhoto"), reduire);
    APhotos.Affecter(QStringLiteral("Etudiant.NomenclatureDebut"), int32_t(nouvelle.NomenclatureDebut));
    APhotos.Affecter(QStringLiteral("Etudiant.DelimiteurDebut"), nouvelle.DelimiteurDebut);
    APhotos.Affecter(QStringLiteral("Etudiant.NomenclatureSuite"), int32_t(nouvelle.NomenclatureSuite));
    APhotos.Affecter(QStringLiteral("Etudiant.DelimiteurFin"), nouvelle.DelimiteurFin);
    APhotos.Affecter(QStringLiteral("Etudiant.NomenclatureFin"), int32_t(nouvelle.NomenclatureFin));
}

} // namespace parametresutilisateurflux

bool TParametresUtilisateur::LireEntete(TBinaryFormatter& AFormatter, TypeVersion& AVersion) {
    using namespace parametresutilisateurflux;
    AVersion = TypeVersion();
    if (LireCardinal(AFormatter) != cMarque)
        return false;
    std::vector<uint8_t> numeros;
    for (int i = 0; i < 4; ++i)
        numeros.push_back(uint8_t(LireCardinal(AFormatter)));
    AVersion = TypeVersion::Create(std::move(numeros));
    return true;
}

void TParametresUtilisateur::Ecrire(TBinaryFormatter& AFormatter) {
    using namespace parametresutilisateurflux;
    IFormatter& f = AFormatter;
    TBaseXiZV& base = *FBaseXi;
    TStream* flux = AFormatter.GetFlux();
    const auto tlv = [flux](const TProprietes& ASac) { TSauvegardeurTLV::EcrireTLV(&ASac, flux); };

    f.EcrireBooleen(FArretSur1Echec);                                               // 1
    EcrireTypePU(f, FEtatCoursPlacesALaMain);                                       // 2
    f.EcrireBooleen(FOccupationSurTotalitePlacesLibres);                            // 3
    f.EcrireBooleen(FOccupationSurApport);                                          // 4
    f.EcrireBooleen(FConserverNumerosCalendaires);                                  // 5
    for (const TypeGenreAffichageCouleurCours genre : FGenreAffichagesCouleurCours) // 6
        EcrireTypePU(f, genre);
    f.EcrireBooleen(FAffichageCFA);                                                 // 7
    FCalculateur->Ecrire(&f);                                                       // 8
    EcrireTypePU(f, FNumeroOrdreSeance);                                            // 9
    f.EcrireBooleen(FAfficherCoursFilsHorsFiltre);                                  // 10
    f.EcrireCardinal(FEffectifParDefautPromotion);                                  // 11
    f.EcrireInteger(FEffectifParDefautSalle);                                       // 12
    f.EcrireInteger(FCouleurParDefautPromotion);                                    // 13
    f.EcrireInteger(FCouleurParDefautTDOption);
    f.EcrireInteger(FCouleurParDefautGroupe);
    f.EcrireInteger(FNombreJours);                                                  // 14
    f.EcrireInteger(FNombreSemainesMaximum);
    f.EcrireInteger(FNombreRessourcesMaximum);
    EcrireTypePU(f, FFormatPonderation);                                            // 15
    f.EcrireBooleen(FBooleensSansUsage[0]);                                         // 16
    f.EcrireBooleen(FAfficherMessagesConfirmation);                                 // 17
    f.EcrireInteger(FChoixListeEtudiants1);                                         // 18
    f.EcrireInteger(FChoixListeEtudiants2);                                         // 19
    f.EcrireInteger(FChoixListeEtudiants3);
    f.EcrireInteger(FChoixListeParents1);                                           // 20
    f.EcrireInteger(FChoixListeParents2);
    f.EcrireInt64(int64_t(FDomaineAffichage.ValeurMasquee()));                      // 21
    f.EcrireCardinal(FOptionsSuiviHebdomadaireCFA);                                 // 22
    f.EcrireCardinal(FOptionsRecapitulatifAnnuelCFA);                               // 23
    for (const bool avec : FAvecComposantes)                                        // 24
        f.EcrireBooleen(avec);
    EcrireTypePU(f, FAffichageRealiseSemaineConcernee);                             // 25
    EcrireTypePU(f, FGenreAffichageVolumeRestant);                                  // 26
    f.EcrireInteger(CalendriersVisibles(*FVisibilite).IemeVisibleDuCalendriersNumero(FCalendrierCourant)); // 27
    FVisibilite->Ecrire(&f);                                                        // 28
    f.EcrireBooleen(FBooleensSansUsage[1]);                                         // 29
    f.EcrireCardinal(FCardinauxSansUsage[0]);                                       // 30
    f.EcrireBooleen(FFermerFenetreApresEnvoiEmail);                                 // 31
    f.EcrireBooleen(FBooleensSansUsage[2]);                                         // 32
    f.EcrireBooleen(FOccupationAfficherTaux);                                       // 33
    f.EcrireBooleen(FPlacementAutoAvecResoluteur);                                  // 34
    f.EcrireCardinal(FCumulApportMatiere);                                          // 35
    f.EcrireBooleen(FOccupationCoursExtraits);                                      // 36
    f.EcrireBooleen(FOccupationCompterJoursFeries);
    f.EcrireBooleen(FOccupationCompterCoursNonPlaces);
    f.EcrireBooleen(FOccupationCompterCoursNonPlacables);                           // 37
    f.EcrireBooleen(FOccupationListeCoursNonPlaces);                                // 38
    f.EcrireBooleen(FOccupationListeCoursNonPlacables);
    f.EcrireBooleen(FPublicationAfficherModifies);                                  // 39
    f.EcrireBooleen(FPublicationAfficherAJour);
    f.EcrireBooleen(FApportAfficherModules);                                        // 40
    f.EcrireCardinal(FCardinauxSansUsage[1]);                                       // 41
    f.EcrireBooleen(FBooleensSansUsage[3]);
    for (int i = 2; i < 6; ++i)
        f.EcrireCardinal(FCardinauxSansUsage[size_t(i)]);
    f.EcrireBooleen(FBooleensSansUsage[4]);
    f.EcrireBooleen(FCodeMatiereFacultatif);                                        // 42
    f.EcrireInteger(FCouleurParDefautMatiere);                                      // 43
    f.EcrireBooleen(FAxesPermutesPlanning);                                         // 44
    f.EcrireBooleen(FAxesPermutesGrille);
    f.EcrireInteger(FOngletGrillePlanning);                                         // 45
    EcrireTypePU(f, FCoursAAfficherRessourceLiee);                                  // 46
    f.EcrireChaine(FGroupeDeTravailCourant);                                        // 47
    f.EcrireChaine(FOngletCourant);
    f.EcrireChaine(FAffichageCourant);
    EcrireTypePU(f, FChoixSaisieVoeuxIndispo);                                      // 48
    for (int genre = 0; genre < cNombreGenresFamilles; ++genre) {                   // 49
        f.EcrireCardinal(IdentDeNumeroPU(base.XiFamille, FNumeroFamilleCourante[size_t(genre)]));
        f.EcrireCardinal(IdentDeNumeroPU(base.XiFamille, FNumeroFamillePourCumul[size_t(genre)]));
        f.EcrireBooleen(FAffichageParCumulFamilleCourante[size_t(genre)]);
    }
    f.EcrireBooleen(FAfficherDateDansBulleGrille);                                  // 50
    f.EcrireBooleen(FGrilleJoursAfficherDuree);                                     // 51
    f.EcrireBooleen(FOccupationDureeBrute);                                         // 52
    f.EcrireBooleen(FUniquementMatieresDuDiplome);                                  // 53
    for (const TypeAffichageOccupation affichage : FGenreAffichageOccup)            // 54
        EcrireTypePU(f, affichage);
    f.EcrireBooleen(FOccupationMatiereCoursExtraits);                               // 55
    f.EcrireBooleen(FOccupationMatiereJoursFeries);
    f.EcrireBooleen(FOccupationMatiereCoursNonPlaces);
    EcrireTypePU(f, FEtatsDemandesReservationAffiches);                             // 56
    EcrireTypePU(f, FDestinatairesDemandesReservationAffiches);
    f.EcrireBooleen(FAfficherPartitionsDansListePromotions);                        // 57
    f.EcrireBooleen(FSansAfficherCoursPere);                                        // 58
    f.EcrireCardinal(FLargeurPanneauProgramme);                                     // 59
    f.EcrireInteger(FLargeurPanneauAPublier);                                       // 60
    for (const TypeIntervalDateTime& dates : FDatesArchivage) {                     // 61
        f.EcrireDouble(dates.DateDebut.Valeur);
        f.EcrireDouble(dates.DateFin.Valeur);
    }
    for (const uint32_t valeur : FCardinauxArchivageSansUsage)                      // 62
        f.EcrireCardinal(valeur);
    for (const TypeTrisArchivageCourriers& tris : FTrisArchivage) {                 // 63
        f.EcrireChaine(tris.NomColTri1);
        f.EcrireChaine(tris.NomColTri2);
    }
    f.EcrireByte(FCreationAutoTD);                                                  // 64
    f.EcrireByte(FCreationAutoOptions);
    FParametreVoeuxEtIndispo->Ecrire(&f);                                           // 65
    FParametresAffichageTri->Ecrire(&f);                                            // 66
    FParametresSelectionTri->Ecrire(&f);                                            // 67
    {                                                                               // 68
        const int32_t derniere = std::min(base.ParametresTemps->DernierePlaceSemaine(), cNombrePlacesAIgnorer - 1);
        TIntegerDynArray places;
        for (int32_t place = 0; place <= derniere; ++place)
            if (FPlaceAIgnorerTauxOccupationRessource[size_t(place)])
                places.append(place);
        f.EcrireInteger(int32_t(places.size()));
        for (const int32_t place : std::as_const(places))
            f.EcrireInteger(place);
    }
    FParametresAffichageRessources->Ecrire(&f);                                     // 69
    FChampsTriRessources->Ecrire(&f);
    for (const TypeSac sac : {sDetailPlaceCours, sCoursManques, sAppelsNonFaits, sReleveAbsences, sGrilleAbsence,
                              sFeuilleAppel, sModule, sCursus, sApportMatiere,                       // 70
                              sContactEtPhoto, sCoursDEnseignant, sCoursDEtudiant, sCoursDElement,
                              sCoursDeRegroupement, sCoursDeSalle,                                   // 71
                              sCoursDeMatiere,                                                       // 72
                              sAbsenteisme, sListeAbsenteisme, sEntreprises, sMaitresDeStage, sPersonnel,
                              sSallesLogisticien, sPlanningLogisticien, sCoursAnnules,               // 73
                              sServiceNotation, sCalendrierNotation, sDevoirs, sResultats, sLiens})  // 74
        tlv(Sac(sac));
    FAffPeriodeNotationParPromo->Ecrire(&f);                                        // 75
    FParametresMaquettes->Ecrire(&f);                                               // 76
    FExtractionCoursAvecContraintes->Ecrire(&f);                                    // 77
    tlv(Sac(sSelectionPromoEtudiants));                                             // 78
    tlv(Sac(sStages));                                                              // 79
    tlv(Sac(sCompositionAffichage1));                                               // 80
    tlv(Sac(sCompositionAffichage2));                                               // 81
    tlv(Sac(sCouleurs));                                                            // 82
    FExtractionMatieres->Ecrire(&f);                                                // 83
    FExtractionCursus->Ecrire(&f);
    FExtractionModules->Ecrire(&f);
    FExtractionMesDemandes->Ecrire(&f);
    FExtractionParents->Ecrire(&f);
    FExtractionCours->Ecrire(&f);                                                   // 84
    FExtractionEleves->Ecrire(&f);
    EcrireIdentsPU(f, *base.XiProgramme, FProgrammesExtraits);                      // 85
    FExtractionDemandesReservation->Ecrire(&f);                                     // 86
    FExtractionEntreprises->Ecrire(&f);
    FExtractionMaitresDeStage->Ecrire(&f);
    FExtractionStages->Ecrire(&f);
    FExtractionPeriodesNotation->Ecrire(&f);                                        // 87
    FExtractionDevoirs->Ecrire(&f);
    FExtractionPanneauxLumineux->Ecrire(&f);
    FExtractionPartitions->Ecrire(&f);
    EcrireIdentsPU(f, *base.XiPartition, FPartitionsExtraites);                     // 88
    EcrireIdentsPU(f, *base.XiCalendrierNotation, FCalendriersNotationExtraits);    // 89
    FExtractionOraux->Ecrire(&f);                                                   // 90
    f.EcrireInteger(FServiceNotationCourant);                                       // 91
    EcrireTypePU(f, FOptionGenerationServicesNotation);                             // 92
    for (const auto& decompte : FDecomptesHoraires)                                 // 93
        decompte->Ecrire(&f);
    for (const int32_t indice : FIndexesListesModelesCourrier)                      // 94
        f.EcrireInteger(indice);
    f.EcrireInteger(int32_t(FColonnesCumulCoursManques.size()));                    // 95
    for (const int32_t colonne : std::as_const(FColonnesCumulCoursManques))
        f.EcrireInteger(colonne);
    f.EcrireBooleen(FUniquementTypesUtilises);                                      // 96
    f.EcrireInteger(FQuotiteParDefautEnseignant);                                   // 97
    for (const bool active : FArchivagePeriodeActive) {                             // 98
        f.EcrireBooleen(active);
        f.EcrireBooleen(active);
    }
    f.EcrireCardinal(IdentDeNumeroPU(base.XiModeleCours, FModeleCoursParDefaut));   // 99
    f.EcrireCardinal(uint32_t(FChoixLangue));                                                  // 100
    f.EcrireChaine(FRepertoireExportTirosco);                                       // 101
    f.EcrireBooleen(FChoixDialogueConfigurationCours);                              // 102
    f.EcrireBooleen(FSitesSaufSiteParDefaut);                                       // 103
    f.EcrireBooleen(FTrombinoscopeFiltrePhotos);
    f.EcrireBooleen(FMemoSurUneLigne);
    f.EcrireBooleen(FAfficherLibellesHoraires);
    f.EcrireBooleen(FCoursManquesCumulParPromotion);
    f.EcrireCardinal(uint32_t(FGenreLibelleGrille));                                           // 104
    f.EcrireInteger(base.ParametresTemps->PlacesParHeure());                        // 105
    FHorairesVisiblesGrille->Ecrire(&f);                                            // 106
    FHorairesImprimesGrille->Ecrire(&f);
    FHorairesVisiblesPlanning->Ecrire(&f);
    FHorairesImprimesPlanning->Ecrire(&f);
    EcrireTypePU(f, FConfirmationSuppressionCours);                                 // 107
    FSequencesVisiblesGrille->Ecrire(&f);                                           // 108
    FSequencesImprimeesGrille->Ecrire(&f);
    FSequencesVisiblesPlanning->Ecrire(&f);
    FSequencesImprimeesPlanning->Ecrire(&f);
    f.EcrireBooleen(FChoixDialogueAnnulationCours);                                 // 109
    f.EcrireBooleen(FParametresSauvegarde.SauvegardeActive);                        // 110
    f.EcrireInteger(FParametresSauvegarde.FrequenceSauvegarde);
    f.EcrireChaine(FParametresSauvegarde.RepertoireSauvegarde);
    f.EcrireInteger(FParametresSauvegarde.CompteurDerniereSauvegarde);
    f.EcrireDouble(FParametresSauvegarde.DateDerniereSauvegarde.Valeur);
    f.EcrireBooleen(FParametresNote.AfficherMoyenneBrute);                          // 111
    f.EcrireBooleen(FParametresNote.AfficherClassementEleve);
    f.EcrireBooleen(FParametresNote.AfficherNbNotesSupAMoyenneClasse);
    f.EcrireBooleen(FParametresNote.AfficherNbNotesSupADix);
    f.EcrireBooleen(FParametresNote.AfficherColonnesSousServices);
    f.EcrireBooleen(FParametresNote.AfficherParOrdreChronologique);
    f.EcrireBooleen(FParametresNote.AfficherAnciensEleves);
    EcrireIdentsPU(f, *base.XiGenreNotation, FParametresNote.ListeGenresAAfficher); // 112
    f.EcrireBooleen(FFicheCoursAvecDate);                                           // 113
    f.EcrireBooleen(FFicheCoursAvecDuree);
    f.EcrireBooleen(FFicheCoursAvecProprietePlacement);
    f.EcrireBooleen(FFicheCoursAvecEffectif);
    f.EcrireBooleen(FFicheCoursAvecSite);
    f.EcrireBooleen(FFicheCoursAvecMemo);
    EcrireTypePU(f, FCoursPresentDiagnostique);                                     // 114
    f.EcrireBooleen(FAfficherAvertissementHorairesPanneaux);
    for (int genre = 0; genre < cNombreGenresIndividuSMSArchive; ++genre) {         // 115
        f.EcrireDouble(FDateArchivageSMS[size_t(genre)].DateDebut.Valeur);
        f.EcrireDouble(FDateArchivageSMS[size_t(genre)].DateFin.Valeur);
        EcrireTypePU(f, FPeriodeArchivageSMS[size_t(genre)]);
    }
    f.EcrireBooleen(FRepartirHoraires);                                             // 116
    FSelectionTypes->Ecrire(&f);                                                    // 117
    FSelectionMatieres->Ecrire(&f);
    FSelectionProf->Ecrire(&f);
    FSelectionPromotions->Ecrire(&f);
    FSelectionTD->Ecrire(&f);
    FSelectionOptions->Ecrire(&f);
    FSelectionSalles->Ecrire(&f);
    FSelectionSallesDemandees->Ecrire(&f);
    FSelectionGroupes->Ecrire(&f);
    FSelectionCursus->Ecrire(&f);
    FSelectionModule->Ecrire(&f);
    FSelectionEtudiant->Ecrire(&f);
    FSelectionCalendrier->Ecrire(&f);
    FSelectionMaitreDeStage->Ecrire(&f);
    FSelectionEntreprise->Ecrire(&f);
    FSelectionCalendrierNotation->Ecrire(&f);
    FJours->Ecrire(&f);                                                             // 118
    FInfoAfficheePlanning->Ecrire(&f);                                              // 119
    tlv(Sac(sPhotos));                                                              // 120
    tlv(Sac(sEquipePedagogique));
    tlv(Sac(sElevesDePromotion));
    tlv(Sac(sSallesLibres));
    f.EcrireBooleen(FJourPresenceCouleurPromotion);                                 // 121
    f.EcrireBooleen(FListeAbsencesFiltreRessources);
    EcrireIdentsPU(f, *base.XiRessource, FListeAbsencesRessourcesFiltrees);         // 122
    tlv(Sac(sCalendriers));                                                         // 123
    EcrireTypePU(f, FRepartitionOral);                                              // 124
    f.EcrireInteger(FParametreOral);
    f.EcrireBooleen(FSupportServiceTousServices);                                   // 125
    f.EcrireBooleen(FURLAvecCaseCochee);
    EcrireTypePU(f, FOngletConfigurationPlanning);                                  // 126
    f.EcrireBooleen(FAvecCorrecteurOrthographique);                                 // 127
}

void TParametresUtilisateur::Lire(TBinaryFormatter& AFormatter, const TypeVersion& AVersion) {
    using namespace parametresutilisateurflux;
    IFormatter& f = AFormatter;
    TBaseXiZV& base = *FBaseXi;
    TStream* flux = AFormatter.GetFlux();
    const TVersionFlux v(AVersion);
    const auto tlv = [flux](TProprietes& ASac) { TSauvegardeurTLV::LireTLV(ASac, flux); };
    const auto lireBooleen = [&f] { return LireBooleen(f); };
    const auto lireInteger = [&f] { return LireInteger(f); };
    const auto lireCardinal = [&f] { return LireCardinal(f); };
    TProprietesAvecEtats* coursDeRessource[] = {&Sac(sCoursDEnseignant), &Sac(sCoursDEtudiant), &Sac(sCoursDElement),
                                                &Sac(sCoursDeRegroupement), &Sac(sCoursDeSalle), &Sac(sCoursDeMatiere)};
    const auto decompte = [this](TypeDecompteHoraire ADecompte) -> TProprietesAvecEtats* {
        return &FDecomptesHoraires[size_t(ADecompte)]->ParametresAffichage();
    };
    using D = TypeDecompteHoraire;
    const std::initializer_list<TProprietesAvecEtats*> decomptes = {
        decompte(D::dhProfesseur), decompte(D::dhPromotion), decompte(D::dhGroupe), decompte(D::dhSalle),
        decompte(D::dhMatiere)};
    const auto affecterCoursEtDecomptes = [&](const QString& ANom, bool AValeur) {
        for (TProprietesAvecEtats* sac : coursDeRessource)
            sac->Affecter(ANom, AValeur);
        AffecterSacsPU(decomptes, ANom, AValeur);
    };
    const bool avant10 = v.Avant(10, 0, 0);
    const bool entre10_0_1Et11 = v.Entre({10, 0, 1}, {11, 0, 0});

    uint8_t etatsAvantItem1 = 0;
    // Before 10 the calculation settings lay in four places; they are stored once all are read.
    bool placementSurJourFerie = FCalculateur->PlacementSurJourFerie();
    bool fractionnerCoursFixes = FCalculateur->FractionnerCoursFixes();
    TypePonderationsCalculateur ponderations = FCalculateur->PonderationsCalculateur();
    if (avant10)
        etatsAvantItem1 = LireByte(f);
    FArretSur1Echec = lireBooleen();                                                 // 1
    if (avant10)                                                                     // 2
        FEtatCoursPlacesALaMain = EtatCoursDepuisAvant10(LireTypePU<TypeEtatCoursAvant_10_0_0>(f));
    else
        FEtatCoursPlacesALaMain = LireTypePU<TypeEtatCours>(f);
    FOccupationSurTotalitePlacesLibres = lireBooleen();                              // 3
    if (v.Depuis(12, 0, 2))                                                          // 4
        FOccupationSurApport = lireBooleen();
    FConserverNumerosCalendaires = lireBooleen();                                    // 5
    if (avant10) {                                                                   // 6
        const uint32_t ancien = lireCardinal();
        const TypeGenreAffichageCouleurCours genre = ancien == 1   ? TypeGenreAffichageCouleurCours::ACP_Typologie
                                                     : ancien == 2 ? TypeGenreAffichageCouleurCours::ACP_Site
                                                                   : TypeGenreAffichageCouleurCours::ACP_Matiere;
        FGenreAffichagesCouleurCours.fill(genre);
    } else if (v.Avant(11, 0, 0)) {
        // One per former resource kind 0, 1, 2, 3, 4, 5, 6, 7 and 10.
        std::array<TypeGenreAffichageCouleurCours, 9> anciens{};
        for (TypeGenreAffichageCouleurCours& genre : anciens)
            genre = LireTypePU<TypeGenreAffichageCouleurCours>(f);
        using G = TypeGenreRessourceCouleurCours;
        for (const auto& [ancien, genre] : {std::pair{0, G::gracc_Professeur}, std::pair{1, G::gracc_Groupe},
                                           std::pair{2, G::gracc_Classe}, std::pair{4, G::gracc_Salle},
                                           std::pair{5, G::gracc_Eleve}})
            FGenreAffichagesCouleurCours[size_t(genre)] = anciens[size_t(ancien)];
    } else {
        for (TypeGenreAffichageCouleurCours& genre : FGenreAffichagesCouleurCours)
            genre = LireTypePU<TypeGenreAffichageCouleurCours>(f);
    }
    FAffichageCFA = lireBooleen();                                                   // 7
    if (avant10)                                                                     // 8
        placementSurJourFerie = lireBooleen();
    else
        FCalculateur->Lire(&f, AVersion);
    FNumeroOrdreSeance = LireTypePU<TypeNumeroOrdreSeance>(f);                       // 9
    FAfficherCoursFilsHorsFiltre = lireBooleen();                                    // 10
    FEffectifParDefautPromotion = lireCardinal();                                    // 11
    FEffectifParDefautSalle = lireInteger();                                         // 12
    if (v.Depuis(11, 0, 0)) {                                                        // 13
        FCouleurParDefautPromotion = lireInteger();
        FCouleurParDefautTDOption = lireInteger();
        FCouleurParDefautGroupe = lireInteger();
    }
    if (v.Avant(12, 0, 0)) {
        // The first and the last day shown.
        const uint32_t premier = lireCardinal();
        const uint32_t dernier = lireCardinal();
        TypeEnsembleJoursZV jours;
        for (uint32_t jour = std::max<uint32_t>(premier, 1); jour <= std::min<uint32_t>(dernier, 7); ++jour)
            jours.Inclure(JourZV(int(jour)));
        FJours->SetValeurLue(jours);
    }
    FNombreJours = lireInteger();                                                    // 14
    FNombreSemainesMaximum = lireInteger();
    FNombreRessourcesMaximum = lireInteger();
    if (avant10)
        affecterCoursEtDecomptes(NomIgnorerJoursFeries(), !lireBooleen());
    if (entre10_0_1Et11)
        AffecterSacsPU(decomptes, NomIgnorerJoursFeries(), !lireBooleen());
    if (v.Avant(11, 0, 0))
        lireBooleen();
    if (avant10)                                                                     // 15
        FFormatPonderation = FormatPonderationDepuisAvant10(lireCardinal());
    else
        FFormatPonderation = LireTypePU<TypeFormatPonderationStr>(f);
    if (v.Avant(11, 0, 0))
        lireBooleen();
    FBooleensSansUsage[0] = lireBooleen();                                           // 16
    FAfficherMessagesConfirmation = lireBooleen();                                   // 17
    if (v.Avant(11, 0, 0))
        AffecterSacsPU(decomptes, NomIgnorerCoursNonExtraits(), lireBooleen());
    FChoixListeEtudiants1 = lireInteger();                                           // 18
    if (v.Depuis(12, 0, 0)) {                                                        // 19
        FChoixListeEtudiants2 = lireInteger();
        FChoixListeEtudiants3 = lireInteger();
    }
    if (v.Depuis(10, 0, 0)) {                                                        // 20
        FChoixListeParents1 = lireInteger();
        FChoixListeParents2 = lireInteger();
    }
    SetDomaineAffichage(TypeDomaine::DeValeur(uint64_t(LireInt64(f)) & TypeDomaine::Masque)); // 21
    FOptionsSuiviHebdomadaireCFA = lireCardinal();                                   // 22
    FOptionsRecapitulatifAnnuelCFA = lireCardinal();                                 // 23
    if (v.Avant(11, 0, 0)) {
        for (const D decompteDates : {D::dhMatiere, D::dhProfesseur, D::dhPromotion, D::dhSalle}) {
            const double debut = LireDouble(f);
            const double fin = LireDouble(f);
            decompte(decompteDates)->Affecter(QStringLiteral("DateComboDebut"), TDateTime(debut));
            decompte(decompteDates)->Affecter(QStringLiteral("DateComboFin"), TDateTime(fin));
        }
    }
    for (bool& avec : FAvecComposantes)                                              // 24
        avec = lireBooleen();
    if (avant10)
        for (int32_t& ponderation : ponderations)
            ponderation = lireInteger();
    FAffichageRealiseSemaineConcernee = LireTypePU<TypeAffichageRealiseSemaineConcernee>(f); // 25
    FGenreAffichageVolumeRestant = LireTypePU<TypeGenreAffichageVolumeRestant>(f);   // 26
    if (avant10)
        lireCardinal();
    // The rank counts the calendars the writer saw: it is resolved once the marks are read.
    const int32_t rangCalendrier = lireInteger();                                   // 27
    FVisibilite->Lire(&f, AVersion);                                                 // 28
    FCalendrierCourant = CalendriersVisibles(*FVisibilite).NumeroCalendriersDuIemeVisible(rangCalendrier);
    FBooleensSansUsage[1] = lireBooleen();                                           // 29
    if (avant10) {
        const int32_t cumuls = lireCardinal() == cCumulRessourceAvant10 ? 4 : 1;
        AffecterSacsPU({&Sac(sCoursDEnseignant), &Sac(sCoursDEtudiant), &Sac(sCoursDElement),
                        &Sac(sCoursDeRegroupement)},
                       QStringLiteral("NombreCumuls"), cumuls);
        lireCardinal();
    }
    FCardinauxSansUsage[0] = lireCardinal();                                         // 30
    FFermerFenetreApresEnvoiEmail = lireBooleen();                                   // 31
    if (v.Avant(11, 0, 0))
        lireCardinal();
    FBooleensSansUsage[2] = lireBooleen();                                           // 32
    if (avant10) {
        fractionnerCoursFixes = lireBooleen();
        affecterCoursEtDecomptes(NomIgnorerCoursNonPlaces(), !lireBooleen());
    }
    if (entre10_0_1Et11)
        AffecterSacsPU(decomptes, NomIgnorerCoursNonPlaces(), !lireBooleen());
    if (v.Avant(10, 0, 5))
        lireBooleen();
    else if (v.Avant(12, 0, 0))
        lireCardinal();
    if (v.Avant(12, 0, 0))
        lireBooleen();
    FOccupationAfficherTaux = lireBooleen();                                         // 33
    FPlacementAutoAvecResoluteur = lireBooleen();                                    // 34
    FCumulApportMatiere = lireCardinal();                                            // 35
    FOccupationCoursExtraits = lireBooleen();                                        // 36
    FOccupationCompterJoursFeries = lireBooleen();
    FOccupationCompterCoursNonPlaces = lireBooleen();
    FOccupationCompterCoursNonPlacables =                                            // 37
        v.Depuis(12, 0, 0) ? lireBooleen() : FOccupationCompterCoursNonPlaces;
    if (v.Depuis(11, 0, 0)) {                                                        // 38
        FOccupationListeCoursNonPlaces = lireBooleen();
        FOccupationListeCoursNonPlacables = lireBooleen();
    } else {
        FOccupationListeCoursNonPlaces = FOccupationCompterCoursNonPlaces;
        FOccupationListeCoursNonPlacables = FOccupationCompterCoursNonPlaces;
    }
    if (avant10) {
        const bool nonExtraits = lireBooleen();
        for (TProprietesAvecEtats* sac : coursDeRessource)
            sac->Affecter(NomIgnorerCoursNonExtraits(), nonExtraits);
    }
    if (entre10_0_1Et11)
        lireBooleen();
    FPublicationAfficherModifies = lireBooleen();                                    // 39
    FPublicationAfficherAJour = lireBooleen();
    FApportAfficherModules = lireBooleen();                                          // 40
    FCardinauxSansUsage[1] = lireCardinal();                                         // 41
    FBooleensSansUsage[3] = lireBooleen();
    for (int i = 2; i < 6; ++i)
        FCardinauxSansUsage[size_t(i)] = lireCardinal();
    FBooleensSansUsage[4] = lireBooleen();
    FCodeMatiereFacultatif = lireBooleen();                                          // 42
    if (v.Depuis(10, 0, 0))                                                          // 43
        FCouleurParDefautMatiere = lireInteger();
    FAxesPermutesPlanning = lireBooleen();                                           // 44
    FAxesPermutesGrille = lireBooleen();
    FOngletGrillePlanning = lireInteger();                                           // 45
    if (v.Depuis(11, 0, 0))                                                          // 46
        FCoursAAfficherRessourceLiee = LireTypePU<TypeParametresCoursAAfficherRessourceLiee>(f);
    else
        FCoursAAfficherRessourceLiee =
            EnsembleCoursAAfficherRessourceLieeDepuisAvant10(
                LireTypePU<TypeParametresCoursAAfficherRessourceLieeAvant10>(f));
    FGroupeDeTravailCourant = LireChaine(f);                                       // 47
    FOngletCourant = LireChaine(f);
    FAffichageCourant = LireChaine(f);
    FChoixSaisieVoeuxIndispo = LireTypePU<TypeChoixSaisieVoeuxIndispo>(f);           // 48
    {                                                                                // 49
        const int genres = v.Depuis(12, 0, 0) ? cNombreGenresFamilles
                           : v.Depuis(11, 0, 0) ? 12
                           : v.Depuis(9, 0, 0)  ? 8
                                                : 7;
        for (int genre = 0; genre < genres; ++genre) {
            const uint32_t courante = lireCardinal();
            const uint32_t pourCumul = lireCardinal();
            FAffichageParCumulFamilleCourante[size_t(genre)] = lireBooleen();
            FNumeroFamilleCourante[size_t(genre)] =
                v.Avant(11, 0, 0)
                    ? base.XiFamille->FamilleDeRangParGenre(int32_t(courante), TypeGenreFamilles(genre))
                    : NumeroDeIdentPU(base.XiFamille, courante);
            FNumeroFamillePourCumul[size_t(genre)] = NumeroDeIdentPU(base.XiFamille, pourCumul);
        }
    }
    FAfficherDateDansBulleGrille = lireBooleen();                                    // 50
    if (v.Depuis(9, 0, 0))                                                           // 51
        FGrilleJoursAfficherDuree = lireBooleen();
    FOccupationDureeBrute = lireBooleen();                                           // 52
    if (avant10) {
        // No locked-course state among the first eight: any change allowed; otherwise the set read
        // before the first item decides.
        const uint8_t etats = LireByte(f);
        FCalculateur->AffecterValeursLues(
            placementSurJourFerie, fractionnerCoursFixes, ponderations,
            etats == 0                ? TypeAutorisationModifCoursVerrouilles::AMC_Toujours
            : etatsAvantItem1 != 0    ? TypeAutorisationModifCoursVerrouilles::AMC_Jamais
                                      : TypeAutorisationModifCoursVerrouilles::AMC_EnMonoSelection);
        AffecterSacsPU({&Sac(sCoursDEnseignant), &Sac(sCoursDeSalle), &Sac(sCoursDeMatiere)},
                       QStringLiteral("RattacherTDOptions"), lireBooleen());
    }
    FUniquementMatieresDuDiplome = lireBooleen();                                    // 53
    for (TypeAffichageOccupation& affichage : FGenreAffichageOccup)                  // 54
        affichage = LireTypePU<TypeAffichageOccupation>(f);
    FOccupationMatiereCoursExtraits = lireBooleen();                                 // 55
    FOccupationMatiereJoursFeries = lireBooleen();
    FOccupationMatiereCoursNonPlaces = lireBooleen();
    FEtatsDemandesReservationAffiches = LireTypePU<TypeEnsembleEtatDemandeReservation>(f); // 56
    FDestinatairesDemandesReservationAffiches = LireTypePU<TypeAffichageDestinataireDemandeReservation>(f);
    FAfficherPartitionsDansListePromotions = lireBooleen();                          // 57
    if (v.Depuis(11, 0, 2))                                                          // 58
        FSansAfficherCoursPere = lireBooleen();
    FLargeurPanneauProgramme = lireCardinal();                                       // 59
    if (v.Depuis4(11, 0, 0, 2))                                                      // 60
        FLargeurPanneauAPublier = lireInteger();
    if (v.Avant(12, 0, 0))
        lireBooleen();
    // Before 10 the archives of staff, company managers and supervisors were not stored.
    std::vector<TypeGenreArchivageCourriers> archives;
    if (avant10)
        archives.assign(std::begin(cArchivagesAvant10), std::end(cArchivagesAvant10));
    else
        for (int genre = 0; genre < cNombreGenresArchivageCourriers; ++genre)
            archives.push_back(TypeGenreArchivageCourriers(genre));
    const TDateTime maintenant = Now();
    for (const TypeGenreArchivageCourriers genre : archives) {                       // 61
        TypeIntervalDateTime& dates = FDatesArchivage[size_t(genre)];
        dates.DateDebut = std::min(TDateTime(LireDouble(f)), maintenant);
        dates.DateFin = std::min(TDateTime(LireDouble(f)), maintenant);
    }
    for (const TypeGenreArchivageCourriers genre : archives)                         // 62
        FCardinauxArchivageSansUsage[size_t(genre)] = lireCardinal();
    if (avant10)
        lireBooleen();
    for (const TypeGenreArchivageCourriers genre : archives) {                       // 63
        FTrisArchivage[size_t(genre)].NomColTri1 = LireChaine(f);
        FTrisArchivage[size_t(genre)].NomColTri2 = LireChaine(f);
    }
    FCreationAutoTD = LireByte(f);                                                 // 64
    FCreationAutoOptions = LireByte(f);
    FParametreVoeuxEtIndispo->Lire(&f, AVersion);                                    // 65
    FParametresAffichageTri->Lire(&f, AVersion);                                     // 66
    if (v.Avant(12, 0, 0)) {
        lireCardinal();
        lireCardinal();
    }
    FParametresSelectionTri->Lire(&f, AVersion);                                     // 67
    {                                                                                // 68
        const int32_t derniere = std::min(base.ParametresTemps->DernierePlaceSemaine(), cNombrePlacesAIgnorer - 1);
        FPlaceAIgnorerTauxOccupationRessource.fill(false);
        if (avant10) {
            lireCardinal();
            for (int32_t place = 0; place < cNombrePlacesAIgnorer; ++place) {
                const bool ignoree = lireBooleen();
                if (place <= derniere)
                    FPlaceAIgnorerTauxOccupationRessource[size_t(place)] = ignoree;
            }
        } else {
            const int32_t nombre = LireNombre(f, 4);
            for (int32_t i = 0; i < nombre; ++i) {
                const int32_t place = lireInteger();
                if (place >= 0 && place <= derniere)
                    FPlaceAIgnorerTauxOccupationRessource[size_t(place)] = true;
            }
        }
    }
    FParametresAffichageRessources->Lire(&f);                                        // 69
    FChampsTriRessources->Lire(&f, *FParametresAffichageRessources);
    for (const TypeSac sac : {sDetailPlaceCours, sCoursManques, sAppelsNonFaits, sReleveAbsences, sGrilleAbsence,
                              sFeuilleAppel, sModule, sCursus, sApportMatiere})      // 70
        tlv(Sac(sac));
    if (v.Depuis(10, 0, 0)) {                                                        // 71
        for (const TypeSac sac : {sContactEtPhoto, sCoursDEnseignant, sCoursDEtudiant, sCoursDElement,
                                  sCoursDeRegroupement, sCoursDeSalle})
            tlv(Sac(sac));
        Sac(sContactEtPhoto).Supprimer(QStringLiteral("PLANNINGS.ETUDIANTS.GRILLEQRXNG"), false);
        if (v.Avant(11, 0, 0))
            for (const TypeSac sac : {sCoursDEnseignant, sCoursDEtudiant, sCoursDElement, sCoursDeRegroupement,
                                      sCoursDeSalle})
                ConvertirAnciensNomsColonnesServices(Sac(sac));
    }
    if (v.Depuis4(10, 0, 5, 2)) {                                                    // 72
        tlv(Sac(sCoursDeMatiere));
        if (v.Avant(11, 0, 1))
            ConvertirAnciensNomsColonnesServices(Sac(sCoursDeMatiere));
    }
    if (v.Depuis(10, 0, 0))                                                          // 73
        for (const TypeSac sac : {sAbsenteisme, sListeAbsenteisme, sEntreprises, sMaitresDeStage, sPersonnel,
                                  sSallesLogisticien, sPlanningLogisticien, sCoursAnnules})
            tlv(Sac(sac));
    if (v.Depuis(11, 0, 0)) {
        for (const TypeSac sac : {sServiceNotation, sCalendrierNotation, sDevoirs, sResultats, sLiens}) // 74
            tlv(Sac(sac));
        FAffPeriodeNotationParPromo->Lire(&f, AVersion);                             // 75
        FParametresMaquettes->Lire(&f);                                              // 76
    }
    if (v.Depuis(12, 0, 0))                                                          // 77
        FExtractionCoursAvecContraintes->Lire(&f);
    if (v.Depuis(10, 0, 3))                                                          // 78
        tlv(Sac(sSelectionPromoEtudiants));
    if (v.Depuis(10, 0, 1))                                                          // 79
        tlv(Sac(sStages));
    tlv(Sac(sCompositionAffichage1));                                                // 80
    if (v.Depuis(10, 0, 0))                                                          // 81
        tlv(Sac(sCompositionAffichage2));
    {                                                                                // 82
        TProprietesAvecEtats couleurs;
        tlv(couleurs);
        if (couleurs.NbProprietes() > 0)
            Sac(sCouleurs).Update(couleurs, false);
    }
    FExtractionMatieres->Lire(&f);                                                   // 83
    FExtractionCursus->Lire(&f);
    FExtractionModules->Lire(&f);
    FExtractionMesDemandes->Lire(&f);
    FExtractionParents->Lire(&f);
    if (v.Depuis(10, 0, 0)) {
        FExtractionCours->Lire(&f);                                                  // 84
        FExtractionEleves->Lire(&f);
        FProgrammesExtraits.Clear();                                                 // 85
        FProgrammesExtraits.Add(LireNumerosPU(f, *base.XiProgramme));
        FExtractionDemandesReservation->Lire(&f);                                    // 86
        FExtractionEntreprises->Lire(&f);
        FExtractionMaitresDeStage->Lire(&f);
        FExtractionStages->Lire(&f);
    }
    if (v.Depuis(11, 0, 0)) {
        FExtractionPeriodesNotation->Lire(&f);                                       // 87
        FExtractionDevoirs->Lire(&f);
        FExtractionPanneauxLumineux->Lire(&f);
        FExtractionPartitions->Lire(&f);
        FPartitionsExtraites.Add(LireNumerosPU(f, *base.XiPartition));               // 88
        FCalendriersNotationExtraits.Clear();                                        // 89
        FCalendriersNotationExtraits.Add(LireNumerosPU(f, *base.XiCalendrierNotation));
    }
    if (v.Depuis(12, 0, 0))                                                          // 90
        FExtractionOraux->Lire(&f);
    if (v.Depuis(11, 0, 0))                                                          // 91
        FServiceNotationCourant = lireInteger();
    if (v.Depuis4(11, 0, 4, 1))                                                      // 92
        FOptionGenerationServicesNotation = LireTypePU<TypeOptionGenerationServicesNotation>(f);
    if (v.Depuis(11, 0, 0))                                                          // 93
        for (const auto& decompteHoraire : FDecomptesHoraires)
            decompteHoraire->Lire(&f);
    for (int32_t& indice : FIndexesListesModelesCourrier)                            // 94
        indice = lireInteger();
    {                                                                                // 95
        const int32_t nombre = LireNombre(f, 4);
        TIntegerDynArray colonnes;
        for (int32_t i = 0; i < nombre; ++i)
            colonnes.append(lireInteger());
        FColonnesCumulCoursManques = colonnes;
    }
    FUniquementTypesUtilises = lireBooleen();                                        // 96
    if (avant10)
        Sac(sCoursDElement).Affecter(QStringLiteral("CalculEcartAvecTotal"), lireBooleen());
    FQuotiteParDefautEnseignant = lireInteger();                                     // 97
    if (v.Avant(11, 0, 0))
        FQuotiteParDefautEnseignant = TCustomTime::CentihourToMinute(FQuotiteParDefautEnseignant);
    for (const TypeGenreArchivageCourriers genre : archives) {                       // 98
        lireBooleen();
        // The second copy wins.
        FArchivagePeriodeActive[size_t(genre)] = lireBooleen();
    }
    FModeleCoursParDefaut = NumeroDeIdentPU(base.XiModeleCours, lireCardinal());    // 99
    FChoixLangue = LireOrdinalPU<TypeChoixLangue>(f, 3);                                   // 100
    if (v.Depuis(9, 0, 0))                                                           // 101
        FRepertoireExportTirosco = LireChaine(f);
    if (v.Entre({9, 0, 0}, {10, 0, 0}))
        lireBooleen();
    if (v.Depuis(9, 0, 1))                                                           // 102
        FChoixDialogueConfigurationCours = lireBooleen();
    if (v.Entre({10, 0, 0}, {12, 0, 0}))
        FSelectionTypes->SetUniquementTypeCompatiblesAvecCursusDuCours(lireBooleen());
    if (v.Depuis(10, 0, 0)) {                                                        // 103
        FSitesSaufSiteParDefaut = lireBooleen();
        if (v.Avant(12, 0, 0))
            LirePhotosAvant12PU(f, Sac(sPhotos));
        FTrombinoscopeFiltrePhotos = lireBooleen();
        FMemoSurUneLigne = lireBooleen();
        FAfficherLibellesHoraires = lireBooleen();
        FCoursManquesCumulParPromotion = lireBooleen();
    }
    if (v.Depuis(11, 0, 0))                                                          // 104
        FGenreLibelleGrille = LireOrdinalPU<TypeGenreLibelleGrille>(f, 2);
    const TParametresTemps& temps = *base.ParametresTemps;
    if (v.Depuis(10, 0, 0)) {
        const int32_t placesParHeure = lireInteger();                                // 105
        for (TParametresUtilisateurHoraire* horaires :                               // 106
             {FHorairesVisiblesGrille.get(), FHorairesImprimesGrille.get(), FHorairesVisiblesPlanning.get(),
              FHorairesImprimesPlanning.get()}) {
            horaires->Lire(&f, AVersion);
            horaires->ConvertirPlaceParheure(temps, placesParHeure);
        }
        FConfirmationSuppressionCours = LireTypePU<TypeConfirmationSuppressionCours>(f); // 107
    }
    if (v.Depuis(11, 0, 0))                                                          // 108
        for (TParametresUtilisateurSequence* sequences :
             {FSequencesVisiblesGrille.get(), FSequencesImprimeesGrille.get(), FSequencesVisiblesPlanning.get(),
              FSequencesImprimeesPlanning.get()}) {
            sequences->Lire(&f, AVersion);
            sequences->ConvertirPlaceParheure(temps);
        }
    if (entre10_0_1Et11)
        AffecterSacsPU(decomptes, QStringLiteral("FamilleDureePonderee"), lireBooleen());
    if (v.Depuis(10, 0, 2))                                                          // 109
        FChoixDialogueAnnulationCours = lireBooleen();
    if (v.Depuis(11, 0, 0)) {
        FParametresSauvegarde.SauvegardeActive = lireBooleen();                      // 110
        FParametresSauvegarde.FrequenceSauvegarde = lireInteger();
        FParametresSauvegarde.RepertoireSauvegarde = LireChaine(f);
        FParametresSauvegarde.CompteurDerniereSauvegarde = lireInteger();
        FParametresSauvegarde.DateDerniereSauvegarde = TDateTime(LireDouble(f));
        FParametresNote.AfficherMoyenneBrute = lireBooleen();                        // 111
        FParametresNote.AfficherClassementEleve = lireBooleen();
        FParametresNote.AfficherNbNotesSupAMoyenneClasse = lireBooleen();
        FParametresNote.AfficherNbNotesSupADix = lireBooleen();
        FParametresNote.AfficherColonnesSousServices = lireBooleen();
        FParametresNote.AfficherParOrdreChronologique = lireBooleen();
        FParametresNote.AfficherAnciensEleves = lireBooleen();
    }
    if (v.Depuis(12, 0, 0))                                                          // 112
        FParametresNote.ListeGenresAAfficher.Add(LireNumerosPU(f, *base.XiGenreNotation));
    else {
        TCardinalDynArray genres;
        base.XiGenreNotation->ListeNumeros(genres);
        FParametresNote.ListeGenresAAfficher.Add(genres);
    }
    if (v.Depuis(11, 0, 0)) {
        FFicheCoursAvecDate = lireBooleen();                                         // 113
        FFicheCoursAvecDuree = lireBooleen();
        FFicheCoursAvecProprietePlacement = lireBooleen();
        FFicheCoursAvecEffectif = lireBooleen();
        FFicheCoursAvecSite = lireBooleen();
        FFicheCoursAvecMemo = lireBooleen();
        FCoursPresentDiagnostique = LireTypePU<TypeCoursPresentDiagnostique>(f);     // 114
        FAfficherAvertissementHorairesPanneaux = lireBooleen();
        for (int genre = 0; genre < cNombreGenresIndividuSMSArchive; ++genre) {      // 115
            FDateArchivageSMS[size_t(genre)].DateDebut = TDateTime(LireDouble(f));
            FDateArchivageSMS[size_t(genre)].DateFin = TDateTime(LireDouble(f));
            FPeriodeArchivageSMS[size_t(genre)] = LireTypePU<TypePeriodeEtDates>(f);
        }
    }
    if (v.Depuis(12, 0, 0)) {
        FRepartirHoraires = lireBooleen();                                           // 116
        FSelectionTypes->Lire(&f, AVersion);                                         // 117
        for (TParametresFenetresSelection* selection :
             std::initializer_list<TParametresFenetresSelection*>{
                 FSelectionMatieres.get(), FSelectionProf.get(), FSelectionPromotions.get(), FSelectionTD.get(),
                 FSelectionOptions.get(), FSelectionSalles.get(), FSelectionSallesDemandees.get(),
                 FSelectionGroupes.get(), FSelectionCursus.get(), FSelectionModule.get(), FSelectionEtudiant.get(),
                 FSelectionCalendrier.get(), FSelectionMaitreDeStage.get(), FSelectionEntreprise.get(),
                 FSelectionCalendrierNotation.get()})
            selection->Lire(&f, AVersion);
    }
    FJours->Lire(&f, AVersion);                                                      // 118
    // A block without records keeps the defaults.
    FInfoAfficheePlanning->Lire(&f);                                                 // 119
    if (v.Depuis(12, 0, 0)) {
        for (const TypeSac sac : {sPhotos, sEquipePedagogique, sElevesDePromotion, sSallesLibres}) // 120
            tlv(Sac(sac));
        FJourPresenceCouleurPromotion = lireBooleen();                               // 121
        FListeAbsencesFiltreRessources = lireBooleen();
        FListeAbsencesRessourcesFiltrees.Add(LireNumerosPU(f, *base.XiRessource));  // 122
        tlv(Sac(sCalendriers));                                                      // 123
        FRepartitionOral = LireTypePU<TypeRepartitionOral>(f);                       // 124
        FParametreOral = lireInteger();
        FSupportServiceTousServices = lireBooleen();                                 // 125
        FURLAvecCaseCochee = lireBooleen();
    }
    if (v.Depuis(12, 0, 1))                                                          // 126
        FOngletConfigurationPlanning = LireTypePU<TypeOngletConfigurationPlanning>(f);
    if (v.Depuis4(12, 0, 2, 1))                                                      // 127
        FAvecCorrecteurOrthographique = lireBooleen();

    PublierValeursCourantes();
}

} // namespace zv
