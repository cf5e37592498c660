#include "foundation/log/dbglogger.h"

#include "foundation/core/classefinalisable.h"

namespace zv {

TBaseDbgLogger::TBaseDbgLogger()
    : TLogger(std::make_unique<TDbgStorage>()), FDbgStorage(static_cast<TDbgStorage*>(Storage())) {}

namespace DbgLogger {

namespace {

struct TDebugLoggerPartage : TClasseFinalisable {
    static inline std::unique_ptr<TDebugLogger> GInstance;
    static void Finaliser() { GInstance.reset(); }
};

} // namespace

TDebugLogger* TDebugLogger::Instance() {
    if (!TDebugLoggerPartage::GInstance) {
        TDebugLoggerPartage::GInstance = std::make_unique<TDebugLogger>();
        TDebugLoggerPartage::GInstance->IndentYAML();
        TClasseNonInstanciable::RecenserPourFinalisation<TDebugLoggerPartage>();
    }
    return TDebugLoggerPartage::GInstance.get();
}

} // namespace DbgLogger

} // namespace zv
