#include "preferences/clients/calendrierfichecours.h"

#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/parameters/parametresbase.h"
#include "model/resources/ressources.h"
#include "preferences/extraction/extractioncours.h"
#include "preferences/user/parametresutilisateur.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"

namespace zv {

namespace calendrierfichecours {

// The calendar of a class, TD group or option rubric's resource; 0 otherwise.
uint32_t CalendrierDeRubrique(const TBaseXiZV& ABase, const TRubrique& ARubrique) {
    using G = TypeGenreRubrique;
    if ((ARubrique.FGenreRubrique != G::RubClasse && ARubrique.FGenreRubrique != G::RubTD &&
         ARubrique.FGenreRubrique != G::RubOption) ||
        ARubrique.FNumeroRessource == 0)
        return 0;
    const TypeRessource* ressource = ABase.XiRessource->Donnees(ARubrique.FNumeroRessource);
    return ressource ? ressource->NumeroCalendrier : 0;
}

TVisibiliteCalendriers* Visibles(TBaseXiZV& ABase) {
    const TParametresUtilisateur* parametres = ParametresUtilisateur(&ABase);
    return parametres ? dynamic_cast<TVisibiliteCalendriers*>(
                            parametres->Visibilite().VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Calendrier))
                      : nullptr;
}

} // namespace calendrierfichecours

bool RubriqueUtiliseCalendrierCourant(TBaseXiZV& ABase, const TRubrique& ARubrique) {
    const uint32_t calendrier = calendrierfichecours::CalendrierDeRubrique(ABase, ARubrique);
    return calendrier != 0 && calendrier == ABase.XiCalendrier->GestionCourant()->NumeroArticleCourant();
}

bool FicheCoursUtiliseCalendrierCourant(TBaseXiZV& ABase, const TModeleFicheCours& AFiche) {
    TParametresUtilisateur* parametres = ParametresUtilisateur(&ABase);
    TVisibiliteCalendriers* visibles = calendrierfichecours::Visibles(ABase);
    if (!parametres || !visibles)
        return false;
    TGestionCourant_* courant = ABase.XiCalendrier->GestionCourant();
    courant->Sauver();
    struct TRestauration {
        TGestionCourant_* FCourant;
        ~TRestauration() { FCourant->Restaurer(); }
    } restauration{courant};
    courant->Acceder(visibles->NumeroCalendriersDuIemeVisible(int32_t(parametres->CalendrierCourant())));
    for (const TRubrique& rubrique : AFiche.Rubriques())
        if (RubriqueUtiliseCalendrierCourant(ABase, rubrique))
            return true;
    return false;
}

bool SelectionnerCalendrierDeRubrique(TBaseXiZV& ABase, const TRubrique& ARubrique) {
    TParametresUtilisateur* parametres = ParametresUtilisateur(&ABase);
    TVisibiliteCalendriers* visibles = calendrierfichecours::Visibles(ABase);
    const uint32_t calendrier = calendrierfichecours::CalendrierDeRubrique(ABase, ARubrique);
    if (!parametres || !visibles || calendrier == 0 || !visibles->LElementNumeroEstVisible(calendrier))
        return false;
    parametres->SetCalendrierCourant(uint32_t(visibles->IemeVisibleDuCalendriersNumero(calendrier)));
    return true;
}

void SynchroniserCalendrierAvecFicheCours(TBaseXiZV& ABase, const TModeleFicheCours* AFiche) {
    if (!AFiche || AFiche->NombreCoursAffiches() <= 0 || FicheCoursUtiliseCalendrierCourant(ABase, *AFiche))
        return;
    for (const TRubrique& rubrique : AFiche->Rubriques())
        if (SelectionnerCalendrierDeRubrique(ABase, rubrique))
            return;
}

bool ParcourirCoursSurJoursFeries(TBaseXiZV& ABase, const TypeRappelCoursFerie& ARappel, void* ADonnees, bool AFiltrer,
                                  const TypeDomaine& ADomaine) {
    const TParametresUtilisateur* parametres = AFiltrer ? ParametresUtilisateur(&ABase) : nullptr;
    std::function<bool(uint32_t)> filtre;
    if (AFiltrer)
        filtre = [parametres](uint32_t ACours) {
            return parametres && parametres->ExtractionCours().LElementNumeroEstExtrait(ACours) &&
                   parametres->Visibilite().LeCoursNumeroEstVisible(ACours);
        };
    return ParcourirCoursSurJoursFeriesSelon(ABase, ARappel, ADonnees, filtre, ADomaine);
}

} // namespace zv
