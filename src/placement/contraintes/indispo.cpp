#include "placement/contraintes/indispo.h"

#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/links/disponibilites.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/valeurplace.h"
#include "queries/courses/requetescours.h"

#include <algorithm>

namespace zv {

TContrainteIndispo::~TContrainteIndispo() = default;

bool TContrainteIndispo::Appliquer() {
    FIndisposParPlace = std::make_unique<TInfosParPlace>(FContexte->GrilleEval());
    FIndispos.clear();
    FNbIndispos = 0;
    ChargerIndispos();
    return FNbIndispos > 0;
}

void TContrainteIndispo::AjouterIndispo(const TypeIndispo& AIndispo) {
    const TypeGrille& G = FContexte->GrilleEval();
    if (G.EstVide() || AIndispo.CoordDebut.Jour > G.FCoordFin.Jour)
        return;
    TypeCoordGrille premiere{AIndispo.CoordDebut.Jour,
                             std::max(AIndispo.CoordDebut.Horaire - FContexte->DureeEvaluee() + 1, G.FCoordDebut.Horaire)};
    if (TypeCoordGrille::Comparer(premiere, G.FCoordDebut) < 0)
        premiere = G.FCoordDebut;
    TypeCoordGrille derniere = AIndispo.CoordFin;
    if (TypeCoordGrille::Comparer(derniere, G.FCoordFin) > 0)
        derniere = G.FCoordFin;
    bool enregistree = false;
    for (TypeCoordGrille place = premiere; TypeCoordGrille::Comparer(place, derniere) <= 0; ++place.Horaire) {
        if (place.Horaire > G.FCoordFin.Horaire) {
            place = {place.Jour + 1, G.FCoordDebut.Horaire - 1};
            continue;
        }
        if (!G.Contient(place))
            continue;
        FIndisposParPlace->AjouterReferenceSurDomaine(place, FNbIndispos, AIndispo.Diag.Domaine);
        enregistree = true;
    }
    if (!enregistree)
        return;
    if (size_t(FNbIndispos) >= FIndispos.size())
        FIndispos.resize(FIndispos.size() + 100);
    FIndispos[size_t(FNbIndispos++)] = AIndispo;
}

void TContrainteIndispo::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    const TypeDomaine& diagnostique = ADiag.DomaineDiag();
    if (diagnostique.EstVide() || !FIndisposParPlace)
        return;
    if (!FCumul)
        FCumul = std::make_unique<TDomaineParSymptomeEtRessource>();
    FCumul->Clear();
    for (const TInfoPlace* info = FIndisposParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante)
        if (info->Concerne(diagnostique))
            FCumul->AddEltDiag(FIndispos[size_t(info->Reference)].Diag);
    for (const TDomaineParSymptomeEtRessource::TypeEntree& entree : FCumul->Entrees())
        ADiag.Ajouter(TDomaineParSymptomeEtRessource::CoupleToEltDiag(entree));
}

void TContrainteIndispoZV::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) {
    if (!FIndisposParPlace)
        return;
    auto& valeur = static_cast<TValeurPlaceCours&>(AValeur);
    const TypeCoordGrille fin{ACoord.Jour, ACoord.Horaire + FContexte->DureeEvaluee() - 1};
    for (const TInfoPlace* info = FIndisposParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante) {
        const TypeIndispo& indispo = FIndispos[size_t(info->Reference)];
        const int32_t commun = TypeCoordGrille::NbCasesCommunes(ACoord, fin, indispo.CoordDebut, indispo.CoordFin);
        if (commun <= 0)
            continue;
        TypeGenreValPlace genre;
        switch (indispo.Diag.Symptome) {
        case TypeSymptome::_DIndispoCours: genre = TypeGenreValPlace::GVP_IndisposDuresCours; break;
        case TypeSymptome::_DIndispoRessource: genre = TypeGenreValPlace::GVP_IndisposDuresRessource; break;
        case TypeSymptome::_DVoeuCours: genre = TypeGenreValPlace::GVP_VoeuxCours; break;
        case TypeSymptome::_DVoeuRessource: genre = TypeGenreValPlace::GVP_VoeuxRessource; break;
        default: continue;
        }
        valeur.AjouterValeur(commun, genre, indispo.Diag.Domaine);
    }
}

void TContrainteIndispoZV::ChargerIndispos() {
    auto& contexte = static_cast<TContexteEvalCours&>(*FContexte);
    TBaseXiZV& base = contexte.BaseXi();
    const TContexteMaster& master = *contexte.ContexteMaster();
    const TypeDomaine& evalue = contexte.DomaineEvalue();
    const auto ajouter = [&](TypeGenreDisponibilite AGenre, int32_t APlaceDebut, int32_t APlaceFin,
                             TRessourceEvaluee* ARessource, const TypeDomaine& ADomaine, TypeSymptome AVoeu,
                             TypeSymptome AIndispo) {
        TypeIndispo indispo;
        indispo.Diag.InitPourRessource(AGenre == TypeGenreDisponibilite::GRVoeu ? AVoeu : AIndispo, ARessource, ADomaine);
        // A record whose places lie outside the week is not kept.
        if (APlaceDebut < 0 || APlaceFin < 0)
            return;
        indispo.CoordDebut = master.PlaceEnCoord(uint32_t(APlaceDebut));
        indispo.CoordFin = master.PlaceEnCoord(uint32_t(APlaceFin));
        if (indispo.CoordDebut.EstInvalide() || indispo.CoordFin.EstInvalide())
            return;
        AjouterIndispo(indispo);
    };
    if (!FRessource) {
        for (uint32_t numero : base.RequetesCours->DisponibilitesDuCours(contexte.CoursEvalue())) {
            const TypeDisponibiliteCours* dispo = base.XiDisponibiliteCours->Donnees(numero);
            if (!dispo)
                continue;
            const TypeDomaine D = dispo->DomaineDisponibilite * evalue;
            if (!D.EstVide())
                ajouter(dispo->Genre, dispo->PlaceDebut, dispo->PlaceFin, nullptr, D, TypeSymptome::_DVoeuCours,
                        TypeSymptome::_DIndispoCours);
        }
        return;
    }
    auto* ressource = static_cast<TRessourceEvalueeZV*>(FRessource);
    TypeDomaine Q = evalue;
    if (ressource->EstGroupeSalles())
        Q.EnleverDomaine(contexte.GetDomaineRessource(ressource->FDomainePresenceParEcho));
    const TypeDomaine absente = contexte.ContenuCoursEvalue().DomainePotentiel - ressource->FDomainePresence;
    for (uint32_t numero : base.XiDisponibiliteRessource->DisponibilitesDeRessourceSurDomaine(ressource->FNumero, Q)) {
        const TypeDisponibiliteRessource* dispo = base.XiDisponibiliteRessource->Donnees(numero);
        if (!dispo)
            continue;
        const TypeDomaine D = dispo->DomaineDisponibilite * evalue;
        if (!D.EstVide())
            ajouter(dispo->Genre, dispo->PlaceDebut, dispo->PlaceFin, ressource, D - absente,
                    TypeSymptome::_DVoeuRessource, TypeSymptome::_DIndispoRessource);
    }
}

void TMetaContrainteIndispo::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    AjouterContrainte(std::make_unique<TContrainteIndispoZV>(AContexte, nullptr), AListe);
    for (TRessourceEvaluee* ressource : AContexte.RessourcesEvaluees())
        AjouterContrainte(std::make_unique<TContrainteIndispoZV>(AContexte, ressource), AListe);
}

} // namespace zv
