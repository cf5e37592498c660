// The grading structure: services, modules, assignments, periods and the students they concern.

#include "foundation/domains/methodesdomaine.h"
#include "model/documents/maquettes.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/modulesnotation.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "records/tables/customxi.h"
#include "queries/grading/requetesnotation.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>

namespace zv {

namespace {

constexpr uint32_t cCouleurSansPeriode = 0xFFFFFF;

bool DatesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2) {
    return ADebut1 <= AFin2 && ADebut2 <= AFin1;
}

} // namespace

// ---- Structure of services, modules and assignments

uint32_t TRequetesNotation::ModuleNotationDuServicePourRessource(uint32_t ARessource, uint32_t AService) const {
    if (!FXiServiceNotation->Existe(AService))
        return 0;
    const uint32_t pere = FXiRelationServicesNotation->ServicePere(AService);
    const uint32_t service = pere != 0 ? pere : AService;
    const uint32_t mere = FRequetesRessources->RessourceMere(ARessource);
    uint32_t module = 0;
    for (uint32_t m : FXiRelationServiceNotationModuleNotation->ModulesDeService(service))
        if (FXiModuleNotation->RessourceDeModuleNotation(m) == mere)
            module = m;
    return module;
}

TCardinalDynArray TRequetesNotation::RessourcesDuServiceDeGenres(uint32_t AService, TypeGenresRessource AGenres) const {
    TCardinalDynArray ressources;
    for (uint32_t r : FXiRelationRessourceServiceNotation->RessourcesDeService(AService))
        if (FXiRessource->Existe(r) && AGenres.Contient(FXiRessource->GenreDeRessource(r)))
            ressources.append(r);
    return ressources;
}

TCardinalDynArray TRequetesNotation::ClassesDuService(uint32_t AService) const {
    TypeEnsembleCardinal classes;
    for (uint32_t r : RessourcesDuServiceDeGenres(AService, cGenresGroupesEtClasses))
        classes.Add(FRequetesRessources->RessourceMere(r));
    return classes.Items();
}

uint32_t TRequetesNotation::DernierOrdreServicesDuModule(uint32_t AModule, uint32_t AServicePere) const {
    const auto nombre = uint32_t(FXiRelationServiceNotationModuleNotation->ServicesDeModuleEtPere(AModule, AServicePere).size());
    return nombre == 0 ? 0 : nombre - 1;
}

uint32_t TRequetesNotation::DernierOrdreServicesRacinesDuModule(uint32_t AModule) const {
    return DernierOrdreServicesDuModule(AModule, 0);
}

TCardinalDynArray TRequetesNotation::DevoirsDuServiceEtSousServices(uint32_t AService) const {
    TCardinalDynArray devoirs = FXiDevoir->DevoirsDeService(AService);
    for (uint32_t sous : FXiRelationServicesNotation->SousServices(AService))
        devoirs.append(FXiDevoir->DevoirsDeService(sous));
    std::stable_sort(devoirs.begin(), devoirs.end(), [this](uint32_t A, uint32_t B) {
        return FXiDevoir->DateDeDevoir(A) < FXiDevoir->DateDeDevoir(B);
    });
    return devoirs;
}

TCardinalDynArray TRequetesNotation::DevoirsDuServiceDuPlusRecent(uint32_t AService) const {
    TCardinalDynArray devoirs = DevoirsDuServiceEtSousServices(AService);
    std::reverse(devoirs.begin(), devoirs.end());
    return devoirs;
}

TCardinalDynArray TRequetesNotation::PeriodesDemandees(uint32_t ACalendrier, uint32_t APeriode) const {
    if (APeriode != 0)
        return {APeriode};
    if (ACalendrier != 0)
        return FXiPeriodeNotation->PeriodesDeCalendrierNotation(ACalendrier);
    return {};
}

