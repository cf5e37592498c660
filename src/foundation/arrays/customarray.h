#pragma once
// Serialisable arrays: an array object that can be kept sorted, can refuse duplicates, can own its
// elements and writes and reads itself through a formatter. TCustomArray holds what does not depend
// on the element type; the typed arrays (arraytypee.h) hold the elements and hand each element
// operation to the per-element methods of their type (custommethodes.h).
//
// An array class declares itself like any serialisable class, and its meta-information then
// carries the element type's meta-information (IAvecMetaInfoTypeElements), while the element
// type's meta-information names the first array class declared for it (IAvecClasseArray).

#include "foundation/errors/exception.h"
#include "foundation/serialisation/objetserialisable.h"

#include <cstdint>
#include <type_traits>

namespace zv {

class TCustomArray;

class IInstanciateurArray : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{461AD2F5-E369-4D38-A409-9EA9F0B94CBC}");
    // A new empty array of the class with capacity ATaille and growth step AIncrementTaille. The
    // caller owns it: it does not free itself at zero until handed over with Liberer.
    virtual TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrementTaille) = 0;
};

class IAvecMetaInfoTypeElements : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7E9B2355-D5B5-4A16-B741-A9576AB060DB}");
    virtual Ref<IMetaInfo> GetMetaInfoTypeElements() = 0;
    virtual void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) = 0;
};

class IAvecClasseArray : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{016E0D67-2968-4297-AD5A-C1F60284E9BD}");
    // The meta-information of the array class that serves the element type (not counted), or none.
    virtual IMetaInfoClasse* GetClasseArray() = 0;
    virtual void SetClasseArray(IMetaInfoClasse* AClasseArray) = 0;
};

class TCustomArray : public TImplemente<TObjetSerialisable, IFSPourTrace> {
    ZV_CLASSE(TCustomArray, TObjetSerialisable)
public:
    // The virtual constructor of the family: every creatable array class has a constructor
    // (ATaille, AIncrementTaille, ALibererAZero); its instantiator passes ALibererAZero false.
    // Sorted, duplicates allowed, not owning, not kept sorted, mode 0, no parameter. The typed
    // array sets the capacity.
    TCustomArray(int32_t AIncrementTaille, bool ALibererAZero);

    virtual int32_t GetNombreElements() const = 0;
    // The count, with no release of elements dropped; new elements hold the empty value.
    virtual void SetNombreElements(int32_t N) = 0;
    // The capacity.
    virtual int32_t GetTaille() const = 0;
    // The capacity becomes N when N exceeds the count; otherwise nothing.
    virtual void SetTaille(int32_t N) = 0;
    // Clears the element, freeing it first when the array releases its elements.
    virtual void LibererElement(int32_t AIndice) = 0;
    virtual int ComparerElements(int32_t AIndice1, int32_t AIndice2, int AMode, IInterface* AParam) = 0;
    virtual void SerialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    // Removes the element, released, when AIndice is within the array.
    virtual void Supprimer(int32_t AIndice) = 0;
    // True outside the array.
    virtual bool EstElementNul(int32_t AIndice) = 0;
    // Empties the array, then takes ASource's settings and elements. ASource must be of the
    // receiver's typed class (EInvalidCast otherwise, and nothing changes).
    virtual void CopierDe(TCustomArray* ASource);
    // A new array of the same class holding a copy (it frees itself with its last reference).
    virtual Ref<TCustomArray> Cloner();
    // Ajouter of each element of ASource in order; the result of the last one (0 when none).
    virtual int32_t AjouterTableau(TCustomArray* ASource) = 0;
    // Retirer of each element of ASource.
    virtual void SupprimerTableau(TCustomArray* ASource) = 0;
    // Positions outside the array are ignored.
    virtual void Echanger(int32_t AIndice1, int32_t AIndice2) = 0;
    // Takes the element at ADe out and inserts it at AVers. When the insertion is refused (kept
    // sorted, or AVers beyond the count left) the element is removed, and released.
    virtual void Deplacer(int32_t ADe, int32_t AVers) = 0;
    // The operations on a typed parameter take it through the interface of the element type's
    // parameter (EIntfCastError when it lacks it).
    virtual void ElementVersParametre(int32_t AIndice, IInterface* AParametre) = 0;
    virtual void ParametreVersElement(int32_t AIndice, IInterface* AParametre) = 0;
    virtual void InsererParametre(IInterface* AParametre, int32_t AIndice) = 0;
    virtual int32_t AjouterParametre(IInterface* AParametre) = 0;
    virtual int32_t SupprimerParametre(IInterface* AParametre, int32_t ANombre) = 0;
    virtual bool RechercherParametre(IInterface* AParametre, int AMode, IInterface* AParam, bool APremier,
                                     int32_t ADepart, int32_t& APos) = 0;
    // The meta-information of the element type.
    virtual void DeclarerMetaInfoElements(Ref<IMetaInfo>& AMetaInfo) = 0;

