#pragma once
// A registry object that opens its base key in one call, with the few operations of a registry
// key the program uses: read and write string values of the open key.

#include "foundation/core/classe.h"
#include "platform/cleregistre.h"

#include <QtCore/QString>

#include <memory>

namespace zv {

class TMVRegistry : public TObject {
    ZV_CLASSE(TMVRegistry, TObject)
public:
    explicit TMVRegistry(TRacineRegistre ARootKey = TRacineRegistre::HKEY_CURRENT_USER);
    ~TMVRegistry() override;

    TRacineRegistre RootKey() const noexcept { return FRootKey; }
    // The open key's path; empty when none is open.
    QString CurrentPath() const;
    void CloseKey();

    // Closes the open key; ARootKey, unless Aucune, becomes the root; opens ABase (a trailing
    // backslash added when missing), creating it when missing. Answers whether it is open.
    bool SetBase(const QString& ABase, TRacineRegistre ARootKey);

    // The value AName of the open key; empty when there is no key open or no such value.
    QString ReadString(const QString& AName) const;
    bool ValueExists(const QString& AName) const;
    // False when no key is open or the value could not be written.
    bool WriteString(const QString& AName, const QString& AValue);

private:
    TRacineRegistre FRootKey;
    std::unique_ptr<TCleRegistre> FCle;
};

} // namespace zv
