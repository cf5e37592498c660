#include "records/database/publisherbasexi.h"

#include "records/database/basexi.h"
#include "records/database/parametresbase.h"
#include "records/database/xiclientserveur.h"

namespace zv {

// ---- TPublisherParametresBase

QStringList TPublisherParametresBase::CheminParametreBase(const TClasse& AClasseParametres, TypeOperation AOperation,
                                                          const QString& ANomParametre) {
    QStringList chemin{RacineEvenementsParametresBase(), AClasseParametres.ClassName()};
    if (AOperation != TypeOperation::cNotifGenerique)
        chemin.append(NomOperation(AOperation));
    if (!ANomParametre.isEmpty())
        chemin.append(ANomParametre);
    return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     void* AArg, const QString& ANomParametre) {
    Notifier(CheminParametreBase(AParametreBase->ClassType(), AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(const TClasse& AClasseParametres,
                                                              TypeOperation AOperation, const QString& ANomParametre,
                                                              const TypeCallbackNotification& ACallback,
                                                              bool AAbonner) {
    const QStringList chemin = CheminParametreBase(AClasseParametres, AOperation, ANomParametre);
    return AAbonner ? Abonner(ACallback, chemin) : Desabonner(ACallback, chemin);
}

void TPublisherParametresBase::InhiberEvenementsBase() {
    TPublisherStd::InhiberEvenementsBase();
    ActivationEvenement({RacineEvenementsParametresBase()}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
    ActivationEvenement({RacineEvenementsParametresBase()}, true);
    TPublisherStd::DesinhiberEvenementsBase();
}

// ---- TPublisherBaseXi

bool TPublisherBaseXi::EvenementsSuspendus() {
    return FBaseXi && FBaseXi->EstEnSimulation();
}

QStringList TPublisherBaseXi::CheminTable(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero) {
    QStringList chemin;
    chemin.reserve(4);
    chemin.append(RacineEvenementsTables());
    if (ATable)
        chemin.append(ATable->ClassName());
    if (AOperation != TypeOperation::cNotifGenerique || ANumero != 0)
        chemin.append(NomOperation(AOperation));
    if (ANumero != 0)
        chemin.append(QString::number(ANumero));
    return chemin;
}

bool TPublisherBaseXi::AbonnerTable(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                                    const TypeCallbackNotification& ACallback) {
    if (!Abonner(ACallback, CheminTable(ATable, AOperation, ANumero)))
        return false;
    ++FAbonnementsParTable[ATable];
    return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                                       const TypeCallbackNotification& ACallback) {
    if (!Desabonner(ACallback, CheminTable(ATable, AOperation, ANumero)))
        return false;
    // The callback may have been subscribed by Abonner alone: no count then to take off.
    const auto it = FAbonnementsParTable.find(ATable);
    if (it != FAbonnementsParTable.end() && --it.value() <= 0)
        FAbonnementsParTable.erase(it);
    return true;
}

void TPublisherBaseXi::NotifierTable(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArg,
                                     uint32_t ANumero) {
    if (FAbonnementsParTable.isEmpty())
        return;
    if (!FAbonnementsParTable.contains(ATable) && !FAbonnementsParTable.contains(nullptr))
        return;
    if (EvenementsSuspendus())
        return;
    Notifier(CheminTable(ATable, AOperation, ANumero), AArg);
}

void TPublisherBaseXi::InhiberEvenementsBase() {
    TPublisherParametresBase::InhiberEvenementsBase();
    ActivationEvenement({RacineEvenementsTables()}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
    ActivationEvenement({RacineEvenementsTables()}, true);
    TPublisherParametresBase::DesinhiberEvenementsBase();
}

} // namespace zv
