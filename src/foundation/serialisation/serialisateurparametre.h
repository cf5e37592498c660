#pragma once
// Parameter serialisers: each knows one type of value as it lies in memory, and holds a copy of it
// in a container, copies and clears it with the right ownership, writes it to a formatter, reads
// it back, and tells its size. Call descriptions (infoserviceinvocable.h) give one to every
// parameter and record field; marshalling moves values only through them.
//
// Values in memory, per kind: integers, enumerations, floats, sets, GUIDs and plain records
// their bytes; strings QString; interfaces Ref<IInterface>; objects TObject*; dynamic arrays
// QList<T>; open arrays TypeTableauOuvert; records the struct declared with ZV_ARTICLE, each
// field in its own form. Zero bytes are the empty value of every kind.
//
// "Freeing" a value concerns objects only: strings, interfaces and arrays always drop their
// reference when cleared.

#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/serialisation/objetserialisable.h"

namespace zv {

namespace detail {
// Writes one named structure of a trace: its opening, what AEcrire writes, its closing.
template <class F>
void EcrireStructureTrace(IFormatter* AFormateur, const QString& ANom, F&& AEcrire) {
    AFormateur->DebutEcriture(ANom);
    AEcrire();
    AFormateur->FinEcriture();
}
} // namespace detail

// An open array as it lies in an argument frame: the elements and the highest position.
struct TypeTableauOuvert {
    void* PtrValeurs = nullptr;
    int32_t TailleMoinsUn = -1;
};

class ISerialisateurParametre : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BAC53061-D6D5-4963-857D-48129418906F}");
    // A container named ANom holding an empty value of the type.
    virtual std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) = 0;
    // Clears the container's value (ReinitialiserMemoire), then frees the container.
    virtual void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) = 0;
    // Hidden companion slots of the frame, read into the container and written back.
    virtual void LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) = 0;
    virtual void EcrireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) = 0;
    // Copies a value, freeing the destination's previous one when asked.
    virtual void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) = 0;
    // Clears a value, freeing it when asked.
    virtual void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) = 0;
    virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
    virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
    // Bytes of the value in memory (array elements lie this far apart).
    virtual int32_t TailleMemoire() = 0;
    // Bytes the value takes in an argument frame: 4 for the kinds that were one pointer on the
    // original platform (strings, interfaces, objects, dynamic arrays), 8 for an open array,
    // otherwise the memory size raised to a multiple of 4.
    virtual int32_t TailleSurPile() = 0;
};

class TSerialisateurParametre : public TImplemente<TObjetSerialisable, ISerialisateurParametre, IFSPourTrace> {
    ZV_CLASSE(TSerialisateurParametre, TObjetSerialisable)
public:
    // Always frees itself with its last reference, whatever the flag.
    explicit TSerialisateurParametre(bool ALibererAZero = true);

    void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(TypeCadreAppel, int32_t, TConteneurParametre*) override {}
    void EcrireAutresParametresSurPile(TypeCadreAppel, int32_t, TConteneurParametre*) override {}
    int32_t TailleSurPile() override;
    // The structure "Classe" holding the class name.
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
    ZV_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreRaw(bool ALibererAZero = true) : TSerialisateurParametre(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return FTaille; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // A size outside 1..1 MiB raises "Erreur de lecture du flux".
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    int32_t FTaille = 0;
    // A bool (CreerSerialisateur of bool): a byte read other than 0 or 1 raises "Erreur de lecture
    // du flux", since no bool may hold it. Not part of the stream form: a description read from a
    // stream takes it from the declaration it is checked against (AdopterVerifications).
    bool FBooleen = false;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
    ZV_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreString(bool ALibererAZero = true) : TSerialisateurParametre(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;
    int32_t TailleSurPile() override { return 4; }
};

// Wide strings are QString here too; written as a string.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
    ZV_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametreString)
public:
    explicit TSerialisateurParametreWideString(bool ALibererAZero = true) : TSerialisateurParametreString(ALibererAZero) {}
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
    ZV_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreInterface(bool ALibererAZero = true) : TSerialisateurParametre(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // Not in place, an object read that lacks FGuidInterface is not stored; a class that does not
    // derive from FClasseAttendue (TObjetInterfacable when none, so that its references free it)
    // raises EClasseInattendue before anything is made.
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;
    int32_t TailleSurPile() override { return 4; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TGUID FGuidInterface{};
    // The classes a caller accepts from a peer (proxies, annex managers), a descendant of
    // TObjetInterfacable; not part of the stream form.
    const TClasse* FClasseAttendue = nullptr;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
    ZV_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreObject(bool ALibererAZero = true) : TSerialisateurParametre(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;
    int32_t TailleSurPile() override { return 4; }
};

// ---- Choosing a serialiser.

// The serialiser of a type by its kind; none for the kinds that get none (short and ANSI strings,
// variants, method pointers, class references, pointers, procedures) and for types this program
// holds otherwise (std::vector: its dynamic arrays are QList, see CreerSerialisateurTableauDynamique).
Ref<ISerialisateurParametre> CreerSerialisateur(const TTypeInfo* ATypeInfo);
// The serialiser of an element of a static or dynamic array: the type's serialiser, except that an
// Extended element is raw of its memory size (the elements lie that far apart).
Ref<ISerialisateurParametre> CreerSerialisateurElement(const TTypeInfo* ATypeInfo);
// An open array of elements of the type AElement.
Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TTypeInfo* AElement);

Ref<ISerialisateurParametre> CreerSerialisateurRaw(int32_t ATaille);
Ref<ISerialisateurParametre> CreerSerialisateurString();
Ref<ISerialisateurParametre> CreerSerialisateurInterface(const TGUID& AGuid);
Ref<ISerialisateurParametre> CreerSerialisateurObjet();
// A dynamic array (QList) whose elements AElement handles.
Ref<ISerialisateurParametre> CreerSerialisateurTableauDynamique(ISerialisateurParametre* AElement);
Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(ISerialisateurParametre* AElement);
Ref<ISerialisateurParametre> CreerSerialisateurTableauTailleFixe(ISerialisateurParametre* AElement, int32_t ANombre);

} // namespace zv
