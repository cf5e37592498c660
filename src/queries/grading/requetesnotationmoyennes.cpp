// The averages of students and classes, level by level: grades, kinds, services, modules, general.

#include "model/documents/maquettes.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/modulesnotation.h"
#include "model/resources/ressources.h"
#include "queries/grading/requetesnotation.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>
#include <map>

namespace zv {

namespace {

constexpr TypeNote cCoefficientUnMoyenne = 256;

void AjouterSiAbsent(TypeDictionnaireNotes& ADictionnaire, uint32_t ACle, TypeNote AValeur) {
    if (!ADictionnaire.contains(ACle))
        ADictionnaire.insert(ACle, AValeur);
}

void Fusionner(TypeDictionnaireNotes& ACible, const TypeDictionnaireNotes& ASource) {
    for (auto it = ASource.cbegin(); it != ASource.cend(); ++it)
        ACible.insert(it.key(), it.value());
}

TypeTableauDeNotes TableDeNotesVide() {
    TypeTableauDeNotes t;
    InitialiserTableauDeNotes(t);
    return t;
}

} // namespace

TCardinalDynArray TRequetesNotation::PeriodesDeLaRessourceOuDemandees(uint32_t ARessource, uint32_t ACalendrier,
                                                                      uint32_t APeriode) const {
    if (APeriode != 0 || ACalendrier != 0)
        return PeriodesDemandees(ACalendrier, APeriode);
    return FXiRelationRessourcePeriodeNotation->PeriodesDeRessource(ARessource);
}

TypeMoyenneEtNotes TRequetesNotation::NotesDeLEleveDansService(uint32_t AService, uint32_t AGenre, uint32_t AClasse,
                                                               uint32_t AEleve, const TCardinalDynArray& APeriodes,
                                                               bool APubliesSeulement) const {
    TypeMoyenneEtNotes resultat;
    resultat.Table = TableDeNotesVide();
    TypeDictionnaireNotes& d = resultat.Dictionnaire;
    TypeEnsembleCardinal parties;
    if (AClasse != 0)
        parties.Add(FRequetesRessources->SousRessources(AClasse));
    TypeEnsembleCardinal ressources;
    ressources.Add(RessourcesDuServiceDeGenres(AService, cGenresClassesEtParties));
    for (uint32_t sous : FXiRelationServicesNotation->SousServices(AService))
        ressources.Add(RessourcesDuServiceDeGenres(sous, cGenresClassesEtParties));
    const TypeEnsembleCardinal partiesDuService = parties * ressources;
    TypeEnsembleCardinal periodesDemandees;
    periodesDemandees.Add(APeriodes);

    TCardinalDynArray devoirs = DevoirsDuServiceEtSousServices(AService);
    std::sort(devoirs.begin(), devoirs.end());
    for (uint32_t a : devoirs) {
        const TypeDevoir* devoir = FXiDevoir->Donnees(a);
        if (devoir == nullptr || (AGenre != 0 && devoir->NumeroGenreNotation != AGenre))
            continue;
        if (APubliesSeulement && !FXiDevoir->EstPublie(a))
            continue;
        const TDateTime date = devoir->DateDevoir;
        if (AClasse == 0) {
            if (!EleveConcerneParDevoir(AEleve, a)) {
                AjouterSiAbsent(d, a, NoteVide);
                continue;
            }
        } else if (!FRequetesEleves->EleveDansRessourceALaDate(AEleve, AClasse, date)
                   && !partiesDuService.Intersects(
                       FRequetesEleves->RessourcesDeLEleve(AEleve, cGenresClassesEtParties, date))) {
            AjouterSiAbsent(d, a, NoteVide);
            continue;
        }
        TypeEnsembleCardinal periodes;
        const auto* liens = FXiRelationDevoirRessourcePeriodeNotation;
        if (AClasse != 0) {
            if (ressources.Contains(AClasse))
                periodes.Add(liens->PeriodesDeDevoirPourRessource(AClasse, a));
            for (uint32_t r : partiesDuService.Items())
                periodes.Add(liens->PeriodesDeDevoirPourRessource(r, a));
        } else {
            for (uint32_t r : ressources.Items())
                if (FRequetesEleves->EleveDansRessourceALaDate(AEleve, r, date))
                    periodes.Add(FXiRelationRessourcePeriodeNotation->PeriodesDeRessource(FRequetesRessources->RessourceMere(r)));
            periodes.Intersect(liens->PeriodesDeDevoir(a));
        }
        if (!periodes.Intersects(periodesDemandees)) {
            AjouterSiAbsent(d, a, NoteVide);
            continue;
        }
        const TypeNote note = FXiNoteDEleve->NoteDEleveAuDevoir(a, AEleve);
        AjouterSiAbsent(d, a, note);
        FRequetesCalculMoyenne->AjouterNote(note, devoir->Coefficient, devoir->Facultatif && !devoir->Bonus,
                                            devoir->Bonus, false, devoir->Bareme, devoir->RamenerSur20,
                                            resultat.Table);
    }
    return resultat;
}

TypeDictionnaireNotes TRequetesNotation::NotesDeLEleveParDevoir(uint32_t AService, uint32_t AEleve,
                                                                bool APubliesSeulement) const {
    TypeDictionnaireNotes notes;
    for (uint32_t a : DevoirsDuServiceEtSousServices(AService))
        if ((!APubliesSeulement || FXiDevoir->EstPublie(a)) && EleveConcerneParDevoir(AEleve, a))
            notes.insert(a, FXiNoteDEleve->NoteDEleveAuDevoir(a, AEleve));
    return notes;
}

TypeNote TRequetesNotation::CoefficientPeriodeDeLEleve(bool AClasseUtilisee, uint32_t AClasse, uint32_t AService,
                                                       uint32_t AEleve, uint32_t APeriode) const {
    if (AClasseUtilisee)
        return FXiRelationRessourcePeriodeNotation->CoefficientDePeriodePourRessource(AClasse, APeriode);
    const TCardinalDynArray duService = RessourcesDuServiceDeGenres(AService, cGenresClassesEtParties);
    TypeEnsembleCardinal meres;
    for (uint32_t r : FRequetesEleves->RessourcesDeLEleve(AEleve, cGenresClassesEtParties, TDateTime()))
        meres.Add(FRequetesRessources->RessourceMere(r));
    uint32_t unique = 0;
    int nombre = 0;
    for (uint32_t m : meres.Items())
        if (duService.contains(m)) {
            unique = m;
            ++nombre;
        }
    if (nombre == 1)
        return FXiRelationRessourcePeriodeNotation->CoefficientDePeriodePourRessource(unique, APeriode);
    return cCoefficientUnMoyenne;
}

template <class Periode>
TypeMoyenneEtNotes TRequetesNotation::MoyenneParEleveEtPeriode(uint32_t AService, uint32_t AClasse, uint32_t AEleve,
                                                               const TCardinalDynArray& APeriodes, uint8_t AOptions,
                                                               TypeArrondiNote AArrondiEleve,
                                                               const Periode& AMoyennePeriode) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    const bool regroupees = AOptions & cMoyenneNotesRegroupees;
    const bool tous = AOptions & cMoyenneTousEleves;
    const bool classeUtilisee = !(AOptions & cMoyenneSansClasse) && AClasse != 0 && FXiRessource->Existe(AClasse);
    const uint32_t classe = classeUtilisee ? AClasse : 0;
    TypeEnsembleCardinal eleves;
    if (!tous)
        eleves.Add(AEleve);
    else
        for (uint32_t p : APeriodes)
            eleves.Add(classeUtilisee ? ElevesDeLaRessourceDansPeriodes(AClasse, 0, p, false)
                                      : ElevesDuService(AService, 0, p));

