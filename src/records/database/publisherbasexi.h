#pragma once
// The publishers of a base: TPublisherParametresBase tells the changes of the parameter blocks
// under "PARAMBASE", TPublisherBaseXi, the in-memory database's, adds the changes of its tables
// under "XICS":
//
//     ["XICS", table class name, operation name, record number]
//
// A table's events are built and sent only while someone subscribed through AbonnerTable, to that
// table or to every table (a nil table), and never while the base runs a simulation transaction.

#include "records/database/publisherstd.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

class TBaseXi;
class TParametresBase;
class TXiClientServeur_;

class TPublisherParametresBase : public TPublisherStd {
    ZV_CLASSE(TPublisherParametresBase, TPublisherStd)
public:
    TPublisherParametresBase() = default;

    // "PARAMBASE", the block's class name, then the operation's name when it is not
    // cNotifGenerique, then the parameter name when given.
    static QStringList CheminParametreBase(const TClasse& AClasseParametres, TypeOperation AOperation,
                                           const QString& ANomParametre);
    void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation, void* AArg,
                               const QString& ANomParametre);
    // Subscribes (AAbonner) or unsubscribes ACallback on the path of the blocks of that class.
    bool GestionAbonnementParametreBase(const TClasse& AClasseParametres, TypeOperation AOperation,
                                        const QString& ANomParametre, const TypeCallbackNotification& ACallback,
                                        bool AAbonner);

    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
};

class TPublisherBaseXi : public TPublisherParametresBase {
    ZV_CLASSE(TPublisherBaseXi, TPublisherParametresBase)
public:
    explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // The base runs a simulation transaction.
    bool EvenementsSuspendus() override;

    // "XICS"; the table's class name when ATable is given; the operation's name when AOperation is
    // not cNotifGenerique or ANumero is not 0; the number in decimal when it is not 0.
    static QStringList CheminTable(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero);

    // Subscribe and unsubscribe on CheminTable, counting the live subscriptions of each table (nil:
    // every table).
    bool AbonnerTable(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                      const TypeCallbackNotification& ACallback);
    bool DesabonnerTable(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                         const TypeCallbackNotification& ACallback);
    // Notifies CheminTable with AArg, unless the events are suspended or nobody subscribed to that
    // table or to every table.
    void NotifierTable(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArg, uint32_t ANumero);

    // Also silences the "XICS" root.
    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;

    int32_t NbAbonnementsTable(const TXiClientServeur_* ATable) const { return FAbonnementsParTable.value(ATable); }

private:
    TBaseXi* FBaseXi; // not owned
    QHash<const TXiClientServeur_*, int32_t> FAbonnementsParTable;
};

} // namespace zv
