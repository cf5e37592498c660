#pragma once
// TMergeSort: the stable merge sort (a TimSort) with which index arrays are sorted. It finds
// ascending runs (reversing strictly descending ones), extends short runs by binary insertion,
// keeps pending runs on a stack and merges them with galloping. A comparison that is not a
// consistent order raises "Comparison method violates its general contract!".
//
//     TMergeSort<TArticle*>::SortRange(articles, 0, n, [](TArticle* a, TArticle* b) {
//         return a->Cle < b->Cle ? -1 : a->Cle > b->Cle ? 1 : 0;
//     });
//
// The comparison answers a negative value when its first argument sorts before the second, 0 when
// they are equal, a positive value after. It is called directly (a template argument), so a lambda
// costs no indirect call; TCmp is the non-owning form for callers that keep a comparison around.
//
// Should the comparison raise, the range is left a permutation of what it held (in no particular
// order): no element is lost or duplicated.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace zv {

// Raises Exception "fromIndex > toIndex" when ADe > AVers, else "fromIndex < 0" when ADe < 0,
// else "toIndex > arrayLen" when AVers > ALongueur.
void VerifierIntervalle(int64_t ALongueur, int32_t ADe, int32_t AVers);

// The minimum run length for a range of ANombre elements: ANombre itself below 32, otherwise
// between 16 and 32, so that the number of runs is a power of two or slightly less.
int32_t LongueurRunMinimale(int32_t ANombre);

namespace detail {
[[noreturn]] void LeverComparaisonIncoherente();
}

template <class T>
class TMergeSort {
public:
    // A comparison bound to the object that answers it, not owning it: the object must outlive
    // the TCmp. Built from any callable lvalue (a lambda, a functor) or a plain function.
    class TCmp {
    public:
        using TFonction = int32_t (*)(const T&, const T&);

        template <class F>
            requires(std::is_object_v<F> && !std::is_same_v<std::remove_cv_t<F>, TCmp> &&
                     std::is_invocable_r_v<int32_t, F&, const T&, const T&>)
        TCmp(F& AComparaison) noexcept
            : FObjet(static_cast<const void*>(std::addressof(AComparaison))),
              FAppel([](const TCmp& ASoi, const T& A, const T& B) -> int32_t {
                  return (*static_cast<F*>(const_cast<void*>(ASoi.FObjet)))(A, B);
              }) {}
        TCmp(TFonction AFonction) noexcept
            : FFonction(AFonction),
              FAppel([](const TCmp& ASoi, const T& A, const T& B) -> int32_t { return ASoi.FFonction(A, B); }) {}

        int32_t operator()(const T& A, const T& B) const { return FAppel(*this, A, B); }

    private:
        const void* FObjet = nullptr;
        TFonction FFonction = nullptr;
        int32_t (*FAppel)(const TCmp&, const T&, const T&);
    };

    TMergeSort() = delete;

    // Sorts a[lo] .. a[hi − 1] in place, stably (equal elements keep their relative order).
    // hi is exclusive. Raises like VerifierIntervalle before touching anything.
    template <class Cmp>
    static void SortRange(std::span<T> a, int32_t lo, int32_t hi, Cmp&& ASort) {
        VerifierIntervalle(static_cast<int64_t>(a.size()), lo, hi);
        int32_t n = hi - lo;
        if (n < 2)
            return;
        T* t = a.data();
        auto& cmp = ASort;
        if (n < MIN_MERGE) {
            const int32_t r = LongueurRun(t, lo, hi, cmp);
            TriInsertionBinaire(t, lo, hi, lo + r, cmp);
            return;
        }
        TEtat<std::remove_reference_t<Cmp>> etat(t, cmp);
        const int32_t minRun = LongueurRunMinimale(n);
        do {
            int32_t r = LongueurRun(t, lo, hi, cmp);
            if (r < minRun) {
                const int32_t force = std::min(minRun, n);
                TriInsertionBinaire(t, lo, lo + force, lo + r, cmp);
                r = force;
            }
            etat.Empiler(lo, r);
            etat.Fusionner();
            lo += r;
            n -= r;
        } while (n != 0);
        etat.ForcerFusion();
    }

private:
    static constexpr int32_t MIN_MERGE = 32;
    static constexpr int32_t MIN_GALLOP = 7;
    static constexpr int32_t TAILLE_TMP_INITIALE = 256;
    // Enough for any range of a 32-bit length with the collapse rule below.
    static constexpr int32_t TAILLE_PILE_RUNS = 85;

