#include "placement/evaluation/evaluation.h"

#include "placement/diagnostic/diagnosticplace.h"
#include "placement/diagnostic/symptomes.h"
#include "placement/diagnostic/valeurplace.h"

namespace zv {

// ---- TEvaluateurDomainePossibilite

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation& AEval)
    : FEval(AEval), FDiag(AEval.CreerDiagnosticPlace()), FCategorieNonForcable(FDiag->CategorieNonForcable()) {
    FEvalSemaine.fill(cCategorieNonCalculee);
}

TEvaluateurDomainePossibilite::~TEvaluateurDomainePossibilite() = default;

void TEvaluateurDomainePossibilite::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
    FMeilleure = cCategorieNonCalculee;
    FDiag->SetDomaineInitial(ADomaine);
    FEvalSemaine.fill(cCategorieNonCalculee);
    FEval.GetDiagnosticPlace(ACoord, *FDiag, false);
}

TypeCategorieSymptome TEvaluateurDomainePossibilite::Categorie(uint32_t ASemaine) {
    TypeCategorieSymptome& categorie = FEvalSemaine[ASemaine - 1];
    if (categorie == cCategorieNonCalculee)
        categorie = FDiag->CategoriserSymptomesSemaine(ASemaine);
    return categorie;
}

void TEvaluateurDomainePossibilite::ContribuerSemaine(uint32_t ASemaine, TypeValeurSemaine& AValeur) {
    const TypeCategorieSymptome categorie = Categorie(ASemaine);
    if (categorie > AValeur.Categorie) {
        AValeur.Categorie = categorie;
        AValeur.ValReduite = 0;
    }
}

TypeAcceptationSemaine TEvaluateurDomainePossibilite::AccepterSemaine(uint32_t ASemaine, bool, const TypeDomaine&) {
    const TypeCategorieSymptome categorie = Categorie(ASemaine);
    const bool forcable = categorie < FCategorieNonForcable;
    if (FMeilleure == cCategorieNonCalculee) {
        if (!forcable)
            return TypeAcceptationSemaine::cSemaineRefusee;
        FMeilleure = categorie;
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }
    if (categorie == FMeilleure)
        return TypeAcceptationSemaine::cSemaineAcceptee;
    return forcable ? TypeAcceptationSemaine::cSemaineRefuseeSaturation : TypeAcceptationSemaine::cSemaineRefusee;
}

// ---- TEvaluation

TEvaluation::TEvaluation(std::unique_ptr<TContexteEval> AContexte) : FContexte(std::move(AContexte)) {}

TEvaluation::~TEvaluation() {
    // Not virtual here: the overrides belong to a part of the object already gone.
    TEvaluation::Nettoyer();
}

std::vector<std::unique_ptr<TEvaluateurDomaine>> TEvaluation::CreerEvaluateursDomaines() {
    std::vector<std::unique_ptr<TEvaluateurDomaine>> liste;
    liste.push_back(std::make_unique<TEvaluateurDomainePossibilite>(*this));
    return liste;
}

void TEvaluation::Nettoyer() {
    FContraintesAppliquees.clear();
    // A child evaluation shares this master context: it must not free it.
    for (std::unique_ptr<TEvaluation>& fils : FEvaluationsFils)
        (void)fils->Contexte()._DetacherContexteMaster().release();
    FEvaluationsFils.clear();
    FEvaluateursDomaines.clear();
    FEvaluateursDomainesEnCache = false;
    FCategoriesContraintes = {};
}

void TEvaluation::AjouterContrainte(std::unique_ptr<TContrainte> AContrainte) {
    FCategoriesContraintes = FCategoriesContraintes | AContrainte->GetCategories();
    if (FContraintesAppliquees.size() == FContraintesAppliquees.capacity())
        FContraintesAppliquees.reserve(FContraintesAppliquees.size() + 20);
    FContraintesAppliquees.push_back(std::move(AContrainte));
}

void TEvaluation::Finaliser() {
    FContraintesAppliquees.shrink_to_fit();
}

void TEvaluation::AjouterEvaluationFils(std::unique_ptr<TEvaluation> AEvaluation) {
    FEvaluationsFils.push_back(std::move(AEvaluation));
}

