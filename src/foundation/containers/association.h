#pragma once
// Associations: reference-counted maps from keys to values (record numbers to record numbers or to
// objects, strings to numbers, objects or reals, classes to classes), built from one template
// instantiated per pair of types. Each member is a base class TAssociation...._BASE, the template
// instance, and a class without the suffix that derives from it and gives the constructor (and,
// for object values, the release of the objects).
//
// A value equal to the association's default value means that the key has no pair: reading an
// absent key gives the default, and writing the default removes the key. Keys compare exactly
// (strings by code units: abc and ABC are two keys; objects and classes by address).
//
// Pairs live in slots that never move; a removed pair's slot is reused before the store grows.
// Keys are found through a hash of the keys; the order of the keys (and, for associations created
// with it, the order of the values) is kept as slot positions sorted when next read, so that
// filling an association costs O(n log n) whatever the order of the keys. The cursors of the
// iterations belong to the association: two iterations of the same kind at once interfere.

#include "foundation/core/classe.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/containers/ordrediffere.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace zv {

// -1, 0 or 1: numbers by value, strings by code units, references by address.
template <class T>
int ComparerAssociation(const T& A, const T& B) {
    const std::less<T> inferieur;
    return inferieur(A, B) ? -1 : inferieur(B, A) ? 1 : 0;
}

template <class K, class V>
class TAssociation : public TObjetInterfacable {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TCle = K;
    using TValeur = V;

    // Owned values (ALibererValeurs) are released through LibererValeur when the last pair holding
    // them goes; a value replaced by SetValeur is not released.
    TAssociation(const V& AValeurParDefaut, bool ALibererValeurs, bool AAvecOrdreValeurs)
        : TObjetInterfacable(true), FLibererValeurs(ALibererValeurs), FAvecOrdreValeurs(AAvecOrdreValeurs),
          FValeurParDefaut(AValeurParDefaut) {}
    // A class that overrides LibererValeur empties itself in its own destructor.
    ~TAssociation() override { ViderAssociation(); }

    // Adds or changes the pair; the default value removes the key.
    void SetValeur(const K& ACle, const V& AValeur);
    V GetValeur(const K& ACle) const {
        const auto it = FPlacesParCle.constFind(ACle);
        return it == FPlacesParCle.cend() ? FValeurParDefaut : FPaires.at(it.value()).Valeur;
    }
    bool Existe(const K& ACle) const { return FPlacesParCle.contains(ACle); }
    // Releases the owned values (each once), then empties the association.
    void ViderAssociation();
    int32_t NombreCles() const { return FNombre; }
    const V& GetValeurParDefaut() const { return FValeurParDefaut; }
    bool GetAvecOrdreValeurs() const { return FAvecOrdreValeurs; }

    // The keys ascending. False past the last key; the next CleSuivante starts over.
    bool PremiereCle(K& ACle) {
        FCurseurCles = -1;
        return CleSuivante(ACle);
    }
    bool CleSuivante(K& ACle) {
        const QList<int32_t>& ordre = OrdreCles();
        if (++FCurseurCles < ordre.size()) {
            ACle = FPaires.at(ordre.at(FCurseurCles)).Cle;
            return true;
        }
        FCurseurCles = -1;
        return false;
    }
    // The pairs in key order.
    bool PremierePaire(K& ACle, V& AValeur) {
        FCurseurCles = -1;
        return PaireSuivante(ACle, AValeur);
    }
    bool PaireSuivante(K& ACle, V& AValeur) {
        if (!CleSuivante(ACle))
            return false;
        AValeur = FPaires.at(OrdreCles().at(FCurseurCles)).Valeur;
        return true;
    }
    void ArreterParcours() { FCurseurCles = -1; }