    TypeMoyenneEtNotes resultat;
    resultat.Table = TableDeNotesVide();
    TypeMoyenneEtNotes dernier;
    TypeNote moyenneEleve = NoteIndefinie;
    TypeTableauDeNotes tableEleve;
    TypeDictionnaireNotes dictionnaireEleve;
    for (uint32_t e : eleves.Items()) {
        tableEleve = TableDeNotesVide();
        dictionnaireEleve.clear();
        for (uint32_t p : APeriodes) {
            // Tp and its dictionary, and Mp ready to be weighed.
            dernier = AMoyennePeriode(e, p, classe);
            const TypeNote c = CoefficientPeriodeDeLEleve(classeUtilisee, AClasse, AService, e, p);
            if (regroupees) {
                calcul.FiltrerNotes(dernier.Table, tableEleve, true, false, false, false, false);
                Fusionner(dictionnaireEleve, dernier.Dictionnaire);
            } else {
                calcul.AjouterNote(dernier.Moyenne, c, false, false, false, bareme, false, tableEleve);
                if (APeriodes.size() > 1 && !tous)
                    dictionnaireEleve.insert(p, dernier.Moyenne);
            }
        }
        moyenneEleve = calcul.CalculerMoyenneSurBareme(tableEleve, !regroupees, cCoefficientUnMoyenne, cCoefficientUnMoyenne, AArrondiEleve, bareme, true);
        if (tous) {
            calcul.AjouterNote(moyenneEleve, cCoefficientUnMoyenne, false, false, false, bareme, false, resultat.Table);
            resultat.Dictionnaire.insert(e, moyenneEleve);
        }
    }
    if (tous)
        resultat.Moyenne = calcul.CalculerMoyenneSurBareme(resultat.Table, !regroupees, cCoefficientUnMoyenne, cCoefficientUnMoyenne,
                                                           TypeArrondiNote::PasDArrondi, bareme, true);
    else if (APeriodes.size() == 1)
        resultat = dernier;
    else {
        resultat.Table = tableEleve;
        resultat.Dictionnaire = dictionnaireEleve;
        resultat.Moyenne = moyenneEleve;
    }
    return resultat;
}

