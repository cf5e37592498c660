#include "preferences/visibility/visibiliteelements.h"

#include "foundation/serialisation/serialisation.h"
#include "foundation/text/comparaisonlocale.h"
#include "model/calendars/calendriers.h"
#include "model/courses/modelescours.h"
#include "model/curricula/cursus.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/internships/stages.h"
#include "model/panels/panneaux.h"
#include "model/people/eleves.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/outilsvisibilite.h"
#include "queries/resources/requetessalles.h"
#include "records/database/publisherbasexi.h"

#include <algorithm>

namespace zv {

using namespace outilsvisibilite;

namespace visibiliteelements {

template <class T>
uint32_t ProprietaireDans(const TXiClientServeur<T>* ATable, uint32_t T::*AChamp, uint32_t ANumero) {
    const T* article = ATable->Donnees(ANumero);
    return article ? article->*AChamp : 0;
}

TCardinalDynArray EnTableau(const TypeEnsembleCardinal& AEnsemble) {
    return AEnsemble.Items();
}
TCardinalDynArray EnTableau(TCardinalDynArray ANumeros) {
    return ANumeros;
}

} // namespace visibiliteelements

using visibiliteelements::EnTableau;
using visibiliteelements::ProprietaireDans;

// Keeps the changes of the marks of one object from its creation to its end and applies them then;
// a batch opened inside another belongs to it.
class TLotOeil {
public:
    explicit TLotOeil(TVisibiliteElements& AElements) : FElements(AElements), FPremier(!AElements.FLot) {
        if (FPremier)
            FElements.FLot = std::make_unique<QHash<uint32_t, bool>>();
    }
    ~TLotOeil() {
        if (FPremier)
            FElements.AppliquerLot();
    }
    TLotOeil(const TLotOeil&) = delete;
    TLotOeil& operator=(const TLotOeil&) = delete;

private:
    TVisibiliteElements& FElements;
    bool FPremier;
};

// ---- TVisibiliteElements

TVisibiliteElements::TVisibiliteElements(TXiClientServeur_* ATableXi, TPublisherBaseXi* APublisherBase,
                                         TOptionsVisibilite* AOptions)
    : FTableXi(ATableXi), FOptionsVisibilite(AOptions), FPublisherBase(APublisherBase) {}

TVisibiliteElements::~TVisibiliteElements() {
    if (FAbonne)
        FPublisherBase->DesabonnerTable(FTableXi, TypeOperation::cNotifGenerique, 0,
                                        CallbackNotification<&TVisibiliteElements::SurNotification>(this));
}

void TVisibiliteElements::Demarrer() {
    if (FPublisherBase)
        FAbonne = FPublisherBase->AbonnerTable(FTableXi, TypeOperation::cNotifGenerique, 0,
                                               CallbackNotification<&TVisibiliteElements::SurNotification>(this));
    TCardinalDynArray numeros;
    FTableXi->ListeNumeros(numeros);
    TLotOeil lot(*this);
    for (const uint32_t numero : std::as_const(numeros))
        InitialiserOeilDeLElementNumero(numero);
}

void TVisibiliteElements::AppliquerLot() {
    const std::unique_ptr<QHash<uint32_t, bool>> lot = std::move(FLot);
    TCardinalDynArray ajouts;
    TCardinalDynArray retraits;
    for (auto it = lot->cbegin(); it != lot->cend(); ++it)
        (it.value() ? ajouts : retraits).append(it.key());
    if (!retraits.isEmpty())
        FElementsAvecOeil.Remove(retraits);
    if (!ajouts.isEmpty())
        FElementsAvecOeil.Add(ajouts);
}

void TVisibiliteElements::SurNotification(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumero(*FTableXi, AEvenement, AArg, numero);
    SurEvenementTable(operation, numero);
}

void TVisibiliteElements::SurEvenementTable(TypeOperation AOperation, uint32_t ANumero) {
    if (AOperation == TypeOperation::cNotifApresCreation)
        InitialiserOeilDeLElementNumero(ANumero);
    else if (AOperation == TypeOperation::cNotifAvantSuppression)
        // Whatever the kind's rules: a number freed here may be given again to another record.
        ModifierOeilSansRegle(ANumero, false);
}

void TVisibiliteElements::ModifierOeilSansRegle(uint32_t ANumero, bool AOeil) {
    if (!FTableXi->Existe(ANumero))
        return;
    if (FLot)
        FLot->insert(ANumero, AOeil);
    else if (AOeil)
        FElementsAvecOeil.Add(ANumero);
    else
        FElementsAvecOeil.Remove(ANumero);
}

void TVisibiliteElements::ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) {
    ModifierOeilSansRegle(ANumero, AOeil);
}

