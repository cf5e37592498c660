#include "foundation/domains/arrayofdomaine.h"

#include <utility>

namespace zv {

template class TArrayTypee<TypeDomaine, TMethodesDomaine_, IParametreDomaine>;

void TArrayOfDomaine::AjouterSequences(const TypeDomaine& ADomaine) {
    TDomaineDynArray sequences;
    DomaineEnSequences(ADomaine, sequences);
    for (const TypeDomaine& sequence : std::as_const(sequences))
        Ajouter(sequence);
}

void TArrayOfDomaine::CompleterParSequences(const TypeDomaine& ADomaine) {
    TypeDomaine couverts;
    for (const TypeDomaine& element : std::as_const(FElements))
        couverts.AjouterDomaine(element);
    const TypeDomaine reste = ADomaine - couverts;
    if (reste == TypeDomaine())
        return;
    const Ref<TArrayOfDomaine> sequences = Creer<TArrayOfDomaine>(0, 100);
    sequences->AjouterSequences(reste);
    const Ref<TArrayOfDomaine> resultat = Creer<TArrayOfDomaine>(0, 100);
    int32_t curseur = 0;
    const int32_t nombreSequences = sequences->GetNombreElements();
    for (const TypeDomaine& element : std::as_const(FElements)) {
        // Every run that starts earlier goes before the element, so the order by first week holds
        // even when several runs fall before the same element.
        while (curseur < nombreSequences &&
               sequences->GetElement(curseur).PremiereSemaine() < element.PremiereSemaine())
            resultat->Ajouter(sequences->GetElement(curseur++));
        resultat->Ajouter(element);
    }
    while (curseur < nombreSequences)
        resultat->Ajouter(sequences->GetElement(curseur++));
    ViderElements();
    AjouterTableau(resultat.get());
}

} // namespace zv
