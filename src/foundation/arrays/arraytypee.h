#pragma once
// The typed arrays: one template holding the elements of a type and handing every element
// operation to the type's per-element methods (TMethodes, custommethodes.h). Each member is a
// class of its own deriving from an instance (TArrayOfCardinal_, TArrayOfString...); other layers
// add members the same way (arrays of week domains...):
//
//     class TArrayOfInteger : public TArrayTypee<int32_t, TMethodesInteger, IParametreInteger> {
//         ZV_CLASSE(TArrayOfInteger, TCustomArray)
//     public:
//         using TArrayTypee::TArrayTypee;
//     };
//
// Positions are 0-based; a position outside the array is never an error (see each operation).
// The capacity (GetTaille) is the number the array reports and grows by; the storage itself only
// holds the elements, so a capacity read from a damaged stream allocates nothing.

#include "foundation/arrays/customarray.h"

#include <QtCore/QList>

#include <algorithm>
#include <cstdint>

namespace zv {

// Walks an array from its first element: MoveNext, then Current.
template <class TArray>
class TIterateurArray {
public:
    explicit TIterateurArray(TArray* ATableau) : FTableau(ATableau) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
    auto Current() const { return FTableau->GetElement(FIndiceCourant); }

private:
    Ref<TArray> FTableau;
    int32_t FIndiceCourant = -1;
};

template <class T, class TMethodes, class IParametre>
class TArrayTypee : public TCustomArray {
public:
    using TElement = T;

    // Capacity ATaille, growth step AIncrementTaille (see TCustomArray).
    TArrayTypee(int32_t ATaille, int32_t AIncrementTaille, bool ALibererAZero)
        : TCustomArray(AIncrementTaille, ALibererAZero) {
        SetTaille(ATaille);
    }
    // A class that overrides LibererElement empties itself in its own destructor.
    ~TArrayTypee() override { ViderElements(); }

    // The element type's meta-information (class operation).
    static Ref<IMetaInfo> MetaInfoElements() { return TMethodes::DeclarerMetaInfo(); }

    // The empty value outside the array.
    T GetElement(int32_t AIndice) const { return Contient0(AIndice) ? FElements.at(AIndice) : T(); }
    // Ignored when kept sorted or outside the array; the element replaced is released (unless it
    // is the value stored again).
    void SetElement(int32_t AIndice, const T& AValeur) {
        if (FToujoursTrie || !Contient0(AIndice))
            return;
        if (!(FElements.at(AIndice) == AValeur) && ElementPossede(AIndice))
            LibererElement(AIndice);
        FElements[AIndice] = AValeur;
        FTrie = false;
    }
    // Before AIndice (the count appends); ignored when kept sorted or outside 0 .. count.
    void Inserer(const T& AValeur, int32_t AIndice) {
        if (FToujoursTrie || AIndice < 0 || AIndice > GetNombreElements())
            return;
        InsererA(AIndice, AValeur);
        FTrie = false;
    }
    // Appends, or when kept sorted inserts before the elements equal to it (unless duplicates are
    // refused and one is present). The position of the value, or of the element equal to it.
    int32_t Ajouter(const T& AValeur) {
        if (!FToujoursTrie) {
            const int32_t position = GetNombreElements();
            InsererA(position, AValeur);
            FTrie = false;
            return position;
        }
        int32_t position = 0;
        if (!Chercher(AValeur, position, true, 0) || FDoublonsAutorises)
            InsererA(position, AValeur);
        return position;
    }
    // Removes up to ANombre elements equal to AValeur (all with -1); how many were removed.
    int32_t SupprimerValeur(const T& AValeur, int32_t ANombre) {
        int32_t retires = 0, position = 0;
        while ((ANombre < 0 || retires < ANombre) && Chercher(AValeur, position, true, 0)) {
            Supprimer(position);
            ++retires;
        }
        return retires;
    }
    bool Retirer(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }
    // With APremier the first element equal to AValeur at or after ADepart, otherwise the last one
    // at or before it: binary when the array is sorted for AMode and AParam, linear otherwise.
    // Not found, APos is where the search ended. False at once when ADepart is outside the array.
    bool Rechercher(const T& AValeur, int AMode, IInterface* AParam, bool APremier, int32_t ADepart, int32_t& APos) const;
    bool Chercher(const T& AValeur, int32_t& APos, bool APremier, int32_t ADepart) const {
        return Rechercher(AValeur, FModeComparaison, FParamComparaison.get(), APremier, ADepart, APos);
    }
    bool Contient(const T& AValeur) const {
        int32_t position = 0;
        return Chercher(AValeur, position, true, 0);
    }

