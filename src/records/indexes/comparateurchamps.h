#pragma once
// TComparateurChamps: orders records by a list of fields, each ascending or descending, as the
// field indexes do, and tells in which of those fields two records differ.

#include "records/tables/infochamp.h"

#include "foundation/errors/exception.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace zv {

// An index declared on a field that does not exist or has no comparer.
class EExceptionErreurCreationIndex : public Exception {
    ZV_EXCEPTION(EExceptionErreurCreationIndex, Exception)
public:
    using Exception::Exception;
};

struct TypeComparateur {
    TInfoChamp* FField = nullptr;
    int FOffset = 0;
    TComparateur_ FComparateur = nullptr;
    // Descending.
    bool FInverse = false;

    // The field's comparer on the two records, negated when descending; 0 without comparer.
    int32_t AppliquerComparateur(const void* ARecord1, const void* ARecord2) const {
        if (!FComparateur)
            return 0;
        const int32_t r = FComparateur(static_cast<const uint8_t*>(ARecord1) + FOffset,
                                       static_cast<const uint8_t*>(ARecord2) + FOffset);
        return FInverse ? -r : r;
    }
};

class TComparateurChamps : public TObject {
    ZV_CLASSE(TComparateurChamps, TObject)
public:
    // One entry per name, in order; "!Date" is Date descending. Raises EExceptionErreurCreationIndex
    // for a name that designates no descriptor or one whose type has no comparer.
    static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfosChamps);
    // One ascending entry per descriptor; a nil descriptor, or one without comparer, gives an entry
    // that compares nothing.
    static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(const TTableauInfosChamps& ATableauChamps);

    // The first ALevel entries (all when ALevel <= 0), in order: the first result that is not 0.
    int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int ALevel = 0) const {
        const size_t nombre = ALevel <= 0 || size_t(ALevel) > FComparateurs.size() ? FComparateurs.size() : size_t(ALevel);
        for (size_t i = 0; i < nombre; ++i)
            if (const int32_t r = FComparateurs[i].AppliquerComparateur(ARecord1, ARecord2))
                return r;
        return 0;
    }

    // The descriptors of the entries in which the two records differ, in entry order. Entries
    // without comparer are skipped (CreerDepuisChamps makes none).
    void CompareContenus_(const void* AContenu1, const void* AContenu2, TTableauInfosChamps& AChamps) const;
    void CompareContenusGaranti_(const void* AContenu1, const void* AContenu2, TTableauInfosChamps& AChamps) const;

    TTableauInfosChamps GetChamps() const;
    int NbChamps() const { return int(FComparateurs.size()); }
    const std::vector<TypeComparateur>& Comparateurs() const { return FComparateurs; }

    // "[!Date, Nom]"; "(nil)" for an entry without descriptor.
    QString ToString() const;

private:
    TComparateurChamps() = default;

    std::vector<TypeComparateur> FComparateurs;
};

} // namespace zv
