#include "placement/contraintes/sites.h"

#include "foundation/errors/exception.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametresplacement.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"
#include "queries/resources/requetessalles.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace zv {

namespace {

bool EstGenreSite(TypeGenreRessource AGenre) {
    using G = TypeGenreRessource;
    return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

TBaseXiZV& BaseSites(const TContexteEval& AContexte) {
    return static_cast<const TContexteEvalCours&>(AContexte).BaseXi();
}

TypeListeCardinalDomaine SitesDuCours(const TContexteEval& AContexte, uint32_t ACours, const TypeDomaine& ADomaine,
                                      bool AAvecHorsPotentiel) {
    TypeListeCardinalDomaine sites;
    if (ACours != 0)
        BaseSites(AContexte).RequetesSites->SitesDeCoursSurDomaine(ACours, ADomaine, AAvecHorsPotentiel, sites);
    return sites;
}

} // namespace

// ---- Base

TContrainteSite::TContrainteSite(TContexteEval& AContexte, bool AContrainteMemeJour,
                                 const TypeListeCardinalDomaine* ASites, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, AContrainteMemeJour, ARessource),
      FSitesConcernes(ASites ? *ASites : GetSitesConcernesCoursEvalue(AContexte)) {}

std::unique_ptr<TContrainteSite> TContrainteSite::Create(TContexteEval&, const TypeListeCardinalDomaine&,
                                                         TRessourceEvaluee*) {
    throw EAbstractError(QStringLiteral("Classe abstraite, les dérivées doivent appeler CreateInterne"));
}

TypeListeCardinalDomaine TContrainteSite::GetSitesConcernesCoursEvalue(TContexteEval& AContexte) {
    if (!BaseSites(AContexte).ParametresSite->EstActive())
        return {};
    return SitesDuCours(AContexte, AContexte.CoursEvalue(), AContexte.DomaineEvalue(), true);
}

bool TContrainteSite::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
    if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance))
        return false;
    const auto* evaluee = static_cast<const TRessourceEvalueeZV*>(ACousinage.RessourceEvaluee);
    if (!evaluee || !EstGenreSite(evaluee->FContenu.Genre))
        return false;
    FSitesDuCousin = SitesDuCours(*FContexte, ACousinage.FNumeroCousin,
                                  FContrainteMemeJour ? ACousinage.DomaineCousinageMemeJour
                                                      : ACousinage.DomaineCousinageTousJours,
                                  false);
    return FSitesDuCousin.Count() > 0;
}

// ---- Journey time

std::unique_ptr<TContrainteSite> TContrainteSiteTrajet::Create(TContexteEval& AContexte,
                                                               const TypeListeCardinalDomaine& ASites,
                                                               TRessourceEvaluee* ARessource) {
    return std::unique_ptr<TContrainteSite>(new TContrainteSiteTrajet(AContexte, true, &ASites, ARessource));
}

void TContrainteSiteTrajet::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const TRequetesSites& requetes = *BaseSites(*FContexte).RequetesSites;
    std::array<int32_t, 52> avant{}, apres{};
    TypeDomaine semaines;
    for (const TypeCardinalDomaine& cousin : FSitesDuCousin.Items())
        for (const TypeCardinalDomaine& cours : FSitesConcernes.Items()) {
            const TypeDomaine communes = cousin.Domaine * cours.Domaine;
            if (cousin.Numero == cours.Numero || communes.EstVide())
                continue;
            const TypeDelaiTrajet A = requetes.DureeTrajet(cousin.Numero, cours.Numero);
            const TypeDelaiTrajet B = requetes.DureeTrajet(cours.Numero, cousin.Numero);
            const bool aDuree = A.Genre == TypeGenreDelaiTrajet::DansLaJournee;
            const bool bDuree = B.Genre == TypeGenreDelaiTrajet::DansLaJournee;
            if (!aDuree && !bDuree)
                continue;
            for (uint32_t w = 1; w <= 52; ++w)
                if (communes.Contient(w)) {
                    if (aDuree)
                        apres[w - 1] = A.Valeur;
                    if (bDuree)
                        avant[w - 1] = B.Valeur;
                }
            semaines.AjouterDomaine(communes);
        }
    const TypeGrille& grille = FContexte->GrilleEval();
    const int32_t n = FContexte->DureeEvaluee();
    const int32_t d = ACousinage.CoordCousin.Jour;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    const int32_t k = ACousinage.DureeCousin;
    // The weeks of each start slot reached, registered at once.
    std::map<int32_t, TypeDomaine> parHoraire;
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        for (int32_t s = std::max(c - n - avant[w - 1] + 1, grille.FCoordDebut.Horaire); s <= c - n; ++s)
            parHoraire[s].AjouterSemaine(w);
        for (int32_t s = c + k; s <= std::min(c + k + apres[w - 1] - 1, grille.FCoordFin.Horaire); ++s)
            parHoraire[s].AjouterSemaine(w);
    }
    for (const auto& [horaire, domaine] : parHoraire)
        AjouterGenantSurDomaine({d, horaire}, ACousinage, domaine);
}

void TContrainteSiteTrajet::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    if (ADiag.DomaineDiag().EstVide())
        return;
    PourChaqueGenant(ACoord, [&](const TCousinage& ACousinage, const TypeDomaine& AEnregistre) {
        if (const TypeDomaine d = AEnregistre * ADiag.DomaineDiag(); !d.EstVide())
            ADiag.AjouterCousinageSurDomaine(TypeSymptome::_DSitesDureeTrajet, ACousinage, d);
    });
}

// ---- Site change across a pause

