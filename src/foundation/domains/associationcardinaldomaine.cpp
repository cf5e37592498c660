#include "foundation/domains/associationcardinaldomaine.h"

namespace zv {

template class TAssociation<uint32_t, TypeDomaine>;

void TAssociationCardinalDomaine::AjouterAuDomaine(uint32_t ACle, const TypeDomaine& ADomaine, TypeDomaine& AResultat) {
    AResultat = GetValeur(ACle) + ADomaine;
    SetValeur(ACle, AResultat);
}

void TAssociationCardinalDomaine::EnleverDeTousLesDomaines(const TypeDomaine& ADomaine) {
    // The pairs are read first: changing them would disturb the walk.
    const TypeCardinalDomaineDynArray paires = ToTableau();
    for (const TypeCardinalDomaine& paire : paires) {
        const TypeDomaine reste = paire.Domaine - ADomaine;
        SetValeur(paire.Numero, reste == TypeDomaine() ? GetValeurParDefaut() : reste);
    }
}

TypeCardinalDomaineDynArray TAssociationCardinalDomaine::ToTableau() {
    TypeCardinalDomaineDynArray resultat;
    resultat.reserve(NombreCles());
    uint32_t cle = 0;
    TypeDomaine valeur;
    for (bool encore = PremierePaire(cle, valeur); encore; encore = PaireSuivante(cle, valeur))
        resultat.append(TypeCardinalDomaine::Create(cle, valeur));
    return resultat;
}

} // namespace zv