TypeMoyenneEtNotes TRequetesNotation::MoyenneEleveServiceParGenre(uint32_t AService, uint32_t AGenre,
                                                                  uint32_t AClasse, uint32_t AEleve,
                                                                  const TCardinalDynArray& APeriodes,
                                                                  uint8_t AOptions) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    const bool regroupees = AOptions & cMoyenneNotesRegroupees;
    const bool publiees = AOptions & cMoyennePubliesSeulement;
    const uint32_t pere = FXiRelationServicesNotation->ServicePere(AService);
    const TCardinalDynArray sousServices = FXiRelationServicesNotation->SousServices(AService);
    const uint8_t optionsSous = AOptions & ~cMoyenneTousEleves;
    auto periode = [&](uint32_t AEleveLu, uint32_t APeriode, uint32_t AClasseLue) {
        TypeMoyenneEtNotes p;
        p.Table = TableDeNotesVide();
        TypeNote haute = cCoefficientUnMoyenne, basse = cCoefficientUnMoyenne;
        const auto* relation = FXiRelationPeriodeNotationServiceNotation->Donnees(FXiRelationPeriodeNotationServiceNotation->RelationDe(APeriode, AService));
        if (relation != nullptr) {
            if (sousServices.isEmpty()) {
                p = NotesDeLEleveDansService(AService, AGenre, AClasseLue, AEleveLu, {APeriode}, publiees);
                if (pere == 0 || MoyenneParSousServiceDansPeriode(pere, APeriode)) {
                    haute = relation->CoefficientNoteHaute;
                    basse = relation->CoefficientNoteBasse;
                }
            } else if (!relation->MoyenneParSousMatiere || regroupees) {
                // The sub-services' grades pooled; the service's own assignments are not read.
                for (uint32_t sous : sousServices)
                    calcul.FiltrerNotes(
                        NotesDeLEleveDansService(sous, AGenre, AClasseLue, AEleveLu, {APeriode}, publiees).Table,
                        p.Table, true, false, false, false, false);
                haute = relation->CoefficientNoteHaute;
                basse = relation->CoefficientNoteBasse;
            } else
                for (uint32_t sous : sousServices) {
                    const TypeNote m =
                        MoyenneEleveServiceParGenre(sous, AGenre, AClasseLue, AEleveLu, {APeriode}, optionsSous).Moyenne;
                    calcul.AjouterNote(m, FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(APeriode, sous),
                                       false, false, false, bareme, false, p.Table);
                    p.Dictionnaire.insert(sous, m);
                }
        }
        p.Moyenne = calcul.CalculerMoyenneSurBareme(p.Table, !regroupees, haute, basse, TypeArrondiNote::PasDArrondi,
                                                    bareme, true);
        return p;
    };
    return MoyenneParEleveEtPeriode(AService, AClasse, AEleve, APeriodes, AOptions, TypeArrondiNote::PasDArrondi,
                                    periode);
}

TypeMoyenneEtNotes TRequetesNotation::MoyenneEleveService(uint32_t AService, uint32_t AClasse, uint32_t AEleve,
                                                          const TCardinalDynArray& APeriodes, uint8_t AOptions) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    const bool regroupees = AOptions & cMoyenneNotesRegroupees;
    const uint32_t pere = FXiRelationServicesNotation->ServicePere(AService);
    const TCardinalDynArray sousServices = FXiRelationServicesNotation->SousServices(AService);
    const uint8_t optionsSous = AOptions & ~cMoyenneTousEleves;
    auto periode = [&](uint32_t AEleveLu, uint32_t APeriode, uint32_t AClasseLue) {
        TypeMoyenneEtNotes p;
        p.Table = TableDeNotesVide();
        TypeArrondiNote arrondi = TypeArrondiNote::PasDArrondi;
        const auto* relation = FXiRelationPeriodeNotationServiceNotation->Donnees(FXiRelationPeriodeNotationServiceNotation->RelationDe(APeriode, AService));
        if (relation != nullptr) {
            if (sousServices.isEmpty() || !relation->MoyenneParSousMatiere || regroupees) {
                for (uint32_t genre : FXiRelationServiceNotationGenreNotation->GenresNotationDeService(AService)) {
                    const TypeMoyenneEtNotes k =
                        MoyenneEleveServiceParGenre(AService, genre, AClasseLue, AEleveLu, {APeriode}, optionsSous);
                    if (regroupees) {
                        calcul.FiltrerNotes(k.Table, p.Table, true, false, false, false, false);
                        Fusionner(p.Dictionnaire, k.Dictionnaire);
                    } else {
                        calcul.AjouterNote(k.Moyenne,
                                           FXiRelationServiceNotationGenreNotation->CoefficientDeGenrePourService(AService, genre),
                                           false, false, false, bareme, false, p.Table);
                        p.Dictionnaire.insert(genre, k.Moyenne);
                    }
                }
                if (pere == 0 || MoyenneParSousServiceDansPeriode(pere, APeriode))
                    arrondi = relation->Arrondi;
            } else {
                for (uint32_t sous : sousServices) {
                    const TypeNote m = MoyenneEleveService(sous, AClasseLue, AEleveLu, {APeriode}, optionsSous).Moyenne;
                    calcul.AjouterNote(m, FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(APeriode, sous),
                                       false, false, false, bareme, false, p.Table);
                    p.Dictionnaire.insert(sous, m);
                }
                arrondi = relation->Arrondi;
            }
        }
        p.Moyenne = calcul.CalculerMoyenneSurBareme(p.Table, !regroupees, cCoefficientUnMoyenne, cCoefficientUnMoyenne, TypeArrondiNote::PasDArrondi,
                                                    bareme, true);
        if (!regroupees) {
            p.Moyenne = calcul.AppliquerCorrection(p.Moyenne, BonusDeLEleve(AService, APeriode, AEleveLu, true));
            calcul.Arrondir(p.Moyenne, arrondi, true);
        }
        return p;
    };
    TypeArrondiNote arrondiEleve = TypeArrondiNote::PasDArrondi;
    if ((AOptions & cMoyenneTousEleves) && APeriodes.size() == 1)
        arrondiEleve = FXiRelationPeriodeNotationServiceNotation->ArrondiMoyClasseGroupePourService(APeriodes.first(), AService);
    return MoyenneParEleveEtPeriode(AService, AClasse, AEleve, APeriodes, AOptions, arrondiEleve, periode);
}

