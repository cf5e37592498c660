#include "records/database/majglobalestablesxi.h"

#include "records/database/basexi.h"

namespace zv {

void TMajGlobalesTablesXi::MettreAJour(int32_t AIndexBase, TBaseXi* AValeur) {
    // Every entry is checked first, so a refused update changes no variable.
    for (const TypeGlobaleXi& globale : std::as_const(FGlobales)) {
        if (globale.Infos != cGlobaleTableau && globale.Infos != AIndexBase)
            continue;
        if (globale.Infos == cGlobaleTableau && (AIndexBase < 0 || AIndexBase >= globale.Taille))
            throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
        if (AValeur && !AValeur->InheritsFrom(*globale.ClasseVariable))
            throw EInvalidCast(TexteTranstypageIncorrect());
    }
    for (const TypeGlobaleXi& globale : std::as_const(FGlobales)) {
        if (globale.Infos == cGlobaleTableau)
            globale.Affecter(globale.Pointeur, AIndexBase, AValeur);
        else if (globale.Infos == AIndexBase)
            globale.Affecter(globale.Pointeur, 0, AValeur);
    }
}

} // namespace zv
