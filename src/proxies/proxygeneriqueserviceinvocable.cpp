#include "proxies/proxygeneriqueserviceinvocable.h"

#include "foundation/errors/exception.h"
#include "foundation/invocation/concentrateurdinterface.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "records/database/gestiondonneesannexes.h"
#include "records/formatters/appelserialise.h"

namespace zv {

// The stub's hub: counting and interface look-up go to the proxy; the declared methods to the
// proxy's client face.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
    ZV_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)
public:
    explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy)
        : TConcentrateurDInterface(false), FProxy(AProxy) {
        SetConteneur(static_cast<IProxyServiceInvocable*>(AProxy), true);
    }

    int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) override {
        if (ANumero < 3)
            return TConcentrateurDInterface::Executer(ANumero, ACadre);
        // The proxy stays alive for the whole call, whoever drops it meanwhile.
        const Ref<IProxyServiceInvocable> garde(static_cast<IProxyServiceInvocable*>(FProxy));
        return FProxy->AppelerDistant(ANumero, ACadre);
    }

    void* PointeurStub() const { return FInterfaceGeneree ? FInterfaceGeneree->GetPointeurInterface() : nullptr; }

private:
    TProxyGeneriqueServiceInvocable* FProxy; // the container
};

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool ALibererAZero)
    : TImplemente(ALibererAZero), FConcentrateur(CreerObjet<TConcentrateurServiceInvocable>(this)) {}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(IInfoServiceInvocable* AInfoService,
                                                                 uint32_t ATypesDeClient, bool AAsynchronePossible)
    : TImplemente(AInfoService->GetGuid(), ATypesDeClient, AAsynchronePossible),
      FConcentrateur(CreerObjet<TConcentrateurServiceInvocable>(this)) {
    SetInfoService(AInfoService);
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

void TProxyGeneriqueServiceInvocable::SetInfoService(IInfoServiceInvocable* AInfoService) {
    FConcentrateur->Initialiser(AInfoService);
    FInfoService = Ref<IInfoServiceInvocable>(AInfoService);
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
    FInfoService->SerialiserInfo(AFormateur, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
    const Ref<TInfoServiceInvocable> info = Creer<TInfoServiceInvocable>();
    info->DeserialiserInfo(AFormateur, AFormat);
    // The stub lays out its frames as this program declares the interface, and the description
    // says where the marshalling finds each value in them: they must agree on every method.
    const TEntreeServiceInvocable* declaree = TrouverServiceInvocable(info->GetGuid());
    bool conforme = declaree && info->GetGuid() == FGuidService && info->GetNombreMethodes() == declaree->FNombreMethodes;
    for (int32_t i = 3; conforme && i < info->GetNombreMethodes(); ++i)
        conforme = MethodeConforme(info.get(), i);
    if (!conforme)
        throw EReadError(Format(QStringLiteral("La description du service %s ne correspond pas à sa déclaration"),
                                {GUIDToString(info->GetGuid())}));
    SetInfoService(info.get());
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::SerialiserPourTrace(AFormateur, AFormat);
    if (FInfoService)
        FInfoService->SerialiserInfoPourTrace(AFormateur, AFormat);
}

bool TProxyGeneriqueServiceInvocable::SansParametreSortant() {
    return !FInfoService || FInfoService->SansParametreSortant(true);
}

void TProxyGeneriqueServiceInvocable::Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                               QByteArray& AReponse, const QByteArray& AParametres) {
    // A peer reaches the declared methods only: counting and look-up stay this process's own.
    if (!FInfoService || AIndiceMethode < 3 || AIndiceMethode >= FInfoService->GetNombreMethodes())
        throw ERangeError(Format(QStringLiteral("Méthode %d inexistante"), {AIndiceMethode}));
    TMemoryStream flux(AParametres);
    ExecuterAppelSerialise(FImplementation.get(), FInfoService.get(), AIndiceMethode, flux, AContexte);
    AReponse = flux.Octets();
}

bool TProxyGeneriqueServiceInvocable::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    if (TImplemente::GetInterfaceInterne(AIID, AObjet))
        return true;
    if (FInfoService && AIID == FGuidService) {
        if (void* stub = FConcentrateur->PointeurStub()) {
            *AObjet = stub;
            return true;
        }
    }
    return false;
}

int32_t TProxyGeneriqueServiceInvocable::AppelerDistant(int32_t ANumero, TypeCadreAppel ACadre) {
    const TInfoMethodeServiceInvocable* methode = FInfoService->GetInfoMethodeDIndice(ANumero);
    const Ref<IInvocateurService> invocateur = FInvocateur;
    if (!invocateur)
        throw Exception(Format(QStringLiteral("Aucun invocateur pour le service %s"), {GUIDToString(FGuidService)}));
    const Ref<IContexteSerialisation> contexte = invocateur->GetContexteSerialisation();
    TAppelSerialise appel(FInfoService.get(), ANumero, ACadre, contexte.get());
    QByteArray requete = appel.Requete();
    QByteArray reponse;
    invocateur->Invoquer(FGuidService, ANumero, requete, uint32_t(methode->FAutorisationsSpeciales), FAsynchronePossible,
                         reponse);
    appel.LireReponse(reponse);
    return methode->FTaillePile;
}

} // namespace zv
