#pragma once
// A network order: started, executed into a result, the result kept by the order, then ended.
// Run in process by a synchronous interlocutor (IComportementSynchrone).

#include "foundation/core/classe.h"
#include "foundation/errors/resultat.h"

namespace zv {

class TOrdreReseau : public TObject {
    ZV_CLASSE(TOrdreReseau, TObject)
public:
    virtual void Debuter() {}
    virtual Ref<IResultat> Executer() = 0;
    virtual void ConserverResultat(IResultat* AResultat) { FResultat = Ref<IResultat>(AResultat); }
    virtual void Terminer() {}

    const Ref<IResultat>& Resultat() const noexcept { return FResultat; }

protected:
    Ref<IResultat> FResultat;
};

} // namespace zv
