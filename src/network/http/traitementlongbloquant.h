#pragma once
// Blocking work on a secondary thread, completed on the user-interface thread: the job runs on a
// thread of its own, keeps the exception it raised and raises a finished flag; its service,
// registered as an idle-time application service, polls the flag and, once the job is finished,
// withdraws itself and runs its completion on the user-interface thread.
//
// A request service:
//
//     class TServiceFoo : public TServiceRequeteHttpThreadSecondaire {
//         void TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime,
//                             std::unique_ptr<Exception> AException) override { ... }
//     };
//     Ref<TServiceFoo> service = Creer<TServiceFoo>();
//     service->DemarrerRequete(url, corps);   // the application services keep it alive

#include "foundation/errors/exception.h"
#include "foundation/process/servicesapplication.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <thread>

namespace zv {

class TThreadTraitementLongBloquant {
public:
    TThreadTraitementLongBloquant() = default;
    // Waits for the thread; a derived class that starts it waits in its own destructor.
    virtual ~TThreadTraitementLongBloquant();
    TThreadTraitementLongBloquant(const TThreadTraitementLongBloquant&) = delete;
    TThreadTraitementLongBloquant& operator=(const TThreadTraitementLongBloquant&) = delete;

    // Written last by the thread; whatever it wrote before is then readable.
    bool Termine() const noexcept { return FTermine.load(std::memory_order_acquire); }
    // Waits for the thread to end (at once when it was never started).
    void AttendreFin();
    // The exception the job raised, which the caller takes over.
    std::unique_ptr<Exception> PrendreException() { return std::move(FExceptionARedeclencher); }

protected:
    void Demarrer();
    // The thread body: the job, its exception kept, then the flag.
    virtual void Execute();
    virtual void ExecuterTraitement() = 0;

    std::unique_ptr<Exception> FExceptionARedeclencher;

private:
    std::atomic<bool> FTermine = false;
    std::thread FThread;
};

// One HTTP request, started at construction.
class TThreadRequeteHttp final : public TThreadTraitementLongBloquant {
public:
    TThreadRequeteHttp(const QString& AUrl, const QByteArray& ARequete, const QString& AEntetes,
                       const QString& AMethode);
    ~TThreadRequeteHttp() override;

    // Read once the job is finished.
    const QByteArray& Reponse() const noexcept { return FReponse; }
    const QString& TypeMimeReponse() const noexcept { return FTypeMimeReponse; }

protected:
    // A status other than "200" raises its status text, the body and type being kept.
    void ExecuterTraitement() override;

private:
    const QString FUrl;
    const QString FMethode;
    const QString FEntetes;
    const QByteArray FRequete;
    QByteArray FReponse;
    QString FTypeMimeReponse;
};

class TServiceTraitementLongBloquantThreadSecondaire
    : public TImplemente<TObjetInterfacable, IServiceMaravel> {
    ZV_CLASSE(TServiceTraitementLongBloquantThreadSecondaire, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceTraitementLongBloquantThreadSecondaire() : TImplemente(true) {}
    // Waits for a job still running.
    ~TServiceTraitementLongBloquantThreadSecondaire() override;

    // True while a job runs or waits for its completion.
    bool GetServiceActif() override { return FThread != nullptr; }
    // False waits for the job, drops its exception and skips the completion.
    void SetServiceActif(bool AActif) override;
    // The poll: once the job is finished, withdraws the service and completes the job.
    bool Invoquer() override;
    bool Entrer() override;
    void Sortir() override { --FEntrees; }

protected:
    // Registers the service for the idle-time polls; called right after FThread is set.
    void Demarrer();
    // The completion, on the user-interface thread.
    virtual void TerminerTraitement() = 0;

    std::unique_ptr<TThreadTraitementLongBloquant> FThread;

private:
    int32_t FEntrees = 0;
};

class TServiceRequeteHttpThreadSecondaire : public TServiceTraitementLongBloquantThreadSecondaire {
    ZV_CLASSE(TServiceRequeteHttpThreadSecondaire, TServiceTraitementLongBloquantThreadSecondaire)
public:
    // Posts ACorps to AUrl as "application/xml" in UTF-8 and registers the service.
    void DemarrerRequete(const QString& AUrl, const QByteArray& ACorps);

protected:
    void TerminerTraitement() override;
    // The reply, or the exception that ended the job (with the body and type received before).
    virtual void TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime,
                                std::unique_ptr<Exception> AException) = 0;
};

} // namespace zv