    int32_t GetNombreElements() const override { return int32_t(FElements.size()); }
    void SetNombreElements(int32_t N) override {
        N = std::max(N, 0);
        FElements.resize(N);
        FTaille = std::max(FTaille, N);
    }
    int32_t GetTaille() const override { return FTaille; }
    void SetTaille(int32_t N) override {
        if (N > GetNombreElements())
            FTaille = N;
    }
    void LibererElement(int32_t AIndice) override {
        if (Contient0(AIndice))
            TMethodes::Vider(FElements[AIndice], FLibererElements);
    }
    int ComparerElements(int32_t AIndice1, int32_t AIndice2, int AMode, IInterface* AParam) override {
        return TMethodes::Comparer(FElements.at(AIndice1), FElements.at(AIndice2), AMode, AParam);
    }
    void SerialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TMethodes::Serialiser(GetElement(AIndice), AFormateur, AFormat);
    }
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        if (Contient0(AIndice))
            FElements[AIndice] = TMethodes::Deserialiser(AFormateur, AFormat);
    }
    void Supprimer(int32_t AIndice) override {
        if (!Contient0(AIndice))
            return;
        LibererElement(AIndice);
        FElements.removeAt(AIndice);
    }
    bool EstElementNul(int32_t AIndice) override {
        return !Contient0(AIndice) || TMethodes::EstValeurNulle(FElements.at(AIndice));
    }
    void CopierDe(TCustomArray* ASource) override {
        if (ASource == this)
            return;
        const TArrayTypee& source = MemeClasse(ASource);
        TCustomArray::CopierDe(ASource);
        FElements = source.FElements;
        FTaille = source.FTaille;
    }
    int32_t AjouterTableau(TCustomArray* ASource) override {
        const QList<T> valeurs = MemeClasse(ASource).FElements; // ASource may be this array
        int32_t resultat = 0;
        for (const T& valeur : valeurs)
            resultat = Ajouter(valeur);
        return resultat;
    }
    void SupprimerTableau(TCustomArray* ASource) override {
        const QList<T> valeurs = MemeClasse(ASource).FElements;
        for (const T& valeur : valeurs)
            Retirer(valeur);
    }
    void Echanger(int32_t AIndice1, int32_t AIndice2) override {
        if (AIndice1 != AIndice2 && Contient0(AIndice1) && Contient0(AIndice2))
            FElements.swapItemsAt(AIndice1, AIndice2);
    }
    void Deplacer(int32_t ADe, int32_t AVers) override {
        if (ADe == AVers || !Contient0(ADe))
            return;
        if (FToujoursTrie || AVers < 0 || AVers > GetNombreElements() - 1) {
            Supprimer(ADe);
            return;
        }
        T valeur = FElements.takeAt(ADe);
        FElements.insert(AVers, std::move(valeur));
        FTrie = false;
    }
    void ElementVersParametre(int32_t AIndice, IInterface* AParametre) override {
        Parametre(AParametre)->SetValeur(GetElement(AIndice));
    }
    void ParametreVersElement(int32_t AIndice, IInterface* AParametre) override {
        SetElement(AIndice, Parametre(AParametre)->GetValeur());
    }
    void InsererParametre(IInterface* AParametre, int32_t AIndice) override {
        Inserer(Parametre(AParametre)->GetValeur(), AIndice);
    }
    int32_t AjouterParametre(IInterface* AParametre) override { return Ajouter(Parametre(AParametre)->GetValeur()); }
    int32_t SupprimerParametre(IInterface* AParametre, int32_t ANombre) override {
        return SupprimerValeur(Parametre(AParametre)->GetValeur(), ANombre);
    }
    bool RechercherParametre(IInterface* AParametre, int AMode, IInterface* AParam, bool APremier, int32_t ADepart,
                             int32_t& APos) override {
        return Rechercher(Parametre(AParametre)->GetValeur(), AMode, AParam, APremier, ADepart, APos);
    }
    void DeclarerMetaInfoElements(Ref<IMetaInfo>& AMetaInfo) override { AMetaInfo = MetaInfoElements(); }

