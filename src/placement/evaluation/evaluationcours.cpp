#include "placement/evaluation/evaluationcours.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/parameters/parametresplacement.h"
#include "placement/contextes/contexteeval.h"
#include "placement/contextes/sessionmoteur.h"
#include "placement/contraintes/demipension.h"
#include "placement/contraintes/evalress.h"
#include "placement/contraintes/incompatibilites.h"
#include "placement/contraintes/indispo.h"
#include "placement/contraintes/jourferie.h"
#include "placement/contraintes/maxhoraire.h"
#include "placement/contraintes/presenceannuelle.h"
#include "placement/contraintes/sites.h"
#include "placement/contraintes/superposertd.h"
#include "placement/contraintes/superposition.h"
#include "placement/diagnostic/diagnosticplace.h"
#include "placement/diagnostic/valeurplace.h"
#include "queries/links/cacheliens.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zv {

namespace {

int32_t SatureEval(int64_t AValeur) {
    return int32_t(std::clamp<int64_t>(AValeur, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t PoidsDe(const TypePonderationsCalculateur& APonderations, TypeGenrePonderationCalculateur AGenre) {
    return APonderations[size_t(AGenre)];
}

} // namespace

TypeOptionsContrainteZV OptionsContrainte(bool AAvecValeurs, bool APourPlacementManuel, bool AProtegerFilsVerrouilles) {
    TypeOptionsContrainteZV options;
    if (AAvecValeurs)
        options.Inclure(TypeOptionContrainteZV::oeAvecValeursPlaces);
    if (APourPlacementManuel)
        options.Inclure(TypeOptionContrainteZV::oePourPlacementManuel);
    if (AProtegerFilsVerrouilles)
        options.Inclure(TypeOptionContrainteZV::oeProtegerFilsVerrouilles);
    return options;
}

const TypeCatalogue& CatalogueComplet() {
    static const TypeCatalogue catalogue = {
        &FabriqueMetaContrainte<TMetaContrainteSuperposition>,
        &FabriqueMetaContrainte<TMetaContraintePicOccupation>,
        &FabriqueMetaContrainte<TMetaContrainteIndispo>,
        &FabriqueMetaContrainte<TMetaContrainteJourFerie>,
        &FabriqueMetaContrainte<TMetaContrainteDemiPension>,
        &FabriqueMetaContrainte<TMetaContrainteMaxHoraireSemaineMatiere>,
        &FabriqueMetaContrainte<TMetaContrainteMaxHoraireJourMatiere>,
        &FabriqueMetaContrainte<TMetaContrainteIncompatibiliteMatiere>,
        &FabriqueMetaContrainte<TMetaContrainteMaxHoraireSemaineRessource>,
        &FabriqueMetaContrainte<TMetaContrainteMaxHoraireJourRessource>,
        &FabriqueMetaContrainte<TMetaContrainteSiteTrajet>,
        &FabriqueMetaContrainte<TMetaContrainteSiteTrajetLong>,
        &FabriqueMetaContrainte<TMetaContrainteSitePauses>,
        &FabriqueMetaContrainte<TMetaContrainteSiteNbChangements>,
        &FabriqueMetaContrainte<TMetaContrainteValeurPlace>,
        &FabriqueMetaContrainte<TMetaContrainteSuperposerTD>,
        &FabriqueMetaContrainte<TMetaContrainteMaxPresenceAnnuelle>,
        &FabriqueMetaContrainte<TMetaContrainteDJT>,
        &FabriqueMetaContrainte<TMetaContrainteEspacementCours>,
        &FabriqueMetaContrainte<TMetaContrainteRecreation>,
    };
    return catalogue;
}

const TypeCatalogue& CatalogueUrgence() {
    static const TypeCatalogue catalogue = [] {
        TypeCatalogue c;
        const TypeCatalogue& complet = CatalogueComplet();
        for (size_t i = 0; i < complet.size(); ++i)
            if (i < 14 || i > 17)
                c.push_back(complet[i]);
        return c;
    }();
    return catalogue;
}

const TypeCatalogue& CatalogueSuperposition() {
    static const TypeCatalogue catalogue = {&FabriqueMetaContrainte<TMetaContrainteSuperposition>,
                                            &FabriqueMetaContrainte<TMetaContraintePicOccupation>};
    return catalogue;
}

// ---- TEvaluateurCours

TEvaluateurCours::TEvaluateurCours(TBaseXiZV& ABaseXi, std::vector<TypeFabriqueInitialiseur> AInitialiseurs,
                                   const TypeCatalogue& AMetaContraintes, TypeOptionsContrainteZV AOptions)
    : TEvaluateur(std::move(AInitialiseurs), AMetaContraintes), FBaseXi(ABaseXi), FOptions(AOptions),
      FCacheLiens(CacheLiensDeBase(&ABaseXi)) {}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateComplet(TBaseXiZV& ABaseXi,
                                                                  const TypeCatalogue& AContraintesIgnorees,
                                                                  TypeOptionsContrainteZV AOptions) {
    TypeCatalogue catalogue = CatalogueComplet();
    for (TypeFabriqueMetaContrainte ignoree : AContraintesIgnorees)
        if (const auto it = std::find(catalogue.begin(), catalogue.end(), ignoree); it != catalogue.end())
            catalogue.erase(it);
    return std::make_unique<TEvaluateurCours>(ABaseXi, std::vector<TypeFabriqueInitialiseur>{}, catalogue, AOptions);
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateSuperposition(TBaseXiZV& ABaseXi,
                                                                        TypeOptionsContrainteZV AOptions) {
    return std::make_unique<TEvaluateurCours>(ABaseXi, std::vector<TypeFabriqueInitialiseur>{},
                                              CatalogueSuperposition(), AOptions);
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateUrgence(TBaseXiZV& ABaseXi, TypeOptionsContrainteZV AOptions) {
    return std::make_unique<TEvaluateurCours>(ABaseXi, std::vector<TypeFabriqueInitialiseur>{}, CatalogueUrgence(),
                                              AOptions);
}

std::unique_ptr<TContexteEval> TEvaluateurCours::CreerContexte(uint32_t ACours,
                                                               std::unique_ptr<TContexteMaster> AContexteMaster,
                                                               const TypeDomaine& ADomaineSelfGenantFixe,
                                                               TypeHoraire ADuree) {
    std::unique_ptr<TContexteMasterZV> master(static_cast<TContexteMasterZV*>(AContexteMaster.release()));
    if (FOptions.Contient(TypeOptionContrainteZV::oeAvecValeursPlaces))
        master->ActiverValeursPlaces();
    const TypeCours& cours = FBaseXi.XiCours->ArticleExistant(ACours);
    return std::make_unique<TContexteEvalCours>(std::move(master), ADomaineSelfGenantFixe,
                                                ADuree == 0 ? cours.Duree : ADuree, ACours);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) {
    return std::make_unique<TEvaluationCours>(std::move(AContexte),
                                              FOptions.Contient(TypeOptionContrainteZV::oePourPlacementManuel));
}

void TEvaluateurCours::PreparerContexte(TContexteEval& AContexte) {
    static_cast<TContexteEvalCours&>(AContexte).PreparerCousinages(
        FOptions.Contient(TypeOptionContrainteZV::oeProtegerFilsVerrouilles));
}

std::unique_ptr<TEvaluationCours> TEvaluateurCours::CreerEvaluation(uint32_t ACours,
                                                                    std::unique_ptr<TContexteMaster> AContexteMaster,
                                                                    const TypeDomaine& ADomaineSelfGenantFixe,
                                                                    TypeHoraire ADuree) {
    std::unique_ptr<TEvaluation> evaluation = Evaluer(ACours, std::move(AContexteMaster), ADomaineSelfGenantFixe, ADuree);
    return std::unique_ptr<TEvaluationCours>(static_cast<TEvaluationCours*>(evaluation.release()));
}

void TEvaluateurCours::EvaluerBoucle(const TypeSuivant& ASuivant, const TContexteEval::TypeFiltreRessource& AFiltreRessource,
                                     const TypeConsommateur& AAggregateur,
                                     std::unique_ptr<TContexteMaster>& AContexteMaster,
                                     const TypeDomaine& ADomaineSelfGenantFixe) {
    EvaluerSerie(ASuivant, AFiltreRessource, ADomaineSelfGenantFixe, 0, AContexteMaster, AAggregateur);
}

std::unique_ptr<TEvaluationCours> TEvaluateurCours::CreerEvaluationSimple(TBaseXiZV& ABaseXi, uint32_t ACours,
                                                                          const TypeDomaine& ADomaine,
                                                                          const TypeGrille& AGrilleUser,
                                                                          const TypeCatalogue& AContraintesEval,
                                                                          TypeOptionsContrainteZV AOptions) {
    std::unique_ptr<TEvaluateurCours> evaluateur =
        AContraintesEval.empty()
            ? CreateComplet(ABaseXi, {}, AOptions)
            : std::make_unique<TEvaluateurCours>(ABaseXi, std::vector<TypeFabriqueInitialiseur>{}, AContraintesEval);
    std::unique_ptr<TContexteMasterZV> master = TContexteMasterZV::DeBase(ABaseXi, ADomaine);
    master->SetGrilleUser(AGrilleUser);
    return evaluateur->CreerEvaluation(ACours, std::move(master), TypeDomaine(), 0);
}

std::unique_ptr<TEvaluationCours> TEvaluateurCours::CreerEvaluationPlaceUnique(TBaseXiZV& ABaseXi, uint32_t ACours,
                                                                               const TypeDomaine& ADomaine,
                                                                               int32_t APlace,
                                                                               TypeOptionsContrainteZV AOptions) {
    std::unique_ptr<TEvaluateurCours> evaluateur = CreateComplet(ABaseXi, {}, AOptions);
    std::unique_ptr<TContexteMasterZV> master = TContexteMasterZV::DeBase(ABaseXi, ADomaine);
    master->SetGrillePlaceUnique(uint32_t(APlace));
    return evaluateur->CreerEvaluation(ACours, std::move(master), TypeDomaine(), 0);
}

TypeNumerosEtDomaines TEvaluateurCours::GetGenantsDirects(TBaseXiZV& ABaseXi, uint32_t ACours,
                                                          const TypeDomaine& ADomaine, int32_t APlace,
                                                          const TypeDomaine& ADomaineSelfGenantFixe,
                                                          TypeOptionsContrainteZV AOptions) {
    std::unique_ptr<TEvaluateurCours> evaluateur = CreateSuperposition(ABaseXi, AOptions);
    std::unique_ptr<TContexteMasterZV> master = TContexteMasterZV::DeBase(ABaseXi, ADomaine);
    master->SetGrillePlaceUnique(uint32_t(APlace));
    const TypeCoordGrille coord = master->PlaceEnCoord(uint32_t(APlace));
    std::unique_ptr<TEvaluationCours> evaluation =
        evaluateur->CreerEvaluation(ACours, std::move(master), ADomaineSelfGenantFixe, 0);
    return evaluation->GetGenantsDirects(coord, ADomaine);
}

// ---- TEvaluationCours

TEvaluationCours::TEvaluationCours(std::unique_ptr<TContexteEval> AContexte, bool APourPlacementManuel)
    : TEvaluation(std::move(AContexte)), FPourPlacementManuel(APourPlacementManuel) {}

TEvaluationCours::~TEvaluationCours() = default;

std::unique_ptr<TValeurPlace> TEvaluationCours::CreerValeurPlace() {
    return std::make_unique<TValeurPlaceCours>(SessionMoteur(ContexteCours().BaseXi()).CoefsValPlace);
}

std::unique_ptr<TDiagnosticPlace> TEvaluationCours::CreerDiagnosticPlace() {
    return std::make_unique<TDiagnosticPlaceCours>(Contexte().DomaineEvalue(), FPourPlacementManuel);
}

bool TEvaluationCours::BesoinValeursPlaces() const {
    return Contexte().ContexteMaster() && Contexte().ContexteMaster()->EvaluerValeursPlaces();
}

void TEvaluationCours::Nettoyer() {
    TEvaluation::Nettoyer();
    FValeurPlace.reset();
}

int32_t TEvaluationCours::NbSemainesMobilesRetenues() const {
    const int32_t semaines = ContexteCours().ContenuCoursEvalue().NombreSemaines;
    return FNbSemainesMobiles != 0 ? std::min(FNbSemainesMobiles, semaines) : semaines;
}

std::vector<std::unique_ptr<TEvaluateurDomaine>> TEvaluationCours::CreerEvaluateursDomaines() {
    std::vector<std::unique_ptr<TEvaluateurDomaine>> liste = TEvaluation::CreerEvaluateursDomaines();
    if (ContexteCours().ContenuCoursEvalue().CoursMobile) {
        liste.push_back(std::make_unique<TEvaluateurDomaineMobile>(*this));
        liste.push_back(std::make_unique<TEvaluateurDomaineMeilleurePlace>(*this));
    }
    return liste;
}

std::array<int32_t, 52> TEvaluationCours::ValeursDeLaPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
    if (!FValeurPlace)
        FValeurPlace = std::make_unique<TValeurPlaceCours>(SessionMoteur(ContexteCours().BaseXi()).CoefsValPlace);
    GetValeurPlace(ACoord, *FValeurPlace, false);
    return FValeurPlace->EstimerAncienneValeur(ADomaine);
}

bool TEvaluationCours::GetDiagnosticPlace(int32_t APlace, TDiagnosticPlace& ADiag, bool ACumuler) {
    const int32_t horaires = std::max(1, Contexte().GrilleMaster().FNbHoraires);
    return TEvaluation::GetDiagnosticPlace({APlace / horaires, APlace % horaires}, ADiag, ACumuler);
}

int32_t TEvaluationCours::Distance(const TypeCoordGrille& ACoord) const {
    const TParametresDemiPension* parametres = ContexteCours().BaseXi().ParametresDemiPension;
    if (!parametres || !parametres->GetActivation())
        return ACoord.Horaire;
    const int32_t coupure = parametres->GetPlaceDemiJournee();
    return std::min(std::abs(coupure - ACoord.Horaire), std::abs(coupure - (ACoord.Horaire + Contexte().DureeEvaluee())));
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances, bool AAvecDomaineResidu,
                                           const std::vector<int32_t>& APlacesPrioritaires,
                                           TypeCoordGrille& AMeilleureCoord, TypeDomaine& AMeilleurDomaine,
                                           TypeDomaineParPlace* ADomaineParCoord,
                                           TypeDomaineParPlace* ADomaineImpossibleParCoord,
                                           TypeCategorieParPlace* ACategorieParCoord,
                                           TIntegerParSemaineParPlace* AValeursDetaillees) {
    struct LRetour {
        int32_t& Valeur;
        ~LRetour() { Valeur = 0; }
    } retour{FNbSemainesMobiles};
    FNbSemainesMobiles = ANombreSeances;

    TContexteEvalCours& contexte = ContexteCours();
    const TContexteMaster& master = *contexte.ContexteMaster();
    const TypeCoordGrille coordCourante = master.PlaceEnCoord(uint32_t(contexte.ContenuCoursEvalue().Place));

    struct LCandidat {
        bool Propre = false;
        int32_t Semaines = 0;
        int64_t Valeur = 0;
        bool ValeurCalculee = false;
        int32_t Priorite = 0;
        int32_t Distance = 0;
        TypeCoordGrille Coord = TypeCoordGrille::Invalide();
        TypeDomaine Domaine;
    };
    LCandidat meilleur;
    meilleur.Distance = master.GrilleMaster().FNbHoraires;
    meilleur.ValeurCalculee = true;

    auto valeur = [this](const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
        const std::array<int32_t, 52> valeurs = ValeursDeLaPlace(ACoord, ADomaine);
        int64_t total = 0;
        for (uint32_t s = 1; s <= 52; ++s)
            if (ADomaine.Contient(s))
                total += valeurs[s - 1];
        return total;
    };

    if (!ADomaine.EstVide()) {
        TypeParcoursGrille parcours(contexte.GrilleEval());
        while (parcours.MoveNext()) {
            const TypeCoordGrille coord = parcours.Courante();
            TypeDomaine impossible;
            TypeCategoriesSymptomes categories;
            TypeDomaine meilleurs = MeilleurDomaine(coord, ADomaine, false, impossible, categories);
            if (AAvecDomaineResidu && !meilleurs.EstVide() && !coordCourante.EstInvalide() &&
                meilleurs.NombreSemaines() < ANombreSeances)
                meilleurs = MeilleurDomaine(coord, ADomaine, true, impossible, categories);
            if (ADomaineParCoord)
                ADomaineParCoord->SetDomaine(coord, meilleurs);
            if (ADomaineImpossibleParCoord)
                ADomaineImpossibleParCoord->SetDomaine(coord, impossible);

            LCandidat candidat;
            candidat.Propre = meilleurs.EstDisjoint(impossible);
            candidat.Semaines = meilleurs.NombreSemaines();
            const int32_t place = int32_t(master.CoordEnPlace(coord));
            candidat.Priorite = std::find(APlacesPrioritaires.begin(), APlacesPrioritaires.end(), place) !=
                                        APlacesPrioritaires.end()
                                    ? 2
                                    : (coord == coordCourante ? 1 : 0);
            candidat.Distance = Distance(coord);
            candidat.Coord = coord;
            candidat.Domaine = meilleurs;

            bool mieux = false;
            if (candidat.Propre != meilleur.Propre)
                mieux = candidat.Propre;
            else if (candidat.Semaines != meilleur.Semaines)
                mieux = candidat.Semaines > meilleur.Semaines;
            else {
                if (!meilleur.ValeurCalculee) {
                    meilleur.Valeur = valeur(meilleur.Coord, meilleur.Domaine);
                    meilleur.ValeurCalculee = true;
                }
                candidat.Valeur = valeur(coord, meilleurs);
                candidat.ValeurCalculee = true;
                if (candidat.Valeur != meilleur.Valeur)
                    mieux = candidat.Valeur > meilleur.Valeur;
                else if (candidat.Priorite != meilleur.Priorite)
                    mieux = candidat.Priorite > meilleur.Priorite;
                else
                    mieux = candidat.Distance < meilleur.Distance;
            }
            if (mieux)
                meilleur = candidat;

            if (AValeursDetaillees) {
                TypeIntegerParSemaine valeurs;
                valeurs.FValeurs = ValeursDeLaPlace(coord, ADomaine);
                AValeursDetaillees->SetVals(coord, valeurs);
            }
            if (ACategorieParCoord) {
                TypeCategorieSymptome categorie = cCategorieNonCalculee;
                for (int c = 7; c >= 0; --c)
                    if (categories.Contient(TypeCategorieSymptome(c))) {
                        categorie = TypeCategorieSymptome(c);
                        break;
                    }
                ACategorieParCoord->SetValeur(coord, categorie);
            }
        }
    }
    AMeilleureCoord = meilleur.Propre ? meilleur.Coord : TypeCoordGrille::Invalide();
    AMeilleurDomaine = meilleur.Domaine;
    return meilleur.Propre && meilleur.Semaines > 0;
}

bool TEvaluationCours::NbSeancesPlacables(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                                          int32_t& APlacablesMemePlace, int32_t& APlacablesTotal) {
    APlacablesMemePlace = 0;
    APlacablesTotal = 0;
    if (ADomaine.EstVide())
        return true;
    const TypeCours& cours = ContexteCours().ContenuCoursEvalue();
    const bool interSemaine = AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
    const bool place = EstEtatPlace(cours.Etat);
    const bool superposable = cours.Fractionnement == TypeGenreFractionnement::Superposable;
    struct LRetour {
        int32_t& Valeur;
        ~LRetour() { Valeur = 0; }
    } retour{FNbSemainesMobiles};
    FNbSemainesMobiles = ANombreSeances;

    TypeDomaine union_;
    TypeParcoursGrille parcours(Contexte().GrilleEval());
    while (parcours.MoveNext()) {
        const TypeCoordGrille coord = parcours.Courante();
        TypeDomaine impossible;
        TypeCategoriesSymptomes categories;
        TypeDomaine B = MeilleurDomaine(coord, ADomaine, false, impossible, categories) - impossible;
        if (interSemaine && place && !B.EstVide() && B.NombreSemaines() < ANombreSeances)
            B = MeilleurDomaine(coord, ADomaine, true, impossible, categories) - impossible;
        if (B.NombreSemaines() > APlacablesMemePlace) {
            APlacablesMemePlace = B.NombreSemaines();
            if (interSemaine)
                union_ = B;
        }
        if (!interSemaine)
            union_.AjouterDomaine(B);
    }
    APlacablesTotal = std::min(union_.NombreSemaines(), ANombreSeances);
    return !(APlacablesTotal > 0 && APlacablesTotal < ANombreSeances && (interSemaine || superposable));
}

// ---- Week choosers

TypeAcceptationSemaine TEvaluateurDomaineMobile::AccepterSemaine(uint32_t, bool, const TypeDomaine& ARetenu) {
    const int32_t n = ARetenu.NombreSemaines();
    if (n == FNbSemaines)
        return TypeAcceptationSemaine::cSemaineRefuseeSaturation;
    if (n > FNbSemaines)
        return TypeAcceptationSemaine::cSemaineRefusee;
    return TypeAcceptationSemaine::cSemaineAcceptee;
}

void TEvaluateurDomaineMeilleurePlace::ContribuerSemaine(uint32_t ASemaine, TypeValeurSemaine& AValeur) {
    AValeur.ValReduite = SatureEval(int64_t(AValeur.ValReduite) + FValeurParSemaine[ASemaine]);
}

// ---- TValPlaces

TValPlaces::TValPlaces(int32_t ANombrePlaces) : FNombre(std::max(0, ANombrePlaces)), FTable(size_t(FNombre)) {
    FDomaineEvaluation = TypeDomaine::Complet();
}

void TValPlaces::Init() {
    std::fill(FTable.begin(), FTable.end(), TypeValPlace{});
    FDomaineEvaluation = TypeDomaine::Complet();
}

TypeValPlace* TValPlaces::Entree(int32_t APlace) noexcept {
    return APlace >= 0 && APlace < FNombre ? &FTable[size_t(APlace)] : nullptr;
}

TypeDomaine TValPlaces::DomaineImpossible(int32_t APlace) const {
    return APlace >= 0 && APlace < FNombre ? FTable[size_t(APlace)].Impossible * FDomaineEvaluation : TypeDomaine();
}

TypeDiagnostics TValPlaces::DiagnosticsALaPlace(int32_t APlace, const TypeDomaine& ADomaine) const {
    TypeDiagnostics resultat;
    if (APlace < 0 || APlace >= FNombre)
        return resultat;
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            resultat = resultat | FTable[size_t(APlace)].Diagnostics[s - 1];
    return resultat;
}

void TValPlaces::SetMeilleurDomaine(int32_t APlace, int32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                                    const TypeDomaine& ADomaineImpossible, TypeCategorieSymptome ACategorie) {
    TypeValPlace* entree = Entree(APlace);
    if (!entree)
        return;
    entree->MeilleurDomaine = AMeilleurDomaine * FDomaineEvaluation;
    entree->Impossible = ADomaineImpossible * FDomaineEvaluation;
    entree->PlacePossible = !entree->MeilleurDomaine.EstVide() && entree->MeilleurDomaine.EstDisjoint(entree->Impossible) &&
                            entree->MeilleurDomaine.NombreSemaines() >= ANbSemainesRequises;
    entree->CategorieMeilleurDomaine = ACategorie;
}

int32_t TValPlaces::ValeurPlace(int32_t APlace, uint32_t ASemaine) const {
    if (APlace < 0 || APlace >= FNombre || ASemaine < 1 || ASemaine > 52)
        return 0;
    return FTable[size_t(APlace)].ValInt[ASemaine - 1];
}

void TValPlaces::Interdire(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours) {
    TypeValPlace* entree = Entree(APlace);
    if (!entree)
        return;
    if (ACauseDiagno != TypeDiagnostic::DAucune && ACauseDiagno != TypeDiagnostic::DVoeuCours &&
        ACauseDiagno != TypeDiagnostic::DVoeuRessource)
        entree->Impossible.AjouterDomaine(ADomaine);
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            entree->Diagnostics[s - 1].Inclure(ACauseDiagno);
    if (ADiagnostics)
        ADiagnostics->Ajouter(APlace, ADomaine, ACauseDiagno, AGenreDiagno, ANumeroRessource, ANumeroRelationCours);
}

void TValPlaces::IntegrerNouvelleValeur(int32_t APlace, const std::array<int32_t, 52>& AValeurs,
                                        const TypeDomaine& ADomaine) {
    TypeValPlace* entree = Entree(APlace);
    if (!entree)
        return;
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            entree->ValInt[s - 1] = SatureEval(int64_t(entree->ValInt[s - 1]) + AValeurs[s - 1]);
}

TypeDiagnostic DiagnosticDeSymptome(TypeSymptome ASymptome) noexcept {
    const int rang = int(ASymptome);
    return rang >= 1 && rang <= 25 ? TypeDiagnostic(rang) : TypeDiagnostic::DAucune;
}

// ---- Building evaluations

std::unique_ptr<TEvaluationCours> CreerEvaluationCoursComplete(
    TBaseXiZV& ABase, uint32_t ACours, int32_t ANbJours, bool AProtegerFils, bool APourPlacementManuel,
    const TypePonderationsCalculateur& APonderations, const TypeDomaine& ADomaineSelfGenantFixe,
    uint32_t ANumeroCoursCopie, const TypeCatalogue& AContraintesIgnorees, TypeHoraire ADuree,
    const TypeDomaine& ADomaineEvaluation, int32_t ANbHoraires) {
    std::unique_ptr<TEvaluateurCours> evaluateur = TEvaluateurCours::CreateComplet(
        ABase, AContraintesIgnorees, OptionsContrainte(true, APourPlacementManuel, AProtegerFils));
    auto master = std::make_unique<TContexteMasterZV>(ABase, APonderations, ADomaineEvaluation, ANbHoraires, ANbJours);
    if (ANumeroCoursCopie != 0 && ABase.XiCours->Existe(ANumeroCoursCopie)) {
        TypeDomaine domaine = ADomaineEvaluation;
        if (ABase.XiCours->EstSuperposable(ACours))
            domaine.EnleverDomaine(ADomaineSelfGenantFixe);
        master->Deposer({ANumeroCoursCopie}, domaine);
    }
    return evaluateur->CreerEvaluation(ACours, std::move(master), ADomaineSelfGenantFixe, ADuree);
}

std::unique_ptr<TEvaluationCours> CreerEvaluationCoursSansValeurs(TBaseXiZV& ABase, uint32_t ACours, int32_t ANbJours,
                                                                  bool AProtegerFils, bool APourPlacementManuel,
                                                                  const TypeCatalogue& AContraintesIgnorees,
                                                                  const TypeDomaine& ADomaineEvaluation,
                                                                  int32_t ANbHoraires) {
    std::unique_ptr<TEvaluateurCours> evaluateur = TEvaluateurCours::CreateComplet(
        ABase, AContraintesIgnorees, OptionsContrainte(false, APourPlacementManuel, AProtegerFils));
    auto master = std::make_unique<TContexteMasterZV>(ABase, TParametresUtilisateurCalculateur::PonderationsParDefaut(),
                                                      ADomaineEvaluation, ANbHoraires, ANbJours);
    return evaluateur->CreerEvaluation(ACours, std::move(master), TypeDomaine(), 0);
}

void RemplirValPlaces(TBaseXiZV& ABase, TValPlaces& AValPlaces, TEvaluationCours& AEvaluation,
                      bool APourPlacementManuel, const TypePonderationsCalculateur& APonderations,
                      TDiagnostics* ADiagnostics) {
    TValeurPlaceCours::DeclarerCoefs(SessionMoteur(ABase), PoidsDe(APonderations, TypeGenrePonderationCalculateur::VoeuCours),
                                     PoidsDe(APonderations, TypeGenrePonderationCalculateur::VoeuRessource), 500,
                                     PoidsDe(APonderations, TypeGenrePonderationCalculateur::RegroupementMatiere));
    TContexteEval& contexte = AEvaluation.Contexte();
    const TContexteMaster& master = *contexte.ContexteMaster();
    const TypeDomaine& evalue = contexte.DomaineEvalue();
    TDiagnosticPlaceCours diagnostic(evalue, APourPlacementManuel);
    TValeurPlaceCours valeur(SessionMoteur(ABase).CoefsValPlace);
    TypeParcoursGrille parcours(master.GrilleMaster());
    while (parcours.MoveNext()) {
        const TypeCoordGrille coord = parcours.Courante();
        const int32_t place = int32_t(master.CoordEnPlace(coord));
        if (!contexte.GrilleEval().Contient(coord)) {
            AValPlaces.Interdire(place, evalue, TypeDiagnostic::DHorsGrille, TypeGenreDiagnostic::DiagnoPourCours,
                                 ADiagnostics, 0, 0);
            continue;
        }
        AEvaluation.GetDiagnosticPlace(coord, diagnostic, false);
        for (const TypeElementDiagnostic& element : diagnostic.TousElements()) {
            const TypeDiagnostic cause = DiagnosticDeSymptome(element.Symptome);
            const auto* ressource = dynamic_cast<const TRessourceEvalueeZV*>(element.Ressource);
            if (element.EstSymptomeCours() || !ressource) {
                AValPlaces.Interdire(place, element.Domaine, cause, TypeGenreDiagnostic::DiagnoPourCours, ADiagnostics,
                                     0, 0);
                continue;
            }
            for (uint32_t relation : ressource->FRelationsAssociees)
                AValPlaces.Interdire(place, element.Domaine, cause, TypeGenreDiagnostic::DiagnoPourRessource,
                                     ADiagnostics, ressource->FNumero, relation);
        }
        AEvaluation.GetValeurPlace(coord, valeur, false);
        AValPlaces.IntegrerNouvelleValeur(place, valeur.EstimerAncienneValeur(evalue), evalue);
    }
}

// ---- TEvaluationUtilitaire

TypeDomaine TEvaluationUtilitaire::GetDomaineDeSuperposition(TBaseXiZV& ABaseXi, uint32_t ANumeroCours, int32_t APlace,
                                                             TypeHoraire ADuree, TypeSymptomes& ASymptomes) {
    ASymptomes = {};
    const TypeCours* cours = ABaseXi.XiCours->Donnees(ANumeroCours);
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
        return {};
    std::unique_ptr<TEvaluateurCours> evaluateur = TEvaluateurCours::CreateSuperposition(ABaseXi, {});
    std::unique_ptr<TContexteMasterZV> master = TContexteMasterZV::DeBase(ABaseXi, cours->DomaineCours);
    master->SetGrillePlaceUnique(uint32_t(APlace));
    const TypeCoordGrille coord = master->PlaceEnCoord(uint32_t(APlace));
    std::unique_ptr<TEvaluationCours> evaluation =
        evaluateur->CreerEvaluation(ANumeroCours, std::move(master), TypeDomaine(), ADuree);
    TDiagnosticPlaceCours diagnostic(ABaseXi.XiCours->DomaineDuCours(ANumeroCours), true);
    evaluation->GetDiagnosticPlace(coord, diagnostic, false);
    const TypeSymptomes occupations{TypeSymptome::_DOccupe, TypeSymptome::_DOccupeVerrouille,
                                    TypeSymptome::_DOccupeVerrouilleSouple, TypeSymptome::_DOccupeProtege,
                                    TypeSymptome::_DGroupeSature};
    const TypeDomaine domaine = diagnostic.DomaineDesSymptomes(occupations);
    for (const TypeElementDiagnostic& element : diagnostic.TousElements(domaine))
        if (occupations.Contient(element.Symptome))
            ASymptomes.Inclure(element.Symptome);
    return domaine;
}

TypeNumerosEtDomaines TEvaluationUtilitaire::GetGenantsDesRessources(TEvaluationCours& AEvaluation,
                                                                     const std::vector<uint32_t>& ANumeroRessources,
                                                                     const TypeDomaine& ADomaine, int32_t APlace,
                                                                     const TypeSymptomes& ASymptomes) {
    TypeNumerosEtDomaines resultat;
    TDiagnosticPlaceCours diagnostic(ADomaine, true);
    AEvaluation.GetDiagnosticPlace(APlace, diagnostic, false);
    const uint32_t evalue = AEvaluation.Contexte().CoursEvalue();
    for (const TypeElementDiagnostic& element : diagnostic.TousElements(ADomaine)) {
        const auto* ressource = dynamic_cast<const TRessourceEvalueeZV*>(element.Ressource);
        if (!ressource || !ASymptomes.Contient(element.Symptome) ||
            std::find(ANumeroRessources.begin(), ANumeroRessources.end(), ressource->FNumero) == ANumeroRessources.end())
            continue;
        TypeNumerosEtDomaines genants;
        element.GetGenants(evalue, genants);
        resultat.insert(resultat.end(), genants.begin(), genants.end());
    }
    return resultat;
}

} // namespace zv