    // Length of the run starting at lo; a strictly descending run is reversed in place.
    template <class Cmp>
    static int32_t LongueurRun(T* a, int32_t lo, int32_t hi, Cmp& c) {
        int32_t runHi = lo + 1;
        if (runHi == hi)
            return 1;
        if (c(a[runHi++], a[lo]) < 0) {
            while (runHi < hi && c(a[runHi], a[runHi - 1]) < 0)
                ++runHi;
            std::reverse(a + lo, a + runHi);
        } else {
            while (runHi < hi && c(a[runHi], a[runHi - 1]) >= 0)
                ++runHi;
        }
        return runHi - lo;
    }

    // Binary insertion of a[start] .. a[hi − 1] into the sorted a[lo] .. a[start − 1]; an element
    // goes after the ones equal to it.
    template <class Cmp>
    static void TriInsertionBinaire(T* a, int32_t lo, int32_t hi, int32_t start, Cmp& c) {
        if (start == lo)
            ++start;
        for (; start < hi; ++start) {
            int32_t left = lo, right = start;
            while (left < right) {
                const int32_t mid = (left + right) >> 1;
                if (c(a[start], a[mid]) < 0)
                    right = mid;
                else
                    left = mid + 1;
            }
            if (left == start)
                continue;
            T pivot = std::move(a[start]);
            std::move_backward(a + left, a + start, a + start + 1);
            a[left] = std::move(pivot);
        }
    }

    static int32_t Doubler(int32_t AOffset, int32_t AMax) {
        return AOffset > (AMax - 1) / 2 ? AMax : 2 * AOffset + 1;
    }

    // The first position of p[0 .. len − 1] whose element AKey does not sort after, probing from
    // AHint.
    template <class Cmp>
    static int32_t GallopLeft(const T& AKey, const T* p, int32_t len, int32_t AHint, Cmp& c) {
        int32_t last = 0, ofs = 1;
        if (c(AKey, p[AHint]) > 0) {
            const int32_t maxOfs = len - AHint;
            while (ofs < maxOfs && c(AKey, p[AHint + ofs]) > 0) {
                last = ofs;
                ofs = Doubler(ofs, maxOfs);
            }
            ofs = std::min(ofs, maxOfs);
            last += AHint;
            ofs += AHint;
        } else {
            const int32_t maxOfs = AHint + 1;
            while (ofs < maxOfs && c(AKey, p[AHint - ofs]) <= 0) {
                last = ofs;
                ofs = Doubler(ofs, maxOfs);
            }
            ofs = std::min(ofs, maxOfs);
            const int32_t tmp = last;
            last = AHint - ofs;
            ofs = AHint - tmp;
        }
        ++last;
        while (last < ofs) {
            const int32_t mid = last + ((ofs - last) >> 1);
            if (c(AKey, p[mid]) > 0)
                last = mid + 1;
            else
                ofs = mid;
        }
        return ofs;
    }

