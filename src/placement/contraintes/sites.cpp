#include "placement/contraintes/sites.h"

#include "foundation/errors/exception.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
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

// ---- Long journeys

std::unique_ptr<TContrainteSite> TContrainteSiteTrajetLong::Create(TContexteEval& AContexte,
                                                                   const TypeListeCardinalDomaine& ASites,
                                                                   TRessourceEvaluee* ARessource) {
    return std::unique_ptr<TContrainteSite>(new TContrainteSiteTrajetLong(AContexte, false, &ASites, ARessource));
}

void TContrainteSiteTrajetLong::ContribuerCousinageFixe(TCousinage& ACousinage) {
    TBaseXiZV& base = BaseSites(*FContexte);
    const TRequetesSites& requetes = *base.RequetesSites;
    const TJoursOuvres& ouvres = base.ParametresTemps->JoursOuvres();
    const TypeGrille& grille = FContexte->GrilleEval();
    const int32_t J = ACousinage.CoordCousin.Jour;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    // Days of the week from Monday = 0; a reach beyond a year is a year.
    constexpr int32_t cPorteeMax = 7 * 53;
    const int32_t jourSemaine = Ord(ouvres.IJourDansLaGrilleEnIJourZV(J)) - 1;
    const auto ouvre = [&](int32_t AJour) {
        return ouvres.EstUnJourOuvre(JourZV(((AJour % 7) + 7) % 7 + 1));
    };
    // A bound on a day off moves towards the cousin's day; then (week offset, grid day).
    const auto borne = [&](int32_t AJour) {
        const int32_t pas = AJour < jourSemaine ? 1 : -1;
        while (AJour != jourSemaine && !ouvre(AJour))
            AJour += pas;
        const int32_t decalage = AJour >= 0 ? AJour / 7 : -((6 - AJour) / 7);
        const int32_t jour = AJour - 7 * decalage;
        return std::pair{decalage, ouvres.IJourZVEnIJourDansLaGrille(JourZV(jour + 1), TypeJourZV::ZV_Lundi)};
    };
    for (const TypeCardinalDomaine& cousin : FSitesDuCousin.Items())
        for (const TypeCardinalDomaine& cours : FSitesConcernes.Items()) {
            if (cousin.Numero == cours.Numero)
                continue;
            const TypeDelaiTrajet A = requetes.DureeTrajet(cousin.Numero, cours.Numero);
            const TypeDelaiTrajet B = requetes.DureeTrajet(cours.Numero, cousin.Numero);
            int32_t R = B.Genre == TypeGenreDelaiTrajet::EnJours ? std::min(B.Valeur, cPorteeMax) : 0;
            if (B.Genre == TypeGenreDelaiTrajet::EnSemaines)
                R = std::max(R, J + 7 * B.Valeur - 6);
            int32_t F = A.Genre == TypeGenreDelaiTrajet::EnJours ? std::min(A.Valeur, cPorteeMax) : 0;
            if (A.Genre == TypeGenreDelaiTrajet::EnSemaines)
                F = std::max(F, 7 * A.Valeur - 1 - J);
            if (R <= 0 && F <= 0)
                continue;
            const auto [decalageDebut, jourDebut] = R > 0 ? borne(jourSemaine - (R - 1)) : std::pair{0, J};
            const auto [decalageFin, jourFin] = F > 0 ? borne(jourSemaine + (F - 1)) : std::pair{0, J};
            const int32_t horaireDebut = R > 0 ? grille.FCoordDebut.Horaire : c;
            const int32_t horaireFin = F > 0 ? grille.FCoordFin.Horaire : c - 1;
            const int32_t premier = grille.FCoordDebut.Horaire, dernier = grille.FCoordFin.Horaire;
            for (uint32_t i = 1; i <= 52; ++i) {
                if (!cousin.Domaine.Contient(i))
                    continue;
                const int32_t wb = int32_t(i) + decalageDebut, wf = int32_t(i) + decalageFin;
                const auto dansCours = [&](int32_t W) { return W >= 1 && W <= 52 && cours.Domaine.Contient(uint32_t(W)); };
                if (wb == wf) {
                    if (dansCours(wb))
                        AjouterInterdiction(wb, jourDebut, jourFin, horaireDebut, horaireFin, ACousinage, int32_t(i));
                    continue;
                }
                if (dansCours(wb))
                    AjouterInterdiction(wb, jourDebut, 6, horaireDebut, dernier, ACousinage, int32_t(i));
                for (int32_t w = wb + 1; w < wf; ++w)
                    if (dansCours(w))
                        AjouterInterdiction(w, 0, 6, premier, dernier, ACousinage, int32_t(i));
                if (dansCours(wf))
                    AjouterInterdiction(wf, 0, jourFin, premier, horaireFin, ACousinage, int32_t(i));
            }
        }
}