    // The distinct values ascending, each once. The value-order operations are meant for
    // associations created with the value order; on the others they sort the values when called.
    bool PremiereValeur(V& AValeur) {
        FCurseurValeurs = -1;
        return ValeurSuivante(AValeur);
    }
    bool ValeurSuivante(V& AValeur);
    // All pairs in (value, key) order.
    bool PremierePaireParValeur(K& ACle, V& AValeur) {
        FCurseurValeurs = -1;
        return PaireSuivanteParValeur(ACle, AValeur);
    }
    bool PaireSuivanteParValeur(K& ACle, V& AValeur);
    // The smallest key holding AValeur.
    bool CleDeValeur(const V& AValeur, K& ACle);

protected:
    // Frees an owned value and clears the reference; nothing in the base.
    virtual void LibererValeur(V& AValeur) { (void)AValeur; }

private:
    struct TPaire {
        K Cle;
        V Valeur;
    };

    bool EstDefaut(const V& AValeur) const { return AValeur == FValeurParDefaut; }
    const QList<int32_t>& OrdreCles();
    const QList<int32_t>& OrdreValeurs();
    // The value order learns that the pair in APlace changed.
    void MarquerValeur(int32_t APlace) {
        if (FAvecOrdreValeurs)
            FOrdreValeurs.Marquer(APlace);
        else
            FOrdreValeurs.Invalider();
    }
    // One more, or one fewer, pair holds AValeur (owned values only). Answers whether no pair
    // holds it any more.
    void CompterValeur(const V& AValeur) { ++FPairesParValeur[AValeur]; }
    bool DecompterValeur(const V& AValeur);

    QList<TPaire> FPaires;
    QList<int32_t> FPlacesLibres; // last freed on top
    TOrdreDiffere FOrdreCles;
    TOrdreDiffere FOrdreValeurs;
    int32_t FNombrePlaces = 0;
    int32_t FNombre = 0;
    int32_t FCurseurCles = -1;
    int32_t FCurseurValeurs = -1;
    bool FLibererValeurs;
    bool FAvecOrdreValeurs;
    V FValeurParDefaut;
    QHash<K, int32_t> FPlacesParCle;
    // With owned values: how many pairs hold each value, so that a value held by several keys is
    // released once, when the last of them goes.
    QHash<V, int32_t> FPairesParValeur;
};

template <class K, class V>
void TAssociation<K, V>::SetValeur(const K& ACle, const V& AValeur) {
    const auto it = FPlacesParCle.find(ACle);
    if (EstDefaut(AValeur)) {
        if (it == FPlacesParCle.end())
            return;
        const int32_t place = it.value();
        FPlacesParCle.erase(it);
        --FNombre;
        V ancienne = std::exchange(FPaires[place].Valeur, FValeurParDefaut);
        FPlacesLibres.append(place);
        FOrdreCles.Marquer(place);
        MarquerValeur(place);
        if (FLibererValeurs && DecompterValeur(ancienne))
            LibererValeur(ancienne);
        return;
    }
    if (it != FPlacesParCle.end()) {
        const int32_t place = it.value();
        V& valeur = FPaires[place].Valeur;
        if (valeur == AValeur)
            return;
        const V ancienne = std::exchange(valeur, AValeur);
        MarquerValeur(place);
        if (FLibererValeurs) {
            CompterValeur(AValeur);
            DecompterValeur(ancienne); // the caller remains responsible for it
        }
        return;
    }
    int32_t place;
    if (!FPlacesLibres.isEmpty()) {
        place = FPlacesLibres.takeLast();
        FPaires[place] = TPaire{ACle, AValeur};
    } else {
        place = FNombrePlaces++;
        if (place < FPaires.size())
            FPaires[place] = TPaire{ACle, AValeur};
        else
            FPaires.append(TPaire{ACle, AValeur});
    }
    FPlacesParCle.insert(ACle, place);
    ++FNombre;
    FOrdreCles.Marquer(place);
    MarquerValeur(place);
    if (FLibererValeurs)
        CompterValeur(AValeur);
}