    // The first position of p[0 .. len − 1] whose element AKey sorts strictly before, probing
    // from AHint: equal elements stay before the key.
    template <class Cmp>
    static int32_t GallopRight(const T& AKey, const T* p, int32_t len, int32_t AHint, Cmp& c) {
        int32_t last = 0, ofs = 1;
        if (c(AKey, p[AHint]) < 0) {
            const int32_t maxOfs = AHint + 1;
            while (ofs < maxOfs && c(AKey, p[AHint - ofs]) < 0) {
                last = ofs;
                ofs = Doubler(ofs, maxOfs);
            }
            ofs = std::min(ofs, maxOfs);
            const int32_t tmp = last;
            last = AHint - ofs;
            ofs = AHint - tmp;
        } else {
            const int32_t maxOfs = len - AHint;
            while (ofs < maxOfs && c(AKey, p[AHint + ofs]) >= 0) {
                last = ofs;
                ofs = Doubler(ofs, maxOfs);
            }
            ofs = std::min(ofs, maxOfs);
            last += AHint;
            ofs += AHint;
        }
        ++last;
        while (last < ofs) {
            const int32_t mid = last + ((ofs - last) >> 1);
            if (c(AKey, p[mid]) < 0)
                ofs = mid;
            else
                last = mid + 1;
        }
        return ofs;
    }

    // The state of one sort, on the caller's stack.
    template <class Cmp>
    class TEtat {
    public:
        TEtat(T* a, Cmp& c) : FA(a), FCmp(c) {}

        void Empiler(int32_t ABase, int32_t ALongueur) {
            FRunBase[FNbRuns] = ABase;
            FRunLen[FNbRuns] = ALongueur;
            ++FNbRuns;
        }

        void Fusionner() {
            while (FNbRuns > 1) {
                int32_t k = FNbRuns - 2;
                if (k > 0 && FRunLen[k - 1] <= FRunLen[k] + FRunLen[k + 1]) {
                    if (FRunLen[k - 1] < FRunLen[k + 1])
                        --k;
                    FusionnerEn(k);
                } else if (FRunLen[k] <= FRunLen[k + 1]) {
                    FusionnerEn(k);
                } else {
                    break;
                }
            }
        }

        void ForcerFusion() {
            while (FNbRuns > 1) {
                int32_t k = FNbRuns - 2;
                if (k > 0 && FRunLen[k - 1] < FRunLen[k + 1])
                    --k;
                FusionnerEn(k);
            }
        }

    private:
        void FusionnerEn(int32_t k) {
            int32_t base1 = FRunBase[k], len1 = FRunLen[k];
            const int32_t base2 = FRunBase[k + 1];
            int32_t len2 = FRunLen[k + 1];
            FRunLen[k] = len1 + len2;
            if (k == FNbRuns - 3) {
                FRunBase[k + 1] = FRunBase[k + 2];
                FRunLen[k + 1] = FRunLen[k + 2];
            }
            --FNbRuns;

            const int32_t g = GallopRight(FA[base2], FA + base1, len1, 0, FCmp);
            base1 += g;
            len1 -= g;
            if (len1 == 0)
                return;
            len2 = GallopLeft(FA[base1 + len1 - 1], FA + base2, len2, len2 - 1, FCmp);
            if (len2 == 0)
                return;
            if (len1 <= len2)
                FusionBasse(base1, len1, base2, len2);
            else
                FusionHaute(base1, len1, base2, len2);
        }

