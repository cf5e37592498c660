#include "model/documents/formatsimpression.h"

#include <algorithm>

namespace zv {

TXiFormatImpression::TXiFormatImpression(TXiClientServeur_* AXiFichiersExternes)
    : FXiFichiersExternes(AXiFichiersExternes),
      FIndexNom(CreerIndex(true, {QStringLiteral("GenreFormat"), QStringLiteral("NomDuFormat")})),
      FIndexDate(CreerIndex(true, {QStringLiteral("GenreFormat"), QStringLiteral("!DateModification"),
                                   QStringLiteral("NomDuFormat")})),
      FIndexFichier(CreerIndex(false, {QStringLiteral("NumeroFichierExterne")})) {}

void TXiFormatImpression::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FXiFichiersExternes)
        DeclarerReference(QStringLiteral("NumeroFichierExterne"), FXiFichiersExternes, false);
}

QString TXiFormatImpression::NomFichierDeFormat(const QString& ANom, bool APlain) {
    return APlain ? ANom : ANom + QStringLiteral(".mimp");
}

uint32_t TXiFormatImpression::ModeleDeNom(const QString& ANom) const {
    TypeFormatImpression cle;
    cle.GenreFormat = TypeGenreFormatImpression::GFI_Modele;
    cle.NomDuFormat = ANom;
    return FIndexNom->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiFormatImpression::ListeDesModeles(bool AParNom) const {
    TypeFormatImpression cle;
    cle.GenreFormat = TypeGenreFormatImpression::GFI_Modele;
    TCardinalDynArray numeros;
    if (AParNom) {
        FIndexNom->ChercherTousNumeros(&cle, 1, numeros);
    } else {
        // The date index runs from the latest change.
        FIndexDate->ChercherTousNumeros(&cle, 1, numeros);
        std::reverse(numeros.begin(), numeros.end());
    }
    return numeros;
}

} // namespace zv