bool TRequetesNotation::DevoirConcerneRessource(uint32_t ADevoir, uint32_t ACalendrier, uint32_t APeriode,
                                                uint32_t ARessource) const {
    if (!FXiDevoir->Existe(ADevoir))
        return false;
    if (APeriode == 0 && ACalendrier == 0)
        return true;
    const TCardinalDynArray periodes = PeriodesDemandees(ACalendrier, APeriode);
    for (uint32_t relation : FXiRelationDevoirRessourcePeriodeNotation->RelationsDeDevoir(ADevoir)) {
        const auto* r = FXiRelationDevoirRessourcePeriodeNotation->Donnees(relation);
        if (r == nullptr || !periodes.contains(r->NumeroPeriodeNotation))
            continue;
        if (ARessource == 0 || FRequetesRessources->RessourceMere(r->NumeroRessource) == ARessource)
            return true;
    }
    return false;
}

TCardinalDynArray TRequetesNotation::DevoirsDuServicePourRessource(uint32_t AService, uint32_t ACalendrier,
                                                                   uint32_t APeriode, uint32_t ARessource) const {
    TypeEnsembleCardinal devoirs;
    for (uint32_t d : DevoirsDuServiceEtSousServices(AService))
        if (DevoirConcerneRessource(d, ACalendrier, APeriode, ARessource))
            devoirs.Add(d);
    return devoirs.Items();
}

bool TRequetesNotation::EleveDansRessourcesALaDate(uint32_t AEleve, const TCardinalDynArray& ARessources,
                                                   TDateTime ADate) const {
    const TCardinalDynArray siennes = FRequetesEleves->RessourcesDeLEleve(AEleve, cGenresClassesEtParties, ADate);
    return std::any_of(ARessources.cbegin(), ARessources.cend(), [&](uint32_t r) { return siennes.contains(r); });
}

TCardinalDynArray TRequetesNotation::DevoirsNotesDeLEleveDansService(uint32_t AService, uint32_t AEleve) const {
    const TCardinalDynArray ressources = RessourcesDuServiceDeGenres(AService, cGenresClassesEtParties);
    TCardinalDynArray devoirs;
    for (uint32_t d : FXiDevoir->DevoirsDeService(AService))
        if (FXiNoteDEleve->NoteDeDevoirEtEleve(d, AEleve) != 0
            && EleveDansRessourcesALaDate(AEleve, ressources, FXiDevoir->DateDeDevoir(d)))
            devoirs.append(d);
    return devoirs;
}

bool TRequetesNotation::EleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir) const {
    const auto* devoir = FXiDevoir->Donnees(ADevoir);
    if (devoir == nullptr)
        return false;
    for (uint32_t r : FXiRelationRessourceServiceNotation->RessourcesDeService(devoir->NumeroServiceNotation))
        if (FRequetesEleves->EleveDansRessourceALaDate(AEleve, r, devoir->DateDevoir))
            return true;
    return false;
}

uint32_t TRequetesNotation::CouleurPeriodeDuDevoirPourClasse(uint32_t AClasse, uint32_t ADevoir) const {
    for (uint32_t r : FXiRelationDevoirRessourcePeriodeNotation->RessourcesDeDevoir(ADevoir).Items()) {
        const TypeGenreRessource genre = FXiRessource->GenreDeRessource(r);
        const bool partie = (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option)
                         && FRequetesRessources->RessourceMere(r) == AClasse;
        if (r != AClasse && !partie)
            continue;
        const TCardinalDynArray periodes =
            FXiRelationDevoirRessourcePeriodeNotation->PeriodesDeDevoirPourRessource(r, ADevoir).Items();
        if (periodes.isEmpty())
            return cCouleurSansPeriode;
        const auto* periode = FXiPeriodeNotation->Donnees(periodes.first());
        return periode != nullptr ? periode->Couleur : cCouleurSansPeriode;
    }
    return cCouleurSansPeriode;
}

