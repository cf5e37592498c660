#include "placement/contraintes/presenceannuelle.h"

#include "placement/contextes/contexteeval.h"

namespace zv {

namespace {

// A day mask holds 31 days.
int32_t BitJour(int32_t AJour) {
    return AJour >= 0 && AJour < 31 ? int32_t(1u << AJour) : 0;
}

// The weeks of AFiltre whose value has the day's bit.
TypeDomaine SemainesDuJour(const TCumul& ACumul, int32_t AJour, const TypeDomaine& AFiltre) {
    TypeDomaine semaines;
    const int32_t bit = BitJour(AJour);
    for (uint32_t s = 1; s <= 52; ++s)
        if (AFiltre.Contient(s) && (ACumul.CumulParSemaine[s] & bit))
            semaines.AjouterSemaine(s);
    return semaines;
}

const TRessourceEvalueeZV& Professeur(const TRessourceEvaluee* ARessource) {
    return *static_cast<const TRessourceEvalueeZV*>(ARessource);
}

} // namespace

TContrainteMaxPresenceAnnuelle::TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, false, ARessource),
      FSeuilJours(Professeur(ARessource).FContenu.JoursParAnMaximum) {}

TContrainteMaxPresenceAnnuelle::~TContrainteMaxPresenceAnnuelle() = default;

void TContrainteMaxPresenceAnnuelle::Initialiser() {
    FDiagSpecial.InitPourRessource(TypeSymptome::_DAucune, nullptr, TypeDomaine());
    FCoordDiagSpecial = {-1, -1};
    FPresenceJoursParPlace = TCumulParPlace::CreateSansDetails(FContexte->GrilleEval(), FRessource);
    FPresenceSeancesSoiMeme = TCumulParPlace::CreateSansDetails(FContexte->GrilleEval(), FRessource);
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const int32_t masque = BitJour(ACousinage.CoordCousin.Jour);
    TypeParcoursGrille parcours(FContexte->GrilleEval());
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        AjouterGenantSurDomaine(place, ACousinage,
                                ACousinage.DomaineCousinageTousJours - DomaineGenantDirect(place, ACousinage));
        if (masque)
            FPresenceJoursParPlace->DisjonctionCumul(place, ACousinage, masque, ACousinage.DomaineCousinageMemeJour);
    }
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) {
    const int32_t masque = BitJour(ACousinage.CoordCousin.Jour);
    const TypeDomaine& evalue = FContexte->DomaineEvalue();
    const TypeDomaine soiMeme = evalue * static_cast<const TCousinageZV&>(ACousinage).FContenuCours.DomaineCours;
    TypeParcoursGrille parcours(FContexte->GrilleEval());
    while (parcours.MoveNext()) {
        const TypeCoordGrille& place = parcours.Courante();
        AjouterGenantSurDomaine(place, ACousinage, evalue);
        if (!masque)
            continue;
        FPresenceJoursParPlace->DisjonctionCumul(place, ACousinage, masque, ACousinage.DomaineCousinageTousJours);
        if (AEstSelf)
            FPresenceSeancesSoiMeme->DisjonctionCumul(place, ACousinage, masque, soiMeme);
    }
}

int32_t TContrainteMaxPresenceAnnuelle::NombreJours(const TCumul* ACumul, const TCumul* ASoiMeme,
                                                    const TypeDomaine& AFiltreSoiMeme, int32_t ANbJours, int32_t AJour,
                                                    const TypeDomaine& ASupplement) {
    int32_t n = 0;
    for (int32_t jour = 0; jour < ANbJours; ++jour) {
        TypeDomaine semaines = ACumul ? SemainesDuJour(*ACumul, jour, TypeDomaine::Complet()) : TypeDomaine();
        if (ASoiMeme)
            semaines.AjouterDomaine(SemainesDuJour(*ASoiMeme, jour, AFiltreSoiMeme));
        if (jour == AJour)
            semaines.AjouterDomaine(ASupplement);
        n += NombreSemainesDomaine(semaines);
    }
    return n;
}

