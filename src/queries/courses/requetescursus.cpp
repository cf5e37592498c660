#include "queries/courses/requetescursus.h"

#include "foundation/text/comparaisonlocale.h"
#include "model/absences/annulationscours.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/resources/ressources.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/genresrequetes.h"
#include "queries/time/requetescalendrier.h"

#include <algorithm>

namespace zv {

TRequetesCursus::TRequetesCursus(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                                 TXiRessourceCursus* AXiRessourceCursus,
                                 TXiPersonnalisationCursus* AXiPersonnalisationCursus, TXiApportCursus* AXiApportCursus,
                                 TXiMatiereCursus* AXiMatiereCursus, TXiRelationCursusModule* AXiRelationCursusModule,
                                 TXiModule* AXiModule)
    : FXiCursus(AXiCursus), FXiLibelleMatiereCursus(AXiLibelleMatiereCursus), FXiRessourceCursus(AXiRessourceCursus),
      FXiPersonnalisationCursus(AXiPersonnalisationCursus), FXiApportCursus(AXiApportCursus),
      FXiMatiereCursus(AXiMatiereCursus), FXiRelationCursusModule(AXiRelationCursusModule), FXiModule(AXiModule) {}

TRequetesCoursCursus::TRequetesCoursCursus(TXiCours* AXiCours, TRequetesCalendrier* ARequetesCalendrier,
                                           TRequetesCursus* ARequetesCursus, TRequetesCours* ARequetesCours,
                                           TRequetesMatieres* ARequetesMatieres, TXiMatiereCursus* AXiMatiereCursus,
                                           TXiRelationCursusModule* AXiRelationCursusModule,
                                           TXiRessourceCursus* AXiRessourceCursus,
                                           TXiRelationCoursCursus* AXiRelationCoursCursus,
                                           TXiRelationCours* AXiRelationCours, TXiPeriode* AXiPeriode,
                                           TXiRessource* AXiRessource)
    : FXiCours(AXiCours), FRequetesCalendrier(ARequetesCalendrier), FRequetesCursus(ARequetesCursus),
      FRequetesCours(ARequetesCours), FRequetesMatieres(ARequetesMatieres), FXiMatiereCursus(AXiMatiereCursus),
      FXiRelationCursusModule(AXiRelationCursusModule), FXiRessourceCursus(AXiRessourceCursus),
      FXiRelationCoursCursus(AXiRelationCoursCursus), FXiRelationCours(AXiRelationCours), FXiPeriode(AXiPeriode),
      FXiRessource(AXiRessource) {}

TRequetesMatieres::TRequetesMatieres(TXiMatiere* AXiMatiere, TRequetesAnnulationCours* ARequetesAnnulationCours,
                                     TRequetesCours* ARequetesCours, TRequetesEleves* ARequetesEleves,
                                     TXiMatiereCursus* AXiMatiereCursus,
                                     TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                     TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
                                     TXiRessource* AXiRessource,
                                     TXiRelationRessourceMatiere* AXiRelationRessourceMatiere)
    : FXiMatiere(AXiMatiere), FRequetesAnnulationCours(ARequetesAnnulationCours), FRequetesCours(ARequetesCours),
      FRequetesEleves(ARequetesEleves), FXiMatiereCursus(AXiMatiereCursus),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiAnnulationCours(AXiAnnulationCours), FXiCours(AXiCours), FXiRessource(AXiRessource),
      FXiRelationRessourceMatiere(AXiRelationRessourceMatiere) {}

// ---- Curricula: entries

TCardinalDynArray TRequetesCursus::EntreesDeElement(uint32_t AElement, bool AModule, bool AAvecModules) const {
    if (AModule)
        return FXiMatiereCursus->MatieresDeElementCursus(AElement, TypeGenreApport::ApportModule);
    TCardinalDynArray entrees = FXiMatiereCursus->MatieresDeElementCursus(AElement, TypeGenreApport::ApportCursus);
    if (AAvecModules)
        for (uint32_t module : FXiRelationCursusModule->ModulesDeCursus(AElement))
            entrees.append(FXiMatiereCursus->MatieresDeElementCursus(module, TypeGenreApport::ApportModule));
    return entrees;
}

TCardinalDynArray TRequetesCursus::MatieresDesEntrees(const TCardinalDynArray& AEntrees) const {
    TypeEnsembleCardinal matieres;
    for (uint32_t entree : AEntrees)
        if (const TypeMatiereCursus* article = FXiMatiereCursus->Donnees(entree))
            matieres.Add(article->NumeroMatiere);
    return matieres.Items();
}

QList<std::pair<uint32_t, uint32_t>> TRequetesCursus::EntreesDeMatiereDansCursus(uint32_t ACursus,
                                                                                 uint32_t AMatiere) const {
    QList<std::pair<uint32_t, uint32_t>> entrees;
    if (const uint32_t propre = FXiMatiereCursus->MatiereCursusDeElement(TypeGenreApport::ApportCursus, ACursus, AMatiere))
        entrees.append({0, propre});
    for (uint32_t module : FXiRelationCursusModule->ModulesDeCursus(ACursus))
        if (const uint32_t entree = FXiMatiereCursus->MatiereCursusDeElement(TypeGenreApport::ApportModule, module, AMatiere))
            entrees.append({module, entree});
    return entrees;
}

// ---- Volumes

int32_t TRequetesCursus::QuotiteDeMatiereCursus(uint32_t AMatiereCursus) const {
    int32_t quotite = 0;
    for (uint32_t apport : FXiApportCursus->ApportsDeMatiereCursus(AMatiereCursus))
        if (const TypeApportCursus* article = FXiApportCursus->Donnees(apport))
            quotite += article->QuotiteMatiere;
    return quotite;
}

int32_t TRequetesCursus::QuotiteDuModule(uint32_t AModule) const {
    int32_t quotite = 0;
    for (uint32_t entree : EntreesDeElement(AModule, true, false))
        quotite += QuotiteDeMatiereCursus(entree);
    return quotite;
}

int32_t TRequetesCursus::QuotiteDuCursus(uint32_t ACursus) const {
    int32_t quotite = 0;
    for (uint32_t entree : EntreesDeElement(ACursus, false, true))
        quotite += QuotiteDeMatiereCursus(entree);
    return quotite;
}

// ---- Contributions a resource keeps

TCardinalDynArray TRequetesCursus::ApportsPersonnalisesDeRessource(uint32_t ARessource) const {
    TCardinalDynArray apports;
    for (uint32_t ressourceCursus : FXiRessourceCursus->RessourcesCursusDeRessource(ARessource))
        for (uint32_t numero : FXiPersonnalisationCursus->PersonnalisationsDeRessourceCursus(ressourceCursus))
            if (const TypePersonnalisationCursus* perso = FXiPersonnalisationCursus->Donnees(numero))
                if (FXiApportCursus->Existe(perso->NoApportCursus))
                    apports.append(perso->NoApportCursus);
    return apports;
}

TCardinalDynArray TRequetesCursus::ApportsPersonnalisesDeRessourcePeriode(uint32_t ARessource, uint32_t APeriode) const {
    TCardinalDynArray apports;
    for (uint32_t ressourceCursus : FXiRessourceCursus->RessourcesCursusDeRessourceEtPeriode(ARessource, APeriode))
        for (uint32_t numero : FXiPersonnalisationCursus->PersonnalisationsDeRessourceCursus(ressourceCursus))
            if (const TypePersonnalisationCursus* perso = FXiPersonnalisationCursus->Donnees(numero))
                if (FXiApportCursus->Existe(perso->NoApportCursus))
                    apports.append(perso->NoApportCursus);
    return apports;
}

uint32_t TRequetesCursus::MatiereDeApport(uint32_t AApport) const {
    const TypeApportCursus* apport = FXiApportCursus->Donnees(AApport);
    const TypeMatiereCursus* entree = apport ? FXiMatiereCursus->Donnees(apport->NumeroMatiereCursus) : nullptr;
    return entree ? entree->NumeroMatiere : 0;
}

TCardinalDynArray TRequetesCursus::MatieresPersonnaliseesDeRessource(uint32_t ARessource) const {
    TypeEnsembleCardinal matieres;
    for (uint32_t apport : ApportsPersonnalisesDeRessource(ARessource))
        if (const uint32_t matiere = MatiereDeApport(apport))
            matieres.Add(matiere);
    return matieres.Items();
}

bool TRequetesCursus::ApportPersonnaliseExiste(uint32_t ARessourceCursus, uint32_t AMatiere, uint32_t ATypologie) const {
    const TypeRessourceCursus* ressourceCursus = FXiRessourceCursus->Donnees(ARessourceCursus);
    if (!ressourceCursus)
        return false;
    for (const auto& [module, entree] : EntreesDeMatiereDansCursus(ressourceCursus->NumeroCursus, AMatiere)) {
        const uint32_t apport = FXiApportCursus->ApportDeMatiereCursusEtType(entree, ATypologie);
        if (apport != 0 && FXiPersonnalisationCursus->PersonnalisationDe(ARessourceCursus, apport) != 0)
            return true;
    }
    return false;
}

bool TRequetesCursus::RessourceAApportPersonnalise(uint32_t ARessource, uint32_t AMatiere, uint32_t ATypologie) const {
    for (uint32_t ressourceCursus : FXiRessourceCursus->RessourcesCursusDeRessource(ARessource))
        if (ApportPersonnaliseExiste(ressourceCursus, AMatiere, ATypologie))
            return true;
    return false;
}

bool TRequetesCursus::UneRessourceAApportPersonnalise(const TCardinalDynArray& ARessources, uint32_t ATypologie,
                                                      uint32_t AMatiere) const {
    return std::any_of(ARessources.cbegin(), ARessources.cend(),
                       [&](uint32_t ARessource) { return RessourceAApportPersonnalise(ARessource, AMatiere, ATypologie); });
}

int32_t TRequetesCursus::QuotiteApportsPersonnalisesDeRessource(uint32_t ARessource, uint32_t AMatiere,
                                                                uint32_t ATypologie) const {
    int32_t quotite = 0;
    for (uint32_t numero : ApportsPersonnalisesDeRessource(ARessource)) {
        const TypeApportCursus& apport = FXiApportCursus->ArticleExistant(numero);
        if (apport.NumeroType == ATypologie && MatiereDeApport(numero) == AMatiere)
            quotite += apport.QuotiteMatiere;
    }
    return quotite;
}

int32_t TRequetesCursus::QuotiteMatierePourRessource(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode,
                                                     uint32_t ATypologie, uint32_t AMatiere, uint32_t AModule) const {
    int32_t quotite = 0;
    for (uint32_t numero : ApportsPersonnalisesDeRessourcePeriode(ARessource, APeriode)) {
        const TypeApportCursus& apport = FXiApportCursus->ArticleExistant(numero);
        const TypeMatiereCursus* entree = FXiMatiereCursus->Donnees(apport.NumeroMatiereCursus);
        if (apport.NumeroType != ATypologie || !entree || entree->NumeroMatiere != AMatiere)
            continue;
        const bool propre = AModule == 0 && entree->GenreApport == TypeGenreApport::ApportCursus &&
                            entree->NumeroElement == ACursus;
        const bool duModule = AModule != 0 && entree->GenreApport == TypeGenreApport::ApportModule &&
                              entree->NumeroElement == AModule;
        if (propre || duModule)
            quotite += apport.QuotiteMatiere;
    }
    return quotite;
}

int32_t TRequetesCursus::QuotiteMatierePourRessourceCursus(uint32_t ARessourceCursus, uint32_t AMatiere,
                                                           uint32_t ATypologie) const {
    const TypeRessourceCursus* ressourceCursus = FXiRessourceCursus->Donnees(ARessourceCursus);
    if (!ressourceCursus)
        return 0;
    int32_t quotite = 0;
    for (const auto& [module, entree] : EntreesDeMatiereDansCursus(ressourceCursus->NumeroCursus, AMatiere))
        quotite += QuotiteMatierePourRessource(ressourceCursus->NumeroRessource, ressourceCursus->NumeroCursus,
                                               ressourceCursus->NumeroPeriode, ATypologie, AMatiere, module);
    return quotite;
}

// ---- Curricula, modules and their subjects

TCardinalDynArray TRequetesCursus::CursusDuModule(uint32_t AModule) const {
    if (!FXiModule->Existe(AModule))
        return {};
    TypeEnsembleCardinal cursus;
    cursus.Add(FXiRelationCursusModule->CursusDeModule(AModule));
    return cursus.Items();
}

TCardinalDynArray TRequetesCursus::EntreesDeRessourceCursus(uint32_t ARessourceCursus) const {
    const TypeRessourceCursus* ressourceCursus = FXiRessourceCursus->Donnees(ARessourceCursus);
    if (!ressourceCursus)
        return {};
    TypeEnsembleCardinal entrees;
    entrees.Add(EntreesDeElement(ressourceCursus->NumeroCursus, false, true));
    return entrees.Items();
}

TCardinalDynArray TRequetesCursus::MatieresDeElement(uint32_t AElement, bool AModule, bool AAvecModules) const {
    return MatieresDesEntrees(EntreesDeElement(AElement, AModule, AAvecModules));
}

TCardinalDynArray TRequetesCursus::MatieresDeElementParNature(uint32_t AElement, bool AModule, bool ASansModules,
                                                              const QString& ALibelle, TypeNatureApport ANature) const {
    TypeEnsembleCardinal matieres;
    for (uint32_t numero : EntreesDeElement(AElement, AModule, !ASansModules)) {
        const TypeMatiereCursus* entree = FXiMatiereCursus->Donnees(numero);
        if (!entree || entree->Nature != ANature)
            continue;
        if (entree->Nature == TypeNatureApport::NA_AuChoix) {
            const TypeLibelleMatiereCursus* libelle = FXiLibelleMatiereCursus->Donnees(entree->NumeroLibelle);
            if (!libelle || libelle->Libelle != ALibelle)
                continue;
        }
        matieres.Add(entree->NumeroMatiere);
    }
    return matieres.Items();
}

TCardinalDynArray TRequetesCursus::ModulesDuCursusAvecMatiere(uint32_t ACursus, uint32_t AMatiere) const {
    TypeEnsembleCardinal modules;
    for (const auto& [module, entree] : EntreesDeMatiereDansCursus(ACursus, AMatiere))
        if (module != 0)
            modules.Add(module);
    return modules.Items();
}

bool TRequetesCursus::RessourcesOntCursus(const TCardinalDynArray& ARessources, uint32_t ACursus) const {
    return std::any_of(ARessources.cbegin(), ARessources.cend(), [&](uint32_t ARessource) {
        return !FXiRessourceCursus->RessourcesCursusDeRessourceEtCursus(ARessource, ACursus).isEmpty();
    });
}

bool TRequetesCursus::MatiereDansTousLesElements(uint32_t AMatiere, const TCardinalDynArray& AElements, bool AModule,
                                                 bool AAvecModules) const {
    return !AElements.isEmpty() && std::all_of(AElements.cbegin(), AElements.cend(), [&](uint32_t AElement) {
        return MatieresDeElement(AElement, AModule, AAvecModules).contains(AMatiere);
    });
}

bool TRequetesCursus::MatiereDansTousLesElementsParNature(uint32_t AMatiere, const TCardinalDynArray& AElements,
                                                          bool AModule, bool ASansModules, const QString& ALibelle,
                                                          TypeNatureApport ANature) const {
    return !AElements.isEmpty() && std::all_of(AElements.cbegin(), AElements.cend(), [&](uint32_t AElement) {
        return MatieresDeElementParNature(AElement, AModule, ASansModules, ALibelle, ANature).contains(AMatiere);
    });
}

TCardinalDynArray TRequetesCursus::MatieresCommunes(const TCardinalDynArray& AElements, bool AModule) const {
    if (AElements.isEmpty())
        return {};
    TCardinalDynArray communes;
    for (uint32_t matiere : MatieresDeElement(AElements.first(), AModule, true))
        if (MatiereDansTousLesElements(matiere, AElements, AModule, true))
            communes.append(matiere);
    return communes;
}

TCardinalDynArray TRequetesCursus::ModulesCommuns(const TCardinalDynArray& ACursus) const {
    if (ACursus.isEmpty())
        return {};
    TypeEnsembleCardinal communs;
    for (uint32_t module : FXiRelationCursusModule->ModulesDeCursus(ACursus.first()))
        if (ModuleDansTousLesCursus(module, ACursus))
            communs.Add(module);
    return communs.Items();
}

bool TRequetesCursus::MatiereDansCursus(uint32_t ACursus, uint32_t AMatiere, bool APropresSeulement) const {
    for (const auto& [module, entree] : EntreesDeMatiereDansCursus(ACursus, AMatiere))
        if (module == 0 || !APropresSeulement)
            return true;
    return false;
}

bool TRequetesCursus::UneMatiereDansLeCursus(uint32_t ACursus, const TCardinalDynArray& AMatieres,
                                             bool APropresSeulement) const {
    return std::any_of(AMatieres.cbegin(), AMatieres.cend(),
                       [&](uint32_t AMatiere) { return MatiereDansCursus(ACursus, AMatiere, APropresSeulement); });
}

bool TRequetesCursus::UneMatiereDansLeModule(uint32_t AModule, const TCardinalDynArray& AMatieres) const {
    return std::any_of(AMatieres.cbegin(), AMatieres.cend(), [&](uint32_t AMatiere) {
        return FXiMatiereCursus->MatiereCursusDeElement(TypeGenreApport::ApportModule, AModule, AMatiere) != 0;
    });
}

bool TRequetesCursus::ModuleDansTousLesCursus(uint32_t AModule, const TCardinalDynArray& ACursus) const {
    return std::all_of(ACursus.cbegin(), ACursus.cend(), [&](uint32_t ACursusUn) {
        return FXiRelationCursusModule->RelationDe(ACursusUn, AModule) != 0;
    });
}

bool TRequetesCursus::MatiereCursusDansElement(uint32_t ACursus, uint32_t AMatiereCursus) const {
    return EntreesDeElement(ACursus, false, true).contains(AMatiereCursus);
}

// ---- Choice labels

bool TRequetesCursus::EntreeAvecLibelle(const TCardinalDynArray& AEntrees, const TCardinalDynArray& ALibelles,
                                        uint32_t ALibelleExclu) const {
    for (uint32_t numero : AEntrees)
        if (const TypeMatiereCursus* entree = FXiMatiereCursus->Donnees(numero))
            if (entree->NumeroLibelle != 0 && entree->NumeroLibelle != ALibelleExclu &&
                ALibelles.contains(entree->NumeroLibelle))
                return true;
    return false;
}

bool TRequetesCursus::LibelleAuChoixDansTousLesElements(const QString& ALibelle, const TCardinalDynArray& AElements,
                                                        bool ASansModules, TypeGenreApport AGenre) const {
    const TCardinalDynArray libelles = FXiLibelleMatiereCursus->LibellesDeTexte(ALibelle);
    const bool modules = AGenre == TypeGenreApport::ApportModule;
    return std::all_of(AElements.cbegin(), AElements.cend(), [&](uint32_t AElement) {
        return EntreeAvecLibelle(EntreesDeElement(AElement, modules, !ASansModules), libelles, 0);
    });
}

uint32_t TRequetesCursus::LibelleDeChoixDansElement(uint32_t AElement, TypeGenreApport AGenre,
                                                    const QString& ALibelle) const {
    for (uint32_t numero : FXiMatiereCursus->MatieresDeElementCursus(AElement, AGenre)) {
        const TypeMatiereCursus* entree = FXiMatiereCursus->Donnees(numero);
        if (!entree || entree->Nature != TypeNatureApport::NA_AuChoix)
            continue;
        const TypeLibelleMatiereCursus* libelle = FXiLibelleMatiereCursus->Donnees(entree->NumeroLibelle);
        if (libelle && ComparerChainesLocale(libelle->Libelle, ALibelle, ocIgnorerCasse) == 0)
            return entree->NumeroLibelle;
    }
    return 0;
}

bool TRequetesCursus::LibelleAuChoixPresent(const QString& ALibelle, const TCardinalDynArray& ACursus,
                                            uint32_t ALibelleExclu) const {
    const TCardinalDynArray libelles = FXiLibelleMatiereCursus->LibellesDeTexte(ALibelle);
    for (uint32_t cursus : ACursus)
        if (EntreeAvecLibelle(EntreesDeElement(cursus, false, false), libelles, ALibelleExclu))
            return true;
    for (uint32_t cursus : ACursus)
        for (uint32_t module : FXiRelationCursusModule->ModulesDeCursus(cursus))
            if (EntreeAvecLibelle(EntreesDeElement(module, true, false), libelles, ALibelleExclu))
                return true;
    return false;
}

bool TRequetesCursus::LibelleAuChoixDansModule(const QString& ALibelle, uint32_t AModule, uint32_t ALibelleExclu) const {
    return EntreeAvecLibelle(EntreesDeElement(AModule, true, false), FXiLibelleMatiereCursus->LibellesDeTexte(ALibelle),
                             ALibelleExclu);
}

uint32_t TRequetesCursus::ElementDuLibelleDeChoix(uint32_t ALibelle) const {
    for (uint32_t numero : FXiMatiereCursus->MatieresCursusDeLibelle(ALibelle))
        if (const TypeMatiereCursus* entree = FXiMatiereCursus->Donnees(numero))
            return entree->NumeroElement;
    return 0;
}

TypeGenreApport TRequetesCursus::GenreDuLibelleDeChoix(uint32_t ALibelle) const {
    for (uint32_t numero : FXiMatiereCursus->MatieresCursusDeLibelle(ALibelle))
        if (const TypeMatiereCursus* entree = FXiMatiereCursus->Donnees(numero))
            return entree->GenreApport;
    return TypeGenreApport::ApportModule;
}

// ---- Courses made for curricula

int32_t TRequetesCoursCursus::DureeCoursCreesPourMatiere(uint32_t ARessource, uint32_t, bool& AHorsPeriode,
                                                         uint32_t ATypologie, uint32_t APeriode, uint32_t AMatiere,
                                                         uint32_t) const {
    AHorsPeriode = false;
    if (!FXiRessource->Existe(ARessource))
        return 0;
    TypeDomaine periode = TypeDomaine::Complet();
    if (APeriode != 0) {
        const TypePeriode* article = FXiPeriode->Donnees(APeriode);
        if (!article)
            return 0;
        periode = article->Domaine;
    }
    TypeEnsembleCardinal coursDeLaRessource;
    for (uint32_t cours : FXiRelationCours->CoursNonPeresDeRessource(ARessource))
        coursDeLaRessource.Add(cours);
    int32_t minutes = 0;
    for (uint32_t numero : coursDeLaRessource) {
        const TypeCours* cours = FXiCours->Donnees(numero);
        if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
            continue;
        const TypeDomaine& semaines = cours->Etat == TypeEtatCours::APoser ? cours->DomainePotentiel : cours->DomaineCours;
        if (semaines.EstDisjoint(periode) || cours->NumeroTypologie != ATypologie)
            continue;
        if (cours->NumeroMatiere != AMatiere &&
            FRequetesMatieres->MatiereAssocieeALaRessource(ARessource, cours->NumeroMatiere, true) != AMatiere)
            continue;
        bool approximatif = false;
        minutes += FRequetesCours->DureeDansDomaineEnMinutes(numero, TypeDomaine::Complet(), true, true, true, approximatif);
        if (!(semaines - periode).EstVide())
            AHorsPeriode = true;
    }
    return minutes;
}

int32_t TRequetesCoursCursus::DureeCoursCreesPourRessourceCursus(uint32_t ARessourceCursus, uint32_t AMatiere,
                                                                 bool& AHorsPeriode, uint32_t ATypologie) const {
    AHorsPeriode = false;
    const TypeRessourceCursus* ressourceCursus = FXiRessourceCursus->Donnees(ARessourceCursus);
    if (!ressourceCursus)
        return 0;
    int32_t minutes = 0;
    const auto ajouter = [&](uint32_t AModule) {
        bool hors = false;
        minutes += DureeCoursCreesPourMatiere(ressourceCursus->NumeroRessource, ressourceCursus->NumeroCursus, hors,
                                              ATypologie, ressourceCursus->NumeroPeriode, AMatiere, AModule);
        AHorsPeriode = AHorsPeriode || hors;
    };
    if (FXiMatiereCursus->MatiereCursusDeElement(TypeGenreApport::ApportCursus, ressourceCursus->NumeroCursus, AMatiere))
        ajouter(0);
    for (uint32_t module : FRequetesCursus->ModulesDuCursusAvecMatiere(ressourceCursus->NumeroCursus, AMatiere))
        ajouter(module);
    return minutes;
}

int32_t TRequetesCoursCursus::ResteAPlanifier(uint32_t ARessource, const TypeDomaine& ADomaine, uint32_t ATypologie,
                                              uint32_t AMatiere) const {
    int32_t prevu = 0, cree = 0;
    for (uint32_t numero : FXiRessourceCursus->RessourcesCursusDeRessource(ARessource)) {
        const TypeRessourceCursus* ressourceCursus = FXiRessourceCursus->Donnees(numero);
        if (!ressourceCursus ||
            (ressourceCursus->NumeroPeriode != 0 &&
             !FRequetesCalendrier->PeriodeRencontreDomaine(ADomaine, ressourceCursus->NumeroPeriode)) ||
            !FRequetesCursus->ApportPersonnaliseExiste(numero, AMatiere, ATypologie))
            continue;
        bool hors = false;
        prevu += FRequetesCursus->QuotiteMatierePourRessourceCursus(numero, AMatiere, ATypologie);
        cree += DureeCoursCreesPourRessourceCursus(numero, AMatiere, hors, ATypologie);
    }
    return prevu == 0 && cree == 0 ? 0 : prevu - cree;
}

int32_t TRequetesCoursCursus::ResteAPlanifierPourLeCours(uint32_t AMatiere, uint32_t ACours, uint32_t ATypologie,
                                                         const TypeDomaine& ADomaine) const {
    const TCardinalDynArray ressources =
        FRequetesCours->RessourcesDuCours(ACours, TypeDomaine::Complet(), cGenresClassesEtParties);
    if (ressources.size() != 1 || FXiRessourceCursus->RessourcesCursusDeRessource(ressources.first()).isEmpty())
        return 0;
    return ResteAPlanifier(ressources.first(), ADomaine, ATypologie, AMatiere);
}

// ---- Personalised subjects

uint32_t TRequetesMatieres::MatiereAssocieeALaRessource(uint32_t ARessource, uint32_t AMatiere, bool AParDefaut) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (ressource && cGenresClassesEtParties.Contient(ressource->Genre))
        if (const TypeRelationRessourceMatiere* relation = FXiRelationRessourceMatiere->Donnees(
                FXiRelationRessourceMatiere->RelationDeRessourceEtMatiere(ressource->Genre, ARessource, AMatiere));
            relation && relation->NumeroMatierePerso != 0)
            return relation->NumeroMatierePerso;
    return AParDefaut ? AMatiere : 0;
}

