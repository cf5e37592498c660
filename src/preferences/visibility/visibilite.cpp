#include "preferences/visibility/visibilite.h"

#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/modelescours.h"
#include "model/curricula/cursus.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/internships/stages.h"
#include "model/panels/panneaux.h"
#include "model/people/eleves.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "queries/courses/requetescours.h"
#include "records/database/publisherbasexi.h"

#include <algorithm>

namespace zv {

TVisibilite::TVisibilite(std::unique_ptr<TOptionsVisibilite> AOptionsVisibilite, TBaseXiZV* ABaseXi)
    : FOptionsVisibilite(std::move(AOptionsVisibilite)), FBaseXi(ABaseXi) {}

TVisibilite::~TVisibilite() {
    // The grading calendars hold the grading periods: freed first.
    for (auto it = FDicVisibiliteElements.end(); it != FDicVisibiliteElements.begin();)
        delete (--it).value();
}

void TVisibilite::Ajouter(TypeGenreVisibilite AGenre, std::unique_ptr<TVisibiliteElements> AElements,
                          const TypeVersion& AVersionCreation) {
    delete FDicVisibiliteElements.value(AGenre);
    FDicVisibiliteElements.insert(AGenre, AElements.release());
    FDicVersionCreation.insert(AGenre, AVersionCreation);
}

TVisibiliteElements* TVisibilite::VisibiliteElementsDeGenre(TypeGenreVisibilite AGenre) const {
    return FDicVisibiliteElements.value(AGenre);
}

void TVisibilite::ModifierEstCocheeDeCopieUtilisateurNumeroEtTousLesElements(uint32_t ACopieUtilisateur, bool ACochee) {
    FOptionsVisibilite->ModifierEstCocheeDeCopieUtilisateurNumero(ACopieUtilisateur, ACochee);
    for (TVisibiliteElements* elements : std::as_const(FDicVisibiliteElements))
        elements->ModifierOeilListeElements(elements->NumerosArticlesDeProprietaireNumero(ACopieUtilisateur), ACochee);
}

void TVisibilite::ModifierEstCocheeDeCopieGroupeUtilisateurNumeroEtTousLesElements(uint32_t ACopieGroupe, bool ACochee) {
    FOptionsVisibilite->ModifierEstCocheeDeCopieGroupeUtilisateurNumero(ACopieGroupe, ACochee);
    for (TVisibiliteElements* elements : std::as_const(FDicVisibiliteElements))
        elements->ModifierOeilListeElements(elements->NumerosArticlesDeProprietaireDeCopieGroupeNumero(ACopieGroupe),
                                            ACochee);
}

bool TVisibilite::LaVisibiliteDuCopieUtilisateurEstPersonnalise(uint32_t ACopieUtilisateur) const {
    const bool cochee = FOptionsVisibilite->LaCopieUtilisateurEstCochee(ACopieUtilisateur);
    for (TVisibiliteElements* elements : std::as_const(FDicVisibiliteElements)) {
        const TCardinalDynArray numeros = elements->NumerosArticlesDeProprietaireNumero(ACopieUtilisateur);
        if (std::any_of(numeros.cbegin(), numeros.cend(),
                        [&](uint32_t ANumero) { return elements->LElementNumeroALOeil(ANumero) != cochee; }))
            return true;
    }
    return false;
}

bool TVisibilite::LaVisibiliteDuCopieGroupeUtilisateurEstPersonnalise(uint32_t ACopieGroupe) const {
    const bool cochee = FOptionsVisibilite->LaCopieGroupeUtilisateurEstCochee(ACopieGroupe);
    for (TVisibiliteElements* elements : std::as_const(FDicVisibiliteElements)) {
        const TCardinalDynArray numeros = elements->NumerosArticlesDeProprietaireDeCopieGroupeNumero(ACopieGroupe);
        if (std::any_of(numeros.cbegin(), numeros.cend(),
                        [&](uint32_t ANumero) { return elements->LElementNumeroALOeil(ANumero) != cochee; }))
            return true;
    }
    return false;
}

bool TVisibilite::LeCoursNumeroEstVisible(uint32_t ACours) const {
    if (!FBaseXi->XiCours->EstPersistantEnBase(ACours))
        return false;
    if (!FOptionsVisibilite->FiltrageDonneesActif())
        return true;
    const TVisibiliteElements* ressources = VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Ressource);
    const TCardinalDynArray numeros = FBaseXi->RequetesCours->RessourcesDuCoursToutesSemaines(ACours);
    const auto visible = [ressources](uint32_t ARessource) { return ressources->LElementNumeroEstVisible(ARessource); };
    if (FOptionsVisibilite->FiltrageDonneesCoursToutesRessources())
        return std::all_of(numeros.cbegin(), numeros.cend(), visible);
    return std::any_of(numeros.cbegin(), numeros.cend(), visible);
}

bool TVisibilite::LeParentNumeroEstVisible(uint32_t AParent) const {
    if (!FOptionsVisibilite->FiltrageDonneesActif())
        return true;
    const TypeListeCardinal eleves = FBaseXi->XiRelationEleveResponsable->ElevesDeResponsable(AParent);
    if (eleves.Count() == 0)
        return true;
    const TVisibiliteElements* visibilite = VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Eleve);
    for (const uint32_t eleve : eleves)
        if (visibilite->LElementNumeroEstVisible(eleve))
            return true;
    return false;
}

