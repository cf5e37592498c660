#pragma once
// One Integer per week 1 to 52, with operations applied to the weeks of a filter. Additions,
// subtractions and multiplications wrap on overflow. A week argument outside 1 to 52 raises
// ERangeError.

#include "foundation/core/classe.h"
#include "foundation/domains/domaine.h"

#include <QtCore/QList>

#include <array>
#include <cstdint>

namespace zv {

class TVecteurSemaineInteger : public TObject {
    ZV_CLASSE(TVecteurSemaineInteger, TObject)
public:
    enum class TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

    // All values 0.
    TVecteurSemaineInteger() = default;

    int32_t GetValeur(TypeIntervalleDomaineHebdomadaire AIndice) const;
    void SetValeur(TypeIntervalleDomaineHebdomadaire AIndice, int32_t AValeur);
    // value := value op ASource[i] for week AIndiceDebut + i, for the weeks of the filter, while
    // both the weeks (up to 52) and the source last.
    void OpererVecteur(TypeOperation AOperation, const QList<int32_t>& ASource,
                       const TypeDomaineHebdomadaire& AFiltreIndices, TypeIntervalleDomaineHebdomadaire AIndiceDebut = 1);
    // value := value op AValeur for the weeks of the filter from AIndiceDebut to 52.
    void OpererScalaire(TypeOperation AOperation, int32_t AValeur, const TypeDomaineHebdomadaire& AFiltreIndices,
                        TypeIntervalleDomaineHebdomadaire AIndiceDebut = 1);
    // Adds the 52 values of ASource.
    void Ajouter(const TVecteurSemaineInteger& ASource);
    void Vider();
    // Adds AValeur to the weeks of AIndices.
    void Incrementer(const TypeDomaineHebdomadaire& AIndices, int32_t AValeur);
    // The weeks whose value is AVal.
    TypeDomaineHebdomadaire OuEstEgal(int32_t AVal) const;
    // The largest value over the weeks of AIndices; -2147483648 when there is none.
    int32_t GetValeurMax(const TypeDomaineHebdomadaire& AIndices) const;

private:
    // FTab[w - 1] for week w.
    std::array<int32_t, 52> FTab{};
};

} // namespace zv
