#include "foundation/invocation/attenteretourasynchrone.h"

#include "foundation/errors/exception.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

#include <chrono>
#include <memory>
#include <utility>

namespace zv {

namespace {

std::atomic<bool> GFermetureSignalee = false;
TListeurFenetres GListeurFenetres = nullptr;

uint32_t CompteurMillisecondes() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Posts an empty call to the application object: the user-interface thread's wait returns.
void ReveillerThreadPrincipal() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
}

// Handles the waiting events, or waits for the next one and handles it.
void TraiterMessage() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

bool ApplicationEnFermeture() {
    return GFermetureSignalee || !QCoreApplication::instance() || QCoreApplication::closingDown();
}

void SignalerFermetureApplication(bool AEnFermeture) {
    GFermetureSignalee = AEnFermeture;
    if (AEnFermeture)
        ReveillerThreadPrincipal();
}

void DefinirListeurFenetres(TListeurFenetres AListeur) {
    GListeurFenetres = AListeur;
}

TAttenteRetourAsynchrone::~TAttenteRetourAsynchrone() {
    DesactiverFenetres(false);
}

void TAttenteRetourAsynchrone::DesactiverFenetres(bool ADesactiver) {
    if (ADesactiver) {
        if (!GListeurFenetres)
            return;
        // A second call adds to the list, so that the first call's windows are not forgotten.
        for (QObject* f : GListeurFenetres()) {
            if (f && f->property("enabled").toBool()) {
                f->setProperty("enabled", false);
                FFenetresDesactivees.append(f);
            }
        }
    } else {
        const QList<QPointer<QObject>> fenetres = std::exchange(FFenetresDesactivees, {});
        for (const QPointer<QObject>& f : fenetres)
            if (f)
                f->setProperty("enabled", true);
    }
}

void TAttenteRetourAsynchrone::Attendre() {
    if (FInterrompu != 0)
        throw EAbort(QStringLiteral("Le traitement a été interrompu."));
    if (!ApplicationEnFermeture())
        TraiterMessage();
    if (ApplicationEnFermeture())
        throw EAbort(QStringLiteral("Fermeture de l'application en cours"));
}

void TAttenteRetourAsynchrone::Reveiller() {
    ReveillerThreadPrincipal();
}

void TAttenteRetourAsynchrone::Interrompre() {
    FInterrompu = -1;
    Reveiller();
}

Ref<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone() {
    return Ref<IAttenteRetourAsynchrone>(Creer<TAttenteRetourAsynchrone>().get());
}

void AttendreEnTraitantMessages(int32_t ADelaiMs) {
    if (ADelaiMs < 0 || ApplicationEnFermeture())
        return;
    const uint32_t debut = CompteurMillisecondes();
    // Its ticks wake the wait when no other event comes; one millisecond more than the delay, so
    // that the first tick finds it exceeded. A zero interval would tick without end.
    std::unique_ptr<QTimer> minuterie;
    if (ADelaiMs > 0) {
        minuterie = std::make_unique<QTimer>();
        minuterie->setTimerType(Qt::PreciseTimer);
        minuterie->setInterval(ADelaiMs < INT32_MAX ? ADelaiMs + 1 : ADelaiMs);
        minuterie->start();
    }
    while (!ApplicationEnFermeture()) {
        if (ADelaiMs != 0 && CompteurMillisecondes() - debut > uint32_t(ADelaiMs))
            break;
        TraiterMessage();
    }
}

} // namespace zv
