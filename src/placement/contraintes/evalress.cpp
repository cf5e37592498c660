#include "placement/contraintes/evalress.h"

#include "model/base/basexizv.h"
#include "model/links/disponibilites.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/valeurplace.h"

#include <algorithm>

namespace zv {

namespace {

constexpr uint32_t cSemainesEvalRess = 52;
using P = TypeGenrePonderationCalculateur;

int32_t Poids(const TypePonderationsCalculateur& APonderations, P AGenre) {
    return APonderations[size_t(AGenre)];
}

uint8_t Octet(int64_t AValeur) {
    return uint8_t(std::clamp<int64_t>(AValeur, 0, 255));
}

} // namespace

TEvalRess::TEvalRess(TBaseXiZV& ABase) : FBaseXi(ABase) {
    const TParametresTemps& temps = *ABase.ParametresTemps;
    FPlacesParJour = uint32_t(std::max(0, temps.GetPlacesParJour()));
    FNombre = uint32_t(std::max(0, temps.NombrePlacesParSemaine()));
    FTable.resize(FNombre);
    const auto ajouter = [&](int32_t ABreak) {
        if (ABreak < 0)
            return;
        if (FBreaks.empty() || uint32_t(ABreak) > FBreaks.back())
            FBreaks.push_back(uint32_t(ABreak));
    };
    ajouter(0);
    const TParametresDemiPension& demiPension = *ABase.ParametresDemiPension;
    if (demiPension.GetActivation()) {
        ajouter(demiPension.GetDebut());
        ajouter(demiPension.GetFin());
    } else {
        ajouter(demiPension.GetPlaceDemiJournee());
    }
    ajouter(int32_t(FPlacesParJour));
    for (size_t i = 1; i < FBreaks.size(); ++i)
        FMaxTrou = std::max(FMaxTrou, FBreaks[i] - FBreaks[i - 1]);
}

void TEvalRess::Initialiser(TypeGenreRessource AGenre) {
    FGenreRessource = AGenre;
    FCache.Valide = false;
    for (TypeCaseEvalRess& c : FTable) {
        c.DomaineCoursAvant = c.DomaineCoursApres = TypeDomaine();
        c.EcartCours.fill(0);
    }
    if (FPlacesParJour == 0 || FNombre < FPlacesParJour)
        return;
    // A stretch runs from a break to the next one, and never past the end of the day.
    for (uint32_t h = 0; h < FPlacesParJour; ++h) {
        uint32_t debut = 0, fin = FPlacesParJour;
        for (size_t i = 0; i < FBreaks.size(); ++i)
            if (FBreaks[i] <= h) {
                debut = FBreaks[i];
                fin = i + 1 < FBreaks.size() ? std::min(FBreaks[i + 1], FPlacesParJour) : FPlacesParJour;
            }
        const uint32_t p = h - debut;
        const uint32_t L = fin - debut;
        FTable[h].LibresAvant.fill(Octet(p));
        FTable[h].LibresApres.fill(Octet(int64_t(L) - 1 - p));
    }
    for (uint32_t place = FPlacesParJour; place < FNombre; ++place) {
        FTable[place].LibresAvant = FTable[place % FPlacesParJour].LibresAvant;
        FTable[place].LibresApres = FTable[place % FPlacesParJour].LibresApres;
    }
}

void TEvalRess::AjouterCousin(uint32_t APlaceDebut, uint32_t ADuree, const TypeDomaine& ADomaine) {
    if (ADuree > 0)
        AjouterIntervalle(APlaceDebut, APlaceDebut + ADuree - 1, ADomaine, true);
}

void TEvalRess::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine) {
    AjouterIntervalle(APlaceDebut, APlaceFin, ADomaine, false);
}