bool TRequetesNotation::EstSousService(uint32_t AService) const {
    return FXiRelationServicesNotation->ServicePere(AService) != 0;
}

bool TRequetesNotation::ASousServices(uint32_t AService) const {
    return !FXiRelationServicesNotation->SousServices(AService).isEmpty();
}

bool TRequetesNotation::FamilleActiveDansPeriodes(uint32_t AService, const TCardinalDynArray& APeriodes) const {
    const uint32_t pere = FXiRelationServicesNotation->ServicePere(AService);
    const uint32_t tete = pere != 0 ? pere : AService;
    TCardinalDynArray famille{tete};
    famille.append(FXiRelationServicesNotation->SousServices(tete));
    for (uint32_t s : famille)
        for (uint32_t p : APeriodes)
            if (ServiceActifDansPeriode(s, p))
                return true;
    return false;
}

TCardinalDynArray TRequetesNotation::ClassesAvecDevoirs() const {
    TypeEnsembleCardinal classes;
    for (uint32_t n : TypeParcoursNumerosXi(FXiRelationDevoirRessourcePeriodeNotation))
        classes.Add(FRequetesRessources->RessourceMere(FXiRelationDevoirRessourcePeriodeNotation->Donnees(n)->NumeroRessource));
    return classes.Items();
}

// ---- Periods

bool TRequetesNotation::ServiceActifDansPeriode(uint32_t AService, uint32_t APeriode) const {
    if (APeriode == 0)
        return false;
    const auto* r = FXiRelationPeriodeNotationServiceNotation->Donnees(FXiRelationPeriodeNotationServiceNotation->RelationDe(APeriode, AService));
    return r != nullptr && r->PeriodeActive;
}

bool TRequetesNotation::MoyenneParSousServiceDansPeriode(uint32_t AService, uint32_t APeriode) const {
    if (APeriode == 0)
        return false;
    const auto* r = FXiRelationPeriodeNotationServiceNotation->Donnees(FXiRelationPeriodeNotationServiceNotation->RelationDe(APeriode, AService));
    return r != nullptr && r->MoyenneParSousMatiere;
}

bool TRequetesNotation::ServiceOuvertDansPeriode(uint32_t AService, uint32_t APeriode) const {
    if (APeriode == 0)
        return true;
    for (uint32_t r : FXiRelationRessourceServiceNotation->RessourcesDeService(AService))
        if (FXiRelationRessourcePeriodeNotation->EstClotureePourRessource(APeriode,
                                                                          FRequetesRessources->RessourceMere(r)))
            return false;
    return true;
}

bool TRequetesNotation::ServiceSansPeriodeCloturee(uint32_t AService) const {
    for (uint32_t p : FXiRelationPeriodeNotationServiceNotation->PeriodesActivesDeService(AService).Items())
        if (!ServiceOuvertDansPeriode(AService, p))
            return false;
    return true;
}

bool TRequetesNotation::ServiceADevoirDansPeriodeCloturee(uint32_t AService) const {
    const TCardinalDynArray devoirs = DevoirsDuServiceEtSousServices(AService);
    for (uint32_t p : FXiRelationPeriodeNotationServiceNotation->PeriodesActivesDeService(AService).Items())
        for (uint32_t r : FXiRelationRessourceServiceNotation->RessourcesDeService(AService)) {
            if (!FXiRelationRessourcePeriodeNotation->EstClotureePourRessource(p, FRequetesRessources->RessourceMere(r)))
                continue;
            for (uint32_t d : devoirs)
                if (FXiRelationDevoirRessourcePeriodeNotation->RelationDe(d, r, p) != 0)
                    return true;
        }
    return false;
}

