#include "placement/operations/placementcours.h"

#include "application/options/optionswrapperdebug.h"
#include "foundation/errors/resultat.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/resources/ressources.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "placement/contextes/sessionmoteur.h"
#include "placement/contraintes/jourferie.h"
#include "placement/protection/protectioncours.h"
#include "preferences/clients/clientscours.h"
#include "preferences/extraction/extractioncours.h"
#include "preferences/user/parametresutilisateur.h"
#include "queries/courses/relationparentecours.h"
#include "queries/courses/requetescours.h"
#include "queries/links/cacheliens.h"
#include "queries/links/ressourcesconcernees.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>
#include <limits>

namespace zv {

Q_LOGGING_CATEGORY(lcPoseCours, "zv.placement.pose")

namespace {

constexpr uint8_t cFamilleCoursDeplaces = 1u << 5;

int32_t SaturePose(int64_t AValeur) {
    return int32_t(std::clamp<int64_t>(AValeur, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

struct TypeGrilleBase {
    int32_t NbJours = 0;
    int32_t NbHoraires = 1;
    int32_t NbPlaces = 0;
};

TypeGrilleBase GrilleDeBase(const TBaseXiZV& ABase) {
    const TParametresTemps& temps = *ABase.ParametresTemps;
    TypeGrilleBase g;
    g.NbHoraires = std::max(1, temps.GetPlacesParJour());
    g.NbPlaces = temps.NombrePlacesParSemaine();
    g.NbJours = g.NbPlaces / g.NbHoraires;
    return g;
}

bool EstNonPlace(TypeEtatCours AEtat) {
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser || AEtat == TypeEtatCours::NonPlacable;
}

// The first ANombre weeks of ADomaine.
TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombre) {
    TypeDomaine resultat;
    for (uint32_t s = 1; s <= 52 && resultat.NombreSemaines() < ANombre; ++s)
        if (ADomaine.Contient(s))
            resultat.AjouterSemaine(s);
    return resultat;
}

bool ResultatEnErreur(const Ref<IResultat>& AResultat) {
    return AResultat && (AResultat->EstErreur() || AResultat->EstAnnulation());
}

// The first course of the compaction of ACours; ACours when the service is missing or fails.
uint32_t Compacter(TBaseXiZV& ABase, uint32_t ACours) {
    try {
        const Ref<IServiceCours> service = ServiceCoursDeBase(&ABase);
        if (!service)
            return ACours;
        QList<uint32_t> dest;
        const uint32_t cours[] = {ACours};
        (void)service->CompacterTableau(cours, dest, OOT_ContinuerSiErreurRetourSucces);
        return dest.isEmpty() ? ACours : dest.first();
    } catch (...) {
        return ACours;
    }
}

} // namespace

bool TracePoseActive() {
    return OptionsDebug().TracerPoseCours;
}

void TracerCalcul(const QString& ATexte) {
    qCDebug(lcPoseCours).noquote() << ATexte;
}

// ---- TypeEvaluationCours

TypeDomaine TypeEvaluationCours::GetMeilleurDomaine(int32_t APlace, int32_t AHorairesParJour) const {
    const int32_t horaires = std::max(1, AHorairesParJour);
    return MeilleurDomaineParPlace.Domaine({APlace / horaires, APlace % horaires});
}

// ---- TDiagnosticPlacePossibles

void TDiagnosticPlacePossibles::Initialiser(const TypeDomaine& ADomaineInitial, int32_t ANbSemaines,
                                            const TypeSymptomes& ASymptomesIgnores) {
    SetDomaineInitial(ADomaineInitial);
    FMinSemainesPossibles = ANbSemaines;
    FSymptomesIgnores = ASymptomesIgnores;
    Clear();
}

void TDiagnosticPlacePossibles::Clear() {
    TDiagnosticPlaceCours::Clear();
    FDomainePossible = DomaineInitial();
    FNbSemainesPossibles = FDomainePossible.NombreSemaines();
}

int32_t TDiagnosticPlacePossibles::Ajouter(const TypeElementDiagnostic& AElement) {
    const int32_t position = TDiagnosticPlaceCours::Ajouter(AElement);
    if (!FSymptomesIgnores.Contient(AElement.Symptome)) {
        FDomainePossible.EnleverDomaine(AElement.Domaine);
        FNbSemainesPossibles = FDomainePossible.NombreSemaines();
    }
    SetDomaineDiag(PlacePossible() ? FDomainePossible : TypeDomaine());
    return position;
}

// ---- Evaluation

void EvaluerCoursDetaille(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEvaluationCours& AResultat,
                          bool AUneSeanceSeulement, const TypePonderationsCalculateur& APonderations,
                          const TypeDomaine& ADomaineSelfGenantFixe, const TypeDomaine& ADomaineForce,
                          bool AProtegerFils, bool AIgnorerJoursFeries, bool APourPlacementManuel,
                          bool ACalculerMeilleurePlace, std::unique_ptr<TEvaluationCours>& AEvaluation,
                          TDiagnostics* ADiagnostics, TValPlaces* AValPlaces, TypeHoraire ADuree) {
    AEvaluation.reset();
    AResultat.PereNonDeplacable = false;
    const TypeCours cours = ABase.XiCours->ArticleExistant(ACours);
    const TypeGrilleBase grille = GrilleDeBase(ABase);
    TypeDomaine W = cours.DomainePotentiel * ADomaine;
    const TypeDomaine E = APourPlacementManuel ? ADomaine : W;
    if (E.EstVide()) {
        AResultat = TypeEvaluationCours();
        AResultat.NumeroCours = ACours;
        AResultat.MeilleurePlace = grille.NbPlaces;
        return;
    }
    const bool estPere = cours.ParenteCours == TypeParenteCours::CoursPere;
    if (ADiagnostics) {
        ADiagnostics->Initialiser(estPere);
        ADiagnostics->SetDomaineCours(cours.DomaineCours);
        ADiagnostics->SetDomainePotentiel(cours.DomainePotentiel);
    }
    std::unique_ptr<TValPlaces> tablePropre;
    TValPlaces* table = AValPlaces;
    if (!table && ADiagnostics) {
        tablePropre = std::make_unique<TValPlaces>(grille.NbPlaces);
        table = tablePropre.get();
    }
    if (table) {
        table->Init();
        table->SetDomaineEvaluation(cours.DomainePotentiel);
    }
    TypeCatalogue ignorees;
    if (AIgnorerJoursFeries)
        ignorees.push_back(&FabriqueMetaContrainte<TMetaContrainteJourFerie>);
    AEvaluation = CreerEvaluationCoursComplete(ABase, ACours, grille.NbJours, AProtegerFils, APourPlacementManuel,
                                               APonderations, ADomaineSelfGenantFixe, cours.NumeroCoursCopie, ignorees,
                                               ADuree, E, grille.NbHoraires);
    if (!ACalculerMeilleurePlace) {
        if (table)
            RemplirValPlaces(ABase, *table, *AEvaluation, APourPlacementManuel, APonderations, ADiagnostics);
        return;
    }
    if (!ADomaineForce.EstVide())
        W.Intersecter(ADomaineForce);
    const int32_t N =
        AUneSeanceSeulement ? 1 : NbSemainesAPlacer(ABase, ACours, W, AProtegerFils || !APourPlacementManuel);

    std::vector<int32_t> prioritaires;
    if (EstEtatPlace(cours.Etat) || !estPere) {
        prioritaires.push_back(cours.Place);
    } else {
        for (uint32_t fils : ABase.RequetesCours->CoursFils(ACours)) {
            const TypeCours* f = ABase.XiCours->Donnees(fils);
            if (f && EstEtatPlace(f->Etat) && !f->DomaineCours.EstDisjoint(W))
                prioritaires.push_back(f->Place);
        }
    }

    TContexteEval& contexte = AEvaluation->Contexte();
    const TypeGrille grilleSorties = table ? contexte.GrilleEval() : TypeGrille::Vide();
    AResultat.NumeroCours = ACours;
    AResultat.MeilleurDomaineParPlace.Init(grilleSorties);
    AResultat.CategoriesSymptomesParPlace.Init(grilleSorties);
    TypeDomaineParPlace impossibles;
    impossibles.Init(grilleSorties);
    TypeCoordGrille meilleure;
    AResultat.MeilleurePlacePossible =
        AEvaluation->MeilleurePlaceCours(W, N, APourPlacementManuel, prioritaires, meilleure, AResultat.MeilleurDomaine,
                                         &AResultat.MeilleurDomaineParPlace, &impossibles,
                                         &AResultat.CategoriesSymptomesParPlace, nullptr);
    const TContexteMaster& master = *contexte.ContexteMaster();
    AResultat.MeilleurePlace = int32_t(master.CoordEnPlace(meilleure));

    if (table) {
        RemplirValPlaces(ABase, *table, *AEvaluation, APourPlacementManuel, APonderations, ADiagnostics);
        TypeParcoursGrille parcours(grilleSorties);
        while (parcours.MoveNext()) {
            const TypeCoordGrille& coord = parcours.Courante();
            table->SetMeilleurDomaine(int32_t(master.CoordEnPlace(coord)), N,
                                      AResultat.MeilleurDomaineParPlace.Domaine(coord), impossibles.Domaine(coord),
                                      AResultat.CategoriesSymptomesParPlace.Valeur(coord));
        }
    }
    AResultat.PlacePossibleToutesSemaines =
        AResultat.MeilleurePlacePossible && AResultat.MeilleurDomaine.NombreSemaines() == N;
    AResultat.CoursAReplacer = !cours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable) &&
                               (AResultat.MeilleurePlace != cours.Place || !(AResultat.MeilleurDomaine == cours.DomaineCours));
}

void EvaluerCoursSansDomaineForce(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeEvaluationCours& AResultat, const TypePonderationsCalculateur& APonderations,
                                  const TypeDomaine& ADomaineSelfGenantFixe, bool AProtegerFils,
                                  bool AIgnorerJoursFeries, bool APourPlacementManuel, bool ACalculerMeilleurePlace,
                                  TDiagnostics* ADiagnostics, TValPlaces* AValPlaces) {
    std::unique_ptr<TEvaluationCours> evaluation;
    EvaluerCoursDetaille(ABase, ACours, ADomaine, AResultat, false, APonderations, ADomaineSelfGenantFixe, {},
                         AProtegerFils, AIgnorerJoursFeries, APourPlacementManuel, ACalculerMeilleurePlace, evaluation,
                         ADiagnostics, AValPlaces, 0);
}

void EvaluerCoursForce(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEvaluationCours& AResultat,
                       const TypePonderationsCalculateur& APonderations, const TypeDomaine& ADomaineSelfGenantFixe,
                       const TypeDomaine& ADomaineForce, bool AProtegerFils, bool AIgnorerJoursFeries,
                       bool APourPlacementManuel, bool ACalculerMeilleurePlace, TDiagnostics* ADiagnostics,
                       TValPlaces* AValPlaces, TypeHoraire ADuree) {
    std::unique_ptr<TEvaluationCours> evaluation;
    EvaluerCoursDetaille(ABase, ACours, ADomaine, AResultat, false, APonderations, ADomaineSelfGenantFixe, ADomaineForce,
                         AProtegerFils, AIgnorerJoursFeries, APourPlacementManuel, ACalculerMeilleurePlace, evaluation,
                         ADiagnostics, AValPlaces, ADuree);
}

std::unique_ptr<TEvaluationCours> EvaluerCoursEtGarder(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                       TypeEvaluationCours& AResultat,
                                                       const TypePonderationsCalculateur& APonderations,
                                                       const TypeDomaine& ADomaineSelfGenantFixe, bool AProtegerFils,
                                                       bool AIgnorerJoursFeries, bool APourPlacementManuel,
                                                       bool ACalculerMeilleurePlace, TDiagnostics* ADiagnostics,
                                                       TValPlaces* AValPlaces) {
    std::unique_ptr<TEvaluationCours> evaluation;
    EvaluerCoursDetaille(ABase, ACours, ADomaine, AResultat, false, APonderations, ADomaineSelfGenantFixe, {},
                         AProtegerFils, AIgnorerJoursFeries, APourPlacementManuel, ACalculerMeilleurePlace, evaluation,
                         ADiagnostics, AValPlaces, 0);
    return evaluation;
}

void EvaluerCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEvaluationCours& AResultat,
                  const TypePonderationsCalculateur& APonderations, bool AProtegerFils, bool AIgnorerJoursFeries,
                  TValPlaces* AValPlaces) {
    AResultat.NumeroCours = 0;
    if (!ABase.XiCours->Existe(ACours))
        return;
    EvaluerCoursSansDomaineForce(ABase, ACours, ADomaine, AResultat, APonderations, {}, AProtegerFils,
                                 AIgnorerJoursFeries, false, true, nullptr, AValPlaces);
}

int32_t EvaluerPlacabilite(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, int32_t& ANbSemainesAPlacer,
                           int32_t& APlacablesTotal, int32_t& APlacablesMemePlace, bool AProtegerFils,
                           bool AIgnorerJoursFeries) {
    ANbSemainesAPlacer = 0;
    APlacablesTotal = 0;
    APlacablesMemePlace = 0;
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours || cours->Etat == TypeEtatCours::NonPlacable)
        return 0;
    TypeDomaine W = cours->DomainePotentiel * ADomaine;
    if (W.EstVide())
        return 0;
    const int32_t N = NbSemainesAPlacer(ABase, ACours, W, AProtegerFils);
    if (N <= 0 || W.EstVide())
        return 0;
    ANbSemainesAPlacer = N;
    TypeCatalogue ignorees;
    if (AIgnorerJoursFeries)
        ignorees.push_back(&FabriqueMetaContrainte<TMetaContrainteJourFerie>);
    const TypeGrilleBase grille = GrilleDeBase(ABase);
    std::unique_ptr<TEvaluationCours> evaluation = CreerEvaluationCoursSansValeurs(
        ABase, ACours, grille.NbJours, AProtegerFils, true, ignorees, W, grille.NbHoraires);
    return evaluation->NbSeancesPlacables(W, N, APlacablesMemePlace, APlacablesTotal) ? 2 : 1;
}

