#include "queries/links/lienscalcules.h"

#include "foundation/process/progression.h"
#include "foundation/text/chaineressource.h"
#include "storage/displayed/interfacesbaseaffichee.h"

#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"

namespace zv {

namespace lienscalcules {
ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_CalculEnCours, u"Calcul en cours...");
} // namespace lienscalcules

namespace {

TypeLienCalcule Cle(uint32_t A, uint32_t B, bool AEstLienAuto) {
    TypeLienCalcule cle;
    cle.NumeroRessource1 = std::min(A, B);
    cle.NumeroRessource2 = std::max(A, B);
    cle.EstLienAuto = AEstLienAuto;
    return cle;
}

TCardinalDynArray Trier(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal ensemble;
    ensemble.Add(ANumeros);
    return ensemble.Items();
}

} // namespace

TXiLiensCalcules::TXiLiensCalcules(TBaseXiZV* ABase, IInstanciateurProgression* AInstanciateurProgression)
    : FBase(ABase), FInstanciateurProgression(AInstanciateurProgression),
      FParCouple(CreerIndex(true, {"NumeroRessource1", "NumeroRessource2", "EstLienAuto"})),
      FParRessource1(CreerIndex(false, {"NumeroRessource1", "EstLienAuto"})),
      FParRessource2(CreerIndex(false, {"NumeroRessource2", "EstLienAuto"})),
      FParGenre(CreerIndex(false, {"EstLienAuto"})) {}

TXiLiensCalcules::~TXiLiensCalcules() = default;

uint32_t TXiLiensCalcules::ChercherLien(uint32_t ARessource1, uint32_t ARessource2, bool AEstLienAuto) const {
    const TypeLienCalcule cle = Cle(ARessource1, ARessource2, AEstLienAuto);
    return FParCouple->ChercherNumero(&cle, 3);
}

