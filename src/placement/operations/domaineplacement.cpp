#include "placement/operations/domaineplacement.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/parameters/parametrestemps.h"
#include "placement/protection/protectioncours.h"
#include "queries/courses/relationparentecours.h"

#include <algorithm>

namespace zv {

namespace {

using R = TypeResultDomainePlacement;

bool CoursPlace(const TypeCours& ACours) {
    return EstEtatPlace(ACours.Etat);
}

// Not placed and its potential weeks miss the working weeks, or placed and its weeks miss them.
bool HorsSemainesTravail(const TypeCours& ACours, const TypeDomaine& ATravail) {
    return CoursPlace(ACours) ? ACours.DomaineCours.EstDisjoint(ATravail) : ACours.DomainePotentiel.EstDisjoint(ATravail);
}

bool CoursVerrouille(const TypeCours& ACours, const TypeDomaine& AVerrouillees) {
    return CoursPlace(ACours) ? ACours.DomaineCours <= AVerrouillees : ACours.DomainePotentiel <= AVerrouillees;
}

TypeDomaine PremieresSemainesDe(const TypeDomaine& ADomaine, int32_t ANombre) {
    TypeDomaine resultat;
    for (uint32_t s = 1; s <= 52 && resultat.NombreSemaines() < ANombre; ++s)
        if (ADomaine.Contient(s))
            resultat.AjouterSemaine(s);
    return resultat;
}

int32_t HorairesParJour(const TBaseXiZV& ABase) {
    return std::max(1, ABase.ParametresTemps->GetPlacesParJour());
}

} // namespace

// ---- TCacheEvaluationMoteur

const TEvaluationEnCache& TCacheEvaluationMoteur::EvaluationCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                  TypeHoraire ADuree,
                                                                  const TypeDomaine& ADomaineDiagnostic,
                                                                  bool APlacementSurJourFerie) {
    const int32_t places = FBase.ParametresTemps->NombrePlacesParSemaine();
    FEvaluation.Resultat = TypeEvaluationCours();
    FEvaluation.Diagnostics = std::make_unique<TDiagnostics>(FBase, places);
    FEvaluation.ValPlaces = std::make_unique<TValPlaces>(places);
    std::unique_ptr<TEvaluationCours> evaluation;
    EvaluerCoursDetaille(FBase, ACours, ADomaine + ADomaineDiagnostic, FEvaluation.Resultat, false,
                         TParametresUtilisateurCalculateur::PonderationsParDefaut(), TypeDomaine(), ADomaine, true,
                         APlacementSurJourFerie, true, true, evaluation, FEvaluation.Diagnostics.get(),
                         FEvaluation.ValPlaces.get(), ADuree);
    return FEvaluation;
}

// ---- Messages

TypeMessageDomainePlacement MessageDomainePlacement(const TypeResultsDomainePlacement& AResultats) {
    const QString impossible = QStringLiteral("Placement impossible");
    const QString deplacement = QStringLiteral("Déplacement impossible");
    for (int r = int(R::ResultPresenceCoursVerrOuProtege); r <= int(R::ResultCumulableNonComprisDansPotentiel); ++r) {
        if (!AResultats.Contient(R(r)))
            continue;
        switch (R(r)) {
        case R::ResultPresenceCoursVerrOuProtege:
            return {{}, QStringLiteral("A cette plage horaire, il existe des cours verrouillés ou des cours dont "
                                       "l'accès est limité.")};
        case R::ResultPasAssezSallesLibresPourGroupe:
            return {impossible,
                    QStringLiteral("Il n'y a pas assez de salles libres dans le groupe\nà cette plage horaire.")};
        case R::ResultPeriodeCoursNonCompriseDansFiltreTravail:
            return {impossible, QStringLiteral("La période du cours est clôturée et/ou en dehors de la période active.")};
        case R::ResultPeriodeCoursVerrouilleNonModifiable:
            return {{}, QStringLiteral("La période de ce cours est verrouillée, il ne peut donc pas être modifié.")};
        case R::ResultDansPeriodeCoursOuDansPeriodeFrere:
            return {deplacement, QStringLiteral("Le cours a déjà une séance cette semaine. Pour autoriser le placement "
                                                "d'une 2ème séance, vous devez rendre le cours cumulable (Propriétés "
                                                "de placement).")};
        case R::ResultDansPeriodeVerouille:
            return {deplacement, QStringLiteral("La période est cloturée")};
        case R::ResultCoursProtege:
            return {impossible, QStringLiteral("L'accès à ce cours est limité.")};
        case R::ResultDroitsInsuffisant:
            return {impossible, QStringLiteral("Vous n'avez pas les autorisations suffisantes pour activer cette commande.")};
        case R::ResultCumulableNonComprisDansPotentiel:
            return {impossible, QStringLiteral("Allumez cette semaine dans le potentiel pour placer la séance.")};
        }
    }
    return {};
}