int32_t NbSemainesAPlacer(TBaseXiZV& ABase, uint32_t ACours, TypeDomaine& ADomaine, bool AImposesFixes) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours)
        return 0;
    if (cours->ParenteCours != TypeParenteCours::CoursPere) {
        if (EstNonPlace(cours->Etat))
            return cours->NombreSemaines;
        return cours->NombreSemaines - (cours->DomaineCours - ADomaine).NombreSemaines();
    }
    int32_t n = cours->NombreSemaines;
    for (uint32_t numero : ABase.RequetesCours->CoursFils(ACours)) {
        const TypeCours* fils = ABase.XiCours->Donnees(numero);
        if (!fils)
            continue;
        if (fils->Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable) ||
            fils->Etat == TypeEtatCours::NonPlacable || (fils->Etat == TypeEtatCours::Impose && AImposesFixes)) {
            n -= fils->NombreSemaines;
            if (fils->Fractionnement != TypeGenreFractionnement::Superposable)
                ADomaine.EnleverDomaine(fils->DomaineCours);
        } else {
            n -= (fils->DomaineCours - ADomaine).NombreSemaines();
        }
    }
    return n;
}

bool CoursPlacable(TBaseXiZV& ABase, const TypeEvaluationCours& AEvaluation, const TypeDomaine& ADomaine,
                   bool AFractionnerCoursFixes) {
    const TypeCours* cours = ABase.XiCours->Donnees(AEvaluation.NumeroCours);
    if (!cours || !AEvaluation.MeilleurePlacePossible || AEvaluation.MeilleurDomaine.EstVide())
        return false;
    if (AEvaluation.PlacePossibleToutesSemaines || cours->Fractionnement != TypeGenreFractionnement::NonFractionnable)
        return true;
    if (!AFractionnerCoursFixes)
        return false;
    if (!cours->CoursMobile)
        return AEvaluation.MeilleurDomaine == cours->DomainePotentiel * ADomaine;
    return (cours->DomainePotentiel - ADomaine).NombreSemaines() >=
           cours->NombreSemaines - AEvaluation.MeilleurDomaine.NombreSemaines();
}

void DomaineTraitementCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                            TypeDomaine& ADomaineTraitement, bool AFractionnerCoursFixes) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if ((cours && cours->CoursMobile) || AFractionnerCoursFixes)
        ADomaineTraitement = ADomaine;
    else
        ADomaineTraitement = TypeDomaine::Complet() - ABase.ParametresTemps->GetDomaineVerrouillage();
}

int32_t CalculerNonUrgence(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           const TypePonderationsCalculateur& APonderations, bool AProtegerFils,
                           bool APlacementSurJourFerie) {
    const TypeCours* lu = ABase.XiCours->Donnees(ACours);
    if (!lu)
        return 0;
    const TypeCours cours = *lu;
    const TypeDomaine D = cours.DomainePotentiel * ADomaine;
    if (D.EstVide())
        return 0;
    TypeSymptomes ignores{TypeSymptome::_DAucune, TypeSymptome::_DVoeuCours, TypeSymptome::_DVoeuRessource};
    if (APlacementSurJourFerie)
        ignores.Inclure(TypeSymptome::_DJourFerie);
    const int32_t M = std::min(cours.NombreSemaines, D.NombreSemaines());

    std::unique_ptr<TEvaluateurCours> evaluateur =
        TEvaluateurCours::CreateUrgence(ABase, OptionsContrainte(false, false, AProtegerFils));
    std::unique_ptr<TEvaluationCours> evaluation =
        evaluateur->CreerEvaluation(ACours, TContexteMasterZV::DeBase(ABase, D), TypeDomaine(), cours.Duree);
    TDiagnosticPlacePossibles diagnostic(D, false);
    diagnostic.Initialiser(D, M, ignores);
    int64_t S = 0;
    for (const auto& [jour, nombre] : evaluation->PlacesPossiblesParJour(diagnostic))
        S += nombre;

    const int64_t esthetique = APonderations[size_t(TypeGenrePonderationCalculateur::Esthetique)];
    const int64_t relations = ABase.RequetesCours->NombreRelationsDuCours(ACours);
    int64_t valeur = esthetique * (-10 * (31 * int64_t(cours.Duree) + relations)) + 10 * S * S;
    if (cours.NombreSemaines < 52)
        valeur += 10 * (52 - int64_t(cours.NombreSemaines));
    return SaturePose(valeur);
}

