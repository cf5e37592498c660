#pragma once
// The multicast invokers of the client/server notifications of one in-memory database: made
// empty with the database and freed with it.

#include "foundation/invocation/gestionnaireinvocateursmultiples.h"

namespace zv {

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
    ZV_CLASSE(TGestionnaireInvocateursMultiplesCS, TGestionnaireInvocateursMultiples)
public:
    TGestionnaireInvocateursMultiplesCS() = default;
};

} // namespace zv
