#pragma once
// Debug loggers: loggers writing into a memory stream of their own (TDbgStorage), with the state of
// an indenting, tagging logger. DbgLogger::TDebugLogger::Instance() is the program's shared one.

#include "foundation/core/interface.h"
#include "foundation/log/logger.h"

#include <QtCore/QHash>

namespace zv {

class TDbgStorage;

// Marks objects that indent the debug logger; it has no operation of its own.
class IIndentInterface : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6E7D117F-EA01-45AD-835D-B812EC566629}");
};

class TBaseDbgLogger : public TLogger {
    ZV_CLASSE(TBaseDbgLogger, TLogger)
public:
    TBaseDbgLogger();

    // The logger's storage; its memory stream holds what was written, in UTF-8.
    TDbgStorage* DbgStorage() const noexcept { return FDbgStorage; }

protected:
    TDbgStorage* FDbgStorage; // the logger's own storage
};

class TDbgIndenter : public TBaseDbgLogger {
    ZV_CLASSE(TDbgIndenter, TBaseDbgLogger)
public:
    enum class TypeIndentStyle : uint8_t { indArrow, indXML, indYAML };

    TDbgIndenter() = default;

    TDbgIndenter& IndentYAML() {
        FIndentStyle = TypeIndentStyle::indYAML;
        return *this;
    }
    TypeIndentStyle IndentStyle() const noexcept { return FIndentStyle; }

protected:
    QString FIndentStr;
    QStringList FBlockNames;
    TypeIndentStyle FIndentStyle = TypeIndentStyle::indArrow;
};

class TDbgTagLogger : public TDbgIndenter {
    ZV_CLASSE(TDbgTagLogger, TDbgIndenter)
public:
    TDbgTagLogger() = default;

protected:
    QHash<const void*, bool> FTaggedObjects;
};

// Apart from the logger of the same name over the debugger's output (logger.h).
namespace DbgLogger {

class TDebugLogger : public TDbgTagLogger {
    ZV_CLASSE(TDebugLogger, TDbgTagLogger)
public:
    TDebugLogger() = default;

    // The shared instance, in the YAML style, made on first use and freed when the program ends.
    static TDebugLogger* Instance();
};

} // namespace DbgLogger

} // namespace zv
