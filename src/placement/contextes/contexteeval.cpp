#include "placement/contextes/contexteeval.h"

#include "foundation/errors/exception.h"
#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "queries/links/cacheliens.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "queries/time/methodesdomainezv.h"

#include <algorithm>

namespace zv {

// ---- TContexteEval

TContexteEval::TContexteEval(std::unique_ptr<TContexteMaster> AContexteMaster, TypeHoraire ADureeEvaluee,
                             uint32_t ANumeroEvalue)
    : FContexteMaster(std::move(AContexteMaster)), FDureeEvaluee(ADureeEvaluee) {
    InitialiserPour(ANumeroEvalue);
}

TContexteEval::~TContexteEval() {
    FCoursEvalue = 0;
}

void TContexteEval::InitialiserPour(uint32_t ANumeroEvalue) {
    FCoursEvalue = ANumeroEvalue;
    FDomaineEvalue = FContexteMaster->DomaineEvaluation();
    FGrilleEval = FContexteMaster->GrilleDEvaluation(FDureeEvaluee);
    FGenantsDirects.reset();
}

void TContexteEval::Rebrancher(uint32_t, const TypeFiltreRessource&) {
    throw Exception(QStringLiteral("Pour exploiter cette fonctionnalité il faut l'implémenter."));
}

void TContexteEval::AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin,
                                        const TypeDomaine& ADomaine) {
    if (!FGenantsDirects)
        FGenantsDirects = std::make_unique<TDomaineParIdParPlace>(FGrilleEval);
    FGenantsDirects->AjouterDomaine(ACoord, int32_t(ANumeroCousin), ADomaine);
}

// ---- TContexteEvalCours

TContexteEvalCours::TContexteEvalCours(std::unique_ptr<TContexteMasterZV> AContexteMaster,
                                       const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADureeEvaluee,
                                       uint32_t ACours)
    : TContexteEval(std::move(AContexteMaster), ADureeEvaluee, ACours), FDomaineSelfGenantFixe(ADomaineSelfGenantFixe),
      FBaseXi(MasterZV().BaseXi()) {
    FContenuCoursEvalue = FBaseXi.XiCours->ArticleExistant(ACours);
    FDomaineModeleRessource = FDomaineEvalue;
    ConstruireRessourcesEvaluees();
}

TContexteEvalCours::~TContexteEvalCours() {
    LibererRessourcesEvaluees(FRessourcesEvaluees);
}

std::vector<TRessourceEvaluee*> TContexteEvalCours::RessourcesEvaluees() const {
    return {FRessourcesEvaluees.begin(), FRessourcesEvaluees.end()};
}

TRessourceZV* TContexteEvalCours::GetRessourceZV(uint32_t ANumeroRessource) {
    if (FCacheRessource && FCacheRessource->FNumero == ANumeroRessource)
        return FCacheRessource;
    if (const auto it = FMappingRessources.find(ANumeroRessource); it != FMappingRessources.end())
        return FCacheRessource = it->second;
    const TypeRessource* contenu = FBaseXi.XiRessource->Donnees(ANumeroRessource);
    if (!contenu)
        return nullptr;
    TRessourceZV* ressource = FAllocateurRessources.Nouveau();
    ressource->Initialiser(ANumeroRessource, *contenu);
    FMappingRessources.emplace(ANumeroRessource, ressource);
    return FCacheRessource = ressource;
}

TypeDomaine TContexteEvalCours::GetDomaineRessource(const TypeDomaine& ADomaine) const {
    const TypeDomaine potentiel = FContenuCoursEvalue.DomainePotentiel;
    return (FDomaineModeleRessource - potentiel) + (FDomaineModeleRessource * potentiel * ADomaine);
}

