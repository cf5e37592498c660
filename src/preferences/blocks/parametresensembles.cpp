#include "preferences/blocks/parametresensembles.h"

#include "foundation/serialisation/serialisation.h"
#include "model/parameters/parametrestemps.h"

namespace zv {

void TParametresUtilisateurEnsembleInteger::Assign(const TIntegerDynArray& AValeurs) {
    TypeEnsembleInteger nouveau;
    nouveau.Assign(AValeurs);
    if (!(nouveau == FEnsemble))
        FSontModifies = true;
    FEnsemble = nouveau;
}

void TParametresUtilisateurEnsembleInteger::Lire(IFormatter* AFormatter, const TypeVersion&) {
    int32_t nombre = 0;
    AFormatter->LireInteger(nombre);
    VerifierNombreALire(AFormatter, nombre);
    TIntegerDynArray valeurs;
    for (int32_t i = 0; i < nombre; ++i) {
        int32_t valeur = 0;
        AFormatter->LireInteger(valeur);
        valeurs.append(valeur);
    }
    FEnsemble.Assign(valeurs);
}

void TParametresUtilisateurEnsembleInteger::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireInteger(FEnsemble.Count());
    for (int32_t valeur : FEnsemble.Items())
        AFormatter->EcrireInteger(valeur);
}

void TParametresUtilisateurEnsembleIntegerAvecNotif::Assign(const TIntegerDynArray& AValeurs) {
    TypeEnsembleInteger nouveau;
    nouveau.Assign(AValeurs);
    const bool differe = !(nouveau == FEnsemble);
    FEnsemble = nouveau;
    if (differe) {
        FSontModifies = true;
        if (FNotif)
            FNotif(FEnsemble);
    }
}

void TParametresUtilisateurHoraire::ConvertirPlaceParheure(const TParametresTemps& ATemps,
                                                           int32_t AAnciennesPlacesParHeure) {
    const int32_t courantes = ATemps.PlacesParHeure();
    if (courantes == AAnciennesPlacesParHeure || AAnciennesPlacesParHeure <= 0)
        return;
    TIntegerDynArray valeurs;
    for (int32_t valeur : FEnsemble.Items())
        valeurs.append(int32_t(int64_t(valeur) * courantes / AAnciennesPlacesParHeure));
    FEnsemble.Assign(valeurs);
}

void TParametresUtilisateurSequence::ConvertirPlaceParheure(const TParametresTemps& ATemps) {
    const int32_t heures = ATemps.NombreHeuresParJour();
    TIntegerDynArray valeurs;
    for (int32_t valeur : FEnsemble.Items())
        if (valeur < heures)
            valeurs.append(valeur);
    FEnsemble.Assign(valeurs);
}

} // namespace zv