TypeNote TRequetesNotation::BonusDeLEleve(uint32_t AService, uint32_t APeriode, uint32_t AEleve, bool AVerifier) const {
    const uint32_t relation = FXiRelationPeriodeNotationServiceNotation->RelationDe(APeriode, AService);
    if (AVerifier && !FXiRelationPeriodeNotationServiceNotation->AvecBonusDeRelation(relation))
        return 0;
    const auto* bonus = FXiRelationEleveServiceNotation->Donnees(FXiRelationEleveServiceNotation->RelationDe(AEleve, relation));
    return bonus != nullptr ? bonus->Bonus : TypeNote(0);
}

TypeMoyenneEtNotes TRequetesNotation::MoyenneEleveModule(uint32_t AModule, uint32_t AEleve,
                                                         const TCardinalDynArray& APeriodes, uint8_t AOptions) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    const bool tous = AOptions & cMoyenneTousEleves;
    const bool sansClasse = AOptions & cMoyenneSansClasse;
    const bool plusieurs = APeriodes.size() > 1;
    const uint32_t premiere = APeriodes.isEmpty() ? 0 : APeriodes.first();
    TypeMoyenneEtNotes resultat;
    resultat.Table = TableDeNotesVide();
    const TypeModuleNotation* module = FXiModuleNotation->Donnees(AModule);
    if (module == nullptr)
        return resultat;
    const uint32_t classe = sansClasse ? 0 : module->NumeroRessource;
    const TCardinalDynArray services = FXiRelationServiceNotationModuleNotation->ServicesDeModule(AModule);
    TypeEnsembleCardinal eleves;
    if (!tous)
        eleves.Add(AEleve);
    else if (!sansClasse)
        for (uint32_t p : APeriodes)
            eleves.Add(ElevesDeLaRessourceDansPeriodes(classe, 0, p, false));
    else
        for (uint32_t s : services)
            for (uint32_t p : APeriodes)
                eleves.Add(ElevesDuService(s, 0, p));
    const uint8_t options = AOptions & ~cMoyenneTousEleves;
    const TypeArrondiNote arrondi = tous || plusieurs
                                      ? TypeArrondiNote::PasDArrondi
                                      : FXiRelationPeriodeNotationModuleNotation->ArrondiElevePourModule(AModule, premiere);

    TypeTableauDeNotes tableEleve;
    TypeDictionnaireNotes servicesEleve, periodesEleve;
    TypeNote moyenneEleve = NoteIndefinie;
    for (uint32_t e : eleves.Items()) {
        tableEleve = TableDeNotesVide();
        servicesEleve.clear();
        periodesEleve.clear();
        std::map<uint32_t, TypeTableauDeNotes> tablesPeriodes;
        for (uint32_t s : services) {
            const TypeNote m = MoyenneEleveService(s, classe, e, APeriodes, options).Moyenne;
            servicesEleve.insert(s, m);
            if (FXiRelationServicesNotation->ServicePere(s) != 0)
                continue;
            // An optional service only adds its points above half the scale.
            const bool facultatif = FXiServiceNotation->EstFacultatif(s);
            const TypeNote coefficient =
                FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(premiere, s);
            calcul.AjouterNote(m, coefficient, false, facultatif, false, bareme, false, tableEleve);
            if (plusieurs && !tous)
                for (uint32_t p : APeriodes) {
                    auto [it, nouvelle] = tablesPeriodes.try_emplace(p);
                    if (nouvelle)
                        InitialiserTableauDeNotes(it->second);
                    calcul.AjouterNote(MoyenneEleveService(s, classe, e, {p}, options).Moyenne, coefficient, false,
                                       facultatif, false, bareme, false, it->second);
                }
        }
        for (const auto& [p, table] : tablesPeriodes)
            periodesEleve.insert(p, calcul.CalculerMoyenne(table, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, TypeArrondiNote::PasDArrondi));
        moyenneEleve = calcul.CalculerMoyenneSurBareme(tableEleve, !(AOptions & cMoyenneNotesRegroupees), cCoefficientUnMoyenne,
                                                       cCoefficientUnMoyenne, arrondi, bareme, true);
        if (tous) {
            calcul.AjouterNote(moyenneEleve, cCoefficientUnMoyenne, false, false, false, bareme, false, resultat.Table);
            resultat.Dictionnaire.insert(e, moyenneEleve);
        }
    }
    if (tous) {
        const TypeArrondiNote general = plusieurs ? TypeArrondiNote::PasDArrondi
                                                  : FXiRelationPeriodeNotationModuleNotation->ArrondiGeneralPourModule(AModule, premiere);
        resultat.Moyenne = calcul.CalculerMoyenne(resultat.Table, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, general);
    } else {
        resultat.Table = tableEleve;
        resultat.Dictionnaire = plusieurs ? periodesEleve : servicesEleve;
        resultat.Moyenne = moyenneEleve;
    }
    return resultat;
}

