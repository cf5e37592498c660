#include "placement/contraintes/maxhoraire.h"

#include "model/base/basexizv.h"
#include "model/subjects/matieres.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/valeurplace.h"

namespace zv {

namespace {

const TypeMatiere* Matiere(const TContexteEval& AContexte, uint32_t ANumero) {
    return static_cast<const TContexteEvalCours&>(AContexte).BaseXi().XiMatiere->Donnees(ANumero);
}

TypeEnsembleCardinal MatiereSi(const TContexteEval& AContexte, uint32_t AMatiere, int32_t TypeMatiere::*AMaximum) {
    TypeEnsembleCardinal matieres;
    if (const TypeMatiere* matiere = Matiere(AContexte, AMatiere); matiere && matiere->*AMaximum > 0)
        matieres.Add(AMatiere);
    return matieres;
}

int32_t SeuilMatiere(const TContexteEval& AContexte, const TypeEnsembleCardinal& AMatieres,
                     int32_t TypeMatiere::*AMaximum) {
    const TypeMatiere* matiere = AMatieres.Count() ? Matiere(AContexte, AMatieres.GetValAvecControle(0)) : nullptr;
    return (matiere ? matiere->*AMaximum : 0) - AContexte.DureeEvaluee();
}

int32_t SeuilRessource(const TContexteEval& AContexte, const TRessourceEvaluee* ARessource,
                       int32_t TypeRessource::*AMaximum) {
    return static_cast<const TRessourceEvalueeZV*>(ARessource)->FContenu.*AMaximum - AContexte.DureeEvaluee();
}

TypeGrille GrilleEntiere(const TContexteEval& AContexte) {
    return AContexte.GrilleEval();
}

template <class TContrainteGeneree>
void GenererParRessource(TContexteEval& AContexte, TypeListeContraintes& AListe, int32_t TypeRessource::*AMaximum) {
    using G = TypeGenreRessource;
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV()) {
        const G genre = ressource->FContenu.Genre;
        if (ressource->GetCategorie() == 0 &&
            (genre == G::Professeur || genre == G::Classe || genre == G::TD || genre == G::Option) &&
            ressource->FContenu.*AMaximum > 0)
            TMetaContrainte::AjouterContrainte(std::make_unique<TContrainteGeneree>(AContexte, ressource), AListe);
    }
}

} // namespace

// ---- Daily maximum of a subject

TContrainteMaxHoraireJourMatiere::~TContrainteMaxHoraireJourMatiere() = default;

bool TContrainteMaxHoraireJourMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                         TypeDependanceCousinage ADependance) {
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && RegleDePromotion(ACousinage);
}

int32_t TContrainteMaxHoraireJourMatiere::CalculerSeuil() {
    return SeuilMatiere(*FContexte, FMatieresConcernees, &TypeMatiere::MaxHeuresJour);
}

void TContrainteMaxHoraireJourMatiere::Repousser(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine,
                                                 int32_t AMontant) {
    if (!FSemainesRepulsivesParPlace)
        FSemainesRepulsivesParPlace = std::make_unique<TIntegerParSemaineParPlace>(FContexte->GrilleEval());
    FSemainesRepulsivesParPlace->Add(APlace, ADomaine, AMontant);
}

void TContrainteMaxHoraireJourMatiere::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const TypeGrille& grille = FContexte->GrilleEval();
    const int32_t jours = FContexte->GrilleMaster().FNbJours;
    const int32_t jour = ACousinage.CoordCousin.Jour;
    for (TypeHoraire h = grille.FCoordDebut.Horaire; h <= grille.FCoordFin.Horaire; ++h) {
        const TypeCoordGrille place{jour, h};
        const TypeDomaine domaine = AjouterGenantCousin(place, ACousinage);
        if (!domaine.EstVide()) {
            ContribuerPlace(place, domaine, ACousinage);
            Repousser(place, domaine, ACousinage.DureeCousin * jours);
        }
        for (const int32_t voisin : {jour - 1, jour + 1})
            if (voisin >= 0 && voisin < jours)
                Repousser({voisin, h}, ACousinage.GetDomaineCousinage(voisin), ACousinage.DureeCousin);
    }
}

