#include "foundation/log/logger.h"

#include "foundation/core/classefinalisable.h"

#include <QtCore/QHash>

namespace zv {

// ---- TLogger

TLogger::TLogger(std::unique_ptr<TTextStorage> AStorage) : FStorage(std::move(AStorage)) {}

TLogger::~TLogger() = default;

TLogger& TLogger::Clear() {
    if (FStorage)
        FStorage->clear();
    FPrefixWritten = false;
    FTexteSurLaLigne = false;
    return *this;
}

void TLogger::EcrirePrefixes() {
    if (FPrefixWritten)
        return;
    if (FStorage)
        for (const QString& prefixe : std::as_const(FPrefixes))
            FStorage->ad(prefixe);
    FPrefixWritten = true;
}

TLogger& TLogger::ad(const QString& AStr) {
    EcrirePrefixes();
    FTexteSurLaLigne = true;
    if (FStorage)
        FStorage->ad(AStr);
    return *this;
}

TLogger& TLogger::adln() {
    EcrirePrefixes();
    if (FStorage)
        FStorage->adln();
    FPrefixWritten = false;
    FTexteSurLaLigne = false;
    return *this;
}

TLogger& TLogger::adln(const QString& AStr) {
    return ad(AStr).adln();
}

TLogger& TLogger::adfln(const QString& aFormatString, std::initializer_list<TVarRec> aArgs) {
    return ad(Format(aFormatString, aArgs)).adln();
}

TLogger& TLogger::PushPrefixe(const QString& APrefixe) {
    FPrefixes.append(APrefixe);
    // Prefixes only so far on the line: the new one joins them.
    if (FPrefixWritten && !FTexteSurLaLigne && FStorage)
        FStorage->ad(APrefixe);
    EcrirePrefixes();
    return *this;
}

TLogger& TLogger::PopPrefixe() {
    if (!FPrefixes.isEmpty())
        FPrefixes.removeLast();
    EcrirePrefixes();
    return *this;
}

TDebugLogger::TDebugLogger() : TLogger(std::make_unique<TDebugStorage>()) {}

TNilLogger::TNilLogger() : TLogger(std::make_unique<TNilStorage>()) {}

// ---- Shared instances: the nil logger and the named loggers

namespace {

struct TEntreeLogger {
    TLogger* FLogger = nullptr;
    std::unique_ptr<TLogger> FPossede; // the logger, when owned
};

} // namespace

struct TLoggersPartages : TClasseFinalisable {
    static inline std::unique_ptr<TNilLogger> GNil;
    static inline std::unique_ptr<QHash<QString, std::shared_ptr<TEntreeLogger>>> GNommes;
    static inline bool GRecense = false;

    static void Recenser() {
        if (!GRecense) {
            GRecense = true;
            RecenserPourFinalisation<TLoggersPartages>();
        }
    }
    static TNilLogger* Nil() {
        if (!GNil) {
            GNil.reset(new TNilLogger());
            Recenser();
        }
        return GNil.get();
    }
    static QHash<QString, std::shared_ptr<TEntreeLogger>>& Nommes() {
        if (!GNommes) {
            GNommes = std::make_unique<QHash<QString, std::shared_ptr<TEntreeLogger>>>();
            Recenser();
        }
        return *GNommes;
    }
    // The named loggers first: an owned one may be the shared nil logger's user.
    static void Finaliser() {
        GNommes.reset();
        GNil.reset();
        GRecense = false;
    }
};

TNilLogger* TNilLogger::Create() {
    return TLoggersPartages::Nil();
}

TLogger* LoggerNomme(const QString& AName) {
    if (!TLoggersPartages::GNommes)
        return nullptr;
    const auto e = TLoggersPartages::GNommes->constFind(AName);
    return e == TLoggersPartages::GNommes->cend() ? nullptr : e.value()->FLogger;
}

void DeclarerLoggerNomme(const QString& AName, TLogger* ALogger, bool AProprietaire) {
    if (!ALogger) {
        RetirerLoggerNomme(AName);
        return;
    }
    const bool possede = AProprietaire && ALogger != TLoggersPartages::GNil.get();
    auto& nommes = TLoggersPartages::Nommes();
    const auto e = nommes.find(AName);
    if (e != nommes.end() && e.value()->FLogger == ALogger) {
        // The same logger again: only its ownership changes.
        TEntreeLogger& entree = *e.value();
        if (!possede)
            (void)entree.FPossede.release();
        else if (!entree.FPossede)
            entree.FPossede.reset(ALogger);
        return;
    }
    auto entree = std::make_shared<TEntreeLogger>();
    entree->FLogger = ALogger;
    if (possede)
        entree->FPossede.reset(ALogger);
    // Replacing the entry frees the previous logger when it was owned.
    nommes.insert(AName, std::move(entree));
}

void RetirerLoggerNomme(const QString& AName) {
    if (!TLoggersPartages::GNommes)
        return;
    // Taken out first, then freed: the logger's destructor may use the named loggers.
    std::shared_ptr<TEntreeLogger> entree = TLoggersPartages::GNommes->take(AName);
}

} // namespace zv