TypeMoyennesEleveDansClasse TRequetesNotation::MoyennesEleveDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                                       const TCardinalDynArray& APeriodes,
                                                                       uint8_t AOptions) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    const uint8_t options = AOptions & (cMoyenneSansCorrection | cMoyennePubliesSeulement);
    const bool une = APeriodes.size() == 1;
    const uint32_t premiere = APeriodes.isEmpty() ? 0 : APeriodes.first();
    TypeMoyennesEleveDansClasse r;
    r.TableModules = TableDeNotesVide();
    r.TableServices = TableDeNotesVide();
    const TypeArrondiNote arrondi =
        une ? FXiRelationRessourcePeriodeNotation->ArrondiPourRessource(AClasse, premiere) : TypeArrondiNote::PasDArrondi;
    if (FXiRessource->Existe(AClasse) && FXiRessource->GenreDeRessource(AClasse) == TypeGenreRessource::Classe) {
        for (uint32_t g : FXiModuleNotation->ModulesNotationDeRessource(AClasse)) {
            const TypeMoyenneEtNotes module = MoyenneEleveModule(g, AEleve, APeriodes, options);
            if (!une)
                for (uint32_t s : FXiRelationServiceNotationModuleNotation->ServicesDeModule(g)) {
                    const TypeNote m = MoyenneEleveService(s, AClasse, AEleve, APeriodes, options).Moyenne;
                    calcul.AjouterNote(m, FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(premiere, s),
                                       false, false, false, bareme, false, r.TableServices);
                    AjouterSiAbsent(r.Services, s, m);
                }
            else {
                for (auto it = module.Dictionnaire.cbegin(); it != module.Dictionnaire.cend(); ++it)
                    AjouterSiAbsent(r.Services, it.key(), it.value());
                calcul.FiltrerNotes(module.Table, r.TableServices, true, false, false, false, false);
            }
            AjouterSiAbsent(r.Modules, g, module.Moyenne);
            const TypeModuleNotation* lu = FXiModuleNotation->Donnees(g);
            calcul.AjouterNote(module.Moyenne, lu != nullptr ? lu->Coefficient : cCoefficientUnMoyenne, false, false, false, bareme,
                               false, r.TableModules);
        }
        r.MoyenneGenerale = calcul.CalculerMoyenne(r.TableModules, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, arrondi);
        if (une && !(options & cMoyenneSansCorrection)) {
            const auto* ressource = FXiRessource->Donnees(AClasse);
            const auto* maquette = ressource != nullptr ? FXiMaquetteBulletin->Donnees(ressource->NumeroMaquetteBulletin)
                                                        : nullptr;
            const auto* eleve = FXiRelationEleveRessourcePeriodeNotation->Donnees(
                FXiRelationEleveRessourcePeriodeNotation->RelationDe(AEleve, AClasse, premiere));
            if (maquette != nullptr && eleve != nullptr && eleve->Correction != 0
                && maquette->OptionsAffichageServiceEtMoyenne.Contient(
                    TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AutoriserCorrection))
                r.MoyenneGenerale = calcul.AppliquerCorrection(r.MoyenneGenerale, eleve->Correction);
        }
    } else {
        for (uint32_t s : FXiRelationRessourceServiceNotation->ServicesDeRessource(AClasse)) {
            const TypeNote m = MoyenneEleveService(s, AClasse, AEleve, APeriodes, options).Moyenne;
            AjouterSiAbsent(r.Services, s, m);
            if (FXiRelationServicesNotation->ServicePere(s) == 0)
                calcul.AjouterNote(m, FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(premiere, s),
                                   false, false, false, bareme, false, r.TableServices);
        }
        r.MoyenneGenerale = calcul.CalculerMoyenne(r.TableServices, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, arrondi);
    }
    return r;
}