void TContrainteSiteTrajetLong::AjouterInterdiction(int32_t ASemaine, int32_t AJourDebut, int32_t AJourFin,
                                                    int32_t AHoraireDebut, int32_t AHoraireFin, TCousinage& ACousinage,
                                                    int32_t ASemaineCousin) {
    const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
    const auto* evaluee = static_cast<const TRessourceEvalueeZV*>(FRessource);
    const auto* cousine = dynamic_cast<const TRessourceZV*>(ACousinage.RessourceCousine);
    TypeInterdiction interdiction{ASemaine, AJourDebut, AJourFin, AHoraireDebut, AHoraireFin, &ACousinage, {}};
    for (int32_t jour = std::max(AJourDebut, 0); jour <= std::min(AJourFin, 255); ++jour) {
        const bool memeJourMemeRessource =
            cousine && cousine->FNumero == evaluee->FNumero && jour == ACousinage.CoordCousin.Jour && ASemaine == ASemaineCousin;
        const bool liees = cousine && contexte.MasterZV().SontLiees(evaluee->FNumero, jour, ASemaine, cousine->FNumero,
                                                                     ACousinage.CoordCousin.Jour, ASemaineCousin);
        if (!memeJourMemeRessource && !liees)
            interdiction.JoursExclus.set(size_t(jour));
    }
    FInterdictions.push_back(interdiction);
}

void TContrainteSiteTrajetLong::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    // One finding per cousin over all its weeks.
    std::vector<std::pair<TCousinage*, TypeDomaine>> parCousin;
    for (const TypeInterdiction& I : FInterdictions) {
        if (I.Semaine < 1 || I.Semaine > 52 || !ADiag.DomaineDiag().Contient(uint32_t(I.Semaine)) ||
            ACoord.Jour < 0 || ACoord.Jour > 255 || I.JoursExclus.test(size_t(ACoord.Jour)))
            continue;
        if (TypeCoordGrille::Comparer(ACoord, {I.JourDebut, I.HoraireDebut}) < 0 ||
            TypeCoordGrille::Comparer(ACoord, {I.JourFin, I.HoraireFin}) > 0)
            continue;
        auto it = std::find_if(parCousin.begin(), parCousin.end(), [&](const auto& P) { return P.first == I.Cousinage; });
        if (it == parCousin.end())
            it = parCousin.insert(parCousin.end(), {I.Cousinage, TypeDomaine()});
        it->second.AjouterSemaine(uint32_t(I.Semaine));
    }
    for (const auto& [cousinage, domaine] : parCousin)
        ADiag.AjouterCousinageSurDomaine(TypeSymptome::_DSitesDureeTrajet, *cousinage, domaine);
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

// ---- Changes a day

std::unique_ptr<TContrainteSite> TContrainteSiteNbChangements::Create(TContexteEval& AContexte,
                                                                      const TypeListeCardinalDomaine& ASites,
                                                                      TRessourceEvaluee* ARessource) {
    return std::unique_ptr<TContrainteSite>(new TContrainteSiteNbChangements(AContexte, true, &ASites, ARessource));
}

TContrainteSiteNbChangements::~TContrainteSiteNbChangements() = default;

TypeIntegerParSemaine* TContrainteSiteNbChangements::Ligne(const TypeCoordGrille& APlace, int32_t AHoraire) {
    int32_t rang;
    if (AHoraire < 0 || AHoraire >= FNbHoraires || !FContexte->GrilleEval()._Lineariser(APlace, rang))
        return nullptr;
    return &FOccupation[size_t(rang) * size_t(FNbHoraires) + size_t(AHoraire)];
}

void TContrainteSiteNbChangements::Initialiser() {
    const TypeSiteParSemaine sites = TContrainteSitePauses::SiteParSemaine(FSitesConcernes);
    FDomaineAvecSite = TypeDomaine();
    for (const TypeCardinalDomaine& site : FSitesConcernes.Items())
        FDomaineAvecSite.AjouterDomaine(site.Domaine);
    FNbHoraires = FContexte->GrilleMaster().FNbHoraires;
    const TypeGrille& grille = FContexte->GrilleEval();
    FOccupation.assign(size_t(grille.NbCases()) * size_t(std::max(FNbHoraires, 0)), TypeIntegerParSemaine());
    TypeParcoursGrille parcours(grille);
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        if (TypeIntegerParSemaine* ligne = Ligne(place, place.Horaire))
            for (uint32_t w = 1; w <= 52; ++w)
                if (FDomaineAvecSite.Contient(w))
                    (*ligne)[w] = int32_t(sites[w - 1]);
    }
    const TParametresSite& parametres = *BaseSites(*FContexte).ParametresSite;
    const TypeGenreRessource genre = static_cast<const TRessourceEvalueeZV*>(FRessource)->FContenu.Genre;
    FSeuil = parametres.GetMaxChangements(genre == TypeGenreRessource::Professeur ? grsProfesseur : grsEleve);
}