// ---- Impact of a change

namespace {

// The resource, its promotion (for a TD or option group) or its TD and option groups (for a
// promotion), and those the link cache links to it over the year.
TCardinalDynArray RessourcesLieesA(TBaseXiZV& ABase, uint32_t ARessource) {
    TCardinalDynArray liees{ARessource};
    auto ajouter = [&liees](uint32_t ARessourceLiee) {
        if (ARessourceLiee != 0 && std::find(liees.begin(), liees.end(), ARessourceLiee) == liees.end())
            liees.push_back(ARessourceLiee);
    };
    ajouter(ABase.RequetesRessources->ClasseMere(ARessource));
    if (ABase.RequetesClasses)
        for (uint32_t r : ABase.RequetesClasses->TDEtOptionsDeLaClasse(ARessource))
            ajouter(r);
    if (TCacheLiens* cache = CacheLiensDeBase(&ABase))
        for (uint32_t r : cache->ListeRessourcesLieesDeRessourceNumero(ARessource, false, false))
            ajouter(r);
    return liees;
}

} // namespace

void RessourcesModifieesParCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                 TypeMappingRessourcesDomaines& AMapping) {
    for (uint32_t numero : ABase.XiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(numero);
        if (!relation || relation->DomaineRelation.EstDisjoint(ADomaine) ||
            ABase.XiRessource->GenreDeRessource(relation->NumeroRessource) == TypeGenreRessource::Groupe)
            continue;
        const TypeDomaine semaines = relation->DomaineRelation * ADomaine;
        for (uint32_t r : RessourcesLieesA(ABase, relation->NumeroRessource))
            AMapping[r].AjouterDomaine(semaines);
    }
}

