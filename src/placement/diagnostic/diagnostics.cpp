#include "placement/diagnostic/diagnostics.h"

#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/resources/ressources.h"

namespace zv {

namespace {

enum class TypeBucket : uint8_t { Aucun, Tolere, Ferie, Bloquant };

TypeBucket BucketDe(TypeDiagnostic ACause) {
    using D = TypeDiagnostic;
    switch (ACause) {
    case D::DIndispoCours:
    case D::DMatieresIncompatibles:
    case D::DMaxHeureJourMatiere:
    case D::DMaxHeureHebdoMatiere:
    case D::DMaxHeureJourRessource:
    case D::DMaxHeureHebdoRessource:
    case D::DMaxJoursAnnuelsRessource:
    case D::DMaxJoursTravailles:
    case D::DMaxDemiJoursTravailles:
    case D::DPauses:
        return TypeBucket::Tolere;
    case D::DJourFerie:
        return TypeBucket::Ferie;
    case D::DAucune:
    case D::DVoeuCours:
    case D::DVoeuRessource:
        return TypeBucket::Aucun;
    default:
        return TypeBucket::Bloquant;
    }
}

uint32_t NumeroCourant(const TXiCourant& ATable) {
    const TGestionCourant_* gestion = ATable.GestionCourant();
    return gestion ? gestion->NumeroArticleCourant() : 0;
}

} // namespace

// ---- TDiagnostic

TDiagnostic::TDiagnostic(int32_t ANombrePlaces)
    : FNombre(ANombrePlaces < 0 ? 0 : ANombrePlaces), FTable(size_t(FNombre)) {}

void TDiagnostic::Initialiser() {
    std::fill(FTable.begin(), FTable.end(), TypeEntree{});
}

TypeDomaine TDiagnostic::Entree(int32_t APlace, int ARang) const {
    if (APlace < 0 || APlace >= FNombre)
        return {};
    return FTable[size_t(APlace)][size_t(ARang)];
}

void TDiagnostic::Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause) {
    if (ACause == TypeDiagnostic::DAucune || APlace < 0 || APlace >= FNombre)
        return;
    TypeEntree& entree = FTable[size_t(APlace)];
    switch (BucketDe(ACause)) {
    case TypeBucket::Tolere:
        entree[cTolere].AjouterDomaine(ADomaine);
        break;
    case TypeBucket::Ferie:
        entree[cFerie].AjouterDomaine(ADomaine);
        break;
    case TypeBucket::Bloquant:
        entree[cBloquant].AjouterDomaine(ADomaine);
        break;
    case TypeBucket::Aucun:
        break;
    }
    entree[size_t(cPremiereCause + int(ACause))].AjouterDomaine(ADomaine);
}

TypeDomaine TDiagnostic::DomaineParDiagnostics(int32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                               const TypeDomaine& ADomaineDiagno) const {
    TypeDomaine resultat;
    for (int c = 0; c < cNombreDiagnostics; ++c)
        if (ARaisonDiagno.Contient(TypeDiagnostic(c)))
            resultat.AjouterDomaine(Entree(APlace, cPremiereCause + c) * ADomaineDiagno);
    return resultat;
}

TypeDiagnostics TDiagnostic::DiagnosticsParDomaine(int32_t APlace, const TypeDomaine& ADomaineDiagno) const {
    TypeDiagnostics resultat;
    for (int c = 0; c < cNombreDiagnostics; ++c)
        if (!Entree(APlace, cPremiereCause + c).EstDisjoint(ADomaineDiagno))
            resultat.Inclure(TypeDiagnostic(c));
    return resultat;
}

// ---- TDiagnostics

TDiagnostics::TDiagnostics(TBaseXiZV& ABase, int32_t ANombrePlaces) : FBaseXi(ABase), FNombrePlaces(ANombrePlaces) {
    for (TypeElementTableDiagno* e : {&FDiagnosticCours, &FCumulDiagnosticsRessources,
                                      &FCumulDiagnosticsRessourcesSansSalle, &FCumulTousDiagnoSurDomaineCours})
        e->ODiagnostic = std::make_unique<TDiagnostic>(ANombrePlaces);
}