void TVisibiliteElements::InitialiserOeilDeLElementNumero(uint32_t ANumero) {
    const uint32_t proprietaire = ProprietaireDeLElementNumero(ANumero);
    if (proprietaire != 0)
        ModifierOeilElementNumero(ANumero, FOptionsVisibilite->LaCopieUtilisateurOuSonGroupeEstCochee(proprietaire));
}

bool TVisibiliteElements::LElementNumeroALOeil(uint32_t ANumero) const {
    if (FLot) {
        const auto it = FLot->constFind(ANumero);
        if (it != FLot->cend())
            return it.value();
    }
    return FElementsAvecOeil.Contains(ANumero);
}

void TVisibiliteElements::ModifierOeilListeElements(const TCardinalDynArray& ANumeros, bool AOeil) {
    TLotOeil lot(*this);
    for (const uint32_t numero : ANumeros)
        ModifierOeilElementNumero(numero, AOeil);
}

void TVisibiliteElements::ModifierOeilTousLesElements(bool AOeil) {
    TCardinalDynArray numeros;
    FTableXi->ListeNumeros(numeros);
    ModifierOeilListeElements(numeros, AOeil);
}

TCardinalDynArray TVisibiliteElements::ListeElementsVisibles() const {
    if (FOptionsVisibilite->FiltrageDonneesActif())
        return FElementsAvecOeil.Items();
    TCardinalDynArray numeros;
    FTableXi->ListeNumeros(numeros);
    return numeros;
}

bool TVisibiliteElements::LElementNumeroEstVisible(uint32_t ANumero) const {
    return FOptionsVisibilite->FiltrageDonneesActif() ? LElementNumeroALOeil(ANumero) : FTableXi->Existe(ANumero);
}

int32_t TVisibiliteElements::NombreElementsVisibles() const {
    return FOptionsVisibilite->FiltrageDonneesActif() ? FElementsAvecOeil.Count() : FTableXi->NbArticles();
}

bool TVisibiliteElements::AuMoinsUnElementSansOeil() const {
    return FElementsAvecOeil.Count() != FTableXi->NbArticles();
}

bool TVisibiliteElements::AuMoinsUnElementSansOeilParmi(const TCardinalDynArray& ANumeros) const {
    return std::any_of(ANumeros.cbegin(), ANumeros.cend(),
                       [this](uint32_t ANumero) { return FTableXi->Existe(ANumero) && !LElementNumeroALOeil(ANumero); });
}

bool TVisibiliteElements::AuMoinsUnElementAvecOeilParmi(const TCardinalDynArray& ANumeros) const {
    return std::any_of(ANumeros.cbegin(), ANumeros.cend(),
                       [this](uint32_t ANumero) { return FTableXi->Existe(ANumero) && LElementNumeroALOeil(ANumero); });
}

void TVisibiliteElements::InitialiserAutres(const TypeEnsembleCardinal& ADejaVus) {
    TCardinalDynArray numeros;
    FTableXi->ListeNumeros(numeros);
    TLotOeil lot(*this);
    for (const uint32_t numero : std::as_const(numeros))
        if (!ADejaVus.Contains(numero))
            InitialiserOeilDeLElementNumero(numero);
}

// ---- Stored form

void TVisibiliteElements::Ecrire(IFormatter* AFormatter) const {
    EcrireIdents(*AFormatter, *FTableXi, FElementsAvecOeil.Items());
    TCardinalDynArray numeros;
    FTableXi->ListeNumeros(numeros);
    TCardinalDynArray sansOeil;
    for (const uint32_t numero : std::as_const(numeros))
        if (!FElementsAvecOeil.Contains(numero))
            sansOeil.append(numero);
    EcrireIdents(*AFormatter, *FTableXi, sansOeil);
}

TVisibiliteElements::TypeMarquesLues TVisibiliteElements::LireMarques(IFormatter* AFormatter) {
    TypeMarquesLues marques;
    marques.FIdentsAvecOeil = LireIdents(*AFormatter);
    marques.FIdentsSansOeil = LireIdents(*AFormatter);
    return marques;
}

