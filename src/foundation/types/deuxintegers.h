#pragma once
// A pair of integers, used as a key.

#include <QtCore/QHashFunctions>

#include <cstddef>
#include <cstdint>

namespace zv {

struct TypeDeuxIntegers {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const TypeDeuxIntegers&, const TypeDeuxIntegers&) = default;
    // X first, then Y.
    friend bool operator<(const TypeDeuxIntegers& A, const TypeDeuxIntegers& B) {
        return A.X < B.X || (A.X == B.X && A.Y < B.Y);
    }
};

inline size_t qHash(const TypeDeuxIntegers& AValeur, size_t ASeed = 0) noexcept {
    return qHashMulti(ASeed, AValeur.X, AValeur.Y);
}

} // namespace zv
