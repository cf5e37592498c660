#pragma once
// The sets of resource kinds the queries are asked with.

#include "model/resources/ressources.h"

namespace zv {

inline constexpr TypeGenresRessource cTousGenresRessource{TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                                          TypeGenreRessource::Classe,     TypeGenreRessource::TD,
                                                          TypeGenreRessource::Option,     TypeGenreRessource::Salle};

} // namespace zv
