// Averages and ECTS credits of earlier years, from the service averages kept in the history.

#include "foundation/text/comparaisonlocale.h"
#include "model/people/eleves.h"
#include "model/resources/ressources.h"
#include "queries/grading/requetesnotation.h"
#include "records/tables/customxi.h"

#include <algorithm>
#include <map>

namespace zv {

namespace {

constexpr TypeNote cCoefficientUnHistorique = 256;
// Up to this year a module's credits were granted once, for the last period of its calendar.
constexpr int32_t cDerniereAnneeCreditsAnnuels = 2013;

using TGH = TypeGenreTableHistorique;

TypeTableauDeNotes TableHistoriqueVide() {
    TypeTableauDeNotes t;
    InitialiserTableauDeNotes(t);
    return t;
}

} // namespace

QList<int32_t> TRequetesNotationHistorique::AnneesHistorique() const {
    TypeEnsembleInteger annees;
    for (uint32_t n : TypeParcoursNumerosXi(FXiModuleNotationHistorique))
        annees.Add(FXiModuleNotationHistorique->Donnees(n)->Annee);
    for (uint32_t n : TypeParcoursNumerosXi(FXiCalendrierNotationHistorique))
        annees.Add(FXiCalendrierNotationHistorique->Donnees(n)->Annee);
    for (uint32_t n : TypeParcoursNumerosXi(FXiRelationHistoriqueRessourceEleve))
        annees.Add(FXiRelationHistoriqueRessourceEleve->Donnees(n)->Annee);
    return annees.Items();
}

bool TRequetesNotationHistorique::EstClasseHistorique(uint32_t AClasse, TGH AGenreClasse) const {
    if (AGenreClasse == TGH::TH_Promo)
        return FXiRessource->Existe(AClasse) && FXiRessource->GenreDeRessource(AClasse) == TypeGenreRessource::Classe;
    if (AGenreClasse == TGH::TH_PromoHistorique)
        return FXiRessourceHistorique->Existe(AClasse)
            && FXiRessourceHistorique->GenreDeRessourceHistorique(AClasse) == TypeGenreRessource::Classe;
    return false;
}

bool TRequetesNotationHistorique::ECTSParModuleHistorique(uint32_t AClasse, TGH AGenreClasse) const {
    if (AGenreClasse == TGH::TH_Promo) {
        const auto* classe = FXiRessource->Donnees(AClasse);
        return classe != nullptr && classe->ECTSAttributionParModule;
    }
    return FXiRessourceHistorique->ECTSAttributionParModuleDeRessource(AClasse);
}

TypeMoyenneEtNotes TRequetesNotationHistorique::MoyenneModuleHistorique(uint32_t AModule, uint32_t AEleve,
                                                                        TGH AGenreEleve,
                                                                        const TCardinalDynArray& APeriodes) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    TypeMoyenneEtNotes r;
    r.Table = TableHistoriqueVide();
    const TypeModuleNotationHistorique* module = FXiModuleNotationHistorique->Donnees(AModule);
    if (module == nullptr)
        return r;
    for (uint32_t s : FXiRelationHistoriqueServiceNotationModuleNotation->ServicesDeModule(AModule)) {
        // An optional service counts as a bonus.
        const bool facultatif = FXiServiceNotationHistorique->EstFacultatif(s);
        TypeTableauDeNotes service = TableHistoriqueVide();
        for (uint32_t p : APeriodes)
            calcul.AjouterNote(FXiMoyenneHistorique->ValeurMoyenneDeEleve(module->Annee, s, p, AEleve, AGenreEleve,
                                                                          module->NumeroRessource,
                                                                          module->GenreRessourceHistorique),
                               FXiRelationHistoriqueRessourcePeriodeNotation->CoefficientDe(
                                   module->NumeroRessource, module->GenreRessourceHistorique, p),
                               false, facultatif, false, bareme, false, service);
        const TypeNote moyenne = calcul.CalculerMoyenneSurBareme(service, true, cCoefficientUnHistorique,
                                                                 cCoefficientUnHistorique, TypeArrondiNote::PasDArrondi,
                                                                 bareme, true);
        calcul.AjouterNote(moyenne, FXiServiceNotationHistorique->CoefficientDeService(s), false, facultatif, false,
                           bareme, false, r.Table);
        r.Dictionnaire.insert(s, moyenne);
    }
    const TypeArrondiNote arrondi =
        APeriodes.size() == 1 ? FXiRelationHistoriquePeriodeNotationModuleNotation->ArrondiGeneralDe(APeriodes.first(), AModule)
                              : TypeArrondiNote::PasDArrondi;
    r.Moyenne = calcul.CalculerMoyenneSurBareme(r.Table, true, cCoefficientUnHistorique, cCoefficientUnHistorique,
                                                arrondi, bareme, true);
    return r;
}