void TEvalRess::AjouterIntervalle(uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, bool ACousin) {
    if (FPlacesParJour == 0 || ADebut > AFin || ADebut >= FNombre)
        return;
    AFin = std::min(AFin, FNombre - 1);
    FCache.Valide = false;
    const uint32_t s = ADebut, e = AFin;
    for (uint32_t place = s; place <= e; ++place) {
        TypeCaseEvalRess& c = FTable[place];
        for (uint32_t w = 1; w <= cSemainesEvalRess; ++w)
            if (ADomaine.Contient(w))
                c.LibresAvant[w - 1] = c.LibresApres[w - 1] = 0;
        if (ACousin) {
            c.DomaineCoursAvant.AjouterDomaine(ADomaine);
            c.DomaineCoursApres.AjouterDomaine(ADomaine);
        }
    }
    const uint32_t debutJourS = s - s % FPlacesParJour;
    const uint32_t finJourE = e - e % FPlacesParJour + FPlacesParJour - 1;
    // Over several days, each walk uses the part on its own day.
    const uint32_t longueurAvant = std::min(e, debutJourS + FPlacesParJour - 1) - s + 1;
    const uint32_t longueurApres = e - std::max(s, e - e % FPlacesParJour) + 1;
    const auto marcher = [&](uint32_t APlace, uint32_t ADistance, uint32_t ALongueur, bool AVersAvant,
                             TypeDomaine& X, TypeDomaine& Y, TypeDomaine& Z) {
        TypeCaseEvalRess& c = FTable[APlace];
        auto& libres = AVersAvant ? c.LibresApres : c.LibresAvant;
        for (uint32_t w = 1; w <= cSemainesEvalRess; ++w)
            if (X.Contient(w)) {
                if (libres[w - 1] != 0)
                    libres[w - 1] = Octet(ADistance);
                else
                    X.EnleverSemaine(w);
            }
        Y.EnleverDomaine(AVersAvant ? c.DomaineCoursAvant : c.DomaineCoursApres);
        for (uint32_t w = 1; w <= cSemainesEvalRess; ++w)
            if (Y.Contient(w))
                c.EcartCours[w - 1] = ACousin ? Octet(ADistance) : Octet(int64_t(c.EcartCours[w - 1]) - ALongueur);
        if (ACousin) {
            TypeDomaine& autre = AVersAvant ? c.DomaineCoursApres : c.DomaineCoursAvant;
            Z.EnleverDomaine(autre);
            autre.AjouterDomaine(Z);
        }
    };
    {
        TypeDomaine X = ADomaine, Y = ADomaine, Z = ACousin ? ADomaine : TypeDomaine();
        for (uint32_t place = s; place > debutJourS && !(X.EstVide() && Y.EstVide() && Z.EstVide());) {
            --place;
            marcher(place, s - place - 1, longueurAvant, true, X, Y, Z);
        }
    }
    {
        TypeDomaine X = ADomaine, Y = ADomaine, Z = ACousin ? ADomaine : TypeDomaine();
        for (uint32_t place = e + 1; place <= finJourE && place < FNombre && !(X.EstVide() && Y.EstVide() && Z.EstVide());
             ++place)
            marcher(place, place - e - 1, longueurApres, false, X, Y, Z);
    }
}

TEvalRess::TypeEntrees TEvalRess::Entrees(uint32_t APlace, uint32_t ASemaine,
                                          const TypePonderationsCalculateur& APonderations, uint32_t ADuree) const {
    TypeEntrees entrees;
    entrees.Place = APlace;
    entrees.Duree = ADuree;
    entrees.Ponderations = {Poids(APonderations, P::DemiHeureStupide), Poids(APonderations, P::Regroupement),
                            Poids(APonderations, P::TrouProf), Poids(APonderations, P::TrouClasse)};
    if (APlace >= FNombre || ASemaine < 1 || ASemaine > cSemainesEvalRess)
        return entrees;
    const TypeCaseEvalRess& c = FTable[APlace];
    const size_t w = ASemaine - 1;
    entrees.Avant = c.DomaineCoursAvant.Contient(ASemaine);
    entrees.Apres = c.DomaineCoursApres.Contient(ASemaine);
    entrees.Ecart = c.EcartCours[w];
    entrees.LibresAvant = c.LibresAvant[w];
    entrees.LibresApres = c.LibresApres[w];
    const TypeCaseEvalRess& derniere = FTable[std::min(FNombre - 1, APlace + std::max(ADuree, 1u) - 1)];
    entrees.LibresAvantFin = derniere.LibresAvant[w];
    entrees.LibresApresFin = derniere.LibresApres[w];
    return entrees;
}

int32_t TEvalRess::Calculer(const TypeEntrees& AEntrees) const {
    const auto& [demiHeure, regroupement, trouProf, trouClasse] = AEntrees.Ponderations;
    const int64_t E = FGenreRessource == TypeGenreRessource::Professeur ? trouProf : trouClasse;
    const int64_t n = AEntrees.Duree;
    const bool impaire = FPlacesParJour && (AEntrees.Place % FPlacesParJour) % 2 == 1;
    int64_t valeur = impaire && n % 2 == 0 ? int64_t(demiHeure) * 100 : 0;
    if (AEntrees.Avant && AEntrees.Apres) {
        valeur -= E * n * 100;
    } else {
        const int64_t a = AEntrees.Ecart, b = AEntrees.LibresAvant, c = AEntrees.LibresApres;
        const int64_t t = b + c + 1;
        int64_t l = c - n + 1, m = 0;
        if (l < 0) {
            l = AEntrees.LibresApresFin;
            m = int64_t(AEntrees.LibresAvantFin) + AEntrees.LibresApresFin + 1;
        }
        if (AEntrees.Avant)
            valeur += E * a * 100 + (l * l - t * t - m * m) * regroupement;
        else if (AEntrees.Apres)
            valeur += E * (a - n + 1) * 100 + (b * b - t * t - m * m) * regroupement;
        else
            valeur += (b * b + l * l - t * t - m * m - 100) * regroupement;
    }
    return int32_t(std::clamp<int64_t>(valeur, -32766, 32766));
}

