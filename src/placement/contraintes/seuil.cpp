#include "placement/contraintes/seuil.h"

#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"

#include <algorithm>

namespace zv {

namespace {
bool EstGroupeDEleves(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}
const TRessourceZV* RessourceCousine(const TCousinage& ACousinage) {
    return dynamic_cast<const TRessourceZV*>(ACousinage.RessourceCousine);
}
} // namespace

TContrainteSeuilStd::~TContrainteSeuilStd() = default;

void TContrainteSeuilStd::Initialiser() {
    FCumulParPlace = std::make_unique<TCumulParPlace>(FContexte->GrilleEval(), FRessource);
    FSeuil = CalculerSeuil();
}

bool TContrainteSeuilStd::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
    return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && !PlageContribution(ACousinage).EstVide();
}

TypeGrille TContrainteSeuilStd::PlageContribution(const TCousinage& ACousinage) const {
    const TypeGrille& grille = FContexte->GrilleEval();
    const int32_t jour = ACousinage.CoordCousin.Jour;
    if (!grille.ContientJour(jour))
        return TypeGrille::Vide();
    return TypeGrille::DeCoins({jour, grille.FCoordDebut.Horaire}, {jour, grille.FCoordFin.Horaire});
}

void TContrainteSeuilStd::ContribuerCousinageFixe(TCousinage& ACousinage) {
    TypeParcoursGrille parcours(PlageContribution(ACousinage));
    while (parcours.MoveNext()) {
        const TypeCoordGrille place = parcours.Courante();
        const TypeDomaine domaine = AjouterGenantCousin(place, ACousinage);
        if (!domaine.EstVide())
            ContribuerPlace(place, domaine, ACousinage);
    }
}

void TContrainteSeuilStd::ContribuerPlace(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine,
                                          TCousinage& ACousinage) {
    FCumulParPlace->IncrementerCumul(APlace, ACousinage, Contribution(ACousinage), ADomaine);
}

bool TContrainteSeuilStd::Finaliser() {
    return FCumulParPlace && !FCumulParPlace->EstVide();
}

void TContrainteSeuilStd::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    const TCumul* cumul = FCumulParPlace ? FCumulParPlace->GetCumul(ACoord) : nullptr;
    if (!cumul)
        return;
    const TypeDomaine domaine = ADiag.DomaineDiag() * cumul->Domaine;
    if (domaine.EstVide())
        return;
    const int32_t seuil = std::max(0, FSeuil);
    if (cumul->CumulMax <= seuil)
        return;
    const TypeDomaine depassant = cumul->DomaineDepassantSeuil(seuil, domaine);
    if (depassant.EstVide())
        return;
    TypeElementDiagnostic element;
    element.InitPourRessource(SymptomeSeuil(), FRessource, depassant);
    const int32_t position = ADiag.Ajouter(element);
    for (const TDetailCumul* detail = cumul->RefPremierDetail; detail; detail = detail->DetailSuivant)
        ADiag.AjouterGenant(position, detail->Cousinage->FNumeroCousin, detail->Domaine, detail->Contrib);
}

bool TContrainteSeuilStd::RegleDePromotion(const TCousinage& ACousinage) const {
    const auto* ressource = static_cast<const TRessourceEvalueeZV*>(FRessource);
    if (!ressource || ressource->FContenu.Genre != TypeGenreRessource::Classe)
        return true;
    const TRessourceZV* cousine = RessourceCousine(ACousinage);
    return cousine && cousine->FContenu.Genre == TypeGenreRessource::Classe;
}

bool TContrainteMatiere::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
    if (!TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance))
        return false;
    const TRessourceZV* cousine = RessourceCousine(ACousinage);
    return cousine && EstGroupeDEleves(cousine->FContenu.Genre) &&
           FMatieresConcernees.Contains(static_cast<const TCousinageZV&>(ACousinage).FContenuCours.NumeroMatiere);
}

void TMetaContrainteMatiere::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    const auto& contexte = static_cast<TContexteEvalCours&>(AContexte);
    const TypeEnsembleCardinal matieres = MatieresConcernees(AContexte, contexte.ContenuCoursEvalue().NumeroMatiere);
    if (matieres.Count() == 0)
        return;
    for (TRessourceEvalueeZV* ressource : contexte.RessourcesEvalueesZV())
        if (ressource->GetCategorie() == 0 && EstGroupeDEleves(ressource->FContenu.Genre))
            AjouterContrainte(CreerContrainte(AContexte, ressource, matieres), AListe);
}

} // namespace zv
