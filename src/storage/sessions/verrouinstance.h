#pragma once
// One running copy of the program per name, machine-wide: the first copy holds a lock file and
// listens on a local socket; a later copy finds the lock taken, tells the first through the socket
// to come forward, and gives up. It stands in for the application chain's single-instance lock and
// socket, the program's own mechanism, until the storage layer is built on it.

#include <QtCore/QString>

#include <functional>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace zv {

class TVerrouInstance {
public:
    // What the first copy does when a later one asks it to come forward (restore and raise its
    // main window).
    using TActivation = std::function<void()>;

    explicit TVerrouInstance(const QString& ANom);
    ~TVerrouInstance();
    TVerrouInstance(const TVerrouInstance&) = delete;
    TVerrouInstance& operator=(const TVerrouInstance&) = delete;

    // True when another copy holds the name (it has been asked to come forward, or belongs to
    // another user); false when this copy now holds it, for as long as the object lives.
    bool AutreInstance();
    // Serves the requests waiting on the socket; the event loop calls it when one arrives.
    void TraiterDemandes();
    void SetActivation(TActivation AActivation) { FActivation = std::move(AActivation); }
    const QString& NomSocket() const noexcept { return FNomSocket; }

private:
    QString FNomSocket;
    std::unique_ptr<QLockFile> FVerrou;
    int FEcoute = -1;
    std::unique_ptr<QSocketNotifier> FNotificateur;
    TActivation FActivation;
};

} // namespace zv
