#pragma once
// The program's per-user state in the registry (platform/cleregistre.h): named values of the
// user's session, under the program's root "Software\Maravel\<product>\<major>.<minor>\".
// TRegistre reads and writes single string values and keeps its last failure instead of raising.

#include "foundation/core/classe.h"
#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IInformationApplication;
enum class TRacineRegistre : uint32_t;

class TRegistre : public TObject {
    ZV_CLASSE(TRegistre, TObject)
public:
    TRegistre() = default;

    // The value AKey of the key APath of the machine's hive; empty on failure.
    QString LireClef(const QString& APath, const QString& AKey);
    // The same in the user's hive.
    QString LireUserClef(const QString& APath, const QString& AKey);
    // Writes AValue as the string value AKey of the key APath of the user's hive, creating the key
    // when missing.
    void EcrireUserClef(const QString& APath, const QString& AKey, const QString& AValue);

    // The last operation failed; a success clears it.
    bool WasError() const noexcept { return fWasError; }
    // The message of the last failure; a later success leaves it.
    const QString& ErrorMessage() const noexcept { return fErrorMessage; }

private:
    QString Lire(TRacineRegistre ARacine, const QString& APath, const QString& AKey);

    bool fWasError = false;
    QString fErrorMessage;
};

// The unit's instance and root, made by InitialiserRegistre and freed with the class finalisers.
class TSingletonRegistre : public TClasseFinalisable {
public:
    // None before InitialiserRegistre.
    static TRegistre* Instance();
    // "Software\Maravel\<product>\<major>.<minor>\"; empty before InitialiserRegistre.
    static const QString& Racine();
    static void Finaliser();
};

// Makes the instance and the root from the product name and the first two numbers of the version
// (12.0.3 gives "12.0"); called once at start.
void InitialiserRegistre(IInformationApplication* AInformation);
// Writes the session value AKey (root + "Session"); nothing before InitialiserRegistre.
void EcrireValeurSession(const QString& AKey, const QString& AValue);
// The session value AKey; empty when it cannot be read.
QString LireValeurSession(const QString& AKey);

} // namespace zv
