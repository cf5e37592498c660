#pragma once
// The program's Qt application object, guarded: an exception escaping an event handler stops at
// the event boundary, where the application object shows it, instead of crossing Qt's frames.
//
//     TApplicationQtGardee<QApplication> qt(argc, argv);

#include "application/chain/applicationmaravel.h"

#include <exception>

class QEvent;
class QObject;

namespace zv {

template <class TApplicationQt>
class TApplicationQtGardee : public TApplicationQt {
public:
    using TApplicationQt::TApplicationQt;

    bool notify(QObject* AReceveur, QEvent* AEvenement) override {
        try {
            return TApplicationQt::notify(AReceveur, AEvenement);
        } catch (const std::exception& e) {
            TraiterExceptionEvenement(e);
        }
        return false;
    }
};

} // namespace zv
