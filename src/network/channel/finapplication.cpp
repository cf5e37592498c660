#include "network/channel/finapplication.h"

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
    return finapplication::FinDemandee.load() || (c.FEstTerminee && c.FEstTerminee());
}

void DemanderFinApplication() {
    const auto& c = finapplication::Crochets();
    if (c.FTerminer) {
        c.FTerminer();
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
