#pragma once
// Small routines on arrays and numbers: copies of open arrays into dynamic arrays, a list of
// cardinals as text, greatest common divisor and fraction simplification.

#include <QtCore/QString>

#include <cstdint>
#include <span>
#include <vector>

namespace zv {

std::vector<uint32_t> CopierTableauOuvertCardinal(std::span<const uint32_t> AValeurs);
std::vector<uint32_t> CopierTableauOuvertEnDynArray(std::span<const uint32_t> AValeurs);
std::vector<int32_t> CopierTableauOuvertInteger(std::span<const int32_t> AValeurs);
std::vector<int32_t> CopierTableauOuvertEnIntegerDynArray(std::span<const int32_t> AValeurs);
// The strings are shared with the originals until one side writes.
std::vector<QString> CopierTableauOuvertString(std::span<const QString> AValeurs);
std::vector<uint8_t> CopierTableauOuvertByte(std::span<const uint8_t> AValeurs);

// "1, 4294967295": the values in decimal separated by ", "; empty for no value.
QString JoindreCardinaux(std::span<const uint32_t> AValeurs);

// Greatest common divisor; PGCD(A, 0) = A and PGCD(0, B) = B.
uint32_t PGCD(uint32_t A, uint32_t B);

// Divides both (non-negative) terms by their greatest common divisor; two zeros stay as they are.
void SimplifierFraction(int32_t& ANumerateur, int32_t& ADenominateur);

} // namespace zv
