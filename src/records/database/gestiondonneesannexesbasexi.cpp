#include "records/database/gestiondonneesannexesbasexi.h"

#include "foundation/errors/exception.h"
#include "records/database/basexi.h"
#include "records/transactions/infostransactionsupplementaire.h"

namespace zv {

const QByteArray& TGestionDonneesAnnexesBaseXi::DonneesSimulation() {
    static const QByteArray simulation = QByteArrayLiteral("SIMULATION");
    return simulation;
}

QByteArray TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes() {
    if (FBaseXi && FBaseXi->EstEnSimulation())
        return DonneesSimulation();
    return {};
}

Ref<IInterface> TGestionDonneesAnnexesBaseXi::DebuterAppel(const QByteArray& ADonneesAnnexes) {
    bool simulation = false;
    if (ADonneesAnnexes == DonneesSimulation())
        simulation = true;
    else if (!ADonneesAnnexes.isEmpty())
        throw Exception(QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
    if (!FBaseXi)
        return {};
    return Ref<IInterface>(FBaseXi->DebuterTransaction(simulation).get());
}

void TGestionDonneesAnnexesBaseXi::TerminerAppel(IInterface* AHandle, bool ASucces) {
    const Ref<ITransactionBase> transaction = Supports<ITransactionBase>(AHandle);
    if (!transaction)
        return;
    if (ASucces && !transaction->EstSimulation())
        transaction->Valider();
    else
        transaction->Annuler();
}

} // namespace zv