// ---- TDomainePlacement

TDomainePlacement::TDomainePlacement(TBaseXiZV& AXiB, ICacheEvaluation& ACacheEvaluation,
                                     std::function<bool()> ADroitModifierCours)
    : FXiB(AXiB), FCacheEvaluation(ACacheEvaluation), FDroitModifierCours(std::move(ADroitModifierCours)) {}

TypeResultsDomainePlacement TDomainePlacement::ResultatsDiagnostics(const TEvaluationEnCache& AEvaluation,
                                                                    int32_t APlace, const TypeDomaine& ADomaine,
                                                                    bool& ADepositionnementNecessaire) const {
    TypeResultsDomainePlacement resultats;
    const TypeDiagnostics causes =
        AEvaluation.Diagnostics ? AEvaluation.Diagnostics->DiagnosticsCumulRessourcesParDomaine(APlace, ADomaine)
                                : TypeDiagnostics();
    if (causes.Contient(TypeDiagnostic::DOccupeVerrouille) || causes.Contient(TypeDiagnostic::DOccupeVerrouilleSouple) ||
        causes.Contient(TypeDiagnostic::DOccupeProtege))
        resultats.Inclure(R::ResultPresenceCoursVerrOuProtege);
    if (causes.Contient(TypeDiagnostic::DGroupeSature))
        resultats.Inclure(R::ResultPasAssezSallesLibresPourGroupe);
    ADepositionnementNecessaire = causes.Contient(TypeDiagnostic::DOccupe);
    return resultats;
}