void TContexteEvalCours::ConstruireRessourcesEvaluees() {
    struct LTypeInfoGroupe {
        std::vector<uint32_t> Relations;
        TypeDomaine DomaineGroupe, DomaineGroupeParEcho;
        std::vector<TRessourceEvalueeZV*> SallesReport;
    };
    std::map<uint32_t, LTypeInfoGroupe> groupes;
    FRessourcesEvaluees.clear();
    for (uint32_t numeroRelation : FBaseXi.XiRelationCours->RelationsDeCours(FCoursEvalue)) {
        const TypeRelationCours* relation = FBaseXi.XiRelationCours->Donnees(numeroRelation);
        if (!relation || FBaseXi.XiRessource->GenreDeRessource(relation->NumeroRessource) == TypeGenreRessource::Groupe)
            continue;
        TRessourceZV* ressource = GetRessourceZV(relation->NumeroRessource);
        if (!ressource)
            continue;
        if (ressource->EstGroupeSalles()) {
            LTypeInfoGroupe& groupe = groupes[ressource->FNumero];
            groupe.Relations.push_back(numeroRelation);
            groupe.DomaineGroupe.AjouterDomaine(relation->DomaineRelation);
            continue;
        }
        TRessourceEvalueeZV* evaluee = FAllocateurRessourcesEvaluees.Nouveau();
        evaluee->Initialiser(*ressource, {numeroRelation}, relation->DomaineRelation, TypeDomaine());
        FRessourcesEvaluees.push_back(evaluee);
        if (ressource->FContenu.Genre != TypeGenreRessource::Salle)
            continue;
        if (const uint32_t numeroGroupe = FBaseXi.RequetesSalles->GroupeDeSallesDeLaSalle(ressource->FNumero)) {
            LTypeInfoGroupe& groupe = groupes[numeroGroupe];
            groupe.Relations.push_back(numeroRelation);
            groupe.DomaineGroupeParEcho.AjouterDomaine(relation->DomaineRelation);
            groupe.SallesReport.push_back(evaluee);
        }
    }
    for (const auto& [numero, groupe] : groupes) {
        TRessourceZV* ressource = GetRessourceZV(numero);
        if (!ressource)
            continue;
        TRessourceEvalueeZV* evaluee = FAllocateurRessourcesEvaluees.Nouveau();
        evaluee->Initialiser(*ressource, groupe.Relations, groupe.DomaineGroupe + groupe.DomaineGroupeParEcho,
                             groupe.DomaineGroupeParEcho - groupe.DomaineGroupe);
        evaluee->DeclarerSalleReportGroupe(evaluee);
        for (TRessourceEvalueeZV* salle : groupe.SallesReport)
            evaluee->DeclarerSalleReportGroupe(salle);
        FRessourcesEvaluees.push_back(evaluee);
    }
}

void TContexteEvalCours::LibererRessourcesEvaluees(std::vector<TRessourceEvalueeZV*>& ARessources) {
    for (TRessourceEvalueeZV* r : ARessources)
        r->FreeAvecCousinages(FAllocateurRessourcesEvaluees, FAllocateurCousinages);
    ARessources.clear();
}

void TContexteEvalCours::Rebrancher(uint32_t ANumeroEvalue, const TypeFiltreRessource& AFiltreRessource) {
    FEstRebranche = true;
    FGenantsDirects.reset();
    const uint32_t ancien = FCoursEvalue;
    const TypeCours contenu = FBaseXi.XiCours->ArticleExistant(ANumeroEvalue);
    InitialiserPour(ANumeroEvalue);
    FContenuCoursEvalue = contenu;
    FDomaineModeleRessource = FDomaineEvalue;
    std::vector<TRessourceEvalueeZV*> anciennes = std::move(FRessourcesEvaluees);
    FRessourcesEvaluees.clear();
    ConstruireRessourcesEvaluees();
    for (TRessourceEvalueeZV* r : anciennes) {
        if (AFiltreRessource && !AFiltreRessource(r))
            continue;
        for (TRessourceEvalueeZV* nouvelle : FRessourcesEvaluees)
            if (r->TransfererCousinagesSiJumelles(FBaseXi, ancien, ANumeroEvalue, nouvelle))
                break;
    }
    LibererRessourcesEvaluees(anciennes);
}