bool TRequetesNotation::DevoirDansPeriodeCloturee(uint32_t ADevoir) const {
    const uint32_t service = FXiDevoir->ServiceDeDevoir(ADevoir);
    if (service == 0)
        return false;
    for (uint32_t r : FXiRelationRessourceServiceNotation->RessourcesDeService(service))
        for (uint32_t p : FXiRelationDevoirRessourcePeriodeNotation->PeriodesDeDevoirPourRessource(r, ADevoir).Items())
            if (FXiRelationRessourcePeriodeNotation->EstClotureePourRessource(p, FRequetesRessources->RessourceMere(r)))
                return true;
    return false;
}

TDateTime TRequetesNotation::DateDebutPeriodePourRessource(uint32_t ARessource, uint32_t APeriode) const {
    const auto* r = FXiRelationRessourcePeriodeNotation->Donnees(FXiRelationRessourcePeriodeNotation->RelationDe(FRequetesRessources->RessourceMere(ARessource), APeriode));
    if (r == nullptr)
        return TDateTime();
    return r->DateDebut != TDateTime() ? r->DateDebut : FXiPeriodeNotation->DateDebutDePeriode(APeriode);
}

TDateTime TRequetesNotation::DateFinPeriodePourRessource(uint32_t ARessource, uint32_t APeriode) const {
    const auto* r = FXiRelationRessourcePeriodeNotation->Donnees(FXiRelationRessourcePeriodeNotation->RelationDe(FRequetesRessources->RessourceMere(ARessource), APeriode));
    if (r == nullptr)
        return TDateTime();
    return r->DateFin != TDateTime() ? r->DateFin : FXiPeriodeNotation->DateFinDePeriode(APeriode);
}

bool TRequetesNotation::DatesPeriodeValides(uint32_t APeriode, TDateTime ADebut, TDateTime AFin) const {
    const uint32_t calendrier = FXiPeriodeNotation->CalendrierNotationDePeriode(APeriode);
    if (calendrier == 0)
        return true;
    if (ADebut > AFin)
        return false;
    for (uint32_t autre : FXiPeriodeNotation->PeriodesDeCalendrierNotation(calendrier)) {
        const auto* p = FXiPeriodeNotation->Donnees(autre);
        if (autre != APeriode && p != nullptr && DatesSeChevauchent(ADebut, AFin, p->DateDebut, p->DateFin))
            return false;
    }
    return true;
}

bool TRequetesNotation::DatesPeriodeValidesPourRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADebut,
                                                         TDateTime AFin) const {
    const TypePeriodeNotation& periode = FXiPeriodeNotation->ArticleExistant(APeriode);
    if (periode.NumeroCalendrierNotation == 0)
        return true;
    if (ADebut == TDateTime())
        ADebut = periode.DateDebut;
    if (AFin == TDateTime())
        AFin = periode.DateFin;
    if (ADebut > AFin)
        return false;
    for (uint32_t autre : FXiPeriodeNotation->PeriodesDeCalendrierNotation(periode.NumeroCalendrierNotation)) {
        if (autre == APeriode)
            continue;
        const auto* r = FXiRelationRessourcePeriodeNotation->Donnees(FXiRelationRessourcePeriodeNotation->RelationDe(ARessource, autre));
        if (r == nullptr)
            continue;
        const TDateTime debut = r->DateDebut != TDateTime() ? r->DateDebut : FXiPeriodeNotation->DateDebutDePeriode(autre);
        const TDateTime fin = r->DateFin != TDateTime() ? r->DateFin : FXiPeriodeNotation->DateFinDePeriode(autre);
        if (DatesSeChevauchent(ADebut, AFin, debut, fin))
            return false;
    }
    return true;
}

TypeDomaine TRequetesNotation::DomaineDePeriodeNotation(uint32_t ACalendrier, uint32_t APeriode) const {
    if (APeriode == 0 && ACalendrier == 0)
        return TypeDomaine::Complet();
    const TDateTime premiere = FParametresTemps->GetPremiereDate();
    auto domaineDe = [&](uint32_t APeriodeLue) {
        const auto* p = FXiPeriodeNotation->Donnees(APeriodeLue);
        if (p == nullptr || p->NumeroCalendrierNotation == 0)
            return TypeDomaine::Complet();
        return TMethodesDomaine::CreerDepuisDates(p->DateDebut, p->DateFin, premiere);
    };
    if (APeriode != 0)
        return domaineDe(APeriode);
    TypeDomaine domaine;
    for (uint32_t p : FXiPeriodeNotation->PeriodesDeCalendrierNotation(ACalendrier))
        domaine = domaine + domaineDe(p);
    return domaine;
}

