#pragma once
// The program's named mouse cursors: the number under which each is installed in the screen's
// cursor table and the name of its resource. The screen layer loads the images and installs them;
// the foundation only knows the table.

#include <QtCore/QString>

#include <functional>
#include <span>

namespace zv {

struct TCurseurNomme {
    int Numero;
    const char16_t* Ressource;
};

// Numbers 1 to 37, ascending.
std::span<const TCurseurNomme> CurseursNommes();

// Loads the cursor resource ARessource and installs it under ANumero.
using TInstallateurCurseur = std::function<void(int ANumero, const QString& ARessource)>;
// Installs every named cursor through AInstaller, in the order of the table. The screen layer
// calls it once when the application initialises.
void ChargerCurseursNommes(const TInstallateurCurseur& AInstaller);

} // namespace zv
