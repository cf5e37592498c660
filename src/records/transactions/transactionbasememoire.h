#pragma once
// TTransactionBaseMemoire: a transaction on an in-memory database, as a transaction provider
// (IBaseTrans) opens it: a table transaction on every table of the database and on its
// transactional singletons, opened together and ended together, nested in the provider's current
// transaction. Ending it hands the provider's current transaction back to its parent.
//
// Transactions end innermost first. Ending one while inner ones are still open rolls back the
// inner ones and this one, then raises "GestionOubliFinTransaction"; ending one twice raises the
// same without touching anything. A transaction nobody ended is rolled back when it is destroyed,
// so that no table stays in a transaction nobody will end.

#include "foundation/core/objetinterfacable.h"
#include "records/database/basexi.h"
#include "records/transactions/infostransactionsupplementaire.h"

#include <memory>
#include <vector>

namespace zv {

class TTransactionBaseMemoire : public TImplemente<TObjetInterfacable, ITransactionBase> {
    ZV_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Opened by ABaseTrans on ABaseXi inside AParent (none at the outermost); a simulation when
    // ASimulation or when the parent is one. The provider makes it its current transaction.
    TTransactionBaseMemoire(IBaseTrans* ABaseTrans, TBaseXi& ABaseXi, ITransactionBase* AParent, bool ASimulation);
    ~TTransactionBaseMemoire() override;

    int32_t GetNiveau() override { return FNiveau; }
    void Annuler() override;
    void Valider() override;
    void AjouterInfos(std::span<TInfosTransactionSupplementaire* const> AInfos) override;
    TInfosTransactionSupplementaire* GetInfos(const QString& ANom) override;
    Ref<ITransactionBase> GetParent() override { return FParent; }
    bool EstSimulation() override { return FSimulation; }

    bool EstTerminee() const noexcept { return FTerminee; }

private:
    // Rolls back the transactions opened inside this one and raises when there are; raises when
    // this one has ended already.
    void VerifierImbrication();
    void Terminer(bool AValider);

    int32_t FNiveau;
    IBaseTrans* FBaseTrans; // the provider outlives its transactions
    Ref<ITransactionBase> FParent;
    TypeTransactionBaseXi FTransaction;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
    bool FSimulation;
    bool FTerminee = false;
};

} // namespace zv