bool TVisibilite::LeStageNumeroEstVisible(uint32_t AStage) const {
    const TypeStage* stage = FBaseXi->XiStage->Donnees(AStage);
    if (!stage || !VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Eleve)->LElementNumeroEstVisible(stage->NumeroEtudiant))
        return false;
    const TVisibiliteElements* maitres = VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_MaitreDeStage);
    if (FBaseXi->XiMaitreDeStage->Existe(stage->NumeroMaitreDeStage) &&
        !maitres->LElementNumeroEstVisible(stage->NumeroMaitreDeStage) &&
        FBaseXi->XiEntreprise->Existe(stage->NumeroEntreprise))
        return VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Entreprise)->LElementNumeroEstVisible(stage->NumeroEntreprise);
    return true;
}

// ---- Stored form

void TVisibilite::Ecrire(IFormatter* AFormatter) const {
    FOptionsVisibilite->Ecrire(AFormatter);
    for (const TVisibiliteElements* elements : std::as_const(FDicVisibiliteElements))
        elements->Ecrire(AFormatter);
}

void TVisibilite::Lire(IFormatter* AFormatter, const TypeVersion& AVersion) {
    const TOptionsVisibilite::TypeOptionsLues options = TOptionsVisibilite::LireOptions(AFormatter, AVersion);
    QList<std::pair<TVisibiliteElements*, TVisibiliteElements::TypeMarquesLues>> marques;
    for (auto it = FDicVisibiliteElements.cbegin(); it != FDicVisibiliteElements.cend(); ++it)
        if (AVersion >= FDicVersionCreation.value(it.key()))
            marques.append({it.value(), TVisibiliteElements::LireMarques(AFormatter)});
    // All was read: the marks follow the ticks read.
    FOptionsVisibilite->AppliquerOptions(options);
    for (const auto& [elements, lues] : std::as_const(marques))
        elements->AppliquerMarques(lues);
}

// ---- The visibility of a base

std::unique_ptr<TVisibilite> CreerVisibiliteDeBase(TPublisherStd* APublisher, TBaseXiZV& ABaseXi) {
    TPublisherBaseXi* publisher = ABaseXi.Publisher();
    auto options = std::make_unique<TOptionsVisibilite>(APublisher, ABaseXi.XiCopieGroupeUtilisateur,
                                                        ABaseXi.XiCopieUtilisateur, publisher);
    TOptionsVisibilite* o = options.get();
    auto visibilite = std::make_unique<TVisibilite>(std::move(options), &ABaseXi);
    const TypeVersion version = TypeVersion::Create({12, 0, 0});
    using G = TypeGenreVisibilite;
    using E = TVisibiliteElements;
    visibilite->Ajouter(G::GV_Matiere, E::Creer<TVisibiliteMatieres>(ABaseXi.XiMatiere, publisher, o), version);
    visibilite->Ajouter(G::GV_Cursus, E::Creer<TVisibiliteCursus>(ABaseXi.XiCursus, publisher, o), version);
    visibilite->Ajouter(G::GV_Module, E::Creer<TVisibiliteModule>(ABaseXi.XiModule, publisher, o), version);
    visibilite->Ajouter(G::GV_PanneauLumineux,
                        E::Creer<TVisibilitePanneauLumineux>(ABaseXi.XiPanneauLumineux, publisher, o), version);
    visibilite->Ajouter(G::GV_Ressource, E::Creer<TVisibiliteRessources>(ABaseXi.XiRessource, ABaseXi.RequetesSalles, publisher, o),
                        version);
    visibilite->Ajouter(G::GV_Eleve, E::Creer<TVisibiliteEleves>(ABaseXi.XiEleve, publisher, o), version);
    visibilite->Ajouter(G::GV_Famille, E::Creer<TVisibiliteFamilles>(ABaseXi.XiFamille, publisher, o), version);
    visibilite->Ajouter(G::GV_ModeleCours, E::Creer<TVisibiliteModelesCours>(ABaseXi.XiModeleCours, publisher, o),
                        version);
    visibilite->Ajouter(G::GV_Calendrier, E::Creer<TVisibiliteCalendriers>(ABaseXi.XiCalendrier, publisher, o), version);
    visibilite->Ajouter(G::GV_Entreprise, E::Creer<TVisibiliteEntreprises>(ABaseXi.XiEntreprise, publisher, o), version);
    visibilite->Ajouter(G::GV_MaitreDeStage, E::Creer<TVisibiliteMaitresDeStage>(ABaseXi.XiMaitreDeStage, publisher, o),
                        version);
    std::unique_ptr<TVisibilitePeriodesNotation> periodes =
        E::Creer<TVisibilitePeriodesNotation>(ABaseXi.XiPeriodeNotation, publisher, o);
    TVisibilitePeriodesNotation* p = periodes.get();
    visibilite->Ajouter(G::GV_PeriodeNotation, std::move(periodes), version);
    visibilite->Ajouter(G::GV_CalendrierNotation,
                        E::Creer<TVisibiliteCalendriersNotation>(ABaseXi.XiCalendrierNotation, ABaseXi.XiPeriodeNotation,
                                                                 p, publisher, o),
                        version);
    return visibilite;
}

} // namespace zv
