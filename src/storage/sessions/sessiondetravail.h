#pragma once
// The work session of a base: whether it holds changes not saved yet, told to its listeners when
// that changes.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/methode.h"

namespace zv {

class IControleBase;
class TGestionnaireInvocateursMultiples;

class ISessionDeTravail : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5C81E3A0-9D27-4B6F-83E5-F04A1B72C6D9}");
    virtual void TerminerModifications() = 0;
    virtual void SignalerModification() = 0;
    virtual bool EstModifiee() = 0;
};

using TSessionDeTravailChangeEvent = TMethode<void(ISessionDeTravail* ASession)>;

class TNetSessionDeTravail : public TImplemente<TObjetInterfacable, ISessionDeTravail> {
    ZV_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AInvocateurs: the base's, not owned.
    TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, IControleBase* AControleBase);

    // Whether changes are followed; the application's sessions say so, this one never.
    virtual bool EstSuivie() { return false; }

    void TerminerModifications() override;
    void SignalerModification() override;
    bool EstModifiee() override { return FModifiee; }

protected:
    IControleBase* ControleBase() const noexcept { return FControleBase; }

private:
    void Annoncer();

    TGestionnaireInvocateursMultiples* FInvocateurs;
    bool FModifiee = false;
    IControleBase* FControleBase; // the base, which outlives its session
};

} // namespace zv
