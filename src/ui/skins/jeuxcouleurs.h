#pragma once
// Colour sets: eight shades of one hue from nearly white to nearly black, with a name, and the 22
// sets the program offers.

#include "ui/skins/couleurs.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

enum class TypeEnumFlagCouleurs : uint8_t {
    fcLight = 0,
    fcLegere = 1,
    fcClaire = 2,
    fcMoyen1 = 3,
    fcMoyen2 = 4,
    fcFoncee = 5,
    fcSombre = 6,
};

struct TJeuxCouleurs {
    TColor CouleurLight = 0;
    TColor CouleurLegere = 0;
    TColor CouleurLegere2 = 0;
    TColor CouleurClaire = 0;
    TColor CouleurMoyen1 = 0;
    TColor CouleurMoyen2 = 0;
    TColor CouleurFoncee = 0;
    TColor CouleurSombre = 0;
    QString Nom;

    // The shade AFlag names; CouleurLight for any other value (CouleurLegere2 only by its field).
    TColor GetCouleur(TypeEnumFlagCouleurs AFlag) const noexcept;
    friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

// The 22 sets in the order the skin manager adds them, their names in the current language.
QList<TJeuxCouleurs> JeuxCouleursPredefinis();
// "Souris", the grey set: the default of every control before a skin reaches it.
TJeuxCouleurs JeuCouleursParDefaut();
// "Olive": the colours every skin picture is drawn in.
TJeuxCouleurs JeuCouleursReference();

} // namespace zv
