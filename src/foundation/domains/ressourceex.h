#pragma once
// A resource of any kind named by its kind and its record number in that kind's table.

#include <cstdint>

namespace zv {

// The extended kinds: anything a timetable or a list shows (a resource, a student, a guardian, a
// staff member, a subject, a partition).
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
    void InitInvalide() { Init(TypeGenreRessourceEx::InvalideEx, 0); }
    // The designation of a grid that shows no resource.
    void InitGroupeVide() { Init(TypeGenreRessourceEx::GroupeEx, 0); }
    bool EstInvalide() const { return Numero == 0 || Genre == TypeGenreRessourceEx::InvalideEx; }

    friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
    // By kind, then by number.
    friend bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B) {
        return A.Genre < B.Genre || (A.Genre == B.Genre && A.Numero < B.Numero);
    }
};

} // namespace zv
