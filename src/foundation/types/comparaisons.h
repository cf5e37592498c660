#pragma once
// Three-way comparisons for sort comparisons over several keys: each sets R to -1, 0 or 1 as the
// first operand is below, equal to or above the second, and answers R != 0, so that keys chain:
//
//     int32_t r;
//     if (ComparerTextesSansCasse(a.Nom, b.Nom, r) || ComparerEntiers(a.Age, b.Age, r)) {}
//     return r;

#include <QtCore/QString>

#include <cstdint>

namespace zv {

bool ComparerEntiers(int32_t A, int32_t B, int32_t& R);
bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& R);
bool ComparerMots(uint16_t A, uint16_t B, int32_t& R);
bool ComparerOctets(uint8_t A, uint8_t B, int32_t& R);
// False before True.
bool ComparerBooleens(bool A, bool B, int32_t& R);
// Exact numeric order.
bool ComparerReels(double A, double B, int32_t& R);
bool ComparerDoubles(double A, double B, int32_t& R);
// Equal when the bits are identical or the values differ by at most max(1e-12, 1e-12 * the
// smaller magnitude); also for dates and times.
bool ComparerReelsAvecTolerance(double A, double B, int32_t& R);
// In the locale of comparisons: case significant; case ignored; case ignored with punctuation and
// symbols compared as characters.
bool ComparerTextes(const QString& A, const QString& B, int32_t& R);
bool ComparerTextesSansCasse(const QString& A, const QString& B, int32_t& R);
bool ComparerTextesTriChaines(const QString& A, const QString& B, int32_t& R);
// As ComparerTextesTriChaines, except that an empty text comes after every other one.
bool ComparerTextesVidesEnDernier(const QString& A, const QString& B, int32_t& R);

} // namespace zv