std::vector<std::unique_ptr<TEvaluateurDomaine>>& TEvaluation::EvaluateursDomaines() {
    if (!FEvaluateursDomainesEnCache) {
        FEvaluateursDomaines = CreerEvaluateursDomaines();
        for (const std::unique_ptr<TContrainte>& contrainte : FContraintesAppliquees)
            if (std::unique_ptr<TEvaluateurDomaine> evaluateur = contrainte->GetEvaluateurDomaine())
                FEvaluateursDomaines.push_back(std::move(evaluateur));
        FEvaluateursDomainesEnCache = true;
    }
    return FEvaluateursDomaines;
}

bool TEvaluation::GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler) {
    if (!ACumuler)
        ADiag.Clear();
    const bool dedans = FContexte->GrilleEval().Contient(ACoord);
    if (ADiag.Complet())
        return dedans;
    if (!dedans) {
        ADiag.SetSymptomeHorsGrille();
        return false;
    }
    for (const std::unique_ptr<TContrainte>& contrainte : FContraintesAppliquees) {
        contrainte->CalculerDiagnostic(ACoord, ADiag);
        if (ADiag.Complet())
            break;
    }
    for (const std::unique_ptr<TEvaluation>& fils : FEvaluationsFils)
        fils->GetDiagnosticPlace(CoordPourFils(ACoord, *fils), ADiag, true);
    return dedans;
}

void TEvaluation::GetDiagnosticPlacePourDomaine(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag,
                                                const TypeDomaine& ADomaine) {
    ADiag.ClearPourDomaine(ADomaine);
    GetDiagnosticPlace(ACoord, ADiag, true);
}

void TEvaluation::GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AValeur, bool ACumuler) {
    if (!ACumuler)
        AValeur.Clear();
    if (!FContexte->GrilleEval().Contient(ACoord))
        return;
    for (const std::unique_ptr<TContrainte>& contrainte : FContraintesAppliquees)
        contrainte->CalculerValeur(ACoord, AValeur);
    for (const std::unique_ptr<TEvaluation>& fils : FEvaluationsFils)
        fils->GetValeurPlace(CoordPourFils(ACoord, *fils), AValeur, true);
}

TypeNumerosEtDomaines TEvaluation::GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine&) const {
    const TDomaineParIdParPlace* directs = FContexte->GenantsDirects();
    return directs ? directs->GetNumerosEtDomaines(ACoord) : TypeNumerosEtDomaines();
}

std::map<int32_t, int32_t> TEvaluation::PlacesPossiblesParJour(TDiagnosticPlace& ADiag) {
    std::map<int32_t, int32_t> parJour;
    TypeParcoursGrille parcours(FContexte->GrilleEval());
    while (parcours.MoveNext()) {
        const TypeCoordGrille& coord = parcours.Courante();
        if (GetDiagnosticPlace(coord, ADiag, false) && ADiag.PlacePossible())
            ++parJour[coord.Jour];
    }
    return parJour;
}