TypeMoyennesHistorique TRequetesNotationHistorique::MoyennesEleveHistorique(uint32_t AEleve, TGH AGenreEleve,
                                                                            uint32_t AClasse, TGH AGenreClasse,
                                                                            const TCardinalDynArray& APeriodes) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    TypeMoyennesHistorique r;
    if (APeriodes.isEmpty() || !EstClasseHistorique(AClasse, AGenreClasse))
        return r;
    const int32_t annee = FXiPeriodeNotationHistorique->AnneeDePeriode(APeriodes.first());
    for (uint32_t p : APeriodes)
        if (FXiPeriodeNotationHistorique->AnneeDePeriode(p) != annee)
            return r;
    TypeTableauDeNotes modules = TableHistoriqueVide();
    for (uint32_t g : FXiModuleNotationHistorique->ModulesDeRessource(AClasse, AGenreClasse)) {
        if (FXiModuleNotationHistorique->AnneeDeModule(g) != annee)
            continue;
        const TypeMoyenneEtNotes module = MoyenneModuleHistorique(g, AEleve, AGenreEleve, APeriodes);
        for (auto it = module.Dictionnaire.cbegin(); it != module.Dictionnaire.cend(); ++it)
            r.Services.insert(it.key(), it.value());
        r.Modules.insert(g, module.Moyenne);
        calcul.AjouterNote(module.Moyenne, FXiModuleNotationHistorique->CoefficientDeModule(g), false, false, false,
                           calcul.BaremeParDefaut(), false, modules);
    }
    const TypeArrondiNote arrondi =
        APeriodes.size() == 1
            ? FXiRelationHistoriqueRessourcePeriodeNotation->ArrondiDe(AClasse, AGenreClasse, APeriodes.first())
            : TypeArrondiNote::PasDArrondi;
    r.MoyenneGenerale =
        calcul.CalculerMoyenne(modules, true, cCoefficientUnHistorique, cCoefficientUnHistorique, arrondi);
    return r;
}

