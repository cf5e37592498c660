#pragma once
// A resource of any kind named by its kind and its record number in that kind's table.

#include <cstdint>

namespace zv {

enum class TypeGenreRessourceEx : uint8_t {
    ProfesseurEx,
    GroupeEx,
    ClasseEx,
    PartieEx,
    SalleEx,
    EleveEx,
    ResponsableEx,
    PersonnelEx,
    MatiereEx,
    PartitionEx,
    InvalideEx
};

struct TypeRessourceEx {
    TypeGenreRessourceEx Genre = TypeGenreRessourceEx::ProfesseurEx;
    uint32_t Numero = 0;

    void Init(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
        Genre = AGenre;
        Numero = ANumero;
    }

    friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
    // By kind, then by number.
    friend bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B) {
        return A.Genre < B.Genre || (A.Genre == B.Genre && A.Numero < B.Numero);
    }
};

} // namespace zv
