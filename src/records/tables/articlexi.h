#pragma once
// The record objects of the tables: a small header (transaction mark and record number) followed
// by the record's data. A table is made for one record class, TArticle<T> for a record type T;
// the class describes T to the untyped table through TypeInfosArticleXi (size, copy, emptying,
// type information), so the table itself needs no template.
//
// Record objects live in the elements of the table's block allocators: they never move while the
// table grows, so the address of a record's data stays valid until the record is deleted.

#include "foundation/memory/allocateurrawobjects.h"
#include "foundation/types/typeinfo.h"

#include <cstdint>
#include <type_traits>

namespace zv {

struct TypeInfosArticleXi {
    const TTypeInfo* FTypeInfo = nullptr; // the record type, none when it does not declare its fields
    bool FGere = false;                   // the record has parts to finalise or copy with care (strings...)
    bool FDestructeurNecessaire = false;  // released record objects must be destroyed
    int32_t FOffsetDonnees = 0;           // where the data starts in the record object
    int32_t FTaille = 0;                  // size of the record type
    void (*FCopier)(const void* ASource, void* ADest) = nullptr;
    void (*FVider)(void* AData) = nullptr; // gives the record its empty value
    // What the allocators place: the record object's class.
    const TDescriptionClasse* FClasseArticle = nullptr;
    // Makes an empty record in raw storage of FTaille bytes, and ends it.
    void (*FInitialiser)(void* AData) = nullptr;
    void (*FFinaliser)(void* AData) = nullptr;
};

// The record object's header; the data follows at FOffsetDonnees.
struct TArticleXi_ {
    // 0 made outside any transaction; a transaction's mark + 1 (created by it) or + 2 (backed up by
    // it); -2 created by a transaction validated without an enclosing one.
    int32_t FMarque = 0;
    uint32_t FNumero = 0; // 0 in the table's empty record
};

// The record class of a table: the C++ form of a class reference on TArticleXi_.
struct TClasseArticleXi {
    void (*FDonnerInfos)(TypeInfosArticleXi& AInfos);
};

namespace detail {

// T declares its fields (ZV_ARTICLE): the table then has its type information and descriptors.
template <class T>
concept AvecChampsDeclares = requires { DeclarationArticleZv(static_cast<T*>(nullptr)); };

template <class T>
void CopierDonnees(const void* ASource, void* ADest) {
    *static_cast<T*>(ADest) = *static_cast<const T*>(ASource);
}
template <class T>
void ViderDonnees(void* AData) {
    *static_cast<T*>(AData) = T{};
}

} // namespace detail

template <class T>
struct TArticle : TArticleXi_ {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                  "a record type is default-constructible and copy-assignable");

    T FDonnees{};

    static void DonnerInfos(TypeInfosArticleXi& AInfos) {
        if constexpr (detail::AvecChampsDeclares<T>)
            AInfos.FTypeInfo = TypeInfo<T>();
        else
            AInfos.FTypeInfo = nullptr;
        AInfos.FGere = !std::is_trivially_copyable_v<T>;
        AInfos.FDestructeurNecessaire = false;
        const TArticle modele;
        AInfos.FOffsetDonnees = static_cast<int32_t>(reinterpret_cast<const char*>(&modele.FDonnees) -
                                                     reinterpret_cast<const char*>(static_cast<const TArticleXi_*>(&modele)));
        AInfos.FTaille = static_cast<int32_t>(sizeof(T));
        AInfos.FCopier = &detail::CopierDonnees<T>;
        AInfos.FVider = &detail::ViderDonnees<T>;
        AInfos.FClasseArticle = &DescriptionClasse<TArticle>;
        AInfos.FInitialiser = &detail::InitialiserInstance<T>;
        AInfos.FFinaliser = std::is_trivially_destructible_v<T> ? nullptr : &detail::FinaliserInstance<T>;
    }

    static const TClasseArticleXi& Classe() noexcept {
        static constexpr TClasseArticleXi c{&DonnerInfos};
        return c;
    }
};

} // namespace zv
