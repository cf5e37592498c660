#include "queries/courses/editabilitecours.h"

#include "application/session/utilisateurconnecte.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/relationparentecours.h"
#include "queries/courses/requetescours.h"
#include "queries/links/ressourcesconcernees.h"

#include <algorithm>

namespace zv {

namespace editabilitecours {

bool Consultation(const TBaseXiZV& ABase) {
    IGestionUtilisateurConnecte* utilisateur = ABase.GestionUtilisateurConnecte();
    return utilisateur && utilisateur->GetModeAutorisation() == 2;
}

// The weeks common to the parent and every child (AChamp of each), given up once empty.
TypeDomaine SemainesCommunes(const TBaseXiZV& ABase, uint32_t APere, const TypeCours& APereDonnees,
                             TypeDomaine TypeCours::*AChamp) {
    TypeDomaine communes = APereDonnees.*AChamp;
    for (uint32_t fils : ABase.RequetesCours->CoursFils(APere)) {
        if (communes.EstVide())
            break;
        if (const TypeCours* donnees = ABase.XiCours->Donnees(fils))
            communes.Intersecter(donnees->*AChamp);
    }
    return communes;
}

} // namespace editabilitecours

void TypeEditabiliteCours::RemplirEditabiliteCoursCourant(TBaseXiZV& ABase) {
    Initialise();
    const uint32_t numero = ABase.XiCours->GestionCourant()->NumeroArticleCourant();
    const TypeCours* cours = ABase.XiCours->Donnees(numero);
    if (!cours)
        return;
    const bool consultation = editabilitecours::Consultation(ABase);
    const TypeDomaine verrouillees = ABase.ParametresTemps->GetDomaineVerrouillage();
    const TypeDomaine toutes = TypeDomaine::Complet();
    const bool pere = cours->ParenteCours == TypeParenteCours::CoursPere;
    const bool fils = cours->ParenteCours == TypeParenteCours::CoursFils;
    const bool superposable = cours->Fractionnement == TypeGenreFractionnement::Superposable;
    const bool place = EstEtatPlace(cours->Etat);
    const int32_t nombreFils = pere ? NombreCoursFilsDuCoursCourant(ABase) : 0;
    const TypeDomaine domainePere = DomaineDuCoursPere(ABase);
    const bool avecPere = cours->ParenteCours != TypeParenteCours::CoursSimple;

    if (cours->CoursMobile) {
        NombreAvecPotentiel += pere ? nombreFils : 1;
        CumulDomainePotentiel = cours->DomainePotentiel;
    }
    if (!consultation) {
        if (cours->CoursMobile && !fils) {
            MinimumSessionsPotentielles =
                superposable ? std::max(1, cours->DomaineCours.NombreSemaines()) : cours->NombreSemaines;
            DomainePotentielEditable = (toutes - verrouillees) - cours->DomaineCours;
        } else {
            int32_t minimum = 0;
            if (avecPere)
                minimum = superposable ? domainePere.NombreSemaines() : NombreSemainesDuCoursPere(ABase);
            MinimumSessionsPotentielles = std::max(1, minimum);
            DomainePotentielEditable = (toutes - domainePere) - verrouillees;
        }
    }
    if (!cours->DomaineCours.EstVide()) {
        if (!pere)
            NombreAvecDomaineCours += 1;
        else
            NombreAvecDomaineCours += cours->CoursMobile ? NombreCoursFilsPlaces(ABase) : nombreFils;
        CumulDomaineCours = cours->DomaineCours;
    }
    const bool enBase = cours->Persistance == TypePersistance::epBase;
    if (!consultation && enBase && !pere && !cours->DomaineCours.EstVide()) {
        const TypeDomaine potentiel = cours->CoursMobile ? cours->DomainePotentiel : toutes;
        if (!fils || superposable)
            DomaineCoursEditable = potentiel - verrouillees;
        else
            DomaineCoursEditable = ((potentiel - domainePere) + cours->DomaineCours) - verrouillees;
    }
    ValeurNbSessions = cours->NombreSemaines;
    NombreAvecEditeurSessions += pere ? nombreFils : 1;
    if (pere) {
        MinimumNbSessions = MaximumNbSessions = ValeurNbSessions;
    } else {
        MinimumNbSessions = place ? cours->DomaineCours.NombreSemaines() : 1;
        MaximumNbSessions = fils ? 999 - NombreSemainesDesCoursFreres(ABase) : 999;
    }
    if (!consultation && enBase) {
        TypeDomaine potentiel = cours->DomainePotentiel;
        if (fils) {
            const TypeCours* donneesPere = ABase.XiCours->Donnees(ABase.XiRelationParenteCours->CoursPere(numero));
            potentiel = donneesPere ? donneesPere->DomainePotentiel : TypeDomaine();
        }
        DomaineRessourceEditable = potentiel - verrouillees;
    }
    if (pere) {
        DifferenceDomainesCours = (DifferenceDomainesCours + cours->DomaineCours) -
                                  editabilitecours::SemainesCommunes(ABase, numero, *cours, &TypeCours::DomaineCours);
        if (cours->CoursMobile)
            DifferenceDomainesPotentiels =
                (DifferenceDomainesPotentiels + cours->DomainePotentiel) -
                editabilitecours::SemainesCommunes(ABase, numero, *cours, &TypeCours::DomainePotentiel);
    }
}

void TypeEditabiliteCours::RemplirEditabiliteCoursNumero(TBaseXiZV& ABase, uint32_t ACours) {
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    if (ABase.XiCours->GestionCourant()->Acceder(ACours))
        RemplirEditabiliteCoursCourant(ABase);
}

void TypeEditabiliteCours::AjouterEditabiliteCoursCourant(TBaseXiZV& ABase, bool AReplacer) {
    if (AReplacer) {
        RemplirEditabiliteCoursCourant(ABase);
        return;
    }
    TypeEditabiliteCours x;
    x.RemplirEditabiliteCoursCourant(ABase);
    const bool pere = ABase.XiCours->EstCoursPere(ABase.XiCours->GestionCourant()->NumeroArticleCourant());
    // The weeks X adds to a cumul, and those on which it differs from the cumul.
    const auto fusionner = [pere](TypeDomaine& ACumul, TypeDomaine& AEditable, TypeDomaine& ADifference,
                                  const TypeDomaine& ACumulX, const TypeDomaine& AEditableX,
                                  const TypeDomaine& ADifferenceX) {
        const TypeDomaine nouvelles = ACumulX - ACumul;
        ACumul.AjouterDomaine(ACumulX);
        AEditable.AjouterDomaine(AEditableX);
        ADifference.AjouterDomaine(pere ? ADifferenceX : ACumul - ACumulX);
        ADifference.AjouterDomaine(nouvelles);
    };
    if (x.NombreAvecPotentiel != 0) {
        NombreAvecPotentiel += x.NombreAvecPotentiel;
        fusionner(CumulDomainePotentiel, DomainePotentielEditable, DifferenceDomainesPotentiels,
                  x.CumulDomainePotentiel, x.DomainePotentielEditable, x.DifferenceDomainesPotentiels);
        MinimumSessionsPotentielles = std::max(MinimumSessionsPotentielles, x.MinimumSessionsPotentielles);
    }
    if (x.NombreAvecDomaineCours != 0) {
        NombreAvecDomaineCours += x.NombreAvecDomaineCours;
        fusionner(CumulDomaineCours, DomaineCoursEditable, DifferenceDomainesCours, x.CumulDomaineCours,
                  x.DomaineCoursEditable, x.DifferenceDomainesCours);
    }
    // A summary without lessons yet takes X's values instead of comparing with its own zeros.
    if (NombreAvecEditeurSessions != 0) {
        if (ValeurNbSessions != x.ValeurNbSessions)
            ValeurNbSessions = -1;
        MinimumNbSessions = std::max(MinimumNbSessions, x.MinimumNbSessions);
        MaximumNbSessions = std::min(MaximumNbSessions, x.MaximumNbSessions);
    } else {
        ValeurNbSessions = x.ValeurNbSessions;
        MinimumNbSessions = x.MinimumNbSessions;
        MaximumNbSessions = x.MaximumNbSessions;
    }
    NombreAvecEditeurSessions += x.NombreAvecEditeurSessions;
    DomaineRessourceEditable.AjouterDomaine(x.DomaineRessourceEditable);
}

void TypeEditabiliteCours::AjouterEditabiliteCoursNumero(TBaseXiZV& ABase, uint32_t ACours, bool AReplacer) {
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    if (ABase.XiCours->GestionCourant()->Acceder(ACours))
        AjouterEditabiliteCoursCourant(ABase, AReplacer);
}

void TypeEditabiliteCours::EnleverEditabiliteCoursCourantSansMajDomaines(TBaseXiZV& ABase) {
    TypeEditabiliteCours x;
    x.RemplirEditabiliteCoursCourant(ABase);
    NombreAvecPotentiel = std::max(0, NombreAvecPotentiel - x.NombreAvecPotentiel);
    NombreAvecDomaineCours = std::max(0, NombreAvecDomaineCours - x.NombreAvecDomaineCours);
    NombreAvecEditeurSessions = std::max(0, NombreAvecEditeurSessions - x.NombreAvecEditeurSessions);
}

bool TypeEditabiliteCours::EditabiliteDiffere(const TypeEditabiliteCours& A, const TypeEditabiliteCours& B) {
    if ((A.NombreAvecPotentiel != 0) != (B.NombreAvecPotentiel != 0) ||
        (A.NombreAvecDomaineCours != 0) != (B.NombreAvecDomaineCours != 0))
        return true;
    if (A.NombreAvecPotentiel >= 1 &&
        !(A.CumulDomainePotentiel == B.CumulDomainePotentiel && A.DomainePotentielEditable == B.DomainePotentielEditable &&
          A.DifferenceDomainesPotentiels == B.DifferenceDomainesPotentiels))
        return true;
    if (A.NombreAvecDomaineCours >= 1 &&
        !(A.CumulDomaineCours == B.CumulDomaineCours && A.DomaineCoursEditable == B.DomaineCoursEditable &&
          A.DifferenceDomainesCours == B.DifferenceDomainesCours))
        return true;
    if (A.NombreAvecDomaineCours == 0) {
        if ((A.NombreAvecEditeurSessions != 0) != (B.NombreAvecEditeurSessions != 0))
            return true;
        if (A.NombreAvecEditeurSessions >= 1 && A.ValeurNbSessions != B.ValeurNbSessions)
            return true;
    }
    return false;
}

} // namespace zv
