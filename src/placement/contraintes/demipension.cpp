#include "placement/contraintes/demipension.h"

#include "model/base/basexizv.h"
#include "model/parameters/parametresplacement.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"

#include <algorithm>

namespace zv {

namespace {

constexpr uint32_t cSemainesDP = 52;

const TParametresDemiPension& ParametresDP(const TContexteEval& AContexte) {
    return *static_cast<const TContexteEvalCours&>(AContexte).BaseXi().ParametresDemiPension;
}

const TRessourceEvalueeZV& RessourceEvalueeDP(const TRessourceEvaluee* ARessource) {
    return *static_cast<const TRessourceEvalueeZV*>(ARessource);
}

TypeDomaine DomaineDansContexteDP(const TContexteEval& AContexte, const TRessourceEvaluee* ARessource) {
    return static_cast<const TContexteEvalCours&>(AContexte).GetDomaineRessource(RessourceEvalueeDP(ARessource).FDomainePresence);
}

TypeGenreRessourceEx GenreExDP(TypeGenreRessource AGenre) {
    using G = TypeGenreRessource;
    using X = TypeGenreRessourceEx;
    switch (AGenre) {
    case G::Professeur: return X::ProfesseurEx;
    case G::Groupe: return X::GroupeEx;
    case G::Classe: return X::ClasseEx;
    case G::TD:
    case G::Option: return X::PartieEx;
    case G::Salle: return X::SalleEx;
    }
    return X::InvalideEx;
}

bool EstGroupeDElevesDP(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}

} // namespace

// ---- Occupation of the lunch window

TOccupationDP::TOccupationDP(const TypeGrille& AGrille) : FGrille(AGrille), FOccupDP(size_t(AGrille.NbCases())) {}

TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& APlace) {
    int32_t rang;
    return FGrille._Lineariser(APlace, rang) ? &FOccupDP[size_t(rang)] : nullptr;
}

const TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& APlace) const {
    int32_t rang;
    return FGrille._Lineariser(APlace, rang) ? &FOccupDP[size_t(rang)] : nullptr;
}

void TOccupationDP::Initialiser(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, int32_t AApres,
                                int32_t AAvant) {
    TypeOccup* occup = Occup(APlace);
    if (!occup)
        return;
    occup->DomaineDP = ADomaine;
    for (uint32_t s = 1; s <= cSemainesDP; ++s)
        if (ADomaine.Contient(s)) {
            occup->OccupAvant[s] = AAvant;
            occup->OccupApres[s] = AApres;
        }
}

void TOccupationDP::SetCumulMax(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, bool AAvant,
                                const TypeIntegerParSemaine& AReferences, int32_t AValeur) {
    TypeOccup* occup = Occup(APlace);
    if (!occup)
        return;
    TypeIntegerParSemaine& cote = AAvant ? occup->OccupAvant : occup->OccupApres;
    for (uint32_t s = 1; s <= cSemainesDP; ++s)
        if (ADomaine.Contient(s)) {
            const int32_t x = std::max(AValeur, AReferences[s]);
            if (x < cote[s])
                cote[s] = x;
        }
}

TypeIntegerParSemaine TOccupationDP::GetDureeAvant(const TypeCoordGrille& APlace) const {
    const TypeOccup* occup = Occup(APlace);
    return occup ? occup->OccupAvant : TypeIntegerParSemaine();
}

TypeIntegerParSemaine TOccupationDP::GetDureeApres(const TypeCoordGrille& APlace) const {
    const TypeOccup* occup = Occup(APlace);
    return occup ? occup->OccupApres : TypeIntegerParSemaine();
}

void TOccupationDP::GetDomainesDansSeuil(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine,
                                         TypeDomaine& ABloqueApres, TypeDomaine& ABloqueAvant, bool AFinBloquee,
                                         bool ADebutBloque, int32_t ADureeService) const {
    const TypeOccup* occup = Occup(APlace);
    const auto dansSeuil = [&](const TypeIntegerParSemaine& ACote) {
        TypeDomaine d;
        if (!occup)
            return d;
        const TypeDomaine present = ADomaine * occup->DomaineDP;
        for (uint32_t s = 1; s <= cSemainesDP; ++s)
            if (present.Contient(s) && ACote[s] <= ADureeService)
                d.AjouterSemaine(s);
        return d;
    };
    ABloqueAvant = ADebutBloque ? ADomaine : dansSeuil(occup ? occup->OccupAvant : TypeIntegerParSemaine());
    ABloqueApres = AFinBloquee ? ADomaine : dansSeuil(occup ? occup->OccupApres : TypeIntegerParSemaine());
}