void TContrainteSiteNbChangements::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const int32_t n = FContexte->DureeEvaluee();
    const int32_t d = ACousinage.CoordCousin.Jour;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    const int32_t k = ACousinage.DureeCousin;
    const TypeGrille touchee = FContexte->GrilleMaster().PlageTouchee(ACousinage.CoordCousin, k, n);
    for (int32_t h = 0; h <= FNbHoraires - n; ++h) {
        const TypeCoordGrille place{d, h};
        if (touchee.Contient(place) || !FContexte->GrilleEval().Contient(place))
            continue;
        for (const TypeCardinalDomaine& site : FSitesDuCousin.Items())
            for (int32_t s = c; s < c + k; ++s)
                if (TypeIntegerParSemaine* ligne = Ligne(place, s))
                    for (uint32_t w = 1; w <= 52; ++w) {
                        if (!site.Domaine.Contient(w))
                            continue;
                        int32_t& v = (*ligne)[w];
                        v = v == 0 || v == int32_t(site.Numero) ? int32_t(site.Numero) : -1;
                    }
    }
}

void TContrainteSiteNbChangements::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    TypeDomaine refuses;
    const TypeDomaine semaines = FContexte->DomaineEvalue() * FDomaineAvecSite;
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        int32_t changements = 0, dernier = 0;
        for (int32_t h = 0; h < FNbHoraires && changements <= FSeuil; ++h) {
            const TypeIntegerParSemaine* ligne = Ligne(ACoord, h);
            const int32_t site = ligne ? (*ligne)[w] : 0;
            if (site == 0)
                continue;
            if (dernier != 0 && (site != dernier || site == -1))
                ++changements;
            dernier = site;
        }
        if (changements > FSeuil)
            refuses.AjouterSemaine(w);
    }
    if (refuses.EstVide())
        return;
    TypeElementDiagnostic element;
    element.InitPourRessource(TypeSymptome::_DSitesNbTransitions, FRessource, refuses);
    ADiag.Ajouter(element);
}

// ---- Generators

void TMetaContrainteSite::_GenererContraintes(TContexteEval& AContexte, TypeFabriqueContrainteSite AFabrique,
                                              TypeListeContraintes& AListe, bool AProfesseurs, bool AEleves) {
    const TypeListeCardinalDomaine sites = TContrainteSite::GetSitesConcernesCoursEvalue(AContexte);
    if (sites.Count() == 0)
        return;
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV())
        if (const TypeGenreRessource genre = ressource->FContenu.Genre; ressource->GetCategorie() == 0 &&
            EstGenreSite(genre) && (genre == TypeGenreRessource::Professeur ? AProfesseurs : AEleves))
            AjouterContrainte(AFabrique(AContexte, sites, ressource), AListe);
}

void TMetaContrainteSiteTrajet::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    _GenererContraintes(AContexte, &TContrainteSiteTrajet::Create, AListe);
}

void TMetaContrainteSiteTrajetLong::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    if (BaseSites(AContexte).RequetesSites->AvecTrajetsLongs())
        _GenererContraintes(AContexte, &TContrainteSiteTrajetLong::Create, AListe);
}

void TMetaContrainteSiteNbChangements::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    const TParametresSite& parametres = *BaseSites(AContexte).ParametresSite;
    const int32_t H = AContexte.GrilleMaster().FNbHoraires;
    const bool professeurs = parametres.GetMaxChangements(grsProfesseur) < H;
    const bool eleves = parametres.GetMaxChangements(grsEleve) < H;
    if (professeurs || eleves)
        _GenererContraintes(AContexte, &TContrainteSiteNbChangements::Create, AListe, professeurs, eleves);
}

void TMetaContrainteSitePauses::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    if (BaseSites(AContexte).ParametresSite->GetGenreActivation() == TypeGenreActivation::SurPauses)
        _GenererContraintes(AContexte, &TContrainteSitePauses::Create, AListe);
}

} // namespace zv