        // Run 1 (the shorter) goes to the buffer; merging fills the range upwards. Throughout,
        // dest + len1 = cursor2: the hole left in the range is exactly the size of what remains
        // buffered, which puts it back should the comparison raise.
        void FusionBasse(int32_t base1, int32_t len1, int32_t base2, int32_t len2) {
            T* a = FA;
            T* tmp = Tampon(len1);
            std::move(a + base1, a + base1 + len1, tmp);
            int32_t cursor1 = 0, cursor2 = base2, dest = base1;
            try {
                a[dest++] = std::move(a[cursor2++]);
                if (--len2 == 0) {
                    std::move(tmp + cursor1, tmp + cursor1 + len1, a + dest);
                    return;
                }
                if (len1 == 1) {
                    std::move(a + cursor2, a + cursor2 + len2, a + dest);
                    a[dest + len2] = std::move(tmp[cursor1]);
                    return;
                }
                int32_t minGallop = FMinGallop;
                bool fini = false;
                while (!fini) {
                    int32_t count1 = 0, count2 = 0;
                    do {
                        if (FCmp(a[cursor2], tmp[cursor1]) < 0) {
                            a[dest++] = std::move(a[cursor2++]);
                            ++count2;
                            count1 = 0;
                            if (--len2 == 0) {
                                fini = true;
                                break;
                            }
                        } else {
                            a[dest++] = std::move(tmp[cursor1++]);
                            ++count1;
                            count2 = 0;
                            if (--len1 == 1) {
                                fini = true;
                                break;
                            }
                        }
                    } while ((count1 | count2) < minGallop);
                    if (fini)
                        break;
                    do {
                        count1 = GallopRight(a[cursor2], tmp + cursor1, len1, 0, FCmp);
                        if (count1 != 0) {
                            std::move(tmp + cursor1, tmp + cursor1 + count1, a + dest);
                            dest += count1;
                            cursor1 += count1;
                            len1 -= count1;
                            if (len1 <= 1) {
                                fini = true;
                                break;
                            }
                        }
                        a[dest++] = std::move(a[cursor2++]);
                        if (--len2 == 0) {
                            fini = true;
                            break;
                        }
                        count2 = GallopLeft(tmp[cursor1], a + cursor2, len2, 0, FCmp);
                        if (count2 != 0) {
                            std::move(a + cursor2, a + cursor2 + count2, a + dest);
                            dest += count2;
                            cursor2 += count2;
                            len2 -= count2;
                            if (len2 == 0) {
                                fini = true;
                                break;
                            }
                        }
                        a[dest++] = std::move(tmp[cursor1++]);
                        if (--len1 == 1) {
                            fini = true;
                            break;
                        }
                        --minGallop;
                    } while (count1 >= MIN_GALLOP || count2 >= MIN_GALLOP);
                    if (fini)
                        break;
                    minGallop = std::max(minGallop, 0) + 2;
                }
                FMinGallop = std::max(minGallop, 1);
                if (len1 == 1) {
                    std::move(a + cursor2, a + cursor2 + len2, a + dest);
                    a[dest + len2] = std::move(tmp[cursor1]);
                } else if (len1 == 0) {
                    detail::LeverComparaisonIncoherente();
                } else {
                    std::move(tmp + cursor1, tmp + cursor1 + len1, a + dest);
                }
            } catch (...) {
                std::move(tmp + cursor1, tmp + cursor1 + len1, a + dest);
                throw;
            }
        }

