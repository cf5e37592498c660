#pragma once
// Mappings: value-type tables from keys to values, kept sorted by key (and, on request, by value),
// iterated in key or value order, forwards or backwards. One template, TemplateMapping,
// instantiated once per key and value type, each instance in a header of its own
// (mappingintegerinteger.h ...).
//
// Copies share their storage until one of them changes (copy on write), and an iterator keeps the
// associations and the order there were when it was made: later changes are not seen.
//
// Keys are found through a hash of the keys; the orders are slot numbers sorted when next read
// (ordrediffere.h), so filling a mapping costs O(n log n) whatever the order of the keys. Slots are
// never moved or freed.
//
// Order: integers as signed numbers, Cardinal values unsigned, strings by code units (a key in
// lower case and the same key in upper case are two keys), records by their operator <, sets and
// lists by their number of elements (fewer first) and then element by element, week domains by
// their weeks.

#include "foundation/containers/ordrediffere.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace zv {

// -1, 0 or 1 in the order of the mappings.
template <class T>
int ComparerMapping(const T& A, const T& B) {
    if constexpr (requires { T::Comparer(A, B); }) {
        const auto c = T::Comparer(A, B);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    } else if constexpr (requires { A.Count(); A.GetValAvecControle(0); }) {
        if (A.Count() != B.Count())
            return A.Count() < B.Count() ? -1 : 1;
        for (int32_t i = 0; i < A.Count(); ++i)
            if (const int c = ComparerMapping(A.GetValAvecControle(i), B.GetValAvecControle(i)); c != 0)
                return c;
        return 0;
    } else {
        const std::less<T> inferieur;
        return inferieur(A, B) ? -1 : inferieur(B, A) ? 1 : 0;
    }
}

template <class K, class V>
class TemplateMapping {
public:
    struct TAssoc {
        K Cle;
        V Valeur;
    };
    using TTabAssocs = QList<TAssoc>;

    // The associations there were when it was made, in key or value order, forwards or backwards.
    // GetCurrent is valid only after MoveNext answered true.
    class TIterateurMapping {
    public:
        TIterateurMapping(const TemplateMapping& AMapping, bool ATriParValeur, bool AReverse)
            : FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.OrdreValeurs() : AMapping.OrdreCles()),
              FReverse(AReverse), FAssocs(AMapping.Assocs) {
            const int32_t nombre = int32_t(FIndex.size());
            FIndexCourant = AReverse ? nombre : -1;
            FLimIndex = AReverse ? 0 : nombre - 1;
        }
        virtual ~TIterateurMapping() = default;
        TIterateurMapping(const TIterateurMapping&) = delete;
        TIterateurMapping& operator=(const TIterateurMapping&) = delete;

        bool MoveNext() {
            if (FIndexCourant == FLimIndex)
                return false;
            FIndexCourant += FReverse ? -1 : 1;
            return true;
        }

    protected:
        const TAssoc& Courante() const { return FAssocs.at(FIndex.at(FIndexCourant)); }

    private:
        QList<int32_t> FIndex;
        int32_t FLimIndex;
        int32_t FIndexCourant;
        bool FReverse;
        TTabAssocs FAssocs;
    };

    class TIterateurMappingClef : public TIterateurMapping {
    public:
        using TIterateurMapping::TIterateurMapping;
        K GetCurrent() const { return this->Courante().Cle; }
        TIterateurMappingClef& GetEnumerator() { return *this; }

        // Range-for over the keys.
        struct TFin {};
        class TParcours {
        public:
            explicit TParcours(TIterateurMappingClef& AIterateur) : FIterateur(AIterateur), FValide(AIterateur.MoveNext()) {}
            K operator*() const { return FIterateur.GetCurrent(); }
            TParcours& operator++() {
                FValide = FIterateur.MoveNext();
                return *this;
            }
            bool operator==(TFin) const { return !FValide; }

        private:
            TIterateurMappingClef& FIterateur;
            bool FValide;
        };
        TParcours begin() { return TParcours(*this); }
        TFin end() { return {}; }
    };

    class TITerateurMappingValeur : public TIterateurMapping {
    public:
        using TIterateurMapping::TIterateurMapping;
        V GetCurrent() const { return this->Courante().Valeur; }
    };

    // Empty; AAvecLookupInverse keeps the order by value (HasValue, Keys by value).
    void Init(bool AAvecLookupInverse) {
        AvecLookupInverse = AAvecLookupInverse;
        Clear();
    }
    void Clear() {
        Assocs.clear();
        Trous.clear();
        IndexParCle.Vider();
        IndexParValeur.Vider();
        FPlacesParCle.clear();
        NbAssocs = 0;
        NbAssocsIndexees = 0;
    }
    int32_t Count() const { return NbAssocsIndexees; }
    bool HasKey(const K& ACle) const { return FPlacesParCle.contains(ACle); }
    // The default value of the value type (0, an empty set or list...) for an absent key.
    V GetValue(const K& ACle) const {
        const auto it = FPlacesParCle.constFind(ACle);
        return it == FPlacesParCle.cend() ? V() : Assocs.at(it.value()).Valeur;
    }
    // False, and AValeur untouched, for an absent key.
    bool TryGetValue(const K& ACle, V& AValeur) const {
        const auto it = FPlacesParCle.constFind(ACle);
        if (it == FPlacesParCle.cend())
            return false;
        AValeur = Assocs.at(it.value()).Valeur;
        return true;
    }
    void SetValue(const K& ACle, const V& AValeur) {
        const auto it = FPlacesParCle.constFind(ACle);
        if (it == FPlacesParCle.cend()) {
            Ajouter(ACle, AValeur);
            return;
        }
        V& valeur = Assocs[it.value()].Valeur;
        if (AvecLookupInverse && ComparerMapping(valeur, AValeur) != 0)
            IndexParValeur.Marquer(it.value());
        valeur = AValeur;
    }
    // Whether some association has the value; the second form also gives the smallest key among
    // those that have it. Meant for mappings with AvecLookupInverse; the others search every
    // association.
    bool HasValue(const V& AValeur) const {
        K cle{};
        return HasValue(AValeur, cle);
    }
    bool HasValue(const V& AValeur, K& ACle) const;
    // Adds AElement to the key's set or list (an absent key first gets an empty one).
    template <class E>
    void AddTo(const K& ACle, const E& AElement) {
        const auto it = FPlacesParCle.constFind(ACle);
        if (it == FPlacesParCle.cend()) {
            V valeur{};
            AjouterElement(valeur, AElement);
            Ajouter(ACle, valeur);
            return;
        }
        AjouterElement(Assocs[it.value()].Valeur, AElement);
        if (AvecLookupInverse)
            IndexParValeur.Marquer(it.value());
    }
    // The key's list (empty when absent) as a dynamic array.
    template <class A>
    void GetItems(const K& ACle, A& AItems) const {
        AItems = GetValue(ACle).Items();
    }
    // A new iterator over the keys, owned by the caller: in key order, or in value order when
    // ATriParValeur and the mapping has AvecLookupInverse; backwards with AReverse.
    std::unique_ptr<TIterateurMappingClef> Keys(bool ATriParValeur, bool AReverse) const {
        return std::make_unique<TIterateurMappingClef>(*this, ATriParValeur, AReverse);
    }

