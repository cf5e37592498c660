#pragma once
// How a remaining volume of an apprentice-centre teacher is shown: what is scheduled outside the
// realised weeks, the quota less what was realised, or the quota less everything scheduled. The
// user's preferences keep the choice; the checks of a teacher compute it.

#include "foundation/types/typeinfo.h"

#include <cstdint>

namespace zv {

enum class TypeGenreAffichageVolumeRestant : uint8_t {
    VolumeRestantProgramme, VolumeRestantTheorique, VolumeRestantTheoriqueNonProgramme
};
ZV_ENUMERATION_NOMS(TypeGenreAffichageVolumeRestant, VolumeRestantProgramme, VolumeRestantTheorique,
                    VolumeRestantTheoriqueNonProgramme)

} // namespace zv