TypeMoyennesDeLaClasse TRequetesNotation::MoyennesDeLaClasse(uint32_t AClasse, uint32_t ACalendrier, uint32_t APeriode,
                                                             bool APubliesSeulement) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    const TCardinalDynArray periodes = PeriodesDeLaRessourceOuDemandees(AClasse, ACalendrier, APeriode);
    const bool une = periodes.size() == 1;
    const uint32_t premiere = periodes.isEmpty() ? 0 : periodes.first();
    // The correction is left to the corrected average, so it is counted once.
    const uint8_t options = cMoyenneSansCorrection | (APubliesSeulement ? cMoyennePubliesSeulement : 0);
    TypeEnsembleCardinal eleves;
    eleves.Add(ElevesDeLaRessourceDansPeriodes(AClasse, ACalendrier, APeriode, false));
    eleves.Intersect(ElevesNotesDansModulesDeLaClasse(AClasse));

    std::map<uint32_t, TypeTableauDeNotes> modules, services;
    auto ajouter = [&](std::map<uint32_t, TypeTableauDeNotes>& ATables, uint32_t ACle, TypeNote AValeur) {
        auto [it, nouvelle] = ATables.try_emplace(ACle);
        if (nouvelle)
            InitialiserTableauDeNotes(it->second);
        calcul.AjouterNote(AValeur, cCoefficientUnMoyenne, false, false, false, bareme, false, it->second);
    };
    TypeTableauDeNotes generales = TableDeNotesVide(), corrigees = TableDeNotesVide();
    for (uint32_t e : eleves.Items()) {
        const TypeMoyennesEleveDansClasse m = MoyennesEleveDansClasse(e, AClasse, periodes, options);
        for (auto it = m.Modules.cbegin(); it != m.Modules.cend(); ++it)
            ajouter(modules, it.key(), it.value());
        for (auto it = m.Services.cbegin(); it != m.Services.cend(); ++it)
            ajouter(services, it.key(), it.value());
        calcul.AjouterNote(m.MoyenneGenerale, cCoefficientUnMoyenne, false, false, false, bareme, false, generales);
        if (une) {
            const auto* relation = FXiRelationEleveRessourcePeriodeNotation->Donnees(
                FXiRelationEleveRessourcePeriodeNotation->RelationDe(e, AClasse, premiere));
            const TypeNote correction = relation != nullptr ? relation->Correction : TypeNote(0);
            calcul.AjouterNote(calcul.AppliquerCorrection(m.MoyenneGenerale, correction), cCoefficientUnMoyenne, false, false, false,
                               bareme, false, corrigees);
        }
    }
    TypeMoyennesDeLaClasse r;
    for (const auto& [module, table] : modules)
        r.Modules.insert(module, calcul.CalculerMoyenne(table, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne,
                                                        une ? FXiRelationPeriodeNotationModuleNotation->ArrondiGeneralPourModule(module, premiere)
                                                            : TypeArrondiNote::PasDArrondi));
    for (const auto& [service, table] : services)
        r.Services.insert(service, calcul.CalculerMoyenne(table, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne,
                                                          une ? FXiRelationPeriodeNotationServiceNotation->ArrondiMoyClasseGroupePourService(premiere, service)
                                                              : TypeArrondiNote::PasDArrondi));
    if (eleves.Items().isEmpty()) {
        if (FXiRessource->GenreDeRessource(AClasse) == TypeGenreRessource::Classe)
            for (uint32_t g : FXiModuleNotation->ModulesNotationDeRessource(AClasse)) {
                r.Modules.insert(g, NoteIndefinie);
                for (uint32_t s : FXiRelationServiceNotationModuleNotation->ServicesDeModule(g))
                    r.Services.insert(s, NoteIndefinie);
            }
        else {
            r.Modules.clear();
            for (uint32_t s : FXiRelationRessourceServiceNotation->ServicesDeRessource(AClasse))
                r.Services.insert(s, NoteIndefinie);
        }
    }
    r.MoyenneGenerale = calcul.CalculerMoyenne(generales, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, TypeArrondiNote::PasDArrondi);
    r.MoyenneGeneraleCorrigee =
        une ? calcul.CalculerMoyenne(corrigees, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, TypeArrondiNote::PasDArrondi) : NoteVide;
    return r;
}

TypeMoyenneEtNotes TRequetesNotation::MoyennesDesServicesDeLaRessource(uint32_t ARessource, uint32_t ACalendrier,
                                                                       uint32_t APeriode, bool APubliesSeulement,
                                                                       bool ADepuisClasse) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    TypeEnsembleCardinal periodes;
    periodes.Add(ADepuisClasse ? PeriodesDeLaRessourceOuDemandees(ARessource, ACalendrier, APeriode)
                               : PeriodesDemandees(ACalendrier, APeriode));
    const uint8_t options =
        (APubliesSeulement ? cMoyennePubliesSeulement : 0) | (ADepuisClasse ? 0 : cMoyenneSansClasse);
    TypeEnsembleCardinal elevesClasse;
    if (ADepuisClasse)
        elevesClasse.Add(ElevesDeLaRessourceDansPeriodes(ARessource, ACalendrier, APeriode, false));
    TCardinalDynArray ressources{ARessource};
    if (FXiRessource->GenreDeRessource(ARessource) == TypeGenreRessource::Classe)
        ressources.append(FRequetesRessources->SousRessources(ARessource));
    TCardinalDynArray services;
    auto ajouterService = [&](uint32_t AService) {
        if (!services.contains(AService))
            services.append(AService);
    };
    for (uint32_t r : ressources)
        for (uint32_t s : FXiRelationRessourceServiceNotation->ServicesDeRessource(r)) {
            ajouterService(s);
            if (const uint32_t pere = FXiRelationServicesNotation->ServicePere(s))
                ajouterService(pere);
        }

    TypeMoyenneEtNotes resultat;
    resultat.Table = TableDeNotesVide();
    for (uint32_t s : services) {
        TypeEnsembleCardinal eleves = elevesClasse;
        if (!ADepuisClasse)
            eleves.Add(ElevesDuService(s, ACalendrier, APeriode));
        if (APeriode == 0 && ACalendrier == 0)
            periodes.Add(FXiRelationPeriodeNotationServiceNotation->PeriodesDeService(s));
        const TCardinalDynArray lesPeriodes = periodes.Items();
        TypeTableauDeNotes table = TableDeNotesVide();
        for (uint32_t e : eleves.Items())
            calcul.AjouterNote(MoyenneEleveService(s, ARessource, e, lesPeriodes, options).Moyenne, cCoefficientUnMoyenne, false, false,
                               false, bareme, false, table);
        const TypeArrondiNote arrondi =
            lesPeriodes.size() == 1
                ? FXiRelationPeriodeNotationServiceNotation->ArrondiMoyClasseGroupePourService(lesPeriodes.first(), s)
                : TypeArrondiNote::PasDArrondi;
        const TypeNote moyenne = calcul.CalculerMoyenne(table, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, arrondi);
        resultat.Dictionnaire.insert(s, moyenne);
        if (FXiRelationServicesNotation->ServicePere(s) == 0)
            calcul.AjouterNote(moyenne, FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(APeriode, s),
                               false, false, false, bareme, false, resultat.Table);
    }
    resultat.Moyenne = calcul.CalculerMoyenne(resultat.Table, true, cCoefficientUnMoyenne, cCoefficientUnMoyenne, TypeArrondiNote::PasDArrondi);
    return resultat;
}