TypeMoyennesHistorique TRequetesNotationHistorique::MoyennesClasseHistorique(uint32_t AClasse, TGH AGenreClasse,
                                                                             const TCardinalDynArray& APeriodes) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    const TypeNote bareme = calcul.BaremeParDefaut();
    TypeMoyennesHistorique r;
    if (APeriodes.isEmpty() || !EstClasseHistorique(AClasse, AGenreClasse))
        return r;
    const int32_t annee = FXiPeriodeNotationHistorique->AnneeDePeriode(APeriodes.first());
    // Current students first: one found among them keeps that kind.
    std::map<uint32_t, TGH> eleves;
    for (TGH genre : {TGH::TH_Eleve, TGH::TH_EleveHistorique})
        for (uint32_t n : FXiRelationHistoriqueRessourceEleve->RelationsDeRessourcePourAnnee(annee, AClasse, AGenreClasse)) {
            const auto* lien = FXiRelationHistoriqueRessourceEleve->Donnees(n);
            if (lien != nullptr && lien->GenreEleveHistorique == genre)
                eleves.try_emplace(lien->NumeroEleve, genre);
        }
    std::map<uint32_t, TypeTableauDeNotes> modules, services;
    auto ajouter = [&](std::map<uint32_t, TypeTableauDeNotes>& ATables, uint32_t ACle, TypeNote AValeur,
                       TypeNote ACoefficient) {
        auto [it, nouvelle] = ATables.try_emplace(ACle);
        if (nouvelle)
            InitialiserTableauDeNotes(it->second);
        calcul.AjouterNote(AValeur, ACoefficient, false, false, false, bareme, false, it->second);
    };
    TypeTableauDeNotes generales = TableHistoriqueVide();
    for (const auto& [eleve, genre] : eleves) {
        const TypeMoyennesHistorique m = MoyennesEleveHistorique(eleve, genre, AClasse, AGenreClasse, APeriodes);
        // Every student weighs the same in a module: coefficient 1.
        for (auto it = m.Modules.cbegin(); it != m.Modules.cend(); ++it)
            ajouter(modules, it.key(), it.value(), cCoefficientUnHistorique);
        for (auto it = m.Services.cbegin(); it != m.Services.cend(); ++it)
            ajouter(services, it.key(), it.value(), FXiServiceNotationHistorique->CoefficientDeService(it.key()));
        calcul.AjouterNote(m.MoyenneGenerale, cCoefficientUnHistorique, false, false, false, bareme, false, generales);
    }
    for (const auto& [module, table] : modules)
        r.Modules.insert(module, calcul.CalculerMoyenne(
                                     table, true, cCoefficientUnHistorique, cCoefficientUnHistorique,
                                     APeriodes.size() == 1 ? FXiRelationHistoriquePeriodeNotationModuleNotation->ArrondiGeneralDe(APeriodes.first(), module)
                                                           : TypeArrondiNote::PasDArrondi));
    for (const auto& [service, table] : services)
        r.Services.insert(service, calcul.CalculerMoyenne(table, true, cCoefficientUnHistorique,
                                                          cCoefficientUnHistorique, TypeArrondiNote::PasDArrondi));
    r.MoyenneGenerale = calcul.CalculerMoyenne(generales, true, cCoefficientUnHistorique, cCoefficientUnHistorique,
                                               TypeArrondiNote::PasDArrondi);
    return r;
}

int32_t TRequetesNotationHistorique::PointsECTSServiceHistorique(uint32_t AService, uint32_t AEleve, TGH AGenreEleve,
                                                                 uint32_t AClasse, TGH AGenreClasse,
                                                                 uint32_t APeriode) const {
    if (ECTSParModuleHistorique(AClasse, AGenreClasse))
        return 0;
    const TypeNote moyenne = FXiMoyenneHistorique->ValeurMoyenneDeEleve(
        FXiPeriodeNotationHistorique->AnneeDePeriode(APeriode), AService, APeriode, AEleve, AGenreEleve, AClasse,
        AGenreClasse);
    const TypeNote seuil = FXiServiceNotationHistorique->MoyenneSeuilECTSDeService(AService);
    if (!EstNote(seuil) || (EstNote(moyenne) && moyenne >= seuil))
        return FXiServiceNotationHistorique->NombrePointsECTSDeService(AService);
    return 0;
}

int32_t TRequetesNotationHistorique::PointsECTSModuleHistorique(uint32_t AModule, uint32_t AEleve, TGH AGenreEleve,
                                                                uint32_t AClasse, TGH AGenreClasse,
                                                                uint32_t APeriode) const {
    const TCardinalDynArray services = FXiRelationHistoriqueServiceNotationModuleNotation->ServicesDeModule(AModule);
    if (!ECTSParModuleHistorique(AClasse, AGenreClasse)) {
        int32_t points = 0;
        for (uint32_t s : services)
            points += PointsECTSServiceHistorique(s, AEleve, AGenreEleve, AClasse, AGenreClasse, APeriode);
        return points;
    }
    const bool annuel = FXiModuleNotationHistorique->AnneeDeModule(AModule) <= cDerniereAnneeCreditsAnnuels;
    const TCardinalDynArray periodes =
        annuel ? FXiPeriodeNotationHistorique->PeriodesDeCalendrier(FXiPeriodeNotationHistorique->CalendrierDePeriode(APeriode))
               : TCardinalDynArray{APeriode};
    const TypeMoyenneEtNotes module = MoyenneModuleHistorique(AModule, AEleve, AGenreEleve, periodes);
    if (!EstNote(module.Moyenne))
        return 0;
    const TypeNote seuil = FXiModuleNotationHistorique->MoyenneSeuilECTSDeModule(AModule);
    if (EstNote(seuil) && module.Moyenne < seuil)
        return 0;
    for (uint32_t s : services) {
        const TypeNote eliminatoire = FXiServiceNotationHistorique->MoyenneEliminatoireECTSDeService(s);
        if (EstNote(eliminatoire) && eliminatoire >= module.Dictionnaire.value(s, NoteIndefinie))
            return 0;
    }
    if (annuel && DernierePeriodeDuModuleHistorique(AModule) != APeriode)
        return 0;
    return FXiModuleNotationHistorique->NombrePointsECTSDeModule(AModule);
}

