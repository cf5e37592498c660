#pragma once
// The plain notification of the controls: a method taking the sender.

#include "foundation/invocation/methode.h"

class QObject;

namespace zv {

using TNotifyEvent = TMethode<void(QObject* ASender)>;

// Calls AEvent with ASender when it is assigned.
inline void Notifier(const TNotifyEvent& AEvent, QObject* ASender) {
    if (AEvent)
        AEvent(ASender);
}

} // namespace zv
