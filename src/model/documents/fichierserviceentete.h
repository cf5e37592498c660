#pragma once
// The letterhead service as the stored tables call it: a letterhead created from a whole record,
// and a letterhead's fields replaced by a record's. The letterhead record and table live beside
// this file; the service works on any table of them:
//
//     RecenserServiceEnteteCP(proxies, xiEntete, baseXi);
//     proxies->GetService<IServiceEnteteCP>()->CreerSurModele(entete, numero);

#include "proxies/proxyservicelocal.h"
#include "proxies/servicebasetransactionnel.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "storage/errors/resultatsbase.h"

#include <QtCore/QtGlobal>

#include <cstdint>

namespace zv {

struct TypeEnteteCP;

class IServiceEnteteCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{06955CF7-EF84-4BBD-835D-F4D5C9D40AC3}");
    // Raises when the table refuses the record.
    virtual void CreerSurModele(const TypeEnteteCP& AEntete, uint32_t& ANumeroCree) = 0;
    // Every field but the identifier; raises for an absent letterhead (TResultatBaseArticleInexistant)
    // and for one the table keeps unchanged (TResultatBaseArticleParDefaut).
    virtual void ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) = 0;
};

// The service on a letterhead table TXi of TypeEnteteCP records, answering inside the process
// (TEntete names the record where its definition is known, at instantiation).
template <class TXi, class TEntete = TypeEnteteCP>
class TServiceEnteteCP : public TImplemente<TServiceBaseTransactionnel, IServiceEnteteCP> {
    ZV_CLASSE(TServiceEnteteCP, TServiceBaseTransactionnel)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceEnteteCP(TListeProxiesServicesInvocables* AProxies, TXi* ATable, TBaseXi* ABaseXi)
        : TImplemente(AProxies, ABaseXi), FTable(ATable) {}

    void CreerSurModele(const TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override {
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FTable);
        ANumeroCree = FTable->Ajouter(AEntete);
        transaction->Valider();
    }
    void ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) override {
        TEntete entete = AEntete;
        TEntete ancien;
        if (!FTable->Lire(ANumeroEntete, ancien))
            Lever<TResultatBaseArticleInexistant>();
        if (!FTable->EstModifiable(ANumeroEntete))
            Lever<TResultatBaseArticleParDefaut>();
        entete.Ident = ancien.Ident;
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FTable);
        FTable->ModifierArticle(ANumeroEntete, entete);
        transaction->Valider();
    }

protected:
    void RecenserProxies() override { RecenserProxy(Creer<TProxyServiceLocal>(IServiceEnteteCP::IID).get()); }

private:
    template <class TResultatRefus>
    [[noreturn]] static void Lever() {
        Ref<IResultat> resultat = Creer<TResultatRefus>();
        resultat->CreerException()->Raise();
        Q_UNREACHABLE();
    }

    TXi* FTable; // not owned
};

template <class TXi>
void RecenserServiceEnteteCP(TListeProxiesServicesInvocables* AProxies, TXi* ATable, TBaseXi* ABaseXi) {
    CreerService<TServiceEnteteCP<TXi>>(AProxies, ATable, ABaseXi);
}

} // namespace zv