int32_t TRequetesNotationHistorique::PointsECTSMaximumModuleHistorique(uint32_t AModule, uint32_t AClasse,
                                                                       TGH AGenreClasse) const {
    if (ECTSParModuleHistorique(AClasse, AGenreClasse))
        return FXiModuleNotationHistorique->NombrePointsECTSDeModule(AModule);
    int32_t points = 0;
    for (uint32_t s : FXiRelationHistoriqueServiceNotationModuleNotation->ServicesDeModule(AModule))
        points += FXiServiceNotationHistorique->NombrePointsECTSDeService(s);
    return points;
}

int32_t TRequetesNotationHistorique::PointsECTSEleveHistorique(uint32_t AEleve, TGH AGenreEleve, uint32_t AClasse,
                                                               TGH AGenreClasse, uint32_t APeriode) const {
    const TypeNote generale = MoyennesEleveHistorique(AEleve, AGenreEleve, AClasse, AGenreClasse, {APeriode}).MoyenneGenerale;
    bool avecRattrapage;
    TypeNote seuil;
    if (AGenreClasse == TGH::TH_Promo) {
        const auto* classe = FXiRessource->Donnees(AClasse);
        avecRattrapage = classe != nullptr && classe->ECTSAvecRattrapage;
        seuil = classe != nullptr ? classe->ECTSNoteSeuilRattrapage : NoteIndefinie;
    } else {
        avecRattrapage = FXiRessourceHistorique->ECTSAvecRattrapageDeRessource(AClasse);
        seuil = FXiRessourceHistorique->ECTSNoteSeuilRattrapageDeRessource(AClasse);
    }
    // A missing threshold ($FFFE) is never reached.
    const bool rattrapage = EstNote(generale) && avecRattrapage && EstNote(seuil) && generale >= seuil;
    const int32_t annee = FXiPeriodeNotationHistorique->AnneeDePeriode(APeriode);
    int32_t points = 0;
    for (uint32_t g : FXiModuleNotationHistorique->ModulesDeRessource(AClasse, AGenreClasse)) {
        if (FXiModuleNotationHistorique->AnneeDeModule(g) != annee)
            continue;
        points += rattrapage ? PointsECTSMaximumModuleHistorique(g, AClasse, AGenreClasse)
                             : PointsECTSModuleHistorique(g, AEleve, AGenreEleve, AClasse, AGenreClasse, APeriode);
    }
    return points;
}

uint32_t TRequetesNotationHistorique::DernierePeriodeDuModuleHistorique(uint32_t AModule) const {
    TypeEnsembleCardinal periodes;
    for (uint32_t s : FXiRelationHistoriqueServiceNotationModuleNotation->ServicesDeModule(AModule))
        periodes.Add(FXiRelationHistoriquePeriodeNotationServiceNotation->PeriodesDeService(s));
    const TypePeriodeNotationHistorique* derniere = nullptr;
    uint32_t numero = 0;
    for (uint32_t p : periodes.Items()) {
        const TypePeriodeNotationHistorique* periode = FXiPeriodeNotationHistorique->Donnees(p);
        if (periode == nullptr)
            continue;
        bool apres = derniere == nullptr;
        if (!apres && periode->NumeroCalendrierNotationHistorique != derniere->NumeroCalendrierNotationHistorique)
            apres = periode->NumeroCalendrierNotationHistorique > derniere->NumeroCalendrierNotationHistorique;
        else if (!apres && periode->DateDebut != derniere->DateDebut)
            apres = periode->DateDebut > derniere->DateDebut;
        else if (!apres)
            apres = ComparerChainesLocale(periode->Libelle, derniere->Libelle) > 0;
        if (apres) {
            derniere = periode;
            numero = p;
        }
    }
    return numero;
}

} // namespace zv
