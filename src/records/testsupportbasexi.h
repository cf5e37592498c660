#pragma once
// Test helper (header only; tests include it, the program never): a transaction provider for an
// in-memory database, standing in for the base-file layer's. Each transaction opens a table
// transaction on every table with TSetupBaseXi::DebuterTransactionXi and ends them together.

#include "foundation/objetinterfacable.h"
#include "records/basexi.h"
#include "records/infostransactionsupplementaire.h"

namespace zv::test {

class TBaseTransMemoire;

class TTransactionMemoire : public TObjetInterfacable, public ITransactionBase {
    ZV_CLASSE(TTransactionMemoire, TObjetInterfacable)
public:
    TTransactionMemoire(TBaseTransMemoire* AFournisseur, TBaseXi& ABaseXi, ITransactionBase* AParent, bool ASimulation)
        : TObjetInterfacable(true), FFournisseur(AFournisseur), FParent(AParent),
          FSimulation(ASimulation || (AParent && AParent->EstSimulation())) {
        TSetupBaseXi::DebuterTransactionXi(ABaseXi, FTransaction);
    }

    int32_t GetNiveau() override { return FParent ? FParent->GetNiveau() + 1 : 1; }
    void Annuler() override;
    void Valider() override;
    Ref<ITransactionBase> GetParent() override { return FParent; }
    bool EstSimulation() override { return FSimulation; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<ITransactionBase>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
    }

private:
    TBaseTransMemoire* FFournisseur;
    Ref<ITransactionBase> FParent;
    bool FSimulation;
    TypeTransactionBaseXi FTransaction;
};

class TBaseTransMemoire : public TObjetInterfacable, public IBaseTrans {
    ZV_CLASSE(TBaseTransMemoire, TObjetInterfacable)
public:
    explicit TBaseTransMemoire(TBaseXi& ABaseXi) : TObjetInterfacable(true), FBaseXi(ABaseXi) {}

    Ref<ITransactionBase> DebuterTransaction(bool ASimulation) override {
        FCourante = Creer<TTransactionMemoire>(this, FBaseXi, FCourante.get(), ASimulation);
        return FCourante;
    }
    Ref<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    bool EstEnSimulation() override { return FCourante && FCourante->EstSimulation(); }

    void Terminer(ITransactionBase* ATransaction) {
        if (FCourante.get() == ATransaction)
            FCourante = ATransaction->GetParent();
    }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<IBaseTrans>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
    }

private:
    TBaseXi& FBaseXi;
    Ref<ITransactionBase> FCourante;
};

inline void TTransactionMemoire::Annuler() {
    FTransaction.Rollback();
    FFournisseur->Terminer(this);
}

inline void TTransactionMemoire::Valider() {
    FTransaction.Commit();
    FFournisseur->Terminer(this);
}

} // namespace zv::test