template <class K, class V>
bool TAssociation<K, V>::DecompterValeur(const V& AValeur) {
    const auto it = FPairesParValeur.find(AValeur);
    if (it == FPairesParValeur.end() || --it.value() > 0)
        return false;
    FPairesParValeur.erase(it);
    return true;
}

template <class K, class V>
void TAssociation<K, V>::ViderAssociation() {
    if (FLibererValeurs) {
        for (int32_t place = 0; place < FNombrePlaces; ++place) {
            V valeur = FPaires.at(place).Valeur;
            if (!EstDefaut(valeur) && FPairesParValeur.remove(valeur))
                LibererValeur(valeur);
        }
    }
    FPaires.clear();
    FPlacesLibres.clear();
    FOrdreCles.Vider();
    FOrdreValeurs.Vider();
    FPlacesParCle.clear();
    FPairesParValeur.clear();
    FNombrePlaces = 0;
    FNombre = 0;
    FCurseurCles = -1;
    FCurseurValeurs = -1;
}

template <class K, class V>
const QList<int32_t>& TAssociation<K, V>::OrdreCles() {
    const auto vivante = [this](int32_t APlace) { return !EstDefaut(FPaires.at(APlace).Valeur); };
    const auto inferieur = [this](int32_t A, int32_t B) {
        return ComparerAssociation(FPaires.at(A).Cle, FPaires.at(B).Cle) < 0;
    };
    if constexpr (std::is_same_v<K, QString>) {
        return FOrdreCles.Ordre(FNombrePlaces, vivante, inferieur, [this](QList<int32_t>& APlaces, const auto& AInferieur) {
            TrierParTexte(APlaces, [this](int32_t APlace) -> const QString& { return FPaires.at(APlace).Cle; }, AInferieur);
        });
    } else {
        return FOrdreCles.Ordre(FNombrePlaces, vivante, inferieur);
    }
}

template <class K, class V>
const QList<int32_t>& TAssociation<K, V>::OrdreValeurs() {
    return FOrdreValeurs.Ordre(
        FNombrePlaces, [this](int32_t APlace) { return !EstDefaut(FPaires.at(APlace).Valeur); },
        [this](int32_t A, int32_t B) {
            const TPaire& a = FPaires.at(A);
            const TPaire& b = FPaires.at(B);
            const int c = ComparerAssociation(a.Valeur, b.Valeur);
            return c < 0 || (c == 0 && ComparerAssociation(a.Cle, b.Cle) < 0);
        });
}

template <class K, class V>
bool TAssociation<K, V>::ValeurSuivante(V& AValeur) {
    const QList<int32_t>& ordre = OrdreValeurs();
    const int32_t nombre = int32_t(ordre.size());
    int32_t curseur = FCurseurValeurs;
    if (curseur < 0) {
        curseur = 0;
    } else if (curseur < nombre) {
        const V precedente = FPaires.at(ordre.at(curseur)).Valeur;
        do
            ++curseur;
        while (curseur < nombre && ComparerAssociation(FPaires.at(ordre.at(curseur)).Valeur, precedente) == 0);
    }
    if (curseur >= nombre) {
        FCurseurValeurs = -1;
        return false;
    }
    FCurseurValeurs = curseur;
    AValeur = FPaires.at(ordre.at(curseur)).Valeur;
    return true;
}

template <class K, class V>
bool TAssociation<K, V>::PaireSuivanteParValeur(K& ACle, V& AValeur) {
    const QList<int32_t>& ordre = OrdreValeurs();
    if (++FCurseurValeurs < ordre.size()) {
        const TPaire& paire = FPaires.at(ordre.at(FCurseurValeurs));
        ACle = paire.Cle;
        AValeur = paire.Valeur;
        return true;
    }
    FCurseurValeurs = -1;
    return false;
}

