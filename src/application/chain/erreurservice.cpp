#include "application/chain/erreurservice.h"

namespace zv {

namespace erreurservice {
Ref<IInvocateurMultiple<TypeProcSurErreurBase>> GInvocateur;
} // namespace erreurservice

IInvocateurMultiple<TypeProcSurErreurBase>* TEvenementErreurService::Invocateur() {
    if (!erreurservice::GInvocateur) {
        erreurservice::GInvocateur = TInvocateurMultiple::Creer<TypeProcSurErreurBase>();
        RecenserPourFinalisation<TEvenementErreurService>();
    }
    return erreurservice::GInvocateur.get();
}

void TEvenementErreurService::Signaler(IResultat* AResultat) {
    TypeProcSurErreurBase appel;
    const Ref<IInvocateurMultiple<TypeProcSurErreurBase>> invocateur(Invocateur());
    invocateur->GetInvocateur(appel);
    appel(AResultat);
}

void TEvenementErreurService::Finaliser() {
    erreurservice::GInvocateur = nullptr;
}

} // namespace zv