private:
    template <class E>
    static void AjouterElement(V& AValeur, const E& AElement) {
        if constexpr (requires { AValeur.Add(AElement); })
            AValeur.Add(AElement);
        else
            AValeur.Append(AElement);
    }
    void Ajouter(const K& ACle, const V& AValeur) {
        int32_t place;
        if (!Trous.isEmpty()) {
            place = Trous.takeLast();
            Assocs[place] = TAssoc{ACle, AValeur};
        } else {
            place = NbAssocs++;
            Assocs.append(TAssoc{ACle, AValeur});
        }
        FPlacesParCle.insert(ACle, place);
        ++NbAssocsIndexees;
        IndexParCle.Marquer(place);
        if (AvecLookupInverse)
            IndexParValeur.Marquer(place);
    }
    const QList<int32_t>& OrdreCles() const {
        const auto vivante = [](int32_t) { return true; };
        const auto inferieur = [this](int32_t A, int32_t B) { return ComparerMapping(Assocs.at(A).Cle, Assocs.at(B).Cle) < 0; };
        if constexpr (std::is_same_v<K, QString>) {
            return IndexParCle.Ordre(NbAssocs, vivante, inferieur, [this](QList<int32_t>& APlaces, const auto& AInferieur) {
                TrierParTexte(APlaces, [this](int32_t APlace) -> const QString& { return Assocs.at(APlace).Cle; }, AInferieur);
            });
        } else {
            return IndexParCle.Ordre(NbAssocs, vivante, inferieur);
        }
    }
    // (value, key) order.
    const QList<int32_t>& OrdreValeurs() const {
        return IndexParValeur.Ordre(NbAssocs, [](int32_t) { return true; }, [this](int32_t A, int32_t B) {
            const int c = ComparerMapping(Assocs.at(A).Valeur, Assocs.at(B).Valeur);
            return c < 0 || (c == 0 && ComparerMapping(Assocs.at(A).Cle, Assocs.at(B).Cle) < 0);
        });
    }

    // The storage, in insertion order.
    TTabAssocs Assocs;
    // Free slots; no operation frees one, so it stays empty.
    QList<int32_t> Trous;
    mutable TOrdreDiffere IndexParCle;
    mutable TOrdreDiffere IndexParValeur;
    int32_t NbAssocs = 0;
    int32_t NbAssocsIndexees = 0;
    bool AvecLookupInverse = false;
    QHash<K, int32_t> FPlacesParCle;
};

template <class K, class V>
bool TemplateMapping<K, V>::HasValue(const V& AValeur, K& ACle) const {
    if (AvecLookupInverse) {
        const QList<int32_t>& ordre = OrdreValeurs();
        const auto it = std::lower_bound(ordre.cbegin(), ordre.cend(), AValeur, [this](int32_t APlace, const V& AValeurCherchee) {
            return ComparerMapping(Assocs.at(APlace).Valeur, AValeurCherchee) < 0;
        });
        if (it == ordre.cend() || ComparerMapping(Assocs.at(*it).Valeur, AValeur) != 0)
            return false;
        ACle = Assocs.at(*it).Cle;
        return true;
    }
    const TAssoc* trouvee = nullptr;
    for (const TAssoc& assoc : Assocs)
        if (ComparerMapping(assoc.Valeur, AValeur) == 0 && (!trouvee || ComparerMapping(assoc.Cle, trouvee->Cle) < 0))
            trouvee = &assoc;
    if (trouvee)
        ACle = trouvee->Cle;
    return trouvee != nullptr;
}

} // namespace zv