template <class K, class V>
bool TAssociation<K, V>::CleDeValeur(const V& AValeur, K& ACle) {
    const QList<int32_t>& ordre = OrdreValeurs();
    const auto it = std::lower_bound(ordre.cbegin(), ordre.cend(), AValeur, [this](int32_t APlace, const V& AValeurCherchee) {
        return ComparerAssociation(FPaires.at(APlace).Valeur, AValeurCherchee) < 0;
    });
    if (it == ordre.cend() || ComparerAssociation(FPaires.at(*it).Valeur, AValeur) != 0)
        return false;
    ACle = FPaires.at(*it).Cle;
    return true;
}

extern template class TAssociation<uint32_t, uint32_t>;
extern template class TAssociation<QString, uint32_t>;
extern template class TAssociation<QString, double>;
extern template class TAssociation<uint32_t, TObject*>;
extern template class TAssociation<QString, TObject*>;
extern template class TAssociation<const TClasse*, const TClasse*>;
extern template class TAssociation<TObject*, const TClasse*>;

using TAssociationCardinalCardinal_BASE = TAssociation<uint32_t, uint32_t>;
using TAssociationStringCardinal_BASE = TAssociation<QString, uint32_t>;
using TAssociationStringDouble_BASE = TAssociation<QString, double>;
using TAssociationCardinalObjet_BASE = TAssociation<uint32_t, TObject*>;
using TAssociationStringObject_BASE = TAssociation<QString, TObject*>;
using TAssociationClasseClasse_BASE = TAssociation<const TClasse*, const TClasse*>;
using TAssociationObjetClasse_BASE = TAssociation<TObject*, const TClasse*>;

class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
    ZV_CLASSE(TAssociationCardinalCardinal, TObjetInterfacable)
public:
    TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecOrdreValeurs) : TAssociation(ADefaut, false, AAvecOrdreValeurs) {}
};

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
    ZV_CLASSE(TAssociationStringCardinal, TObjetInterfacable)
public:
    TAssociationStringCardinal(uint32_t ADefaut, bool AAvecOrdreValeurs) : TAssociation(ADefaut, false, AAvecOrdreValeurs) {}
};

class TAssociationStringDouble : public TAssociationStringDouble_BASE {
    ZV_CLASSE(TAssociationStringDouble, TObjetInterfacable)
public:
    TAssociationStringDouble(double ADefaut, bool AAvecOrdreValeurs) : TAssociation(ADefaut, false, AAvecOrdreValeurs) {}
};

// Frees its objects when created with ALibererObjets. Other layers derive their own associations
// from it.
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
    ZV_CLASSE(TAssociationCardinalObjet, TObjetInterfacable)
public:
    TAssociationCardinalObjet(bool ALibererObjets, bool AAvecOrdreValeurs)
        : TAssociation(nullptr, ALibererObjets, AAvecOrdreValeurs) {}
    ~TAssociationCardinalObjet() override;

protected:
    void LibererValeur(TObject*& AValeur) override;
};

class TAssociationStringObject : public TAssociationStringObject_BASE {
    ZV_CLASSE(TAssociationStringObject, TObjetInterfacable)
public:
    TAssociationStringObject(bool ALibererObjets, bool AAvecOrdreValeurs)
        : TAssociation(nullptr, ALibererObjets, AAvecOrdreValeurs) {}
    ~TAssociationStringObject() override;

protected:
    void LibererValeur(TObject*& AValeur) override;
};

// The default value is the root class TObject.
class TAssociationClasseClasse : public TAssociationClasseClasse_BASE {
    ZV_CLASSE(TAssociationClasseClasse, TObjetInterfacable)
public:
    TAssociationClasseClasse() : TAssociation(&TObject::Classe(), false, false) {}
};

class TAssociationObjetClasse : public TAssociationObjetClasse_BASE {
    ZV_CLASSE(TAssociationObjetClasse, TObjetInterfacable)
public:
    TAssociationObjetClasse() : TAssociation(&TObject::Classe(), false, false) {}
};

} // namespace zv