TCousinageZV* TContexteEvalCours::CreerCousinage(TRessourceEvalueeZV* ARessourceEvaluee, TRessourceZV* ARessourceCousine,
                                                 uint32_t ANumeroRelation, uint32_t ANumeroCours,
                                                 const TypeDomaine& ADomaineCousinage,
                                                 const TIntervalDatetimeDynArray& AIntervallesLien,
                                                 const TypeCours& AContenuCours, TypeDependanceCousinage ADependance) {
    if (ADomaineCousinage.EstVide())
        return nullptr;
    const TContexteMasterZV& master = MasterZV();
    const TypeCoordGrille coord = EstEtatPlace(AContenuCours.Etat) ? master.PlaceEnCoord(uint32_t(AContenuCours.Place))
                                                                   : TypeCoordGrille::Invalide();
    TypeDomaine memeJour = ADomaineCousinage;
    std::vector<TypeDomaine> parJour;
    const TypeGenreRessource genre = ARessourceEvaluee->FContenu.Genre;
    const bool groupeDEleves = genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
                               genre == TypeGenreRessource::Option;
    if (groupeDEleves &&
        (ADependance == TypeDependanceCousinage::cFixe || ADependance == TypeDependanceCousinage::cHorsDomaine)) {
        const int32_t jours = master.GrilleMaster().FNbJours;
        parJour.resize(size_t(jours));
        for (int32_t j = 0; j < jours; ++j)
            parJour[size_t(j)] = ARessourceCousine->FNumero == ARessourceEvaluee->FNumero && j == coord.Jour
                                     ? ADomaineCousinage
                                     : master.DomaineLien(ARessourceEvaluee->FNumero, j, ARessourceCousine->FNumero,
                                                          coord.Jour, ADomaineCousinage, AIntervallesLien);
        memeJour = coord.Jour >= 0 && coord.Jour < jours ? parJour[size_t(coord.Jour)] : TypeDomaine();
    }
    TCousinageZV* cousinage = FAllocateurCousinages.Nouveau();
    cousinage->Initialiser(FBaseXi, ARessourceEvaluee, ARessourceCousine, ANumeroRelation, ANumeroCours, coord,
                           ADomaineCousinage, memeJour, std::move(parJour), AContenuCours);
    if (!ARessourceEvaluee->DeclarerCousinage(cousinage, ADependance)) {
        FAllocateurCousinages.Rendre(cousinage);
        return nullptr;
    }
    return cousinage;
}

void TContexteEvalCours::PreparerCousinages(bool AProtegerFilsVerrouilles) {
    for (TRessourceEvalueeZV* r : FRessourcesEvaluees)
        PreparerCousinagesDe(r, AProtegerFilsVerrouilles);
}

