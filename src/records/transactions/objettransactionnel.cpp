#include "records/transactions/objettransactionnel.h"

namespace zv {

TObjetTransactionnel::~TObjetTransactionnel() {
    AnnulerTransactions();
}

void TObjetTransactionnel::operator delete(TObjetTransactionnel* AObjet, std::destroying_delete_t) {
    AObjet->AnnulerTransactions();
    TObjetInterfacable::operator delete(AObjet, std::destroying_delete_t{});
}

void TObjetTransactionnel::AnnulerTransactions() {
    while (FNbDebutsEnAttente > 0 || FSauvegarde)
        Rollback();
}

// A saved state is released without cancelling anything: its chain has been taken over or
// detached before.
void TObjetTransactionnel::LibererEtat(TObjetTransactionnel* AEtat) {
    AEtat->LibererSauvegarde();
    AEtat->FNbDebutsEnAttente = 0;
    AEtat->FSauvegarde = nullptr;
    delete AEtat;
}

void TObjetTransactionnel::AvantModification() {
    if (FNbDebutsEnAttente == 0)
        return;
    TObjetTransactionnel* etat = CopierEtat();
    etat->FNbDebutsEnAttente = FNbDebutsEnAttente - 1;
    etat->FSauvegarde = FSauvegarde;
    FSauvegarde = etat;
    FNbDebutsEnAttente = 0;
}

void TObjetTransactionnel::Commit() {
    if (FNbDebutsEnAttente > 0) {
        --FNbDebutsEnAttente;
        return;
    }
    if (!FSauvegarde)
        return;
    if (FSauvegarde->FNbDebutsEnAttente > 0) {
        --FSauvegarde->FNbDebutsEnAttente;
        return;
    }
    TObjetTransactionnel* etat = FSauvegarde;
    FSauvegarde = std::exchange(etat->FSauvegarde, nullptr);
    LibererEtat(etat);
}

void TObjetTransactionnel::Rollback() {
    if (FNbDebutsEnAttente > 0) {
        --FNbDebutsEnAttente;
        return;
    }
    if (!FSauvegarde) {
        RienAAnnuler();
        return;
    }
    TObjetTransactionnel* etat = FSauvegarde;
    RestaurerDepuis(*etat);
    FNbDebutsEnAttente = etat->FNbDebutsEnAttente;
    FSauvegarde = std::exchange(etat->FSauvegarde, nullptr);
    LibererEtat(etat);
}

void TCollectionSingletonsTransactionnels::Ajouter(TObjetTransactionnel* AObjet) {
    const TClasse* classe = &AObjet->ClassType();
    for (auto& [c, objet] : FObjets)
        if (c == classe) {
            if (objet.get() != AObjet)
                objet.reset(AObjet);
            return;
        }
    FObjets.emplace_back(classe, AObjet);
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Trouver(const TClasse& AClasse) const noexcept {
    for (const auto& [c, objet] : FObjets)
        if (c == &AClasse)
            return objet.get();
    return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
    for (auto& e : FObjets)
        e.second->Initialiser();
}

void TCollectionSingletonsTransactionnels::Commit() {
    for (auto& e : FObjets)
        e.second->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback() {
    for (auto& e : FObjets)
        e.second->Rollback();
}

} // namespace zv