void CoursLiesAuxRessourcesModifiees(TBaseXiZV& ABase, const TypeMappingRessourcesDomaines& AMapping,
                                     const TypeDomaine& ADomaine, bool AAvecNonPlaces, TypeEnsembleCardinal& ACours) {
    const int32_t aucunePlace = GrilleDeBase(ABase).NbPlaces;
    for (const auto& [ressource, semaines] : AMapping) {
        const TypeDomaine domaine = semaines * ADomaine;
        for (uint32_t numero : ABase.XiRelationCours->RelationsDeRessourceSurDomaine(ressource, domaine)) {
            const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(numero);
            const TypeCours* cours = relation ? ABase.XiCours->Donnees(relation->NumeroCours) : nullptr;
            if (!cours || relation->DomaineRelation.EstDisjoint(domaine) ||
                cours->ParenteCours == TypeParenteCours::CoursPere || (!AAvecNonPlaces && cours->Place == aucunePlace))
                continue;
            ACours.Add(relation->NumeroCours);
        }
    }
}

void CoursEnConcurrence(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeEnsembleCardinal& ACoursOut) {
    for (uint32_t numero : ABase.XiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(numero);
        if (!relation || ABase.XiRessource->GenreDeRessource(relation->NumeroRessource) == TypeGenreRessource::Groupe)
            continue;
        for (uint32_t r : RessourcesLieesA(ABase, relation->NumeroRessource))
            for (uint32_t autre : ABase.XiRelationCours->RelationsDeRessourceSurDomaine(r, ADomaine)) {
                const TypeRelationCours* rel = ABase.XiRelationCours->Donnees(autre);
                if (!rel || rel->NumeroCours == ACours || rel->DomaineRelation.EstDisjoint(ADomaine) ||
                    ABase.XiCours->EstCoursPere(rel->NumeroCours))
                    continue;
                ACoursOut.Add(rel->NumeroCours);
            }
    }
}

// ---- Posing

void PoserCours(TBaseXiZV& ABase, uint32_t ACours, TypeEtatCours AEtatChoisi, TypeResultatPose& AResultat,
                bool APourPlacementManuel, bool ADeposerGenants, const TypeDomaine& ADomaineTraitement,
                bool AVerrouillageActif, TypeOptionsPose AOptions, const TypeDomaine& ADomaineChoisi, int32_t APlace) {
    PoserCoursAvecSelf(ABase, ACours, AEtatChoisi, AResultat, TypeDomaine(), APourPlacementManuel, ADeposerGenants,
                       ADomaineTraitement, AVerrouillageActif, AOptions, ADomaineChoisi, APlace);
}

void PoserCoursAvecSelf(TBaseXiZV& ABase, uint32_t ACours, TypeEtatCours AEtatChoisi, TypeResultatPose& AResultat,
                        const TypeDomaine& ADomaineSelfGenantFixe, bool APourPlacementManuel, bool ADeposerGenants,
                        const TypeDomaine& ADomaineTraitement, bool AVerrouillageActif, TypeOptionsPose AOptions,
                        const TypeDomaine& ADomaineChoisi, int32_t APlace) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours) {
        AResultat.Init();
        AResultat.NumCoursPose = ACours;
        return;
    }
    const bool estPere = cours->ParenteCours == TypeParenteCours::CoursPere;
    const bool autorisation = APourPlacementManuel && !AVerrouillageActif;
    const bool tracer = TracePoseActive();
    if (tracer)
        TracerCalcul(QStringLiteral("Pose cours %1 place %2 dom %3").arg(ACours).arg(APlace).arg(ADomaineChoisi.ToString()));
    {
        TPlacementCours placement(autorisation, ABase, ADomaineTraitement);
        if (!estPere) {
            const TPositionCouranteSauvee courant(ABase.XiCours);
            AResultat = placement.PoserCoursSimpleOuFils(ACours, AEtatChoisi, APlace, ADomaineChoisi, AOptions,
                                                         ADeposerGenants, APourPlacementManuel, ADomaineSelfGenantFixe);
        } else {
            AResultat = placement.PoserCoursPere(ACours, AEtatChoisi, APlace, ADomaineChoisi, AOptions, ADeposerGenants,
                                                 APourPlacementManuel);
            AResultat.NumCoursPose = ACours;
        }
    }
    const uint32_t pose = AResultat.NumCoursPose;
    if (!ABase.PlacementEnCours() && AResultat.NumCoursPose != 0)
        AResultat.NumCoursPose = Compacter(ABase, AResultat.NumCoursPose);
    if (tracer && AResultat.NumCoursPose != pose)
        TracerCalcul(QStringLiteral("    -> après placement %1").arg(AResultat.NumCoursPose));
    if (!ABase.XiCours->Existe(AResultat.NumCoursDansFraction) || !ABase.XiCours->Existe(AResultat.NumCoursHorsFraction)) {
        AResultat.NumCoursDansFraction = 0;
        AResultat.NumCoursHorsFraction = 0;
    }
}