void TContexteEvalCours::PreparerCousinagesDe(TRessourceEvalueeZV* R, bool AProtegerFilsVerrouilles) {
    using D = TypeDependanceCousinage;
    if (FEstRebranche && R->DejaAvecCousinages())
        return;
    // Cousinages left from an earlier preparation go back to the allocator.
    for (int d = 0; d < cNombreDependancesCousinage; ++d)
        for (TCousinage* c : R->GetCousinages(D(d)))
            FAllocateurCousinages.Rendre(static_cast<TCousinageZV*>(c));
    R->ClearCousinages();
    if (R->FContenu.Genre == TypeGenreRessource::Groupe)
        return;
    const TypeDomaine E = FDomaineEvalue;
    const TypeDomaine NP = E - FContenuCoursEvalue.DomainePotentiel;
    const TypeDomaine HE = TypeDomaine::Complet() - E;
    const TypeDependancesCousinages& demandees = R->DependancesCousinages();
    const bool horsDomaine = demandees.Contient(D::cHorsDomaine) || demandees.Contient(D::cHorsDomaineSelf);
    const TypeDomaine P = R->FDomainePresence * FDomaineModeleRessource;
    if (P.EstVide() && !horsDomaine)
        return;
    TypeDomaine S = P.EstVide() ? TypeDomaine() : (R->FDomainePresence * E) + NP;
    if (horsDomaine)
        S.AjouterDomaine(HE);

    // The resource itself over the whole year, then the resources linked to it.
    const TDateTime premiereDate = FBaseXi.ParametresTemps->GetPremiereDate();
    const TIntervalDatetimeDynArray annee =
        TMethodesDomaineZV::DomaineEnIntervallesDeDates(premiereDate, TypeDomaine::Complet());
    // A TD or option group and its promotion are linked all year long, both ways.
    QList<TypeCardinalArrayOfTInterval> liees{{R->FNumero, annee}};
    if (R->FContenu.Genre == TypeGenreRessource::TD || R->FContenu.Genre == TypeGenreRessource::Option) {
        if (const uint32_t mere = FBaseXi.RequetesRessources->ClasseMere(R->FNumero); mere && mere != R->FNumero)
            liees.append({mere, annee});
    } else if (R->FContenu.Genre == TypeGenreRessource::Classe) {
        for (uint32_t partie : FBaseXi.RequetesClasses->TDEtOptionsDeLaClasse(R->FNumero))
            liees.append({partie, annee});
    }
    if (TCacheLiens* cache = MasterZV().CacheLiens())
        for (const TypeCardinalArrayOfTInterval& lien :
             cache->ListeRessourcesIntervallesDatesLiensDeRessource(R->FNumero, annee, false, false))
            if (std::none_of(liees.begin(), liees.end(),
                             [&lien](const TypeCardinalArrayOfTInterval& L) { return L.Numero == lien.Numero; }))
                liees.append(lien);

    const bool evaluePere = FContenuCoursEvalue.ParenteCours == TypeParenteCours::CoursPere;
    for (const TypeCardinalArrayOfTInterval& lien : liees) {
        TRessourceZV* cousine = GetRessourceZV(lien.Numero);
        if (!cousine)
            continue;
        const TypeDomaine W = lien.Intervals == annee
                                  ? TypeDomaine::Complet()
                                  : TMethodesDomaineZV::IntervallesDeDatesEnDomaine(premiereDate, lien.Intervals);
        for (uint32_t numeroRelation : FBaseXi.XiRelationCours->RelationsDeRessource(lien.Numero)) {
            const TypeRelationCours* relation = FBaseXi.XiRelationCours->Donnees(numeroRelation);
            if (!relation || relation->DomaineRelation.EstDisjoint(S))
                continue;
            const TypeCours* cours = FBaseXi.XiCours->Donnees(relation->NumeroCours);
            if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
                continue;
            const uint32_t C = relation->NumeroCours;
            if (evaluePere && cours->ParenteCours == TypeParenteCours::CoursFils &&
                FBaseXi.XiRelationParenteCours->CoursPere(C) == FCoursEvalue &&
                !(AProtegerFilsVerrouilles &&
                  (cours->Etat == TypeEtatCours::Impose || cours->Etat == TypeEtatCours::TjsPose)))
                continue;
            const TypeDomaine Dm = relation->DomaineRelation * S * W;
            const TypeDomaine X = horsDomaine ? relation->DomaineRelation * S : TypeDomaine();
            if (Dm.EstVide() && X.EstVide())
                continue;
            if (C == FCoursEvalue && !Dm.EstVide()) {
                if (EstEtatPlace(cours->Etat))
                    CreerCousinage(R, cousine, numeroRelation, 0, ((Dm * cours->DomaineCours) - HE) * FDomaineSelfGenantFixe,
                                   lien.Intervals, *cours, D::cFixe);
                CreerCousinage(R, cousine, numeroRelation, 0, (Dm + NP) - HE, lien.Intervals, *cours, D::cSynchroneSelf);
                if (EstEtatPlace(cours->Etat))
                    CreerCousinage(R, cousine, numeroRelation, 0, Dm * cours->DomaineCours * HE, lien.Intervals, *cours,
                                   D::cHorsDomaineSelf);
                continue;
            }
            const TypeDomaine recherche = Dm + X;
            TypeDomaine nonPlace;
            TypeCours copie = *cours;
            for (const TypeNumeroEtDomaine& placement : MasterZV().GetPlacements(C, recherche, nonPlace)) {
                copie.Place = int32_t(placement.Numero);
                copie.DomaineCours = placement.Domaine;
                if (!EstEtatPlace(copie.Etat))
                    copie.Etat = TypeEtatCours::Pose;
                CreerCousinage(R, cousine, numeroRelation, C, recherche * placement.Domaine * E, lien.Intervals, copie,
                               D::cFixe);
                if (demandees.Contient(D::cHorsDomaine))
                    CreerCousinage(R, cousine, numeroRelation, C, recherche * placement.Domaine * HE, lien.Intervals,
                                   copie, D::cHorsDomaine);
            }
            copie.Etat = TypeEtatCours::APoser;
            copie.Place = int32_t(MasterZV().NombrePlaces());
            if (copie.CoursMobile)
                copie.DomaineCours.Vider();
            if (demandees.Contient(D::cNonPlace) && !(nonPlace * E).EstVide())
                CreerCousinage(R, cousine, numeroRelation, C, nonPlace * E, lien.Intervals, copie, D::cNonPlace);
        }
    }
}

int32_t TContexteEvalCours::NbBlocsAlloues() const noexcept {
    return FAllocateurRessources.NbBlocs() + FAllocateurCousinages.NbBlocs() + FAllocateurRessourcesEvaluees.NbBlocs();
}

} // namespace zv
