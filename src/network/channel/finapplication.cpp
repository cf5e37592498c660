#include "network/channel/finapplication.h"

#include "application/chain/applicationmaravel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include <atomic>

namespace zv {

namespace finapplication {

std::atomic<bool> FinDemandee{false};

struct TCrochets {
    std::function<bool()> FEstTerminee;
    std::function<void()> FTerminer;
};

TCrochets& Crochets() {
    static TCrochets c;
    return c;
}

} // namespace finapplication

bool ApplicationSeTermine() {
    const auto& c = finapplication::Crochets();
    if (finapplication::FinDemandee.load() || (c.FEstTerminee && c.FEstTerminee()))
        return true;
    const TApplicationMaravelVcl* application = InstanceApplicationOuNul();
    return application && application->EstTermine();
}

void DemanderFinApplication() {
    const auto& c = finapplication::Crochets();
    if (c.FTerminer) {
        c.FTerminer();
        return;
    }
    // The application object's quit request: its loop ends after the current turn.
    if (TApplicationMaravelVcl* application = InstanceApplicationOuNul()) {
        application->Terminer();
        return;
    }
    finapplication::FinDemandee = true;
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void DefinirFinApplication(std::function<bool()> AEstTerminee, std::function<void()> ATerminer) {
    finapplication::Crochets() = {std::move(AEstTerminee), std::move(ATerminer)};
}

void OublierFinApplication() { finapplication::FinDemandee = false; }

} // namespace zv
