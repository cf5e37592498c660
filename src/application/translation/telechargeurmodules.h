#pragma once
// How resource modules are fetched from the web: the network layer, which sits above this one,
// registers an implementation in the dictionary of extensions; without one, modules are never
// refreshed.

#include "foundation/core/interface.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class ITelechargeurModules : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3F0B6C52-9A1D-4E27-8C44-71D2A5E0B913}");
    // Sends "GET" for AUrl (http or https, HTTP/1.1, with the Basic authorisation header when the
    // address carries a user name). True when a reply came, with its status and body; False when
    // none did. An address that cannot be split raises the HTTP client's error.
    virtual bool Get(const QString& AUrl, int32_t& AStatut, QByteArray& ACorps) = 0;
};

} // namespace zv
