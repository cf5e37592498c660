#pragma once
// Test helper (header only; tests include it, the program never): an open base (position 0 of the
// open bases, what BaseXiZVCourante gives) with a proxy list of its own, on which a test creates
// the services its client routines reach.

#include "foundation/core/dictionnaireextensions.h"
#include "model/base/testsupportnetbasezv.h"
#include "queries/initialisation.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "storage/sessions/listenetbases.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv::test {

struct TBaseOuverteEssai {
    TBaseOuverteEssai() {
        InitialiserModele();
        InitialiserRequetes();
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(FListe.get()));
        TNetBase* base = FListe->CreerNetBase(0, nullptr);
        Xi().InitialiserParametres();
        base->InitialiserBaseVide();
        FProxiesAvant = Xi().Proxies();
        Xi().SetProxies(FProxies.get());
    }
    ~TBaseOuverteEssai() {
        Xi().SetProxies(FProxiesAvant);
        FProxies->Vider();
        FListe->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    TBaseXiZV& Xi() const { return *static_cast<TBaseXiZV*>(FListe->BaseXi(0)); }
    TListeProxiesServicesInvocables* Proxies() const { return FProxies.get(); }

    Ref<TInstanciateurBaseZVEssai> FInstanciateur = Creer<TInstanciateurBaseZVEssai>();
    Ref<TListeNetBases> FListe = Creer<TListeNetBases>(FInstanciateur.get(), nullptr);
    std::unique_ptr<TListeProxiesServicesInvocables> FProxies = std::make_unique<TListeProxiesServicesInvocables>();
    TListeProxiesServicesInvocables* FProxiesAvant = nullptr;
};

} // namespace zv::test