// ---- Half-board

TContrainteDemiPension::~TContrainteDemiPension() = default;

bool TContrainteDemiPension::Appliquer() {
    return Applicable() && TContrainteCousins::Appliquer();
}

bool TContrainteDemiPension::Applicable() {
    const TParametresDemiPension& parametres = ParametresDP(*FContexte);
    FDebutDemiPension = parametres.GetDebut();
    FFinDemiPension = parametres.GetFin();
    FDureeService = parametres.GetDuree();
    const int32_t n = FContexte->DureeEvaluee();
    const TypeGrille& master = FContexte->GrilleMaster();
    const TypeGrille& eval = FContexte->GrilleEval();
    const int32_t h0 = master.FCoordDebut.Horaire, h1 = master.FCoordFin.Horaire;
    const int32_t premier = std::max(FDebutDemiPension - n + 1, h0);
    const int32_t dernier = std::min(FFinDemiPension, h1);
    if (dernier < premier || eval.EstVide())
        return false;
    FGrilleDP = TypeGrille::DeCoins({eval.FCoordDebut.Jour, premier}, {eval.FCoordFin.Jour, dernier});
    return !(n + FDureeService > FFinDemiPension && n + FDureeService > h1 - FDebutDemiPension);
}

void TContrainteDemiPension::Initialiser() {
    FOccupationDP = std::make_unique<TOccupationDP>(FGrilleDP);
    const TypeDomaine domaine = DomaineDansContexteDP(*FContexte, FRessource);
    const int32_t n = FContexte->DureeEvaluee();
    TypeParcoursGrille parcours(FGrilleDP);
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        FOccupationDP->Initialiser(place, domaine, std::max(0, FFinDemiPension - place.Horaire - n + 1),
                                   std::max(0, place.Horaire - FDebutDemiPension + 1));
    }
}

bool TContrainteDemiPension::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
    if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance))
        return false;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    return c < FFinDemiPension && c + ACousinage.DureeCousin > FDebutDemiPension &&
           FGrilleDP.ContientJour(ACousinage.CoordCousin.Jour);
}

void TContrainteDemiPension::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const int32_t n = FContexte->DureeEvaluee();
    const int32_t d = ACousinage.CoordCousin.Jour;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    const int32_t k = ACousinage.DureeCousin;
    const TypeDomaine& M = ACousinage.DomaineCousinageMemeJour;
    const TypeIntegerParSemaine RA = FOccupationDP->GetDureeApres({d, c + k - n});
    const TypeIntegerParSemaine RB = FOccupationDP->GetDureeAvant({d, c});
    // The meal can be taken in the gap beside the cousin or in the free run on its far side.
    for (int32_t s = FGrilleDP.FCoordDebut.Horaire; s <= c - n; ++s)
        if (FGrilleDP.Contient({d, s}))
            FOccupationDP->SetCumulMax({d, s}, M, false, RA, c - s - n + 1);
    for (int32_t s = c + k; s <= FFinDemiPension - 1; ++s)
        FOccupationDP->SetCumulMax({d, s}, M, true, RB, s - (c + k) + 1);
}

void TContrainteDemiPension::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    if (!FOccupationDP || !FGrilleDP.Contient(ACoord))
        return;
    const bool debutBloque = ACoord.Horaire <= FDebutDemiPension;
    const bool finBloquee = ACoord.Horaire >= FFinDemiPension - 1;
    TypeDomaine apres, avant;
    FOccupationDP->GetDomainesDansSeuil(ACoord, ADiag.DomaineDiag(), apres, avant, finBloquee, debutBloque,
                                        FDureeService);
    const TypeDomaine refuse = avant * apres * DomaineDansContexteDP(*FContexte, FRessource);
    if (refuse.EstVide())
        return;
    TypeElementDiagnostic element;
    element.InitPourRessource(TypeSymptome::_DDemiPension, FRessource, refuse);
    ADiag.Ajouter(element);
}

// ---- Days and half-days worked

