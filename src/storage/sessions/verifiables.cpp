#include "storage/sessions/verifiables.h"

#include "foundation/process/listeobjets.h"

#include <memory>

namespace zv {

namespace verifiables {

std::unique_ptr<TServiceVerifiables>& ServiceVerifiables() {
    static std::unique_ptr<TServiceVerifiables> service;
    return service;
}

} // namespace verifiables

TServiceVerifiables::TServiceVerifiables() : TServiceInterfaces(new TStockageVerifiablesParThread(this)) {}

bool TServiceVerifiables::Ajouter(IInterface* AInterface) {
    return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Ajouter(AInterface);
}

void TServiceVerifiables::Verifier(Ref<IErreur>& AErreur) {
    TListeInterfaces* interfaces = Interfaces();
    if (!interfaces)
        return;
    const int32_t nombre = interfaces->Count();
    std::vector<Ref<IVerifiable>> verifiables;
    for (int32_t i = 0; i < nombre; ++i)
        if (Ref<IVerifiable> v = Supports<IVerifiable>(interfaces->Items(i).get()))
            verifiables.push_back(std::move(v));
    for (const Ref<IVerifiable>& v : verifiables) {
        Ref<IErreur> erreur;
        v->Verifier(0, erreur);
        if (erreur) {
            if (!AErreur)
                AErreur = Ref<IErreur>(Creer<TErreur>(QStringLiteral("TServiceVerifiables.Verifier")).get());
            AErreur->AjouterResultat(erreur.get());
        }
    }
}

void TSingletonVerifiables::Initialiser() {
    if (verifiables::ServiceVerifiables())
        return;
    GetService(true);
    TServicesApplication::Ajouter(verifiables::ServiceVerifiables().get(),
                                  TypeDeclenchementServiceMaravel::dsiBouclePrincApp,
                                  TypePrioriteServiceMaravel::psiEnDernier, true);
}

void TSingletonVerifiables::Finaliser() {
    auto& service = verifiables::ServiceVerifiables();
    if (!service)
        return;
    TServicesApplication::Enlever(service.get());
    service.reset();
}

Ref<IServiceMaravel> TSingletonVerifiables::GetService(bool ACreer) {
    auto& service = verifiables::ServiceVerifiables();
    if (!service && ACreer) {
        service = std::make_unique<TServiceVerifiables>();
        RecenserPourFinalisation<TSingletonVerifiables>();
    }
    return service.get();
}

IInvocateurMultiple<TypeProcSurErreurService>* TSingletonVerifiables::GetSurErreurService() {
    const auto& service = verifiables::ServiceVerifiables();
    return service ? service->GetSurErreur() : nullptr;
}

} // namespace zv
