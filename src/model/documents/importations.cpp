#include "model/documents/importations.h"

namespace zv {

TXiRapportDImport::TXiRapportDImport(TXiClientServeur_* AXiFichiersExternes)
    : FXiFichiersExternes(AXiFichiersExternes),
      FIndexLibelle(CreerIndex(false, {QStringLiteral("Libelle"), QStringLiteral("Date")})),
      FIndexFichier(CreerIndex(false, {QStringLiteral("NumeroFichierExterne")})) {}

void TXiRapportDImport::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FXiFichiersExternes)
        DeclarerReference(QStringLiteral("NumeroFichierExterne"), FXiFichiersExternes, true);
}

TXiSourceImportAuto::TXiSourceImportAuto()
    : FIndexSource(CreerIndex(true, {QStringLiteral("TypeDonnees"), QStringLiteral("SansErreur"),
                                     QStringLiteral("!DateDImport")})) {}

uint32_t TXiSourceImportAuto::DerniereImportReussie(const QString& ATypeDonnees) const {
    TypeSourceImportAuto cle;
    cle.TypeDonnees = ATypeDonnees;
    cle.SansErreur = true;
    return FIndexSource->ChercherNumero(&cle, 2);
}

} // namespace zv