TypeResultsDomainePlacement TDomainePlacement::GetDomainePlacementCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine, bool APlacementSurJourFerie,
    bool& ADepositionnementNecessaire, TypeInfosDeRecherche& APlaceChoisie, const TypeDomaine& ADomaineRecherche) {
    ADepositionnementNecessaire = false;
    const TypeCours* lu = FXiB.XiCours->Donnees(ANumeroCours);
    if (!lu) {
        APlaceChoisie.DomaineDeRecherche.Vider();
        return {};
    }
    const TypeCours cours = *lu;
    const bool superposable = cours.Fractionnement == TypeGenreFractionnement::Superposable;
    const bool place = CoursPlace(cours);
    const TypeDomaine verrouillees = FXiB.ParametresTemps->GetDomaineVerrouillage();
    const int32_t P = APlaceChoisie.PlaceDeRecherche;
    const TypeHoraire duree = APlaceChoisie.DureeDeRecherche;
    const TypeDomaine S =
        superposable ? ADomaineRecherche : ADomaineRecherche - (cours.DomaineCours - ADomaineOrigine);

    if (CoursProtegePourUtilisateurCourant(FXiB, ANumeroCours))
        return {R::ResultCoursProtege};
    if (FDroitModifierCours && !FDroitModifierCours())
        return {R::ResultDroitsInsuffisant};

    TypeDomaine& designees = APlaceChoisie.DomaineDeRecherche;
    const int32_t nombre = designees.NombreSemaines();
    if (nombre == 0) {
        if (HorsSemainesTravail(cours, ADomaineOrigine))
            return {R::ResultPeriodeCoursNonCompriseDansFiltreTravail};
        if (CoursVerrouille(cours, verrouillees))
            return {R::ResultPeriodeCoursVerrouilleNonModifiable};
        const TEvaluationEnCache& evaluation =
            FCacheEvaluation.EvaluationCours(ANumeroCours, S, duree, TypeDomaine(), APlacementSurJourFerie);
        designees = evaluation.Resultat.GetMeilleurDomaine(P, HorairesParJour(FXiB));
        if (designees.EstVide()) {
            const TypeDomaine domaine = FXiB.XiCours->DomaineDuCours(ANumeroCours) * ADomaineOrigine;
            const TEvaluationEnCache& autre =
                FCacheEvaluation.EvaluationCours(ANumeroCours, domaine, duree, TypeDomaine(), APlacementSurJourFerie);
            return ResultatsDiagnostics(autre, P, domaine, ADepositionnementNecessaire);
        }
        ResultatsDiagnostics(evaluation, P, designees, ADepositionnementNecessaire);
        if (cours.CoursMobile) {
            const int32_t restantes = cours.NombreSemaines - (cours.DomaineCours - ADomaineOrigine).NombreSemaines();
            if (restantes < designees.NombreSemaines())
                designees = PremieresSemainesDe(designees, std::max(0, restantes));
        }
        return {};
    }

    if (nombre == 1) {
        const TypeDomaine semaine = designees;
        TypeDomaine diagnostic;
        if (superposable) {
            if (!(semaine <= cours.DomainePotentiel))
                return {R::ResultCumulableNonComprisDansPotentiel};
            diagnostic = semaine * cours.DomaineCours - ADomaineOrigine;
        }
        if (semaine <= verrouillees) {
            designees.Vider();
            return {R::ResultDansPeriodeVerouille};
        }
        const TypeDomaine famille =
            DomaineOccupeParLesCoursFreres(FXiB, ANumeroCours) + DomaineDuCoursPere(FXiB, ANumeroCours);
        if (semaine == ADomaineOrigine || superposable ||
            (semaine.EstDisjoint(cours.DomaineCours) && semaine.EstDisjoint(famille))) {
            const TEvaluationEnCache& evaluation = FCacheEvaluation.EvaluationCours(
                ANumeroCours, S, duree, diagnostic + semaine, APlacementSurJourFerie);
            return ResultatsDiagnostics(evaluation, P, semaine, ADepositionnementNecessaire);
        }
        designees.Vider();
        return {R::ResultDansPeriodeCoursOuDansPeriodeFrere};
    }

    if (HorsSemainesTravail(cours, ADomaineOrigine))
        return {R::ResultPeriodeCoursNonCompriseDansFiltreTravail};
    if (CoursVerrouille(cours, verrouillees))
        return {R::ResultPeriodeCoursVerrouilleNonModifiable};
    if (!place) {
        designees.EnleverDomaine(verrouillees);
        if (designees.EstVide())
            return {R::ResultDansPeriodeVerouille};
    } else if (!designees.EstDisjoint(verrouillees)) {
        return {R::ResultDansPeriodeVerouille};
    }
    const TypeDomaine choisies = designees;
    const TEvaluationEnCache& evaluation =
        FCacheEvaluation.EvaluationCours(ANumeroCours, choisies, duree, TypeDomaine(), APlacementSurJourFerie);
    const TypeDomaine bloquees =
        evaluation.Diagnostics
            ? evaluation.Diagnostics->DomaineParDiagnosticsCumulRessources(
                  P, {TypeDiagnostic::DOccupeVerrouille, TypeDiagnostic::DOccupeVerrouilleSouple,
                      TypeDiagnostic::DOccupeProtege, TypeDiagnostic::DGroupeSature},
                  choisies)
            : TypeDomaine();
    const TypeDomaine reste = choisies - bloquees;
    if ((place && bloquees.EstVide()) || (!place && !reste.EstVide())) {
        designees = reste;
        ResultatsDiagnostics(evaluation, P, reste, ADepositionnementNecessaire);
        return {};
    }
    designees.Vider();
    return ResultatsDiagnostics(evaluation, P, choisies, ADepositionnementNecessaire);
}

// ---- Traces

QStringList LignesMultiligne(const QString& ATexte) {
    if (!ATexte.contains(u'\r'))
        return {ATexte};
    QStringList lignes;
    for (QString morceau : ATexte.split(u'\r')) {
        if (morceau.startsWith(u'\n'))
            morceau.remove(0, 1);
        lignes << morceau;
    }
    return lignes;
}

void TracerMultiligne(const QString& ATexte) {
    for (const QString& ligne : LignesMultiligne(ATexte))
        TracerCalcul(ligne);
}

} // namespace zv