TypeDomaine TEvaluation::MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         bool AAvecDomaineResidu, TypeDomaine& AImpossible,
                                         TypeCategoriesSymptomes& ACategories) {
    const TypeDomaine candidates = ADomaine * FContexte->DomaineEvalue();
    AImpossible.Vider();
    ACategories = {};
    std::vector<std::unique_ptr<TEvaluateurDomaine>>& evaluateurs = EvaluateursDomaines();
    for (const std::unique_ptr<TEvaluateurDomaine>& e : evaluateurs)
        e->Initialiser(ACoord, candidates);

    // Weeks filed by mark: ascending keys, weeks ascending within a key.
    std::map<TypeValeurSemaine::TypeCle, std::vector<uint32_t>> parCle;
    for (uint32_t s = 1; s <= 52; ++s) {
        if (!candidates.Contient(s))
            continue;
        TypeValeurSemaine marque = TypeValeurSemaine::Create(0, 0);
        for (const std::unique_ptr<TEvaluateurDomaine>& e : evaluateurs)
            e->ContribuerSemaine(s, marque);
        parCle[marque.Cle()].push_back(s);
        if (marque.EstCategorieImpossible())
            AImpossible.AjouterSemaine(s);
    }

    TypeDomaine meilleur;
    for (const auto& [cle, semaines] : parCle) {
        for (uint32_t s : semaines) {
            bool acceptee = true;
            for (const std::unique_ptr<TEvaluateurDomaine>& e : evaluateurs) {
                const TypeAcceptationSemaine reponse = e->AccepterSemaine(s, AAvecDomaineResidu, meilleur);
                if (reponse == TypeAcceptationSemaine::cSemaineRefuseeSaturation)
                    return meilleur;
                if (reponse == TypeAcceptationSemaine::cSemaineRefusee) {
                    acceptee = false;
                    break;
                }
            }
            if (acceptee) {
                meilleur.AjouterSemaine(s);
                ACategories.Inclure(TypeValeurSemaine::DeCle(cle).Categorie);
            }
        }
    }
    if (AAvecDomaineResidu && meilleur.EstVide())
        for (const std::unique_ptr<TEvaluateurDomaine>& e : evaluateurs)
            e->CompleterDiagnosticToutRefuseCauseResidu(ADomaine - AImpossible);
    return meilleur;
}

// ---- TEvaluateur

TEvaluateur::TEvaluateur(std::vector<TypeFabriqueInitialiseur> AInitialiseurs,
                         const std::vector<TypeFabriqueMetaContrainte>& AMetaContraintes)
    : FInitialiseurs(std::move(AInitialiseurs)) {
    FMetaContraintes.reserve(AMetaContraintes.size());
    for (TypeFabriqueMetaContrainte fabrique : AMetaContraintes)
        FMetaContraintes.push_back(fabrique());
}

TEvaluateur::~TEvaluateur() = default;

std::unique_ptr<TEvaluation> TEvaluateur::Evaluer(uint32_t ANumero, std::unique_ptr<TContexteMaster> AContexteMaster,
                                                  const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree) {
    for (TypeFabriqueInitialiseur fabrique : FInitialiseurs)
        fabrique()->Initialiser(*AContexteMaster);
    std::unique_ptr<TEvaluation> evaluation =
        CreerEvaluationContexte(CreerContexte(ANumero, std::move(AContexteMaster), ADomaineSelfGenantFixe, ADuree));
    AppliquerContraintes(*evaluation);
    return evaluation;
}

void TEvaluateur::AppliquerContraintes(TEvaluation& AEvaluation) {
    TContexteEval& contexte = AEvaluation.Contexte();
    std::vector<TypeListeContraintes> listes(FMetaContraintes.size());
    for (size_t i = 0; i < FMetaContraintes.size(); ++i)
        FMetaContraintes[i]->GenererContraintes(contexte, listes[i]);
    PreparerContexte(contexte);
    for (TypeListeContraintes& liste : listes)
        for (std::unique_ptr<TContrainte>& contrainte : liste.FItems) {
            if (contrainte->Appliquer())
                AEvaluation.AjouterContrainte(std::move(contrainte));
            else
                contrainte.reset();
        }
    AEvaluation.Finaliser();
}

void TEvaluateur::EvaluerSerie(const TypeSuivant& ASuivant, const TContexteEval::TypeFiltreRessource& AFiltreRessource,
                               const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree,
                               std::unique_ptr<TContexteMaster>& AContexteMaster, const TypeConsommateur& AConsommateur) {
    const uint32_t premier = ASuivant();
    if (premier == 0) {
        AContexteMaster.reset();
        return;
    }
    // The evaluation owns the master context from here, and frees it whatever happens.
    std::unique_ptr<TEvaluation> evaluation =
        Evaluer(premier, std::move(AContexteMaster), ADomaineSelfGenantFixe, ADuree);
    AContexteMaster.reset();
    AConsommateur(*evaluation);
    for (uint32_t numero = ASuivant(); numero != 0; numero = ASuivant()) {
        evaluation->Contexte().Rebrancher(numero, AFiltreRessource);
        evaluation->Nettoyer();
        AppliquerContraintes(*evaluation);
        AConsommateur(*evaluation);
    }
}

} // namespace zv
