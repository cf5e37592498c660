#pragma once
// What the grading tables share: the rounding enumeration as a record field, the resource table as
// they see it, and look-ups on several key fields.

#include "foundation/containers/ensemble.h"
#include "model/parameters/note.h"
#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"

namespace zv {

ZV_ENUMERATION(TypeArrondiNote, PasDArrondi, DixiemePointLePlusProche)

// "No colour" of a colour look-up.
inline constexpr uint32_t cCouleurAucune = 0x1FFFFFFF;

// The resource table as the grading tables see it: the table their references point to, and the
// kind of one of its records. The resource table answers it once it exists.
class IRessourcesNotation {
public:
    virtual TXiClientServeur_* XiRessources() const = 0;
    // False for a missing resource.
    virtual bool GenreDeRessource(uint32_t ANumero, TypeGenreRessource& AGenre) const = 0;

protected:
    ~IRessourcesNotation() = default;
};

inline bool EstPromotion(const IRessourcesNotation* ARessources, uint32_t ANumero) {
    TypeGenreRessource genre{};
    return ARessources && ARessources->GenreDeRessource(ANumero, genre) && genre == TypeGenreRessource::Classe;
}

// The first record (in index order) whose first ANiveau key fields equal those of ACle; 0 when none.
template <class T>
uint32_t NumeroDeCles(TIndexComparaison_* AIndex, const T& ACle, int32_t ANiveau) {
    return AIndex->ChercherNumero(&ACle, ANiveau);
}

// Every record whose first ANiveau key fields equal those of ACle, in index order.
template <class T>
TCardinalDynArray NumerosDeCles(TIndexComparaison_* AIndex, const T& ACle, int32_t ANiveau) {
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&ACle, ANiveau, numeros);
    return numeros;
}

// ANumeros ascending, without repeats.
inline TypeEnsembleCardinal EnsembleDeNumeros(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal ensemble;
    ensemble.Add(ANumeros);
    return ensemble;
}

// The field AChamp of each record of ANumeros, in that order (absent records skipped).
template <class T, class V>
QList<V> ChampsDeNumeros(const TXiClientServeur<T>& AXi, const TCardinalDynArray& ANumeros, V T::*AChamp) {
    QList<V> valeurs;
    valeurs.reserve(ANumeros.size());
    for (uint32_t numero : ANumeros)
        if (const T* article = AXi.ArticleDeNumero(numero, cAbsentNil))
            valeurs.append(article->*AChamp);
    return valeurs;
}

} // namespace zv
