#pragma once
// Helpers every entity table uses for its look-ups: one field of a record by number, and the
// record of a key through an index. Look-ups never raise: an absent record or key gives an empty
// text, 0 or an empty list.

#include "records/database/xiclientserveur.h"

#include <QtCore/QString>

namespace zv {

// The field of record ANumero; the field's empty value when the record does not exist.
template <class T, class V>
V ChampDeNumero(const TXiClientServeur<T>& AXi, uint32_t ANumero, V T::*AChamp) {
    const T* article = AXi.ArticleDeNumero(ANumero, cAbsentNil);
    return article ? article->*AChamp : V{};
}

// The first record (in index order) whose first field of AIndex equals AValeur; 0 when none.
template <class T, class V>
uint32_t NumeroDeCle(TIndexComparaison_* AIndex, V T::*AChamp, const V& AValeur) {
    T cle{};
    cle.*AChamp = AValeur;
    return AIndex->ChercherNumero(&cle, 1);
}

// Every record whose first field of AIndex equals AValeur, in index order.
template <class T, class V>
TCardinalDynArray NumerosDeCle(TIndexComparaison_* AIndex, V T::*AChamp, const V& AValeur) {
    T cle{};
    cle.*AChamp = AValeur;
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

// A table of labels that records of other tables point to: a record may be deleted only while no
// other record refers to it.
template <class T>
class TXiListeReference : public TXiClientServeur<T> {
    ZV_CLASSE(TXiListeReference, TXiClientServeur<T>)
public:
    bool EstSupprimable(uint32_t ANumero) override { return !this->EstReference(ANumero); }
};

} // namespace zv