TypeServiceSurBulletin TRequetesNotation::ServiceAAfficherSurBulletin(
    uint32_t AService, uint32_t AClasse, uint32_t AEleve, uint32_t ACalendrier, uint32_t APeriode,
    bool APubliesSeulement, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels) const {
    using Q = TypeOptionsQuelsServicesPourReleveEtBulletin;
    TypeServiceSurBulletin r;
    const TCardinalDynArray periodes = PeriodesDeLaRessourceOuDemandees(AClasse, ACalendrier, APeriode);
    if (!periodes.isEmpty()) {
        TypeMoyenneEtNotes m = MoyenneEleveService(AService, AClasse, AEleve, periodes,
                                                   APubliesSeulement ? cMoyennePubliesSeulement : 0);
        r.Moyenne = m.Moyenne;
        r.Devoirs = std::move(m.Dictionnaire);
    }
    const TypeMoyenneEtNotes notes = NotesDeLEleveDansService(AService, 0, AClasse, AEleve, periodes, APubliesSeulement);
    r.NombreDevoirs = int32_t(notes.Dictionnaire.size());
    const TypeTableauDeNotes& g = notes.Table;
    if (!AQuels.Contient(Q::TOQSRB_DeCoefficientNul)
        && FXiRelationPeriodeNotationServiceNotation->CoefficientServiceDansPeriode(APeriode, AService) == 0)
        return r;
    if (g.NombreNotes > 0) {
        r.AAfficher = true;
        return r;
    }
    if (!AQuels.Contient(Q::TOQSRB_SansDevoir) && r.NombreDevoirs == 0)
        return r;
    bool toutesIndefinies = g.NombreTotalNotes > 0;
    for (int i = 1; i <= g.NombreTotalNotes; ++i) {
        const TypeNote note = g.Notes(i);
        if ((note == NoteAbsent && !AQuels.Contient(Q::TOQSRB_SansNoteCauseAbsence))
            || (note == NoteDispense && !AQuels.Contient(Q::TOQSRB_SansNoteCauseDispense))
            || (note == NoteNonNote && !AQuels.Contient(Q::TOQSRB_SansNoteCauseNonNote))
            || (note == NoteInapte && !AQuels.Contient(Q::TOQSRB_SansNoteCauseInapte))
            || (note == NoteNonRendu && !AQuels.Contient(Q::TOQSRB_SansNoteCauseNonRendu)))
            return r;
        toutesIndefinies = toutesIndefinies && note == NoteIndefinie;
    }
    if (toutesIndefinies && !AQuels.Contient(Q::TOQSRB_SansNoteSansCause))
        return r;
    r.AAfficher = true;
    return r;
}

bool TRequetesNotation::ServiceAAfficher(uint32_t AService, uint32_t AClasse, uint32_t AEleve, uint32_t ACalendrier,
                                         uint32_t APeriode, bool APubliesSeulement,
                                         TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels) const {
    return ServiceAAfficherSurBulletin(AService, AClasse, AEleve, ACalendrier, APeriode, APubliesSeulement, AQuels)
        .AAfficher;
}

// ---- ECTS credits

int32_t TRequetesNotation::PointsECTSDuService(uint32_t AService, uint32_t AEleve, uint32_t AClasse,
                                               uint32_t APeriode, bool APubliesSeulement) const {
    const auto* classe = FXiRessource->Donnees(AClasse);
    if (classe != nullptr && classe->ECTSAttributionParModule)
        return 0;
    const TypeNote moyenne =
        MoyenneEleveService(AService, AClasse, AEleve, {APeriode}, APubliesSeulement ? cMoyennePubliesSeulement : 0)
            .Moyenne;
    const TypeNote seuil = FXiServiceNotation->MoyenneSeuilECTSDeService(AService);
    int32_t points = FXiServiceNotation->NombrePointsECTSDeService(AService);
    if (EstNote(seuil) && !(EstNote(moyenne) && moyenne >= seuil))
        points = 0;
    if (points == 0)
        for (uint32_t sous : FXiRelationServicesNotation->SousServices(AService))
            points += PointsECTSDuService(sous, AEleve, AClasse, APeriode, APubliesSeulement);
    return points;
}

