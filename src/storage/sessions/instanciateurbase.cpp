#include "storage/sessions/instanciateurbase.h"

#include "foundation/errors/exception.h"
#include "storage/basefile/netbase.h"
#include "storage/sessions/netbasetrans.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/units/netdonnee.h"

namespace zv {

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ABase) : FBase(ABase) {
    SetObjetNomme(QStringLiteral("NetBase"), ABase);
    SetObjetNomme(QStringLiteral("BaseXi"), ABase ? ABase->BaseXi() : nullptr);
}

TObject* TContexteSerialisationNetBase::GetObjetNomme(const QString& ANom) {
    if (FBase)
        if (TCustomNetDonnee* donnee = FBase->GetNetDonneeParNom(ANom))
            return donnee;
    return TContexteSerialisation::GetObjetNomme(ANom);
}

void TCustomInstanciateurBase::Publier(TNetBase* ANetBase) {
    if (ANetBase == FNetBasePubliee)
        return;
    if (FNetBasePubliee && ANetBase)
        throw Exception(QStringLiteral("Impossible de publier deux bases"));
    if (const Ref<IServicePublicationBase> service = GetServicePublication()) {
        if (ANetBase) {
            if (FPublierProxies)
                service->AjouterProxiesBase(ANetBase);
            FContextePublie = CreerContexteSerialisation(ANetBase);
            service->SetContexteSerialisation(FContextePublie.get());
        } else {
            if (FPublierProxies)
                service->RetirerProxiesBase(FNetBasePubliee);
            FContextePublie = nullptr;
            service->SetContexteSerialisation(nullptr);
        }
    }
    FNetBasePubliee = ANetBase;
}

void TCustomInstanciateurBase::LectureFluxTerminee(TNetBase* ANetBase) {
    if (ANetBase && ANetBase->Position() == 0)
        Publier(ANetBase);
}

void TCustomInstanciateurBase::FermetureBase(TNetBase* ANetBase) {
    if (ANetBase && ANetBase == FNetBasePubliee)
        Publier(nullptr);
}

Ref<ISessionDeTravail> TCustomInstanciateurBase::CreerSessionDeTravail(TNetBase* ANetBase) {
    auto* base = dynamic_cast<TNetBaseTrans*>(ANetBase);
    return Creer<TNetSessionDeTravail>(base ? &base->Invocateurs() : nullptr, ANetBase);
}

Ref<IContexteSerialisation> TCustomInstanciateurBase::CreerContexteSerialisation(TNetBase* ANetBase) {
    return Creer<TContexteSerialisationNetBase>(ANetBase);
}

} // namespace zv