void TVisibiliteElements::AppliquerMarques(const TypeMarquesLues& AMarques) {
    TLotOeil lot(*this);
    ModifierOeilTousLesElements(false);
    TypeEnsembleCardinal lus;
    TCardinalDynArray numeros;
    for (const uint32_t ident : AMarques.FIdentsAvecOeil)
        numeros.append(FTableXi->NumeroDepuisIdent(ident));
    lus.Assign(numeros);
    for (const uint32_t numero : std::as_const(numeros))
        ModifierOeilElementNumero(numero, true);
    numeros.clear();
    for (const uint32_t ident : AMarques.FIdentsSansOeil)
        numeros.append(FTableXi->NumeroDepuisIdent(ident));
    lus.Add(numeros);
    InitialiserAutres(lus);
}

void TVisibiliteElements::Lire(IFormatter* AFormatter) {
    AppliquerMarques(LireMarques(AFormatter));
}

bool TVisibiliteElements::LireAvant12_0(IFormatter* AFormatter, const TypeVersion&) {
    return LireAvant12_0Elements(AFormatter, false);
}

bool TVisibiliteElements::LireAvant12_0Elements(IFormatter* AFormatter, bool AAvecGenreRessource) {
    const uint32_t nombre = LireCardinal(*AFormatter);
    const uint32_t taille = LireCardinal(*AFormatter);
    QList<std::pair<uint32_t, bool>> lus;
    if (taille != 8) {
        SauterElements(*AFormatter, nombre, taille);
    } else {
        for (uint32_t i = 0; i < nombre; ++i) {
            const uint32_t ident = LireCardinal(*AFormatter);
            if (AAvecGenreRessource && LireCardinal(*AFormatter) > uint32_t(TypeGenreRessource::Salle))
                ErreurLecture();
            lus.append({ident, LireBooleen(*AFormatter)});
        }
    }
    TLotOeil lot(*this);
    ModifierOeilTousLesElements(false);
    TCardinalDynArray vus;
    for (const auto& [ident, oeil] : std::as_const(lus)) {
        const uint32_t numero = FTableXi->NumeroDepuisIdent(ident);
        ModifierOeilElementNumero(numero, oeil);
        vus.append(numero);
    }
    TypeEnsembleCardinal dejaVus;
    dejaVus.Assign(vus);
    InitialiserAutres(dejaVus);
    return taille == 8;
}

// ---- The kinds with nothing of their own

#define ZV_VISIBILITE_GENRE_SIMPLE(Classe, Table, Champ, Article, Proprietaire, DeProprietaire, DeCopieGroupe)  \
    Classe::Classe(Table* ATable, TPublisherBaseXi* APublisherBase, TOptionsVisibilite* AOptions)               \
        : TVisibiliteElements(ATable, APublisherBase, AOptions), Champ(ATable) {}                               \
    uint32_t Classe::ProprietaireDeLElementNumero(uint32_t ANumero) const {                                    \
        return ProprietaireDans(Champ, &Article::Proprietaire, ANumero);                                        \
    }                                                                                                           \
    TCardinalDynArray Classe::NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const {          \
        return Champ->DeProprietaire(ACopieUtilisateur);                                                        \
    }                                                                                                           \
    TCardinalDynArray Classe::NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const {  \
        return EnTableau(Champ->DeCopieGroupe(ACopieGroupe));                                                   \
    }

ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteMatieres, TXiMatiere, FTableMatiere, TypeMatiere, Proprietaire,
                           MatieresDeProprietaire, MatieresDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteModule, TXiModule, FTableModule, TypeModule, Proprietaire, ModulesDeProprietaire,
                           ModulesDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteCursus, TXiCursus, FTableCursus, TypeCursus, Proprietaire, CursusDeProprietaire,
                           CursusDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibilitePanneauLumineux, TXiPanneauLumineux, FTablePanneauLumineux, TypePanneauLumineux,
                           Proprietaire, PanneauxDeProprietaire, PanneauxDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteEleves, TXiEleve, FTableEleve, TypeEleve, Proprietaire, ElevesDeProprietaire,
                           ElevesDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteModelesCours, TXiModeleCours, FTableModeleCours, TypeModeleCours,
                           ProprietaireModele, ModelesDeProprietaire, ModelesDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteFamilles, TXiFamille, FTableFamille, TypeFamille, Proprietaire,
                           FamillesDeProprietaire, FamillesDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteEntreprises, TXiEntreprise, FTableEntreprise, TypeEntreprise, Proprietaire,
                           EntreprisesDeProprietaire, EntreprisesDeCopieGroupe)