void TContrainteMaxHoraireJourMatiere::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) {
    if (!FSemainesRepulsivesParPlace)
        return;
    static_cast<TValeurPlaceCours&>(AValeur).AjouterValeurs(FSemainesRepulsivesParPlace->GetVals(ACoord).FValeurs,
                                                            TypeGenreValPlace::GVP_RepulsionMatiere,
                                                            FContexte->DomaineEvalue());
}

// ---- Weekly maximum of a subject

bool TContrainteMaxHoraireSemaineMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                            TypeDependanceCousinage ADependance) {
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && RegleDePromotion(ACousinage);
}

TypeGrille TContrainteMaxHoraireSemaineMatiere::PlageContribution(const TCousinage&) const {
    return GrilleEntiere(*FContexte);
}

int32_t TContrainteMaxHoraireSemaineMatiere::CalculerSeuil() {
    return SeuilMatiere(*FContexte, FMatieresConcernees, &TypeMatiere::MaxHeuresHebdo);
}

// ---- Maxima of a resource

bool TContrainteMaxHoraireJourRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                           TypeDependanceCousinage ADependance) {
    return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && RegleDePromotion(ACousinage);
}

int32_t TContrainteMaxHoraireJourRessource::CalculerSeuil() {
    return SeuilRessource(*FContexte, FRessource, &TypeRessource::MaxHeuresJour);
}

bool TContrainteMaxHoraireSemaineRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                              TypeDependanceCousinage ADependance) {
    return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && RegleDePromotion(ACousinage);
}

TypeGrille TContrainteMaxHoraireSemaineRessource::PlageContribution(const TCousinage&) const {
    return GrilleEntiere(*FContexte);
}

int32_t TContrainteMaxHoraireSemaineRessource::CalculerSeuil() {
    return SeuilRessource(*FContexte, FRessource, &TypeRessource::MaxHeuresHebdo);
}

// ---- Generators

TypeEnsembleCardinal TMetaContrainteMaxHoraireJourMatiere::MatieresConcernees(TContexteEval& AContexte,
                                                                             uint32_t AMatiere) const {
    return MatiereSi(AContexte, AMatiere, &TypeMatiere::MaxHeuresJour);
}

std::unique_ptr<TContrainte> TMetaContrainteMaxHoraireJourMatiere::CreerContrainte(
    TContexteEval& AContexte, TRessourceEvaluee* ARessource, const TypeEnsembleCardinal& AMatieres) const {
    return std::make_unique<TContrainteMaxHoraireJourMatiere>(AContexte, ARessource, AMatieres);
}

TypeEnsembleCardinal TMetaContrainteMaxHoraireSemaineMatiere::MatieresConcernees(TContexteEval& AContexte,
                                                                                uint32_t AMatiere) const {
    return MatiereSi(AContexte, AMatiere, &TypeMatiere::MaxHeuresHebdo);
}

std::unique_ptr<TContrainte> TMetaContrainteMaxHoraireSemaineMatiere::CreerContrainte(
    TContexteEval& AContexte, TRessourceEvaluee* ARessource, const TypeEnsembleCardinal& AMatieres) const {
    return std::make_unique<TContrainteMaxHoraireSemaineMatiere>(AContexte, ARessource, AMatieres);
}

void TMetaContrainteMaxHoraireJourRessource::GenererContraintes(TContexteEval& AContexte,
                                                                TypeListeContraintes& AListe) const {
    GenererParRessource<TContrainteMaxHoraireJourRessource>(AContexte, AListe, &TypeRessource::MaxHeuresJour);
}

void TMetaContrainteMaxHoraireSemaineRessource::GenererContraintes(TContexteEval& AContexte,
                                                                   TypeListeContraintes& AListe) const {
    GenererParRessource<TContrainteMaxHoraireSemaineRessource>(AContexte, AListe, &TypeRessource::MaxHeuresHebdo);
}

} // namespace zv
