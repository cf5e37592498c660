#pragma once
// Interface identifiers: 128-bit GUIDs written as literal constants of each interface.

#include <QtCore/QString>
#include <QtCore/QHashFunctions>

#include <cstdint>
#include <string_view>

namespace zv {

struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};

    friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
    constexpr bool EstNul() const { return *this == TGUID{}; }
};

namespace detail {
constexpr uint32_t HexGuid(std::string_view s, size_t from, size_t n) {
    uint32_t v = 0;
    for (size_t i = from; i < from + n; ++i) {
        const char c = s[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : throw "GUID mal formé";
        v = v * 16 + uint32_t(d);
    }
    return v;
}
} // namespace detail

// Parses "{9F05F894-1D75-4419-9290-49726A62FAA8}" at compile time.
constexpr TGUID Guid(std::string_view s) {
    if (s.size() != 38 || s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' ||
        s[37] != '}')
        throw "GUID mal formé";
    TGUID g{detail::HexGuid(s, 1, 8), uint16_t(detail::HexGuid(s, 10, 4)), uint16_t(detail::HexGuid(s, 15, 4)), {}};
    g.D4[0] = uint8_t(detail::HexGuid(s, 20, 2));
    g.D4[1] = uint8_t(detail::HexGuid(s, 22, 2));
    for (size_t i = 0; i < 6; ++i)
        g.D4[2 + i] = uint8_t(detail::HexGuid(s, 25 + 2 * i, 2));
    return g;
}

// The braced registry form with upper-case digits: "{9F05F894-1D75-4419-9290-49726A62FAA8}".
QString GUIDToString(const TGUID& AGuid);
// Reads the braced form; false when the text is not a GUID.
bool StringToGUID(const QString& ATexte, TGUID& AGuid);

inline size_t qHash(const TGUID& g, size_t seed = 0) noexcept {
    return qHashMulti(seed, g.D1, g.D2, g.D3, qHashBits(g.D4, sizeof g.D4));
}

} // namespace zv
