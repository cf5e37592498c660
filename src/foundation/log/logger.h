#pragma once
// Loggers: text written through one storage with a stack of line prefixes, in calls that chain:
//
//     logger.PushPrefixe(QStringLiteral("  ")).ad(QStringLiteral("x = ")).adln(QString::number(x));
//
// Loggers can be registered under a name (the merge of another base looks up "Merge").

#include "foundation/core/classe.h"
#include "foundation/text/format.h"
#include "foundation/text/textstorage.h"

#include <QtCore/QStringList>

#include <memory>

namespace zv {

class TLogger : public TObject {
    ZV_CLASSE(TLogger, TObject)
public:
    // Takes the storage (none: the logger writes nowhere).
    explicit TLogger(std::unique_ptr<TTextStorage> AStorage);
    ~TLogger() override;

    // Clears the storage; the next text starts a line.
    virtual TLogger& Clear();
    // The prefixes when not yet written on this line, then the text.
    TLogger& ad(const QString& AStr);
    // The prefixes when not yet written on this line, then the line end.
    TLogger& adln();
    TLogger& adln(const QString& AStr);
    TLogger& adfln(const QString& aFormatString, std::initializer_list<TVarRec> aArgs);
    // Pushes the prefix, then writes the prefixes when not yet written on this line. A prefix
    // pushed when the line holds prefixes only is written at once after them; pushed after text
    // on the line, it applies from the next line on.
    TLogger& PushPrefixe(const QString& APrefixe);
    // Drops the top prefix (none on an empty stack), then writes the prefixes when not yet written.
    TLogger& PopPrefixe();

    TTextStorage* Storage() const noexcept { return FStorage.get(); }

protected:
    void EcrirePrefixes();

private:
    bool FPrefixWritten = false;
    bool FTexteSurLaLigne = false; // text after the prefixes on the current line
    std::unique_ptr<TTextStorage> FStorage;
    QStringList FPrefixes; // bottom first
};

// One debugger message per line; text left without a line end is sent when the logger is freed.
class TDebugLogger : public TLogger {
    ZV_CLASSE(TDebugLogger, TLogger)
public:
    TDebugLogger();
};

// The one logger that writes nowhere, shared by the whole program and freed when it ends.
class TNilLogger : public TLogger {
    ZV_CLASSE(TNilLogger, TLogger)
public:
    // The shared instance, made on first use. Never free it: registered as owned under a name, it
    // is kept as not owned.
    static TNilLogger* Create();

private:
    TNilLogger();
    friend struct TLoggersPartages;
};

// The logger registered under AName, or none.
TLogger* LoggerNomme(const QString& AName);
// Registers ALogger under AName, freeing the previous logger of the name when it was owned; none
// removes the name's entry (its logger freed when owned).
void DeclarerLoggerNomme(const QString& AName, TLogger* ALogger, bool AProprietaire);
// Removes the name's entry, freeing its logger when owned.
void RetirerLoggerNomme(const QString& AName);

} // namespace zv
