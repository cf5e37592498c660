#pragma once
// A serialisable array of unsigned indices kept ascending, with 1-based positions. It grows and
// shrinks by a fixed step.

#include "foundation/serialisation/objetserialisable.h"

#include <QtCore/QList>

#include <cstdint>
#include <type_traits>

namespace zv {

class TTableauIndices : public TObjetSerialisable {
    ZV_CLASSE(TTableauIndices, TObjetSerialisable)
public:
    explicit TTableauIndices(int32_t AIncrement, bool ALibererAZero = true);
    ~TTableauIndices() override;

    int32_t GetNombre() const { return FNombre; }
    int32_t GetCapacite() const { return FCapacite; }
    int32_t GetIncrement() const { return FIncrement; }
    // The value at the 0-based AIndex; 0 outside the array.
    uint32_t GetElement0(int32_t AIndex) const { return AIndex >= 0 && AIndex < FNombre ? FIndices.at(AIndex) : 0; }

    // Frees the storage.
    void ViderTableau();
    // Binary search: true with the position of AValeur, or false with the position where it would
    // be inserted (1 on an empty array).
    bool Chercher(uint32_t AValeur, int32_t& APos) const;
    bool Contient(uint32_t AValeur) const;
    // Inserts at the sorted place when absent; whether it was added.
    bool Ajouter(uint32_t AValeur);
    bool Supprimer(uint32_t AValeur);
    // Appends without keeping the order: Chercher, Ajouter and Supprimer assume an array built by
    // Ajouter only.
    void AjouterEnFin(uint32_t AValeur);
    // Linear search: the position of the first equal value.
    bool IndiceDe(uint32_t AValeur, int32_t& APos) const;
    // Ignored outside 1 .. the count. The capacity shrinks by a step once a whole step is free.
    void SupprimerPosition(int32_t APos);
    // Keeps the first of equal values, in order.
    void Dedoublonner();
    // ASource's count, capacity and values; the step stays.
    void CopierDe(const TTableauIndices& ASource);
    void AjouterTableau(const TTableauIndices& ASource);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // A count beyond what the stream can hold raises EReadError before anything is allocated.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Class operation: attaches a TInstanciateurTableauIndices under IInstanciateur.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);

private:
    int32_t Pas() const { return FIncrement > 0 ? FIncrement : 1; }
    void Reallouer(int32_t ACapacite);
    void Agrandir();

    QList<uint32_t> FIndices; // FCapacite slots
    int32_t FNombre = 0;
    int32_t FCapacite = 0;
    int32_t FIncrement;
};

// Creates empty arrays with a step of 16, owned by the caller.
class TInstanciateurTableauIndices : public TCustomInstanciateur {
    ZV_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
};

template <class T>
void TTableauIndices::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TCustomInstanciateur::TypeFabrique fabrique = []() -> TObject* {
            auto* tableau = new T(16, false);
            tableau->AfterConstruction();
            return tableau;
        };
        Ref<IAvecConteneur> extension = Creer<TInstanciateurTableauIndices>(T::Classe(), fabrique);
        AMetaInfo->AjouterInterface(IInstanciateur::IID, extension.get());
    }
}

} // namespace zv
