#pragma once
// An IPv4 address.

#include <QtCore/QString>

#include <cstdint>
#include <optional>

namespace zv {

class TIPAddress {
public:
    static constexpr uint16_t FamilleIPv4 = 2;

    // AAdresse in network byte order.
    explicit TIPAddress(uint32_t AAdresse) : FAddress(AAdresse) {}

    // Spaces are ignored; "255.255.255.255" is the broadcast address; any other text goes through
    // the system's dotted-address conversion (which also takes "10.1" or "0x7f.1"). None when it
    // refuses the text.
    static std::optional<TIPAddress> Parse(const QString& AChaine);

    uint32_t Address() const noexcept { return FAddress; }
    uint16_t AddressFamily() const noexcept { return FAddressFamily; }
    QString ToString() const;

    friend bool operator==(const TIPAddress&, const TIPAddress&) = default;

private:
    uint32_t FAddress;
    uint16_t FAddressFamily = FamilleIPv4;
};

} // namespace zv
