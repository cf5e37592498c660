#pragma once
// What builds a base and customises it: the instantiator makes the database and the stored base of
// a position, gives the base its file object, open modes and work session, and publishes the
// displayed base (at most one at a time) to the service that serves it to other processes.

#include "foundation/core/objetinterfacable.h"
#include "storage/locks/modeouverture.h"
#include "storage/sessions/contexteserialisation.h"

#include <memory>

namespace zv {

class ISessionDeTravail;
class TBaseXi;
class TFichierNetBase;
class TGestionnaireInvocateursMultiples;
class TNetBase;

class IInstanciateurBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{49E3B7A2-D806-4F1C-9B35-61A0C8E4F7D2}");
    // Creates the database and the base for position ARang; the caller owns both.
    virtual void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) = 0;
    virtual TNetBase* GetNetBasePubliee() = 0;
    virtual void Publier(TNetBase* ANetBase) = 0;
};

// Receives the published base's service proxies and serialisation context.
class IServicePublicationBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C07A5E19-3F62-4B8D-A4E1-95D2B8F036C7}");
    virtual void AjouterProxiesBase(TNetBase* ABase) = 0;
    virtual void RetirerProxiesBase(TNetBase* ABase) = 0;
    virtual void SetContexteSerialisation(IContexteSerialisation* AContexte) = 0;
};

// The context of a base: its stored units first, by name, then the objects registered ("NetBase",
// "BaseXi").
class TContexteSerialisationNetBase : public TContexteSerialisation {
    ZV_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
public:
    explicit TContexteSerialisationNetBase(TNetBase* ABase);
    TObject* GetObjetNomme(const QString& ANom) override;

private:
    TNetBase* FBase;
};

class TCustomInstanciateurBase : public TImplemente<TObjetInterfacable, IInstanciateurBase> {
    ZV_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TCustomInstanciateurBase(bool APublierProxies) : TImplemente(true), FPublierProxies(APublierProxies) {}

    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override = 0;
    TNetBase* GetNetBasePubliee() override { return FNetBasePubliee; }
    // Nothing for the base already published; a second base while one is published raises
    // "Impossible de publier deux bases"; none withdraws the published one.
    void Publier(TNetBase* ANetBase) override;

    // The customisation a base asks for, with the defaults of every base.
    virtual void BaseVidee(TNetBase*) {}
    // The displayed base is published once read.
    virtual void LectureFluxTerminee(TNetBase* ANetBase);
    // The published base is withdrawn.
    virtual void FermetureBase(TNetBase* ANetBase);
    virtual void AvantFermetureFichiers(TNetBase*) {}
    virtual Ref<IServicePublicationBase> GetServicePublication() = 0;
    virtual bool RenouvelerIdentifiantEnregistrerSous() { return true; }
    virtual TModeOuvertureFichierDynArray ModesOuverture(TNetBase*) {
        return {TypeModeOuvertureFichier::GOF_LectureEcriture};
    }
    // A session on the base's event invokers (a base with transactions).
    virtual Ref<ISessionDeTravail> CreerSessionDeTravail(TNetBase* ANetBase);
    virtual Ref<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ANetBase);

private:
    bool FPublierProxies;
    TNetBase* FNetBasePubliee = nullptr;
    Ref<IContexteSerialisation> FContextePublie;
};

} // namespace zv