void DeposerCours(TBaseXiZV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeResultatPose& AResultat,
                  bool APourPlacementManuel, TypeDomaine& ADomaineFait, TypeOptionsPose AOptions) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
        return;
    ADomaineFait = cours->Fractionnement != TypeGenreFractionnement::NonFractionnable ? ADomaine : cours->DomaineCours;
    const int32_t aucunePlace = GrilleDeBase(ABase).NbPlaces;
    TPlacementCours placement(true, ABase, TypeDomaine::Complet());
    AResultat = placement.PoserCoursSimpleOuFils(ACours, TypeEtatCours::APoser, aucunePlace, ADomaineFait, AOptions,
                                                 false, APourPlacementManuel, TypeDomaine());
}

void ReinitialiserFamilleCoursDeplaces(TBaseXiZV& ABase) {
    TSessionMoteur& session = SessionMoteur(ABase);
    if (!session.ReinitialiserFamilleCoursDeplaces)
        return;
    TCustomXi& table = *ABase.XiCours;
    for (uint32_t numero : TypeParcoursNumerosXi(ABase.XiCours)) {
        TypeCours cours;
        if (!ABase.XiCours->Lire(numero, cours))
            continue;
        cours.Familles = uint8_t(cours.Familles & ~cFamilleCoursDeplaces);
        cours.AnciennePlace = cours.Place;
        table.Modifier(numero, &cours);
    }
    session.ReinitialiserFamilleCoursDeplaces = false;
}

void RecalculerDomainesPotentielsFreres(TBaseXiZV& ABase, uint32_t ACours) {
    RecalculerDomainesPotentielsDesFils(ABase, ACours);
}

// ---- TPlacementCours

TPlacementCours::TPlacementCours(bool AAutoriserModifCoursVerrouilles, TBaseXiZV& ABaseXiZV,
                                 const TypeDomaine& ADomaineTraitement)
    : FAutoriserModificationCoursVerrouilles(AAutoriserModifCoursVerrouilles), FBaseXiZV(ABaseXiZV),
      FDomaineTraitement(ADomaineTraitement) {
    FBaseXiZV.IncrementerPlacementsEnCours();
}

TPlacementCours::~TPlacementCours() {
    FBaseXiZV.DecrementerPlacementsEnCours();
    if (FBaseXiZV.PlacementEnCours() || FCoursDeposes.Count() == 0)
        return;
    try {
        const Ref<IServiceCours> service = ServiceCoursDeBase(&FBaseXiZV);
        if (!service)
            return;
        const TCardinalDynArray cours = FCoursDeposes.Items();
        QList<uint32_t> dest;
        (void)service->CompacterTableau(std::span<const uint32_t>(cours.data(), cours.size()), dest,
                                        OOT_ContinuerSiErreurRetourSucces);
    } catch (...) {
        // Compaction is a tidying: a failure leaves the courses as they are.
    }
}

bool TPlacementCours::DeposerGenants(const TypeNumerosEtDomaines& AGenants, uint32_t& ACoursAPoser,
                                     TypeOptionsPose AOptions, bool APourPlacementManuel,
                                     const TypeDomaine& ADomaineSelfGenantFixe) {
    for (const TypeNumeroEtDomaine& genant : AGenants) {
        const uint32_t numero = genant.Numero == 0 ? ACoursAPoser : genant.Numero;
        const TypeCours* cours = FBaseXiZV.XiCours->Donnees(numero);
        if (cours && (cours->Etat == TypeEtatCours::Impose || cours->Etat == TypeEtatCours::TjsPose))
            return false;
        if (numero == ACoursAPoser && ADomaineSelfGenantFixe.EstVide())
            return false;
    }
    for (const TypeNumeroEtDomaine& genant : AGenants) {
        const uint32_t numero = genant.Numero == 0 ? ACoursAPoser : genant.Numero;
        if (FBaseXiZV.XiCours->Existe(numero))
            FCoursDeposes.Add(FBaseXiZV.RequetesCours->CoursPere(numero));
    }
    const int32_t aucunePlace = GrilleDeBase(FBaseXiZV).NbPlaces;
    for (const TypeNumeroEtDomaine& genant : AGenants) {
        const uint32_t numero = genant.Numero == 0 ? ACoursAPoser : genant.Numero;
        const TypeCours* cours = FBaseXiZV.XiCours->Donnees(numero);
        if (!cours)
            continue;
        const TypeResultatPose leve =
            PoserCoursSimpleOuFils(numero, TypeEtatCours::APoser, aucunePlace, cours->DomainePotentiel * genant.Domaine,
                                   AOptions, false, APourPlacementManuel, ADomaineSelfGenantFixe);
        if (numero == ACoursAPoser && leve.NumCoursHorsFraction != 0)
            ACoursAPoser = leve.NumCoursHorsFraction;
    }
    return true;
}