TContrainteDJT::TContrainteDJT(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, false, ARessource) {
    const TParametresDemiPension& parametres = ParametresDP(AContexte);
    if (parametres.GetActivation() && parametres.GetGenresRessources().Contient(TypeGenreRessourceEx::ProfesseurEx) &&
        parametres.GetDebut() < parametres.GetFin()) {
        FDebutMidi = parametres.GetDebut();
        FApresFinMidi = parametres.GetFin();
    } else {
        FDebutMidi = FApresFinMidi = parametres.GetPlaceDemiJournee();
    }
    const TypeRessource& contenu = RessourceEvalueeDP(ARessource).FContenu;
    FSeuilJour = contenu.JoursParSemaineMaximum;
    FSeuilDemiJour = contenu.DemiJoursParSemaineMaximum;
}

TContrainteDJT::~TContrainteDJT() = default;

int32_t TContrainteDJT::Masque(int32_t AJour, TypeHoraire AHoraire, TypeHoraire ADuree) const {
    if (AJour < 0 || AJour >= cNbJoursMasque)
        return 0;
    uint32_t masque = 4u;
    if (AHoraire <= FDebutMidi)
        masque |= 2u;
    if (AHoraire + ADuree > FApresFinMidi)
        masque |= 1u;
    return int32_t(masque << (3 * AJour));
}

void TContrainteDJT::Compter(int32_t AMasque, int32_t ANbJours, int32_t& AJours, int32_t& ADemiJours) {
    AJours = ADemiJours = 0;
    const auto masque = uint32_t(AMasque);
    for (int32_t d = 0; d < std::min(ANbJours, cNbJoursMasque); ++d) {
        const uint32_t bits = (masque >> (3 * d)) & 7u;
        if (bits & 4u)
            ++AJours;
        if (bits & 2u)
            ++ADemiJours;
        if (bits & 1u)
            ++ADemiJours;
        if (bits == 4u) // wholly inside the midday
            ++ADemiJours;
    }
}

void TContrainteDJT::ContribuerCousinageFixe(TCousinage& ACousinage) {
    if (!FPresenceParPlace)
        FPresenceParPlace = TCumulParPlace::CreateSansDetails(FContexte->GrilleEval(), FRessource);
    const int32_t masque = Masque(ACousinage.CoordCousin.Jour, ACousinage.CoordCousin.Horaire, ACousinage.DureeCousin);
    if (masque == 0)
        return;
    TypeParcoursGrille parcours(FContexte->GrilleEval());
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        const TypeDomaine domaine = ACousinage.GetDomaineCousinage(place.Jour) - DomaineGenantDirect(place, ACousinage);
        if (!domaine.EstVide())
            FPresenceParPlace->DisjonctionCumul(place, ACousinage, masque, domaine);
    }
}

void TContrainteDJT::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    const TCumul* cumul = FPresenceParPlace ? FPresenceParPlace->GetCumul(ACoord) : nullptr;
    if (!cumul)
        return;
    const int32_t m = Masque(ACoord.Jour, ACoord.Horaire, FContexte->DureeEvaluee());
    const int32_t jours = FContexte->GrilleMaster().FNbJours;
    TypeDomaine refusJours, refusDemiJours;
    for (uint32_t s = 1; s <= cSemainesDP; ++s) {
        if (!ADiag.DomaineDiag().Contient(s))
            continue;
        int32_t jours0, demi0, jours1, demi1;
        Compter(cumul->CumulParSemaine[s], jours, jours0, demi0);
        Compter(cumul->CumulParSemaine[s] | m, jours, jours1, demi1);
        if (FSeuilJour > 0 && jours1 > FSeuilJour && jours1 > jours0)
            refusJours.AjouterSemaine(s);
        if (FSeuilDemiJour > 0 && demi1 > FSeuilDemiJour && demi1 > demi0)
            refusDemiJours.AjouterSemaine(s);
    }
    for (const auto& [symptome, domaine] : {std::pair{TypeSymptome::_DMaxJoursTravailles, refusJours},
                                            std::pair{TypeSymptome::_DMaxDemiJoursTravailles, refusDemiJours}}) {
        if (domaine.EstVide())
            continue;
        TypeElementDiagnostic element;
        element.InitPourRessource(symptome, FRessource, domaine);
        ADiag.Ajouter(element);
    }
}

// ---- Minimum spacing