std::unique_ptr<TContrainteSite> TContrainteSitePauses::Create(TContexteEval& AContexte,
                                                               const TypeListeCardinalDomaine& ASites,
                                                               TRessourceEvaluee* ARessource) {
    return std::unique_ptr<TContrainteSite>(new TContrainteSitePauses(AContexte, true, &ASites, ARessource));
}

TContrainteSitePauses::~TContrainteSitePauses() = default;

TypeSiteParSemaine TContrainteSitePauses::SiteParSemaine(const TypeListeCardinalDomaine& ASites) {
    TypeSiteParSemaine parSemaine{};
    for (const TypeCardinalDomaine& site : ASites.Items())
        for (uint32_t w = 1; w <= 52; ++w)
            if (site.Domaine.Contient(w)) {
                int64_t& v = parSemaine[w - 1];
                v = v == 0 || v == int64_t(site.Numero) ? int64_t(site.Numero) : -1;
            }
    return parSemaine;
}

void TContrainteSitePauses::Initialiser() {
    FSiteParSemaine = SiteParSemaine(FSitesConcernes);
    FPauses.clear();
    const TParametresSite& parametres = *BaseSites(*FContexte).ParametresSite;
    for (TypeGenrePauseSite pause : {gpsPause1, gpsPause2, gpsPause3})
        if (parametres.GetActivationPause(pause))
            FPauses.push_back(parametres.GetPositionPause(pause));
}

void TContrainteSitePauses::Offrir(std::unique_ptr<TIntegerParSemaineParPlace>& ATable, const TypeCoordGrille& APlace,
                                   uint32_t ASite, const TypeDomaine& ADomaine, int32_t ADistance) {
    if (!ATable)
        ATable = std::make_unique<TIntegerParSemaineParPlace>(FContexte->GrilleEval());
    if (!ATable->Grille().Contient(APlace))
        return;
    TypeIntegerParSemaine valeurs = ATable->GetVals(APlace);
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!ADomaine.Contient(w))
            continue;
        const int64_t site = FSiteParSemaine[w - 1];
        const bool changement = site == -1 || site != int64_t(ASite);
        int32_t& v = valeurs[w];
        if (v == 0 || std::abs(v) > ADistance)
            v = changement ? -ADistance : ADistance;
        else if (std::abs(v) == ADistance && changement)
            v = -ADistance;
    }
    ATable->SetVals(APlace, valeurs);
}

void TContrainteSitePauses::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const TypeGrille& grille = FContexte->GrilleEval();
    const int32_t n = FContexte->DureeEvaluee();
    const int32_t d = ACousinage.CoordCousin.Jour;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    const int32_t k = ACousinage.DureeCousin;
    for (const TypeCardinalDomaine& site : FSitesDuCousin.Items()) {
        const TypeDomaine semaines = ACousinage.DomaineCousinageMemeJour * site.Domaine;
        if (semaines.EstVide())
            continue;
        for (int32_t j = grille.FCoordDebut.Horaire; j <= std::min(grille.FCoordFin.Horaire, c - n); ++j)
            Offrir(FDistancesCousinHaut, {d, j}, site.Numero, semaines, c - j - n + 1);
        for (int32_t j = std::max(grille.FCoordDebut.Horaire, c + k); j <= grille.FCoordFin.Horaire; ++j)
            Offrir(FDistancesCousinBas, {d, j}, site.Numero, semaines, j - (c + k) + 1);
    }
}

void TContrainteSitePauses::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    const int32_t h = ACoord.Horaire;
    const int32_t n = FContexte->DureeEvaluee();
    TypeDomaine refuses;
    for (const bool haut : {true, false}) {
        const std::unique_ptr<TIntegerParSemaineParPlace>& table = haut ? FDistancesCousinHaut : FDistancesCousinBas;
        if (!table)
            continue;
        const TypeIntegerParSemaine valeurs = table->GetVals(ACoord);
        for (uint32_t w = 1; w <= 52; ++w) {
            const int32_t v = valeurs[w];
            if (!ADiag.DomaineDiag().Contient(w) || v >= 0)
                continue;
            // The site may change across a pause lying in the gap.
            const bool traversePause = std::any_of(FPauses.begin(), FPauses.end(), [&](int32_t p) {
                return haut ? h + n - 1 < p && -v >= p - h - n + 1 : h >= p && -v >= h - p + 1;
            });
            if (!traversePause)
                refuses.AjouterSemaine(w);
        }
    }
    if (refuses.EstVide())
        return;
    TypeElementDiagnostic element;
    element.InitPourRessource(TypeSymptome::_DSitesHeureTransition, FRessource, refuses);
    ADiag.Ajouter(element);
}

// ---- Generators

void TMetaContrainteSite::_GenererContraintes(TContexteEval& AContexte, TypeFabriqueContrainteSite AFabrique,
                                              TypeListeContraintes& AListe) {
    const TypeListeCardinalDomaine sites = TContrainteSite::GetSitesConcernesCoursEvalue(AContexte);
    if (sites.Count() == 0)
        return;
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV())
        if (ressource->GetCategorie() == 0 && EstGenreSite(ressource->FContenu.Genre))
            AjouterContrainte(AFabrique(AContexte, sites, ressource), AListe);
}

void TMetaContrainteSiteTrajet::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    _GenererContraintes(AContexte, &TContrainteSiteTrajet::Create, AListe);
}

void TMetaContrainteSitePauses::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    if (BaseSites(AContexte).ParametresSite->GetGenreActivation() == TypeGenreActivation::SurPauses)
        _GenererContraintes(AContexte, &TContrainteSitePauses::Create, AListe);
}

} // namespace zv