int32_t TEvalRess::ValeurCalculee(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                                  uint32_t ADuree) const {
    return Calculer(Entrees(APlace, ASemaine, APonderations, ADuree));
}

int32_t TEvalRess::ValeurDeLaPlace(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                                   uint32_t ADuree) {
    const TypeEntrees entrees = Entrees(APlace, ASemaine, APonderations, ADuree);
    if (FCache.Valide && FCache.Entrees == entrees)
        return FCache.Valeur;
    FCache.Entrees = entrees;
    FCache.Valeur = Calculer(entrees);
    FCache.Valide = true;
    return FCache.Valeur;
}

// ---- The constraint

TContrainteValeurPlace::TContrainteValeurPlace(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, false, ARessource) {
    auto& contexte = static_cast<TContexteEvalCours&>(AContexte);
    TBaseXiZV& base = contexte.BaseXi();
    const auto* ressource = static_cast<const TRessourceEvalueeZV*>(ARessource);
    FEvalRess = std::make_unique<TEvalRess>(base);
    FEvalRess->Initialiser(ressource->FContenu.Genre);
    const TypeDomaine& evalue = contexte.DomaineEvalue();
    for (uint32_t numero : base.XiDisponibiliteRessource->DisponibilitesDeRessourceSurDomaine(
             ressource->FNumero, evalue, TypeGenresDisponibilite{TypeGenreDisponibilite::GRDisponibilite})) {
        const TypeDisponibiliteRessource* dispo = base.XiDisponibiliteRessource->Donnees(numero);
        if (!dispo || dispo->Genre != TypeGenreDisponibilite::GRDisponibilite || dispo->PlaceDebut < 0 ||
            dispo->PlaceFin < dispo->PlaceDebut)
            continue;
        const TypeDomaine domaine = dispo->DomaineDisponibilite * evalue;
        if (!domaine.EstVide())
            FEvalRess->AjouterIndisponibilite(uint32_t(dispo->PlaceDebut), uint32_t(dispo->PlaceFin), domaine);
    }
}

TContrainteValeurPlace::~TContrainteValeurPlace() = default;

void TContrainteValeurPlace::ContribuerCousinageFixe(TCousinage& ACousinage) {
    const uint32_t place = FContexte->ContexteMaster()->CoordEnPlace(ACousinage.CoordCousin);
    if (place < FContexte->ContexteMaster()->NombrePlaces())
        FEvalRess->AjouterCousin(place, uint32_t(std::max(0, int32_t(ACousinage.DureeCousin))),
                                 ACousinage.DomaineCousinageTousJours);
}

void TContrainteValeurPlace::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) {
    if (!FEvalRess)
        return;
    const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
    const TypePonderationsCalculateur& poids = contexte.MasterZV().PonderationsCalculateur();
    const uint32_t place = contexte.ContexteMaster()->CoordEnPlace(ACoord);
    const auto duree = uint32_t(std::max(0, int32_t(contexte.DureeEvaluee())));
    std::array<int32_t, 52> valeurs{};
    for (uint32_t w = 1; w <= cSemainesEvalRess; ++w)
        if (contexte.DomaineEvalue().Contient(w))
            valeurs[w - 1] = FEvalRess->ValeurDeLaPlace(place, w, poids, duree);
    static_cast<TValeurPlaceCours&>(AValeur).AjouterValeurs(valeurs, TypeGenreValPlace::GVP_AncienneValeurEvalRess,
                                                            contexte.DomaineEvalue());
}

void TMetaContrainteValeurPlace::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    if (!AContexte.ContexteMaster()->EvaluerValeursPlaces())
        return;
    using G = TypeGenreRessource;
    for (TRessourceEvalueeZV* ressource : static_cast<TContexteEvalCours&>(AContexte).RessourcesEvalueesZV()) {
        const G genre = ressource->FContenu.Genre;
        if (genre == G::Professeur || genre == G::Classe || genre == G::TD || genre == G::Option)
            AjouterContrainte(std::make_unique<TContrainteValeurPlace>(AContexte, ressource), AListe);
    }
}

} // namespace zv
