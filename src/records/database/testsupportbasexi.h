#pragma once
// Test helper (header only; tests include it, the program never): a transaction provider for an
// in-memory database, standing in for the base-file layer's. It keeps the current transaction;
// each transaction is a TTransactionBaseMemoire nested in the current one.

#include "foundation/core/objetinterfacable.h"
#include "records/database/basexi.h"
#include "records/transactions/infostransactionsupplementaire.h"
#include "records/transactions/transactionbasememoire.h"

namespace zv::test {

class TBaseTransMemoire : public TImplemente<TObjetInterfacable, IBaseTrans> {
    ZV_CLASSE(TBaseTransMemoire, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TBaseTransMemoire(TBaseXi& ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}

    Ref<ITransactionBase> DebuterTransaction(bool ASimulation) override {
        FCourante = Creer<TTransactionBaseMemoire>(this, FBaseXi, FCourante.get(), ASimulation);
        return FCourante;
    }
    Ref<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    void SetTransactionCourante(ITransactionBase* ATransaction) override { FCourante = ATransaction; }
    bool EstEnSimulation() override { return FCourante && FCourante->EstSimulation(); }

private:
    TBaseXi& FBaseXi;
    Ref<ITransactionBase> FCourante;
};

} // namespace zv::test