uint32_t TRequetesMatieres::MatierePourRessources(bool AEleve, uint32_t AEleveOuRessource,
                                                  const TCardinalDynArray& ARessources, uint32_t AMatiere) const {
    if (!AEleve) {
        const TypeRessource* ressource = FXiRessource->Donnees(AEleveOuRessource);
        if (!ressource || !cGenresClassesEtParties.Contient(ressource->Genre))
            return AMatiere;
        return MatiereAssocieeALaRessource(AEleveOuRessource, AMatiere, true);
    }
    bool trouvee = false;
    uint32_t matiere = AMatiere;
    for (uint32_t numero : ARessources) {
        const TypeRessource* ressource = FXiRessource->Donnees(numero);
        if (!ressource || !cGenresClassesEtParties.Contient(ressource->Genre) ||
            !FRequetesEleves->EleveDansRessourceDansDomaine(AEleveOuRessource, numero, TypeDomaine::Complet()))
            continue;
        const uint32_t celleCi = MatiereAssocieeALaRessource(numero, AMatiere, true);
        if (!trouvee) {
            matiere = celleCi;
            trouvee = true;
        } else if (celleCi != matiere) {
            return MatiereAssocieeALaRessource(FRequetesEleves->RessourcePrincipaleDeLEleve(AEleveOuRessource), AMatiere,
                                               true);
        }
    }
    return matiere;
}

uint32_t TRequetesMatieres::MatiereDuCoursPour(bool AEleve, uint32_t AEleveOuRessource, const TypeDomaine& ADomaine,
                                               uint32_t ACours) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours)
        return 0;
    return MatierePourRessources(AEleve, AEleveOuRessource,
                                 FRequetesCours->RessourcesDuCours(ACours, ADomaine, cGenresClassesEtParties),
                                 cours->NumeroMatiere);
}

uint32_t TRequetesMatieres::MatiereDuCoursAnnulePour(bool AEleve, uint32_t AEleveOuRessource,
                                                     const TypeDomaine& ADomaine, uint32_t AAnnulation) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!annulation)
        return 0;
    return MatierePourRessources(
        AEleve, AEleveOuRessource,
        FRequetesAnnulationCours->RessourcesDuCoursAnnule(AAnnulation, ADomaine, cGenresClassesEtParties),
        annulation->NumeroMatiere);
}

} // namespace zv
