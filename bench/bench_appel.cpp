// A marshalled call of a service method taking an Integer and a string and giving back a dynamic
// array and a string: the relay builds the frame, the request is written, executed on a local
// service object into a reply, and the reply read back into the caller's variables.

#include "foundation/serialisation/flux.h"
#include "foundation/core/initialisation.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/formatters/appelserialise.h"

#include <benchmark/benchmark.h>

namespace zv {

class IBenchAppel : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E2B4C6D8-1A3F-4E5D-9C7B-8A6F4D2E0B06}");
    virtual QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) = 0;
};

ZV_SERVICE_INVOCABLE(IBenchAppel, ZV_METHODE(Traiter, "AValeur", "ANom", Sortant("AListe")))

class TRelaisBenchAppel : public TRelaisServiceInvocable<IBenchAppel> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        return Relayer<0>(AValeur, ANom, AListe);
    }
};

} // namespace zv

using namespace zv;

namespace {

class TServiceBenchAppel : public TImplemente<TObjetInterfacable, IBenchAppel> {
    ZV_CLASSE(TServiceBenchAppel, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceBenchAppel() : TImplemente(true) {}
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        AListe = {AValeur, int32_t(ANom.size())};
        return QStringLiteral("X");
    }
};

class TExecuteurBench : public IExecuteurAppel {
public:
    TExecuteurBench(IInfoServiceInvocable* AInfo, IInterface* ACible) : FInfo(AInfo), FCible(ACible) {}
    int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) override {
        if (ANumero < 3)
            return RepondreIInterface(ACadre, ANumero == 0 ? E_NOINTERFACE : 1, ANumero == 0 ? 12 : 4);
        TAppelSerialise appel(FInfo, ANumero, ACadre);
        TMemoryStream flux(appel.Requete());
        ExecuterAppelSerialise(FCible, FInfo, ANumero, flux);
        appel.LireReponse(flux.Octets());
        return 0;
    }
    IInfoServiceInvocable* FInfo;
    IInterface* FCible;
};

void BM_AppelSerialise(benchmark::State& AEtat) {
    InitialiserFondation();
    DeclarerServiceInvocable<IBenchAppel, TRelaisBenchAppel>();
    const Ref<TServiceBenchAppel> service = Creer<TServiceBenchAppel>();
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IBenchAppel>();
    TExecuteurBench executeur(info.get(), static_cast<IBenchAppel*>(service.get()));
    const std::unique_ptr<TRelaisServiceInvocableBase> relais = CreerRelais(IBenchAppel::IID, &executeur);
    auto* proxy = static_cast<IBenchAppel*>(relais->GetPointeurInterface());
    const QString nom = QStringLiteral("Ab");
    for (auto _ : AEtat) {
        QList<int32_t> liste;
        QString resultat = proxy->Traiter(7, nom, liste);
        benchmark::DoNotOptimize(resultat);
        benchmark::DoNotOptimize(liste);
    }
}
BENCHMARK(BM_AppelSerialise);

} // namespace