TypeResultatPose TPlacementCours::PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                                         const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                                         bool ADeposerGenants, bool APourPlacementManuel,
                                                         const TypeDomaine& ADomaineSelfGenantFixe) {
    TypeResultatPose resultat;
    TBaseXiZV& base = FBaseXiZV;
    ReinitialiserFamilleCoursDeplaces(base);
    uint32_t numero = ANumeroCours;
    TypeCours cours;
    if (!base.XiCours->Lire(numero, cours))
        return resultat;
    auto inchange = [&]() {
        resultat.NumCoursPose = ANumeroCours;
        return resultat;
    };
    if (CoursProtegePourUtilisateurCourant(base, numero))
        return inchange();
    if (!FAutoriserModificationCoursVerrouilles) {
        if (cours.Etat == TypeEtatCours::Impose)
            return inchange();
        if (cours.Etat == TypeEtatCours::TjsPose && !EstEtatPlace(AEtatChoisi))
            return inchange();
    }
    resultat.NumCours = numero;
    const int k = (EstEtatPlace(AEtatChoisi) ? 1 : 0) + (EstEtatPlace(cours.Etat) ? 2 : 0);
    const bool pose = k == 1 || k == 3;
    TypeDomaine choisi = ADomaineChoisi;
    if (pose && choisi.NombreSemaines() > cours.NombreSemaines)
        choisi = PremieresSemaines(choisi, cours.NombreSemaines);

    bool fractionne = false;
    TypeDomaine anciennes;
    if (k != 0) {
        const TypeDomaine D = choisi * (k == 2 ? cours.DomaineCours : cours.DomainePotentiel);
        if (D.EstVide())
            return inchange();
        anciennes = cours.DomaineCours;
        if (pose) {
            const TypeNumerosEtDomaines genants = TEvaluateurCours::GetGenantsDirects(
                base, numero, D, ANP, ADomaineSelfGenantFixe, OptionsContrainte(false, APourPlacementManuel, false));
            if (!genants.empty()) {
                if (!ADeposerGenants || !DeposerGenants(genants, numero, AOptions, APourPlacementManuel,
                                                        ADomaineSelfGenantFixe))
                    return inchange();
                if (!base.XiCours->Lire(numero, cours))
                    return inchange();
            }
        }
        TypeDomaine S;
        int32_t d = 0;
        if (k == 2) {
            S = D;
            d = S.NombreSemaines();
        } else if (k == 3 && cours.CoursMobile) {
            const TypeDomaine T = cours.DomainePotentiel * FDomaineTraitement;
            const int32_t manquantes = (D - cours.DomaineCours).NombreSemaines();
            const TypeDomaine liberees = PremieresSemaines((cours.DomaineCours - D) * T, manquantes);
            if (cours.Fractionnement == TypeGenreFractionnement::Superposable && !ADomaineSelfGenantFixe.EstVide())
                S = T;
            else
                S = D + (T - cours.DomaineCours) + liberees;
            d = (S * cours.DomaineCours).NombreSemaines();
        } else {
            S = D;
            d = D.NombreSemaines();
        }
        if (d > 0) {
            // A split is needed when part of the course would stay outside S.
            const TypeDomaine semaines = EstEtatPlace(cours.Etat) ? cours.DomaineCours : cours.DomainePotentiel;
            const bool necessaire = cours.CoursMobile ? cours.NombreSemaines > S.NombreSemaines() : !(semaines <= S);
            Ref<IServiceCours> service;
            try {
                service = ServiceCoursDeBase(&base);
            } catch (...) {
                service = {};
            }
            if (service) {
                uint32_t dans = 0, hors = 0;
                bool echec = false;
                try {
                    echec = ResultatEnErreur(service->Fractionner(numero, S, d, dans, hors));
                } catch (...) {
                    echec = true;
                }
                // A refused split would leave the course's other occurrences behind: the pose stops.
                if (echec || dans == 0 || !base.XiCours->Existe(dans)) {
                    if (necessaire)
                        return inchange();
                } else {
                    fractionne = true;
                    resultat.NumCoursDansFraction = dans;
                    resultat.NumCoursHorsFraction = hors;
                    numero = dans;
                    resultat.NumCours = base.RequetesCours->CoursPere(dans);
                }
            } else if (necessaire) {
                return inchange();
            }
            if (!base.XiCours->Lire(numero, cours))
                return inchange();
            anciennes = cours.DomaineCours;
        }
        if (pose || !cours.CoursMobile)
            cours.DomaineCours = D;
        else
            cours.DomaineCours.Vider();
    } else {
        if (cours.Etat == AEtatChoisi)
            return inchange();
        anciennes = cours.DomaineCours;
    }

    cours.Etat = AEtatChoisi;
    cours.Place = ANP;
    cours.RaisonEchec = TypeRaisonEchec::Indetermine;
    base.XiCours->ModifierArticle(numero, cours);

    if (AOptions.Contient(TypeOptionPose::cExtraireCours))
        if (TParametresUtilisateur* preferences = ParametresUtilisateur(&base))
            if (!preferences->ExtractionCours().LElementNumeroEstExtrait(numero))
                preferences->ExtractionCours().ExtraireElementNumero(numero, true);

    if (k != 3 && cours.ParenteCours == TypeParenteCours::CoursFils) {
        const uint32_t pere = base.XiRelationParenteCours->CoursPere(numero);
        TypeCours donneesPere;
        if (pere != 0 && base.XiCours->Lire(pere, donneesPere)) {
            const TCardinalDynArray fils = base.RequetesCours->CoursFils(pere);
            TypeEtatCours etat = TypeEtatCours::NonPlacable;
            bool premier = true;
            for (uint32_t f : fils) {
                const TypeCours* donnees = base.XiCours->Donnees(f);
                if (!donnees)
                    continue;
                etat = premier ? donnees->Etat : EtatPrioritaire(etat, donnees->Etat);
                premier = false;
            }
            if (donneesPere.Etat != etat) {
                donneesPere.Etat = etat;
                base.XiCours->ModifierArticle(pere, donneesPere);
            }
        }
    }

    base.XiCours->Lire(numero, cours);
    if (cours.AnciennePlace == cours.Place) {
        if (cours.Etat == TypeEtatCours::EnEchec || !EstEtatPlace(cours.Etat))
            cours.Familles = uint8_t(cours.Familles & ~cFamilleCoursDeplaces);
        else if (!(cours.DomaineCours == anciennes))
            cours.Familles = uint8_t(cours.Familles | cFamilleCoursDeplaces);
        else
            cours.Familles = uint8_t(cours.Familles & ~cFamilleCoursDeplaces);
    } else {
        cours.Familles = uint8_t(cours.Familles | cFamilleCoursDeplaces);
    }
    base.XiCours->ModifierArticle(numero, cours);

    if (k != 0 && cours.CoursMobile && cours.Fractionnement != TypeGenreFractionnement::Superposable &&
        cours.ParenteCours == TypeParenteCours::CoursFils)
        RecalculerDomainesPotentielsFreres(base, numero);

    if (!fractionne)
        resultat.NumCours = numero;
    resultat.NumCoursPose = numero;
    return resultat;
}