protected:
    bool Contient0(int32_t AIndice) const { return AIndice >= 0 && AIndice < FElements.size(); }
    // Whether the element at AIndice is released when it is replaced.
    virtual bool ElementPossede(int32_t) const { return FLibererElements; }
    // Before AIndice (0 .. count), growing the capacity when full.
    void InsererA(int32_t AIndice, const T& AValeur) {
        if (GetNombreElements() >= FTaille)
            FTaille = TailleApresCroissance(GetNombreElements());
        FElements.insert(AIndice, AValeur);
    }
    // ASource as an array of this element type (EInvalidCast otherwise).
    static TArrayTypee& MemeClasse(TCustomArray* ASource) {
        auto* source = dynamic_cast<TArrayTypee*>(ASource);
        if (!source)
            throw EInvalidCast(TexteTranstypageIncorrect());
        return *source;
    }
    static Ref<IParametre> Parametre(IInterface* AParametre) {
        Ref<IParametre> parametre = Supports<IParametre>(AParametre);
        if (!parametre)
            throw EIntfCastError(TexteInterfaceNonSupportee());
        return parametre;
    }

    // Exactly the elements; the capacity is FTaille.
    QList<T> FElements;
    int32_t FTaille = 0;
};

template <class T, class TMethodes, class IParametre>
bool TArrayTypee<T, TMethodes, IParametre>::Rechercher(const T& AValeur, int AMode, IInterface* AParam, bool APremier,
                                                        int32_t ADepart, int32_t& APos) const {
    const int32_t nombre = GetNombreElements();
    APos = ADepart;
    if (ADepart < 0 || ADepart >= nombre)
        return false;
    const auto comparer = [&](int32_t AIndice) { return TMethodes::Comparer(AValeur, FElements.at(AIndice), AMode, AParam); };
    if (!FTrie || AMode != FModeComparaison || AParam != FParamComparaison.get()) {
        APos = APremier ? nombre : -1;
        for (int32_t i = ADepart; APremier ? i < nombre : i >= 0; APremier ? ++i : --i) {
            const int c = comparer(i);
            if (c == 0) {
                APos = i;
                return true;
            }
            if (c != -1 && c != 1)
                return false;
        }
        return false;
    }
    bool trouve = false;
    if (APremier) {
        int32_t lo = ADepart - 1, hi = nombre;
        while (lo + 1 < hi) {
            const int32_t milieu = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
            const int c = comparer(milieu);
            if (c == -1 || c == 0) {
                hi = milieu;
                trouve = trouve || c == 0;
            } else if (c == 1) {
                lo = milieu;
            } else {
                break;
            }
        }
        APos = hi;
        return trouve;
    }
    int32_t lo = -1, hi = ADepart + 1;
    while (lo + 1 < hi) {
        const int32_t milieu = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const int c = comparer(milieu);
        if (c == -1) {
            hi = milieu;
        } else if (c == 0 || c == 1) {
            lo = milieu;
            trouve = trouve || c == 0;
        } else {
            return trouve; // APos stays ADepart
        }
    }
    APos = lo;
    return trouve;
}

} // namespace zv