        // Mirror of FusionBasse: run 2 goes to the buffer, merging fills the range downwards;
        // the hole is a[cursor1 + 1] .. a[dest], as long as what remains buffered (len2).
        void FusionHaute(int32_t base1, int32_t len1, int32_t base2, int32_t len2) {
            T* a = FA;
            T* tmp = Tampon(len2);
            std::move(a + base2, a + base2 + len2, tmp);
            int32_t cursor1 = base1 + len1 - 1, cursor2 = len2 - 1, dest = base2 + len2 - 1;
            try {
                a[dest--] = std::move(a[cursor1--]);
                if (--len1 == 0) {
                    std::move(tmp, tmp + len2, a + dest - (len2 - 1));
                    return;
                }
                if (len2 == 1) {
                    dest -= len1;
                    cursor1 -= len1;
                    std::move_backward(a + cursor1 + 1, a + cursor1 + 1 + len1, a + dest + 1 + len1);
                    a[dest] = std::move(tmp[cursor2]);
                    return;
                }
                int32_t minGallop = FMinGallop;
                bool fini = false;
                while (!fini) {
                    int32_t count1 = 0, count2 = 0;
                    do {
                        if (FCmp(tmp[cursor2], a[cursor1]) < 0) {
                            a[dest--] = std::move(a[cursor1--]);
                            ++count1;
                            count2 = 0;
                            if (--len1 == 0) {
                                fini = true;
                                break;
                            }
                        } else {
                            a[dest--] = std::move(tmp[cursor2--]);
                            ++count2;
                            count1 = 0;
                            if (--len2 == 1) {
                                fini = true;
                                break;
                            }
                        }
                    } while ((count1 | count2) < minGallop);
                    if (fini)
                        break;
                    do {
                        count1 = len1 - GallopRight(tmp[cursor2], a + base1, len1, len1 - 1, FCmp);
                        if (count1 != 0) {
                            dest -= count1;
                            cursor1 -= count1;
                            len1 -= count1;
                            std::move_backward(a + cursor1 + 1, a + cursor1 + 1 + count1, a + dest + 1 + count1);
                            if (len1 == 0) {
                                fini = true;
                                break;
                            }
                        }
                        a[dest--] = std::move(tmp[cursor2--]);
                        if (--len2 == 1) {
                            fini = true;
                            break;
                        }
                        count2 = len2 - GallopLeft(a[cursor1], tmp, len2, len2 - 1, FCmp);
                        if (count2 != 0) {
                            dest -= count2;
                            cursor2 -= count2;
                            len2 -= count2;
                            std::move(tmp + cursor2 + 1, tmp + cursor2 + 1 + count2, a + dest + 1);
                            if (len2 <= 1) {
                                fini = true;
                                break;
                            }
                        }
                        a[dest--] = std::move(a[cursor1--]);
                        if (--len1 == 0) {
                            fini = true;
                            break;
                        }
                        --minGallop;
                    } while (count1 >= MIN_GALLOP || count2 >= MIN_GALLOP);
                    if (fini)
                        break;
                    minGallop = std::max(minGallop, 0) + 2;
                }
                FMinGallop = std::max(minGallop, 1);
                if (len2 == 1) {
                    dest -= len1;
                    cursor1 -= len1;
                    std::move_backward(a + cursor1 + 1, a + cursor1 + 1 + len1, a + dest + 1 + len1);
                    a[dest] = std::move(tmp[cursor2]);
                } else if (len2 == 0) {
                    detail::LeverComparaisonIncoherente();
                } else {
                    std::move(tmp, tmp + len2, a + dest - (len2 - 1));
                }
            } catch (...) {
                std::move(tmp, tmp + len2, a + cursor1 + 1);
                throw;
            }
        }

        // A buffer of at least m elements: the one inside the state up to 256, then a block of
        // the smallest power of two above m, kept for the rest of the sort.
        T* Tampon(int32_t m) {
            if (m <= FTailleTampon)
                return FTampon;
            uint32_t taille = static_cast<uint32_t>(m);
            taille |= taille >> 1;
            taille |= taille >> 2;
            taille |= taille >> 4;
            taille |= taille >> 8;
            taille |= taille >> 16;
            ++taille;
            const int32_t nouvelle = taille > static_cast<uint32_t>(INT32_MAX) ? m : static_cast<int32_t>(taille);
            FBloc.reset();
            FBloc = std::make_unique<T[]>(static_cast<size_t>(nouvelle));
            FTampon = FBloc.get();
            FTailleTampon = nouvelle;
            return FTampon;
        }

        T* FA;
        Cmp& FCmp;
        int32_t FMinGallop = MIN_GALLOP;
        T FTamponInterne[TAILLE_TMP_INITIALE];
        std::unique_ptr<T[]> FBloc;
        T* FTampon = FTamponInterne;
        int32_t FTailleTampon = TAILLE_TMP_INITIALE;
        int32_t FNbRuns = 0;
        int32_t FRunBase[TAILLE_PILE_RUNS];
        int32_t FRunLen[TAILLE_PILE_RUNS];
    };
};

} // namespace zv
