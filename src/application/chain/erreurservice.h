#pragma once
// The service-error event of the verifiable services: a service of the database that fails
// between two user actions reports its error here, and the application shows it.

#include "foundation/core/classefinalisable.h"
#include "foundation/invocation/invocateurmultiple.h"

namespace zv {

class IResultat;

using TypeProcSurErreurBase = TMethode<void(IResultat* AResultat)>;

class TEvenementErreurService : public TClasseFinalisable {
public:
    // Made on first use.
    static IInvocateurMultiple<TypeProcSurErreurBase>* Invocateur();
    // Calls every subscriber with AResultat.
    static void Signaler(IResultat* AResultat);
    static void Finaliser();
};

} // namespace zv
