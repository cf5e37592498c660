#include "foundation/arrays/outilstableaux.h"

namespace zv {

std::vector<uint32_t> CopierTableauOuvertCardinal(std::span<const uint32_t> AValeurs) {
    return {AValeurs.begin(), AValeurs.end()};
}

std::vector<uint32_t> CopierTableauOuvertEnDynArray(std::span<const uint32_t> AValeurs) {
    return CopierTableauOuvertCardinal(AValeurs);
}

std::vector<int32_t> CopierTableauOuvertInteger(std::span<const int32_t> AValeurs) {
    return {AValeurs.begin(), AValeurs.end()};
}

std::vector<int32_t> CopierTableauOuvertEnIntegerDynArray(std::span<const int32_t> AValeurs) {
    return CopierTableauOuvertInteger(AValeurs);
}

std::vector<QString> CopierTableauOuvertString(std::span<const QString> AValeurs) {
    return {AValeurs.begin(), AValeurs.end()};
}

std::vector<uint8_t> CopierTableauOuvertByte(std::span<const uint8_t> AValeurs) {
    return {AValeurs.begin(), AValeurs.end()};
}

QString JoindreCardinaux(std::span<const uint32_t> AValeurs) {
    QString texte;
    for (size_t i = 0; i < AValeurs.size(); ++i) {
        if (i > 0)
            texte += QStringLiteral(", ");
        texte += QString::number(AValeurs[i]);
    }
    return texte;
}

uint32_t PGCD(uint32_t A, uint32_t B) {
    if (B <= 1)
        return B == 1 ? 1 : A;
    if (A <= 1)
        return A == 1 ? 1 : B;
    // Binary GCD: common factors of two first, then odd differences.
    uint32_t d = 1;
    while (((A | B) & 1) == 0) {
        A >>= 1;
        B >>= 1;
        d <<= 1;
    }
    while ((A & 1) == 0)
        A >>= 1;
    while ((B & 1) == 0)
        B >>= 1;
    while (A != B) {
        if (A > B) {
            A -= B;
            do
                A >>= 1;
            while ((A & 1) == 0);
        } else {
            B -= A;
            do
                B >>= 1;
            while ((B & 1) == 0);
        }
    }
    return d * A;
}

void SimplifierFraction(int32_t& ANumerateur, int32_t& ADenominateur) {
    const uint32_t d = PGCD(static_cast<uint32_t>(ANumerateur), static_cast<uint32_t>(ADenominateur));
    if (d == 0)
        return;
    ANumerateur = static_cast<int32_t>(static_cast<uint32_t>(ANumerateur) / d);
    ADenominateur = static_cast<int32_t>(static_cast<uint32_t>(ADenominateur) / d);
}

} // namespace zv
