// Whether selected courses can be grouped under one parent course.

#include "foundation/containers/ensemble.h"
#include "model/courses/cours.h"
#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/orals/oraux.h"
#include "queries/courses/echecfusioncours.h"
#include "queries/courses/requetescours.h"
#include "queries/courses/selectionplace.h"

#include <memory>

namespace zv {

namespace regroupementsouspere {

TypeEnsembleCardinal EnEnsemble(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal ensemble;
    ensemble.Add(ANumeros);
    return ensemble;
}

} // namespace regroupementsouspere

uint32_t TRequetesCoursProtectionDemande::ControlerRegroupementSousPere(TypeEnsembleCardinal& ACours,
                                                                         uint16_t& AEchec) const {
    using namespace echec_fusion_cours;
    using regroupementsouspere::EnEnsemble;
    ACours = EnEnsemble(FRequetesCours->FiltrerCoursSelonParente(
        ACours.Items(), TypeParentesCours{TypeParenteCours::CoursFils, TypeParenteCours::CoursSimple}, true));
    uint32_t pere = 0;
    if (ACours.Count() < 2) {
        AEchec = SelectionInvalide;
        return pere;
    }
    AEchec = 0;
    const TCardinalDynArray cours = ACours.Items();
    TypeCours reference;
    if (!FXiCours->Lire(cours.first(), reference)) {
        AEchec = SelectionInvalide;
        return pere;
    }
    const TypeEnsembleCardinal utilisateurs =
        EnEnsemble(FXiProtectionCours->UtilisateursAdministrateursDeCours(cours.first()));
    const TypeEnsembleCardinal groupes = EnEnsemble(FXiProtectionCours->GroupesAdministrateursDeCours(cours.first()));
    const auto grille = [this](uint32_t ACours) {
        auto voeux = std::make_unique<TVoeuxEtIndispoCours>(FParametresTemps, FRequetesCours, FXiDisponibiliteCours);
        voeux->RemplirVoeuxIndispoCours({ACours}, TypeDomaine::Complet());
        return voeux;
    };
    const std::unique_ptr<TVoeuxEtIndispoCours> grilleReference = grille(cours.first());
    const bool superposable = reference.Fractionnement == TypeGenreFractionnement::Superposable;
    TypeDomaine semainesPlacees, semainesPotentielles;
    int32_t seances = 0;
    bool coursSimple = false;
    for (uint32_t numero : cours) {
        TypeCours article;
        if (!FXiCours->Lire(numero, article) || article.Persistance == TypePersistance::epLocale) {
            AEchec |= SelectionInvalide;
            continue;
        }
        if (article.ParenteCours != TypeParenteCours::CoursSimple) {
            uint32_t pereDuCours = numero;
            if (FXiCours->EstCoursFils(numero)) {
                pereDuCours = FXiRelationParenteCours->CoursPere(numero);
                FXiCours->LireExistant(pereDuCours, article);
            }
            if (pere == 0)
                pere = pereDuCours;
            else if (pereDuCours != pere)
                AEchec |= PeresDifferents;
        }
        if (article.ParenteCours == TypeParenteCours::CoursSimple)
            coursSimple = true;
        if (!FXiOral->OrauxDeCours({numero}).isEmpty())
            AEchec |= CoursAvecOral;
        if (article.CoursMobile != reference.CoursMobile || article.Fractionnement != reference.Fractionnement)
            AEchec |= ProprietesPlacement;
        if (article.NumeroRegroupement != reference.NumeroRegroupement)
            AEchec |= Etiquette;
        if (article.Proprietaire != reference.Proprietaire)
            AEchec |= Proprietaire;
        if (article.Protection != reference.Protection ||
            !(EnEnsemble(FXiProtectionCours->UtilisateursAdministrateursDeCours(numero)) == utilisateurs) ||
            !(EnEnsemble(FXiProtectionCours->GroupesAdministrateursDeCours(numero)) == groupes))
            AEchec |= Protection;
        if (article.StatusExportationTirosco != reference.StatusExportationTirosco)
            AEchec |= StatutExport;
        if (!superposable) {
            if (!article.DomaineCours.EstDisjoint(semainesPlacees))
                AEchec |= PeriodesNonDisjointes;
            semainesPlacees.AjouterDomaine(article.DomaineCours);
            if (reference.CoursMobile) {
                semainesPotentielles.AjouterDomaine(article.DomainePotentiel);
                if (semainesPotentielles.NombreSemaines() < seances + article.NombreSemaines)
                    AEchec |= SemainesNonCumulables;
                seances += article.NombreSemaines;
            }
        }
        if (!grille(numero)->IdentiqueA(*grilleReference))
            AEchec |= VoeuxIndispos;
    }
    if (!coursSimple)
        AEchec |= MemePere;
    if (AEchec == 0)
        AEchec = Possible;
    return pere;
}

} // namespace zv