int32_t TRequetesNotation::PointsECTSDuModule(uint32_t AModule, uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                                              bool APubliesSeulement) const {
    const uint8_t options = APubliesSeulement ? cMoyennePubliesSeulement : 0;
    const auto* classe = FXiRessource->Donnees(AClasse);
    TCardinalDynArray racines;
    for (uint32_t s : FXiRelationServiceNotationModuleNotation->ServicesDeModule(AModule))
        if (FXiRelationServicesNotation->ServicePere(s) == 0)
            racines.append(s);
    if (classe == nullptr || !classe->ECTSAttributionParModule) {
        int32_t points = 0;
        for (uint32_t s : racines)
            points += PointsECTSDuService(s, AEleve, AClasse, APeriode, APubliesSeulement);
        return points;
    }
    const TypeNote moyenne = MoyenneEleveModule(AModule, AEleve, {APeriode}, options).Moyenne;
    if (!EstNote(moyenne))
        return 0;
    const TypeNote seuil = FXiModuleNotation->MoyenneSeuilECTSDeModule(AModule);
    if (EstNote(seuil) && moyenne < seuil)
        return 0;
    const uint32_t classeDuModule = FXiModuleNotation->RessourceDeModuleNotation(AModule);
    for (uint32_t s : racines) {
        // An average equal to the eliminating one eliminates.
        const TypeNote eliminatoire = FXiServiceNotation->MoyenneEliminatoireECTSDeService(s);
        if (EstNote(eliminatoire)
            && eliminatoire >= MoyenneEleveService(s, classeDuModule, AEleve, {APeriode}, options).Moyenne)
            return 0;
    }
    return FXiModuleNotation->NombrePointsECTSDeModule(AModule);
}

int32_t TRequetesNotation::PointsECTSMaximumDuModule(uint32_t AModule, uint32_t AClasse, uint32_t APeriode,
                                                     uint32_t ACalendrier) const {
    const auto* classe = FXiRessource->Donnees(AClasse);
    if (classe != nullptr && classe->ECTSAttributionParModule)
        return FXiModuleNotation->NombrePointsECTSDeModule(AModule);
    const TCardinalDynArray periodes =
        APeriode != 0 ? TCardinalDynArray{APeriode} : FXiPeriodeNotation->PeriodesDeCalendrierNotation(ACalendrier);
    int32_t points = 0;
    for (uint32_t s : FXiRelationServiceNotationModuleNotation->ServicesDeModule(AModule))
        for (uint32_t p : periodes)
            if (ServiceActifDansPeriode(s, p))
                points += FXiServiceNotation->NombrePointsECTSDeService(s);
    return points;
}

bool TRequetesNotation::ECTSAcquisParRattrapage(uint32_t AClasse, uint32_t AEleve, uint32_t APeriode,
                                                bool APubliesSeulement) const {
    const auto* classe = FXiRessource->Donnees(AClasse);
    if (classe == nullptr || !classe->ECTSAvecRattrapage)
        return false;
    const TypeNote generale =
        MoyennesEleveDansClasse(AEleve, AClasse, {APeriode}, APubliesSeulement ? cMoyennePubliesSeulement : 0)
            .MoyenneGenerale;
    return EstNote(generale) && generale >= classe->ECTSNoteSeuilRattrapage;
}

TCardinalDynArray TRequetesNotation::ModulesDeLEleve(uint32_t AClasse, uint32_t AEleve, uint32_t APeriode,
                                                     bool AVerifier, bool APubliesSeulement,
                                                     TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels) const {
    const uint32_t calendrier = FXiPeriodeNotation->CalendrierNotationDePeriode(APeriode);
    TCardinalDynArray modules;
    for (uint32_t g : FXiModuleNotation->ModulesNotationDeRessource(AClasse))
        for (uint32_t s : FXiRelationServiceNotationModuleNotation->ServicesDeModule(g)) {
            if (FXiRelationServicesNotation->ServicePere(s) != 0 || !ServiceActifDansPeriode(s, APeriode)
                || !ElevesDuService(s, calendrier, APeriode).contains(AEleve))
                continue;
            if (AVerifier && !ServiceAAfficher(s, AClasse, AEleve, calendrier, APeriode, APubliesSeulement, AQuels))
                continue;
            modules.append(g);
            break;
        }
    return modules;
}

int32_t TRequetesNotation::PointsECTSDeLEleve(uint32_t AClasse, uint32_t AEleve, uint32_t APeriode, bool AVerifier,
                                              bool APubliesSeulement,
                                              TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AQuels,
                                              bool& ADiffere) const {
    ADiffere = false;
    const bool rattrapage = ECTSAcquisParRattrapage(AClasse, AEleve, APeriode, APubliesSeulement);
    int32_t points = 0;
    for (uint32_t g : ModulesDeLEleve(AClasse, AEleve, APeriode, AVerifier, APubliesSeulement, AQuels)) {
        if (!rattrapage) {
            points += PointsECTSDuModule(g, AEleve, AClasse, APeriode, APubliesSeulement);
            continue;
        }
        const int32_t maximum = PointsECTSMaximumDuModule(g, AClasse, APeriode, 0);
        points += maximum;
        if (maximum != PointsECTSDuModule(g, AEleve, AClasse, APeriode, APubliesSeulement))
            ADiffere = true;
    }
    return points;
}

} // namespace zv