ZV_VISIBILITE_GENRE_SIMPLE(TVisibiliteMaitresDeStage, TXiMaitreDeStage, FTableMaitreDeStage, TypeMaitreDeStage,
                           Proprietaire, MaitresDeStageDeProprietaire, MaitresDeStageDeCopieGroupe)
#undef ZV_VISIBILITE_GENRE_SIMPLE

// ---- Resources

TVisibiliteRessources::TVisibiliteRessources(TXiRessource* ATable, const TRequetesSalles* ARequetesSalles,
                                             TPublisherBaseXi* APublisherBase, TOptionsVisibilite* AOptions)
    : TVisibiliteElements(ATable, APublisherBase, AOptions), FTableRessource(ATable), FRequetesSalles(ARequetesSalles) {}

uint32_t TVisibiliteRessources::ProprietaireDeLElementNumero(uint32_t ANumero) const {
    return ProprietaireDans(FTableRessource, &TypeRessource::Proprietaire, ANumero);
}

TCardinalDynArray TVisibiliteRessources::NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const {
    return FTableRessource->RessourcesDeProprietaire(ACopieUtilisateur);
}

TCardinalDynArray TVisibiliteRessources::NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const {
    return EnTableau(FTableRessource->RessourcesDeCopieGroupe(ACopieGroupe));
}

bool TVisibiliteRessources::LireAvant12_0(IFormatter* AFormatter, const TypeVersion&) {
    return LireAvant12_0Elements(AFormatter, true);
}

bool TVisibiliteRessources::AuMoinsUneSalleDuGroupeEstVisible(uint32_t ANumero) const {
    if (!FRequetesSalles || !FTableRessource->Existe(ANumero) ||
        FTableRessource->GenreDeRessource(ANumero) != TypeGenreRessource::Salle)
        return false;
    const TCardinalDynArray salles = FRequetesSalles->SallesDuGroupe(ANumero);
    return std::any_of(salles.cbegin(), salles.cend(), [this](uint32_t ASalle) { return LElementNumeroEstVisible(ASalle); });
}

// ---- Calendars

TVisibiliteCalendriers::TVisibiliteCalendriers(TXiCalendrier* ATable, TPublisherBaseXi* APublisherBase,
                                               TOptionsVisibilite* AOptions)
    : TVisibiliteElements(ATable, APublisherBase, AOptions), FTableCalendrier(ATable) {}

void TVisibiliteCalendriers::SurEvenementTable(TypeOperation AOperation, uint32_t ANumero) {
    TVisibiliteElements::SurEvenementTable(AOperation, ANumero);
    const TypeCalendrier* calendrier = FTableCalendrier->Donnees(ANumero);
    if (calendrier && calendrier->EstParDefaut)
        ModifierOeilSansRegle(ANumero, true);
}

void TVisibiliteCalendriers::ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) {
    if (!AOeil && ANumero != 0 && ANumero == FTableCalendrier->CalendrierParDefaut())
        return;
    ModifierOeilSansRegle(ANumero, AOeil);
}

void TVisibiliteCalendriers::InitialiserOeilDeLElementNumero(uint32_t ANumero) {
    if (ANumero != 0 && ANumero == FTableCalendrier->CalendrierParDefaut())
        ModifierOeilSansRegle(ANumero, true);
    else
        TVisibiliteElements::InitialiserOeilDeLElementNumero(ANumero);
}

uint32_t TVisibiliteCalendriers::ProprietaireDeLElementNumero(uint32_t ANumero) const {
    return ProprietaireDans(FTableCalendrier, &TypeCalendrier::Proprietaire, ANumero);
}

TCardinalDynArray TVisibiliteCalendriers::NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const {
    return FTableCalendrier->CalendriersDeProprietaire(ACopieUtilisateur);
}

TCardinalDynArray TVisibiliteCalendriers::NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const {
    return FTableCalendrier->CalendriersDeCopieGroupe(ACopieGroupe);
}

TCardinalDynArray TVisibiliteCalendriers::CalendriersVisiblesParNom() const {
    TCardinalDynArray numeros;
    FTableCalendrier->ListeNumeros(numeros);
    // Stable: calendars of equal names stay in number order.
    std::stable_sort(numeros.begin(), numeros.end(), [this](uint32_t A, uint32_t B) {
        return ComparerChainesLocale(FTableCalendrier->Donnees(A)->Libelle, FTableCalendrier->Donnees(B)->Libelle,
                                     ocIgnorerCasse) < 0;
    });
    numeros.removeIf([this](uint32_t ANumero) { return !LElementNumeroEstVisible(ANumero); });
    return numeros;
}

