#include "storage/sessions/donneesannexes.h"

#include "foundation/errors/exception.h"
#include "records/database/basexi.h"

namespace zv {

namespace donneesannexes {
const QByteArray MarqueSimulation = QByteArrayLiteral("SIMULATION");
}

void TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes(QByteArray& ADonnees) {
    ADonnees.clear();
    if (FBaseXi && FBaseXi->EstEnSimulation())
        ADonnees = donneesannexes::MarqueSimulation;
}

void TGestionDonneesAnnexesBaseXi::DebuterTransaction(const QByteArray& ADonnees, Ref<ITransactionBase>& ATransaction) {
    bool simulation = false;
    if (ADonnees == donneesannexes::MarqueSimulation)
        simulation = true;
    else if (!ADonnees.isEmpty())
        throw Exception(QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
    ATransaction = FBaseXi->DebuterTransaction(simulation);
}

void TGestionDonneesAnnexesBaseXi::TerminerTransaction(ITransactionBase* ATransaction, bool ASucces) {
    if (!ATransaction)
        return;
    if (ASucces && !ATransaction->EstSimulation())
        ATransaction->Valider();
    else
        ATransaction->Annuler();
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TImplemente::Deserialiser(AFormateur, AFormat);
    if (Ref<IContexteSerialisation> contexte = AFormateur->GetContexte())
        FBaseXi = dynamic_cast<TBaseXi*>(contexte->GetObjetNomme(QStringLiteral("BaseXi")));
}

} // namespace zv
