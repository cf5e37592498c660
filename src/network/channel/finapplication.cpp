#include "network/channel/finapplication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include <atomic>

namespace zv {

namespace finapplication {
std::atomic<bool> FinDemandee{false};
} // namespace finapplication

bool ApplicationSeTermine() { return finapplication::FinDemandee.load(); }

void DemanderFinApplication() {
    finapplication::FinDemandee = true;
    // Quit after the current message, as the application's own stop does.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void OublierFinApplication() { finapplication::FinDemandee = false; }

} // namespace zv
