#include "proxies/comportementcs.h"

#include "foundation/errors/exception.h"
#include "proxies/interlocuteurlocal.h"

namespace zv {

const TComportementCS* TComportementSynchrone::Comportement() {
    static const TComportementSynchrone instance;
    return &instance;
}

void TComportementSynchrone::Traiter(TOrdreReseau* AOrdreReseau, IInterlocuteur* AInterlocuteur, Ref<IResultat>& AResultat,
                                     uint32_t AAutorisationsSpeciales) const {
    const Ref<IComportementSynchrone> synchrone = Supports<IComportementSynchrone>(AInterlocuteur);
    if (!synchrone)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    synchrone->ExecuterOrdre(AOrdreReseau, AAutorisationsSpeciales, AResultat);
}

} // namespace zv
