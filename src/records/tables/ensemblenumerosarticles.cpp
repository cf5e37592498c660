#include "records/tables/ensemblenumerosarticles.h"

#include "foundation/core/objetinterfacable.h"
#include "records/tables/customxi.h"

namespace zv {

TWrapperCollection::~TWrapperCollection() {
    if (FXi)
        FXi->RetirerHook(this);
    if (auto* ensemble = dynamic_cast<TEnsembleNumerosArticles*>(FCollection)) {
        ensemble->FWrapper = nullptr;
        delete ensemble;
    }
}

void TWrapperCollection::ApresSuppression(uint32_t ANumero) {
    FCollection->RetirerValeur(ANumero);
}

void TWrapperCollection::Vider() {
    FCollection->Clear();
}

std::unique_ptr<TObject> TWrapperCollection::DebuterTransaction() {
    FCollection->InitTrans();
    return nullptr;
}

void TWrapperCollection::AnnulerTransaction(TObject*) {
    FCollection->Rollback();
}

void TWrapperCollection::ValiderTransaction(TObject*) {
    FCollection->Commit();
}

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TCustomXi* AXi)
    : FWrapper(CreerObjet<TWrapperCollection>(AXi, this)) {
    AXi->AjouterHook(FWrapper);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
    if (TWrapperCollection* wrapper = FWrapper) {
        wrapper->FCollection = nullptr;
        delete wrapper;
    }
}

} // namespace zv