TDiagnostics::~TDiagnostics() = default;

void TDiagnostics::Initialiser(bool ACoursContraintEstUnPere) {
    FCoursContraintEstUnPere = ACoursContraintEstUnPere;
    for (TypeElementTableDiagno* e : {&FDiagnosticCours, &FCumulDiagnosticsRessources,
                                      &FCumulDiagnosticsRessourcesSansSalle, &FCumulTousDiagnoSurDomaineCours})
        e->ODiagnostic->Initialiser();
    FTableDiagnosticsRessources.clear();
}

std::pair<uint32_t, uint32_t> TDiagnostics::Cle(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const {
    const uint32_t ressource = ANumeroRessource != 0 ? ANumeroRessource : NumeroCourant(*FBaseXi.XiRessource);
    uint32_t relation = 0;
    if (!FCoursContraintEstUnPere)
        relation = ANumeroRelationCours != 0 ? ANumeroRelationCours : NumeroCourant(*FBaseXi.XiRelationCours);
    return {ressource, relation};
}

TDiagnostic* TDiagnostics::DiagnosticDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                                 bool ACreer) {
    const auto cle = Cle(ANumeroRessource, ANumeroRelationCours);
    if (const auto it = FTableDiagnosticsRessources.find(cle); it != FTableDiagnosticsRessources.end())
        return it->second.ODiagnostic.get();
    if (!ACreer)
        return nullptr;
    TypeElementTableDiagno& element = FTableDiagnosticsRessources[cle];
    element.NumeroRessource = cle.first;
    element.NumeroRelationCours = cle.second;
    element.ODiagnostic = std::make_unique<TDiagnostic>(FNombrePlaces);
    return element.ODiagnostic.get();
}

const TDiagnostic* TDiagnostics::Trouver(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const {
    const auto it = FTableDiagnosticsRessources.find(Cle(ANumeroRessource, ANumeroRelationCours));
    return it == FTableDiagnosticsRessources.end() ? nullptr : it->second.ODiagnostic.get();
}

void TDiagnostics::Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause,
                           TypeGenreDiagnostic AGenre, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) {
    if (ADomaine.EstVide())
        return;
    if (AGenre == TypeGenreDiagnostic::DiagnoPourRessource) {
        const uint32_t numero = ANumeroRessource != 0 ? ANumeroRessource : NumeroCourant(*FBaseXi.XiRessource);
        const TypeRessource* ressource = FBaseXi.XiRessource->Donnees(numero);
        if (!ressource)
            return;
        FCumulDiagnosticsRessources.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
        DiagnosticDeRessource(numero, ANumeroRelationCours, true)->Ajouter(APlace, ADomaine, ACause);
        if (ressource->Genre != TypeGenreRessource::Salle)
            FCumulDiagnosticsRessourcesSansSalle.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
    } else {
        FDiagnosticCours.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
    }
    FCumulTousDiagnoSurDomaineCours.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
}

TypeDomaine TDiagnostics::FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenre) const {
    switch (AGenre) {
    case TypeGenreDomaine::DHorsDomaineCours:
        return ADomaine - FDomaineCours;
    case TypeGenreDomaine::DDomaineCours:
        return ADomaine * FDomaineCours;
    case TypeGenreDomaine::DDomainePotentiel:
        return ADomaine * FDomainePotentiel;
    case TypeGenreDomaine::DToutDomaine:
        break;
    }
    return ADomaine;
}

TypeDomaine TDiagnostics::DomaineTolereCours(int32_t APlace, TypeGenreDomaine AGenre) const {
    return FiltreDomaine(FDiagnosticCours.ODiagnostic->DomaineTolere(APlace) +
                             FCumulDiagnosticsRessources.ODiagnostic->DomaineTolere(APlace),
                         AGenre);
}