uint32_t TXiLiensCalcules::ChercherLienQuelconque(uint32_t ARessource1, uint32_t ARessource2) const {
    // A manual link (False) sorts before an automatic one.
    const TypeLienCalcule cle = Cle(ARessource1, ARessource2, false);
    return FParCouple->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiLiensCalcules::LiensCommeRessource1(uint32_t ARessource) const {
    TypeLienCalcule cle;
    cle.NumeroRessource1 = ARessource;
    TCardinalDynArray numeros;
    FParRessource1->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

TCardinalDynArray TXiLiensCalcules::LiensCommeRessource2(uint32_t ARessource) const {
    TypeLienCalcule cle;
    cle.NumeroRessource2 = ARessource;
    TCardinalDynArray numeros;
    FParRessource2->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

TCardinalDynArray TXiLiensCalcules::LiensDeRessource(uint32_t ARessource) const {
    return Trier(LiensCommeRessource1(ARessource) + LiensCommeRessource2(ARessource));
}

TCardinalDynArray TXiLiensCalcules::LiensDeRessourceSelonGenre(uint32_t ARessource, bool AEstLienAuto) const {
    TypeLienCalcule cle;
    cle.NumeroRessource1 = cle.NumeroRessource2 = ARessource;
    cle.EstLienAuto = AEstLienAuto;
    TCardinalDynArray premiers;
    TCardinalDynArray seconds;
    FParRessource1->ChercherTousNumeros(&cle, 2, premiers);
    FParRessource2->ChercherTousNumeros(&cle, 2, seconds);
    return Trier(premiers + seconds);
}

TCardinalDynArray TXiLiensCalcules::LiensDeGenre(bool AEstLienAuto) const {
    TypeLienCalcule cle;
    cle.EstLienAuto = AEstLienAuto;
    TCardinalDynArray numeros;
    FParGenre->ChercherTousNumeros(&cle, 1, numeros);
    return Trier(numeros);
}

TypeIntervalDateTime TXiLiensCalcules::IntervalleAnnee() const {
    return CreerIntervalle(FBase->ParametresTemps->GetPremiereDate(), FBase->ParametresTemps->DerniereDate());
}

bool TXiLiensCalcules::GestionParEleves() const {
    return FBase->ParametresConfiguration->GetGestionParEleves();
}

bool TXiLiensCalcules::EstGenreLie(uint32_t ARessource) const {
    if (!FBase->XiRessource->Existe(ARessource))
        return false;
    const TypeGenreRessource genre = FBase->XiRessource->GenreDeRessource(ARessource);
    return genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
}

void TXiLiensCalcules::SupprimerLiens(const TCardinalDynArray& ALiens) {
    for (uint32_t lien : ALiens)
        Supprimer(lien);
}

void TXiLiensCalcules::AjouterLienManuelEntre(uint32_t ARessource1, uint32_t ARessource2, bool ASansControle) {
    // A part link of a resource to itself joins nothing.
    if (ARessource1 == ARessource2 || ARessource1 == 0 || ARessource2 == 0)
        return;
    TRequetesRessources& ressources = *FBase->RequetesRessources;
    if (!GestionParEleves() && ressources.RessourceMere(ARessource1) != ressources.RessourceMere(ARessource2))
        return;
    if (!ASansControle && ChercherLien(ARessource1, ARessource2, false) != 0)
        return;
    TypeLienCalcule lien = Cle(ARessource1, ARessource2, false);
    lien.IntervallesDates = {IntervalleAnnee()};
    Ajouter(lien);
}

void TXiLiensCalcules::AjouterLienManuel(uint32_t ALienPartie, bool ASansControle) {
    if (const TypeLiensPartie* lien = FBase->XiLiensPartie->Donnees(ALienPartie))
        AjouterLienManuelEntre(lien->NumeroRessource1, lien->NumeroRessource2, ASansControle);
}

void TXiLiensCalcules::SupprimerLienManuel(uint32_t ARessource1, uint32_t ARessource2) {
    if (const uint32_t lien = ChercherLien(ARessource1, ARessource2, false))
        Supprimer(lien);
}

void TXiLiensCalcules::CalculerLiensManuels(uint32_t ARessource) {
    TypeEnsembleCardinal obsoletes;
    obsoletes.Add(LiensDeRessourceSelonGenre(ARessource, false));
    TRequetesRessources& ressources = *FBase->RequetesRessources;
    for (uint32_t numero : FBase->XiLiensPartie->LiensDeRessource(ARessource)) {
        const TypeLiensPartie* partie = FBase->XiLiensPartie->Donnees(numero);
        if (!partie || partie->NumeroRessource1 == partie->NumeroRessource2)
            continue;
        if (!GestionParEleves() &&
            ressources.RessourceMere(partie->NumeroRessource1) != ressources.RessourceMere(partie->NumeroRessource2))
            continue;
        if (const uint32_t lien = ChercherLien(partie->NumeroRessource1, partie->NumeroRessource2, false))
            obsoletes.Remove(lien);
        else
            AjouterLienManuelEntre(partie->NumeroRessource1, partie->NumeroRessource2, true);
    }
    SupprimerLiens(obsoletes.Items());
}

bool TXiLiensCalcules::LienAutoPossible(uint32_t ARessource, uint32_t AAutre, TypeLienCalcule& ALien) const {
    TRequetesRessources& ressources = *FBase->RequetesRessources;
    const uint32_t mereRessource = ressources.RessourceMere(ARessource);
    // A TD group is never linked to its own class.
    if (mereRessource == AAutre || ressources.RessourceMere(AAutre) == ARessource)
        return false;
    const uint32_t classe =
        FBase->XiRessource->GenreDeRessource(ARessource) == TypeGenreRessource::Classe ? ARessource : mereRessource;
    const TCardinalDynArray tdDeLaClasse = classe ? FBase->RequetesClasses->TDDeLaClasse(classe) : TCardinalDynArray();
    if (tdDeLaClasse.contains(AAutre)) {
        const TypeRessource* donneesClasse = FBase->XiRessource->Donnees(classe);
        if (!donneesClasse || !donneesClasse->LiensSelonEleves)
            return false;
    } else if (!FBase->ParametresConfiguration->GetLienSelonElevesAutresClasses()) {
        return false;
    }
    if (!FBase->RequetesEleves->ElevesEnCommunHorsEleve(ARessource, AAutre, 0))
        return false;
    ALien = Cle(ARessource, AAutre, true);
    ALien.IntervallesDates = FBase->RequetesEleves->GetIntervallesDatePresenceEnCommunDesEtudiants(ARessource, AAutre, 0);
    return true;
}

void TXiLiensCalcules::CalculerLiensAutos(uint32_t ARessource) {
    TypeEnsembleCardinal obsoletes;
    obsoletes.Add(LiensDeRessourceSelonGenre(ARessource, true));
    if (GestionParEleves() && FBase->XiRessource->GenreDeRessource(ARessource) != TypeGenreRessource::Option) {
        TypeEnsembleCardinal candidats;
        for (uint32_t eleve : FBase->XiRelationRessourceEleve->ElevesDeRessource(ARessource)) {
            candidats.Add(FBase->XiRelationRessourceEleve->ClassesDeEleve(eleve));
            candidats.Add(FBase->XiRelationRessourceEleve->TDsDeEleve(eleve));
        }
        candidats.Remove(ARessource);
        for (uint32_t autre : candidats) {
            TypeLienCalcule lien;
            if (!LienAutoPossible(ARessource, autre, lien))
                continue;
            // A recomputed link keeps its number.
            if (const uint32_t existant = ChercherLien(ARessource, autre, true)) {
                Modifier(existant, &lien);
                obsoletes.Remove(existant);
            } else {
                Ajouter(lien);
            }
        }
    }
    SupprimerLiens(obsoletes.Items());
}

bool TXiLiensCalcules::RequetesPresentes() const {
    return FBase->RequetesRessources && FBase->RequetesClasses && FBase->RequetesEleves;
}

void TXiLiensCalcules::MarquerCalculee(uint32_t ARessource) {
    FRessourcesCalculees.Add(ARessource);
    if (ARessource >= FEstCalculee.size())
        FEstCalculee.resize(size_t(ARessource) + 1);
    FEstCalculee[ARessource] = true;
}

void TXiLiensCalcules::OublierCalculee(uint32_t ARessource) {
    FRessourcesCalculees.Remove(ARessource);
    if (ARessource < FEstCalculee.size())
        FEstCalculee[ARessource] = false;
}

void TXiLiensCalcules::SetRessourcesCalculees(const TypeEnsembleCardinal& AEnsemble) {
    FRessourcesCalculees = AEnsemble;
    FEstCalculee.clear();
    for (uint32_t ressource : FRessourcesCalculees) {
        if (ressource >= FEstCalculee.size())
            FEstCalculee.resize(size_t(ressource) + 1);
        FEstCalculee[ressource] = true;
    }
}

void TXiLiensCalcules::AssurerCalcul(uint32_t ARessource) {
    if (EstCalculee(ARessource) || !RequetesPresentes())
        return;
    if (!FBase->XiRessource->Existe(ARessource)) {
        // A resource that is gone takes its links with it.
        SupprimerLiens(LiensDeRessource(ARessource));
        return;
    }
    if (!EstGenreLie(ARessource))
        return;
    MarquerCalculee(ARessource);
    CalculerLiensManuels(ARessource);
    CalculerLiensAutos(ARessource);
}

void TXiLiensCalcules::ToutRecalculer() {
    // Shown until the end of the rebuild, on every way out.
    const Ref<IProgression> progression =
        FInstanciateurProgression
            ? FInstanciateurProgression->CreerProgression(lienscalcules::Chaines_ZV_RS_CalculEnCours.Texte(),
                                                          options_progression::Continue)
            : Ref<IProgression>();
    Vider();
    SetRessourcesCalculees({});
    if (!RequetesPresentes())
        return;
    TypeParcoursNumerosXi ressources(FBase->XiRessource);
    TCardinalDynArray groupes; // classes and TD groups
    for (uint32_t ressource : ressources) {
        if (!EstGenreLie(ressource))
            continue;
        MarquerCalculee(ressource);
        if (FBase->XiRessource->GenreDeRessource(ressource) != TypeGenreRessource::Option)
            groupes.append(ressource);
    }
    // Part links (A, B) and (B, A) make one link: each is checked against the links already made.
    TypeParcoursNumerosXi parties(FBase->XiLiensPartie);
    for (uint32_t partie : parties)
        AjouterLienManuel(partie, false);
    if (!GestionParEleves())
        return;
    // Each pair of groups sharing a student is weighed once.
    TypeEnsembleIntegerCardinal paires;
    TXiRelationRessourceEleve& appartenances = *FBase->XiRelationRessourceEleve;
    for (uint32_t groupe : groupes) {
        if (progression)
            progression->Avancer(1);
        TypeEnsembleCardinal autres;
        for (uint32_t eleve : appartenances.ElevesDeRessource(groupe)) {
            autres.Add(appartenances.ClassesDeEleve(eleve));
            autres.Add(appartenances.TDsDeEleve(eleve));
        }
        for (uint32_t autre : autres)
            if (autre > groupe)
                paires.Add(TypeIntegerCardinal::Create(int32_t(groupe), autre));
    }
    for (const TypeIntegerCardinal& paire : paires) {
        TypeLienCalcule lien;
        if (LienAutoPossible(uint32_t(paire.Genre), paire.Numero, lien))
            Ajouter(lien);
    }
}

void TXiLiensCalcules::InvaliderRessource(uint32_t ARessource, bool ASupprimerLiens) {
    OublierCalculee(ARessource);
    const TCardinalDynArray liens = LiensDeRessource(ARessource);
    for (uint32_t numero : liens)
        if (const TypeLienCalcule* lien = Donnees(numero)) {
            OublierCalculee(lien->NumeroRessource1);
            OublierCalculee(lien->NumeroRessource2);
        }
    if (ASupprimerLiens)
        SupprimerLiens(liens);
}

} // namespace zv
