#pragma once
// Serialisers of values made of other values: records (a serialiser per field) and arrays (one
// element description, "Elements", through which each element is handled): dynamic arrays
// (QList), open arrays (TypeTableauOuvert) and static arrays.

#include "foundation/serialisation/serialisateurparametre.h"

namespace zv {

class ISerialisateurAvecSousParametres : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
    // Resolves the dotted name ANom among the sub-parameters (see TypeListeInfoParametresServiceInvocable).
    virtual bool GetListeInfoParametreDeNom(const QString& ANom, TypeListeInfoParametresServiceInvocable& AListe) = 0;
};

// Records: the struct's bytes, each field at its offset handled by its own serialiser.
class TSerialisateurParametreRecord
    : public TImplemente<TSerialisateurParametre, ISerialisateurAvecSousParametres, IFSJustePourTailleMemoire> {
    ZV_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreRecord(bool ALibererAZero = true) : TImplemente(ALibererAZero) {}
    // The fields of a record declared with ZV_ARTICLE.
    void DefinirChamps(const TTypeInfo* ATypeInfo);

    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void EcrireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return FTaille; }
    bool GetListeInfoParametreDeNom(const QString& ANom, TypeListeInfoParametresServiceInvocable& AListe) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // A size outside 1..16 MiB, or a field that does not lie inside the record, raises
    // "Erreur de lecture du flux".
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Only the size.
    void SerialiserJustePourTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserJustePourTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    int32_t FTaille = 0;
    TypeListeInfoParametresServiceInvocable FInfoChamps{true};
};

// The container of an array: its value and the one container through which each element goes.
class TConteneurParametreTableau : public TConteneurParametre {
public:
    using TConteneurParametre::TConteneurParametre;
    ~TConteneurParametreTableau() override;
    std::unique_ptr<TConteneurParametre> FConteneurElement;
};

class TConteneurParametreTableauOuvert : public TConteneurParametreTableau {
public:
    explicit TConteneurParametreTableauOuvert(const QString& ANom)
        : TConteneurParametreTableau(ANom, &FValeur) {}
    TypeTableauOuvert FValeur;
    // The elements read; lives as long as the container.
    std::unique_ptr<std::byte[]> FStockage;
};

class TSerialisateurParametreTableau : public TImplemente<TSerialisateurParametre, ISerialisateurAvecSousParametres> {
    ZV_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreTableau(bool ALibererAZero = true);
    ~TSerialisateurParametreTableau() override;

    void SetSerialisateurElement(ISerialisateurParametre* ASerialisateur);
    // The element container of an array container.
    virtual TConteneurParametre* GetElement(TConteneurParametre* AConteneur);

    void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void EcrireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    // "Elements", then the element's sub-parameters.
    bool GetListeInfoParametreDeNom(const QString& ANom, TypeListeInfoParametresServiceInvocable& AListe) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    std::unique_ptr<TInfoParametreServiceInvocable> FInfoElements;

protected:
    // The element's serialiser and size; raises when the array has no element serialiser.
    ISerialisateurParametre& Element() const;
    int32_t TailleElement() const;
    // Writes the element at AElement through the element container.
    void EcrireElement(TConteneurParametre* AConteneur, const void* AElement, IFormatter* AFormateur, bool ASurPlace);
    // Reads an element through the element container into AElement.
    void LireElement(TConteneurParametre* AConteneur, void* AElement, IFormatter* AFormateur, bool ASurPlace);
};

// Dynamic arrays: QList<T> of any element type, handled through its shared block without knowing T.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
    ZV_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
public:
    explicit TSerialisateurParametreTableauDynamique(bool ALibererAZero = true) : TSerialisateurParametreTableau(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    // The destination shares the source's block (a reference added before one is removed).
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    // The value loses a reference and becomes empty; the last reference clears each element.
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // A count below 0, or whose elements would take more than four times the stream, raises
    // "Erreur de lecture du flux" before anything is allocated.
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;
    int32_t TailleSurPile() override { return 4; }
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
    ZV_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
public:
    explicit TSerialisateurParametreTableauOuvert(bool ALibererAZero = true) : TSerialisateurParametreTableau(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    // The elements read into the container's storage let go of what they hold, whatever the flag
    // (objects are freed only when asked).
    void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // Checks the count as the dynamic arrays do.
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return int32_t(sizeof(TypeTableauOuvert)); }
    int32_t TailleSurPile() override { return 8; }
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
    ZV_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
public:
    explicit TSerialisateurParametreTableauTailleFixe(bool ALibererAZero = true) : TSerialisateurParametreTableau(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // A count below 1, or a size above 16 MiB, raises "Erreur de lecture du flux".
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    int32_t FNombreElements = 0;
};

} // namespace zv
