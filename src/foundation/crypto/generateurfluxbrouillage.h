#pragma once
// The keystream of the scrambler (loginchiffre.h) and the seeds of its values.

#include <cstdint>
#include <span>

namespace zv {

// 16-bit values that depend only on the seed and on 16 starting bytes: a Weyl sequence whose
// state and odd increment start from those bytes, each seed byte mixed into the state, every
// draw mixed by the SplitMix64 finaliser. Scrambled values stored by the program depend on the
// starting bytes, so they never change (see TReglagesCryptographie).
class GenerateurFluxBrouillage {
public:
    // Starts from the scrambling constants in force.
    explicit GenerateurFluxBrouillage(std::span<const uint8_t> AGraine);
    // Starts from AConstantes (16 bytes; missing bytes count as 0).
    GenerateurFluxBrouillage(std::span<const uint8_t> AGraine, std::span<const uint8_t> AConstantes);

    uint16_t Suivant();

private:
    void Initialiser(std::span<const uint8_t> AGraine, std::span<const uint8_t> AConstantes);

    uint64_t FEtat = 0;
    uint64_t FIncrement = 0;
};

// A new seed for a scrambled value. Drawn from the cryptographic generator, so that two values
// scrambled anywhere, in any process, almost never share a seed; the seed is stored in the clear.
uint32_t GraineAleatoire();

} // namespace zv
