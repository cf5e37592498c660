#pragma once
// The sets of resource kinds the queries are asked with. A set is one byte, bit g standing for the
// kind of value g: teachers 1, groups 2, classes 4, TD groups 8, option groups 16, rooms 32.

#include "model/resources/ressources.h"

#include <cstdint>

namespace zv {

// 63: every kind.
inline constexpr TypeGenresRessource cTousGenresRessource{TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                                          TypeGenreRessource::Classe,     TypeGenreRessource::TD,
                                                          TypeGenreRessource::Option,     TypeGenreRessource::Salle};
// 30: groups, classes, TD and option groups.
inline constexpr TypeGenresRessource cGenresGroupesEtClasses{TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                                             TypeGenreRessource::TD, TypeGenreRessource::Option};
// 28: classes, TD and option groups.
inline constexpr TypeGenresRessource cGenresClassesEtParties{TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                                             TypeGenreRessource::Option};
// 29: teachers, classes, TD and option groups.
inline constexpr TypeGenresRessource cGenresProfesseursEtClasses{TypeGenreRessource::Professeur,
                                                                 TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                                                 TypeGenreRessource::Option};
// 1: teachers.
inline constexpr TypeGenresRessource cGenresProfesseurs{TypeGenreRessource::Professeur};

// The kinds of a one-byte mask (bits 6 and 7 name no kind) and back.
constexpr TypeGenresRessource GenresDeMasque(uint8_t AMasque) {
    TypeGenresRessource genres;
    for (int g = 0; g <= int(TypeGenreRessource::Salle); ++g)
        if (AMasque >> g & 1u)
            genres.Inclure(TypeGenreRessource(g));
    return genres;
}
constexpr uint8_t MasqueDeGenres(const TypeGenresRessource& AGenres) {
    uint8_t masque = 0;
    for (int g = 0; g <= int(TypeGenreRessource::Salle); ++g)
        if (AGenres.Contient(TypeGenreRessource(g)))
            masque = uint8_t(masque | 1u << g);
    return masque;
}
constexpr TypeGenresRessource GenreSeul(TypeGenreRessource AGenre) {
    return TypeGenresRessource{AGenre};
}

} // namespace zv
