#include "records/transactions/transactionbasememoire.h"

#include "foundation/errors/exception.h"

namespace zv {

namespace {

[[noreturn]] void ErreurOubliFinTransaction() {
    throw Exception(QStringLiteral("GestionOubliFinTransaction"));
}

} // namespace

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* ABaseTrans, TBaseXi& ABaseXi, ITransactionBase* AParent,
                                                 bool ASimulation)
    : TImplemente(true), FNiveau(AParent ? AParent->GetNiveau() + 1 : 0), FBaseTrans(ABaseTrans),
      FParent(AParent), FSimulation(ASimulation || (AParent && AParent->EstSimulation())) {
    TSetupBaseXi::DebuterTransactionXi(ABaseXi, FTransaction);
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
    if (!FTerminee) {
        try {
            FTransaction.Rollback();
            for (const auto& infos : FInfos)
                infos->Rollback(FSimulation);
        } catch (...) {
            // Nothing may leave a destructor; what could not be rolled back is forgotten.
        }
    }
    FTransaction.Clear();
}

void TTransactionBaseMemoire::VerifierImbrication() {
    if (FTerminee)
        ErreurOubliFinTransaction();
    Ref<ITransactionBase> courante = FBaseTrans->GetTransactionCourante();
    if (courante && courante->GetNiveau() == FNiveau)
        return;
    // Inner transactions still open: they go, innermost first, then this one.
    while (courante && courante->GetNiveau() > FNiveau) {
        courante->Annuler();
        courante = FBaseTrans->GetTransactionCourante();
    }
    Terminer(false);
    ErreurOubliFinTransaction();
}

void TTransactionBaseMemoire::Terminer(bool AValider) {
    FTerminee = true;
    // Whatever happens, the parent becomes the provider's current transaction again.
    struct TRetourAuParent {
        TTransactionBaseMemoire* FTransaction;
        ~TRetourAuParent() { FTransaction->FBaseTrans->SetTransactionCourante(FTransaction->FParent.get()); }
    } retour{this};
    if (AValider) {
        FTransaction.Commit();
        for (const auto& infos : FInfos)
            infos->Commit();
    } else {
        FTransaction.Rollback();
        for (const auto& infos : FInfos)
            infos->Rollback(FSimulation);
    }
}

void TTransactionBaseMemoire::Annuler() {
    const Ref<ITransactionBase> garde(this); // the provider may hold the last reference
    VerifierImbrication();
    Terminer(false);
}

void TTransactionBaseMemoire::Valider() {
    const Ref<ITransactionBase> garde(this);
    VerifierImbrication();
    Terminer(true);
}

void TTransactionBaseMemoire::AjouterInfos(std::span<TInfosTransactionSupplementaire* const> AInfos) {
    for (TInfosTransactionSupplementaire* infos : AInfos)
        FInfos.emplace_back(infos);
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfos(const QString& ANom) {
    for (const auto& infos : FInfos)
        if (infos->FNom == ANom)
            return infos.get();
    return nullptr;
}

} // namespace zv
