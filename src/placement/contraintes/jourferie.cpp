#include "placement/contraintes/jourferie.h"

#include "foundation/time/calendrier.h"
#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/parameters/parametrestemps.h"
#include "placement/contextes/contexteeval.h"
#include "placement/diagnostic/diagnosticplace.h"

#include <cmath>

namespace zv {

bool TContrainteJourFerie::Appliquer() {
    FDomaineOuFerie.fill(TypeDomaine());
    TBaseXiZV& base = static_cast<TContexteEvalCours&>(*FContexte).BaseXi();
    const TDateTime premiereDate = base.ParametresTemps->GetPremiereDate();
    const int joursOuvres = base.ParametresTemps->JoursOuvres().Count();
    const TypeDomaine& evalue = FContexte->DomaineEvalue();
    bool ajoute = false;
    TCardinalDynArray numeros;
    base.XiJourFerie->ListeNumeros(numeros);
    for (uint32_t numero : numeros) {
        const TypeJourFerie* ferie = base.XiJourFerie->Donnees(numero);
        if (!ferie)
            continue;
        const double fin = std::floor(ferie->DateFin.Valeur);
        for (double jour = std::floor(ferie->DateDebut.Valeur); jour <= fin; jour += 1.0) {
            int semaine = 0, jourSemaine = 0;
            TMethodesCalendrier::DateEnSemaineEtJour(TDateTime(jour), premiereDate, semaine, jourSemaine);
            if (semaine < 1 || semaine > 52 || !evalue.Contient(semaine) || jourSemaine < 0 || jourSemaine >= joursOuvres)
                continue;
            FDomaineOuFerie[size_t(jourSemaine)].AjouterSemaine(semaine);
            ajoute = true;
        }
    }
    return ajoute;
}

void TContrainteJourFerie::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    if (ACoord.Jour < 0 || ACoord.Jour >= 7)
        return;
    const TypeDomaine D = FContexte->DomaineEvalue() * FDomaineOuFerie[size_t(ACoord.Jour)] * ADiag.DomaineDiag();
    if (D.EstVide())
        return;
    TypeElementDiagnostic element;
    element.InitPourCours(TypeSymptome::_DJourFerie, D);
    ADiag.Ajouter(element);
}

void TMetaContrainteJourFerie::GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const {
    AjouterContrainte(std::make_unique<TContrainteJourFerie>(AContexte), AListe);
}

} // namespace zv