// ---- Students

TCardinalDynArray TRequetesNotation::ElevesDesRessourcesDansPeriodes(const TCardinalDynArray& ARessources,
                                                                     uint32_t ACalendrier, uint32_t APeriode) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t r : ARessources) {
        const uint32_t mere = FRequetesRessources->RessourceMere(r);
        // A calendar given prevails over the period.
        TCardinalDynArray periodes;
        if (ACalendrier != 0)
            periodes = FXiPeriodeNotation->PeriodesDeCalendrierNotation(ACalendrier);
        else if (APeriode != 0)
            periodes = {APeriode};
        else
            periodes = FXiRelationRessourcePeriodeNotation->PeriodesDeRessource(mere);
        for (uint32_t p : periodes) {
            if (FXiRelationRessourcePeriodeNotation->RelationDe(mere, p) == 0)
                continue;
            eleves.Add(FRequetesEleves->ElevesDeLaRessourceEntreDates(r, DateDebutPeriodePourRessource(r, p),
                                                                       DateFinPeriodePourRessource(r, p)));
        }
    }
    return eleves.Items();
}

TCardinalDynArray TRequetesNotation::ElevesDuService(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode) const {
    TypeEnsembleCardinal eleves;
    eleves.Add(ElevesDesRessourcesDansPeriodes(FXiRelationRessourceServiceNotation->RessourcesDeService(AService),
                                               ACalendrier, APeriode));
    for (uint32_t sous : FXiRelationServicesNotation->SousServices(AService))
        eleves.Add(ElevesDesRessourcesDansPeriodes(FXiRelationRessourceServiceNotation->RessourcesDeService(sous),
                                                   ACalendrier, APeriode));
    return eleves.Items();
}

TCardinalDynArray TRequetesNotation::ElevesDuServiceAvecNotes(uint32_t AService, uint32_t ACalendrier,
                                                              uint32_t APeriode, bool AAvecNotes) const {
    TypeEnsembleCardinal eleves;
    eleves.Add(ElevesDuService(AService, ACalendrier, APeriode));
    if (!AAvecNotes)
        return eleves.Items();
    const TCardinalDynArray periodes = PeriodesDemandees(ACalendrier, APeriode);
    for (uint32_t d : DevoirsDuServiceEtSousServices(AService)) {
        const TypeEnsembleCardinal siennes = FXiRelationDevoirRessourcePeriodeNotation->PeriodesDeDevoir(d);
        if (!siennes.Intersects(periodes))
            continue;
        for (uint32_t n : FXiNoteDEleve->NotesDeDevoir(d)) {
            const auto* note = FXiNoteDEleve->Donnees(n);
            if (note != nullptr && EstRenseignee(note->Note))
                eleves.Add(note->NumeroEleve);
        }
    }
    return eleves.Items();
}

TCardinalDynArray TRequetesNotation::ElevesDeLaRessourceDansPeriodes(uint32_t ARessource, uint32_t ACalendrier,
                                                                     uint32_t APeriode, bool AAvecParties) const {
    TypeEnsembleCardinal eleves;
    eleves.Add(ElevesDesRessourcesDansPeriodes({ARessource}, ACalendrier, APeriode));
    if (AAvecParties && FXiRessource->GenreDeRessource(ARessource) == TypeGenreRessource::Classe)
        eleves.Add(ElevesDesRessourcesDansPeriodes(FRequetesRessources->SousRessources(ARessource), ACalendrier,
                                                   APeriode));
    return eleves.Items();
}

