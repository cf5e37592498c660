#pragma once
// The stop signals (SIGTERM, and SIGHUP which the end of the session sends) turned into a call
// made by the event loop of the thread that installed them, so that the program stops as on a
// quit request instead of dying with its work unsaved. The handler only writes the signal's
// number into a pipe; the loop reads it and makes the call.
//
// One object at a time: it installs the handlers and puts the previous ones back when destroyed.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace zv {

class TArretParSignal {
public:
    // AReaction receives the signal's number. Without an event loop the call waits for one.
    explicit TArretParSignal(std::function<void(int ASignal)> AReaction);
    ~TArretParSignal();
    TArretParSignal(const TArretParSignal&) = delete;
    TArretParSignal& operator=(const TArretParSignal&) = delete;

    // False when the pipe or the handlers could not be installed (the signals keep their former
    // handling).
    bool EstInstalle() const noexcept { return FInstalle; }

private:
    void Lire();

    std::function<void(int)> FReaction;
    int FTube[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> FNotificateur;
    bool FInstalle = false;
};

} // namespace zv