TypeDomaine TDiagnostics::DomaineFerieCours(int32_t APlace, TypeGenreDomaine AGenre) const {
    return FiltreDomaine(FDiagnosticCours.ODiagnostic->DomaineFerie(APlace) +
                             FCumulDiagnosticsRessources.ODiagnostic->DomaineFerie(APlace),
                         AGenre);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(int32_t APlace, TypeGenreDomaine AGenre) const {
    return FiltreDomaine(FDiagnosticCours.ODiagnostic->DomaineBloquant(APlace) +
                             FCumulDiagnosticsRessources.ODiagnostic->DomaineBloquant(APlace),
                         AGenre);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(int32_t APlace, const TypeDomaine& AFiltreDomaine) const {
    return (FDiagnosticCours.ODiagnostic->DomaineBloquant(APlace) +
            FCumulDiagnosticsRessources.ODiagnostic->DomaineBloquant(APlace)) *
           AFiltreDomaine;
}

TypeDomaine TDiagnostics::DomaineBloquant(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                          TypeGenreDomaine AGenre) const {
    const TDiagnostic* diagnostic = Trouver(ANumeroRessource, ANumeroRelationCours);
    return diagnostic ? FiltreDomaine(diagnostic->DomaineBloquant(APlace), AGenre) : TypeDomaine();
}

TypeDomaine TDiagnostics::DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre, TypeGenreDomaine AGenre) const {
    TypeDomaine libres;
    const TDiagnostic& cours = *FDiagnosticCours.ODiagnostic;
    const TDiagnostic& ressources = *FCumulDiagnosticsRessourcesSansSalle.ODiagnostic;
    for (int32_t place = 0; place < FNombrePlaces && !(ADomaineFiltre <= libres); ++place) {
        const TypeDomaine pris = cours.DomaineBloquant(place) + cours.DomaineFerie(place) +
                                 ressources.DomaineBloquant(place) + ressources.DomaineFerie(place);
        libres.AjouterDomaine(ADomaineFiltre - pris);
    }
    return FiltreDomaine(libres, AGenre);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCours(int32_t APlace, const TypeDiagnostics& ARaison,
                                                     const TypeDomaine& ADomaine) const {
    return FDiagnosticCours.ODiagnostic->DomaineParDiagnostics(APlace, ARaison, ADomaine);
}

TypeDiagnostics TDiagnostics::DiagnosticsCoursParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const {
    return FDiagnosticCours.ODiagnostic->DiagnosticsParDomaine(APlace, ADomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulSurDomainePlace(int32_t APlace, const TypeDiagnostics& ARaison,
                                                                    const TypeDomaine& ADomaine) const {
    return FCumulTousDiagnoSurDomaineCours.ODiagnostic->DomaineParDiagnostics(APlace, ARaison, ADomaine);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulSurDomainePlaceParDomaine(int32_t APlace,
                                                                        const TypeDomaine& ADomaine) const {
    return FCumulTousDiagnoSurDomaineCours.ODiagnostic->DiagnosticsParDomaine(APlace, ADomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsRessource(int32_t APlace, const TypeDiagnostics& ARaison,
                                                         const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                                                         uint32_t ANumeroRelationCours) const {
    const TDiagnostic* diagnostic = Trouver(ANumeroRessource, ANumeroRelationCours);
    return diagnostic ? diagnostic->DomaineParDiagnostics(APlace, ARaison, ADomaine) : TypeDomaine();
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceParDomaine(int32_t APlace, const TypeDomaine& ADomaine,
                                                             uint32_t ANumeroRessource,
                                                             uint32_t ANumeroRelationCours) const {
    const TDiagnostic* diagnostic = Trouver(ANumeroRessource, ANumeroRelationCours);
    return diagnostic ? diagnostic->DiagnosticsParDomaine(APlace, ADomaine) : TypeDiagnostics();
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulRessources(int32_t APlace, const TypeDiagnostics& ARaison,
                                                               const TypeDomaine& ADomaine) const {
    return FCumulDiagnosticsRessources.ODiagnostic->DomaineParDiagnostics(APlace, ARaison, ADomaine);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const {
    return FCumulDiagnosticsRessources.ODiagnostic->DiagnosticsParDomaine(APlace, ADomaine);
}

} // namespace zv