void TContrainteMaxPresenceAnnuelle::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    const TCumul* cumul = FPresenceJoursParPlace ? FPresenceJoursParPlace->GetCumul(ACoord) : nullptr;
    if (!cumul)
        return;
    const int32_t jours = FContexte->GrilleMaster().FNbJours;
    if (NombreJours(cumul, nullptr, {}, jours, -1, {}) < FSeuilJours)
        return;
    const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
    const TypeDomaine candidates =
        Professeur(FRessource).FDomainePresence + (contexte.DomaineEvalue() - contexte.ContenuCoursEvalue().DomainePotentiel);
    const TypeDomaine refuses =
        ADiag.DomaineDiag() * candidates - SemainesDuJour(*cumul, ACoord.Jour, TypeDomaine::Complet());
    if (refuses.EstVide())
        return;
    TypeElementDiagnostic element;
    element.InitPourRessource(TypeSymptome::_DMaxJoursAnnuelsRessource, FRessource, refuses);
    ADiag.Ajouter(element);
    // Only at the place where every week was refused: the finding of one place says nothing of
    // the next.
    if (FDiagSpecial.Symptome == TypeSymptome::_DMaxJoursAnnuelsRessource && FCoordDiagSpecial == ACoord)
        ADiag.Ajouter(FDiagSpecial);
}

bool TContrainteMaxPresenceAnnuelle::Accepter(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaineTeste,
                                              bool AAvecResidu) const {
    const TypeDomaine teste = ADomaineTeste * Professeur(FRessource).FDomainePresence;
    const TCumul* cumul = FPresenceJoursParPlace ? FPresenceJoursParPlace->GetCumul(ACoord) : nullptr;
    if (teste.EstVide() || !cumul)
        return true;
    const TCumul* soiMeme =
        AAvecResidu && FPresenceSeancesSoiMeme ? FPresenceSeancesSoiMeme->GetCumul(ACoord) : nullptr;
    const TypeDomaine horsTeste = TypeDomaine::Complet() - teste;
    const int32_t jours = FContexte->GrilleMaster().FNbJours;
    const int32_t n0 = NombreJours(cumul, soiMeme, horsTeste, jours, -1, {});
    const int32_t n1 = NombreJours(cumul, soiMeme, horsTeste, jours, ACoord.Jour, teste);
    return !(n1 > FSeuilJours && n1 > n0);
}

void TContrainteMaxPresenceAnnuelle::SetDiagSpecial(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
    FDiagSpecial.InitPourRessource(TypeSymptome::_DMaxJoursAnnuelsRessource, FRessource, ADomaine);
    FCoordDiagSpecial = ACoord;
}

std::unique_ptr<TEvaluateurDomaine> TContrainteMaxPresenceAnnuelle::GetEvaluateurDomaine() {
    return std::make_unique<TEvaluateurDomaineMaxPresenceAnnuelle>(*this);
}

void TEvaluateurDomaineMaxPresenceAnnuelle::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) {
    FCoord = ACoord;
    FSemainesRefusees.Vider();
    FToutRefuse = true;
}

TypeAcceptationSemaine TEvaluateurDomaineMaxPresenceAnnuelle::AccepterSemaine(uint32_t ASemaine,
                                                                              bool AAvecDomaineResidu,
                                                                              const TypeDomaine& ADomaineSupp) {
    TypeDomaine teste = ADomaineSupp;
    teste.AjouterSemaine(ASemaine);
    if (FContrainte.Accepter(FCoord, teste, AAvecDomaineResidu)) {
        FToutRefuse = false;
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }
    FSemainesRefusees.AjouterSemaine(ASemaine);
    return TypeAcceptationSemaine::cSemaineRefusee;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) {
    const TypeDomaine refuses = ADomaineTeste * FSemainesRefusees;
    if (FToutRefuse && !refuses.EstVide())
        FContrainte.SetDiagSpecial(FCoord, refuses);
}

void TMetaContrainteMaxPresenceAnnuelle::GenererContraintes(TContexteEval& AContexte,
                                                            TypeListeContraintes& AListe) const {
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV())
        if (ressource->FContenu.Genre == TypeGenreRessource::Professeur && ressource->FContenu.JoursParAnMaximum > 0)
            AjouterContrainte(std::make_unique<TContrainteMaxPresenceAnnuelle>(AContexte, ressource), AListe);
}

} // namespace zv