TypeResultatPose TPlacementCours::PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                                 const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                                 bool ADeposerGenants, bool APourPlacementManuel) {
    TypeResultatPose resultat;
    TBaseXiZV& base = FBaseXiZV;
    const TypeCours* pere = base.XiCours->Donnees(ANumeroCours);
    if (!pere || pere->ParenteCours != TypeParenteCours::CoursPere)
        return resultat;
    const TypeDomaine T = pere->DomainePotentiel * FDomaineTraitement;
    const int32_t aucunePlace = GrilleDeBase(base).NbPlaces;
    for (uint32_t fils : base.RequetesCours->CoursFils(ANumeroCours)) {
        const TypeCours* donnees = base.XiCours->Donnees(fils);
        if (!donnees || !EstEtatPlace(donnees->Etat) || donnees->DomaineCours.EstDisjoint(T))
            continue;
        PoserCoursSimpleOuFils(fils, TypeEtatCours::APoser, aucunePlace, donnees->DomainePotentiel * T, AOptions, true,
                               APourPlacementManuel, TypeDomaine());
    }
    const TypeEtatsCours aPoser{TypeEtatCours::EnEchec, TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
    TypeDomaine restantes = ADomaineChoisi;
    bool aucun = true;
    for (uint32_t fils : base.RequetesCours->CoursFilsSelonEtatDansDomaine(ANumeroCours, aPoser, ADomaineChoisi)) {
        const TypeCours* donnees = base.XiCours->Donnees(fils);
        if (!donnees)
            continue;
        TypeDomaine semaines;
        if (donnees->CoursMobile) {
            if (restantes.EstVide())
                break;
            semaines = PremieresSemaines(restantes, donnees->NombreSemaines);
            restantes.EnleverDomaine(semaines);
        } else {
            semaines = base.XiCours->DomaineDuCours(fils) * ADomaineChoisi;
        }
        aucun = false;
        resultat = PoserCoursSimpleOuFils(fils, AEtatChoisi, ANP, semaines, AOptions, ADeposerGenants,
                                          APourPlacementManuel, TypeDomaine());
    }
    if (aucun)
        resultat.NumCoursPose = ANumeroCours;
    return resultat;
}

} // namespace zv