uint32_t TVisibiliteCalendriers::NumeroCalendriersDuIemeVisible(int32_t ARang) const {
    const TCardinalDynArray visibles = CalendriersVisiblesParNom();
    return ARang >= 0 && ARang < visibles.size() ? visibles.at(ARang) : 0;
}

int32_t TVisibiliteCalendriers::IemeVisibleDuCalendriersNumero(uint32_t ACalendrier) const {
    return std::max<int32_t>(int32_t(CalendriersVisiblesParNom().indexOf(ACalendrier)), 0);
}

// ---- Grading periods

TVisibilitePeriodesNotation::TVisibilitePeriodesNotation(TXiPeriodeNotation* ATable, TPublisherBaseXi* APublisherBase,
                                                         TOptionsVisibilite* AOptions)
    : TVisibiliteElements(ATable, APublisherBase, AOptions), FTablePeriodeNotation(ATable) {}

void TVisibilitePeriodesNotation::ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) {
    if (FTablePeriodeNotation->CalendrierNotationDePeriode(ANumero) == 0)
        ModifierOeilSansRegle(ANumero, AOeil);
}

void TVisibilitePeriodesNotation::ModifierOeilElementsDeCalendrierNotation(uint32_t ACalendrier, bool AOeil) {
    if (ACalendrier == 0)
        return;
    for (const uint32_t periode : FTablePeriodeNotation->PeriodesDeCalendrierNotation(ACalendrier))
        ModifierOeilSansRegle(periode, AOeil);
}

uint32_t TVisibilitePeriodesNotation::ProprietaireDeLElementNumero(uint32_t ANumero) const {
    return ProprietaireDans(FTablePeriodeNotation, &TypePeriodeNotation::Proprietaire, ANumero);
}

TCardinalDynArray TVisibilitePeriodesNotation::NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const {
    return FTablePeriodeNotation->PeriodesDeProprietaire(ACopieUtilisateur);
}

TCardinalDynArray TVisibilitePeriodesNotation::NumerosArticlesDeProprietaireDeCopieGroupeNumero(
    uint32_t ACopieGroupe) const {
    return EnTableau(FTablePeriodeNotation->PeriodesDeCopieGroupe(ACopieGroupe));
}

// ---- Grading calendars

TVisibiliteCalendriersNotation::TVisibiliteCalendriersNotation(TXiCalendrierNotation* ATable,
                                                               TXiPeriodeNotation* ATablePeriodeNotation,
                                                               TVisibilitePeriodesNotation* AVisibilitePeriode,
                                                               TPublisherBaseXi* APublisherBase,
                                                               TOptionsVisibilite* AOptions)
    : TVisibiliteElements(ATable, APublisherBase, AOptions), FTableCalendrierNotation(ATable),
      FTablePeriodeNotation(ATablePeriodeNotation), FVisibilitePeriode(AVisibilitePeriode) {}

void TVisibiliteCalendriersNotation::ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) {
    if (!FTableCalendrierNotation->Existe(ANumero))
        return;
    ModifierOeilSansRegle(ANumero, AOeil);
    if (FVisibilitePeriode)
        FVisibilitePeriode->ModifierOeilElementsDeCalendrierNotation(ANumero, AOeil);
}

uint32_t TVisibiliteCalendriersNotation::ProprietaireDeLElementNumero(uint32_t ANumero) const {
    return ProprietaireDans(FTableCalendrierNotation, &TypeCalendrierNotation::Proprietaire, ANumero);
}

TCardinalDynArray TVisibiliteCalendriersNotation::NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const {
    return FTableCalendrierNotation->CalendriersDeProprietaire(ACopieUtilisateur);
}

TCardinalDynArray TVisibiliteCalendriersNotation::NumerosArticlesDeProprietaireDeCopieGroupeNumero(
    uint32_t ACopieGroupe) const {
    if (!FTableCalendrierNotation->Copies())
        return {};
    return NumerosDeCopieGroupe(*FTableCalendrierNotation, &TypeCalendrierNotation::Proprietaire,
                                *FTableCalendrierNotation->Copies(), ACopieGroupe);
}

} // namespace zv