void TContrainteEspacementCours::Initialiser() {
    const TParametresDemiPension& parametres = ParametresDP(*FContexte);
    const TypeGenreRessource genre = RessourceEvalueeDP(FRessource).FContenu.Genre;
    FEspacement = genre == TypeGenreRessource::Professeur ? parametres.GetEspacementMinimumProfesseur()
                  : EstGroupeDElevesDP(genre)                ? parametres.GetEspacementMinimumClasse()
                                                           : 0;
}

void TContrainteEspacementCours::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const TypeGrille& grille = FContexte->GrilleEval();
    const int32_t n = FContexte->DureeEvaluee();
    const int32_t d = ACousinage.CoordCousin.Jour;
    const int32_t c = ACousinage.CoordCousin.Horaire;
    const int32_t k = ACousinage.DureeCousin;
    for (int32_t g = 0; g < FEspacement; ++g) {
        if (const int32_t avant = c - g - n; avant >= grille.FCoordDebut.Horaire)
            AjouterGenantCousin({d, avant}, ACousinage);
        if (const int32_t apres = c + k + g; apres <= grille.FCoordFin.Horaire)
            AjouterGenantCousin({d, apres}, ACousinage);
    }
}

void TContrainteEspacementCours::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    if (ADiag.DomaineDiag().EstVide())
        return;
    PourChaqueGenant(ACoord, [&](const TCousinage& ACousinage, const TypeDomaine& AEnregistre) {
        if (!AEnregistre.EstDisjoint(ADiag.DomaineDiag()))
            ADiag.AjouterCousinageMemeJour(TypeSymptome::_DEspacementCours, ACousinage);
    });
}

// ---- Recesses

bool TContrainteRecreation::Appliquer() {
    const TParametresDemiPension& parametres = ParametresDP(*FContexte);
    FRecres.clear();
    for (int32_t pause = 1; pause <= TParametresDemiPension::cNombrePauses; ++pause)
        if (parametres.GetPauseActive(pause))
            FRecres.push_back(parametres.GetPausePlace(pause));
    return !FRecres.empty();
}

void TContrainteRecreation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    if (ADiag.DomaineDiag().EstVide())
        return;
    const int32_t h = ACoord.Horaire;
    const int32_t fin = h + FContexte->DureeEvaluee() - 1;
    if (std::none_of(FRecres.begin(), FRecres.end(), [&](TypeHoraire r) { return h < r && r <= fin; }))
        return;
    TypeElementDiagnostic element;
    element.InitPourCours(TypeSymptome::_DPauses, ADiag.DomaineDiag());
    ADiag.Ajouter(element);
}

// ---- Generators

void TMetaContrainteDemiPension::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    const TParametresDemiPension& parametres = ParametresDP(AContexte);
    if (!parametres.GetActivation() || parametres.GetDebut() >= parametres.GetFin())
        return;
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV())
        if (parametres.GetGenresRessources().Contient(GenreExDP(ressource->FContenu.Genre)))
            AjouterContrainte(std::make_unique<TContrainteDemiPension>(AContexte, ressource), AListe);
}

void TMetaContrainteDJT::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV()) {
        const TypeRessource& r = ressource->FContenu;
        if (r.Genre == TypeGenreRessource::Professeur && (r.JoursParSemaineMaximum != 0 || r.DemiJoursParSemaineMaximum != 0))
            AjouterContrainte(std::make_unique<TContrainteDJT>(AContexte, ressource), AListe);
    }
}

void TMetaContrainteEspacementCours::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    const TParametresDemiPension& parametres = ParametresDP(AContexte);
    const bool professeurs = parametres.GetEspacementMinimumProfesseur() > 0;
    const bool classes = parametres.GetEspacementMinimumClasse() > 0;
    if (!professeurs && !classes)
        return;
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV()) {
        const TypeGenreRessource genre = ressource->FContenu.Genre;
        if ((professeurs && genre == TypeGenreRessource::Professeur) || (classes && EstGroupeDElevesDP(genre)))
            AjouterContrainte(std::make_unique<TContrainteEspacementCours>(AContexte, ressource), AListe);
    }
}

void TMetaContrainteRecreation::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    if (static_cast<TContexteEvalCours&>(AContexte).ContenuCoursEvalue().RespecterPauses)
        AjouterContrainte(std::make_unique<TContrainteRecreation>(AContexte), AListe);
}

} // namespace zv
