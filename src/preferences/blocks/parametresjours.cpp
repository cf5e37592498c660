#include "preferences/blocks/parametresjours.h"

#include "foundation/serialisation/serialisation.h"
#include "foundation/types/version.h"

namespace zv {

void TParametresUtilisateurJours::SetValeur(TypeEnsembleJoursZV AValeur) {
    const TypeEnsembleJoursZV ouvres = AValeur * FJoursOuvres->GetValeur();
    if (ouvres.EstVide())
        return;
    // A change stays marked until the owner clears it, even when a later one restores the value.
    if (!(ouvres == FValeur))
        FSontModifies = true;
    FValeur = ouvres;
}

void TParametresUtilisateurJours::SetValeurLue(TypeEnsembleJoursZV AValeur) {
    const TypeEnsembleJoursZV ouvres = AValeur * FJoursOuvres->GetValeur();
    if (!ouvres.EstVide())
        FValeur = ouvres;
}

void TParametresUtilisateurJours::Lire(IFormatter* AFormatter, const TypeVersion& AVersion) {
    if (AVersion < TypeVersion::Create({12, 0, 0, 0}))
        return;
    uint8_t octet = 0;
    AFormatter->LireByte(octet);
    const TypeEnsembleJoursZV ouvres = TypeEnsembleJoursZV(octet) * FJoursOuvres->GetValeur();
    FValeur = ouvres.EstVide() ? FJoursOuvres->GetValeur() : ouvres;
}

void TParametresUtilisateurJours::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireByte(FValeur.Octet);
}

} // namespace zv