TCardinalDynArray TRequetesNotation::ElevesNotesDansService(uint32_t AService) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t d : FXiDevoir->DevoirsDeService(AService))
        eleves.Add(FXiNoteDEleve->ElevesDeDevoir(d));
    return eleves.Items();
}

TCardinalDynArray TRequetesNotation::ElevesNotesDansModule(uint32_t AModule) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t s : FXiRelationServiceNotationModuleNotation->ServicesDeModule(AModule))
        eleves.Add(ElevesNotesDansService(s));
    return eleves.Items();
}

TCardinalDynArray TRequetesNotation::ElevesNotesDansModulesDeLaClasse(uint32_t ARessource) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t m : FXiModuleNotation->ModulesNotationDeRessource(FRequetesRessources->RessourceMere(ARessource)))
        eleves.Add(ElevesNotesDansModule(m));
    return eleves.Items();
}

// ---- Report-card options

bool TRequetesNotation::OptionBulletin(uint32_t AService, TOptionBulletin AOption,
                                       TParametresNotation::TypeAffichageNotation AAffichage) const {
    const auto* service = FXiServiceNotation->Donnees(AService);
    if (service == nullptr)
        return false;
    if (service->AvecParamParDefaut)
        return FParametresNotation->GetAffichage(AAffichage);
    return service->OptionsBulletin.*AOption;
}

using TOB = TypeOptionsAffichageServicesPourBulletin;
using TPN = TParametresNotation;

bool TRequetesNotation::AfficherProfService(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AfficherProfService, TPN::anProfService);
}
bool TRequetesNotation::AfficherMoyenneMatiere(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AfficherMoyenneMatiere, TPN::anMoyenneMatiere);
}
bool TRequetesNotation::AfficherSousServices(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AfficherSousServices, TPN::anAvecSousService);
}
bool TRequetesNotation::AfficherMoyennesSousServices(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AfficherMoyennesSousServices, TPN::anMoyenneSousService);
}
bool TRequetesNotation::AppreciationParSousService(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AppreciationParSousService, TPN::anAppreciationSousService);
}
bool TRequetesNotation::AfficherProfsSousServices(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AfficherProfsSousServices, TPN::anProfSousService);
}
bool TRequetesNotation::AfficherMatieresSousServices(uint32_t AService) const {
    return OptionBulletin(AService, &TOB::AfficherMatieresSousServices, TPN::anMatiereSousService);
}

// ---- Other questions

void TRequetesNotation::NombresDeNotes(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode, uint32_t AEleve,
                                       bool APubliesSeulement, int32_t& ADevoirsAvecNote,
                                       int32_t& ANotesDeLEleve) const {
    ADevoirsAvecNote = 0;
    ANotesDeLEleve = 0;
    const TCardinalDynArray ressources = RessourcesDuServiceDeGenres(AService, cGenresClassesEtParties);
    for (uint32_t d : DevoirsDuServicePourRessource(AService, ACalendrier, APeriode, 0)) {
        if (APubliesSeulement && !FXiDevoir->EstPublie(d))
            continue;
        const TDateTime date = FXiDevoir->DateDeDevoir(d);
        const bool eleveConcerne = AEleve != 0 && EleveDansRessourcesALaDate(AEleve, ressources, date);
        bool uneNote = false;
        for (uint32_t n : FXiNoteDEleve->NotesDeDevoir(d)) {
            const auto* note = FXiNoteDEleve->Donnees(n);
            if (note == nullptr || !EstNote(note->Note))
                continue;
            if (AEleve == 0 || eleveConcerne) {
                uneNote = true;
                break;
            }
        }
        if (uneNote)
            ++ADevoirsAvecNote;
        if (eleveConcerne && EstNote(FXiNoteDEleve->NoteDEleveAuDevoir(d, AEleve)))
            ++ANotesDeLEleve;
    }
}