    // Releases every element, then sets the count to 0; the capacity stays.
    void ViderElements();
    // True keeps the array sorted (sorting it now); false allows duplicates.
    void SetToujoursTrie(bool AValeur);
    // False keeps the array sorted; it still accepts duplicates when it already holds equal elements.
    void SetDoublonsAutorises(bool AValeur);
    // Sorts for AMode and AParam (not stable); nothing when already sorted for them.
    void Trier(int AMode, IInterface* AParam);
    bool ContientDoublons(int AMode, IInterface* AParam);
    void InvaliderTri() { FTrie = false; }

    int32_t GetIncrementTaille() const { return FIncrementTaille; }
    bool GetLibererElements() const { return FLibererElements; }
    // The owner's choice: it also settles who owns the elements read from a stream (arrayofobject.h).
    virtual void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
    bool GetTrie() const { return FTrie; }
    int GetModeComparaison() const { return FModeComparaison; }
    Ref<IInterface> GetParamComparaison() const { return FParamComparaison; }
    bool GetToujoursTrie() const { return FToujoursTrie; }
    bool GetDoublonsAutorises() const { return FDoublonsAutorises; }

    // The capacity, the settings, the count and the elements. A count beyond what the stream can
    // hold raises EReadError before anything is allocated; a failure while reading the elements
    // leaves the array empty and frees what was read.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Class operation: attaches to AMetaInfo the instantiators of T (IInstanciateur and
    // IInstanciateurArray) and the element type's meta-information.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);

protected:
    // Quicksort of positions L to R for the current mode and parameter.
    void TriRapide(int32_t L, int32_t R);
    // The capacity after growing a full storage of ANombre elements.
    int32_t TailleApresCroissance(int32_t ANombre) const;
    // Called when reading the elements failed: frees what was read and empties the array.
    virtual void AbandonnerElementsLus() { SetNombreElements(0); }

    int32_t FIncrementTaille;
    bool FLibererElements = false;
    bool FTrie = true;
    int FModeComparaison = 0;
    Ref<IInterface> FParamComparaison;
    bool FToujoursTrie = false;
    bool FDoublonsAutorises = true;
};

class TInstanciateurArray : public TImplemente<TCustomInstanciateur, IInstanciateurArray> {
    ZV_CLASSE(TInstanciateurArray, TCustomInstanciateur)
public:
    using TypeFabriqueArray = TCustomArray* (*)(int32_t ATaille, int32_t AIncrementTaille);

    TInstanciateurArray(const TClasse& AClasse, TypeFabriqueArray AFabrique)
        : TImplemente(AClasse), FFabriqueArray(AFabrique) {}

    // An empty array with capacity 0 and growth step 100, owned by the caller.
    TObject* Instancier() override;
    TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrementTaille) override;

private:
    TypeFabriqueArray FFabriqueArray;
};

// Attached to an array class's meta-information: the meta-information of its element type.
class TAvecMetaInfoTypeElements : public TImplemente<TObjetInterfacable, IAvecMetaInfoTypeElements> {
    ZV_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AClasseArray: the meta-information it is attached to (not counted).
    TAvecMetaInfoTypeElements(IMetaInfo* AMetaInfoTypeElements, IMetaInfoClasse* AClasseArray)
        : TImplemente(true), FMetaInfoTypeElements(AMetaInfoTypeElements), FClasseArray(AClasseArray) {}
    // The element type stops naming the array class when it names this one.
    ~TAvecMetaInfoTypeElements() override;

    Ref<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoTypeElements; }
    void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) override { FMetaInfoTypeElements = AMetaInfo; }

private:
    Ref<IMetaInfo> FMetaInfoTypeElements;
    IMetaInfoClasse* FClasseArray;
};

// Attached to an element type's meta-information: the array class that serves it.
class TAvecClasseArray : public TImplemente<TObjetInterfacable, IAvecClasseArray> {
    ZV_CLASSE(TAvecClasseArray, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAvecClasseArray(IMetaInfoClasse* AClasseArray) : TImplemente(true), FClasseArray(AClasseArray) {}

    IMetaInfoClasse* GetClasseArray() override { return FClasseArray; }
    void SetClasseArray(IMetaInfoClasse* AClasseArray) override { FClasseArray = AClasseArray; }

private:
    IMetaInfoClasse* FClasseArray; // not counted
};

// Links an array class's meta-information and its element type's, unless already done.
void DeclarerTypeElements(IMetaInfoClasse* AClasseArray, IMetaInfo* AMetaInfoTypeElements);

template <class T>
void TCustomArray::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TInstanciateurArray::TypeFabriqueArray fabrique = [](int32_t ATaille, int32_t AIncrementTaille) -> TCustomArray* {
            return new T(ATaille, AIncrementTaille, false);
        };
        for (const TGUID& guid : {IInstanciateur::IID, IInstanciateurArray::IID}) {
            Ref<IAvecConteneur> extension = Creer<TInstanciateurArray>(T::Classe(), fabrique);
            AMetaInfo->AjouterInterface(guid, extension.get());
        }
        DeclarerTypeElements(AMetaInfo, T::MetaInfoElements().get());
    }
}

} // namespace zv
