#include "foundation/types/comparaisons.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/types/comparateurs.h"

namespace zv {

namespace {

template <class T>
bool Ordre(T A, T B, int32_t& R) {
    R = A < B ? -1 : B < A ? 1 : 0;
    return R != 0;
}

bool Resultat(int32_t AValeur, int32_t& R) {
    R = AValeur;
    return R != 0;
}

} // namespace

bool ComparerEntiers(int32_t A, int32_t B, int32_t& R) { return Ordre(A, B, R); }
bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& R) { return Ordre(A, B, R); }
bool ComparerMots(uint16_t A, uint16_t B, int32_t& R) { return Ordre(A, B, R); }
bool ComparerOctets(uint8_t A, uint8_t B, int32_t& R) { return Ordre(A, B, R); }
bool ComparerBooleens(bool A, bool B, int32_t& R) { return Ordre(A, B, R); }
bool ComparerReels(double A, double B, int32_t& R) { return Ordre(A, B, R); }
bool ComparerDoubles(double A, double B, int32_t& R) { return Ordre(A, B, R); }

bool ComparerReelsAvecTolerance(double A, double B, int32_t& R) {
    return Resultat(TBaseComparer::ComparerReal(&A, &B), R);
}

bool ComparerTextes(const QString& A, const QString& B, int32_t& R) {
    return Resultat(ComparerChainesLocale(A, B), R);
}

bool ComparerTextesSansCasse(const QString& A, const QString& B, int32_t& R) {
    return Resultat(ComparerChainesLocale(A, B, ocIgnorerCasse), R);
}

bool ComparerTextesTriChaines(const QString& A, const QString& B, int32_t& R) {
    return Resultat(ComparerChainesLocale(A, B, ocIgnorerCasse | ocTriChaines), R);
}

bool ComparerTextesVidesEnDernier(const QString& A, const QString& B, int32_t& R) {
    if (!A.isEmpty() && !B.isEmpty())
        return ComparerTextesTriChaines(A, B, R);
    return Resultat(A.isEmpty() == B.isEmpty() ? 0 : A.isEmpty() ? 1 : -1, R);
}

} // namespace zv