bool TRequetesNotation::AppreciationsMasqueesPourService(uint32_t AService) const {
    TypeEnsembleCardinal meres;
    for (uint32_t r : RessourcesDuServiceDeGenres(AService, cGenresClassesEtParties))
        meres.Add(FRequetesRessources->RessourceMere(r));
    for (uint32_t g : RessourcesDuServiceDeGenres(AService, TypeGenresRessource{TypeGenreRessource::Groupe}))
        for (uint32_t c : FRequetesRessources->SousRessources(g))
            meres.Add(FRequetesRessources->RessourceMere(c));
    for (uint32_t m : meres.Items()) {
        const auto* ressource = FXiRessource->Donnees(m);
        if (ressource == nullptr)
            continue;
        const auto* maquette = FXiMaquetteBulletin->Donnees(ressource->NumeroMaquetteBulletin);
        if (maquette != nullptr
            && maquette->OptionsAffichageServiceEtMoyenne.Contient(
                TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AfficherAppreciations))
            return false;
    }
    return true;
}

TypeBilanMinutesAbsence TRequetesNotation::AbsencesDeLElevePourBulletin(uint32_t AEleve, uint32_t AClasse,
                                                                         uint32_t ACalendrier, uint32_t APeriode) const {
    TypeBilanMinutesAbsence total;
    TCardinalDynArray periodes = PeriodesDemandees(ACalendrier, APeriode);
    if (APeriode == 0 && ACalendrier == 0)
        periodes = FXiRelationRessourcePeriodeNotation->PeriodesDeRessource(FRequetesRessources->RessourceMere(AClasse));
    for (uint32_t p : periodes) {
        const TDateTime debut = DateDebutPeriodePourRessource(AClasse, p);
        const TDateTime fin = DateFinPeriodePourRessource(AClasse, p);
        if (!(debut > TDateTime()) || !(fin > TDateTime()))
            continue;
        const TypeBilanMinutesAbsence bilan = FRequetesAbsenceEleve->BilanMinutesAbsenceEntreDates(AEleve, debut, fin);
        total.NonReglees += bilan.NonReglees;
        total.NonRegleesAppelOblig += bilan.NonRegleesAppelOblig;
        total.Reglees += bilan.Reglees;
        total.RegleesAppelOblig += bilan.RegleesAppelOblig;
    }
    return total;
}

QString TRequetesNotation::ObservationGeneraleDeLEleve(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode) const {
    if (APeriode == 0)
        return QString();
    const auto* r = FXiRelationEleveRessourcePeriodeNotation->Donnees(
        FXiRelationEleveRessourcePeriodeNotation->RelationDe(AEleve, AClasse, APeriode));
    return r != nullptr ? r->ObservationGenerale : QString();
}

uint32_t TRequetesNotation::DecisionDeLEleve(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode) const {
    if (APeriode == 0)
        return 0;
    const auto* r = FXiRelationEleveRessourcePeriodeNotation->Donnees(
        FXiRelationEleveRessourcePeriodeNotation->RelationDe(AEleve, AClasse, APeriode));
    return r != nullptr ? r->NumeroDecision : 0;
}

bool TRequetesNotation::SeuilSuperieurAuBareme(uint32_t ABaremeEntier) const {
    const TypeNote bareme = ComposerNote(ABaremeEntier, 0);
    for (uint32_t n : TypeParcoursNumerosXi(FXiServiceNotation)) {
        const TypeNote seuil = FXiServiceNotation->Donnees(n)->MoyenneEliminatoireECTS;
        if (EstNote(seuil) && seuil > bareme)
            return true;
    }
    for (uint32_t n : TypeParcoursNumerosXi(FXiModuleNotation)) {
        const TypeNote seuil = FXiModuleNotation->Donnees(n)->MoyenneSeuilECTS;
        if (EstNote(seuil) && seuil > bareme)
            return true;
    }
    return false;
}

} // namespace zv
