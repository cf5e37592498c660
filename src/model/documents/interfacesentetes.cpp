#include "model/documents/interfacesentetes.h"

#include "model/base/basexizv.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"

#include <optional>

namespace zv {

Ref<IServiceEnteteCP> ServiceEnteteRecense(TBaseXi* ABaseXi) {
    TListeProxiesServicesInvocables* proxies = ABaseXi ? ABaseXi->Proxies() : nullptr;
    if (!proxies || !proxies->ProxyRecense(IServiceEnteteCP::IID))
        return {};
    return proxies->GetService<IServiceEnteteCP>();
}

namespace interfacesentetes {

// The internal scope of an application base for the guard's lifetime.
class TPorteeInterne {
public:
    explicit TPorteeInterne(TBaseXi* ABaseXi) {
        if (auto* base = dynamic_cast<TBaseXiZV*>(ABaseXi))
            FPortee.emplace(*base);
    }

private:
    std::optional<TPorteeInterneBaseZV> FPortee;
};

} // namespace interfacesentetes

uint32_t CreerEnteteSurModele(TXiEntete* AXi, TBaseXi* ABaseXi, const TypeEnteteCP& AEntete) {
    if (const Ref<IServiceEnteteCP> service = ServiceEnteteRecense(ABaseXi)) {
        const interfacesentetes::TPorteeInterne portee(ABaseXi);
        uint32_t numero = 0;
        service->CreerSurModele(AEntete, numero);
        return numero;
    }
    TTransactionPortee transaction(*AXi);
    const uint32_t numero = AXi->Ajouter(AEntete);
    transaction.Valider();
    return numero;
}

void ModifierEnteteSurModele(TXiEntete* AXi, TBaseXi* ABaseXi, uint32_t ANumero, const TypeEnteteCP& AEntete) {
    if (const Ref<IServiceEnteteCP> service = ServiceEnteteRecense(ABaseXi)) {
        const interfacesentetes::TPorteeInterne portee(ABaseXi);
        service->ModifierSurModele(ANumero, AEntete);
        return;
    }
    TypeEnteteCP entete = AEntete;
    entete.Ident = AXi->ArticleExistant(ANumero).Ident;
    TTransactionPortee transaction(*AXi);
    AXi->ModifierArticle(ANumero, entete);
    transaction.Valider();
}

void DeclarerServicesEntetes() {
    DeclarerServiceInvocable<IServiceEnteteCP, TRelaisServiceEnteteCP>();
    DeclarerServiceInvocable<IServiceEntete, TRelaisServiceEntete>();
}

} // namespace zv
